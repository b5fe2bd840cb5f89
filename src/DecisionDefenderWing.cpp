// The wing defender's decision, and the steps it shares with the sweeper's:
// the frame by game state, the stop, the opening and closing rules of the
// playing chain, the play with the ball by zone with its freeze of a pass,
// the zone steps and the clears.
#include <cmath>

#include "ActionHandle.h"
#include "ConfigurationData.h"
#include "Contact.h"
#include "Decision.h"
#include "Formations.h"
#include "Includes.h"
#include "Logger.h"
#include "OpponentGaps.h"
#include "Situation.h"
#include "SkillsUtility.h"
#include "Utility.h"
#include "WorldModel.h"

namespace {

float nearestOpponentDist(AbsPosition point, bool useGoalie) {
  float dist = INFINIT;
  worldModel.getNearestObjectInSetToPoint(OPPONENT_TEAM, point, dist, useGoalie, GOOD_CONF, 0);
  return dist;
}

// The referee counts the ball in our penalty area while any part of it is:
// the area grown by the ball's size on every side.
bool isBallInOurPenaltyAreaForReferee() {
  return configurationData.ourPenaltyArea.grown(configurationData.ballSize)
      .isWithin(worldModel.ballPosition());
}

}  // namespace

// ---------------------------------------------------------------------------
// Frame

void Decision::defenderWingDecision() {
  defenderGoalKickPlayOn();
  defenderFrame(defenderWingRecordTime, &Decision::defenderWingDecisionForMyPlaceKick,
                &Decision::defenderWingDecisionForPlaying, &Decision::defenderWingDecisionForStop,
                &Decision::defenderWingDecisionForTheirPlaceKick);
}

void Decision::defenderFrame(int& recordTime, DefenderStep myPlaceKick, DefenderStep playing,
                             DefenderStep stop, DefenderStep theirPlaceKick) {
  const int now = situation.getServerTime();
  if (now != recordTime) {
    analyzeLogger.logAnalyze(ANALYZE_LEVEL, "cycle ( %d )", now);
    analyzeLogger.setAnalyzeTime(situation.getTime());
    recordTime = now;
  }
  switch (situation.judgeGameState()) {
    case GS_MY_PLACEKICK: (this->*myPlaceKick)(); break;
    case GS_PLAYING: (this->*playing)(); break;
    case GS_STOP: (this->*stop)(); break;
    case GS_THEIR_PLACEKICK: (this->*theirPlaceKick)(); break;
    default: break;
  }
}

// Our goalkeeper's kick seen rolling on my side of the field: play is on.
// At our goal kick the referee keeps the mode until the ball has left our
// penalty area, and whoever of us touches it there becomes its kicker; so
// play is not taken as on while the ball is still inside.
void Decision::defenderGoalKickPlayOn() {
  if (!situation.goalieKick || worldModel.getObjectsUpdateType(BALL, 0) != SEE ||
      worldModel.getObjectsConfidence(BALL, 0) != 0)
    return;
  if (situation.isOurGoalKickMode() && isBallInOurPenaltyAreaForReferee()) return;
  if (worldModel.getObjectsAbsVelocity(BALL, 0).getMagnitude() <= DEFENDER_GOAL_KICK_SPEED) return;
  const float goalieY = static_cast<float>(worldModel.getObjectsAbsPosition(TEAMMATE, 1).y);
  if (sign(goalieY) != sign(static_cast<float>(worldModel.getMyAbsPosition().y))) return;
  situation.setPlayMode(PM_PLAY_ON);
}

void Decision::defenderWingDecisionForStop() { moveHomeOrLookAround(); }

void Decision::defenderWingDecisionForMyPlaceKick() { decisionForMyPlaceKick(); }

// ---------------------------------------------------------------------------
// Playing chain

void Decision::defenderWingDecisionForPlaying() {
  if (formations.getFormation() == FT_INITIAL) formations.setFormation(FT_4231_DEFENSIVE);
  const int blockedOppNO = situation.mostProbOpponentToBall;
  const AbsPosition mySPPosition = getStrategicPositionForDefenderWing();
  if (searchLostBall() || keepHeadOnBall(false)) return;
  if (worldModel.isBallKickable(SELF, 0)) {
    defenderWingPlayWithBall();
    return;
  }
  // Up field the wing defender only keeps its point, unless it is to win the ball.
  if (!configurationData.defendingThird.isWithin(mySPPosition) && !interceptFlag) {
    defenderReturnIfFar(mySPPosition, DEFENDER_RETURN_FAR_MARGIN, FAST,
                        worldModel.ballPosition().x < DEFENDER_WING_FOCUS_BALL_X);
    return;
  }
  if (defenderTackleInterceptOrHeardPass(situation.ballFree && interceptFlag)) return;
  // The gate first: the block runs only in cycles it may start in.
  if (blockFlag && defenderWingStartDefence() &&
      Block::run(static_cast<char>(blockedOppNO), primaryCommand, mySPPosition)) {
    skillType = BLOCK;
    return;
  }
  defenderBackOrFaceOpponent(mySPPosition);
}



