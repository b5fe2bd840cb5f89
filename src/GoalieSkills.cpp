/*
 * Works out where our goalkeeper should stand, turns that into one dash or turn for the cycle, and
 * aims its catches. A reference point for the danger picks how far off the goal line to stand;
 * with a distant ball the keeper may stay where it is, otherwise its point halves the angle to the
 * two posts. The move step takes that point and body direction and fills the caller's Command.
 * Positions come from the shared worldModel and the race for the ball from situation, so both must
 * be up to date before a call.
 */
#include "GoalieSkills.h"

#include <cmath>

#include "ActionHandle.h"
#include "BasicSkills.h"
#include "ConfigurationData.h"
#include "Situation.h"
#include "SkillsUtility.h"
#include "Utility.h"
#include "WorldModel.h"

namespace {

AbsPosition pointAt(double x, double y) {
  return AbsPosition(AbsCoordinates(static_cast<float>(x), static_cast<float>(y)));
}

// The "none" result, far off any pitch; callers have to test for it before they use a point as a
// target.
AbsPosition noPoint() { return pointAt(-INFINIT, -INFINIT); }

// Our goal lies on the negative x side: a pitch 105 long gives -52.5. Distances from the goal line
// are added to this value.
float goalLineX() { return -configurationData.pitchLength / 2; }

float mySpeed() { return static_cast<float>(worldModel.getMyAbsVelocity().getMagnitude()); }

AbsPosition ballAfter(int cycles) {
  return worldModel.predictObjectsPosAfterNrCycles(BALL, 0, cycles, 0.0f);
}

// Where the goalkeeper coasts to next cycle without a command.
AbsPosition myNext() { return worldModel.predictObjectsPosAfterNrCycles(SELF, 0, 1, 0.0f); }

// The point's direction relative to a body facing bodyDir, seen from `from`.
float offBody(const AbsPosition& from, const AbsCoordinates& point, float bodyDir) {
  return dirNormalize((point - from).angle() - bodyDir);
}

// Whether one turn of `moment` gives exactly `wanted`; a moment clamped at
// the range does not.
bool isExactTurn(float moment, float wanted, float speed) {
  return getActualTurnAngle(moment, speed) == wanted;
}

// Sets only the fields a dash needs and returns true, so that a caller can write the command and
// report success in one return.
bool writeDash(float power, Command& command) {
  command.action = DID_DASH;
  command.power = power;
  return true;
}

bool writeTurn(float moment, Command& command) {
  command.action = DID_TURN;
  command.dir = moment;
  return true;
}

// Also the guard before an index into situation.opponentInf, since the number of the likely
// opponent may name nobody.
bool isOpponent(int no) { return isUniformNumber(no); }

}  // namespace

// ---------------------------------------------------------------------------
// Where to stand

bool BasicSkills::getGoalieDefensivePosition(int opponentNO, float& goalieDistFromGoal,
                                             float& bodyDir, AbsPosition& defensivePosition,
                                             char lastBlockOppNO, bool inBlock) {
  defensivePosition = noPoint();
  const int likely = situation.mostProbOpponentToBall;
  AbsPosition reference;
  // The reference point decides only the distance from goal and whether the ball counts as far.
  // getDefensivePosition1 picks its own ball point afterwards, so a change here does not move the
  // angle that is halved.
  if (opponentNO == -1)
    reference = ballAfter(1);
  else if (isOpponent(opponentNO) &&
           worldModel.isBallKickable(OPPONENT, static_cast<char>(opponentNO)))
    reference = worldModel.getObjectsAbsPosition(OPPONENT, static_cast<char>(opponentNO));
  else if (isOpponent(likely) && situation.opponentInf[likely].cycles <= 3)
    reference = situation.opponentInf[likely].point;
  else
    reference = ballAfter(3);

  goalieDistFromGoal = calculateGoalieDistFromGoal(inBlock, reference, lastBlockOppNO);
  // The far variant may refuse, and it has then already reset bodyDir. That does no harm because
  // getDefensivePosition1 sets both the point and the direction afresh.
  if (configurationData.ourGoal.dist(reference) > GOALIE_FAR_DIST &&
      getDefensivePositionFar(reference, goalieDistFromGoal, bodyDir, defensivePosition))
    return true;
  // The angle-halving point is the only variant (calculateFlagPos chooses it always).
  defensivePosition = getDefensivePosition1(goalieDistFromGoal, bodyDir, inBlock);
  return true;
}

