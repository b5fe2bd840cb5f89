/*
 * Plans how a player blocks one opponent, going from the opponent's number to an important point
 * P, then to a zone of the field, a ray from P and finally a blocking point on that ray.
 * initialize runs the whole chain once, and it needs initParam before the ray because the zone
 * search falls back on the remembered state_ and whenUpdate_. getImportantPoint is asked afresh at
 * several steps and rewrites blockType_ each time, so it is not a pure query. Rays for goalkeepers
 * aim at defensivePositionForGoalie_, which initializeInEvreyCycle must have filled beforehand.
 */
#include "Block.h"

#include <cmath>

#include "ConfigurationData.h"
#include "Formations.h"
#include "Situation.h"
#include "Utility.h"
#include "WorldModel.h"

namespace {

AbsPosition nextPositionOf(ObjectTypes type, char NO) {
  return worldModel.predictObjectsPosAfterNrCycles(type, NO, 1, 0);
}

// The own record answers for the own number: the prediction table takes
// teammate numbers literally.
AbsPosition mateNextPosition(char UNum) {
  if (UNum == worldModel.getMyUniformNO()) return nextPositionOf(SELF, 0);
  return nextPositionOf(TEAMMATE, UNum);
}

Ray rayTowards(AbsPosition from, AbsPosition to) { return Ray(from, (to - from).angle()); }

// Towards our goal, turned a little to the side of the mate.
Ray rayPastGoalCentre(AbsPosition P, float mateY) {
  return Ray(P, dirNormalize(180 + BLOCK_GOAL_RAY_TURN * sign(mateY - P.y)));
}

// Largest distance between the two centres at which the ball counts as being at the opponent: both
// sizes plus a margin.
float ballAtOpponentDist() {
  return configurationData.ballSize + BLOCK_BALL_AT_OPP_MARGIN +
         configurationData.ServerParam::playerSize;
}

}  // namespace

Block::Block() {
  setWhenUpdate(BLOCK_NEVER_UPDATED);
  ballWithOpponent_ = false;
}

// Passes the number on unchecked; getImportantPoint tests isBlockOppNumber() before calling it.
const InterceptionInfo& Block::blockOppInf() const { return situation.oppInf(blockOppNO_); }

int Block::ownCyclesTo(AbsPosition point, float desiredDistance, bool isBodyImportant) const {
  return worldModel.predictNrCyclesToPoint(SELF, 0, point, desiredDistance, isBodyImportant);
}

// This estimate goes through raisedByThird while oppCyclesFrom returns its prediction as it is, so
// the two results are not on the same scale.
int Block::oppCyclesTo(AbsPosition point) const {
  return raisedByThird(
      worldModel.predictNrCyclesToPoint(OPPONENT, blockOppNO_, point, BLOCK_REACH_DIST, true));
}

int Block::oppCyclesFrom(AbsPosition start, AbsPosition point) const {
  return worldModel.predictNrCyclesToPoint(OPPONENT, blockOppNO_, point, BLOCK_REACH_DIST, start,
                                           true);
}

// Either tolerance is enough: a player's size in distance, or an angle capped at
// BLOCK_ON_RAY_DEGREES. Only the distance test also asks for the right direction along the ray.
bool Block::isStandingOnRay(const Ray& ray, AbsPosition next) const {
  const bool onLine = ray.inRightDir(next, 0) &&
                      ray.onRay(next, DistanceNoise(configurationData.ServerParam::playerSize));
  return onLine ||
         ray.onRay(next, DegreeNoise(min(BLOCK_ON_RAY_DEGREES, 2 * ray.allowedDirDiff(next))));
}

// The intersection has to come first because it fills point, which the cycle estimate then reads.
// A false result can therefore still leave point changed.
bool Block::reachesRayAlongBody(const Ray& ray, AbsPosition next, AbsPosition& point) const {
  const Ray myRay(next, worldModel.getMyBodyDir());
  return myRay.intersection(ray, point) &&
         ownCyclesTo(point, BLOCK_BODY_RAY_REACH_DIST, true) < BLOCK_BODY_RAY_CYCLES;
}

// Halfway between the goal centre and one post, so a post 7 m from the centre gives a target 3.5 m
// from it. A home y above 0 with homeSide picks point1; changing either one picks point2, and
// changing both gives point1 again. A home y of exactly 0 counts as the lower side.
AbsPosition Block::goalSideTarget(char UNum, bool homeSide) const {
  const bool upper = formations.getHomePositionForPlayerNO(UNum - 1).y > 0;
  const Segment& goal = configurationData.ourGoal;
  const AbsCoordinates post = (upper == homeSide) ? goal.point1 : goal.point2;
  return AbsPosition((configurationData.ourGoalPoint + post) / 2);
}

