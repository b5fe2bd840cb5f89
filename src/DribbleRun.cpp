// Running with the ball: a dash that keeps the ball within reach next cycle,
// or a dribble kick when no good dash exists, and the tests that judge a dash
// and the ball's motion.
#include <cmath>

#include "ActionHandle.h"
#include "ConfigurationData.h"
#include "Situation.h"
#include "SkillsUtility.h"
#include "SmartSkills.h"
#include "Utility.h"
#include "WorldModel.h"

namespace {

// The meeting points of a line with a circle, the one nearer to `from` first.
int orderedMeetings(const Line& line, const Circle& circle, const AbsPosition& from,
                    AbsCoordinates& nearer, AbsCoordinates& farther) {
  // The count tells which outputs mean anything. With fewer than two meetings nothing is swapped,
  // and callers must check the count before using a point.
  int n = line.getCircleIntersectionPoints(circle, &nearer, &farther);
  if (n == 2 && from.dist(farther) < from.dist(nearer)) swap(nearer, farther);
  return n;
}

}  // namespace

bool Dribble::runWithBall1(bool turnDash) {
  return turnDash ? runWithBall1Special() : runWithBall1Normal();
}

// Tries three commands in turn: the dash from findBestDashCommand, a dash at full admissible
// power, then a kick. On true, command_ holds the choice; on false it holds a rejected candidate.
bool Dribble::runWithBall1Normal() {
  const AbsPosition ball = worldModel.ballPosition();
  const AbsVelocity ballVelocity = worldModel.getObjectsAbsVelocity(BALL, 0);
  const AbsPosition rolled = ballCoastedPosition();
  // After this kind of short kick both dash stages are barred, so only the kick search, or the
  // fallback dash in place of a weak kick, can supply the command.
  const bool afterShortKick = lastDribbleType_ == DT_LESS_3_CYCLES_NOT_ALIGN;

  bool found = findBestDashCommand();
  bool dashOK = found && isDashGood() && isBallVelGood(false) && !ballLostInBack(command_) &&
                !afterShortKick;
  bool haveFallback = false;
  Command fallback;
  if (dashOK) {
    if (!canOpponentGetBall(rolled, DRIBBLE_REACH_DIST, false)) return true;
  } else {
    // The later stages overwrite command_, so the rejected dash is copied here. If no dash was
    // found, its power is far below zero and the test for more than 55 discards it.
    fallback = command_;
    haveFallback = true;
  }

  bool ballDanger = false;
  if (isBallVelGood(false) && !afterShortKick) {
    if (!canOpponentGetBall(rolled, DRIBBLE_REACH_DIST, false) &&
        isPointSafe(ball, ballVelocity, false, GOOD_CONF, false)) {
      Command dash;
      makeDash(getAdmissibellPower(configurationData.maxPower, worldModel.getMyStamina2()), dash);
      if (!ballLostInBack(dash)) {
        command_ = dash;
        return true;
      }
    } else {
      // Set only when the reach or safety test fails. A ball that is merely lost behind the body
      // leaves it false, so the fallback dash stays possible.
      ballDanger = true;
    }
  }

  DribbleType dt = DT_EMPTY;
  findBestKickForRunWithBall(dt, false);

  // A kick too weak to matter: a strong dash that was only rejected as a
  // plan is better when the ball in front stays safe.
  if (haveFallback && std::fabs(command_.power) < 15 && fallback.power > 55 &&
      findObjectState(ball, false) != 3 && findObjectState(ball, false) != 4 && !ballDanger &&
      !ballLostInBack(fallback) && !canOpponentGetBall(rolled, DRIBBLE_REACH_DIST, false) &&
      isPointSafe(ball, ballVelocity, false, GOOD_CONF, false)) {
    // A kick of power 10 gives way to a rejected dash of 60, but a kick of 20 stays, and so does
    // any kick when the dash had only 50. Quadrants 3 and 4 are ruled out because they lie behind
    // the body.
    command_ = fallback;
    return true;
  }

  if (dt == DT_OVER_3_CYCLES) {
    // The multi-cycle planner has tested its plan already.
    dribbleType_ = dt;
    return true;
  }
  bool accepted = shortKickAccepted(dt, false);
  dribbleType_ = accepted ? dt : DT_EMPTY;
  return accepted;
}

