#include "ShootingModel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "BasicSkills.h"
#include "ConfigurationData.h"
#include "Includes.h"
#include "Simulator.h"
#include "TestSupport.h"
#include "WorldModel.h"
#include "WorldState.h"

namespace {

AbsPosition at(float x, float y) { return AbsPosition(AbsCoordinates(x, y)); }

const AbsPosition NO_TARGET = at(INFINIT, INFINIT);

// Where the candidates lie: on their goal line, 0.35 m apart from the
// bottom post, the posts themselves left out.
void expectCandidate(AbsPosition t) {
  EXPECT_FLOAT_EQ(t.x, 52.5f);
  double steps = (t.y + 7.01) / 0.35;
  EXPECT_NEAR(steps, std::round(steps), 1e-3) << t.y;
  EXPECT_GE(std::round(steps), 1);
  EXPECT_LE(std::round(steps), 40);
}

TEST(ShootDeviation, GrowsWithTheDistance) {
  const struct {
    float dist, sigma;
  } cases[] = {{5, 0.2214f}, {10, 0.4725f}, {20, 1.1050f}, {30, 2.0654f}, {44, 7.1565f}};
  for (const auto& c : cases) EXPECT_NEAR(shootDeviation(c.dist), c.sigma, 1e-3) << c.dist;
}

// The formula runs away towards 45 m and gives no error at the foot; the
// deviation stays finite and positive for every distance.
TEST(ShootDeviation, DefinedForEveryDistance) {
  const float atCap = shootDeviation(44);
  for (float d : {44.5f, 45.0f, 45.5f, 80.0f, 1e9f, INFINITY}) {
    EXPECT_TRUE(std::isfinite(shootDeviation(d))) << d;
    EXPECT_FLOAT_EQ(shootDeviation(d), atCap) << d;
  }
  for (float d : {0.0f, -3.0f, NAN}) EXPECT_FLOAT_EQ(shootDeviation(d), 0.01f) << d;
  EXPECT_GT(shootDeviation(0.5f), 0.01f);
}

struct ShotCase {
  const char* what;
  AbsPosition me, goalie, ball;
  float prob;
  float targetY;  // INFINIT: no target
};

// The expected values come from the model worked out separately in double
// precision.
TEST(ShootTowardGoalProb, ChanceAndTargetBySituation) {
  const ShotCase cases[] = {
      {"33 m out: no shot", at(19.5f, 0), at(51, 0), at(19.5f, 0), 0, INFINIT},
      {"33 m out, goalkeeper far away: still none", at(52.5f, 33), at(0, 0), at(52.5f, 33), 0,
       INFINIT},
      {"32 m out: in range", at(20.5f, 0), at(52, 0), at(20.5f, 0), 0.99608f, -0.01f},
      {"goalkeeper 2 m ahead on the line to the goal centre: the posts", at(40, 0), at(42, 0),
       at(40, 0), 0.00068348f, 6.99f},
      {"goalkeeper 30 m from the ball: near the middle", at(30, 0), at(0, 0), at(30, 0),
       0.99934f, -2.11f},
      {"from the side, the ball half a metre ahead", at(40, -5), at(51, 0), at(40.5f, -5),
       0.83643f, -5.96f},
  };
  BasicSkills skills;
  for (const ShotCase& c : cases) {
    WorldState w;
    AbsPosition target = at(1, 1);
    float p = skills.shootTowardGoalProb(target, c.me, c.goalie, c.ball);
    EXPECT_NEAR(p, c.prob, 2e-5 + 1e-4 * c.prob) << c.what;
    if (c.targetY == INFINIT) {
      EXPECT_EQ(target, NO_TARGET) << c.what;
    } else {
      EXPECT_NEAR(target.y, c.targetY, 1e-3) << c.what;
      expectCandidate(target);
    }
    EXPECT_FLOAT_EQ(skills.shootTowardGoalProb(c.me, c.goalie, c.ball), p) << c.what;
  }
}

// A goalkeeper standing on the ball is in the way of every shot: the line
// to him has no direction, so he counts as on the shot line.
TEST(ShootTowardGoalProb, GoalkeeperOnTheBall) {
  WorldState w;
  BasicSkills skills;
  for (AbsPosition ball : {at(40, -5), at(45, 6), at(30, 0)}) {
    AbsPosition target;
    float p = skills.shootTowardGoalProb(target, ball, ball, ball);
    EXPECT_FALSE(std::isnan(p));
    EXPECT_GE(p, 0);
    EXPECT_LT(p, 2e-9) << ball.x << " " << ball.y;
  }
}

// Right in front of the goal with their goalkeeper far away, a band of
// middle candidates all score for certain; the lowest of them is kept.
TEST(ShootTowardGoalProb, EqualChancesKeepTheLowerTarget) {
  WorldState w;
  BasicSkills skills;
  AbsPosition target;
  float p = skills.shootTowardGoalProb(target, at(51, 0), at(-20, 0), at(51, 0));
  EXPECT_EQ(p, 1.0f);
  expectCandidate(target);
  // The band reaches from -2.11 to 2.09.
  EXPECT_NEAR(target.y, -2.11f, 1e-3);
}

// The goalkeeper against the shot is their goalkeeper by his number; the
// ball and the shooter are the belief's.
TEST(ShootTowardGoal, ThresholdAgainstTheirGoalkeeper) {
  struct Case {
    const char* what;
    int goalieNO;
    float threshold;
    bool shoot;
  };
  const Case cases[] = {
      {"number 1 stays far away", 1, 0.99f, true},
      {"number 1 far away, the threshold beyond the chance", 1, 0.9994f, false},
      {"number 4 stands in the way", 4, 0.01f, false},
      {"number 4 in the way, a threshold he cannot fail", 4, 0.0f, true},
  };
  for (const Case& c : cases) {
    WorldState w;
    w.cycle(120).self({30, 0}).ball({30, 0}).opponent(1, {0, 0}).opponent(4, {32, 0});
    w.theirGoalie(c.goalieNO).playOn();
    AbsPosition target;
    EXPECT_EQ(BasicSkills().shootTowardGoal(target, c.threshold), c.shoot) << c.what;
    expectCandidate(target);
  }
}

// Their goalkeeper is known only once a see names him; a see that does not
// leaves him as he was. Unknown, no goalkeeper stands against the shot: not
// the empty record at the centre spot, nor whoever wears number 1. From
// (21, 0) the best chance is then the middle target's 0.998 of staying inside
// both posts; number 1 at (40, 0) taken for him would give 0.399 and a
// goalkeeper at the centre spot 0.639.
TEST(ShootTowardGoal, AGoalkeeperNoSeeHasNamedIsNone) {
  struct Case {
    const char* what;
    bool namedBefore;
    float chance;
  };
  const Case cases[] = {{"never named", false, 0.998f}, {"named by an earlier see", true, 0.399f}};
  for (const Case& c : cases) {
    WorldState w;
    worldModel.initialize();
    w.cycle(120).self({21, 0}).ball({21, 0}).opponent(1, {40, 0}).playOn();
    if (c.namedBefore) w.theirGoalie(1);
    // A see of one flag, no player in it, handed over as the world update does.
    ParserRig see;
    see.parser.setFixedObject(&see.fixed);
    see.parser.setTemporaryWorldModel(&see.temp);
    see.temp.setFixedObject(&see.fixed);
    see.parser.run("(see 120 ((f c) 21 180))");
    worldModel.setMyPredictedPos(worldModel.getMyAbsPosition());
    worldModel.setMyInfo(&see.temp, see.fixed.markerNO);
    EXPECT_EQ(worldModel.isTheirGoalieKnown(), c.namedBefore) << c.what;
    AbsPosition target;
    const float p = BasicSkills().shootTowardGoalProb(target, worldModel.getMyAbsPosition(),
                                                      BasicSkills::theirGoalieForShot(),
                                                      worldModel.ballPosition());
    EXPECT_NEAR(p, c.chance, 0.001f) << c.what;
    EXPECT_EQ(BasicSkills().shootTowardGoal(target, c.chance - 0.002f), true) << c.what;
    EXPECT_EQ(BasicSkills().shootTowardGoal(target, c.chance + 0.002f), false) << c.what;
    if (!c.namedBefore) {
      // Nobody to come out either: the simulated chance is the chance now.
      std::unique_ptr<SimplePlayerAction> rules(new SimplePlayerAction);
      EXPECT_NEAR(rules->simulateShootTowardGoalProb(at(21, 0), 5), c.chance, 0.001f);
    }
  }
}

// Out of range there is no target, so even a threshold of 0 does not shoot.
TEST(ShootTowardGoal, NoTargetNoShot) {
  WorldState w;
  w.cycle(120).self({10, 0}).ball({10.5f, 0}).opponent(1, {50, 0}).playOn();
  AbsPosition target;
  EXPECT_FALSE(BasicSkills().shootTowardGoal(target, 0.0f));
  EXPECT_EQ(target, NO_TARGET);
}

}  // namespace
