/*
 * Rates candidate points on rings of growing radius round the player's predicted position and
 * keeps the best. A candidate must first pass the direction filter, the offside test and a minimum
 * pass chance. Its value is that chance times a weighted sum of goal gain, opponents' effect and
 * ring number. The pass chance comes from features that each candidate writes into the inherited
 * pass state, so the evaluation must directly follow the grabber call. The search reads the shared
 * world model, situation and formations without changing them through its own assignments.
 */
#include "StrategicPos.h"

#include <cmath>

#include "ConfigurationData.h"
#include "Formations.h"
#include "Situation.h"
#include "Utility.h"
#include "WorldModel.h"

AbsPosition StrategicPosition::findPointOverCircle(int degree, Circle circle) {
  const float r = static_cast<float>(circle.radius);
  // Straight up or down stays exactly on the centre's x.
  if (degree == 90 || degree == -90)
    return AbsCoordinates(static_cast<float>(circle.center.x),
                          static_cast<float>(circle.center.y + (degree > 0 ? r : -r)));
  const double rad = degreeToRadian(static_cast<float>(degree));
  return AbsCoordinates(static_cast<float>(circle.center.x + r * std::cos(rad)),
                        static_cast<float>(circle.center.y + r * std::sin(rad)));
}

float StrategicPosition::findOpponentEffect(float degree, Circle circle, AbsPosition point,
                                            AbsPosition my) {
  int n = 0;
  float s = 0;
  const float low = dirNormalize(degree - FREE_POINT_OPP_SECTOR);
  const float high = dirNormalize(degree + FREE_POINT_OPP_SECTOR);
  for (int no = 1; no < MAX_TEAM_AGENTS; no++) {
    const char c = static_cast<char>(no);
    // Only opponents not seen for a while count here.
    if (worldModel.getObjectsConfidence(OPPONENT, c) >= GOOD_CONF) continue;
    const AbsPosition opp = worldModel.getObjectsAbsPosition(OPPONENT, c);
    const float d = opp.dist(my);
    // A near opponent counts whatever its direction; a farther one needs a ring wider than the
    // near distance and a bearing between low and high.
    bool counts = d < FREE_POINT_NEAR_OPP_DIST;
    if (!counts && circle.radius > FREE_POINT_NEAR_OPP_DIST && d < FREE_POINT_FAR_OPP_DIST) {
      const float toOpp = (opp - my).angle();
      counts = toOpp >= low && toOpp <= high;
    }
    if (!counts) continue;
    n++;
    // Positive before the offset when the candidate is farther from the opponent than the centre
    // is: distances 6 and 4 add 2 plus the offset.
    s += opp.dist(point) - opp.dist(circle.center) + FREE_POINT_GAIN_OFFSET;
  }
  if (n == 0) return 1;
  return s / (FREE_POINT_OPP_SCALE * n);
}

bool StrategicPosition::isSkippedDirection(int j, const AbsPosition& ball,
                                           const AbsPosition& my) const {
  const bool ballLevel = std::fabs(ball.x - my.x) <= FREE_POINT_BALL_SIDE_X;
  switch (formations.getPlayerType(worldModel.getMyUniformNO() - 1)) {
    case PT_ATTACKER:
      if (j >= 4 && j <= 8 && situation.mostProbBallController <= OPPONENT_NO_OFFSET) return true;
      if (j > 6 && ball.y > my.y && ballLevel) return true;
      if (j <= 5 && my.y > ball.y && ballLevel) return true;
      return false;
    case PT_ATTACKER_WING:
      // With the ball at positive y and the player at negative y only indices 0 to 2 remain; in
      // the mirrored case below, those from 10 up.
      if (j > 2 && ball.y > 0 && my.y < 0) return true;
      if (j <= 9 && ball.y < 0 && my.y > 0) return true;
      return false;
    default:
      return false;
  }
}

AbsPosition StrategicPosition::findStrategicPosition(AbsPosition, float& ret, float& dir) {
  const AbsPosition M = worldModel.predictObjectsPosAfterNrCycles(SELF, 0, 1, 0);
  const AbsPosition goal = configurationData.theirGoalPoint;
  const AbsPosition ball = worldModel.ballPosition();
  const int ballConf = worldModel.getObjectsConfidence(BALL, 0);
  const float body = worldModel.getMyBodyDir();
  const float offsideX = situation.getOffSideX();

  float bestValue = 0;
  AbsPosition bestPoint;
  float bestDir = dir;
  float bodyValue = 0;
  AbsPosition bodyPoint;
  bool bodyFound = false;
  for (int i = 1; i <= FREE_POINT_CYCLES; i++) {
    const Circle ring(M, i);
    for (int j = 0; j < 360 / FREE_POINT_ANGLE; j++) {
      if (isSkippedDirection(j, ball, M)) continue;
      const int d = static_cast<int>(dirNormalize(static_cast<float>(FREE_POINT_ANGLE * j)));
      const AbsPosition C = findPointOverCircle(d, ring);
      // Offside is judged on the first unit step, not on the candidate: from (10, 5) at 0 degrees
      // on ring 2 the candidate is (12, 5), but x = 11 is tested.
      const AbsPosition firstStep = findPointOverCircle(d, Circle(M, 1));
      if (firstStep.x >= offsideX + FREE_POINT_OFFSIDE_MARGIN) continue;
      const float gain = M.dist(goal) - C.dist(goal) + FREE_POINT_GAIN_OFFSET;
      passDataGrabber(ball, C, situation.mostProbTeammateToBall, worldModel.getMyUniformNO(),
                      ballConf, PASS);
      const float p = successProbEvaluation();
      if (p < FREE_POINT_MIN_PASS_PROB) continue;
      const float m = FREE_POINT_GAIN_WEIGHT * gain / FREE_POINT_GAIN_SCALE +
                      FREE_POINT_OPP_WEIGHT * findOpponentEffect(static_cast<float>(d), ring, C, M) +
                      FREE_POINT_RING_WEIGHT / i;
      const float v = p * m;
      // Candidates close to the body direction compete separately as well as in the overall
      // contest, so bodyValue never exceeds bestValue.
      if (std::fabs(dirNormalize(d - body)) < FREE_POINT_BODY_DIFF && v > bodyValue) {
        bodyFound = true;
        bodyValue = v;
        bodyPoint = C;
      }
      // Both bests start at 0 and the comparison is strict: a value of 0 or less never wins, and a
      // tie keeps the earlier candidate, from the smaller ring first.
      if (v > bestValue) {
        bestValue = v;
        bestDir = static_cast<float>(d);
        bestPoint = C;
      }
    }
  }
  // The flag matters when nothing qualified: both values are then 0, and the gap alone could pass
  // and overwrite dir.
  if (bodyFound && std::fabs(bodyValue - bestValue) <= FREE_POINT_BODY_VALUE_GAP) {
    ret = bodyValue;
    dir = body;
    return bodyPoint;
  }
  ret = bestValue;
  dir = bestDir;
  return bestPoint;
}
