// The sweeper's decision where it differs from the wing defender's: the
// speed back, the intercept from up field and without a free ball, the gate,
// and the play with the ball by zone with its receivers and clears.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

#include "ConfigurationData.h"
#include "Decision.h"
#include "Formations.h"
#include "Situation.h"
#include "Utility.h"
#include "WorldModel.h"
#include "DefenderWorld.h"
#include "WorldState.h"

namespace {

TEST(SweeperSpeed, SlowerTheFartherTheBallIsAhead) {
  struct Case {
    float dx;
    PlayerTeam team;
    Speed speed;
  };
  const Case cases[] = {
      {22, TEAMMATE_TEAM, SLOW},    {20, TEAMMATE_TEAM, NORMAL}, {10.5f, TEAMMATE_TEAM, NORMAL},
      {10, TEAMMATE_TEAM, FAST},    {-5, TEAMMATE_TEAM, FAST},   {25.5f, OPPONENT_TEAM, SLOW},
      {22, OPPONENT_TEAM, NORMAL},  {25, UNKNOWN_TEAM, NORMAL},  {10, OPPONENT_TEAM, FAST},
  };
  for (const Case& c : cases) {
    defenderWorld(3, {-30, 0}, {-30 + c.dx, 0});
    situation.ballControllerTeam = c.team;
    EXPECT_EQ(newDecision()->sweeperReturnSpeed(AbsCoordinates(-30, -5)), c.speed) << c.dx << " " << c.team;
  }
}

// The ball deep in their half puts the sweeper's point just outside our
// defending third; number 4, on the -y side, faces away from it.
TEST(SweeperChain, UpFieldItInterceptsOnlyAFreeBallElseKeepsThePoint) {
  struct Case {
    const char* what;
    bool interceptVerdict, ballFree, nearPoint;
    SkillsType skill;
  };
  const Case cases[] = {
      {"a free ball to win", true, true, false, INTERCEPT},
      {"a free ball, no verdict to intercept: back to the point", false, true, false,
       GOTO_STRATEGIC_POSITION},
      {"not free: back to the point, no tackle or intercept", true, false, false,
       GOTO_STRATEGIC_POSITION},
      {"not free, near the point: nothing", true, false, true, ETC_SKILLS},
  };
  for (const Case& c : cases) {
    WorldState w = defenderWorld(4, {5, -5}, {50, 0});
    w.self({5, -5}).body(180);
    const AbsPosition point = defenderPoint(w, false, c.nearPoint);
    ASSERT_FALSE(configurationData.defendingThird.isWithin(point)) << c.what;
    situation.ballFree = c.ballFree;
    situation.ballControllerTeam = TEAMMATE_TEAM;
    auto d = newDecision();
    d->interceptFlag = c.interceptVerdict;
    d->defenderSweeperDecisionForPlaying();
    EXPECT_EQ(d->skillType, c.skill) << c.what;
    if (c.skill == GOTO_STRATEGIC_POSITION) {
      // Our ball far ahead: the slow way back.
      Command slow, fast;
      newDecision()->gotoStrategicPosition(point, slow, SLOW, false, false);
      newDecision()->gotoStrategicPosition(point, fast, FAST, false, false);
      ASSERT_NE(slow.power, fast.power) << "premise: the speeds differ here";
      expectSameCommand(d->primaryCommand, slow, c.what);
    }
    if (c.skill == ETC_SKILLS) {
      EXPECT_EQ(d->primaryCommand.action, EMPTY) << c.what;
    }
  }
}

// With a low view the sweeper keeps its head on the ball before anything
// else, even with the ball kickable.
TEST(SweeperChain, LowViewKeepsTheHeadOnTheBallFirst) {
  struct Case {
    AbsCoordinates ball;  // I stand at (-30, 0) facing +x
    SkillsType skill;
  };
  const Case cases[] = {{{-29.5f, 0}, KEEP_HEAD_ANGLE_TURN}, {{-10, 2}, KEEP_HEAD_ANGLE_DASH}};
  for (const Case& c : cases) {
    defenderWorld(3, {-30, 0}, c.ball);
    worldModel.setMyViewQuality(VQ_LOW);
    auto d = newDecision();
    d->defenderSweeperDecisionForPlaying();
    EXPECT_EQ(d->skillType, c.skill) << c.ball.x;
  }
}

// The way back from outside our defending third watches the ball only with
// the ball behind x -35. With the ball that deep the point leaves the third
// only sideways: ahead of my post and 1.5 m beyond the touch line beside our
// box, I am dropped back to a point as wide as I stand, and the ball 6.3 m
// off is near enough for a fresh player to watch.
TEST(SweeperChain, UpFieldTheWayBackWatchesTheBallOnlyBehindMinus35) {
  for (float ballX : {-35.1f, -35.0f}) {
    WorldState w = defenderWorld(3, {-32, -35.5f}, {ballX, -30});
    situation.ballFreeCycles = 0;
    expectWayBack(w, false, ballX < -35, std::to_string(ballX));
  }
}

TEST(SweeperChain, DeepItInterceptsWithoutAFreeBallWhereTheWingDoesNot) {
  for (int number : {3, 2}) {
    defenderWorld(number, {-45, 0}, {-30, 5});
    situation.ballFree = false;
    auto d = newDecision();
    d->interceptFlag = true;
    ASSERT_TRUE(configurationData.defendingThird.isWithin(
        number == 3 ? d->getStrategicPositionForDefenderSweeper()
                    : d->getStrategicPositionForDefenderWing()));
    d = newDecision();
    d->interceptFlag = true;
    if (number == 3)
      d->defenderSweeperDecisionForPlaying();
    else
      d->defenderWingDecisionForPlaying();
    EXPECT_EQ(d->skillType == INTERCEPT, number == 3) << number;
  }
}

// The sweeper runs the block before it asks the gate, so its plan (here the
// strategic point it keeps) is current even in a cycle the gate shuts; the
// wing defender asks first and leaves the plan alone.
TEST(SweeperChain, BlockPlanRunsBeforeTheGateWhereTheWingAsksFirst) {
  struct Case {
    int number;
    const char* text;  // start-defence text; the opponents are "IronWall"
    bool blocks, planRan;
  };
  const Case cases[] = {
      {3, "", true, true}, {3, "Iron", false, true}, {2, "", true, true}, {2, "Iron", false, false},
  };
  for (const Case& c : cases) {
    const std::string what = std::to_string(c.number) + " '" + c.text + "'";
    WorldState w = defenderWorld(c.number, {-40, 0}, {-20, 0});
    w.opponent(7, {-20.4f, 0}).body(180);
    std::snprintf(configurationData.myOpponentTeamName, TEAM_NAME_SIZE, "IronWall");
    std::snprintf(configurationData.startDefenceOpponentText, OPP_TEAM_NAME_SIZE, "%s", c.text);
    situation.ballFree = false;
    situation.mostProbOpponentToBall = 7;
    auto d = newDecision();
    d->blockFlag = true;
    const AbsPosition point = c.number == 3 ? d->getStrategicPositionForDefenderSweeper()
                                            : d->getStrategicPositionForDefenderWing();
    ASSERT_TRUE(configurationData.defendingThird.isWithin(point)) << what;
    ASSERT_GT(point.dist(AbsCoordinates(0, 0)), 1) << what;
    d = newDecision();
    d->blockFlag = true;
    if (c.number == 3)
      d->defenderSweeperDecisionForPlaying();
    else
      d->defenderWingDecisionForPlaying();
    EXPECT_EQ(d->skillType == BLOCK, c.blocks) << what;
    EXPECT_EQ(d->strategicPos_.dist(point) < 0.01, c.planRan) << what;
  }
}

TEST(SweeperGate, ClosedOnlyByTheNamedOpponentAheadOfTheBand) {
  struct Case {
    AbsCoordinates ball;
    const char* text;  // the opponents are "IronWall"
    bool open;
  };
  const Case cases[] = {
      {{-20, 0}, "Iron", false}, {{-28, 0}, "Iron", true}, {{-45, 30}, "Iron", true},
      {{-20, 0}, "", true},      {{-20, 0}, "Bronze", true}, {{-45, 30}, "", true},
  };
  for (const Case& c : cases) {
    defenderWorld(3, {-40, 0}, c.ball);
    std::snprintf(configurationData.myOpponentTeamName, TEAM_NAME_SIZE, "IronWall");
    std::snprintf(configurationData.startDefenceOpponentText, OPP_TEAM_NAME_SIZE, "%s", c.text);
    EXPECT_EQ(newDecision()->defenderSweeperStartDefence(), c.open) << c.ball.x << " " << c.text;
  }
}

// ---------------------------------------------------------------------------
// Play with the ball

// I stand at (-42, 0) facing up field, pressed by an opponent 0.8 m off, so
// neither the turn nor the dribble is tried; every teammate stands behind me
// unless a case puts him ahead.
TEST(SweeperWithBall, ZoneOneFirstCandidateMayStandBehind) {
  struct Case {
    const char* what;
    int number;
    int good[3];  // teammates with confidence 0.8
    int ahead;    // a teammate 20 m ahead, 0 for none
    int receiver; // 0: cleared
  };
  const Case cases[] = {
      {"my wing midfielder behind me", 3, {6, 11, 0}, 0, 6},
      {"number 4's wing midfielder", 4, {9, 6, 0}, 0, 9},
      {"the others must be ahead", 3, {11, 10, 7}, 0, 0},
      {"11 ahead before 10", 3, {11, 10, 0}, 11, 11},
      {"10 ahead, 11 not good, 7 behind", 3, {10, 7, 0}, 10, 10},
      {"number 4: 10 ahead, 8 behind", 4, {10, 8, 0}, 10, 10},
      {"number 3's last: 8 ahead", 3, {8, 0, 0}, 8, 8},
      {"number 4's last: 7 ahead", 4, {7, 0, 0}, 7, 7},
      {"9 ahead is not number 3's", 3, {9, 0, 0}, 9, 0},
      {"nobody good enough: the clear", 3, {0, 0, 0}, 0, 0},
  };
  for (const Case& c : cases) {
    WorldState w = defenderWorld(c.number, {-42, 0}, {-41.5f, 0});
    w.opponent(4, {-41.5f, 0.8f});
    for (int no = 6; no <= 11; no++) w.teammate(no, {-48, static_cast<float>(no) - 8});
    if (c.ahead) w.teammate(c.ahead, {-22, 0});
    auto d = newDecision();
    for (int no : c.good)
      if (no) d->passConfForPlayers[no] = 0.8f;
    d->defenderSweeperLocation1DecisionWithBall();
    EXPECT_EQ(d->skillType, c.receiver ? PASS : SHOOT) << c.what;
    EXPECT_EQ(d->passReceiverPlayerNO, c.receiver) << c.what;
  }
  // With 7 and 8 both ahead and good the side decides.
  for (int number : {3, 4}) {
    WorldState w = defenderWorld(number, {-42, 0}, {-41.5f, 0});
    w.opponent(4, {-41.5f, 0.8f}).teammate(7, {-20, 20}).teammate(8, {-20, -20});
    auto d = newDecision();
    d->passConfForPlayers[7] = d->passConfForPlayers[8] = 0.8f;
    d->defenderSweeperLocation1DecisionWithBall();
    EXPECT_EQ(d->passReceiverPlayerNO, number == 3 ? 7 : 8) << number;
  }
}

TEST(SweeperWithBall, ZoneOneClearThroughTheWidestGapOfItsSector) {
  struct Case {
    float x, y;
    float minDir, maxDir;
  };
  const Case cases[] = {
      {-30, 10, 0, 60},    {-30, 20, -60, 0}, {-30, 14.9f, 0, 60}, {-30, 15, -60, 0},
      {-40, 5, 20, 90},
      {-40, -5, -90, -20}, {-40, 0, 20, 90},
      // Deep from x -35 on, up field just ahead of it.
      {-35, -5, -90, -20}, {-34.9f, -5, 0, 60},
  };
  for (const Case& c : cases) {
    WorldState w = defenderWorld(3, {c.x, c.y}, {c.x + 0.5f, c.y});
    // Pressed from behind, so there is no dribble; a wall of opponents ahead.
    w.opponent(4, {c.x - 0.8f, c.y});
    for (int i = 0; i < 5; i++) w.opponent(5 + i, {c.x + 15, c.y - 20 + 10.0f * i});
    auto d = newDecision();
    d->defenderSweeperLocation1DecisionWithBall();
    ASSERT_EQ(d->skillType, SHOOT) << c.x << "," << c.y;
    EXPECT_FLOAT_EQ(d->primaryCommand.power, 100);
    const float dir = fieldDirection(d->primaryCommand);
    EXPECT_GE(dir, c.minDir - 0.01) << c.x << "," << c.y;
    EXPECT_LE(dir, c.maxDir + 0.01) << c.x << "," << c.y;
  }
}

// The nearest opponent stands behind me, nearer to me than to the ball
// (0.5 m ahead): his distance to me is the room. The dribble needs more than
// 5 m, or more than 2.5 m ahead of x -30.
TEST(SweeperWithBall, ZoneOneDribblesWithRoomOnlyUpField) {
  struct Case {
    float myX, room;
    bool dribble;
  };
  const Case cases[] = {
      {-25, 3, true},    {-32, 3, false},  {-32, 5, false},  {-32, 5.1f, true},
      {-30, 3, false},   {-29.9f, 3, true}, {-25, 2.5f, false}, {-25, 2.6f, true},
  };
  for (const Case& c : cases) {
    WorldState w = defenderWorld(3, {c.myX, 0}, {c.myX + 0.5f, 0});
    w.opponent(4, {c.myX - c.room, 0});
    auto oracle = newDecision();
    Command planned;
    ASSERT_TRUE(oracle->Dribble::run(planned, AbsCoordinates(52.5f, 0), false)) << "premise";
    auto d = newDecision();
    d->defenderSweeperLocation1DecisionWithBall();
    EXPECT_EQ(d->skillType, c.dribble ? DRIBBLE : SHOOT) << c.myX << " " << c.room;
  }
}

// Any body direction from 90 round to -90 is backward, the bounds too; a
// body just inside them is not, and the pass to the wing midfielder follows.
TEST(SweeperWithBall, ZoneOneTurnsOutOfABackwardBody) {
  struct Case {
    float body;
    bool turns;
  };
  const Case cases[] = {{180, true}, {90, true}, {-90, true}, {89, false}, {-89, false}};
  for (const Case& c : cases) {
    WorldState w = defenderWorld(3, {-40, 0}, {-40.5f, 0});
    w.self({-40, 0}).body(c.body);
    auto oracle = newDecision();
    Command planned;
    oracle->Dribble::run(planned, AbsCoordinates(52.5f, 0), false);
    ASSERT_TRUE(worldModel.isBallKickableAfterCommand(planned, SELF, 0)) << "premise " << c.body;
    auto d = newDecision();
    d->passConfForPlayers[6] = 0.9f;
    d->defenderSweeperLocation1DecisionWithBall();
    EXPECT_EQ(d->skillType, c.turns ? TURN : PASS) << c.body;
    if (c.turns) expectSameCommand(d->primaryCommand, planned, "the dribble's turn");
  }
}

TEST(SweeperWithBall, ZoneTwoReceiversInOrderWherever) {
  struct Case {
    int number;
    int good[3];
    int receiver;
  };
  const Case cases[] = {
      {3, {6, 7, 10}, 10}, {3, {6, 7, 0}, 7}, {3, {6, 8, 9}, 6}, {4, {9, 8, 7}, 8},
      {4, {9, 6, 7}, 9},   {3, {11, 2, 0}, 0},
  };
  for (const Case& c : cases) {
    WorldState w = defenderWorld(c.number, {0, 5}, {0.5f, 5});
    for (int no = 6; no <= 11; no++) w.teammate(no, {-30, static_cast<float>(no) - 8});
    auto d = newDecision();
    for (int no : c.good)
      if (no) d->passConfForPlayers[no] = 0.8f;
    d->defenderSweeperLocation2DecisionWithBall();
    EXPECT_EQ(d->passReceiverPlayerNO, c.receiver) << c.number << " " << c.good[0];
    EXPECT_EQ(d->skillType, c.receiver ? PASS : SHOOT) << c.number;
    if (!c.receiver) {
      EXPECT_NEAR(fieldDirection(d->primaryCommand), AbsCoordinates(52.5f, 22).angle(), 0.01);
    }
  }
}

}  // namespace