// ---------------------------------------------------------------------------
// Plan lifecycle

void Block::initialize(char oppNO) {
  setOppNO(oppNO);
  // Without a valid opponent only the number and its update type have changed; zone, ray and point
  // keep their earlier values.
  if (!isBlockOppNumber()) return;
  initParam(true);
  setBlockRay();
  setBlockPointBlock(blockRay_);
}

void Block::initParam(bool initState) {
  backState_ = 0;
  ballWithOpponent_ = currentBallWithOpponent();
  useOppBody_ = false;
  isBack1_ = false;
  // Must precede the new time stamp, since findBlockState compares the old whenUpdate_ with the
  // current time to tell whether state_ is stale.
  state_ = findBlockState(initState);
  whenUpdate_ = situation.getServerTime();
  // Comes after findBlockState, whose call to getImportantPoint overwrites blockType_ and never
  // yields NO_BLOCK.
  setBlockType();
}

void Block::setOppNO(char oppNO) {
  const int likely = situation.mostProbOpponentToBall;
  const bool likelySeen = isUniformNumber(likely) &&
                          worldModel.getObjectsConfidence(OPPONENT, static_cast<char>(likely)) == 0;
  // A valid number from the caller wins. The likeliest opponent replaces an invalid one only when
  // his confidence is 0; otherwise the invalid number is stored as it is.
  blockOppNO_ = (isUniformNumber(oppNO) || !likelySeen) ? oppNO : static_cast<char>(likely);
  // A number that names no opponent has no record to ask.
  oppNoUpdateType_ = ETC_TYPE;
  if (!isUniformNumber(oppNO)) return;
  const UpdateType t = worldModel.getObjectsUpdateType(OPPONENT, oppNO);
  if (t == UNKNOWN_RECOGNITION || t == SEE) oppNoUpdateType_ = t;
}

void Block::setBlockRay() { blockRay_ = getBlockRay(static_cast<char>(worldModel.getMyUniformNO())); }

bool Block::setBlockPointBlock(Ray blockRay) {
  // Starts from the present point, so a search that leaves its argument alone keeps the old one.
  // The point is stored whatever the result says.
  AbsPosition point = blockPoint_;
  const bool found = getBlockPoint(blockRay, point, true);
  setBlockPoint(point);
  return found;
}

void Block::endBlock() {
  const AbsPosition opp = worldModel.getObjectsAbsPosition(OPPONENT, blockOppNO_);
  // Unlike currentBallWithOpponent, this counts a tackled opponent as having the ball.
  ballWithOpponent_ = isBlockOppNumber() &&
                      opp.dist(worldModel.ballPosition()) <= ballAtOpponentDist();
  whenUpdate_ = situation.getServerTime();
}

void Block::setBlockType() {
  if (blockOppNO_ == 0)
    blockType_ = NO_BLOCK;
  else if ((isBlockOppNumber() && worldModel.isBallKickable(OPPONENT, blockOppNO_)) ||
           currentBallWithOpponent())
    blockType_ = OPPONENT_OWNER;
  else
    blockType_ = GIVER_OWNER;
}

bool Block::currentBallWithOpponent() const {
  if (!isBlockOppNumber()) return false;
  const AbsPosition opp = worldModel.getObjectsAbsPosition(OPPONENT, blockOppNO_);
  return opp.dist(worldModel.ballPosition()) <= ballAtOpponentDist() &&
         !worldModel.isPlayerTackled(OPPONENT, blockOppNO_, BLOCK_TACKLED_CYCLES);
}

// ---------------------------------------------------------------------------
// Important point, zone and ray

