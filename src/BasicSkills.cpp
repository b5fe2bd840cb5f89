/*
 * Turns one cycle's movement goal into a single turn or dash, written into the caller's Command
 * from the current world model. Wanted directions are worked out as field angles, made relative to
 * the body, converted by getDirForTurn into a turn moment that allows for the player's speed, and
 * then stored. The movement skills choose between that turn and a dash along the body. On top of
 * them, gotoStrategicPosition decides whether the ball must stay in view on the way, while
 * restartBodyDir and markerBodyDir pick the body direction for restarts and for marking.
 */
#include "BasicSkills.h"

#include <cmath>

#include "ActionHandle.h"
#include "ConfigurationData.h"
#include "Formations.h"
#include "Situation.h"
#include "SkillsUtility.h"
#include "Utility.h"
#include "WorldModel.h"

namespace {

float mySpeed() { return static_cast<float>(worldModel.getMyAbsVelocity().getMagnitude()); }

// Where the player coasts to in `cycles` cycles without a dash.
AbsPosition myCoastedPosition(int cycles) {
  return worldModel.predictObjectsPosAfterNrCycles(SELF, 0, cycles, 0.0f);
}

float directionFrom(const AbsPosition& from, const AbsCoordinates& to) {
  return (to - from).angle();
}

// The point's direction relative to a body facing bodyDir, seen from `from`.
float offBody(const AbsPosition& from, const AbsCoordinates& point, float bodyDir) {
  return dirNormalize(directionFrom(from, point) - bodyDir);
}

// A zero moment means there is nothing to turn: the action becomes EMPTY, dir keeps its old value
// and the caller gets false.
bool writeTurn(float moment, Command& command) {
  if (moment == 0) {
    command.action = EMPTY;
    return false;
  }
  command.action = DID_TURN;
  command.dir = moment;
  return true;
}

bool isOneOf(int n, int a, int b) { return n == a || n == b; }

}  // namespace

bool BasicSkills::turnByAngle(float relativeAngle, Command& command) {
  return writeTurn(getDirForTurn(dirNormalize(relativeAngle), mySpeed(), false), command);
}

// The angle is taken from where the player will have coasted to, because it keeps drifting while
// it turns. With the body at 0, a drift from (0,0) to (1,0) and a target at (1,1), the turn is 90,
// not the 45 seen from the present position.
bool BasicSkills::turnToPoint(AbsPosition desiredPosition, Command& command, int cycle) {
  return turnByAngle(offBody(myCoastedPosition(cycle), desiredPosition, worldModel.getMyBodyDir()),
                     command);
}

// Adding 180 may leave the normal range, which turnByAngle puts right: a point at 90 gives 270,
// hence a turn of -90.
bool BasicSkills::turnBackToPoint(AbsPosition desiredPosition, Command& command, int cycle) {
  return turnByAngle(
      offBody(myCoastedPosition(cycle), desiredPosition, worldModel.getMyBodyDir()) + 180,
      command);
}

// A dash acts along the body, so only that part of the way counts. With the body at 90, a target 4
// along x and 3 along y gives a distance of 3. A target behind gives a negative distance.
bool BasicSkills::dashToPoint(AbsPosition position, Command& command, Speed speed) {
  float distance = static_cast<float>(
      (position - worldModel.getMyAbsPosition()).rotate(-worldModel.getMyBodyDir()).x);
  float power = getPowerForDash(distance, mySpeed(), worldModel.getMyStamina2(), true);
  normalizeSpeed(speed, power);
  command.action = DID_DASH;
  command.power = power;
  return true;
}

