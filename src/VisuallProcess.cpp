/*
 * Turns the cycle's state into one view change and one neck turn. update copies the view, pose and
 * server cycle from the world model; after the decision updateAfterSkills predicts the own pose
 * and the ball one cycle on. setNeckToDirection measures turns from that predicted head, so the
 * prediction has to come first. A look request normally settles the view width and then stores a
 * turn in finalNeckDir_; sendData hands both commands to actionHandle. The must flags steer the
 * view choice and are raised here but not lowered, so the owner has to reset them through the
 * setters.
 */
#include "VisuallProcess.h"

#include <cmath>

#include "ActionHandle.h"
#include "Formations.h"
#include "Situation.h"
#include "SkillsUtility.h"
#include "Utility.h"
#include "WorldModel.h"

namespace {

// The view the optimisers pick from the millisecond of this cycle's see, so
// that the following sees fall early in the cycles to come.
struct ViewBand {
  // The band runs up to the next entry's fromMs. optimizeViewWidth keeps the last entry that fits,
  // so the table must stay in rising order and begin at 0.
  int fromMs;
  ViewWidth normal;  // the normal optimiser's choice
  ViewWidth wide;    // the wide optimiser's choice
};
// A see at 45 ms passes 0, 20 and 41 and gives both optimisers the narrow view. One at 60 ms ends
// in the 50 band: normal for the normal optimiser, narrow for the wide one.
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

// The server turns a moving player by less than it asks for, so the turn helpers are given the
// speed as well.
float ownSpeed() { return static_cast<float>(worldModel.getMyAbsVelocity().getMagnitude()); }

}  // namespace

float VisualProcess::directionFrom(AbsCoordinates from, AbsCoordinates to) {
  return static_cast<float>((to - from).angle());
}

// getPlayerType counts players from 0 while uniform numbers start at 1.
PlayerPost VisualProcess::myPost() {
  return formations.getPlayerType(worldModel.getMyUniformNO() - 1);
}

// A neck turn of 0 is a valid command, so sendData sends it even before the first look; the view
// command stays unsent until chooseView has built one.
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
  // A low-quality see shows no ball. Stamping the grid for it would make wasInViewAt claim that
  // the ball's place was looked at and found empty.
  if (worldModel.getMyViewQuality() == VQ_HIGH) updateSeenStates(SEEN_STAMP_DIST);
  return 1;
}

bool VisualProcess::wasInViewAt(AbsPosition point, int serverCycle) const {
  // A cell never in view reads NEVER_SEEN, which is no cycle.
  return serverCycle != NEVER_SEEN && getState(point) == serverCycle;
}

// The confidence is 0 for a ball seen this cycle and otherwise minus its age. The checks run from
// certain to estimated: seen, off the field, lost before, place in view but empty, too old. Once
// lost, the ball stays lost until it is seen again or seeBallInPlayStop is set.
bool VisualProcess::judgeBallLost() {
  bool wasLost = situation.ballLost;
  int conf = worldModel.getObjectsConfidence(BALL, 0);
  if (conf == 0 || situation.seeBallInPlayStop) return false;
  AbsPosition ball = worldModel.ballPosition();
  if (std::fabs(ball.x) > BALL_OFF_FIELD_X || std::fabs(ball.y) > BALL_OFF_FIELD_Y) return true;
  if (wasLost) return true;
  float d = worldModel.believedBallDistance();
  int now = situation.getServerTime();
  // Its place was in view (or it was close enough to feel) and it was not seen.
  if (situation.isSeeRecieved() && conf < 0 && (d < BALL_NEAR_LOST_DIST || wasInViewAt(ball, now)))
    return true;
  // Both limits are ages in cycles that grow with the distance; the second also grows with every
  // cycle the ball has been free.
  float ageByDist = d / LOST_AGE_DIST_STEP +
                    (situation.isStopPlaying() ? LOST_AGE_STOP_MARGIN : LOST_AGE_MARGIN);
  float ageByFreedom = d / LOST_AGE_FREE_DIST_STEP + situation.ballFreeCycles;
  // The more patient limit decides. If the two come to 6 and 9, a ball of confidence -9 is still
  // believed and one of -10 is lost.
  if (-conf > max(ageByDist, ageByFreedom)) return true;
  // The see of the previous cycle showed its place without it.
  return !situation.isSeeRecieved() && situation.isRemainSeeFromPreviousCycle() &&
         wasInViewAt(ball, now - 1) && conf < BEST_CONF;
}

// The verdict goes to the situation too, because changeViewWidthDecision reads it there and the
// next judgeBallLost takes it as the earlier verdict.
bool VisualProcess::isBallLost() {
  ballLost_ = judgeBallLost();
  situation.setBallLost(ballLost_);
  return ballLost_;
}

