// Dribble kicks: a kick ahead that the player meets after several full-power
// dashes, or a short kick that keeps the ball beside the body, and the kick
// command itself with its lateral correction.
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

const int MAX_PLAN_POSITIONS = 11;

// The lateral distance the plans keep the ball at, by the ball's state. Each
// band lowers the lateral distance by its step; below the last band the
// floor is taken. Bands are strict: a distance on a bound falls below it.
struct LateralBand {
  float above;
  float step;
};

float adjustLateral(float lateral, const LateralBand* bands, int n, float floor) {
  for (int k = 0; k < n; k++)
    if (lateral > bands[k].above) return lateral - bands[k].step;
  return floor;
}

const LateralBand PLAN_SIDEWAYS[] = {{0.82f, 0.07f}, {0.75f, 0.05f}, {0.5f, 0.02f}};
const LateralBand PLAN_BEHIND[] = {{0.82f, 0.1f}, {0.75f, 0.06f}, {0.67f, 0.05f}, {0.5f, 0.02f}};
const LateralBand PLAN_OTHER[] = {{0.82f, 0.08f}, {0.67f, 0.05f}, {0.5f, 0.02f}};
const LateralBand SHORT_BEHIND[] = {{0.82f, 0.11f}, {0.7f, 0.06f}};
const LateralBand SHORT_OTHER[] = {{0.82f, 0.08f}, {0.7f, 0.06f}};
const float PLAN_LATERAL_FLOOR = 0.5f;
const float SHORT_LATERAL_FLOOR = 0.55f;
const float SIDEWAYS_SHORT_STEP = 0.12f;
const float KICK_LATERAL_REACH = 0.84f;  // the lateral distances are taken against this radius

// Whether the ball runs fast across the body line, away from it on its side.
bool ballRunsSideways(float bodyDir, int sideSign) {
  const AbsCoordinates v = worldModel.getObjectsAbsVelocity(BALL, 0).rotate(-bodyDir);
  return std::fabs(v.y) > 0.8 && sign(static_cast<float>(v.y)) == sideSign;
}

// The kick point's direction from the body for a lateral distance.
float lateralAngle(int sideSign, float lateral) {
  return sideSign * radianToDegree(std::asin(min(lateral / KICK_LATERAL_REACH, 1.0f)));
}

}  // namespace

int Dribble::calculateMaxDribbleCycles(bool flagTurnDash) {
  if (worldModel.getMyStamina() < 1500) return 1;
  if (configurationData.location6.isWithin(worldModel.ballPosition()) ||
      (std::fabs(dirNormalize(dribbleAngle_ - worldModel.getMyBodyDir())) > 15 && !flagTurnDash))
    return 4;
  return 6;
}

