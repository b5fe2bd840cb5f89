#include <gtest/gtest.h>

#include <cmath>

#include "ConfigurationData.h"
#include "PredictWorldModel.h"
#include "SkillsUtility.h"
#include "WorldModel.h"
#include "WorldState.h"

namespace {

AbsPosition at(float x, float y) { return AbsPosition(AbsCoordinates(x, y)); }

InterceptionInfo ownEstimate(bool flagNext) {
  InterceptionInfo inf;
  getInterceptionInfo(inf, true, SELF, 0, worldModel.getObjectsAbsPosition(BALL, 0),
                      worldModel.getObjectsAbsVelocity(BALL, 0), flagNext);
  return inf;
}

TEST(Interception, BallAtTheFeet) {
  // 0.9 from us, inside kickableArea 1.085 - 0.08.
  WorldState().self({0, 0}).ball({0.9f, 0});
  InterceptionInfo inf = ownEstimate(false);
  EXPECT_EQ(inf.cycles, 0);
  EXPECT_EQ(inf.point, at(0.9f, 0));
  EXPECT_TRUE(inf.valid);
  EXPECT_EQ(inf.rapidness, 0);
  EXPECT_EQ(inf.dist, INFINIT);  // left as the caller had it

  // One cycle on we coast to (0.25, 0): still at the feet, seen from there.
  WorldState().self({0, 0}).vel({0.25f, 0}).ball({0, 0.95f});
  inf = ownEstimate(true);
  EXPECT_EQ(inf.cycles, 0);
  EXPECT_NEAR(inf.angle, std::atan2(0.95, -0.25) * 180 / M_PI, 0.01);

  // 1.0 away is at the feet now but not once we have coasted on.
  WorldState().self({0, 0}).vel({-0.25f, 0}).ball({1.0f, 0});
  EXPECT_EQ(ownEstimate(false).cycles, 0);
  EXPECT_GT(ownEstimate(true).cycles, 0);
}

TEST(Interception, OthersGetAMarginOnlyForTheBallNow) {
  // An opponent 0.05 outside maxKickableArea, facing away from the ball.
  const float R = configurationData.maxKickableArea;
  WorldState w;
  w.ball({0, 0}).opponent(4, {R + 0.05f, 0}).body(0);
  InterceptionInfo now, next;
  getInterceptionInfo(now, true, OPPONENT, 4, at(0, 0), AbsVelocity(), false);
  EXPECT_EQ(now.cycles, 0);
  EXPECT_TRUE(now.valid);
  // One cycle of dashing on takes him away from it.
  getInterceptionInfo(next, true, OPPONENT, 4, at(0, 0), AbsVelocity(), true);
  EXPECT_GT(next.cycles, 0);
  // Facing the ball, the dash brings him strictly within R.
  w.body(180);
  getInterceptionInfo(next, true, OPPONENT, 4, at(0, 0), AbsVelocity(), true);
  EXPECT_EQ(next.cycles, 0);
  // A dash of 100 from rest moves him 100 * 0.006 = 0.6 m: from R + 0.65 he
  // ends 0.05 outside R, where the margin of the ball now no longer counts.
  w.at({R + 0.65f, 0});
  getInterceptionInfo(next, true, OPPONENT, 4, at(0, 0), AbsVelocity(), true);
  EXPECT_GT(next.cycles, 0);
}

// One cycle on, our stamina has gained a cycle's recovery (45 at recovery 1)
// and no more than that. A ball at rest 1.02 m ahead is beyond our reach now
// (1.085 - 0.08) and 0.206 m short of where we meet it (0.75 * 1.085): two
// dashes of 10 carry us 0.06 + 0.084, a third 0.094 more; one of 45 or more
// at once 0.27.
TEST(Interception, OneCycleOnOurStaminaGainsOneCycleOfRecovery) {
  const struct {
    float stamina;
    int cycles;
  } cases[] = {
      // 1145 is still below the floor: three dashes of 10.
      {1100, 3},
      // 1250 is the floor: a dash of 0, then 1295 lets one of 45 go.
      {1205, 2},
      // Full stamina: one dash of 100.
      {4000, 1}};
  for (const auto& c : cases) {
    WorldState().self({0, 0}).body(0).stamina(c.stamina).ball({1.02f, 0});
    EXPECT_EQ(ownEstimate(true).cycles, c.cycles) << "stamina " << c.stamina;
  }
}

// Their goalkeeper has the ball within his catch: opponent 1 until a see
// names him, and then only the one named. 1.9 m from a ball at rest lies
// inside catchableArea_L (2) with the margin of the ball now, and outside
// every field player's kicking reach.
TEST(Interception, TheirGoalkeeperReachesWithHisCatch) {
  struct Case {
    const char* what;
    int named;  // 0: no see has named him
    int opp;
    bool hasItNow;
  };
  const Case cases[] = {{"not named: opponent 1 catches", 0, 1, true},
                        {"not named: opponent 4 only kicks", 0, 4, false},
                        {"named 4: he catches", 4, 4, true},
                        {"named 4: opponent 1 only kicks", 4, 1, false}};
  ASSERT_LT(configurationData.maxKickableArea + 0.1f, 1.9f) << "premise";
  for (const Case& c : cases) {
    WorldState w;
    w.ball({40, 0}).opponent(c.opp, {41.9f, 0}).body(0).theirGoalie(c.named);
    InterceptionInfo inf;
    getInterceptionInfo(inf, true, OPPONENT, c.opp, at(40, 0), AbsVelocity(), false);
    EXPECT_EQ(inf.cycles == 0, c.hasItNow) << c.what;
  }
}

TEST(Interception, SlowBallThatStopsIsMetWhereItLies) {
  // 0.11 a cycle has decayed to 0.07 or less after 8 cycles, about 0.72 m on.
  // A teammate last seen 3 cycles ago turns once and runs the 11.5 m at 1 m a
  // cycle: 12 cycles.
  WorldState().cycle(50).ball({0, 0}, {0.11f, 0}).teammate(9, {12.216f, 0}).seen(3);
  InterceptionInfo inf;
  getInterceptionInfo(inf, true, TEAMMATE, 9, at(0, 0), AbsVelocity(0.11, 0), false);
  AbsVelocity v(0.11, 0);
  AbsPosition stopped = coastBall(at(0, 0), &v, 8);
  EXPECT_EQ(inf.point, stopped);
  EXPECT_EQ(inf.cycles, 12);
  EXPECT_TRUE(inf.valid);
  EXPECT_FLOAT_EQ(inf.rapidness, 1.2f);
}

TEST(Interception, ABallExactlyAtTheStoppedSpeedHasStopped) {
  // 0.074468084 decays to 0.07 to the float in one cycle: stopped there, the
  // teammate meets it after that cycle; a float faster it rolls one more.
  struct Case {
    float speed;
    int stopCycle;
  };
  const Case cases[] = {{0.074468084f, 1}, {0.07446809f, 2}};
  for (const Case& c : cases) {
    WorldState().cycle(50).ball({0, 0}, {c.speed, 0}).teammate(9, {12.216f, 0}).seen(3);
    InterceptionInfo inf;
    getInterceptionInfo(inf, true, TEAMMATE, 9, at(0, 0), AbsVelocity(c.speed, 0), false);
    AbsVelocity v(c.speed, 0);
    EXPECT_EQ(inf.point, coastBall(at(0, 0), &v, c.stopCycle)) << c.speed;
    EXPECT_TRUE(inf.valid) << c.speed;
  }
}

TEST(Interception, RunawayBallIsNotValid) {
  // A tired player (dashes of 10) and a ball still faster than 0.07 after 64
  // cycles: the estimate runs to the horizon.
  WorldState().self({0, 0}).stamina(1000).ball({2, 0}, {4, 0});
  InterceptionInfo inf = ownEstimate(false);
  EXPECT_FALSE(inf.valid);
  EXPECT_GE(inf.cycles, INTERCEPT_MAX_CYCLES);
  AbsVelocity v(4, 0);
  EXPECT_EQ(inf.point, coastBall(at(2, 0), &v, INTERCEPT_MAX_CYCLES));
}

TEST(Interception, ARunawayBallIsNotMetWhereItWasEarly) {
  // Moving at 0.9 across his body the tired player coasts to (1.5, 0), 0.85
  // from where the ball is after a cycle; he needs more than two cycles for
  // it, and none later, so it is no candidate: the ball at the horizon.
  WorldState().self({0, 0}).body(90).vel({0.9f, 0}).stamina(1000).ball({-2.5f, 0.85f}, {4, 0});
  InterceptionInfo inf = ownEstimate(false);
  EXPECT_FALSE(inf.valid);
  AbsVelocity v(4, 0);
  EXPECT_EQ(inf.point, coastBall(at(-2.5f, 0.85f), &v, INTERCEPT_MAX_CYCLES));
}

TEST(Interception, FastBallTowardsThePlayerIsMetOnTheWay) {
  WorldState().self({10, 0}).body(180).ball({0, 0}, {1.5f, 0});
  InterceptionInfo inf = ownEstimate(false);
  EXPECT_TRUE(inf.valid);
  EXPECT_GE(inf.cycles, 1);
  EXPECT_LT(inf.cycles, 8);
  // The ball is met near where it is after those cycles.
  AbsVelocity v(1.5, 0);
  EXPECT_EQ(inf.point, coastBall(at(0, 0), &v, inf.cycles));
  EXPECT_FLOAT_EQ(inf.rapidness, configurationData.playerSpeedMax);
}

struct AngleCase {
  AbsCoordinates ball;  // from the player
  bool alongBody;
  float body = 0;
  AbsCoordinates me = AbsCoordinates(0, 0);
};

TEST(Interception, RunsAlongTheBodyOnlyForABallOnItsLineAhead) {
  // Our own meeting radius R is 0.75 of the kickable area: a ball just R
  // off the body line is not farther than R, so it is still run at along it.
  const float R = OWN_CONTROL_SHARE * configurationData.kickableArea;
  const AngleCase cases[] = {{{4, 0.5f}, true},    // ahead, within R of the body line
                             {{4, R}, true},       // ahead, just R off the body line
                             {{4, 2}, false},      // ahead but off the line
                             {{0, 4}, false},      // beside
                             {{-4, 0.5f}, false},  // behind, near the line
                             // Ahead and behind are of the body, facing either wing.
                             {{0.5f, 4}, true, 90},
                             {{0.5f, -4}, false, 90},
                             {{0.5f, -4}, true, -90},
                             {{0.5f, 4}, false, -90},
                             // Away from the centre spot, on either wing.
                             {{4, 0.5f}, true, 0, {20, 10}},
                             {{-4, 0.5f}, false, 0, {20, 10}},
                             {{-4, -0.5f}, false, 0, {20, -10}}};
  for (const AngleCase& c : cases) {
    WorldState().self(c.me).body(c.body).ball(c.me + c.ball);
    InterceptionInfo inf = ownEstimate(false);
    float toBall = AbsCoordinates(c.ball).angle();
    EXPECT_NEAR(inf.angle, c.alongBody ? c.body : toBall, 1e-3)
        << c.ball.x << "," << c.ball.y << " body " << c.body;
  }
  // Estimated from where he coasts to, (1, 0), the side is still judged from
  // where he stands: a ball square to the body there, within R of the body
  // line, is exactly not behind and is run at along the body. A little
  // further round it is behind: he turns to it. (A hair behind x = 0 the
  // direction to the ball comes out as 90 to the last bit.)
  const float square = -8e-8f;
  const struct {
    AbsCoordinates ball;
    bool alongBody;
  } coasting[] = {{{square, 0.5f}, true},   {{square, -0.5f}, true},
                  {{-0.005f, 0.5f}, false}, {{-0.005f, -0.5f}, false},  // 90.6 degrees off
                  {{-0.1f, 0.5f}, false}};
  ASSERT_EQ(AbsCoordinates(square, 0.5f).angle(), 90);
  ASSERT_EQ(AbsCoordinates(square, -0.5f).angle(), -90);
  for (const auto& c : coasting) {
    WorldState().self({0, 0}).body(0).vel({1, 0}).ball(c.ball);
    InterceptionInfo inf = ownEstimate(true);
    float fromNext = (AbsCoordinates(c.ball) - AbsCoordinates(1, 0)).angle();
    EXPECT_NEAR(inf.angle, c.alongBody ? 0 : fromNext, 1e-3) << c.ball.x << "," << c.ball.y;
  }
}

TEST(Interception, OurGoalkeeperUsesHisCatchInThePenaltyArea) {
  // 1.8 m ahead: within the catch 2 - 0.15, not within 3/4 of the kickable area.
  WorldState().number(1).goalie().self({-50, 0}).ball({-48.2f, 0});
  EXPECT_EQ(ownEstimate(false).cycles, 1);
  // A field player there runs until the ball is within 3/4 of his kickable area.
  WorldState().number(2).self({-50, 0}).ball({-48.2f, 0});
  EXPECT_EQ(ownEstimate(false).cycles, 2);
  // Only the ball's places in our area count for the catch: beyond each line
  // he runs like anyone else (0.99 m to cover: 0.6 + 0.84 in two dashes).
  const struct {
    const char* what;
    AbsCoordinates me;
    float body;
    AbsCoordinates ball;
    int cycles;
  } cases[] = {
      {"just inside the front line", {-37.9f, 0}, 0, {-36.1f, 0}, 1},
      {"just beyond the front line", {-37.7f, 0}, 0, {-35.9f, 0}, 2},
      {"just inside the +y line", {-42, 18.2f}, 90, {-42, 20}, 1},
      {"just beyond the +y line", {-42, 18.5f}, 90, {-42, 20.3f}, 2},
      {"just inside the -y line", {-42, -18.2f}, -90, {-42, -20}, 1},
      {"just beyond the -y line", {-42, -18.5f}, -90, {-42, -20.3f}, 2},
  };
  for (const auto& c : cases) {
    WorldState().number(1).goalie().self(c.me).body(c.body).ball(c.ball);
    EXPECT_EQ(ownEstimate(false).cycles, c.cycles) << c.what;
  }
}

TEST(BallFreeCycles, FewestOfTheOpponentsSeenLately) {
  WorldState w;
  w.cycle(80).ball({0, 0});
  EXPECT_EQ(getBallFreeCyclesInThisSituation(at(0, 0), AbsVelocity()), INFINIT);
  // Number 3 is nearest but was seen 3 cycles ago; number 6 seen 2 ago counts.
  w.opponent(3, {2, 0}).seen(3).opponent(6, {8, 0}).seen(2).opponent(7, {20, 0});
  InterceptionInfo six;
  getInterceptionInfo(six, true, OPPONENT, 6, at(0, 0), AbsVelocity(), false);
  EXPECT_EQ(getBallFreeCyclesInThisSituation(at(0, 0), AbsVelocity()), six.cycles);
  EXPECT_GT(six.cycles, 0);
}

struct NearestCase {
  AbsCoordinates mate;
  int seenAgo;
  bool nearest;
  int no = 8;
};

TEST(NearestToBall, OnlyATeammateStrictlyNearerSeenLately) {
  const NearestCase cases[] = {{{0, 5}, 0, true},     // exactly as far
                               {{0, 4}, 0, false},    // nearer
                               {{0, 4}, 2, false},    // nearer, seen 2 ago
                               {{0, 4}, 3, true},     // nearer but too old
                               {{0, 20}, 0, true},    // farther
                               {{0, 4}, 0, false, 1},    // our goalkeeper nearer
                               {{0, 4}, 0, false, 11}};  // the last number nearer
  for (const NearestCase& c : cases) {
    WorldState().cycle(10).self({5, 0}).ball({0, 0}).teammate(c.no, c.mate).seen(c.seenAgo);
    EXPECT_EQ(amINearestToBall(), c.nearest)
        << "number " << c.no << " at " << c.mate.y << " seen " << c.seenAgo;
  }
}

}  // namespace
