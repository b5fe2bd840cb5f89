// The one-cycle skills that act on a kickable ball: pass, kick towards a
// point over several kicks, give the ball a velocity, shoot, re-place it
// beside the body, stop it, clear it, play a through pass and tackle. Each
// writes one kick or tackle and keeps nothing between cycles.
#include <cmath>

#include "ActionHandle.h"
#include "BasicSkills.h"
#include "ConfigurationData.h"
#include "Logger.h"
#include "OpponentGaps.h"
#include "Situation.h"
#include "SkillsUtility.h"
#include "Utility.h"
#include "WorldModel.h"

namespace {

AbsVelocity ballVelocity() { return worldModel.getObjectsAbsVelocity(BALL, 0); }

AbsCoordinates polar(float length, float dir) {
  return RelCoordinates(length, dir).polarToCartesian();
}

// The direction of a kick of strength `accel` that puts a ball moving with
// ballVel onto the line of wantedDir by cancelling its motion across that
// line. A ball crossing faster than the kick can cancel would need the
// arcsine of more than 1: kickDir is then the kick square to the line, which
// cancels the most, and the answer is false.
bool kickDirOntoLine(float wantedDir, const AbsVelocity& ballVel, float accel, float& kickDir) {
  const double across = ballVel.rotate(-wantedDir).y;
  double share =
      accel > 0 ? across / accel : (across == 0 ? 0.0 : 2.0 * sign(static_cast<float>(across)));
  const bool onLine = std::fabs(share) <= 1;
  share = max(-1.0, min(share, 1.0));
  kickDir = dirNormalize(wantedDir - radianToDegree(static_cast<float>(std::asin(share))));
  return onLine;
}

// The first velocity that brings the ball to endPosition with endSpeed.
AbsVelocity velocityForTravel(AbsPosition endPosition, float endSpeed) {
  const RelCoordinates toTarget = (endPosition - worldModel.ballPosition()).cartesianToPolar();
  return polar(getKickSpeedToTravel(endSpeed, toTarget.dist), toTarget.dir);
}

}  // namespace

bool BasicSkills::kickForPass(AbsPosition endPosition, float endSpeed, Command& command) {
  getKickCommandForVelocity(worldModel.ballPosition(), endPosition, ballVelocity(),
                            velocityForTravel(endPosition, endSpeed), command,
                            worldModel.getMyBodyDir());
  return true;
}

bool BasicSkills::replaceBallForKick(Command& command) {
  Command next;
  next.action = DID_KICK;
  kickBallCloseToBody(worldModel.getMyBodyDir(), command, next, KICK_TO_REPLACE_CYCLES, ETC_SKILLS);
  return true;
}

bool BasicSkills::kickTo(AbsPosition endPosition, float endSpeed, Command& command) {
  const ConfigurationData& c = configurationData;
  const AbsVelocity wanted = velocityForTravel(endPosition, endSpeed);
  // A set piece of ours gives no second kick: the ball goes at once.
  if (situation.gameState == GS_MY_PLACEKICK)
    return acceleratingTheBallToACertainvelocity(wanted, command);
  const AbsVelocity ballVel = ballVelocity();
  const float rate = getActualKickPowerRate();
  if (wanted.getMagnitude() > c.ballSpeedMax) {
    const float accel = rate * c.maxPower;
    float kickDir;
    const bool onLine = kickDirOntoLine(wanted.angle(), ballVel, accel, kickDir);
    const double reached = (ballVel + polar(accel, kickDir)).getMagnitude();
    // Fast enough along the line: as good as it gets. Otherwise a better
    // position of the ball gives the stronger kick next cycle.
    if (onLine && reached > KICK_MAX_THR * c.ballSpeedMax)
      return acceleratingTheBallToACertainvelocity(wanted, command);
    if (rate > KICK_MAX_THR * c.kickPowerRate) return freezeBall(command);
    return replaceBallForKick(command);
  }
  const float power =
      getKickPowerForAccelerate(static_cast<float>((wanted - ballVel).getMagnitude()), true);
  if (power <= KICK_AT_ONCE_POWER_SHARE * c.maxPower)
    return acceleratingTheBallToACertainvelocity(wanted, command);
  return replaceBallForKick(command);
}

