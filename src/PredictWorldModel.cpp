#include "PredictWorldModel.h"

#include <cmath>

#include "ActionHandle.h"
#include "ConfigurationData.h"
#include "Utility.h"

namespace {
// Scales a vector down to `cap` when it is longer, keeping its direction.
void capSpeed(AbsVelocity* v, float cap) {
  if (v->getMagnitude() > cap) *v = v->normalize() * cap;
}
}  // namespace

AbsPosition coastBall(AbsPosition position, AbsVelocity* velocity, int cycles) {
  double speed = velocity->getMagnitude();
  if (cycles <= 0 || speed == 0) return position;
  double decay = configurationData.ballDecay;
  double travel = decay == 1 ? speed * cycles : getSumGeomSeries(speed, decay, cycles);
  float angle = velocity->angle();
  position = position + RelCoordinates(static_cast<float>(travel), angle).polarToCartesian();
  *velocity =
      RelCoordinates(static_cast<float>(speed * std::pow(decay, cycles)), angle).polarToCartesian();
  return position;
}

// ---------------------------------------------------------------------------
// Players

MotionParams PlayerModel::motionParams() const {
  const ConfigurationData& c = configurationData;
  // The own type's values are copied into the server parameters when it
  // changes; a type index outside the table falls back to them too.
  if (objectType_ != SELF && playerType_ >= 0 && playerType_ < HETERO_PLAYER_TYPES_MAX) {
    const PlayerType& t = c.player[playerType_];
    return {t.playerSpeedMax, t.playerDecay, t.dashPowerRate, t.inertiaMoment, t.effortMax,
            t.effortMin,      t.staminaIncMax, t.playerSize,  t.kickableArea};
  }
  return {c.playerSpeedMax, c.playerDecay, c.dashPowerRate, c.inertiaMoment, c.effortMax,
          c.effortMin,      c.staminaIncMax, c.playerSize,  c.kickableArea};
}

Stamina PlayerModel::predictionStamina() const {
  if (objectType_ == SELF) return getStamina2();
  return Stamina(OTHER_PLAYER_STAMINA, motionParams().effortMax, 1.0f);
}

bool PlayerModel::predictStateAfterDash(float actualDashPower, AbsPosition* absPosition,
                                        AbsVelocity* absVelocity, Stamina* stamina,
                                        float dir) const {
  MotionParams m = motionParams();
  float effort = stamina ? stamina->effort : m.effortMax;
  float accel = actualDashPower * m.dashPowerRate * effort;
  if (accel < 0) {
    accel = -accel;
    dir += 180;
  }
  *absVelocity += RelCoordinates(accel, dir).polarToCartesian();
  capSpeed(absVelocity, m.playerSpeedMax);
  *absPosition += *absVelocity;
  *absVelocity *= m.playerDecay;
  if (stamina) predictStaminaAfterDash(actualDashPower, stamina);
  return true;
}

bool PlayerModel::predictStaminaAfterDash(double power, Stamina* stamina1) const {
  const ConfigurationData& c = configurationData;
  MotionParams m = motionParams();
  // A backward dash costs double.
  double s = stamina1->stamina - (power >= 0 ? power : -2 * power);
  if (s < 0) s = 0;
  if (s <= c.recoverDecThr * c.staminaMax && stamina1->recovery > c.recoverMin)
    stamina1->recovery -= c.recoverDec;
  if (s <= c.effortDecThr * c.staminaMax && stamina1->effort > m.effortMin)
    stamina1->effort -= c.effortDec;
  if (s >= c.effortIncThr * c.staminaMax && stamina1->effort < m.effortMax) {
    stamina1->effort += c.effortInc;
    if (stamina1->effort > m.effortMax) stamina1->effort = m.effortMax;
  }
  stamina1->stamina = static_cast<float>(
      min(static_cast<double>(c.staminaMax), s + m.staminaIncMax * stamina1->recovery));
  return true;
}

bool PlayerModel::predictStateAfterTurn(float turnAngle, AbsPosition* absPosition,
                                        AbsVelocity* absVelocity, float* bodyDir, float* headDir,
                                        Stamina* stamina) const {
  MotionParams m = motionParams();
  const ConfigurationData& c = configurationData;
  float turn = static_cast<float>(turnAngle / (1 + m.inertiaMoment * absVelocity->getMagnitude()));
  turn = max(static_cast<float>(c.minMoment), min(turn, static_cast<float>(c.maxMoment)));
  *bodyDir = dirNormalize(*bodyDir + turn);
  *headDir = dirNormalize(*headDir + turn);
  // The player coasts while it turns.
  return predictStateAfterDash(0, absPosition, absVelocity, stamina, *bodyDir);
}

