/*
 * Exercises Situation: its clock and see timing, the sending of queued commands, the memory kept
 * between cycles, play modes, offside lines and zones. setServerTime opens a cycle: it raises the
 * own cycle by one, zeroes the milliseconds and clears the per-cycle flags, after which
 * setMilliSecond, setSeeTime and setHaveDecision fill the cycle in. For play modes, setPlayMode
 * applies the flags and judgeGameState then derives the state and the set-play stamps. Most tests
 * use a Situation of their own; the timer, sending and zone tests work on the global one.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "ActionHandle.h"
#include "ConfigurationData.h"
#include "Netif.h"
#include "Situation.h"
#include "Synchronize.h"

namespace {
// Opens own cycles up to (and including) the given one.
void runCyclesUntil(Situation& s, int ownCycle) {
  while (s.getTime() < ownCycle) s.setServerTime(s.getServerTime() + 1);
}

// A see at (own cycle, ms); the cycle is opened by a sense_body first.
void seeAt(Situation& s, int ownCycle, short ms) {
  // The order matters: opening a cycle sets the milliseconds back to 0, and setSeeTime stamps the
  // see with the time that is current when it is called.
  runCyclesUntil(s, ownCycle);
  s.setMilliSecond(ms);
  s.setSeeTime();
}
}  // namespace

// The interval is 150 for normal width in high quality, half of that for narrow and twice for
// wide; low quality halves it again, so narrow and low gives 37.5, cut to 37. Blocking follows
// from the last see plus the interval: 30 + 75 = 105 falls 5 ms into this cycle, which therefore
// waits, while 30 + 150 = 180 falls at 80 ms and does not block.
TEST(SituationSeeTiming, IntervalAndBlockingOverTheViewModes) {
  struct Case {
    ViewWidth width;
    ViewQuality quality;
    // The rows at 19 and 20 mark the boundary: 19 + 150 is 69 ms into the current cycle and
    // blocks, 20 + 150 is 70 ms and does not. 0 + 300 lies beyond the current cycle altogether.
    short seeMs;  // the last see, in the cycle before
    int interval;
    bool blocked;
  } cases[] = {
      {VW_NARROW, VQ_HIGH, 30, 75, true},   {VW_NORMAL, VQ_HIGH, 30, 150, false},
      {VW_WIDE, VQ_HIGH, 30, 300, false},   {VW_NARROW, VQ_LOW, 30, 37, true},
      {VW_NORMAL, VQ_LOW, 30, 75, true},    {VW_WIDE, VQ_LOW, 30, 150, false},
      // Due in the first 70 ms of this cycle: wait for it.
      {VW_NORMAL, VQ_HIGH, 0, 150, true},   {VW_NORMAL, VQ_HIGH, 10, 150, true},
      {VW_NORMAL, VQ_HIGH, 19, 150, true},  {VW_WIDE, VQ_LOW, 20, 150, false},
      {VW_WIDE, VQ_HIGH, 0, 300, false},
      {VW_ILLEGAL, VQ_HIGH, 30, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.width << "/" << c.quality << " see at " << c.seeMs);
    Situation s;
    seeAt(s, 7, c.seeMs);
    s.setHaveDecision();
    s.setServerTime(s.getServerTime() + 1);
    // Asserted rather than expected, because the blocking check below means nothing with a wrong
    // interval.
    ASSERT_EQ(s.calculateViewFrequency(c.width, c.quality), c.interval);
    s.setViewFrequency(s.calculateViewFrequency(c.width, c.quality));
    EXPECT_EQ(s.getViewFrequency(), c.interval);
    EXPECT_EQ(s.isBlockedSenseProcess(), c.blocked);
  }
}

TEST(SituationSeeTiming, ExpectedSeeFollowsTheSendStep) {
  // The send step is the base of the interval: 100 / 2 / 2 = 25 for narrow and low, 100 * 2 = 200
  // for wide and high.
  configurationData.sendStep = 100;
  Situation s;
  EXPECT_EQ(s.calculateViewFrequency(VW_NARROW, VQ_LOW), 25);
  EXPECT_EQ(s.calculateViewFrequency(VW_WIDE, VQ_HIGH), 200);
  // The configuration is global, so the step goes back to 150 for the tests that follow, which
  // count on intervals derived from it.
  configurationData.sendStep = 150;

  seeAt(s, 4, 30);
  s.setViewFrequency(150);
  // A see at 30 ms of cycle 4 plus 150 makes 180, which is 80 ms into cycle 5.
  EXPECT_EQ(s.tempSeeTimeData_.time, 5);
  EXPECT_EQ(s.tempSeeTimeData_.milliSecond, 80);
  EXPECT_EQ(s.previousSeeTimeData_.time, 4);
}

TEST(SituationSeeTiming, EarlySeeDrivesTheCycleLateOneIsCarriedOver) {
  struct Case {
    bool decided;  // the decision of the cycle ran before the see
    short ms;
    bool blocked;
    bool carriedOver;
  } cases[] = {
      {false, 40, true, false},  // early: the cycle becomes see-driven
      {false, 70, false, false},  // too late to drive this decision
      {true, 20, false, true},    // after the decision: kept for the next cycle
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.ms << (c.decided ? " after the decision" : ""));
    Situation s;
    seeAt(s, 2, 30);
    s.setServerTime(s.getServerTime() + 1);
    // With the last see at 30 ms the next one is due at 80 ms, so the cycle does not wait yet. A
    // block found further down can then come only from the see that arrives.
    s.setViewFrequency(150);
    ASSERT_FALSE(s.isBlockedSenseProcess());
    if (c.decided) s.setHaveDecision();
    s.setMilliSecond(c.ms);
    s.setSeeTime();
    EXPECT_TRUE(s.isSeeRecieved());
    EXPECT_EQ(s.isBlockedSenseProcess(), c.blocked);
    EXPECT_EQ(s.isRemainSeeFromPreviousCycle(), c.carriedOver);
    EXPECT_EQ(s.getLastSeeTimeData().milliSecond, c.ms);

    // A received see counts for one cycle and is cleared by the new one. The carried-over mark
    // outlives that reset and is used up by the next decision.
    s.setServerTime(s.getServerTime() + 1);
    EXPECT_FALSE(s.isSeeRecieved());
    EXPECT_EQ(s.isRemainSeeFromPreviousCycle(), c.carriedOver);
    s.setHaveDecision();
    EXPECT_FALSE(s.isRemainSeeFromPreviousCycle());
  }
}

// A see expected early in the cycle (narrow view, due at 5 ms) keeps the
// cycle waiting; one that then comes later than 69 ms does not take the
// expected see's place, one at 60 ms does.
TEST(SituationSeeTiming, OnlyAnEarlySeeTakesTheExpectedOnesPlace) {
  for (short ms : {60, 70}) {
    SCOPED_TRACE(ms);
    Situation s;
    seeAt(s, 2, 30);
    s.setServerTime(s.getServerTime() + 1);
    s.setViewFrequency(75);
    ASSERT_TRUE(s.isBlockedSenseProcess()) << "premise";
    s.setMilliSecond(ms);
    s.setSeeTime();
    EXPECT_EQ(s.tempSeeTimeData_.milliSecond, ms == 60 ? 60 : 5);
    // The cycle stays blocked either way: by the see that came at 60 ms, or by the expected one
    // still noted at 5 ms.
    EXPECT_TRUE(s.isBlockedSenseProcess());
  }
}

// With the next see at 80 ms of the coming cycle, the one after it falls at 80 plus the frequency.
// The rows put the limit at 220 with efficiency (139 gives 219, 140 gives 220) and at 250 without
// it (169 gives 249, 170 gives 250). A frequency of 150 gives 230, between the two, so its answer
// depends on the flag.
TEST(SituationSeeTiming, NextSeeCondition) {
  struct Case {
    int frequency;
    bool efficiency;
    bool expected;
  } cases[] = {
      {150, false, true}, {150, true, false},  // next see at (t + 1, 80)
      {0, false, true},   {0, true, false},    // the current frequency, 150
      {75, true, true},   {139, true, true},   {140, true, false},
      {300, false, false}, {169, false, true}, {170, false, false},
  };
  for (const Case& c : cases) {
    Situation s;
    seeAt(s, 9, 30);
    s.setViewFrequency(150);
    EXPECT_EQ(s.getNextSeeCondition(c.frequency, c.efficiency), c.expected)
        << c.frequency << (c.efficiency ? " efficient" : "");
  }
}

TEST(SituationClock, NewCycleResetsTheCycleState) {
  Situation s;
  EXPECT_FALSE(s.isSenseRecieved());
  s.setServerTime(57);
  s.setMilliSecond(40);
  s.setSeeTime();
  s.setHaveDecision();
  s.sendFlag_ = true;
  s.setHearOffsideX(12);
  s.isCollision = true;

  s.setServerTime(58);
  EXPECT_EQ(s.getServerTime(), 58);
  EXPECT_EQ(s.getTime(), 2);
  EXPECT_EQ(s.getMilliSecond(), 0);
  EXPECT_EQ(s.time_.milliSecond, 0);
  EXPECT_TRUE(s.isSenseRecieved());
  EXPECT_FALSE(s.isDecision());
  EXPECT_FALSE(s.sendFlag_);
  EXPECT_FALSE(s.isSeeRecieved());
  // Only the flag falls with the new cycle; the offside value heard before stays readable.
  EXPECT_FALSE(s.getFlagHearOffsideX());
  EXPECT_FLOAT_EQ(s.getHearOffsideX(), 12);
  EXPECT_FALSE(s.isCollision);

  // The own cycle counts sense_bodies, not server cycles.
  s.setServerTime(58);
  EXPECT_EQ(s.getTime(), 3);
}

// Before the first sense_body 100 stays 100. After one, exactly 100 turns into 0 while 110 is kept
// as it is, and the wrap opens no cycle: the own cycle stays 1.
TEST(SituationClock, HundredWrapsOnlyAfterASenseBody) {
  Situation s;
  s.setMilliSecond(100);
  EXPECT_EQ(s.getMilliSecond(), 100);
  s.setServerTime(1);
  s.setMilliSecond(100);
  EXPECT_EQ(s.getMilliSecond(), 0);
  EXPECT_EQ(s.time_.milliSecond, 0);
  s.setMilliSecond(110);
  EXPECT_EQ(s.getMilliSecond(), 110);
  EXPECT_EQ(s.getTime(), 1);
}

// With a factor of 2 a tick is worth 5 ms on average: 6 ticks give 30, and 20 ticks reach 100,
// which wraps to 0. The factor is global, so it is put back to 1 at the end.
TEST(SituationClock, TimerStepDrivesTheMilliseconds) {
  situation = Situation();
  configurationData.slowDownFactor = 2;
  resetClock();
  situation.setServerTime(1);
  for (int tick = 0; tick < 6; tick++) timerStep();
  EXPECT_EQ(situation.getMilliSecond(), 30);
  for (int tick = 0; tick < 14; tick++) timerStep();
  EXPECT_EQ(situation.getMilliSecond(), 0);  // 100 since the sense_body
  configurationData.slowDownFactor = 1;
  resetClock();
}

namespace {
// The context is the pointer given to setSendHook, here the fixture's vector. The text is copied
// into a string, so it need not outlive the call.
void recordDatagram(const char* text, void* context) {
  static_cast<std::vector<std::string>*>(context)->push_back(text);
}

// The global situation against the real command output, with every datagram
// recorded instead of sent.
class SituationDeadlineSend : public ::testing::Test {
 protected:
  // The globals are replaced before each test, so neither a queued command nor a deadline already
  // used carries over from an earlier one.
  void SetUp() override {
    configurationData = ConfigurationData();
    actionHandle = ActionHandle();
    situation = Situation();
    connection.setSendHook(recordDatagram, &sent_);
  }
  // The hook holds the address of sent_, which dies with the fixture, so it has to be taken out
  // before that.
  void TearDown() override { connection.setSendHook(nullptr, nullptr); }

  void queueDash(float power) {
    Command dash;
    // A failed ASSERT in a helper leaves only the helper; the calling test runs on with the
    // failure recorded.
    ASSERT_TRUE(actionHandle.createCommand(DID_DASH, power, dash));
    ASSERT_TRUE(actionHandle.sendPrimaryCommand(dash));
  }

  std::vector<std::string> sent_;
};
}  // namespace

TEST_F(SituationDeadlineSend, QueuedCommandGoesOutOncePastTheDeadline) {
  // Reaching 80 ms with an empty queue sends nothing and does not use up the deadline, so a dash
  // queued later still goes out at the next step, 90 ms. Once that has set sendFlag_, the dash of
  // 60 is not sent at 100 or 110.
  situation.setServerTime(20);
  for (short ms = 10; ms <= 80; ms += 10) situation.setMilliSecond(ms);
  EXPECT_TRUE(sent_.empty());
  EXPECT_FALSE(situation.sendFlag_);

  queueDash(80);
  situation.setMilliSecond(90);
  ASSERT_EQ(sent_.size(), 1u);
  EXPECT_EQ(sent_[0], "(dash 80.0)");
  EXPECT_TRUE(situation.sendFlag_);

  queueDash(60);
  situation.setMilliSecond(100);
  situation.setMilliSecond(110);
  EXPECT_EQ(sent_.size(), 1u);
}

TEST_F(SituationDeadlineSend, EarlyCommandWaitsForTheDeadline) {
  situation.setServerTime(20);
  queueDash(50);
  // Nothing goes out up to and including 70 ms; the step to 80 ms sends.
  for (short ms = 10; ms <= 70; ms += 10) situation.setMilliSecond(ms);
  EXPECT_TRUE(sent_.empty());
  situation.setMilliSecond(80);
  ASSERT_EQ(sent_.size(), 1u);
  EXPECT_EQ(sent_[0], "(dash 50.0)");
}

TEST_F(SituationDeadlineSend, DecisionSendsAgainAndANewCycleRearmsTheDeadline) {
  situation.setServerTime(30);
  situation.setMilliSecond(20);
  queueDash(40);
  // A direct sendData neither waits for the deadline nor stops at an earlier send of the same
  // cycle, so both dashes go out.
  situation.sendData();
  queueDash(70);
  situation.sendData();  // a second primary command in the same cycle
  ASSERT_EQ(sent_.size(), 2u);
  EXPECT_EQ(sent_[1], "(dash 70.0)");
  situation.setMilliSecond(80);
  EXPECT_EQ(sent_.size(), 2u);  // the queue is empty now

  // This dash is lost with the sense_body, so 80 ms finds the queue empty. The deadline send of
  // the new cycle is therefore still free for the dash of 90.
  queueDash(10);
  situation.setServerTime(31);  // the sense_body empties the queues
  situation.setMilliSecond(80);
  EXPECT_EQ(sent_.size(), 2u);
  queueDash(90);
  situation.setMilliSecond(90);
  ASSERT_EQ(sent_.size(), 3u);
  EXPECT_EQ(sent_[2], "(dash 90.0)");
}

// The age is counted in own cycles from 100: at 115 it is 15 and the flag holds, at 116 it is 16
// and the flag falls.
TEST(SituationMemory, PassReceiverFlagExpiresAfterFifteenCycles) {
  Situation s;
  runCyclesUntil(s, 100);
  s.receiverPassFlag = true;
  s.receiverPassFlagTime = s.getTime();
  runCyclesUntil(s, 115);
  EXPECT_TRUE(s.receiverPassFlag);
  runCyclesUntil(s, 116);
  EXPECT_FALSE(s.receiverPassFlag);
}

// setServerTime books the skill of the cycle that ends: it moves skillType into the last-skill
// fields, updates the counters and sets skillType to ETC_SKILLS, so skill and dribble type must be
// set anew before each call. The dribble count runs downwards, -1, -2, -3, and -1000 means that no
// dribble is running.
TEST(SituationMemory, DribbleDurationCountsConsecutiveCycles) {
  Situation s;
  s.skillType = DRIBBLE;
  s.dribbleType = DT_OVER_3_CYCLES;
  s.setServerTime(1);
  EXPECT_EQ(s.dribbleDuration, -1);
  EXPECT_FLOAT_EQ(s.holdBallDuration, -1000);
  EXPECT_EQ(s.dribbleType, DT_EMPTY);
  EXPECT_EQ(s.lastSkillType, DRIBBLE);
  EXPECT_EQ(s.skillType, ETC_SKILLS);

  s.skillType = DRIBBLE_ALIGN_NECK_WITH_BODY;  // still dribbling
  s.dribbleType = DT_HOLD_BALL;
  s.holdBallDuration = 2;
  s.setServerTime(2);
  EXPECT_EQ(s.dribbleDuration, -2);
  // A cycle of DT_HOLD_BALL leaves the holding time alone, whereas it read -1000 after the first
  // cycle with another dribble type.
  EXPECT_FLOAT_EQ(s.holdBallDuration, 2);
  // The two memories differ on purpose of use: lastSkillType reads DRIBBLE for the neck variant
  // too, while lastSkillBeIntercept keeps the exact skill.
  EXPECT_EQ(s.lastSkillType, DRIBBLE);
  EXPECT_EQ(s.lastSkillBeIntercept, DRIBBLE_ALIGN_NECK_WITH_BODY);

  s.skillType = DRIBBLE;
  s.dribbleType = DT_TD_KICK;
  s.setServerTime(3);
  EXPECT_EQ(s.dribbleDuration, -3);

  s.skillType = INTERCEPT;
  s.dribbleType = DT_TD_TURN;
  s.setServerTime(4);
  EXPECT_EQ(s.dribbleDuration, -1000);
  EXPECT_FLOAT_EQ(s.holdBallDuration, -1000);
  EXPECT_EQ(s.lastDribbleType, DT_TD_TURN);
  EXPECT_EQ(s.dribbleType, DT_EMPTY);
  EXPECT_EQ(s.lastSkillType, INTERCEPT);
  EXPECT_EQ(s.lastSkillBeIntercept, DRIBBLE);  // an interception is not remembered there

  // A dribble after a break starts counting again.
  s.skillType = DRIBBLE;
  s.setServerTime(5);
  EXPECT_EQ(s.dribbleDuration, -1);
}

TEST(SituationMemory, NewCycleDropsTheHeardInterception) {
  Situation s;
  s.hearInf.valid = true;
  s.hearInfNO = 4;
  s.hearInfDisableNO = 5;
  s.hearBallController = 6;
  s.sayNO = 7;
  s.hearRace = true;
  s.setServerTime(1);
  EXPECT_FALSE(s.hearInf.valid);
  // The four numbers are checked through their sum, which was 22 before the new cycle.
  EXPECT_EQ(s.hearInfNO + s.hearInfDisableNO + s.hearBallController + s.sayNO, 0);
  EXPECT_FALSE(s.hearRace);
}

// The danger flag survives only while playing, without a drop ball and with DRIBBLE as the last
// skill. After a pass just the danger ends, and the angle of 30 and the last skill stay. A drop
// ball or a state other than playing also sets the angle to 0 and the last skill to ETC_SKILLS.
TEST(SituationMemory, InitializeDuringMatch) {
  struct Case {
    GameState state;
    bool drop;
    SkillsType lastNotIntercept;
    bool danger;
    float angle;
    SkillsType lastAfter;
  } cases[] = {
      {GS_PLAYING, false, DRIBBLE, true, 30, DRIBBLE},  // dribbling out of danger: kept
      {GS_PLAYING, false, PASS, false, 30, PASS},       // danger without dribbling ends
      {GS_PLAYING, true, DRIBBLE, false, 0, ETC_SKILLS},  // a drop ball resets
      {GS_STOP, false, DRIBBLE, false, 0, ETC_SKILLS},
      {GS_MY_PLACEKICK, false, DRIBBLE, false, 0, ETC_SKILLS},
  };
  for (const Case& c : cases) {
    Situation s;
    s.inStateDanger = true;
    s.dribbleAngle = 30;
    s.lastSkillBeIntercept = c.lastNotIntercept;
    s.initializeDuringMatch(c.state, c.drop);
    SCOPED_TRACE(::testing::Message() << c.state << (c.drop ? " drop" : ""));
    EXPECT_EQ(s.inStateDanger, c.danger);
    EXPECT_FLOAT_EQ(s.dribbleAngle, c.angle);
    EXPECT_EQ(s.lastSkillBeIntercept, c.lastAfter);
  }
}

// The goalkeeper switches its own flags to play on right after its kick,
// before the referee says so: the mode itself stays.
TEST(SituationPlayMode, FlagsChangeWithoutTheMode) {
  Situation s;
  s.setServerTime(300);
  // The catch raises both goalie flags and the goal kick stops the clock, so all three are up
  // before the call that has to lower them.
  s.setPlayMode(PM_MY_GOALIE_CATCH_BALL);
  s.setPlayMode(PM_MY_GOAL_KICK);
  s.updateOnchangeMode(PM_PLAY_ON);
  EXPECT_EQ(s.getPlayMode(), PM_MY_GOAL_KICK);
  EXPECT_EQ(s.getPrevPlayMode(), PM_MY_GOALIE_CATCH_BALL);
  EXPECT_FALSE(s.goalieKick);
  EXPECT_FALSE(s.goalieCatch);
  EXPECT_FALSE(s.clockStop);
  EXPECT_EQ(s.judgeGameState(), GS_MY_PLACEKICK) << "the state still follows the mode";
}

TEST(SituationPlayMode, GoalKickThenPlayOn) {
  Situation s;
  s.setServerTime(300);
  s.setPlayMode(PM_MY_GOAL_KICK);
  EXPECT_TRUE(s.goalieKick);
  EXPECT_TRUE(s.clockStop);
  // judgeGameState writes the set-play stamps, so it has to run before they are read.
  EXPECT_EQ(s.judgeGameState(), GS_MY_PLACEKICK);
  EXPECT_EQ(s.timeStartMyPlaceKick, 300);
  EXPECT_EQ(s.timeStartPlaceKick, 300);
  EXPECT_TRUE(s.isOurGoalKickMode());
  EXPECT_TRUE(s.isGoalKickMode());

  s.setServerTime(305);
  s.setPlayMode(PM_PLAY_ON);
  EXPECT_EQ(s.getPrevPlayMode(), PM_MY_GOAL_KICK);
  EXPECT_FALSE(s.goalieKick);
  EXPECT_FALSE(s.clockStop);
  EXPECT_EQ(s.judgeGameState(), GS_PLAYING);
  // Leaving our set play puts its own stamp back to -1, the value for none, while the general
  // stamp keeps the last start.
  EXPECT_EQ(s.timeStartMyPlaceKick, -1);
  EXPECT_EQ(s.timeStartPlaceKick, 300);
  EXPECT_FALSE(s.isStopPlaying());
}

TEST(SituationPlayMode, PlayOnWaitsWhileTheGoalieKickIsPending) {
  Situation s;
  s.setPlayMode(PM_MY_FREE_KICK);
  s.judgeGameState();
  // setPlayMode(PM_PLAY_ON) would clear goalieKick, so the mode is written directly to get play on
  // with the kick still pending. The state then stays at what the first judgement gave.
  s.playMode_ = PM_PLAY_ON;  // the mode changed without its effects
  s.goalieKick = true;
  EXPECT_EQ(s.judgeGameState(), GS_MY_PLACEKICK);
  EXPECT_TRUE(s.isStopPlaying());
}

TEST(SituationPlayMode, GoalieCatchThenOurFreeKick) {
  Situation s;
  s.setServerTime(80);
  s.setPlayMode(PM_MY_GOALIE_CATCH_BALL);
  EXPECT_TRUE(s.goalieKick);
  EXPECT_TRUE(s.goalieCatch);
  EXPECT_EQ(s.judgeGameState(), GS_STOP);
  EXPECT_TRUE(s.isOurGoalieCatchBallMode());

  s.setServerTime(81);
  s.setPlayMode(PM_MY_FREE_KICK);
  // The free kick after the catch leaves both goalie flags up. The catch itself was judged
  // GS_STOP, not a set play of ours, so our stamp starts here, at 81.
  EXPECT_EQ(s.judgeGameState(), GS_MY_PLACEKICK);
  EXPECT_TRUE(s.goalieKick);
  EXPECT_TRUE(s.goalieCatch);
  EXPECT_FALSE(s.clockStop);
  EXPECT_EQ(s.timeStartMyPlaceKick, 81);

  // A second set play of ours right after keeps the first stamp.
  s.setServerTime(84);
  s.setPlayMode(PM_MY_KICK_IN);
  EXPECT_EQ(s.judgeGameState(), GS_MY_PLACEKICK);
  EXPECT_EQ(s.timeStartMyPlaceKick, 81);
  EXPECT_EQ(s.timeStartPlaceKick, 81);
}

// The set-play stamps hold the whole cycle past the range of a short: 65535
// is no "none", and our set play keeps its start while theirs restamps.
TEST(SituationPlayMode, SetPlayStampsHoldCyclesBeyondAShort) {
  // Cut to a signed 16-bit value these cycles would turn into others: 40000 into -25536, 70000
  // into 4464, and 65535 into -1, the very value that says no set play of ours is running.
  for (int cycle : {32767, 32768, 40000, 65535, 70000}) {
    SCOPED_TRACE(cycle);
    Situation s;
    s.setServerTime(cycle);
    s.setPlayMode(PM_MY_FREE_KICK);
    EXPECT_EQ(s.judgeGameState(), GS_MY_PLACEKICK);
    EXPECT_EQ(s.timeStartMyPlaceKick, cycle);
    EXPECT_EQ(s.timeStartPlaceKick, cycle);
    s.setServerTime(cycle + 3);
    s.judgeGameState();
    EXPECT_EQ(s.timeStartMyPlaceKick, cycle);
    EXPECT_EQ(s.getServerTime() - s.timeStartMyPlaceKick, 3);

    s.setServerTime(cycle + 4);
    s.setPlayMode(PM_THEIR_KICK_IN);
    EXPECT_EQ(s.judgeGameState(), GS_THEIR_PLACEKICK);
    EXPECT_EQ(s.timeStartMyPlaceKick, -1);
    EXPECT_EQ(s.timeStartPlaceKick, cycle + 4);
  }
}

// Our stamp keeps its first cycle, but the general stamp follows the latest judgement of their set
// play: 10, then 12, then 13 without any new mode.
TEST(SituationPlayMode, TheirKickInRestampsAtEveryJudgement) {
  Situation s;
  s.goalieKick = true;
  s.setServerTime(10);
  s.setPlayMode(PM_THEIR_KICK_IN);
  EXPECT_EQ(s.judgeGameState(), GS_THEIR_PLACEKICK);
  EXPECT_FALSE(s.goalieKick);
  EXPECT_EQ(s.timeStartPlaceKick, 10);
  EXPECT_EQ(s.timeStartMyPlaceKick, -1);
  s.setServerTime(12);
  s.setPlayMode(PM_THEIR_KICK_IN);
  EXPECT_EQ(s.judgeGameState(), GS_THEIR_PLACEKICK);
  EXPECT_EQ(s.timeStartPlaceKick, 12);
  s.setServerTime(13);
  s.judgeGameState();
  EXPECT_EQ(s.timeStartPlaceKick, 13);
  // Setting the same mode a second time still shifts it into the previous mode, so both now read
  // PM_THEIR_KICK_IN.
  EXPECT_EQ(s.getPrevPlayMode(), PM_THEIR_KICK_IN);
}

TEST(SituationPlayMode, DropBallForgetsTheBallAndResetsTheMemory) {
  Situation s;
  // While playing, with a dribble as the last skill, the danger memory would be kept, so its reset
  // below has to come from the drop ball.
  s.gameState = GS_PLAYING;
  s.goalieKick = true;
  s.goalieCatch = true;
  s.inStateDanger = true;
  s.dribbleAngle = 15;
  s.lastSkillBeIntercept = DRIBBLE;
  s.setPlayMode(PM_DROP_BALL);
  EXPECT_EQ(s.dropsHeard, 1);
  EXPECT_TRUE(s.ballLost);
  EXPECT_FALSE(s.goalieKick || s.goalieCatch || s.clockStop);
  EXPECT_FALSE(s.inStateDanger);
  EXPECT_FLOAT_EQ(s.dribbleAngle, 0);
  EXPECT_EQ(s.judgeGameState(), GS_PLAYING);

  // The server's play_on of the same step leaves the drop ball counted.
  s.setPlayMode(PM_PLAY_ON);
  EXPECT_EQ(s.dropsHeard, 1);
  s.setPlayMode(PM_DROP_BALL);
  EXPECT_EQ(s.dropsHeard, 2);
}

TEST(SituationPlayMode, EveryModeFoldsIntoItsState) {
  // A fault of one side gives the ball to the other: PM_MY_OFFSIDE, PM_MY_FOUL, PM_MY_BACK_PASS
  // and PM_MY_FREE_KICK_FAULT all become GS_THEIR_PLACEKICK. A goalie catch is GS_STOP for either
  // side, and the bare number in the last row must end in GS_OTHER.
  struct Case {
    PlayMode mode;
    GameState state;
  } cases[] = {
      {PM_BEFORE_KICK_OFF, GS_STOP},           {PM_PLAY_ON, GS_PLAYING},
      {PM_TIME_OVER, GS_STOP},                 {PM_MY_KICK_OFF, GS_MY_PLACEKICK},
      {PM_THEIR_KICK_OFF, GS_THEIR_PLACEKICK}, {PM_MY_KICK_IN, GS_MY_PLACEKICK},
      {PM_THEIR_KICK_IN, GS_THEIR_PLACEKICK},  {PM_MY_FREE_KICK, GS_MY_PLACEKICK},
      {PM_THEIR_FREE_KICK, GS_THEIR_PLACEKICK}, {PM_MY_CORNER_KICK, GS_MY_PLACEKICK},
      {PM_THEIR_CORNER_KICK, GS_THEIR_PLACEKICK}, {PM_MY_GOAL_KICK, GS_MY_PLACEKICK},
      {PM_THEIR_GOAL_KICK, GS_THEIR_PLACEKICK}, {PM_MY_GOAL, GS_STOP},
      {PM_THEIR_GOAL, GS_STOP},                {PM_DROP_BALL, GS_PLAYING},
      {PM_MY_OFFSIDE, GS_THEIR_PLACEKICK},     {PM_THEIR_OFFSIDE, GS_MY_PLACEKICK},
      {PM_MY_FOUL, GS_THEIR_PLACEKICK},        {PM_THEIR_FOUL, GS_MY_PLACEKICK},
      {PM_MY_GOALIE_CATCH_BALL, GS_STOP},      {PM_THEIR_GOALIE_CATCH_BALL, GS_STOP},
      {PM_MY_BACK_PASS, GS_THEIR_PLACEKICK},   {PM_THEIR_BACK_PASS, GS_MY_PLACEKICK},
      {PM_TIME_UP_WITHOUT_A_TEAM, GS_OTHER},   {PM_TIME_UP, GS_OTHER},
      {PM_MY_FREE_KICK_FAULT, GS_THEIR_PLACEKICK}, {PM_THEIR_FREE_KICK_FAULT, GS_MY_PLACEKICK},
      {PM_HALF_TIME, GS_OTHER},                {PM_TIME_EXTENDED, GS_OTHER},
      {PM_ETC, GS_OTHER},                      {static_cast<PlayMode>(31), GS_OTHER},
  };
  for (const Case& c : cases) {
    Situation s;
    s.playMode_ = c.mode;
    // No row expects this starting state, so a judgement that left the state unchanged would fail.
    // The mode above is written directly to keep the effects of setPlayMode out of the result.
    s.gameState = GS_BEFORE_KICK_OFF;
    SCOPED_TRACE(c.mode);
    EXPECT_EQ(s.judgeGameState(), c.state);
    EXPECT_EQ(s.isBallInOurPossesion(), c.state == GS_MY_PLACEKICK);
    EXPECT_EQ(s.isBallInTheirPossesion(), c.state == GS_THEIR_PLACEKICK);
  }
}

TEST(SituationPlayMode, ClockStopAndGoalieFlagsByMode) {
  struct Case {
    // These are the values after the change, with both goalie flags raised before it: true means
    // that the mode leaves or sets the flag, false that it clears it. PM_THEIR_GOALIE_CATCH_BALL
    // clears the kick but not the catch. Nothing is judged here, so the outcome is the work of
    // setPlayMode alone.
    PlayMode mode;
    bool clockStop, goalieKick, goalieCatch;
  } cases[] = {
      // Starting from clock running, goalie kick and catch both set.
      {PM_BEFORE_KICK_OFF, true, false, false}, {PM_TIME_EXTENDED, true, false, false},
      {PM_MY_FREE_KICK_FAULT, true, false, false}, {PM_MY_OFFSIDE, true, false, false},
      {PM_PLAY_ON, false, false, false},        {PM_THEIR_KICK_OFF, false, true, true},
      {PM_THEIR_FREE_KICK, false, true, true},  {PM_MY_GOAL_KICK, true, true, true},
      {PM_MY_GOAL, true, true, true},           {PM_THEIR_OFFSIDE, true, true, true},
      {PM_MY_GOALIE_CATCH_BALL, false, true, true}, {PM_THEIR_GOALIE_CATCH_BALL, false, false, true},
      {PM_MY_CORNER_KICK, false, true, true},   {PM_THEIR_FOUL, false, true, true},
  };
  for (const Case& c : cases) {
    Situation s;
    s.goalieKick = true;
    s.goalieCatch = true;
    s.setPlayMode(c.mode);
    SCOPED_TRACE(c.mode);
    EXPECT_EQ(s.clockStop, c.clockStop);
    EXPECT_EQ(s.goalieKick, c.goalieKick);
    EXPECT_EQ(s.goalieCatch, c.goalieCatch);
  }
}

TEST(SituationPlayMode, ModePredicates) {
  Situation s;
  EXPECT_TRUE(s.isBeforeKickOff());
  s.setPlayMode(PM_THEIR_FREE_KICK);
  EXPECT_TRUE(s.isFreeKickMode());
  EXPECT_FALSE(s.isOurFreeKickMode());
  // The clock has run out in these four modes and in no other.
  const std::set<int> over = {PM_TIME_OVER, PM_TIME_UP_WITHOUT_A_TEAM, PM_TIME_UP, PM_HALF_TIME};
  // The modes run through one Situation in numeric order, so a result left over from the mode
  // before would show as well.
  for (int m = 0; m <= PM_ETC; m++) {
    s.setPlayMode(static_cast<PlayMode>(m));
    EXPECT_EQ(s.isTimeOver(), over.count(m) == 1) << m;
  }
  s.setPlayMode(PM_MY_FOUL);
  EXPECT_TRUE(s.isOurFoulMode());
  s.setPlayMode(PM_MY_CORNER_KICK);
  EXPECT_TRUE(s.isOurCornerMode());
}

// Each "ours" predicate holds in its own mode only: not in the same mode of
// the other side, nor before the kick-off.
TEST(SituationPlayMode, OurModePredicatesHoldOnlyInTheirOwnMode) {
  struct Case {
    const char* name;
    // These point to members of the base class PlayModeSituation and can be called on a Situation
    // because it derives from it.
    bool (PlayModeSituation::*predicate)() const;
    PlayMode ours, theirs;
  };
  const Case cases[] = {
      {"corner kick", &PlayModeSituation::isOurCornerMode, PM_MY_CORNER_KICK, PM_THEIR_CORNER_KICK},
      {"kick in", &PlayModeSituation::isOurKickInMode, PM_MY_KICK_IN, PM_THEIR_KICK_IN},
      {"goal kick", &PlayModeSituation::isOurGoalKickMode, PM_MY_GOAL_KICK, PM_THEIR_GOAL_KICK},
      {"free kick", &PlayModeSituation::isOurFreeKickMode, PM_MY_FREE_KICK, PM_THEIR_FREE_KICK},
      {"kick-off", &PlayModeSituation::isOurKickOffMode, PM_MY_KICK_OFF, PM_THEIR_KICK_OFF},
      {"offside", &PlayModeSituation::isOurOffsideMode, PM_MY_OFFSIDE, PM_THEIR_OFFSIDE},
      {"foul", &PlayModeSituation::isOurFoulMode, PM_MY_FOUL, PM_THEIR_FOUL},
      {"goalie catch", &PlayModeSituation::isOurGoalieCatchBallMode, PM_MY_GOALIE_CATCH_BALL,
       PM_THEIR_GOALIE_CATCH_BALL},
  };
  for (const Case& c : cases) {
    Situation s;
    EXPECT_FALSE((s.*c.predicate)()) << c.name << " before the kick-off";
    s.setPlayMode(c.ours);
    EXPECT_TRUE((s.*c.predicate)()) << c.name << " of ours";
    EXPECT_FALSE(s.isBeforeKickOff()) << c.name;
    s.setPlayMode(c.theirs);
    EXPECT_FALSE((s.*c.predicate)()) << c.name << " of theirs";
  }
}

TEST(SituationOffside, LinesAndTheirAge) {
  Situation s;
  s.setServerTime(200);
  // The confidence is the stored cycle minus the server cycle: 0 is fresh, and a line set at 200
  // reads -3 at 203. Before any line is set, cycle 200 gives -1200, so the stored value starts at
  // -1000.
  EXPECT_EQ(s.getOffsideConfidence(), -1200);
  s.setOffsideSegment(Segment(AbsCoordinates(20.5f, -34), AbsCoordinates(20.5f, 34)));
  s.setMyOffsideSegment(Segment(AbsCoordinates(-30, -34), AbsCoordinates(-30, 34)));
  s.setOffsideConfidence(200);
  s.setOffsideHolderOppNO(4);
  // Both getters shift the line towards smaller x, this one by 2 (20.5 to 18.5) and the one for
  // our own line by 1 (-30 to -31).
  EXPECT_FLOAT_EQ(s.getOffSideX(), 18.5f);
  EXPECT_FLOAT_EQ(s.getMyOffSideX(), -31);
  EXPECT_EQ(s.getOffsideConfidence(), 0);
  EXPECT_EQ(s.getOffsideHolderOppNO(), 4);
  s.setServerTime(203);
  EXPECT_EQ(s.getOffsideConfidence(), -3);
}

TEST(SituationSide, SetByTheInitReply) {
  Situation s;
  EXPECT_EQ(static_cast<int>(s.getSide()), 0);
  // The side is set through the base-class reference and read through both, which shows that there
  // is one shared value and not a copy in each class.
  PlayModeSituation& part = s;
  part.setSide(SIDE_RIGHT);
  EXPECT_EQ(s.getSide(), SIDE_RIGHT);
  EXPECT_EQ(part.getSide(), SIDE_RIGHT);
  EXPECT_EQ(part.getServerTime(), s.getServerTime());
}

// The zones of the built-in field model, searched in order.
TEST(SituationZones, FirstZoneThatHoldsThePoint) {
  // The outer border still belongs to the field: x = -52.5 with y = 35 finds a zone, while x = -53
  // or y = 35.5 gives LOC_ILLEGAL. On the middle line the zone changes from LOC_2B at x = 37 to
  // LOC_6 at x = 40.
  struct Case {
    float x, y;
    LocationType zone;
  } cases[] = {
      {-52.5f, 35, LOC_1A},  {-23.5f, 0, LOC_1A},  {-10, -20, LOC_1B}, {-5, 0, LOC_1B},
      {0, 0, LOC_2A},        {16, 15, LOC_2A},     {30, 0, LOC_2B},    {0, -20, LOC_3A},
      {19, 15.5f, LOC_3B},   {25, -30, LOC_4A},    {30, 20, LOC_4B},   {40, -15, LOC_5A},
      {52.5f, 35, LOC_5B},   {40, 0, LOC_6},       {37, 0, LOC_2B},
      {0, 35.5f, LOC_ILLEGAL}, {-53, 0, LOC_ILLEGAL}, {60, -40, LOC_ILLEGAL},
  };
  for (const Case& c : cases)
    EXPECT_EQ(situation.getLocation(AbsPosition(AbsCoordinates(c.x, c.y))), c.zone)
        << c.x << ", " << c.y;
}
