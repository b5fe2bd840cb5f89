/*
 * Works out one cycle's command for marking an opponent and, separately, picks an opponent to
 * mark. mark() predicts the ball, the opponent and itself, tries out a dash to see where it would
 * end, and lets nextState() choose between running, following, turning and dashing; the choice
 * stays in markState, stamped with markTime, for the next call. The selection methods share the
 * corridor that secondLaw() computes, so it has to run before isSecondLaw() and the two
 * havePlayerFor searches. Our own goal lies towards negative x.
 */
#include "Mark.h"

#include <cmath>

#include "ActionHandle.h"
#include "ConfigurationData.h"
#include "Formations.h"
#include "Situation.h"
#include "SkillsUtility.h"
#include "Utility.h"
#include "WorldModel.h"

namespace {

// The point MARK_DIST from the opponent towards the ball.
AbsPosition towardBall(const AbsPosition& opp, const AbsPosition& ball) {
  return AbsPosition(opp + (ball - opp).normalize() * MARK_DIST);
}

// Strictly between the two bounds, in either order of the bounds.
bool inOpenRange(double v, double a, double b) { return v > min(a, b) && v < max(a, b); }

// The part of a sector from low to high counter-clockwise, both ends
// included; a low end beyond 90 degrees wraps through 180.
bool inSector(float dir, float low, float high) {
  // The sectors passed in are 90 degrees wide, so a low end above 90 means the high end has
  // wrapped: from 120 to -150, both 170 and -170 are inside.
  if (low > 90) return dir >= low || dir <= high;
  return dir >= low && dir <= high;
}

}  // namespace

Mark::Mark() {}

float Mark::markTolerance(float ballDist, float oppX) {
  if (ballDist < MARK_TOL_NEAR_DIST) return MARK_TOL_NEAR;
  if (ballDist < MARK_TOL_MID_DIST) return MARK_TOL_MID;
  if (oppX < MARK_DEEP_X) return MARK_TOL_DEEP;
  if (ballDist < MARK_TOL_FAR_DIST) return MARK_TOL_FAR;
  return MARK_TOL_VERY_FAR;
}

float Mark::wantedFacing(float oppBody, float oppToBall, float ballDist) {
  // The perpendicular to the opponent-ball line that points back to our goal.
  float back = dirNormalize(oppToBall + 90);
  // A perpendicular strictly between -90 and 90 points upfield and is flipped: for oppToBall -30
  // it is first 60, then -120. Exactly 90 or -90 stays as it is.
  if (back > -90 && back < 90) back = dirNormalize(back + 180);
  // back is oppToBall - 90 or oppToBall + 90; the sector lies between them.
  const bool backIsLow = std::fabs(dirNormalize(back - oppToBall) + 90) < EPSILON;
  const float low = backIsLow ? back : oppToBall;
  const float high = backIsLow ? oppToBall : back;
  if (ballDist <= MARK_FACE_OPP_DIST) return oppBody;
  if (ballDist >= MARK_FACE_SIDE_DIST) return back;
  if (inSector(oppBody, low, high)) return 180;
  const float off = std::fabs(dirNormalize(oppBody - back));
  if (off <= 90)
    return dirNormalize(oppBody - off * (ballDist - MARK_FACE_OPP_DIST) / MARK_FACE_BLEND_DIST);
  return back;
}

