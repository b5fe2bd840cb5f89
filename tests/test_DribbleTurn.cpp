// Turning with the ball, misleading and holding it.
#include <gtest/gtest.h>

#include <cmath>

#include "ConfigurationData.h"
#include "Situation.h"
#include "SmartSkills.h"
#include "Utility.h"
#include "WorldModel.h"
#include "WorldState.h"

namespace {

AbsPosition at(float x, float y) { return AbsPosition(AbsCoordinates(x, y)); }

// A target `dist` from `from` at `deg` degrees.
AbsPosition towards(AbsCoordinates from, float dist, float deg) {
  return at(static_cast<float>(from.x + dist * std::cos(deg * M_PI / 180)),
            static_cast<float>(from.y + dist * std::sin(deg * M_PI / 180)));
}

const int NOW = 100;
const int ANY = 12345;  // time_ not checked

TEST(DribbleTurn, TurnThresholdsWithAndWithoutATurnLastCycle) {
  struct Case {
    const char* what;
    AbsCoordinates me;
    float body;
    AbsPosition target;
    int time;  // time_ before the call
    bool opponentClose;
    bool turn;
    int timeAfter;
    float speed = 0;  // along my body
  };
  const Case cases[] = {
      {"5 off, slow, mid-field", {0, 0}, 0, towards({0, 0}, 10, 5), DRIBBLE_TURN_UNSET, false,
       false, DRIBBLE_TURN_ALIGNED},
      {"5 off, set last cycle", {0, 0}, 0, towards({0, 0}, 10, 5), NOW - 1, false, false,
       NOW - 1},
      {"5 off, set two cycles ago", {0, 0}, 0, towards({0, 0}, 10, 5), NOW - 2, false, false,
       DRIBBLE_TURN_ALIGNED},
      {"20 off, 10 m: above 13.2", {0, 0}, 0, towards({0, 0}, 10, 20), NOW - 1, false, true,
       NOW},
      // At 10 m the threshold is 15 - 8 e^-1.5 = 13.215.
      {"13.35 off, 10 m", {0, 0}, 0, towards({0, 0}, 10, 13.35f), NOW - 1, false, true, NOW},
      {"13.1 off, 10 m", {0, 0}, 0, towards({0, 0}, 10, 13.1f), NOW - 1, false, false, NOW},
      {"13.35 off facing +y", {0, 0}, 90, towards({0, 0}, 10, 103.35f), NOW - 1, false, true,
       NOW},
      {"13.1 off facing -y", {0, 0}, -90, towards({0, 0}, 10, -76.9f), NOW - 1, false, false,
       NOW},
      // Exactly 30 off is not yet far off: the turn is no fresh start.
      {"30 off", {0, 0}, 30, at(10, 0), NOW - 1, false, true, NOW},
      {"20 off after being far off", {0, 0}, 0, towards({0, 0}, 10, 20), DRIBBLE_TURN_UNSET,
       false, true, DRIBBLE_TURN_STARTED},
      {"10 off, turned last cycle", {0, 0}, 0, towards({0, 0}, 10, 10), NOW - 1, false, false,
       NOW},
      {"10 off, no turn lately", {0, 0}, 0, towards({0, 0}, 10, 10), NOW - 5, false, true, NOW},
      // Moving faster than 0.15, 8 degrees count as aligned; slower, 6.
      {"6.3 off, at rest", {0, 0}, 0, towards({0, 0}, 10, 6.3f), NOW - 5, false, true, NOW},
      {"7 off, moving at 0.15", {0, 0}, 0, towards({0, 0}, 10, 7), NOW - 5, false, true, NOW,
       0.15f},
      {"7.6 off, moving at 0.16", {0, 0}, 0, towards({0, 0}, 10, 7.6f), NOW - 5, false, false,
       DRIBBLE_TURN_ALIGNED, 0.16f},
      {"7.6 off, moving", {0, 0}, 0, towards({0, 0}, 10, 7.6f), NOW - 5, false, false,
       DRIBBLE_TURN_ALIGNED, 0.3f},
      {"8.3 off, moving", {0, 0}, 0, towards({0, 0}, 10, 8.3f), NOW - 5, false, true, NOW, 0.3f},
      {"8.3 off, moving, facing -y", {0, 0}, -90, towards({0, 0}, 10, -98.3f), NOW - 5, false,
       true, NOW, 0.3f},
      {"40 off: a turn from far off", {0, 0}, 0, towards({0, 0}, 10, 40), NOW - 1, false, true,
       DRIBBLE_TURN_STARTED},
      {"30.5 off above: already far off", {0, 0}, 30.5f, at(10, 0), NOW - 1, false, true,
       DRIBBLE_TURN_STARTED},
      {"30.5 off below: already far off", {0, 0}, -30.5f, at(10, 0), NOW - 1, false, true,
       DRIBBLE_TURN_STARTED},
      {"opponent at my shoulder", {0, 0}, 0, towards({0, 0}, 10, 40), NOW - 5, true, false, ANY},
      {"facing their end line at 51", {51, 0}, 0, at(52.5f, 0.13f), NOW - 1, false, true, ANY},
      {"facing their end line, target straight ahead", {51, 0}, 0, at(52.5f, 0), NOW - 1, false,
       false, ANY},
      // 5 off with no turn lately: aligned enough only short of x 50.5.
      {"5 off at x 50.4", {50.4f, 0}, 0, at(52.5f, 0.1837f), NOW - 5, false, false, ANY},
      {"5 off at x 50.5", {50.5f, 0}, 0, at(52.5f, 0.175f), NOW - 5, false, true, ANY},
      {"facing our end line at -51", {-51, 0}, 180, at(-52.5f, -0.13f), NOW - 1, false, true,
       ANY},
      // Near the side line a body aimed 8 degrees towards it meets it 7.1 m on;
      // 5 degrees, 11.4 m on: no call to turn (the target is 3.8 below level).
      {"8 towards the side line at y 33", {0, 33}, 8, at(30, 31), NOW - 1, false, true, ANY},
      {"5 towards the side line at y 33", {0, 33}, 5, at(30, 31), NOW - 1, false, false, ANY},
      {"8 towards the side line at y -33", {0, -33}, -8, at(30, -31), NOW - 1, false, true, ANY},
      {"5 towards the side line at y -33", {0, -33}, -5, at(30, -31), NOW - 1, false, false,
       ANY},
      // The bound of 10 m: 5.77 degrees meet the line 9.9 m on, 5.65 10.1 m on.
      {"5.77 towards the side line at y 33", {0, 33}, 5.77f, at(30, 31), NOW - 1, false, true,
       ANY},
      {"5.65 towards the side line at y 33", {0, 33}, 5.65f, at(30, 31), NOW - 1, false, false,
       ANY},
      {"5.77 towards the side line at y -33", {0, -33}, -5.77f, at(30, -31), NOW - 1, false,
       true, ANY},
      {"5.65 towards the side line at y -33", {0, -33}, -5.65f, at(30, -31), NOW - 1, false,
       false, ANY},
  };
  for (const Case& c : cases) {
    WorldState w;
    w.cycle(NOW).self(c.me).body(c.body).vel(RelCoordinates(c.speed, c.body).polarToCartesian());
    w.ball(towards(c.me, 0.5f, c.body));
    if (c.opponentClose) w.opponent(4, towards(c.me, 1.0f, c.body - 90)).body(90);
    Dribble d;
    d.initialize(c.target);
    d.time_ = c.time;
    EXPECT_EQ(d.turnWithBall(d.targetPoint_, false), c.turn) << c.what;
    if (c.turn) {
      EXPECT_EQ(d.command_.action, DID_TURN) << c.what;
    }
    if (c.timeAfter != ANY) {
      EXPECT_EQ(d.time_, c.timeAfter) << c.what;
    }
  }
}

// Towards their goal a larger difference counts as aligned: 13 degrees from
// x 16 to 37 within 15 of the axis, 16 beyond x 37 even in danger (where the
// first test allows only 6). No turn lately, so any difference above 4 not
// counted as aligned is turned.
TEST(DribbleTurn, WiderAlignmentTowardsTheirGoal) {
  struct Case {
    const char* what;
    AbsCoordinates me;
    float off;
    bool danger, turn;
  };
  const Case cases[] = {
      {"10 off at x 20", {20, 5}, 10, false, false},
      {"14 off at x 20", {20, 5}, 14, false, true},
      {"10 off at x 15", {15, 5}, 10, false, true},
      {"10 off at x 20, 16 from the axis", {20, 16}, 10, false, true},
      {"15.5 off at x 40, in danger", {40, 5}, 15.5f, true, false},
      {"17 off at x 40, in danger", {40, 5}, 17, true, true},
  };
  for (const float side : {1.0f, -1.0f}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << c.what << ", side " << side);
      const AbsCoordinates me(c.me.x, c.me.y * side);
      WorldState w;
      w.cycle(NOW).self(me).body(0);
      w.ball(towards(me, 0.5f, 0));
      situation.inStateDanger = c.danger;
      Dribble d;
      d.initialize(towards(me, 10, c.off * side));
      d.time_ = NOW - 5;
      EXPECT_EQ(d.turnWithBall(d.targetPoint_, false), c.turn);
      if (c.turn) continue;
      EXPECT_EQ(d.time_, DRIBBLE_TURN_ALIGNED);
      // Aligned, a turn two cycles ago is forgotten, last cycle's is kept.
      for (int ago : {2, 1}) {
        Dribble again;
        again.initialize(towards(me, 10, c.off * side));
        again.time_ = NOW - ago;
        EXPECT_FALSE(again.turnWithBall(again.targetPoint_, false)) << ago;
        EXPECT_EQ(again.time_, ago == 2 ? DRIBBLE_TURN_ALIGNED : NOW - 1) << ago;
      }
    }
  }
}

