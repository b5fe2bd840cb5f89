#include "Mark.h"

#include <gtest/gtest.h>

#include <cmath>

#include "Situation.h"
#include "WorldModel.h"
#include "WorldState.h"

namespace {

TEST(MarkTolerance, ByBallDistanceAndDepth) {
  struct Case {
    float ballDist;
    float oppX;
    float tolerance;
  };
  const Case cases[] = {{5.99f, 0, 1.1f},  {6, 0, 1.5f},      {9.99f, 0, 1.5f},
                        {10, -40.5f, 1.9f}, {10, -40, 2.0f},  {14.99f, 0, 2.0f},
                        {15, 0, 2.5f},      {30, -45, 1.9f},   {5, -45, 1.1f}};
  for (const Case& c : cases)
    EXPECT_FLOAT_EQ(Mark::markTolerance(c.ballDist, c.oppX), c.tolerance)
        << c.ballDist << " " << c.oppX;
}

// Opponent 3 at (-20, 0) at rest, seen now with its body known.
WorldState markSituation(AbsCoordinates me, float body, AbsCoordinates ball, float oppBody = 0) {
  WorldState w;
  w.cycle(100).ownCycle(50).playOn().self(me).body(body).ball(ball).opponent(3, {-20, 0}).body(
      oppBody);
  return w;
}

TEST(MarkPoint, GoalSideOrTowardTheBall) {
  struct Case {
    const char* name;
    AbsCoordinates me;
    AbsCoordinates ball;
    AbsCoordinates point;
  };
  // From the opponent at (-20, 0): the ball at (-30, 5) lies 153 degrees
  // off, so the point is toward the ball unless the marker stands outside the
  // box in y with the ball near; a ball ahead of him (within 45 degrees)
  // always puts the marker goal side.
  const float ux = -10 / std::sqrt(125.0f), uy = 5 / std::sqrt(125.0f);
  const Case cases[] = {
      {"ball ahead", {-25, 2}, {-10, 3}, {-20.5f, 0}},
      {"near ball, marker outside the box", {-25, -4}, {-30, 5}, {-20.5f, 0}},
      {"near ball, marker inside the box", {-25, 2}, {-30, 5}, {-20 + 0.5f * ux, 0.5f * uy}},
      // 15 m or more from the ball the point drops back another half metre.
      {"far ball, marker at the opponent", {-20.3f, 0.6f}, {-36, 8},
       {-20.5f - 0.5f * 16 / std::sqrt(320.0f), 0.5f * 8 / std::sqrt(320.0f)}},
      // A ball 20 m or more from the opponent needs no box. Running there
      // from afar, the point is taken afresh where he will be, toward the ball.
      {"ball far from the opponent", {-25, -4}, {-40, 10},
       {-20 - 0.5f * 20 / std::sqrt(500.0f), 0.5f * 10 / std::sqrt(500.0f)}},
  };
  for (const Case& c : cases) {
    markSituation(c.me, 90, c.ball);
    Mark marker;
    Command cmd;
    AbsPosition t = marker.mark(3, cmd);
    EXPECT_NEAR(t.x, c.point.x, 1e-3) << c.name;
    EXPECT_NEAR(t.y, c.point.y, 1e-3) << c.name;
  }
}

TEST(MarkPoint, OpponentSeenLongAgoIsTakenWhereHeRanSince) {
  // Seen 3 cycles ago running at 0.5 m a cycle along x: predicted 4 cycles on.
  WorldState w;
  w.cycle(100).playOn().self({-25, -4}).body(90).ball({-10, 3}).opponent(3, {-20, 0}).vel(
      {0.5f, 0});
  AbsPosition seenNow = worldModel.predictObjectsPosAfterNrCycles(OPPONENT, 3, 1, 0);
  AbsPosition seenBefore = worldModel.predictObjectsPosAfterNrCycles(OPPONENT, 3, 4, 0);
  Mark fresh;
  Command cmd;
  EXPECT_NEAR(fresh.mark(3, cmd).x, seenNow.x - 0.5, 1e-3);
  w.seen(3);
  Mark stale;
  EXPECT_NEAR(stale.mark(3, cmd).x, seenBefore.x - 0.5, 1e-3);
  EXPECT_GT(seenBefore.x, seenNow.x + 0.1);
}

TEST(MarkState, FollowWithMyXBeyondThePointAndInTheBoxWritesNothing) {
  // 2.9 m from the opponent (beyond the tolerance 2.0): follow. My trial dash
  // backwards along the body keeps me inside the box in y; beyond the mark
  // point in x no command is made, and the trial dash is not left behind.
  markSituation({-17.5f, 1.5f}, 90, {-30, 5});
  Mark marker;
  Command cmd;
  AbsPosition t = marker.mark(3, cmd);
  EXPECT_EQ(marker.markState, Mark::MS_FOLLOW);
  EXPECT_GT(worldModel.getMyAbsPosition().x, t.x);
  EXPECT_EQ(cmd.action, EMPTY);

  // Behind the mark point the same state moves me there.
  markSituation({-22.5f, 1.5f}, 90, {-30, 5});
  Mark behind;
  Command move;
  behind.mark(3, move);
  EXPECT_EQ(behind.markState, Mark::MS_FOLLOW);
  EXPECT_NE(move.action, EMPTY);
}

TEST(MarkState, TurnOfAtMostEightDegreesDashesInTheSameCall) {
  // Close to the opponent (1.4 m, tolerance 1.5), in the box, facing away from
  // his body direction: a turn towards the perpendicular of the opponent-ball
  // line that points back (-116.6 degrees) unless it is small.
  struct Case {
    float body;
    Actions action;
    int state;
  };
  const Case cases[] = {{-110, DID_DASH, Mark::MS_DASH},
                        {-124, DID_DASH, Mark::MS_DASH},
                        {-125, DID_TURN, Mark::MS_TURN},
                        {-90, DID_TURN, Mark::MS_TURN},
                        {-140, DID_TURN, Mark::MS_TURN}};
  for (const Case& c : cases) {
    markSituation({-21, 1}, c.body, {-30, 5});
    Mark marker;
    Command cmd;
    marker.mark(3, cmd);
    EXPECT_EQ(marker.markState, c.state) << c.body;
    EXPECT_EQ(cmd.action, c.action) << c.body;
    if (c.action == DID_TURN) {
      EXPECT_EQ(c.body > -116.6f ? -1 : 1, cmd.dir < 0 ? -1 : 1) << c.body;
    }
  }
}

TEST(MarkState, RunToThePointHoldsUntilAPauseOfMoreThanTwoCycles) {
  struct Case {
    int gap;
    int state;
  };
  // First far from him (5 m): run to the point. Then 3 m away, which alone
  // would be following: the run is kept while the calls go on.
  const Case cases[] = {{1, Mark::MS_GOTO_POINT}, {2, Mark::MS_GOTO_POINT}, {3, Mark::MS_FOLLOW}};
  for (const Case& c : cases) {
    markSituation({-15, 1.5f}, 90, {-30, 5});
    Mark marker;
    Command cmd;
    marker.mark(3, cmd);
    ASSERT_EQ(marker.markState, Mark::MS_GOTO_POINT);
    markSituation({-17.5f, 1.5f}, 90, {-30, 5}).ownCycle(50 + c.gap);
    marker.mark(3, cmd);
    EXPECT_EQ(marker.markState, c.state) << "gap " << c.gap;
  }
}

}  // namespace
