/*
 * Projects players and the ball forward in time and estimates how many cycles they need to reach a
 * point. The physics of one cycle sit in predictStateAfterDash for players and in coastBall for
 * the ball; forecasts of turns, commands, longer spans and collisions chain these on copies, while
 * the WorldModel overloads pick a record by type and number and hand the work to it.
 * WorldModel::predict differs in that it advances the stored state itself, my own before the
 * ball's, because the ball's relative values are computed from mine. Travel times are built from
 * turning cycles, then a simulated run and, for other players, a remainder at an assumed steady
 * speed.
 */
#include "PredictWorldModel.h"

#include <cmath>

#include "ActionHandle.h"
#include "ConfigurationData.h"
#include "Situation.h"
#include "Utility.h"

namespace {
// Scales a vector down to `cap` when it is longer, keeping its direction.
void capSpeed(AbsVelocity* v, float cap) {
  // The strict comparison leaves a zero vector alone, so a vector without a direction is not
  // normalized as long as the cap is not negative.
  if (v->getMagnitude() > cap) *v = v->normalize() * cap;
}
}  // namespace

// Moves the ball `cycles` steps in closed form and writes the decayed velocity back through the
// pointer. Each step covers the current speed and then decays it: speed 2 with decay 0.5 over 3
// cycles travels 2 + 1 + 0.5 = 3.5 and leaves a speed of 0.25. A count of zero or less changes
// nothing, which predictPosAfterCommand needs after it has used up a cycle for the kick.
AbsPosition coastBall(AbsPosition position, AbsVelocity* velocity, int cycles) {
  double speed = velocity->getMagnitude();
  if (cycles <= 0 || speed == 0) return position;
  double decay = configurationData.ballDecay;
  // The closed form of a geometric series divides by one minus the ratio, so a decay of exactly 1
  // needs the plain product.
  double travel = decay == 1 ? speed * cycles : getSumGeomSeries(speed, decay, cycles);
  float angle = velocity->angle();
  position = position + RelCoordinates(static_cast<float>(travel), angle).polarToCartesian();
  *velocity =
      RelCoordinates(static_cast<float>(speed * power(decay, cycles)), angle).polarToCartesian();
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
    // The values are matched by position: this list, the fallback list below and the declaration
    // of MotionParams must keep the same order.
    return {t.playerSpeedMax, t.playerDecay,   t.dashPowerRate, t.inertiaMoment,
            t.effortMax,      t.effortMin,     t.staminaIncMax, t.playerSize,
            t.kickableArea,   t.maxDashPowerMaxSpeed};
  }
  return {c.playerSpeedMax, c.playerDecay,   c.dashPowerRate, c.inertiaMoment,
          c.effortMax,      c.effortMin,     c.staminaIncMax, c.playerSize,
          c.kickableArea,   c.maxDashPowerMaxSpeed};
}

// The starting stamina for multi-cycle forecasts. Nothing is sensed about another player's stamina
// here, so he gets a fixed amount, the top effort of his type and full recovery.
Stamina PlayerModel::predictionStamina() const {
  if (objectType_ == SELF) return getStamina2();
  return Stamina(OTHER_PLAYER_STAMINA, motionParams().effortMax, 1.0f);
}

// One server cycle: accelerate, cap the speed, move, then decay. The step is made with the
// undecayed speed, and the velocity handed back is already decayed: from rest, an acceleration of
// 0.6 with decay 0.4 moves the player 0.6 and leaves 0.24. Power 0 is plain coasting. A null
// stamina means top effort and no stamina bookkeeping.
bool PlayerModel::predictStateAfterDash(float actualDashPower, AbsPosition* absPosition,
                                        AbsVelocity* absVelocity, Stamina* stamina,
                                        float dir) const {
  MotionParams m = motionParams();
  float effort = stamina ? stamina->effort : m.effortMax;
  float accel = actualDashPower * m.dashPowerRate * effort;
  // A backward dash becomes a positive length in the opposite direction. The signed power is kept
  // for the stamina step, which tells backward from forward by it.
  if (accel < 0) {
    accel = -accel;
    dir += 180;
  }
  *absVelocity += RelCoordinates(accel, dir).polarToCartesian();
  capSpeed(absVelocity, m.playerSpeedMax);
  *absPosition += *absVelocity;
  *absVelocity *= m.playerDecay;
  // Comes last, so that this dash is driven by the effort held before it; a change of effort
  // counts from the next cycle on.
  if (stamina) predictStaminaAfterDash(actualDashPower, stamina);
  return true;
}

