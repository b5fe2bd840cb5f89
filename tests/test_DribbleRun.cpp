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
                        {{-5, 0.1f}, 4},    {{-5, -0.1f}, 3},   {{-0.04f, -5}, 3},
                        {{-0.04f, 5}, 4}};  // half a degree behind the side
  for (const Case& c : cases) {
    WorldState().cycle(100).self({0, 0}).body(0).ball({0.5f, 0});
    Dribble d;
    EXPECT_EQ(d.findObjectState(at(c.point.x, c.point.y), false), c.state)
        << c.point.x << "," << c.point.y;
  }
  // Measured from the body, whichever way it faces; from (10, -5) here.
  struct Turned {
    float rel;  // the point's direction from the body
    int state;
  };
  for (float body : {90.0f, -90.0f, 180.0f, 30.0f}) {
    for (const Turned& t : {Turned{45, 1}, Turned{-45, 2}, Turned{-135, 3}, Turned{135, 4},
                            Turned{-90.5f, 3}, Turned{89.5f, 1}}) {
      WorldState().cycle(100).self({10, -5}).body(body).ball({10.5f, -5});
      Dribble d;
      const AbsCoordinates p = AbsCoordinates(10, -5) + RelCoordinates(5, body + t.rel).polarToCartesian();
      EXPECT_EQ(d.findObjectState(at(p.x, p.y), false), t.state) << "body " << body << ", " << t.rel;
    }
  }
  // Exactly at the side, facing +y or -y: a point 5 m along +x lies at -90
  // or 90 degrees. Straight behind, at 180, a point has no quadrant.
  struct Exact {
    float body;
    AbsCoordinates point;
    int state;
  };
  for (const Exact& e : {Exact{90, {15, -5}, 2}, Exact{-90, {15, -5}, 4},
                         Exact{90, {10, -10}, -INFINIT}, Exact{-90, {10, 0}, -INFINIT}}) {
    WorldState().cycle(100).self({10, -5}).body(e.body).ball({10.5f, -5});
    Dribble d;
    EXPECT_EQ(d.findObjectState(at(e.point.x, e.point.y), false), e.state)
        << "body " << e.body << ", " << e.point.x << "," << e.point.y;
  }
}

