// The role decisions of the central midfielder, the wing midfielder, the
// wing attacker and the attacker: one game-state dispatch, one stop, and one
// playing chain whose posts differ in their preparation, their block and the
// play they end in. The shared rules serve the fallback chain as well.
#include <cmath>

#include "ActionHandle.h"
#include "Contact.h"
#include "Decision.h"
#include "Formations.h"
#include "Situation.h"
#include "SkillsUtility.h"
#include "Utility.h"
#include "WorldModel.h"

// ---------------------------------------------------------------------------
// Top decisions

void Decision::dispatchOnGameState(GameState state, const RoleSteps& steps) {
  // The step is called through a pointer to member on this object, and only one runs per call. A
  // state without a case leaves primaryCommand and skillType as they were.
  switch (state) {
    case GS_MY_PLACEKICK: (this->*steps.myPlaceKick)(); break;
    case GS_PLAYING: (this->*steps.playing)(); break;
    case GS_STOP: (this->*steps.stop)(); break;
    case GS_THEIR_PLACEKICK: (this->*steps.theirPlaceKick)(); break;
    default: break;
  }
}

namespace {
// The entries are matched by position: our place kick, playing, stop, their place kick. All four
// have the same signature, so two swapped entries would still compile and run the wrong step.
const Decision::RoleSteps CENTRE_MID_STEPS = {
    &Decision::midFielderCenterDecisionForMyPlaceKick, &Decision::midFielderCenterDecisionForPlaying,
    &Decision::midFielderCenterDecisionForStop, &Decision::midFielderCenterDecisionForTheirPlaceKick};
}  // namespace

void Decision::midFielderCenterDecision() {
  dispatchOnGameState(situation.judgeGameState(), CENTRE_MID_STEPS);
}

namespace {
const Decision::RoleSteps WING_MID_STEPS = {
    &Decision::midFielderWingDecisionForMyPlaceKick, &Decision::midFielderWingDecisionForPlaying,
    &Decision::midFielderWingDecisionForStop, &Decision::midFielderWingDecisionForTheirPlaceKick};
}  // namespace

// The wing midfielder's position and verdicts are worked out in every state
// but our place kick, though only its playing chain reads them.
void Decision::midFielderWingDecision() {
  // Read once, so that the preparation below and the dispatch at the end act on the same state.
  const GameState state = situation.judgeGameState();
  // Only play sets the formation here. The stop step and their place kick choose their own, so
  // setting it for them would be undone.
  if (state == GS_PLAYING) midFielderWingFormationDecision();
  if (state != GS_MY_PLACEKICK) {
    analyseMidFielderWingSPPosition();
    // Cleared before the analyses, as prepareForwardPlaying does for the other posts, so that a
    // true left from an earlier cycle cannot let blockWhenAllowed start a block.
    blockFlag = false;
    analyseInterceptModeForAll();
    analyseInterceptModeForMidFielder();
  }
  dispatchOnGameState(state, WING_MID_STEPS);
}

namespace {
const Decision::RoleSteps WING_ATTACKER_STEPS = {
    &Decision::attackerWingDecisionForMyPlaceKick, &Decision::attackerWingDecisionForPlaying,
    &Decision::attackerWingDecisionForStop, &Decision::attackerWingDecisionForTheirPlaceKick};
}  // namespace

void Decision::attackerWingDecision() {
  dispatchOnGameState(situation.judgeGameState(), WING_ATTACKER_STEPS);
}

namespace {
const Decision::RoleSteps ATTACKER_STEPS = {
    &Decision::attackerDecisionForMyPlaceKick, &Decision::attackerDecisionForPlaying,
    &Decision::attackerDecisionForStop, &Decision::attackerDecisionForTheirPlaceKick};
}  // namespace

void Decision::attackerDecision() { dispatchOnGameState(situation.judgeGameState(), ATTACKER_STEPS); }

// ---------------------------------------------------------------------------
// Stop and our place kick

// Back to the kick-off home; once there, keep turning to look around.
void Decision::moveHomeOrLookAround() {
  // The formation is set before the strategic position is asked for, so that the home belongs to
  // the kick-off line-up and not to the formation used in play.
  formations.setFormation(FT_INITIAL);
  const AbsPosition home = worldModel.getStrategicPosition(0);
  if (worldModel.getMyAbsPosition().dist(home) > STOP_HOME_DIST) {
    actionHandle.createCommand(DID_MOVE, static_cast<float>(home.x), static_cast<float>(home.y),
                               primaryCommand);
    skillType = ETC_SKILLS;
  } else {
    actionHandle.createCommand(DID_TURN, STOP_LOOK_TURN, primaryCommand);
    skillType = LOOK_AROUND_FOR_STOP_MATCH;
  }
}