// Returns metres in front of the goal line, tested from the most central danger outwards. The
// fewer cycles the ball stays free, the more readily the keeper keeps its present depth instead of
// stepping to a new line.
float BasicSkills::calculateGoalieDistFromGoal(bool inBlock, AbsPosition importantPoint,
                                               char lastBlockOppNO) {
  const AbsPosition P = importantPoint;
  const float m = static_cast<float>(myNext().x);
  const float G = goalLineX();
  const int f = situation.ballFreeCycles;
  const float present = m - G;  // signed: behind the goal line it is negative
  // Keep the present distance, but never stand on the goal line itself.
  const float keep = m < G + GOALIE_KEEP_MIN_DIST ? GOALIE_DIST_FROM_GOAL1 : present;
  // Differs from present only for a keeper behind the goal line: 0.3 behind gives 0.3 in front.
  // That can happen in the hold after a block, whose test has no lower bound.
  const float hold = std::fabs(present);
  const bool inArea = configurationData.ourPenaltyArea.isWithin(P);
  const float normal = GOALIE_DIST_FROM_GOAL2, close = GOALIE_DIST_FROM_GOAL1;

  // During a block the depth is left alone, even when it is negative or beyond the normal line.
  if (inBlock) return present;
  if (inArea && std::fabs(P.y) < GOALIE_CENTRAL_Y) {
    // With the goal line at -52.5, a keeper at x -50 keeps his 2.5 m when the ball is free for 2
    // cycles or fewer, while one at -52 is only 0.5 m out and gets the close line, 2.0.
    if (m < G + normal && f <= GOALIE_KEEP_FREE_CYCLES) return keep;
    if (std::fabs(G + normal - m) < GOALIE_HOLD_BAND_NORMAL && f <= GOALIE_HOLD_FREE_CYCLES)
      return hold;
    // Right after blocking this same opponent the keeper may stay up to 5.5 m out, so that he does
    // not drop back between two blocks.
    if (f <= GOALIE_BLOCK_HOLD_FREE_CYCLES && situation.lastSkillType == BLOCK &&
        lastBlockOppNO == situation.mostProbOpponentToBall &&
        m < G + normal + GOALIE_BLOCK_HOLD_MARGIN)
      return hold;
    return normal;
  }
  if (P.x > GOALIE_FORWARD_X || std::fabs(P.y) > GOALIE_WIDE_Y) return normal;
  // Danger from the side near the goal line, at x below -43.5 on a pitch 105 long, brings the
  // keeper to the close line. The hold band is narrower here, 0.2 against 0.5.
  if (std::fabs(P.y) > GOALIE_CENTRAL_Y && P.x < G + GOALIE_SIDE_BAND_DIST) {
    if (m < G + close && f <= GOALIE_KEEP_FREE_CYCLES) return keep;
    if (std::fabs(G + close - m) < GOALIE_HOLD_BAND_CLOSE && f <= GOALIE_HOLD_FREE_CYCLES)
      return hold;
    return close;
  }
  // What is left inside the area is danger off centre but farther out than the side band. There is
  // no hold band for it, only the rule against stepping forward late.
  if (inArea && m < G + normal && f <= GOALIE_KEEP_FREE_CYCLES) return keep;
  return normal;
}

// Lets the keeper stay at the spot he coasts to when that is good enough, and returns false when a
// proper point must be worked out.
bool BasicSkills::getDefensivePositionFar(AbsPosition position, float goalieDistFromGoal,
                                          float& bodyDir, AbsPosition& defensivePosition) {
  const AbsPosition next = myNext();
  bodyDir = GOALIE_NO_BODY_DIR;
  // Refuses a keeper too far out, too wide, or no nearer to the ball than our goal is. For a
  // distance of 4.5 and a goal line at -52.5 the limit in x is -47.7; standing deeper than asked
  // is accepted.
  if (next.x > goalLineX() + goalieDistFromGoal + GOALIE_FAR_LINE_MARGIN ||
      std::fabs(next.y) >= GOALIE_LINE_HALF_Y ||
      configurationData.ourGoal.dist(position) <= next.dist(position))
    return false;
  const float body = worldModel.getMyBodyDir();
  const float towardsBall = static_cast<float>(
      sign(static_cast<float>(position.y - worldModel.getMyAbsPosition().y)) * 90);
  // A body at 84 is 6 degrees off sideways and is kept while the ball is within 5 m of the axis,
  // even if it faces the other side. A body at 75 is 15 off and is turned to the ball's side.
  if (std::fabs(position.y) > GOALIE_FAR_BALL_SIDE_Y ||
      std::fabs(std::fabs(body) - 90) > GOALIE_SIDEWAYS_TOLERANCE)
    bodyDir = towardsBall;
  else
    bodyDir = body;
  defensivePosition = next;
  return true;
}

