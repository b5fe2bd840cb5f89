#include "OpponentGaps.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "BasicSkills.h"
#include "Includes.h"
#include "Situation.h"
#include "Utility.h"
#include "WorldModel.h"
#include "WorldState.h"

namespace {

// The field direction from one point to another, in degrees.
float dirFrom(AbsCoordinates from, AbsCoordinates to) {
  return static_cast<float>(std::atan2(to.y - from.y, to.x - from.x) * 180 / M_PI);
}

struct Opp {
  int no;
  AbsCoordinates pos;
  int age;  // cycles since seen
};

struct GapCase {
  const char* what;
  AbsCoordinates base;
  float angleMin, angleMax, desiredDist;
  std::vector<Opp> opponents;
  float dir, width;
};

TEST(WidestGap, DirectionAndWidthBySituation) {
  const AbsCoordinates O(0, 0);
  const GapCase cases[] = {
      {"nobody near: the normalised middle of the whole range", O, 150, 250, 30,
       {{4, {40, 0}, 0}}, -160, 100},
      {"one opponent at the middle: the equal top gap wins over the bottom one", O, -30, 30, 30,
       {{4, {10, 0}, 0}}, 30, 60},
      {"seen two cycles ago still counts", O, -30, 30, 30, {{4, {10, 0}, 2}}, 30, 60},
      {"seen three cycles ago does not", O, -30, 30, 30, {{4, {10, 0}, 3}}, 0, 60},
      {"opponents near both edges: the gap between them", O, -30, 30, 30,
       {{4, {10, -4.663f}, 0}, {5, {10, 4.663f}, 0}}, 0, 50},
      {"opponents only outside the range: the middle, not normalised", O, 150, 250, 30,
       {{4, {0, 10}, 0}}, 200, 100},
      // The one inside (at 10) splits the range; the one just outside (at
      // -40) makes the lower edge's gap count only 10 degrees beyond it.
      {"a gap at the lower edge, bounded by the nearest opponent beyond", O, -30, 30, 30,
       {{4, {9.848f, 1.736f}, 0}, {5, {7.660f, -6.428f}, 0}}, -15, 50},
      {"bounds given the wrong way round: their middle", O, 0, -90, 30,
       {{4, {10, -10}, 0}}, -45, -90},
      // An opponent exactly on an edge is not inside the range; one just
      // inside leaves the gap from him to the far edge's virtual bound,
      // which lies as far beyond that edge as he stands from it.
      {"an opponent on the lower edge: the middle", O, 0, 60, 30, {{4, {10, 0}, 0}}, 30, 60},
      {"an opponent on the upper edge: the middle", O, -60, 0, 30, {{4, {10, 0}, 0}}, -30, 60},
      {"an opponent 5.71 degrees inside the lower edge", O, 0, 60, 30, {{4, {10, 1}, 0}}, 60,
       108.579f},
      {"an opponent 5.71 degrees inside the upper edge", O, -60, 0, 30, {{4, {10, -1}, 0}}, -60,
       108.579f},
  };
  for (const GapCase& c : cases) {
    WorldState w;
    w.cycle(300).self({-30, 0}).playOn();
    for (const Opp& o : c.opponents) w.opponent(o.no, o.pos).seen(o.age);
    float width = -1;
    float dir = getDirectionOfWidestAngleBetweenOpponent(AbsPosition(c.base), c.angleMin,
                                                         c.angleMax, c.desiredDist, &width);
    EXPECT_NEAR(dir, c.dir, 0.05) << c.what;
    EXPECT_NEAR(width, c.width, 0.05) << c.what;
  }
}

// In front of their goal the range is cut to the far side of their
// goalkeeper, on whichever side of the field the shooter stands.
TEST(WidestGap, FarSideOfTheirGoalkeeperNearTheirGoal) {
  struct Case {
    const char* what;
    AbsCoordinates base;
    int goalieNO;
    bool cut;
    float desired = 30;
    // Where the goalkeeper stands from the base: ahead, and across towards
    // the middle.
    float ahead = 10, across = 2;
    // Opponent 6 half-way to him, so the range has someone near even when
    // the goalkeeper is not.
    bool between = false;
  };
  const Case cases[] = {
      {"below the middle, in their half's front quarter", {40, -5}, 1, true},
      {"above the middle", {40, 5}, 1, true},
      {"farther out than a quarter of the pitch", {20, -5}, 1, false},
      {"on the quarter line", {26.25f, -5}, 1, false},
      {"on the quarter line, above the middle", {26.25f, 5}, 1, false},
      {"just past the quarter line", {26.3f, -5}, 1, true},
      {"just past the quarter line, above the middle", {26.3f, 5}, 1, true},
      {"the player there is not their goalkeeper", {40, -5}, 2, false},
      {"no see has named him: number 1 is he", {40, -5}, 0, true},
      {"no see has named him, above the middle", {40, 5}, 0, true},
      // He is 10.2 m away: nearer than the wanted distance he cuts, beyond
      // it not, though opponent 6 still splits the range.
      {"their goalkeeper beyond the wanted distance", {40, -5}, 1, false, 10, 10, 2, true},
      {"beyond the wanted distance, above the middle", {40, 5}, 1, false, 10, 10, 2, true},
      {"their goalkeeper just within the wanted distance", {40, -5}, 1, true, 10.3f, 10, 2, true},
      {"just within, above the middle", {40, 5}, 1, true, 10.3f, 10, 2, true},
      {"their goalkeeper exactly at the wanted distance", {40, -5}, 1, false, 10, 6, 8, true},
      {"exactly at it, above the middle", {40, 5}, 1, false, 10, 6, 8, true},
      // On their goal line the shooter is no longer in front of the goal;
      // the goalkeeper straight across.
      {"on their goal line", {52.5f, -5}, 1, false, 30, 0, 10},
      {"on their goal line, above the middle", {52.5f, 5}, 1, false, 30, 0, 10},
      {"just short of their goal line", {52.4f, -5}, 1, true, 30, 0, 10},
      {"just short of it, above the middle", {52.4f, 5}, 1, true, 30, 0, 10},
  };
  for (const Case& c : cases) {
    WorldState w;
    // The goalkeeper off the shooter's line to the goal centre.
    const float toMiddle = c.base.y > 0 ? -c.across : c.across;
    AbsCoordinates goalie(c.base.x + c.ahead, c.base.y + toMiddle);
    w.cycle(50).playOn().theirGoalie(c.goalieNO).opponent(1, goalie);
    if (c.between)
      w.opponent(6, {static_cast<float>(c.base.x + c.ahead / 2),
                     static_cast<float>(c.base.y + toMiddle / 2)});
    float g = dirFrom(c.base, goalie);
    float lo = g - 40, hi = g + 40;
    float width = 0;
    float dir =
        getDirectionOfWidestAngleBetweenOpponent(AbsPosition(c.base), lo, hi, c.desired, &width);
    if (!c.cut) {
      // Alone in the middle of the range he leaves the upper half as the gap.
      EXPECT_NEAR(dir, hi, 0.05) << c.what;
      EXPECT_NEAR(width, 80, 0.05) << c.what;
    } else if (c.base.y < 0) {
      EXPECT_NEAR(dir, (g + 15 + hi) / 2, 0.05) << c.what;
      EXPECT_NEAR(width, hi - (g + 15), 0.05) << c.what;
    } else {
      EXPECT_NEAR(dir, (lo + g - 15) / 2, 0.05) << c.what;
      EXPECT_NEAR(width, g - 15 - lo, 0.05) << c.what;
    }
  }
}

// A bound 15 degrees beyond their goalkeeper that falls outside the range
// moves nothing: the range stays whole, on both sides of the field and with
// the bound beyond either end.
TEST(WidestGap, GoalkeeperBoundOutsideTheRangeLeavesItWhole) {
  struct Case {
    const char* what;
    AbsCoordinates base;
    float lo, hi;       // the range, relative to his direction
    float dir, width;   // expected, the direction relative to his
  };
  const Case cases[] = {
      // He splits [-40, 10]: the edges count 40 and 10 beyond him, so the
      // values are 80 and 100 from -80 and the lower gap of 80 wins.
      {"below the middle, bound past the top", {40, -5}, -40, 10, -40, 80},
      // He is not inside [20, 60]: its middle.
      {"below the middle, bound under the bottom", {40, -5}, 20, 60, 40, 40},
      // He splits [-10, 40]: values 20 and 100 from -20, the upper gap wins.
      {"above the middle, bound under the bottom", {40, 5}, -10, 40, 40, 80},
      {"above the middle, bound past the top", {40, 5}, -60, -20, -40, 40},
  };
  for (const Case& c : cases) {
    WorldState w;
    AbsCoordinates goalie(c.base.x + 10, c.base.y > 0 ? c.base.y - 2 : c.base.y + 2);
    w.cycle(50).playOn().theirGoalie(1).opponent(1, goalie);
    const float g = dirFrom(c.base, goalie);
    float width = 0;
    float dir = getDirectionOfWidestAngleBetweenOpponent(AbsPosition(c.base), g + c.lo, g + c.hi,
                                                         30, &width);
    EXPECT_NEAR(dir, g + c.dir, 0.05) << c.what;
    EXPECT_NEAR(width, c.width, 0.05) << c.what;
  }
}

// Only the opponents nearer than the wanted distance split the range, but
// their goalkeeper's cut needs him nearer too.
TEST(WidestGap, DistantOpponentsLeaveTheRangeWhole) {
  WorldState w;
  w.cycle(50).playOn().opponent(1, {50, -3}).opponent(6, {45, 0});
  float width = 0;
  // Both are about 10 m and 5 m away: with 4 m nobody counts.
  float dir = getDirectionOfWidestAngleBetweenOpponent(AbsPosition(AbsCoordinates(40, -5)), -40,
                                                       40, 4, &width);
  EXPECT_FLOAT_EQ(dir, 0);
  EXPECT_FLOAT_EQ(width, 80);
}

struct LineCase {
  const char* what;
  AbsCoordinates opp;
  int age;
  bool blocked;
  int no = 3;
};

TEST(ThroughPassLine, OpponentNearTheLineBetweenItsEnds) {
  const LineCase cases[] = {
      {"0.9 m off the middle", {10, 0.9f}, 0, true},
      {"exactly a metre off", {10, 1.0f}, 0, false},
      {"0.9 m off but behind the ball", {-0.5f, 0.9f}, 0, false},
      {"0.5 m off beyond the end point", {20.5f, 0.5f}, 0, false},
      {"on the line, seen five cycles ago", {5, 0}, 5, true},
      {"on the line, seen six cycles ago", {5, 0}, 6, false},
      // Every number counts, the first and the last.
      {"number 1 on the line", {10, 0.5f}, 0, true, 1},
      {"number 11 on the line", {10, 0.5f}, 0, true, 11},
  };
  for (const LineCase& c : cases) {
    WorldState w;
    w.cycle(80).playOn().ball({0, 0}).opponent(c.no, c.opp).seen(c.age);
    EXPECT_EQ(isOpponentOnThroughPassLine(AbsPosition(AbsCoordinates(20, 0))), c.blocked)
        << c.what;
  }
}

TEST(ThroughPassLine, NoOpponentOrNoLength) {
  WorldState w;
  w.cycle(80).playOn().ball({0, 0});
  EXPECT_FALSE(isOpponentOnThroughPassLine(AbsPosition(AbsCoordinates(20, 0))));
  // A pass to the ball's own spot has no line; an opponent there blocks nothing.
  w.opponent(4, {0, 0.5f});
  EXPECT_FALSE(isOpponentOnThroughPassLine(AbsPosition(AbsCoordinates(0, 0))));
}

TEST(PassLine, NeverHoldsThePassBack) {
  WorldState w;
  w.cycle(80).playOn().ball({0, 0}).opponent(3, {10, 0});
  EXPECT_FALSE(isOpponentOnPassLine(AbsPosition(AbsCoordinates(20, 0))));
}

}  // namespace

