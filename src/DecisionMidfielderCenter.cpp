// The central midfielder's play with the ball: one zone decision per zone
// group of my position, each an ordered list of the with-ball steps.
#include "Decision.h"
#include "Includes.h"
#include "Situation.h"
#include "WorldModel.h"

// The zone decisions by zone group.
const Decision::WithBallZones MID_CENTER_ZONES = {
    &Decision::midFielderCenterLocation1DecisionWithBall,
    &Decision::midFielderCenterLocation2_A_DecisionWithBall,
    &Decision::midFielderCenterLocation2_B_DecisionWithBall,
    &Decision::midFielderCenterLocation3DecisionWithBall,
    &Decision::midFielderCenterLocation4DecisionWithBall,
    &Decision::midFielderCenterLocation5DecisionWithBall,
    &Decision::midFielderCenterLocation6DecisionWithBall};

void Decision::midFielderCenterPlayWithBall() { playWithBallByZone(MID_CENTER_ZONES); }

void Decision::midFielderCenterLocation1DecisionWithBall() {
  if (ownHalfWithBallOpening()) return;
  // A hold that has lasted, or no plan at all: a pass before holding on.
  if ((situation.holdBallDuration <= HOLD_BALL_LIMIT || !dribbleValue) &&
      (memoryPass(0.65f) || simulatedBackPass(0.7f)))
    return;
  if (anyDribble()) return;
  widestGapClear(positionSector());
}

void Decision::midFielderCenterLocation2_A_DecisionWithBall() {
  planDribble(goalLineTarget());
  if (turnAroundWithBall()) return;
  if (offsideRun(MID_CENTER_THROUGH_RECEIVER_NO)) return;
  if (continuedDribble()) return;
  if (simulatedPass(0.7f)) return;
  if (simulatedBackPass(0.7f, true)) return;
  if (anyDribble()) return;
  if (memoryPass(0.6f)) return;
  if (memoryBackPass(0.6f)) return;
  // The gap is sought from where I should stand, on my own side.
  Speed speed = NORMAL;
  float noiseX = 0, noiseY = 0;
  bool stopFlag = false;
  AbsPosition from = getStrategicPositionForMidFielderCenter(speed, noiseX, noiseY, stopFlag);
  widestGapClear(sideSector(true), from);
}

void Decision::midFielderCenterLocation2_B_DecisionWithBall() {
  if (shotTest(0.7f)) return;
  planDribble(goalLineTarget());
  if (offsideRun(MID_CENTER_THROUGH_RECEIVER_NO)) return;
  if (straightDribble(SA_SMALL_AREA)) return;
  if (simulatedPass(0.7f)) return;
  if (simulatedBackPass(0.7f, true)) return;
  if (anyDribble()) return;
  if (memoryPass(0.6f)) return;
  if (memoryBackPass(0.6f)) return;
  widestGapClear(sideSector(false));
}

void Decision::midFielderCenterLocation3DecisionWithBall() {
  const int s = mySideSign();
  if (simulatedPass(0.7f)) return;
  planDribble(goalLineTarget());
  if (straightDribble(SA_SMALL_AREA)) return;
  if (simulatedBackPass(0.7f)) return;
  if (anyDribble()) return;
  if (memoryPass(0.6f)) return;
  if (memoryBackPass(0.6f)) return;
  widestGapClear(segmentSector(AbsCoordinates(32, 0), AbsCoordinates(52.5f, 20.0f * s)));
}

void Decision::midFielderCenterLocation4DecisionWithBall() {
  const int s = mySideSign();
  if (wideAttackWithBallOpening()) return;
  if (anyDribble()) return;
  widestGapClear(segmentSector(AbsCoordinates(20, -35.0f * s), AbsCoordinates(36, -35.0f * s)));
}

void Decision::midFielderCenterLocation5DecisionWithBall() {
  // Deep beside their goal the dribble turns in towards the middle.
  const bool deep = worldModel.getMyAbsPosition().x > 40;
  besideTheirGoalWithBall(deep ? AbsPosition(AbsCoordinates(40, 0)) : goalLineTarget(),
                          AbsPosition(AbsCoordinates(38, 0)));
}

void Decision::midFielderCenterLocation6DecisionWithBall() {
  nearTheirGoalWithBall(MID_CENTER_THROUGH_RECEIVER_NO);
}
