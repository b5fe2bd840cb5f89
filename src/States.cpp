#include "States.h"

#include <cmath>
#include <cstring>
#include <ostream>

#include "Utility.h"

namespace {

const int GRID_MAX_X = GRID_MIN_X + FIELD_ROW - 1;  // lower-left corner of the last cell
const int GRID_MAX_Y = GRID_MIN_Y + FIELD_COL - 1;

// The cell index of a coordinate, -1 off the grid (also for values that are
// not numbers).
int cellIndex(double v, int gridMin, int size) {
  double i = std::floor(v) - gridMin;
  if (!(i >= 0 && i < size)) return -1;
  return static_cast<int>(i);
}

// The whole-number range [from, to] of a scan, cut to [lo, hi]; false when
// nothing is left (also for values that are not numbers).
bool scanRange(double from, double to, int lo, int hi, int& first, int& last) {
  from = from < lo ? lo : from;
  to = to > hi ? hi : to;
  if (!(from <= to)) return false;
  first = static_cast<int>(from);
  last = static_cast<int>(std::floor(to));
  return true;
}

// Whether the edge from a down to b takes part in the crossing at height y.
bool bracketsHeight(const AbsCoordinates& a, const AbsCoordinates& b, float y) {
  return a.y + EPSILON >= y && y >= b.y - EPSILON;
}

// x where the horizontal line at y crosses the edge from a to b on line.
float crossingX(const AbsCoordinates& a, const AbsCoordinates& b, const Line& line, float y,
                bool wantLeft) {
  // A level edge has no single crossing: its outer end bounds the row.
  if (std::fabs(a.y - b.y) < EPSILON) return static_cast<float>(wantLeft ? min(a.x, b.x) : max(a.x, b.x));
  return line.getX(y);
}

// x where the horizontal line at y crosses the chain: on its first edge
// whose ends bracket y.
bool chainX(const List& chain, float y, bool wantLeft, float& x) {
  for (const PNode* n = chain.first(); n && n->pointer; n = n->pointer) {
    const AbsCoordinates& a = n->point;
    const AbsCoordinates& b = n->pointer->point;
    if (!bracketsHeight(a, b, y)) continue;
    x = crossingX(a, b, Line(Segment(a, b)), y, wantLeft);
    return true;
  }
  return false;
}

// The same on a prepared chain, whose edges have their lines already.
bool chainX(const ConvexRows::Edge* edges, int count, float y, bool wantLeft, float& x) {
  for (int k = 0; k < count; k++) {
    const Segment& e = edges[k].segment;
    if (!bracketsHeight(e.point1, e.point2, y)) continue;
    x = crossingX(e.point1, e.point2, edges[k].line, y, wantLeft);
    return true;
  }
  return false;
}

bool xThresholds(const ConvexRows& rows, float y, float& minX, float& maxX) {
  int leftCount = 0, rightCount = 0;
  const ConvexRows::Edge* left = rows.leftChain(leftCount);
  const ConvexRows::Edge* right = rows.rightChain(rightCount);
  return chainX(left, leftCount, y, true, minX) && chainX(right, rightCount, y, false, maxX);
}

}  // namespace

States::States()
    : currentTime_(0),
      myViewWidth_(NORMAL_VIEW_DEGREES),
      myNextViewWidth_(NORMAL_VIEW_DEGREES),
      myHeadDir_(0),
      myNextHeadDir_(0),
      myNextBodyDir_(0),
      myBodyDir_(0) {
  for (auto& column : stateMatrix_)
    for (int& cell : column) cell = NEVER_SEEN;
}

// ---------------------------------------------------------------------------
// The grid

int States::getState(double x, double y) const {
  // Off the grid nothing was ever stamped: a neighbouring cell's stamp would
  // claim a ball beyond the goal line had been in view.
  return getStateMatrix(cellIndex(x, GRID_MIN_X, FIELD_ROW), cellIndex(y, GRID_MIN_Y, FIELD_COL));
}

int States::getStateMatrix(int i, int j) const {
  if (i < 0 || i >= FIELD_ROW || j < 0 || j >= FIELD_COL) return NEVER_SEEN;
  return stateMatrix_[i][j];
}

int States::updateSeenStates(int visibleDist) {
  if (!std::isfinite(myHeadDir_)) return 0;
  int head = static_cast<int>(myHeadDir_);
  int half = myViewWidth_ / 2;
  convexSector_.createConvex(myPosition_, visibleDist, dirNormalize(head - half),
                             dirNormalize(head + half));
  markStatesInSector(convexSector_, Circle(myPosition_, visibleDist), true);
  updateVisibleArea();
  return 1;
}