bool PlayerModel::predictStateAfterCommand(const Command& command, AbsPosition& absPosition,
                                           AbsVelocity& absVelocity, Stamina& stamina,
                                           float& bodyDir, float& headDir, int cycle) const {
  // Coasting until the cycle in which the command is executed.
  for (int i = 1; i < cycle; i++)
    predictStateAfterDash(0, &absPosition, &absVelocity, &stamina, bodyDir);
  switch (command.action) {
    case DID_MOVE:
      absPosition = AbsCoordinates(command.x, command.y);
      absVelocity = AbsVelocity();
      bodyDir = bodyDir_;
      headDir = headDir_;
      break;
    case DID_TURN:
      predictStateAfterTurn(command.dir, &absPosition, &absVelocity, &bodyDir, &headDir, &stamina);
      break;
    case DID_DASH:
      predictStateAfterDash(command.power, &absPosition, &absVelocity, &stamina, bodyDir);
      headDir = headDir_;
      break;
    case DID_TACKLE:
      absPosition = absPosition_;
      absVelocity = AbsVelocity();
      bodyDir = bodyDir_;
      headDir = headDir_;
      break;
    default:
      predictStateAfterDash(0, &absPosition, &absVelocity, &stamina, bodyDir);
      headDir = headDir_;
      break;
  }
  return true;
}

AbsPosition PlayerModel::predictPosAfterNrCycles(int cycles, float dashPower,
                                                 AbsVelocity* absVelocity) const {
  AbsPosition position = absPosition_;
  Stamina stamina = predictionStamina();
  for (int i = 0; i < cycles; i++)
    predictStateAfterDash(dashPower, &position, absVelocity, &stamina, bodyDir_);
  return position;
}

AbsPosition PlayerModel::predictPosAfterNrCycles(int cycles, float dashPower) const {
  AbsVelocity velocity = absVelocity_;
  return predictPosAfterNrCycles(cycles, dashPower, &velocity);
}

AbsPosition PlayerModel::predictPosAfterCommand(const Command& command, Stamina stamina, int cycle,
                                                AbsVelocity& absVelocity,
                                                AbsPosition absPosition) const {
  float bodyDir = bodyDir_;
  float headDir = headDir_;
  predictStateAfterCommand(command, absPosition, absVelocity, stamina, bodyDir, headDir, cycle);
  return absPosition;
}

// ---------------------------------------------------------------------------
// Ball

AbsPosition BallModel::predictPosAfterNrCycles(int cycles, AbsVelocity* absVelocity) const {
  return coastBall(absPosition_, absVelocity, cycles);
}

AbsPosition BallModel::predictPosAfterNrCycles(int cycles) const {
  AbsVelocity velocity = absVelocity_;
  return coastBall(absPosition_, &velocity, cycles);
}

AbsPosition BallModel::predictPosAfterCommand(const Command& command, Stamina stamina,
                                              float myBodyDir, float myHeadDir, int cycles,
                                              AbsVelocity& ballNextVelocity,
                                              AbsPosition ballNextPosition) const {
  const ConfigurationData& c = configurationData;
  if (command.action == DID_KICK) {
    float dirToBody = relPosition_.dir - myBodyDir + myHeadDir;
    float accel =
        actionHandle.kickRate(dirToBody, relPosition_.dist, stamina.effort) * command.power;
    accel = min(accel, c.ballAccelMax);
    ballNextVelocity += RelCoordinates(accel, command.dir + myBodyDir).polarToCartesian();
    capSpeed(&ballNextVelocity, c.ballSpeedMax);
    ballNextPosition += ballNextVelocity;
    ballNextVelocity *= c.ballDecay;
    cycles--;
  }
  return coastBall(ballNextPosition, &ballNextVelocity, cycles);
}

// ---------------------------------------------------------------------------
// Table level

const PlayerModel* WorldModel::predictedPlayer(ObjectTypes type, char NO) const {
  if (type != TEAMMATE && type != OPPONENT && type != SELF) return nullptr;
  return numberedPlayer(type, NO);
}

const DynamicObjects* WorldModel::predictedObject(ObjectTypes type, char NO) const {
  if (type == BALL) return &ballModel_;
  return predictedPlayer(type, NO);
}