// False with command left as it came means that the target is within MOVE_NEAR_DIST but the body
// is not lined up for a dash. A caller that needs a valid action then has to set one itself.
bool BasicSkills::moveToPos(AbsPosition desiredPosition, double distanceBack, bool moveBack,
                            Command& command, Speed speed, float degreeNoise) {
  const AbsPosition next = myCoastedPosition(1);
  const Ray body(next, worldModel.getMyBodyDir());
  const float d = next.dist(desiredPosition);
  // With moveBack the choice is between a dash and turning the back to the target; distanceBack
  // and degreeNoise play no part.
  if (moveBack) {
    float backAngle = dirNormalize(body.strechDir(desiredPosition) + 180);
    if (body.allowedDirDiff(desiredPosition) > std::fabs(backAngle))
      return dashToPoint(desiredPosition, command, speed);
    return turnBackToPoint(desiredPosition, command, 1);
  }
  // A target behind is reached by dashing backwards only when it is nearer than distanceBack;
  // farther away, the player turns to face it first.
  if (body.inRightDir(desiredPosition, degreeNoise) ||
      (body.inOppositeDir(desiredPosition, degreeNoise) && distanceBack > d))
    return dashToPoint(desiredPosition, command, speed);
  if (d > MOVE_NEAR_DIST) return turnToPoint(desiredPosition, command, 1);
  return false;
}

// Without flagTurn the player dashes whatever its body direction, and so covers just the part of
// the way that lies along the body.
bool BasicSkills::moveToPos(AbsPosition desiredPosition, double distanceBack, bool moveBack,
                            Command& command, bool flagTurn, Speed speed, float degreeNoise) {
  if (flagTurn)
    return moveToPos(desiredPosition, distanceBack, moveBack, command, speed, degreeNoise);
  return dashToPoint(desiredPosition, command, speed);
}

bool BasicSkills::moveToPos(AbsPosition desiredPosition, float distance, Command& command) {
  const AbsPosition me = worldModel.getMyAbsPosition();
  const float d = me.dist(desiredPosition);
  // The allowed error grows with distance from 13 degrees at the target towards 20: at d = 10 it
  // is 20 - 7 * 0.223, about 18.4.
  const float tolerance = static_cast<float>(20 - 7 * std::exp(-0.15 * d));
  if (d > distance && std::fabs(offBody(me, desiredPosition, worldModel.getMyBodyDir())) > tolerance)
    return turnToPoint(desiredPosition, command, 1);
  return dashToPoint(desiredPosition, command, FAST);
}