// ---------------------------------------------------------------------------
// After the decision

int VisualProcess::updateAfterSkills(const Command& command) {
  // The current pose is only the starting value: commandProcess gets these three by reference and
  // puts the predicted pose in their place.
  myNextPosition_ = worldModel.getMyAbsPosition();
  myNextBodyDir_ = worldModel.getMyBodyDir();
  myNextHeadDir_ = worldModel.getMyHeadDir();
  return commandProcess(command, myNextPosition_, myNextHeadDir_, myNextBodyDir_);
}

int VisualProcess::commandProcess(const Command& command, AbsPosition& position, float& headDir,
                                  float& bodyDir) {
  // Velocity and stamina are copies that end with this call; only the pose goes back to the
  // caller.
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
  // The width is recorded together with the command, so the looks planned afterwards reckon with
  // the view that is about to be asked for.
  actionHandle.createCommand(DID_CHANGE_VIEW, width, quality, changeViewCommand_);
  myNextViewWidth_ = viewDegrees(width);
}

// The first match wins: a demanded wide view, a lost ball, a demanded see, then the ball's
// distance. Only the lost ball allows low quality. A near ball falls through to the last line and
// is treated like a demanded see.
int VisualProcess::changeViewWidthDecision() {
  if (mustWide_) {
    chooseView(VW_WIDE, VQ_HIGH);
    return 1;
  }
  if (situation.ballLost) return needSeeInNextCycle(true);
  if (mustHaveSee_) return needSeeInNextCycle(false);
  float d = worldModel.believedBallDistance();
  if (d > WIDE_VIEW_BALL_DIST) return optimizeWideViewWidth();
  if (d > NORMAL_VIEW_BALL_DIST) return optimizeNormalViewWidth();
  return needSeeInNextCycle(false);
}

// Low-quality sees arrive more often, which pays for one step more of width: wide or normal
// instead of normal or narrow. The narrower of each pair is taken when the wider would not bring
// its see in time.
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
    // Nothing new is chosen, so the looks must plan with the width that is in force now.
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
  // Out of the neck's reach: the neck stays where it is, last cycle's turn
  // is not made again.
  if (!std::isfinite(dir) || dir == INFINIT) {
    finalNeckDir_ = 0;
    return false;
  }
  // A direction of 170 with the head predicted at -170 gives 340, which normalises to a turn of
  // -20.
  finalNeckDir_ = dirNormalize(dir - myNextHeadDir_);
  return true;
}

// The view is chosen before the turn because the sweep needs the next width. The body turn goes
// into the caller's command, the neck turn waits in finalNeckDir_ for sendData.
int VisualProcess::searchBall(Command& command) {
  float neck = dirNormalize(worldModel.getMyHeadDir() - worldModel.getMyBodyDir());
  mustHaveSee_ = true;
  changeViewWidthDecision();
  float turn;
  if (worldModel.getMyViewQuality() == VQ_HIGH) {
    turn = getDirForTurn(worldModel.ballPosition(), ownSpeed());
  } else {
    // A low-quality see shows no ball: sweep on by what the two views cover.
    float sweep =
        static_cast<float>(myNextViewWidth_ / 2 + myViewWidth_ / 2 - SEARCH_TURN_OVERLAP);
    // Half of each view is added so that the new view begins where the old one ended, less a small
    // overlap. Widths of 180 and 90 give 90 + 45 = 135 minus SEARCH_TURN_OVERLAP.
    turn = getDirForTurn(sweep, ownSpeed(), false);
  }
  // Undoing the present neck angle puts the head back over the body, so the body turn alone
  // decides where the view points.
  finalNeckDir_ = -neck;
  actionHandle.createCommand(DID_TURN, turn, command);
  return 1;
}

bool VisualProcess::seeBall() {
  mustHaveBall_ = true;
  changeViewWidthDecision();
  // ballNextPosition_ is filled by commandProcess, so without updateAfterSkills this would aim at
  // an earlier cycle's ball.
  return setNeckToDirection(getSeeDirection(ballNextPosition_));
}

bool VisualProcess::seePlayer(short NO, ObjectTypes type) {
  // Aims at the believed place without rolling the player on, and leaves the view choice of this
  // cycle as it stands.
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
  float d = worldModel.believedBallDistance();
  // Two kinds of ball need no look: one that is far away and has long been free, and one so close
  // that the player senses it anyway.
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
    // Turning the neck and changing the view are allowed beside the cycle's one primary command,
    // hence the concurrent queue.
    actionHandle.createCommand(DID_TURN_NECK, finalNeckDir_, concurrentCommand_);
    actionHandle.sendConcurrentCommand(concurrentCommand_);
  }
  // Before the first choice there is no view to ask for.
  if (changeViewCommand_.action == DID_CHANGE_VIEW)
    actionHandle.sendConcurrentCommand(changeViewCommand_);
  return 1;
}