void Decision::midFielderCenterDecisionForStop() { moveHomeOrLookAround(); }
void Decision::midFielderWingDecisionForStop() { moveHomeOrLookAround(); }
void Decision::attackerWingDecisionForStop() { moveHomeOrLookAround(); }
void Decision::attackerDecisionForStop() { moveHomeOrLookAround(); }

void Decision::midFielderCenterDecisionForMyPlaceKick() { decisionForMyPlaceKick(); }
void Decision::midFielderWingDecisionForMyPlaceKick() { decisionForMyPlaceKick(); }
void Decision::attackerWingDecisionForMyPlaceKick() { decisionForMyPlaceKick(); }
void Decision::attackerDecisionForMyPlaceKick() { decisionForMyPlaceKick(); }

// ---------------------------------------------------------------------------
// Formations: while nobody has the ball the formation stays as it was.

void Decision::midFielderCenterFormationDecision() {
  if (!situation.ballFree) formations.setFormation(FT_4222_NORMAL);
}

// Unlike the other three posts, the wing midfielder sets its formation even while the ball is
// free.
void Decision::midFielderWingFormationDecision() { formations.setFormation(FT_4222_NORMAL); }

void Decision::attackerWingFormationDecision() {
  if (situation.ballFree) return;
  // The comparison is strict: a ball exactly on the threshold still gives the normal formation.
  const bool deep = worldModel.ballPosition().x > WING_ATT_DEEP_FORMATION_BALL_X;
  formations.setFormation(deep ? FT_4231_DEFENSIVE : FT_4222_NORMAL);
}

void Decision::attackerFormationDecision() {
  if (!situation.ballFree) formations.setFormation(FT_4222_NORMAL);
}

// ---------------------------------------------------------------------------
// Shared rules

void Decision::sendAtOnce() {
  actionHandle.sendPrimaryCommand(primaryCommand);
  situation.sendData();
}

bool Decision::searchLostBall() {
  // True ends the caller's whole chain: the search command has then already gone out through
  // sendAtOnce, so no later rule may choose another one for this cycle.
  if (!situation.ballLost) return false;
  contact.searchBall(primaryCommand);
  sendAtOnce();
  skillType = SEARCH_BALL;
  return true;
}

bool Decision::keepHeadOnBall(bool headReference) {
  // With any other view quality the rule does not apply and the caller goes on to its next one.
  if (worldModel.getMyViewQuality() != VQ_LOW) return false;
  const AbsPosition me = worldModel.getMyAbsPosition();
  const RelPosition stored = worldModel.getObjectsRelPosition(BALL, 0);
  const float body = worldModel.getMyBodyDir();
  const float head = worldModel.getMyHeadDir();
  // The stored direction is relative to the head, so the reference matters. With the ball at 40
  // degrees, body 10, head 30 and a stored 10, the head reference gives a move of 0, while the
  // body reference gives 20 because the neck angle enters as well.
  const float reference = headReference ? head : body;
  const float moved =
      dirNormalize(worldModel.ballPosition().absToRel(me, reference).dir - stored.dir);
  contact.setMustHaveSee(true);
  contact.setMustHaveBall(true);
  contact.changeViewWidthDecision();
  // Turning needs both a shifted direction and a ball well off the head's axis, or simply a near
  // ball. In the other cases a dash is made instead.
  if ((std::fabs(moved) > LOW_VIEW_MOVED_DIR && std::fabs(stored.dir) > LOW_VIEW_BALL_DIR) ||
      stored.dist < LOW_VIEW_NEAR_BALL) {
    skillType = KEEP_HEAD_ANGLE_TURN;
    // Turns are made from the body, so the head-relative direction is converted: stored 20, head
    // 50 and body 30 give 40. My speed goes into the turn as well, because a moving player turns
    // by less than he asks for.
    const float ballFromBody = dirNormalize(stored.dir + head - body);
    actionHandle.createCommand(
        DID_TURN, getDirForTurn(ballFromBody, worldModel.getMyAbsVelocity().getMagnitude(), false),
        primaryCommand);
  } else {
    skillType = KEEP_HEAD_ANGLE_DASH;
    actionHandle.createCommand(DID_DASH, LOW_VIEW_DASH_POWER, primaryCommand);
  }
  situation.insert(SKILL_CRT, skillType, RECIEVE_DATA_CT, 1, false);
  return true;
}

