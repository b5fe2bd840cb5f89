#include "VisuallProcess.h"

#include <cmath>

#include "ActionHandle.h"
#include "Situation.h"
#include "SkillsUtility.h"
#include "Utility.h"
#include "WorldModel.h"

namespace {

// The view the optimisers pick from the millisecond of this cycle's see, so
// that the following sees fall early in the cycles to come.
struct ViewBand {
  int fromMs;
  ViewWidth normal;  // the normal optimiser's choice
  ViewWidth wide;    // the wide optimiser's choice
};
const ViewBand VIEW_BANDS[] = {
    {0, VW_NORMAL, VW_WIDE},   {20, VW_NARROW, VW_WIDE},    {41, VW_NARROW, VW_NARROW},
    {50, VW_NORMAL, VW_NARROW}, {70, VW_NARROW, VW_NARROW},
};

int viewDegrees(ViewWidth width) {
  switch (width) {
    case VW_NARROW: return NARROW_VIEW_DEGREES;
    case VW_WIDE: return WIDE_VIEW_DEGREES;
    default: return NORMAL_VIEW_DEGREES;
  }
}

float ballDistance() {
  return worldModel.getMyAbsPosition().dist(worldModel.getObjectsAbsPosition(BALL, 0));
}

float ownSpeed() { return static_cast<float>(worldModel.getMyAbsVelocity().getMagnitude()); }

}  // namespace

VisualProcess::VisualProcess()
    : finalNeckDir_(0),
      ballImportance_(false),
      mustHaveSee_(false),
      mustHaveBall_(false),
      ballLost_(false),
      mustWide_(false),
      mustNormal_(false) {}

// ---------------------------------------------------------------------------
// Cycle start

int VisualProcess::update() {
  if (!situation.isSeeRecieved() && !situation.isRemainSeeFromPreviousCycle()) return 0;
  ballLost_ = situation.ballLost;
  myViewWidth_ = worldModel.getMyViewWidth();
  myHeadDir_ = worldModel.getMyHeadDir();
  myBodyDir_ = worldModel.getMyBodyDir();
  myPosition_ = worldModel.getMyAbsPosition();
  currentTime_ = situation.getServerTime();
  if (worldModel.getMyViewQuality() == VQ_HIGH) updateSeenStates(SEEN_STAMP_DIST);
  return 1;
}

bool VisualProcess::wasInViewAt(AbsPosition point, int serverCycle) const {
  // A cell never in view reads NEVER_SEEN, which is no cycle.
  return serverCycle != NEVER_SEEN && getState(point) == serverCycle;
}

bool VisualProcess::judgeBallLost() {
  bool wasLost = situation.ballLost;
  int conf = worldModel.getObjectsConfidence(BALL, 0);
  if (conf == 0 || situation.seeBallInPlayStop) return false;
  AbsPosition ball = worldModel.getObjectsAbsPosition(BALL, 0);
  if (std::fabs(ball.x) > BALL_OFF_FIELD_X || std::fabs(ball.y) > BALL_OFF_FIELD_Y) return true;
  if (wasLost) return true;
  float d = ballDistance();
  int now = situation.getServerTime();
  // Its place was in view (or it was close enough to feel) and it was not seen.
  if (situation.isSeeRecieved() && conf < 0 && (d < BALL_NEAR_LOST_DIST || wasInViewAt(ball, now)))
    return true;
  float ageByDist = d / LOST_AGE_DIST_STEP +
                    (situation.isStopPlaying() ? LOST_AGE_STOP_MARGIN : LOST_AGE_MARGIN);
  float ageByFreedom = d / LOST_AGE_FREE_DIST_STEP + situation.ballFreeCycles;
  if (-conf > max(ageByDist, ageByFreedom)) return true;
  // The see of the previous cycle showed its place without it.
  return !situation.isSeeRecieved() && situation.isRemainSeeFromPreviousCycle() &&
         wasInViewAt(ball, now - 1) && conf < BEST_CONF;
}

bool VisualProcess::isBallLost() {
  ballLost_ = judgeBallLost();
  situation.setBallLost(ballLost_);
  return ballLost_;
}

// ---------------------------------------------------------------------------
// After the decision

int VisualProcess::updateAfterSkills(const Command& command) {
  myNextPosition_ = worldModel.getMyAbsPosition();
  myNextBodyDir_ = worldModel.getMyBodyDir();
  myNextHeadDir_ = worldModel.getMyHeadDir();
  return commandProcess(command, myNextPosition_, myNextHeadDir_, myNextBodyDir_);
}

int VisualProcess::commandProcess(const Command& command, AbsPosition& position, float& headDir,
                                  float& bodyDir) {
  AbsVelocity velocity = worldModel.getMyAbsVelocity();
  Stamina stamina = worldModel.getMyStamina2();
  worldModel.predictPlayerStateAfterCommand(SELF, 0, command, position, velocity, stamina, bodyDir,
                                            headDir, 1);
  // A kick of this command is taken into account; any other leaves the ball
  // rolling freely.
  ballNextPosition_ = worldModel.predictObjectsPosAfterCommand(BALL, 0, command, 1);
  return 1;
}