int Dribble::findBestCycleForDribble(bool flagTurnDash) {
  const ConfigurationData& c = configurationData;
  const int maxCycles = min(calculateMaxDribbleCycles(flagTurnDash), MAX_PLAN_POSITIONS);
  AbsPosition pos[MAX_PLAN_POSITIONS];
  AbsPosition position = worldModel.getMyAbsPosition();
  AbsVelocity velocity = worldModel.getMyAbsVelocity();
  Stamina stamina = worldModel.getMyStamina2();
  float body = worldModel.getMyBodyDir();

  // This cycle is the kick's: no dash.
  worldModel.predictPlayerStateAfterDash(SELF, 0, 0, &position, &velocity, &stamina, body);
  pos[0] = position;
  int n = 1;
  if (!flagTurnDash) {
    makeDash(getAdmissibellPower(c.maxPower, worldModel.getMyStamina2()), nextCommand_);
  } else {
    worldModel.predictPlayerStateAfterDash(SELF, 0, 0, &position, &velocity, &stamina, body);
    pos[1] = position;
    turnToPoint(targetPoint_, nextCommand_, 1);
    body = (targetPoint_ - pos[1]).angle();
    n = 2;
  }

  const float neckLimit[] = {10, 20, 45};
  const ViewWidth width = worldModel.getMyViewWidth1();
  const bool freeAround = !hasOpponent() || opponentDistance() > DRIBBLE_KEEP_OPPONENT_DIST;
  while (n < maxCycles) {
    const float power = min(getAdmissibellPower(c.maxPower, stamina), static_cast<float>(c.maxPower));
    const float neck = std::fabs(dirNormalize(body - worldModel.getMyHeadDir()));
    if (worldModel.ballPosition().x < situation.getOffSideX() - 3) {
      // Far from the offside line there is no hurry: save stamina, or look
      // where we run.
      if (power < c.maxPower - 20 && freeAround) break;
      if (n > 2 && freeAround && width >= VW_NARROW && width <= VW_WIDE &&
          neck > neckLimit[width]) {
        skill = DRIBBLE_ALIGN_NECK_WITH_BODY;
        break;
      }
    }
    worldModel.predictPlayerStateAfterDash(SELF, 0, power, &position, &velocity, &stamina, body);
    pos[n] = position;
    n++;
  }

  float ballDist, ballDir;
  ballFromBody(body, ballDist, ballDir);
  const int sideSign = sign(ballDir);
  const float lateral0 = static_cast<float>(std::fabs(ballDist * std::sin(degreeToRadian(ballDir))));
  const int state = findObjectState(worldModel.ballPosition(), false);
  float lateral;
  if (ballRunsSideways(body, sideSign))
    lateral = adjustLateral(lateral0, PLAN_SIDEWAYS, 3, PLAN_LATERAL_FLOOR);
  else if (state == 3 || state == 4)
    lateral = adjustLateral(lateral0, PLAN_BEHIND, 4, PLAN_LATERAL_FLOOR);
  else
    lateral = adjustLateral(lateral0, PLAN_OTHER, 3, PLAN_LATERAL_FLOOR);
  const AbsCoordinates kickPoint =
      RelCoordinates(0.65f, lateralAngle(sideSign, lateral)).polarToCartesian();
  const AbsCoordinates back = RelCoordinates(0.2f, body).polarToCartesian();

  for (int i = n - 1; i >= 0; i--) {
    const AbsPosition met = pos[i] - back;
    const AbsPosition target = met + kickPoint.rotate(body);
    if (i > 1 && (!c.fieldRect.isWithin(target) ||
                  (c.ourPenaltyArea.isWithin(target) && std::fabs(dribbleAngle_) > 90)))
      continue;
    dribbleCycles_ = i + 1;
    kickToBestPosition(target, i + 1, false, true, met, lateral);
    AbsVelocity kicked;
    ballNextPosition_ = ballAfter(command_, kicked);
    if (worldModel.isCollisionAfterCommand(SELF, 0, command_, 1)) continue;
    if (isPointSafe(ballNextPosition_, kicked, flagTurnDash, RECENTLY_SEEN_CONF, true) &&
        !canOpponentIthGetBall(static_cast<char>(opponentNO_), ballNextPosition_,
                               DRIBBLE_REACH_DIST, false))
      break;
    if (dribbleCycles_ == 1) dribbleCycles_ = 0;
  }
  myNextPosition_ = pos[0];
  return dribbleCycles_;
}