AbsPosition Block::getImportantPoint() {
  // The opponent on the ball is met where he will be next cycle; otherwise the point depends on
  // where the ball is going.
  if ((isBlockOppNumber() && worldModel.isBallKickable(OPPONENT, blockOppNO_)) ||
      currentBallWithOpponent()) {
    blockType_ = OPPONENT_OWNER;
    return nextPositionOf(OPPONENT, blockOppNO_);
  }
  blockType_ = GIVER_OWNER;
  if (worldModel.amIGoalie()) {
    // The keeper looks ahead along the ball's path: one cycle if the blocked opponent gets there
    // in one, else the free cycles of the ball up to a cap.
    const int cycles = (isBlockOppNumber() && blockOppInf().cycles == 1)
                           ? 1
                           : min(BLOCK_GOALIE_BALL_CYCLES, static_cast<int>(situation.ballFreeCycles));
    return worldModel.predictObjectsPosAfterNrCycles(BALL, 0, cycles, 0);
  }
  const int likely = situation.mostProbOpponentToBall;
  const InterceptionInfo& inf = situation.oppInf(likely);
  const AbsPosition ball = worldModel.ballPosition();
  const AbsPosition likelyPos =
      worldModel.getObjectsAbsPosition(OPPONENT, static_cast<char>(likely));
  // An interception that is due now, or whose meeting point the ball has already reached,
  // contradicts an opponent who is still far from the ball. The meeting point is then dropped for
  // the blocked opponent's next position.
  const bool ballAtMeetPoint = ball.dist(inf.point) < BLOCK_MEET_POINT_DIST &&
                               nextPositionOf(SELF, 0).dist(inf.point) >= BLOCK_MEET_POINT_DIST;
  if (likelyPos.dist(ball) > BLOCK_AWAY_FROM_BALL_DIST && (ballAtMeetPoint || inf.cycles == 0))
    return nextPositionOf(OPPONENT, blockOppNO_);
  return inf.point;
}

float Block::distToZoneLine(AbsPosition P, float ySide, AbsPosition& projection) const {
  // ySide is 1 or -1 and mirrors the line about the pitch axis. The far end lies a whole pitch
  // width off the axis, beyond the touchline, and only fixes the slope.
  const Line line{Segment(AbsCoordinates(configurationData.ourGoalPoint.x, TACKLE_CORNER_LINE_Y * ySide),
                          AbsCoordinates(0, PITCH_WIDTH * ySide))};
  projection = line.projectPoint(P);
  return line.dist(P);
}

// Zones 3 and 4 lie behind the slanted lines on the positive and negative y side, 2 is upfield and
// 1 is the rest. Near a line a zone is entered only if it is already state_, or if the state is
// stale or being initialised; this stops flicker. With a fresh state_ of 3 and P just across its
// line within the margin, the tests for 3, 2 and 1 all fail and 3 is returned.
char Block::findBlockState(bool initState) {
  const AbsPosition P = getImportantPoint();
  AbsPosition i1, i2;
  const float d1 = distToZoneLine(P, 1, i1);
  const float d2 = distToZoneLine(P, -1, i2);
  // A stamp of 100 still holds at time 101 and is stale at 102.
  const bool stale = situation.getServerTime() - whenUpdate_ > 1;
  auto isFree = [&](char zone) { return state_ == zone || stale || initState; };
  const float margin = BLOCK_ZONE_HYSTERESIS;
  const bool clearOfBoth = d1 > margin && d2 > margin;
  if (P.y < 0 && P.x < i2.x && (d2 > margin || isFree(4))) return 4;
  if (P.y > 0 && P.x < i1.x && (d1 > margin || isFree(3))) return 3;
  if (P.x >= configurationData.ourGoalPoint.x + BLOCK_UPPER_FIELD_DEPTH && (clearOfBoth || isFree(2)))
    return 2;
  if (clearOfBoth || isFree(1)) return 1;
  return state_;
}

Ray Block::findBestRayInState_12(char /*state*/, AbsPosition P, char UNum) {
  const bool me = UNum == worldModel.getMyUniformNO() && !worldModel.amIGoalie();
  const bool known = worldModel.isPlayerBodyDirSetCorrect(OPPONENT, blockOppNO_);
  const float body = worldModel.getPlayerBodyDir(OPPONENT, blockOppNO_);
  const bool bodyAway = !known || std::fabs(body) > 90;
  const bool inFrontOfGoal =
      configurationData.ourPenaltyArea.isWithin(P) && std::fabs(P.y) < BLOCK_GOAL_FRONT_Y;
  if (me && bodyAway && (inFrontOfGoal || (P.x > BLOCK_FAR_X && P.y < BLOCK_FAR_SIDE_Y)))
    return Ray(P, 180.0f);
  // The opponent faces away from our goal, so the ray goes straight to the side he is turned to: a
  // body direction of 40 gives 90, and -40 gives -90.
  if (me && blockType_ == OPPONENT_OWNER && known && std::fabs(body) <= 90)
    return Ray(P, static_cast<float>(sign(body) * 90));
  const AbsPosition goal = configurationData.ourGoalPoint;
  const AbsPosition mate = worldModel.getObjectsAbsPosition(TEAMMATE, UNum);
  switch (formations.getPlayerType(UNum - 1)) {
    case PT_GOALKEEPER:
      return rayTowards(P, defensivePositionForGoalie_);
    case PT_DEFENDER_SWEEPER:
    case PT_MIDFIELDER_CENTER:
      if (P.x < BLOCK_DEEP_X && std::fabs(P.y) <= BLOCK_GOAL_FRONT_Y) return rayPastGoalCentre(P, mate.y);
      return rayTowards(P, goal);
    case PT_DEFENDER_WING:
    case PT_MIDFIELDER_WING: {
      AbsPosition target = goalSideTarget(UNum, true);
      // Our goalkeeper is taken to be number 1.
      const float keeperY = static_cast<float>(worldModel.getObjectsAbsPosition(TEAMMATE, 1).y);
      const float mateNextY = static_cast<float>(mateNextPosition(UNum).y);
      // Captures target by reference, so the second call below measures against the goal centre if
      // the first one moved the target there. With target y 3.5, keeper y 4 and mate y 1, the
      // first call holds (0.5 against 3.5); against a centre at y 0 the second fails (4 against
      // 2), and the ray may then pass the centre.
      auto keeperCoversTarget = [&]() {
        return std::fabs(keeperY - target.y) <= std::fabs(mateNextY - target.y) + 1;
      };
      if (std::fabs(P.y) < BLOCK_WING_GOAL_Y && P.x < BLOCK_DEEP_X && keeperCoversTarget())
        target = goal;
      if (P.x < BLOCK_DEEP_X && std::fabs(P.y) < BLOCK_GOAL_FRONT_Y && !keeperCoversTarget())
        return rayPastGoalCentre(P, mate.y);
      return rayTowards(P, target);
    }
    default:
      return Ray(P, 0.0f);
  }
}

