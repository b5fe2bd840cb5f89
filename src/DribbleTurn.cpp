// Turning the body with the ball, misleading the watched opponent, and
// placing the ball out of reach of the opponents next to the player (an
// ambush behind or beside the body, or a holding placement).
#include <cmath>

#include "ActionHandle.h"
#include "BasicSkills.h"
#include "ConfigurationData.h"
#include "Situation.h"
#include "SkillsUtility.h"
#include "SmartSkills.h"
#include "Utility.h"
#include "WorldModel.h"

namespace {

float mySpeed() { return static_cast<float>(worldModel.getMyAbsVelocity().getMagnitude()); }

// Body within minDir of the dribble direction (plain difference) away from
// the field edges.
bool alignedInField(float dribbleAngle, float minDir) {
  const AbsPosition me = worldModel.getMyAbsPosition();
  return std::fabs(me.y) < DRIBBLE_TARGET_MAX_Y && std::fabs(me.x) < 50.5 &&
         std::fabs(dribbleAngle - worldModel.getMyBodyDir()) <= minDir;
}

// Tolerance in degrees for counting the body as aligned. The two turn methods widen it inside
// certain field rectangles.
float baseMinDir() { return mySpeed() > 0.15f ? 8.0f : 6.0f; }

bool standsIn(const Rectangle& r) { return r.isWithin(worldModel.getMyAbsPosition()); }

// Whether the body ray meets the boundary line through `lineStart`-`lineEnd`
// less than 10 m from the foot of the perpendicular from me.
bool bodyRayMeetsNear(const AbsCoordinates& lineStart, const AbsCoordinates& lineEnd) {
  const AbsPosition me = worldModel.getMyAbsPosition();
  const Line boundary(Segment(lineStart, lineEnd));
  AbsCoordinates hit(0, 0);
  if (!Ray(me, worldModel.getMyBodyDir()).intersection(boundary, hit)) return false;
  // The boundary line is endless but the field edge is not, so a hit beyond a corner does not
  // count.
  if (!Segment(lineStart, lineEnd).isPointOnSegment(hit, true)) return false;
  return hit.dist(boundary.projectPoint(me)) < 10;
}

// The quadrant an ambush goes to first and second, by the opponent's
// quadrant; 0 for none.
void ambushTargets(int opponentState, int& first, int& second) {
  // The first choice stays on the opponent's side of the body but swaps front and back; the second
  // is the rear quadrant on the other side. For an opponent at 30 degrees, quadrant 1, the ball
  // goes to 4, or else to 3.
  switch (opponentState) {
    case 1: first = 4; second = 3; break;
    case 2: first = 3; second = 4; break;
    case 3: first = 2; second = 4; break;
    case 4: first = 1; second = 3; break;
    default: first = second = 0; break;
  }
}

// A new hold or ambush count starts from 0; each further one lowers it.
void countHold(float step) {
  float& d = situation.holdBallDuration;
  // A value of -999 or less means that no count is running. Two ambushes followed by a hold give
  // 0, then -0.7, then -1.7.
  d = d <= -999 ? 0 : d - step;
}

}  // namespace

// Returns false without touching command_ when the body is already aligned; otherwise hands over
// to one of the two turn methods. The wide tolerance of 16 degrees is withheld in a danger state.
bool Dribble::turnWithBall(AbsPosition targetPoint, bool turnDash) {
  float minDir = baseMinDir();
  if (!situation.inStateDanger && standsIn(configurationData.location6)) minDir = 16;
  if (alignedInField(dribbleAngle_, minDir)) {
    // time_ holds either a server cycle or one of the DRIBBLE_TURN_ markers. A stamp from the last
    // cycle is kept for now, so that turnNowWanted can still see it.
    if (situation.getServerTime() - time_ > 1) time_ = DRIBBLE_TURN_ALIGNED;
    return false;
  }
  return turnDash ? turnWithBallSpecial(targetPoint) : turnWithBallNormal(targetPoint);
}

// With a threshold of 13, a difference of 5 degrees asks for a turn when t is two cycles old but
// not when it is one cycle old. A difference of 4 or less is not corrected unless the threshold is
// lower still.
bool Dribble::turnNowWanted(float diff, float thr, int t) const {
  // A small correction only when the previous cycle made no turn.
  return diff > thr || (situation.getServerTime() - t > 1 && diff > 4);
}