int BasicSkills::calculateFlagPos(char, float) { return 1; }

// Draws lines from the ball point B to both posts, cuts them with the keeper's line parallel to
// the goal line, and stands where the bisector of the angle at B meets that line.
AbsPosition BasicSkills::getDefensivePosition1(float distanceFromGoalLine, float& bodyDir,
                                               bool inBlock) {
  bodyDir = GOALIE_NO_BODY_DIR;
  const int n = situation.mostProbOpponentToBall;
  const float myBallDist = worldModel.storedBallDistance();
  const AbsPosition ball = worldModel.ballPosition();

  // B moves from the predicted ball to the opponent once he practically has it. The allowed gap
  // grows with our own distance to the ball: from 20 m away, a ball within 3.3 m of him counts as
  // his.
  AbsPosition B = ballAfter(2);
  if (isOpponent(n)) {
    const char no = static_cast<char>(n);
    const AbsPosition opponent = worldModel.getObjectsAbsPosition(OPPONENT, no);
    if (worldModel.isBallKickable(OPPONENT, no) || situation.opponentInf[n].cycles == 0 ||
        ball.dist(opponent) < myBallDist / GOALIE_AT_OPPONENT_SHARE + GOALIE_AT_OPPONENT_MARGIN)
      B = opponent;
    else if (situation.opponentInf[n].cycles == 1)
      B = ballAfter(1);
  }

  const float G = goalLineX();
  const float lineX = G + distanceFromGoalLine;
  const Line keeperLine(Segment(pointAt(lineX, GOALIE_POST_Y), pointAt(lineX, -GOALIE_POST_Y)));
  const Line l1(Segment(B, pointAt(G, GOALIE_POST_Y)));
  const Line l2(Segment(B, pointAt(G, -GOALIE_POST_Y)));

  AbsPosition D;
  // The post lines are parallel only when B lies on the goal line itself. They then run parallel
  // to the keeper's line too, and there would be no intersection to use.
  if (!l1.sameSlope(l2)) {
    const AbsPosition I1 = keeperLine.intersectPoint(l1);
    const AbsPosition I2 = keeperLine.intersectPoint(l2);
    const float d1 = B.dist(I1), d2 = B.dist(I2);
    // Guards the division. The bisector splits I1-I2 in the ratio of the two distances: with d1
    // 10, d2 12 and 5.5 m between them, the point lies 2.5 m from I1.
    if (d1 + d2 > 0) {
      // Where the bisector of the angle I1-B-I2 meets the line.
      const float along = I1.dist(I2) * d1 / (d1 + d2);
      D = I1 + RelCoordinates(along, (I2 - I1).angle()).polarToCartesian();
    } else {
      // B on the goalkeeper's line: both post lines meet it at B itself.
      D = B;
    }
    // A blocking keeper must stay on the opponent's angle, so the sideways limit applies only
    // outside a block. It changes y alone, which keeps the point on the keeper's line.
    if (!inBlock) {
      const float c = calculateMaxYFromGoalPoint(distanceFromGoalLine, B);
      if (std::fabs(D.y) > c) D.y = sign(static_cast<float>(D.y)) * c;
    }
  } else {
    // B on the line through the posts: stand at the end of the line on its side.
    D = pointAt(lineX, B.y < 0 ? -GOALIE_POST_Y : GOALIE_POST_Y);
  }

  // Equal y values give -90. The exception below compares distances exactly, so it holds only for
  // the unchanged normal line and not for a kept depth of, say, 4.3; a point clamped to the
  // near-post limit just meets its test.
  bodyDir = B.y - D.y > 0 ? 90 : -90;
  // A ball level with a keeper at a post on the normal line: face the field.
  if (distanceFromGoalLine == GOALIE_DIST_FROM_GOAL2 && std::fabs(D.y) >= GOALIE_LIMIT_NEAR_POST &&
      std::fabs(B.x - lineX) < GOALIE_LEVEL_X && std::fabs(B.y) > GOALIE_LEVEL_WIDE_Y)
    bodyDir = 0;
  return D;
}