bool Decision::defenderReturnIfFar(AbsPosition mySPPosition, float margin, Speed speed,
                                   bool isFocus) {
  const float off = worldModel.getMyAbsPosition().dist(mySPPosition);
  if (off <= worldModel.storedBallDistance() / BALL_DIST_TOLERANCE_SCALE + margin) return false;
  gotoStrategicPosition(mySPPosition, primaryCommand, speed, isFocus, false);
  skillType = GOTO_STRATEGIC_POSITION;
  return true;
}

bool Decision::defenderIntercept() {
  situation.receiverPassFlag = false;
  Intercept::intercept(primaryCommand);
  skillType = INTERCEPT;
  return true;
}

bool Decision::defenderTackleInterceptOrHeardPass(bool mayIntercept) {
  // A tackle written leaves the skill unrecorded.
  if (canTackle(primaryCommand, true)) return true;
  if (mayIntercept) return defenderIntercept();
  if (!situation.receiverPassFlag) return false;
  moveToPos(situation.passPoint, DEFENDER_HEARD_PASS_BACK_DIST, false, primaryCommand, FAST, 0.0f);
  skillType = INTERCEPT;
  return true;
}

void Decision::defenderBackOrFaceOpponent(AbsPosition mySPPosition) {
  if (defenderReturnIfFar(mySPPosition, DEFENDER_RETURN_NEAR_MARGIN, FAST, true)) return;
  float dist = INFINIT;
  const int oppMark = worldModel.getNearestObjectInSetToPoint(
      OPPONENT_TEAM, worldModel.getMyAbsPosition(), dist, false, GOOD_CONF, 0);
  // Without an opponent in sight there is nobody to line the body up against.
  if (!isUniformNumber(oppMark)) return;
  turnBodyCorrectly(primaryCommand, oppMark);
  skillType = TURN_BODY_CORRECTLY;
}

// ---------------------------------------------------------------------------
// Block gates

bool Decision::defenderHeldBackByOpponent() const {
  return configurationData.holdsDefenceBack(configurationData.myOpponentTeamName) &&
         worldModel.ballPosition().x > DEFENDER_GATE_BAND_X;
}

// The lens between the corner of the penalty area on my side and our goal,
// a block already running in the band behind -28, anything ahead of it;
// never deep in a corner. Number 2 guards the +y side, any other the -y side.
bool Decision::defenderWingStartDefence() {
  if (defenderHeldBackByOpponent()) return false;
  const AbsPosition ball = worldModel.ballPosition();
  if (ball.x < DEFENDER_GATE_X && std::fabs(ball.y) > DEFENDER_GATE_CORNER_Y) return false;
  const float s = worldModel.getMyUniformNO() == 2 ? 1.0f : -1.0f;
  const AbsCoordinates lensEnd(DEFENDER_GATE_X, DEFENDER_GATE_LENS_Y * s);
  if (ball.isBetween(lensEnd, configurationData.ourGoalPoint)) return true;
  if (ball.x > DEFENDER_GATE_X && ball.x <= DEFENDER_GATE_BAND_X)
    return situation.lastSkillType == BLOCK;
  return ball.x > DEFENDER_GATE_BAND_X;
}

// ---------------------------------------------------------------------------
// Play with the ball

void Decision::defenderWingPlayWithBall() {
  defenderPlayWithBall(&Decision::defenderWingLocation1DecisionWithBall,
                       &Decision::defenderWingLocation2DecisionWithBall,
                       &Decision::defenderWingLocation3DecisionWithBall);
}

void Decision::defenderPlayWithBall(DefenderStep zone1, DefenderStep zone2, DefenderStep zone3) {
  refreshPassCandidates();
  situation.receiverPassFlag = false;
  const float dist = nearestOpponentDist(worldModel.getMyAbsPosition(), true);
  switch (ourPlayersLocation(0)) {
    case LOC_1A: case LOC_1B: case LOC_1: (this->*zone1)(); break;
    case LOC_2A: case LOC_2B: case LOC_2: (this->*zone2)(); break;
    case LOC_3A: case LOC_3B: (this->*zone3)(); break;
    default: break;  // up field a defender has no play of its own
  }
  freezeBeforePass(dist);
}

