// The decision of a number the formation gives no post, and the centre
// backs' allowance to man-mark beside a wide ball near our goal line.
#include <cmath>

#include "ConfigurationData.h"
#include "Contact.h"
#include "Decision.h"
#include "Formations.h"
#include "Logger.h"
#include "Situation.h"
#include "Utility.h"
#include "WorldModel.h"

namespace {
const Decision::RoleSteps FALLBACK_STEPS = {&Decision::decisionForMyPlaceKick,
                                            &Decision::decisionForPlaying,
                                            &Decision::decisionForStop,
                                            &Decision::decisionForTheirPlaceKick};
}  // namespace

void Decision::decisionForAll() {
  const int serverCycle = situation.getServerTime();
  if (serverCycle != fallbackLoggedCycle) {
    fallbackLoggedCycle = serverCycle;
    analyzeLogger.logAnalyze(ANALYZE_LEVEL, "cycle ( %d )", serverCycle);
  }
  dispatchOnGameState(situation.judgeGameState(), FALLBACK_STEPS);
}

void Decision::decisionForStop() { moveHomeOrLookAround(); }

// At their place kick nobody goes for the ball or blocks.
void Decision::decisionForTheirPlaceKick() {
  interceptFlag = false;
  blockFlag = false;
  decisionForPlaying();
}

void Decision::decisionForPlaying() {
  const int blockedOppNO = situation.mostProbOpponentToBall;
  if (formations.getFormation() == FT_INITIAL) formations.setFormation(FT_4231_DEFENSIVE);
  const AbsPosition SP = worldModel.getStrategicPosition(0);
  if (searchLostBall() || keepHeadOnBall(false)) return;
  if (worldModel.isBallKickable(SELF, 0)) {
    Pass::throughPassPointRecognition(FALLBACK_THROUGH_PASS_PROB);
    playWithBallForAll();
    return;
  }
  if (!configurationData.defendingThird.isWithin(SP)) {
    gotoStrategicPosition(SP, primaryCommand, FAST, true, false);
    skillType = GOTO_STRATEGIC_POSITION;
    return;
  }
  if (followBallVerdicts(situation.ballFree && interceptFlag)) return;
  if (blockWhenAllowed(blockedOppNO, SP)) return;
  int markedOppNO = 0;
  if (haveMarkAllow(SP, markedOppNO)) {
    Mark::mark(static_cast<short>(markedOppNO), primaryCommand);
    if (worldModel.getObjectsConfidence(OPPONENT, static_cast<char>(markedOppNO)) <= VERY_GOOD_CONF)
      situation.insert(OBJECT_CRT, OPPONENT, markedOppNO, RECIEVE_DATA_CT, 1, false);
    skillType = MARK;
    return;
  }
  goToPositionOrFaceBall(SP, FALLBACK_POSITION_MARGIN);
}

// The farther the ball, the more slack the position gets.
void Decision::goToPositionOrFaceBall(AbsPosition strategicPos, float margin) {
  const float ballDist = worldModel.storedBallDistance();
  if (worldModel.getMyAbsPosition().dist(strategicPos) > ballDist / BALL_DIST_TOLERANCE_SCALE + margin) {
    gotoStrategicPosition(strategicPos, primaryCommand, FAST, false, false);
    skillType = GOTO_STRATEGIC_POSITION;
    return;
  }
  turnToPoint(worldModel.ballPosition(), primaryCommand, 1);
  skillType = TURN_TO_BALL_POINT;
}

// ---------------------------------------------------------------------------
// Marking allowance

// Number 3 beside a wide ball that wing defender 2 has; number 4 when 5 is
// the likeliest to the ball and 3 is at it (the rules name these numbers,
// whatever posts the formation gives them).
bool Decision::isWideBallWithMyPartner() const {
  const AbsPosition ball = worldModel.ballPosition();
  if (ball.x >= MARK_ALLOW_BALL_X || std::fabs(ball.y) <= MARK_ALLOW_BALL_Y) return false;
  const int me = worldModel.getMyUniformNO();
  const int mate = situation.mostProbTeammateToBall;
  int atBall = 0;
  if (me == 3 && mate == 2)
    atBall = 2;
  else if (me == 4 && mate == 5)
    atBall = 3;
  else
    return false;
  return worldModel.getObjectsAbsPosition(TEAMMATE, static_cast<char>(atBall)).dist(ball) <
         MARK_PARTNER_BALL_DIST;
}

// The positive central band of our third is number 4's; a wing defender may
// take anyone in our third; a sweeper takes an opponent the other sweeper is
// not near.
bool Decision::isMarkZoneAllowed(int oppNO) const {
  const ConfigurationData& c = configurationData;
  const int me = worldModel.getMyUniformNO();
  const AbsPosition opp = worldModel.getObjectsAbsPosition(OPPONENT, static_cast<char>(oppNO));
  const PlayerPost post = formations.getPlayerType(me - 1);
  if (c.locationC1.isWithin(opp) && me == 4) return true;
  if (post == PT_DEFENDER_WING && c.defendingThird.isWithin(opp)) return true;
  if (post != PT_DEFENDER_SWEEPER) return false;
  const int other = me == MINUS_Y_SWEEPER_NO ? PLUS_Y_SWEEPER_NO : MINUS_Y_SWEEPER_NO;
  return worldModel.getObjectsAbsPosition(TEAMMATE, static_cast<char>(other)).dist(opp) >
         MARK_OTHER_BACK_DIST;
}

bool Decision::haveMarkAllow(AbsPosition mySPPosition, int& markedOppNO) {
  if (!isWideBallWithMyPartner() || !configurationData.ourPenaltyArea.isWithin(mySPPosition))
    return false;
  const Circle markArea(mySPPosition, MARK_AREA_RADIUS);
  const AbsPosition me = worldModel.getMyAbsPosition();
  int skip = 0;
  // The nearest opponent to me, then the second nearest.
  for (int candidate = 0; candidate < 2; candidate++) {
    float d = 0;
    const int C = worldModel.getNearestObjectInSetToPoint(OPPONENT_TEAM, me, d, false, GOOD_CONF, skip);
    if (!isUniformNumber(C)) return false;
    markedOppNO = C;
    skip = C;
    // The ball holder is never marked.
    if (C == situation.mostProbOpponentToBall) return false;
    const AbsPosition opp = worldModel.getObjectsAbsPosition(OPPONENT, static_cast<char>(C));
    float t = 0;
    worldModel.getNearestObjectInSetToPoint(TEAMMATE_TEAM, opp, t, false, GOOD_CONF, 0);
    if (isMarkZoneAllowed(C) && markArea.isInside(me) && markArea.isInside(opp) && t > d) return true;
  }
  return false;
}
