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

// Me, my body, the ball and the opponent's body around opponent 3 at (-20, 0).
struct MarkScene {
  AbsCoordinates me;
  float body;
  AbsCoordinates ball;
  float hisBody;
};

WorldState markScene(const MarkScene& s) { return markSituation(s.me, s.body, s.ball, s.hisBody); }

// The marker as left by a call in the previous own cycle (the scenes' 50)
// that chose `state`; MS_NONE leaves it fresh.
void resumeAfter(Mark& marker, int state) {
  if (state == Mark::MS_NONE) return;
  marker.markState = state;
  marker.markTime = 49;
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

TEST(MarkState, TurnsToTheFacingWantedAtItsDistanceFromTheBall) {
  // Beside the opponent at (-20, 0), within the tolerance and inside the
  // box, my body more than 20 off his: a turn at rest, by F minus my body,
  // to the wanted facing F. From him the ball lies at A; R is the
  // perpendicular to A that points back towards our goal, and the sector
  // runs between A and R.
  struct Case {
    const char* what;
    MarkScene scene;
    float turn;
  };
  // The ball straight behind him (A = 180): R = -90, the sector from 180
  // through -180 to -90.
  const Case cases[] = {
      {"ball within 5 m: his body", {{-21, 0}, 100, {-25, 0}, 0}, -100},
      // His body 60 is far from R, so a metre more would turn me to R.
      {"ball 5 m away: his body", {{-21, 0}, 100, {-26, 0}, 60}, -40},
      // |0 - R| = 90: F = 0 - 90 x (20 - 5) / 30 = -45.
      {"between: from his body towards R", {{-21, 0}, 100, {-41, 0}, 0}, -145},
      // |-60 - R| = 30: F = -60 - 30 x 15 / 30 = -75.
      {"between, his body nearer R", {{-21, 0}, 100, {-41, 0}, -60}, -175},
      {"between, his body in the sector: straight back", {{-21, 0}, 100, {-41, 0}, -120}, 80},
      // The sector's ends belong to it.
      {"between, his body on the sector's end R", {{-21, 0}, 100, {-41, 0}, -90}, 80},
      {"between, his body far from R: R", {{-21, 0}, 100, {-41, 0}, 60}, 170},
      {"35 m: R", {{-21, 0}, 100, {-56, 0}, 0}, 170},
      // The ball down to our left along (-4, -3), 35 m from me: R =
      // 126.87; his body 90 is nearer the goal side than R, so short of
      // 35 m I would turn to 2 x 90 - 126.87 = 53.13.
      {"35 m: R, whatever his body", {{-21, -0.75f}, 0, {-49, -21.75f}, 90}, 126.87f},
      // The ball down to our left (A = -135): A + 90 points up the field,
      // so R is its reverse, 135; his body 0 is 135 off it.
      {"R turned back towards our goal", {{-21, -1}, 60, {-30, -10}, 0}, 75},
      // The ball at A = 95: R = -175 and the sector from 95 wraps through
      // 180 to -175; his body 120 lies in it.
      {"the sector wrapping through 180",
       {{-20, 1}, 60,
        {-20 + 10 * std::cos(95 * 3.14159265f / 180), 10 * std::sin(95 * 3.14159265f / 180)}, 120},
       120},
      // Just past 90 (A = 90.5) it wraps too, from 90.5 to -179.5.
      {"the sector wrapping through 180 from just past 90",
       {{-20, 1}, 60,
        {-20 + 10 * std::cos(90.5f * 3.14159265f / 180), 10 * std::sin(90.5f * 3.14159265f / 180)},
        120},
       120},
  };
  for (const Case& c : cases) {
    markScene(c.scene);
    Mark marker;
    Command cmd;
    marker.mark(3, cmd);
    EXPECT_EQ(marker.markState, Mark::MS_TURN) << c.what;
    EXPECT_EQ(cmd.action, DID_TURN) << c.what;
    EXPECT_NEAR(cmd.dir, c.turn, 0.05) << c.what;
  }
}

TEST(MarkState, DashAlongMyBodyToTheOpponentBallLine) {
  // Facing about his body direction, close to him: dash. My body line meets
  // the opponent-ball line (y = 0) at K.
  struct Case {
    const char* what;
    MarkScene scene;
    AbsCoordinates K;
    bool toK;  // else a plain dash of power 30
    float boost;
  };
  const Case cases[] = {
      // K (-20.78, 0) behind me in x and ahead of the ball: to K, 20 harder.
      {"back to the line ahead of the ball", {{-20.5f, 0.05f}, -170, {-25, 0}, 180},
       {-20.5f - 0.05f / std::tan(10 * 3.14159265f / 180), 0}, true, 20},
      {"back to the line behind the ball", {{-20.5f, 0.05f}, -170, {-20.7f, 0}, 180},
       {-20.5f - 0.05f / std::tan(10 * 3.14159265f / 180), 0}, true, 0},
      // K 1.14 m ahead of me with the ball further ahead: to K.
      {"on to the line, ball ahead", {{-21.5f, 0.1f}, -5, {-10, 0}, 0},
       {-21.5f + 0.1f / std::tan(5 * 3.14159265f / 180), 0}, true, 0},
      // K 0.57 m ahead: less than a metre, a plain dash.
      // K (-20.86, 0) 2.86 m off: a full dash, with no room to hurry.
      {"back to the line ahead of the ball, far", {{-18, 0.05f}, -179, {-25, 0}, 180},
       {-18 - 0.05f / std::tan(1 * 3.14159265f / 180), 0}, true, 0},
      {"the line just ahead", {{-21.5f, 0.1f}, -10, {-10, 0}, 0}, {0, 0}, false, 0},
      // The ball level with him at (-20, 8) or (-20, -8): his line is x =
      // -20 and my body along x meets it at K (-20, y). A metre ahead
      // exactly is enough for the dash to K, on either side of him; 0.95
      // is not.
      {"the line a metre ahead, +y", {{-21, 1}, 0, {-20, 8}, 0}, {-20, 1}, true, 0},
      {"the line a metre ahead, -y", {{-21, -1}, 0, {-20, -8}, 0}, {-20, -1}, true, 0},
      {"the line 0.95 m ahead", {{-20.95f, 1}, 0, {-20, 8}, 0}, {0, 0}, false, 0},
      // My body straight across his line y = 0 to the ball at (-10, 0): K
      // level with me in x is neither behind me nor ahead, a plain dash.
      {"the line level with me, +y", {{-21, 1}, -90, {-10, 0}, -90}, {0, 0}, false, 0},
      {"the line level with me, -y", {{-21, -1}, 90, {-10, 0}, 90}, {0, 0}, false, 0},
      // K 1.85 m ahead but the ball level with me at (-22, 20) or (-22,
      // -20), 18.5 m off (tolerance 2.5): a plain dash.
      {"the line ahead, the ball level with me, +y", {{-22, 1.5f}, 0, {-22, 20}, 0}, {0, 0}, false,
       0},
      {"the line ahead, the ball level with me, -y", {{-22, -1.5f}, 0, {-22, -20}, 0}, {0, 0},
       false, 0},
      {"on to the line, ball behind me", {{-21.5f, 0.1f}, -5, {-30, 0}, 0}, {0, 0}, false, 0},
  };
  for (const Case& c : cases) {
    markScene(c.scene);
    Command toK;
    BasicSkills().dashToPoint(AbsPosition(c.K), toK, FAST);
    Mark marker;
    Command cmd;
    marker.mark(3, cmd);
    EXPECT_EQ(marker.markState, Mark::MS_DASH) << c.what;
    EXPECT_EQ(cmd.action, DID_DASH) << c.what;
    EXPECT_NEAR(cmd.power, c.toK ? toK.power + c.boost : 30, 0.01) << c.what;
    EXPECT_LE(cmd.power, 100) << c.what;
  }
}

TEST(MarkState, ChoiceByPlaceAndBody) {
  // Opponent 3 at rest at (-20, 0). From rest my trial dash moves me at most
  // 0.6 m along my body towards K, where my body line meets his line to the
  // ball; P is where it leaves me. With the ball at (-30, 5) his line is
  // y = -(x + 20) / 2 and the box runs over x (-30.7, -20), y (0.2, 5.7).
  // A move to the mark point: a dash or a turn, whichever the move finds.
  const Actions MOVE = ETC;
  struct Case {
    const char* what;
    MarkScene scene;
    int state;
    Actions action;
    int prior = Mark::MS_NONE;  // the state of a call in the previous cycle
    char hisSeeDetail = 3;
    AbsCoordinates myVel = {0, 0};
  };
  const AbsCoordinates ball{-30, 5};
  const Case cases[] = {
      // Body across the line to him, 15 off his: K lies behind, P (-17.64,
      // 1.02) is 2.57 from him, outside the box in x only. A ball 12.5 m off
      // allows 2.0, so without the dash rule I would follow.
      {"his body within 20, P beside the box within 3 m", {{-18, 1.5f}, 126.87f, ball, 141.87f},
       Mark::MS_DASH, DID_DASH},
      {"his body 19.5 off", {{-18, 1.5f}, 126.87f, ball, 146.37f}, Mark::MS_DASH, DID_DASH},
      // 25 off his body and 2.5 m from him (tolerance 2.0): follow; being
      // in the box in y and beyond the mark point in x, no command.
      {"his body 25 off", {{-18, 1.5f}, 126.87f, ball, 151.87f}, Mark::MS_FOLLOW, EMPTY},
      {"his body 20.5 off", {{-18, 1.5f}, 126.87f, ball, 147.37f}, Mark::MS_FOLLOW, EMPTY},
      // P (-16.84, 1.62) 3.55 from him, I 3.5: too far for the dash.
      {"P beside the box beyond 3 m", {{-17.2f, 2.1f}, 126.87f, ball, 141.87f}, Mark::MS_FOLLOW,
       EMPTY},
      // 4.5 m from him: run to the point.
      {"more than 4 m from him", {{-16.4f, 2.7f}, 126.87f, ball, 141.87f}, Mark::MS_GOTO_POINT,
       MOVE},
      // P = K (-22.27, 1.14) inside the box: no dash rule; 2.54 from him
      // with a ball 8.7 m off (tolerance 1.5): follow, and short of the
      // mark point (-20.45, 0.22) in x I move.
      {"P inside the box", {{-22, 1.5f}, 53.13f, ball, 68.13f}, Mark::MS_FOLLOW, MOVE},
      // P = K (-17.73, -1.14) below the box: follow.
      {"P below the box", {{-18, -1.5f}, 53.13f, ball, 68.13f}, Mark::MS_FOLLOW, MOVE},
      // Body 30 off his, P (-19.35, 0.30) 0.72 from him beside the box:
      // dash, where the rule for a marker in the box and near him would turn.
      {"P within 1 m beside the box", {{-19.3f, 0.9f}, 85, ball, 115}, Mark::MS_DASH, DID_DASH},
      // Inside the box in x, P (-20.4, -1) 1.08 from him within the
      // tolerance 2.0 but below the box: follow.
      {"P below the box within the tolerance", {{-21, -1}, 180, ball, 0}, Mark::MS_FOLLOW,
       MOVE},
      // The ball ahead of him at (-10, 3): the box spans x (-20, -9.3), y
      // (0.2, 3.7) and his line is y = 0.3 (x + 20). I stand goal side 2.12 m
      // from him (tolerance 2.0), 90 off his body; P (-20.9, 1.5) is 1.75
      // from him but outside the box in x: follow, short of the mark point.
      {"P goal side of the box within the tolerance", {{-21.5f, 1.5f}, 0, {-10, 3}, 90},
       Mark::MS_FOLLOW, MOVE},
      // The run goes on while farther than 1.2 m: 1.42 here. Alone, P
      // (-21.7, 0.9) 1.92 from him beyond the tolerance 1.5: follow.
      {"1.42 m from him, running", {{-21.1f, 0.9f}, 180, ball, 180}, Mark::MS_GOTO_POINT, MOVE,
       Mark::MS_GOTO_POINT},
      {"1.42 m from him", {{-21.1f, 0.9f}, 180, ball, 180}, Mark::MS_FOLLOW, MOVE},
      // 0.86 m: the run ends; P = K (-21, 0.5) within the tolerance in the
      // box, my body as his: dash.
      {"0.86 m from him, running", {{-20.7f, 0.5f}, 180, ball, 180}, Mark::MS_DASH, DID_DASH,
       Mark::MS_GOTO_POINT},
      // His body unseen (see detail 2), the ball level with him: taken as
      // 180, 10 off mine. P (-18.59, 2.10) beside the box within 3 m: dash.
      {"his body unseen, ball level", {{-18, 2}, 170, {-20, 5}, 0}, Mark::MS_DASH, DID_DASH,
       Mark::MS_NONE, 2},
      // Seen with his body (detail 3) it is 0, 170 off mine: follow; in the
      // box in y and beyond the mark point (-20, 0.5) in x, no command.
      {"his body seen, ball level", {{-18, 2}, 170, {-20, 5}, 0}, Mark::MS_FOLLOW, EMPTY},
      // The ball at (-18.4, 1.2), 1.43 m from me (tolerance 1.1) and more
      // than a metre ahead of me in x: no turn by the near rule. P = K
      // (-19.2, 0.6) in the box (x -20 to -17.7, y 0.2 to 1.9) 1.0 from
      // him; within 5 m of the ball I want his body direction.
      {"ball ahead, my body 25 off his", {{-19.7f, 0.6f}, 180, {-18.4f, 1.2f}, -155},
       Mark::MS_DASH, DID_DASH},
      {"ball ahead, my body 40 off his", {{-19.7f, 0.6f}, 180, {-18.4f, 1.2f}, -140},
       Mark::MS_TURN, DID_TURN},
      // The ball at (-20.5, 1), level with me: the near rule turns me.
      {"ball level, my body 25 off his", {{-20.9f, 0.4f}, 180, {-20.5f, 1}, -155}, Mark::MS_TURN,
       DID_TURN},
      // The ball 35 m behind him: I want to face -90, 95 off my body, but
      // with my body as his (5 off) I dash.
      {"far from the wanted facing, body as his", {{-21, 0}, 175, {-56, 0}, 170}, Mark::MS_DASH,
       DID_DASH},
      // As his means within 20 degrees, 20 included.
      {"far from the wanted facing, body 20 off his", {{-21, 0}, -170, {-56, 0}, 170},
       Mark::MS_DASH, DID_DASH},
      {"far from the wanted facing, body 21 off his", {{-21, 0}, -169, {-56, 0}, 170},
       Mark::MS_TURN, DID_TURN},
      // Running in at full speed from 4.5 m, I will be 3.5 m from him next
      // cycle, where the rules look: follow, as from there.
      {"running in from 4.5 m", {{-16.4f, 2.7f}, 126.87f, ball, 141.87f}, Mark::MS_FOLLOW, EMPTY,
       Mark::MS_NONE, 3, {-0.8f, -0.6f}},
      // The box round a ball near him: 0.7 m beyond the ball. The ball at
      // (-21.2, 1.5): box x (-21.9, -20), y (0.2, 2.2), his line y = -1.25
      // (x + 20). P (-22.3, 1.8) beside it, 2.92 from him: dash.
      {"beside the box by the ball", {{-22.3f, 1.2f}, 90, {-21.2f, 1.5f}, 90}, Mark::MS_DASH,
       DID_DASH},
      // P (-21.7, 1.8) still inside, 0.5 m beyond the ball: follow.
      {"in the box beyond the ball", {{-21.7f, 1.2f}, 90, {-21.2f, 1.5f}, 90}, Mark::MS_FOLLOW,
       MOVE},
      // The ball ahead at (-18.4, 1.2): box x (-20, -17.7), y (0.2, 1.9).
      // P (-17.9, 1.5) inside, 0.5 m beyond the ball: follow, already
      // beyond the point (-19.6, 0.3) towards the ball.
      {"in the box beyond the ball ahead", {{-17.9f, 0.9f}, 90, {-18.4f, 1.2f}, 90},
       Mark::MS_FOLLOW, EMPTY},
      // The ball at (-21.5, 1.2): box y (0.2, 1.9), his line y = -0.8 (x +
      // 20). P (-19.5, 2.2) above the box: follow (tolerance 1.1).
      {"above the box by the ball", {{-19.5f, 2.8f}, -90, {-21.5f, 1.2f}, -90}, Mark::MS_FOLLOW,
       MOVE},
      // Mirrored, the ball at (-21.5, -1.2): box y (-1.9, -0.2). P (-19.5,
      // -2.2) below it; P (-19.5, -1.7) inside, 1.77 from him: dash; P
      // (-19.5, -0.1) above it, short of him.
      {"below the box by the ball", {{-19.5f, -2.8f}, 90, {-21.5f, -1.2f}, 90}, Mark::MS_FOLLOW,
       MOVE},
      {"in the box below the ball", {{-19.5f, -2.3f}, 90, {-21.5f, -1.2f}, 90}, Mark::MS_DASH,
       DID_DASH},
      {"between the box and him", {{-19.5f, -0.7f}, 90, {-21.5f, -1.2f}, 90}, Mark::MS_FOLLOW,
       MOVE},
      // On his line to the ball, my body across it and as his: K is where
      // I stand, so P too. Behind him with the ball at (-30, 0) 8.5 m off
      // the tolerance is 1.5; ahead with it at (-7, 0) 11 m off, 2.0. At
      // the tolerance exactly I dash; beyond it I follow, behind him short
      // of the mark point (-20.5, 0), ahead of him beyond it.
      {"on his line behind him at the tolerance", {{-21.5f, 0}, 90, {-30, 0}, 90}, Mark::MS_DASH,
       DID_DASH},
      {"on his line behind him beyond the tolerance", {{-21.6f, 0}, 90, {-30, 0}, 90},
       Mark::MS_FOLLOW, MOVE},
      {"on his line ahead at the tolerance", {{-18, 0}, -90, {-7, 0}, -90}, Mark::MS_DASH,
       DID_DASH},
      {"on his line ahead beyond the tolerance", {{-17.9f, 0}, -90, {-7, 0}, -90},
       Mark::MS_FOLLOW, EMPTY},
  };
  for (const Case& c : cases) {
    markScene(c.scene).updated(SEE, c.hisSeeDetail).self(c.scene.me).vel(c.myVel);
    Mark marker;
    resumeAfter(marker, c.prior);
    Command cmd;
    marker.mark(3, cmd);
    EXPECT_EQ(marker.markState, c.state) << c.what;
    if (c.action == MOVE)
      EXPECT_TRUE(cmd.action == DID_DASH || cmd.action == DID_TURN) << c.what;
    else
      EXPECT_EQ(cmd.action, c.action) << c.what;
  }
}

TEST(MarkMove, TheMarkPointAndTheMoveThere) {
  // Opponent 3 at rest at (-20, 0), seen now with his body as mine; I am at
  // rest facing along `body`. Own cycles to within 0.2 of a point straight
  // ahead: the dashes cover 0.6, 1.44 and 2.376 m.
  struct Case {
    const char* what;
    MarkScene scene;
    int state;
    AbsCoordinates point;
    int prior = Mark::MS_NONE;
    AbsCoordinates ballVel = {0, 0};
    AbsCoordinates hisVel = {0, 0};
  };
  const float u = 1 / std::sqrt(5.0f);  // (-30, 5) lies along (-2u, u) from him
  const float c40 = std::cos(40 * 3.14159265f / 180), s40 = std::sin(40 * 3.14159265f / 180);
  const float c50 = std::cos(50 * 3.14159265f / 180), s50 = std::sin(50 * 3.14159265f / 180);
  const Case cases[] = {
      // Below the box (y 0.2 to 5.7) with the ball 15.8 m from him: goal
      // side, kept while running there from afar.
      {"ball 15.8 m from him, I below the box", {{-25, -4}, 90, {-35, 5}, 90}, Mark::MS_GOTO_POINT,
       {-20.5f, 0}},
      // Below the box, but my trial dash up to his line at (-22, 1) takes
      // me 0.6 m into it: towards the ball.
      {"I below the box, P inside it", {{-22, 0}, 90, {-30, 5}, 90}, Mark::MS_GOTO_POINT,
       {-20 - u, 0.5f * u}, Mark::MS_GOTO_POINT},
      // A ball 22 m off him at 40 degrees lies ahead of him: goal side; at
      // 50 degrees towards the ball, taken afresh (no drop back) on the way.
      {"ball 40 degrees up the field", {{-26, 0}, 0, {-20 + 22 * c40, 22 * s40}, 0},
       Mark::MS_GOTO_POINT, {-20.5f, 0}},
      {"ball 50 degrees up the field", {{-26, 0}, 0, {-20 + 22 * c50, 22 * s50}, 0},
       Mark::MS_GOTO_POINT, {-20 + 0.5f * c50, 0.5f * s50}},
      // Still running, the ball 20 m behind him and 17.6 m from me: the
      // point (-20.5, 0) drops back to (-21, 0). 1.43 m from it, facing it,
      // I need 2 cycles and keep it; from 2.32 m, 3 cycles, and it is taken
      // afresh where he will be, without the drop.
      {"running, 2 cycles from the point", {{-22.4f, 0.3f}, -12.09f, {-40, 0}, -12.09f},
       Mark::MS_GOTO_POINT, {-21, 0}, Mark::MS_GOTO_POINT},
      {"running, 3 cycles from the point", {{-23.3f, 0.3f}, -7.43f, {-40, 0}, -7.43f},
       Mark::MS_GOTO_POINT, {-20.5f, 0}, Mark::MS_GOTO_POINT},
      // He drifts up at 0.1 a cycle: seen now, he counts a cycle on at
      // (-20, 0.1); my 3 cycles take him 2 on, to (-20, 0.14).
      {"running, 3 cycles from the point, he drifts", {{-23.3f, 0.3f}, -7.43f, {-40, 0}, -7.43f},
       Mark::MS_GOTO_POINT, {-20.5f, 0.14f - 0.5f * 0.14f / 20.0005f}, Mark::MS_GOTO_POINT, {0, 0},
       {0, 0.1f}},
      // Following below the box near the ball: goal side (-20.5, 0). 0.5 m
      // from it, facing it, one cycle does and it stays; from 1.0 m it takes
      // 2 and the point is taken afresh towards the ball.
      {"following, a cycle from the goal side point", {{-20.9f, -0.3f}, 36.87f, {-30, 5}, 36.87f},
       Mark::MS_FOLLOW, {-20.5f, 0}},
      {"following, 2 cycles from the goal side point", {{-21.3f, -0.6f}, 36.87f, {-30, 5}, 36.87f},
       Mark::MS_FOLLOW, {-20 - u, 0.5f * u}},
      // The ball rolling to (-30, 5) is marked where it will be.
      {"a rolling ball", {{-25, 2}, 90, {-32, 5}, 90}, Mark::MS_GOTO_POINT, {-20 - u, 0.5f * u},
       Mark::MS_NONE, {2, 0}},
  };
  for (const Case& c : cases) {
    markScene(c.scene).ball(c.scene.ball, c.ballVel).opponent(3, {-20, 0}).body(c.scene.hisBody).vel(
        c.hisVel);
    Mark marker;
    resumeAfter(marker, c.prior);
    Command cmd;
    const AbsPosition t = marker.mark(3, cmd);
    EXPECT_EQ(marker.markState, c.state) << c.what;
    EXPECT_NEAR(t.x, c.point.x, 1e-3) << c.what;
    EXPECT_NEAR(t.y, c.point.y, 1e-3) << c.what;
  }
}

TEST(MarkMove, TheBallInViewOnTheWayWhenNearOrHeld) {
  // Running to the point (-20.5, 0) straight behind me, 5 m from him, with
  // the ball ahead of me straight behind him. Keeping the ball in view I
  // dash backwards; else I turn to the point.
  struct Case {
    float ballX;  // my distance to the ball is about -25 - ballX
    bool ballFree;
    Actions action;
  };
  const Case cases[] = {
      {-33, true, DID_DASH},   // 8 m: near
      {-37, true, DID_TURN},   // 12 m, a free ball
      {-37, false, DID_DASH},  // 12 m, held
      {-43, false, DID_DASH},  // 18 m, held
      {-52, false, DID_TURN},  // 27 m, held
  };
  for (const Case& c : cases) {
    markScene({{-25, 0.3f}, 176.19f, {c.ballX, 0}, 176.19f});
    situation.ballFree = c.ballFree;
    Mark marker;
    Command cmd;
    const AbsPosition t = marker.mark(3, cmd);
    ASSERT_EQ(marker.markState, Mark::MS_GOTO_POINT) << c.ballX;
    ASSERT_NEAR(t.x, -20.5, 1e-3) << c.ballX;
    EXPECT_EQ(cmd.action, c.action) << c.ballX << " " << c.ballFree;
    if (cmd.action == DID_DASH) {
      EXPECT_LT(cmd.power, 0) << c.ballX;
    }
  }
}

}  // namespace