// Turning to dash: only a difference beyond the threshold (or a small one
// with no turn lately) is turned; else nothing is planned.
TEST(DribbleTurn, TurnDashTurnsOnlyBeyondTheThreshold) {
  struct Case {
    const char* what;
    float body, off;
    DribbleType type;
  };
  const Case cases[] = {
      {"facing +y, 10 off", 90, 10, DT_EMPTY},
      {"facing +y, 20 off", 90, 20, DT_TD_TURN},
      {"facing -y, 10 off", -90, -10, DT_EMPTY},
      {"facing -y, 20 off", -90, -20, DT_TD_TURN},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WorldState w;
    w.cycle(NOW).self({0, 0}).body(c.body).ball(towards({0, 0}, 0.5f, c.body));
    Dribble d;
    d.initialize(towards({0, 0}, 10, c.body + c.off));
    d.time_ = NOW - 1;
    d.turnWithBall(d.targetPoint_, true);
    EXPECT_EQ(d.dribbleType_, c.type);
  }
}

// Before their goal (x beyond 37 within 15 of the axis) the turn dash, like
// the plain turn, counts up to 16 degrees as aligned, but only out of danger:
// in danger, or just short of x 37, 6 at rest. No turn lately, so a
// difference not counted as aligned is turned; the ball rolls the
// dribble's way, so the turn dash can follow it. Both wings.
TEST(DribbleTurn, TurnDashAlignsWiderBeforeTheirGoalOnlyOutOfDanger) {
  struct Case {
    const char* what;
    float x, off;
    bool danger, turn;
  };
  const Case cases[] = {
      {"10 off at x 40", 40, 10, false, false},       {"15.5 off at x 40", 40, 15.5f, false, false},
      {"16.5 off at x 40", 40, 16.5f, false, true},   {"10 off at x 40, in danger", 40, 10, true, true},
      {"10 off at x 36.5", 36.5f, 10, false, true},
  };
  for (const float side : {1.0f, -1.0f}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << c.what << ", side " << side);
      const AbsCoordinates me(c.x, 5 * side);
      WorldState w;
      w.cycle(NOW).self(me).body(0).ball(towards(me, 0.5f, 0),
                                         RelCoordinates(0.3f, c.off * side).polarToCartesian());
      situation.inStateDanger = c.danger;
      Dribble d;
      d.initialize(towards(me, 10, c.off * side));
      d.time_ = NOW - 5;
      EXPECT_EQ(d.turnWithBall(d.targetPoint_, true), c.turn);
      EXPECT_EQ(d.dribbleType_ == DT_TD_TURN, c.turn);
      if (!c.turn) {
        EXPECT_EQ(d.time_, DRIBBLE_TURN_ALIGNED);
      }
    }
  }
  situation.inStateDanger = false;
}