TEST(DribbleRun, BestDashKeepsTheBallBesideMe) {
  const float kickable = configurationData.kickableArea;
  // Standing still: a dash of p moves me 0.006 p along my body. The ball's
  // circle of reach next cycle has the radius r = 1.085 - 0.14 = 0.945 for a
  // ball in front now (a ball faster than 2.8 takes more), 0.885 for one
  // behind; the dash keeps the ball when it ends within r + 0.04 of it.
  const float behindReach = kickable - 0.2f;
  const float kept = -INFINIT, lost = -INFINIT - 100;  // no dash: coasting keeps it, or not
  struct Case {
    const char* what;
    AbsCoordinates me;
    float body;
    AbsCoordinates ball, vel;  // the ball relative to me, along my body
    bool found;
    float power, nextAlong;  // my next position along my body
  };
  const Case cases[] = {
      // A full dash ends inside the 0.42 collision circle: stop at its near
      // edge, 0.7 - 0.42 = 0.28 on.
      {"0.7 ahead", {0, 0}, 0, {0.7f, 0}, {0, 0}, true, 0.28f / 0.006f, 0.28f},
      {"0.7 ahead, facing -x", {0, 0}, 180, {0.7f, 0}, {0, 0}, true, 0.28f / 0.006f, 0.28f},
      {"0.7 ahead, facing +y", {0, 0}, 90, {0.7f, 0}, {0, 0}, true, 0.28f / 0.006f, 0.28f},
      {"0.7 ahead, facing -y", {0, 0}, -90, {0.7f, 0}, {0, 0}, true, 0.28f / 0.006f, 0.28f},
      // A full dash runs through that circle and out of it, still in reach.
      {"0.35 aside, 0.3 on", {0, 0}, 0, {0.3f, 0.35f}, {0, 0}, true, 100, 0.6f},
      {"0.35 aside, 0.3 on, -y", {0, 0}, 0, {0.3f, -0.35f}, {0, 0}, true, 100, 0.6f},
      // The ball runs ahead fast: the full dash keeps it.
      {"running ahead", {0, 0}, 0, {0.6f, 0.4f}, {0.8f, 0}, true, 100, 0.6f},
      // Far aside the full dash runs through the circle of reach and out:
      // the dash to its far edge, 0.3 + sqrt(0.945^2 - 0.9^2) = 0.58814 on.
      {"0.9 aside, 0.3 on", {0, 0}, 0, {0.3f, 0.9f}, {0, 0}, true, 0.58814f / 0.006f, 0.58814f},
      {"0.9 aside, 0.3 on, -y", {0, 0}, 0, {0.3f, -0.9f}, {0, 0}, true, 0.58814f / 0.006f, 0.58814f},
      {"0.9 aside, 0.3 on, facing -x", {0, 0}, 180, {0.3f, 0.9f}, {0, 0}, true, 0.58814f / 0.006f,
       0.58814f},
      // My body line misses the circle of reach: no dash, and coasting keeps
      // the ball only within r + 0.04.
      {"3 m aside", {0, 0}, 0, {0, 3}, {0, 0}, false, lost, 0},
      {"0.975 at 87 degrees", {0, 0}, 0, {0.05103f, 0.97366f}, {0, 0}, true, kept, 0},
      {"0.975 at -87 degrees", {0, 0}, 0, {0.05103f, -0.97366f}, {0, 0}, true, kept, 0},
      {"0.987 at 87 degrees", {0, 0}, 0, {0.05166f, 0.98565f}, {0, 0}, false, lost, 0},
      {"0.95 at 89.5 degrees", {0, 0}, 0, {0.00829f, 0.94996f}, {0, 0}, true, kept, 0},
      {"0.95 at 90.5 degrees: behind", {0, 0}, 0, {-0.00829f, 0.94996f}, {0, 0}, false, lost, 0},
      {"0.95 at -90.5 degrees: behind", {0, 0}, 0, {-0.00829f, -0.94996f}, {0, 0}, false, lost, 0},
      {"0.915 at 95 degrees", {0, 0}, 0, {-0.07975f, 0.91152f}, {0, 0}, true, kept, 0},
      {"0.93 at -95 degrees", {0, 0}, 0, {-0.08105f, -0.92646f}, {0, 0}, false, lost, 0},
      // Coming back at 2.6 to 0.9835 beside me: its speed term, 0.13, is
      // below the 0.14 margin.
      {"fast, back beside me", {0, 0}, 0, {2.6f, 0.9835f}, {-2.6f, 0}, true, kept, 0},
      {"fast, back beside me, -y", {0, 0}, 0, {2.6f, -0.9835f}, {-2.6f, 0}, true, kept, 0},
      // The near edge of reach, 1.55 - 0.945 = 0.605 on, takes a full dash
      // and more: no dash, although a full dash would end in reach.
      {"1.55 ahead", {0, 0}, 0, {1.55f, 0}, {0, 0}, false, lost, 0},
      {"1.55 ahead, facing -x", {0, 0}, 180, {1.55f, 0}, {0, 0}, false, lost, 0},
      // Half a metre behind the centre spot: meeting points the body line
      // does not have are no targets. The ball 0.5 behind and aside: the far
      // edge of reach, -0.5 + sqrt(0.885^2 - 0.5^2) = -0.2698, 0.2302 on.
      {"behind, 0.5 aside", {-0.5f, 0}, 0, {-0.5f, 0.5f}, {0, 0}, true, 0.23022f / 0.006f, 0.23022f},
      {"behind, 0.5 aside, -y", {-0.5f, 0}, 0, {-0.5f, -0.5f}, {0, 0}, true, 0.23022f / 0.006f,
       0.23022f},
      // Ahead, 0.96 aside: out of reach of the line.
      {"0.96 aside", {-0.5f, 0}, 0, {0.5f, 0.96f}, {0, 0}, false, lost, 0},
      {"0.96 aside, -y", {-0.5f, 0}, 0, {0.5f, -0.96f}, {0, 0}, false, lost, 0},
      // Touching the collision circle: -1 + sqrt(0.885^2 - 0.42^2) = -0.2210.
      {"behind, touching", {-0.4f, 0}, 0, {-0.6f, 0.42f}, {0, 0}, true, 0.17899f / 0.006f, 0.17899f},
      {"behind, touching, -y", {-0.4f, 0}, 0, {-0.6f, -0.42f}, {0, 0}, true, 0.17899f / 0.006f,
       0.17899f},
      // Touching the circle of reach itself: a full dash back to its one point.
      {"behind, at reach aside", {-0.4f, 0}, 0, {-0.6f, behindReach}, {0, 0}, true, -100, -0.6f},
      {"behind, at reach aside, -y", {-0.4f, 0}, 0, {-0.6f, -behindReach}, {0, 0}, true, -100, -0.6f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const AbsCoordinates ball = c.me + c.ball.rotate(c.body);
    WorldState().cycle(100).self(c.me).body(c.body).ball(ball, c.vel.rotate(c.body));
    Dribble d;
    EXPECT_EQ(d.findBestDashCommand(), c.found);
    EXPECT_EQ(d.command_.action, DID_DASH);
    if (c.power == kept || c.power == lost) {
      EXPECT_EQ(d.command_.power, c.power);
    } else {
      EXPECT_NEAR(d.command_.power, c.power, 0.1);
    }
    const AbsCoordinates next = c.me + RelCoordinates(c.nextAlong, c.body).polarToCartesian();
    EXPECT_NEAR(d.myNextPosition_.x, next.x, 0.005);
    EXPECT_NEAR(d.myNextPosition_.y, next.y, 0.005);
  }
  // Exactly beside me, facing -y or +y with the ball 0.95 along +x, the
  // ball is still in front: coasting keeps it within 0.945 + 0.04.
  for (const float body : {-90.0f, 90.0f}) {
    SCOPED_TRACE(body);
    WorldState().cycle(100).self({0, 0}).body(body).ball({0.95f, 0});
    Dribble d;
    EXPECT_TRUE(d.findBestDashCommand());
    EXPECT_EQ(d.command_.power, kept);
    EXPECT_NEAR(d.myNextPosition_.dist(at(0, 0)), 0, 1e-5);
  }
  // The ball running ahead fast stays within reach of the full dash.
  WorldState().cycle(100).self({0, 0}).body(0).ball({0.6f, 0.4f}, {0.8f, 0});
  Dribble d;
  ASSERT_TRUE(d.findBestDashCommand());
  EXPECT_LT(d.myNextPosition_.dist(at(1.4f, 0.4f)), kickable);
}

TEST(DribbleRun, BallVelocityGoodWhenTheRunMeetsItAgain) {
  struct Case {
    AbsCoordinates ball, vel;
    bool good;
  };
  // Rolling on ahead at a pace the run keeps up with; at full ball speed
  // ahead, or fast across the body line, it is gone.
  //
  // From rest my full dash takes me to (0.6, 0): a ball resting 0.991 from
  // there is within the 1.085 - 0.09 = 0.995 of the run at once, one 1.001
  // away, behind me, is never met. A ball 1 m ahead rolling on at 1.14 is
  // met in the eighth cycle of the run (0.78 short of it then, 1.08 a cycle
  // before); at 1.2 only in the ninth (1.21 short in the eighth), too late.
  const Case cases[] = {{{0.6f, 0.3f}, {0.8f, 0}, true},
                        {{0.6f, 0.3f}, {2.7f, 0}, false},
                        {{0.6f, 0.3f}, {0, 2.5f}, false},
                        {{0.55f, 0.99f}, {0, 0}, true},
                        {{0.55f, -0.99f}, {0, 0}, true},
                        {{0.55f, 1.0f}, {0, 0}, false},
                        {{1.0f, 0}, {1.14f, 0}, true},
                        {{1.0f, 0}, {1.2f, 0}, false}};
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
    bool kickBefore, turnDashKind, good;
    float dribble = 0;
  };
  const Case cases[] = {
      {"7 degrees off", {0.8f, 0.1f}, false, false, true},
      {"30 degrees off, +y", {0.69f, 0.4f}, false, false, false},
      {"30 degrees off, -y", {0.69f, -0.4f}, false, false, false},
      {"30 degrees off after the turn-dash kick, +y", {0.69f, 0.4f}, true, true, true},
      {"30 degrees off after the turn-dash kick, -y", {0.69f, -0.4f}, true, true, true},
      {"30 degrees off after another kick", {0.69f, 0.4f}, true, false, false},
      {"30 degrees off, the turn-dash kind but no kick before", {0.69f, 0.4f}, false, true, false},
      {"16 degrees off", {0.8f, 0}, false, false, true, 16},
      {"-16 degrees off", {0.8f, 0}, false, false, true, -16},
      {"16.5 degrees off", {0.8f, 0}, false, false, false, 16.5f},
      {"-16.5 degrees off", {0.8f, 0}, false, false, false, -16.5f},
      {"7 degrees up, dribbling at 20", {0.8f, 0.1f}, false, false, true, 20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WorldState().cycle(100).self({0, 0}).body(0).ball({0.6f, 0.3f}, c.vel);
    situation.prevCommand.action = c.kickBefore ? DID_KICK : DID_DASH;
    Dribble d;
    d.initialize(at(30, 0));
    d.dribbleAngle_ = c.dribble;
    if (c.turnDashKind) d.dribbleType_ = DT_TD_KICK;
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

// A dash that keeps the ball next cycle is no plan when the run after it
// would not meet the ball again, or when it leaves the ball behind me out of
// reach; the ball is kicked instead. Standing still, nobody near.
TEST(DribbleRun, ADashIsNoPlanWhenTheBallGetsAwayOrFallsBehind) {
  struct Case {
    const char* what;
    AbsCoordinates ball;
    Actions action;
    float power;
  };
  const Case cases[] = {
      // Resting behind me 0.5 aside: the dash to the far edge of reach,
      // -0.2 + sqrt(0.885^2 - 0.5^2) = 0.5302 on, keeps it; after a full
      // dash it lies 0.943 from me, within the run's 0.995.
      {"0.2 behind, 0.5 aside", {-0.2f, 0.5f}, DID_DASH, 88.37f},
      {"0.2 behind, 0.5 aside, -y", {-0.2f, -0.5f}, DID_DASH, 88.37f},
      // 0.29 behind the dash of 73.4 keeps it too, but after a full dash it
      // lies 1.021 from me, behind: the run never meets it.
      {"0.29 behind, 0.5 aside", {-0.29f, 0.5f}, DID_KICK, 0},
      {"0.29 behind, 0.5 aside, -y", {-0.29f, -0.5f}, DID_KICK, 0},
      // In front 0.86 aside the full dash keeps it, 0.896 behind my side,
      // within 1.085 - 0.18; 0.88 aside it ends 0.930 from me: lost behind.
      {"0.35 on, 0.86 aside", {0.35f, 0.86f}, DID_DASH, 100},
      {"0.35 on, 0.86 aside, -y", {0.35f, -0.86f}, DID_DASH, 100},
      {"0.3 on, 0.88 aside", {0.3f, 0.88f}, DID_KICK, 0},
      {"0.3 on, 0.88 aside, -y", {0.3f, -0.88f}, DID_KICK, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WorldState().cycle(100).self({0, 0}).body(0).ball(c.ball);
    Dribble d;
    d.initialize(at(30, 0));
    d.runWithBall1(false);
    ASSERT_EQ(d.command_.action, c.action);
    if (c.action == DID_DASH) {
      EXPECT_NEAR(d.command_.power, c.power, 0.05);
    }
  }
}

// Tired, the kick plans span one cycle; the ball resting just behind me
// close to my body line is kicked to my side behind, 0.84 from me at 135
// degrees: (-0.594, +-0.594). An opponent 0.81 from there gets it.
TEST(DribbleRun, AKickToMySideIsRefusedWhereAnOpponentGetsTheBall) {
  for (float side : {1.0f, -1.0f}) {
    for (bool opponent : {false, true}) {
      SCOPED_TRACE(testing::Message() << "side " << side << (opponent ? ", opponent" : ""));
      WorldState w;
      w.cycle(100).self({0, 0}).body(0).stamina(1400).ball({-0.5f, 0.2f * side});
      if (opponent) w.opponent(6, {-1.3f, 1.0f * side}).body(-45 * side);
      Dribble d;
      d.initialize(at(30, 0));
      EXPECT_EQ(d.runWithBall1(false), !opponent);
      EXPECT_EQ(d.dribbleType_, opponent ? DT_EMPTY : DT_LESS_3_CYCLES_NOT_ALIGN);
      EXPECT_NEAR(d.ballNextPosition_.x, -0.594f, 0.01);
      EXPECT_NEAR(d.ballNextPosition_.y, 0.594f * side, 0.01);
    }
  }
}

// The turn-dash run kicks only for a plan of three cycles or more, and not
// straight after its own turn or kick.
TEST(DribbleRun, TurnDashRunNeedsALongPlanAndNoTurnDashJustBefore) {
  struct Case {
    const char* what;
    float stamina;
    DribbleType last;
    bool planned;
  };
  const Case cases[] = {
      {"fresh", 4000, DT_EMPTY, true},
      {"after its turn", 4000, DT_TD_TURN, false},
      {"after its kick", 4000, DT_TD_KICK, false},
      {"tired: plans of two cycles at most", 1400, DT_EMPTY, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WorldState().cycle(100).self({0, 0}).body(0).stamina(c.stamina).ball({0.5f, 0.3f});
    Dribble d;
    d.initialize(at(30, 0));
    d.lastDribbleType_ = c.last;
    EXPECT_EQ(d.runWithBall1(true), c.planned);
    EXPECT_EQ(d.dribbleType_, c.planned ? DT_TD_KICK : DT_EMPTY);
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
  // is below 15 where the row says nothing else.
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
      {"N at x 0.627: 55.51 is enough", {0.05f, 0.4f}, {0.577f, -0.1f}, 0, 0, DID_DASH, 55.51f},
      {"N at x 0.627: 55.51 is enough, -y", {0.05f, -0.4f}, {0.577f, 0.1f}, 0, 0, DID_DASH, 55.51f},
      // Tired, so the kick is the short one beside the body: to (1.2349,
      // 0.55) in two cycles, 0.84 from M2 = (0.6, 0) at asin(0.55 / 0.84),
      // a first velocity of (T - B) / 1.94 less the ball's own; at a kick
      // rate of 0.027 (1 - 0.25 * 82 / 180 - 0.25 * 0.0181 / 0.7) = 0.02375
      // that is 14.51 against N = (0.8, 0.162), or 15.50 against N = (0.8,
      // 0.1365), where the dash to N's collision circle is 68.76 or 67.13.
      {"a kick of 14.51 gives way to the dash", {0.05f, 0.4f}, {0.75f, -0.23787f}, 0, 0, DID_DASH,
       68.76f, 1400},
      {"a kick of 14.51 gives way to the dash, -y", {0.05f, -0.4f}, {0.75f, 0.23787f}, 0, 0,
       DID_DASH, 68.76f, 1400},
      {"a kick of 15.50 stays", {0.05f, 0.4f}, {0.75f, -0.2635f}, 0, 0, DID_KICK, 15.50f, 1400},
      {"a kick of 15.50 stays, -y", {0.05f, -0.4f}, {0.75f, 0.2635f}, 0, 0, DID_KICK, 15.50f, 1400},
      {"N at x 0.65, the ball just behind my side now", {-0.05f, 0.4f}, {0.7f, -0.1f}, 0, 0,
       DID_KICK, 0},
      {"N at x 0.65, the ball just behind my side now, -y", {-0.05f, -0.4f}, {0.7f, 0.1f}, 0, 0,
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
    } else if (c.power != 0) {
      EXPECT_NEAR(d.command_.power, c.power, 0.05);
    } else {
      EXPECT_LT(std::fabs(d.command_.power), 15);
    }
  }
}

}  // namespace
