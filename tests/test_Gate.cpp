// The decision gate: at most one decision an own cycle, see-driven when sees
// are awaited, sense-driven otherwise; driven through the per-datagram step
// and the timer step as the signal handlers drive them.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "ActionHandle.h"
#include "Client.h"
#include "Main.h"
#include "Netif.h"
#include "Situation.h"
#include "Synchronize.h"
#include "TestSupport.h"
#include "Utility.h"
#include "WorldModel.h"

namespace {
std::string senseBody(int cycle, const char* width, const char* quality = "high") {
  return "(sense_body " + std::to_string(cycle) + " (view_mode " + quality + " " + width +
         ") (stamina 4000 1) (speed 0 0) (head_angle 0) (kick 0) (dash 0) (turn 0) (say 0) "
         "(turn_neck 0) (catch 0) (move 0) (change_view 0) (arm (movable 0) (expires 0) "
         "(target 0 0) (count 0)) (focus (target none) (count 0)) (tackle (expires 0) (count 0)))";
}

// Four flags and a line, as seen from about (-20, 0) looking along +x.
std::string see(int cycle) {
  return "(see " + std::to_string(cycle) +
         " ((f c) 20.1 0) ((f c t) 39.4 -60) ((f c b) 39.4 60) ((f p r c) 56.3 0) ((l r) 72.5 90))";
}

class GateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    useVirtualClock(true);
    rebuildGlobals();
    connection.setSendHook(nullptr, nullptr);
  }
  void TearDown() override { useVirtualClock(false); }

  static long batch(const std::vector<std::string>& datagrams) { return runInputBatch(datagrams); }

  static void waitMs(int ms) {
    for (int t = 0; t < ms; t += TIMER_STEP_MS) timerStep();
  }
};
}  // namespace

TEST_F(GateTest, ASenseBodyAndAnEarlySeeInOneBatchDecideOnceSeeDriven) {
  EXPECT_EQ(batch({senseBody(1, "normal"), see(1)}), 1);
  EXPECT_TRUE(situation.isBlockedSenseProcess());
  EXPECT_TRUE(situation.isDecision());
  EXPECT_TRUE(client.senseHandle_.ownPositionFromSee());
  EXPECT_EQ(worldModel.getObjectsConfidence(BALL, 0), 0 - 1) << "the ball was not in that see";
  // A hear later in the cycle finds the decision made.
  waitMs(30);
  EXPECT_EQ(batch({"(hear 1 referee play_on)"}), 0);
  EXPECT_EQ(client.run(), 0);
}

TEST_F(GateTest, ASeeAfterTheDecisionIsMergedFirstInTheNextCycle) {
  // A see 30 ms into cycle 1 puts the next one (150 ms later) at 80 ms into
  // cycle 2: cycle 2 is not blocked and decides right after its sense_body.
  EXPECT_EQ(batch({senseBody(1, "normal")}), 0);
  waitMs(30);
  EXPECT_EQ(batch({see(1)}), 1);
  waitMs(70);
  EXPECT_EQ(batch({senseBody(2, "normal")}), 1);
  EXPECT_FALSE(situation.isBlockedSenseProcess());
  EXPECT_FALSE(client.senseHandle_.ownPositionFromSee()) << "no see since the last decision";
  // Moved away before the late see: only that see can bring the player back.
  worldModel.setMyAbsPosition(10, 10);
  worldModel.setMyPredictedPos(AbsPosition(AbsCoordinates(10, 10)));
  waitMs(50);
  EXPECT_EQ(batch({see(2)}), 0);
  EXPECT_TRUE(situation.isRemainSeeFromPreviousCycle());
  waitMs(50);
  EXPECT_EQ(batch({senseBody(3, "normal")}), 1);
  EXPECT_FALSE(situation.isRemainSeeFromPreviousCycle());
  EXPECT_TRUE(client.senseHandle_.ownPositionFromSee()) << "the late see of cycle 2";
  EXPECT_NEAR(worldModel.getMyAbsPosition().x, -20, 0.5);
  EXPECT_NEAR(worldModel.getMyAbsPosition().y, 0, 0.5);
}

