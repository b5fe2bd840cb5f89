// The dribble's frame (set-up of a cycle, the order of the tactics, the
// correction after a collision with the ball) and the opponent reach model
// every tactic asks.
#include <cmath>

#include "ActionHandle.h"
#include "ConfigurationData.h"
#include "Situation.h"
#include "SkillsUtility.h"
#include "SmartSkills.h"
#include "Utility.h"
#include "WorldModel.h"

// Each cycle passes through one entry point: it fixes the target and the watched opponent, lets
// one tactic fill command_ and ballNextPosition_, then accepts the result only if that ball
// position lies within the field. The set-up must come first, because the tactics and the reach
// model read targetPoint_, opponentNO_ and the predicted positions it leaves in the members. The
// reach model is pessimistic: it moves an opponent by a full dash forward and backward, and where
// his body direction is not well known it assumes that he faces the ball or the player.
// Interception timing is judged separately, by comparing the opponents' cycles with the player's
// own.
Dribble::Dribble() : oppNextPosWithDashMax_(AbsCoordinates(INFINIT, INFINIT)) {}

// ---------------------------------------------------------------------------
// Small shared look-ups

AbsPosition Dribble::myCoastedPosition() const {
  // Zero dash power for one cycle gives the place reached when the cycle is spent on a kick or a
  // turn.
  return worldModel.predictObjectsPosAfterNrCycles(SELF, 0, 1, 0.0f);
}

AbsPosition Dribble::ballCoastedPosition() const {
  return worldModel.predictObjectsPosAfterNrCycles(BALL, 0, 1, 0.0f);
}

void Dribble::ballFromBody(float bodyDir, float& dist, float& dir) const {
  // The model keeps the ball relative to the head.
  const RelPosition rel = worldModel.getObjectsRelPosition(BALL, 0);
  dist = rel.dist;
  // Adding the head direction makes the angle absolute, and subtracting bodyDir makes it relative
  // to that body. With the ball at 30 from the head, the head at 20 and the body at -10, the
  // result is 60. The caller passes bodyDir so that a planned body direction can be used as well
  // as the present one.
  dir = dirNormalize(rel.dir + worldModel.getMyHeadDir() - bodyDir);
}

// Distance of the ball from the line through the body, without its side and without telling front
// from back: at distance 1, the angles 30, -30 and 150 all give 0.5.
float Dribble::ballLateralDistance() const {
  float d, a;
  ballFromBody(worldModel.getMyBodyDir(), d, a);
  return static_cast<float>(std::fabs(d * std::sin(degreeToRadian(a))));
}

float Dribble::opponentDistance() const {
  // INFINIT lets a test for "far enough away" succeed without a separate check for a missing
  // opponent.
  if (!hasOpponent()) return INFINIT;
  return worldModel.getMyAbsPosition().dist(
      worldModel.getObjectsAbsPosition(OPPONENT, static_cast<char>(opponentNO_)));
}

// An opponent counts if he is seen in this cycle, or if he is the watched one, whose older
// position is accepted. Either way, one who tackled within tackleCycles is left out, so the
// caller's choice of that number decides how long a tackle rules him out.
bool Dribble::opponentCounts(int i, int tackleCycles) const {
  if (!isUniformNumber(i)) return false;
  const char no = static_cast<char>(i);
  if (worldModel.getObjectsConfidence(OPPONENT, no) != 0 && i != opponentNO_) return false;
  return !worldModel.isPlayerTackled(OPPONENT, no, tackleCycles);
}

// velocity is purely an output: whatever the caller puts in is replaced by the ball's present
// velocity, which the prediction then advances past the command.
AbsPosition Dribble::ballAfter(const Command& command, AbsVelocity& velocity) const {
  velocity = worldModel.getObjectsAbsVelocity(BALL, 0);
  return worldModel.predictObjectsPosAfterCommand(BALL, 0, command, 1, velocity);
}

AbsPosition Dribble::ballAfter(const Command& command) const {
  AbsVelocity v;
  return ballAfter(command, v);
}

