#include "Decision.h"

#include "ActionHandle.h"
#include "Contact.h"
#include "ConfigurationData.h"
#include "Formations.h"
#include "Logger.h"
#include "Perception.h"
#include "Situation.h"
#include "SkillsUtility.h"
#include "Utility.h"
#include "WorldModel.h"

Decision::Decision() {
  // A catch is allowed from the first cycle on.
  catchTime_ = situation.getTime() - configurationData.catchBanCycle;
  setGoalieMemory();
  goalieDistFromGoal_ = GOALIE_START_DIST_FROM_GOAL;
  countOfWait = 0;
}

int Decision::run() {
  initializeDecision();
  if (!worldModel.isBallKickable(SELF, 0)) situation.inStateDanger = false;
  // While a tackle of mine is under way no command is taken; the close still
  // sends the look and talk commands.
  if (worldModel.getMyTackleExpires() == 0) runRoleDecision();
  endOfDecision();
  return 1;
}

PlayerPost Decision::runRoleDecision() {
  const PlayerPost post = formations.getPlayerType(worldModel.getMyUniformNO() - 1);
  switch (post) {
    case PT_GOALKEEPER: goalieDecision(); return post;
    case PT_DEFENDER_SWEEPER: defenderSweeperDecision(); return post;
    case PT_DEFENDER_WING: defenderWingDecision(); return post;
    case PT_MIDFIELDER_CENTER: midFielderCenterDecision(); return post;
    case PT_MIDFIELDER_WING: midFielderWingDecision(); return post;
    case PT_ATTACKER_WING: attackerWingDecision(); return post;
    case PT_ATTACKER: attackerDecision(); return post;
    default: decisionForAll(); return PT_ILLEGAL;
  }
}

int Decision::initializeDecision() {
  actionHandle.checkActionHandleHole();
  setDribbleReturnValue(false);
  // The wait at our place kick counts only while the place kick lasts; the
  // state read here is still the previous cycle's.
  if (situation.gameState != GS_MY_PLACEKICK) countOfWait = 0;
  skillType = ETC_SKILLS;
  passReceiverPlayerNO = 0;
  passReceiverPlayerProb = 0;
  const GameState gameState = situation.judgeGameState();
  updateSeeBallInPlayStop();
  // A drop ball is a new ball: the old belief about it is forgotten.
  const bool drop = dropsForgotten_.isNew(situation.dropsHeard);
  if (drop) worldModel.setObjectsConfidence(BALL, 0, MIN_INFINITY);
  setNearestOppToMe();
  situation.initializeDuringMatch(gameState, drop);
  initializeSendData();
  perception.initializeBallSituation();
  updateKickTaker();
  contact.initialize();
  setInterceptionInfo();
  perception.determineBallSituation();
  // From the second server cycle on: the chance that the teammate first to
  // the ball can pass to me.
  if (situation.getServerTime() > 0) situation.passProbForSay = getMyPassConfidence();
  checkRaceIntercept();
  analyseInterceptAndBlockMode();
  logPreDecisionInfo();
  worldModel.createOffsideSegment();
  expireReceiverPassFlag();
  setAdvisor();
  return 1;
}

void Decision::initializeSendData() {
  actionHandle.initializeStorageDS();
  primaryCommand = Command();
}

// Whether the ball was seen while play stands; the first cycle after a set
// play began starts without it.
void Decision::updateSeeBallInPlayStop() {
  const GameState gs = situation.gameState;
  if (gs != GS_PLAYING && situation.timeStartPlaceKick + 1 == situation.getServerTime())
    situation.seeBallInPlayStop = false;
  if (gs != GS_PLAYING && worldModel.getObjectsConfidence(BALL, 0) == 0)
    situation.seeBallInPlayStop = true;
  if (gs == GS_PLAYING) situation.seeBallInPlayStop = false;
}

int Decision::setNearestOppToMe() {
  float dist = INFINIT;
  const int no = worldModel.getNearestObjectInSetToPoint(
      OPPONENT_TEAM, worldModel.getMyAbsPosition(), dist, true, NEAREST_OPP_TO_ME_CONF, 0);
  situation.nearestOpponentToMe = no;
  situation.distNearestOpponentToMe = dist;
  return no;
}

void Decision::checkRaceIntercept() {
  const int opp = situation.mostProbOpponentToBall;
  const int mate = situation.mostProbTeammateToBall;
  bool race = false;
  if (isUniformNumber(opp)) {
    int ours = situation.myInf.cycles;
    if (isUniformNumber(mate)) ours = min(situation.mateInf(mate).cycles, ours);
    race = situation.oppInf(opp).cycles - ours <= RACE_INTERCEPT_MARGIN;
  }
  situation.raceIntercept = race || situation.hearRace;
}