// A fresh turn dash turns to the way the ball rolls; right after a turn-dash
// turn or kick it keeps the turn to the target. Standing, the moment is the
// angle.
TEST(DribbleTurn, TurnDashFollowsTheBallUnlessItJustTurnedOrKicked) {
  struct Case {
    float body, off;  // the target's direction from my body; the ball rolls at half of it
    DribbleType last;
    float moment;
  };
  const Case cases[] = {{90, 20, DT_EMPTY, 10},   {90, 20, DT_TD_TURN, 20},   {90, 20, DT_TD_KICK, 20},
                        {-90, -20, DT_EMPTY, -10}, {-90, -20, DT_TD_TURN, -20}, {-90, -20, DT_TD_KICK, -20}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "body " << c.body << ", last " << c.last);
    WorldState w;
    w.cycle(NOW).self({0, 0}).body(c.body).ball(
        towards({0, 0}, 0.5f, c.body), RelCoordinates(0.5f, c.body + c.off / 2).polarToCartesian());
    Dribble d;
    d.initialize(towards({0, 0}, 10, c.body + c.off));
    d.time_ = NOW - 1;
    d.lastDribbleType_ = c.last;
    EXPECT_TRUE(d.turnWithBall(d.targetPoint_, true));
    EXPECT_EQ(d.command_.action, DID_TURN);
    EXPECT_NEAR(d.command_.dir, c.moment, 0.05);
  }
}

// The turn-dash run goes on only where a turn is due; with nothing planned
// it gives up. A turn it plans is the cycle's command; where the ball does not
// run the dribble's way there is no turn, and the kick that follows needs a
// plan of three cycles or more, which a tired player (plans of two) lacks.
TEST(DribbleTurn, TurnDashRunActsOnlyWhereATurnIsDue) {
  struct Case {
    float body, off;
    bool acts;
    float stamina = 4000;
    float ballSpeed = 0;  // along the dribble's way
  };
  const Case cases[] = {{90, 10, false},          {90, 20, true},           {-90, -10, false},
                        {-90, -20, true},         {90, 20, false, 1400},    {-90, -20, false, 1400},
                        {90, 20, true, 1400, 0.5f}, {-90, -20, true, 1400, 0.5f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "body " << c.body << ", off " << c.off << ", stamina "
                                    << c.stamina << ", ball " << c.ballSpeed);
    WorldState w;
    w.cycle(NOW).self({0, 0}).body(c.body).stamina(c.stamina)
        .ball(towards({0, 0}, 0.5f, c.body), RelCoordinates(c.ballSpeed, c.body + c.off).polarToCartesian());
    Dribble d;
    d.initialize(towards({0, 0}, 10, c.body + c.off));
    d.time_ = NOW - 1;
    EXPECT_EQ(d.runSpecial(), c.acts);
    if (c.ballSpeed > 0) {
      EXPECT_EQ(d.command_.action, DID_TURN);
    }
  }
}

TEST(DribbleTurn, BallThatWouldLeaveIsKeptBeforeTheTurn) {
  // Standing still, a turn of 60 degrees wanted. A ball that will be as far
  // as kickableArea - 0.1 from me next cycle (at rest: the keep distance),
  // or farther, would be lost while I turn, so this cycle kicks (or stops)
  // it and the turn waits in the next command; a nearer one lets me turn.
  const float keep = configurationData.kickableArea - 0.1f;
  struct Case {
    const char* what;
    AbsCoordinates ball, vel;
    Actions action;
  };
  const Case cases[] = {
      {"rolling away across me", {0.5f, 0.4f}, {0, 0.7f}, DID_KICK},
      {"resting at the keep distance", {keep, 0}, {0, 0}, DID_KICK},
      {"resting just inside it", {0.95f, 0}, {0, 0}, DID_TURN},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WorldState w;
    w.cycle(NOW).self({0, 0}).body(0).ball(c.ball, c.vel);
    Dribble d;
    d.initialize(towards({0, 0}, 10, 60));
    EXPECT_TRUE(d.turnWithBall(d.targetPoint_, false));
    EXPECT_EQ(d.command_.action, c.action);
    if (c.action == DID_KICK) {
      EXPECT_EQ(d.nextCommand_.action, DID_TURN);
    }
  }
  // Too far to stop (beyond kickableArea - 0.28), the ball is kicked close
  // to my body on its own side of the dribble's way, wherever I stand: here
  // on the right of the 60 degrees.
  for (AbsCoordinates me : {AbsCoordinates(0, 0), AbsCoordinates(-20, 20), AbsCoordinates(20, -20)}) {
    SCOPED_TRACE(testing::Message() << "me at " << me.x << ", " << me.y);
    WorldState w;
    w.cycle(NOW).self(me).body(0).ball(
        {static_cast<float>(me.x) + 0.6f, static_cast<float>(me.y) + 0.6f}, {0, 0.3f});
    Dribble d;
    d.initialize(towards(me, 10, 60));
    EXPECT_TRUE(d.turnWithBall(d.targetPoint_, false));
    ASSERT_EQ(d.command_.action, DID_KICK);
    EXPECT_EQ(d.nextCommand_.action, DID_TURN);
    const AbsPosition from(me);
    EXPECT_LT(dirNormalize(static_cast<float>((d.ballNextPosition_ - from).angle()) - 60), 0);
  }
}