void Dribble::makeDash(float power, Command& command) const {
  // Start from an empty command so that nothing from the caller's earlier command survives in it.
  command = Command();
  actionHandle.createCommand(DID_DASH, power, command);
}

// ---------------------------------------------------------------------------
// Entry points and frame

bool Dribble::run(Command& com, AbsPosition absPosition, bool turnDah) {
  bool out = run(absPosition, turnDah);
  // The command is handed over even when the result is false, so callers must look at the return
  // value before using it.
  com = command_;
  return out;
}

bool Dribble::run(AbsPosition absPosition, bool flagTurnDash) {
  initialize(absPosition);
  bool out = flagTurnDash ? runSpecial() : runNormal();
  const int now = situation.getServerTime();
  if (out) {
    // time_ follows only an unbroken run of successes: from 100 it moves on at 101, but a next
    // success at 103 leaves it at 100. The turn marker is not overwritten here either.
    if (now - time_ <= 1 && time_ != DRIBBLE_TURN_STARTED) time_ = now;
    if (command_.action == DID_KICK) kickTime_ = now;
  }
  // The bookkeeping above goes by the tactic's own success, whereas the caller also needs the ball
  // to stay within the field. A kick that fails this test has therefore still set kickTime_.
  bool result = out && configurationData.fieldRect.isWithin(ballNextPosition_);
  setDribbleReturnValue(result);
  return result;
}

void Dribble::initialize(AbsPosition targetPosition) {
  const int now = situation.getServerTime();
  if (initTime_ == MIN_INFINITY) initTime_ = now;
  skill = DRIBBLE;

  const float halfLength = configurationData.pitchLength / 2;
  // Clamp each coordinate's size and put its sign back, so both halves are treated alike: with a
  // pitch length of 105, x = -60 becomes -52.5. The limit in y is a constant of its own, not half
  // the pitch width.
  targetPoint_ = AbsCoordinates(
      static_cast<float>(sign(static_cast<float>(targetPosition.x)) *
                         min(static_cast<float>(std::fabs(targetPosition.x)), halfLength)),
      static_cast<float>(sign(static_cast<float>(targetPosition.y)) *
                         min(static_cast<float>(std::fabs(targetPosition.y)),
                             DRIBBLE_TARGET_MAX_Y)));

  myNextPosition_ = myCoastedPosition();
  ballNextPosition_ = ballCoastedPosition();
  const AbsPosition me = worldModel.getMyAbsPosition();
  dribbleAngle_ = (targetPoint_ - me).angle();
  situation.dribbleAngle = dribbleAngle_;

  // The nearest opponent seen now, unless the one watched before is nearer
  // and still fresh enough to trust from afar.
  const int lastOpponentNO = opponentNO_;
  opponentNO_ = 0;
  float minDist = INFINIT;
  for (int i = 1; i < MAX_TEAM_AGENTS; i++) {
    const char no = static_cast<char>(i);
    if (worldModel.getObjectsConfidence(OPPONENT, no) != 0 ||
        worldModel.isPlayerTackled(OPPONENT, no, DRIBBLE_TACKLED_CYCLES))
      continue;
    float d = me.dist(worldModel.getObjectsAbsPosition(OPPONENT, no));
    if (d < minDist) {
      minDist = d;
      opponentNO_ = i;
    }
  }
  if (isUniformNumber(lastOpponentNO)) {
    const char last = static_cast<char>(lastOpponentNO);
    float lastDist = me.dist(worldModel.getObjectsAbsPosition(OPPONENT, last));
    // With no opponent seen now, minDist is still INFINIT and the earlier one is the only
    // candidate. Otherwise he must be strictly nearer than the new choice, so a tie goes to the
    // opponent seen now.
    bool preferLast = opponentNO_ == 0 || (opponentNO_ != lastOpponentNO && lastDist < minDist);
    if (preferLast && lastDist > DRIBBLE_KEEP_OPPONENT_DIST &&
        worldModel.getObjectsConfidence(OPPONENT, last) >= RECENTLY_SEEN_CONF)
      opponentNO_ = lastOpponentNO;
  }

  // The infinite position stands for "no opponent" and keeps a value from the previous cycle from
  // being used again.
  oppNextPosWithDashMax_ = AbsCoordinates(INFINIT, INFINIT);
  if (hasOpponent()) {
    const char no = static_cast<char>(opponentNO_);
    float bodyDir;
    AbsVelocity velocity;
    Stamina stamina;
    getOpponentState(opponentNO_, bodyDir, velocity, stamina, false);
    AbsPosition position = worldModel.getObjectsAbsPosition(OPPONENT, no);
    float headDir = bodyDir;
    Command dash;
    makeDash(configurationData.maxPower, dash);
    worldModel.predictPlayerStateAfterCommand(OPPONENT, no, dash, position, velocity, stamina,
                                              bodyDir, headDir, 1);
    oppNextPosWithDashMax_ = position;
    // Ending this near to the player's own next position, the two would run into each other, so
    // the free dash is replaced by a prediction that includes the collision.
    if (oppNextPosWithDashMax_.dist(myNextPosition_) < 0.7f)
      oppNextPosWithDashMax_ =
          worldModel.posAfterCommandAndCollisionWithPlayer(OPPONENT, no, dash, bodyDir, SELF, 0);
  }

  // The previous type is kept only if the dribble also ran in the cycle just before. It has to be
  // saved before dribbleType_ is cleared and compared before initTime_ moves on. A second call
  // within the same cycle gets DT_EMPTY.
  lastDribbleType_ = now == initTime_ + 1 ? dribbleType_ : DT_EMPTY;
  dribbleType_ = DT_EMPTY;
  initTime_ = now;
}

