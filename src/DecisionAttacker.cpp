// The attacker's play with the ball: one zone decision per zone group of my
// position, each an ordered list of the with-ball steps.
#include "Decision.h"
#include "Includes.h"
#include "Situation.h"
#include "WorldModel.h"

// The zone decisions by zone group.
const Decision::WithBallZones ATTACKER_ZONES = {
    &Decision::attackerLocation1DecisionWithBall,
    &Decision::attackerLocation2_A_DecisionWithBall,
    &Decision::attackerLocation2_B_DecisionWithBall,
    &Decision::attackerLocation3DecisionWithBall,
    &Decision::attackerLocation4DecisionWithBall,
    &Decision::attackerLocation5DecisionWithBall,
    &Decision::attackerLocation6DecisionWithBall};

// The table is passed in zone-group order, and location 2 fills two slots (A and B), so six
// locations give seven entries; reordering them would run the wrong list for a zone.
void Decision::attackerPlayWithBall() { playWithBallByZone(ATTACKER_ZONES); }

// A step that returns true ends the decision, so order is priority; the closing kick has no test
// and runs when the others decline.
void Decision::attackerLocation1DecisionWithBall() {
  if (ownHalfWithBallOpening()) return;
  if (attackerHoldOrPasses()) return;
  forwardKick(positionSector());
}

void Decision::attackerLocation2_A_DecisionWithBall() {
  planDribble(goalLineTarget());
  if (offsideRun(ATTACKER_THROUGH_RECEIVER_NO)) return;
  if (straightDribble(SA_NORMAL_AREA)) return;
  if (simulatedPass(0.7f)) return;
  if (plannedDribble()) return;
  // Once this branch is entered, a declined anyDribble() falls through to the forward kick; the
  // back pass is tried only when dribbleValue is zero or the hold is still under the limit.
  if (dribbleValue && situation.holdBallDuration >= HOLD_BALL_LIMIT) {
    if (anyDribble()) return;
  } else if (simulatedBackPass(0.7f)) {
    return;
  }
  forwardKick(positionSector());
}

void Decision::attackerLocation2_B_DecisionWithBall() {
  planDribble(goalLineTarget());
  if (straightDribble(SA_SMALL_AREA)) return;
  // Here the shot is tried before the offside run, whereas 2_A has no shot step.
  if (shotTest(0.7f)) return;
  if (offsideRun(ATTACKER_THROUGH_RECEIVER_NO)) return;
  if (simulatedPass(0.75f)) return;
  if (plannedDribble()) return;
  if (attackerHoldOrPasses()) return;
  // Off the left half the bounds go to the gap search in this order.
  const bool left = worldModel.getMyAbsPosition().y > 0;
  widestGapClear(left ? GapSector{-90, 0} : GapSector{0, -90});
}

void Decision::attackerLocation3DecisionWithBall() {
  // Tried before the dribble is planned, so a pass taken here skips the planning.
  if (simulatedPass(0.85f)) return;
  planDribble(goalLineTarget());
  if (straightDribble(SA_SMALL_AREA)) return;
  if (memoryPass(0.75f)) return;
  if (plannedDribble()) return;
  if (attackerHoldOrPasses()) return;
  kickAhead();
}

void Decision::attackerLocation4DecisionWithBall() {
  const int s = mySideSign();
  if (wideAttackWithBallOpening()) return;
  if (plannedDribble()) return;
  if (attackerHoldOrPasses()) return;
  // The sign mirrors the sector across the pitch: s = 1 gives points (20, -35) and (36, -35), s =
  // -1 gives (20, 35) and (36, 35).
  widestGapClear(segmentSector(AbsCoordinates(20, -35.0f * s), AbsCoordinates(36, -35.0f * s)));
}

void Decision::attackerLocation5DecisionWithBall() {
  // Both points lie on y = 0, 3 apart in x, so neither needs mirroring by side.
  besideTheirGoalWithBall(AbsPosition(AbsCoordinates(40, 0)), AbsPosition(AbsCoordinates(43, 0)));
}

void Decision::attackerLocation6DecisionWithBall() {
  nearTheirGoalWithBall(ATTACKER_THROUGH_RECEIVER_NO);
}