TEST(DribbleHold, HoldDurationCountsDownFromTheFirstHold) {
  // One opponent straight behind me and close: no ambush quadrant, so the
  // ball is held away from him.
  WorldState w;
  w.cycle(NOW).self({0, 0}).body(0).ball({0.5f, 0});
  w.opponent(3, {-1.5f, 0}).body(0);
  situation.holdBallDuration = -1000;
  const float expected[] = {0, -1, -2};
  for (float e : expected) {
    Dribble d;
    d.initialize(at(30, 0));
    ASSERT_EQ(d.opponentNO_, 3);
    EXPECT_TRUE(d.misleadPlayer());
    EXPECT_EQ(d.dribbleType_, DT_HOLD_BALL);
    EXPECT_EQ(d.command_.action, DID_KICK);
    EXPECT_FLOAT_EQ(situation.holdBallDuration, e);
    // The held ball stays out of his tackle.
    EXPECT_LT(d.tackleSuccessWithDashMax(d.ballNextPosition_, 3, false), TACKLE_SUCC_THR);
  }
}

TEST(DribbleHold, HoldPointOnACircleRoundMeAwayFromTheWatchedOpponent) {
  // Standing still at the centre facing +x, the ball resting at (0.5, 0),
  // one opponent seen. The ball is kicked to kickableArea - margin from me:
  // margin 0.18, less by a fifth of how much nearer than 1.05 he is, but
  // not below 0.12. The points are tried from square to him round to
  // straight away, and the search ends at the first he tackles with at most
  // 0.55. Opponent at (-2, 0.8) facing +x: the first point, square on the
  // left at 68.2 degrees (0.336, 0.840), is still tackled with
  // 1 - (1.736/2)^6 = 0.572 after his dash to (-1.4, 0.8), so the search
  // goes on to the one square on the right (-0.336, -0.840), out of his
  // reach. Mirrored, that one is the first tried and taken.
  const float nan = NAN;
  struct Case {
    const char* what;
    AbsCoordinates opponent;
    float body, radius;
    AbsCoordinates point;  // nan: only its distance is told
  };
  const Case cases[] = {
      {"2.15 m: 0.57 is not low enough", {-2, 0.8f}, 0, 0.905f, {-0.336f, -0.840f}},
      {"2.15 m, mirrored: the first point", {-2, -0.8f}, 0, 0.905f, {-0.336f, 0.840f}},
      {"1 m behind: margin 0.17", {-1, 0}, 90, 0.915f, {nan, nan}},
      {"1 m to the left: margin 0.17", {0, 1}, -90, 0.915f, {nan, nan}},
      {"0.7 m: the least margin 0.12", {-0.7f, 0}, 90, 0.965f, {nan, nan}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WorldState w;
    w.cycle(NOW).self({0, 0}).body(0).ball({0.5f, 0});
    w.opponent(3, c.opponent).body(c.body);
    Dribble d;
    d.initialize(at(30, 0));
    ASSERT_EQ(d.opponentNO_, 3);
    EXPECT_TRUE(d.findSafeBallPosition(0));
    ASSERT_EQ(d.command_.action, DID_KICK);
    EXPECT_NEAR(d.ballNextPosition_.dist(at(0, 0)), c.radius, 0.002);
    if (!std::isnan(c.point.x)) {
      EXPECT_LT(d.ballNextPosition_.dist(at(c.point.x, c.point.y)), 0.002);
    }
  }
}

TEST(DribbleHold, HoldPointRefusedWhenTheOtherNearOpponentReachesIt) {
  // As above, the watched opponent at (-2, -0.8 s) leaves the first point
  // square on my side, (-0.336, 0.840 s). A second opponent 2.24 m off (next
  // to me, but farther than the watched one) facing that point from
  // (-1, 2 s) is 1.34 from it, within reach after his dash; facing away from
  // (1, -2 s) he is 3.1 from it.
  struct Case {
    float x, y, body;
    bool held;
  };
  const Case cases[] = {{-1, 2, -60.2f, false}, {1, -2, -60, true}};
  for (const float s : {1.0f, -1.0f}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << "side " << s << ", other at " << c.x);
      WorldState w;
      w.cycle(NOW).self({0, 0}).body(0).ball({0.5f, 0});
      w.opponent(3, {-2, -0.8f * s}).body(0);
      w.opponent(8, {c.x, c.y * s}).body(c.body * s);
      Dribble d;
      d.initialize(at(30, 0));
      ASSERT_EQ(d.opponentNO_, 3);
      EXPECT_EQ(d.findSafeBallPosition(0), c.held);
      EXPECT_LT(d.ballNextPosition_.dist(at(-0.336f, 0.840f * s)), 0.002);
    }
  }
}

