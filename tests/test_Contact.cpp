// The contact hub: the requests of a decision answered at its end, one say
// per cycle, the news wanted for the next cycle, and the whole decision end
// with the commands of a cycle in one datagram.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ActionHandle.h"
#include "Contact.h"
#include "Decision.h"
#include "Netif.h"
#include "Situation.h"
#include "TestSupport.h"
#include "WorldModel.h"
#include "WorldState.h"

namespace {

const int NOW = 100;
const int OWN_NOW = 20;
const float UNSET = 33;  // a neck turn no look below would choose

std::vector<std::string>* sentTexts = nullptr;
void recordDatagram(const char* text, void*) { sentTexts->push_back(text); }

// Catches the datagrams the player sends.
class ContactHub : public ::testing::Test {
 protected:
  std::vector<std::string> sent_;
  void SetUp() override {
    sentTexts = &sent_;
    connection.setSendHook(recordDatagram, nullptr);
  }
  void TearDown() override {
    connection.setSendHook(nullptr, nullptr);
    sentTexts = nullptr;
  }
  // The datagram of the primary command with what the hub queued.
  std::string datagram(const Command& primary) {
    sent_.clear();
    actionHandle.sendPrimaryCommand(primary);
    contact.sendData();
    actionHandle.sendServerData();
    return sent_.empty() ? "" : sent_.back();
  }
};

// The text of a say command.
std::string sayText(const std::string& datagram) {
  const std::string::size_type at = datagram.find("(say ");
  if (at == std::string::npos || datagram.back() != ')') return "";
  return datagram.substr(at + 5, datagram.size() - at - 6);
}

Command dash() {
  Command c;
  actionHandle.createCommand(DID_DASH, 50, c);
  return c;
}

// Me, number 7, in midfield with the ball ahead (20 m unless said), seen a
// cycle ago; a see early in this cycle.
void midfield(float body = 0, float neck = 0, float ballX = 20) {
  WorldState w;
  w.cycle(NOW).ownCycle(OWN_NOW).number(7).self({0, 0}).neck(neck).body(body);
  w.ball({ballX, 0}).seen(1).playOn();
  situation.seeTimeData_.time = OWN_NOW;
  situation.seeTimeData_.milliSecond = 0;
  situation.ballFree = true;
  situation.ballFreeCycles = 9;
}

TEST_F(ContactHub, ACycleWithoutRequestsGetsTheDefaultLookAndOneSay) {
  midfield();
  contact.initialize();
  situation.skillType = GOTO_STRATEGIC_POSITION;
  contact.finalNeckDir_ = UNSET;
  const Command command = dash();
  contact.run(command);
  EXPECT_NE(contact.finalNeckDir_, UNSET);
  EXPECT_EQ(contact.changeViewCommand_.action, DID_CHANGE_VIEW);
  EXPECT_NE(sayText(datagram(command)), "");
  // Everything queued was handed out in this run.
  EXPECT_FALSE(situation.hasContactElements());
}

TEST_F(ContactHub, OnlyASayPlanCountsAsATalkAnswered) {
  // The skill of a talk request picks the plan: the interception plan says
  // the own cycles, the common one here only the own position.
  struct Case {
    const char* name;
    bool queueTalk;
    ContactRequirementType talkType;
    SkillsType talkSkill;
    bool interceptPlan;
  };
  const Case cases[] = {
      {"no request: the default talk of the cycle's skill", false, SKILL_CRT, ETC_SKILLS, false},
      {"a skill talk request: its plan, no default", true, SKILL_CRT, INTERCEPT, true},
      {"a space talk request: the default added", true, SPACE_CRT, INTERCEPT, false},
      {"a point talk request: the default added", true, POINT_CRT, INTERCEPT, false},
  };
  for (const Case& c : cases) {
    midfield();
    contact.initialize();
    situation.skillType = GOTO_STRATEGIC_POSITION;
    situation.myInf.cycles = 6;
    if (c.queueTalk) {
      if (c.talkType == SKILL_CRT)
        situation.insert(SKILL_CRT, c.talkSkill, TRANSMIT_DATA_CT, 1, false);
      else if (c.talkType == SPACE_CRT)
        situation.insert(SPACE_CRT, Rectangle(0, 10, 10, 0), TRANSMIT_DATA_CT, 1, false);
      else
        situation.insert(POINT_CRT, AbsPosition(AbsCoordinates(10, 0)), TRANSMIT_DATA_CT, 1, false);
    }
    const Command command = dash();
    contact.run(command);
    const std::string said = sayText(datagram(command));
    AuditoryProcess reference;
    if (c.interceptPlan)
      reference.auditoryForIntercept(5, false, command);
    else
      reference.commonAuditorySystem(5, false, command);
    EXPECT_EQ(said, reference.sayBuffer) << c.name;
  }
}

TEST_F(ContactHub, TheDecisionsLookRequestComesFirstAndTheDefaultLookStaysOut) {
  midfield(30, 20);
  contact.initialize();
  situation.skillType = TURN;
  situation.insert(SKILL_CRT, DRIBBLE_ALIGN_NECK_WITH_BODY, RECIEVE_DATA_CT, 1, false);
  const int attackerView = contact.lookCounters_.attackerView;
  contact.run(Command());
  // The neck goes straight over the body, and no default look ran.
  EXPECT_NEAR(contact.finalNeckDir_, -20, 0.01);
  EXPECT_EQ(contact.lookCounters_.attackerView, attackerView);
  EXPECT_NE(sayText(datagram(Command())), "");
}

TEST_F(ContactHub, ADroppedDefaultLookIsNotRunAgain) {
  // A far ball and a see at 30 ms: a wide view whose next see comes after
  // the next cycle, while the decision does not wait for sees. The default
  // look drops its requests; the talk request still gets its plan.
  struct Case {
    bool talkQueued;  // the decision queued its own talk request
  };
  for (const Case& c : {Case{false}, Case{true}}) {
    midfield(0, 0, 50);
    situation.viewFrequency_ = 150;
    situation.seeTimeData_.milliSecond = 30;
    situation.tempSeeTimeData_.time = OWN_NOW + 2;
    contact.initialize();
    situation.skillType = GOTO_STRATEGIC_POSITION;
    if (c.talkQueued) situation.insert(SKILL_CRT, INTERCEPT, TRANSMIT_DATA_CT, 1, false);
    contact.finalNeckDir_ = UNSET;
    const Command command = dash();
    contact.run(command);
    EXPECT_EQ(contact.lookCounters_.attackerView, 1) << c.talkQueued;
    EXPECT_FLOAT_EQ(contact.finalNeckDir_, 0) << c.talkQueued;
    EXPECT_NE(sayText(datagram(command)), "") << c.talkQueued;
  }
}

TEST_F(ContactHub, NewsWantedForTheNextCycle) {
  // A ball 30 m off, seen two cycles ago, rolling, free for 4 cycles; an
  // offside line three cycles old.
  struct Case {
    const char* name;
    int number;
    int ballAge;
    AbsCoordinates ball;
    bool offside, ballNews;
    float seen = 0;  // the ball's stored relative distance, when a message moved it since
    int lineAge = 3;  // cycles since the offside line was known
  };
  const Case cases[] = {
      {"forward 10 minds the line, not the far ball", 10, 2, {30, 0}, true, false},
      // A line two cycles old is fresh enough.
      {"forward 9, line two cycles old: the ball only", 9, 2, {30, 0}, false, true, 0, 2},
      {"midfielder 6, line two cycles old: the ball only", 6, 2, {30, 0}, false, true, 0, 2},
      {"forward 9 wants both", 9, 2, {30, 0}, true, true},
      {"midfielder 6 wants both", 6, 2, {30, 0}, true, true},
      {"number 7 wants the far ball only", 7, 2, {30, 0}, false, true},
      {"forward 10, ball three cycles old", 10, 3, {30, 0}, true, true},
      {"number 7, ball near and fresh", 7, 2, {20, 0}, false, false},
      {"number 7, ball at the feet, three cycles old", 7, 3, {0.5f, 0}, false, false},
      // Far or near goes by the believed ball, wherever it was last seen.
      {"number 7, ball heard near, seen far", 7, 2, {20, 0}, false, false, 30},
      {"number 7, ball heard far, seen near", 7, 2, {30, 0}, false, true, 20},
  };
  for (const Case& c : cases) {
    WorldState w;
    w.cycle(NOW).ownCycle(OWN_NOW).number(c.number).self({0, 0}).body(0);
    w.ball(c.ball, {0.5f, 0}).seen(c.ballAge).playOn();
    if (c.seen > 0) ballLastSeenAt(c.seen);
    situation.offsideConfidence_ = NOW - c.lineAge;
    situation.ballFree = true;
    situation.ballFreeCycles = 4;
    contact.initialize();
    // The decision's own look and talk keep the defaults out, so the news
    // stays as the hub judged it.
    situation.insert(SKILL_CRT, INTERCEPT, RECIEVE_DATA_CT, 1, false);
    situation.insert(SKILL_CRT, INTERCEPT, TRANSMIT_DATA_CT, 1, false);
    contact.run(Command());
    EXPECT_EQ(contact.needOffsideInNextCycle, c.offside) << c.name;
    EXPECT_EQ(contact.needBallInNextCycle, c.ballNews) << c.name;
  }
}

// ---------------------------------------------------------------------------
// The whole decision end

using DecisionEnd = ContactHub;

// The command at `at` opens with `head` and ends at its first ")"; `at`
// moves past it.
bool take(const std::string& text, std::string::size_type& at, const std::string& head) {
  if (text.compare(at, head.size(), head) != 0) return false;
  const std::string::size_type end = text.find(')', at);
  if (end == std::string::npos) return false;
  at = end + 1;
  return true;
}

// "(dash 50.0)", at most one "(attentionto our N)", "(turn_neck X)",
// "(change_view W Q)" and last "(say ...)", whose text may hold brackets.
bool hasCycleShape(const std::string& text) {
  std::string::size_type at = 0;
  if (!take(text, at, "(dash 50.0)")) return false;
  take(text, at, "(attentionto our ");
  if (!take(text, at, "(turn_neck ") || !take(text, at, "(change_view ")) return false;
  return text.compare(at, 5, "(say ") == 0 && text.size() > at + 6 && text.back() == ')';
}

TEST_F(DecisionEnd, OneDatagramEndsWithNeckViewAttentionAndOneSay) {
  struct Case {
    const char* name;
    SkillsType skill;
    AbsCoordinates ball;
    int ballAge;
  };
  const Case cases[] = {
      {"moving, ball seen now", GOTO_STRATEGIC_POSITION, {15, 5}, 0},
      {"turning: the neck over the body", TURN, {15, 5}, 0},
      // Behind me, out of this see's view: not lost.
      {"intercepting a ball seen before", INTERCEPT, {-15, 3}, 2},
      {"far ball", GOTO_STRATEGIC_POSITION, {45, 20}, 1},
  };
  for (const Case& c : cases) {
    WorldState w;
    w.cycle(NOW).ownCycle(OWN_NOW).number(7).self({-5, 0}).body(0).ball(c.ball).seen(c.ballAge);
    w.teammate(10, {5, 8}).seen(0).teammate(6, {-15, -10}).seen(0).opponent(4, {10, 2}).seen(0);
    w.playOn();
    situation.seeTimeData_.time = OWN_NOW;
    situation.seeTimeData_.milliSecond = 10;
    situation.seeRecieved_ = true;
    sent_.clear();
    Decision decision;
    decision.initializeDecision();
    decision.skillType = c.skill;
    decision.primaryCommand = dash();
    decision.endOfDecision();
    ASSERT_EQ(sent_.size(), 1u) << c.name;
    const std::string& text = sent_[0];
    EXPECT_TRUE(hasCycleShape(text)) << c.name << ": " << text;
    EXPECT_EQ(countOf(text, "(say "), 1) << c.name << ": " << text;
    EXPECT_LE(countOf(text, "(attentionto "), 1) << c.name << ": " << text;
    EXPECT_EQ(countOf(text, "10000"), 0) << c.name << ": " << text;
  }
}

TEST(Advisor, TheTeammateOnTheBallListensToMe) {
  // Teammate 3 has the ball at his feet, seen now. His advisor is the first
  // of 9, 6, 10, 8 near enough; computed by 9 itself the limit is 26 m.
  struct Case {
    const char* name;
    int me;
    AbsCoordinates myPos;
    int ownerAge;
    bool advisor;
  };
  const Case cases[] = {
      {"9 at 20 m", 9, {-20, 0}, 0, true},
      {"9 at 28 m", 9, {-12, 0}, 0, false},
      {"9 at 20 m, owner seen a cycle ago", 9, {-20, 0}, 1, false},
      {"6 at 20 m, 9 nearer", 6, {-20, 0}, 0, false},
  };
  for (const Case& c : cases) {
    WorldState w;
    w.cycle(NOW).ownCycle(OWN_NOW).number(c.me).self(c.myPos).body(180);
    w.teammate(3, {-40, 0}).seen(c.ownerAge).ball({-39.5f, 0}).seen(0);
    if (c.me != 9) w.teammate(9, {-25, 5}).seen(0);
    w.playOn();
    Decision decision;
    decision.initializeDecision();
    ASSERT_EQ(situation.mostProbTeammateToBall, 3) << c.name;
    EXPECT_EQ(situation.amIAdvisor, c.advisor) << c.name;
  }
}

// After a reconnect the belief holds only its start state: teammates at
// their homes, opponents at the centre spot, none seen in play. None of them
// is a place worth a look; a player seen in play since is.
TEST(StaleLook, OnlyPlayersSeenInPlayAreLookedFor) {
  struct Case {
    const char* name;
    ObjectTypes type;  // SELF: nobody seen since the reconnect
    int no;
  };
  const Case cases[] = {{"nobody seen since the reconnect", SELF, 0},
                        {"an opponent seen 8 cycles ago", OPPONENT, 4},
                        {"a teammate seen 8 cycles ago", TEAMMATE, 9}};
  const AbsPosition at(AbsCoordinates(5, 5));
  for (const Case& c : cases) {
    WorldState w;
    w.cycle(NOW).ownCycle(OWN_NOW).playOn();
    // The belief as the process builds it at its start.
    worldModel = WorldModel();
    worldModel.initialize();
    w.number(6).self({0, 0}).body(0);
    if (c.type != SELF) {
      const char no = static_cast<char>(c.no);
      worldModel.setObjectsAbsPosition(c.type, no, at);
      worldModel.setObjectsRelPosition(c.type, no, at.absToRel(AbsPosition(), 0));
      worldModel.setObjectsUpdateType(c.type, no, SEE);
      worldModel.setObjectsConfidence(c.type, no, NOW - 8);
    }
    AbsPosition p(AbsCoordinates(-1, -1));
    EXPECT_EQ(contact.getWorldModelRequirement(p), c.type == SELF ? 0 : 1) << c.name;
    EXPECT_FLOAT_EQ(p.x, c.type == SELF ? -1 : 5) << c.name;
  }
}

}  // namespace