// Checks the goal line and the side line on the player's own half of each axis. In a corner both
// are tried and either one is enough.
bool Dribble::edgeAsksForTurn() const {
  const AbsPosition me = worldModel.getMyAbsPosition();
  const float halfLength = configurationData.pitchLength / 2;
  const float halfWidth = configurationData.pitchWidth / 2;
  bool edge = false;
  if (std::fabs(me.x) >= 49.5) {
    const float x = sign(static_cast<float>(me.x)) * halfLength;
    edge = bodyRayMeetsNear(AbsCoordinates(x, -halfWidth), AbsCoordinates(x, halfWidth));
  }
  if (std::fabs(me.y) >= DRIBBLE_TARGET_MAX_Y) {
    const float y = sign(static_cast<float>(me.y)) * halfWidth;
    edge = edge ||
           bodyRayMeetsNear(AbsCoordinates(-halfLength, y), AbsCoordinates(halfLength, y));
  }
  return edge;
}

// Plans the turn and then checks whether the ball would still be in reach after it. If not,
// command_ becomes a kick that keeps the ball close and the turn waits in nextCommand_.
// ballNextPosition_ is read before this method writes it, so it must hold the ball's expected
// position on entry.
bool Dribble::turnWithBallNormal(AbsPosition targetPoint) {
  const ConfigurationData& c = configurationData;
  const AbsPosition me = worldModel.getMyAbsPosition();
  const int now = situation.getServerTime();
  // A watched opponent at my shoulder would take the ball while I turn.
  if (hasOpponent() &&
      worldModel.getObjectsConfidence(OPPONENT, static_cast<char>(opponentNO_)) == 0 &&
      opponentDistance() < 1.25f && std::fabs(me.x) < 46)
    return false;

  float minDir = baseMinDir();
  // location6 is asked first, so its wider tolerance wins where the two rectangles overlap.
  if (standsIn(c.location6))
    minDir = 16;
  else if (standsIn(c.location2_b))
    minDir = 13;
  if (alignedInField(dribbleAngle_, minDir)) {
    if (now - time_ > 1) time_ = DRIBBLE_TURN_ALIGNED;
    return false;
  }
  if (canOpponentGetBall(ballNextPosition_, DRIBBLE_REACH_DIST, false)) {
    time_ = DRIBBLE_TURN_UNSET;
    return false;
  }

  turnToPoint(targetPoint, command_, 1);
  // Copied because the kicks below overwrite command_.
  const Command turn = command_;
  const AbsPosition ball = worldModel.ballPosition();
  const double ballSpeed = worldModel.getObjectsAbsVelocity(BALL, 0).getMagnitude();
  // At least 0.1 is taken off the reach. The share for speed takes over at a ball speed of about
  // 0.95, and at speed 2 it is 0.21.
  const float keep = c.kickableArea - max(0.1f, static_cast<float>(0.105 * ballSpeed));
  // The threshold is 7 degrees at the target and rises towards 15 far from it; at 10 m it is about
  // 13.2.
  const float thr = static_cast<float>(15 - 8 * std::exp(-0.15 * me.dist(targetPoint)));
  const float diff = std::fabs(dirNormalize(dribbleAngle_ - worldModel.getMyBodyDir()));
  // A trial copy, so time_ is left alone if the ball has to be kicked first. Above 30 degrees the
  // turn is wanted in any case, because thr stays below 15; dropping the old stamp there makes the
  // turn count as newly started.
  int t = time_;
  if (diff > 30) t = DRIBBLE_TURN_UNSET;
  bool turnNow = turnNowWanted(diff, thr, t);

  if (turnNow && ballNextPosition_.dist(myNextPosition_) >= keep) {
    // The ball would leave my reach while I turn: keep it first, turn next.
    nextCommand_ = turn;
    if (ball.dist(myCoastedPosition()) < c.kickableArea - 0.28f) {
      freezeBall(command_);
    } else {
      // Picks the side of the dribble direction on which the ball already lies. With a dribble
      // angle of 0 and the ball at 40 degrees, the kick aims at 90, not at -90.
      const float s = static_cast<float>(sign((ball - me).angle() - dribbleAngle_));
      kickBallCloseToBody(dirNormalize(dribbleAngle_ + 90 * s), command_, nextCommand_, 2,
                          ETC_SKILLS);
    }
    // The command is now a kick, so the ball's expected position is worked out again before
    // opponents are tested against it.
    ballNextPosition_ = ballAfter(command_);
    return !canOpponentGetBall(ballNextPosition_, DRIBBLE_REACH_DIST, false);
  }

  if (diff > 30) time_ = DRIBBLE_TURN_UNSET;
  turnNow = turnNowWanted(diff, thr, time_);
  time_ = time_ == DRIBBLE_TURN_UNSET ? DRIBBLE_TURN_STARTED : now;
  // Near a line the body turns even for a small difference; with none at
  // all there is no turn to make.
  return turnNow || (command_.action == DID_TURN && edgeAsksForTurn());
}

