// The goalkeeper's role decision: by the game state it stands at a stop,
// plays the ball near it (pass, clear, catch, intercept, freeze), holds and
// releases the ball after a catch, intercepts, blocks or keeps its
// defensive position.
#include <cmath>

#include "ActionHandle.h"
#include "ConfigurationData.h"
#include "Contact.h"
#include "Decision.h"
#include "OpponentGaps.h"
#include "Perception.h"
#include "Situation.h"
#include "SkillsUtility.h"
#include "Utility.h"
#include "WorldModel.h"

namespace {
AbsPosition point(float x, float y) { return AbsPosition(AbsCoordinates(x, y)); }

bool isBallInOurArea() {
  return configurationData.ourPenaltyArea.isWithin(worldModel.ballPosition());
}

double mySpeed() { return worldModel.getMyAbsVelocity().getMagnitude(); }

float catchableLength() { return static_cast<float>(configurationData.catchableArea_L); }

int cyclesSinceCatch(int catchTime) { return situation.getServerTime() - catchTime; }

// A turn by the wanted change of body direction, in one step as far as it goes.
void turnBy(float change, Command& command) {
  actionHandle.createCommand(DID_TURN, getDirForTurn(change, mySpeed(), false), command);
}

void dropCommand(Command& command) { command.action = EMPTY; }
}  // namespace

int Decision::goalieDecision() {
  // Only the opponent choice matters here; the verdict is the set-up's.
  bool interceptVerdict = false;
  analyseInterceptModeForGoalie(interceptVerdict);
  switch (situation.judgeGameState()) {
    case GS_MY_PLACEKICK: goalieDecisionForMyPlaceKick(); break;
    case GS_PLAYING: goalieDecisionForPlaying(); break;
    case GS_STOP: goalieDecisionForStop(); break;
    case GS_THEIR_PLACEKICK: goalieDecisionForTheirPlacekick(); break;
    default: break;
  }
  return 1;
}

bool Decision::goalieLooksForBall() {
  if (situation.ballLost) {
    contact.seeBall();
    contact.searchBall(primaryCommand);
    skillType = SEARCH_BALL;
    return true;
  }
  return keepHeadOnBall(true);
}


int Decision::goalieDecisionForStop() {
  const AbsPosition stopPoint = point(GOALIE_STOP_X, 0);
  if (!amIInThisPoint(stopPoint, GOALIE_STOP_TOLERANCE, false)) {
    actionHandle.createCommand(DID_MOVE, stopPoint, primaryCommand);
    skillType = MOVE_TO_DEFENSIVE_POSITION;
    return 1;
  }
  if (goalieLooksForBall()) return 1;
  skillType = LOOK_AROUND_FOR_STOP_MATCH;
  const float body = worldModel.getMyBodyDir();
  if (std::fabs(body) > GOALIE_FACING_TOLERANCE)
    actionHandle.createCommand(DID_TURN, -body, primaryCommand);
  return 1;
}

int Decision::goalieDecisionForPlaying() {
  if (goalieLooksForBall()) return 1;
  const float dist = worldModel.storedBallDistance();
  const float length = catchableLength();
  const bool meetOutsideArea = !configurationData.ourPenaltyArea.isWithin(situation.myInf.point);
  const bool atHand = isBallInOurArea() &&
                      (dist <= length - GOALIE_AT_HAND_INSIDE ||
                       (dist <= length + GOALIE_AT_HAND_BEYOND && meetOutsideArea));
  if (atHand || dist <= configurationData.kickableArea || (dist <= length && opponentNO_ > 0)) {
    // Its passes read the candidate list, which nothing else keeps fresh
    // for the keeper.
    if (worldModel.isBallKickable(SELF, 0)) refreshPassCandidates();
    return goalieDecisionForPlayByBallStrategy();
  }
  decisionForMoveGoalie();
  return 1;
}

void Decision::goalieKickToward(float direction) {
  actionHandle.createCommand(DID_KICK, configurationData.maxPower,
                             dirNormalize(direction - worldModel.getMyBodyDir()), primaryCommand);
}

void Decision::goaliePassTo(int teammateNO) {
  kickForPass(worldModel.getObjectsAbsPosition(TEAMMATE, static_cast<char>(teammateNO)), FAST_PASS,
              primaryCommand);
  skillType = PASS;
  setGoalieMemory();
}