int States::updateVisibleArea() {
  double px = myPosition_.x, py = myPosition_.y;
  int x0, x1, y0, y1;
  if (!scanRange(std::ceil(px - NEAR_AREA_RADIUS), std::floor(px + NEAR_AREA_RADIUS) + 1,
                 GRID_MIN_X, GRID_MAX_X, x0, x1) ||
      !scanRange(std::ceil(py - NEAR_AREA_RADIUS), std::floor(py + NEAR_AREA_RADIUS) + 1,
                 GRID_MIN_Y, GRID_MAX_Y, y0, y1))
    return 0;
  Circle near(myPosition_, NEAR_AREA_RADIUS);
  for (int x = x0; x <= x1; x++)
    for (int y = y0; y <= y1; y++)
      if (near.isInside(AbsCoordinates(x, y)) && near.isInside(AbsCoordinates(x + 1, y + 1)))
        stateMatrix_[x - GRID_MIN_X][y - GRID_MIN_Y] = currentTime_;
  return 1;
}

int States::markStatesInSector(const Convex& wedge, const Circle& circle, bool mark) {
  // No rows until the wedge gives its own.
  float minY = NAN, maxY = NAN;
  int y0, y1;
  if (wedge.isEmpty() || !extractYThersholds(minY, maxY, wedge) ||
      !scanRange(std::ceil(minY), maxY, GRID_MIN_Y, GRID_MAX_Y, y0, y1))
    return 0;
  // A corner is shared by four cells: each is tested once, for the two rows
  // of corners a row of cells needs (-1: not tested yet).
  signed char inSector[2][FIELD_ROW + 1];
  std::memset(inSector, -1, sizeof(inSector));
  const ConvexRows rows(wedge);
  ConvexRows::Row corners[2];
  rows.atHeight(y0, corners[y0 & 1]);
  rows.atHeight(y0 + 1, corners[(y0 + 1) & 1]);
  auto inside = [&](int x, int y) {
    signed char& known = inSector[y & 1][x - GRID_MIN_X];
    if (known < 0) {
      // The same test as isWithinSector, with the wedge's edges prepared.
      const AbsCoordinates p(x, y);
      known = circle.isInside(p) && rows.isWithinRect(corners[y & 1], p) ? 1 : 0;
    }
    return known == 1;
  };
  auto rowEnds = [&](float y, float& minX, float& maxX) {
    return rows.prepared() ? xThresholds(rows, y, minX, maxX)
                           : extractXThersholds(minX, maxX, wedge, y) != 0;
  };
  int sum = 0;
  for (int y = y0; y <= y1; y++) {
    // The upper row of corners is new; the lower one was the row before's upper.
    if (y > y0) {
      std::memset(inSector[(y + 1) & 1], -1, sizeof(inSector[0]));
      rows.atHeight(y + 1, corners[(y + 1) & 1]);
    }
    float minX, maxX;
    int x0, x1;
    if (!rowEnds(y, minX, maxX) ||
        !scanRange(std::ceil(minX - 0.5), maxX, GRID_MIN_X, GRID_MAX_X, x0, x1))
      continue;
    for (int x = x0; x <= x1; x++) {
      bool corner = inside(x, y);
      bool full = corner && inside(x + 1, y + 1);
      int& cell = stateMatrix_[x - GRID_MIN_X][y - GRID_MIN_Y];
      if (mark) {
        if (full) cell = currentTime_;
        continue;
      }
      int staleness = currentTime_ - cell;
      if (full) sum += staleness;
      if (corner && (inside(x + 1, y) || inside(x, y + 1))) sum += staleness;
    }
  }
  return mark ? 0 : sum;
}

bool States::isWithinSector(const Convex& wedge, const Circle& circle, AbsCoordinates p) const {
  // The circle test is the cheaper: it goes first.
  return circle.isInside(p) && wedge.isWithinRect(p);
}

int States::extractYThersholds(float& minY, float& maxY, const Convex& wedge) const {
  const PNode* left = wedge.leftPointList.first();
  const PNode* right = wedge.rightPointList.first();
  if (!left || !right) return 0;
  maxY = static_cast<float>(left->point.y);
  while (left->pointer) left = left->pointer;
  while (right->pointer) right = right->pointer;
  minY = static_cast<float>(min(left->point.y, right->point.y));
  return 1;
}

int States::extractXThersholds(float& minX, float& maxX, const Convex& wedge, float y) const {
  return chainX(wedge.leftPointList, y, true, minX) && chainX(wedge.rightPointList, y, false, maxX);
}

// ---------------------------------------------------------------------------
// Look sectors

int States::sectorDirNormalize(int s) const {
  if (s > SECTOR_NUM - 1) return s - SECTOR_NUM;
  if (s < 0) return s + SECTOR_NUM;
  return s;
}

int States::sectorsForward(int a, int b) const {
  return ((b - a) % SECTOR_NUM + SECTOR_NUM) % SECTOR_NUM;
}

int States::getSectorForDir(float d) const {
  // A direction out of range (or not a number) would index past the table.
  d = std::isfinite(d) ? dirNormalize(d) : 0;
  return sectorDirNormalize(static_cast<int>(std::floor(d / SECTOR_DEGREES)) + SECTOR_NUM / 2);
}

int States::getSectorForPoint(AbsPosition p) const {
  return getSectorForDir((p - myNextPosition_).angle());
}