bool BasicSkills::acceleratingTheBallToACertainvelocity(AbsVelocity desiredBallVelocity,
                                                        Command& command) {
  const ConfigurationData& c = configurationData;
  const AbsVelocity ballVel = ballVelocity();
  const float body = worldModel.getMyBodyDir();
  const AbsCoordinates accel = desiredBallVelocity - ballVel;
  command.action = DID_KICK;
  if (accel.getMagnitude() <= c.ballAccelMax) {
    command.power = getKickPowerForAccelerate(static_cast<float>(accel.getMagnitude()), false);
    command.dir = dirNormalize(accel.angle() - body);
  } else {
    float kickDir;
    kickDirOntoLine(desiredBallVelocity.angle(), ballVel, getActualKickPowerRate() * c.maxPower,
                    kickDir);
    command.power = c.maxPower;
    command.dir = dirNormalize(kickDir - body);
  }
  return true;
}

bool BasicSkills::kickForShoot(AbsPosition endPosition, float minSpeed, Command& command) {
  const AbsVelocity ballVel = ballVelocity();
  const double v = ballVel.getMagnitude();
  const float phi = ballVel.angle();
  const float theta = (endPosition - worldModel.ballPosition()).angle();
  const double A = getActualKickPowerRate() * SHOOT_POWER;
  if (A >= v) {
    // The kick is the ball's velocity mirrored at the shot line plus x along
    // it, so the ball leaves along the line; |kick| = A fixes x.
    const double c = std::cos(degreeToRadian(theta - phi));
    double s1 = 0, s2 = 0;
    const int n = abcFormula(1, 2 * v * c, v * v - A * A, &s1, &s2);
    if (n > 0) {
      // Of the two roots the larger sends the ball towards the target; the
      // other sends it back along the line, away from the goal.
      const double x = n == 1 ? s1 : max(s1, s2);
      const AbsCoordinates kick =
          polar(static_cast<float>(x), theta) +
          polar(static_cast<float>(v), dirNormalize(dirNormalize(theta - phi) + theta));
      if ((ballVel + kick).getMagnitude() >= minSpeed) {
        actionHandle.createCommand(DID_KICK, SHOOT_POWER,
                                   dirNormalize(kick.angle() - worldModel.getMyBodyDir()), command);
        return false;
      }
    }
  }
  Command next;
  next.action = ETC;
  kickBallCloseToBody(worldModel.getMyBodyDir(), command, next, 1, ETC_SKILLS);
  return true;
}

// Kicks the ball to `radius` from center at field direction angle within
// `cycle` cycles; true when it then stays clear of the body.
bool BasicSkills::placeBallBeside(AbsPosition center, float radius, float angle, int cycle,
                                  Command& command) {
  const ConfigurationData& c = configurationData;
  getKickCommandForTravel(worldModel.ballPosition(), center + polar(radius, angle), ballVelocity(), command,
                          worldModel.getMyBodyDir(), cycle, false);
  const AbsPosition ballNext = worldModel.predictObjectsPosAfterCommand(BALL, 0, command, 1);
  const AbsPosition meNext = worldModel.predictObjectsPosAfterNrCycles(SELF, 0, 1, 0.0f);
  return ballNext.dist(meNext) > c.playerSize + c.ballSize + CLOSE_COLLISION_MARGIN;
}