TEST(DribbleHold, AllPointsTriedTheLeastTackleLiesStraightAwayFromHim) {
  // With no bound on the tackle success every point of the circle is tried,
  // straight away from the watched opponent last. He stands 1.2 m behind or
  // ahead of me, the ball between us, facing away: his best is to stand and
  // turn to the ball, and straight away from him, 0.905 (kickableArea -
  // 0.18) beyond me, the ball is 2.105 along his line, the farthest beyond
  // his 2 m tackle: success 1 - (2.105 / 2)^6.
  for (const float s : {1.0f, -1.0f}) {
    SCOPED_TRACE(s);
    WorldState w;
    w.cycle(NOW).self({0, 0}).body(0).ball({0.5f, 0});
    w.opponent(3, {-1.2f * s, 0}).body(s > 0 ? 180 : 0);
    Dribble d;
    d.initialize(at(30, 0));
    ASSERT_EQ(d.opponentNO_, 3);
    float least = INFINIT;
    const AbsPosition p = d.findHoldBallPoint(least, -1.0f);
    EXPECT_LT(p.dist(at((configurationData.kickableArea - 0.18f) * s, 0)), 1e-3);
    EXPECT_NEAR(least, 1 - std::pow(2.105 / 2, 6), 1e-3);
  }
}

TEST(DribbleHold, OpponentJumpsOffMeWhenIStandInHisDash) {
  // The watched opponent at (2, 0): he jumps off me when my next position
  // lies in the box spanned by him and his full-dash point, at least two
  // body sizes (0.6) short of that point.
  struct Case {
    const char* what;
    AbsCoordinates dashEnd, meNext;
    bool jumps;
  };
  const Case cases[] = {
      {"in his dash, 1 short of its end", {0, 0}, {1, 0}, true},
      {"in his dash, 0.65 short of its end", {0, 0}, {0.65f, 0}, true},
      {"in his dash, 0.55 short of its end", {0, 0}, {0.55f, 0}, false},
      {"behind him", {0, 0}, {2.5f, 0}, false},
      {"beyond his dash", {0, 0}, {-0.8f, 0}, false},
      {"off his line, inside the box", {0, 1}, {1.5f, 0.9f}, true},
      {"outside the box", {0, 1}, {1, 1.2f}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WorldState w;
    w.cycle(NOW).self({0, 0}).body(0).ball({0.5f, 0});
    w.opponent(3, {2, 0}).body(180);
    Dribble d;
    d.initialize(at(30, 0));
    ASSERT_EQ(d.opponentNO_, 3);
    d.oppNextPosWithDashMax_ = at(c.dashEnd.x, c.dashEnd.y);
    d.myNextPosition_ = at(c.meNext.x, c.meNext.y);
    EXPECT_EQ(d.canOpponentJumpOffMe(), c.jumps);
    // Where he can jump off me, holding the ball is no use.
    if (c.jumps) {
      EXPECT_FALSE(d.findSafeBallPosition(0));
    }
  }
}

TEST(DribbleHold, AmbushPutsTheBallInTheQuadrantAwayFromTheOpponent) {
  // Quadrants around the body: 1 front left, 2 front right, 3 back right,
  // 4 back left. The ball goes first to the quadrant across from him: 4 for
  // 1, 3 for 2, 2 for 3 and 1 for 4. When a second opponent, 2.4 m off in
  // that quadrant, reaches the ball there, it goes to the second choice: 3
  // for 1, 4 for 2, 4 for 3 and 3 for 4.
  struct Case {
    float oppDir;  // relative to my body, 2 m away
    int oppQuadrant;
    float blockerDir;  // the second opponent's direction; 0 for none
    int target;
  };
  const Case cases[] = {{45, 1, 0, 4},     {-45, 2, 0, 3},    {-135, 3, 0, 2},
                        {135, 4, 0, 1},    {45, 1, 135, 3},   {-45, 2, -135, 4},
                        {-135, 3, -60, 4}, {135, 4, 60, 3}};
  const float ballDist = configurationData.kickableArea * 0.8f / 1.085f;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.oppQuadrant << " blocked at " << c.blockerDir);
    WorldState w;
    w.cycle(NOW).self({0, 0}).body(0).ball({0.5f, 0});
    const AbsPosition opp = towards({0, 0}, 2, c.oppDir);
    w.opponent(3, {static_cast<float>(opp.x), static_cast<float>(opp.y)}).body(c.oppDir + 180);
    if (c.blockerDir != 0) {
      const AbsPosition blocker = towards({0, 0}, 2.4f, c.blockerDir);
      w.opponent(8, {static_cast<float>(blocker.x), static_cast<float>(blocker.y)})
          .body(c.blockerDir + 180);
    }
    Dribble d;
    d.initialize(at(30, 0));
    ASSERT_EQ(d.opponentNO_, 3);
    ASSERT_EQ(d.findObjectState(worldModel.getObjectsAbsPosition(OPPONENT, 3), false),
              c.oppQuadrant);
    if (c.blockerDir != 0) {
      // He reaches the ball point of the first choice.
      ASSERT_TRUE(d.canOpponentIthGetBall(8, towards({0, 0}, ballDist, c.blockerDir),
                                          DRIBBLE_REACH_DIST, false));
    }
    const int ball = d.findObjectState(worldModel.getObjectsAbsPosition(BALL, 0), false);
    EXPECT_TRUE(d.findAmbiushBallPosition(ball, c.oppQuadrant));
    EXPECT_EQ(d.findObjectState(d.ballNextPosition_, true), c.target);
  }

  // The second choice counts only when the ball ends in its quadrant and not
  // against my body. A ball rushing away is pulled back by a full kick only
  // part of the way: off to my left at 1.6 to just behind my right side,
  // within 0.385 (body and ball) of me; off ahead to my right at 2.2 only to
  // in front of my right side.
  struct Rushing {
    AbsCoordinates ball, vel;
    int quadrant;
    bool againstMe;
  };
  const Rushing rushing[] = {{{0.2f, 0.5f}, {0, 1.6f}, 3, true},
                             {{0, -0.7f}, {1.0f, -2.0f}, 2, false}};
  for (const Rushing& r : rushing) {
    SCOPED_TRACE(r.vel.y);
    WorldState w;
    w.cycle(NOW).self({0, 0}).body(0).ball(r.ball, r.vel);
    const AbsPosition opp = towards({0, 0}, 2, 45), blocker = towards({0, 0}, 2.4f, 135);
    w.opponent(3, {static_cast<float>(opp.x), static_cast<float>(opp.y)}).body(225);
    w.opponent(8, {static_cast<float>(blocker.x), static_cast<float>(blocker.y)}).body(-45);
    Dribble d;
    d.initialize(at(30, 0));
    EXPECT_FALSE(d.findAmbiushBallPosition(1, 1));
    EXPECT_EQ(d.findObjectState(d.ballNextPosition_, true), r.quadrant);
    EXPECT_EQ(d.ballNextPosition_.dist(at(0, 0)) <
                  configurationData.playerSize + configurationData.ballSize,
              r.againstMe);
  }
}