bool Dribble::turnWithBallSpecial(AbsPosition targetPoint) {
  dribbleType_ = DT_TD_TURN;
  if (canOpponentGetBall(ballNextPosition_, DRIBBLE_REACH_DIST, false)) return false;
  const AbsPosition me = worldModel.getMyAbsPosition();
  turnToPoint(targetPoint, command_, 1);
  // The same threshold as in turnWithBallNormal, but here time_ is only read and gets no new
  // stamp.
  const float thr = static_cast<float>(15 - 8 * std::exp(-0.15 * me.dist(targetPoint)));
  const float body = worldModel.getMyBodyDir();
  const float diff = std::fabs(dirNormalize(dribbleAngle_ - body));
  const int t = diff > 30 ? DRIBBLE_TURN_UNSET : time_;
  if (!turnNowWanted(diff, thr, t)) {
    dribbleType_ = DT_EMPTY;
    return false;
  }
  if (!isBallVelGood(true) || ballLostInBack(command_)) return false;
  // The first turn of a sequence follows the ball's direction of motion instead of the target
  // point. Later ones keep the turn made by turnToPoint.
  if (lastDribbleType_ != DT_TD_KICK && lastDribbleType_ != DT_TD_TURN) {
    const float ballDir = worldModel.getObjectsAbsVelocity(BALL, 0).angle();
    actionHandle.createCommand(DID_TURN, getDirForTurn(dirNormalize(ballDir - body), mySpeed(), false),
                               command_);
  }
  return true;
}

// ---------------------------------------------------------------------------
// Misleading and holding

bool Dribble::mislead() {
  if (!hasOpponent()) return false;
  const int now = situation.getServerTime();
  const AbsPosition o = worldModel.getObjectsAbsPosition(OPPONENT, static_cast<char>(opponentNO_));
  const float a =
      dirNormalize((o - worldModel.getMyAbsPosition()).angle() - worldModel.getMyBodyDir());
  // No feint against an opponent within 20 degrees of the body direction, closer than 4 m to my
  // next position, or too soon after the last feint.
  if (std::fabs(a) < 20 || o.dist(myNextPosition_) < 4 ||
      now - misleadTime_ < DRIBBLE_MISLEAD_PAUSE)
    return false;

  const int q = findObjectState(o, false);
  // Only an opponent in front is misled. The ball goes behind the body on his side, so quadrant 1
  // leads to 4 and quadrant 2 to 3.
  const int target = q == 1 ? 4 : q == 2 ? 3 : 0;
  if (target == 0) return false;
  const int b = findObjectState(worldModel.ballPosition(), false);
  // The ball already there, or on the same side in front, needs no feint.
  if (b == target || (target == 3 && b == 2) || (target == 4 && b == 1)) return false;
  if (findBestKickForBestPositionInState(target, b, q) &&
      findObjectState(ballNextPosition_, true) == target) {
    // Stamped only on success, so a failed attempt does not start the pause.
    misleadTime_ = now;
    return true;
  }
  return false;
}

