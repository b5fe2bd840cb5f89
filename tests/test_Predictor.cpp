#include <gtest/gtest.h>

#include <cmath>

#include "ActionHandle.h"
#include "ConfigurationData.h"
#include "PredictWorldModel.h"
#include "Situation.h"
#include "TestSupport.h"
#include "Utility.h"
#include "WorldModel.h"

namespace {

void expectSameRecord(const PlayerModel& a, const PlayerModel& b) {
  EXPECT_EQ(a.absPosition_, b.absPosition_);
  EXPECT_EQ(a.absVelocity_, b.absVelocity_);
  EXPECT_EQ(a.bodyDir_, b.bodyDir_);
  EXPECT_EQ(a.headDir_, b.headDir_);
}

void expectBeliefUnchanged(const WorldModel& before) {
  const WorldModel& w = worldModel;
  expectSameRecord(w.selfModel_, before.selfModel_);
  EXPECT_EQ(w.selfModel_.stamina_.stamina, before.selfModel_.stamina_.stamina);
  EXPECT_EQ(w.selfModel_.stamina_.effort, before.selfModel_.stamina_.effort);
  EXPECT_EQ(w.selfModel_.stamina_.recovery, before.selfModel_.stamina_.recovery);
  for (int i = 0; i < MAX_TEAM_AGENTS; i++) {
    expectSameRecord(w.teammatePlayersModel_[i], before.teammatePlayersModel_[i]);
    expectSameRecord(w.opponentPlayersModel_[i], before.opponentPlayersModel_[i]);
  }
  EXPECT_EQ(w.ballModel_.absPosition_, before.ballModel_.absPosition_);
  EXPECT_EQ(w.ballModel_.absVelocity_, before.ballModel_.absVelocity_);
}

Command command(Actions kind, float first, float second) {
  Command c;
  c.action = kind;
  c.x = first;
  c.y = second;
  return c;
}

class Predictor : public ::testing::Test {
 protected:
  void SetUp() override {
    // The built-in parameters are the simulator's classic ones: speed 1.2,
    // decay 0.4, dash power rate 0.006, stamina 4000, ball decay 0.94.
    resetGlobalModels();
    worldModel.setMyUniformNO(7);
    worldModel.selfModel_.stamina_ = Stamina(4000, 1, 1);
  }
};

TEST_F(Predictor, CoastingPlayerMovesByDecayingVelocity) {
  worldModel.setObjectsAbsVelocity(TEAMMATE, 3, 1.0f, 0.0f);
  worldModel.setObjectsAbsPosition(OPPONENT, 4, 10.0f, 10.0f);
  worldModel.setObjectsAbsVelocity(OPPONENT, 4, 0.0f, -1.0f);
  const WorldModel before = worldModel;

  AbsVelocity v = worldModel.getObjectsAbsVelocity(TEAMMATE, 3);
  AbsPosition p = worldModel.predictObjectsPosAfterNrCycles(TEAMMATE, 3, 2, &v, 0.0f);
  EXPECT_NEAR(p.x, 1.4, 1e-6);
  EXPECT_NEAR(p.y, 0.0, 1e-6);
  EXPECT_NEAR(v.getMagnitude(), 0.16, 1e-6);

  p = worldModel.predictObjectsPosAfterNrCycles(OPPONENT, 4, 2, 0.0f);
  EXPECT_NEAR(p.x, 10.0, 1e-6);
  EXPECT_NEAR(p.y, 8.6, 1e-5);
  // The displacement added to another start.
  v = AbsVelocity(1.0, 0.0);
  p = worldModel.predictObjectsPosAfterNrCycles(TEAMMATE, 3, 2, &v,
                                                AbsPosition(AbsCoordinates(5, 5)), 0.0f);
  EXPECT_NEAR(p.x, 6.4, 1e-5);
  EXPECT_NEAR(p.y, 5.0, 1e-6);
  // No cycles: where it is.
  EXPECT_EQ(worldModel.predictObjectsPosAfterNrCycles(OPPONENT, 4, 0, 0.0f),
            worldModel.getObjectsAbsPosition(OPPONENT, 4));
  expectBeliefUnchanged(before);
}

TEST_F(Predictor, OtherPlayersMoveByTheirOwnType) {
  PlayerType& slow = configurationData.player[9];
  slow.playerDecay = 0.5f;
  slow.playerSpeedMax = 1.0f;
  worldModel.setObjectsAbsVelocity(OPPONENT, 2, 1.0f, 0.0f);
  EXPECT_NEAR(worldModel.predictObjectsPosAfterNrCycles(OPPONENT, 2, 2, 0.0f).x, 1.4, 1e-6);
  worldModel.setPlayerType(OPPONENT, 2, 9);
  EXPECT_NEAR(worldModel.predictObjectsPosAfterNrCycles(OPPONENT, 2, 2, 0.0f).x, 1.5, 1e-6);
  // A type index outside the table falls back to the server parameters.
  worldModel.setPlayerType(OPPONENT, 2, 99);
  EXPECT_NEAR(worldModel.predictObjectsPosAfterNrCycles(OPPONENT, 2, 2, 0.0f).x, 1.4, 1e-6);
  // The own record moves by the server parameters whatever its type.
  worldModel.setPlayerType(SELF, 0, 9);
  worldModel.setMyAbsVelocity(AbsVelocity(1.0, 0.0));
  EXPECT_NEAR(worldModel.predictObjectsPosAfterNrCycles(SELF, 0, 2, 0.0f).x, 1.4, 1e-6);
}

TEST_F(Predictor, DashAcceleratesAlongItsDirectionUpToTheSpeedCap) {
  const WorldModel before = worldModel;
  AbsPosition p;
  AbsVelocity v;
  Stamina s(4000, 1, 1);
  ASSERT_TRUE(worldModel.predictPlayerStateAfterDash(SELF, 0, 100, &p, &v, &s, 90));
  EXPECT_NEAR(p.x, 0.0, 1e-6);
  EXPECT_NEAR(p.y, 0.6, 1e-6);
  EXPECT_NEAR(v.getMagnitude(), 0.24, 1e-6);
  EXPECT_FLOAT_EQ(s.stamina, 3945);  // 4000 - 100 + 45 x 1

  p = AbsPosition();
  v = AbsVelocity(0.0, 1.0);
  worldModel.predictPlayerStateAfterDash(SELF, 0, 100, &p, &v, nullptr, 90);
  EXPECT_NEAR(p.y, 1.2, 1e-6);  // 1.6 cut to playerSpeedMax
  EXPECT_NEAR(v.y, 0.48, 1e-6);

  // A backward dash pushes the other way.
  p = AbsPosition();
  v = AbsVelocity();
  worldModel.predictPlayerStateAfterDash(TEAMMATE, 3, -50, &p, &v, nullptr, 0);
  EXPECT_NEAR(p.x, -0.3, 1e-6);
  EXPECT_NEAR(p.y, 0.0, 1e-6);

  // n dashing cycles along the body direction.
  worldModel.setMyBodyDir(0);
  EXPECT_NEAR(worldModel.predictObjectsPosAfterNrCycles(SELF, 0, 2, 100.0f).x, 0.6 + 0.84, 1e-5);
  EXPECT_FALSE(worldModel.predictPlayerStateAfterDash(UNKNOWN, 1, 100, &p, &v, &s, 0));
  EXPECT_FALSE(worldModel.predictPlayerStateAfterDash(BALL, 0, 100, &p, &v, &s, 0));
  expectBeliefUnchanged(before);
}

TEST_F(Predictor, StaminaAfterADashNearTheFloor) {
  const struct {
    float stamina, effort, recovery;
    double power;
    float stamina1, effort1, recovery1;
  } cases[] = {
      // A backward dash costs double; below 0.3 x 4000 recovery and effort drop.
      {1100, 1.0f, 1.0f, -50, 1000 + 45 * 0.998f, 0.995f, 0.998f},
      // Landing exactly on 0.3 x 4000 counts as below.
      {1300, 1.0f, 1.0f, 100, 1200 + 45 * 0.998f, 0.995f, 0.998f},
      // Already at their least they stay.
      {1100, 0.6f, 0.5f, 100, 1000 + 45 * 0.5f, 0.6f, 0.5f},
      // Nothing left: the stamina does not go below 0 before the recovery.
      {50, 0.8f, 0.9f, 100, 45 * 0.898f, 0.795f, 0.898f},
      // Half a point left is kept.
      {100.5f, 0.8f, 0.9f, 100, 0.5f + 45 * 0.898f, 0.795f, 0.898f},
      // Above 0.6 x 4000 the effort grows back, capped at effortMax.
      {3990, 0.995f, 1.0f, 0, 4000, 1.0f, 1.0f},
      {3000, 0.9f, 1.0f, 100, 2945, 0.91f, 1.0f},
      // Landing exactly on 0.6 x 4000 counts as above.
      {2500, 0.9f, 1.0f, 100, 2445, 0.91f, 1.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stamina);
    Stamina s(c.stamina, c.effort, c.recovery);
    ASSERT_TRUE(worldModel.predictPlayerStaminaAfterDash(TEAMMATE, 3, c.power, &s));
    EXPECT_NEAR(s.stamina, c.stamina1, 1e-3);
    EXPECT_NEAR(s.effort, c.effort1, 1e-6);
    EXPECT_NEAR(s.recovery, c.recovery1, 1e-6);
  }
  // An effort above the type's top grows no more, and is not cut to it.
  configurationData.player[2].effortMax = 0.8f;
  worldModel.setPlayerType(TEAMMATE, 3, 2);
  Stamina high(3000, 1.0f, 1.0f);
  worldModel.predictPlayerStaminaAfterDash(TEAMMATE, 3, 100, &high);
  EXPECT_FLOAT_EQ(high.effort, 1.0f);
  Stamina s(1100, 1, 1);
  EXPECT_FALSE(worldModel.predictPlayerStaminaAfterDash(SELF, 0, 100, &s));
  EXPECT_FLOAT_EQ(s.stamina, 1100);

  // A dash step carries the stamina with it and uses its effort.
  AbsPosition p;
  AbsVelocity v;
  s = Stamina(1100, 0.8f, 1.0f);
  worldModel.predictPlayerStateAfterDash(SELF, 0, 100, &p, &v, &s, 0);
  EXPECT_NEAR(p.x, 100 * 0.006 * 0.8, 1e-6);
  EXPECT_NEAR(s.stamina, 1000 + 45 * 0.998f, 1e-3);
  EXPECT_NEAR(s.effort, 0.795f, 1e-6);
}

TEST_F(Predictor, TurnIsSlowedBySpeedAndThePlayerCoasts) {
  worldModel.setMyAbsVelocity(AbsVelocity(0.2, 0.0));
  worldModel.setMyBodyDir(10);
  worldModel.setMyHeadDir(20);
  const WorldModel before = worldModel;

  AbsPosition p = worldModel.getMyAbsPosition();
  AbsVelocity v = worldModel.getMyAbsVelocity();
  float body = worldModel.getMyBodyDir(), head = worldModel.getMyHeadDir();
  Stamina s = worldModel.getMyStamina2();
  ASSERT_TRUE(worldModel.predictPlayerStateAfterTurn(SELF, 0, 90, &p, &v, &body, &head, &s));
  EXPECT_NEAR(body, 55, 1e-4);  // 90 / (1 + 5 x 0.2)
  EXPECT_NEAR(head, 65, 1e-4);
  EXPECT_NEAR(p.x, 0.2, 1e-6);
  EXPECT_NEAR(v.x, 0.08, 1e-6);

  // Cut to the largest moment and brought into (-180, 180].
  configurationData.maxMoment = 30;
  body = 170;
  v = AbsVelocity();
  worldModel.predictPlayerStateAfterTurn(SELF, 0, 90, &p, &v, &body, &s);
  EXPECT_NEAR(body, -160, 1e-4);
  EXPECT_FALSE(worldModel.predictPlayerStateAfterTurn(UNKNOWN, 0, 90, &p, &v, &body, &s));
  expectBeliefUnchanged(before);
}

TEST_F(Predictor, KickAcceleratesTheBallRelativeToTheBody) {
  worldModel.setMyBodyDir(10);
  worldModel.setMyHeadDir(30);
  worldModel.setObjectsAbsPosition(BALL, 0, 1.0f, 0.0f);
  worldModel.setObjectsRelPosition(BALL, 0, 0.5f, 30.0f);  // 50 degrees from the body
  const WorldModel before = worldModel;

  const Command kick = command(DID_KICK, 60, 20);
  float rate = actionHandle.kickRate(50, 0.5f, worldModel.getMyEffort());
  ASSERT_GT(rate, 0.0f);
  float accel = min(rate * 60, 2.7f);
  AbsCoordinates push = RelCoordinates(accel, 30).polarToCartesian();  // 20 + the body

  AbsPosition ball = worldModel.predictObjectsPosAfterCommand(BALL, 0, kick, 1);
  EXPECT_NEAR(ball.x, 1.0 + push.x, 1e-5);
  EXPECT_NEAR(ball.y, push.y, 1e-5);
  AbsVelocity v;
  ball = worldModel.predictObjectsPosAfterCommand(BALL, 0, kick, 3, v);
  EXPECT_NEAR(ball.x, 1.0 + push.x * (1 + 0.94 + 0.94 * 0.94), 1e-4);
  EXPECT_NEAR(v.getMagnitude(), accel * 0.94 * 0.94 * 0.94, 1e-5);

  // Another command leaves the ball coasting.
  worldModel.setObjectsAbsVelocity(BALL, 0, 1.0f, 0.0f);
  ball = worldModel.predictObjectsPosAfterCommand(BALL, 0, command(DID_DASH, 100, 0), 2);
  EXPECT_NEAR(ball.x, 1.0 + 1.94, 1e-5);
  expectBeliefUnchanged(worldModel);
  worldModel.setObjectsAbsVelocity(BALL, 0, 0.0f, 0.0f);
  expectBeliefUnchanged(before);
}

TEST_F(Predictor, BallCoastsInClosedForm) {
  worldModel.setObjectsAbsPosition(BALL, 0, 10.0f, -5.0f);
  worldModel.setObjectsAbsVelocity(BALL, 0, 0.0f, 2.0f);
  const WorldModel before = worldModel;
  AbsVelocity v = worldModel.getObjectsAbsVelocity(BALL, 0);
  AbsPosition p = worldModel.predictObjectsPosAfterNrCycles(BALL, 0, 3, &v, 0.0f);
  EXPECT_NEAR(p.x, 10.0, 1e-5);
  EXPECT_NEAR(p.y, -5.0 + 2.0 * (1 + 0.94 + 0.8836), 1e-5);
  EXPECT_NEAR(v.getMagnitude(), 2.0 * 0.830584, 1e-5);
  EXPECT_EQ(worldModel.predictObjectsPosAfterNrCycles(BALL, 0, -2, 0.0f),
            worldModel.getObjectsAbsPosition(BALL, 0));

  // A ball at rest stays where it is.
  v = AbsVelocity();
  EXPECT_EQ(coastBall(p, &v, 10), p);
  expectBeliefUnchanged(before);
}

TEST_F(Predictor, CommandsTakeEffectInTheirCycle) {
  worldModel.setMyAbsPosition(5, 5);
  worldModel.setMyAbsVelocity(AbsVelocity(1.0, 0.0));
  worldModel.setMyBodyDir(0);
  worldModel.setMyHeadDir(40);
  const WorldModel before = worldModel;

  // A tackle keeps the player where it is now, at rest.
  AbsVelocity v = worldModel.getMyAbsVelocity();
  AbsPosition p =
      worldModel.predictObjectsPosAfterCommand(SELF, 0, command(DID_TACKLE, 100, 0), 2, v);
  EXPECT_EQ(p, worldModel.getMyAbsPosition());
  EXPECT_EQ(v, AbsVelocity());
  // A move puts it on its target at rest.
  v = worldModel.getMyAbsVelocity();
  p = worldModel.predictObjectsPosAfterCommand(SELF, 0, command(DID_MOVE, -20, 3), 1, v);
  EXPECT_NEAR(p.x, -20, 1e-6);
  EXPECT_NEAR(p.y, 3, 1e-6);
  // A dash in the second cycle follows one cycle of coasting.
  p = worldModel.predictObjectsPosAfterCommand(SELF, 0, command(DID_DASH, 100, 0), 2);
  EXPECT_NEAR(p.x, 5 + 1.0 + (0.4 + 0.6), 1e-5);
  // A turn: head and body turn together, the player coasts.
  AbsPosition at = worldModel.getMyAbsPosition();
  AbsVelocity vel;
  Stamina s = worldModel.getMyStamina2();
  float body = 0, head = 40;
  ASSERT_TRUE(worldModel.predictPlayerStateAfterCommand(SELF, 0, command(DID_TURN, 0, 60), at, vel,
                                                        s, body, head, 1));
  EXPECT_NEAR(body, 60, 1e-4);
  EXPECT_NEAR(head, 100, 1e-4);
  // The short form starts from the current velocity.
  at = worldModel.getMyAbsPosition();
  body = 0;
  worldModel.predictPlayerStateAfterCommand(SELF, 0, command(DID_TURN, 0, 60), at, body, 1);
  EXPECT_NEAR(body, 10, 1e-4);  // 60 / (1 + 5 x 1.0)
  EXPECT_NEAR(at.x, 6.0, 1e-6);
  expectBeliefUnchanged(before);
}

TEST_F(Predictor, TeammateWithOwnNumberAndUnservedKinds) {
  worldModel.teammatePlayersModel_[7].absPosition_ = AbsCoordinates(10, 0);
  worldModel.teammatePlayersModel_[7].absVelocity_ = AbsVelocity(1.0, 0.0);
  EXPECT_NEAR(worldModel.predictObjectsPosAfterNrCycles(TEAMMATE, 7, 1, 0.0f).x, 11.0, 1e-6);
  EXPECT_NEAR(worldModel.predictObjectsPosAfterNrCycles(SELF, 0, 1, 0.0f).x, 0.0, 1e-6);

  const Command dash = command(DID_DASH, 100, 0);
  EXPECT_EQ(worldModel.predictObjectsPosAfterNrCycles(UNKNOWN, 3, 5, 0.0f), AbsPosition());
  EXPECT_EQ(worldModel.predictObjectsPosAfterCommand(UNKNOWN, 3, dash, 1),
            AbsPosition(AbsCoordinates(100, 100)));
  EXPECT_EQ(worldModel.predictObjectsPosAfterCommand(PLAYER, 3, dash, 1),
            AbsPosition(AbsCoordinates(100, 100)));
  EXPECT_FALSE(worldModel.isBallKickableAfterCommand(dash, UNKNOWN, 0));
  EXPECT_FALSE(worldModel.isCollisionAfterCommand(UNKNOWN, 0, dash, 1));
}

TEST_F(Predictor, BallKickableAfterCommand) {
  worldModel.setMyBodyDir(0);
  const Command none;
  const Command dash = command(DID_DASH, 100, 0);
  worldModel.setObjectsAbsPosition(BALL, 0, 0.8f, 0.0f);
  EXPECT_TRUE(worldModel.isBallKickableAfterCommand(none, SELF, 0));  // 0.8 < 1.085 - 0.22
  worldModel.setObjectsAbsPosition(BALL, 0, 1.0f, 0.0f);
  EXPECT_FALSE(worldModel.isBallKickableAfterCommand(none, SELF, 0));
  EXPECT_TRUE(worldModel.isBallKickableAfterCommand(dash, SELF, 0));  // 0.6 closer
}

TEST_F(Predictor, CollisionNoiseGrowsWithTheMovesButIsAtLeastATenth) {
  // Still at the origin with the ball at rest: player 0.3 and ball 0.085,
  // plus noise 0.1 x the player's move + 0.05 x the ball's, at least 0.1.
  struct Case {
    const char* what;
    Command command;
    float ballX;
    bool collides;
  };
  const Case cases[] = {
      {"a turn: the least noise, 0.47 < 0.485", command(DID_TURN, 0, 30), 0.47f, true},
      {"a turn: 0.49 clear", command(DID_TURN, 0, 30), 0.49f, false},
      // Exactly at the sum of the sizes and the noise is clear too.
      {"a turn: exactly 0.485 clear", command(DID_TURN, 0, 30), 0.3f + 0.085f + 0.1f, false},
      {"a move of 5: noise 0.5, 0.8 < 0.885", command(DID_MOVE, 5, 0), 5.8f, true},
      {"a move of 5: 0.9 clear", command(DID_MOVE, 5, 0), 5.9f, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    worldModel.setObjectsAbsPosition(BALL, 0, c.ballX, 0.0f);
    EXPECT_EQ(worldModel.isCollisionAfterCommand(SELF, 0, c.command, 1), c.collides);
  }
}

TEST_F(Predictor, BallClearanceTakesTheSecondCommandInTheSecondCycle) {
  // Still at the origin facing +x, the ball at rest 5 m ahead; the sizes and
  // the least noise take 0.3 + 0.085 + 0.1 off each distance. A dash of 100
  // carries him 0.6, then 0.24 and 0.096 more while he coasts.
  worldModel.setMyBodyDir(0);
  worldModel.setObjectsAbsPosition(BALL, 0, 5.0f, 0.0f);
  const Command none;
  const Command dash = command(DID_DASH, 100, 0);
  struct Case {
    const char* what;
    const Command& first;
    const Command& second;
    int cycles;
    float clearance;
  };
  const Case cases[] = {
      {"standing", none, none, 3, 4.515f},
      {"dash first", dash, none, 3, 5 - 0.936f - 0.485f},
      {"dash second, two cycles", none, dash, 2, 5 - 0.6f - 0.485f},
      {"dash second, three cycles", none, dash, 3, 5 - 0.84f - 0.485f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_NEAR(worldModel.ballClearanceAfterCommands(c.first, c.second, c.cycles), c.clearance,
                1e-4);
  }
}

TEST_F(Predictor, CollisionWhileCoastingDecidesBeforeTheCommand) {
  worldModel.setObjectsAbsPosition(BALL, 0, 0.3f, 0.0f);
  const WorldModel before = worldModel;
  const Command farAway = command(DID_MOVE, 40, 40);
  EXPECT_TRUE(worldModel.isCollisionAfterNrCycles(SELF, 0, 1));
  EXPECT_TRUE(worldModel.isCollisionAfterCommand(SELF, 0, farAway, 3));
  EXPECT_FALSE(worldModel.isCollisionAfterCommand(SELF, 0, farAway, 1));

  // A ball rolling into a still player touches it in the second cycle.
  worldModel.setObjectsAbsPosition(BALL, 0, 2.0f, 0.0f);
  worldModel.setObjectsAbsVelocity(BALL, 0, -1.0f, 0.0f);
  EXPECT_FALSE(worldModel.isCollisionAfterNrCycles(SELF, 0, 1));
  EXPECT_TRUE(worldModel.isCollisionAfterNrCycles(SELF, 0, 2));
  EXPECT_TRUE(worldModel.isCollisionAfterCommand(SELF, 0, farAway, 3));
  EXPECT_EQ(worldModel.posAfterCommandAndCollisionWithPlayer(TEAMMATE, 3, farAway, 0, OPPONENT, 1),
            worldModel.getObjectsAbsPosition(TEAMMATE, 3));
  worldModel.setObjectsAbsPosition(BALL, 0, 0.3f, 0.0f);
  worldModel.setObjectsAbsVelocity(BALL, 0, 0.0f, 0.0f);
  expectBeliefUnchanged(before);
}

}  // namespace