// Moves towards targetPoint while trying to keep focusPoint within FACE_FOCUS_MAX of the body
// direction. A target on the body line can be dashed to at once; for any other the body is first
// turned so that either its face or its back points at the target.
bool BasicSkills::focusAndMove(AbsPosition focusePoint, AbsPosition targetPoint, Command& command,
                               Speed speed) {
  const AbsPosition me = worldModel.getMyAbsPosition();
  const float bodyDir = worldModel.getMyBodyDir();
  const float v = mySpeed();
  AbsVelocity velocity = worldModel.getMyAbsVelocity();
  Stamina stamina = worldModel.getMyStamina2();
  float power = getPowerForDash(AbsPosition(targetPoint - me), bodyDir, velocity, stamina, true);
  if (speed == NORMAL)
    power = max(FOCUS_NORMAL_DASH_MIN, min(power, FOCUS_NORMAL_DASH_MAX));
  else if (speed == SLOW)
    power = max(FOCUS_SLOW_DASH_MIN, min(power, FOCUS_SLOW_DASH_MAX));

  // The prediction writes through the pointers, so afterDash, velocity and stamina now describe
  // the player after this dash, not the present one.
  AbsPosition afterDash = me;
  worldModel.predictPlayerStateAfterDash(SELF, 0, power, &afterDash, &velocity, &stamina, bodyDir);
  const float c = offBody(me, targetPoint, bodyDir);
  const Ray body(me, bodyDir);
  const bool ahead = body.inRightDir(targetPoint, 0);
  const bool behind = body.inOppositeDir(targetPoint, 0);
  // Stays EMPTY when neither turn below keeps the focus in view; the result is true even then.
  command.action = EMPTY;

  if (ahead || behind) {
    if (std::fabs(offBody(afterDash, focusePoint, bodyDir)) < FACE_FOCUS_MAX) {
      command.action = DID_DASH;
      command.power = power;
      return true;
    }
    // The dash would lose the focus: turn so as to walk on with it in view,
    // the back to a target ahead, the face to one behind.
    AbsPosition later = afterDash;
    // Runs on from the state after the dash for one more cycle without power, so the turn is aimed
    // from where the player will have drifted to.
    worldModel.predictPlayerStateAfterDash(SELF, 0, 0, &later, &velocity, &stamina, bodyDir);
    float angle = offBody(later, targetPoint, bodyDir) + (ahead ? 180 : 0);
    writeTurn(getDirForTurn(dirNormalize(angle), v, false), command);
    return true;
  }

  // The turn that points the back at the target: if facing it takes c = 150, this takes only -30.
  const float c2 = dirNormalize(c - 180);
  const float t1 = getDirForTurn(c, v, false);
  const float t2 = getDirForTurn(c2, v, false);
  auto focusOff = [&](float turn) {
    return std::fabs(offBody(afterDash, focusePoint, dirNormalize(bodyDir + turn)));
  };
  // At speed a moment may turn the body less than wanted; this tells whether the wanted angle is
  // really reached within the cycle.
  auto exact = [&](float moment, float wanted) {
    return std::fabs(getActualTurnAngle(moment, v) - wanted) <= TURN_EXACT_TOLERANCE;
  };
  // Turns completed in this cycle come first, facing the target before backing onto it; after them
  // come incomplete turns in the same order. With c = 150 and the focus straight ahead, f1 is 150
  // and f2 is 30, so a limit between the two selects the turn that backs onto the target.
  const float f1 = focusOff(c), f2 = focusOff(c2);
  if (f1 <= FACE_FOCUS_MAX && exact(t1, c))
    writeTurn(t1, command);
  else if (f2 <= FACE_FOCUS_MAX && exact(t2, c2))
    writeTurn(t2, command);
  else if (f2 < FACE_FOCUS_MAX && f1 < FACE_FOCUS_MAX)
    writeTurn(t1, command);
  else if (f2 < FACE_FOCUS_MAX)
    writeTurn(t2, command);
  else if (f1 < FACE_FOCUS_MAX)
    writeTurn(t1, command);
  return true;
}

bool BasicSkills::gotoStrategicPosition(AbsPosition position, Command& command, Speed speed,
                                        bool isFocus, bool mustFocus) {
  const AbsPosition ball = worldModel.ballPosition();
  const int n = worldModel.getMyUniformNO();
  // Players 1 to 5 drop the optional focus once the ball is outside the defending third. mustFocus
  // is not affected and still forces it below.
  if (!configurationData.defendingThird.isWithin(ball) && n >= 1 && n <= 5) isFocus = false;
  // Uniform numbers start at 1 while the formation is indexed from 0, hence n - 1.
  if (ball.x < CENTRE_MID_FOCUS_BALL_X && formations.getPlayerType(n - 1) == PT_MIDFIELDER_CENTER)
    mustFocus = true;
  const bool special =
      (n > 10 && ball.x > ATTACK_FOCUS_BALL_X) || (isOneOf(n, 3, 4) && ball.x < DEFENCE_FOCUS_BALL_X) ||
      (worldModel.getMyAbsPosition().dist(ball) < FOCUS_BALL_DIST &&
       worldModel.getMyStamina() > FOCUS_STAMINA_MIN);
  const bool ballQuiet = situation.ballFreeCycles <= FOCUS_BALL_FREE_CYCLES ||
                         worldModel.getObjectsAbsVelocity(BALL, 0).getMagnitude() <
                             FOCUS_BALL_SLOW_SPEED;
  if (mustFocus || (isFocus && special && ballQuiet))
    focusAndMove(ball, position, command, speed);
  else
    moveToPos(position, STRATEGIC_BACK_DIST, false, command, true, speed, 0);
  return true;
}