namespace {

TEST(MarkChoice, FixedPairingByUniformNumber) {
  const int pairs[][2] = {{2, 4}, {3, 3}, {4, 1}, {5, 2}, {1, 0}, {6, 0}, {11, 0}};
  for (const auto& p : pairs) {
    WorldState().number(p[0]);
    EXPECT_EQ(Mark().findOpponentForMark(), p[1]) << p[0];
  }
}

TEST(MarkChoice, OpponentMarkedByAnotherTeammateSeenWell) {
  struct Case {
    int mate;
    AbsCoordinates at;
    int seenAgo;
    bool marked;
  };
  // Opponent 9 at (-30, 10); I am number 7.
  const Case cases[] = {{4, {-30, 13.4f}, 0, true},  {4, {-30, 13.6f}, 0, false},
                        {4, {-30, 12}, 5, true},     {4, {-30, 12}, 6, false},
                        {7, {-30, 11}, 0, false}};
  for (const Case& c : cases) {
    WorldState w;
    w.cycle(100).opponent(9, {-30, 10}).teammate(c.mate, c.at).seen(c.seenAgo);
    EXPECT_EQ(Mark().isOpponentMarked(9), c.marked) << c.mate << " " << c.at.y << " " << c.seenAgo;
  }
}

TEST(MarkChoice, NearestUnmarkedOpponentJustAheadInMyCorridor) {
  // Sweeper 3 in the defensive formation: opponents just ahead of his post
  // in his corridor are his to mark, the nearest to him first, unless
  // another defender stands at one already.
  WorldState w;
  w.cycle(100).playOn().formation(FT_4231_DEFENSIVE).number(3).ball({-20, -5});
  const AbsPosition post = worldModel.getStrategicPosition(3);
  w.self(post);
  Mark marker;
  marker.secondLaw();
  ASSERT_LT(marker.topY, post.y);
  ASSERT_GT(marker.bottomY, post.y);
  const float px = static_cast<float>(post.x), py = static_cast<float>(post.y);
  w.opponent(9, {px + 2, py + 1}).opponent(10, {px + 1, py - 0.5f});
  w.opponent(11, {px - 1, py});                       // behind his post
  w.opponent(8, {px + 0.5f, marker.bottomY + 1});     // in the next corridor
  EXPECT_EQ(marker.havePlayerForMark(), 10);
  // Seen 5 cycles ago he is still known well enough; 6 ago, no longer.
  w.opponent(10, {px + 1, py - 0.5f}).seen(5);
  EXPECT_EQ(marker.havePlayerForMark(), 10);
  w.opponent(10, {px + 1, py - 0.5f}).seen(6);
  EXPECT_EQ(marker.havePlayerForMark(), 9);
  w.opponent(10, {px + 1, py - 0.5f});
  w.teammate(4, {px + 1, py - 2.5f});  // stands by 10, 3.6 m from 9
  EXPECT_EQ(marker.havePlayerForMark(), 9);
  // The ball controller among them is the one to block.
  situation.mostProbBallController = 9 + OPPONENT_NO_OFFSET;
  EXPECT_EQ(marker.havePlayerForBlock(), 9);
  situation.mostProbBallController = 10 + OPPONENT_NO_OFFSET;
  EXPECT_EQ(marker.havePlayerForBlock(), 0);
  situation.numTheirBallController = 1;
  situation.theirBallController[0] = 9;
  EXPECT_EQ(marker.havePlayerForBlock(), 9);
}

}  // namespace