int Mark::nextState(const AbsPosition& M, const AbsPosition& P, const AbsPosition& O,
                    const AbsPosition& B, float oppBody, float facing, float tol, bool yM,
                    bool xP, bool yP) const {
  const float body = worldModel.getMyBodyDir();
  const float offOpp = std::fabs(dirNormalize(body - oppBody));
  const float pToOpp = P.dist(O);
  const float mToOpp = M.dist(O);
  if ((offOpp < MARK_SAME_BODY_DIFF && !xP && yP && pToOpp <= MARK_FOLLOW_DASH_DIST) ||
      (pToOpp <= MARK_CLOSE_DIST && !xP && yP))
    return MS_DASH;
  if (offOpp > MARK_SAME_BODY_DIFF && yM && mToOpp <= tol && M.x >= B.x - MARK_BALL_BEHIND_X)
    return MS_TURN;
  // Two thresholds keep the state from flickering: a run starts beyond MARK_RUN_DIST but, unless a
  // test above wins, goes on until the distance is down to MARK_KEEP_RUN_DIST.
  if (mToOpp > MARK_RUN_DIST || (mToOpp > MARK_KEEP_RUN_DIST && markState == MS_GOTO_POINT))
    return MS_GOTO_POINT;
  if (pToOpp > tol || !xP || !yP) return MS_FOLLOW;
  if (std::fabs(dirNormalize(body - facing)) > MARK_FACING_DIFF && offOpp > MARK_SAME_BODY_DIFF)
    return MS_TURN;
  return MS_DASH;
}

void Mark::moveToMarkPoint(const AbsPosition& ball, const AbsPosition& target, float ballDist,
                           Command& command) {
  if (ballDist < MARK_MOVE_WATCH_DIST || (!situation.ballFree && ballDist < MARK_MOVE_WATCH_HELD_DIST))
    focusAndMove(ball, target, command, FAST);
  else
    moveToPos(target, 1.0, false, command, FAST, 0);
}

void Mark::dashAlongLine(const AbsPosition& M, const AbsPosition& K, const AbsPosition& B,
                         Command& command) {
  // K is where my body line crosses the opponent-ball line. It is steered for when it lies behind
  // me, or at least 1 ahead with the ball ahead too: with M.x 10, a K.x of 10.5 gives the plain
  // dash, a K.x of 12 with B.x 15 the dash to K.
  if (M.x > K.x || (K.x >= M.x + 1 && B.x > M.x)) {
    dashToPoint(K, command, FAST);
    // Running back to a crossing behind the ball: hurry more.
    if (K.x > B.x && M.x > K.x &&
        command.power + MARK_BEHIND_BALL_DASH_BOOST <= configurationData.maxPower)
      command.power += MARK_BEHIND_BALL_DASH_BOOST;
  } else {
    actionHandle.createCommand(DID_DASH, MARK_PLAIN_DASH_POWER, command);
  }
}

