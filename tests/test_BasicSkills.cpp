#include "BasicSkills.h"

#include <gtest/gtest.h>

#include <cmath>

#include "FieldPoints.h"
#include "Situation.h"
#include "WorldModel.h"
#include "WorldState.h"

namespace {

AbsPosition at(float x, float y) { return AbsPosition(AbsCoordinates(x, y)); }

// What a skill wrote: the kind and its value (moment or power).
struct Written {
  bool result;
  Actions action;
  float value;
};

Written written(bool result, const Command& c) {
  return {result, c.action, c.action == DID_TURN ? c.dir : c.action == DID_DASH ? c.power : 0};
}

BasicSkills skills;

// ---------------------------------------------------------------------------
// Turning and dashing

TEST(TurnToPoint, AheadSlightlyOffBehind) {
  struct Case {
    AbsCoordinates point;
    bool back;
    Actions action;
    float moment;
  };
  // Standing at the origin facing +x.
  const Case cases[] = {{{10, 0}, false, EMPTY, 0},
                        {{0, 10}, false, DID_TURN, 90},
                        {{-10, 0}, false, DID_TURN, 180},
                        {{-10, 0}, true, EMPTY, 0},
                        {{10, 0}, true, DID_TURN, 180},
                        {{0, 10}, true, DID_TURN, -90}};
  for (const Case& c : cases) {
    WorldState().self({0, 0}).body(0);
    Command cmd;
    bool r = c.back ? skills.turnBackToPoint(at(c.point.x, c.point.y), cmd, 1)
                    : skills.turnToPoint(at(c.point.x, c.point.y), cmd, 1);
    EXPECT_EQ(r, c.action == DID_TURN) << c.point.x << "," << c.point.y << " back " << c.back;
    EXPECT_EQ(cmd.action, c.action);
    if (c.action == DID_TURN) {
      EXPECT_NEAR(cmd.dir, c.moment, 1e-3);
    }
  }
}

TEST(TurnToPoint, TurnsFromWhereItCoastsToWithInertia) {
  // Moving 0.2 along the body: next cycle at (0.2, 0); a point 10 degrees
  // off from there needs 10 * (1 + 5 * 0.2).
  WorldState().self({0, 0}).body(0).vel({0.2f, 0});
  Command cmd;
  EXPECT_TRUE(skills.turnToPoint(polarPoint(AbsCoordinates(0.2f, 0), 10, 10), cmd, 1));
  EXPECT_NEAR(cmd.dir, 20, 1e-2);
  // Two cycles on the player is at 0.2 + 0.08 and the point's angle is larger.
  EXPECT_TRUE(skills.turnToPoint(polarPoint(AbsCoordinates(0.2f, 0), 1, 10), cmd, 2));
  EXPECT_GT(cmd.dir, 20.5);
}

TEST(DashToPoint, PowerAlongTheBodyAndUrgency) {
  struct Case {
    AbsCoordinates point;
    Speed speed;
    float power;
  };
  const Case cases[] = {{{10, 0}, FAST, 100},  {{10, 0}, SLOW, 40},   {{10, 0}, NORMAL, 78},
                        {{-3, 0}, FAST, -100}, {{0.3f, 0}, FAST, 50}, {{0.3f, 5}, FAST, 50}};
  for (const Case& c : cases) {
    WorldState().self({0, 0}).body(0);
    Command cmd;
    EXPECT_TRUE(skills.dashToPoint(at(c.point.x, c.point.y), cmd, c.speed));
    EXPECT_EQ(cmd.action, DID_DASH);
    EXPECT_NEAR(cmd.power, c.power, 1e-3) << c.point.x << "," << c.point.y << " " << c.speed;
  }
}

// ---------------------------------------------------------------------------
// Reaching a point

struct MoveCase {
  const char* what;
  AbsCoordinates point;
  double distanceBack;
  bool moveBack;
  bool result;
  Actions action;
  float sign;  // of the moment or power
};

TEST(MoveToPos, DashOnTheLineTurnOffItNothingWhenThere) {
  AbsPosition off20 = polarPoint(AbsCoordinates(0, 0), 10, 20);
  AbsPosition near20 = polarPoint(AbsCoordinates(0, 0), 0.3f, 20);
  const MoveCase cases[] = {
      {"ahead", {10, 0}, 0, false, true, DID_DASH, 1},
      {"20 degrees off at 10 m", off20, 0, false, true, DID_TURN, 1},
      {"20 degrees off at 0.3 m", near20, 0, false, false, SENSE_BODY, 0},
      {"2 m behind, backing up to 3 m", {-2, 0}, 3, false, true, DID_DASH, -1},
      {"2 m behind, backing up to 1 m", {-2, 0}, 1, false, true, DID_TURN, 1},
      // Backing up needs more than the distance: exactly 2 is not enough.
      {"2 m behind, backing up to exactly 2 m", {-2, 0}, 2, false, true, DID_TURN, 1},
      {"behind, moving back", {-5, 0.3f}, 0, true, true, DID_DASH, -1},
      {"ahead, moving back", {5, 0}, 0, true, true, DID_TURN, 1},
      // 13.3437 degrees off the back line at 5.52 m, to the float exactly the
      // tolerance there: not within it, so the back is turned first.
      {"behind, moving back, exactly at the tolerance", {-5.375f, 1.27492f}, 0, true, true,
       DID_TURN, -1},
      {"behind on -y, moving back, exactly at the tolerance", {-5.375f, -1.27492f}, 0, true, true,
       DID_TURN, 1},
  };
  for (const MoveCase& c : cases) {
    WorldState().self({0, 0}).body(0);
    Command cmd;
    cmd.action = SENSE_BODY;  // untouched when nothing is written
    bool r = skills.moveToPos(at(c.point.x, c.point.y), c.distanceBack, c.moveBack, cmd, FAST, 0);
    Written w = written(r, cmd);
    EXPECT_EQ(w.result, c.result) << c.what;
    EXPECT_EQ(w.action, c.action) << c.what;
    if (c.sign != 0) {
      EXPECT_GT(w.value * c.sign, 0) << c.what;
    }
  }
}

TEST(MoveToPos, WithoutTurnSwitchOnlyDashes) {
  WorldState().self({0, 0}).body(0);
  Command cmd;
  EXPECT_TRUE(skills.moveToPos(at(0, 10), 0, false, cmd, false, FAST, 0));
  EXPECT_EQ(cmd.action, DID_DASH);
  EXPECT_TRUE(skills.moveToPos(at(0, 10), 0, false, cmd, true, FAST, 0));
  EXPECT_EQ(cmd.action, DID_TURN);
}

// ---------------------------------------------------------------------------
// Moving while watching the ball

struct FocusCase {
  const char* what;
  AbsCoordinates target;
  AbsCoordinates focus;
  Speed speed;
  Actions action;
  float value;
};

TEST(FocusAndMove, KeepsTheBallInView) {
  const FocusCase cases[] = {
      {"target and ball ahead", {10, 0}, {20, 0}, FAST, DID_DASH, 100},
      {"normal urgency caps forward", {10, 0}, {20, 0}, NORMAL, DID_DASH, 70},
      // Backing up to a target behind while watching the ball ahead.
      {"target behind, ball ahead", {-10, 0}, {20, 0}, NORMAL, DID_DASH, -60},
      {"slow backward", {-10, 0}, {20, 0}, SLOW, DID_DASH, -40},
      // Dashing on would lose the ball behind: turn the back to the target.
      {"target ahead, ball behind", {10, 0}, {-20, 0}, FAST, DID_TURN, 180},
      // Both behind: face the target, which brings the ball into view.
      {"target and ball behind", {-10, 0}, {-20, 0}, FAST, DID_TURN, 180},
      {"target beside, ball ahead", {0, 10}, {20, 0}, FAST, DID_TURN, 90},
      // Facing the target would put the ball behind: the back to it instead.
      {"target beside, ball away from it", {0, 10}, {0, -20}, FAST, DID_TURN, -90},
  };
  for (const FocusCase& c : cases) {
    WorldState().self({0, 0}).body(0);
    Command cmd;
    EXPECT_TRUE(skills.focusAndMove(at(c.focus.x, c.focus.y), at(c.target.x, c.target.y), cmd,
                                    c.speed))
        << c.what;
    Written w = written(true, cmd);
    EXPECT_EQ(w.action, c.action) << c.what;
    EXPECT_NEAR(std::fabs(w.value), std::fabs(c.value), 1e-3) << c.what;
    if (c.action == DID_DASH || c.value != 180) {
      EXPECT_NEAR(w.value, c.value, 1e-3) << c.what;
    }
  }
}

// At speed 1 no turn reaches the target beside (90 needs a moment of 540):
// the full turn that keeps the ball in view, toward the target when both do.
TEST(FocusAndMove, AtSpeedTheFullTurnThatKeepsTheBallInView) {
  struct Case {
    const char* what;
    AbsCoordinates focus;
    float moment;
  };
  const Case cases[] = {
      {"ball ahead: either turn keeps it", {20, 0}, 180},
      {"ball on the far side: the back to the target", {0, -20}, -180},
      {"ball beyond the target: toward it", {0, 20}, 180},
  };
  for (const Case& c : cases) {
    WorldState().self({0, 0}).body(0).vel({1, 0});
    Command cmd;
    EXPECT_TRUE(skills.focusAndMove(at(c.focus.x, c.focus.y), at(0, 10), cmd, FAST)) << c.what;
    EXPECT_EQ(cmd.action, DID_TURN) << c.what;
    EXPECT_FLOAT_EQ(cmd.dir, c.moment) << c.what;
  }
}

// Moving at 0.5 along x, the body 150 off a target 10 m ahead in x: facing it
// (-150) is beyond one turn (51.4 degrees), its back (30, a moment of 105)
// is not. A backward dash of 100 would leave the player at (1.0196, -0.3);
// a ball 20 m from there, 60 degrees up, lies 60 degrees off after facing
// the target and 120 after the back turn, exactly the edge of the view: the
// back turn still keeps it. A hair farther round the full turn towards the
// target is taken. The same on the other wing.
TEST(FocusAndMove, TheBackTurnKeepsABallExactlyAtTheEdgeOfTheView) {
  struct Case {
    const char* what;
    float body;
    AbsCoordinates focus;
    float moment;
  };
  const Case cases[] = {
      {"exactly 120 off", 150, {11.0196152f, 17.0205116f}, 105},
      {"a hair beyond", 150, {11.0196152f, 17.0205021f}, -180},
      {"exactly 120 off, other wing", -150, {11.0196152f, -17.0205116f}, -105},
      {"a hair beyond, other wing", -150, {11.0196152f, -17.0205021f}, 180},
  };
  for (const Case& c : cases) {
    WorldState().self({0, 0}).body(c.body).vel({0.5f, 0});
    Command cmd;
    EXPECT_TRUE(skills.focusAndMove(at(c.focus.x, c.focus.y), at(10, 0), cmd, FAST)) << c.what;
    EXPECT_EQ(cmd.action, DID_TURN) << c.what;
    EXPECT_NEAR(cmd.dir, c.moment, 1e-3) << c.what;
  }
}

// ---------------------------------------------------------------------------
// The strategic position

TEST(GotoStrategicPosition, WhoWatchesTheBall) {
  struct Case {
    const char* what;
    int no;
    AbsCoordinates me, ball, target;
    bool isFocus, mustFocus;
    Actions action;  // a dash goes on to the target, a turn keeps the ball in view
    float stamina = 4000;
  };
  const Case cases[] = {
      // The ball just behind, near, with stamina to spare.
      {"midfielder watches", 7, {20, 0}, {15, 0}, {30, 0}, true, false, DID_TURN},
      // Only with more than 3000 left.
      {"midfielder at 3000 does not", 7, {20, 0}, {15, 0}, {30, 0}, true, false, DID_DASH, 3000},
      {"midfielder at 3001 does", 7, {20, 0}, {15, 0}, {30, 0}, true, false, DID_TURN, 3001},
      {"defender outside our third does not", 2, {20, 0}, {15, 0}, {30, 0}, true, false, DID_DASH},
      {"without isFocus nobody does", 7, {20, 0}, {15, 0}, {30, 0}, false, false, DID_DASH},
      {"mustFocus always", 2, {20, 0}, {15, 0}, {30, 0}, false, true, DID_TURN},
      // The central midfielder (10) must watch a ball behind x = -15.
      {"centre midfielder, ball deep", 10, {-5, 0}, {-16, 0}, {5, 0}, false, false, DID_TURN},
      {"centre midfielder, ball higher", 10, {-5, 0}, {-14, 0}, {5, 0}, false, false, DID_DASH},
      {"wing midfielder, ball deep", 9, {-5, 0}, {-16, 0}, {5, 0}, false, false, DID_DASH},
      // The striker (11) watches a ball beyond x = 36, far or not.
      {"striker, ball beyond x 36", 11, {45, 0}, {37, 0}, {50, 0}, true, false, DID_TURN, 3000},
      {"striker, ball exactly at x 36", 11, {45, 0}, {36, 0}, {50, 0}, true, false, DID_DASH,
       3000},
      {"striker, ball in midfield", 11, {45, 0}, {30, 0}, {50, 0}, true, false, DID_DASH, 3000},
      {"centre midfielder, ball beyond x 36", 10, {45, 0}, {37, 0}, {50, 0}, true, false,
       DID_DASH, 3000},
      // The centre backs (3 and 4) watch a far ball behind x = -36.
      {"centre back 3, ball deep", 3, {-25, 0}, {-40, 0}, {-20, 0}, true, false, DID_TURN},
      {"centre back 4, ball deep", 4, {-25, 0}, {-40, 0}, {-20, 0}, true, false, DID_TURN},
      {"centre back 3, ball higher", 3, {-25, 0}, {-35, 0}, {-20, 0}, true, false, DID_DASH},
      {"centre back 4, ball exactly at x -36", 4, {-25, 0}, {-36, 0}, {-20, 0}, true, false,
       DID_DASH},
      {"wing back 2, ball deep", 2, {-25, 0}, {-40, 0}, {-20, 0}, true, false, DID_DASH},
  };
  for (const Case& c : cases) {
    WorldState()
        .formation(FT_4222_NORMAL)
        .number(c.no)
        .self(c.me)
        .body(0)
        .stamina(c.stamina)
        .ball(c.ball)
        .playOn();
    Command cmd;
    EXPECT_TRUE(skills.gotoStrategicPosition(at(c.target.x, c.target.y), cmd, FAST, c.isFocus,
                                             c.mustFocus));
    EXPECT_EQ(cmd.action, c.action) << c.what;
  }
}

TEST(GotoStrategicPosition, BusyBallIsNotWatched) {
  // Free for more than 4 cycles and rolling at 0.05 or more: keep going.
  struct Case {
    short ballFree;
    float ballSpeed;
    Actions action;
  };
  const Case cases[] = {
      {5, 0.5f, DID_DASH}, {4, 0.5f, DID_TURN}, {5, 0.05f, DID_DASH}, {5, 0.04f, DID_TURN}};
  for (const Case& c : cases) {
    WorldState().number(7).self({20, 0}).body(0).ball({15, 0}, {c.ballSpeed, 0});
    situation.ballFreeCycles = c.ballFree;
    Command cmd;
    skills.gotoStrategicPosition(at(30, 0), cmd, FAST, true, false);
    EXPECT_EQ(cmd.action, c.action) << c.ballFree << " " << c.ballSpeed;
  }
}

// ---------------------------------------------------------------------------
// The body direction for a restart

TEST(StartGameBody, WantedDirectionByZonePlayerAndPlace) {
  struct Case {
    const char* what;
    int no;
    AbsCoordinates me, ball;
    FormationType formation;
    float offside;
    float wanted;
  };
  const Case cases[] = {
      // Our set plays in their third are taken by the wing attackers, 8 on
      // the A and B cells, 7 on C and D.
      {"8 with the ball in A3", 8, {20, -10}, {30, -25}, FT_4222_NORMAL, 40, 90},
      {"7 with the ball in A3", 7, {20, 10}, {30, -25}, FT_4222_NORMAL, 40, 90},
      {"7 with the ball in D3", 7, {20, 10}, {30, 25}, FT_4222_NORMAL, 40, -90},
      {"8 with the ball in D3", 8, {20, -10}, {30, 25}, FT_4222_NORMAL, 40, -90},
      {"8 with the ball in B3 faces (0, 34)", 8, {10, 0}, {30, -5}, FT_4222_NORMAL, 40,
       static_cast<float>(std::atan2(34, -10) * 180 / M_PI)},
      {"7 with the ball in C3 faces (0, -34)", 7, {10, 0}, {30, 5}, FT_4222_NORMAL, 40,
       static_cast<float>(std::atan2(-34, -10) * 180 / M_PI)},
      {"8 with the ball in C3", 8, {20, 0}, {30, 5}, FT_4222_NORMAL, 40, 135},
      {"7 with the ball in B3: their goal", 7, {20, 0}, {30, -5}, FT_4222_NORMAL, 40,
       static_cast<float>(std::atan2(0, 32.5) * 180 / M_PI)},
      // The wing midfielders take no set play there.
      {"9 with the ball in A3: their goal", 9, {20, -10}, {30, -25}, FT_4222_NORMAL, 40,
       static_cast<float>(std::atan2(10, 32.5) * 180 / M_PI)},
      {"6 with the ball in D3: their goal", 6, {20, 10}, {30, 25}, FT_4222_NORMAL, 40,
       static_cast<float>(std::atan2(-10, 32.5) * 180 / M_PI)},
      {"9 with the ball in C3: their goal", 9, {20, 0}, {30, 5}, FT_4222_NORMAL, 40,
       static_cast<float>(std::atan2(0, 32.5) * 180 / M_PI)},
      {"near the offside line, ball on our y <= 0", 10, {20, 0}, {0, -5}, FT_4222_NORMAL, 22, 145},
      {"near the offside line, ball at y > 0", 10, {20, 0}, {0, 5}, FT_4222_NORMAL, 22, -145},
      // The line answers 2 short of where it is seen.
      {"2.5 short of the offside line", 10, {20, 0}, {0, -5}, FT_4222_NORMAL, 24.5f, 145},
      {"3.5 short of the offside line", 10, {20, 0}, {0, -5}, FT_4222_NORMAL, 25.5f, 0},
      {"high with the ball in B3", 10, {34, 0}, {40, -5}, FT_4222_NORMAL, 45, 135},
      {"high with the ball in C3", 10, {34, 0}, {40, 5}, FT_4222_NORMAL, 45, -135},
      // Only beyond x 33, and only with the ball in B3 or C3.
      {"at x 33 with the ball in B3: their goal", 10, {33, 0}, {40, -5}, FT_4222_NORMAL, 45, 0},
      {"at x 33 with the ball in C3: their goal", 10, {33, 0}, {40, 5}, FT_4222_NORMAL, 45, 0},
      {"high with the ball in midfield: their goal", 10, {34, 0}, {10, 0}, FT_4222_NORMAL, 45, 0},
      {"by the touchline", 2, {-20, 31}, {0, -5}, FT_4222_NORMAL, 40, -90},
      {"by the other touchline", 2, {-20, -31}, {0, 5}, FT_4222_NORMAL, 40, 90},
      // Only beyond y 30: on it the player faces the centre spot.
      {"exactly 30 from the middle", 2, {-20, 30}, {0, -5}, FT_4222_NORMAL, 40,
       static_cast<float>(std::atan2(-30, 20) * 180 / M_PI)},
      {"exactly 30 on the other wing", 2, {-20, -30}, {0, 5}, FT_4222_NORMAL, 40,
       static_cast<float>(std::atan2(30, 20) * 180 / M_PI)},
      {"kick-off in our half", 7, {-10, 0}, {0, 0}, FT_INITIAL, 40, 180},
      {"kick-off formation, ball off the centre spot", 7, {-10, 0}, {0, 1.5f}, FT_INITIAL, 40,
       static_cast<float>(std::atan2(0, 10) * 180 / M_PI)},
      {"our half, not kick-off", 7, {-10, 5}, {0, 0}, FT_4222_NORMAL, 40,
       static_cast<float>(std::atan2(-5, 10) * 180 / M_PI)},
      {"their half", 7, {10, 5}, {0, 0}, FT_4222_NORMAL, 40,
       static_cast<float>(std::atan2(-5, 42.5) * 180 / M_PI)},
      {"8 in their half, ball in midfield", 8, {10, 5}, {0, 0}, FT_4222_NORMAL, 40,
       static_cast<float>(std::atan2(-5, 42.5) * 180 / M_PI)},
  };
  for (const Case& c : cases) {
    // Facing 90 off, so each wanted direction needs a turn.
    float body = c.wanted > 0 ? c.wanted - 90 : c.wanted + 90;
    WorldState().cycle(20).number(c.no).formation(c.formation).self(c.me).body(body).ball(c.ball)
        .offsideLine(c.offside).playMode(PM_MY_FREE_KICK);
    Command cmd;
    EXPECT_FALSE(skills.isBodyDirSuitableForStartGame(cmd)) << c.what;
    EXPECT_EQ(cmd.action, DID_TURN) << c.what;
    EXPECT_EQ(cmd.time_, 20) << c.what;
    EXPECT_NEAR(cmd.dir, c.wanted - body, 0.01) << c.what;
  }
}

TEST(StartGameBody, WithinFiveDegreesIsSuitable) {
  WorldState().number(8).self({20, -10}).body(87).ball({30, -25}).offsideLine(40);
  Command cmd;
  EXPECT_TRUE(skills.isBodyDirSuitableForStartGame(cmd));
  EXPECT_EQ(cmd.action, EMPTY);
  WorldState().number(8).self({20, -10}).body(84).ball({30, -25}).offsideLine(40);
  EXPECT_FALSE(skills.isBodyDirSuitableForStartGame(cmd));
  EXPECT_NEAR(cmd.dir, 6, 1e-3);
  // Exactly 5 off, either way, still turns.
  for (float body : {85.0f, 95.0f}) {
    WorldState().number(8).self({20, -10}).body(body).ball({30, -25}).offsideLine(40);
    Command turn;
    EXPECT_FALSE(skills.isBodyDirSuitableForStartGame(turn)) << body;
    EXPECT_EQ(turn.action, DID_TURN) << body;
    EXPECT_NEAR(turn.dir, 90 - body, 1e-3) << body;
  }
}

// ---------------------------------------------------------------------------
// A marker's body

TEST(TurnBodyCorrectly, BetweenOpponentAndBall) {
  struct Case {
    const char* what;
    AbsCoordinates ball, ballVel, opp;
    short ballFree;
    bool ourBall;
    float wanted;
  };
  const Case cases[] = {
      {"opponent far, level with the ball", {0, 10}, {0, 0}, {0, 25}, 0, false, 180},
      // Passed by more than 2, on either wing.
      {"opponent far, ball well behind above", {-10, 10}, {0, 0}, {0, 25}, 0, false, 180},
      {"opponent far, ball well behind below", {-10, -10}, {0, 0}, {0, -25}, 0, false, 180},
      // Exactly 2 ahead is not level: square to the ball's side.
      {"opponent far, ball exactly 2 ahead above", {2, 10}, {0, 0}, {0, 25}, 0, false, 90},
      {"opponent far, ball exactly 2 ahead below", {2, -10}, {0, 0}, {0, -25}, 0, false, -90},
      {"opponent far, our ball", {0, 10}, {0, 0}, {0, 25}, 0, true, 0},
      // Square to the field our ball does not turn him round, on either wing.
      {"opponent far, ball 3 ahead above, our ball", {3, 10}, {0, 0}, {0, 40}, 0, true, 90},
      {"opponent far, ball 3 ahead below, our ball", {3, -10}, {0, 0}, {0, -40}, 0, true, -90},
      {"opponent far, cut the ball's path", {10, 10}, {0, -1}, {30, 30}, 5, false, 0},
      {"opponent far, path not free long", {10, 10}, {0, -1}, {30, 30}, 0, false, 90},
      // A path behind, along y, crosses only the line straight back (both wings).
      {"opponent far, cut the path behind above", {-10, 10}, {0, -1}, {30, 30}, 5, false, 180},
      {"opponent far, cut the path behind below", {-10, -10}, {0, 1}, {30, -30}, 5, false, 180},
      {"opponent close, both ahead and above", {10, -3}, {0, 0}, {5, -2}, 0, false, -90},
      {"opponent close, both ahead on the +y side", {10, 3}, {0, 0}, {5, 2}, 0, false, 90},
      {"opponent close ahead on -y, ball on +y", {10, 3}, {0, 0}, {5, -2}, 0, false, 0},
      {"opponent close ahead on +y, ball on -y", {10, -3}, {0, 0}, {5, 2}, 0, false, 0},
      {"opponent close, both behind", {-5, 2}, {0, 0}, {-4, 0.5f}, 0, false, 180},
      // Square to the opponent-ball line o->b.
      {"opponent close and near, ball on the other side", {2, -5}, {0, 0}, {0.5f, 2.3f}, 0, false,
       static_cast<float>(std::atan2(-7.3, 1.5) * 180 / M_PI + 90)},
      // The ball level with me: on neither side, so no line to stand across;
      // behind me it is passed (both wings).
      {"opponent close above, ball level behind", {-5, 0}, {0, 0}, {1, 1}, 0, false, 180},
      {"opponent close below, ball level behind", {-5, 0}, {0, 0}, {1, -1}, 0, false, 180},
      // Near, but on the ball's side of us: no line to stand across.
      {"opponent close, ball and he both below", {1, -3}, {0, 0}, {-1, -1}, 0, false, 0},
      {"opponent close, ball and he both above", {1, 3}, {0, 0}, {-1, 1}, 0, false, 0},
      {"opponent 3.16 away below, ball above", {2, 5}, {0, 0}, {1, -3}, 0, false,
       static_cast<float>(std::atan2(8, 1) * 180 / M_PI + 90)},
      {"opponent close, ball rolling back past us", {1, 5}, {-0.2f, 0}, {2, 3}, 0, false, 180},
      {"opponent close, ball rolling back slowly", {1, 5}, {-0.1f, 0}, {2, 3}, 0, false, 0},
      // Rolling back at exactly 0.15 is not faster than the bound (both wings).
      {"opponent close above, ball rolling back at 0.15", {1, 5}, {-0.15f, 0}, {2, 3}, 0, false, 0},
      {"opponent close below, ball rolling back at 0.15", {1, -5}, {-0.15f, 0}, {2, -3}, 0, false,
       0},
      // Level with me in x the opponent has not passed me: the ball just
      // behind is not passed either (both wings).
      {"opponent close and level in x above, ball 1 behind", {-1, 5}, {0, 0}, {0, 3}, 0, false, 0},
      {"opponent close and level in x below, ball 1 behind", {-1, -5}, {0, 0}, {0, -3}, 0, false,
       0},
      {"opponent close, a hair behind in x, ball 1 behind", {-1, 5}, {0, 0}, {-0.1f, 3}, 0, false,
       180},
      {"opponent close, ball more than 2 behind", {-2.2f, 5}, {0, 0}, {1, 3}, 0, false, 180},
      {"opponent close, ball exactly 2 behind", {-2, 5}, {0, 0}, {1, 3}, 0, false, 0},
      // Rolling back fast from exactly 2 ahead (after the cycle) it has not
      // passed us; a hair nearer it has (both wings).
      {"opponent close above, ball rolling back to 2 ahead", {2.25f, 5}, {-0.25f, 0}, {1, 3}, 0,
       false, 0},
      {"opponent close below, ball rolling back to 2 ahead", {2.25f, -5}, {-0.25f, 0}, {1, -3}, 0,
       false, 0},
      {"opponent close, ball rolling back to 1.95 ahead", {2.2f, 5}, {-0.25f, 0}, {1, 3}, 0, false,
       180},
      // The ball level with me in x is not behind me, even with the opponent
      // behind (both wings).
      {"opponent close behind above, ball level in x", {0, 5}, {0, 0}, {-1, 3}, 0, false, 0},
      {"opponent close behind below, ball level in x", {0, -5}, {0, 0}, {-1, -3}, 0, false, 0},
      {"opponent close, both behind, our ball 5 behind", {-5, 2}, {0, 0}, {-4, 0.5f}, 0, true, 180},
      {"opponent nearer, ball 25 away nearly straight ahead", {25, 1.5f}, {0, 0}, {3, 0}, 0, false,
       -90},
      // An opponent as far as the ball counts as close (both wings); the far
      // rule would square to the ball's side.
      {"opponent as far as the ball above", {3, 4}, {0, 0}, {4, 3}, 0, false, 0},
      {"opponent as far as the ball below", {3, -4}, {0, 0}, {4, -3}, 0, false, 0},
      {"opponent a hair farther than the ball above", {3, 4}, {0, 0}, {4, 3.01f}, 0, false, 90},
      // The ball exactly 20 away is not near: the far rule squares to its side;
      // a hair nearer the near rule stands across the split (both wings).
      {"opponent nearer, ball exactly 20 away below", {12, -16}, {0, 0}, {5, 2}, 0, false, -90},
      {"opponent nearer, ball exactly 20 away above", {12, 16}, {0, 0}, {5, -2}, 0, false, 90},
      {"opponent nearer, ball 19.9 away below", {12, -15.9f}, {0, 0}, {5, 2}, 0, false, 0},
      {"opponent nearer, ball 19.9 away above", {12, 15.9f}, {0, 0}, {5, -2}, 0, false, 0},
  };
  // Only the places relative to the marker count: the same at the centre
  // spot and 30 m towards our goal.
  for (float shift : {0.0f, -30.0f}) {
    for (const Case& c : cases) {
      WorldState w;
      w.self({shift, 0})
          .body(45)
          .ball(AbsCoordinates(static_cast<float>(c.ball.x) + shift, static_cast<float>(c.ball.y)),
                c.ballVel)
          .opponent(5, AbsCoordinates(static_cast<float>(c.opp.x) + shift,
                                      static_cast<float>(c.opp.y)));
      situation.ballFreeCycles = c.ballFree;
      situation.numMyBallController = c.ourBall ? 1 : 0;
      Command cmd;
      EXPECT_TRUE(skills.turnBodyCorrectly(cmd, 5)) << c.what << " shifted " << shift;
      EXPECT_EQ(cmd.action, DID_TURN) << c.what << " shifted " << shift;
      EXPECT_NEAR(cmd.dir, c.wanted == 180 ? 135 : c.wanted - 45, 1e-3)
          << c.what << " shifted " << shift;
    }
  }
  // Ours also when our player most likely controls it, not one of theirs.
  struct Controller {
    short no;
    float wanted;
  };
  const Controller controllers[] = {{1, 0}, {11, 0}, {0, 180}, {OPPONENT_NO_OFFSET + 1, 180}};
  for (const Controller& k : controllers) {
    WorldState w;
    w.self({0, 0}).body(45).ball({0, 10}).opponent(5, {0, 25});
    situation.mostProbBallController = k.no;
    Command cmd;
    EXPECT_TRUE(skills.turnBodyCorrectly(cmd, 5)) << k.no;
    EXPECT_NEAR(cmd.dir, k.wanted == 180 ? 135 : k.wanted - 45, 1e-3) << k.no;
  }
  // Already facing the wanted way: nothing to do.
  WorldState().self({0, 0}).body(180).ball({0, 10}).opponent(5, {0, 25});
  Command cmd;
  EXPECT_FALSE(skills.turnBodyCorrectly(cmd, 5));
  EXPECT_EQ(cmd.action, EMPTY);
}

// ---------------------------------------------------------------------------
// Variants and the position test

TEST(MovementVariants, StopRunAndSingleDistanceMove) {
  WorldState().self({0, 0}).body(0).vel({0.3f, 0});
  Command cmd;
  skills.freezeMySelf(cmd);
  EXPECT_EQ(cmd.action, DID_DASH);
  EXPECT_NEAR(cmd.power, -0.3 / 0.006, 1e-2);
  WorldState().self({0, 0}).body(0).vel({-0.3f, 0});
  skills.freezeMySelf(cmd);
  EXPECT_NEAR(cmd.power, 0.3 / 0.006, 1e-2);

  WorldState().self({0, 0}).body(0).vel({0.2f, 0});
  skills.runForSpeed(0.5f, cmd);
  EXPECT_NEAR(cmd.power, 0.3 / 0.006, 1e-2);

  // Far and off the line: turn; near or on the line: dash fast.
  WorldState().self({0, 0}).body(0);
  EXPECT_TRUE(skills.moveToPos(polarPoint(AbsCoordinates(0, 0), 10, 30), 2.0f, cmd));
  EXPECT_EQ(cmd.action, DID_TURN);
  EXPECT_TRUE(skills.moveToPos(polarPoint(AbsCoordinates(0, 0), 1, 30), 2.0f, cmd));
  EXPECT_EQ(cmd.action, DID_DASH);
  // 10 m away the line allows 20 - 7 e^-1.5 = 18.438 degrees: a point exactly
  // that far off is still dashed to, a hair farther round is turned to; both wings.
  for (float wing : {1.0f, -1.0f}) {
    WorldState().self({0, 0}).body(0);
    EXPECT_TRUE(skills.moveToPos(at(9.48666f, wing * 3.16279793f), 2.0f, cmd));
    EXPECT_EQ(cmd.action, DID_DASH) << wing;
    EXPECT_TRUE(skills.moveToPos(at(9.48666f, wing * 3.1629f), 2.0f, cmd));
    EXPECT_EQ(cmd.action, DID_TURN) << wing;
    // Exactly at the distance given no turn is worth it, however far off.
    WorldState().self({0, 0}).body(0);
    EXPECT_TRUE(skills.moveToPos(at(0, wing * 2), 2.0f, cmd));
    EXPECT_EQ(cmd.action, DID_DASH) << wing;
  }
  EXPECT_TRUE(skills.moveToPos(polarPoint(AbsCoordinates(0, 0), 10, 5), 2.0f, cmd));
  EXPECT_EQ(cmd.action, DID_DASH);
}

TEST(AmIInThisPoint, StrictlyWithinOnBothAxes) {
  WorldState().self({1, 1}).vel({0.5f, 0});
  EXPECT_TRUE(amIInThisPoint(at(1.2f, 1.2f), 0.3f, false));
  EXPECT_FALSE(amIInThisPoint(at(1.2f, 1.5f), 0.3f, false));
  EXPECT_FALSE(amIInThisPoint(at(1.2f, 1.2f), AbsCoordinates(0.1f, 0.3f), false));
  // One cycle on the player is at (1.5, 1).
  EXPECT_FALSE(amIInThisPoint(at(1, 1), 0.3f, true));
  EXPECT_TRUE(amIInThisPoint(at(1.6f, 1), 0.3f, true));
}

}  // namespace
