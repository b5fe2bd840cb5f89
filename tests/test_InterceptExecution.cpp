#include <gtest/gtest.h>

#include <cmath>

#include "ActionHandle.h"
#include "Situation.h"
#include "SmartSkills.h"
#include "Utility.h"
#include "WorldModel.h"
#include "WorldState.h"

namespace {

AbsPosition at(float x, float y) { return AbsPosition(AbsCoordinates(x, y)); }

// A plan left by this cycle's table refresh.
void plan(AbsPosition point, float angle, bool valid, bool close) {
  InterceptionInfo& my = situation.myInf;
  my.point = point;
  my.angle = angle;
  my.cycles = 5;
  my.valid = valid;
  my.isCloseBall = close;
}

// The planner's command, recognisable by its stamp.
Command plannerKick() {
  Command c;
  actionHandle.createCommand(DID_KICK, 55, 12, c);
  c.time_ = 42;
  return c;
}

void expectSame(const Command& a, const Command& b, const char* what) {
  EXPECT_EQ(a.action, b.action) << what;
  EXPECT_FLOAT_EQ(a.x, b.x) << what;
  EXPECT_FLOAT_EQ(a.y, b.y) << what;
  EXPECT_EQ(a.time_, b.time_) << what;
}

// A field player at the centre spot, standing; the plan's meeting point lies
// in the plan's direction, 10 m off.
struct FieldCase {
  const char* what;
  float body;
  float off;     // plan direction minus body direction
  float ballX;   // the ball on the x axis: its distance decides the threshold
  Actions action;
  float value;   // turn moment or dash power
};

TEST(Intercept, FieldPlayerTurnsOrDashesByTheDistanceToTheBall) {
  const FieldCase cases[] = {
      {"10 degrees off, ball 3 m away (threshold 9.9): turn", 0, 10, 3, DID_TURN, 10},
      {"the other side", 0, -10, 3, DID_TURN, -10},
      {"9 degrees off at 3 m: dash", 0, 9, 3, DID_DASH, 100},
      {"20 degrees off, ball 30 m away (threshold 14.9): turn", 0, 20, 30, DID_TURN, 20},
      {"14 degrees off at 30 m: dash", 0, 14, 30, DID_DASH, 100},
      {"5 degrees off: dash", 0, 5, 3, DID_DASH, 100},
      {"6.5 degrees off with the ball at the feet (threshold 7.6): dash", 0, 6.5f, 0.5f, DID_DASH,
       100},
      // On the ball the threshold is 15 - 8 = 7 itself, which is not beyond it.
      {"7 degrees off with the ball on the player (threshold 7): dash", 0, 7, 0, DID_DASH, 100},
      {"7.5 degrees off with the ball on the player: turn", 0, 7.5f, 0, DID_TURN, 7.5f},
      // The turn is what the plan lies off the body, not off the x axis.
      {"facing up the field, the plan 10 degrees further round: turn", 90, 10, 3, DID_TURN, 10},
      {"facing down the field, the plan 10 degrees further round: turn", -90, -10, 3, DID_TURN,
       -10},
      {"facing up the field, the plan 9 degrees round: dash", 90, 9, 3, DID_DASH, 100},
  };
  for (const FieldCase& c : cases) {
    WorldState().cycle(100).self({0, 0}).body(c.body).ball({c.ballX, 0}).playOn();
    const float rad = (c.body + c.off) * static_cast<float>(M_PI) / 180;
    plan(at(10 * std::cos(rad), 10 * std::sin(rad)), c.body + c.off, true, false);
    Intercept skill;
    skill.primaryCommand = plannerKick();
    Command command;
    ASSERT_TRUE(skill.intercept(command)) << c.what;
    EXPECT_EQ(command.action, c.action) << c.what;
    EXPECT_FLOAT_EQ(c.action == DID_TURN ? command.dir : command.power, c.value) << c.what;
    // Only the kind and the value are written.
    EXPECT_EQ(command.time_, 42) << c.what;
    expectSame(command, skill.primaryCommand, c.what);
  }
}

// Near the meeting point the dash only covers what is left.
TEST(Intercept, DashPowerFollowsTheDistanceLeft) {
  WorldState().cycle(100).self({0, 0}).body(0).ball({3, 0}).playOn();
  plan(at(0.3f, 0), 0, true, false);
  Intercept skill;
  Command command;
  ASSERT_TRUE(skill.intercept(command));
  EXPECT_EQ(command.action, DID_DASH);
  EXPECT_NEAR(command.power, 50, 0.01);
}

TEST(Intercept, ClosePlanHandsOutThePlannersCommand) {
  for (bool valid : {true, false}) {
    WorldState().cycle(100).self({0, 0}).body(0).ball({3, 0}).playOn();
    plan(at(0, 10), 90, valid, true);  // far off the body: would turn
    Intercept skill;
    skill.primaryCommand = plannerKick();
    Command command;
    ASSERT_TRUE(skill.intercept(command)) << valid;
    expectSame(command, plannerKick(), "close plan");
    expectSame(skill.primaryCommand, plannerKick(), "close plan");
  }
}

TEST(Intercept, WithoutAPlanNothingIsWritten) {
  WorldState().cycle(100).self({0, 0}).body(0).ball({3, 0}).playOn();
  plan(at(10, 0), 0, false, false);
  Intercept skill;
  skill.primaryCommand = plannerKick();
  Command command;
  actionHandle.createCommand(DID_TURN, 33, command);
  const Command before = command;
  EXPECT_FALSE(skill.intercept(command));
  expectSame(command, before, "no plan");
  expectSame(skill.primaryCommand, plannerKick(), "no plan");
}

// Our goalkeeper's decisions take the command as it comes, plan or none.
TEST(Intercept, GoalkeeperAlwaysGetsTheCommand) {
  WorldState().cycle(100).self({-50, 0}).goalie().body(0).ball({-40, 0}).playOn();
  plan(at(-45, 0), 0, false, false);
  Intercept skill;
  skill.primaryCommand = plannerKick();
  Command command;
  EXPECT_TRUE(skill.intercept(command));
  expectSame(command, plannerKick(), "goalkeeper without a plan");
  EXPECT_FALSE(skill.interceptGoale(command));
}

TEST(InterceptGoale, FieldPlayerIsHandedToIntercept) {
  WorldState().cycle(100).self({0, 0}).body(0).ball({3, 0}).playOn();
  plan(at(10, 0), 0, false, false);
  Intercept skill;
  Command command;
  EXPECT_FALSE(skill.interceptGoale(command));
  plan(at(10, 0), 0, true, false);
  EXPECT_TRUE(skill.interceptGoale(command));
  EXPECT_EQ(command.action, DID_DASH);
}

// The goalkeeper at (-48, 0) with the meeting point inside the penalty area
// (so it is not moved), in the plan direction 0, the ball at rest.
struct GoalieCase {
  const char* what;
  float body;
  float speed;  // own speed along the body
  float pointX;  // of the meeting point on the x axis
  Actions action;
  float value;  // turn moment or dash power
};

TEST(InterceptGoale, TurnsToFrontOrBackOrDashesEitherWay) {
  // The limit at 4 m is 25 - 8 exp(-0.6), about 20.6 degrees; on the point
  // itself it is 25 - 8 = 17, and a dash there asks for no power. With the
  // inertia moment 5 a speed of 0.2 doubles the moment a turn needs and 0.5
  // makes it 3.5 times as large, against the largest moment 180.
  const GoalieCase cases[] = {
      {"facing the point: dash", 0, 0, -44, DID_DASH, 100},
      {"facing 170 degrees away: backward dash", 170, 0, -44, DID_DASH, -100},
      {"20 degrees off the back: backward dash", -160, 0, -44, DID_DASH, -100},
      {"point to the side: turn to the front", 90, 0, -44, DID_TURN, -90},
      {"front 120 off, out of one turn at 0.2; the back in one", -120, 0.2f, -44, DID_TURN, -120},
      {"neither in one turn at 0.5: towards the front", -120, 0.5f, -44, DID_TURN, 180},
      {"on the point, the front 17 off (the limit): dash", -17, 0, -48, DID_DASH, 0},
      {"on the point, the back 17 off (the limit): dash", 163, 0, -48, DID_DASH, 0},
      {"on the point, the front 17.5 off: turn", -17.5f, 0, -48, DID_TURN, 17.5f},
  };
  for (const GoalieCase& c : cases) {
    const float rad = c.body * static_cast<float>(M_PI) / 180;
    WorldState()
        .cycle(100)
        .self({-48, 0})
        .goalie()
        .body(c.body)
        .vel({c.speed * std::cos(rad), c.speed * std::sin(rad)})
        .ball({-30, 0})
        .playOn();
    plan(at(c.pointX, 0), 0, true, false);
    Intercept skill;
    skill.primaryCommand = plannerKick();
    Command command;
    ASSERT_TRUE(skill.interceptGoale(command)) << c.what;
    EXPECT_EQ(command.action, c.action) << c.what;
    EXPECT_NEAR(c.action == DID_TURN ? command.dir : command.power, c.value, 0.01) << c.what;
    // A turn is a new command of this cycle.
    if (c.action == DID_TURN) {
      EXPECT_EQ(command.time_, 100) << c.what;
    }
    expectSame(command, skill.primaryCommand, c.what);
    EXPECT_EQ(situation.myInf.point, at(c.pointX, 0)) << c.what;
  }
}

TEST(InterceptGoale, ClosePlanKeepsThePlannersCommand) {
  WorldState().cycle(100).self({-48, 0}).goalie().body(90).ball({-46, 0}).playOn();
  plan(at(-44, 0), 0, true, true);
  Intercept skill;
  skill.primaryCommand = plannerKick();
  Command command;
  ASSERT_TRUE(skill.interceptGoale(command));
  expectSame(command, plannerKick(), "close plan");
}

// Where the goalkeeper meets a ball whose estimated meeting point lies
// outside our penalty area.
struct ReplanCase {
  const char* what;
  AbsCoordinates me;
  float body;
  AbsCoordinates ball, ballVel;
  AbsPosition planned;
  AbsPosition expected;
  bool spent = false;  // the keeper at the stamina floor: he makes no ground
};

TEST(InterceptGoale, MeetingPointMovesOntoTheBallsPath) {
  // The ball from (-38, -6) along (-1.5, 0.225) crosses the line
  // y = -x - 47 at (-41.53, -5.47) and the goal mouth at (-52.2, -3.87).
  const AbsCoordinates slowBall(-1.5f, 0.225f);
  const ReplanCase cases[] = {
      {"at the cut of the body line first: the cut", {-42, -5}, -45, {-38, -6}, slowBall,
       at(-30, -7), at(-41.53f, -5.47f)},
      {"too late at the cut, in time at the goal mouth", {-52, 5}, -45, {-38, -6}, slowBall,
       at(-30, -7), at(-52.2f, -3.87f)},
      // 3.78 m short of the cut along the body: three dashes (2.38 m) bring
      // the keeper within 1.9 m of it, one cycle after the ball (2). Only a
      // later keeper goes to the goal mouth, where he would be in time (a
      // turn and 7 dashes for 6.17 m; the ball 12 cycles).
      {"a cycle after the ball at the cut: the cut", {-44.2f, -2.8f}, -45, {-38, -6}, slowBall,
       at(-30, -7), at(-41.53f, -5.47f)},
      // The ball rolls 36.7 m and so comes to rest short of the cut (-74, 0);
      // it reaches the goal mouth (-52.2, 0.99) in 14 cycles, the keeper in 6.
      {"the ball never gets to the cut: the goal mouth", {-46, 0}, 0, {-30, 2}, {-2.2f, -0.1f},
       at(-20, 0), at(-52.2f, 0.991f)},
      // Rolling 20 m, the ball reaches the cut (-38, 0) in 7 cycles, long
      // before the keeper, and comes to rest 0.55 m too far from the mouth.
      {"late at the cut, the ball never gets to the mouth: the cut", {-38, 20}, -90, {-30, 0},
       {-1.2f, 0}, at(-30, 5), at(-38, 0)},
      // Rolling 25 m the ball comes to rest at (-67, -2), short of the cut
      // (-102.04, -2); it reaches the goal mouth (-52.2, -2) in 7 cycles, the
      // keeper (a turn, then 8 dashes for 7.18 m) in 9.
      {"the ball never gets to the cut, the keeper late at the mouth: the estimate", {-51, 7},
       -170, {-42, -2}, {-1.5f, 0}, at(-30, -2), at(-30, -2)},
      // A wide ball crosses the body line at y 21.7 and the goal-mouth line
      // at y 21.3, outside the area; the cut held at the post stands for it,
      // though the ball never gets there. Both wings.
      {"a wide ball, +y: the cut held at the post", {-50, 0}, 90, {-30, 25}, {-1.8f, -0.3f},
       at(-34, 22), at(-50, 7.01f)},
      {"a wide ball, -y: the cut held at the post", {-50, 0}, 90, {-30, -25}, {-1.8f, 0.3f},
       at(-34, -22), at(-50, -7.01f)},
      // A wide ball from (-25, 30) at 2 m a cycle towards (-52.5, 16):
      // (-1.7824, -0.9074). It crosses the keeper's body line x = -38 at
      // y 23.38, held at the post in our area; the goal mouth at
      // (-52.2, 16.15), also in the area, where the keeper would be in time
      // (14.8 m; the ball 33 cycles) does not take its place. Both wings.
      {"keeper sideways, +y: the cut held at the post, not the goal mouth", {-38, 12}, 90,
       {-25, 30}, {-1.7824f, -0.9074f}, at(-34, 22), at(-38, 7.01f)},
      {"keeper sideways, -y: the cut held at the post, not the goal mouth", {-38, -12}, -90,
       {-25, -30}, {-1.7824f, 0.9074f}, at(-34, -22), at(-38, -7.01f)},
      // Body along the field: the line y = 12 is crossed at x -45, held at
      // (-45, 7.01); the goal mouth (-52.2, 5.76) lies in the area, in time.
      {"keeper along the field, +y: the cut held at the post, not the goal mouth", {-45, 12}, 0,
       {-30, 25}, {-1.5f, -1.3f}, at(-30, 20), at(-45, 7.01f)},
      {"keeper along the field, -y: the cut held at the post, not the goal mouth", {-45, -12}, 180,
       {-30, -25}, {-1.5f, 1.3f}, at(-30, -20), at(-45, -7.01f)},
      // Held at the post out in the field, (-28, 7.01): it covers nothing;
      // nor does the goal mouth (-52.2, -0.1), though in time, take its place.
      {"along the field, +y: the cut held at the post beyond the area: the estimate", {-45, 12}, 0,
       {-20, 16}, {-2, -1}, at(-30, 14), at(-30, 14)},
      {"along the field, -y: the cut held at the post beyond the area: the estimate", {-45, -12},
       180, {-20, -16}, {-2, 1}, at(-30, -14), at(-30, -14)},
      // The body line at 8 degrees through (-40.7, -12.9) meets the path from
      // (-28, 14.1) along (-2.45, -0.88) at x -143, far behind our goal line
      // (the ball enters the goal at y 5.4): held at the post there it is no
      // place to go. Both wings.
      {"a cut held at the post behind our goal line, -y keeper: the estimate", {-40.7f, -12.9f}, 8,
       {-28, 14.1f}, {-2.45f, -0.88f}, at(-33, 12), at(-33, 12)},
      {"a cut held at the post behind our goal line, +y keeper: the estimate", {-40.7f, 12.9f}, -8,
       {-28, -14.1f}, {-2.45f, 0.88f}, at(-33, -12), at(-33, -12)},
      {"a path along the body line has no cut: the goal mouth", {-50, 0}, 180, {-40, 3},
       {-1.5f, 0}, at(-30, 3), at(-52.2f, 3)},
      // 2 m from the cut (-51, +-2), just beyond his 1.9 m, the spent keeper
      // needs two cycles (his first dash has no power), while the ball, 0.78 m
      // from it, is there now; the goal mouth (-52.2, +-1) is 1.56 m from him
      // and the ball gets within 1.65 m of it in a cycle. Both wings.
      {"spent keeper 2 m from the cut, +y: the goal mouth", {-51, 0}, 90, {-50.4f, 2.5f},
       {-0.6f, -0.5f}, at(-30, 2), at(-52.2f, 1), true},
      {"spent keeper 2 m from the cut, -y: the goal mouth", {-51, 0}, -90, {-50.4f, -2.5f},
       {-0.6f, 0.5f}, at(-30, -2), at(-52.2f, -1), true},
      // Ball 1.2 m and keeper 1.82 m from the goal mouth (-52.2, +-0.5): both
      // are there now, so he is in time. His body line meets the path at
      // (-51.1, +-0.5), where the ball is now and he, 2.28 m off, needs at
      // least two cycles. Both wings.
      {"ball and spent keeper both at the goal mouth, +y: the goal mouth", {-52.5f, 2.3f},
       -52.125f, {-51, 0.5f}, {-1, 0}, at(-30, 0.5f), at(-52.2f, 0.5f), true},
      {"ball and spent keeper both at the goal mouth, -y: the goal mouth", {-52.5f, -2.3f},
       52.125f, {-51, -0.5f}, {-1, 0}, at(-30, -0.5f), at(-52.2f, -0.5f), true},
      // The keeper 1 m from the cut (-48, 0); the ball 3 m from it gets within
      // 1.65 m after 9 cycles.
      {"a ball at 0.2 exactly: the cut", {-48, 1}, 90, {-45, 0}, {-0.2f, 0}, at(-30, 0),
       at(-48, 0)},
      {"meeting point inside the area: kept", {-42, -5}, -45, {-38, -6}, slowBall,
       at(-40, -7), at(-40, -7)},
      {"a ball slower than 0.2: kept", {-42, -5}, -45, {-38, -6}, {-0.19f, 0}, at(-30, -7),
       at(-30, -7)},
  };
  for (const ReplanCase& c : cases) {
    WorldState w;
    w.cycle(100).self(c.me).goalie().body(c.body).ball(c.ball, c.ballVel).playOn();
    if (c.spent) w.stamina(1250);
    plan(c.planned, 17, true, false);
    Intercept skill;
    Command command;
    ASSERT_TRUE(skill.interceptGoale(command)) << c.what;
    const InterceptionInfo& my = situation.myInf;
    EXPECT_NEAR(my.point.x, c.expected.x, 0.01) << c.what;
    EXPECT_NEAR(my.point.y, c.expected.y, 0.01) << c.what;
    const float angle = c.expected == c.planned ? 17 : (c.expected - AbsPosition(c.me)).angle();
    EXPECT_NEAR(dirNormalize(my.angle - angle), 0, 0.05) << c.what;
  }
}

struct GoalLineCase {
  const char* what;
  AbsCoordinates source, velocity;
  bool threat;
  short direct;
};

TEST(KeepAwayFromMyGoal, PathAgainstOurGoalLine) {
  const GoalLineCase cases[] = {
      {"into the goal mouth (crossing at y 6.25)", {-40, 5}, {-1, 0.1f}, true, 22},
      {"crossing the goal line wide (y 20)", {-40, 5}, {-1, 1.2f}, true, 0},
      {"crossing at the end of the test line (y 10)", {-42.5f, 0}, {-1, 1}, true, 22},
      {"away from the goal, sideways to the middle", {-40, 5}, {0.2f, -1}, true, 11},
      {"from the other side to the middle", {-40, -5}, {0.2f, 1}, true, 11},
      {"away from the goal, sideways outwards", {-40, 5}, {0.2f, 1}, false, 0},
      {"more along the field than sideways", {-40, 5}, {1, -0.5f}, false, 0},
      {"on the middle line, sideways", {-40, 0}, {0.2f, 1}, false, 0},
      {"on the middle line, sideways the other way", {-40, 0}, {0.2f, -1}, false, 0},
      {"just off the middle line, sideways to it", {-40, 0.5f}, {0.2f, -1}, true, 11},
      {"just off the middle line, other side, sideways to it", {-40, -0.5f}, {0.2f, 1}, true, 11},
      {"as much sideways to the middle as along", {-40, 5}, {0.5f, -0.5f}, true, 11},
      {"as much sideways to the middle as along, other side", {-40, -5}, {0.5f, 0.5f}, true, 11},
      {"slowly sideways outwards", {-40, 5}, {0.1f, 0.5f}, false, 0},
      {"slowly sideways outwards, other side", {-40, -5}, {0.1f, -0.5f}, false, 0},
      {"away from the goal, sideways outwards, other side", {-40, -5}, {0.2f, -1}, false, 0},
      {"at rest", {-40, 5}, {0, 0}, false, 0},
      {"at rest, other side", {-40, -5}, {0, 0}, false, 0},
  };
  for (const GoalLineCase& c : cases) {
    short direct = -5;
    EXPECT_EQ(keepAwayFromMyGoal(c.source, c.velocity, direct), c.threat) << c.what;
    EXPECT_EQ(direct, c.direct) << c.what;
  }
}

}  // namespace
