// The sweeper's decision: the wing defender's twin. It intercepts from up
// field too, comes back at a speed by how far the ball is ahead, keeps its
// block plan running whatever the gate says, marks, and clears through the
// widest gap from its own zone.
#include <cmath>

#include "ConfigurationData.h"
#include "Decision.h"
#include "Formations.h"
#include "Includes.h"
#include "Situation.h"
#include "Utility.h"
#include "WorldModel.h"

void Decision::defenderSweeperDecision() {
  defenderFrame(defenderSweeperRecordTime, &Decision::defenderSweeperDecisionForMyPlaceKick,
                &Decision::defenderSweeperDecisionForPlaying,
                &Decision::defenderSweeperDecisionForStop,
                &Decision::defenderSweeperDecisionForTheirPlaceKick);
}

void Decision::defenderSweeperDecisionForStop() { moveHomeOrLookAround(); }

void Decision::defenderSweeperDecisionForMyPlaceKick() { decisionForMyPlaceKick(); }

Speed Decision::sweeperReturnSpeed(AbsPosition mySPPosition) const {
  const float dx =
      static_cast<float>(worldModel.ballPosition().x - mySPPosition.x);
  const float slowDx = situation.ballControllerTeam == TEAMMATE_TEAM ? SWEEPER_SLOW_OUR_BALL_DX
                                                                     : SWEEPER_SLOW_OTHER_BALL_DX;
  if (dx > slowDx) return SLOW;
  if (dx > SWEEPER_NORMAL_BALL_DX) return NORMAL;
  return FAST;
}

void Decision::defenderSweeperDecisionForPlaying() {
  if (formations.getFormation() == FT_INITIAL) formations.setFormation(FT_4231_DEFENSIVE);
  const int blockedOppNO = situation.mostProbOpponentToBall;
  const AbsPosition mySPPosition = getStrategicPositionForDefenderSweeper();
  const Speed speed = sweeperReturnSpeed(mySPPosition);
  if (searchLostBall() || keepHeadOnBall(false)) return;
  if (worldModel.isBallKickable(SELF, 0)) {
    defenderSweeperPlayWithBall();
    return;
  }
  if (!configurationData.defendingThird.isWithin(mySPPosition)) {
    if (situation.ballFree && interceptFlag)
      defenderIntercept();
    else
      defenderReturnIfFar(mySPPosition, DEFENDER_RETURN_FAR_MARGIN, speed,
                          worldModel.ballPosition().x < DEFENDER_SWEEPER_FOCUS_BALL_X);
    return;
  }
  if (defenderTackleInterceptOrHeardPass(interceptFlag)) return;
  // The block runs first so that its plan stays current; a closed gate
  // leaves its command for the rules below to replace.
  if (blockFlag && Block::run(static_cast<char>(blockedOppNO), primaryCommand, mySPPosition) &&
      defenderSweeperStartDefence()) {
    skillType = BLOCK;
    return;
  }
  int markedOppNO = 0;
  if (haveMarkAllow(mySPPosition, markedOppNO) && isUniformNumber(markedOppNO)) {
    mark(static_cast<short>(markedOppNO), primaryCommand);
    skillType = MARK;
    return;
  }
  defenderBackOrFaceOpponent(mySPPosition);
}

bool Decision::defenderSweeperStartDefence() { return !defenderHeldBackByOpponent(); }

void Decision::defenderSweeperPlayWithBall() {
  defenderPlayWithBall(&Decision::defenderSweeperLocation1DecisionWithBall,
                       &Decision::defenderSweeperLocation2DecisionWithBall,
                       &Decision::defenderSweeperLocation3DecisionWithBall);
}

// Number 3 plays with the positive-y side (6, then 7 before 8), any other
// number with the negative-y side (9, then 8 before 7).
void Decision::defenderSweeperLocation1DecisionWithBall() {
  const float dist = defenderZoneOppDist();
  const AbsPosition me = worldModel.getMyAbsPosition();
  if (isWithin(90, -90, worldModel.getMyBodyDir())) {
    defenderDribbleUpField();
    skillType = TURN;
    if (defenderMayTurnWithBall(dist) &&
        worldModel.isBallKickableAfterCommand(primaryCommand, SELF, 0))
      return;
  }
  const bool positive = worldModel.getMyUniformNO() == 3;
  const int candidates[] = {positive ? 6 : 9, 11, 10, positive ? 7 : 8, positive ? 8 : 7};
  if (defenderPassToFirst(candidates, 5, 1)) return;
  const bool room = dist > SWEEPER_DRIBBLE_ROOM ||
                    (me.x > SWEEPER_DRIBBLE_AHEAD_X && dist > SWEEPER_DRIBBLE_ROOM_AHEAD);
  if (room && defenderDribbleAhead(true)) return;
  // Up field through the gap towards the middle; deep, out to my own side
  // (the positive side from the centre line).
  if (me.x > SWEEPER_CLEAR_DEEP_X) {
    if (me.y < SWEEPER_CLEAR_WIDE_Y)
      widestGapClear({0, SWEEPER_CLEAR_OPEN});
    else
      widestGapClear({-SWEEPER_CLEAR_OPEN, 0});
  } else if (me.y >= 0) {
    widestGapClear({SWEEPER_CLEAR_DEEP_MIN, SWEEPER_CLEAR_DEEP_MAX});
  } else {
    widestGapClear({-SWEEPER_CLEAR_DEEP_MAX, -SWEEPER_CLEAR_DEEP_MIN});
  }
}

void Decision::defenderSweeperLocation2DecisionWithBall() {
  const bool positive = worldModel.getMyUniformNO() == 3;
  const int candidates[] = {10, positive ? 7 : 8, positive ? 6 : 9};
  if (defenderPassToFirst(candidates, 3, 3)) return;
  defenderCornerClear();
}

void Decision::defenderSweeperLocation3DecisionWithBall() { defenderSweeperLocation2DecisionWithBall(); }