// Gives the largest |y| the defensive point may have. The limit shrinks as the danger moves away,
// from 6.5 near the post through 5.25 and 4 to 2 with the ball in their half.
float BasicSkills::calculateMaxYFromGoalPoint(float distanceFromGoalLine,
                                              AbsPosition predictBallPosition) {
  const AbsPosition B = predictBallPosition;
  const float G = goalLineX();
  const AbsPosition post = pointAt(G, sign(static_cast<float>(B.y)) * GOALIE_POST_Y);
  const float toPost = B.dist(post);
  const bool inArea = configurationData.ourPenaltyArea.isWithin(B);
  const bool levelWide = std::fabs(B.x - (G + distanceFromGoalLine)) < GOALIE_LEVEL_X &&
                         std::fabs(B.y) > GOALIE_LEVEL_WIDE_Y;
  const bool deep = inArea && B.x < GOALIE_DEEP_BALL_X && std::fabs(B.y) < GOALIE_DEEP_BALL_Y;

  // The close line has its own, mostly tighter limits for near balls. When neither test here fits,
  // levelWide and deep are both false, so the general limits by area and half decide.
  if (distanceFromGoalLine <= GOALIE_CLOSE_LINE_MAX) {
    if (inArea && std::fabs(B.y) > GOALIE_LINE_HALF_Y && toPost < GOALIE_NEAR_POST_DIST)
      return GOALIE_LIMIT_NEAR_POST;
    if (levelWide || deep) return GOALIE_LIMIT_CLOSE;
  }
  if (levelWide || deep) return GOALIE_LIMIT_NEAR_POST;
  if (inArea) return GOALIE_LIMIT_AREA;
  if (B.x < 0) return GOALIE_LIMIT_OWN_HALF;
  return GOALIE_LIMIT_THEIR_HALF;
}

// Finds where the ball's forward path crosses the keeper's body line, taken in both directions, so
// the point can be reached by a dash forwards or backwards without a turn.
AbsPosition BasicSkills::cutBallPath(AbsPosition myPosition, float bodyDir) {
  const AbsVelocity v = worldModel.getObjectsAbsVelocity(BALL, 0);
  if (v.getMagnitude() < GOALIE_PATH_MIN_SPEED) return noPoint();
  const Ray path(worldModel.ballPosition(), v);
  AbsCoordinates crossing(0, 0);
  if (!Line(Ray(myPosition, bodyDir)).rayIntersection(path, crossing)) return noPoint();
  // Only y is pulled in, to 7.01. A crossing at y 9 keeps its x, so the returned point may then
  // lie off the body line.
  if (std::fabs(crossing.y) >= GOALIE_LINE_HALF_Y)
    crossing.y = sign(static_cast<float>(crossing.y)) * GOALIE_LINE_HALF_Y;
  return crossing;
}

bool haveDangerousOpponent() {
  const int opp = situation.mostProbOpponentToBall;
  const int mate = situation.mostProbTeammateToBall;
  if (!worldModel.isBallInOurPenaltyArea() || !isUniformNumber(opp)) return false;
  const int oppCycles = situation.opponentInf[opp].cycles;
  // A tie with us is no danger, but a teammate has to be at least two cycles faster to remove it:
  // against an opponent at 5, a teammate at 4 still leaves danger and one at 3 does not.
  if (oppCycles >= situation.myInf.cycles) return false;
  return !isUniformNumber(mate) || situation.teammateInf[mate].cycles > oppCycles - 2;
}

bool isOurGoalieCatchBall() {
  const AbsPosition goalie = worldModel.getObjectsAbsPosition(TEAMMATE, 1);
  return worldModel.isBallKickable(TEAMMATE, 1) ||
         worldModel.ballPosition().dist(goalie) < GOALIE_CATCH_NEAR_DIST;
}

// ---------------------------------------------------------------------------
// Moving