bool Decision::followBallVerdicts(bool intercept) {
  // The verdicts rank as interception, waiting on the ball's line, then the run to the pass point.
  // The first two clear receiverPassFlag, so that an older pass point is not run to in a later
  // cycle.
  if (intercept) {
    situation.receiverPassFlag = false;
    Intercept::intercept(primaryCommand);
    skillType = INTERCEPT;
    return true;
  }
  if (stayForBallFlag) {
    situation.receiverPassFlag = false;
    const AbsPosition ball = worldModel.ballPosition();
    // The angle keeps the line defined for a ball at rest.
    const Line ballLine(Ray(ball, worldModel.getObjectsAbsVelocity(BALL, 0).angle()));
    // The target is the point of the ball's line nearest to me: for a ball at (0, 0) moving along
    // x and me at (10, 4) it is (10, 0).
    const AbsPosition targetPos(ballLine.projectPoint(worldModel.getMyAbsPosition()));
    focusAndMove(ball, targetPos, primaryCommand, FAST);
    skillType = STAY_FOR_BALL;
    return true;
  }
  if (situation.receiverPassFlag) {
    // The flag stays set here, so the run goes on in the next cycles until another rule clears it.
    // The run is recorded as INTERCEPT although no interception was computed.
    moveToPos(situation.passPoint, PASS_POINT_BACK_DIST, false, primaryCommand, FAST, 0);
    skillType = INTERCEPT;
    return true;
  }
  return false;
}

bool Decision::blockWhenAllowed(int oppNO, AbsPosition strategicPos) {
  // The number is checked before it is narrowed to char and handed to the block.
  if (!blockFlag || !isUniformNumber(oppNO)) return false;
  // When no block comes about, skillType is left alone and false lets the caller go on to its play
  // without the ball.
  if (!Block::run(static_cast<char>(oppNO), primaryCommand, strategicPos)) return false;
  skillType = BLOCK;
  return true;
}

// ---------------------------------------------------------------------------
// Playing chains

void Decision::prepareForwardPlaying(RoleStep formation, ForwardPosition position) {
  (this->*formation)();
  // A null position step leaves situation.mySPPosition as it stands. The locals only satisfy the
  // step's signature; the returned point is all that is kept, and the block reads it later.
  if (position) {
    Speed speed = FAST;
    float noiseX = 0;
    float noiseY = 0;
    bool stopFlag = false;
    situation.mySPPosition = (this->*position)(speed, noiseX, noiseY, stopFlag);
  }
  blockFlag = false;
  analyseInterceptModeForAll();
  analyseInterceptModeForMidFielder();
}

void Decision::forwardPlayingRules(int blockedOppNO, RoleStep withBall, RoleStep withoutBall,
                                   bool headReference, bool blockWithMemory) {
  // The order is the priority. A lost ball ends the cycle before the view is even checked, and
  // both come before any use of the ball.
  if (searchLostBall() || keepHeadOnBall(headReference)) return;
  if (worldModel.isBallKickable(SELF, 0)) {
    (this->*withBall)();
    return;
  }
  // A tackle keeps the skill the cycle set-up recorded.
  if (canTackle(primaryCommand, true)) return;
  // Reached only when the ball is neither kickable nor open to a tackle, so the verdicts never
  // override a touch of the ball.
  if (followBallVerdicts(interceptFlag)) return;
  // Without an opponent there is nobody to block and no point to run to.
  if (blockWithMemory && blockFlag && isUniformNumber(blockedOppNO)) {
    // This block always ends the chain, since wingAttackerBlock runs to its kept point when the
    // block itself fails.
    wingAttackerBlock(blockedOppNO);
    return;
  }
  // Without the memory a failed block is not the end: the chain falls through to the play without
  // the ball.
  if (!blockWithMemory && blockWhenAllowed(blockedOppNO, situation.mySPPosition)) return;
  (this->*withoutBall)();
}