bool Dribble::findBestKickForBestPositionInState(int state, int, int) {
  const ConfigurationData& c = configurationData;
  myNextPosition_ = myCoastedPosition();
  AbsPosition point = myNextPosition_;
  // Directions relative to the body for quadrants 1 to 4. For quadrant 3 and a body at 30 degrees
  // the aim is at -105, at a distance of 0.8 m if the kickable area is 1.085. Another state aims
  // at my own coasted position.
  const float angles[] = {60, -60, -135, 135};
  if (state >= 1 && state <= 4)
    point = myNextPosition_ +
            RelCoordinates(c.kickableArea * 0.8f / 1.085f,
                           dirNormalize(worldModel.getMyBodyDir() + angles[state - 1]))
                .polarToCartesian();
  ballNextPosition_ = point;
  kickToBestPosition(point, 1, false, false, worldModel.getMyAbsPosition(), 0);

  bool oppBlock = false;
  const float d = opponentDistance();
  // The watched opponent gets an extra test of his own in this narrow band of distances, on top of
  // the general test below.
  if (hasOpponent() && d > 0.75f && d < 1.05f)
    oppBlock = canOpponentIthGetBall(static_cast<char>(opponentNO_), ballNextPosition_,
                                     DRIBBLE_REACH_DIST, true);
  return !oppBlock && !canOpponentGetBall(ballNextPosition_, DRIBBLE_REACH_DIST, false);
}

bool Dribble::misleadPlayer() {
  int oppNum = 0, oppNO1 = 0, oppNO2 = 0;
  // Runs before hasOpponent because it may choose a new watched opponent.
  findNumOfOpponentNearMe(oppNum, oppNO1, oppNO2);
  skill = DRIBBLE;
  if (oppNum == 2 && configurationData.location2.isWithin(worldModel.ballPosition()))
    return false;
  // Nobody watched: nobody to mislead or to hold the ball against.
  if (!hasOpponent()) return false;
  const int b = findObjectState(worldModel.ballPosition(), false);
  const int q =
      findObjectState(worldModel.getObjectsAbsPosition(OPPONENT, static_cast<char>(opponentNO_)),
                      false);
  // An opponent in front but more than 1.7 m away is first treated as if he stood diagonally
  // behind. In quadrant 1 he is passed as 3, so the ball tries 2 and then 4, away from his side in
  // front. If that fails, his real quadrant is used.
  if (opponentDistance() > 1.7f && (q == 1 || q == 2) && findNextStateOfBall(b, q == 1 ? 3 : 4))
    return true;
  return findNextStateOfBall(b, q);
}

// The count is added to, so callers must pass it as 0. The search stops at the third opponent
// found. opponentNO_ changes only when exactly two are near.
void Dribble::findNumOfOpponentNearMe(int& oppNum, int& oppNO1, int& oppNO2) {
  const AbsPosition me = worldModel.getMyAbsPosition();
  float dist1 = 0, dist2 = 0;
  for (int i = 1; i < MAX_TEAM_AGENTS; i++) {
    const char no = static_cast<char>(i);
    if (worldModel.getObjectsConfidence(OPPONENT, no) != 0 ||
        worldModel.isPlayerTackled(OPPONENT, no, DRIBBLE_TACKLED_CYCLES))
      continue;
    const float d = me.dist(worldModel.getObjectsAbsPosition(OPPONENT, no));
    if (d >= DRIBBLE_NEAR_OPPONENT_DIST) continue;
    oppNum++;
    if (oppNum == 1) {
      oppNO1 = i;
      dist1 = d;
    } else if (oppNum == 2) {
      oppNO2 = i;
      dist2 = d;
    } else {
      return;
    }
  }
  if (oppNum != 2) return;
  // The nearer of two is watched; oppNO1 names the other.
  if (dist2 < dist1) {
    // With number 5 at 1.2 m and number 8 at 0.9 m, 8 becomes the watched opponent and oppNO1
    // stays 5. On equal distances the lower number is watched.
    opponentNO_ = oppNO2;
  } else {
    opponentNO_ = oppNO1;
    oppNO1 = oppNO2;
  }
}

// An ambush is preferred to a holding placement and lowers the shared count more slowly. Only the
// holding placement sets dribbleType_.
bool Dribble::findNextStateOfBall(int ballState, int opponentState) {
  if (findAmbiushBallPosition(ballState, opponentState)) {
    countHold(0.7f);
    return true;
  }
  if (findSafeBallPosition(opponentState)) {
    dribbleType_ = DT_HOLD_BALL;
    countHold(1);
    return true;
  }
  return false;
}

bool Dribble::findAmbiushBallPosition(int ballState, int opponentState) {
  int first, second;
  ambushTargets(opponentState, first, second);
  bool out = false;
  if (first != 0) {
    // The kick alone is not enough: the expected ball position must also lie in the wanted
    // quadrant as seen from my next position. The second choice must also cause no collision.
    out = findBestKickForBestPositionInState(first, ballState, opponentState) &&
          findObjectState(ballNextPosition_, true) == first;
    if (!out)
      out = findBestKickForBestPositionInState(second, ballState, opponentState) &&
            findObjectState(ballNextPosition_, true) == second &&
            !worldModel.isCollisionAfterCommand(SELF, 0, command_, 1);
  }
  ballNextPosition_ = ballAfter(command_);
  return out;
}

