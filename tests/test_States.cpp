#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <sstream>
#include <string>

#include "Includes.h"
#include "States.h"
#include "Utility.h"

namespace {

using Pt = AbsCoordinates;

// A circular sector by plain trigonometry: directions from apex running
// counter-clockwise from `from` over `span` degrees, no farther from the apex
// along the middle direction than r (the polygon cover's far edge), and
// within r of centre.
struct RefSector {
  Pt apex;
  double from;
  double span;
  double r;
  Pt centre;

  bool contains(double x, double y) const {
    double dx = x - apex.x, dy = y - apex.y;
    double off = std::fmod(std::atan2(dy, dx) * 180 / M_PI - from + 720, 360);
    double mid = (from + span / 2) * M_PI / 180;
    double along = dx * std::cos(mid) + dy * std::sin(mid);
    return off > 0 && off < span && along < r && std::hypot(x - centre.x, y - centre.y) < r;
  }
};

bool nearArea(const Pt& me, int x, int y) {
  return std::hypot(x - me.x, y - me.y) < NEAR_AREA_RADIUS &&
         std::hypot(x + 1 - me.x, y + 1 - me.y) < NEAR_AREA_RADIUS;
}

class StatesTest : public ::testing::Test {
 protected:
  std::unique_ptr<States> s = std::make_unique<States>();