// Differs from the ray for zones 1 and 2 in that wing players keep their home-side target whatever
// the keeper does, and all remaining types aim at the goal centre.
Ray Block::findBestRayInState_34(char /*state*/, AbsPosition P, char UNum) {
  const bool me = UNum == worldModel.getMyUniformNO() && !worldModel.amIGoalie();
  const bool known = worldModel.isPlayerBodyDirSetCorrect(OPPONENT, blockOppNO_);
  const float body = worldModel.getPlayerBodyDir(OPPONENT, blockOppNO_);
  if (me && (!known || std::fabs(body) > 90) && P.x > BLOCK_FAR_X && P.y < BLOCK_FAR_SIDE_Y)
    return Ray(P, 180.0f);
  if (me && blockType_ == OPPONENT_OWNER && known && std::fabs(body) <= 90)
    return Ray(P, static_cast<float>(sign(body) * 90));
  switch (formations.getPlayerType(UNum - 1)) {
    case PT_GOALKEEPER:
      return rayTowards(P, defensivePositionForGoalie_);
    case PT_DEFENDER_WING:
    case PT_MIDFIELDER_WING:
      return rayTowards(P, goalSideTarget(UNum, true));
    default:
      return rayTowards(P, configurationData.ourGoalPoint);
  }
}

Ray Block::getBlockRay(char UNum) {
  const AbsPosition P = getImportantPoint();
  // The zone is used for this ray only; state_ is not updated here.
  const char zone = findBlockState(false);
  if (zone == 1 || zone == 2) return findBestRayInState_12(zone, P, UNum);
  return findBestRayInState_34(zone, P, UNum);
}

void Block::initializeInEvreyCycle(char oppNO) {
  const int likely = situation.mostProbOpponentToBall;
  if (!isUniformNumber(oppNO) && isUniformNumber(likely) &&
      worldModel.getObjectsConfidence(OPPONENT, static_cast<char>(likely)) == 0)
    oppNO = static_cast<char>(likely);
  if (!worldModel.amIGoalie()) {
    defensivePositionForGoalie_ = AbsCoordinates(BLOCK_FIELD_DEFENSIVE_X, 0);
  } else {
    float goalieDistFromGoal = 0, bodyDir = 0;
    getGoalieDefensivePosition(oppNO, goalieDistFromGoal, bodyDir, defensivePositionForGoalie_,
                               blockOppNO_, true);
  }
  // A player already between the keeper's point and P on the keeper's side
  // takes the keeper's point level with himself.
  const AbsPosition Q = nextPositionOf(SELF, 0);
  const AbsPosition P = getImportantPoint();
  // A reference, so the assignment below moves the member itself, and only in y. With P.y 6, Q.y 3
  // and d.y 2, d.y becomes 3, provided 6 and the gap of 1 are below their limits.
  AbsPosition& d = defensivePositionForGoalie_;
  if (sign(P.y) == sign(Q.y) && std::fabs(Q.y) < std::fabs(P.y) &&
      std::fabs(P.y) < GOALIE_LINE_HALF_Y && std::fabs(d.y) < std::fabs(Q.y) &&
      std::fabs(Q.y - d.y) < BLOCK_KEEPER_LEVEL_DIST)
    d.y = Q.y;
}