TEST(DribbleHold, QuadrantPointsLieOnTheDiagonalsAtFourFifthsOfTheReach) {
  // With nobody about, the ball goes 0.8 (kickable area 1.085) from my next
  // position at 60, -60, -135 and 135 degrees from my body for quadrants 1
  // to 4; at rest I stay where I am.
  const float angles[] = {60, -60, -135, 135};
  for (float body : {0.0f, 90.0f, -150.0f}) {
    for (int state = 1; state <= 4; state++) {
      SCOPED_TRACE(testing::Message() << "body " << body << " quadrant " << state);
      WorldState w;
      w.cycle(NOW).self({0, 0}).body(body);
      w.ball(towards({0, 0}, 0.5f, body));
      Dribble d;
      d.initialize(at(30, 0));
      EXPECT_TRUE(d.findBestKickForBestPositionInState(state, 0, 0));
      const AbsPosition want = towards({0, 0}, 0.8f, body + angles[state - 1]);
      EXPECT_NEAR(d.ballNextPosition_.x, want.x, 0.004);
      EXPECT_NEAR(d.ballNextPosition_.y, want.y, 0.004);
    }
  }
}

TEST(DribbleHold, OpponentAheadBeyond17IsFirstTreatedAsBehindOnHisSide) {
  // The watched opponent front left (quadrant 1). Beyond 1.7 m the ambush is
  // first planned as if he stood back right (quadrant 3: targets 2, then 4,
  // then the hold placement); only when all of that fails, from his true
  // quadrant (targets 4, then 3). Other opponents 2.4 m off block a target;
  // at 2.2 m they also stand next to me, and with three there is no hold.
  // Mirrored, front right (quadrant 2) is first taken as back left (4:
  // targets 1, then 3), and 1 and 2 swap, 3 and 4 swap; but the hold points
  // are tried from square to him on his counter-clockwise side on either
  // wing, which mirrored lies back right (3). One behind me is taken from
  // his own quadrant at any distance.
  struct Blocker {
    float dir, dist;  // dist 0: none
  };
  struct Case {
    const char* what;
    float oppDir, oppDist;
    Blocker b1, b2;
    int quadrant, mirrored;
    bool hold;
  };
  const Case cases[] = {
      {"2 m: first target of quadrant 3", 45, 2, {0, 0}, {0, 0}, 2, 1, false},
      {"1.75 m: the same", 45, 1.75f, {0, 0}, {0, 0}, 2, 1, false},
      {"1.65 m: his own quadrant at once", 45, 1.65f, {0, 0}, {0, 0}, 4, 3, false},
      {"2 blocked: second target of quadrant 3", 45, 2, {-60, 2.4f}, {0, 0}, 4, 3, false},
      // The first hold point tried, square to him, is good enough.
      {"2 and 4 blocked: the hold placement", 45, 2, {-60, 2.4f}, {135, 2.4f}, 2, 3, true},
      {"2 and 4 blocked, no hold among three: second target of quadrant 1", 45, 2, {-60, 2.2f},
       {135, 2.2f}, 3, 4, false},
      {"back right at 2 m: his own quadrant", -135, 2, {0, 0}, {0, 0}, 2, 1, false},
  };
  for (float side : {1.0f, -1.0f}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << c.what << (side > 0 ? "" : ", mirrored"));
      WorldState w;
      w.cycle(NOW).self({0, 0}).body(0).ball({0.5f, 0});
      const AbsPosition opp = towards({0, 0}, c.oppDist, c.oppDir * side);
      w.opponent(3, {static_cast<float>(opp.x), static_cast<float>(opp.y)})
          .body(c.oppDir * side + 180);
      const Blocker blockers[] = {c.b1, c.b2};
      for (int k = 0; k < 2; k++) {
        if (blockers[k].dist == 0) continue;
        const AbsPosition b = towards({0, 0}, blockers[k].dist, blockers[k].dir * side);
        w.opponent(8 + k, {static_cast<float>(b.x), static_cast<float>(b.y)})
            .body(blockers[k].dir * side + 180);
      }
      situation.holdBallDuration = -1000;
      Dribble d;
      d.initialize(at(30, 0));
      ASSERT_EQ(d.opponentNO_, 3);
      EXPECT_TRUE(d.misleadPlayer());
      EXPECT_EQ(d.command_.action, DID_KICK);
      EXPECT_EQ(d.findObjectState(d.ballNextPosition_, true),
                side > 0 ? c.quadrant : c.mirrored);
      EXPECT_EQ(d.dribbleType_ == DT_HOLD_BALL, c.hold);
    }
  }
}