// Returns a field direction, not a turn. The first matching case wins, so the taker and offside
// cases must stay ahead of the general ones by position.
float BasicSkills::restartBodyDir() const {
  const AbsPosition ball = worldModel.ballPosition();
  const AbsPosition me = worldModel.getMyAbsPosition();
  const FieldLocation L = configurationData.getLocationEnum(ball, NEW);
  const int n = worldModel.getMyUniformNO();
  const float halfWidth = configurationData.pitchWidth / 2;
  // The takers of our set plays in their third are the wing attackers, each
  // on his side (8 for A3 and B3, 7 for C3 and D3).
  const bool minusTaker = n == MINUS_Y_WING_ATTACKER_NO;
  const bool plusTaker = n == PLUS_Y_WING_ATTACKER_NO;
  if (L == FL_A3 && (minusTaker || plusTaker)) return 90;
  if (L == FL_D3 && (minusTaker || plusTaker)) return -90;
  if (minusTaker && isOneOf(L, FL_B3, FL_A3)) return directionFrom(me, AbsCoordinates(0, halfWidth));
  if (plusTaker && isOneOf(L, FL_C3, FL_D3)) return directionFrom(me, AbsCoordinates(0, -halfWidth));
  // Near the offside line the player faces back towards its own half and away from the ball's
  // side. A player already beyond the line has a negative difference and is covered too.
  if (situation.getOffSideX() - me.x < START_OFFSIDE_GAP) return ball.y > 0 ? -145 : 145;
  if ((minusTaker && L == FL_C3) || (me.x > START_WING_X && L == FL_B3)) return 135;
  if ((minusTaker && L == FL_B3) || (me.x > START_WING_X && L == FL_C3)) return -135;
  if (me.y > START_TOUCHLINE_Y) return -90;
  if (me.y < -START_TOUCHLINE_Y) return 90;
  if (me.x < START_CENTRE_X && formations.getFormation() == FT_INITIAL &&
      std::fabs(ball.x) < START_CENTRE_SPOT_DIST && std::fabs(ball.y) < START_CENTRE_SPOT_DIST)
    return directionFrom(me, configurationData.ourGoalPoint);
  if (me.x < START_HALFWAY_X) return directionFrom(me, AbsCoordinates(0, 0));
  return directionFrom(me, configurationData.theirGoalPoint);
}

// True leaves command untouched because the body already suits the restart; false means that a
// turn towards restartBodyDir has been written.
bool BasicSkills::isBodyDirSuitableForStartGame(Command& command) {
  const float body = worldModel.getMyBodyDir();
  const float wanted = restartBodyDir();
  if (std::fabs(wanted - body) < START_BODY_TOLERANCE) return true;
  actionHandle.createCommand(DID_TURN, getDirForTurn(dirNormalize(wanted - body), mySpeed(), false),
                             command);
  return false;
}

