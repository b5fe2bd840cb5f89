/*
 * Checks a fixed table of contact requests: filling slots, handing requests out and letting them
 * expire. A slot is live while its isValid is set, but a request counts in size_ only until it has
 * been handed out, so a table can have no free slot and still show a count below its capacity.
 * getContactRequirement walks the live slots with the cursor counter_, and start or a new cycle in
 * Situation takes the cursor back to the front. Each decision end calls decrementValidity, which
 * frees the slots whose time is up. The tests read the table's fields directly, so slot positions
 * and counts are part of what they fix.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "ContactManager.h"
#include "Situation.h"

namespace {
// Fills the table with skill requests; each carries its index as the skill.
void fillWithSkills(ContactManager& table, int count, int validity = 1) {
  // A fatal assertion in a helper leaves only the helper: a refused insert is reported here, but
  // the calling test runs on.
  for (int i = 0; i < count; i++)
    ASSERT_TRUE(table.insert(SKILL_CRT, static_cast<SkillsType>(i), RECIEVE_DATA_CT, validity,
                             false));
}
}  // namespace

TEST(ContactManagerCapacity, FullTableRefusesEveryKind) {
  ContactManager table;
  fillWithSkills(table, MAX_CONTACT_REQUIREMENTS);
  EXPECT_EQ(table.size_, 15);
  EXPECT_FALSE(table.insert(SKILL_CRT, PASS, RECIEVE_DATA_CT, 1, false));
  EXPECT_FALSE(table.insert(OBJECT_CRT, BALL, 0, RECIEVE_DATA_CT, 1, false));
  EXPECT_FALSE(table.insert(SPACE_CRT, Rectangle(0, 1, 1, 0), RECIEVE_DATA_CT, 1, false));
  EXPECT_FALSE(table.insert(POINT_CRT, AbsPosition(AbsCoordinates(1, 2)), RECIEVE_DATA_CT, 1,
                            false));
  EXPECT_FALSE(table.insert(ETC_CRT, RECIEVE_DATA_CT));
  EXPECT_EQ(table.size_, 15);
  // Slot 0 still holds its first request, so none of the refused calls wrote there.
  EXPECT_EQ(table.contactRequirement[0].skillType, static_cast<SkillsType>(0));
}

TEST(ContactManagerCapacity, PointAndBareRequestsLeaveTheLastSlot) {
  ContactManager table;
  // Slots 0 to 13 are taken and 14 is free. Point and bare requests are refused already at this
  // count, while the object request further down still gets slot 14. The refusals must come first,
  // since that insert fills the table.
  fillWithSkills(table, 14);
  EXPECT_FALSE(table.insert(POINT_CRT, AbsPosition(AbsCoordinates(1, 2)), RECIEVE_DATA_CT, 1,
                            false));
  EXPECT_FALSE(table.insert(ETC_CRT, TRANSMIT_DATA_CT));
  EXPECT_EQ(table.size_, 14);
  EXPECT_FALSE(table.contactRequirement[14].isValid);
  EXPECT_TRUE(table.insert(OBJECT_CRT, OPPONENT, 7, RECIEVE_DATA_CT, 1, false));
  EXPECT_EQ(table.contactRequirement[14].objectType, OPPONENT);
  EXPECT_EQ(table.contactRequirement[14].NO, 7);
}

// Handed-out requests stay live, so the pending count has room while no slot
// is free: the new request must be refused, not written over slot 0.
// Zeros lie right after the table, so a search that ran one slot past its end
// would take them for a free slot instead of refusing.
TEST(ContactManagerCapacity, AllSlotsLiveRefusesInsteadOfOverwriting) {
  struct Guarded {
    ContactManager table;
    unsigned char after[sizeof(ContactRequirement)] = {};
  } guarded;
  ContactManager& table = guarded.table;
  fillWithSkills(table, MAX_CONTACT_REQUIREMENTS);
  ASSERT_NE(table.getContactRequirement(), nullptr);
  ASSERT_NE(table.getContactRequirement(), nullptr);
  // 15 less two hand-outs is 13, below even the 14 at which bare requests are refused, so both
  // refusals below can only come from the slot search.
  EXPECT_EQ(table.size_, 13);
  EXPECT_EQ(table.findEmptyContactRequirement(), -1);

  EXPECT_FALSE(table.insert(SKILL_CRT, SHOOT, TRANSMIT_DATA_CT, 3, true));
  EXPECT_FALSE(table.insert(ETC_CRT, TRANSMIT_DATA_CT));
  EXPECT_EQ(table.size_, 13);
  EXPECT_EQ(table.contactRequirement[0].skillType, static_cast<SkillsType>(0));
  // A bare insert leaves skillType as it was, so only the contact type would show that one had
  // landed here.
  EXPECT_EQ(table.contactRequirement[0].contactType, RECIEVE_DATA_CT);
}

TEST(ContactManagerHandOut, SlotOrderThenNullUntilRewound) {
  ContactManager table;
  ASSERT_TRUE(table.insert(SKILL_CRT, DRIBBLE, RECIEVE_DATA_CT, 1, false));
  ASSERT_TRUE(table.insert(OBJECT_CRT, BALL, 0, TRANSMIT_DATA_CT, 1, true));
  ASSERT_TRUE(table.insert(POINT_CRT, AbsPosition(AbsCoordinates(3, -4)), RECIEVE_DATA_CT, 2,
                           false));
  EXPECT_TRUE(table.hasContactElements());

  ContactRequirement* first = table.getContactRequirement();
  // The result points into the table itself, so what a caller holds changes once the slot is
  // reused.
  ASSERT_EQ(first, &table.contactRequirement[0]);
  EXPECT_EQ(first->type, SKILL_CRT);
  EXPECT_EQ(first->skillType, DRIBBLE);
  EXPECT_EQ(table.counter_, 1);
  EXPECT_EQ(table.size_, 2);

  ContactRequirement* second = table.getContactRequirement();
  ASSERT_EQ(second, &table.contactRequirement[1]);
  EXPECT_EQ(second->contactType, TRANSMIT_DATA_CT);
  EXPECT_TRUE(second->isSuggestion);

  ContactRequirement* third = table.getContactRequirement();
  ASSERT_EQ(third, &table.contactRequirement[2]);
  EXPECT_FLOAT_EQ(third->absPosition.x, 3);
  EXPECT_FLOAT_EQ(third->absPosition.y, -4);
  EXPECT_EQ(third->validty, 2);
  EXPECT_EQ(table.size_, 0);
  EXPECT_FALSE(table.hasContactElements());
  EXPECT_TRUE(third->isValid);

  EXPECT_EQ(table.getContactRequirement(), nullptr);
  // With slots 3 to 14 free, the search runs to the end and leaves the cursor at 15, not just
  // behind the last request.
  EXPECT_EQ(table.counter_, MAX_CONTACT_REQUIREMENTS);
  EXPECT_FALSE(table.hasMoreContactElements());

  table.start();
  EXPECT_TRUE(table.hasMoreContactElements());
  // Met again after the rewind, but no longer pending.
  EXPECT_EQ(table.getContactRequirement(), &table.contactRequirement[0]);
  EXPECT_EQ(table.size_, 0);
}

TEST(ContactManagerHandOut, RequestBelowTheCursorWaits) {
  ContactManager table;
  fillWithSkills(table, 3);
  table.getContactRequirement();
  table.getContactRequirement();
  table.decrementValidity();  // slots 0..2 expire
  ASSERT_TRUE(table.insert(SKILL_CRT, TURN, RECIEVE_DATA_CT, 1, false));
  ASSERT_TRUE(table.contactRequirement[0].isValid);
  // The count went from 3 to 1 with the two hand-outs, to 0 when the unanswered slot 2 expired,
  // and back to 1 with the new request.
  EXPECT_EQ(table.size_, 1);
  // The cursor stands at 2 and the request waits in slot 0. A yes here means something is pending
  // and the cursor is not at the end, not that a request lies ahead, so a caller must still expect
  // null from the next call.
  EXPECT_TRUE(table.hasContactElements());
  EXPECT_EQ(table.getContactRequirement(), nullptr);
  EXPECT_EQ(table.size_, 1);
  // Still pending, but past the cursor: nothing left to answer this cycle.
  EXPECT_FALSE(table.hasContactElements());
}

TEST(ContactManagerHandOut, InitializeClearsButKeepsCursor) {
  ContactManager table;
  fillWithSkills(table, 4);
  table.getContactRequirement();
  table.initialize();
  EXPECT_EQ(table.size_, 0);
  // Clearing does not rewind: without start, a request put into slot 0 now would lie behind the
  // cursor.
  EXPECT_EQ(table.counter_, 1);
  EXPECT_EQ(table.findEmptyContactRequirement(), 0);
  table.start();
  EXPECT_FALSE(table.hasContactElements());
  EXPECT_EQ(table.getContactRequirement(), nullptr);
}

TEST(ContactManagerExpiry, ValidityCountsDecisionEnds) {
  ContactManager table;
  ASSERT_TRUE(table.insert(SKILL_CRT, PASS, RECIEVE_DATA_CT, 1, false));
  ASSERT_TRUE(table.insert(SKILL_CRT, SHOOT, RECIEVE_DATA_CT, 2, false));
  ASSERT_TRUE(table.insert(SKILL_CRT, CLEAR, RECIEVE_DATA_CT, 1, false));
  table.getContactRequirement();  // slot 0 handed out, two pending

  // A validity of 1 lasts one call and 2 lasts two, whether or not the request was answered. The
  // count drops from 2 to 1 for slot 2 alone, because slot 0 had already left it when handed out.
  table.decrementValidity();
  EXPECT_FALSE(table.contactRequirement[0].isValid);
  EXPECT_TRUE(table.contactRequirement[1].isValid);
  EXPECT_FALSE(table.contactRequirement[2].isValid);
  // Only the unanswered expiring request leaves the pending count.
  EXPECT_EQ(table.size_, 1);

  table.decrementValidity();
  EXPECT_FALSE(table.contactRequirement[1].isValid);
  EXPECT_EQ(table.size_, 0);

  // Freed slots are taken again from the front.
  ASSERT_TRUE(table.insert(SKILL_CRT, MARK, RECIEVE_DATA_CT, 1, false));
  EXPECT_EQ(table.contactRequirement[0].skillType, MARK);
}

// A decision end counts down the table's own slots and nothing beside it.
TEST(ContactManagerExpiry, ADecisionEndStaysWithinTheTable) {
  struct Guarded {
    ContactManager table;
    unsigned char after[sizeof(ContactRequirement)];
  };
  Guarded g;
  // The fill is not zero because zeros would pass for a free slot, and a countdown that ran one
  // slot too far could skip them unnoticed.
  std::memset(g.after, 0x5A, sizeof g.after);
  // With validity 2 every request outlives the single call below, so the count must stay at 15.
  fillWithSkills(g.table, MAX_CONTACT_REQUIREMENTS, 2);
  g.table.decrementValidity();
  EXPECT_EQ(g.table.size_, MAX_CONTACT_REQUIREMENTS);
  for (unsigned char byte : g.after) ASSERT_EQ(byte, 0x5A);
}

TEST(ContactManagerExpiry, BareRequestKeepsTheSlotsOldValidity) {
  ContactManager table;
  ASSERT_TRUE(table.insert(SKILL_CRT, PASS, RECIEVE_DATA_CT, 1, false));
  table.decrementValidity();
  ASSERT_TRUE(table.insert(ETC_CRT, TRANSMIT_DATA_CT));
  EXPECT_EQ(table.contactRequirement[0].type, ETC_CRT);
  // This insert takes neither a skill nor a validity, so the slot keeps what the expired request
  // left; for a bare request skillType means nothing.
  EXPECT_EQ(table.contactRequirement[0].skillType, PASS);
  // Its old validity is spent, so the next decision end drops it.
  table.decrementValidity();
  EXPECT_FALSE(table.contactRequirement[0].isValid);
  EXPECT_EQ(table.size_, 0);
}

TEST(ContactManagerStamp, RequestsCarryTheOwnCycle) {
  Situation s;
  s.setServerTime(40);
  s.setServerTime(41);
  s.setServerTime(43);
  ASSERT_TRUE(s.insert(SKILL_CRT, TURN, RECIEVE_DATA_CT, 1, false));
  // Three new server times make own cycle 3, though the clock reads 43: the stamp counts the
  // cycles met, not the server's time, and the skipped 42 adds nothing.
  EXPECT_EQ(s.contactRequirement[0].time, 3);
  ContactManager bare;
  ASSERT_TRUE(bare.insert(SKILL_CRT, TURN, RECIEVE_DATA_CT, 1, false));
  // A table on its own is given no server time, so its stamp stays 0.
  EXPECT_EQ(bare.contactRequirement[0].time, 0);
}

TEST(ContactManagerStamp, NewCycleRewindsTheCursor) {
  Situation s;
  ASSERT_TRUE(s.insert(SKILL_CRT, TURN, RECIEVE_DATA_CT, 1, false));
  s.getContactRequirement();
  // The first call only moves the cursor past slot 0; this one finds nothing more and drives it to
  // the end, so that the rewind below has something to undo.
  s.getContactRequirement();
  ASSERT_FALSE(s.hasMoreContactElements());
  s.setServerTime(1);
  EXPECT_EQ(s.counter_, 0);
}