  // The pose at the last see and after the command are the same.
  void place(Pt pos, float head, int view, int time) {
    s->myPosition_ = pos;
    s->myNextPosition_ = pos;
    s->myHeadDir_ = s->myNextHeadDir_ = head;
    s->myBodyDir_ = s->myNextBodyDir_ = head;
    s->myViewWidth_ = s->myNextViewWidth_ = view;
    s->currentTime_ = time;
  }
  int& cell(int x, int y) { return s->stateMatrix_[x - GRID_MIN_X][y - GRID_MIN_Y]; }
  void fillGrid(int value) {
    for (int x = GRID_MIN_X; x < GRID_MIN_X + FIELD_ROW; x++)
      for (int y = GRID_MIN_Y; y < GRID_MIN_Y + FIELD_COL; y++) cell(x, y) = value;
  }
  // Cells never seen around a point: a patch of the field out of view.
  void staleBlob(Pt centre, double radius) {
    for (int x = GRID_MIN_X; x < GRID_MIN_X + FIELD_ROW; x++)
      for (int y = GRID_MIN_Y; y < GRID_MIN_Y + FIELD_COL; y++)
        if (std::hypot(x + 0.5 - centre.x, y + 0.5 - centre.y) < radius) cell(x, y) = 0;
  }
};

Pt towards(Pt from, float deg, float dist) {
  return Pt(from.x + dist * std::cos(deg * M_PI / 180), from.y + dist * std::sin(deg * M_PI / 180));
}

// Whether a view of `width` degrees with the head at `head` shows direction d.
bool inView(float head, int width, float d) {
  return std::fabs(dirNormalize(d - head)) <= width / 2.0;
}

TEST_F(StatesTest, StampingMarksTheViewConeAndTheNearArea) {
  struct {
    Pt pos;
    float head;
    int view;
  } poses[] = {
      {Pt(10.37f, -5.21f), 33, 90},
      {Pt(-20.63f, 4.42f), -170.6f, 45},  // through 180; the head's whole part counts
      {Pt(0.29f, 0.77f), -90, 180},       // a half-plane facing -y
      {Pt(0.29f, 0.77f), 90, 180},
      {Pt(40.18f, 20.55f), 12, 180},  // cut by the grid's edges
  };
  for (const auto& p : poses) {
    s = std::make_unique<States>();
    place(p.pos, p.head, p.view, 57);
    ASSERT_EQ(s->updateSeenStates(20), 1);
    int head = static_cast<int>(p.head);
    int half = p.view / 2;  // 22 for a narrow view
    RefSector view{p.pos, static_cast<double>(head - half), 2.0 * half, 20, p.pos};
    int stamped = 0, wrong = 0;
    for (int x = GRID_MIN_X; x < GRID_MIN_X + FIELD_ROW; x++)
      for (int y = GRID_MIN_Y; y < GRID_MIN_Y + FIELD_COL; y++) {
        bool want = (view.contains(x, y) && view.contains(x + 1, y + 1)) || nearArea(p.pos, x, y);
        bool got = cell(x, y) == 57;
        if (!got) {
          EXPECT_EQ(cell(x, y), 0);
        }
        stamped += got;
        if (got != want) wrong++;
        EXPECT_EQ(got, want) << "cell " << x << "," << y << " head " << p.head << " view "
                             << p.view;
        if (wrong > 3) return;
      }
    EXPECT_GT(stamped, p.view) << p.head;
    // Straight ahead 10 m is seen, 10 m behind only when the view is wide.
    Pt ahead = towards(p.pos, head, 10), behind = towards(p.pos, head + 180.0f, 10);
    if (std::fabs(ahead.x) < 50 && std::fabs(ahead.y) < 32) {
      EXPECT_EQ(s->getState(ahead), 57);
    }
    EXPECT_EQ(s->getState(behind), 0);
  }
}

TEST_F(StatesTest, LaterStampsKeepOlderCyclesOutOfView) {
  Pt me(0.41f, 0.33f);
  place(me, 0, 90, 5);
  s->updateSeenStates(20);
  place(me, 180, 90, 9);
  s->updateSeenStates(20);
  EXPECT_EQ(s->getState(towards(me, 0, 10)), 5);
  EXPECT_EQ(s->getState(towards(me, 180, 10)), 9);
  EXPECT_EQ(s->getState(towards(me, 0, 1.2f)), 9);  // the near area counts every time
  EXPECT_EQ(s->getState(towards(me, 90, 10)), 0);
  EXPECT_EQ(s->getState(towards(me, 0, 25)), 0);  // beyond the stamping radius
}

TEST_F(StatesTest, PointsOffTheGrid) {
  cell(51, 0) = 11;  // the last cell before the goal line
  cell(-53, 0) = 12;
  cell(0, 33) = 13;
  cell(51, -34) = 14;
  struct {
    double x, y;
    int want;
  } cases[] = {
      // The grid's edge cells answer their own stamps.
      {51.5, 0.5, 11}, {51.99, 0.5, 11}, {-53, 0.5, 12}, {0.5, 33.9, 13}, {51.5, -34, 14},
      // Off the grid nothing was ever seen: the strip before the goal line,
      // a ball beyond it or past a touch line, points that are not numbers.
      {52, 0.5, NEVER_SEEN}, {52.2, 0.5, NEVER_SEEN}, {54.5, 0.5, NEVER_SEEN},
      {-53.01, 0.5, NEVER_SEEN}, {-60, 0.5, NEVER_SEEN}, {0.5, 34, NEVER_SEEN},
      {0.5, 40, NEVER_SEEN}, {51.5, -34.5, NEVER_SEEN}, {1e30, -1e30, NEVER_SEEN},
      {NAN, 0.5, NEVER_SEEN}, {0.5, NAN, NEVER_SEEN},
  };
  for (const auto& c : cases) EXPECT_EQ(s->getState(c.x, c.y), c.want) << c.x << "," << c.y;
  EXPECT_EQ(s->getStateMatrix(105, 0), NEVER_SEEN);
  EXPECT_EQ(s->getStateMatrix(-1, 0), NEVER_SEEN);
  EXPECT_EQ(s->getStateMatrix(0, 68), NEVER_SEEN);

  // Stamping at the field's corner, far off it or from a broken pose writes
  // nothing outside the grid.
  s = std::make_unique<States>();
  place(Pt(52.4f, 33.9f), 45, 180, 3);
  s->updateSeenStates(20);
  EXPECT_EQ(s->getState(51.5, 33.5), 3);
  place(Pt(1000, 1000), 0, 180, 4);
  s->updateSeenStates(20);
  place(Pt(NAN, 0), 0, 180, 5);
  s->updateSeenStates(20);
  place(Pt(0, 0), NAN, 90, 6);
  s->updateSeenStates(20);
  for (int x = GRID_MIN_X; x < GRID_MIN_X + FIELD_ROW; x++)
    for (int y = GRID_MIN_Y; y < GRID_MIN_Y + FIELD_COL; y++) ASSERT_LT(cell(x, y), 4);
}

TEST_F(StatesTest, SectorWeightIsTheStalenessOfItsCells) {
  // Arbitrary stamps, and a command that moves the player: the wedge starts
  // at the position of the see, the circle at the position after the command.
  for (int x = GRID_MIN_X; x < GRID_MIN_X + FIELD_ROW; x++)
    for (int y = GRID_MIN_Y; y < GRID_MIN_Y + FIELD_COL; y++)
      cell(x, y) = ((x + 53) * 7 + (y + 34) * 3) % 40;
  place(Pt(0.37f, 0.21f), 0, 90, 40);
  s->myNextPosition_ = Pt(1.13f, 0.64f);
  for (short sec : {0, 5, 17, 18, 26, 35}) {
    RefSector wedge{s->myPosition_, sec * 10.0 - 180, 10, 15, s->myNextPosition_};
    int want = 0;
    for (int x = GRID_MIN_X; x < GRID_MIN_X + FIELD_ROW; x++)
      for (int y = GRID_MIN_Y; y < GRID_MIN_Y + FIELD_COL; y++) {
        bool corner = wedge.contains(x, y);
        int age = 40 - cell(x, y);
        if (corner && wedge.contains(x + 1, y + 1)) want += age;
        if (corner && (wedge.contains(x + 1, y) || wedge.contains(x, y + 1))) want += age;
      }
    EXPECT_GT(want, 0);
    EXPECT_EQ(s->getWeightForSector(sec, 15), want) << "sector " << sec;
    EXPECT_EQ(s->sectorMatrix_[sec].getWeight(), want);
  }

  // Never seen: the current cycle for each cell, twice for inner ones.
  s = std::make_unique<States>();
  place(Pt(0.37f, 0.21f), 0, 90, 40);
  int never = s->getWeightForSector(18, 15);
  EXPECT_EQ(never % 40, 0);
  EXPECT_GT(never, 40 * 15);
  // Sectors off the circle weigh nothing, though every cell is stale.
  EXPECT_EQ(s->getWeightForSector(-1, 15), 0);
  EXPECT_EQ(s->getWeightForSector(SECTOR_NUM, 15), 0);
  fillGrid(40);
  EXPECT_EQ(s->getWeightForSector(18, 15), 0);
}

TEST_F(StatesTest, SectorOfADirection) {
  struct {
    float dir;
    int sector;
  } cases[] = {{180, 0},    {-180, 0},    {-179.9f, 0}, {-170, 1},  {0, 18},
               {-0.5f, 17}, {179.9f, 35}, {540, 0},     {-350, 19}, {NAN, 18}};
  for (const auto& c : cases) EXPECT_EQ(s->getSectorForDir(c.dir), c.sector) << c.dir;
  EXPECT_EQ(s->sectorDirNormalize(36), 0);
  EXPECT_EQ(s->sectorDirNormalize(-1), 35);
  EXPECT_EQ(s->getMinSector(3, 30, 10), 3);  // 30 to 3 wraps
  EXPECT_EQ(s->getMinSector(5, 30, 10), 30);
  EXPECT_EQ(s->getMaxSector(33, 2, 20), 2);
}

TEST_F(StatesTest, ReachOfTheNextView) {
  // Body towards 0: a narrow view reaches from -110 up to 110 (exclusive),
  // a normal one from -130 up to 140, a wide one everything.
  struct {
    int view;
    float dir;
    bool visible;
  } cases[] = {{45, 100, true},  {45, 109, true},   {45, 112, false}, {45, 120, false},
               {45, -110, true}, {45, -111, false}, {90, -130, true}, {90, -131, false},
               {90, 139, true},  {90, 141, false},  {180, 180, true}, {180, -179, true},
               {180, 0, true}};
  for (const auto& c : cases) {
    place(Pt(0.5f, 0.5f), 0, c.view, 10);
    Pt p = towards(Pt(0.5f, 0.5f), c.dir, 12);
    EXPECT_EQ(s->isPointVisible(p), c.visible) << c.view << " at " << c.dir;
    if (!c.visible) {
      EXPECT_EQ(s->getBestSectors(p, 15), INFINIT);
      EXPECT_EQ(s->getSeeDirection(p), INFINIT);
    } else {
      EXPECT_NE(s->getSeeDirection(p), INFINIT);
    }
  }
}

TEST_F(StatesTest, EqualWindowsGoToTheFirst) {
  // Everything seen this cycle: every window weighs 0 and the one at the
  // start of the reach stays.
  fillGrid(30);
  struct {
    int view;
    float body;
    float want;
  } cases[] = {{45, 0, -90}, {90, 0, -90}, {180, 0, -90}, {90, 45, -50}, {180, -170, 100}};
  for (const auto& c : cases) {
    place(Pt(0.5f, 0.5f), c.body, c.view, 30);
    EXPECT_EQ(s->getSeeDirection(), c.want) << c.view << " body " << c.body;
  }
}

TEST_F(StatesTest, LooksWhereTheFieldIsStalest) {
  struct {
    int view;
    float body;
    float blobDir;
  } cases[] = {{90, 0, 60},   {90, 0, -60},   {45, 0, 30},    {45, 90, 150},
               {180, 0, 150}, {180, 0, -120}, {90, 170, -160},
               // Out at either end of the neck's reach: the first or the last window.
               {90, 0, 120},  {90, 0, -120},  {45, 0, 105},   {45, 0, -95},  {180, 0, 170}};
  for (const auto& c : cases) {
    s = std::make_unique<States>();
    Pt me(0.5f, 0.5f);
    place(me, c.body, c.view, 100);
    fillGrid(100);
    staleBlob(towards(me, c.blobDir, 8), 1.8);
    float d = s->getSeeDirection();
    ASSERT_NE(d, INFINIT);
    // The whole patch comes into view, with the neck within its reach.
    EXPECT_TRUE(inView(d, c.view, c.blobDir - 12) && inView(d, c.view, c.blobDir + 12))
        << c.view << " body " << c.body << " blob " << c.blobDir << ": " << d;
    EXPECT_LE(std::fabs(dirNormalize(d - c.body)), 100) << d;
  }

  // A patch beyond the visible distance weighs nothing.
  s = std::make_unique<States>();
  place(Pt(0.5f, 0.5f), 0, 90, 100);
  fillGrid(100);
  staleBlob(towards(Pt(0.5f, 0.5f), 60, 18), 1.8);
  EXPECT_EQ(s->getSeeDirection(), -90);
}

// The look weighs every sector of its reach as the field stands now: the
// first sector of the reach too, whose weight an earlier look with another
// reach has left behind.
TEST_F(StatesTest, EachLookWeighsItsReachAfresh) {
  Pt me(0.5f, 0.5f);
  // The body turns by 10 degrees from the first look to the second: the
  // second sector of the first reach (125 degrees clockwise of the new body)
  // is the first of the new one. Also across the direction 180.
  for (const float body : {0.0f, 180.0f}) {
    s = std::make_unique<States>();
    place(me, body - 10, 90, 100);
    fillGrid(100);
    staleBlob(towards(me, body - 125, 8), 1.8);
    ASSERT_NE(s->getSeeDirection(), INFINIT);
    // A cycle later that patch has been seen; one seen 6 cycles ago lies 55
    // degrees anticlockwise of the body.
    place(me, body, 90, 101);
    fillGrid(101);
    const Pt patch = towards(me, body + 55, 8);
    for (int x = GRID_MIN_X; x < GRID_MIN_X + FIELD_ROW; x++)
      for (int y = GRID_MIN_Y; y < GRID_MIN_Y + FIELD_COL; y++)
        if (patch.dist(Pt(x + 0.5f, y + 0.5f)) < 1.8) cell(x, y) = 95;
    // The patch (42 to 68 degrees off the body) weighs in the sectors from 40
    // to 70 off it: the first window of the reach (from 130 clockwise) that
    // holds them starts 20 degrees clockwise of the body and looks 40
    // degrees beyond its start.
    EXPECT_EQ(s->getSeeDirection(), dirNormalize(body + 20)) << "body " << body;
  }
}

TEST_F(StatesTest, LookThatKeepsAPointInView) {
  Pt me(0.5f, 0.5f);
  place(me, 0, 90, 100);
  fillGrid(100);
  staleBlob(towards(me, 60, 8), 1.8);
  // Windows keep the point's sector off their edges; the one nearest the
  // stale patch wins.
  EXPECT_EQ(s->getSeeDirection(towards(me, -20, 10)), 10);
  EXPECT_EQ(s->getSeeDirection(towards(me, 55, 10)), 30);
  // The first window holds the point's sector second from its end: a patch
  // behind it on the other side still wins.
  fillGrid(100);
  staleBlob(towards(me, -15, 8), 1.8);
  EXPECT_EQ(s->getSeeDirection(towards(me, 55, 10)), 20);
  fillGrid(100);
  staleBlob(towards(me, 60, 8), 1.8);

  // A point at the very edge of the reach: the view still holds it, it does
  // not swing away to the stale patch.
  struct {
    int view;
    float dir;
  } edges[] = {{45, -105}, {45, 105}, {90, -125}, {90, 135}, {180, 180}, {180, -175}};
  for (const auto& e : edges) {
    place(me, 0, e.view, 100);
    Pt p = towards(me, e.dir, 10);
    float d = s->getSeeDirection(p);
    ASSERT_NE(d, INFINIT) << e.dir;
    EXPECT_TRUE(inView(d, e.view + 20, e.dir)) << e.view << " at " << e.dir << ": " << d;
  }

  // Two points: both in view, or none when they lie too far apart.
  place(me, 0, 90, 100);
  float d = s->getSeeDirection(towards(me, 20, 10), towards(me, 50, 10));
  ASSERT_NE(d, INFINIT);
  EXPECT_TRUE(inView(d, 90, 20) && inView(d, 90, 50)) << d;
  EXPECT_EQ(s->getSeeDirection(towards(me, -60, 10), towards(me, 60, 10)), INFINIT);
}

TEST_F(StatesTest, MatrixListing) {
  cell(-53, -34) = 7;
  cell(51, 33) = 3;
  std::ostringstream out;
  s->showStatesMatrix(out);
  std::string text = out.str();
  std::istringstream lines(text);
  std::string line;
  int n = 0;
  std::string first, last;
  while (std::getline(lines, line) && !line.empty()) {
    if (n == 0) first = line;
    last = line;
    n++;
  }
  EXPECT_EQ(n, 68);
  EXPECT_EQ(first, "7" + std::string(104, '0'));
  EXPECT_EQ(last, std::string(104, '0') + "3");
  EXPECT_EQ(text.substr(text.size() - 3), "\n\n\n");
}

}  // namespace
