#include <gtest/gtest.h>

#include <cmath>

#include "BasicSkills.h"
#include "ConfigurationData.h"
#include "FieldPoints.h"
#include "Situation.h"
#include "WorldModel.h"
#include "WorldState.h"

namespace {

AbsPosition at(float x, float y) { return AbsPosition(AbsCoordinates(x, y)); }

float valueOf(const Command& c) {
  return c.action == DID_TURN || c.action == DID_CATCH ? c.dir : c.action == DID_DASH ? c.power : 0;
}

BasicSkills skills;

WorldState& keeper(WorldState& w, AbsCoordinates position, float body) {
  return w.number(1).goalie().self(position).body(body);
}

// ---------------------------------------------------------------------------
// Moving along the body line while watching the ball

struct FocusCase {
  const char* what;
  float targetDir;  // degrees off the body, seen from the keeper
  float targetDist;
  float ballDir;  // where the ball lies, 20 m away
  Speed speed;
  bool result;
  Actions action;
  float value;
  float tolerance;
};

// The keeper at (-40, 0) at rest, facing 0.
TEST(FocusAndMoveGoalie, SnapsRunsAndTurns) {
  const FocusCase cases[] = {
      // 10 degrees off at 10 m lies within the snap (about 13.2): on the
      // body line the turn about is a full 180; unsnapped it would be 170.
      {"10 off ahead, ball behind: snapped, turns about", 10, 10, 180, FAST, true, DID_TURN, 180,
       0.01f},
      {"10 off behind, ball behind: snapped, faces it", 190, 10, 180, FAST, true, DID_TURN, 180,
       0.01f},
      // 20 degrees off is not snapped and not on the line: face the target.
      {"20 off ahead, ball ahead", 20, 10, 0, FAST, true, DID_TURN, 20, 1e-3f},
      {"10 off ahead, ball ahead: a dash", 10, 10, 0, FAST, true, DID_DASH, 100, 1e-3f},
      {"3 m behind, ball ahead: backward run", 174, 3, 0, FAST, true, DID_DASH, -100, 1e-3f},
      {"normal urgency forward", 0, 10, 0, NORMAL, true, DID_DASH, 70, 1e-3f},
      {"normal urgency backward", 180, 10, 0, NORMAL, true, DID_DASH, -60, 1e-3f},
      {"slow urgency backward", 180, 10, 0, SLOW, true, DID_DASH, -60, 1e-3f},
      // A near target needs no turn: the turn planned is 0.
      {"0.3 m off to the side", 60, 0.3f, 0, FAST, true, DID_TURN, 0, 1e-3f},
      // Turning to face a target beside would put the ball at 90 or more.
      {"beside, ball a little the other way: the back to it", 90, 10, -5, FAST, true, DID_TURN, -90,
       1e-3f},
      {"beside, ball between", 90, 10, 45, FAST, true, DID_TURN, 90, 1e-3f},
      {"beside, ball the other way", 90, 10, -60, FAST, true, DID_TURN, -90, 1e-3f},
      {"60 off, ball ahead", 60, 10, 0, FAST, true, DID_TURN, 60, 1e-3f},
  };
  for (const FocusCase& c : cases) {
    WorldState w;
    keeper(w, {-40, 0}, 0);
    Command cmd;
    bool r =
        skills.focusAndMoveGoalie(polarPoint({-40, 0}, 20, c.ballDir),
                                  polarPoint({-40, 0}, c.targetDist, c.targetDir), cmd, c.speed);
    EXPECT_EQ(r, c.result) << c.what;
    EXPECT_EQ(cmd.action, c.action) << c.what;
    if (c.value == 180)
      EXPECT_NEAR(std::fabs(valueOf(cmd)), 180, c.tolerance) << c.what;
    else
      EXPECT_NEAR(valueOf(cmd), c.value, c.tolerance) << c.what;
  }
}

// The keeper at (-40, 0) facing 0, the ball 20 m away.
TEST(FocusAndMoveGoalie, SquareTargetsAndATargetBehindWhileDrifting) {
  // The float just beyond -40 at 20 m aside makes the computed direction
  // exactly 90 (the program's PI is 3.141593); -40 itself gives 89.99999.
  const float square = std::nextafter(-40.0f, -41.0f);
  struct Case {
    const char* what;
    AbsCoordinates vel, target, ball;
    float moment;
  };
  const Case cases[] = {
      // Facing a target square to the body puts a ball straight ahead at 90,
      // which is not within 90: the back to the target, on both wings.
      {"square left, ball straight ahead", {0, 0}, {square, 20}, {-20, 0}, -90},
      {"square right, ball straight ahead", {0, 0}, {square, -20}, {-20, 0}, 90},
      // Drifting 0.25 to +y, next at (-40, 0.25), the target 0.5 behind that
      // on the body line and the ball 150 off: no dash. The dash of -83.3
      // and a cycle's coast leave him at (-40.7, 0.6), from where the target
      // lies at atan2(-0.35, 0.2) = -60.26; at speed 0.25 that takes a moment
      // of -60.26 x 2.25.
      {"0.5 behind, drifting aside, ball behind", {0, 0.25f}, {-40.5f, 0.25f}, {-57.32f, 10.25f},
       -135.57f},
  };
  for (const Case& c : cases) {
    WorldState w;
    keeper(w, {-40, 0}, 0).vel(c.vel);
    Command cmd;
    EXPECT_TRUE(skills.focusAndMoveGoalie(at(c.ball.x, c.ball.y), at(c.target.x, c.target.y),
                                          cmd, FAST))
        << c.what;
    EXPECT_EQ(cmd.action, DID_TURN) << c.what;
    EXPECT_NEAR(cmd.dir, c.moment, 0.02) << c.what;
  }
}

TEST(FocusAndMoveGoalie, FastIsNotLimited) {
  WorldState w;
  keeper(w, {-40, 0}, 0);
  Command cmd;
  skills.focusAndMoveGoalie(at(-20, 0), at(-50, 0), cmd, FAST);
  EXPECT_EQ(cmd.action, DID_DASH);
  EXPECT_FLOAT_EQ(cmd.power, -100);
}

TEST(FocusAndMoveGoalie, ADashThatWouldOvershootIsHalved) {
  // Running back at 0.5 a cycle towards a point 1 m behind: the full dash
  // would carry the keeper past it.
  WorldState w;
  keeper(w, {-40, 0}, 0).vel({-0.5f, 0});
  AbsPosition next = worldModel.predictObjectsPosAfterNrCycles(SELF, 0, 1, 0.0f);
  Command cmd;
  skills.focusAndMoveGoalie(at(-20, 0), at(static_cast<float>(next.x) - 1, 0), cmd, FAST);
  EXPECT_EQ(cmd.action, DID_DASH);
  // The wanted acceleration -0.5 asks for -83.3; the keeper would end on the
  // point still running back, so half of it.
  EXPECT_NEAR(cmd.power, -41.67, 0.01);
}

// The keeper moving at 0.5 along its body: one turn reaches only about 51
// degrees, so no turn is exact and the ball's side decides.
TEST(FocusAndMoveGoalie, InexactTurnsKeepTheBallInView) {
  struct Case {
    const char* what;
    float targetDir;
    float ballDir;
    float moment;
  };
  const Case cases[] = {
      {"beside, ball ahead", 90, 0, 180},
      {"beside, ball behind on its side", 90, 120, 180},
      {"beside, ball behind on the other side", 90, -120, -180},
      // 140 off the back turn of 40 takes a moment of 140, within reach, and
      // keeps the ball (95 off then) in view: that, not the inexact face turn.
      {"140 off, ball 55 off", 140, 55, -140},
      {"-140 off, ball -55 off", -140, -55, 140},
  };
  for (const Case& c : cases) {
    WorldState w;
    keeper(w, {-40, 0}, 0).vel({0.5f, 0});
    AbsPosition next = worldModel.predictObjectsPosAfterNrCycles(SELF, 0, 1, 0.0f);
    Command cmd;
    EXPECT_TRUE(skills.focusAndMoveGoalie(polarPoint(next, 20, c.ballDir),
                                          polarPoint(next, 10, c.targetDir), cmd, FAST))
        << c.what;
    EXPECT_EQ(cmd.action, DID_TURN) << c.what;
    EXPECT_NEAR(cmd.dir, c.moment, 1e-3) << c.what;
  }
}

TEST(FocusAndMoveGoalie, TargetAheadBallBehindTurnsAboutOnTheBallsSide) {
  // At rest the half turn is exact; moving at 0.2 it is out of one turn's
  // reach and the ball's side chooses the way round. The side is taken from
  // the way to the target: at 10 m a target 14 degrees off is still ahead
  // (within 14.32) but not snapped onto the body line (beyond 13.2), so with
  // the ball 170 off it lies 156 to one side of that way, not 176 to the
  // other.
  struct Case {
    AbsCoordinates vel;
    float ballDir;
    float moment;
    float targetDir = 0;
  };
  const Case cases[] = {{{0, 0}, 150, 180},          {{0.2f, 0}, 150, 180},
                        {{0.2f, 0}, -150, -180},     {{0.2f, 0}, 170, 180, 14},
                        {{0.2f, 0}, -170, -180, -14}, {{0.2f, 0}, 170, -180, -14},
                        {{0.2f, 0}, -170, 180, 14}};
  for (const Case& c : cases) {
    WorldState w;
    keeper(w, {-40, 0}, 0).vel(c.vel);
    AbsPosition next = worldModel.predictObjectsPosAfterNrCycles(SELF, 0, 1, 0.0f);
    Command cmd;
    EXPECT_TRUE(skills.focusAndMoveGoalie(polarPoint(next, 20, c.ballDir),
                                          polarPoint(next, 10, c.targetDir), cmd, FAST));
    EXPECT_EQ(cmd.action, DID_TURN);
    EXPECT_FLOAT_EQ(cmd.dir, c.moment) << c.vel.x << " " << c.ballDir << " " << c.targetDir;
  }
}

// ---------------------------------------------------------------------------
// The defensive position

TEST(MoveToDefensivePosition, InPlaceOnlyTurnsToTheBodyDirection) {
  struct Case {
    const char* what;
    AbsCoordinates position;
    AbsCoordinates tolerance;
    float bodyDir;
    Actions action;
    float moment;
  };
  const Case cases[] = {
      {"within the box", {-48, 0.1f}, {0.5f, 0.5f}, 90, DID_TURN, 90},
      {"within the box, facing already", {-48, 0.1f}, {0.5f, 0.5f}, 0, DID_TURN, 0},
      // Outside the box but too near to turn for: the move plans a turn of 0.
      {"0.28 m off, tight box", {-48.2f, 0.2f}, {0.1f, 0.1f}, -90, DID_TURN, -90},
      {"no body direction wanted", {-48, 0.1f}, {0.5f, 0.5f}, -10000, EMPTY, 0},
  };
  for (const Case& c : cases) {
    WorldState w;
    keeper(w, {-48, 0}, 0).ball({-30, 0});
    situation.ballFree = true;
    situation.ballFreeCycles = 5;
    Command cmd;
    AbsPosition focus;
    EXPECT_FALSE(skills.moveToDefensivePosition(at(c.position.x, c.position.y), c.bodyDir, 4.5f,
                                                c.tolerance, cmd, focus))
        << c.what;
    EXPECT_EQ(cmd.action, c.action) << c.what;
    EXPECT_NEAR(valueOf(cmd), c.moment, 1e-3) << c.what;
    EXPECT_EQ(focus, at(100, 100)) << c.what;
  }
}

TEST(MoveToDefensivePosition, InPlaceBeyondOneTurnMayTurnTheBack) {
  // Moving at 0.25 one turn reaches at most 80 degrees: 120 is not exact,
  // its back (-60) is, and a ball free for one cycle at most takes that.
  struct Case {
    int freeCycles;
    float moment;
  };
  const Case cases[] = {{1, -135}, {2, 180}, {5, 180}};
  for (const Case& c : cases) {
    WorldState w;
    keeper(w, {-48, 0}, 0).vel({0.25f, 0}).ball({-30, 0});
    situation.ballFree = true;
    situation.ballFreeCycles = static_cast<short>(c.freeCycles);
    AbsPosition next = worldModel.predictObjectsPosAfterNrCycles(SELF, 0, 1, 0.0f);
    Command cmd;
    AbsPosition focus;
    EXPECT_FALSE(
        skills.moveToDefensivePosition(next, 120, 4.5f, AbsCoordinates(0.5f, 0.5f), cmd, focus));
    EXPECT_EQ(cmd.action, DID_TURN);
    EXPECT_FLOAT_EQ(cmd.dir, c.moment) << c.freeCycles;
  }
}

TEST(MoveToDefensivePosition, MovesWatchingTheBallPoint) {
  struct Case {
    const char* what;
    bool free;
    int freeCycles;
    int theirController, ourController;
    AbsCoordinates focus;
  };
  // The ball at (-30, 0) rolling (-1, 0); opponent 9 and teammate 4 near it.
  const Case cases[] = {
      {"free, reached soon: one cycle ahead", true, 1, 0, 0, {-31, 0}},
      {"free longer: two cycles ahead", true, 3, 0, 0, {-31.94f, 0}},
      {"their ball", false, 0, 9, 4, {-28, 5}},
      {"our ball", false, 0, 0, 4, {-28, -5}},
      {"nobody's", false, 0, 0, 0, {-30, 0}},
  };
  for (const Case& c : cases) {
    WorldState w;
    keeper(w, {-48, 0}, 90).ball({-30, 0}, {-1, 0}).opponent(9, {-28, 5}).teammate(4, {-28, -5});
    situation.ballFree = c.free;
    situation.ballFreeCycles = static_cast<short>(c.freeCycles);
    situation.numTheirBallController = c.theirController ? 1 : 0;
    situation.theirBallController[0] = static_cast<short>(c.theirController);
    situation.numMyBallController = c.ourController ? 1 : 0;
    situation.myBallController[0] = static_cast<short>(c.ourController);
    Command cmd;
    AbsPosition focus;
    EXPECT_TRUE(skills.moveToDefensivePosition(at(-48, 3), 90, 4.5f, AbsCoordinates(0.5f, 0.5f),
                                               cmd, focus))
        << c.what;
    EXPECT_EQ(cmd.action, DID_DASH) << c.what;
    EXPECT_GT(cmd.power, 0) << c.what;
    EXPECT_NEAR(focus.x, c.focus.x, 1e-3) << c.what;
    EXPECT_NEAR(focus.y, c.focus.y, 1e-3) << c.what;
  }
}

// ---------------------------------------------------------------------------
// After a catch

TEST(GoalieMoveToPos, AxesGoodEnoughAreNotMovedAlong) {
  struct Case {
    const char* what;
    AbsCoordinates target;
    AbsCoordinates ball;
    int freeCycles;
    Speed speed;
    bool result;
    Actions action;
    float value;
    AbsCoordinates keeper{-48, 0};
    float body = 90;
    AbsCoordinates vel{0, 0};
  };
  // The keeper at rest, at (-48, 0) facing 90 unless a row says otherwise;
  // tolerance (0.5, 0.5).
  const Case cases[] = {
      // x within 0.5: the keeper's own x is taken, straight ahead: a dash
      // (the target itself lies 27 degrees off and would need a turn).
      {"x good enough, moves in y only", {-47.6f, 0.8f}, {-40, 3}, 0, FAST, true, DID_DASH, 100},
      // Exactly 0.5 off in x is good enough too (both wings); 0.6 off is not
      // and the target 37 degrees off is turned to.
      {"x exactly 0.5 off, +x", {-47.5f, 0.8f}, {-40, 3}, 0, FAST, true, DID_DASH, 100},
      {"x exactly 0.5 off, -x", {-48.5f, 0.8f}, {-40, 3}, 0, FAST, true, DID_DASH, 100},
      {"x 0.6 off, +x", {-47.4f, 0.8f}, {-40, 3}, 0, FAST, true, DID_TURN, -36.869898f},
      {"x 0.6 off, -x", {-48.6f, 0.8f}, {-40, 3}, 0, FAST, true, DID_TURN, 36.869898f},
      {"inside the box", {-47.7f, 0.3f}, {-40, 3}, 0, FAST, false, SENSE_BODY, 0},
      {"ahead, normal urgency twice", {-48, 10}, {-40, 3}, 0, NORMAL, true, DID_DASH, 64.8f},
      // Beside it (its y is good enough, so the keeper's own): the turn faces
      // the target when the ball is on the same side in y...
      {"beside, ball on its side", {-40, 0.3f}, {-40, 3}, 0, FAST, true, DID_TURN, -90},
      // ...turns the back to it when the ball is on the other side and near...
      {"beside, ball on the other side", {-40, 0.3f}, {-40, -3}, 0, FAST, true, DID_TURN, 90},
      // ...and faces it when the keeper gets there before the ball is reached.
      {"beside, ball on the other side, free long",
       {-40, 0.3f},
       {-40, -3},
       20,
       FAST,
       true,
       DID_TURN,
       -90},
      // The back only while the ball has been free for at most a cycle.
      {"beside, ball on the other side, free one cycle", {-40, 0.3f}, {-40, -3}, 1, FAST, true,
       DID_TURN, 90},
      {"beside, ball on the other side, free two cycles", {-40, 0.3f}, {-40, -3}, 2, FAST, true,
       DID_TURN, -90},
      // Moving at 0.5 a turn reaches 180 / 3.5 = 51.4 degrees: a target 150
      // off needs the full moment, its back (-30) is exact at -105. 0.4 m
      // away he is there at once (0 cycles, not more than the ball's 0), so
      // he faces it; 0.6 m away takes a dash, so the back.
      {"moving, target 0.4 behind, there at once", {-48.34641f, 0.2f}, {-40, -3}, 0, FAST, true,
       DID_TURN, 180, {-48, 0}, 0, {0.3f, -0.4f}},
      {"moving, target 0.6 behind, a dash away", {-48.519615f, 0.3f}, {-40, -3}, 0, FAST, true,
       DID_TURN, -105, {-48, 0}, 0, {0.3f, -0.4f}},
      // 120 off and its back (-60) both beyond one turn: the full turn towards it.
      {"moving, both turns out of reach", {-48.3f, 0.5196152f}, {-40, -3}, 0, FAST, true,
       DID_TURN, 180, {-48, 0}, 0, {0.3f, -0.4f}},
      // The sides are the keeper's own, not the field's: 2 m off the middle,
      // a ball at y 1 is on the other side of him, at y -1 on the same (a
      // target level with him counts as on his +y side).
      {"off the middle, ball on the other side", {-40, 2.3f}, {-40, 1}, 0, FAST, true, DID_TURN,
       90, {-48, 2}, 90},
      {"off the middle on -y, ball on his +y side", {-40, -2.3f}, {-40, -1}, 0, FAST, true,
       DID_TURN, 90, {-48, -2}, -90},
      // From (-45, 0) facing 0 these targets lie exactly at the turn threshold
      // (23.1575 degrees off at 9.8 m, to the float): not beyond it, so a dash.
      {"exactly at the turn threshold, +y", {-36, 3.8495012f}, {-40, 3}, 0, FAST, true, DID_DASH,
       100, {-45, 0}, 0},
      {"exactly at the turn threshold, -y", {-36, -3.8495012f}, {-40, -3}, 0, FAST, true, DID_DASH,
       100, {-45, 0}, 0},
      // Facing 180 the same holds for the back: a backward dash.
      {"back exactly at the turn threshold, +y", {-35.8f, 3.946517f}, {-40, 3}, 0, FAST, true,
       DID_DASH, -100, {-45, 0}, 180},
      {"back exactly at the turn threshold, -y", {-35.8f, -3.946517f}, {-40, -3}, 0, FAST, true,
       DID_DASH, -100, {-45, 0}, 180},
  };
  for (const Case& c : cases) {
    WorldState w;
    keeper(w, c.keeper, c.body).vel(c.vel).ball(c.ball);
    situation.ballFreeCycles = static_cast<short>(c.freeCycles);
    Command cmd;
    cmd.action = SENSE_BODY;  // untouched when nothing is written
    bool r = skills.moveToPos(at(c.target.x, c.target.y), AbsCoordinates(0.5f, 0.5f), cmd, c.speed);
    EXPECT_EQ(r, c.result) << c.what;
    EXPECT_EQ(cmd.action, c.action) << c.what;
    EXPECT_NEAR(valueOf(cmd), c.value, 1e-3) << c.what;
  }
}

// ---------------------------------------------------------------------------
// Catching

TEST(GoalieCatch, TowardsTheBallOrTheEdgeOfTheArea) {
  struct Case {
    AbsCoordinates ball;
    float body;
    float towards;
    float edge;  // aimed so the ball lies at the far edge of the area
  };
  // With the catchable area 2 by 1 its corner lies 14.04 degrees off its
  // axis; the edge catch keeps 2 of them.
  const Case cases[] = {{{-49, 1}, 90, -45, -57.036f},
                        {{-51, 0.1763f}, -170, -20, -32.036f},
                        {{-49, 0}, 0, 0, -12.036f}};
  for (const Case& c : cases) {
    WorldState w;
    keeper(w, {-50, 0}, c.body).ball(c.ball);
    Command cmd;
    EXPECT_TRUE(skills.catchTheBall(cmd));
    EXPECT_EQ(cmd.action, DID_CATCH);
    EXPECT_NEAR(cmd.dir, c.towards, 0.05) << c.ball.x << "," << c.ball.y;
    Command edge;
    EXPECT_TRUE(skills.catchTheBall2(edge));
    EXPECT_EQ(edge.action, DID_CATCH);
    EXPECT_NEAR(edge.dir, c.edge, 0.05) << c.ball.x << "," << c.ball.y;
  }
  // Along the line 12.036 degrees off its axis a ball stays in the area up
  // to its front edge: 2 / cos(12.036).
  EXPECT_NEAR(edgeCatchReach(), 2.0449f, 1e-3);
  configurationData.catchableArea_L = 1;  // corner 26.57 degrees off
  EXPECT_NEAR(edgeCatchReach(), 1 / std::cos(24.565 * M_PI / 180), 1e-3);
}

}  // namespace