bool BasicSkills::kickBallCloseToBody(float angle, Command& primaryCommand, Command nextCommand,
                                      int cycle, SkillsType skillType) {
  const ConfigurationData& c = configurationData;
  const AbsPosition center = worldModel.predictObjectsPosAfterCommand(SELF, 0, nextCommand, cycle);
  const float body = c.playerSize + c.ballSize;
  if (placeBallBeside(center, body + c.kickableMargin * CLOSE_NEAR_MARGIN_SHARE, angle, cycle,
                      primaryCommand))
    return true;
  const float far = body + c.kickableMargin * CLOSE_FAR_MARGIN_SHARE;
  if (placeBallBeside(center, far, angle, cycle, primaryCommand)) return true;
  if (skillType == DRIBBLE) return false;
  // Halfway round from the wanted side to where the ball is, the short way.
  const float ballDir = (worldModel.ballPosition() - worldModel.getMyAbsPosition()).angle();
  placeBallBeside(center, far, dirNormalize(angle + dirNormalize(ballDir - angle) / 2), cycle,
                  primaryCommand);
  return false;
}

bool BasicSkills::freezeBall(Command& command) {
  const AbsVelocity ballVel = ballVelocity();
  command.action = DID_KICK;
  command.power = getKickPowerForAccelerate(static_cast<float>(ballVel.getMagnitude()), false);
  command.dir = dirNormalize(ballVel.angle() + 180 - worldModel.getMyBodyDir());
  return true;
}

void BasicSkills::clear(Command& command) {
  const AbsPosition me = worldModel.getMyAbsPosition();
  const int n = worldModel.getMyUniformNO();
  if (worldModel.amIGoalie()) {
    kickForPass(AbsCoordinates(GOALIE_CLEAR_X, GOALIE_CLEAR_Y * sign(static_cast<float>(me.y))),
                FAST_PASS, command);
    return;
  }
  if (me.x < CLEAR_PASS_MAX_X && n != CLEAR_FORWARD_NO_A && n != CLEAR_FORWARD_NO_B) {
    kickForPass(AbsCoordinates(configurationData.pitchLength / 2,
                               CLEAR_WING_Y * sign(static_cast<float>(worldModel.ballPosition().y))),
                FAST_PASS, command);
    return;
  }
  const float farY = -CLEAR_GAP_Y * sign(static_cast<float>(me.y));
  const float a = std::trunc((AbsCoordinates(CLEAR_GAP_NEAR_X, farY) - me).angle());
  const float b = std::trunc((AbsCoordinates(CLEAR_GAP_FAR_X, farY) - me).angle());
  float width = 0;
  const float gap =
      getDirectionOfWidestAngleBetweenOpponent(me, min(a, b), max(a, b), CLEAR_GAP_DIST, &width);
  actionHandle.createCommand(DID_KICK, SHOOT_POWER, dirNormalize(gap - worldModel.getMyBodyDir()),
                             command);
}

bool BasicSkills::throughPass(int receiverNO, AbsCoordinates targetPos, Command& command) {
  const ConfigurationData& c = configurationData;
  const AbsPosition target = targetPos;
  const int n = worldModel.predictNrCyclesToPoint(TEAMMATE, static_cast<char>(receiverNO), target,
                                                  c.kickableArea / 2, true);
  const double dist = worldModel.ballPosition().dist(target);
  const double start =
      min(static_cast<double>(c.ballSpeedMax), getFirstGeomSeries(dist, c.ballDecay, n + 1));
  float end = static_cast<float>(getEndSpeedFromFirstSpeed(start, n));
  end = max(SLOW_PASS, min(end, FAST_PASS));
  kickForPass(target, end, command);
  analyzeLogger.logAnalyze(ANALYZE_LEVEL, "pass ( %d , %d , %f , %f , %f , %f , %f , %f )",
                           static_cast<int>(situation.getServerTime()), receiverNO, target.x,
                           target.y, dist, start, static_cast<double>(end),
                           static_cast<double>(command.power));
  return true;
}