// A full-power kick into the widest gap on the ball's side of straight ahead.
void Decision::goalieClear(float gapDistance) {
  const bool lowSide = worldModel.ballPosition().y < 0;
  const float angleMin = lowSide ? -GOALIE_CLEAR_SECTOR : 0;
  const float angleMax = lowSide ? 0 : GOALIE_CLEAR_SECTOR;
  float widest = 0;
  goalieKickToward(getDirectionOfWidestAngleBetweenOpponent(worldModel.getMyAbsPosition(), angleMin,
                                                            angleMax, gapDistance, &widest));
  skillType = CLEAR;
  setGoalieMemory();
}

void Decision::goaliePassOrClear(float passProb, float gapDistance) {
  if (findBestPassReceiver(passProb, false))
    goaliePassTo(passReceiverPlayerNO);
  else
    goalieClear(gapDistance);
}

int Decision::goalieDecisionForPlayByBallStrategy() {
  const bool kickable = worldModel.isBallKickable(SELF, 0);
  const bool inArea = isBallInOurArea();
  if (kickable && !inArea) {
    goaliePassOrClear(GOALIE_PASS_PROB, GOALIE_CLEAR_REACH);
    return 1;
  }
  if (situation.goalieCatch) return goalieDecisionWhenCatchBall();

  // A catch of a ball one of ours kicked last (I too, unless straight after
  // an opponent) is a back pass: the referee gives them an indirect free
  // kick in our area. Where that is in doubt only a shot is caught. A ball
  // beyond the catch's reach is played on its way in: a catch sent that
  // fails bars the next ones.
  const bool noCatch = !mayCatch();
  const int sinceCatch = cyclesSinceCatch(catchTime_);
  const bool reaches = worldModel.storedBallDistance() <= edgeCatchReach();
  if (sinceCatch > configurationData.catchBanCycle && inArea && !noCatch && reaches) {
    catchTheBall2(primaryCommand);
    catchTime_ = situation.getServerTime();
    skillType = CATCH_INTENTION;
    return 1;
  }
  if (!kickable) {
    intercept(primaryCommand);
    skillType = INTERCEPT;
    return 1;
  }
  // Kickable inside the area while a new catch is still refused: hold the
  // ball until the ban ends if no opponent gets there first. A ball I may
  // not catch is played at once.
  const int wait = configurationData.catchBanCycle - sinceCatch;
  const int free = getBallFreeCyclesInThisSituation(worldModel.ballPosition(), AbsVelocity());
  if (noCatch || wait >= free) {
    goaliePassOrClear(GOALIE_BAN_PASS_PROB, CLEAR_GAP_DIST);
  } else if (worldModel.getObjectsAbsVelocity(BALL, 0).getMagnitude() > GOALIE_STILL_BALL_SPEED) {
    freezeBall(primaryCommand);
    skillType = FREEZE;
  } else {
    actionHandle.createCommand(DID_TURN, GOALIE_LOOK_AROUND_TURN, primaryCommand);
    skillType = LOOK_AROUND;
  }
  return 1;
}

int Decision::goalieDecisionWhenCatchBall() {
  const int done = goalieHoldOrRelease();
  keepHeldBallInArea();
  return done;
}

// The server keeps a caught ball just ahead of my body, and the referee
// calls a catch fault once it lies outside our penalty area: a turn, dash or
// move that would carry it out turns me to the area's centre instead, or
// leaves me as I stand.
void Decision::keepHeldBallInArea() {
  if (primaryCommand.action == DID_KICK || primaryCommand.action == EMPTY) return;
  if (heldBallInArea(primaryCommand)) return;
  turnToPoint(AbsPosition(configurationData.ourPenaltyArea.center()), primaryCommand, 1);
  if (!heldBallInArea(primaryCommand)) dropCommand(primaryCommand);
}

bool Decision::heldBallInArea(const Command& command) const {
  const ConfigurationData& c = configurationData;
  AbsPosition me = worldModel.getMyAbsPosition();
  float body = worldModel.getMyBodyDir();
  worldModel.predictPlayerStateAfterCommand(SELF, 0, command, me, body, 1);
  const float reach = worldModel.selfModel_.motionParams().playerSize + c.ballSize;
  const AbsPosition ball = me + RelCoordinates(reach, body).polarToCartesian();
  return c.ourPenaltyArea.grown(c.ballSize).isWithin(ball);
}