bool BasicSkills::moveToDefensivePosition(AbsPosition defensivePosition, float bodyDir, float,
                                          AbsCoordinates distFromDesiredPoint,
                                          Command& primaryCommand, AbsPosition& focusPoint) {
  // The empty command and the focus point (100, 100) stand for "no move" and are what the caller
  // finds when the keeper is already in place.
  primaryCommand.action = EMPTY;
  focusPoint = pointAt(GOALIE_NO_FOCUS, GOALIE_NO_FOCUS);

  AbsPosition ball;
  if (situation.ballFree)
    ball = ballAfter(situation.ballFreeCycles <= 1 ? 1 : 2);
  else if (situation.numTheirBallController > 0)
    ball = worldModel.getObjectsAbsPosition(OPPONENT,
                                            static_cast<char>(situation.theirBallController[0]));
  else if (situation.numMyBallController > 0)
    ball = worldModel.getObjectsAbsPosition(TEAMMATE,
                                            static_cast<char>(situation.myBallController[0]));
  else
    ball = worldModel.ballPosition();

  // The move is worked out before the arrival test because a dash or turn of zero also counts as
  // having arrived.
  const bool moved = focusAndMoveGoalie(ball, defensivePosition, primaryCommand, FAST);
  const bool idleMove = (primaryCommand.action == DID_DASH && primaryCommand.power == 0) ||
                        (primaryCommand.action == DID_TURN && primaryCommand.dir == 0);
  if (!amIInThisPoint(defensivePosition, distFromDesiredPoint, true) && !idleMove) {
    focusPoint = ball;
    return moved;
  }

  // In place: take up the wanted body direction, if there is one.
  primaryCommand.action = EMPTY;
  // From here the result is false even when a turn is written below: true tells of a move towards
  // the point, so a caller has to look at the command's action for the turn.
  if (bodyDir == GOALIE_NO_BODY_DIR) return false;
  const float s = mySpeed();
  const float dir = dirNormalize(bodyDir - worldModel.getMyBodyDir());
  float moment = getDirForTurn(dir, s, false);
  if (!isExactTurn(moment, dir, s) && situation.ballFreeCycles <= 1) {
    // Out of reach in one turn while the ball comes: the back may do.
    const float back = dirNormalize(dir + 180);
    // If the wanted direction is 150 degrees away and too far for one turn, its opposite is only
    // -30 away. Standing with the back that way keeps the body on the same line, ready to dash
    // either way.
    const float backMoment = getDirForTurn(back, s, false);
    if (isExactTurn(backMoment, back, s)) moment = backMoment;
  }
  actionHandle.createCommand(DID_TURN, moment, primaryCommand);
  return false;
}

