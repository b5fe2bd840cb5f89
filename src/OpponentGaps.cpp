#include "OpponentGaps.h"

#include <cmath>

#include "BasicSkills.h"
#include "ConfigurationData.h"
#include "Formations.h"
#include "Utility.h"
#include "WorldModel.h"

namespace {

// The directions of the opponents near the base position, and where their
// goalkeeper stands whatever his distance.
struct NearOpponents {
  float dirs[MAX_TEAM_AGENTS];
  int count = 0;
  bool goalieSeen = false;
  float goalieDir = 0;
  float goalieDist = 0;
};

void collectNearOpponents(AbsPosition base, float desiredDist, NearOpponents& near) {
  for (int no = 1; no < MAX_TEAM_AGENTS; no++) {
    if (worldModel.getObjectsConfidence(OPPONENT, static_cast<char>(no)) < RECENTLY_SEEN_CONF)
      continue;
    AbsPosition p = worldModel.getObjectsAbsPosition(OPPONENT, static_cast<char>(no));
    float dir = (p - base).angle();
    float dist = base.dist(p);
    if (dist < desiredDist) near.dirs[near.count++] = dir;
    if (worldModel.isOpponentPlayerGoalie(static_cast<short>(no))) {
      near.goalieSeen = true;
      near.goalieDir = dir;
      near.goalieDist = dist;
    }
  }
}

// In front of their goal the gap is sought on the far side of their
// goalkeeper only: a shot past his near side is the one he saves.
void keepFarSideOfGoalie(AbsPosition base, const NearOpponents& near, float desiredDist,
                         float& angleMin, float& angleMax) {
  if (!near.goalieSeen || near.goalieDist >= desiredDist) return;
  float half = configurationData.pitchLength / 2;
  if (!(base.x > half / 2 && base.x < half)) return;
  if (base.y < 0) {
    float bound = near.goalieDir + GAP_GOALIE_MARGIN;
    if (bound > angleMin && bound < angleMax) angleMin = bound;
  } else {
    float bound = near.goalieDir - GAP_GOALIE_MARGIN;
    if (bound > angleMin && bound < angleMax) angleMax = bound;
  }
}

// How far the collected direction nearest to the bound lies from it. The
// scan runs from the largest direction and keeps the first of equals.
float nearestDirOffset(const NearOpponents& near, float bound) {
  float best = std::fabs(near.dirs[near.count - 1] - bound);
  for (int i = near.count - 2; i >= 0; i--) {
    float d = std::fabs(near.dirs[i] - bound);
    if (d < best) best = d;
  }
  return best;
}

}  // namespace

float getDirectionOfWidestAngleBetweenOpponent(AbsPosition basicPosition, float angleMin,
                                               float angleMax, float desiredDistanceance,
                                               float* angLargest) {
  NearOpponents near;
  collectNearOpponents(basicPosition, desiredDistanceance, near);
  insertionSort(near.dirs, near.count);
  if (near.count == 0) {
    if (angLargest) *angLargest = angleMax - angleMin;
    return dirNormalize((angleMin + angleMax) / 2);
  }

  keepFarSideOfGoalie(basicPosition, near, desiredDistanceance, angleMin, angleMax);

  // The edges of the range count as gaps twice as wide as the distance to
  // the nearest opponent beyond them, so an edge next to an opponent is no
  // better than a gap between two.
  float pMin = angleMin - nearestDirOffset(near, angleMin);
  float pMax = angleMax + nearestDirOffset(near, angleMax);

  float values[MAX_TEAM_AGENTS + 1];
  int n = 0;
  for (int i = 0; i < near.count; i++)
    if (near.dirs[i] > angleMin && near.dirs[i] < angleMax)
      values[n++] = changeRangeAngle(near.dirs[i] - pMin);
  if (n == 0) {
    if (angLargest) *angLargest = angleMax - angleMin;
    return (angleMin + angleMax) / 2;
  }
  values[n++] = changeRangeAngle(pMax - pMin);
  insertionSort(values, n);

  // From the top down; a lower gap must be strictly wider to win.
  float lo = values[n - 2];
  float hi = values[n - 1];
  for (int i = n - 3; i >= 0; i--) {
    if (values[i + 1] - values[i] > hi - lo) {
      lo = values[i];
      hi = values[i + 1];
    }
  }
  if (values[0] > hi - lo) {
    lo = 0;
    hi = values[0];
  }
  if (angLargest) *angLargest = hi - lo;
  return pMin + (lo + hi) / 2;
}

bool isOpponentOnThroughPassLine(AbsPosition endPoint) {
  Segment pass(worldModel.ballPosition(), endPoint);
  Line line(pass);
  for (int no = 1; no < MAX_TEAM_AGENTS; no++) {
    if (worldModel.getObjectsConfidence(OPPONENT, static_cast<char>(no)) < GOOD_CONF) continue;
    AbsPosition p = worldModel.getObjectsAbsPosition(OPPONENT, static_cast<char>(no));
    // The distance first: a pass of no length has a degenerate line that
    // is nowhere near anybody.
    if (line.dist(p) < THROUGH_PASS_LINE_DIST && line.isBetween(p, pass)) return true;
  }
  return false;
}

bool isOpponentOnPassLine(AbsPosition) { return false; }

namespace {

// Near our goal a defender leaves little room to an opponent, at the
// half-way line and beyond as much as his post allows; in between the room
// grows linearly.
float freeSpaceAt(float x, float nearOwnGoal, float atHalfway) {
  if (x > 0) return atHalfway;
  if (x < FREE_SPACE_OWN_GOAL_X) return nearOwnGoal;
  return nearOwnGoal + (atHalfway - nearOwnGoal) * (x - FREE_SPACE_OWN_GOAL_X) /
                           -FREE_SPACE_OWN_GOAL_X;
}

}  // namespace

float BasicSkills::getDefenderFreeSpace(short NO) {
  if (!isUniformNumber(NO)) return DEFAULT_FREE_SPACE;
  float x = static_cast<float>(worldModel.getStrategicPosition(static_cast<char>(NO)).x);
  switch (formations.getPlayerType(NO - 1)) {
    case PT_DEFENDER_SWEEPER:
      return freeSpaceAt(x, SWEEPER_FREE_SPACE_NEAR, SWEEPER_FREE_SPACE_FAR);
    case PT_DEFENDER_WING:
      return freeSpaceAt(x, WING_FREE_SPACE_NEAR, WING_FREE_SPACE_FAR);
    default:
      return DEFAULT_FREE_SPACE;
  }
}

float BasicSkills::getDefenderFreeSpace() {
  return getDefenderFreeSpace(worldModel.getMyUniformNO());
}