// ---------------------------------------------------------------------------
// Zone steps

float Decision::defenderZoneOppDist() const {
  const float toMe = nearestOpponentDist(worldModel.getMyAbsPosition(), true);
  const float toBall = nearestOpponentDist(worldModel.ballPosition(), true);
  return min(toMe, toBall);
}

bool Decision::defenderMayTurnWithBall(float dist) const {
  return (dist > DEFENDER_TURN_ROOM && worldModel.getMyAbsPosition().x > DEFENDER_TURN_ROOM_MIN_X) ||
         dist > DEFENDER_TURN_ROOM_FAR;
}

bool Decision::defenderPassToFirst(const int* candidates, int count, int anywhere) {
  const float myX = static_cast<float>(worldModel.getMyAbsPosition().x);
  for (int i = 0; i < count; i++) {
    const int no = candidates[i];
    if (!isUniformNumber(no) || passConfForPlayers[no] <= DEFENDER_PASS_CONF) continue;
    const AbsPosition at = worldModel.getObjectsAbsPosition(TEAMMATE, static_cast<char>(no));
    if (i >= anywhere && at.x <= myX + DEFENDER_PASS_AHEAD_X) continue;
    kickForPass(at, FAST_PASS, primaryCommand);
    // The close reports the pass to this receiver.
    passReceiverPlayerNO = no;
    skillType = PASS;
    return true;
  }
  return false;
}

bool Decision::defenderDribbleUpField() {
  const AbsPosition ahead(AbsCoordinates(configurationData.theirGoalPoint.x,
                                         static_cast<float>(worldModel.getMyAbsPosition().y)));
  return Dribble::run(primaryCommand, ahead, false);
}

// The dribble is planned into the command; it is taken only when allowed.
bool Decision::defenderDribbleAhead(bool allowed) {
  if (!defenderDribbleUpField() || !allowed) return false;
  skillType = DRIBBLE;
  return true;
}

// A full kick towards the far corner on my side of the field; a player on
// the centre line kicks towards the positive side.
void Decision::defenderCornerClear() {
  const float y = static_cast<float>(worldModel.getMyAbsPosition().y);
  const float aimY =
      (std::fabs(y) >= CORNER_CLEAR_WIDE_Y ? CORNER_CLEAR_WIDE_AIM_Y : CORNER_CLEAR_AIM_Y) * sign(y);
  const float dir = AbsCoordinates(configurationData.theirGoalPoint.x, aimY).angle();
  actionHandle.createCommand(DID_KICK, SHOOT_POWER, dirNormalize(dir - worldModel.getMyBodyDir()),
                             primaryCommand);
  skillType = SHOOT;
}

// ---------------------------------------------------------------------------
// The wing defender's zones. Number 2 plays the positive-y wing with 6 and 7,
// any other number the negative-y wing with 9 and 8.

void Decision::defenderWingLocation1DecisionWithBall() {
  const float dist = defenderZoneOppDist();
  const AbsPosition me = worldModel.getMyAbsPosition();
  if (dist > DEFENDER_TURN_ROOM && isWithin(90, -90, worldModel.getMyBodyDir())) {
    skillType = TURN;
    const bool near = defenderMayTurnWithBall(dist);
    if (near && defenderDribbleUpField() &&
        worldModel.isBallKickableAfterCommand(primaryCommand, SELF, 0))
      return;
    if (near && !worldModel.isBallKickableAfterCommand(primaryCommand, SELF, 0) &&
        std::fabs(me.y) > DEFENDER_TURN_FREEZE_Y) {
      freezeBall(primaryCommand);
      return;
    }
  }
  const bool positive = worldModel.getMyUniformNO() == 2;
  const int candidates[] = {positive ? 6 : 9, 11, 10, positive ? 7 : 8};
  if (defenderPassToFirst(candidates, 4, 0)) return;
  const bool room = dist > WING_DRIBBLE_ROOM || (me.x > WING_DRIBBLE_AHEAD_X && dist > WING_DRIBBLE_ROOM_AHEAD);
  if (defenderDribbleAhead(room)) return;
  defenderCornerClear();
}

void Decision::defenderWingLocation2DecisionWithBall() {
  const int candidate[] = {worldModel.getMyUniformNO() == 2 ? 6 : 9};
  if (defenderPassToFirst(candidate, 1, 1)) return;
  defenderCornerClear();
}

void Decision::defenderWingLocation3DecisionWithBall() { defenderWingLocation2DecisionWithBall(); }
