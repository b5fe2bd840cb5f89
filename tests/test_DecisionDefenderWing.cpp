// The wing defender's decision: the frame and its goal-kick rule, the stop,
// the playing chain with its early send, the block gate, and the play with
// the ball by zone with its freeze and clears.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "ConfigurationData.h"
#include "Decision.h"
#include "Formations.h"
#include "Netif.h"
#include "Situation.h"
#include "Utility.h"
#include "WorldModel.h"
#include "DefenderWorld.h"
#include "WorldState.h"

namespace {

void recordDatagram(const char* text, void* context) {
  static_cast<std::vector<std::string>*>(context)->push_back(text);
}

// Whether a look request for the skill is queued.
bool lookAskedFor(SkillsType skill) {
  for (const ContactRequirement& r : situation.contactRequirement)
    if (r.isValid && r.type == SKILL_CRT && r.skillType == skill && r.contactType == RECIEVE_DATA_CT)
      return true;
  return false;
}

bool inZone2(LocationType loc) { return loc == LOC_2A || loc == LOC_2B; }

// ---------------------------------------------------------------------------
// Frame and stop

TEST(DefenderWingFrame, StopMovesToTheKickOffPointOrLooksRound) {
  for (bool atPoint : {false, true}) {
    WorldState w = defenderWorld(2, {-30, 0}, {0, 0});
    w.playMode(PM_BEFORE_KICK_OFF);
    formations.setFormation(FT_4231_DEFENSIVE);
    formations.setFormation(FT_INITIAL);
    const AbsPosition home = worldModel.getStrategicPosition(0);
    if (atPoint) w.self({static_cast<float>(home.x) + 0.3f, static_cast<float>(home.y)});
    formations.setFormation(FT_4231_DEFENSIVE);
    auto d = newDecision();
    d->defenderWingDecision();
    EXPECT_EQ(formations.getFormation(), FT_INITIAL);
    if (atPoint) {
      EXPECT_EQ(d->primaryCommand.action, DID_TURN);
      EXPECT_FLOAT_EQ(d->primaryCommand.dir, 81);
      EXPECT_EQ(d->skillType, LOOK_AROUND_FOR_STOP_MATCH);
    } else {
      ASSERT_EQ(d->primaryCommand.action, DID_MOVE);
      EXPECT_FLOAT_EQ(d->primaryCommand.x, static_cast<float>(home.x));
      EXPECT_FLOAT_EQ(d->primaryCommand.y, static_cast<float>(home.y));
      EXPECT_EQ(d->skillType, ETC_SKILLS);
    }
  }
}

// At our goal kick the referee keeps the mode while any part of the ball is
// in our penalty area (x up to -36 + 0.085, |y| up to 20.16 + 0.085); after
// the goalkeeper's catch his kick itself starts play. Any other kick of ours
// is no goalkeeper's kick and leaves the mode alone. Wing defender 2 on the
// +y side, and 5 on the -y side with every y turned over.
TEST(DefenderWingFrame, GoalKickRollingOnMySideStartsPlay) {
  struct Case {
    const char* what;
    PlayMode mode;
    AbsCoordinates ball, ballVel;
    int ballSeenAgo;
    float goalieY;
    bool playOn;
    UpdateType update = SEE;  // how the ball was last updated
  };
  const PlayMode CATCH = PM_MY_GOALIE_CATCH_BALL, GOAL_KICK = PM_MY_GOAL_KICK;
  const Case cases[] = {
      {"seen now, fast, goalkeeper on my side", CATCH, {-40, 10}, {1, 0}, 0, 10, true},
      {"too slow", CATCH, {-40, 10}, {0.7f, 0}, 0, 10, false},
      {"seen a cycle ago", CATCH, {-40, 10}, {1, 0}, 1, 10, false},
      {"heard now, not seen", CATCH, {-40, 10}, {1, 0}, 0, 10, false, HEAR},
      {"goalkeeper on the other side", CATCH, {-40, 10}, {1, 0}, 0, -10, false},
      {"goal kick, ball in the area", GOAL_KICK, {-40, 10}, {1, 0}, 0, 10, false},
      {"goal kick, ball touching the area's front line", GOAL_KICK, {-35.92f, 10}, {1, 0}, 0, 10, false},
      {"goal kick, ball clear of the front line", GOAL_KICK, {-35.9f, 10}, {1, 0}, 0, 10, true},
      {"goal kick, ball touching the side line", GOAL_KICK, {-40, 20.24f}, {0, 1}, 0, 10, false},
      {"goal kick, ball clear of the side line", GOAL_KICK, {-40, 20.26f}, {0, 1}, 0, 10, true},
      {"our kick-in", PM_MY_KICK_IN, {-40, 10}, {1, 0}, 0, 10, false},
  };
  for (float side : {1.0f, -1.0f}) {
    const int number = side > 0 ? 2 : 5;
    for (const Case& c : cases) {
      const std::string what = std::to_string(number) + ": " + c.what;
      const AbsCoordinates ball(c.ball.x, c.ball.y * side), vel(c.ballVel.x, c.ballVel.y * side);
      WorldState w = defenderWorld(number, {-30, 20 * side}, ball, vel);
      w.seen(c.ballSeenAgo).updated(c.update).teammate(1, {-45, c.goalieY * side}).playMode(c.mode);
      const bool keepersKick = c.mode != PM_MY_KICK_IN;
      ASSERT_EQ(situation.goalieKick, keepersKick) << what;
      auto d = newDecision();
      d->defenderWingDecision();
      EXPECT_EQ(situation.getPlayMode() == PM_PLAY_ON, c.playOn) << what;
      EXPECT_EQ(situation.goalieKick, keepersKick && !c.playOn) << what;
      EXPECT_EQ(situation.gameState == GS_PLAYING, c.playOn) << what;
    }
  }
}

// Whole cycle: the goalkeeper's goal kick rolls to the receiver at -34
// inside our area. He keeps to the place kick and leaves the ball alone;
// once it has rolled out play is on for him.
TEST(DefenderWingFrame, GoalKickReceiverWaitsForTheBallToLeaveTheArea) {
  for (bool out : {false, true}) {
    SCOPED_TRACE(out ? "ball out of the area" : "ball still in the area");
    WorldState w = defenderWorld(2, {-34, 12}, {out ? -35.5f : -37, 11.5f}, {1.2f, 0.3f});
    w.seen(0).teammate(1, {-47, 8}).playMode(PM_MY_GOAL_KICK);
    auto d = newDecision();
    d->run();
    EXPECT_EQ(situation.gameState == GS_MY_PLACEKICK, !out);
    EXPECT_EQ(situation.gameState == GS_PLAYING, out);
    if (!out) {
      EXPECT_NE(d->skillType, INTERCEPT);
      EXPECT_NE(d->primaryCommand.action, DID_KICK);
    }
  }
}

TEST(DefenderWingFrame, NoCommandBeforeTheGameStateIsKnown) {
  WorldState w = defenderWorld(2, {-30, 0}, {0, 0});
  w.playMode(PM_ETC);
  ASSERT_EQ(situation.judgeGameState(), GS_OTHER);
  auto d = newDecision();
  d->defenderWingDecision();
  EXPECT_EQ(d->primaryCommand.action, EMPTY);
  EXPECT_EQ(d->skillType, ETC_SKILLS);
}

// A lost ball is searched for and sent at once; the close sends the look
// commands without a second body command, and nothing more goes out.
class DefenderEarlySend : public ::testing::Test {
 protected:
  void SetUp() override { connection.setSendHook(recordDatagram, &sent_); }
  void TearDown() override { connection.setSendHook(nullptr, nullptr); }
  std::vector<std::string> sent_;
};

TEST_F(DefenderEarlySend, LostBallSendsTheSearchOnceBeforeTheClose) {
  for (int number : {2, 5, 3, 4}) {
    sent_.clear();
    WorldState w = defenderWorld(number, {-30, 0}, {60, 0});
    w.seen(5);
    auto d = newDecision();
    d->run();
    EXPECT_TRUE(situation.ballLost) << number;
    EXPECT_EQ(d->skillType, SEARCH_BALL) << number;
    ASSERT_EQ(sent_.size(), 2u) << number;
    // The search turn goes out once; the close carries no second body command.
    EXPECT_EQ(sent_[0].rfind("(turn ", 0), 0u) << number << ": " << sent_[0];
    for (const char* body : {"(turn ", "(dash ", "(kick ", "(move ", "(tackle ", "(catch "})
      EXPECT_EQ(sent_[1].find(body), std::string::npos) << number << ": " << sent_[1];
    // Past the send deadline the timer sends nothing more.
    for (short ms = 10; ms <= 90; ms = static_cast<short>(ms + 10)) situation.setMilliSecond(ms);
    EXPECT_EQ(sent_.size(), 2u) << number;
  }
}

// ---------------------------------------------------------------------------
// Low view quality

TEST(DefenderWingLowView, TurnsToTheBallOrDashes) {
  struct Case {
    const char* what;
    float neck;
    AbsCoordinates ball;  // I stand at (-30, 0) facing +x
    SkillsType skill;
  };
  const Case cases[] = {
      {"near ball", 0, {-25, 3}, KEEP_HEAD_ANGLE_TURN},
      {"far ball ahead of the head and body", 0, {-10, 2}, KEEP_HEAD_ANGLE_DASH},
      {"head turned away from a far ball", 60, {-10, 2}, KEEP_HEAD_ANGLE_TURN},
      {"head turned, far ball almost in front of the head", 60, {-20, 17}, KEEP_HEAD_ANGLE_DASH},
  };
  for (const Case& c : cases) {
    WorldState w = defenderWorld(2, {-30, 0}, c.ball);
    w.self({-30, 0}).neck(c.neck);
    worldModel.setMyViewQuality(VQ_LOW);
    auto d = newDecision();
    d->defenderWingDecisionForPlaying();
    EXPECT_EQ(d->skillType, c.skill) << c.what;
    if (c.skill == KEEP_HEAD_ANGLE_DASH) {
      EXPECT_EQ(d->primaryCommand.action, DID_DASH) << c.what;
      EXPECT_FLOAT_EQ(d->primaryCommand.power, 50) << c.what;
    } else {
      ASSERT_EQ(d->primaryCommand.action, DID_TURN) << c.what;
      // At rest the turn moment is the ball's direction from the body.
      const float fromBody = static_cast<float>((c.ball - AbsCoordinates(-30, 0)).angle());
      EXPECT_NEAR(d->primaryCommand.dir, fromBody, 0.5) << c.what;
    }
    EXPECT_TRUE(lookAskedFor(c.skill)) << c.what;
  }
}

// ---------------------------------------------------------------------------
// Playing chain

// The ball far up field puts the point outside our defending third.
TEST(DefenderWingChain, UpFieldOnlyKeepsThePointUnlessToWinTheBall) {
  struct Case {
    const char* what;
    bool interceptVerdict, ballFree, nearPoint;
    SkillsType skill;
    Actions action;
  };
  const Case cases[] = {
      {"near the point: nothing, even with a block verdict", false, true, true, ETC_SKILLS, EMPTY},
      {"off the point: back to it", false, true, false, GOTO_STRATEGIC_POSITION, DID_DASH},
      {"to win a free ball: intercept", true, true, false, INTERCEPT, DID_DASH},
  };
  for (const Case& c : cases) {
    WorldState w = defenderWorld(2, {-5, -20}, {50, 0});
    ASSERT_FALSE(configurationData.defendingThird.isWithin(defenderPoint(w, true, c.nearPoint)))
        << c.what;
    situation.ballFree = c.ballFree;
    situation.receiverPassFlag = c.interceptVerdict;
    auto d = newDecision();
    d->interceptFlag = c.interceptVerdict;
    d->blockFlag = true;
    d->defenderWingDecisionForPlaying();
    EXPECT_EQ(d->skillType, c.skill) << c.what;
    if (c.skill != INTERCEPT) {
      EXPECT_EQ(d->primaryCommand.action == EMPTY, c.action == EMPTY) << c.what;
    }
    if (c.skill == INTERCEPT) {
      EXPECT_FALSE(situation.receiverPassFlag) << "the heard pass is dropped";
    }
  }
}

// The way back from outside our defending third watches the ball only with
// the ball behind x -30. With the ball that deep the point leaves the third
// only sideways: ahead of my post and 1.5 m beyond the touch line, with the
// ball more than 5 m inside me, I am dropped back to a point as wide as I
// stand, and the ball 6.3 m off is near enough for a fresh player to watch.
TEST(DefenderWingChain, UpFieldTheWayBackWatchesTheBallOnlyBehindMinus30) {
  for (float ballX : {-30.1f, -30.0f}) {
    WorldState w = defenderWorld(5, {-27, -35.5f}, {ballX, -30});
    situation.ballFreeCycles = 0;
    expectWayBack(w, true, ballX < -30, std::to_string(ballX));
  }
}

TEST(DefenderWingChain, DeepRulesInTheirOrder) {
  struct Case {
    const char* what;
    bool interceptVerdict, ballFree, heardPass, opponent, offPoint;
    SkillsType skill;
  };
  const Case cases[] = {
      {"intercept a free ball", true, true, true, true, true, INTERCEPT},
      {"no intercept of a ball not free: the heard pass", true, false, true, true, true, INTERCEPT},
      {"no heard pass: back to the point", true, false, false, true, true, GOTO_STRATEGIC_POSITION},
      {"a free ball without the verdict: back to the point", false, true, false, true, true,
       GOTO_STRATEGIC_POSITION},
      {"at the point: face the nearest opponent", false, false, false, true, false,
       TURN_BODY_CORRECTLY},
      {"at the point with nobody about: nothing", false, false, false, false, false, ETC_SKILLS},
  };
  // Number 5, on the -y side, with the ball and the opponent across the middle.
  for (const Case& c : cases) {
    WorldState w = defenderWorld(5, {-45, 20}, {-30, 10});
    ASSERT_TRUE(configurationData.defendingThird.isWithin(defenderPoint(w, true, !c.offPoint)))
        << c.what;
    w.self(worldModel.getMyAbsPosition()).body(-90);
    if (c.opponent) w.opponent(7, {-35, 15});
    situation.ballFree = c.ballFree;
    situation.receiverPassFlag = c.heardPass;
    situation.passPoint = AbsCoordinates(-35, 25);
    auto d = newDecision();
    d->interceptFlag = c.interceptVerdict;
    d->defenderWingDecisionForPlaying();
    EXPECT_EQ(d->skillType, c.skill) << c.what;
    if (c.skill != INTERCEPT) {
      EXPECT_EQ(d->primaryCommand.action == EMPTY, c.skill == ETC_SKILLS) << c.what;
    }
  }
}

// The slack of the way back grows with the ball's stored relative distance,
// as the last see left it, not with the distance to where a teammate's
// message has moved the ball since.
TEST(DefenderWingChain, BackToThePointBySeenBallDistanceNotHeardOne) {
  struct Case {
    float seen;
    SkillsType skill;
  };
  // 1.2 m off the point: more than 9 / 45 + 0.6, less than 45 / 45 + 0.6.
  for (const Case& c : {Case{9, GOTO_STRATEGIC_POSITION}, Case{45, TURN_BODY_CORRECTLY}}) {
    WorldState w = defenderWorld(5, {-45, 20}, {-30, 10});
    const AbsPosition S = defenderPoint(w, true, true);
    w.self(AbsCoordinates(S.x, S.y - 1.2)).body(-90);
    w.opponent(7, {-35, 15});
    const AbsPosition point = defenderPoint(w, true, false);
    const float off = static_cast<float>(worldModel.getMyAbsPosition().dist(point));
    ASSERT_GT(off, 9 / 45.0f + 0.6f) << "premise";
    ASSERT_LT(off, 45 / 45.0f + 0.6f) << "premise";
    ASSERT_GT(off, worldModel.believedBallDistance() / 45 + 0.6f) << "premise: heard ball near";
    ballLastSeenAt(c.seen);
    situation.ballFree = false;
    auto d = newDecision();
    d->defenderWingDecisionForPlaying();
    EXPECT_EQ(d->skillType, c.skill) << c.seen;
  }
}

// Exactly at the slack (45 / 45 + 0.6 = 1.6 m off) the player stays.
TEST(DefenderWingChain, BackToThePointOnlyBeyondTheSlack) {
  for (float off : {1.6f, 1.61f}) {
    WorldState w = defenderWorld(5, {-45, 20}, {-30, 10});
    const AbsPosition S = defenderPoint(w, true, true);
    AbsPosition me = S;
    me.y -= off;
    w.self(me).body(-90);
    w.opponent(7, {-35, 15});
    const AbsPosition point = defenderPoint(w, true, false);
    ASSERT_EQ(point.x, S.x) << "premise: the point does not move with me";
    ASSERT_EQ(point.y, S.y) << "premise: the point does not move with me";
    ballLastSeenAt(45);
    situation.ballFree = false;
    auto d = newDecision();
    d->defenderWingDecisionForPlaying();
    EXPECT_EQ(d->skillType, off > 1.6f ? GOTO_STRATEGIC_POSITION : TURN_BODY_CORRECTLY) << off;
  }
}

// The heard pass is run for with the usual slack of direction: a pass point
// 5 degrees off the body is dashed to, not turned to.
TEST(DefenderWingChain, HeardPassDashesWithinTheUsualSlack) {
  WorldState w = defenderWorld(5, {-45, 20}, {-30, 10});
  w.self({-45, 20}).body(0);
  situation.ballFree = false;
  situation.receiverPassFlag = true;
  situation.passPoint = AbsCoordinates(-35.04f, 20.87f);  // 10 m off, 5 degrees left of the body
  auto d = newDecision();
  d->defenderWingDecisionForPlaying();
  EXPECT_EQ(d->skillType, INTERCEPT);
  EXPECT_EQ(d->primaryCommand.action, DID_DASH);
}

TEST(DefenderWingChain, TackleLeavesTheSkillUnrecorded) {
  WorldState w = defenderWorld(2, {-40, 10}, {-38.6f, 10});
  w.opponent(7, {-38, 10}).body(180);
  situation.ballFree = false;
  situation.numTheirBallController = 1;
  auto d = newDecision();
  d->defenderWingDecisionForPlaying();
  ASSERT_FALSE(worldModel.isBallKickable(SELF, 0)) << "premise";
  EXPECT_EQ(d->primaryCommand.action, DID_TACKLE);
  EXPECT_EQ(d->skillType, ETC_SKILLS);
}

TEST(DefenderWingChain, SetsTheDeepFormationFromTheKickOffOne) {
  defenderWorld(2, {-30, 10}, {-10, 0});
  ASSERT_EQ(formations.getFormation(), FT_INITIAL);
  auto d = newDecision();
  d->defenderWingDecisionForPlaying();
  EXPECT_EQ(formations.getFormation(), FT_4231_DEFENSIVE);
}

// ---------------------------------------------------------------------------
// Block gate

// Number 2 guards the +y side, any other number the -y side, whatever the
// formation says.
TEST(DefenderWingGate, LensBandCornerAndNamedOpponent) {
  struct Case {
    int number;
    AbsCoordinates ball;
    SkillsType lastSkill;
    const char* text;  // start-defence text; the opponents are "IronWall"
    bool open;
  };
  const Case cases[] = {
      {2, {-40, 5}, ETC_SKILLS, "", true},       // in the lens of (-30, 22)
      {2, {-45, 15}, ETC_SKILLS, "", true},
      {5, {-45, 15}, ETC_SKILLS, "", false},     // out of the lens of (-30, -22)
      {5, {-45, -15}, ETC_SKILLS, "", true},
      {3, {-45, -15}, ETC_SKILLS, "", true},     // any number but 2 guards -y
      {3, {-45, 15}, ETC_SKILLS, "", false},
      // Near the lens' end: within 31.47 m of both (-30, +-22) and the goal.
      {2, {-31, 21}, ETC_SKILLS, "", true},
      {2, {-30.5f, 23}, ETC_SKILLS, "", false},  // 31.83 m from the goal
      {5, {-31, -21}, ETC_SKILLS, "", true},
      {5, {-30.5f, -23}, ETC_SKILLS, "", false},
      {2, {-45, -15}, ETC_SKILLS, "", false},
      {2, {-35, 26}, ETC_SKILLS, "", false},     // the corner
      {5, {-35, -24.5f}, ETC_SKILLS, "", false},
      {2, {-35, 24}, ETC_SKILLS, "", true},       // the corner starts beyond |y| 24
      {5, {-35, -24}, ETC_SKILLS, "", true},
      {2, {-31, -20}, BLOCK, "", false},         // behind the band, out of the lens
      {2, {-30, -20}, BLOCK, "", false},         // the band's back edge is behind it
      {2, {-29, -10}, ETC_SKILLS, "", false},    // the band: only a running block
      {2, {-29, -10}, BLOCK, "", true},
      {2, {-28, -30}, BLOCK, "", true},          // the band's front edge
      {2, {-20, 30}, ETC_SKILLS, "", true},      // ahead of it anywhere
      {2, {-20, 0}, ETC_SKILLS, "Iron", false},  // a named opponent is let come
      {2, {-40, 5}, ETC_SKILLS, "Iron", true},
      {2, {-20, 0}, ETC_SKILLS, "Bronze", true},
  };
  for (const Case& c : cases) {
    const int number = c.number;
    defenderWorld(number, {-40, 0}, c.ball);
    std::snprintf(configurationData.myOpponentTeamName, TEAM_NAME_SIZE, "IronWall");
    std::snprintf(configurationData.startDefenceOpponentText, OPP_TEAM_NAME_SIZE, "%s", c.text);
    situation.lastSkillType = c.lastSkill;
    EXPECT_EQ(newDecision()->defenderWingStartDefence(), c.open)
        << number << " (" << c.ball.x << ", " << c.ball.y << ") " << c.text;
  }
}

// ---------------------------------------------------------------------------
// Play with the ball

TEST(DefenderWingWithBall, NoPlayUpField) {
  struct Case {
    float x, y;
  };
  for (const Case me : {Case{30, -20}, Case{45, 0}}) {
    defenderWorld(2, {me.x, me.y}, {me.x + 0.5f, me.y});
    situation.lastSkillType = ETC_SKILLS;
    auto d = newDecision();
    ASSERT_TRUE(worldModel.isBallKickable(SELF, 0));
    d->defenderWingDecisionForPlaying();
    EXPECT_EQ(d->primaryCommand.action, EMPTY) << me.x;
    EXPECT_EQ(d->skillType, ETC_SKILLS) << me.x;
  }
}

// Facing up field in zone 1, pressed (no room to dribble).
TEST(DefenderWingWithBall, ZoneOnePassNeedsTheReceiverAhead) {
  struct Case {
    const char* what;
    int number;
    float conf6, conf11, conf10, conf7;
    float x6;
    int receiver;  // 0: cleared
  };
  const Case cases[] = {
      {"the wing midfielder ahead", 2, 0.8f, 0.9f, 0.9f, 0.9f, -30, 6},
      {"the wing midfielder too close: 11", 2, 0.8f, 0.9f, 0.9f, 0.9f, -37, 11},
      {"11 not good enough: 10", 2, 0.8f, 0.7f, 0.9f, 0.9f, -37, 10},
      {"confidence must exceed 0.7", 2, 0.7f, 0.7f, 0.7f, 0.71f, -30, 7},
      {"number 5 plays with 9 and 8", 5, 0, 0, 0, 0.8f, -30, 8},
      {"nobody good enough: the clear", 2, 0, 0, 0, 0, -30, 0},
  };
  for (const Case& c : cases) {
    WorldState w = defenderWorld(c.number, {-42, -10}, {-41.5f, -10});
    w.opponent(4, {-41.5f, -9.2f});
    for (int no : {6, 9}) w.teammate(no, {c.x6, -20});
    w.teammate(11, {-20, 0}).teammate(10, {-25, 5}).teammate(7, {-20, 20}).teammate(8, {-20, -20});
    auto d = newDecision();
    d->passConfForPlayers[6] = c.conf6;
    d->passConfForPlayers[9] = c.conf6;
    d->passConfForPlayers[11] = c.conf11;
    d->passConfForPlayers[10] = c.conf10;
    d->passConfForPlayers[7] = c.conf7;
    d->passConfForPlayers[8] = c.conf7;
    d->defenderWingLocation1DecisionWithBall();
    if (c.receiver == 0) {
      EXPECT_EQ(d->skillType, SHOOT) << c.what;
      EXPECT_EQ(d->primaryCommand.action, DID_KICK) << c.what;
      EXPECT_FLOAT_EQ(d->primaryCommand.power, 100) << c.what;
      EXPECT_NEAR(fieldDirection(d->primaryCommand), AbsCoordinates(52.5f, -22).angle(), 0.01)
          << c.what;
    } else {
      EXPECT_EQ(d->skillType, PASS) << c.what;
      EXPECT_EQ(d->passReceiverPlayerNO, c.receiver) << c.what;
      EXPECT_EQ(d->primaryCommand.action, DID_KICK) << c.what;
    }
  }
}

// Facing up field in zone 1 with nobody to pass to and an opponent right
// behind me: the dribble is played with him more than 3 m off, or ahead of
// x -35 more than 1 m off; else the clear. Both wings.
TEST(DefenderWingWithBall, ZoneOneDribblesWithRoom) {
  struct Case {
    float x, oppDist;
    bool dribble;
  };
  // Room: an opponent more than 3 m off, or ahead of x -35 more than 1 m.
  const Case cases[] = {{-40, 3.2f, true},   {-40, 2.5f, false}, {-40, 3, false},
                        {-30, 1.2f, true},   {-30, 0.9f, false}, {-30, 1, false},
                        {-34.9f, 1.2f, true}, {-35, 1.2f, false}};
  for (int number : {2, 5}) {
    const float y = number == 2 ? 10.0f : -10.0f;
    for (const Case& c : cases) {
      const std::string what = std::to_string(number) + " " + std::to_string(c.x) + " " +
                               std::to_string(c.oppDist);
      WorldState w = defenderWorld(number, {c.x, y}, {c.x + 0.5f, y});
      w.opponent(4, {c.x - c.oppDist, y});
      Command planned;
      ASSERT_TRUE(newDecision()->Dribble::run(planned, AbsCoordinates(52.5f, y), false))
          << "premise: " << what;
      auto d = newDecision();
      d->defenderWingLocation1DecisionWithBall();
      EXPECT_EQ(d->skillType, c.dribble ? DRIBBLE : SHOOT) << what;
      if (c.dribble) expectSameCommand(d->primaryCommand, planned, what.c_str());
    }
  }
}

// With the ball behind me in zone 1 a body from 90 round to -90 (the bounds
// too) faces back. With room the dribble turns me round; an opponent within
// 1.75 m leaves the turn out, and up to 2.1 m (we are short of x 35) the turn
// is not played either: the pass is.
TEST(DefenderWingWithBall, ZoneOneTurnsOutOfABackwardBodyWithRoom) {
  struct Case {
    float body;
    float oppDist;  // an opponent on the far side of me from the ball; 0 for none
    bool turns;
  };
  const Case cases[] = {{180, 0, true},   {90, 0, true},   {-90, 0, true},  {89, 0, false},
                        {-89, 0, false},  {180, 2.2f, true}, {180, 2, false}, {180, 1.5f, false}};
  for (const Case& c : cases) {
    const std::string what = std::to_string(c.body) + " " + std::to_string(c.oppDist);
    WorldState w = defenderWorld(2, {-40, 0}, {-40.5f, 0});
    w.self({-40, 0}).body(c.body).teammate(6, {-20, 10});
    if (c.oppDist > 0) w.opponent(4, {-40 + c.oppDist, 0});
    Command planned;
    newDecision()->Dribble::run(planned, AbsCoordinates(52.5f, 0), false);
    auto d = newDecision();
    d->passConfForPlayers[6] = 0.9f;
    d->defenderWingLocation1DecisionWithBall();
    if (c.turns) {
      ASSERT_TRUE(worldModel.isBallKickableAfterCommand(planned, SELF, 0)) << "premise " << what;
      EXPECT_EQ(d->skillType, TURN) << what;
      expectSameCommand(d->primaryCommand, planned, "the dribble's turn");
    } else {
      EXPECT_EQ(d->skillType, PASS) << what;
      EXPECT_EQ(d->passReceiverPlayerNO, 6) << what;
    }
  }
}

// The room to turn with the ball: more than 2.1 m, or beyond x 35 more than
// 1.75 m.
TEST(DefenderWingWithBall, TurnRoomIsSmallerBeyondX35) {
  struct Case {
    float x, dist;
    bool room;
  };
  const Case cases[] = {{36, 1.8f, true}, {35, 1.8f, false}, {36, 1.75f, false},
                        {0, 2.2f, true},  {0, 2.1f, false},  {0, 1.8f, false}};
  for (const Case& c : cases) {
    defenderWorld(2, {c.x, 0}, {c.x + 0.5f, 0});
    EXPECT_EQ(newDecision()->defenderMayTurnWithBall(c.dist), c.room) << c.x << " " << c.dist;
  }
}

// Facing our goal in zone 1 with room, the ball 0.9 m behind me rolling away
// at 1.5 m a cycle: the dribble's command leaves it out of my reach, so
// wider than |y| 20 the ball is stopped; nearer the middle the pass is played.
// Both wings.
TEST(DefenderWingWithBall, ZoneOneStopsABallTheTurnLosesOnlyWide) {
  struct Case {
    int number;
    float y;
    bool stopped;
  };
  const Case cases[] = {{2, 25, true},  {2, 15, false},  {2, 20.1f, true},  {2, 20, false},
                        {5, -25, true}, {5, -15, false}, {5, -20.1f, true}, {5, -20, false}};
  for (const Case& c : cases) {
    const std::string what = std::to_string(c.number) + " " + std::to_string(c.y);
    WorldState w = defenderWorld(c.number, {-40, c.y}, {-39.1f, c.y}, {1.5f, 0});
    w.self({-40, c.y}).body(180).opponent(4, {-42.5f, c.y});
    const int midfielder = c.number == 2 ? 6 : 9;
    w.teammate(midfielder, {-20, c.y});
    Command planned, stop;
    newDecision()->Dribble::run(planned, AbsCoordinates(52.5f, c.y), false);
    ASSERT_FALSE(worldModel.isBallKickableAfterCommand(planned, SELF, 0)) << "premise: " << what;
    newDecision()->freezeBall(stop);
    auto d = newDecision();
    d->passConfForPlayers[midfielder] = 0.9f;
    d->defenderWingLocation1DecisionWithBall();
    if (c.stopped) {
      EXPECT_EQ(d->skillType, TURN) << what;
      expectSameCommand(d->primaryCommand, stop, what.c_str());
    } else {
      EXPECT_EQ(d->skillType, PASS) << what;
      EXPECT_EQ(d->passReceiverPlayerNO, midfielder) << what;
    }
  }
  // A ball about to roll over the touch line gives the dribble up; still in
  // my reach after the command it is not stopped, and the pass is played.
  for (int number : {2, 5}) {
    const float s = number == 2 ? 1.0f : -1.0f;
    WorldState w = defenderWorld(number, {-40, 33.5f * s}, {-40.5f, 33.8f * s}, {0, 0.4f * s});
    w.self({-40, 33.5f * s}).body(180);
    const int midfielder = number == 2 ? 6 : 9;
    w.teammate(midfielder, {-20, 25 * s});
    Command planned;
    ASSERT_FALSE(newDecision()->Dribble::run(planned, AbsCoordinates(52.5f, 33.5f * s), false))
        << "premise: " << number;
    ASSERT_TRUE(worldModel.isBallKickableAfterCommand(planned, SELF, 0)) << "premise: " << number;
    auto d = newDecision();
    d->passConfForPlayers[midfielder] = 0.9f;
    d->defenderWingLocation1DecisionWithBall();
    EXPECT_EQ(d->skillType, PASS) << number;
    EXPECT_EQ(d->passReceiverPlayerNO, midfielder) << number;
  }
}

TEST(DefenderWingWithBall, ZoneTwoPassesToItsMidfielderWherever) {
  struct Case {
    int number;
    float conf;
    int receiver;
  };
  const Case cases[] = {{2, 0.8f, 6}, {5, 0.8f, 9}, {2, 0.7f, 0}};
  for (const Case& c : cases) {
    WorldState w = defenderWorld(c.number, {0, 5}, {0.5f, 5});
    w.teammate(6, {-40, 25}).teammate(9, {-40, -25});
    ASSERT_TRUE(inZone2(newDecision()->ourPlayersLocation(0))) << "premise";
    auto d = newDecision();
    d->passConfForPlayers[6] = d->passConfForPlayers[9] = c.conf;
    d->defenderWingLocation2DecisionWithBall();
    EXPECT_EQ(d->skillType, c.receiver ? PASS : SHOOT) << c.number;
    EXPECT_EQ(d->passReceiverPlayerNO, c.receiver) << c.number;
  }
}

// With the ball and nobody of ours in sight, every zone a wing defender plays
// in ends in a kick: pressed in zone 1 (x below -5) the clear, in zone 3
// (x -5 to 20, |y| beyond 15) the play of zone 2, the clear as well; both
// wings.
TEST(DefenderWingWithBall, EachZoneOfHisHalfHasItsPlay) {
  struct Case {
    int number;
    float x, y;
    LocationType location;
  };
  const Case cases[] = {
      {2, -42, 10, LOC_1A}, {5, -42, -10, LOC_1A},
      {2, 5, 20, LOC_3B},   {5, 5, -20, LOC_3A},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.number << " at " << c.x << ", " << c.y);
    WorldState w = defenderWorld(c.number, {c.x, c.y}, {c.x + 0.5f, c.y});
    w.opponent(4, {c.x + 0.5f, c.y + 0.8f});
    ASSERT_EQ(newDecision()->ourPlayersLocation(0), c.location) << "premise";
    auto d = newDecision();
    d->defenderWingPlayWithBall();
    EXPECT_EQ(d->skillType, SHOOT);
    EXPECT_EQ(d->primaryCommand.action, DID_KICK);
  }
}