bool Dribble::shortKickAccepted(DribbleType dt, bool turnDash) {
  AbsVelocity kicked;
  // Stored before the tests, so ballNextPosition_ describes command_ even when the kick is
  // refused.
  ballNextPosition_ = ballAfter(command_, kicked);
  if (dt == DT_EMPTY || canOpponentGetBall(ballNextPosition_, DRIBBLE_REACH_DIST, false))
    return false;
  // Only the aligned short kick must also pass the safe-point test; other kinds are accepted once
  // no opponent can reach the ball.
  return dt != DT_LESS_3_CYCLES_ALIGN ||
         isPointSafe(ballNextPosition_, kicked, turnDash, GOOD_CONF, true);
}

bool Dribble::runWithBall1Special() {
  if (lastDribbleType_ == DT_TD_TURN || lastDribbleType_ == DT_TD_KICK) return false;
  DribbleType dt = DT_EMPTY;
  findBestKickForRunWithBall(dt, true);
  if (dt == DT_OVER_3_CYCLES) {
    dribbleType_ = DT_TD_KICK;
    return true;
  }
  bool accepted = shortKickAccepted(dt, true);
  dribbleType_ = accepted ? DT_TD_KICK : DT_EMPTY;
  return accepted;
}

// Tries the strongest admissible dash first. If that does not end within kicking reach of the
// rolled ball, it computes the power needed to stop at each point where the body line cuts the
// collision or kickable circle, and takes the largest one below the maximum. The result is
// simulated again before it is accepted.
bool Dribble::findBestDashCommand() {
  const ConfigurationData& c = configurationData;
  const AbsPosition me = worldModel.getMyAbsPosition();
  const AbsVelocity myVelocity = worldModel.getMyAbsVelocity();
  const Stamina stamina = worldModel.getMyStamina2();
  const float body = worldModel.getMyBodyDir();
  const AbsPosition ballNext = ballCoastedPosition();
  const float dirBall = dirNormalize((worldModel.ballPosition() - me).angle() - body);

  const float margin = std::fabs(dirBall) <= 90 ? 0.14f : 0.2f;
  // The reach shrinks by the larger of a fixed margin and 5 percent of the ball's speed. At speed
  // 3 that share is 0.15, which replaces 0.14 for a ball in front but not 0.2 for one behind.
  const float r = c.kickableArea -
                  max(margin, static_cast<float>(
                                  0.05 * worldModel.getObjectsAbsVelocity(BALL, 0).getMagnitude()));
  const Circle kickable(ballNext, r);
  const Circle collision(ballNext, 0.42);

  const AbsPosition myNext = myCoastedPosition();
  const Line bodyLine(Ray(myNext, body));
  AbsCoordinates point1(0, 0), point2(0, 0);
  const int result1 = orderedMeetings(bodyLine, collision, myNext, point1, point2);

  const float maxDash = getAdmissibellPower(c.maxPower, stamina);
  makeDash(maxDash, command_);
  myNextPosition_ = worldModel.predictObjectsPosAfterCommand(SELF, 0, command_, 1);

  if (kickable.isInside(myNextPosition_)) {
    // Stop at the edge of the collision circle rather than run into the ball.
    if (collision.isInside(myNextPosition_) && result1 > 0)
      command_.power = getPowerForDash(me, myVelocity, point1, body, stamina, false);
  } else {
    AbsCoordinates point3(0, 0), point4(0, 0);
    const int result2 = orderedMeetings(bodyLine, kickable, myNext, point3, point4);
    const AbsCoordinates points[4] = {point1, point2, point3, point4};
    const bool exists[4] = {result1 > 0, result1 > 1, result2 > 0, result2 > 1};
    float best = -INFINIT;
    for (int k = 0; k < 4; k++) {
      float power = -INFINIT;
      if (exists[k]) power = getPowerForDash(me, myVelocity, points[k], body, stamina, false);
      // The strongest dash has just been shown to miss the kickable circle, so a point that needs
      // that much power or more is dropped.
      if (power >= maxDash) power = -INFINIT;
      best = max(best, power);
    }
    command_.power = best;
  }

  // A power of -INFINIT means that no point could be used, so the position is the one reached
  // without dashing. If that is still in reach the method returns true, and isDashGood then turns
  // the power down.
  myNextPosition_ = command_.power == -INFINIT
                        ? myNext
                        : worldModel.predictObjectsPosAfterCommand(SELF, 0, command_, 1);
  if (ballNext.dist(myNextPosition_) < r + 0.04f) return true;
  command_.power = -INFINIT - 100;
  return false;
}

bool Dribble::isDashGood() {
  const float power = command_.power;
  // With stamina under 1350 any power from the minimum up will do. Otherwise it must be within 30
  // of the maximum, so at a maximum of 100 a dash of 65 is refused.
  return (worldModel.getMyStamina() < 1350 && power >= MIN_DASH_POWER) ||
         power >= configurationData.maxPower - 30;
}

