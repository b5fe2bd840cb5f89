#include "SkillsUtility.h"

#include <gtest/gtest.h>

#include <cmath>

#include "ConfigurationData.h"
#include "WorldModel.h"
#include "WorldState.h"

namespace {

Stamina staminaOf(float s, float effort = 1) { return Stamina(s, effort, 1); }

// ---------------------------------------------------------------------------
// Dash power

struct AdmitCase {
  float stamina;
  float request;
  float power;
};

TEST(DashPower, StaminaFloorAndPowerRange) {
  WorldState();
  const AdmitCase cases[] = {
      // Below the floor: small dashes only, in the asked direction.
      {1249, 100, 10}, {1249, 0, 10}, {1249, -100, -10},
      // At the floor itself: nothing more to spend either way.
      {1250, 50, 0}, {1250, -50, 0}, {1251, 100, 1},
      // Under a unit of power forward is still forward: 0.25 left above the floor.
      {1250.25f, 0.5f, 0.25f},
      // Just above it: never below 1250; a backward dash costs double.
      {1300, 100, 50}, {1300, -100, -25}, {1300, 40, 40}, {1300, -20, -20}, {1300, -25, -25},
      // Ample stamina: the power range.
      {4000, 150, 100}, {4000, -150, -100}, {4000, 0, 0}};
  for (const AdmitCase& c : cases)
    EXPECT_FLOAT_EQ(getAdmissibellPower(c.request, staminaOf(c.stamina)), c.power)
        << "stamina " << c.stamina << " request " << c.request;
}

TEST(DashPower, AccelerationCapComesBeforeTheDivision) {
  WorldState();
  configurationData.dashPowerRate = 0.02f;  // so the power range does not hide the cap
  // 1.5 is capped at playerAccelMax 1: 1 / 0.02 = 50, not 75.
  EXPECT_NEAR(getPowerForDash(1.5f, staminaOf(4000), 0.0, true), 50, 1e-3);
  // Without the flag neither the cap nor the power range applies.
  EXPECT_NEAR(getPowerForDash(1.5f, staminaOf(4000), 0.0, false), 75, 1e-3);
  // The effort divides as well.
  EXPECT_NEAR(getPowerForDash(0.5f, staminaOf(4000, 0.5f), 0.0, true), 50, 1e-3);
}

TEST(DashPower, WithoutEffortNoAccelerationAsksNoPower) {
  // Before the first sense_body the effort is 0: no power gives an
  // acceleration, so a wanted one asks for the most, and none asks for none.
  WorldState();
  const struct {
    float accelerate;
    float power;
  } cases[] = {{0, 0}, {0.5f, 100}, {-0.5f, -100}};
  for (const auto& c : cases)
    for (bool flag : {true, false})
      EXPECT_FLOAT_EQ(getPowerForDash(c.accelerate, staminaOf(4000, 0), 0.0, flag), c.power)
          << "accelerate " << c.accelerate << " flag " << flag;
}

TEST(DashPower, BelowTheFloorEveryFormGivesTheFloorPower) {
  WorldState().stamina(1000);
  const Stamina tired = staminaOf(1000);
  EXPECT_FLOAT_EQ(getPowerForDash(0.3f, tired, 0.0, false), 10);
  EXPECT_FLOAT_EQ(getPowerForDash(-0.3f, tired, 0.0, false), -10);
  EXPECT_FLOAT_EQ(getPowerForDash(0.3f, tired, 0.0, true), 10);
  EXPECT_FLOAT_EQ(getPowerForDash(AbsPosition(AbsCoordinates(0, 0)), AbsVelocity(),
                                  AbsPosition(AbsCoordinates(-5, 0)), 0, tired, true),
                  -10);
  // Without the flag the floor binds only below 1250: at it the raw power
  // 0.3 / 0.006 = 50 is asked, both ways.
  const struct {
    float stamina, accelerate, power;
  } cases[] = {{1249, 0.3f, 10}, {1249, -0.3f, -10}, {1250, 0.3f, 50}, {1250, -0.3f, -50}};
  for (const auto& c : cases)
    EXPECT_NEAR(getPowerForDash(c.accelerate, staminaOf(c.stamina), 0.0, false), c.power, 1e-3)
        << "stamina " << c.stamina << " accelerate " << c.accelerate;
}

TEST(DashPower, TopSpeedCapFollowsTheOwnType) {
  // A type that keeps its top speed of 1.0 with (1 - 0.5) * 1.0 / 0.006 = 83.3.
  WorldState w;
  PlayerType& t = configurationData.player[1];
  t.playerDecay = 0.5f;
  t.playerSpeedMax = 1.0f;
  w.playerType(1);
  const float keep = 0.5f / 0.006f;
  // 0.5 / 0.5 = 1.0 before the decay: at top speed.
  EXPECT_NEAR(getPowerForDash(1.0f, staminaOf(4000), 0.5, true), keep, 1e-2);
  EXPECT_NEAR(getPowerForDash(1.0f, staminaOf(4000), 0.5, false), keep, 1e-2);
  // Well below it the full power.
  EXPECT_FLOAT_EQ(getPowerForDash(1.0f, staminaOf(4000), 0.2, true), 100);
  // A backward dash is not raised by the cap.
  EXPECT_FLOAT_EQ(getPowerForDash(-1.0f, staminaOf(4000), 0.5, true), -100);
}

TEST(DashPower, TargetFormsForwardAndBack) {
  WorldState();
  const AbsPosition me(AbsCoordinates(0, 0));
  const AbsPosition ahead(AbsCoordinates(0.3f, 0));
  const AbsVelocity still;
  // 0.3 along the body: 0.3 / 0.006 = 50.
  EXPECT_NEAR(getPowerForDash(me, still, ahead, 0, staminaOf(4000), false), 50, 1e-3);
  // Backing up to a point behind: the same power, backward.
  EXPECT_NEAR(getPowerForDash(me, still, AbsPosition(AbsCoordinates(-0.3f, 0)), 0, staminaOf(4000),
                              true),
              -50, 1e-3);
  // Relative point and own velocity: 0.3 ahead while already moving 0.1 forward.
  EXPECT_NEAR(getPowerForDash(ahead, 0.0f, AbsVelocity(0.1, 0), staminaOf(4000), true),
              0.2 / 0.006, 1e-2);
  // Body turned by 90: the point lies across the body, nothing to dash for.
  EXPECT_NEAR(getPowerForDash(ahead, 90.0f, still, staminaOf(4000), true), 0, 1e-3);
  // Straight distance: the direction does not count.
  EXPECT_NEAR(getPowerForDash(AbsPosition(AbsCoordinates(0, -0.3f)), me, 0.0f, staminaOf(4000), true),
              50, 1e-3);
}

struct UrgencyCase {
  Speed speed;
  float in;
  float out;
};

TEST(DashPower, UrgencyLimits) {
  const UrgencyCase cases[] = {{SLOW, 60, 40},   {SLOW, 30, 30},   {NORMAL, 95, 75},
                               {NORMAL, 45, 45}, {NORMAL, 100, 78}, {FAST, 95, 95},
                               {NORMAL, -80, -80}, {SLOW, -80, -80}};
  for (const UrgencyCase& c : cases) {
    float p = c.in;
    normalizeSpeed(c.speed, p);
    EXPECT_FLOAT_EQ(p, c.out) << c.speed << " " << c.in;
  }
}

// ---------------------------------------------------------------------------
// Turn

struct TurnCase {
  float angle;
  double speed;
  bool actual;
  float moment;
};

TEST(TurnMoment, InertiaAndMomentRange) {
  WorldState();
  const TurnCase cases[] = {{30, 0.2, false, 60},    {100, 1.0, false, 180}, {100, 1.0, true, 600},
                            {-100, 1.0, false, -180}, {-190, 0, false, 170},  {0, 0.5, false, 0}};
  for (const TurnCase& c : cases)
    EXPECT_NEAR(getDirForTurn(c.angle, c.speed, c.actual), c.moment, 1e-3)
        << c.angle << " at " << c.speed;
  EXPECT_NEAR(getActualTurnAngle(60, 0.2), 30, 1e-4);
  // The inverse undoes an unclamped moment.
  EXPECT_NEAR(getActualTurnAngle(getDirForTurn(42, 0.7, true), 0.7), 42, 1e-3);
}

TEST(TurnMoment, FacingAPointFromWhereThePlayerCoastsTo) {
  // Moving 1 m a cycle along +x: next cycle at (1, 0), from where (1, 5)
  // is at 90 degrees; at speed 1 that needs 90 * 6, clamped.
  WorldState().self({0, 0}).vel({1, 0});
  EXPECT_FLOAT_EQ(getDirForTurn(AbsPosition(AbsCoordinates(1, 5)), 0), 90);
  EXPECT_FLOAT_EQ(getDirForTurn(AbsPosition(AbsCoordinates(1, 5)), 1), 180);
}

// ---------------------------------------------------------------------------
// Ball speeds

TEST(BallSpeed, FirstSpeedForATravel) {
  WorldState();
  // 20 m ending at 1.2 takes 12 cycles, at 1.5 10 cycles.
  EXPECT_NEAR(getKickSpeedToTravel(1.2, 20), 1.2 / std::pow(0.94, 12), 1e-4);
  EXPECT_NEAR(getKickSpeedToTravel(1.2, 20), 2.52, 0.01);
  EXPECT_NEAR(getKickSpeedToTravel(1.5, 20), 1.5 / std::pow(0.94, 10), 1e-4);
  EXPECT_NEAR(getKickSpeedToTravel(1.5, 20), 2.78, 0.01);
  EXPECT_NEAR(getKickSpeedToTravel(1.2, 0), 1.2, 1e-6);
  // A ball that is to stop: the sum of the whole series.
  EXPECT_NEAR(getKickSpeedToTravel(0, 20), 0.06 * 20, 1e-4);
}

TEST(BallSpeed, SeriesHelpersAndNoTimeToTravel) {
  WorldState();
  EXPECT_NEAR(getFirstSpeedFromDist(10, 1), 10, 1e-6);
  EXPECT_NEAR(getFirstSpeedFromDist(10, 10), 10 * 0.06 / (1 - std::pow(0.94, 10)), 1e-5);
  EXPECT_NEAR(getEndSpeedFromFirstSpeed(2, 3), 2 * std::pow(0.94, 3), 1e-5);
  EXPECT_NEAR(getFirstSpeedFromEndSpeed(getEndSpeedFromFirstSpeed(2, 7), 7), 2, 1e-5);
  // No cycles to travel: unreachable, never an infinite speed.
  EXPECT_EQ(getFirstSpeedFromDist(10, 0), INFINIT);
  EXPECT_EQ(getFirstSpeedFromDist(0, 0), 0);
}

// ---------------------------------------------------------------------------
// A ball into our goal

// Untouched the ball rolls v / (1 - 0.94) in all; it is going in when that
// covers its way to our goal line, where it crosses between the posts
// (7.01 + the ball's 0.085 either side). Both wings.
TEST(BallIntoOurGoal, CrossesTheLineBetweenThePostsBeforeItStops) {
  const struct {
    const char* what;
    AbsCoordinates ball, vel;
    bool in;
  } cases[] = {
      // 9 m out: at 1.03 it rolls 17.2 m (0.49 a cycle at the line).
      {"9 m out at 1.03", {-43.5f, 0}, {-1.03f, 0}, true},
      {"9 m out at 0.55: rolls 9.17 m", {-43.5f, 0}, {-0.55f, 0}, true},
      {"9 m out at 0.53: stops 0.17 m short", {-43.5f, 0}, {-0.53f, 0}, false},
      {"across to y 7.05", {-43.5f, 3}, {-1, 0.45f}, true},
      {"across to y 7.14: beside the post", {-43.5f, 3}, {-1, 0.46f}, false},
      {"across to y -7.05", {-43.5f, -3}, {-1, -0.45f}, true},
      {"across to y -7.14: beside the post", {-43.5f, -3}, {-1, -0.46f}, false},
      {"rolling away from our goal", {-43.5f, 0}, {0.5f, 0}, false},
      {"at rest", {-43.5f, 0}, {0, 0}, false},
  };
  for (const auto& c : cases) {
    WorldState().self({-49, 0}).ball(c.ball, c.vel);
    EXPECT_EQ(isBallGoingIntoOurGoal(), c.in) << c.what;
  }
}

// ---------------------------------------------------------------------------
// Kick

class Kick : public ::testing::Test {
 protected:
  // Ball 0.5 m ahead of the body, at rest: rate 0.027 * (1 - 0.25 * 0.115 / 0.7).
  void SetUp() override { WorldState().self({0, 0}).body(bodyDir).ball({0.5f, 0}); }
  const float bodyDir = 30;
  const float rate = 0.027f * (1 - 0.25f * (0.5f - 0.385f) / 0.7f);
  // The ball's line ahead is at -30 degrees from the body.
  AbsPosition ball() const { return worldModel.getObjectsAbsPosition(BALL, 0); }
  static AbsPosition at(float x, float y) { return AbsPosition(AbsCoordinates(x, y)); }
};

TEST_F(Kick, RateOfTheBallWhereItLies) {
  EXPECT_NEAR(getActualKickPowerRate(), 0.027f * (1 - 0.25f * 30 / 180 - 0.25f * 0.115f / 0.7f),
              1e-6);
  EXPECT_NEAR(getKickPowerForAccelerate(1, true), 1 / getActualKickPowerRate(), 1e-3);
  EXPECT_FLOAT_EQ(getKickPowerForAccelerate(5, false), 100);
  EXPECT_FLOAT_EQ(getKickPowerForAccelerate(-5, false), -100);
}

TEST_F(Kick, WithinReachWritesTheExactPowerRelativeToTheBody) {
  Command c;
  getKickCommandForTravel(ball(), at(10.5f, 0), AbsVelocity(), c, bodyDir, 10, false);
  double first = 10 * 0.06 / (1 - std::pow(0.94, 10));
  EXPECT_EQ(c.action, DID_KICK);
  EXPECT_NEAR(c.power, first / getActualKickPowerRate(), 1e-2);
  EXPECT_NEAR(c.dir, -30, 1e-3);
  // Straight along the body with the flag, whatever the target's direction.
  getKickCommandForTravel(ball(), at(0.5f, 10), AbsVelocity(), c, bodyDir, 10, true);
  EXPECT_NEAR(c.dir, 0, 1e-3);
}

TEST_F(Kick, OutOfReachAimsAtTheReachablePointNearestTheTarget) {
  WorldState().self({0, 0}).body(0).ball({0.5f, 0}, {0, 0.5f});
  const float reach = rate * 100 - 0.05f;
  Command c;
  getKickCommandForTravel(ball(), at(30, 0), AbsVelocity(0, 0.5), c, 0, 2, false);
  // The target's line y = 0 cuts the reach around (0.5, 0.5) at 0.5 + sqrt(reach^2 - 0.25).
  const double x = std::sqrt(reach * reach - 0.25);
  EXPECT_FLOAT_EQ(c.power, 100);
  EXPECT_NEAR(c.dir, std::atan2(-0.5, x) * 180 / M_PI, 0.05);
}

TEST_F(Kick, RayMissingTheReachKicksAlongTheNeededAcceleration) {
  WorldState().self({0, 0}).body(0).ball({0.5f, 0}, {0, 3});
  Command c;
  getKickCommandForTravel(ball(), at(30, 0), AbsVelocity(0, 3), c, 0, 2, false);
  const double first = 29.5 * 0.06 / (1 - 0.94 * 0.94);
  EXPECT_FLOAT_EQ(c.power, 100);
  EXPECT_NEAR(c.dir, std::atan2(-3, first) * 180 / M_PI, 0.05);
}

TEST_F(Kick, UnreachableAnswersAreTheMaximumPower) {
  Command c;
  // No cycles to travel in.
  getKickCommandForTravel(ball(), at(10.5f, 0), AbsVelocity(), c, bodyDir, 0, false);
  EXPECT_FLOAT_EQ(c.power, 100);
  EXPECT_NEAR(c.dir, -30, 1e-3);
  // A ball far outside the kickable area: no rate to divide by.
  WorldState().self({0, 0}).ball({5, 0});
  EXPECT_LE(getActualKickPowerRate(), 0);
  EXPECT_FLOAT_EQ(getKickPowerForAccelerate(1, true), 100);
  getKickCommandForTravel(ball(), at(15, 0), AbsVelocity(), c, 0, 10, false);
  EXPECT_FLOAT_EQ(c.power, 100);
  EXPECT_NEAR(c.dir, 0, 1e-3);
}

TEST(DashRate, OwnOrGivenEffort) {
  WorldState().stamina(3000, 0.8f);
  EXPECT_NEAR(getActualDashRate(), 0.006 * 0.8, 1e-7);
  EXPECT_NEAR(getActualDashRate(staminaOf(4000, 0.5f)), 0.003, 1e-7);
}

}  // namespace