TEST(DefenderClears, TowardTheCornerByMyY) {
  struct Case {
    float y, aimY;
  };
  const Case cases[] = {{10, 22}, {25, 20}, {30, 20}, {-10, -22}, {-25, -20}, {0, 22}};
  for (const Case& c : cases) {
    WorldState w = defenderWorld(2, {-20, c.y}, {-19.5f, c.y});
    w.self({-20, c.y}).body(40);
    auto d = newDecision();
    d->defenderCornerClear();
    EXPECT_EQ(d->skillType, SHOOT);
    EXPECT_FLOAT_EQ(d->primaryCommand.power, 100);
    EXPECT_NEAR(fieldDirection(d->primaryCommand), AbsCoordinates(52.5f, c.aimY).angle(), 0.01)
        << c.y;
  }
}

TEST(DefenderFreeze, APassGivesWayToStoppingTheBall) {
  struct Case {
    const char* what;
    SkillsType chosen, last;
    AbsCoordinates ball, ballVel;  // I stand at (-40, 0) facing +x
    float oppDist;
    bool frozen;
  };
  const Case cases[] = {
      {"rolling, nobody near", PASS, ETC_SKILLS, {-39.5f, 0}, {0.5f, 0}, 2.5f, true},
      {"back pass too", BACK_PASS, ETC_SKILLS, {-39.5f, 0}, {0.5f, 0}, 2.5f, true},
      {"rolling but pressed", PASS, ETC_SKILLS, {-39.5f, 0}, {0.5f, 0}, 2, false},
      {"off the foot, nobody within 3 m", PASS, ETC_SKILLS, {-39.2f, 0}, {0, 0}, 3.5f, true},
      {"off the foot, pressed", PASS, ETC_SKILLS, {-39.2f, 0}, {0, 0}, 3, false},
      {"after a freeze the pass stands", PASS, FREEZE, {-39.5f, 0}, {0.5f, 0}, 10, false},
      {"not a pass", DRIBBLE, ETC_SKILLS, {-39.5f, 0}, {0.5f, 0}, 10, false},
  };
  for (const Case& c : cases) {
    defenderWorld(2, {-40, 0}, c.ball, c.ballVel);
    situation.lastSkillType = c.last;
    auto d = newDecision();
    d->skillType = c.chosen;
    d->primaryCommand.action = DID_KICK;
    d->primaryCommand.power = 55;
    d->freezeBeforePass(c.oppDist);
    EXPECT_EQ(d->skillType == FREEZE, c.frozen) << c.what;
    if (!c.frozen) {
      EXPECT_FLOAT_EQ(d->primaryCommand.power, 55) << c.what;
    }
  }
}

TEST(DefenderFreeze, StopsABallInFrontElseReplacesIt) {
  struct Case {
    AbsCoordinates ball;  // I stand at (-40, 0) facing +x; the ball rolls
    bool stopped;
  };
  const Case cases[] = {{{-39.5f, 0}, true}, {{-40.5f, 0}, false}, {{-39.3f, 0}, false}};
  for (const Case& c : cases) {
    defenderWorld(2, {-40, 0}, c.ball, {0.5f, 0});
    auto stop = newDecision();
    Command expected;
    if (c.stopped) stop->freezeBall(expected);
    else stop->kickBallCloseToBody(0, expected, Command(), 1, ETC_SKILLS);
    auto d = newDecision();
    d->skillType = PASS;
    d->freezeBeforePass(INFINIT);
    EXPECT_EQ(d->skillType, FREEZE);
    EXPECT_EQ(d->primaryCommand.action, expected.action) << c.ball.x;
    EXPECT_FLOAT_EQ(d->primaryCommand.power, expected.power) << c.ball.x;
    EXPECT_FLOAT_EQ(d->primaryCommand.dir, expected.dir) << c.ball.x;
  }
}

}  // namespace