// ---------------------------------------------------------------------------
// Answers to look requests

namespace {

// The own number also counts as seen, because the own record reads confidence 0 at all times.
bool seenNow(int teammateNO) {
  return worldModel.getObjectsConfidence(TEAMMATE, static_cast<char>(teammateNO)) == 0;
}

// Searching the ball or keeping the head fixed leaves no room for a quick ball look.
bool keepsOwnLook(const ContactRequirement* requirement) {
  return requirement->skillType == SEARCH_BALL || requirement->skillType == KEEP_HEAD_ANGLE_DASH;
}

}  // namespace

// The wider the view, the longer the wait for the next see, so after a late see the next one may
// miss the coming cycle. The test uses myNextViewWidth_, so the view has to be chosen first. A
// narrow view is never late.
bool VisualProcess::isLateSee() const {
  TimeData see = situation.getLastSeeTimeData();
  if (see.time != situation.getTime()) return false;
  return (see.milliSecond > LATE_SEE_WIDE_MS && myNextViewWidth_ == WIDE_VIEW_DEGREES) ||
         (see.milliSecond > LATE_SEE_NORMAL_MS && myNextViewWidth_ == NORMAL_VIEW_DEGREES);
}

// Unlike setNeckToDirection this has no sentinel to handle: the direction is computed from two
// points, not picked among reachable sectors.
void VisualProcess::lookAtBallNow() {
  finalNeckDir_ = dirNormalize(directionFrom(myNextPosition_, worldModel.ballPosition()) -
                               myNextHeadDir_);
}

// True means that the request is answered with a look at the ball and the caller has nothing left
// to aim.
bool VisualProcess::lateSeeLooksAtBall(const ContactRequirement* requirement) {
  if (keepsOwnLook(requirement) || !isLateSee()) return false;
  lookAtBallNow();
  return true;
}

// A result of 0 means that no look was chosen: the earlier neck turn and view command stay in
// force.
int VisualProcess::contactVisuallResponse(ContactRequirement* requirement) {
  if (requirement == nullptr || requirement->contactType == TRANSMIT_DATA_CT) return 0;
  switch (requirement->type) {
    case SKILL_CRT: return contactVResponseSkill(requirement);
    case SPACE_CRT: return contactVResponseSpace(requirement);
    case OBJECT_CRT: return contactVResponseObject(requirement);
    case POINT_CRT: return contactVResponsePoint(requirement);
    default: return generalLook(requirement);
  }
}

int VisualProcess::contactVResponseSkill(ContactRequirement* requirement) {
  AbsPosition ball = worldModel.ballPosition();
  switch (requirement->skillType) {
    case SEARCH_BALL:
    case DRIBBLE_ALIGN_NECK_WITH_BODY:
    case KEEP_HEAD_ANGLE_TURN:
      mustHaveSee_ = true;
      changeViewWidthDecision();
      // Aiming the head at the predicted body direction brings the neck back to the middle.
      setNeckToDirection(myNextBodyDir_);
      return 1;
    case KEEP_HEAD_ANGLE_DASH:
      mustHaveSee_ = true;
      changeViewWidthDecision();
      // The relative direction is already measured from the head, so it is the turn itself;
      // subtracting the head direction again would count it twice.
      finalNeckDir_ = dirNormalize(worldModel.getObjectsRelPosition(BALL, 0).dir);
      return 1;
    case STAY_FOR_BALL:
    case ALIGN_WITH_BALL:
      // Waiting for the ball leaves time for a wide view. mustWide_ outranks mustHaveSee_ in the
      // view decision, so the two skills end up with different widths.
      if (requirement->skillType == STAY_FOR_BALL)
        mustWide_ = true;
      else
        mustHaveSee_ = true;
      changeViewWidthDecision();
      setNeckToDirection(directionFrom(worldModel.getMyAbsPosition(), ball));
      return 1;
    default:
      // The previous neck turn and view command stay.
      return 0;
  }
}

// A space names no target, so the neck turn stays as it was unless a late see moves it to the
// ball.
int VisualProcess::contactVResponseSpace(ContactRequirement* requirement) {
  mustHaveSee_ = true;
  changeViewWidthDecision();
  lateSeeLooksAtBall(requirement);
  return 1;
}

