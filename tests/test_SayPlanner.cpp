// The say plans: which items go into the cycle's message, and the one say
// that ends the datagram.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "ActionHandle.h"
#include "AuditorySystem.h"
#include "ConfigurationData.h"
#include "Datagram.h"
#include "Situation.h"
#include "WorldModel.h"
#include "WorldState.h"

namespace {

// Reads the next width bits of the message as one number, so calls must come in the order the
// fields were written. A read that get refuses gives -1, which no field value can be.
int field(CParseBit& bits, int width) {
  // Two bytes hold at most 16 bits, and the widest read below, 2 + 14, fills them exactly.
  // Starting at zero keeps the high byte clear for a read that needs only the first.
  unsigned char f[2] = {0, 0};
  if (!bits.get(f, width)) return -1;
  // The first byte is the low one: bytes 0x34 and 0x01 give 0x134, that is 308.
  return f[0] | (f[1] << 8);
}

// The item codes of a message, in order, stepping over each item's fields.
std::vector<int> items(CParseBit bits) {
  // The message came by value, so the rewinding and reading here move the copy's read position.
  bits.rewind();
  std::vector<int> codes;
  // Both a code of 0 and the -1 of a failed read end the list.
  for (int code = field(bits, 4); code > 0; code = field(bits, 4)) {
    codes.push_back(code);
    // Each case must use up exactly its item's width, or the next code would be read from the
    // middle of a field. An unknown code has no known width, so the default case fails the test
    // and gives up.
    switch (code) {
      case CAudio_ball:
        field(bits, 2 + 14);
        if (field(bits, 1) == 1) field(bits, 12);
        break;
      case CAudio_ball_control: field(bits, 4); break;
      case CAudio_player_pos: field(bits, 14); break;
      case CAudio_intercept: field(bits, 8); break;
      case CAudio_offside: field(bits, 9); break;
      default: ADD_FAILURE() << "unexpected code " << code; return codes;
    }
  }
  return codes;
}

// Our side with the ball free, an opponent near enough to hold the offside
// line, and our view sharp.
void common() {
  worldModel.setMyViewQuality(VQ_HIGH);
  situation.ballFree = true;
  situation.amIAdvisor = false;
}

TEST(SayPlanner, InterceptionWithoutTheBallSeenSaysCyclesRaceAndPosition) {
  WorldState().cycle(40).ownCycle(40).number(7).self({10, -5}).ball({20, 10}).seen(1).playOn();
  common();
  AuditoryProcess talk;
  EXPECT_EQ(talk.auditoryForIntercept(5, true, Command()), 1);
  // The interception takes 4 + 8 bits and the position 4 + 14, together 30: five characters of six
  // bits with none left over. The y of -5 is a sign bit of 64 plus the magnitude 5, hence 0x45.
  EXPECT_EQ(talk.msg.getTotalBits(), 30);
  // Code 4, 5 cycles, race 1, code 3, x 10, y -5 (0x45), least significant
  // bit first: character values 20, 33, 35, 34, 34.
  EXPECT_STREQ(talk.sayBuffer, "kxzyy");
  EXPECT_EQ(talk.lastSpeakingTime, 40);
  const std::string datagram = sendDatagram();
  EXPECT_EQ(datagram, "(turn 0.0)(say kxzyy)");
}

TEST(SayPlanner, ItemsByPlanAndSituation) {
  enum Plan { COMMON, INTERCEPTION };
  struct Case {
    const char* what;
    Plan plan;
    bool advisor;
    // The number alone can change the plan: with the ball at (0.5, 5) player 7 says the offside
    // line first, while player 10 at the same spot leaves it out and ends with his position.
    int number;
    AbsCoordinates me;
    AbsCoordinates ball;
    // Cycles since the ball was seen. Only at 0 do the cases expect the ball and its controller in
    // the message.
    int ballAge;
    PlayMode mode;
    // Compared in order, not as a set: an advisor's position comes first, another player's comes
    // last.
    std::vector<int> codes;
    int bits;
  };
  // With their codes the items take 33 bits for a ball with its optional part, 8 for the
  // controller, 18 for a position, 12 for an interception and 13 for the offside line. So {2, 1,
  // 3} is 8 + 33 + 18 = 59 and {6, 2, 1} is 13 + 8 + 33 = 54.
  const Case cases[] = {
      {"7 with the ball deep in our half", COMMON, false, 7, {-30, 5}, {-29.5f, 5}, 0, PM_PLAY_ON,
       {2, 1, 3}, 59},
      {"7 with the ball at half way", COMMON, false, 7, {0, 5}, {0.5f, 5}, 0, PM_PLAY_ON,
       {6, 2, 1}, 54},
      {"8 with the ball at half way", COMMON, false, 8, {0, -5}, {0.5f, -5}, 0, PM_PLAY_ON,
       {6, 2, 1}, 54},
      {"10 with the ball at half way", COMMON, false, 10, {0, 5}, {0.5f, 5}, 0, PM_PLAY_ON,
       {2, 1, 3}, 59},
      {"restart, ball ahead", COMMON, false, 10, {-20, 0}, {-5, 10}, 0, PM_MY_KICK_IN, {6, 2, 1}, 54},
      {"restart, ball behind", COMMON, false, 10, {-20, 0}, {-25, 10}, 0, PM_MY_KICK_IN,
       {2, 1, 3}, 59},
      {"their restart, ball ahead", COMMON, false, 10, {-20, 0}, {-5, 10}, 0, PM_THEIR_KICK_IN,
       {6, 2, 1}, 54},
      {"their restart, ball behind", COMMON, false, 10, {-20, 0}, {-25, 10}, 0, PM_THEIR_FREE_KICK,
       {2, 1, 3}, 59},
      {"play on, ball ahead", COMMON, false, 10, {-20, 0}, {-5, 10}, 0, PM_PLAY_ON, {2, 1, 3}, 59},
      {"wing midfielder, ball across", COMMON, false, 9, {10, -10}, {20, 8}, 0, PM_PLAY_ON,
       {6, 2, 1}, 54},
      {"wing midfielder, ball on his side", COMMON, false, 9, {10, -10}, {20, -8}, 0, PM_PLAY_ON,
       {2, 1, 3}, 59},
      {"wing midfielder, ball not far up", COMMON, false, 9, {10, -10}, {5, 8}, 0, PM_PLAY_ON,
       {2, 1, 3}, 59},
      // Across means on the other side of the middle from me, 3 m out at least.
      {"wing midfielder just off the middle, ball on his side", COMMON, false, 9, {10, 0.2f},
       {20, 4}, 0, PM_PLAY_ON, {2, 1, 3}, 59},
      {"wing midfielder on the middle", COMMON, false, 9, {10, 0}, {20, -4}, 0, PM_PLAY_ON,
       {6, 2, 1}, 54},
      {"wing midfielder, ball across 3 m out", COMMON, false, 9, {10, -10}, {20, 3}, 0,
       PM_PLAY_ON, {6, 2, 1}, 54},
      {"wing midfielder, ball across 2.9 m out", COMMON, false, 9, {10, 10}, {20, -2.9f}, 0,
       PM_PLAY_ON, {2, 1, 3}, 59},
      // A wing attacker says the line for a ball across short of x = 10.
      {"wing attacker, ball across at x 9.9", COMMON, false, 8, {0, -10}, {9.9f, 8}, 0,
       PM_PLAY_ON, {6, 2, 1}, 54},
      {"wing attacker, ball across at x 10", COMMON, false, 7, {0, 10}, {10, -8}, 0, PM_PLAY_ON,
       {2, 1, 3}, 59},
      {"ball not seen now", COMMON, false, 10, {0, 0}, {10, 0}, 1, PM_PLAY_ON, {3}, 18},
      {"advisor, wing midfielder, ball across", COMMON, true, 9, {10, -10}, {20, 8}, 0, PM_PLAY_ON,
       {3, 6}, 31},
      {"advisor, wing midfielder, ball on his side", COMMON, true, 9, {10, -10}, {20, -8}, 0,
       PM_PLAY_ON, {3, 2, 1}, 59},
      {"advisor, wing attacker, ball across", COMMON, true, 7, {0, -10}, {5, 8}, 0, PM_PLAY_ON,
       {3, 6}, 31},
      {"advisor, ball not seen", COMMON, true, 10, {0, 0}, {10, 0}, 2, PM_PLAY_ON, {3}, 18},
      {"interception, ball seen", INTERCEPTION, false, 10, {0, 0}, {10, 0}, 0, PM_PLAY_ON,
       {2, 1, 4}, 53},
      {"interception, ball not seen", INTERCEPTION, false, 10, {0, 0}, {10, 0}, 3, PM_PLAY_ON,
       {4, 3}, 30},
  };
  for (const Case& c : cases) {
    WorldState()
        .cycle(40)
        .number(c.number)
        .self(c.me)
        .ball(c.ball)
        .seen(c.ballAge)
        .opponent(4, {-10, 0})
        .playMode(c.mode);
    common();
    // Has to follow common(), which sets the flag to false.
    situation.amIAdvisor = c.advisor;
    AuditoryProcess talk;
    int said = c.plan == COMMON ? talk.commonAuditorySystem(3, false, Command())
                                : talk.auditoryForIntercept(3, false, Command());
    EXPECT_EQ(said, 1) << c.what;
    EXPECT_EQ(items(talk.msg), c.codes) << c.what;
    // Catches what the codes cannot show: a ball item without its optional 12 bits gives the same
    // list, but {2, 1, 3} would then total 47.
    EXPECT_EQ(talk.msg.getTotalBits(), c.bits) << c.what;
  }
}

TEST(SayPlanner, ABallControllerLeftUnsaidLetsTheBallStartTheMessage) {
  WorldState().cycle(40).number(10).self({0, 0}).ball({10, 0}).opponent(4, {-10, 0}).playOn();
  common();
  situation.ballFreeCycles = 1;  // about to be free: nobody's to name
  AuditoryProcess talk;
  talk.commonAuditorySystem(0, false, Command());
  // Had the controller's place been left blank at the front, items() would read a code of 0 there
  // and return an empty list.
  EXPECT_EQ(items(talk.msg), (std::vector<int>{1, 3}));
}

TEST(SayPlanner, NothingWrittenIsNotSaid) {
  // A message too short for any item: nothing fits, not even the position.
  WorldState().cycle(40).number(10).self({0, 0}).ball({10, 0}).seen(3).playOn();
  // At six bits a character this leaves 12 bits, and a position needs 4 + 14.
  configurationData.sayMsgSize = 2;
  AuditoryProcess talk;
  // A marker text, so that any write to the buffer shows up below.
  std::strcpy(talk.sayBuffer, "before");
  EXPECT_EQ(talk.commonAuditorySystem(0, false, Command()), 0);
  EXPECT_EQ(talk.msg.getTotalBits(), 0);
  EXPECT_STREQ(talk.sayBuffer, "before");
  // Still the value from before the call; a message said now would have stamped cycle 40.
  EXPECT_EQ(talk.lastSpeakingTime, -20);
  EXPECT_EQ(sendDatagram(), "(turn 0.0)");
}

TEST(SayPlanner, TwoPlansInOneCycleStillEndTheDatagramWithOneSay) {
  WorldState().cycle(40).number(10).self({0, 0}).ball({10, 0}).seen(3).playOn();
  AuditoryProcess talk;
  talk.auditoryForIntercept(5, true, Command());
  // Given between the two plans, so the say has to be placed when the datagram is put together,
  // not in the order of the calls.
  actionHandle.attentionTo(TEAMMATE_TEAM, 9);
  talk.commonAuditorySystem(0, false, Command());
  // Taken from the buffer after the second plan, whose text is the one that must be sent. A
  // leftover say from the interception plan would break the exact comparison below.
  const std::string last = std::string("(say ") + talk.sayBuffer + ")";
  const std::string datagram = sendDatagram();
  EXPECT_EQ(datagram, "(turn 0.0)(attentionto our 9)" + last);
}

}  // namespace