bool Dribble::runNormal() {
  if (turnWithBall(targetPoint_, false)) {
    dribbleCycles_ = 0;
    return true;
  }
  // Misleading is tried only in danger, and running with the ball only if that did not succeed.
  // Both end in the collision correction, while the turn above and the last resort below keep
  // their command as it is.
  if ((situation.inStateDanger && mislead()) || runWithBall1(false)) {
    correctCollision();
    return true;
  }
  return misleadPlayer();
}

bool Dribble::runSpecial() {
  if (turnWithBall(targetPoint_, true) && dribbleType_ != DT_EMPTY) {
    dribbleCycles_ = 0;
    return true;
  }
  // The turn attempt reports through dribbleType_ as well as its result: left empty, there is
  // nothing to carry on with, while a set type after a failed turn leads to the run.
  if (dribbleType_ == DT_EMPTY) return false;
  bool out = runWithBall1(true);
  // A failed run that chose to hold the ball still gets its command corrected, though false is
  // returned.
  if (!out && dribbleType_ != DT_HOLD_BALL) return false;
  correctCollision();
  return out;
}

// After a collision the ball's velocity is uncertain, so two next positions are considered: p1 as
// if it kept its velocity from before, p2 from the modelled one. The first dash that keeps both
// within the reduced kickable radius replaces command_. If none of the powers from 100 down to -90
// does, the tactic's command stands.
void Dribble::correctCollision() {
  if (!situation.isCollision || situation.prevBallVel.getMagnitude() <= 0.15f) return;
  const AbsPosition p1 = worldModel.ballPosition() + situation.prevBallVel;
  const AbsPosition p2 = ballCoastedPosition();
  const float limit = configurationData.kickableArea - 0.15f;
  // Strongest forward dash first, then weaker ones, then backward.
  for (int power = 100; power >= -90; power -= 10) {
    Command dash;
    makeDash(static_cast<float>(power), dash);
    AbsPosition me = worldModel.predictObjectsPosAfterCommand(SELF, 0, dash, 1);
    if (me.dist(p1) < limit && me.dist(p2) < limit) {
      command_ = dash;
      return;
    }
  }
}

// ---------------------------------------------------------------------------
// Reach model

AbsPosition Dribble::opponentAfterFullDash(char i, bool forward, AbsPosition start,
                                           AbsVelocity velocity, Stamina stamina,
                                           float bodyDir) const {
  const float power = static_cast<float>(configurationData.maxPower);
  Command dash;
  makeDash(forward ? power : -power, dash);
  float body = bodyDir, head = bodyDir;
  // The arguments are this method's own copies, so the prediction can advance them in place while
  // the caller reuses its originals for the other direction.
  worldModel.predictPlayerStateAfterCommand(OPPONENT, i, dash, start, velocity, stamina, body,
                                            head, 1);
  return start;
}