int Decision::goalieHoldOrRelease() {
  const int held = cyclesSinceCatch(catchTime_);
  const AbsPosition me = worldModel.getMyAbsPosition();
  const float body = worldModel.getMyBodyDir();
  if (goalieLooksForBall()) return 1;
  const bool outOfBox = me.x < GOALIE_HOLD_BACK_X || me.x > GOALIE_HOLD_FRONT_X ||
                        std::fabs(me.y) > GOALIE_HOLD_HALF_Y;
  if (numOfMoveForGoalie_ == 0 && outOfBox) {
    // Back into the box first, to the corner on my side.
    goaliePassNO_ = 0;
    moveToPos(point(GOALIE_HOLD_X, GOALIE_HOLD_Y * sign(static_cast<float>(me.y))),
              AbsCoordinates(GOALIE_MOVE_REACH_DIST, GOALIE_MOVE_REACH_DIST), primaryCommand, FAST);
    skillType = LOOK_AROUND_FOR_STOP_MATCH;
    return 1;
  }
  if (std::fabs(body) > GOALIE_FACING_TOLERANCE) {
    // A turn spoils the pass prepared by the move: the receiver is sought again.
    skillType = TURN;
    goaliePassNO_ = 0;
    turnBy(-body, primaryCommand);
    return 1;
  }
  if (numOfMoveForGoalie_ > 0 && goaliePassNO_ != 0) {
    passReceiverPlayerNO = goaliePassNO_;
    goaliePassTo(goaliePassNO_);
    goaliePassNO_ = 0;
    return 1;
  }
  if (held > GOALIE_HOLD_MIN_CYCLES && held < GOALIE_HOLD_MAX_CYCLES && numOfMoveForGoalie_ < 2 &&
      worldModel.getMyStamina() > GOALIE_HOLD_MOVE_STAMINA) {
    goaliePassNO_ = findBestPassReciverInGoalieCatchBall();
    if (goaliePassNO_ >= 1) {
      const AbsPosition receiver =
          worldModel.getObjectsAbsPosition(TEAMMATE, static_cast<char>(goaliePassNO_));
      const AbsCoordinates fromGoal = receiver - configurationData.ourGoalPoint;
      const double length = fromGoal.getMagnitude();
      AbsPosition target = receiver;
      // A receiver on our goal point gives no line; the clamps place the move.
      if (length > 0)
        target = receiver - AbsCoordinates(static_cast<float>(fromGoal.x / length),
                                           static_cast<float>(fromGoal.y / length)) *
                                GOALIE_MOVE_SHORT_OF_RECEIVER;
      target.x = max(GOALIE_MOVE_MIN_X, min(static_cast<float>(target.x), GOALIE_MOVE_MAX_X));
      target.y = sign(static_cast<float>(target.y)) *
                 min(static_cast<float>(std::fabs(target.y)), GOALIE_MOVE_MAX_Y);
      actionHandle.createCommand(DID_MOVE, target, primaryCommand);
      skillType = LOOK_AROUND_FOR_STOP_MATCH;
      numOfMoveForGoalie_ += 1;
    } else {
      skillType = LOOK_AROUND_WITH_VIEW_WIDE;
      dropCommand(primaryCommand);
    }
    return 1;
  }
  if (numOfMoveForGoalie_ != 2 && held < GOALIE_HOLD_MAX_CYCLES) {
    skillType = LOOK_AROUND_WITH_VIEW_WIDE;
    dropCommand(primaryCommand);
    return 1;
  }
  if (numOfMoveForGoalie_ < 2) {
    // The other side of the goal, for the clear that follows.
    actionHandle.createCommand(
        DID_MOVE, point(GOALIE_LAST_MOVE_X, -GOALIE_LAST_MOVE_Y * sign(static_cast<float>(me.y))),
        primaryCommand);
    numOfMoveForGoalie_ = 2;
    return 1;
  }
  skillType = CLEAR;
  clear(primaryCommand);
  setGoalieMemory();
  return 1;
}

