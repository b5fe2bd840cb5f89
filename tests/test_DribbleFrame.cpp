// The dribble's cycle set-up (target, watched opponent) and the opponent
// reach model.
#include <cmath>

#include <gtest/gtest.h>

#include "ConfigurationData.h"
#include "Situation.h"
#include "SmartSkills.h"
#include "WorldModel.h"
#include "WorldState.h"

namespace {

AbsPosition at(float x, float y) { return AbsPosition(AbsCoordinates(x, y)); }

TEST(DribbleInitialize, TargetIsClampedToGoalLinesAndThirtyOneMetres) {
  struct Case {
    AbsCoordinates target, expected;
  };
  const Case cases[] = {{{80, -50}, {52.5f, -31}},
                        {{0, 0}, {0, 0}},
                        {{-60, 20}, {-52.5f, 20}},
                        {{10, 31.5f}, {10, 31}},
                        {{-3, -12}, {-3, -12}}};
  for (const Case& c : cases) {
    WorldState().cycle(100).self({0, 0}).body(0).ball({0.5f, 0});
    Dribble d;
    d.initialize(at(c.target.x, c.target.y));
    EXPECT_NEAR(d.targetPoint_.x, c.expected.x, 1e-4) << c.target.x << "," << c.target.y;
    EXPECT_NEAR(d.targetPoint_.y, c.expected.y, 1e-4) << c.target.x << "," << c.target.y;
    EXPECT_FLOAT_EQ(d.dribbleAngle_, (d.targetPoint_ - AbsCoordinates(0, 0)).angle());
    EXPECT_FLOAT_EQ(situation.dribbleAngle, d.dribbleAngle_);
    EXPECT_EQ(d.skill, DRIBBLE);
  }
}

TEST(DribbleInitialize, WatchedOpponentChoiceAndKeepRule) {
  const int FRESH = -1;
  struct Case {
    const char* what;
    int last;  // watched in the previous cycle; FRESH for a dribble never run
    int expected;
    void (*arrange)(WorldState&);
  };
  const Case cases[] = {
      {"equal distance: lower number", 0, 4,
       [](WorldState& w) { w.opponent(6, {0, 5}).opponent(4, {0, -5}); }},
      {"nearest seen now", 0, 6, [](WorldState& w) { w.opponent(4, {0, 6}).opponent(6, {5, 0}); }},
      {"a recent tackler is not watched", 0, 4,
       [](WorldState& w) { w.opponent(6, {2, 0}).tackled(3).opponent(4, {0, 6}); }},
      {"nobody seen now", 0, 0, [](WorldState& w) { w.opponent(6, {2, 0}).seen(1); }},
      {"last one 5 m away seen 2 cycles ago stays", 3, 3,
       [](WorldState& w) { w.opponent(3, {5, 0}).seen(2); }},
      {"last one 2.5 m away not seen now is dropped", 3, 0,
       [](WorldState& w) { w.opponent(3, {2.5f, 0}).seen(2); }},
      {"last one seen 3 cycles ago is dropped", 3, 0,
       [](WorldState& w) { w.opponent(3, {5, 0}).seen(3); }},
      {"last one nearer than the new one stays", 3, 3,
       [](WorldState& w) { w.opponent(3, {4, 0}).seen(1).opponent(8, {0, 6}); }},
      {"new one nearer replaces the last", 3, 8,
       [](WorldState& w) { w.opponent(3, {6, 0}).seen(1).opponent(8, {0, 4}); }},
      {"a fresh dribble watched nobody: nobody kept", FRESH, 0,
       [](WorldState& w) { w.opponent(1, {5, 0}).seen(1); }},
      {"the last one as near as the new one gives way", 3, 8,
       [](WorldState& w) { w.opponent(3, {0, 5}).seen(1).opponent(8, {5, 0}); }},
      {"their 1, nearer, replaces the last", 3, 1,
       [](WorldState& w) { w.opponent(3, {6, 0}).seen(1).opponent(1, {0, 4}); }},
      {"their 1 nearest seen now", 0, 1,
       [](WorldState& w) { w.opponent(1, {0, 4}).opponent(6, {0, 6}); }},
      {"their 11 nearest seen now", 0, 11,
       [](WorldState& w) { w.opponent(11, {0, 4}).opponent(6, {0, 6}); }},
      {"last one exactly 3 m away not seen now is dropped", 3, 0,
       [](WorldState& w) { w.opponent(3, {3, 0}).seen(2); }},
      {"last one 3.1 m away seen 2 cycles ago stays", 3, 3,
       [](WorldState& w) { w.opponent(3, {3.1f, 0}).seen(2); }},
  };
  for (const Case& c : cases) {
    WorldState w;
    w.cycle(100).self({0, 0}).body(0).ball({0.5f, 0});
    c.arrange(w);
    Dribble d;
    if (c.last != FRESH) d.opponentNO_ = c.last;
    d.initialize(at(20, 0));
    EXPECT_EQ(d.opponentNO_, c.expected) << c.what;
    if (c.expected == 0) {
      EXPECT_EQ(d.oppNextPosWithDashMax_.x, INFINIT) << c.what;
    } else {
      EXPECT_LT(d.oppNextPosWithDashMax_.x, INFINIT) << c.what;
    }
  }
}

// The watched opponent's full dash, standing with his body seen, takes him
// 0.6 along it; ending less than 0.7 from where I coast to, he is kept
// where he stands instead.
TEST(DribbleInitialize, TheWatchedOpponentsDashStopsShortOfMe) {
  struct Case {
    const char* what;
    AbsCoordinates opp;
    float body;
    AbsCoordinates expected;
  };
  const Case cases[] = {
      {"ends 0.73 from me", {1.33f, 0}, 180, {0.73f, 0}},
      {"ends 0.68 from me: stays", {1.28f, 0}, 180, {1.28f, 0}},
      {"ends 0.73 from me, +y", {0, 1.33f}, -90, {0, 0.73f}},
      {"ends 0.68 from me, +y: stays", {0, 1.28f}, -90, {0, 1.28f}},
      {"ends 0.73 from me, -y", {0, -1.33f}, 90, {0, -0.73f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WorldState w;
    w.cycle(100).self({0, 0}).body(0).ball({0.5f, 0.5f});
    w.opponent(7, c.opp).body(c.body);
    Dribble d;
    d.initialize(at(20, 0));
    ASSERT_EQ(d.opponentNO_, 7);
    EXPECT_NEAR(d.oppNextPosWithDashMax_.x, c.expected.x, 1e-3);
    EXPECT_NEAR(d.oppNextPosWithDashMax_.y, c.expected.y, 1e-3);
  }
}

TEST(DribbleInitialize, LastDribbleTypeOnlyFromTheCycleBefore) {
  WorldState w;
  w.cycle(100).self({0, 0}).body(0).ball({0.5f, 0});
  Dribble d;
  d.initialize(at(20, 0));
  d.dribbleType_ = DT_OVER_3_CYCLES;
  w.cycle(101);
  d.initialize(at(20, 0));
  EXPECT_EQ(d.lastDribbleType_, DT_OVER_3_CYCLES);
  EXPECT_EQ(d.dribbleType_, DT_EMPTY);
  // A second call in the same cycle, and a call after a pause, start afresh.
  d.dribbleType_ = DT_HOLD_BALL;
  d.initialize(at(20, 0));
  EXPECT_EQ(d.lastDribbleType_, DT_EMPTY);
  d.dribbleType_ = DT_HOLD_BALL;
  w.cycle(105);
  d.initialize(at(20, 0));
  EXPECT_EQ(d.lastDribbleType_, DT_EMPTY);
}

TEST(DribbleReach, ReachAndTackleOfAnOpponentFacingTheBall) {
  // The opponent stands facing the ball; the ball either within his dash
  // (0.8 from him) or 1.9 in front, out of his dash but inside his tackle.
  // With his body not seen he is taken to run at the ball at 1.2 * 0.4 =
  // 0.48: his full dash forward ends 0.48 + 0.6 = 1.08 nearer, at x 1.82,
  // within 1.09 of a ball at x 1, and tackles it there with 1 - (0.82/2)^6
  // = 0.995; his dash back starts from the opposite velocity.
  struct Case {
    float ballX;
    int tackledAgo;  // 0: no tackle
    bool reach, bigTackle, gets;
    char seeDetail = 3;
  };
  const Case cases[] = {
      {2.1f, 0, true, true, true},    {1.0f, 0, false, true, true},
      {2.1f, 9, true, false, true},   {1.0f, 9, false, false, false},
      {2.1f, 8, false, false, false}, {1.0f, 20, false, true, true},
      {1.0f, 0, true, true, true, 2},
  };
  for (const Case& c : cases) {
    WorldState w;
    w.cycle(100).self({0, 0}).body(0).ball({c.ballX, 0});
    SCOPED_TRACE(testing::Message() << "see detail " << int(c.seeDetail));
    w.opponent(5, {2.9f, 0}).body(180).updated(SEE, c.seeDetail);
    if (c.tackledAgo) w.tackled(c.tackledAgo);
    Dribble d;
    d.initialize(at(20, 0));
    const AbsPosition ball = at(c.ballX, 0);
    EXPECT_EQ(d.canOpponentIthGetBallDist(5, ball, DRIBBLE_REACH_DIST, false), c.reach)
        << c.ballX << " tackled " << c.tackledAgo;
    EXPECT_EQ(d.tackleSuccessWithDashMax(ball, 5, false) > TACKLE_SUCC_THR, c.bigTackle)
        << c.ballX << " tackled " << c.tackledAgo;
    EXPECT_EQ(d.canOpponentIthGetBall(5, ball, DRIBBLE_REACH_DIST, false), c.gets)
        << c.ballX << " tackled " << c.tackledAgo;
    EXPECT_EQ(d.canOpponentGetBall(ball, DRIBBLE_REACH_DIST, false), c.gets);
  }
}

// Standing still and seen side on, an opponent turns a quarter to face the
// ball 1.5 m away and tackles it with 1 - (1.5 / 2)^6 = 0.822; his dashes
// along his body leave it 1.5 aside, out of his tackle.
TEST(DribbleReach, AnOpponentSideOnTurnsToTheBallBeforeHisTackle) {
  for (float body : {90.0f, -90.0f}) {
    SCOPED_TRACE(body);
    WorldState w;
    w.cycle(100).self({0, 0}).body(0).ball({1.4f, 0});
    w.opponent(5, {2.9f, 0}).body(body);
    Dribble d;
    d.initialize(at(20, 0));
    EXPECT_NEAR(d.tackleSuccessWithDashMax(at(1.4f, 0), 5, false), 1 - std::pow(0.75, 6), 1e-3);
  }
}

// Standing still with his back to the ball, an opponent turns round on the
// spot in one turn: the ball 1.5308 in front of him then is tackled with
// 1 - (1.5308 / 2)^6 = 0.79896, just above the 0.79876 that counts.
TEST(DribbleReach, AnOpponentWithHisBackToTheBallTacklesFromWhereHeStands) {
  WorldState w;
  w.cycle(100).self({0, 0}).body(0).ball({1.3692f, 0});
  w.opponent(5, {2.9f, 0}).body(0);
  Dribble d;
  d.initialize(at(20, 0));
  const double p = d.tackleSuccessWithDashMax(at(1.3692f, 0), 5, false);
  EXPECT_NEAR(p, 0.79896, 1e-4);
  EXPECT_GT(p, TACKLE_SUCC_THR);
}

// Standing still, an opponent whose body was seen turns to the ball only as
// far as one turn goes: running away at 0.4 from a ball 1.5 m behind him,
// one turn takes him 180 / (1 + 5 * 0.4) = 60 degrees round, and none of
// his three places has the ball in front of him. With his body not seen he
// is taken to face it.
TEST(DribbleReach, AnOpponentSeenTurnsToTheBallOnlyAsFarAsOneTurn) {
  for (char seeDetail : {3, 2}) {
    SCOPED_TRACE(int(seeDetail));
    WorldState w;
    w.cycle(100).self({0, 0}).body(0).ball({1.4f, 0});
    w.opponent(5, {2.9f, 0}).body(0).vel({0.4f, 0}).updated(SEE, seeDetail);
    Dribble d;
    d.initialize(at(20, 0));
    const double p = d.tackleSuccessWithDashMax(at(1.4f, 0), 5, false);
    if (seeDetail == 3) {
      EXPECT_LE(p, 0);
    } else {
      EXPECT_GT(p, TACKLE_SUCC_THR);
    }
  }
}

TEST(DribbleReach, OnlyOpponentsSeenNowOrWatchedCount) {
  WorldState w;
  w.cycle(100).self({0, 0}).body(0).ball({1.0f, 0});
  w.opponent(5, {1.6f, 0}).body(180).seen(2);
  Dribble d;
  d.initialize(at(20, 0));
  ASSERT_EQ(d.opponentNO_, 0);  // within 3 m and not seen now
  EXPECT_FALSE(d.canOpponentGetBall(at(1, 0), DRIBBLE_REACH_DIST, false));
  d.opponentNO_ = 5;
  EXPECT_TRUE(d.canOpponentGetBall(at(1, 0), DRIBBLE_REACH_DIST, false));
}

TEST(DribbleReach, NoWatchedOpponentIsNoOpponentAtTheCentre) {
  // The ball next to the centre spot, no opponent anywhere: number 0 must
  // not stand for a player there.
  WorldState().cycle(100).self({0, 0}).body(0).ball({0.3f, 0});
  Dribble d;
  d.initialize(at(20, 0));
  ASSERT_EQ(d.opponentNO_, 0);
  const AbsPosition centre = at(0.1f, 0);
  EXPECT_FALSE(d.canOpponentIthGetBall(0, centre, DRIBBLE_REACH_DIST, false));
  EXPECT_FALSE(d.canOpponentIthGetBallDist(0, centre, DRIBBLE_REACH_DIST, false));
  EXPECT_EQ(d.tackleSuccessWithDashMax(centre, 0, false), 0);
  EXPECT_FALSE(d.canOpponentGetBall(centre, DRIBBLE_REACH_DIST, false));
  EXPECT_FALSE(d.canOpponentJumpOffMe());
  EXPECT_FALSE(d.mislead());
  EXPECT_FALSE(d.misleadPlayer());
}

TEST(DribbleReach, PointSafetyByConfidenceAndDistance) {
  // A ball 10 m away; an opponent standing on it.
  struct Case {
    int seenAgo;
    char conf;
    bool safe;
  };
  const Case cases[] = {{0, GOOD_CONF, false}, {5, GOOD_CONF, false}, {6, GOOD_CONF, true},
                        {3, RECENTLY_SEEN_CONF, true}, {2, RECENTLY_SEEN_CONF, false}};
  for (const Case& c : cases) {
    WorldState w;
    w.cycle(100).self({0, 0}).body(0).ball({0.5f, 0});
    w.opponent(9, {10.3f, 0}).body(180).seen(c.seenAgo);
    Dribble d;
    d.initialize(at(20, 0));
    EXPECT_EQ(d.isPointSafe(at(10, 0), AbsVelocity(0, 0), false, c.conf, false), c.safe)
        << "seen " << c.seenAgo << " conf " << int(c.conf);
  }
}

TEST(DribbleReach, PointSafetyLooksOneDashAhead) {
  // I reach the ball 10 m ahead in 10 cycles; an opponent beyond it facing
  // me, with one cycle of noise, must need more than 11 both from where he
  // stands and after one full dash towards it (a cycle less).
  // Seen 2 cycles ago and running at me at 0.4, his noise is -2 + 2 = 0
  // and is not lowered further for the look one dash ahead: from x 21 he
  // needs 11 cycles from where he stands but 10 one dash on, which is not
  // more than my 10; from x 22 12 and 11.
  // Seen 1 cycle ago his body is not trusted: a turn and then 1 m a cycle,
  // and his noise stays 1 for both looks: from x 21.4 he needs 1 + 11 from
  // where he stands and 1 + 10 one dash on, from 21.9 12 both. Facing away,
  // seen now, his dash takes him off and where he stands decides: a turn
  // and ten dashes cover 10.3 - 1.085 but not 10.9 - 1.085.
  struct Case {
    float oppX;
    bool safe;
    int seenAgo = 0;
    float oppVx = 0;
    float body = 180;
  };
  for (const Case& c : {Case{22, false}, Case{23, true}, Case{21, false, 2, -0.4f},
                        Case{22, true, 2, -0.4f}, Case{21.4f, false, 1}, Case{21.9f, true, 1},
                        Case{20.3f, false, 0, 0, 0}, Case{20.9f, true, 0, 0, 0}}) {
    SCOPED_TRACE(testing::Message() << c.oppX << " seen " << c.seenAgo << " ago, body "
                                    << c.body);
    WorldState w;
    w.cycle(100).self({0, 0}).body(0).ball({0.5f, 0});
    w.opponent(9, {c.oppX, 0}).body(c.body).vel({c.oppVx, 0}).seen(c.seenAgo);
    Dribble d;
    d.initialize(at(20, 0));
    EXPECT_EQ(d.isPointSafe(at(10, 0), AbsVelocity(0, 0), false, GOOD_CONF, false), c.safe);
  }
}

TEST(DribbleReach, MyCyclesToABallInReachCountFromOneStepOn) {
  // Standing at the centre facing +x. A ball within reach next cycle is
  // counted from one dash (or turn) on: 0 when it is still within reach
  // then, else the cycles from there plus that step. Rolling on at 1 from
  // x 0.9 it is at 1.9 (0.94) after the step, my dash takes me to 0.6 (0.24)
  // and full dashes along the body meet it within 0.81 after 5 more cycles
  // (ball 6.069, me 5.336); one cycle later counts one more.
  struct Case {
    const char* what;
    float ballX, ballVx;
    bool turnDash, next;
    int cycles;
  };
  const Case cases[] = {
      {"resting 0.5 ahead: still in reach after the dash", 0.5f, 0, false, false, 0},
      {"resting 0.9 ahead: still in reach after the turn", 0.9f, 0, true, false, 0},
      {"rolling away at 1", 0.9f, 1, false, false, 6},
      {"rolling away at 1, a cycle later", 0.9f, 1, false, true, 7},
      // A cycle later, resting behind me: my dash takes me to 0.6, and the
      // ball stays in reach within 1.085 - 0.08 = 1.005 of me. Out of it,
      // the run back counts from where I stand now, within 0.81 of the
      // ball already: 1 cycle, 3 with the two steps.
      {"resting behind, 1.0046 from where the dash takes me", -0.4046f, 0, false, true, 0},
      {"resting behind, 1.0054 from where the dash takes me", -0.4054f, 0, false, true, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WorldState().cycle(100).self({0, 0}).body(0).ball({c.ballX, 0}, {c.ballVx, 0});
    Dribble d;
    d.initialize(at(20, 0));
    EXPECT_EQ(d.calculateMyCycles(at(c.ballX, 0), AbsVelocity(c.ballVx, 0), c.turnDash, c.next),
              c.cycles);
  }
  // Rolling off sideways at 0.3 from (0.3, 0.8), it is 1.1 aside after my
  // dash, out of reach and off my body line: the run to it counts the two
  // turns my speed of 0.24 then needs (102 degrees at an inertia of 2.2
  // is more than one turn's 180), from where I coast to in them, 0.336
  // on. Dashing then, I meet it within 0.81 in 4 cycles (two turns, two
  // dashes, ball at 2.13 aside), 5 with the step.
  for (const float side : {1.0f, -1.0f}) {
    SCOPED_TRACE(side);
    WorldState().cycle(100).self({0, 0}).body(0).ball({0.3f, 0.8f * side}, {0, 0.3f * side});
    Dribble d;
    d.initialize(at(20, 0));
    EXPECT_EQ(d.calculateMyCycles(at(0.3f, 0.8f * side), AbsVelocity(0, 0.3f * side), false, false),
              5);
  }
}

TEST(DribbleReach, NoiseCyclesOfAnOpponent) {
  // The ball about to roll along +x; the cycles an opponent's estimate is
  // trusted less (or more, when negative).
  struct Case {
    const char* what;
    bool turnDash;
    float body, speed;
    char seeDetail;
    int tackledAgo;  // 0: no tackle
    int seenAgo;
    int noise;
    float ballDir = 0;  // the way the ball is about to roll
  };
  const Case cases[] = {
      {"a turn-and-dash plan", true, 0, 0, 3, 0, 0, -1},
      {"tackled 4 cycles ago: 6 more frozen", false, 0, 0, 3, 4, 0, -6},
      {"tackled 10 cycles ago: free again", false, 0, 0, 3, 10, 0, 1},
      {"facing 170 off, standing: one turn", false, 170, 0, 3, 0, 0, 1},
      // At 0.3 the turn needs 2.5 times the moment: 250 for 100 degrees.
      {"facing 100 off, moving: two turns", false, 100, 0.3f, 3, 0, 0, 0},
      {"facing the ball's way, moving", false, 10, 0.3f, 3, 0, 0, 1},
      {"moving, body not seen", false, 100, 0.3f, 2, 0, 0, 1},
      {"moving, seen last cycle", false, 100, 0.3f, 3, 0, 1, 0},
      {"seen 3 cycles ago", false, 100, 0.3f, 3, 0, 3, -1},
      // His turn is measured from his body to the ball's way, not from +x.
      {"ball along +y, facing it, moving", false, 90, 0.3f, 3, 0, 0, 1, 90},
      {"ball along -y, facing it, moving", false, -90, 0.3f, 3, 0, 0, 1, -90},
      {"ball along -y, facing +y, moving", false, 90, 0.3f, 3, 0, 0, 0, -90},
      {"ball along +y, facing -y, moving", false, -90, 0.3f, 3, 0, 0, 0, 90},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WorldState w;
    w.cycle(100).self({0, 0}).body(0).ball({0.5f, 0});
    w.opponent(4, {5, 0}).body(c.body).vel({0, c.speed}).seen(c.seenAgo).updated(SEE, c.seeDetail);
    if (c.tackledAgo > 0) w.tackled(c.tackledAgo);
    Dribble d;
    const double a = c.ballDir * M_PI / 180;
    const AbsVelocity ballVel(std::cos(a), std::sin(a));
    EXPECT_EQ(d.calculateNoiseCycles(c.turnDash, 4, ballVel), c.noise);
  }
}

TEST(DribbleReach, AssumedStartStateOfAnOpponent) {
  // The ball at the centre rolling along +x at 1 (at x 1 after one cycle, 1.94
  // after two); I stand at (-4, 0). The opponent faces -y at rest, so his
  // dash of 10 puts him 0.06 further down: from (0, -d + 0.06) to Q = (0, -d).
  // NAN as the expected facing: his own body (-90) and the velocities left as
  // given.
  struct Case {
    const char* what;
    UpdateType kind;
    char seeDetail;
    float speed;
    bool oppBlock, kicked;
    float d;
    AbsCoordinates faces;
  };
  const float keeps = NAN;
  const Case cases[] = {
      {"seen now", SEE, 3, 0, false, false, 3, {keeps, 0}},
      {"merged unnamed, moving", UNKNOWN_RECOGNITION, 3, 0.3f, false, false, 3, {keeps, 0}},
      {"merged unnamed, just over 0.21", UNKNOWN_RECOGNITION, 3, 0.22f, false, false, 3,
       {keeps, 0}},
      {"merged unnamed, 0.2: the ball in 2", UNKNOWN_RECOGNITION, 3, 0.2f, false, false, 3,
       {1.94f, 0}},
      {"merged unnamed, slow, far: the ball in 2", UNKNOWN_RECOGNITION, 3, 0, false, false, 3,
       {1.94f, 0}},
      {"heard, 2 m: the ball in 1", HEAR, 3, 0, false, false, 2, {1, 0}},
      {"heard, 1 m: the ball now", HEAR, 4, 0, false, false, 1, {0, 0}},
      {"blocking: me", HEAR, 3, 0, true, false, 3, {-4, 0}},
      {"blocking after my kick: still me", HEAR, 3, 0, true, true, 3, {-4, 0}},
      {"after my kick: the ball before it", HEAR, 3, 0, false, true, 3, {3, 1}},
      {"body not seen: the ball now", SEE, 2, 0, false, false, 3, {0, 0}},
      {"body not seen, after my kick", SEE, 2, 0, true, true, 3, {3, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WorldState w;
    w.cycle(100).self({-4, 0}).body(0).ball({0, 0}, {1, 0});
    // Moving along x he starts as far behind as he moves: Q stays (0, -d).
    w.opponent(6, {-c.speed, -c.d + 0.06f}).body(-90).vel({c.speed, 0});
    w.updated(c.kind, c.seeDetail);
    situation.prevBallPos = at(3, 1);
    if (c.kicked) situation.prevCommand.action = DID_KICK;
    Dribble d;
    float body = 0;
    AbsVelocity forward(7, 7), backward(7, 7);
    Stamina stamina;
    d.getOpponentState(6, body, forward, backward, stamina, c.oppBlock);
    EXPECT_FLOAT_EQ(stamina.stamina, OTHER_PLAYER_STAMINA);
    if (std::isnan(c.faces.x)) {
      EXPECT_FLOAT_EQ(body, -90);
      EXPECT_EQ(forward, AbsVelocity(7, 7));
      continue;
    }
    const float expected = (c.faces - AbsCoordinates(0, -c.d)).angle();
    EXPECT_NEAR(body, expected, 0.05f);
    if (c.seeDetail >= 3) {
      EXPECT_EQ(forward, AbsVelocity(c.speed, 0));
      EXPECT_EQ(backward, AbsVelocity(c.speed, 0));
    } else {
      // Assumed running at the top speed he keeps after one cycle's decay.
      const AbsVelocity run = RelCoordinates(1.2f * 0.4f, expected).polarToCartesian();
      EXPECT_NEAR(forward.x, run.x, 1e-3);
      EXPECT_NEAR(forward.y, run.y, 1e-3);
      EXPECT_NEAR(backward.x, -run.x, 1e-3);
      EXPECT_NEAR(backward.y, -run.y, 1e-3);
    }
  }

  // Merged unnamed at exactly 0.21 (a speed no float holds, so set whole):
  // not above it, he faces the ball in 2 cycles from Q = (0, -3).
  WorldState w;
  w.cycle(100).self({-4, 0}).body(0).ball({0, 0}, {1, 0});
  AbsCoordinates v(0, 0);
  v.x = 0.21;
  w.opponent(6, {-0.21f, -2.94f}).body(-90).vel(v).updated(UNKNOWN_RECOGNITION, 3);
  Dribble d;
  float body = 0;
  AbsVelocity forward, backward;
  Stamina stamina;
  d.getOpponentState(6, body, forward, backward, stamina, false);
  EXPECT_NEAR(body, (AbsCoordinates(1.94f, 0) - AbsCoordinates(0, -3)).angle(), 0.05f);
}

// After a collision with the ball, a kick is replaced only when the ball
// came at me faster than 0.15: the dash scan from 100 down in steps of 10 to
// -90 takes the first power that keeps me within 1.085 - 0.15 = 0.935 both
// of where the ball lies plus its velocity before and of where it coasts.
// Standing still, a dash of p moves me 0.006 p along my body.
TEST(DribbleFrame, CollisionCorrectionScansTheDashesDown) {
  const float kicked = 0;  // the kick stays
  struct Case {
    const char* what;
    AbsCoordinates ball, vel, prevVel;  // along my body
    float power;
    bool turned = true;  // also facing +y and -y
  };
  const Case cases[] = {
      {"came at 0.15: too slow", {0.5f, 0}, {0, 0}, {0.15f, 0}, kicked, false},
      {"came at 0.149: too slow", {0.5f, 0}, {0, 0}, {0.149f, 0}, kicked},
      // Both points 0.5 and 0.66 ahead are near the full dash's 0.6.
      {"came at 0.16", {0.5f, 0}, {0, 0}, {0.16f, 0}, 100},
      {"came at 0.3", {0.5f, 0}, {0, 0}, {0.3f, 0}, 100},
      // Came back at 0.9: 0.4 behind me and 0.5 ahead; 90 to 0.54 is 0.94
      // from the one behind, 80 to 0.48 the first to keep both.
      {"came back at 0.9", {0.5f, 0}, {0, 0}, {-0.9f, 0}, 80},
      // Rolling away behind me to 1.445 behind, 0.8 behind plus the velocity
      // before: only the last power, a backward dash to 0.54 behind, keeps
      // it (0.48 behind is 0.965 from it).
      {"rolling away behind me", {-0.3f, 0}, {-1.145f, 0}, {-0.5f, 0}, -90},
  };
  for (const Case& c : cases) {
    for (const float body : {0.0f, 90.0f, -90.0f}) {
      if (body != 0 && !c.turned) continue;
      SCOPED_TRACE(testing::Message() << c.what << ", body " << body);
      WorldState().cycle(100).self({0, 0}).body(body).ball(c.ball.rotate(body), c.vel.rotate(body));
      situation.isCollision = true;
      situation.prevBallVel = c.prevVel.rotate(body);
      Dribble d;
      Command kick;
      kick.action = DID_KICK;
      kick.power = 30;
      d.command_ = kick;
      d.correctCollision();
      if (c.power == kicked) {
        EXPECT_EQ(d.command_.action, DID_KICK);
        EXPECT_EQ(d.command_.power, 30);
      } else {
        EXPECT_EQ(d.command_.action, DID_DASH);
        EXPECT_NEAR(d.command_.power, c.power, 1e-4);
      }
    }
  }
}

// A kick that keeps the ball before a turn: the turn clock moves on to now
// when it was set in the cycle before, not when it is older.
TEST(DribbleFrame, TheTurnClockMovesOnOnlyFromTheCycleBefore) {
  struct Case {
    int time, expected;
  };
  for (const Case& c : {Case{99, 100}, Case{98, 98}, Case{100, 100},
                        Case{DRIBBLE_TURN_STARTED, DRIBBLE_TURN_STARTED}}) {
    SCOPED_TRACE(c.time);
    WorldState().cycle(100).self({0, 0}).body(0).ball({0.5f, 0.4f}, {0, 0.7f});
    Dribble d;
    d.time_ = c.time;
    Command com;
    ASSERT_TRUE(d.run(com, at(5, 8.66f), false));
    ASSERT_EQ(com.action, DID_KICK);
    EXPECT_EQ(d.time_, c.expected);
  }
}

}  // namespace

namespace {

TEST(DribbleFrame, RunCopiesThePlanAndReportsIt) {
  struct Case {
    const char* what;
    AbsCoordinates me, ball, ballVel;
    AbsPosition target;
    bool result;
    Actions action;
  };
  const Case cases[] = {
      {"ball rolling on beside me in mid-field", {0, 0}, {0.6f, 0.4f}, {0.7f, 0}, at(30, 0), true,
       DID_DASH},
      {"target far off the body: a turn first", {0, 0}, {0.5f, 0}, {0, 0}, at(0, 30), true,
       DID_TURN},
      // Running at the end line, the ball is kicked so that it stays in.
      {"ball running at the end line", {50.5f, 0}, {51.1f, 0.4f}, {1.6f, 0}, at(60, 0), true,
       DID_KICK},
  };
  for (const Case& c : cases) {
    WorldState().cycle(100).self(c.me).body(0).ball(c.ball, c.ballVel);
    Dribble d;
    Command com;
    EXPECT_EQ(d.run(com, at(static_cast<float>(c.target.x), static_cast<float>(c.target.y)),
                    false),
              c.result)
        << c.what;
    EXPECT_EQ(d.dribbleValue, c.result) << c.what;
    EXPECT_EQ(com.action, c.action) << c.what;
    EXPECT_EQ(com.action, d.getDribbleCommand().action) << c.what;
    if (c.result) {
      EXPECT_TRUE(configurationData.fieldRect.isWithin(d.ballNextPosition_)) << c.what;
    }
  }
}

// Whatever the plan, a dribble after which the ball lies outside the field
// (edges included) is no dribble: both goal lines and both touch lines, the
// ball coasting one cycle on from where it is.
TEST(DribbleFrame, ABallThatLeavesTheFieldIsNoDribble) {
  struct Case {
    const char* what;
    AbsCoordinates me;
    float body;
    AbsCoordinates ball, ballVel;
    AbsPosition target;
    bool result;
  };
  const Case cases[] = {
      {"their goal line, +y: to x 52.3", {51, 0}, 0, {51.6f, 0.4f}, {0.7f, 0}, at(60, 0), true},
      {"their goal line, +y: to x 52.6", {51.2f, 0}, 0, {51.8f, 0.4f}, {0.8f, 0}, at(60, 0), false},
      {"their goal line, -y: to x 52.3", {51, 0}, 0, {51.6f, -0.4f}, {0.7f, 0}, at(60, 0), true},
      {"their goal line, -y: to x 52.6", {51.2f, 0}, 0, {51.8f, -0.4f}, {0.8f, 0}, at(60, 0),
       false},
      {"our goal line: to x -52.3", {-51, 0}, 180, {-51.6f, 0.4f}, {-0.7f, 0}, at(-60, 0), true},
      {"our goal line: to x -52.6", {-51.2f, 0}, 180, {-51.8f, 0.4f}, {-0.8f, 0}, at(-60, 0),
       false},
      {"+y touch line: to y 33.9", {10, 33.2f}, 90, {10.4f, 33.6f}, {0, 0.3f}, at(10, 40), true},
      {"+y touch line: to y 34.1", {10, 33.2f}, 90, {10.4f, 33.6f}, {0, 0.5f}, at(10, 40), false},
      {"-y touch line: to y -33.9", {10, -33.2f}, -90, {10.4f, -33.6f}, {0, -0.3f}, at(10, -40),
       true},
      {"-y touch line: to y -34.1", {10, -33.2f}, -90, {10.4f, -33.6f}, {0, -0.5f}, at(10, -40),
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WorldState().cycle(100).self(c.me).body(c.body).ball(c.ball, c.ballVel);
    Dribble d;
    Command com;
    EXPECT_EQ(d.run(com, c.target, false), c.result);
    EXPECT_EQ(d.dribbleValue, c.result);
  }
}

}  // namespace