// ---------------------------------------------------------------------------
// The view

void VisualProcess::chooseView(ViewWidth width, ViewQuality quality) {
  actionHandle.createCommand(DID_CHANGE_VIEW, width, quality, changeViewCommand_);
  myNextViewWidth_ = viewDegrees(width);
}

int VisualProcess::changeViewWidthDecision() {
  if (mustWide_) {
    chooseView(VW_WIDE, VQ_HIGH);
    return 1;
  }
  if (situation.ballLost) return needSeeInNextCycle(true);
  if (mustHaveSee_) return needSeeInNextCycle(false);
  float d = ballDistance();
  if (d > WIDE_VIEW_BALL_DIST) return optimizeWideViewWidth();
  if (d > NORMAL_VIEW_BALL_DIST) return optimizeNormalViewWidth();
  return needSeeInNextCycle(false);
}

int VisualProcess::needSeeInNextCycle(bool enableLowQuality) {
  bool inTime = situation.getNextSeeCondition(NEXT_SEE_PROBE_MS, true);
  if (enableLowQuality)
    chooseView(inTime ? VW_WIDE : VW_NORMAL, VQ_LOW);
  else
    chooseView(inTime ? VW_NORMAL : VW_NARROW, VQ_HIGH);
  return 1;
}

int VisualProcess::optimizeViewWidth(bool wide) {
  TimeData see = situation.getLastSeeTimeData();
  if (see.time != situation.getTime()) {
    myNextViewWidth_ = myViewWidth_;
    return 0;
  }
  const ViewBand* band = &VIEW_BANDS[0];
  for (const ViewBand& b : VIEW_BANDS)
    if (see.milliSecond >= b.fromMs) band = &b;
  chooseView(wide ? band->wide : band->normal, VQ_HIGH);
  return 1;
}

int VisualProcess::optimizeNormalViewWidth() { return optimizeViewWidth(false); }

int VisualProcess::optimizeWideViewWidth() { return optimizeViewWidth(true); }

// ---------------------------------------------------------------------------
// The neck

bool VisualProcess::setNeckToDirection(float dir) {
  if (!std::isfinite(dir) || dir == INFINIT) return false;
  finalNeckDir_ = dirNormalize(dir - myNextHeadDir_);
  return true;
}

int VisualProcess::searchBall(Command& command) {
  float neck = dirNormalize(worldModel.getMyHeadDir() - worldModel.getMyBodyDir());
  mustHaveSee_ = true;
  changeViewWidthDecision();
  float turn;
  if (worldModel.getMyViewQuality() == VQ_HIGH) {
    turn = getDirForTurn(worldModel.getObjectsAbsPosition(BALL, 0), ownSpeed());
  } else {
    // A low-quality see shows no ball: sweep on by what the two views cover.
    float sweep =
        static_cast<float>(myNextViewWidth_ / 2 + myViewWidth_ / 2 - SEARCH_TURN_OVERLAP);
    turn = getDirForTurn(sweep, ownSpeed(), false);
  }
  finalNeckDir_ = -neck;
  actionHandle.createCommand(DID_TURN, turn, command);
  return 1;
}

bool VisualProcess::seeBall() {
  mustHaveBall_ = true;
  changeViewWidthDecision();
  return setNeckToDirection(getSeeDirection(ballNextPosition_));
}

bool VisualProcess::seePlayer(short NO, ObjectTypes type) {
  return setNeckToDirection(
      getSeeDirection(worldModel.getObjectsAbsPosition(type, static_cast<char>(NO))));
}

int VisualProcess::getObjectSeenTime(ObjectTypes type, short NO) const {
  return getState(worldModel.getObjectsAbsPosition(type, static_cast<char>(NO)));
}

bool VisualProcess::isBallSensible() const {
  AbsPosition ball = worldModel.predictObjectsPosAfterNrCycles(BALL, 0, 1, 0.0f);
  return ball.dist(myNextPosition_) < BALL_SENSIBLE_DIST || worldModel.isBallKickable(SELF, 0);
}

int VisualProcess::updateBallImportance() {
  float d = ballDistance();
  ballImportance_ =
      !((d > BALL_UNIMPORTANT_DIST && situation.ballFreeCycles > BALL_UNIMPORTANT_FREE_CYCLES) ||
        d < BALL_SENSIBLE_DIST);
  return 1;
}

// ---------------------------------------------------------------------------
// Output

int VisualProcess::sendData() {
  // Only a sentinel lies outside a half turn: the neck then stays put.
  if (std::isfinite(finalNeckDir_) && std::fabs(finalNeckDir_) <= 180) {
    actionHandle.createCommand(DID_TURN_NECK, finalNeckDir_, concurrentCommand_);
    actionHandle.sendConcurrentCommand(concurrentCommand_);
  }
  // Before the first choice there is no view to ask for.
  if (changeViewCommand_.action == DID_CHANGE_VIEW)
    actionHandle.sendConcurrentCommand(changeViewCommand_);
  return 1;
}
