// The wing attacker's play with the ball: the zone decision of my zone, each
// an ordered list of the with-ball steps, the first step taken ending it.
// Zones 5 and 6 serve the wing midfielder too.
#include <cmath>

#include "Decision.h"
#include "Includes.h"
#include "Situation.h"
#include "Utility.h"
#include "WorldModel.h"

namespace {

// Read from the world model at each call, so zones 5 and 6 test the current x against the
// goal-line-run limit.
float myX() { return static_cast<float>(worldModel.getMyAbsPosition().x); }
// Dropping the sign lets one set of width limits serve both wings.
float myAbsY() { return std::fabs(static_cast<float>(worldModel.getMyAbsPosition().y)); }

}  // namespace

// The entries are matched to zones by position alone, so a new or moved step must keep this order:
// 1, 2_A, 2_B, then 3 to 6.
void Decision::attackerWingPlayWithBall() {
  const WithBallZones zones = {&Decision::attackerWingLocation1DecisionWithBall,
                               &Decision::attackerWingLocation2_A_DecisionWithBall,
                               &Decision::attackerWingLocation2_B_DecisionWithBall,
                               &Decision::attackerWingLocation3DecisionWithBall,
                               &Decision::attackerWingLocation4DecisionWithBall,
                               &Decision::attackerWingLocation5DecisionWithBall,
                               &Decision::attackerWingLocation6DecisionWithBall};
  playWithBallByZone(zones);
}

// Only y is replaced; x stays that of goalLineTarget. The smaller of the fixed width and my own
// distance from the axis is taken, so a player already inside that width runs straight on and one
// further out is drawn in.
AbsPosition Decision::wingDribbleTarget() const {
  AbsPosition target = goalLineTarget();
  const float dribbleY = mySideSign() * min(WING_DRIBBLE_TARGET_Y, myAbsY());
  target.y = dribbleY;
  return target;
}

// The minus sign puts the target across the axis from mySideSign, for runs that cut over to the
// other side.
AbsPosition Decision::farGoalLineTarget() const {
  AbsPosition target = goalLineTarget();
  target.y = -WING_FAR_GOAL_LINE_Y * mySideSign();
  return target;
}

bool Decision::wingPassesAfterLongHold(bool otherwiseAnyDribble) {
  // Holds count downwards, so smaller is older: with the limit of -3, a hold of -4 tries the
  // passes, while -3 or -1 with a dribbleValue skips them. Without a dribbleValue the passes are
  // tried at any age. If both fail the result is false, and anyDribble is not tried on this path.
  if (situation.holdBallDuration < HOLD_BALL_LIMIT || !dribbleValue)
    return memoryPass(0.65f) || simulatedBackPass(0.7f);
  return otherwiseAnyDribble && anyDribble();
}

Decision::GapSector Decision::wingTouchLineSector() const {
  const float s = static_cast<float>(mySideSign());
  return segmentSector(AbsCoordinates(20, -35 * s), AbsCoordinates(36, -35 * s));
}

void Decision::attackerWingLocation1DecisionWithBall() {
  planDribble(wingDribbleTarget());
  if (turnAroundWithBall()) return;
  if (straightDribble(SA_NORMAL_AREA)) return;
  if (simulatedPass(0.75f)) return;
  if (plannedDribble()) return;
  // With false, a hold still inside the limit yields nothing here and the chain falls to the
  // forward kick.
  if (wingPassesAfterLongHold(false)) return;
  forwardKick(positionSector());
}

void Decision::attackerWingLocation2_A_DecisionWithBall() {
  // Each wing attacker runs with the forward of his side: the -y one with the
  // striker, the +y one (and any other) with the central midfielder.
  const int partnerNO =
      worldModel.getMyUniformNO() == MINUS_Y_WING_ATTACKER_NO ? STRIKER_NO : CENTRE_MID_NO;
  planDribble(wingDribbleTarget());
  if (turnAroundWithBall()) return;
  if (offsideRun(partnerNO)) return;
  if (straightDribble(SA_NORMAL_AREA)) return;
  if (simulatedPass(0.7f)) return;
  if (plannedDribble()) return;
  // Only a hold younger than the limit goes on; -3 itself is too old.
  const bool recentHold = dribbleValue && getDribbleType() == DT_HOLD_BALL &&
                          situation.holdBallDuration > HOLD_BALL_LIMIT;
  // Unlike the shared long-hold step, this one tries no memory pass and goes on only when the plan
  // itself is a hold. The result of the play is ignored, so the zone ends here either way.
  if (recentHold) {
    playPlannedDribble();
    return;
  }
  if (simulatedBackPass(0.7f)) return;
  forwardKick(positionSector());
}