bool Dribble::findSafeBallPosition(int) {
  if (canOpponentJumpOffMe()) return false;
  int oppNum = 0, oppNO1 = 0, oppNO2 = 0;
  findNumOfOpponentNearMe(oppNum, oppNO1, oppNO2);
  if (oppNum >= 3) return false;
  float minTackleSucc = INFINIT;
  ballNextPosition_ = findHoldBallPoint(minTackleSucc, 0.55f);
  // The search leaves command_ at the last candidate it tried, which need not be the best, so the
  // kick is made again for the chosen point.
  kickToBestPosition(ballNextPosition_, 1, false, false, worldModel.getMyAbsPosition(), 0);
  // This also covers a search without any usable candidate, since the value is then still INFINIT.
  if (minTackleSucc > TACKLE_SUCC_THR) return false;
  if (oppNum < 2) return true;
  // The search weighed only the watched opponent, so the other of the two is tested here.
  return !canOpponentIthGetBall(static_cast<char>(oppNO1), ballNextPosition_, DRIBBLE_REACH_DIST,
                                false);
}

bool Dribble::canOpponentJumpOffMe() {
  if (!hasOpponent()) return false;
  const AbsPosition o = worldModel.getObjectsAbsPosition(OPPONENT, static_cast<char>(opponentNO_));
  if (!Segment(o, oppNextPosWithDashMax_).isPointOnSegment(myNextPosition_, true)) return false;
  // His path at full dash must not only cross my next position but also end at least two player
  // sizes beyond it.
  return oppNextPosWithDashMax_.dist(myNextPosition_) >= 2 * configurationData.playerSize;
}

// Tries up to 19 points around my coasted position, ten degrees apart, and keeps the one with the
// lowest tackle success for the watched opponent. minTackleSucc is both input and output: it must
// start above tackleThr, or no point is tried. The search ends at the first point that brings it
// down to tackleThr.
AbsPosition Dribble::findHoldBallPoint(float& minTackleSucc, float tackleThr) {
  const ConfigurationData& c = configurationData;
  AbsPosition best;
  if (!hasOpponent()) return best;
  const char no = static_cast<char>(opponentNO_);
  const AbsPosition p = myCoastedPosition();
  const float d = opponentDistance();
  float margin = 0.18f;
  // A close opponent allows a wider radius: the margin is 0.16 at 0.95 m and reaches its floor of
  // 0.12 at 0.75 m.
  if (d < 1.05f) margin = max(0.12f, 0.18f - (1.05f - d) * 0.2f);
  const float away = (worldModel.getObjectsAbsPosition(OPPONENT, no) - p).angle() + 180;
  const float radius = c.kickableArea - margin;

  // From square to him round to straight away from him.
  for (int i = 90; i >= 0 && minTackleSucc > tackleThr; i -= 10) {
    for (int side = 1; side >= -1 && minTackleSucc > tackleThr; side -= 2) {
      // Straight away from him both sides give the same point, so one try is enough.
      if (i == 0 && side < 0) break;
      const AbsPosition candidate =
          p + RelCoordinates(radius, dirNormalize(away + side * i)).polarToCartesian();
      ballNextPosition_ = candidate;
      kickToBestPosition(candidate, 1, false, false, worldModel.getMyAbsPosition(), 0);
      if (ballNextPosition_.dist(p) > radius + 0.04f ||
          canOpponentIthGetBallDist(no, ballNextPosition_, DRIBBLE_REACH_DIST, false))
        continue;
      const float success =
          static_cast<float>(tackleSuccessWithDashMax(ballNextPosition_, no, false));
      // On a tie the earlier point stays, which is the one nearer to square.
      if (success < minTackleSucc) {
        minTackleSucc = success;
        best = candidate;
      }
    }
  }
  return best;
}

// The given opponent stays the watched one after the call.
AbsPosition Dribble::findHoldBallPoint(float& minTackleSucc, int oppNo, float tackleThr) {
  opponentNO_ = oppNo;
  return findHoldBallPoint(minTackleSucc, tackleThr);
}