int VisualProcess::contactVResponseObject(ContactRequirement* requirement) {
  changeViewWidthDecision();
  ObjectTypes type = requirement->objectType;
  // Requests for an opponent are carried out even after a late see; the ball and teammates give
  // way to a direct look at the ball.
  if (type != OPPONENT && isLateSee()) {
    lookAtBallNow();
    return 1;
  }
  AbsPosition ballAhead = worldModel.predictObjectsPosAfterNrCycles(BALL, 0, 1, 0.0f);
  bool narrow = myNextViewWidth_ == NARROW_VIEW_DEGREES;
  AbsPosition target;
  if (type == BALL) {
    // With a narrow view a free ball is watched itself. Otherwise the player most likely to have
    // it is the target, theirs before ours, and the ball only when neither side controls it.
    if (narrow && situation.ballFree)
      target = ballAhead;
    else if (situation.numTheirBallController > 0)
      target = worldModel.getObjectsAbsPosition(
          OPPONENT, static_cast<char>(situation.mostProbOpponentToBall));
    else if (situation.numMyBallController > 0)
      target = worldModel.getObjectsAbsPosition(
          TEAMMATE, static_cast<char>(situation.mostProbTeammateToBall));
    else
      target = ballAhead;
  } else {
    target = worldModel.predictObjectsPosAfterNrCycles(type, static_cast<char>(requirement->NO),
                                                       1, 0.0f);
  }
  // A narrow view has little to spare at its edges, so it is centred on the target; for wider
  // views getSeeDirection picks the direction.
  setNeckToDirection(narrow ? directionFrom(myNextPosition_, target) : getSeeDirection(target));
  return 1;
}

int VisualProcess::contactVResponsePoint(ContactRequirement* requirement) {
  changeViewWidthDecision();
  if (lateSeeLooksAtBall(requirement)) return 1;
  AbsPosition point = requirement->absPosition;
  float d = directionFrom(worldModel.getMyAbsPosition(), point);
  // A point within the limit of the predicted body direction is faced directly. Beyond it
  // getSeeDirection decides, and if it finds nothing reachable the neck stays put.
  if (std::fabs(dirNormalize(d - myNextBodyDir_)) > POINT_LOOK_BODY_LIMIT)
    d = getSeeDirection(point);
  setNeckToDirection(d);
  return 1;
}

// A sign of -1 looks at onMinus, 1 at onPlus. Starting from 1, the first call flips to -1 and
// picks onMinus; if only onMinus was just seen, the sign goes back to 1 and onPlus is looked at.
// The corrected sign is stored, so the next call alternates from the mate really chosen.
bool VisualProcess::lookBetweenMates(int& sign, int onMinus, int onPlus) {
  sign = -sign;
  bool minusSeen = seenNow(onMinus);
  bool plusSeen = seenNow(onPlus);
  // Look at the one this see missed.
  if (minusSeen && !plusSeen) sign = 1;
  if (plusSeen && !minusSeen) sign = -1;
  AbsPosition mate =
      worldModel.getObjectsAbsPosition(TEAMMATE, static_cast<char>(sign == -1 ? onMinus : onPlus));
  // The aim lies ahead of the mate, in the direction of attack.
  mate.x += TEAMMATE_LOOK_AHEAD;
  return setNeckToDirection(getSeeDirection(mate));
}

int VisualProcess::generalLook(ContactRequirement* requirement) {
  changeViewWidthDecision();
  if (lateSeeLooksAtBall(requirement)) return 1;
  PlayerPost post = myPost();
  bool ballNear = worldModel.believedBallDistance() < TEAMMATE_LOOK_BALL_DIST;
  if (post == PT_ATTACKER_WING && ballNear) {
    const char wingMate = 11;
    AbsPosition target;
    // A belief too old to aim at is replaced by a point on the field's long axis, ahead of the
    // player.
    if (worldModel.getObjectsConfidence(TEAMMATE, wingMate) >= TEAMMATE_LOOK_FRESH_CONF)
      target = worldModel.getObjectsAbsPosition(TEAMMATE, wingMate);
    else
      target = AbsCoordinates(static_cast<float>(worldModel.getMyAbsPosition().x + WING_LOOK_AHEAD), 0.0f);
    setNeckToDirection(getSeeDirection(target));
    return 1;
  }
  if (post == PT_ATTACKER && ballNear) {
    lookBetweenMates(lookCounters_.plSign1, 10, 9);
    return 1;
  }
  if (post == PT_MIDFIELDER_CENTER && ballNear && worldModel.ballPosition().x > 0) {
    lookBetweenMates(lookCounters_.plSign2, 11, 6);
    return 1;
  }
  setNeckToDirection(getSeeDirection());
  return 1;
}