void Decision::attackerWingLocation2_B_DecisionWithBall() {
  planDribble(wingDribbleTarget());
  if (shotTest(0.7f)) return;
  // The partner is fixed at 11 here, where zone 2_A picks him by my number.
  if (offsideRun(11)) return;
  if (simulatedPass(0.7f)) return;
  if (plannedDribble()) return;
  if (wingPassesAfterLongHold(true)) return;
  widestGapClear(sideSector(false));
}

void Decision::attackerWingLocation3DecisionWithBall() {
  planDribble(wingDribbleTarget());
  if (straightDribble(SA_NORMAL_AREA)) return;
  if (simulatedPass(0.75f)) return;
  if (plannedDribble()) return;
  if (wingPassesAfterLongHold(true)) return;
  widestGapClear(wingTouchLineSector());
}

void Decision::attackerWingLocation4DecisionWithBall() {
  // The shot needs no dribble plan, so it is tested before one is made.
  if (shotTest(0.85f)) return;
  planDribble(wingDribbleTarget());
  if (straightDribble(SA_SMALL_AREA)) return;
  if (simulatedPass(0.75f)) return;
  if (plannedDribble()) return;
  if (wingPassesAfterLongHold(true)) return;
  widestGapClear(wingTouchLineSector());
}

// Plans afresh for this target and plays it at once. Zone 5 ignores the result, as nothing follows
// the run there.
bool Decision::goalLineRun(AbsPosition target) {
  planDribble(target);
  return playPlannedDribble();
}

bool Decision::cutBackPass() {
  const int myNO = worldModel.getMyUniformNO();
  // Must come before slot 0 is judged, so that a simulated cycle decides on its own results;
  // without simulateSteps the slot is used as it stands.
  if (simulateSteps) Simulator::run(MYSELF_SIM, PASS, myNO, myNO);
  const BestActionMemory& best = situation.bestPassActionsMemory[0];
  // Tested before simBaseAction is followed below, so a slot that fails is never dereferenced
  // here.
  if (myAbsY() > CUT_BACK_MAX_Y || !slotAbove(best, 0.7f)) return false;
  const AbsPosition target = best.simBaseAction->absPos;
  if (target.x <= NEAR_GOAL_BACK_PASS_MIN_X) return false;
  // Starts at the largest distance, so a target counts as free unless the search writes a nearer
  // opponent.
  float dist = INFINIT;
  worldModel.getNearestObjectInSetToPoint(OPPONENT_TEAM, target, dist, true, WITH_BALL_OPP_CONF, 0);
  if (dist < CUT_BACK_FREE_DIST || (best.NO != 10 && best.NO != 11)) return false;
  playPassSlot(best);
  // Set after the slot is played, so that BACK_PASS is what stays recorded.
  skillType = BACK_PASS;
  return true;
}

void Decision::attackerWingLocation5DecisionWithBall() {
  if (shotTest(0.7f)) return;
  if (myX() <= GOAL_LINE_RUN_MAX_X) {
    goalLineRun(goalLineTarget());
    return;
  }
  if (cutBackPass()) return;
  goalLineRun(farGoalLineTarget());
}

void Decision::attackerWingLocation6DecisionWithBall() {
  // Dribbles only while their goalkeeper is more than 5 m off the ball.
  const bool goalieFar = ballToTheirGoalieDistance() > GOALIE_NEAR_BALL_DIST;
  if (shotTest(0.8f)) return;
  if (simulatedPass(0.75f)) return;
  const float absY = myAbsY();
  // This decides the order of the steps: near the axis the dribble comes before the back pass,
  // further out it comes after and aims across the goal.
  const bool nearAxis = absY < WING_GOAL_AXIS_NEAR_Y;
  if (nearAxis) {
    planDribble(goalLineTarget());
    if (goalieFar && plannedDribble()) return;
  }
  if (absY <= WING_BACK_PASS_MAX_Y && myX() > GOAL_LINE_RUN_MAX_X &&
      simulatedBackPass(0.7f, false, NEAR_GOAL_BACK_PASS_MIN_X))
    return;
  if (!nearAxis) {
    planDribble(farGoalLineTarget());
    if (goalieFar && plannedDribble()) return;
  }
  const BestActionMemory& back = situation.bestBackPassActionsMemory[0];
  // The valid test must stay first, as it guards the pointer read after it.
  const bool backBeyond =
      back.valid && back.simBaseAction->absPos.x > NEAR_GOAL_BACK_PASS_MIN_X;
  if (backBeyond && memoryBackPass(0.7f)) return;
  if (goalieFar && holdDribble(HOLD_BALL_LIMIT)) return;
  // The same test as at the start with 0.75 in place of 0.8, so the easier bar applies only once
  // passes and dribbles have failed.
  if (shotTest(0.75f)) return;
  cornerShot(true);
}