bool Dribble::isBallVelGood(bool turnDash) {
  return turnDash ? isBallVelGoodSpecial() : isBallVelGoodNormal();
}

bool Dribble::isBallVelGoodNormal() {
  AbsPosition me = worldModel.getMyAbsPosition();
  AbsVelocity velocity = worldModel.getMyAbsVelocity();
  Stamina stamina = worldModel.getMyStamina2();
  const float body = worldModel.getMyBodyDir();
  // The prediction updates the local copies, so the interception test starts from the state after
  // a full dash, not from the present one.
  worldModel.predictPlayerStateAfterDash(
      SELF, 0, getAdmissibellPower(configurationData.maxPower, stamina), &me, &velocity, &stamina,
      body);
  return canCatchBallAgain(8, me, velocity, stamina, body);
}

bool Dribble::isBallVelGoodSpecial() {
  const AbsVelocity ballVelocity = worldModel.getObjectsAbsVelocity(BALL, 0);
  const bool afterTurnDashKick =
      situation.prevCommand.action == DID_KICK && dribbleType_ == DT_TD_KICK;
  // Unless the previous command was the kick of this pair, the ball must already roll within 16
  // degrees of the dribble direction.
  if (!afterTurnDashKick && std::fabs(dirNormalize(ballVelocity.angle() - dribbleAngle_)) > 16)
    return false;
  AbsPosition me = worldModel.getMyAbsPosition();
  AbsVelocity velocity = worldModel.getMyAbsVelocity();
  Stamina stamina = worldModel.getMyStamina2();
  float body = worldModel.getMyBodyDir();
  const float moment = getDirForTurn(dirNormalize(ballVelocity.angle() - body),
                                     velocity.getMagnitude(), false);
  worldModel.predictPlayerStateAfterTurn(SELF, 0, moment, &me, &velocity, &body, &stamina);
  return canCatchBallAgain(10, me, velocity, stamina, body);
}

bool Dribble::canCatchBallAgain(int horizon, AbsPosition me, AbsVelocity velocity,
                                Stamina stamina, float body) {
  AbsVelocity ballVelocity = worldModel.getObjectsAbsVelocity(BALL, 0);
  // Callers pass a player state that is one cycle ahead, so the ball is moved one cycle too before
  // the two are compared.
  const AbsPosition ball = worldModel.predictObjectsPosAfterNrCycles(BALL, 0, 1, &ballVelocity, 0.0f);
  InterceptionInfo inf;
  const int cycles = onlyForwardIntercept(&inf, horizon, configurationData.kickableArea - 0.09f,
                                          ballVelocity, me, velocity, stamina, body, ball);
  // A negative count means no interception, and a result of 10 fails even though
  // isBallVelGoodSpecial searches with a horizon of 10.
  return cycles >= 0 && cycles <= 9;
}

// Simulates the command for one cycle and reports a loss only when the ball ends at 90 degrees or
// more from the body and out of reach. A ball in front gives false at whatever distance.
bool Dribble::ballLostInBack(Command command) {
  AbsPosition me = worldModel.getMyAbsPosition();
  float body = worldModel.getMyBodyDir();
  worldModel.predictPlayerStateAfterCommand(SELF, 0, command, me, body, 1);
  AbsVelocity velocity;
  const AbsPosition ball = ballAfter(command, velocity);
  const float dir = dirNormalize((ball - me).angle() - body);
  const float margin = std::fabs(dir) <= 90 ? 0.12f : 0.18f;
  const float limit = configurationData.kickableArea -
                      max(margin, static_cast<float>(0.05 * velocity.getMagnitude() - 0.02));
  return std::fabs(dir) >= 90 && me.dist(ball) > limit;
}

// Quadrants are counted from the body direction: 1 is 0 to 90 degrees, 2 is -90 to 0, 3 is -180 to
// -90 and 4 is 90 to 180. An object at 120 is in 4, one at -120 in 3. With flagNext the angle is
// taken from the coasted position, still with the present body direction.
int Dribble::findObjectState(AbsPosition absPosition, bool flagNext) {
  const AbsPosition from = flagNext ? myCoastedPosition() : worldModel.getMyAbsPosition();
  const float d = dirNormalize((absPosition - from).angle() - worldModel.getMyBodyDir());
  if (d >= 0 && d < 90) return 1;
  if (d >= -90 && d < 0) return 2;
  if (d >= -180 && d < -90) return 3;
  if (d >= 90 && d < 180) return 4;
  return -INFINIT;
}
