// The wing midfielder's play with the ball: zone decisions of its own up to
// zone 4, the wing attacker's in zones 5 and 6.
#include "Decision.h"
#include "Includes.h"
#include "Situation.h"
#include "WorldModel.h"

void Decision::midFielderWingPlayWithBall() {
  const WithBallZones zones = {&Decision::midFielderWingLocation1DecisionWithBall,
                               &Decision::midFielderWingLocation2_A_DecisionWithBall,
                               &Decision::midFielderWingLocation2_B_DecisionWithBall,
                               &Decision::midFielderWingLocation3DecisionWithBall,
                               &Decision::midFielderWingLocation4DecisionWithBall,
                               &Decision::attackerWingLocation5DecisionWithBall,
                               &Decision::attackerWingLocation6DecisionWithBall};
  playWithBallByZone(zones);
}

AbsPosition Decision::centerMidfielderPoint() {
  Speed speed = NORMAL;
  float noiseX = 0, noiseY = 0;
  bool stopFlag = false;
  return getStrategicPositionForMidFielderCenter(speed, noiseX, noiseY, stopFlag);
}

void Decision::softClear(GapSector sector, AbsPosition from) {
  widestGapClear(sector, from);
  primaryCommand.power = WING_MID_SOFT_CLEAR_POWER;
}

void Decision::midFielderWingLocation1DecisionWithBall() {
  planDribble(wingDribbleTarget());
  if (turnAroundWithBall()) return;
  if (straightDribble(SA_NORMAL_AREA)) return;
  if (simulatedPass(0.75f)) return;
  if (plannedDribble()) return;
  // A young hold (or no plan at all) looks for a pass first; the young hold
  // then goes on whatever the plan says.
  const bool youngHold = situation.holdBallDuration > HOLD_BALL_LIMIT;
  if ((youngHold || !dribbleValue) && (memoryPass(0.65f) || simulatedBackPass(0.7f))) return;
  if (youngHold) {
    playPlannedDribble();
    return;
  }
  widestGapClear(positionSector());
}

void Decision::midFielderWingLocation2_A_DecisionWithBall() {
  planDribble(wingDribbleTarget());
  if (turnAroundWithBall()) return;
  if (simulatedPass(0.7f)) return;
  if (simulatedBackPass(0.7f, true)) return;
  if (anyDribble()) return;
  if (memoryPass(0.6f)) return;
  if (memoryBackPass(0.6f)) return;
  widestGapClear(sideSector(true), centerMidfielderPoint());
}

void Decision::midFielderWingLocation2_B_DecisionWithBall() {
  planDribble(wingDribbleTarget());
  if (turnAroundWithBall()) return;
  if (shotTest(0.7f)) return;
  // Early in a dribble run that a dribble did not begin.
  const bool earlyRun =
      situation.dribbleDuration >= HOLD_BALL_LIMIT && situation.lastSkillBeIntercept != DRIBBLE;
  if (earlyRun && straightDribble(SA_SMALL_AREA)) return;
  if (simulatedPass(0.7f)) return;
  if (anyDribble()) return;
  if (memoryPass(0.6f)) return;
  // No back-pass run here: the memory is an earlier cycle's.
  if (memoryBackPass(0.6f)) return;
  softClear(sideSector(true), centerMidfielderPoint());
}

void Decision::midFielderWingLocation3DecisionWithBall() {
  if (simulatedPass(0.7f)) return;
  planDribble(wingDribbleTarget());
  if (straightDribble(SA_SMALL_AREA)) return;
  if (simulatedBackPass(0.7f)) return;
  if (anyDribble()) return;
  if (memoryPass(0.6f)) return;
  if (memoryBackPass(0.6f)) return;
  const AbsCoordinates centerPoint(32, 0);
  const AbsCoordinates cornerPoint(52.5f, 20.0f * mySideSign());
  softClear(segmentSector(centerPoint, cornerPoint), worldModel.getMyAbsPosition());
}

void Decision::midFielderWingLocation4DecisionWithBall() {
  planDribble(wingDribbleTarget());
  if (shotTest(0.85f)) return;
  if (simulatedPass(0.8f)) return;
  if (straightDribble(SA_SMALL_AREA)) return;
  if (memoryPass(0.7f)) return;
  if (anyDribble()) return;
  kickAhead();
}