// Chooses one dash or turn towards the target while keeping the focus point in view: dash if the
// target is on the body line, otherwise turn the face or the back to it.
bool BasicSkills::focusAndMoveGoalie(AbsPosition focusePoint, AbsPosition targetPoint,
                                     Command& primaryCommand, Speed speed) {
  const AbsPosition M = myNext();
  AbsVelocity velocity = worldModel.getMyAbsVelocity();
  const float B = worldModel.getMyBodyDir();
  Stamina stamina = worldModel.getMyStamina2();
  const float s = mySpeed();

  // A target nearly ahead or behind is taken onto the body line, so the
  // goalkeeper runs along it instead of turning.
  float changeAngle = offBody(M, targetPoint, B);
  // The tolerance narrows close to the target: about 7 degrees at the target and 13.2 at 10 m,
  // following 15 - 8 exp(-0.15 d).
  const float snap = directionTolerance(GOALIE_SNAP_MAX, M.dist(targetPoint));
  const Line bodyLine(Ray(M, B));
  if (std::fabs(changeAngle) < snap) {
    targetPoint = bodyLine.projectPoint(targetPoint);
    changeAngle = offBody(M, targetPoint, B);
  }
  if (std::fabs(dirNormalize(changeAngle + 180)) < snap) {
    targetPoint = bodyLine.projectPoint(targetPoint);
    changeAngle = offBody(M, targetPoint, B);
  }
  // Kept before changeAngle may be zeroed for a near target, because one of the turns below still
  // needs the real direction.
  const float targetDir = changeAngle;

  float power = getPowerForDash(AbsPosition(targetPoint - M), B, velocity, stamina, true);
  if (speed == SLOW || speed == NORMAL)
    power = max(FOCUS_NORMAL_DASH_MIN, min(power, FOCUS_NORMAL_DASH_MAX));
  AbsPosition afterDash = M;
  // Besides the place, this updates velocity and stamina to the state after the dash. The next
  // power, and the second prediction at the end of the method, start from them.
  worldModel.predictPlayerStateAfterDash(SELF, 0, power, &afterDash, &velocity, &stamina, B);
  const float nextPower =
      getPowerForDash(AbsPosition(targetPoint - afterDash), B, velocity, stamina, true);
  if (power * nextPower < 0) power /= 2;  // the dash would overshoot
  // A candidate turn may now come out as 0, which moveToDefensivePosition reads as being in place.
  if (M.dist(targetPoint) < GOALIE_NO_TURN_DIST) changeAngle = 0;

  primaryCommand.action = EMPTY;
  const Ray body(M, B);
  const bool ahead = body.inRightDir(targetPoint, 0);
  const bool behind = body.inOppositeDir(targetPoint, 0);
  const float focusDir = (focusePoint - M).angle();
  auto focusOff = [&](float turn) {
    return std::fabs(dirNormalize(focusDir - dirNormalize(B + turn)));
  };

  if ((ahead || behind) && focusOff(0) < GOALIE_DASH_FOCUS_MAX)
    return writeDash(power, primaryCommand);

  if (!ahead && !behind) {
    const float changeAngle2 = dirNormalize(changeAngle - 180);
    const float t1 = getDirForTurn(changeAngle, s, false);
    const float t2 = getDirForTurn(changeAngle2, s, false);
    // The two turns point opposite ways, so f1 and f2 add up to 180. With the focus 70 off after
    // facing the target, f2 is 110: an exact turn to face is taken first, backing is refused at
    // 100, and the mixed test then turns towards the target as far as one turn goes.
    const float f1 = focusOff(changeAngle), f2 = focusOff(changeAngle2);
    if (f1 < GOALIE_FACE_FOCUS_MAX && isExactTurn(t1, changeAngle, s))
      return writeTurn(t1, primaryCommand);
    if (f2 <= GOALIE_BACK_FOCUS_MAX && isExactTurn(t2, changeAngle2, s))
      return writeTurn(t2, primaryCommand);
    if (f2 < GOALIE_WIDE_FOCUS_MAX && f1 < GOALIE_TURN_FOCUS_MAX)
      return writeTurn(getDirForTurn(targetDir, s, false), primaryCommand);
    if (f1 < GOALIE_BACK_FOCUS_MAX) return writeTurn(t1, primaryCommand);
    if (f2 < GOALIE_WIDE_FOCUS_MAX) return writeTurn(t2, primaryCommand);
    return false;
  }

  if (ahead) {
    // The focus lies behind: turn about on its side and back up to the target.
    const float a = (targetPoint - M).angle() - B;
    const float want = dirNormalize(a + (a > 0 ? -180 : 180));
    const float moment = getDirForTurn(want, s, false);
    if (moment == 0) return false;
    if (isExactTurn(moment, want, s)) return writeTurn(moment, primaryCommand);
    // The half turn needs more than one cycle, so it goes round on the side where the focus lies:
    // a moment of -120 with the focus on the positive side becomes 120.
    const float focusSide = dirNormalize(focusDir - dirNormalize(B + changeAngle));
    return writeTurn(sign(focusSide) * std::fabs(moment), primaryCommand);
  }

  // Behind with the focus lost: face the target from where the dash and one
  // more cycle would leave the goalkeeper.
  AbsPosition later = afterDash;
  worldModel.predictPlayerStateAfterDash(SELF, 0, 0, &later, &velocity, &stamina, B);
  const float moment = getDirForTurn(offBody(later, targetPoint, B), s, false);
  if (moment == 0) return false;
  return writeTurn(moment, primaryCommand);
}