// Straight behind me (180 degrees off my body) an opponent lies in no
// quadrant: no ambush, only the hold placement; a degree either side he is
// in 4 or 3 and the ball goes to 1 or 2. Facing 180 with him on +x the
// difference comes out as 180 exactly.
TEST(DribbleHold, OpponentStraightBehindGetsOnlyTheHoldPlacement) {
  struct Case {
    float offBody;
    bool hold;
    int quadrant;  // of the ball after an ambush
  };
  const Case cases[] = {{180, true, 0}, {179, false, 1}, {-179, false, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.offBody);
    WorldState w;
    w.cycle(NOW).self({0, 0}).body(180).ball({-0.5f, 0});
    const AbsPosition opp = c.offBody == 180 ? at(2, 0) : towards({0, 0}, 2, 180 + c.offBody);
    w.opponent(3, {static_cast<float>(opp.x), static_cast<float>(opp.y)}).body(c.offBody);
    situation.holdBallDuration = -1000;
    Dribble d;
    d.initialize(at(-30, 0));
    ASSERT_EQ(d.opponentNO_, 3);
    if (c.hold) {
      ASSERT_EQ(d.findObjectState(opp, false), -INFINIT);
    }
    EXPECT_TRUE(d.misleadPlayer());
    EXPECT_EQ(d.dribbleType_ == DT_HOLD_BALL, c.hold);
    if (!c.hold) {
      EXPECT_EQ(d.findObjectState(d.ballNextPosition_, true), c.quadrant);
    }
  }
}

TEST(DribbleHold, NoFeintBetweenTwoOpponentsInTheMiddleOfTheField) {
  // The watched opponent 2 m off front left, a second 2.2 m off back right:
  // both next to me. With the ball from x -5 to 37 and within 15 of the axis
  // there is no feint or hold; elsewhere the ball goes front right, away
  // from both.
  struct Case {
    AbsCoordinates me;
    bool misled;
  };
  const Case cases[] = {{{10, 0}, false},  {{10, 14}, false}, {{10, -14}, false},
                        {{10, 16}, true},  {{10, -16}, true}, {{-10, 0}, true},
                        {{38, 0}, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "me at " << c.me.x << "," << c.me.y);
    WorldState w;
    w.cycle(NOW).self(c.me).body(0).ball(c.me + AbsCoordinates(0.5f, 0));
    const AbsPosition opp = towards(c.me, 2, 45), other = towards(c.me, 2.2f, -135);
    w.opponent(3, {static_cast<float>(opp.x), static_cast<float>(opp.y)}).body(225);
    w.opponent(8, {static_cast<float>(other.x), static_cast<float>(other.y)}).body(45);
    situation.holdBallDuration = -1000;
    Dribble d;
    d.initialize(at(static_cast<float>(c.me.x) + 30, static_cast<float>(c.me.y)));
    EXPECT_EQ(d.misleadPlayer(), c.misled);
    if (c.misled) {
      EXPECT_EQ(d.findObjectState(d.ballNextPosition_, true), 2);
    }
  }
}

TEST(DribbleHold, NoHoldAmongThreeOpponents) {
  WorldState w;
  w.cycle(NOW).self({0, 0}).body(0).ball({0.5f, 0});
  w.opponent(3, {-1.5f, 0}).body(0).opponent(5, {0, 2}).body(-90).opponent(6, {0, -2}).body(90);
  Dribble d;
  d.initialize(at(30, 0));
  int n = 0, o1 = 0, o2 = 0;
  d.findNumOfOpponentNearMe(n, o1, o2);
  EXPECT_EQ(n, 3);
  EXPECT_FALSE(d.findSafeBallPosition(-INFINIT));
}

TEST(DribbleHold, TwoNearOpponentsTheNearerIsWatched) {
  struct Case {
    float d3, d5;
    int watched, other;
  };
  const Case cases[] = {{1.5f, 1.0f, 5, 3}, {1.0f, 1.5f, 3, 5}, {1.2f, 1.2f, 3, 5}};
  for (const Case& c : cases) {
    WorldState w;
    w.cycle(NOW).self({0, 0}).body(0).ball({0.5f, 0});
    w.opponent(3, {0, c.d3}).opponent(5, {0, -c.d5});
    Dribble d;
    int n = 0, o1 = 0, o2 = 0;
    d.findNumOfOpponentNearMe(n, o1, o2);
    EXPECT_EQ(n, 2);
    EXPECT_EQ(d.opponentNO_, c.watched);
    EXPECT_EQ(o1, c.other);
  }
}