int Decision::findBestPassReciverInGoalieCatchBall() {
  if (!situation.isBlockedSenseProcess()) return 0;
  int best = GOALIE_RECEIVER_FIRST_NO;
  float bestFree = 0;
  for (int no = GOALIE_RECEIVER_FIRST_NO; no <= GOALIE_RECEIVER_LAST_NO; no++) {
    const char mate = static_cast<char>(no);
    if (no == worldModel.getMyUniformNO() || worldModel.getObjectsConfidence(TEAMMATE, mate) != 0)
      continue;
    float free = INFINIT;
    const AbsPosition matePos = worldModel.getObjectsAbsPosition(TEAMMATE, mate);
    worldModel.getNearestObjectInSetToPoint(OPPONENT_TEAM, matePos, free, false,
                                            GOALIE_RECEIVER_OPP_CONF, 0);
    if (free >= bestFree) {
      best = no;
      bestFree = free;
    }
  }
  return bestFree >= GOALIE_RECEIVER_FREE_DIST ? best : 0;
}

// The body sideways, towards the side it is already turned to.
void Decision::goalieTurnSideways() {
  const float body = worldModel.getMyBodyDir();
  if (body == GOALIE_SIDEWAYS_DIR) return;
  turnBy(GOALIE_SIDEWAYS_DIR * sign(body) - body, primaryCommand);
}

int Decision::goalieDecisionForMyPlaceKick() {
  if (goalieLooksForBall()) return 1;
  if (situation.goalieCatch) return goalieDecisionWhenCatchBall();
  if (worldModel.isBallKickable(SELF, 0)) {
    goaliePlayWithBallInMPK();
    return 1;
  }
  if (!decisionForMoveGoalie()) goalieTurnSideways();
  return 1;
}

int Decision::goalieDecisionForTheirPlacekick() {
  if (goalieLooksForBall()) return 1;
  if (!goalieDecisionForMoveToDefensivePosition()) goalieTurnSideways();
  return 1;
}

bool Decision::decisionForMoveGoalie() {
  if (!(situation.ballFree && interceptFlag &&
        situation.myInf.point.x < GOALIE_INTERCEPT_LIMIT_X))
    return goalieDecisionForMoveToDefensivePosition();
  intercept(primaryCommand);
  skillType = INTERCEPT;
  // A dash that would carry me behind our goal line is not sent.
  if (primaryCommand.action == DID_DASH &&
      worldModel.predictObjectsPosAfterNrCycles(SELF, 0, 1, primaryCommand.power).x <
          configurationData.ourGoalPoint.x) {
    dropCommand(primaryCommand);
    skillType = ETC_SKILLS;
  }
  return true;
}

bool Decision::goalieDecisionForMoveToDefensivePosition() {
  float bodyDir = worldModel.getMyBodyDir();
  AbsPosition defensivePosition = point(-INFINIT, -INFINIT);
  const int opp = opponentNO_ == -1 ? situation.mostProbOpponentToBall : opponentNO_;
  getGoalieDefensivePosition(opp, goalieDistFromGoal_, bodyDir, defensivePosition,
                             static_cast<char>(getBlockOppNO()), false);
  if (bodyDir != 0 && blockFlag && isBallInOurArea() &&
      Block::run(static_cast<char>(opp), primaryCommand, defensivePosition)) {
    skillType = BLOCK;
    return true;
  }
  AbsPosition focus;
  skillType = MOVE_TO_DEFENSIVE_POSITION;
  return moveToDefensivePosition(defensivePosition, bodyDir, goalieDistFromGoal_,
                                 getNoiseForMoveToDefPos(), primaryCommand, focus);
}

AbsCoordinates Decision::getNoiseForMoveToDefPos() {
  const AbsPosition ball = worldModel.ballPosition();
  if (ball.x < GOALIE_NOISE_DEEP_X && std::fabs(ball.y) >= GOALIE_NOISE_WIDE_Y)
    return AbsCoordinates(GOALIE_NOISE_TIGHT, GOALIE_NOISE_LOOSE);
  if (ball.x >= 0) return AbsCoordinates(GOALIE_NOISE_LOOSE, GOALIE_NOISE_TIGHT);
  return AbsCoordinates(GOALIE_NOISE_TIGHT, GOALIE_NOISE_TIGHT);
}

void Decision::setGoalieMemory() {
  situation.goalieCatch = false;
  numOfMoveForGoalie_ = 0;
}