AbsPosition WorldModel::predictObjectsPosAfterNrCycles(ObjectTypes type, char NO, int cycles,
                                                       float dashPower) const {
  if (type == BALL) return ballModel_.predictPosAfterNrCycles(cycles);
  const PlayerModel* p = predictedPlayer(type, NO);
  return p ? p->predictPosAfterNrCycles(cycles, dashPower) : AbsPosition();
}

AbsPosition WorldModel::predictObjectsPosAfterNrCycles(ObjectTypes type, char NO, int cycles,
                                                       AbsVelocity* absVelocity,
                                                       float dashPower) const {
  if (type == BALL) return ballModel_.predictPosAfterNrCycles(cycles, absVelocity);
  const PlayerModel* p = predictedPlayer(type, NO);
  return p ? p->predictPosAfterNrCycles(cycles, dashPower, absVelocity) : AbsPosition();
}

AbsPosition WorldModel::predictObjectsPosAfterNrCycles(ObjectTypes type, char NO, int cycles,
                                                       AbsVelocity* absVelocity,
                                                       AbsPosition absPosition,
                                                       float dashPower) const {
  const DynamicObjects* o = predictedObject(type, NO);
  if (!o) return AbsPosition();
  AbsPosition moved = predictObjectsPosAfterNrCycles(type, NO, cycles, absVelocity, dashPower);
  return absPosition + (moved - o->absPosition_);
}

bool WorldModel::predictPlayerStateAfterTurn(ObjectTypes type, char NO, float turnAngle,
                                             AbsPosition* absPosition, AbsVelocity* absVelocity,
                                             float* bodyDir, float* headDir,
                                             Stamina* stamina) const {
  const PlayerModel* p = predictedPlayer(type, NO);
  return p && p->predictStateAfterTurn(turnAngle, absPosition, absVelocity, bodyDir, headDir,
                                       stamina);
}

bool WorldModel::predictPlayerStateAfterTurn(ObjectTypes type, char NO, float turnAngle,
                                             AbsPosition* absPosition, AbsVelocity* absVelocity,
                                             float* bodyDir, Stamina* stamina) const {
  const PlayerModel* p = predictedPlayer(type, NO);
  if (!p) return false;
  float headDir = p->getHeadDir();
  return p->predictStateAfterTurn(turnAngle, absPosition, absVelocity, bodyDir, &headDir, stamina);
}

bool WorldModel::predictPlayerStateAfterDash(ObjectTypes type, char NO, float actualDashPower,
                                             AbsPosition* absPosition, AbsVelocity* absVelocity,
                                             Stamina* stamina, float dir) const {
  const PlayerModel* p = predictedPlayer(type, NO);
  return p && p->predictStateAfterDash(actualDashPower, absPosition, absVelocity, stamina, dir);
}

bool WorldModel::predictPlayerStaminaAfterDash(ObjectTypes type, char NO, double power,
                                               Stamina* stamina) const {
  if (type == SELF) return false;
  const PlayerModel* p = predictedPlayer(type, NO);
  return p && p->predictStaminaAfterDash(power, stamina);
}

bool WorldModel::predictPlayerStateAfterCommand(ObjectTypes type, char NO, const Command& command,
                                                AbsPosition& absPosition,
                                                AbsVelocity& absVelocity, Stamina& stamina,
                                                float& bodyDir, float& headDir, int cycle) const {
  const PlayerModel* p = predictedPlayer(type, NO);
  return p && p->predictStateAfterCommand(command, absPosition, absVelocity, stamina, bodyDir,
                                          headDir, cycle);
}

namespace {
// Others are assumed fresh; the own record has its sensed stamina.
Stamina commandStamina(ObjectTypes type, const SelfModel& self) {
  return type == SELF ? self.stamina_ : Stamina(OTHER_PLAYER_STAMINA, 1.0f, 1.0f);
}
}  // namespace

bool WorldModel::predictPlayerStateAfterCommand(ObjectTypes type, char NO, const Command& command,
                                                AbsPosition& absPosition, float& bodyDir,
                                                int cycle) const {
  const PlayerModel* p = predictedPlayer(type, NO);
  if (!p) return false;
  AbsVelocity velocity = p->absVelocity_;
  Stamina stamina = commandStamina(type, selfModel_);
  float headDir = p->getHeadDir();
  return p->predictStateAfterCommand(command, absPosition, velocity, stamina, bodyDir, headDir,
                                     cycle);
}