// Books one cycle in a fixed order: cost, recovery, effort, then the regain. The thresholds are
// tested on the stamina left after the cost and before the regain. A power of -50 takes 100 from
// the stamina, a power of 50 takes 50.
bool PlayerModel::predictStaminaAfterDash(double power, Stamina* stamina1) const {
  const ConfigurationData& c = configurationData;
  MotionParams m = motionParams();
  // A backward dash costs double.
  double s = stamina1->stamina - (power >= 0 ? power : -2 * power);
  if (s < 0) s = 0;
  // Recovery goes down here and is not raised again in this method. It drops before the regain
  // below uses it, so the dash that crosses the threshold already earns less in the same cycle.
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

// Advances the caller's state in place to the end of the cycle in which the command is executed.
// With cycle 3 the player coasts two steps and the command makes the third; with cycle 1 or less
// it is executed at once.
bool PlayerModel::predictStateAfterCommand(const Command& command, AbsPosition& absPosition,
                                           AbsVelocity& absVelocity, Stamina& stamina,
                                           float& bodyDir, float& headDir, int cycle) const {
  // Coasting until the cycle in which the command is executed.
  for (int i = 1; i < cycle; i++)
    predictStateAfterDash(0, &absPosition, &absVelocity, &stamina, bodyDir);
  switch (command.action) {
    case DID_MOVE:
      // A move sets the place outright, so the coasting done above has no effect on the position.
      // The velocity is cleared and both directions go back to the stored ones.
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
      // A tackle puts the player at his stored position with no velocity, whatever position the
      // caller passed in; of the coasting steps just the stamina change remains.
      absPosition = absPosition_;
      absVelocity = AbsVelocity();
      bodyDir = bodyDir_;
      headDir = headDir_;
      break;
    default:
      // The remaining commands, a kick among them, do not move the player, so he coasts through
      // the cycle.
      predictStateAfterDash(0, &absPosition, &absVelocity, &stamina, bodyDir);
      headDir = headDir_;
      break;
  }
  return true;
}

// Starts from the stored position but from the caller's velocity, which is overwritten with the
// velocity after the last cycle. The player dashes with the same power along his stored body
// direction throughout, and the stamina spent is booked on a local copy.
AbsPosition PlayerModel::predictPosAfterNrCycles(int cycles, float dashPower,
                                                 AbsVelocity* absVelocity) const {
  AbsPosition position = absPosition_;
  Stamina stamina = predictionStamina();
  for (int i = 0; i < cycles; i++)
    predictStateAfterDash(dashPower, &position, absVelocity, &stamina, bodyDir_);
  return position;
}

AbsPosition PlayerModel::predictPosAfterNrCycles(int cycles, float dashPower) const {
  // A copy, so that a forecast does not alter the stored velocity.
  AbsVelocity velocity = absVelocity_;
  return predictPosAfterNrCycles(cycles, dashPower, &velocity);
}

// The velocity is a reference and comes back updated; stamina and position are copies, and the
// final directions are dropped.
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

// The kick is given in the first cycle and the ball coasts for the rest, so a kick with cycles 3
// is one kicked step and two coasting ones. Even with cycles 0 a kick moves the ball one step, as
// coastBall ignores the count of -1 that remains.
AbsPosition BallModel::predictPosAfterCommand(const Command& command, Stamina stamina,
                                              float myBodyDir, float myHeadDir, int cycles,
                                              AbsVelocity& ballNextVelocity,
                                              AbsPosition ballNextPosition) const {
  const ConfigurationData& c = configurationData;
  if (command.action == DID_KICK) {
    // The stored direction to the ball is relative to the head, while the kick rate needs it
    // relative to the body. With the ball at 10, the head at 30 and the body at 50, it is 10 - 50
    // + 30 = -10.
    float dirToBody = relPosition_.dir - myBodyDir + myHeadDir;
    float accel =
        actionHandle.kickRate(dirToBody, relPosition_.dist, stamina.effort) * command.power;
    // Two limits apply in turn: this one bounds the push of a single kick, and the speed cap below
    // bounds the sum of the push and the speed the ball already had.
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
  // Kinds that name no numbered player, the ball included, give null, and callers must test for
  // it. Code that has to accept the ball goes through predictedObject.
  if (type != TEAMMATE && type != OPPONENT && type != SELF) return nullptr;
  return numberedPlayer(type, NO);
}

const DynamicObjects* WorldModel::predictedObject(ObjectTypes type, char NO) const {
  if (type == BALL) return &ballModel_;
  return predictedPlayer(type, NO);
}

// dashPower is ignored for the ball. An object that cannot be found yields a default position and
// no error, so the caller has to know that the record exists.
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

// Answers for a start other than the stored one. The motion does not depend on where it starts, so
// the displacement from the stored position is added to the given one: a record going from (10, 0)
// to (12, 0) turns a start of (3, 5) into (5, 5).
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
  // The full version needs somewhere to write the head direction; this copy takes it and is thrown
  // away.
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
  // Refused for my own player, with the stamina left untouched; false here does not mean that the
  // record is missing.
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

// Position and body direction are the caller's and are updated in place. Velocity, stamina and
// head direction start from the record, and their final values are dropped.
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

// The three overloads form a chain: this one supplies the stored velocity, the next the stored
// position, and the last does the work. An object that cannot be found lands at OUT_OF_RANGE,
// unlike in the forecasts without a command, which return a default position.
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
  // For the ball the command is taken as mine, so my stamina and my directions decide the strength
  // and the angle of a kick.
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
  // A kick acts on the ball while the player coasts; another command acts on the player while the
  // ball coasts. Both are compared one cycle ahead.
  if (command.action == DID_KICK) {
    ball = predictObjectsPosAfterCommand(BALL, 0, command, 1);
    player = predictObjectsPosAfterNrCycles(type, NO, 1, 0.0f);
  } else {
    player = predictObjectsPosAfterCommand(type, NO, command, 1);
    ball = predictObjectsPosAfterNrCycles(BALL, 0, 1, 0.0f);
  }
  // The margin absorbs prediction error: with an area of 1.0 and a margin of 0.1, a ball forecast
  // at 0.85 counts as kickable and one at 0.95 does not.
  return player.dist(ball) < p->motionParams().kickableArea - KICKABLE_SAFETY_MARGIN;
}

bool WorldModel::isCollisionAfterCommand(ObjectTypes type, char NO, const Command& command,
                                         int i) const {
  const PlayerModel* p = predictedPlayer(type, NO);
  if (!p) return false;
  // Looks for contact while coasting in cycles 1 to i - 1, since a body command is not executed
  // before cycle i. The code below tests cycle i itself.
  if (i >= 2 && isCollisionAfterNrCycles(type, NO, i - 1)) return true;
  AbsPosition player, ball;
  if (command.action == DID_KICK) {
    player = predictObjectsPosAfterNrCycles(type, NO, i, 0.0f);
    ball = predictObjectsPosAfterCommand(BALL, 0, command, i);
  } else {
    player = predictObjectsPosAfterCommand(type, NO, command, i);
    ball = predictObjectsPosAfterNrCycles(BALL, 0, i, 0.0f);
  }
  // The doubt is measured from the stored positions, so the same gap may pass for a near forecast
  // and count as a collision for a distant one.
  const float doubt = collisionDoubt(player.dist(p->absPosition_), ball.dist(ballModel_.absPosition_));
  return player.dist(ball) < p->motionParams().playerSize + configurationData.ballSize + doubt;
}

// How much nearer than the sizes allow a predicted meeting of a player and
// the ball may really be: the predictions grow unsure with the way made.
float WorldModel::collisionDoubt(double playerMoved, double ballMoved) {
  // The floor applies when neither has moved much. If the weights were 0.1 for the player and 0.05
  // for the ball, ways of 2 and 4 would give a doubt of 0.2 + 0.2 = 0.4.
  return max(COLLISION_NOISE_MIN, static_cast<float>(COLLISION_DOUBT_PER_PLAYER_M * playerMoved +
                                                     COLLISION_DOUBT_PER_BALL_M * ballMoved));
}

// Steps me and the ball side by side, one cycle at a time, and returns the smallest gap met on the
// way, less the contact distance and the doubt. A negative result means that they may touch. The
// ball just coasts here, so a kick among the two commands does not change its path. With no cycles
// to look at the result stays INFINIT.
float WorldModel::ballClearanceAfterCommands(const Command& first, const Command& second,
                                             int cycles) const {
  const AbsPosition myStart = selfModel_.absPosition_;
  const AbsPosition ballStart = ballModel_.absPosition_;
  AbsPosition me = myStart;
  AbsVelocity myVelocity = selfModel_.absVelocity_;
  Stamina stamina = selfModel_.predictionStamina();
  float body = selfModel_.bodyDir_;
  float head = selfModel_.headDir_;
  AbsPosition ball = ballStart;
  AbsVelocity ballVelocity = ballModel_.absVelocity_;
  const float contact = selfModel_.motionParams().playerSize + configurationData.ballSize;
  const Command coast;
  float least = INFINIT;
  for (int k = 1; k <= cycles; k++) {
    const Command& command = k == 1 ? first : (k == 2 ? second : coast);
    // The cycle argument is 1 because the state is carried from step to step; a larger value would
    // add coasting steps of its own.
    selfModel_.predictStateAfterCommand(command, me, myVelocity, stamina, body, head, 1);
    ball = coastBall(ball, &ballVelocity, 1);
    const float doubt = collisionDoubt(me.dist(myStart), ball.dist(ballStart));
    least = min(least, static_cast<float>(me.dist(ball)) - contact - doubt);
  }
  return least;
}

// Tests each cycle up to i and stops at the first contact, since testing the last cycle alone
// would miss a ball that passes through me on the way. With i below 1 there is nothing to test and
// the answer is false.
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

// ---------------------------------------------------------------------------
// Dead reckoning

bool SelfModel::predictObjectsModel(bool stepPosition) {
  // The effects of my commands are read before anything is changed: the turn depends on the old
  // speed, which is overwritten further down.
  const AbsCoordinates moveTarget = actionHandle.getMoveEffect();
  const float dash = actionHandle.getDashEffect(stamina_.effort);
  const float turn = actionHandle.getTurnEffect(static_cast<float>(absVelocity_.getMagnitude()));
  // A cycle that waits for its see takes both directions from localisation.
  if (!situation.isBlockedSenseProcess()) {
    // The body comes first, because temporaryHeadDir_ is relative to it and the absolute head
    // direction is the sum of the two.
    bodyDir_ = dirNormalize(bodyDir_ + turn);
    headDir_ = dirNormalize(temporaryHeadDir_ + bodyDir_);
  }
  if (!stepPosition) {
    // The position already holds this cycle's step.
  } else if (moveTarget.x == OUT_OF_RANGE) {
    // Uses the velocity from before this update, which is replaced below, whereas the dash is
    // added along the body direction just set.
    absPosition_ = absPosition_ + absVelocity_;
    // Before kick-off the server does not let a dash move the player.
    if (!situation.isBeforeKickOff())
      absPosition_ = absPosition_ + RelCoordinates(dash, bodyDir_).polarToCartesian();
  } else {
    // A move replaces the position, and neither velocity nor dash is added to it.
    absPosition_ = moveTarget;
  }
  // The new velocity is not integrated from the dash but taken from temporaryRelVelocity_. It is
  // relative to the head, so headDir_ must be up to date before it is rotated; the zero offset
  // means that nothing is subtracted.
  relVelocity_ = temporaryRelVelocity_;
  absVelocity_ = relVelocity_.relToAbs(AbsCoordinates(0.0f, 0.0f), headDir_);
  relPosition_ = absPosition_.cartesianToPolar();
  return true;
}

namespace {
float ownKickableDistance() {
  const ConfigurationData& c = configurationData;
  const int type = situation.myPlayerType;
  float margin = type >= 0 && type < HETERO_PLAYER_TYPES_MAX ? c.player[type].kickableMargin
                                                             : c.kickableMargin;
  return c.ballSize + c.playerSize + margin;
}
}  // namespace

// Advances the stored ball by one cycle: add the kick, cap, move, decay. The kick is read first,
// while relPosition_ still holds the ball as it stood before this step; the relative values are
// rebuilt at the end from the new absolute ones and from my own state, which must already be
// advanced.
bool BallModel::predictObjectsModel(AbsPosition myPosition, AbsVelocity myVelocity,
                                    float myHeadDir, float myEffort, float myBodyDir,
                                    float prevHeadDir, float prevBodyDir) {
  const ConfigurationData& c = configurationData;
  // The kick was given against the body of the previous cycle.
  const RelCoordinates kick = actionHandle.getKickEffect(
      relPosition_.dir + prevHeadDir - prevBodyDir, relPosition_.dist, myEffort);
  RelCoordinates velocity = absVelocity_.cartesianToPolar();
  if (kick.dist != 0) {
    // A kick confirmed for a ball out of reach did not touch it.
    if (relPosition_.dist <= ownKickableDistance() + KICK_REACH_MARGIN) {
      AbsCoordinates push = RelCoordinates(kick.dist, kick.dir + myBodyDir).polarToCartesian();
      velocity = (velocity.polarToCartesian() + push).cartesianToPolar();
    }
    // Checked just after a kick effect, because without one the speed can only decay.
    if (velocity.dist > c.ballSpeedMax) velocity.dist = c.ballSpeedMax;
  }
  absPosition_ = absPosition_ + velocity.polarToCartesian();
  // Follows the position step, so that the ball covers the undecayed speed in this cycle, as in
  // coastBall.
  velocity.dist *= c.ballDecay;
  absVelocity_ = velocity.polarToCartesian();
  relVelocity_ = absVelocity_.absToRel(myVelocity, myHeadDir);
  relPosition_ = absPosition_.absToRel(myPosition, myHeadDir);
  return true;
}

// Advances me and then the ball, in that order, because the ball's step reads my new position,
// velocity and directions. The other players are not moved here; their records are just stamped
// with the current cycle. The loop starts at 1, so numbers run from 1 to MAX_TEAM_AGENTS - 1.
bool WorldModel::predict(bool stepPosition) {
  const int now = situation.getServerTime();
  // A cycle that waited for a good see has the own state from localisation.
  const bool localised = situation.isBlockedSenseProcess() && selfModel_.viewQuality_ == VQ_HIGH;
  if (!localised) selfModel_.predictObjectsModel(stepPosition);
  selfModel_.timeInfoChange_ = now;
  const SelfModel& me = selfModel_;
  ballModel_.predictObjectsModel(me.absPosition_, me.absVelocity_, me.headDir_, me.stamina_.effort,
                                 me.bodyDir_, me.headDir_, me.prevBodyDir_);
  ballModel_.timeInfoChange_ = now;
  for (int no = 1; no < MAX_TEAM_AGENTS; no++) {
    teammatePlayersModel_[no].timeInfoChange_ = now;
    opponentPlayersModel_[no].timeInfoChange_ = now;
  }
  return true;
}

// ---------------------------------------------------------------------------
// Cycles to a point

namespace {
// Body and velocity of a record count only when it was confirmed in this
// cycle with more than a distance and a direction.
void trustOf(const DynamicObjects& o, int confidence, bool& body, bool& velocity) {
  // Both answers start as no. A seen record vouches for body and velocity; an UNKNOWN_RECOGNITION
  // one vouches for the velocity, and for the body just when the player moves faster than
  // BODY_KNOWN_MIN_SPEED. Other kinds of update leave both at no.
  body = velocity = false;
  if (confidence != 0 || o.flag_ <= 2) return;
  if (o.updateType_ == SEE) {
    body = velocity = true;
  } else if (o.updateType_ == UNKNOWN_RECOGNITION) {
    velocity = true;
    body = o.absVelocity_.getMagnitude() > BODY_KNOWN_MIN_SPEED;
  }
}

float directionTo(const AbsPosition& from, const AbsPosition& to) { return (to - from).angle(); }

bool bodyLinePassesWithin(const AbsPosition& from, float bodyDir, const AbsPosition& point,
                          float desiredDistance) {
  // The line runs both ways, so a point behind the player passes this test as well; bodyLinedUp
  // adds the check that it lies ahead.
  return Line(Ray(from, bodyDir)).dist(point) <= desiredDistance;
}

// Facing the point already: its line passes near and the point lies ahead.
bool bodyLinedUp(const AbsPosition& from, float bodyDir, const AbsPosition& point,
                 float desiredDistance) {
  return bodyLinePassesWithin(from, bodyDir, point, desiredDistance) &&
         Ray(from, bodyDir).inRightDir(point, 0);
}

// One turn when the moment the turn needs at this speed is allowed, else two.
int turnCyclesByMoment(float bodyDir, float dirToPoint, float inertiaMoment, double speed) {
  // With inertia 5, speed 0.4 and a largest moment of 180, a turn of 60 degrees needs 60 * 3 = 180
  // and fits in one cycle, while 61 degrees needs 183 and takes two. The answer is not larger than
  // two for any angle.
  double moment = std::fabs(dirNormalize(bodyDir - dirToPoint)) * (1 + inertiaMoment * speed);
  return moment <= configurationData.maxMoment ? 1 : 2;
}

// A full-power run of a type's speed model, counted on from `cycles`, until
// within the distance, until the speed settles or until the bound.
struct Run {
  // Distance still to go, held at 0 when a step would overshoot the point.
  float r;
  // Speed carried into the next cycle, after decay.
  float speed;
  float lastSpeed;  // before its decay in the last step
  // Starts at the cycles already spent on turning, so the bound covers those too.
  int cycles;
};

// Repeats accelerate, cap, cover, decay without regard to stamina. From rest with acceleration
// 0.6, decay 0.4 and a top speed of 1, the steps cover 0.6, 0.84 and 0.936. Once the speed hardly
// changes it stops early and leaves the rest in run.r for plainRunCycles.
void runAtFullPower(const MotionParams& m, float desiredDistance, int bound, Run& run) {
  const float accel = configurationData.maxPower * m.dashPowerRate;
  // A value that no real speed has, so that a run from rest is not taken for one that has already
  // settled.
  float previous = -1;
  while (run.r > desiredDistance) {
    bool settled = std::fabs(run.speed - previous) <= SETTLED_SPEED_CHANGE &&
                   run.speed >= SETTLED_MIN_SPEED;
    if (settled || run.cycles >= bound) break;
    previous = run.speed;
    run.speed = min(run.speed + accel, m.playerSpeedMax);
    run.lastSpeed = run.speed;
    run.r = max(0.0f, run.r - run.speed);
    run.speed *= m.playerDecay;
    run.cycles++;
  }
}

// The rest of the way at the speed an untracked player is assumed to keep.
float plainRunSpeed(const MotionParams& m) { return min(1.0f, m.playerSpeedMax); }

// Rounds up, since a started cycle has to be finished: with 5.5 to go, a distance of 1 and a speed
// of 1, the 4.5 left takes 5 cycles.
int plainRunCycles(const MotionParams& m, float r, float desiredDistance) {
  if (r <= desiredDistance) return 0;
  return static_cast<int>(std::ceil((r - desiredDistance) / plainRunSpeed(m)));
}

// No dash takes the stamina below the floor; below it every dash is a small
// forward one, never a backward one.
float flooredDashPower(float power, float stamina) {
  // With a floor of 1000, a stamina of 1050 cuts a dash of 100 to 50, a stamina of exactly 1000
  // gives 0, and one of 900 gives FLOOR_DASH_POWER.
  if (stamina < FLOOR_STAMINA) return FLOOR_DASH_POWER;
  if (stamina - power <= FLOOR_STAMINA) return stamina - FLOOR_STAMINA;
  return power;
}
}  // namespace

// confidence_ holds a server time, so the difference is 0 when the record was confirmed in this
// cycle, which trustOf requires. The return value is fixed; the answer lies in the two flags.
bool PlayerModel::isBodyAndVelocityCorrect(bool& flagBodyCorrect,
                                           bool& flagVelocityCorrect) const {
  // The own record is always current.
  int confidence = objectType_ == SELF ? 0 : confidence_ - situation.getServerTime();
  trustOf(*this, confidence, flagBodyCorrect, flagVelocityCorrect);
  return true;
}

// The same judgement for an object chosen by type and number. One that cannot be found leaves both
// flags false, and the return value is still true, so callers must read the flags.
bool WorldModel::objectBodyAndVelocityInWorldModelIsCorrect(ObjectTypes type, char NO,
                                                            bool& flagBodyCorrect,
                                                            bool& flagVelocityCorrect) const {
  flagBodyCorrect = flagVelocityCorrect = false;
  const DynamicObjects* o = object(type, NO);
  if (o) trustOf(*o, getObjectsConfidence(type, NO), flagBodyCorrect, flagVelocityCorrect);
  return true;
}

// Adds turning cycles, a full-power run and a remainder at plain speed. When the velocity is not
// known the simulated run is skipped: 10 away with a distance of 1, one turn and a plain speed of
// 1 gives 1 + 9 = 10 cycles. A point already within the distance costs nothing, whichever way the
// player faces.
int PlayerModel::predictNrCyclesToPoint(AbsPosition desiredPosition, float desiredDistance,
                                        AbsPosition absPosition, AbsVelocity absVelocity,
                                        bool isBodyImportant) const {
  if (absPosition.dist(desiredPosition) < desiredDistance) return 0;
  bool bodyKnown, velocityKnown;
  isBodyAndVelocityCorrect(bodyKnown, velocityKnown);
  const MotionParams m = motionParams();
  const float toPoint = directionTo(absPosition, desiredPosition);
  // An unknown body is assumed to face the point, so no angle has to be turned away.
  const float body = bodyKnown ? bodyDir_ : toPoint;
  int turns;
  if (!isBodyImportant || (bodyKnown && bodyLinedUp(absPosition, body, desiredPosition,
                                                    desiredDistance)))
    turns = 0;
  else if (!bodyKnown && situation.lastSkillBeIntercept != DRIBBLE)
    turns = 1;
  else
    turns = turnCyclesByMoment(body, toPoint, m.inertiaMoment, absVelocity.getMagnitude());

  Run run{absPosition.dist(desiredPosition), 0, 0, turns};
  if (velocityKnown) {
    // It coasts while it turns.
    AbsVelocity coasting = absVelocity;
    // The forecast starts from the stored position, so its displacement alone is carried over to
    // the position asked about. `coasting` comes back decayed and gives the speed at which the run
    // starts.
    AbsPosition start = absPosition + (predictPosAfterNrCycles(turns, 0, &coasting) - absPosition_);
    run.r = start.dist(desiredPosition);
    // Just the size of the velocity is used; the run counts it as if it pointed straight at the
    // point.
    run.speed = static_cast<float>(coasting.getMagnitude());
    runAtFullPower(m, desiredDistance, INTERCEPT_MAX_CYCLES, run);
  }
  return run.cycles + plainRunCycles(m, run.r, desiredDistance);
}

int SelfModel::predictNrCyclesToPoint(AbsPosition desiredPosition, float desiredDistance,
                                      AbsPosition absPosition, AbsVelocity absVelocity,
                                      Stamina stamina, bool isBodyImportant) const {
  if (absPosition.dist(desiredPosition) < desiredDistance) return 0;
  const MotionParams m = motionParams();
  // One planned dash along `dir`; returns how far it carried.
  auto dash = [&](AbsPosition& position, AbsVelocity& velocity, float dir) {
    // The velocity at hand has already decayed, so dividing by the decay recovers the speed
    // reached in the last step, which can be compared with the maximum: 0.4 with decay 0.4 was
    // 1.0. Near top speed the type's holding power replaces the full 100.
    const double speedBeforeDecay = velocity.getMagnitude() / m.playerDecay;
    float power = speedBeforeDecay > m.playerSpeedMax - TOP_SPEED_MARGIN ? m.maxDashPowerMaxSpeed
                                                                         : 100.0f;
    power = flooredDashPower(power, stamina.stamina);
    const AbsPosition before = position;
    predictStateAfterDash(power, &position, &velocity, &stamina, dir);
    return position.dist(before);
  };

  const float toPoint = directionTo(absPosition, desiredPosition);
  const bool passesNear = bodyLinePassesWithin(absPosition, bodyDir_, desiredPosition,
                                               desiredDistance);
  AbsPosition position = absPosition;
  AbsVelocity velocity = absVelocity;
  int steps = 0;
  if (std::fabs(dirNormalize(toPoint - bodyDir_)) <= 90 && passesNear) {
    // Straight on along the body until inside the circle around the point.
    const Line body(Ray(absPosition, bodyDir_));
    const float d = body.dist(desiredPosition);
    // Half the chord that the body line cuts through the circle around the point. With a desired
    // distance of 5 and the line passing 3 away it is 4, so the run ends 4 before the foot of the
    // perpendicular. The max keeps rounding from putting a negative number under the root.
    const float chord = std::sqrt(max(0.0f, desiredDistance * desiredDistance - d * d));
    float run = absPosition.dist(body.projectPoint(desiredPosition));
    while (run > chord && steps < OWN_STRAIGHT_RUN_MAX_STEPS) {
      run -= dash(position, velocity, bodyDir_);
      steps++;
    }
    return steps;
  }

  const int turns = !isBodyImportant || passesNear
                        ? 0
                        : turnCyclesByMoment(bodyDir_, toPoint, m.inertiaMoment,
                                             absVelocity.getMagnitude());
  // Coasting while turning, from the position asked about.
  position = absPosition + (predictPosAfterNrCycles(turns, 0, &velocity) - absPosition_);
  // Fixed once, after the coasting. The loop below takes the full length of each step off the
  // distance, so sideways drift left from the old velocity counts as progress.
  const float dir = directionTo(position, desiredPosition);
  float remaining = position.dist(desiredPosition);
  while (remaining > desiredDistance && steps < INTERCEPT_MAX_CYCLES) {
    remaining -= dash(position, velocity, dir);
    steps++;
  }
  // The turning cycles are added at the end and do not count towards the loop's bound.
  return steps + turns;
}

// Drops the distance left over, so a ball that settles short of the point still gets a finite
// count. Callers that need to know whether it arrives must use predictNrCyclesToReach.
int BallModel::predictNrCyclesToPoint(AbsPosition desiredPosition, float desiredDistance,
                                      AbsPosition absPosition, AbsVelocity absVelocity) const {
  float left = 0;
  return roll(desiredPosition, desiredDistance, absPosition, absVelocity, left);
}

int BallModel::predictNrCyclesToReach(AbsPosition desiredPosition, float desiredDistance,
                                      AbsPosition absPosition, AbsVelocity absVelocity) const {
  float left = 0;
  const int cycles = roll(desiredPosition, desiredDistance, absPosition, absVelocity, left);
  // The roll counts a point behind the ball as if it lay ahead.
  const AbsCoordinates toPoint = desiredPosition - absPosition;
  // A negative dot product of the way to the point and the velocity means that the ball is moving
  // away. A ball already within the distance has 0 cycles and is not affected by this test.
  const bool behind = toPoint.x * absVelocity.x + toPoint.y * absVelocity.y < 0;
  if (cycles > 0 && behind) return INFINIT;
  return left <= desiredDistance ? cycles : INFINIT;
}

// Rolls the ball cycle by cycle and reports in `left` how far it still is from the point. A speed
// of 2 with decay 0.5 covers a distance of 3 as 2 + 1, which makes 2 cycles. A path that passes
// too far from the point gives INFINIT at once, with `left` still the full distance.
int BallModel::roll(AbsPosition desiredPosition, float desiredDistance, AbsPosition absPosition,
                    AbsVelocity absVelocity, float& left) const {
  float r = absPosition.dist(desiredPosition);
  left = r;
  // A ball at rest has no path: it is there already or it never gets there.
  const Line path(Ray(absPosition, absVelocity));
  if (absVelocity.getMagnitude() == 0 || path.isDegenerate())
    return r <= desiredDistance ? 0 : INFINIT;
  if (path.dist(desiredPosition) > desiredDistance) return INFINIT;
  float speed = static_cast<float>(absVelocity.getMagnitude());
  float previous = -1;
  int cycles = 0;
  // A decaying speed changes by less and less, so a tiny change means that the ball has all but
  // stopped and will not get noticeably further.
  while (r > desiredDistance && std::fabs(speed - previous) > SETTLED_SPEED_CHANGE &&
         cycles < INTERCEPT_MAX_CYCLES) {
    previous = speed;
    r = max(0.0f, r - speed);
    speed *= configurationData.ballDecay;
    cycles++;
  }
  left = r;
  return cycles;
}

int WorldModel::predictBallCyclesToReach(AbsPosition desiredPosition,
                                         float desiredDistance) const {
  return ballModel_.predictNrCyclesToReach(desiredPosition, desiredDistance,
                                           ballModel_.absPosition_, ballModel_.absVelocity_);
}

int WorldModel::predictNrCyclesToPoint(ObjectTypes type, char NO, AbsPosition desiredPosition,
                                       float desiredDistance, bool isBodyImportant) const {
  const DynamicObjects* o = predictedObject(type, NO);
  // An unknown object answers 0, the same as one that is already there, so a caller cannot tell
  // the two apart.
  if (!o) return 0;
  return predictNrCyclesToPoint(type, NO, desiredPosition, desiredDistance, o->absPosition_,
                                isBodyImportant);
}

int WorldModel::predictNrCyclesToPoint(ObjectTypes type, char NO, AbsPosition desiredPosition,
                                       float desiredDistance, AbsPosition absPosition,
                                       bool isBodyImportant) const {
  const DynamicObjects* o = predictedObject(type, NO);
  if (!o) return 0;
  // My own stamina is passed whatever the type is; the dispatch below hands it on for SELF and
  // ignores it for the others.
  return predictNrCyclesToPoint(type, NO, desiredPosition, desiredDistance, absPosition,
                                o->absVelocity_, selfModel_.stamina_, isBodyImportant);
}

int WorldModel::predictNrCyclesToPoint(ObjectTypes type, char NO, AbsPosition desiredPosition,
                                       float desiredDistance, AbsPosition absPosition,
                                       AbsVelocity absVelocity, Stamina stamina,
                                       bool isBodyImportant) const {
  switch (type) {
    case TEAMMATE:
    case OPPONENT: {
      const PlayerModel* p = predictedPlayer(type, NO);
      return p ? p->predictNrCyclesToPoint(desiredPosition, desiredDistance, absPosition,
                                           absVelocity, isBodyImportant)
               : 0;
    }
    case BALL:
      return ballModel_.predictNrCyclesToPoint(desiredPosition, desiredDistance, absPosition,
                                               absVelocity);
    case SELF:
      return selfModel_.predictNrCyclesToPoint(desiredPosition, desiredDistance, absPosition,
                                               absVelocity, stamina, isBodyImportant);
    default:
      return 0;
  }
}

// Moves the caller's position, velocity and body to where the player is after desiredCycles, or on
// arrival if that is sooner, and returns whether he arrives in time. `cycles` gets the full count
// even when it exceeds the limit. With `current` the body direction is taken from the record;
// without it the caller's body and velocity are believed.
bool WorldModel::predictObjectsStateAfterNrCyclesToPoint(
    ObjectTypes type, char NO, AbsPosition desiredPosition, float desiredDistance,
    int desiredCycles, AbsPosition& absPosition, AbsVelocity& absVelocity, float& bodyDir,
    int& cycles, bool current) const {
  cycles = 0;
  if (absPosition.dist(desiredPosition) <= desiredDistance) return true;
  const PlayerModel* p = predictedPlayer(type, NO);
  if (!p) return false;
  const float toPoint = directionTo(absPosition, desiredPosition);
  bool bodyKnown = true, velocityKnown = true;
  if (current) {
    objectBodyAndVelocityInWorldModelIsCorrect(type, NO, bodyKnown, velocityKnown);
    bodyDir = bodyKnown ? p->getBodyDir() : toPoint;
  }
  const MotionParams m = p->motionParams();
  const int turns = bodyKnown && bodyLinedUp(absPosition, bodyDir, desiredPosition,
                                             desiredDistance)
                        ? 0
                        : turnCyclesByMoment(bodyDir, toPoint, m.inertiaMoment,
                                             absVelocity.getMagnitude());
  // From here on the player counts as turned: the run, the final velocity and the final position
  // all follow this direction.
  bodyDir = toPoint;

  Run run{absPosition.dist(desiredPosition), 0, 0, turns};
  if (velocityKnown) {
    absPosition = predictObjectsPosAfterNrCycles(type, NO, turns, &absVelocity, absPosition, 0);
    run.r = absPosition.dist(desiredPosition);
    // lastSpeed is set as well, so that the velocity handed back is defined even when the run
    // makes no step.
    run.speed = run.lastSpeed = static_cast<float>(absVelocity.getMagnitude());
    runAtFullPower(m, desiredDistance, desiredCycles, run);
    absVelocity = RelCoordinates(run.lastSpeed, bodyDir).polarToCartesian();
  } else {
    absVelocity = RelCoordinates(m.playerSpeedMax, bodyDir).polarToCartesian();
  }
  const int stepped = run.cycles - turns;
  cycles = run.cycles + plainRunCycles(m, run.r, desiredDistance);
  // Example: 1 turn and 4 run steps leave 3.4 to go with a distance of 0.4 and a plain speed of 1,
  // so 5 + 3 = 8 cycles are needed. With 7 allowed, 7 - 1 - 4 = 2 plain cycles are made, 1.4 is
  // left and the answer is false.
  const int spent = cycles > desiredCycles ? desiredCycles : cycles;
  // The stepped run has already shortened r; only the cycles after it cover
  // more ground.
  const float left = max(0.0f, run.r - plainRunSpeed(m) * (spent - turns - stepped));
  // The final position is laid out backwards from the point, on the side the player comes from, so
  // it lies on the line of approach through the point.
  const RelCoordinates shortOfPoint(left, dirNormalize(bodyDir + 180));
  absPosition = desiredPosition + shortOfPoint.polarToCartesian();
  return cycles <= desiredCycles;
}

namespace {
// The first cycle in which `cyclesTo` the coasting object's position is
// within reach, for an object at most CHASE_MAX_DIST away.
template <class Estimate>
int chaseCoasting(const WorldModel& w, ObjectTypes type, char NO, const AbsPosition& from,
                  Estimate cyclesTo) {
  if (type != BALL && type != TEAMMATE && type != OPPONENT && type != SELF) return INFINIT;
  // Zero cycles gives the target's present position, so far-off targets are ruled out before the
  // costly search.
  if (from.dist(w.predictObjectsPosAfterNrCycles(type, NO, 0, 0.0f)) > CHASE_MAX_DIST)
    return INFINIT;
  // Looks for the first meeting: the target is placed where it will be after i cycles, and the
  // chaser must get there in at most i. If he needs 5 cycles for its place at 3 and 4 for its
  // place at 4, the answer is 4.
  for (int i = 0; i <= CHASE_MAX_CYCLES; i++)
    if (cyclesTo(w.predictObjectsPosAfterNrCycles(type, NO, i, 0.0f)) <= i) return i;
  return INFINIT;
}
}  // namespace

// Passes false for the body, so turning costs nothing and the result is a hopeful estimate. The
// start and velocity are this player's stored ones and do not change as the search goes on.
int PlayerModel::predictNrCyclesToObject(ObjectTypes type, char NO, float desiredDistance) const {
  return chaseCoasting(worldModel, type, NO, absPosition_, [&](const AbsPosition& target) {
    return predictNrCyclesToPoint(target, desiredDistance, absPosition_, absVelocity_, false);
  });
}

// Goes through the dispatch by type, so the chaser may be the ball, or my own player with his
// stamina counted. An unknown chaser gives INFINIT here, not the 0 that predictNrCyclesToPoint
// would return.
int WorldModel::predictNrCyclesFromObjectToObject(ObjectTypes fromType, char fromNO,
                                                  ObjectTypes toType, char toNO,
                                                  float desiredDistance) const {
  const DynamicObjects* from = predictedObject(fromType, fromNO);
  if (!from) return INFINIT;
  return chaseCoasting(*this, toType, toNO, from->absPosition_, [&](const AbsPosition& target) {
    return predictNrCyclesToPoint(fromType, fromNO, target, desiredDistance, false);
  });
}
