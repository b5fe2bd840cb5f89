/*
 * Builds the starting world and decision object for role tests and compares two commands.
 */
#include "DecisionScene.h"

#include <gtest/gtest.h>

#include "WorldModel.h"

WorldState playingWorld(int number, AbsCoordinates me, AbsCoordinates ball) {
  WorldState w;
  w.cycle(100).playOn().number(number).self(me).body(0).ball(ball);
  return w;
}

std::unique_ptr<Decision> freshDecision() { return std::unique_ptr<Decision>(new Decision); }

void expectSameCommand(const Command& got, const Command& want, const std::string& what) {
  EXPECT_EQ(got.action, want.action) << what;
  // Power and direction may differ by up to 1e-3, the action not at all.
  EXPECT_NEAR(got.power, want.power, 1e-3) << what;
  EXPECT_NEAR(got.dir, want.dir, 1e-3) << what;
}