AbsPosition WorldModel::predictObjectsPosAfterCommand(ObjectTypes type, char NO,
                                                      const Command& command, int cycle) const {
  const DynamicObjects* o = predictedObject(type, NO);
  if (!o) return AbsPosition(AbsCoordinates(OUT_OF_RANGE, OUT_OF_RANGE));
  AbsVelocity velocity = o->absVelocity_;
  return predictObjectsPosAfterCommand(type, NO, command, cycle, velocity);
}

AbsPosition WorldModel::predictObjectsPosAfterCommand(ObjectTypes type, char NO,
                                                      const Command& command, int cycle,
                                                      AbsVelocity& absVelocity) const {
  const DynamicObjects* o = predictedObject(type, NO);
  if (!o) return AbsPosition(AbsCoordinates(OUT_OF_RANGE, OUT_OF_RANGE));
  return predictObjectsPosAfterCommand(type, NO, command, cycle, absVelocity, o->absPosition_);
}

AbsPosition WorldModel::predictObjectsPosAfterCommand(ObjectTypes type, char NO,
                                                      const Command& command, int cycle,
                                                      AbsVelocity& absVelocity,
                                                      AbsPosition absPosition) const {
  if (type == BALL)
    return ballModel_.predictPosAfterCommand(command, selfModel_.stamina_, selfModel_.getBodyDir(),
                                             selfModel_.getHeadDir(), cycle, absVelocity,
                                             absPosition);
  const PlayerModel* p = predictedPlayer(type, NO);
  if (!p) return AbsPosition(AbsCoordinates(OUT_OF_RANGE, OUT_OF_RANGE));
  return p->predictPosAfterCommand(command, commandStamina(type, selfModel_), cycle, absVelocity,
                                   absPosition);
}

bool WorldModel::isBallKickableAfterCommand(const Command& command, ObjectTypes type,
                                            char NO) const {
  const PlayerModel* p = predictedPlayer(type, NO);
  if (!p) return false;
  AbsPosition player, ball;
  if (command.action == DID_KICK) {
    ball = predictObjectsPosAfterCommand(BALL, 0, command, 1);
    player = predictObjectsPosAfterNrCycles(type, NO, 1, 0.0f);
  } else {
    player = predictObjectsPosAfterCommand(type, NO, command, 1);
    ball = predictObjectsPosAfterNrCycles(BALL, 0, 1, 0.0f);
  }
  return player.dist(ball) < p->motionParams().kickableArea - KICKABLE_SAFETY_MARGIN;
}

bool WorldModel::isCollisionAfterCommand(ObjectTypes type, char NO, const Command& command,
                                         int i) const {
  const PlayerModel* p = predictedPlayer(type, NO);
  if (!p) return false;
  if (i >= 2 && isCollisionAfterNrCycles(type, NO, i - 1)) return true;
  AbsPosition player, ball;
  if (command.action == DID_KICK) {
    player = predictObjectsPosAfterNrCycles(type, NO, i, 0.0f);
    ball = predictObjectsPosAfterCommand(BALL, 0, command, i);
  } else {
    player = predictObjectsPosAfterCommand(type, NO, command, i);
    ball = predictObjectsPosAfterNrCycles(BALL, 0, i, 0.0f);
  }
  float noise = 0.1f * player.dist(p->absPosition_) + 0.05f * ball.dist(ballModel_.absPosition_);
  noise = max(COLLISION_NOISE_MIN, noise);
  return player.dist(ball) < p->motionParams().playerSize + configurationData.ballSize + noise;
}

bool WorldModel::isCollisionAfterNrCycles(ObjectTypes type, char NO, int i) const {
  const PlayerModel* p = predictedPlayer(type, NO);
  if (!p) return false;
  // The kind and number choose the player type; the position is our own.
  float reach = p->motionParams().playerSize + configurationData.ballSize + COLLISION_MARGIN;
  // One coasting step a cycle for us; the ball in closed form.
  AbsPosition me = selfModel_.absPosition_;
  AbsVelocity myVelocity = selfModel_.absVelocity_;
  Stamina stamina = selfModel_.predictionStamina();
  for (int j = 1; j <= i; j++) {
    selfModel_.predictStateAfterDash(0, &me, &myVelocity, &stamina, selfModel_.bodyDir_);
    if (me.dist(ballModel_.predictPosAfterNrCycles(j)) < reach) return true;
  }
  return false;
}

AbsPosition WorldModel::posAfterCommandAndCollisionWithPlayer(ObjectTypes object1, char NO1,
                                                              const Command&, float,
                                                              ObjectTypes, char) const {
  const DynamicObjects* o = predictedObject(object1, NO1);
  return o ? o->absPosition_ : AbsPosition();
}
