/*
 * Checks that a WorldState chain leaves the shared globals in the state that the player's own
 * queries then report. Each test builds a chain, which writes straight into worldModel, situation,
 * formations and configurationData, and reads the result back through those objects. Calls such as
 * vel, body and seen apply to the object named last before them, so their place in the chain
 * matters. The globals outlive a test, so each one starts with a new builder.
 */
#include "WorldState.h"

#include <gtest/gtest.h>

#include "ActionHandle.h"
#include "ConfigurationData.h"
#include "Formations.h"
#include "Situation.h"
#include "WorldModel.h"

namespace {

TEST(WorldState, WhatItSetsIsWhatTheModelAnswers) {
  WorldState()
      .cycle(100)
      .ownCycle(42)
      .self({-10, 0})
      .vel({0.3f, 0})
      .body(30)
      .neck(-20)
      .stamina(2000, 0.8f)
      .ball({-9.5f, 0.5f}, {0.5f, 0})
      .teammate(9, {5, 5})
      .vel({0.1f, 0.1f})
      .body(45)
      .seen(2)
      .opponent(3, {0, -5})
      .updated(UNKNOWN_RECOGNITION, 2)
      .playOn()
      .formation(FT_4222_NORMAL);

  EXPECT_EQ(situation.getServerTime(), 100);
  EXPECT_EQ(situation.getTime(), 42);
  EXPECT_EQ(worldModel.getMyUniformNO(), 7);
  EXPECT_EQ(worldModel.getMyAbsPosition(), AbsPosition(AbsCoordinates(-10, 0)));
  EXPECT_FLOAT_EQ(worldModel.getMyAbsVelocity().x, 0.3f);
  EXPECT_FLOAT_EQ(worldModel.getMyBodyDir(), 30);
  // The neck angle is relative to the body: 30 + (-20) = 10.
  EXPECT_FLOAT_EQ(worldModel.getMyHeadDir(), 10);
  EXPECT_FLOAT_EQ(worldModel.getMyStamina(), 2000);
  EXPECT_FLOAT_EQ(worldModel.getMyEffort(), 0.8f);

  // Confidence reads as a negative age, so 0 means seen in the current cycle and seen(2) gives -2.
  EXPECT_EQ(worldModel.getObjectsConfidence(BALL, 0), 0);
  EXPECT_FALSE(worldModel.isBallLost());
  EXPECT_TRUE(worldModel.isBallKickable(SELF, 0));
  EXPECT_FLOAT_EQ(worldModel.getObjectsAbsVelocity(BALL, 0).x, 0.5f);
  // The ball's relative position is taken from the head.
  RelPosition rel = worldModel.getObjectsRelPosition(BALL, 0);
  // The ball lies (0.5, 0.5) from the player: sqrt(0.5) = 0.7071 away, at 45 degrees on the field.
  EXPECT_NEAR(rel.dist, 0.7071f, 1e-3);
  EXPECT_NEAR(rel.dir, 45 - 10, 0.5);

  EXPECT_EQ(worldModel.getObjectsConfidence(TEAMMATE, 9), -2);
  EXPECT_FLOAT_EQ(worldModel.getPlayerBodyDir(TEAMMATE, 9), 45);
  EXPECT_EQ(worldModel.getObjectsAbsPosition(TEAMMATE, 9), AbsPosition(AbsCoordinates(5, 5)));
  EXPECT_EQ(worldModel.getObjectsConfidence(OPPONENT, 3), 0);
  EXPECT_EQ(worldModel.getObjectsUpdateType(OPPONENT, 3), UNKNOWN_RECOGNITION);
  EXPECT_EQ(worldModel.getObjectsFlag(OPPONENT, 3), 2);
  // Nobody else is known.
  EXPECT_LT(worldModel.getObjectsConfidence(OPPONENT, 4), THERSHOLD_CONF);
  EXPECT_LT(worldModel.getObjectsConfidence(TEAMMATE, 2), THERSHOLD_CONF);

  EXPECT_EQ(situation.getPlayMode(), PM_PLAY_ON);
  EXPECT_EQ(situation.gameState, GS_PLAYING);
  EXPECT_EQ(formations.getFormation(), FT_4222_NORMAL);
  // Posts are indexed from 0, so number 10 is entry 9.
  EXPECT_EQ(formations.getPlayerType(10 - 1), PT_MIDFIELDER_CENTER);

  Command c;
  actionHandle.createCommand(DID_TURN, 10.0f, c);
  // Commands carry the server cycle, 100, not the player's own count, 42.
  EXPECT_EQ(c.time_, 100);
}

// The age of what was seen is kept whether the cycle comes first or last.
TEST(WorldState, AgesSurviveALaterCycle) {
  // The ball's age of 6 is one past the 5 cycles after which it still counts as known.
  WorldState().ball({1, 1}).seen(6).opponent(2, {3, 3}).seen(1).cycle(500);
  EXPECT_EQ(worldModel.getObjectsConfidence(BALL, 0), -6);
  EXPECT_TRUE(worldModel.isBallLost());
  EXPECT_EQ(worldModel.getObjectsConfidence(OPPONENT, 2), -1);
  EXPECT_LT(worldModel.getObjectsConfidence(OPPONENT, 5), THERSHOLD_CONF);
}

// A new builder leaves nothing of the previous one behind.
TEST(WorldState, StartsFresh) {
  WorldState().cycle(30).number(9).opponent(4, {1, 2}).playMode(PM_THEIR_KICK_IN).playerType(3);
  // Construction alone has to do the reset, as no setter follows it.
  WorldState();
  EXPECT_EQ(worldModel.getMyUniformNO(), 7);
  EXPECT_LT(worldModel.getObjectsConfidence(OPPONENT, 4), THERSHOLD_CONF);
  EXPECT_EQ(situation.getPlayMode(), PM_BEFORE_KICK_OFF);
  EXPECT_EQ(worldModel.getPlayerType(SELF, 0), 0);
  EXPECT_EQ(formations.getFormation(), FT_INITIAL);
  EXPECT_FLOAT_EQ(worldModel.getMyStamina(), 4000);
  EXPECT_TRUE(worldModel.isBallKickable(SELF, 0));  // both at the centre spot
}

TEST(WorldState, OwnTypeAndGoalie) {
  WorldState w;
  // Type 2 gets its speed before playerType(2) selects it, so the last check can find that value
  // in the player's own settings.
  configurationData.player[2].playerSpeedMax = 1.0f;
  w.number(1).goalie().playerType(2);
  EXPECT_TRUE(worldModel.amIGoalie());
  EXPECT_EQ(worldModel.getPlayerType(SELF, 0), 2);
  EXPECT_FLOAT_EQ(configurationData.playerSpeedMax, 1.0f);
}

}  // namespace