AbsPosition Mark::mark(short oppNo, Command& command) {
  const char no = static_cast<char>(oppNo);
  const AbsPosition B = worldModel.predictObjectsPosAfterNrCycles(BALL, 0, 1, 0);
  const int conf = worldModel.getObjectsConfidence(OPPONENT, no);
  // An opponent seen long ago has run on since.
  const AbsPosition O = worldModel.predictObjectsPosAfterNrCycles(OPPONENT, no, 1 - conf, 0);
  const AbsPosition M = worldModel.predictObjectsPosAfterNrCycles(SELF, 0, 1, 0);
  const float ballDist = M.dist(B);
  const float tol = markTolerance(ballDist, static_cast<float>(O.x));
  const float oppToBall = (B - O).angle();
  const Line oppBallLine(Ray(O, oppToBall));
  const Line bodyLine(Ray(M, worldModel.getMyBodyDir()));

  // The box between opponent and ball.
  const double boxX1 = min(B.x - MARK_BOX_BALL_MARGIN, O.x);
  const double boxX2 = max(B.x + MARK_BOX_BALL_MARGIN, O.x);
  // On the opponent's side the y range stops short of him: with ball y 0 and opponent y 10 it runs
  // from -MARK_BOX_BALL_MARGIN to 10 - MARK_BOX_OPP_MARGIN.
  const double boxY1 = min(B.y - MARK_BOX_BALL_MARGIN, O.y + MARK_BOX_OPP_MARGIN);
  const double boxY2 = max(B.y + MARK_BOX_BALL_MARGIN, O.y - MARK_BOX_OPP_MARGIN);

  // Where a full dash towards the opponent-ball line would take me.
  const AbsPosition K = bodyLine.intersectPoint(oppBallLine);
  // A trial only: the dash goes into command so that its outcome P can be predicted. Setting the
  // action to EMPTY below withdraws it, which matters because one branch of the switch leaves
  // without writing a command.
  dashToPoint(K, command, FAST);
  const AbsPosition P = worldModel.predictObjectsPosAfterCommand(SELF, 0, command, 1);
  const bool xP = inOpenRange(P.x, boxX1, boxX2);
  const bool yP = inOpenRange(P.y, boxY1, boxY2);
  const bool yM = inOpenRange(M.y, boxY1, boxY2);
  command.action = EMPTY;

  if (markTime + MARK_RESTART_CYCLES < situation.getTime()) {
    markState = MS_NONE;
    markTargetPosition = AbsCoordinates(MARK_NO_TARGET, MARK_NO_TARGET);
  }

  AbsPosition T;
  MarkPointKind kind;
  if ((B.dist(O) < MARK_GOAL_SIDE_BALL_DIST && !yM && !yP) ||
      std::fabs(radianToDegree(oppBallLine.angle())) < MARK_GOAL_SIDE_ANGLE) {
    T = AbsCoordinates(static_cast<float>(O.x - MARK_DIST), static_cast<float>(O.y));
    kind = MPK_GOAL_SIDE;
  } else {
    T = towardBall(O, B);
    if (ballDist >= MARK_TOL_FAR_DIST) T.x -= MARK_DIST;
    kind = MPK_BALL_SIDE;
  }

  float oppBody = worldModel.getPlayerBodyDir(OPPONENT, no);
  // With a flag of 2 or less the body direction is replaced by one facing the ball along x: 180
  // when he is level with the ball or further upfield, else 0.
  if (worldModel.getObjectsFlag(OPPONENT, no) <= 2) oppBody = O.x >= B.x ? 180 : 0;
  const float facing = wantedFacing(oppBody, oppToBall, ballDist);

  markState = nextState(M, P, O, B, oppBody, facing, tol, yM, xP, yP);
  switch (markState) {
    case MS_GOTO_POINT:
    case MS_FOLLOW: {
      const int n = worldModel.predictNrCyclesToPoint(SELF, 0, T, MARK_REACH_DIST, true);
      // Aim where the opponent will be when I get there.
      if (markState == MS_FOLLOW ? n > 1 : (n > 2 && kind == MPK_BALL_SIDE))
        T = towardBall(worldModel.predictObjectsPosAfterNrCycles(OPPONENT, no, n - 1, 0), B);
      if (markState == MS_FOLLOW && yP && M.x > T.x) break;
      moveToMarkPoint(B, T, ballDist, command);
      break;
    }
    case MS_TURN: {
      const float e = dirNormalize(facing - worldModel.getMyBodyDir());
      if (std::fabs(e) > MARK_TURN_MIN) {
        actionHandle.createCommand(
            DID_TURN, getDirForTurn(e, worldModel.getMyAbsVelocity().getMagnitude(), false),
            command);
        break;
      }
      markState = MS_DASH;
      dashAlongLine(M, K, B, command);
      break;
    }
    default:
      dashAlongLine(M, K, B, command);
      break;
  }
  markTime = situation.getTime();
  return T;
}

// ---------------------------------------------------------------------------
// Choosing whom to mark

void Mark::secondLaw() {
  topLine = Line(Segment(AbsCoordinates(0, -MARK_LINE_HALFWAY_Y),
                         AbsCoordinates(MARK_LINE_DEEP_X, -MARK_LINE_DEEP_Y)));
  bottomLine = Line(Segment(AbsCoordinates(0, MARK_LINE_HALFWAY_Y),
                            AbsCoordinates(MARK_LINE_DEEP_X, MARK_LINE_DEEP_Y)));
  // My corridor reaches halfway to the nearest other defender's post on each side,
  // or to the touchline where no teammate stands beyond me.
  const short me = worldModel.getMyUniformNO();
  const AbsPosition my = worldModel.getStrategicPosition(static_cast<char>(me));
  defensiveLine = static_cast<float>(my.x);
  topY = -configurationData.pitchWidth / 2;
  bottomY = configurationData.pitchWidth / 2;
  // Keeps the tightest midpoint on each side. With my post at y -5 and other defenders at -15 and
  // 7, topY becomes -10 and bottomY 1, so topInterval is 5 and bottomInterval 6.
  for (int no = 1; no < MAX_TEAM_AGENTS; no++) {
    if (no == me || formations.getPlayerCategory(no - 1) != PC_DEFENDER) continue;
    const float y = static_cast<float>(worldModel.getStrategicPosition(static_cast<char>(no)).y);
    const float middle = static_cast<float>((y + my.y) / 2);
    if (y < my.y && middle > topY) topY = middle;
    if (y > my.y && middle < bottomY) bottomY = middle;
  }
  topInterval = static_cast<float>(my.y) - topY;
  bottomInterval = bottomY - static_cast<float>(my.y);
}