bool Dribble::canOpponentGetBall(AbsPosition ballNextPosition, float desiredDistance,
                                 bool oppBlock) {
  for (int i = 1; i < MAX_TEAM_AGENTS; i++)
    if (canOpponentIthGetBall(static_cast<char>(i), ballNextPosition, desiredDistance, oppBlock))
      return true;
  return false;
}

bool Dribble::canOpponentIthGetBall(char i, AbsPosition ballNextPosition, float desiredDistance,
                                    bool oppBlock) {
  if (!opponentCounts(i, DRIBBLE_TACKLED_CYCLES)) return false;
  if (canOpponentIthGetBallDist(i, ballNextPosition, desiredDistance, oppBlock)) return true;
  // The tackle estimate is reached only when the distance test has failed and the switch is on.
  return CALCULATE_OPPONENT_TACKLE &&
         tackleSuccessWithDashMax(ballNextPosition, i, oppBlock) > TACKLE_SUCC_THR;
}

bool Dribble::canOpponentIthGetBallDist(char i, AbsPosition ballNextPosition,
                                        float desiredDistance, bool oppBlock) {
  if (!opponentCounts(i, DRIBBLE_TACKLED_CYCLES)) return false;
  float bodyDir;
  AbsVelocity forward, backward;
  Stamina stamina;
  getOpponentState(i, bodyDir, forward, backward, stamina, oppBlock);
  const AbsPosition start = worldModel.getObjectsAbsPosition(OPPONENT, i);
  for (int k = 0; k < 2; k++) {
    const AbsPosition end = opponentAfterFullDash(i, k == 0, start, k == 0 ? forward : backward,
                                                  stamina, bodyDir);
    // The segment catches a ball passed on the way: for a dash from (0,0) to (1,0), a ball at
    // (0.5,0.6) is about 0.78 from both ends but 0.6 from the path, so a desired distance of 0.7
    // is met only there.
    if (Segment(start, end).dist(ballNextPosition) < desiredDistance ||
        start.dist(ballNextPosition) < desiredDistance ||
        end.dist(ballNextPosition) < desiredDistance)
      return true;
  }
  return false;
}

// Best tackle chance over three choices: full dash forward, full dash backward, or standing and
// turning to the ball. An opponent who does not count gives 0.
double Dribble::tackleSuccessWithDashMax(AbsPosition ballNextPosition, char opponentNO,
                                         bool oppBlock) {
  if (!opponentCounts(opponentNO, DRIBBLE_TACKLE_FROZEN_CYCLES)) return 0;
  float bodyDir;
  AbsVelocity forward, backward;
  Stamina stamina;
  getOpponentState(opponentNO, bodyDir, forward, backward, stamina, oppBlock);
  const AbsPosition start = worldModel.getObjectsAbsPosition(OPPONENT, opponentNO);
  double best = -INFINIT;

  for (int k = 0; k < 2; k++) {
    const AbsPosition end = opponentAfterFullDash(opponentNO, k == 0, start,
                                                  k == 0 ? forward : backward, stamina, bodyDir);
    best = max(best, worldModel.tackleSuccess(ballNextPosition, end, bodyDir));
  }

  // Standing still and turned towards the ball as far as one turn allows.
  const AbsPosition still = worldModel.predictObjectsPosAfterNrCycles(OPPONENT, opponentNO, 1, 0.0f);
  const float needed = (worldModel.ballPosition() - still).angle();
  float facing = needed;
  if (worldModel.getObjectsFlag(OPPONENT, opponentNO) >= 3) {
    const double speed = worldModel.getObjectsAbsVelocity(OPPONENT, opponentNO).getMagnitude();
    float moment = getDirForTurn(dirNormalize(needed - bodyDir), speed, true);
    // A moment beyond the limit means that one turn is not enough, so he ends only part of the way
    // round. Without a well-known body direction the full turn is assumed.
    if (std::fabs(moment) > configurationData.maxMoment)
      facing = dirNormalize(
          bodyDir + getActualTurnAngle(sign(moment) * configurationData.maxMoment, speed));
  }
  best = max(best, worldModel.tackleSuccess(ballNextPosition, still, facing));
  return best;
}