// A pass heard to be coming to me is waited for a few own cycles, and not at
// all once the opponents have the ball.
void Decision::expireReceiverPassFlag() {
  if (!situation.receiverPassFlag) return;
  if (situation.ballControllerTeam == OPPONENT_TEAM ||
      situation.getTime() - situation.receiverPassFlagTime > RECEIVER_PASS_WAIT_CYCLES)
    situation.receiverPassFlag = false;
}

bool Decision::mayAdvise() const {
  const int mate = situation.mostProbTeammateToBall;
  if (!isUniformNumber(mate)) return false;
  if (worldModel.isBallKickable(SELF, 0) || worldModel.willBeBallKickable(SELF, 0)) return false;
  const InterceptionInfo& inf = situation.mateInf(mate);
  if (situation.numMyBallController == 0 &&
      (situation.numTheirBallController != 0 || inf.cycles > ADVISE_MATE_MAX_CYCLES ||
       !inf.valid || situation.myInf.cycles <= inf.cycles))
    return false;
  return worldModel.getObjectsConfidence(TEAMMATE, static_cast<char>(mate)) == 0;
}

// Whether this player advises the one about to get the ball.
void Decision::setAdvisor() {
  situation.amIAdvisor =
      mayAdvise() && contact.findBestAttentionPlayerForAdvise(situation.mostProbTeammateToBall) ==
                         worldModel.getMyUniformNO();
}

int Decision::endOfDecision() {
  leaveBallIfTaker();
  leaveBallToNearerMate();
  situation.skillType = skillType;
  if (skillType == PASS || skillType == BACK_PASS) {
    situation.passToPPoint =
        worldModel.getObjectsAbsPosition(TEAMMATE, static_cast<char>(passReceiverPlayerNO));
    situation.passReceiverPlayerNO = passReceiverPlayerNO;
  }
  // After these skills the head is brought back in line with the body.
  if ((skillType == INTERCEPT && situation.myInf.cycles == 1) || skillType == TURN ||
      skillType == DRIBBLE_ALIGN_NECK_WITH_BODY || skillType == TURN_TO_BALL_POINT)
    situation.insert(SKILL_CRT, DRIBBLE_ALIGN_NECK_WITH_BODY, RECIEVE_DATA_CT, 1, false);
  if (skillType == DRIBBLE) {
    if (skill == DRIBBLE_ALIGN_NECK_WITH_BODY)
      situation.insert(SKILL_CRT, DRIBBLE_ALIGN_NECK_WITH_BODY, RECIEVE_DATA_CT, 1, false);
    situation.dribbleType = getDribbleType();
  }
  contact.run(primaryCommand);
  situation.decrementValidity();
  sendData();
  saveDataInToMemory();
  return 1;
}

int Decision::sendData() {
  // The server takes one body command a cycle: once the cycle has sent, a
  // later datagram carries only the commands queued since.
  actionHandle.sendPrimaryCommand(situation.sendFlag_ ? Command() : primaryCommand);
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
  situation.prevBallPos = worldModel.ballPosition();
  situation.prevBallVel = worldModel.getObjectsAbsVelocity(BALL, 0);
  situation.prevBallVelAge = ballVelocityAge();
  situation.prevCommand = primaryCommand;
}

// My own kicks and dashes from the sense_body counters; another player's
// touch from the ball perception's signs of this cycle.
void Decision::updateKickTaker() {
  const SelfModel& me = worldModel.selfModel_;
  kickTaker.update(situation.getPlayMode(), me.getKickCount(), me.getDashCount(),
                   situation.kickRecord.otherTouch);
}

// A taker's touch after a dash of his gives away a free kick, and a dash
// into the ball is one: the taker never dashes into it, and once he has
// dashed he turns to the ball in place of a kick or tackle. In the cycle
// after his kick a ball leaving him is his kick on its way: a second touch
// would undo it. A field player keeps clear of the ball's whole path, since
// a ball rolling into him after his dash is his touch too; the keeper only
// of the next cycle's ball, and his catch is left alone: a ball coming at
// our goal was most likely touched by someone whose touch went unseen, and
// a refused catch, or a keeper out of its way, can cost a goal.
void Decision::leaveBallIfTaker() {
  if (!kickTaker.isTaker()) return;
  const Actions a = primaryCommand.action;
  const bool kicks = a == DID_KICK || a == DID_TACKLE;
  const bool undoesMyKick = kickTaker.justKicked() && !worldModel.willBeBallKickable(SELF, 0);
  const bool goalie = worldModel.amIGoalie();
  const int pathCycles = goalie ? 1 : KICK_TAKER_PATH_CYCLES;
  const bool dashIntoBall = a == DID_DASH && !clearOfBall(primaryCommand, Command(), pathCycles);
  if (dashIntoBall || (kicks && (kickTaker.mustLeaveBall() || undoesMyKick))) {
    primaryCommand = Command();
    turnToPoint(worldModel.ballPosition(), primaryCommand, 1);
    skillType = TURN_TO_BALL_POINT;
  }
  if (kickTaker.mustLeaveBall() && !goalie) keepOutOfBallPath();
}

