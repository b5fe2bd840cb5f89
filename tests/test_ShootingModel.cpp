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
      // 13 m out the middle candidates are surely in goal, so the one most
      // square to the goalkeeper 1 m beside the ball wins. Above the ball he
      // is square to the shot at y = 0.195: the shot to 0.34 is 0.64 degrees
      // off (89.36), the one to -0.01 0.90 degrees off the other way (89.10
      // folded, 90.90 unfolded).
      {"goalkeeper beside the ball, above: the candidate nearer square", at(39.5f, 0),
       at(39.485f, 1), at(39.5f, 0), 1.0f, 0.34f},
      // Below him: square at y = 0.143; -0.01 is 0.67 degrees off (89.33), 0.34
      // 0.87 degrees off the other way (89.13).
      {"goalkeeper beside the ball, below: the candidate nearer square", at(39.5f, 0),
       at(39.511f, -1), at(39.5f, 0), 1.0f, -0.01f},
      // Half a metre before the lowest candidate with the goalkeeper 1.66 m
      // straight up: that shot is square to him (P 1 - 2e-8); the next one up
      // is 55 degrees off (P 0.974).
      {"ball before the lowest candidate, goalkeeper square to it", at(52, -6.66f), at(52, -5),
       at(52, -6.66f), 1.0f, -6.66f},
      {"ball before the second highest candidate, goalkeeper square to it", at(52, 6.64f),
       at(52, 5), at(52, 6.64f), 1.0f, 6.64f},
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
    float x;  // of the shooter and the ball, on the middle line
    float threshold;
    bool shoot;
  };
  const Case cases[] = {
      {"number 1 stays far away", 1, 30, 0.99f, true},
      {"number 1 far away, the threshold beyond the chance", 1, 30, 0.9994f, false},
      {"number 4 stands in the way", 4, 30, 0.01f, false},
      {"number 4 in the way, a threshold he cannot fail", 4, 30, 0.0f, true},
      // 1.5 m out with number 1 51 m away the chance is 1: a threshold of 1 is met.
      {"a sure chance reaches a threshold of 1", 1, 51, 1.0f, true},
      {"a sure chance, a threshold above 1", 1, 51, 1.0001f, false},
  };
  for (const Case& c : cases) {
    WorldState w;
    w.cycle(120).self({c.x, 0}).ball({c.x, 0}).opponent(1, {0, 0}).opponent(4, {32, 0});
    w.theirGoalie(c.goalieNO).playOn();
    AbsPosition target;
    EXPECT_EQ(BasicSkills().shootTowardGoal(target, c.threshold), c.shoot) << c.what;
    expectCandidate(target);
  }
}

// Until a see names their goalkeeper, opponent 1 is he; a see that does not
// name him leaves what an earlier one told. From (21, 0) with opponent 1 at
// (40, 0) the best chance is 0.399 (0.998 with no goalkeeper at all, 0.639
// with the empty record at the centre spot).
TEST(ShootTowardGoal, OpponentOneIsTheirGoalkeeperUntilASeeNamesHim) {
  struct Case {
    const char* what;
    int namedBefore;  // 0: never named
    int goalie;
  };
  const Case cases[] = {{"never named: opponent 1", 0, 1},
                        {"named 1 by an earlier see", 1, 1},
                        {"named 4 by an earlier see", 4, 4}};
  float simulated[2] = {0, 0};
  for (const Case& c : cases) {
    WorldState w;
    worldModel.initialize();
    w.cycle(120).self({21, 0}).ball({21, 0}).opponent(1, {40, 0}).opponent(4, {-30, 0});
    w.playOn();
    if (c.namedBefore != 0) w.theirGoalie(c.namedBefore);
    // A see of one flag, no player in it, handed over as the world update does.
    ParserRig see;
    see.parser.setFixedObject(&see.fixed);
    see.parser.setTemporaryWorldModel(&see.temp);
    see.temp.setFixedObject(&see.fixed);
    see.parser.run("(see 120 ((f c) 21 180))");
    worldModel.setMyPredictedPos(worldModel.getMyAbsPosition());
    worldModel.setMyInfo(&see.temp, see.fixed.markerNO);
    EXPECT_EQ(worldModel.getTheirGoalieNO(), c.goalie) << c.what;
    if (c.goalie != 1) continue;
    AbsPosition target;
    const float p = BasicSkills().shootTowardGoalProb(target, worldModel.getMyAbsPosition(),
                                                      BasicSkills::theirGoalieForShot(),
                                                      worldModel.ballPosition());
    EXPECT_NEAR(p, 0.399f, 0.001f) << c.what;
    EXPECT_EQ(BasicSkills().shootTowardGoal(target, 0.397f), true) << c.what;
    EXPECT_EQ(BasicSkills().shootTowardGoal(target, 0.401f), false) << c.what;
    // He comes out over the cycles: the simulated chance falls below the
    // chance now, the same whether he was named or not.
    std::unique_ptr<SimplePlayerAction> rules(new SimplePlayerAction);
    simulated[c.namedBefore] = rules->simulateShootTowardGoalProb(at(21, 0), 5);
    EXPECT_LT(simulated[c.namedBefore], p - 0.01f) << c.what;
  }
  EXPECT_FLOAT_EQ(simulated[0], simulated[1]);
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
