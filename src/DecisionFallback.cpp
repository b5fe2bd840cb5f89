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
  const float ballDist = worldModel.ballDistance();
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

namespace {

bool isCentreBack(int no) { return no == FIRST_CENTRE_BACK_NO || no == SECOND_CENTRE_BACK_NO; }

// The side of a number's home in the current formation: -1, 0 or 1.
int homeSide(int no) {
  const double y = formations.getHomePositionForPlayerNO(no - 1).y;
  return y > 0 ? 1 : (y < 0 ? -1 : 0);
}

}  // namespace

// The most probable teammate to the ball is the wing defender on my side of
// the formation, and he is at the ball.
bool Decision::isWideBallWithMyPartner() const {
  const AbsPosition ball = worldModel.ballPosition();
  if (ball.x >= MARK_ALLOW_BALL_X || std::fabs(ball.y) <= MARK_ALLOW_BALL_Y) return false;
  const int me = worldModel.getMyUniformNO();
  const int partner = situation.mostProbTeammateToBall;
  if (!isCentreBack(me) || !isUniformNumber(partner)) return false;
  const int side = homeSide(me);
  if (side == 0 || homeSide(partner) != side ||
      formations.getPlayerType(partner - 1) != PT_DEFENDER_WING)
    return false;
  return worldModel.getObjectsAbsPosition(TEAMMATE, static_cast<char>(partner)).dist(ball) <
         MARK_PARTNER_BALL_DIST;
}

// The central band of our third on the positive side is the positive-side
// centre back's; a wing defender may take anyone in our third; a sweeper
// takes an opponent the other centre back is not near.
bool Decision::isMarkZoneAllowed(int oppNO) const {
  const ConfigurationData& c = configurationData;
  const int me = worldModel.getMyUniformNO();
  const AbsPosition opp = worldModel.getObjectsAbsPosition(OPPONENT, static_cast<char>(oppNO));
  const PlayerPost post = formations.getPlayerType(me - 1);
  if (c.locationC1.isWithin(opp) && isCentreBack(me) && homeSide(me) > 0) return true;
  if (post == PT_DEFENDER_WING && c.defendingThird.isWithin(opp)) return true;
  if (post != PT_DEFENDER_SWEEPER) return false;
  const int other = me == SECOND_CENTRE_BACK_NO ? FIRST_CENTRE_BACK_NO : SECOND_CENTRE_BACK_NO;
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
