#include "Decision.h"

#include "ActionHandle.h"
#include "Contact.h"
#include "Perception.h"
#include "Situation.h"
#include "WorldModel.h"

Decision::Decision() {}

int Decision::run() {
  initializeDecision();
  if (!worldModel.isBallKickable(SELF, 0)) situation.inStateDanger = false;
  // The role decisions of the posts come here, unless a tackle of the player
  // is still in progress; none is built yet, so the primary command stays EMPTY.
  endOfDecision();
  return 1;
}

int Decision::initializeDecision() {
  actionHandle.checkActionHandleHole();
  skillType = ETC_SKILLS;
  passReceiverPlayerNO = 0;
  GameState gameState = situation.judgeGameState();
  // A drop ball is a new ball: the old belief about it is forgotten.
  if (situation.dropBall) worldModel.setObjectsConfidence(BALL, 0, MIN_INFINITY);
  situation.initializeDuringMatch(gameState, situation.dropBall);
  actionHandle.initializeStorageDS();
  primaryCommand = Command();
  perception.initializeBallSituation();
  contact.initialize();
  setInterceptionInfo();
  perception.determineBallSituation();
  worldModel.createOffsideSegment();
  setAdvisor();
  return 1;
}

// Whether this player advises the teammate about to get the ball: he is
// seen now, gets it soon (or has it) and listens to this player.
void Decision::setAdvisor() {
  situation.amIAdvisor = false;
  const int owner = situation.mostProbTeammateToBall;
  if (!isUniformNumber(owner)) return;
  if (worldModel.isBallKickable(SELF, 0) || worldModel.willBeBallKickable(SELF, 0)) return;
  const InterceptionInfo& ownerInf = situation.teammateInf[owner];
  if (situation.numMyBallController == 0 &&
      (situation.numTheirBallController != 0 || ownerInf.cycles > ADVISOR_MAX_CYCLES ||
       !ownerInf.valid || situation.myInf.cycles <= ownerInf.cycles))
    return;
  situation.amIAdvisor =
      worldModel.getObjectsConfidence(TEAMMATE, static_cast<char>(owner)) == 0 &&
      contact.findBestAttentionPlayerForAdvise(owner) == worldModel.getMyUniformNO();
}

int Decision::endOfDecision() {
  situation.skillType = skillType;
  if (skillType == PASS || skillType == BACK_PASS) {
    situation.passToPPoint =
        worldModel.getObjectsAbsPosition(TEAMMATE, static_cast<char>(passReceiverPlayerNO));
    situation.passReceiverPlayerNO = passReceiverPlayerNO;
  }
  if ((skillType == INTERCEPT && situation.myInf.cycles == 1) || skillType == TURN ||
      skillType == DRIBBLE_ALIGN_NECK_WITH_BODY || skillType == TURN_TO_BALL_POINT)
    situation.insert(SKILL_CRT, DRIBBLE_ALIGN_NECK_WITH_BODY, RECIEVE_DATA_CT, 1, false);
  contact.run(primaryCommand);
  situation.decrementValidity();
  sendData();
  saveDataInToMemory();
  return 1;
}

int Decision::sendData() {
  actionHandle.sendPrimaryCommand(primaryCommand);
  worldModel.setMyPredictedPos(worldModel.predictObjectsPosAfterCommand(SELF, 0, primaryCommand, 1));
  contact.sendData();
  situation.sendData();
  return 1;
}

void Decision::saveDataInToMemory() {
  situation.lastBallControllerTeam = situation.ballControllerTeam;
  if (worldModel.isBallKickable(SELF, 0)) {
    situation.haveIBeenBallController = true;
    situation.haveIBeenBallControllerTime = situation.getTime();
    situation.lastBallControllerPlayer = worldModel.getMyUniformNO();
  } else if (situation.getTime() - situation.haveIBeenBallControllerTime > BALL_CONTROL_MEMORY_CYCLES ||
             situation.numTheirBallController > 0 || situation.numMyBallController > 0) {
    situation.haveIBeenBallController = false;
  }
  if (situation.numMyBallController > 0 && situation.numTheirBallController == 0)
    situation.lastBallControllerPlayer = situation.myBallController[0];
  else if (situation.numTheirBallController > 0)
    situation.lastBallControllerPlayer = situation.theirBallController[0] + OPPONENT_NO_OFFSET;
  situation.haveBeenBallFree = situation.ballFree;
  situation.prevBallPos = worldModel.getObjectsAbsPosition(BALL, 0);
  situation.prevBallVel = worldModel.getObjectsAbsVelocity(BALL, 0);
  situation.prevCommand = primaryCommand;
}