bool Dribble::findBestKickForRunWithBall(DribbleType& dribbleType, bool turnDash) {
  const int cycles = findBestCycleForDribble(turnDash);
  if (cycles > 3 || (turnDash && cycles > 2)) {
    dribbleType = DT_OVER_3_CYCLES;
    return true;
  }
  if (turnDash) return false;

  const float body = worldModel.getMyBodyDir();
  const AbsPosition me = worldModel.getMyAbsPosition();
  const AbsPosition ball = worldModel.ballPosition();
  float ballDist, ballDir;
  ballFromBody(body, ballDist, ballDir);
  const int sideSign = sign(ballDir);
  const AbsPosition m2 = worldModel.predictObjectsPosAfterCommand(SELF, 0, nextCommand_, 2);
  const float lateral0 = ballLateralDistance();
  const int state = findObjectState(ball, false);

  if (lateral0 > 0.45f || state == 1 || state == 2) {
    bool aligned = false;
    float lateral;
    if (ballRunsSideways(body, sideSign)) {
      lateral = max(PLAN_LATERAL_FLOOR, lateral0 - SIDEWAYS_SHORT_STEP);
      aligned = true;
    } else if (state == 3 || state == 4) {
      lateral = adjustLateral(lateral0, SHORT_BEHIND, 2, SHORT_LATERAL_FLOOR);
    } else {
      lateral = adjustLateral(lateral0, SHORT_OTHER, 2, SHORT_LATERAL_FLOOR);
    }
    const double ballSpeed = worldModel.getObjectsAbsVelocity(BALL, 0).getMagnitude();
    float dist = KICK_LATERAL_REACH;
    if (ballSpeed > 1) {
      dist = 0.74f;
      if (aligned) dist -= min(0.1f, static_cast<float>(0.05 * ballSpeed));
    }
    ballNextPosition_ =
        m2 + RelCoordinates(dist, dirNormalize(body + lateralAngle(sideSign, lateral)))
                 .polarToCartesian();
    if (ballNextPosition_.dist(ball) > 1.8f) {
      // Too far for one travel: push the ball along the body instead.
      const float along = static_cast<float>(
          std::sqrt(max(0.0, static_cast<double>(ballDist) * ballDist -
                                 static_cast<double>(lateral0) * lateral0)));
      const float l = min(me.dist(m2) + along - 0.1f, 1.15f);
      ballNextPosition_ = ball + RelCoordinates(l, body).polarToCartesian();
    }
    kickToBestPosition(ballNextPosition_, 2, false, true, m2, lateral);
    dribbleType = DT_LESS_3_CYCLES_ALIGN;
    return false;
  }

  // Behind and close to the body line: bring the ball to the side.
  ballNextPosition_ =
      myCoastedPosition() +
      RelCoordinates(KICK_LATERAL_REACH, dirNormalize(body + sideSign * 135)).polarToCartesian();
  kickToBestPosition(ballNextPosition_, 1, false, false, me, 0);
  dribbleType = DT_LESS_3_CYCLES_NOT_ALIGN;
  skill = DRIBBLE_ALIGN_NECK_WITH_BODY;
  return false;
}

void Dribble::kickToBestPosition(AbsPosition targetPosition, int cycles, bool flag, bool yFlag,
                                 AbsPosition myNextIth, float dist) {
  const ConfigurationData& c = configurationData;
  const AbsPosition ball = worldModel.ballPosition();
  const AbsVelocity ballVelocity = worldModel.getObjectsAbsVelocity(BALL, 0);
  const float body = worldModel.getMyBodyDir();
  getKickCommandForTravel(ball, targetPosition, ballVelocity, command_, body, cycles, flag);

  if (yFlag && command_.power > 99 && cycles >= 2) {
    // Where the full-power kick leaves the ball when we meet it.
    AbsVelocity velocity;
    ballAfter(command_, velocity);
    const AbsPosition met =
        worldModel.predictObjectsPosAfterNrCycles(BALL, 0, cycles - 1, &velocity, ball, 0.0f);
    const float off = Line(Ray(myNextIth, body)).dist(met);
    if (off - dist > 0.1f) {
      float ballDist, ballDir;
      ballFromBody(body, ballDist, ballDir);
      const int sideSign = sign(ballDir);
      const float now = ballLateralDistance();
      const float amax = c.maxPower * actionHandle.kickRate(ballDir, ballDist,
                                                             worldModel.getMyEffort());
      const AbsCoordinates v = ballVelocity.rotate(-body);
      const float w = static_cast<float>(-v.y - sideSign * (now - dist));
      // A sideways push beyond one kick's reach has no forward part left:
      // keep the uncorrected kick.
      if (std::fabs(w) <= amax) {
        const float forward = std::sqrt(max(0.0f, amax * amax - w * w));
        const AbsCoordinates accel(forward, w);
        command_.power = getKickPowerForAccelerate(static_cast<float>(accel.getMagnitude()), false);
        command_.dir = dirNormalize(accel.angle());
      }
    }
  }
  ballNextPosition_ = ballAfter(command_);
}