namespace {

// The starting formation: 3 is a sweeper at home x -38 who follows half the
// ball's x, never ahead of it, within [-46, 0]; 2 a wing defender at home
// x -34 who follows 0.55 of it, within [-46, 8]; 10 a central midfielder.
struct FreeSpaceCase {
  const char* what;
  int NO;
  float ballX;
  float strategicX;
  float space;
  FormationType formation = FT_INITIAL;
};

TEST(DefenderFreeSpace, GrowsTowardsTheHalfwayLine) {
  const FreeSpaceCase cases[] = {
      {"sweeper at -20", 3, 36, -20, 3 + 7 * 25.0f / 45},
      {"sweeper at exactly -45", 3, -14, -45, 3},
      {"sweeper held at -46", 3, -40, -46, 3},
      {"wing defender at -23", 2, 20, -23, 2.5f + 4.5f * 22 / 45},
      {"wing defender held at -46", 2, -40, -46, 2.5f},
      {"midfielder behind the half-way line", 10, 20, -3, 10},
      // In the all-out attack 3 stands at -26 + 0.55 ball x and 2 at
      // -20 + 0.6 ball x: just past the half-way line the room is the far
      // value, not the ramp carried on past it.
      {"sweeper just past the half-way line", 3, 48, 0.4f, 10, FT_4222_OFFENSIVE_1},
      {"sweeper just short of it", 3, 47, -0.15f, 3 + 7 * 44.85f / 45, FT_4222_OFFENSIVE_1},
      {"wing defender just past the half-way line", 2, 34, 0.4f, 7, FT_4222_OFFENSIVE_1},
      {"wing defender just short of it", 2, 33, -0.2f, 2.5f + 4.5f * 44.8f / 45,
       FT_4222_OFFENSIVE_1},
  };
  for (const FreeSpaceCase& c : cases) {
    WorldState w;
    w.cycle(40).playOn().formation(c.formation).ball({c.ballX, 0});
    // Our offside line well ahead lets the post go where it wants.
    situation.setOffsideSegment(Segment(AbsCoordinates(40, -34), AbsCoordinates(40, 34)));
    ASSERT_NEAR(worldModel.getStrategicPosition(static_cast<char>(c.NO)).x, c.strategicX, 1e-4)
        << c.what;
    EXPECT_NEAR(BasicSkills().getDefenderFreeSpace(static_cast<short>(c.NO)), c.space, 1e-4)
        << c.what;
  }
}

TEST(DefenderFreeSpace, BeyondTheHalfwayLineAndForTheOwnNumber) {
  // In the all-out attack formation the sweeper 3 and the wing defender 2
  // follow the ball past the half-way line.
  WorldState w;
  w.cycle(40).playOn().formation(FT_4222_OFFENSIVE_1).ball({50, 0});
  situation.setOffsideSegment(Segment(AbsCoordinates(40, -34), AbsCoordinates(40, 34)));
  ASSERT_GT(worldModel.getStrategicPosition(3).x, 0);
  EXPECT_FLOAT_EQ(BasicSkills().getDefenderFreeSpace(3), 10);
  ASSERT_GT(worldModel.getStrategicPosition(2).x, 0);
  EXPECT_FLOAT_EQ(BasicSkills().getDefenderFreeSpace(2), 7);

  // Without a number the own number counts: 7 is a wing attacker, then 3.
  EXPECT_FLOAT_EQ(BasicSkills().getDefenderFreeSpace(), 10);
  w.number(3);
  w.ball({-14, 0}).formation(FT_INITIAL);
  EXPECT_FLOAT_EQ(BasicSkills().getDefenderFreeSpace(), 3);
}

TEST(DefenderFreeSpace, NoPlayerNoPost) {
  WorldState w;
  w.cycle(40).playOn();
  for (short NO : {0, -3, 12, 200}) EXPECT_FLOAT_EQ(BasicSkills().getDefenderFreeSpace(NO), 10);
}

}  // namespace