// Moves to a point within a box of tolerances, one per axis. Returns false without touching the
// command when the keeper is already inside the box.
bool BasicSkills::moveToPos(AbsPosition desiredPosition, AbsCoordinates distance,
                            Command& primaryCommand, Speed speed) {
  const AbsPosition M = worldModel.getMyAbsPosition();
  const AbsPosition N = myNext();
  const float B = worldModel.getMyBodyDir();
  const AbsCoordinates r = desiredPosition - N;
  // No move along an axis that is good enough already.
  if (std::fabs(r.x) <= distance.x) desiredPosition.x = M.x;
  if (std::fabs(r.y) < distance.y) desiredPosition.y = M.y;

  const AbsPosition ball =
      situation.ballFree ? ballAfter(1) : worldModel.ballPosition();
  const float change1 = offBody(M, desiredPosition, B);
  const float change2 = dirNormalize(change1 + 180);
  const int myCycles =
      worldModel.predictNrCyclesToPoint(SELF, 0, desiredPosition, GOALIE_MOVE_REACH_DIST, true);
  const bool sameSide =
      sign(static_cast<float>(desiredPosition.y - M.y)) == sign(static_cast<float>(ball.y - M.y));
  // Says whether to run facing the target: when it lies on the ball's side, or when the keeper
  // gets there before the ball is taken.
  const bool flagTurn = sameSide || myCycles <= situation.ballFreeCycles;

  if (amIInThisPoint(desiredPosition, distance, true)) return false;

  const float limit = directionTolerance(GOALIE_MOVE_TURN_MAX, M.dist(desiredPosition));
  if (std::fabs(change2) > limit && std::fabs(change1) > limit) {
    const float s = mySpeed();
    const float t1 = getDirForTurn(change1, s, false);
    const float t2 = getDirForTurn(change2, s, false);
    // Facing the target is the default, even when one turn is not enough. The back turn needs all
    // three conditions: flagTurn unset, reachable in one turn, and the ball free for at most one
    // cycle.
    float moment = t1;
    if (flagTurn && isExactTurn(t1, change1, s))
      moment = t1;
    else if (!flagTurn && isExactTurn(t2, change2, s) && situation.ballFreeCycles <= 1)
      moment = t2;
    actionHandle.createCommand(DID_TURN, moment, primaryCommand);
  } else {
    dashToPoint(desiredPosition, primaryCommand, speed);
  }
  // A turn has no power to limit, so only a dash is fitted to the requested speed.
  if (primaryCommand.action == DID_DASH) normalizeSpeed(speed, primaryCommand.power);
  return true;
}

// ---------------------------------------------------------------------------
// Catching

bool BasicSkills::catchTheBall(Command& primaryCommand) {
  primaryCommand.action = DID_CATCH;
  // Aims from the present position, unlike the moving skills, which start from where the keeper
  // coasts to. The direction is relative to the body.
  primaryCommand.dir =
      offBody(worldModel.getMyAbsPosition(), worldModel.ballPosition(),
              worldModel.getMyBodyDir());
  return true;
}

namespace {
// The edge catch aims so that the ball lies this far (degrees) off the catch
// direction: on the line to the area's far corner, a margin inside it.
float edgeCatchAngle() {
  const double L = configurationData.catchableArea_L;
  const double halfW = configurationData.catchableArea_W / 2.0;
  // The angle between the area's long axis and its corner. With a length of 1.2 and a width of 1
  // it is about 22.6 degrees, which leaves 20.6 after the margin.
  const float corner = static_cast<float>(
      radianToDegree(static_cast<float>(std::acos(L / std::sqrt(L * L + halfW * halfW)))));
  return corner - GOALIE_CATCH_EDGE_MARGIN;
}
}  // namespace

bool BasicSkills::catchTheBall2(Command& primaryCommand) {
  const float ballDir =
      (worldModel.ballPosition() - worldModel.getMyAbsPosition()).angle();
  // With the ball at 30 degrees and an edge angle of 20.6 the catch points to 9.4, and for a body
  // at 5 the command gets 4.4. The offset is subtracted whichever side the ball is on.
  float dir = dirNormalize(ballDir - edgeCatchAngle());
  dir = dirNormalize(dir - worldModel.getMyBodyDir());
  primaryCommand.action = DID_CATCH;
  primaryCommand.dir = dir;
  return true;
}

// Inside the line to the far corner, that line leaves the area by its front.
float edgeCatchReach() {
  // The slanted line is longer than the area: a length of 1.2 at 20.6 degrees reaches about 1.28.
  // Dividing by the cosine is right only while the angle stays below the corner's, which the
  // margin ensures.
  const double angle = degreeToRadian(edgeCatchAngle());
  return static_cast<float>(configurationData.catchableArea_L / std::cos(angle));
}