TEST_F(GateTest, NarrowViewWaitsForItsSee) {
  EXPECT_EQ(batch({senseBody(1, "narrow")}), 0);
  EXPECT_TRUE(situation.isBlockedSenseProcess());
  waitMs(30);
  EXPECT_EQ(batch({see(1)}), 1);
  waitMs(40);
  EXPECT_EQ(batch({see(1)}), 0) << "one decision a cycle";
}

// A see of low quality keeps the predicted position, which already holds
// this cycle's step: the dead reckoning must not move the player again.
TEST_F(GateTest, APoorSeeLeavesThePlayerAtItsPrediction) {
  worldModel.setMyPredictedPos(AbsPosition(AbsCoordinates(5, 5)));
  std::string moving = senseBody(1, "normal", "low");
  moving.replace(moving.find("(speed 0 0)"), 11, "(speed 0.5 0)");
  EXPECT_EQ(batch({moving, see(1)}), 1);
  EXPECT_FALSE(client.senseHandle_.ownPositionFromSee());
  EXPECT_DOUBLE_EQ(worldModel.getMyAbsPosition().x, 5);
  EXPECT_DOUBLE_EQ(worldModel.getMyAbsPosition().y, 5);
}

// The same poor see left over into a cycle decided on its sense_body: the
// position keeps the prediction, but the confirmed turn, the neck and the
// sensed speed of that sense_body still apply.
TEST_F(GateTest, APoorLeftOverSeeKeepsThePositionOnlyInASenseDrivenCycle) {
  EXPECT_EQ(batch({senseBody(1, "normal")}), 0);
  waitMs(30);
  EXPECT_EQ(batch({see(1)}), 1);
  waitMs(70);
  std::string running = senseBody(2, "normal");
  running.replace(running.find("(speed 0 0)"), 11, "(speed 0.4 0)");
  EXPECT_EQ(batch({running}), 1);
  const float body = worldModel.getMyBodyDir();
  // Cycle 2 ends in a turn of 60 that leaves the player at (5, 5).
  Command turn;
  actionHandle.createCommand(DID_TURN, 60, turn);
  actionHandle.sendPrimaryCommand(turn);
  actionHandle.sendServerData();
  worldModel.setMyPredictedPos(AbsPosition(AbsCoordinates(5, 5)));
  waitMs(50);
  // One flag and no line: too poor to localise or to give a direction.
  EXPECT_EQ(batch({"(see 2 ((f c) 20.1 0))"}), 0);
  ASSERT_TRUE(situation.isRemainSeeFromPreviousCycle());
  waitMs(50);
  std::string turned = senseBody(3, "normal");
  turned.replace(turned.find("(speed 0 0)"), 11, "(speed 0.5 0)");
  turned.replace(turned.find("(turn 0)"), 8, "(turn 1)");
  EXPECT_EQ(batch({turned}), 1);
  ASSERT_FALSE(situation.isBlockedSenseProcess());
  EXPECT_FALSE(client.senseHandle_.ownPositionFromSee());
  EXPECT_DOUBLE_EQ(worldModel.getMyAbsPosition().x, 5);
  EXPECT_DOUBLE_EQ(worldModel.getMyAbsPosition().y, 5);
  // 60 / (1 + inertia 5 x speed 0.4) = 20; the head on the body (neck 0).
  EXPECT_FLOAT_EQ(worldModel.getMyBodyDir(), dirNormalize(body + 20));
  EXPECT_FLOAT_EQ(worldModel.getMyHeadDir(), dirNormalize(body + 20));
  EXPECT_NEAR(worldModel.getMyAbsVelocity().getMagnitude(), 0.5, 1e-4);
}

TEST_F(GateTest, ASeeBeforeAnySenseBodyDecides) {
  EXPECT_EQ(batch({see(0)}), 1);
}