// Returns the field direction to face while marking. Ball, opponent and player are taken one cycle
// ahead, but the distances that select the main branch start from the player's present position.
float BasicSkills::markerBodyDir(int markedOppNO) const {
  const AbsPosition b = worldModel.predictObjectsPosAfterNrCycles(BALL, 0, 1, 0.0f);
  const AbsPosition o =
      worldModel.predictObjectsPosAfterNrCycles(OPPONENT, static_cast<char>(markedOppNO), 1, 0.0f);
  const AbsPosition m = myCoastedPosition(1);
  const AbsPosition me = worldModel.getMyAbsPosition();
  const AbsVelocity ballVel = worldModel.getObjectsAbsVelocity(BALL, 0);
  float W = 0;
  if (me.dist(o) <= me.dist(b) && me.dist(b) < MARK_BALL_NEAR_DIST) {
    // The player is on its own goal's side of both: it turns sideways only if ball and opponent
    // are on the same side, and otherwise looks upfield.
    if (std::fabs(m.x - b.x) > MARK_LEVEL_X && m.x < b.x && m.x < o.x) {
      if (b.y < m.y && o.y < m.y)
        W = -90;
      else if (b.y > m.y && o.y > m.y)
        W = 90;
      else
        W = 0;
    } else if (m.x > b.x && m.x > o.x) {
      W = 180;
    } else if ((m.dist(o) < MARK_OPP_NEAR_DIST && b.y < m.y && m.y < o.y) ||
               (o.y < m.y && m.y < b.y)) {
      // Square to the line from opponent to ball, so that one is on each side. With the opponent
      // at (10,-5) and the ball at (10,5) that line runs at 90 and W is 180.
      W = dirNormalize(directionFrom(o, b) + 90);
    } else {
      W = (m.x > b.x - MARK_BALL_AHEAD_X && ballVel.x < MARK_BALL_BACK_SPEED) ||
                  m.x > b.x + MARK_BALL_AHEAD_X
              ? 180
              : 0;
    }
  } else {
    bool found = false;
    if (m.dist(b) < MARK_BALL_NEAR_DIST && situation.ballFreeCycles > MARK_BALL_FREE_CYCLES) {
      const Ray ballPath(b, ballVel);
      // The order is a preference: the first direction that meets the ball's path wins. For a ball
      // at (0,-5) moving along (1,1) and the player at (8,0), 0 misses the path, but 90 meets it
      // at (8,3).
      const float tries[] = {0, 90, -90, 180};
      for (float dir : tries) {
        AbsCoordinates crossing(0, 0);
        if (Ray(m, dir).intersection(ballPath, crossing)) {
          W = dir;
          found = true;
          break;
        }
      }
    }
    if (!found) {
      if (std::fabs(m.x - b.x) < MARK_BALL_AHEAD_X || m.x > b.x)
        W = 180;
      else if (std::fabs(b.y - m.y) <= MARK_SIDE_Y || b.y < m.y)
        W = -90;
      else
        W = 90;
    }
  }
  const bool ourBall = situation.numMyBallController > 0 ||
                       (situation.mostProbBallController >= 1 &&
                        situation.mostProbBallController < MAX_TEAM_AGENTS);
  // With our side on the ball and the ball close in x, a backward direction is reversed: 180
  // becomes 0 and 120 becomes -60. Exactly 90 or -90 stays as it is.
  if (ourBall && std::fabs(W) > 90 && std::fabs(b.x - m.x) < MARK_OWN_BALL_X)
    W = dirNormalize(W + 180);
  return W;
}

// False means that the body already has the marking direction and command was not written.
bool BasicSkills::turnBodyCorrectly(Command& command, int markedOppNO) {
  float turn = dirNormalize(markerBodyDir(markedOppNO) - worldModel.getMyBodyDir());
  if (turn == 0) return false;
  actionHandle.createCommand(DID_TURN, getDirForTurn(turn, mySpeed(), false), command);
  return true;
}

bool BasicSkills::runForSpeed(float speed, Command& command) {
  float v = mySpeed();
  command.action = DID_DASH;
  command.power = getPowerForDash(speed - v, worldModel.getMyStamina2(), v, true);
  return true;
}

bool BasicSkills::freezeMySelf(Command& command) {
  const AbsPosition me = worldModel.getMyAbsPosition();
  const AbsVelocity v = worldModel.getMyAbsVelocity();
  const float body = worldModel.getMyBodyDir();
  // Moving the way it faces, the player stops with a backward dash.
  const bool back = std::fabs(dirNormalize(v.angle() - body)) < 90;
  command.action = DID_DASH;
  // Start and target are both the present position, so the power asked for is the one that cancels
  // the player's motion.
  command.power = getPowerForDash(me, v, me, body, worldModel.getMyStamina2(), back);
  return true;
}

// Tests a box, not a circle, with separate limits for x and y. The limits are strict, so a zero
// tolerance never matches.
bool amIInThisPoint(AbsPosition point, AbsCoordinates tolerance, bool next) {
  AbsPosition me = next ? myCoastedPosition(1) : worldModel.getMyAbsPosition();
  return std::fabs(me.x - point.x) < tolerance.x && std::fabs(me.y - point.y) < tolerance.y;
}

// The box becomes a square: with tolerance 1, offsets of 0.9 in both x and y pass although the
// distance is about 1.27.
bool amIInThisPoint(AbsPosition point, float tolerance, bool next) {
  return amIInThisPoint(point, AbsCoordinates(tolerance, tolerance), next);
}