void Decision::midFielderCenterDecisionForPlaying() {
  // Taken before the preparation, so the opponent to block is the one named at the start of the
  // cycle, even if the analyses name another.
  const int blockedOppNO = situation.mostProbOpponentToBall;
  prepareForwardPlaying(&Decision::midFielderCenterFormationDecision,
                        &Decision::getStrategicPositionForMidFielderCenter);
  forwardPlayingRules(blockedOppNO, &Decision::midFielderCenterPlayWithBall,
                      &Decision::midFielderCenterPlayWithoutBall, false, false);
}

// Formation, position and verdicts came from the top decision.
void Decision::midFielderWingDecisionForPlaying() {
  forwardPlayingRules(situation.mostProbOpponentToBall, &Decision::midFielderWingPlayWithBall,
                      &Decision::midFielderWingPlayWithoutBall, true, false);
}

void Decision::attackerWingDecisionForPlaying() {
  const int blockedOppNO = situation.mostProbOpponentToBall;
  // No position step is given, so a block later receives the mySPPosition that was already there.
  prepareForwardPlaying(&Decision::attackerWingFormationDecision, nullptr);
  forwardPlayingRules(blockedOppNO, &Decision::attackerWingPlayWithBall,
                      &Decision::attackerWingPlayWithoutBall_1, false, true);
}

void Decision::attackerDecisionForPlaying() {
  const int blockedOppNO = situation.mostProbOpponentToBall;
  prepareForwardPlaying(&Decision::attackerFormationDecision,
                        &Decision::getStrategicPositionForAttacker);
  forwardPlayingRules(blockedOppNO, &Decision::attackerPlayWithBall,
                      &Decision::attackerPlayWithoutBall, false, false);
}

// The block point is kept between cycles and renewed when the opponent moved
// off it, it grew old, he came very near, or the ball became free or stopped
// being free.
void Decision::wingAttackerBlock(int blockedOppNO) {
  skillType = BLOCK;
  const Time now = situation.getTime();
  const AbsPosition me = worldModel.getMyAbsPosition();
  // On the first call both stamps are set to now, so the first cycles count as following a recent
  // block and the wider try distance applies at once.
  if (!wingAttackerBlockStarted) {
    wingAttackerBlockStarted = true;
    wingAttackerBlockPos = situation.oppInf(blockedOppNO).point;
    wingAttackerBlockTime = now;
    wingAttackerRealBlockTime = now;
  }
  // While the ball is free the point kept for the opponent in the situation is used, otherwise his
  // position in the world model.
  const AbsPosition tempBlockPos =
      situation.ballFree ? situation.oppInf(blockedOppNO).point
                         : worldModel.getObjectsAbsPosition(OPPONENT, static_cast<char>(blockedOppNO));
  const float oppDist = tempBlockPos.dist(me);
  // The kept point is shifted along x after a renewal, so a standing opponent already measures
  // that shift from it. WING_ATT_REPLAN_DIST must not be smaller than the shift, or the point is
  // renewed on every call.
  if (tempBlockPos.dist(wingAttackerBlockPos) > WING_ATT_REPLAN_DIST ||
      now - wingAttackerBlockTime > WING_ATT_REPLAN_CYCLES || oppDist < WING_ATT_REPLAN_NEAR ||
      situation.haveBeenBallFree != situation.ballFree) {
    wingAttackerBlockPos = tempBlockPos;
    // Smaller x lies towards our own goal, so the point is on our side of the opponent.
    wingAttackerBlockPos.x -= WING_ATT_BLOCK_SHIFT_X;
  }
  // Stamped on every call, not only on a renewal: the age tested above is therefore the gap since
  // this rule last ran.
  wingAttackerBlockTime = now;
  const bool tryBlock = oppDist < WING_ATT_TRY_DIST ||
                        (now - wingAttackerRealBlockTime <= WING_ATT_RECENT_BLOCK_CYCLES &&
                         oppDist < WING_ATT_RECENT_TRY_DIST);
  if (tryBlock &&
      Block::run(static_cast<char>(blockedOppNO), primaryCommand, situation.mySPPosition)) {
    // Only a block that came about renews this stamp. After a run of failures the wider distance
    // lapses and the opponent must be nearer before a block is tried again.
    wingAttackerRealBlockTime = now;
    return;
  }
  moveToPos(wingAttackerBlockPos, WING_ATT_BLOCK_BACK_DIST, false, primaryCommand, FAST, 0);
}