// Two of ours kicking the ball in one cycle add their kicks, and it goes
// where neither meant it to. Of the teammates seen now with the ball in
// reach, the one nearest to it plays it, on a tie within the see's noise the
// lower number; the others turn to the ball.
void Decision::leaveBallToNearerMate() {
  const Actions a = primaryCommand.action;
  if (a != DID_KICK && a != DID_TACKLE) return;
  const int me = worldModel.getMyUniformNO();
  const AbsPosition ball = worldModel.ballPosition();
  const float mine = worldModel.getMyAbsPosition().dist(ball);
  for (int no = 1; no < MAX_TEAM_AGENTS; no++) {
    const char mate = static_cast<char>(no);
    if (no == me || worldModel.getObjectsConfidence(TEAMMATE, mate) != 0 ||
        !worldModel.isBallKickable(TEAMMATE, mate))
      continue;
    const float his = worldModel.getObjectsAbsPosition(TEAMMATE, mate).dist(ball);
    if (his < mine - ONE_KICKER_TIE_DIST || (his <= mine + ONE_KICKER_TIE_DIST && no < me)) {
      primaryCommand = Command();
      turnToPoint(ball, primaryCommand, 1);
      skillType = TURN_TO_BALL_POINT;
      return;
    }
  }
}

bool Decision::clearOfBall(const Command& first, const Command& second, int cycles) const {
  return worldModel.ballClearanceAfterCommands(first, second, cycles) >= 0;
}

// The barred taker whose command leaves him in the ball's way steps out of
// it: of standing, a dash either way along his body, or a turn across the
// ball's path or away from the ball for a dash next cycle, the way that
// keeps him clearest of the ball goes out.
void Decision::keepOutOfBallPath() {
  const Command none;
  const int cycles = KICK_TAKER_PATH_CYCLES;
  if (clearOfBall(primaryCommand, none, cycles)) return;
  const AbsPosition me = worldModel.getMyAbsPosition();
  const AbsPosition ball = worldModel.ballPosition();
  const AbsVelocity ballVel = worldModel.getObjectsAbsVelocity(BALL, 0);
  const float body = worldModel.getMyBodyDir();
  const float speed = static_cast<float>(worldModel.getMyAbsVelocity().getMagnitude());
  const float power = static_cast<float>(configurationData.maxPower);
  const float away = (me - ball).angle();
  const float path = ballVel.getMagnitude() > 0 ? ballVel.angle() : away;

  Command stand;
  turnToPoint(ball, stand, 1);
  Command ahead, back;
  actionHandle.createCommand(DID_DASH, power, ahead);
  actionHandle.createCommand(DID_DASH, -power, back);
  Command best = stand;
  float bestClearance = worldModel.ballClearanceAfterCommands(stand, none, cycles);
  auto weigh = [&](const Command& first, const Command& second) {
    const float clearance = worldModel.ballClearanceAfterCommands(first, second, cycles);
    if (clearance > bestClearance) {
      bestClearance = clearance;
      best = first;
    }
  };
  weigh(ahead, none);
  weigh(back, none);
  for (float facing : {path + 90, path - 90, away}) {
    Command turn;
    actionHandle.createCommand(DID_TURN, getDirForTurn(dirNormalize(facing - body), speed, false), turn);
    weigh(turn, ahead);
  }
  primaryCommand = best;
  skillType = ETC_SKILLS;
}

int Decision::logPreDecisionInfo() {
  const int mate = situation.mostProbTeammateToBall;
  const int opp = situation.mostProbOpponentToBall;
  analyzeLogger.logAnalyze(ANALYZE_LEVEL, "intercept ( %d , %d , %d , %d , %d , %d , %d )",
                           static_cast<int>(situation.getServerTime()), mate,
                           situation.mateInf(mate).cycles, opp, situation.oppInf(opp).cycles,
                           situation.myInf.cycles,
                           static_cast<int>(situation.raceIntercept));
  return 1;
}

void Decision::formationDecision() { formations.setFormation(FT_4231_DEFENSIVE); }

int Decision::playModeTest() {
  const GameState gs = situation.judgeGameState();
  logger.log(ANALYZE_LEVEL, "File(%s:%u): %s %d %d %d %d %d %d", __FILE__, __LINE__, "playMode",
             static_cast<int>(situation.getPlayMode()), static_cast<int>(gs),
             static_cast<int>(situation.clockStop), situation.dropsHeard,
             static_cast<int>(situation.goalieKick), static_cast<int>(situation.goalieCatch));
  return 1;
}