bool Mark::isSecondLaw(short NO) {
  const AbsPosition opp = worldModel.getObjectsAbsPosition(OPPONENT, static_cast<char>(NO));
  const AbsPosition my =
      worldModel.getStrategicPosition(static_cast<char>(worldModel.getMyUniformNO()));
  const double ahead = opp.x - my.x;
  if (ahead < 0 || ahead >= getDefenderFreeSpace()) return false;
  if (opp.y < topY - MARK_CORRIDOR_MARGIN || opp.y > bottomY + MARK_CORRIDOR_MARGIN) return false;
  const float x = static_cast<float>(opp.x);
  const short me = worldModel.getMyUniformNO();
  // The wide defenders leave the opponents outside the corridor lines.
  if (me == 3 && opp.y < topLine.getY(x)) return false;
  if (me == 2 && opp.y > bottomLine.getY(x)) return false;
  return true;
}

bool Mark::isOpponentMarked(short NO) const {
  const AbsPosition opp = worldModel.getObjectsAbsPosition(OPPONENT, static_cast<char>(NO));
  for (int no = 1; no < MAX_TEAM_AGENTS; no++) {
    if (no == worldModel.getMyUniformNO()) continue;
    const char c = static_cast<char>(no);
    if (worldModel.getObjectsConfidence(TEAMMATE, c) < GOOD_CONF) continue;
    if (worldModel.getObjectsAbsPosition(TEAMMATE, c).dist(opp) < MARK_TAKEN_DIST) return true;
  }
  return false;
}

short Mark::havePlayerForMark() {
  const AbsPosition me = worldModel.getMyAbsPosition();
  float best = MARK_SEARCH_DIST;
  short chosen = 0;
  for (short no = 1; no < MAX_TEAM_AGENTS; no++) {
    const char c = static_cast<char>(no);
    if (worldModel.getObjectsConfidence(OPPONENT, c) < GOOD_CONF) continue;
    const float d = worldModel.getObjectsAbsPosition(OPPONENT, c).dist(me);
    // The comparison is strict, so of two equally near opponents the lower number wins, and one at
    // MARK_SEARCH_DIST or beyond is not considered.
    if (d < best && isSecondLaw(no) && !isOpponentMarked(no)) {
      best = d;
      chosen = no;
    }
  }
  return chosen;
}

short Mark::havePlayerForBlock() {
  for (short no = 1; no < MAX_TEAM_AGENTS; no++) {
    if (worldModel.getObjectsConfidence(OPPONENT, static_cast<char>(no)) < GOOD_CONF) continue;
    // The two sources number players differently: mostProbBallController carries
    // OPPONENT_NO_OFFSET for an opponent, theirBallController is compared with the plain uniform
    // number.
    bool controls = situation.mostProbBallController == no + OPPONENT_NO_OFFSET;
    for (int i = 0; i < situation.numTheirBallController; i++)
      if (situation.theirBallController[i] == no) controls = true;
    if (controls && isSecondLaw(no) && !isOpponentMarked(no)) return no;
  }
  return 0;
}

short Mark::findOpponentForMark() const {
  // A fixed pairing that ignores what is seen on the field; own numbers other than 2 to 5 get 0.
  switch (worldModel.getMyUniformNO()) {
    case 2: return 4;
    case 3: return 3;
    case 4: return 1;
    case 5: return 2;
    default: return 0;
  }
}