int States::maxVisibleSector() const {
  return sectorDirNormalize(getSectorForDir(myNextBodyDir_) + getViewWidthSize() / 2 +
                            NECK_REACH_SECTORS);
}

int States::minVisibleSector() const {
  return sectorDirNormalize(getSectorForDir(myNextBodyDir_) - getViewWidthSize() / 2 -
                            NECK_REACH_SECTORS);
}

int States::getMaxSector(int start, int first, int second) const {
  // The walk leaves start before it looks: with a wide view both ends of the
  // reachable range are one sector, and start may be it.
  int s = start;
  for (int step = 0; step < SECTOR_NUM; step++) {
    s = sectorDirNormalize(s + 1);
    if (s == first || s == second) return s;
  }
  return second;
}

int States::getMinSector(int start, int minVisible, int count) const {
  return sectorsForward(minVisible, start) < count ? start : minVisible;
}

bool States::isPointVisible(AbsPosition p) const {
  return sectorsForward(minVisibleSector(), getSectorForPoint(p)) <
         getViewWidthSize() + 2 * NECK_REACH_SECTORS;
}

int States::getWeightForSector(short s, int visibleDist) {
  if (s < 0 || s >= SECTOR_NUM) return 0;
  Convex wedge;
  wedge.createConvex(myPosition_, visibleDist, SECTOR_DEGREES * s - 180.0f,
                     SECTOR_DEGREES * (s + 1) - 180.0f);
  int weight = markStatesInSector(wedge, Circle(myNextPosition_, visibleDist), false);
  sectorMatrix_[s].setWeight(weight);
  return weight;
}

int States::bestWindow(int first, int length, int visibleDist) {
  int w = getViewWidthSize();
  if (w < 1) return INFINIT;
  // A range shorter than the view (a point at the edge of the neck's reach)
  // has only its first window; a walk to an end before the start would run
  // round the whole circle.
  int windows = max(length - w + 1, 1);
  for (int k = 0; k < min(windows + w - 1, SECTOR_NUM); k++)
    getWeightForSector(static_cast<short>(sectorDirNormalize(first + k)), visibleDist);
  int bestStart = first, bestSum = 0;
  for (int k = 0; k < windows; k++) {
    int start = sectorDirNormalize(first + k), sum = 0;
    for (int j = 0; j < w; j++) sum += sectorMatrix_[(start + j) % SECTOR_NUM].getWeight();
    if (k == 0 || sum > bestSum) {
      bestStart = start;
      bestSum = sum;
    }
  }
  return bestStart + w / 2;
}

int States::bestWindowAround(int a, int b, int visibleDist) {
  int w = getViewWidthSize();
  int lo = sectorDirNormalize(b - w + 2);
  int hi = sectorDirNormalize(a + w - 2);
  int first = getMinSector(lo, minVisibleSector(), w + 2 * NECK_REACH_SECTORS);
  int last = getMaxSector(first, hi, maxVisibleSector());
  return bestWindow(first, sectorsForward(first, last) + 1, visibleDist);
}

int States::getBestSectors(int visibleDist) {
  int first = minVisibleSector(), last = maxVisibleSector();
  // With a wide view both ends are the sector behind the body: the windows
  // run all the way round to it.
  int length = first == last ? SECTOR_NUM + 1 : sectorsForward(first, last) + 1;
  return bestWindow(first, length, visibleDist);
}

int States::getBestSectors(AbsPosition p, int visibleDist) {
  if (!isPointVisible(p)) return INFINIT;
  int s = getSectorForPoint(p);
  return bestWindowAround(s, s, visibleDist);
}

int States::getBestSectors(AbsPosition p1, AbsPosition p2, int visibleDist) {
  if (!isPointVisible(p1) || !isPointVisible(p2)) return INFINIT;
  int s1 = getSectorForPoint(p1), s2 = getSectorForPoint(p2), w = getViewWidthSize();
  if (sectorsForward(s1, s2) <= w) return bestWindowAround(s1, s2, visibleDist);
  if (sectorsForward(s2, s1) <= w) return bestWindowAround(s2, s1, visibleDist);
  return INFINIT;
}

float States::directionOf(int window) const {
  if (window == INFINIT) return INFINIT;
  return std::round(dirNormalize(static_cast<float>(SECTOR_DEGREES * window - 180)));
}

float States::getSeeDirection() { return directionOf(getBestSectors(LOOK_VISIBLE_DIST)); }

float States::getSeeDirection(AbsCoordinates p) {
  return directionOf(getBestSectors(AbsPosition(p), LOOK_VISIBLE_DIST));
}

float States::getSeeDirection(AbsCoordinates p1, AbsCoordinates p2) {
  return directionOf(getBestSectors(AbsPosition(p1), AbsPosition(p2), LOOK_VISIBLE_DIST));
}

int States::showStatesMatrix(std::ostream& os) const {
  for (int j = 0; j < FIELD_COL; j++) {
    for (int i = 0; i < FIELD_ROW; i++) os << stateMatrix_[i][j];
    os << '\n';
  }
  os << "\n\n";
  return 1;
}
