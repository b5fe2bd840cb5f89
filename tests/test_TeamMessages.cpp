// Team-message items: what each writer says, what a teammate hearing it
// believes afterwards, and what hostile or damaged texts may not change.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>
#include <string>

#include "BitAudio.h"
#include "ConfigurationData.h"
#include "Situation.h"
#include "WorldModel.h"
#include "WorldState.h"

namespace {

AbsPosition at(float x, float y) { return AbsPosition(AbsCoordinates(x, y)); }

// The rendered text of what the writer built.
std::string rendered(CParseBit& bits) {
  char text[Max_Audio_Bytes + 2] = {0};
  bits.transferToChar(text);
  return text;
}

// A text built field by field, for items no writer of ours would produce.
struct Fields {
  CParseBit bits;
  Fields& add(int value, int width) {
    unsigned char f[2] = {static_cast<unsigned char>(value & 0xFF),
                          static_cast<unsigned char>(value >> 8)};
    EXPECT_TRUE(bits.add(f, width));
    return *this;
  }
  std::string text() { return rendered(bits); }
};

// Puts a teammate's text into the next free heard slot, as the parser does.
void heard(int speaker, const std::string& text, IMessageSender sender = IMS_OUR) {
  short slot = worldModel.getFreeAurialNO();
  worldModel.setIMessageSender(slot, sender);
  worldModel.setAurialUniformNO(slot, static_cast<char>(speaker));
  worldModel.setAurialMessage(slot, text.c_str());
  worldModel.setAurialProcess(slot, false);
  worldModel.setAurialTime(slot, situation.getTime());
}

// ---------------------------------------------------------------------------
// Round trips

TEST(TeamMessages, BallControllerAndSpeakerPositionRenderAsTheExampleAndDecode) {
  // Teammate 5 at (12, -5), the ball free and not at his feet.
  WorldState().cycle(50).number(5).self({12, -5}).ball({20, 0}).playOn();
  situation.ballFree = true;
  CBitAuditory speaker;
  speaker.InitSay();
  EXPECT_EQ(speaker.sayBallControl(false), 1);
  EXPECT_EQ(speaker.sayPlayerPos(SELF, 0, Command(), false), 1);
  EXPECT_EQ(speaker.msg.getTotalBits(), 26);
  const std::string text = rendered(speaker.msg);
  EXPECT_EQ(text, "ifca2");

  // Player 7 hears it; teammate 5 was not seen for long.
  WorldState().cycle(50).number(7).self({0, 0}).teammate(5, {30, 20}).seen(20);
  CBitAuditory listener;
  EXPECT_TRUE(listener.processMsg(text.c_str(), 5));
  EXPECT_EQ(situation.hearBallController, 13);
  EXPECT_EQ(situation.sayNO, 5);
  AbsPosition p = worldModel.getObjectsAbsPosition(TEAMMATE, 5);
  EXPECT_FLOAT_EQ(p.x, 12);
  EXPECT_FLOAT_EQ(p.y, -5);
  EXPECT_EQ(worldModel.getObjectsUpdateType(TEAMMATE, 5), HEAR);
  EXPECT_EQ(worldModel.getObjectsConfidence(TEAMMATE, 5), 0);
  EXPECT_NEAR(worldModel.getObjectsRelPosition(TEAMMATE, 5).dist, std::sqrt(144.0f + 25), 1e-3);
}

TEST(TeamMessages, FreeBallIsSaidOneCycleAheadWithItsVelocityAndTakenWhileLost) {
  WorldState().cycle(80).number(4).self({0, 0}).ball({20, 9.7f}, {1.0f, -0.3f}).playOn();
  situation.ballFree = true;
  CBitAuditory speaker;
  speaker.InitSay();
  EXPECT_EQ(speaker.sayBallFull(Command()), 1);
  EXPECT_EQ(speaker.msg.getTotalBits(), 33);
  const std::string text = rendered(speaker.msg);

  WorldState().cycle(80).number(7).self({-30, 0}).ball({-10, -20}).seen(30).teammate(4, {0, 0});
  situation.ballLost = true;
  CBitAuditory listener;
  listener.processMsg(text.c_str(), 4);
  AbsPosition b = worldModel.getObjectsAbsPosition(BALL, 0);
  EXPECT_FLOAT_EQ(b.x, 21);  // 20 + 1.0
  EXPECT_FLOAT_EQ(b.y, 9);   // 9.7 - 0.3 = 9.4
  AbsVelocity v = worldModel.getObjectsAbsVelocity(BALL, 0);
  EXPECT_NEAR(v.x, 0.9, 1e-6);   // 0.94 after one decay
  EXPECT_NEAR(v.y, -0.3, 1e-6);  // -0.282
  EXPECT_EQ(worldModel.getObjectsUpdateType(BALL, 0), HEAR);
  EXPECT_EQ(worldModel.getObjectsConfidence(BALL, 0), 0);  // seen by the speaker now
}

TEST(TeamMessages, HeldBallIsSaidWhereItIsAtRestAndBallPositionAfterTheCommand) {
  WorldState().cycle(10).number(4).self({0, 0}).ball({10, 3}, {0.6f, 0}).seen(2);
  CBitAuditory speaker;
  speaker.InitSay();
  speaker.sayBallFull(Command());  // not free, not mine: position, no velocity
  speaker.sayBallPos(Command());   // the roll of the next cycle
  Fields expected;
  expected.add(CAudio_ball, 4).add(2, 2).add(10, 7).add(3, 7).add(1, 1).add(0, 6).add(0, 6);
  expected.add(CAudio_ball, 4).add(2, 2).add(11, 7).add(3, 7).add(0, 1);
  EXPECT_EQ(rendered(speaker.msg), expected.text());
}

TEST(TeamMessages, InterceptionIsClippedAndHeardOnlyForAFreeBall) {
  WorldState().cycle(10).number(4);
  CBitAuditory speaker;
  speaker.InitSay();
  speaker.sayIntercept(80, true);
  EXPECT_EQ(speaker.msg.getTotalBits(), 12);
  const std::string text = rendered(speaker.msg);
  EXPECT_EQ(text, Fields().add(CAudio_intercept, 4).add(63, 7).add(1, 1).text());

  struct Case {
    bool free, beenFree;
    bool knownValid;
    int knownCycles;
    bool taken;
  };
  const Case cases[] = {{true, true, false, 0, true},   {true, false, false, 0, false},
                        {false, true, false, 0, false}, {true, true, true, 28, true},
                        {true, true, true, 27, false}};
  for (const Case& c : cases) {
    WorldState().cycle(10).ownCycle(33).number(7).teammate(4, {5, 5});
    situation.ballFree = c.free;
    situation.haveBeenBallFree = c.beenFree;
    situation.teammateInf[4].valid = c.knownValid;
    situation.teammateInf[4].cycles = c.knownCycles;
    CBitAuditory listener;
    listener.processMsg(text.c_str(), 4);
    EXPECT_TRUE(situation.hearRace);
    EXPECT_EQ(situation.hearInf.valid, c.taken) << c.free << c.beenFree << c.knownCycles;
    EXPECT_EQ(situation.hearInfNO, c.taken ? 4 : 0);
    if (c.taken) {
      EXPECT_EQ(situation.hearInf.cycles, 63);
      EXPECT_EQ(situation.hearInf.updateType, HEAR);
      EXPECT_EQ(situation.hearInf.time, 33);
    }
  }
}

TEST(TeamMessages, OffsideLineIsSaidFromTheLastOpponentAndHeardBehindIt) {
  // Opponent 5 the last before their goal, 30 m away, seen two cycles ago.
  WorldState().cycle(60).number(9).self({10, 0}).opponent(5, {38.4f, 5}).seen(2).opponent(3, {20, 0});
  CBitAuditory speaker;
  speaker.InitSay();
  EXPECT_EQ(speaker.sayOffside(), 1);
  const std::string text = rendered(speaker.msg);
  EXPECT_EQ(text, Fields().add(CAudio_offside, 4).add(38, 7).add(2, 2).text());
  // Seen five cycles ago, the oldest a holder may be: the age is said as 3,
  // the most its two bits hold.
  WorldState().cycle(60).number(9).self({10, 0}).opponent(5, {38.4f, 5}).seen(5).opponent(3, {20, 0});
  CBitAuditory older;
  older.InitSay();
  EXPECT_EQ(older.sayOffside(), 1);
  EXPECT_EQ(rendered(older.msg), Fields().add(CAudio_offside, 4).add(38, 7).add(3, 2).text());

  // The listener never had a line: it takes the heard one 3 m behind.
  WorldState().cycle(60).number(7);
  CBitAuditory listener;
  listener.processMsg(text.c_str(), 9);
  EXPECT_TRUE(situation.getFlagHearOffsideX());
  EXPECT_FLOAT_EQ(situation.getHearOffsideX(), 35);
  EXPECT_EQ(situation.getOffsideConfidence(), -3);  // min(|c|, |m|) with c = -3

  // An age-0 line over one never held: one metre behind, a cycle old.
  WorldState().cycle(60).number(7);
  listener.processMsg(Fields().add(CAudio_offside, 4).add(30, 7).add(0, 2).text().c_str(), 9);
  EXPECT_FLOAT_EQ(situation.getHearOffsideX(), 29);
  EXPECT_EQ(situation.getOffsideConfidence(), -1);
}

TEST(TeamMessages, OffsideLineIsNotSaidAboutFarOpponentsOrByATurnedWingMidfielder) {
  // Too far: the last one and the next one both beyond 35 m.
  WorldState().cycle(60).number(9).self({-20, 0}).opponent(5, {40, 5}).opponent(6, {30, 0});
  CBitAuditory speaker;
  speaker.InitSay();
  EXPECT_EQ(speaker.sayOffside(), 0);
  EXPECT_EQ(speaker.msg.getTotalBits(), 0);
  // The next one within reach is said instead.
  WorldState().cycle(60).number(9).self({-5, 0}).opponent(5, {40, 5}).opponent(6, {25, 0});
  speaker.InitSay();
  EXPECT_EQ(speaker.sayOffside(), 1);
  EXPECT_EQ(rendered(speaker.msg), Fields().add(CAudio_offside, 4).add(25, 7).add(0, 2).text());
  // Nobody seen in detail.
  WorldState().cycle(60).number(9).self({20, 0});
  speaker.InitSay();
  EXPECT_EQ(speaker.sayOffside(), 0);
  // A wing midfielder (number 6) says it only while facing within 80 degrees
  // of their goal; another post whatever its body.
  struct Turned {
    int number;
    float body;
    bool said;
  };
  const Turned turned[] = {{6, 80, true},   {6, 81, false},  {6, -80, true},
                           {6, -81, false}, {6, 180, false}, {11, 120, true}};
  for (const Turned& t : turned) {
    WorldState().cycle(60).number(t.number).self({10, 0}).body(t.body).opponent(5, {30, 5});
    speaker.InitSay();
    EXPECT_EQ(speaker.sayOffside(), t.said ? 1 : 0) << t.number << " facing " << t.body;
  }
}

TEST(TeamMessages, PassItemSetsTheReceiverFlagOrTheTeammateToAttend) {
  WorldState().cycle(10).number(6);
  situation.passToPPoint = at(30, -12);
  CBitAuditory speaker;
  speaker.InitSay();
  EXPECT_EQ(speaker.sayPass(9), 1);
  const std::string text = rendered(speaker.msg);

  WorldState().cycle(10).ownCycle(70).number(9).teammate(6, {10, 10});
  CBitAuditory listener;
  listener.processMsg(text.c_str(), 6);
  EXPECT_TRUE(situation.receiverPassFlag);
  EXPECT_EQ(situation.receiverPassFlagTime, 70);
  EXPECT_EQ(listener.attentionNumber, 0);
  EXPECT_FLOAT_EQ(situation.passPoint.x, 30);
  EXPECT_FLOAT_EQ(situation.passPoint.y, -12);
  // Teammate 6 was seen but not with the ball: his heard interception goes.
  EXPECT_EQ(situation.hearInfDisableNO, 6);

  WorldState().cycle(10).number(7);
  listener.processMsg(text.c_str(), 6);
  EXPECT_FALSE(situation.receiverPassFlag);
  EXPECT_EQ(listener.attentionNumber, 9);
  EXPECT_FLOAT_EQ(situation.passPoint.x, 30);
}

TEST(TeamMessages, AdviceForMeIsStoredAndForOthersOnlyClearsMine) {
  SimBaseAction action;
  struct Case {
    SkillsType skill;
    AbsCoordinates point;
    int receiver;
    int bits;
    SkillsType heardSkill;
    AbsCoordinates heardPoint;
  };
  // The advisee 8 stands at (0, 0); a dribble point 45 degrees off is said
  // as direction 9 and heard 10 m away that way.
  const Case cases[] = {
      {PASS, {20, -10}, 0, 32, PASS, {20, -10}},
      {THROUGH_PASS, {35, 12}, 11, 36, THROUGH_PASS, {35, 12}},
      {BACK_T_PASS, {-15, 3}, 0, 32, BACK_PASS, {-15, 3}},
      {DRIBBLE, {5, 5}, 0, 22, DRIBBLE, {7.0710678f, 7.0710678f}},
  };
  for (const Case& c : cases) {
    WorldState().cycle(10).number(6).teammate(8, {0, 0});
    action.skillType = c.skill;
    action.absPos = at(c.point.x, c.point.y);
    action.value = 0.734f;
    situation.bestActionsMemory[0].simBaseAction = &action;
    situation.bestActionsMemory[0].valid = true;
    situation.bestActionsMemory[0].ballOwner = 8;
    situation.bestActionsMemory[0].NO = c.receiver;
    CBitAuditory adviser;
    adviser.InitSay();
    EXPECT_EQ(adviser.sayAdvise(), 1);
    EXPECT_EQ(adviser.msg.getTotalBits(), c.bits) << c.skill;
    const std::string text = rendered(adviser.msg);

    WorldState().cycle(10).ownCycle(40).number(8).self({0, 0}).teammate(6, {10, 0});
    CBitAuditory advisee;
    EXPECT_TRUE(advisee.processMsg(text.c_str(), 6));
    const HearAdiseMemory& h = situation.hearAdiseMemory[0];
    EXPECT_TRUE(h.valid);
    EXPECT_EQ(h.time, 40);
    EXPECT_EQ(h.simBaseAction.skillType, c.heardSkill);
    EXPECT_NEAR(h.simBaseAction.absPos.x, c.heardPoint.x, 1e-3) << c.skill;
    EXPECT_NEAR(h.simBaseAction.absPos.y, c.heardPoint.y, 1e-3) << c.skill;
    EXPECT_NEAR(h.simBaseAction.value, 0.73f, 1e-6);
    EXPECT_EQ(h.NO, c.receiver);

    // Player 9 hears the same advice: an older one of his own is dropped and
    // the next item still decodes.
    WorldState().cycle(10).number(9);
    situation.hearAdiseMemory[0].valid = true;
    situation.hearAdiseMemory[0].time = 38;
    situation.hearAdiseMemory[0].simBaseAction.value = 0.5f;
    situation.hearAdiseMemory[0].NO = 11;
    Fields more;
    more.bits.loadFromChar(text.c_str());
    more.bits.bufBitsLen = c.bits;
    more.add(CAudio_ball_control, 4).add(3, 4);
    advisee.processMsg(more.text().c_str(), 6);
    // Cleared, not merely marked stale: no cycle, value or receiver is left.
    EXPECT_FALSE(situation.hearAdiseMemory[0].valid);
    EXPECT_EQ(situation.hearAdiseMemory[0].time, 0);
    EXPECT_EQ(situation.hearAdiseMemory[0].simBaseAction.value, 0);
    EXPECT_EQ(situation.hearAdiseMemory[0].NO, 0);
    EXPECT_EQ(situation.hearBallController, 3);
  }
  // A best action of a kind without advice says nothing at all.
  WorldState().cycle(10).number(6);
  action.skillType = SHOOT;
  situation.bestActionsMemory[0].simBaseAction = &action;
  situation.bestActionsMemory[0].valid = true;
  situation.bestActionsMemory[0].ballOwner = 8;
  CBitAuditory adviser;
  adviser.InitSay();
  EXPECT_EQ(adviser.sayAdvise(), 0);
  EXPECT_EQ(adviser.msg.getTotalBits(), 0);

  // Nor does a pass that is no longer valid (its action still pointed to),
  // or one whose ball owner is no uniform number.
  struct Stale {
    bool valid;
    int ballOwner;
  };
  for (const Stale& s : {Stale{false, 8}, Stale{true, 0}, Stale{true, 12}}) {
    WorldState().cycle(10).number(6).teammate(8, {0, 0});
    action.skillType = PASS;
    action.absPos = at(20, -10);
    situation.bestActionsMemory[0].simBaseAction = &action;
    situation.bestActionsMemory[0].valid = s.valid;
    situation.bestActionsMemory[0].ballOwner = s.ballOwner;
    CBitAuditory stale;
    stale.InitSay();
    EXPECT_EQ(stale.sayAdvise(), 0) << s.valid << " " << s.ballOwner;
    EXPECT_EQ(stale.msg.getTotalBits(), 0);
  }
}

// ---------------------------------------------------------------------------
// Writers and the budget

// Advice of `skill` from player 4 to the ball owner 8, for a pass to 11.
int adviseOwner8(CBitAuditory& a, SkillsType skill) {
  static SimBaseAction action;
  action.skillType = skill;
  action.absPos = at(20, -10);
  action.value = 0.5f;
  BestActionMemory& best = situation.bestActionsMemory[0];
  best.simBaseAction = &action;
  best.valid = true;
  best.ballOwner = 8;
  best.NO = 11;
  return a.sayAdvise();
}

TEST(TeamMessages, AWriterThatDoesNotFitWritesNothing) {
  WorldState().cycle(10).number(4).self({10, 10}).ball({20, 0}).opponent(5, {30, 0})
      .teammate(8, {0, 0});
  situation.passToPPoint = at(1, 1);
  struct Case {
    const char* what;
    int used;  // bits already in the message
    int (*write)(CBitAuditory&);
    int bits;
  };
  const Case cases[] = {
      {"full ball", 28, [](CBitAuditory& a) { return a.sayBallFull(Command()); }, 33},
      {"ball", 40, [](CBitAuditory& a) { return a.sayBallPos(Command()); }, 21},
      {"controller", 53, [](CBitAuditory& a) { return a.sayBallControl(true); }, 8},
      {"position", 43, [](CBitAuditory& a) { return a.sayPlayerPos(SELF, 0, Command(), false); }, 18},
      {"interception", 49, [](CBitAuditory& a) { return a.sayIntercept(3, false); }, 12},
      {"offside", 48, [](CBitAuditory& a) { return a.sayOffside(); }, 13},
      {"pass", 39, [](CBitAuditory& a) { return a.sayPass(3); }, 22},
      // Advice: a head of 10 bits and a value of 8 around each kind's body.
      {"dribble advice", 39, [](CBitAuditory& a) { return adviseOwner8(a, DRIBBLE); }, 22},
      {"pass advice", 29, [](CBitAuditory& a) { return adviseOwner8(a, PASS); }, 32},
      {"through pass advice", 25, [](CBitAuditory& a) { return adviseOwner8(a, THROUGH_PASS); }, 36},
      {"back pass advice", 29, [](CBitAuditory& a) { return adviseOwner8(a, BACK_T_PASS); }, 32},
  };
  for (const Case& c : cases) {
    situation.ballFreeCycles = 0;
    CBitAuditory a;
    for (int fill : {c.used - 1, c.used}) {
      a.InitSay();
      Fields pad;
      for (int i = 0; i < fill; i++) pad.add(1, 1);
      a.msg = pad.bits;
      int r = c.write(a);
      if (fill == c.used) {
        EXPECT_EQ(r, 0) << c.what;
        EXPECT_EQ(a.msg.getTotalBits(), fill) << c.what;
      } else {
        EXPECT_EQ(r, 1) << c.what;
        EXPECT_EQ(a.msg.getTotalBits(), fill + c.bits) << c.what;
      }
    }
  }
}

TEST(TeamMessages, BallControllerChoice) {
  struct Case {
    const char* what;
    bool kickable;
    bool amController;
    int myCycles;
    int firstController;
    bool free;
    int freeCycles;
    int theirControllers;
    AbsCoordinates ball;
    int said;  // -1: nothing
    float seen = 0;  // the ball's stored relative distance, when a message moved it since
  };
  const Case cases[] = {
      {"mine at my feet", true, true, 0, 4, false, 0, 0, {0.5f, 0}, 4},
      {"mine next cycle", false, true, 1, 4, false, 0, 0, {3, 0}, 4},
      {"at my feet, not sure", true, false, 0, 4, false, 0, 0, {0.5f, 0}, 13},
      {"teammate 9", false, false, 6, 9, false, 0, 0, {3, 0}, 9},
      {"listed first myself", false, false, 6, 4, false, 0, 0, {3, 0}, 13},
      {"free", false, false, 6, 9, true, 0, 0, {3, 0}, 13},
      {"about to be free", false, false, 6, 9, false, 1, 0, {3, 0}, -1},
      {"theirs", false, false, 6, 9, false, 0, 1, {3, 0}, -1},
      {"two cycles free, far", false, false, 6, 9, false, 2, 0, {15, 0}, -1},
      {"two cycles free, near", false, false, 6, 9, false, 2, 0, {5, 0}, 13},
      {"three cycles free", false, false, 6, 9, false, 3, 0, {5, 0}, 13},
      // At my feet the free cycles count only from two on.
      {"mine at my feet, one cycle free", true, true, 2, 4, true, 1, 1, {0.5f, 0}, 4},
      {"mine at my feet, two cycles free", true, true, 2, 4, true, 2, 1, {0.5f, 0}, 13},
      // Far or near goes by the believed ball, wherever it was last seen.
      {"two cycles free, heard near, seen far", false, false, 6, 9, false, 2, 0, {5, 0}, 13, 15},
      {"two cycles free, heard far, seen near", false, false, 6, 9, false, 2, 0, {15, 0}, -1, 5},
  };
  for (const Case& c : cases) {
    WorldState().cycle(10).number(4).self({0, 0}).ball(c.ball);
    if (c.seen > 0) ballLastSeenAt(c.seen);
    situation.myInf.cycles = c.myCycles;
    situation.myBallController[0] = static_cast<short>(c.firstController);
    situation.ballFree = c.free;
    situation.ballFreeCycles = static_cast<short>(c.freeCycles);
    situation.numTheirBallController = static_cast<short>(c.theirControllers);
    ASSERT_EQ(worldModel.isBallKickable(SELF, 0), c.kickable) << c.what;
    CBitAuditory a;
    a.InitSay();
    EXPECT_EQ(a.sayBallControl(c.amController), 1) << c.what;
    if (c.said < 0) {
      EXPECT_EQ(a.msg.getTotalBits(), 0) << c.what;
    } else {
      EXPECT_EQ(rendered(a.msg), Fields().add(CAudio_ball_control, 4).add(c.said, 4).text())
          << c.what;
    }
  }
}

// ---------------------------------------------------------------------------
// Reading

TEST(TeamMessages, HeardBallTrust) {
  struct Case {
    const char* what;
    bool lost, free;
    int ownAge;
    AbsCoordinates ball;
    AbsCoordinates speaker;
    int heardAge;
    bool taken;
    float seen = 0;  // my ball's stored relative distance, when a message moved it since
  };
  // I stand at the origin; the heard ball is at (25, 5).
  const Case cases[] = {
      {"speaker far from it", false, false, 1, {20, 0}, {32, 0}, 1, false},
      {"speaker near it", false, false, 1, {20, 0}, {22, 0}, 1, true},
      {"lost: anything goes", true, false, 0, {1, 0}, {40, 0}, 3, true},
      {"mine fresher", false, false, 0, {40, 0}, {22, 0}, 1, false},
      {"mine older", false, false, 5, {20, 0}, {40, 0}, 2, true},
      {"near and fresh, free", false, true, 2, {20, 0}, {22, 0}, 0, false},
      {"too near me", false, false, 2, {2, 0}, {22, 0}, 0, false},
      {"near but old", false, false, 4, {2, 0}, {22, 0}, 0, true},
      // My distance is to my believed ball, wherever I last saw it.
      {"speaker near it, mine last seen nearer", false, false, 1, {20, 0}, {22, 0}, 1, true, 10},
      {"too near me, last seen far", false, false, 2, {2, 0}, {22, 0}, 0, false, 40},
      // Seen now and as fresh as the word: mine within 30 m stands; from
      // 30.5 m the speaker 0.5 m from it is the nearer (30.5 / 15 > 0.5 / 10
      // + 1).
      {"seen now 29.5 m off, the same age", false, false, 0, {29.5f, 0}, {29, 0}, 0, false},
      {"seen now 30.5 m off, the same age", false, false, 0, {30.5f, 0}, {30, 0}, 0, true},
  };
  for (const Case& c : cases) {
    WorldState().cycle(100).number(7).self({0, 0}).ball(c.ball).seen(c.ownAge).teammate(5, c.speaker);
    if (c.seen > 0) ballLastSeenAt(c.seen);
    situation.ballLost = c.lost;
    situation.ballFree = c.free;
    const std::string text = Fields()
                                 .add(CAudio_ball, 4)
                                 .add(c.heardAge, 2)
                                 .add(25, 7)
                                 .add(5, 7)
                                 .add(0, 1)
                                 .text();
    CBitAuditory a;
    a.processMsg(text.c_str(), 5);
    AbsPosition b = worldModel.getObjectsAbsPosition(BALL, 0);
    EXPECT_EQ(b.x == 25 && b.y == 5, c.taken) << c.what;
    EXPECT_EQ(worldModel.getObjectsConfidence(BALL, 0), c.taken ? -c.heardAge : -c.ownAge)
        << c.what;
  }
}

TEST(TeamMessages, HeardVelocityOfAFarBallIsTakenEvenWhenItsPositionIsNot) {
  // The speaker says the ball at (21, 9) rolling at (0.9, -0.3). Mine, seen
  // now and at rest, is fresher: the position is refused, and the velocity
  // taken only when my ball is 35 m or more from me. A lost ball takes both.
  WorldState().cycle(80).number(4).self({0, 0}).ball({20, 9.7f}, {1.0f, -0.3f}).playOn();
  situation.ballFree = true;
  CBitAuditory speaker;
  speaker.InitSay();
  ASSERT_EQ(speaker.sayBallFull(Command()), 1);
  const std::string text = rendered(speaker.msg);

  struct Case {
    float ballX;
    bool lost;
    bool taken;
    float seen = 0;  // my ball's stored relative distance, when a message moved it since
  };
  // The distance is to my believed ball, wherever I last saw it.
  const Case cases[] = {{35, false, false},     {34.9f, false, false}, {5, true, true},
                        {35, false, false, 20}, {34.9f, false, false, 40}};
  for (const Case& c : cases) {
    WorldState().cycle(80).number(7).self({0, 0}).ball({c.ballX, 0}).teammate(4, {35, 20}).playOn();
    if (c.seen > 0) ballLastSeenAt(c.seen);
    situation.ballLost = c.lost;
    CBitAuditory listener;
    listener.processMsg(text.c_str(), 4);
    EXPECT_FLOAT_EQ(worldModel.getObjectsAbsPosition(BALL, 0).x, c.taken ? 21 : c.ballX);
    const AbsVelocity v = worldModel.getObjectsAbsVelocity(BALL, 0);
    const bool velocity = c.taken || c.ballX >= 35;
    EXPECT_NEAR(v.x, velocity ? 0.9 : 0, 1e-6) << c.ballX << ", seen at " << c.seen;
    EXPECT_NEAR(v.y, velocity ? -0.3 : 0, 1e-6) << c.ballX << ", seen at " << c.seen;
  }
}

TEST(TeamMessages, ASpeakersHeardInterceptionEndsWithHisPassOrHisSilenceOnIt) {
  // Teammate 6's interception was heard and he speaks, unless a row names
  // another speaker; I am number 7 at the origin with the ball seen at
  // (10, 0). After a pass item from him it goes unless he was
  // seen by sight this cycle with the ball at his feet. After any message
  // without an interception item it goes unless I am the goalkeeper, he has
  // the ball at his feet, he was the last ball controller near the ball or
  // unseen this cycle, or the ball became free or stopped being free. A
  // fresh memory names no last controller, so our goalkeeper is none then.
  enum Item { PASS_ITEM, CONTROL_ITEM, INTERCEPT_ITEM };
  struct Case {
    const char* what;
    Item item;
    bool goalie;
    AbsCoordinates at;
    int seenAgo;
    UpdateType kind;
    bool lastController;
    bool beenFree;
    bool disabled;
    int speaker = 6;
  };
  const AbsCoordinates atFeet(10.5f, 0), near(11.2f, 0), away(11.4f, 0), far(15, 0);
  const Case cases[] = {
      // The pass item; as goalkeeper the silence rule never applies.
      {"pass, at his feet by sight now", PASS_ITEM, true, atFeet, 0, SEE, false, false, false},
      {"pass, at his feet but heard", PASS_ITEM, true, atFeet, 0, HEAR, false, false, true},
      {"pass, at his feet a cycle ago", PASS_ITEM, true, atFeet, 1, SEE, false, false, true},
      {"pass, seen now away from it", PASS_ITEM, true, far, 0, SEE, false, false, true},
      // The silence rule.
      {"silent on it, far", CONTROL_ITEM, false, far, 0, SEE, false, false, true},
      {"silent on it, I keep goal", CONTROL_ITEM, true, far, 0, SEE, false, false, false},
      {"silent on it, at his feet", CONTROL_ITEM, false, atFeet, 0, SEE, false, false, false},
      {"an interception item came", INTERCEPT_ITEM, false, far, 0, SEE, false, false, false},
      {"last controller within 1.3 m", CONTROL_ITEM, false, near, 0, SEE, true, false, false},
      {"last controller beyond 1.3 m", CONTROL_ITEM, false, away, 0, SEE, true, false, true},
      {"last controller unseen now", CONTROL_ITEM, false, far, 1, SEE, true, false, false},
      {"not the last controller, unseen", CONTROL_ITEM, false, far, 1, SEE, false, false, true},
      {"the ball's freedom changed", CONTROL_ITEM, false, far, 0, SEE, false, true, false},
      {"our goalkeeper unseen, nobody had the ball yet", CONTROL_ITEM, false, far, 1, SEE, false,
       false, true, 1},
  };
  for (const Case& c : cases) {
    WorldState w;
    w.cycle(50).number(c.goalie ? 1 : 7).self({0, 0}).ball({10, 0}).playOn();
    if (c.goalie) w.goalie();
    w.teammate(c.speaker, c.at).seen(c.seenAgo).updated(c.kind);
    if (c.lastController) situation.lastBallControllerPlayer = c.speaker;
    situation.ballFree = false;
    situation.haveBeenBallFree = c.beenFree;
    situation.hearInfNO = 6;
    situation.hearInfDisableNO = 0;
    Fields f;
    if (c.item == PASS_ITEM) f.add(CAudio_pass, 4).add(9, 4).add(80, 7).add(64, 7);
    if (c.item == CONTROL_ITEM) f.add(CAudio_ball_control, 4).add(13, 4);
    if (c.item == INTERCEPT_ITEM) f.add(CAudio_intercept, 4).add(5, 7).add(0, 1);
    CBitAuditory listener;
    listener.processMsg(f.text().c_str(), static_cast<short>(c.speaker));
    EXPECT_EQ(situation.hearInfNO, c.disabled ? 0 : 6) << c.what;
    EXPECT_EQ(situation.hearInfDisableNO, c.disabled ? c.speaker : 0) << c.what;
  }
}

TEST(TeamMessages, HeardTeammatePositionDefersToOurOwnRecentSight) {
  struct Case {
    const char* what;
    AbsCoordinates mate;
    int age;
    UpdateType kind;
    bool moved, stamped;
  };
  const Case cases[] = {
      {"seen now, near", {10, 0}, 0, SEE, false, false},
      {"seen now, far", {35, 0}, 0, SEE, true, false},
      {"seen 2 ago", {10, 0}, 2, SEE, true, false},
      {"seen 4 ago", {10, 0}, 4, SEE, true, true},
      {"heard last", {10, 0}, 0, HEAR, true, true},
      // A player seen without his number and recognised counts as seen.
      {"recognised now, near", {10, 0}, 0, UNKNOWN_RECOGNITION, false, false},
      {"recognised 2 ago", {10, 0}, 2, UNKNOWN_RECOGNITION, true, false},
  };
  for (const Case& c : cases) {
    WorldState().cycle(100).number(7).self({0, 0}).teammate(5, c.mate).seen(c.age).updated(c.kind);
    CBitAuditory a;
    a.processMsg(Fields().add(CAudio_player_pos, 4).add(12, 7).add(0x40 | 3, 7).text().c_str(), 5);
    AbsPosition p = worldModel.getObjectsAbsPosition(TEAMMATE, 5);
    EXPECT_EQ(p.x == 12 && p.y == -3, c.moved) << c.what;
    EXPECT_EQ(worldModel.getObjectsConfidence(TEAMMATE, 5), c.stamped ? 0 : -c.age) << c.what;
    EXPECT_EQ(worldModel.getObjectsUpdateType(TEAMMATE, 5), c.stamped ? HEAR : c.kind) << c.what;
  }
}

// A heard controller replaces the one before: a teammate, "none" (0) or
// "nobody sure" (13); a number no writer says leaves the one before.
TEST(TeamMessages, HeardControllerNumbers) {
  struct Case {
    int said;
    int kept;
  };
  const Case cases[] = {{6, 6}, {0, 0}, {13, 13}, {1, 1}, {11, 11}, {12, 9}, {14, 9}};
  for (const Case& c : cases) {
    WorldState().cycle(10).number(7);
    situation.hearBallController = 9;
    CBitAuditory a;
    a.processMsg(Fields().add(CAudio_ball_control, 4).add(c.said, 4).text().c_str(), 5);
    EXPECT_EQ(situation.hearBallController, c.kept) << c.said;
  }
}

TEST(TeamMessages, UnknownCodesAreSkippedAndEndOfMessageStopsReading) {
  WorldState().cycle(10).number(7);
  CBitAuditory a;
  // Code 9 carries no fields: the controller after it still arrives.
  a.processMsg(Fields().add(9, 4).add(CAudio_ball_control, 4).add(6, 4).text().c_str(), 5);
  EXPECT_EQ(situation.hearBallController, 6);
  // Code 0 ends the message: what follows is padding.
  situation.hearBallController = 0;
  a.processMsg(Fields().add(CAudio_end, 4).add(CAudio_ball_control, 4).add(6, 4).text().c_str(), 5);
  EXPECT_EQ(situation.hearBallController, 0);
  // Characters outside the alphabet read as 8: a code 8, then the zero
  // bits above it end the message.
  EXPECT_TRUE(a.processMsg("~~~~~~~~~~", 5));
  EXPECT_EQ(situation.hearBallController, 0);
  // Code 7 is the pass item, as the format has it: to me, number 7, at
  // (30, -12), with the controller after it.
  situation.receiverPassFlag = false;
  a.processMsg(Fields()
                   .add(7, 4)
                   .add(7, 4)
                   .add(a.d2c_pos(30), 7)
                   .add(a.d2c_pos(-12), 7)
                   .add(CAudio_ball_control, 4)
                   .add(6, 4)
                   .text()
                   .c_str(),
               5);
  EXPECT_TRUE(situation.receiverPassFlag);
  EXPECT_FLOAT_EQ(situation.passPoint.x, 30);
  EXPECT_FLOAT_EQ(situation.passPoint.y, -12);
  EXPECT_EQ(situation.hearBallController, 6);
}

TEST(TeamMessages, HeardSlotsAreDecodedOnceAndOnlyFromRealTeammates) {
  const std::string controller9 = Fields().add(CAudio_ball_control, 4).add(9, 4).text();
  struct Case {
    const char* what;
    int speaker;
    IMessageSender sender;
    bool decoded;
  };
  const Case cases[] = {{"teammate 5", 5, IMS_OUR, true},   {"number 0", 0, IMS_OUR, false},
                        {"number 12", 12, IMS_OUR, false},  {"number 99", 99, IMS_OUR, false},
                        {"myself", 7, IMS_OUR, false},      {"negative", -3, IMS_OUR, false}};
  for (const Case& c : cases) {
    WorldState().cycle(10).number(7);
    heard(c.speaker, controller9, c.sender);
    CBitAuditory a;
    EXPECT_EQ(a.processMsg(0), 1);
    EXPECT_EQ(situation.hearBallController, c.decoded ? 9 : 0) << c.what;
    EXPECT_EQ(situation.sayNO, c.decoded ? c.speaker : 0) << c.what;
    EXPECT_TRUE(worldModel.isAurialProcess(0)) << c.what;
    // A second decoding finds nothing new.
    situation.hearBallController = 0;
    a.processMsg(0);
    EXPECT_EQ(situation.hearBallController, 0) << c.what;
  }
}

TEST(TeamMessages, AnAttendedTeammateWhoSaidNothingLosesHisConfirmedInterception) {
  WorldState().cycle(10).number(7);
  situation.teammateInf[5].valid = true;
  situation.teammateInf[9].valid = true;
  heard(9, Fields().add(CAudio_ball_control, 4).add(9, 4).text());
  CBitAuditory a;
  a.processMsg(9);
  EXPECT_TRUE(situation.teammateInf[9].valid);
  a.processMsg(5);
  EXPECT_FALSE(situation.teammateInf[5].valid);
}

// ---------------------------------------------------------------------------
// Hostile texts

TEST(TeamMessages, HostileItemsChangeNothingOutOfRange) {
  const AbsPosition before = at(-7, 4);
  struct Case {
    const char* what;
    std::string text;
  };
  Fields pass15;
  pass15.add(CAudio_pass, 4).add(15, 4).add(63, 7).add(63, 7);
  Fields ballOff;
  ballOff.add(CAudio_ball, 4).add(0, 2).add(60, 7).add(0x40 | 50, 7).add(1, 1).add(5, 6).add(5, 6);
  Fields me;
  me.add(CAudio_player_pos, 4).add(63, 7).add(40, 7);
  Fields offside;
  offside.add(CAudio_offside, 4).add(62, 7).add(0, 2);
  Fields through;
  through.add(CAudio_advise, 4).add(CAction_ThroughPass, 2).add(7, 4).add(10, 7).add(10, 7);
  through.add(14, 4).add(50, 8);
  Fields controller;
  controller.add(CAudio_ball_control, 4).add(15, 4);
  const Case cases[] = {
      {"pass to 15 at (63, 63)", pass15.text()},
      {"ball off the field", ballOff.text()},
      {"speaker off the field", me.text()},
      {"offside beyond their goal", offside.text()},
      {"through pass to 14", through.text()},
      {"controller 15", controller.text()},
  };
  for (const Case& c : cases) {
    WorldState().cycle(10).ownCycle(5).number(7).ball({3, 3}).seen(20).teammate(5, {1, 1}).seen(10);
    situation.ballLost = true;  // would take any ball on the field
    situation.passPoint = before;
    situation.hearAdiseMemory[0].valid = true;
    situation.hearAdiseMemory[0].NO = 4;
    CBitAuditory a;
    EXPECT_TRUE(a.processMsg(c.text.c_str(), 5)) << c.what;
    EXPECT_EQ(a.attentionNumber, 0) << c.what;
    EXPECT_FALSE(situation.receiverPassFlag) << c.what;
    EXPECT_EQ(situation.passPoint, before) << c.what;
    EXPECT_EQ(worldModel.getObjectsAbsPosition(BALL, 0), at(3, 3)) << c.what;
    EXPECT_EQ(worldModel.getObjectsConfidence(BALL, 0), -20) << c.what;
    EXPECT_EQ(worldModel.getObjectsAbsPosition(TEAMMATE, 5), at(1, 1)) << c.what;
    EXPECT_FALSE(situation.getFlagHearOffsideX()) << c.what;
    EXPECT_EQ(situation.hearAdiseMemory[0].NO, 4) << c.what;
    EXPECT_EQ(situation.hearBallController, 0) << c.what;
  }
}

TEST(TeamMessages, ACutItemChangesNothing) {
  // Each writer's item, cut to the whole characters that end inside it.
  SimBaseAction action;
  action.skillType = PASS;
  action.absPos = at(30, 20);
  action.value = 0.5f;
  struct Case {
    const char* what;
    int (*write)(CBitAuditory&);
  };
  const Case cases[] = {
      {"full ball", [](CBitAuditory& a) { return a.sayBallFull(Command()); }},
      {"ball", [](CBitAuditory& a) { return a.sayBallPos(Command()); }},
      {"position", [](CBitAuditory& a) { return a.sayPlayerPos(SELF, 0, Command(), false); }},
      {"interception", [](CBitAuditory& a) { return a.sayIntercept(9, true); }},
      {"pass", [](CBitAuditory& a) { return a.sayPass(7); }},
      {"advice", [](CBitAuditory& a) { return a.sayAdvise(); }},
  };
  for (const Case& c : cases) {
    WorldState().cycle(10).number(4).self({12, -5}).ball({20, 10}, {1, 0});
    situation.ballFree = true;
    situation.passToPPoint = at(30, 20);
    situation.bestActionsMemory[0] = BestActionMemory{&action, ETC_SIM, 0, 7, true};
    CBitAuditory speaker;
    speaker.InitSay();
    ASSERT_EQ(c.write(speaker), 1) << c.what;
    const int bits = speaker.msg.getTotalBits();
    // Whole characters that end before the item does.
    const std::string whole = rendered(speaker.msg);
    const std::string cut = whole.substr(0, (bits - 1) / Bitsperbyte);

    WorldState().cycle(10).ownCycle(3).number(7).self({-40, 0}).ball({-30, 0}).seen(20).teammate(4, {1, 1}).seen(30);
    situation.ballLost = true;
    situation.ballFree = true;
    situation.haveBeenBallFree = true;
    const AbsPosition passBefore = situation.passPoint;
    CBitAuditory listener;
    EXPECT_FALSE(listener.processMsg(cut.c_str(), 4)) << c.what;
    EXPECT_EQ(worldModel.getObjectsAbsPosition(BALL, 0), at(-30, 0)) << c.what;
    EXPECT_EQ(worldModel.getObjectsConfidence(BALL, 0), -20) << c.what;
    EXPECT_EQ(worldModel.getObjectsAbsPosition(TEAMMATE, 4), at(1, 1)) << c.what;
    EXPECT_FALSE(situation.hearInf.valid) << c.what;
    EXPECT_FALSE(situation.hearRace) << c.what;
    EXPECT_EQ(situation.passPoint, passBefore) << c.what;
    EXPECT_EQ(listener.attentionNumber, 0) << c.what;
    EXPECT_FALSE(situation.receiverPassFlag) << c.what;
    EXPECT_FALSE(situation.hearAdiseMemory[0].valid) << c.what;
    // The whole text does get through.
    EXPECT_TRUE(listener.processMsg(whole.c_str(), 4)) << c.what;
  }
}

TEST(TeamMessages, RandomTextsKeepEveryHeardValueInRange) {
  std::mt19937 rng(20240615);
  const char alphabet[] = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ()_.~ \"";
  for (int round = 0; round < 3000; round++) {
    WorldState().cycle(100).number(7).self({0, 0}).ball({5, 5}).seen(round % 12).teammate(5, {2, 2});
    situation.ballLost = round % 2;
    situation.ballFree = round % 3 == 0;
    situation.haveBeenBallFree = round % 5 != 0;
    char text[16];
    int length = static_cast<int>(rng() % 15);
    for (int i = 0; i < length; i++) text[i] = alphabet[rng() % (sizeof(alphabet) - 1)];
    text[length] = '\0';
    CBitAuditory a;
    a.processMsg(text, 5);
    EXPECT_GE(a.attentionNumber, 0) << text;
    EXPECT_LE(a.attentionNumber, 11) << text;
    EXPECT_NE(a.attentionNumber, 7) << text;
    EXPECT_TRUE(configurationData.fieldRect.isWithin(situation.passPoint)) << text;
    EXPECT_TRUE(configurationData.fieldRect.isWithin(worldModel.getObjectsAbsPosition(BALL, 0)))
        << text;
    EXPECT_TRUE(configurationData.fieldRect.isWithin(worldModel.getObjectsAbsPosition(TEAMMATE, 5)))
        << text;
    const int c = situation.hearBallController;
    EXPECT_TRUE(c == 13 || (c >= 0 && c <= 11)) << text;
    EXPECT_TRUE(situation.hearInfNO == 0 || situation.hearInfNO == 5) << text;
    const HearAdiseMemory& h = situation.hearAdiseMemory[0];
    if (h.valid && h.simBaseAction.skillType == THROUGH_PASS) {
      EXPECT_TRUE(isUniformNumber(h.NO)) << text;
    }
    if (situation.getFlagHearOffsideX()) {
      EXPECT_LE(situation.getHearOffsideX(), 52.5f) << text;
    }
  }
}

}  // namespace
