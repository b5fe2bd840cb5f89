// Running with the ball: the dash search and the tests that judge a dash and
// the ball's motion.
#include <gtest/gtest.h>

#include <cmath>

#include "ConfigurationData.h"
#include "Situation.h"
#include "SmartSkills.h"
#include "WorldModel.h"
#include "WorldState.h"

namespace {

AbsPosition at(float x, float y) { return AbsPosition(AbsCoordinates(x, y)); }

AbsPosition polar(float dist, float deg) {
  return at(static_cast<float>(dist * std::cos(deg * M_PI / 180)),
            static_cast<float>(dist * std::sin(deg * M_PI / 180)));
}

Command dash(float power) {
  Command c;
  c.action = DID_DASH;
  c.power = power;
  return c;
}

TEST(DribbleRun, DashGoodnessByStamina) {
  struct Case {
    float stamina, power;
    bool good;
  };
  // With maxPower 100 a fresh player needs 70; a tired one 45.
  const Case cases[] = {{1300, 50, true},   {1300, 44, false}, {2000, 50, false},
                        {2000, 70, true},   {2000, 69.5f, false}, {1349, 45, true},
                        {1350, 45, false},  {4000, -10000, false}};
  for (const Case& c : cases) {
    WorldState().cycle(100).self({0, 0}).body(0).stamina(c.stamina).ball({0.5f, 0});
    Dribble d;
    d.command_ = dash(c.power);
    EXPECT_EQ(d.isDashGood(), c.good) << c.stamina << " " << c.power;
  }
}

TEST(DribbleRun, BallLostBehindTheBody) {
  // The player stands still and does not dash; the ball rests where it is.
  struct Case {
    float dist, dir;
    bool lost;
  };
  // Behind, the limit is kickableArea - 0.18 = 0.905.
  const Case cases[] = {{0.95f, 150, true},  {0.88f, 150, false}, {0.95f, -120, true},
                        {0.95f, 30, false},  {0.95f, 89, false},  {0.95f, 89.5f, false},
                        {0.95f, 90.5f, true}, {0.95f, -89.5f, false}, {0.95f, -90.5f, true}};
  for (const Case& c : cases) {
    WorldState w;
    w.cycle(100).self({0, 0}).body(0);
    AbsPosition b = polar(c.dist, c.dir);
    w.ball(b);
    Dribble d;
    EXPECT_EQ(d.ballLostInBack(dash(0)), c.lost) << c.dist << " at " << c.dir;
  }
  // A fast ball crossing right beside me (at exactly 90 degrees, 2.5 m a
  // cycle) keeps the side's 0.12 margin: its speed term, 0.05 x 2.5 - 0.02 =
  // 0.105 at most, stays under it, so the limit is 0.965.
  for (const float side : {1.0f, -1.0f}) {
    for (const float end : {0.955f, 0.97f}) {
      WorldState w;
      w.cycle(100).self({0, 0}).body(0).ball({0, side * (end - 2.5f)}, {0, side * 2.5f});
      Dribble d;
      EXPECT_EQ(d.ballLostInBack(dash(0)), end > 0.965f) << "side " << side << ", " << end;
    }
  }
  // A ball rolling back past me ends out of reach behind.
  WorldState w;
  w.cycle(100).self({0, 0}).body(0).ball({-0.3f, 0}, {-0.8f, 0});
  Dribble d;
  EXPECT_TRUE(d.ballLostInBack(dash(0)));
}

TEST(DribbleRun, QuadrantsAroundTheBody) {
  struct Case {
    AbsCoordinates point;
    int state;
  };
  // Facing +x from the origin.
  const Case cases[] = {{{5, 0}, 1},        {{3, 3}, 1},        {{5, -0.05f}, 2},
                        {{0, -5}, 2},       {{-0.1f, -5}, 3},   {{-0.1f, 5}, 4},
                        {{-5, 0.1f}, 4},    {{-5, -0.1f}, 3}};
  for (const Case& c : cases) {
    WorldState().cycle(100).self({0, 0}).body(0).ball({0.5f, 0});
    Dribble d;
    EXPECT_EQ(d.findObjectState(at(c.point.x, c.point.y), false), c.state)
        << c.point.x << "," << c.point.y;
  }
}

TEST(DribbleRun, BestDashKeepsTheBallBesideMe) {
  const float kickable = configurationData.kickableArea;
  {
    // The ball rests 0.7 ahead: a full dash would end inside the 0.42
    // collision circle, so the dash stops at its near edge.
    WorldState().cycle(100).self({0, 0}).body(0).ball({0.7f, 0});
    Dribble d;
    EXPECT_TRUE(d.findBestDashCommand());
    EXPECT_EQ(d.command_.action, DID_DASH);
    EXPECT_LT(d.command_.power, 100);
    EXPECT_NEAR(d.myNextPosition_.x, 0.7f - 0.42f, 0.02);
  }
  {
    // The ball rests 3 m to the side: the body line misses the kickable
    // circle and the full dash leaves it; coasting does not keep it either.
    WorldState().cycle(100).self({0, 0}).body(0).ball({0, 3});
    Dribble d;
    EXPECT_FALSE(d.findBestDashCommand());
    EXPECT_EQ(d.command_.power, -INFINIT - 100);
    EXPECT_NEAR(d.myNextPosition_.y, 0, 1e-4);
    EXPECT_NEAR(d.myNextPosition_.x, 0, 1e-4);
  }
  {
    // The ball runs ahead fast: the full dash is the best and keeps it.
    WorldState().cycle(100).self({0, 0}).body(0).ball({0.6f, 0.4f}, {0.8f, 0});
    Dribble d;
    EXPECT_TRUE(d.findBestDashCommand());
    EXPECT_FLOAT_EQ(d.command_.power, 100);
    EXPECT_LT(d.myNextPosition_.dist(at(1.4f, 0.4f)), kickable);
  }
}

TEST(DribbleRun, BallVelocityGoodWhenTheRunMeetsItAgain) {
  struct Case {
    AbsCoordinates ball, vel;
    bool good;
  };
  // Rolling on ahead at a pace the run keeps up with; at full ball speed
  // ahead, or fast across the body line, it is gone.
  const Case cases[] = {{{0.6f, 0.3f}, {0.8f, 0}, true},
                        {{0.6f, 0.3f}, {2.7f, 0}, false},
                        {{0.6f, 0.3f}, {0, 2.5f}, false}};
  for (const Case& c : cases) {
    WorldState().cycle(100).self({0, 0}).body(0).ball(c.ball, c.vel);
    Dribble d;
    d.initialize(at(30, 0));
    EXPECT_EQ(d.isBallVelGood(false), c.good) << c.vel.x << "," << c.vel.y;
  }
}

// Turning to dash after it, the ball must run within 16 degrees of the
// dribble direction, except straight after the turn-dash's own kick.
TEST(DribbleRun, TurnDashBallVelocityNearTheDribbleDirection) {
  struct Case {
    const char* what;
    AbsCoordinates vel;
    bool afterTurnDashKick, good;
  };
  const Case cases[] = {
      {"7 degrees off", {0.8f, 0.1f}, false, true},
      {"30 degrees off, +y", {0.69f, 0.4f}, false, false},
      {"30 degrees off, -y", {0.69f, -0.4f}, false, false},
      {"30 degrees off after the turn-dash kick, +y", {0.69f, 0.4f}, true, true},
      {"30 degrees off after the turn-dash kick, -y", {0.69f, -0.4f}, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WorldState().cycle(100).self({0, 0}).body(0).ball({0.6f, 0.3f}, c.vel);
    situation.prevCommand.action = c.afterTurnDashKick ? DID_KICK : DID_DASH;
    Dribble d;
    d.initialize(at(30, 0));
    if (c.afterTurnDashKick) d.dribbleType_ = DT_TD_KICK;
    EXPECT_EQ(d.isBallVelGood(true), c.good);
  }
}

TEST(DribbleRun, RunWithTheBallDashesWhenFreeAndKicksWhenTheDashIsPoor) {
  {
    // Ball rolling on ahead beside me, nobody near: a full dash.
    WorldState().cycle(100).self({0, 0}).body(0).ball({0.6f, 0.4f}, {0.7f, 0});
    Dribble d;
    d.initialize(at(30, 0));
    EXPECT_TRUE(d.runWithBall1(false));
    EXPECT_EQ(d.command_.action, DID_DASH);
    EXPECT_GE(d.command_.power, 70);
  }
  {
    // Right after a short kick the dash is no plan; a strong dash still
    // beats a kick too weak to matter while the ball ahead stays safe.
    WorldState().cycle(100).self({0, 0}).body(0).ball({0.6f, 0.4f}, {0.7f, 0});
    Dribble d;
    d.initialize(at(30, 0));
    d.lastDribbleType_ = DT_LESS_3_CYCLES_NOT_ALIGN;
    EXPECT_TRUE(d.runWithBall1(false));
    EXPECT_EQ(d.command_.action, DID_DASH);
    EXPECT_GT(d.command_.power, 55);
  }
  {
    // Ball at rest behind my side: only a weak dash keeps it and the run
    // would not meet it, so it is kicked ahead for a run of several cycles.
    WorldState().cycle(100).self({0, 0}).body(0).ball({-0.3f, 0.7f});
    Dribble d;
    d.initialize(at(30, 0));
    EXPECT_TRUE(d.runWithBall1(false));
    EXPECT_EQ(d.command_.action, DID_KICK);
    EXPECT_EQ(d.dribbleType_, DT_OVER_3_CYCLES);
  }
}

TEST(DribbleRun, AWeakDashThatKeepsTheBallIsAPlanOnlyWhenTired) {
  // The ball beside me rolls on and inward to N = (0.65, +-0.3): the dash
  // that keeps it stops at the collision circle, a power of 59.34. Fresh,
  // that is below 100 - 30 and no plan: with nobody near the full dash goes
  // instead. Below 1350 stamina anything from 45 is a plan and is kept.
  struct Case {
    const char* what;
    float side, stamina, power;
  };
  const Case cases[] = {
      {"fresh, ball on my left", 1, 4000, 100},
      {"fresh, ball on my right", -1, 4000, 100},
      {"tired, ball on my left", 1, 1340, 59.343f},
      {"tired, ball on my right", -1, 1340, 59.343f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WorldState()
        .cycle(100)
        .self({0, 0})
        .body(0)
        .stamina(c.stamina)
        .ball({0.05f, 0.4f * c.side}, {0.6f, -0.1f * c.side});
    Dribble d;
    d.initialize(at(30, 0));
    EXPECT_TRUE(d.runWithBall1(false));
    ASSERT_EQ(d.command_.action, DID_DASH);
    EXPECT_NEAR(d.command_.power, c.power, 0.01);
  }
}

TEST(DribbleRun, FallbackDashBeatsAWeakKickOnlyAbove55WithTheBallSafeInFront) {
  // Right after a short kick the dash is no plan, but it is kept as the
  // fallback. The ball beside me rolls on and inward to N = (nx, 0.3): a full
  // dash (to 0.6, 0.3 from N) would end inside the 0.42 collision circle, so
  // the dash stops where my body line meets it, at nx - sqrt(0.42^2 - 0.3^2)
  // = nx - 0.29394, a power of that over 0.006. The kick the planner finds
  // is below 15 in every row.
  struct Case {
    const char* what;
    AbsCoordinates ball, vel;
    float oppX, oppBody;  // an opponent at (oppX, 0.3) when oppX is not 0
    Actions action;
    float power;  // the dash's, when it is sent
    float stamina = 4000;
  };
  const Case cases[] = {
      {"N at x 0.65: a dash of 59.34", {0.05f, 0.4f}, {0.6f, -0.1f}, 0, 0, DID_DASH, 59.343f},
      {"N at x 0.62: 54.34 is not enough", {0.05f, 0.4f}, {0.57f, -0.1f}, 0, 0, DID_KICK, 0},
      {"N at x 0.65, the ball just behind my side now", {-0.05f, 0.4f}, {0.7f, -0.1f}, 0, 0,
       DID_KICK, 0},
      // His backward dash reaches N, though with his back to the ball he
      // does not get to it first.
      {"an opponent 1.8 m ahead, his back to me", {0.05f, 0.4f}, {0.6f, -0.1f}, 1.8f, 0, DID_KICK,
       0},
      // Facing the ball he gets to it first, though not as far as N.
      {"an opponent 3 m ahead, facing me", {0.05f, 0.4f}, {0.6f, -0.1f}, 3, 180, DID_KICK, 0},
      // Tired, so the kick is a short one. A full dash (to 0.6, 0) keeps
      // N = (0.412, y) inside the kickable circle but out of the collision
      // circle, so it stays at 100; the ball then lies behind me, lost when
      // farther than 1.085 - 0.18 = 0.905.
      {"tired, N 0.888 behind the full dash", {0.212f, 0.898f}, {0.2f, -0.03f}, 0, 0, DID_DASH,
       100, 1400},
      {"tired, N 0.925 behind the full dash: lost", {0.212f, 0.976f}, {0.2f, -0.07f}, 0, 0,
       DID_KICK, 0, 1400},
      // Stamina 1305 leaves a full dash of 1305 - 1250 = 55, to (0.33, 0):
      // N = (0.412, 0.868) lies 0.872 from there, inside the kickable circle
      // and out of the collision circle, so the dash stays at 55, which is
      // not above 55.
      {"tired to 1305: a dash of just 55 is not enough", {0.212f, 0.898f}, {0.2f, -0.03f}, 0, 0,
       DID_KICK, 0, 1305},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WorldState w;
    w.cycle(100).self({0, 0}).body(0).stamina(c.stamina).ball(c.ball, c.vel);
    if (c.oppX != 0) w.opponent(5, {c.oppX, 0.3f}).body(c.oppBody);
    Dribble d;
    d.initialize(at(30, 0));
    d.lastDribbleType_ = DT_LESS_3_CYCLES_NOT_ALIGN;
    // Near an opponent the kick itself may be refused too; it is what
    // command_ holds, not the dash.
    const bool planned = d.runWithBall1(false);
    if (c.oppX == 0) {
      EXPECT_TRUE(planned);
    }
    ASSERT_EQ(d.command_.action, c.action);
    if (c.action == DID_DASH) {
      EXPECT_NEAR(d.command_.power, c.power, 0.01);
    } else {
      EXPECT_LT(std::fabs(d.command_.power), 15);
    }
  }
}

}  // namespace