TEST(DribbleMislead, FeintAgainstAnOpponentInFrontAfterAPause) {
  struct Case {
    const char* what;
    AbsCoordinates opponent;  // from me
    int lastMislead;
    bool done;
    AbsCoordinates me = {0, 0};
    AbsCoordinates ballVel = {0, 0};
    AbsCoordinates ball = {0.5f, -0.2f};  // from me
    float body = 0;
  };
  const Case cases[] = {
      {"front left, 6 m, ball front right", {5, 3.3f}, 0, true},
      {"front right, 6 m, ball front left", {5, -3.3f}, 0, true, {0, 0}, {0, 0}, {0.5f, 0.2f}},
      // The ball in front on his side already is out of his way.
      {"front left, ball front left too", {5, 3.3f}, 0, false, {0, 0}, {0, 0}, {0.5f, 0.2f}},
      {"front right, ball front right too", {5, -3.3f}, 0, false},
      // A full kick only slows the ball: it stays in front.
      {"front left, ball rushing away front right", {5, 3.3f}, 0, false, {0, 0}, {1.5f, -1.5f}},
      {"straight ahead", {6, 0}, 0, false},
      {"too near", {2.5f, 2}, 0, false},
      {"front left, 4.1 m", {3.4f, 2.3f}, 0, true},
      {"front left, 3.9 m", {3.2f, 2.2f}, 0, false},
      // Facing 30 right of him, 4 m away: near enough still.
      {"exactly 4 m", {4, 0}, 0, true, {0, 0}, {0, 0}, {0.33f, -0.42f}, -30},
      // Within 20 degrees of my body he is straight ahead.
      {"20.5 degrees left", {5.62f, 2.1f}, 0, true},
      {"19.5 degrees left", {5.656f, 2.003f}, 0, false},
      {"exactly 20 degrees left", {6, 0}, 0, true, {0, 0}, {0, 0}, {0.4f, -0.36f}, -20},
      {"20.5 degrees right", {5.62f, -2.1f}, 0, true, {0, 0}, {0, 0}, {0.5f, 0.2f}},
      {"too soon after the last", {5, 3.3f}, NOW - 10, false},
      {"front left, away from the centre", {5, 3.3f}, 0, true, {20, -10}},
      {"straight ahead, away from the centre", {6, 0}, 0, false, {20, -10}},
  };
  for (const Case& c : cases) {
    WorldState w;
    w.cycle(NOW).self(c.me).body(c.body).ball(c.me + c.ball, c.ballVel);
    w.opponent(7, c.me + c.opponent).body(180);
    Dribble d;
    d.initialize(at(static_cast<float>(c.me.x) + 30, static_cast<float>(c.me.y)));
    d.misleadTime_ = c.lastMislead;
    EXPECT_EQ(d.mislead(), c.done) << c.what;
    if (!c.done) {
      EXPECT_EQ(d.misleadTime_, c.lastMislead) << c.what;
    }
    if (c.done) {
      // The ball goes behind me on his side.
      const int his = d.findObjectState(c.me + c.opponent, false);
      EXPECT_EQ(d.findObjectState(d.ballNextPosition_, true), his == 1 ? 4 : 3) << c.what;
      EXPECT_EQ(d.misleadTime_, NOW);
    }
  }
}

TEST(DribbleMislead, KickToAQuadrantIsRefusedWhenTheWatchedOpponentBlocksFromCloseBy) {
  // The ball behind me at (-0.6, 0) goes to 0.8 m ahead on the side away
  // from him (B = (0.4, -0.693) for him on my left, mirrored on my right).
  // He was heard, not seen: to block he is taken to face me, otherwise the
  // ball. Facing me from 0.76 his full dash ends at (0, 0.16), 0.94 from B,
  // within reach; from 1.04 it ends 1.20 from B but with B 1.13 ahead and
  // 0.4 aside, a sure tackle. Facing the ball he gets neither, so outside
  // the 0.75 to 1.05 window nobody stops the kick.
  struct Case {
    float dist;
    bool kicked;
  };
  const Case cases[] = {{0.7f, true},   {0.75f, true},  {0.76f, false},
                        {1.04f, false}, {1.05f, true},  {1.1f, true}};
  for (const float side : {1.0f, -1.0f}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << "side " << side << ", " << c.dist << " m");
      WorldState w;
      w.cycle(NOW).self({0, 0}).body(0).ball({-0.6f, 0});
      w.opponent(3, {0, c.dist * side}).body(-90 * side).updated(HEAR, 3);
      Dribble d;
      d.initialize(at(30, 0));
      ASSERT_EQ(d.opponentNO_, 3);
      const int away = side > 0 ? 2 : 1;
      EXPECT_EQ(d.findBestKickForBestPositionInState(away, 3, side > 0 ? 1 : 2), c.kicked);
      EXPECT_NEAR(d.ballNextPosition_.y, -0.693f * side, 0.005f);
    }
  }
}

// An ordinary run feints only in danger: otherwise it runs on with the ball
// even where a feint is open (opponent front left or right at 6 m, the ball
// front on the other side, no feint yet).
TEST(DribbleMislead, TheRunFeintsOnlyInDanger) {
  for (const float side : {1.0f, -1.0f}) {
    for (const bool danger : {true, false}) {
      SCOPED_TRACE(testing::Message() << "side " << side << ", danger " << danger);
      WorldState w;
      w.cycle(NOW).self({0, 0}).body(0).ball({0.5f, -0.2f * side});
      w.opponent(7, {5, 3.3f * side}).body(180);
      situation.inStateDanger = danger;
      Dribble d;
      d.initialize(at(30, 0));
      d.misleadTime_ = 0;
      EXPECT_TRUE(d.runNormal());
      EXPECT_EQ(d.misleadTime_, danger ? NOW : 0);
      if (danger) {
        EXPECT_EQ(d.command_.action, DID_KICK);
        // Behind me on his side.
        EXPECT_EQ(d.findObjectState(d.ballNextPosition_, true), side > 0 ? 4 : 3);
      }
    }
  }
}

// A fresh dribble has never feinted: the pause then runs from cycle 0.
TEST(DribbleMislead, NoFeintInTheFirstFifteenCycles) {
  for (const int now : {14, 15}) {
    WorldState w;
    w.cycle(now).self({0, 0}).body(0).ball({0.5f, -0.2f});
    w.opponent(7, {5, 3.3f}).body(180);
    Dribble d;
    d.initialize(at(30, 0));
    EXPECT_EQ(d.mislead(), now >= 15) << now;
  }
}

}  // namespace
