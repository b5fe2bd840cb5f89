#include "StrategicPos.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "ConfigurationData.h"
#include "Formations.h"
#include "Situation.h"
#include "Utility.h"
#include "WorldModel.h"
#include "WorldState.h"

namespace {

TEST(FreePointCircle, RimPointByDirection) {
  struct Case {
    int degree;
    float x;
    float y;
  };
  const Case cases[] = {{0, 13, -2}, {90, 10, 1}, {-90, 10, -5}, {180, 7, -2}, {60, 11.5f, 0.598f}};
  StrategicPosition s;
  for (const Case& c : cases) {
    AbsPosition p = s.findPointOverCircle(c.degree, Circle(AbsCoordinates(10, -2), 3));
    EXPECT_NEAR(p.x, c.x, 1e-3) << c.degree;
    EXPECT_NEAR(p.y, c.y, 1e-3) << c.degree;
  }
  // Straight up and down keep the centre's x exactly.
  EXPECT_EQ(s.findPointOverCircle(90, Circle(AbsCoordinates(10.3f, 0), 7)).x, AbsCoordinates(10.3f, 0).x);
  EXPECT_EQ(s.findPointOverCircle(-90, Circle(AbsCoordinates(10.3f, 0), 7)).x, AbsCoordinates(10.3f, 0).x);
}

// Opponents never placed are forgotten, far in the past, at (0, 0); the
// tests work well away from there.
TEST(FreePointOpponents, OnlyOpponentsNotSeenForAWhileCount) {
  const AbsPosition my(AbsCoordinates(20, 20));
  const AbsPosition point(AbsCoordinates(26, 20));  // ring 6, direction 0
  struct Case {
    const char* name;
    AbsCoordinates opp;
    int seenAgo;
    float radius;
    float effect;
    float degree = 0;
    int no = 4;
  };
  // Term of one counted opponent: (dist to point - dist to centre + 12) / 36.
  const Case cases[] = {
      {"none near", {40, 40}, 10, 6, 1},
      {"near, seen 5 cycles ago", {21, 20}, 5, 6, 1},
      {"near, seen 6 cycles ago", {21, 20}, 6, 6, (5 - 1 + 12) / 36.0f},
      {"their number 1 near", {21, 20}, 6, 6, (5 - 1 + 12) / 36.0f, 0, 1},
      {"their number 11 near", {21, 20}, 6, 6, (5 - 1 + 12) / 36.0f, 0, 11},
      // Whatever the side, within 3 m; the ring of 3 m asks no further.
      {"2.9 m behind", {17.1f, 20}, 8, 3, (8.9f - 2.9f + 12) / 36},
      {"3 m behind", {17, 20}, 8, 3, 1},
      {"ahead in the direction", {30, 22}, 8, 6, (std::sqrt(20.0f) - std::sqrt(104.0f) + 12) / 36},
      {"ahead but the ring is small", {30, 22}, 8, 3, 1},
      {"beside, off the sector", {20, 30}, 8, 6, 1},
      {"14.9 m ahead", {34.9f, 20}, 8, 6, (8.9f - 14.9f + 12) / 36},
      {"15 m ahead", {35, 20}, 8, 6, 1},
      {"too far", {36, 20}, 8, 6, 1},
      // He lies at 0 degrees from me: the sector of 45 reaches him on its
      // low edge, that of -45 on its high edge, both included.
      {"on the sector's low edge", {30, 20}, 8, 6, (4 - 10 + 12) / 36.0f, 45},
      {"a degree off the low edge", {30, 20}, 8, 6, 1, 46},
      {"on the sector's high edge", {30, 20}, 8, 6, (4 - 10 + 12) / 36.0f, -45},
      {"a degree off the high edge", {30, 20}, 8, 6, 1, -46},
  };
  for (const Case& c : cases) {
    WorldState().cycle(200).opponent(c.no, c.opp).seen(c.seenAgo);
    for (int no = 1; no < MAX_TEAM_AGENTS; no++)
      if (no != c.no) worldModel.setObjectsAbsPosition(OPPONENT, static_cast<char>(no), 0, 0);
    StrategicPosition s;
    EXPECT_NEAR(s.findOpponentEffect(c.degree, Circle(my, c.radius), point, my), c.effect, 1e-4)
        << c.name;
  }
}

TEST(FreePointOpponents, SectorDoesNotWrapThroughTheBack) {
  // Direction 180: the sector runs from 135 to -135, which holds no angle
  // without a wrap, so an opponent straight behind is not counted.
  WorldState().cycle(200).opponent(4, {10, 20}).seen(8);
  const AbsPosition my(AbsCoordinates(20, 20));
  StrategicPosition s;
  EXPECT_FLOAT_EQ(s.findOpponentEffect(180, Circle(my, 6), AbsPosition(AbsCoordinates(14, 20)), my), 1);
  EXPECT_LT(s.findOpponentEffect(0, Circle(my, 6), AbsPosition(AbsCoordinates(26, 20)),
                                 AbsPosition(AbsCoordinates(5, 20))),
            1);
}

// A teammate with the ball behind me, nobody else seen, the offside line far.
WorldState freePointSituation(float x, float y, float body, int no) {
  WorldState w;
  w.cycle(200).playOn().number(no).self({x, y}).body(body).teammate(6, {x - 15, y}).ball(
      {x - 14.5f, y}).offsideLine(45);
  situation.mostProbTeammateToBall = 6;
  situation.mostProbBallController = 6;
  return w;
}

float directionTo(const AbsPosition& from, const AbsPosition& to) { return (to - from).angle(); }

TEST(FreePointSearch, FindsAPointTowardTheirGoalWithItsValue) {
  // Facing 135, 15 degrees from the nearest directions: no body preference.
  freePointSituation(10, 3, 135, 9);
  StrategicPosition s;
  float ret = -1, dir = 77;
  AbsPosition p = s.findStrategicPosition(AbsPosition(), ret, dir);
  const AbsPosition me = worldModel.getMyAbsPosition();
  ASSERT_GT(ret, 0);
  // A point on a ring round me, in the direction reported.
  const float r = p.dist(me);
  EXPECT_NEAR(r, std::round(r), 1e-3);
  EXPECT_NEAR(dirNormalize(directionTo(me, p) - dir), 0, 0.5);
  EXPECT_EQ(static_cast<int>(dir) % 30, 0);
  // It gains ground toward their goal.
  EXPECT_GT(p.x, me.x);
  // Its value: the pass chance there times 0.45 (gain + 12) / 24, plus 0.4
  // for nobody near, plus 0.15 over the ring.
  const int ring = static_cast<int>(std::lround(r));
  ASSERT_FLOAT_EQ(s.findOpponentEffect(dir, Circle(me, static_cast<float>(ring)), p, me), 1)
      << "premise: nobody counts";
  s.passDataGrabber(worldModel.ballPosition(), p, situation.mostProbTeammateToBall,
                    worldModel.getMyUniformNO(), worldModel.getObjectsConfidence(BALL, 0), PASS);
  const float chance = s.successProbEvaluation();
  const AbsPosition goal = configurationData.theirGoalPoint;
  const float gain = static_cast<float>(me.dist(goal) - p.dist(goal));
  EXPECT_NEAR(ret, chance * (0.45f * (gain + 12) / 24 + 0.4f + 0.15f / ring), 1e-4);
}

TEST(FreePointSearch, FirstStepAtOrBeyondTheOffsideLineIsSkipped) {
  // Every direction whose first step reaches 1 m beyond where I may stand is
  // left out; direction 0 steps exactly 1 m forward, so a line at my x leaves
  // it out, though I face that way.
  freePointSituation(10, 3, 0, 9);
  const float margin = 45 - situation.getOffSideX();
  situation.setOffsideSegment(
      Segment(AbsCoordinates(10 + margin, -34), AbsCoordinates(10 + margin, 34)));
  ASSERT_FLOAT_EQ(situation.getOffSideX(), 10);
  StrategicPosition s;
  float ret = 0, dir = 0;
  AbsPosition p = s.findStrategicPosition(AbsPosition(), ret, dir);
  const AbsPosition me = worldModel.getMyAbsPosition();
  ASSERT_GT(ret, 0);
  EXPECT_GT(std::fabs(dirNormalize(directionTo(me, p))), 1) << dir;
  // With the line 1 m behind me every forward-pointing first step is out.
  situation.setOffsideSegment(
      Segment(AbsCoordinates(9 + margin, -34), AbsCoordinates(9 + margin, 34)));
  float ret2 = 0, dir2 = 0;
  p = s.findStrategicPosition(AbsPosition(), ret2, dir2);
  ASSERT_GT(ret2, 0);
  EXPECT_LT(p.x, me.x - 1e-3);
}

TEST(FreePointSearch, WingAttackerOnTheOtherSideOfTheBallLooksOnlyOneWay) {
  // Number 7 is a wing attacker; the passer 6 holds the ball 15 m behind
  // him at the ball's y. Across the middle from the ball only the directions
  // towards it remain: 0 to 60 for a ball above the middle, -60 and -30 for
  // one below. A ball or a wing attacker on the middle line is on neither
  // side. Where my body's direction is left, it wins here.
  struct Case {
    const char* what;
    float myY, ballY, body;
    std::vector<float> left;  // the directions left; empty: the body's wins
  };
  const std::vector<float> up = {0, 30, 60};
  const std::vector<float> down = {-60, -30};
  const Case cases[] = {
      {"ball above, me below, facing 60", -3, 2, 60, {}},
      {"ball above, me below, facing 90", -3, 2, 90, up},
      {"ball half a metre above, me below", -3, 0.5f, 90, up},
      {"ball on the middle line, me below", -3, 0, 90, {}},
      {"ball above, me on the middle line", 0, 2, 90, {}},
      {"ball above, me half a metre above", 0.5f, 2, 90, {}},
      {"ball above, me above", 3, 8, 90, {}},
      {"ball below, me above, facing -60", 3, -2, -60, {}},
      {"ball below, me above, facing -90", 3, -2, -90, down},
      {"ball half a metre below, me above", 3, -0.5f, -90, down},
      {"ball on the middle line, me above", 3, 0, -90, {}},
      {"ball below, me half a metre above", 0.5f, -2, -90, down},
      {"ball below, me on the middle line", 0, -2, -90, {}},
      {"ball below, me below", -3, -8, -90, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    freePointSituation(10, c.myY, c.body, 7);
    ASSERT_EQ(formations.getPlayerType(6), PT_ATTACKER_WING);
    worldModel.setObjectsAbsPosition(BALL, 0, -4.5f, c.ballY);
    worldModel.setObjectsAbsPosition(TEAMMATE, 6, -5, c.ballY);
    StrategicPosition s;
    float ret = 0, dir = 0;
    s.findStrategicPosition(AbsPosition(), ret, dir);
    ASSERT_GT(ret, 0);
    if (c.left.empty()) {
      EXPECT_EQ(dir, c.body);
    } else {
      EXPECT_NE(std::find(c.left.begin(), c.left.end(), dir), c.left.end()) << dir;
    }
  }
}

TEST(FreePointSearch, AttackerLeavesOutTheWayBackAndTheSideAwayFromALevelBall) {
  // Number 11 is the attacker. With a teammate or nobody the likeliest to
  // have the ball (numbers up to 11) he leaves out 120 to 240 degrees; with
  // the ball within 10 m of him in x he leaves out the side away from it:
  // -150 to -30 for a ball above him, 0 to 150 for one below. Where nothing
  // is left out, the body's direction wins here.
  struct Case {
    const char* what;
    float body, ballDx, ballDy;
    short controller;
    std::vector<float> left;  // the directions left; empty: the body's wins
  };
  const std::vector<float> noBack = {0, 30, 60, 90, -90, -60, -30};
  const std::vector<float> belowLeft = {180, -150, -120, -90, -60, -30};
  const std::vector<float> aboveLeft = {0, 30, 60, 90, 120, 150, 180};
  const Case cases[] = {
      {"teammate 6 likeliest, facing 180", 180, -14.5f, 0, 6, noBack},
      {"teammate 6 likeliest, facing 120", 120, -14.5f, 0, 6, noBack},
      {"teammate 6 likeliest, facing -120", -120, -14.5f, 0, 6, noBack},
      {"teammate 6 likeliest, facing 90", 90, -14.5f, 0, 6, {}},
      {"teammate 6 likeliest, facing -90", -90, -14.5f, 0, 6, {}},
      {"number 11 likeliest", 180, -14.5f, 0, 11, noBack},
      {"their 1 likeliest", 180, -14.5f, 0, 12, {}},
      {"ball 10 m behind and below, facing 90", 90, -10, -8, 14, belowLeft},
      {"ball 10 m behind and below, facing 150", 150, -10, -8, 14, belowLeft},
      {"ball 10 m behind and below, facing 180", 180, -10, -8, 14, {}},
      {"ball 10.5 m behind and below", 90, -10.5f, -8, 14, {}},
      {"ball 10 m behind and above, facing -90", -90, -10, 8, 14, aboveLeft},
      {"ball 10 m behind and above, facing -150", -150, -10, 8, 14, aboveLeft},
      {"ball 10 m behind and above, facing 180", 180, -10, 8, 14, {}},
      {"ball 10.5 m behind and above", -90, -10.5f, 8, 14, {}},
      {"ball 10 m behind and above, facing 90", 90, -10, 8, 14, {}},
      {"ball 10 m behind and below, facing -90", -90, -10, -8, 14, {}},
      // A ball level with me in y is on neither side.
      {"ball 10 m behind level in y, facing 90", 90, -10, 0, 14, {}},
      {"ball 10 m behind level in y, facing -90", -90, -10, 0, 14, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    freePointSituation(10, 3, c.body, 11);
    ASSERT_EQ(formations.getPlayerType(10), PT_ATTACKER);
    worldModel.setObjectsAbsPosition(BALL, 0, 10 + c.ballDx, 3 + c.ballDy);
    worldModel.setObjectsAbsPosition(TEAMMATE, 6, 10 + c.ballDx - 0.5f, 3 + c.ballDy);
    situation.mostProbBallController = c.controller;
    StrategicPosition s;
    float ret = 0, dir = 0;
    s.findStrategicPosition(AbsPosition(), ret, dir);
    ASSERT_GT(ret, 0);
    if (c.left.empty()) {
      EXPECT_EQ(dir, c.body);
    } else {
      EXPECT_NE(std::find(c.left.begin(), c.left.end(), dir), c.left.end()) << dir;
    }
  }
}

TEST(FreePointSearch, BodyDirectionWinsWhenNearlyAsGood) {
  struct Case {
    float body;
    float ring;  // direction of the point returned
    float dist;  // its distance from me; 0: not looked at
  };
  // Facing 90 or 95 (within 15 of the 90 ring direction): a point in that
  // direction, reported with my body direction. Straight back each ring
  // loses a metre of gain and half its bonus: the first ring, 1 m behind,
  // is worth 0.45 x 11 / 24 + 0.4 + 0.15 = 0.76 against 0.66 for the second.
  const Case cases[] = {{90, 90, 0}, {95, 90, 0}, {-30, -30, 0}, {0, 0, 0}, {10, 0, 0},
                        {180, 180, 1}};
  for (const Case& c : cases) {
    freePointSituation(10, 3, c.body, 9);
    StrategicPosition s;
    float ret = 0, dir = 0;
    AbsPosition p = s.findStrategicPosition(AbsPosition(), ret, dir);
    ASSERT_GT(ret, 0) << c.body;
    EXPECT_FLOAT_EQ(dir, c.body);
    const AbsPosition M = worldModel.predictObjectsPosAfterNrCycles(SELF, 0, 1, 0);
    EXPECT_NEAR(std::fabs(dirNormalize(directionTo(M, p) - c.ring)), 0, 0.5) << c.body;
    if (c.dist > 0) {
      EXPECT_NEAR(M.dist(p), c.dist, 1e-3) << c.body;
    }
  }
}

// Me, the passer and the ball on the middle line, my offside x at my own x
// (so direction 0 is left out): the two directions mirrored about the line
// are worth the same, and the first in the scan (0, 30, ..., 180, -150, ...,
// -30) keeps the tie. The body at 135 lies 15 degrees from either ring
// direction: no preference.
TEST(FreePointSearch, OfTwoMirroredEqualPointsTheFirstScannedIsKept) {
  freePointSituation(10, 0, 135, 9);
  const float margin = 45 - situation.getOffSideX();
  situation.setOffsideSegment(
      Segment(AbsCoordinates(10 + margin, -34), AbsCoordinates(10 + margin, 34)));
  StrategicPosition s;
  float ret = 0, dir = 0;
  const AbsPosition p = s.findStrategicPosition(AbsPosition(), ret, dir);
  ASSERT_GT(ret, 0);
  EXPECT_EQ(dir, 30);
  EXPECT_GT(p.y, 0);
}

TEST(FreePointSearch, NoCandidateLeavesDirUntouched) {
  // Their line far behind me: every first step is beyond it.
  freePointSituation(10, 3, 180, 9);
  situation.setOffsideSegment(Segment(AbsCoordinates(-30, -34), AbsCoordinates(-30, 34)));
  StrategicPosition s;
  float ret = 5, dir = 33;
  AbsPosition p = s.findStrategicPosition(AbsPosition(), ret, dir);
  EXPECT_EQ(ret, 0);
  EXPECT_EQ(dir, 33);
  EXPECT_EQ(p.x, 0);
  EXPECT_EQ(p.y, 0);
}

}  // namespace