void Dribble::getOpponentState(int i, float& bodyDir, AbsVelocity& absVelocity,
                               AbsVelocity& tempAbsVel, Stamina& stamina, bool oppBlock) {
  const char no = static_cast<char>(i);
  stamina = Stamina(OTHER_PLAYER_STAMINA, 1, 1);
  const AbsPosition q = worldModel.predictObjectsPosAfterNrCycles(OPPONENT, no, 1, 10.0f);
  const bool afterMyKick = situation.prevCommand.action == DID_KICK;
  if (worldModel.getObjectsFlag(OPPONENT, no) >= 3) {
    const UpdateType kind = worldModel.getObjectsUpdateType(OPPONENT, no);
    const AbsVelocity modelVelocity = worldModel.getObjectsAbsVelocity(OPPONENT, no);
    if (kind == SEE || (kind == UNKNOWN_RECOGNITION && modelVelocity.getMagnitude() > 0.21)) {
      bodyDir = worldModel.getPlayerBodyDir(OPPONENT, no);
      return;
    }
    AbsPosition facing;
    if (oppBlock) {
      facing = worldModel.getMyAbsPosition();
    } else if (afterMyKick) {
      facing = situation.prevBallPos;
    } else {
      float d = q.dist(worldModel.ballPosition());
      // The further away he is, the further ahead of the ball he is taken to look: at 3.5 two
      // cycles, at 2.0 one, at 1.4 or less none.
      int ahead = d > 2.9f ? 2 : d > 1.4f ? 1 : 0;
      facing = worldModel.predictObjectsPosAfterNrCycles(BALL, 0, ahead, 0.0f);
    }
    bodyDir = (facing - q).angle();
    absVelocity = modelVelocity;
    tempAbsVel = modelVelocity;
    return;
  }
  // Here oppBlock has no influence: he is taken to face the ball, or the place it was kicked from.
  const AbsPosition facing =
      afterMyKick ? situation.prevBallPos : worldModel.ballPosition();
  bodyDir = (facing - q).angle();
  const float speed = configurationData.playerSpeedMax *
                      worldModel.getPlayerPointer(OPPONENT, no)->motionParams().playerDecay;
  // He is assumed to be already at full speed along his body for the forward dash and the exact
  // opposite for the backward one, after one cycle's decay. With a top speed of 1.0 and a decay of
  // 0.4 that is 0.4 each way.
  absVelocity = RelCoordinates(speed, bodyDir).polarToCartesian();
  tempAbsVel = AbsCoordinates(0, 0) - absVelocity;
}

void Dribble::getOpponentState(int i, float& bodyDir, AbsVelocity& absVelocity, Stamina& stamina,
                               bool oppBlock) {
  AbsVelocity unused;
  getOpponentState(i, bodyDir, absVelocity, unused, stamina, oppBlock);
}

bool Dribble::isPointSafe(AbsPosition ballNextPosition, AbsVelocity ballNextVelocity,
                          bool flagTurnDash, int conf, bool next) {
  const int myCycles = calculateMyCycles(ballNextPosition, ballNextVelocity, flagTurnDash, next);
  for (int i = 1; i < MAX_TEAM_AGENTS; i++) {
    const char no = static_cast<char>(i);
    const int confidence = worldModel.getObjectsConfidence(OPPONENT, no);
    if (confidence < conf) continue;
    int noise = calculateNoiseCycles(flagTurnDash, no, ballNextVelocity);
    InterceptionInfo now;
    getInterceptionInfo(now, true, OPPONENT, i, ballNextPosition, ballNextVelocity, false);
    // Equality counts as losing the ball: with 3 cycles for the player and a noise of 1, an
    // opponent needing 4 fails the point and one needing 5 does not.
    if (now.cycles <= noise + myCycles) return false;
    InterceptionInfo later;
    getInterceptionInfo(later, true, OPPONENT, i, ballNextPosition, ballNextVelocity, true);
    if (confidence < -1 && noise > 0) noise--;
    if (later.cycles <= noise + myCycles) return false;
  }
  return true;
}