// Whether the game calls for a tackle: the opponents have the ball out of
// our reach, one of them gets to it clearly sooner than we do, or one has it
// in the danger zone beside our penalty area.
bool BasicSkills::isTackleCalledFor() const {
  const ConfigurationData& c = configurationData;
  const AbsPosition me = worldModel.getMyAbsPosition();
  const AbsPosition ball = worldModel.ballPosition();
  int ours = situation.myInf.cycles;
  if (isUniformNumber(situation.mostProbTeammateToBall))
    ours = min(ours, situation.teammateInf[situation.mostProbTeammateToBall].cycles);
  const int margin =
      worldModel.getMyUniformNO() <= LAST_DEFENDER_UNIFORM_NO && ball.x < TACKLE_DEEP_BALL_X
          ? TACKLE_DEEP_MARGIN
          : TACKLE_MARGIN;
  if (situation.numMyBallController == 0 && situation.numTheirBallController > 0 &&
      !worldModel.isBallKickable(SELF, 0))
    return true;
  const int opp = situation.mostProbOpponentToBall;
  if (!isUniformNumber(opp)) return false;
  if (ours - situation.opponentInf[opp].cycles >= margin) return true;
  const AbsPosition oppPos = worldModel.getObjectsAbsPosition(OPPONENT, static_cast<char>(opp));
  return oppPos.dist(ball) < TACKLE_OPP_AT_BALL_DIST && me.x < TACKLE_DANGER_X &&
         std::fabs(me.y) > TACKLE_DANGER_Y && c.ourGoal.dist(me) < TACKLE_DANGER_GOAL_DIST;
}

// +100 pushes the ball along the body, -100 against it: away from our goal
// and out of the middle.
float BasicSkills::tacklePower() const {
  const ConfigurationData& c = configurationData;
  const AbsPosition me = worldModel.getMyAbsPosition();
  const float body = worldModel.getMyBodyDir();
  const int n = worldModel.getMyUniformNO();
  const float forward = c.maxPower, backward = -c.maxPower;
  if (c.location1_a.isWithin(me)) {
    // Between the touchline and the line from beside our goal to the corner
    // of the half-way line the ball goes out over the touchline.
    const float goalX = -c.pitchLength / 2;
    auto outside = [&me, goalX](float ySide) {
      const Line line{Segment(AbsCoordinates(goalX, TACKLE_CORNER_LINE_Y * ySide),
                              AbsCoordinates(0, PITCH_WIDTH * ySide))};
      return me.x < line.projectPoint(me).x && line.dist(me) > TACKLE_CORNER_LINE_DIST;
    };
    const bool low = me.y < 0 && outside(-1);  // beside our goal on the -y side
    const bool high = me.y > 0 && outside(1);  // ... and on the +y side
    if (!low && !high) return std::fabs(body) < 90 ? forward : backward;
    const bool facingHigh = body >= 0;
    return (high == facingHigh) ? forward : backward;
  }
  if (std::fabs(body) <= TACKLE_FORWARD_BODY) return forward;
  if (std::fabs(body) <= TACKLE_DEFENDER_FORWARD_BODY && n <= LAST_DEFENDER_UNIFORM_NO)
    return forward;
  if (std::fabs(body) <= TACKLE_INFIELD_BODY && n > LAST_DEFENDER_UNIFORM_NO && body * me.y < 0)
    return forward;
  return backward;
}

bool BasicSkills::canTackle(Command& command, bool checkCon) {
  if (checkCon && !isTackleCalledFor()) return false;
  const double prob = worldModel.tackleSuccess(SELF, 0);
  if (worldModel.getObjectsConfidence(BALL, 0) != 0 ||
      worldModel.getMyAbsPosition().dist(worldModel.ballPosition()) >= TACKLE_MAX_BALL_DIST ||
      worldModel.getMyTackleExpires() != 0 || prob <= TACKLE_MIN_PROB)
    return false;
  actionHandle.createCommand(DID_TACKLE, tacklePower(), command);
  return true;
}