// Cycles the player needs to reach the ball again. A zero from the first prediction says nothing
// about the time after it, so one turn or dash is played out for the player and one step for the
// ball before asking again.
int Dribble::calculateMyCycles(AbsPosition ballNextPosition, AbsVelocity ballNextVelocity,
                               bool flagTurnDash, bool next) {
  InterceptionInfo inf;
  getInterceptionInfo(inf, true, SELF, 0, ballNextPosition, ballNextVelocity, next);
  if (inf.cycles != 0) return inf.cycles;

  // The ball is in reach already: count from one step further on.
  AbsVelocity velocity = worldModel.getMyAbsVelocity();
  AbsPosition position = worldModel.getMyAbsPosition();
  if (next) position = worldModel.predictObjectsPosAfterNrCycles(SELF, 0, 1, &velocity, 0.0f);
  if (flagTurnDash) {
    float body = worldModel.getMyBodyDir();
    Stamina stamina = worldModel.getMyStamina2();
    float moment = getDirForTurn(targetPoint_, static_cast<float>(velocity.getMagnitude()));
    worldModel.predictPlayerStateAfterTurn(SELF, 0, moment, &position, &velocity, &body, &stamina);
  } else {
    float power = getAdmissibellPower(configurationData.maxPower, worldModel.getMyStamina2());
    position = worldModel.predictObjectsPosAfterNrCycles(SELF, 0, 1, &velocity, position, power);
  }
  AbsVelocity ballVelocity = ballNextVelocity;
  AbsPosition ball =
      worldModel.predictObjectsPosAfterNrCycles(BALL, 0, 1, &ballVelocity, ballNextPosition, 0.0f);
  InterceptionInfo after;
  getInterceptionInfo(after, position, velocity, !flagTurnDash, SELF, 0, ball, ballVelocity,
                      false);
  if (after.cycles == 0) return 0;
  // One cycle is added for the step played out here and another if next had already moved the
  // player on: 2 cycles become 4 with next, 3 without.
  return after.cycles + 1 + (next ? 1 : 0);
}

// Margin added to the player's own cycles: a positive value is stricter, a negative one more
// lenient. An opponent still frozen by a tackle gets minus the cycles he has left, so 3 cycles
// into 10 gives -7.
int Dribble::calculateNoiseCycles(bool flagTurnDash, char i, AbsVelocity ballNextVelocity) {
  const float body = worldModel.getPlayerBodyDir(OPPONENT, i);
  const float dir = std::fabs(dirNormalize(body - ballNextVelocity.angle()));
  int noise;
  if (flagTurnDash) {
    noise = -1;
  } else if (worldModel.isPlayerTackled(OPPONENT, i, DRIBBLE_TACKLE_FROZEN_CYCLES)) {
    noise = (situation.getServerTime() - worldModel.getPlayerTimeTackle(OPPONENT, i)) -
            DRIBBLE_TACKLE_FROZEN_CYCLES;
  } else {
    const float inertia = worldModel.getPlayerPointer(OPPONENT, i)->motionParams().inertiaMoment;
    const double speed = worldModel.getObjectsAbsVelocity(OPPONENT, i).getMagnitude();
    // The faster he moves, the less one moment turns him. With speed 0.4, inertia 5 and a limit of
    // 180, an angle of 70 needs 210 and costs him a second turn, while 50 needs 150 and fits into
    // one.
    bool needsTwoTurns = worldModel.getObjectsFlag(OPPONENT, i) >= 3 &&
                         (1 + speed * inertia) * dir > configurationData.maxMoment;
    noise = needsTwoTurns ? 0 : 1;
  }
  const int confidence = worldModel.getObjectsConfidence(OPPONENT, i);
  // An older sighting overrides every case above, the frozen one included: confidence -2 gives 0
  // and -4 gives -2.
  if (confidence < -1) noise = confidence + 2;
  return noise;
}
