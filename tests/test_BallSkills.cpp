#include <gtest/gtest.h>

#include <cmath>

#include "BasicSkills.h"
#include "ConfigurationData.h"
#include "Situation.h"
#include "SkillsUtility.h"
#include "Utility.h"
#include "WorldModel.h"
#include "WorldState.h"

namespace {

BasicSkills skills;

AbsPosition at(float x, float y) { return AbsPosition(AbsCoordinates(x, y)); }
AbsPosition polar(AbsCoordinates from, float dist, float deg) {
  double r = deg * M_PI / 180;
  return at(static_cast<float>(from.x + dist * std::cos(r)),
            static_cast<float>(from.y + dist * std::sin(r)));
}
double deg(double rad) { return rad * 180 / M_PI; }

// The kick power rate of a ball `dist` from the body centre, `off` degrees
// off the body, with the built-in parameters.
double rateAt(double dist, double off = 0) {
  return 0.027 * (1 - 0.25 * std::fabs(off) / 180 - 0.25 * (dist - 0.385) / 0.7);
}

// A command marked so that a skill that writes nothing leaves it visible.
Command untouched() {
  Command c;
  c.action = SENSE_BODY;
  c.power = 12345;
  return c;
}

// Where the ball is `cycles` cycles after the written kick.
AbsPosition ballAfter(const Command& kick, int cycles) {
  return worldModel.predictObjectsPosAfterCommand(BALL, 0, kick, cycles);
}

void expectKick(const Command& c, double power, double dir, const char* what) {
  EXPECT_EQ(c.action, DID_KICK) << what;
  EXPECT_NEAR(c.power, power, 0.05) << what;
  EXPECT_NEAR(dirNormalize(static_cast<float>(c.dir - dir)), 0, 0.05) << what;
}

// A pass from a ball at rest: the power of the first speed (capped) along
// the direction to the target.
void expectPassFromRest(const Command& c, AbsPosition target, float endSpeed, float bodyDir,
                        const char* what) {
  AbsPosition ball = worldModel.getObjectsAbsPosition(BALL, 0);
  double first = getKickSpeedToTravel(endSpeed, ball.dist(target));
  double power = std::min(100.0, first / getActualKickPowerRate());
  expectKick(c, power, (target - ball).angle() - bodyDir, what);
}

// ---------------------------------------------------------------------------
// Pass kick and ball velocity

TEST(KickForPass, ExactPowerWithinReachFullPowerToTheReachablePointBeyond) {
  // 20 m with end speed 1.2: 12 cycles, first speed 1.2 / 0.94^12.
  const double first = 1.2 / std::pow(0.94, 12);
  EXPECT_NEAR(first, 2.52, 0.01);
  struct Case {
    const char* what;
    AbsCoordinates ball, ballVel;
    float body;
    AbsCoordinates target;
    double power, dir;
  };
  const double reach = rateAt(0.9) * 100 - 0.05;
  const Case cases[] = {
      {"near ball, straight ahead", {0.5f, 0}, {0, 0}, 0, {20.5f, 0}, first / rateAt(0.5), 0},
      {"direction relative to the body",
       {0.5f, 0},
       {0, 0},
       10,
       {20.5f, 0},
       first / rateAt(0.5, 10),
       -10},
      {"far ball: full power along the line", {0.9f, 0}, {0, 0}, 0, {20.9f, 0}, 100, 0},
      {"far ball drifting across: the reachable point on the line",
       {0.9f, 0},
       {0, 0.3f},
       0,
       {20.9f, 0},
       100,
       deg(std::atan2(-0.3, std::sqrt(reach * reach - 0.09)))},
  };
  for (const Case& c : cases) {
    WorldState().self({0, 0}).body(c.body).ball(c.ball, c.ballVel);
    Command cmd = untouched();
    EXPECT_TRUE(skills.kickForPass(at(c.target.x, c.target.y), 1.2f, cmd));
    expectKick(cmd, c.power, c.dir, c.what);
  }
}

TEST(AcceleratingTheBall, WithinAndBeyondOneKickAndAFastCrossingBall) {
  struct Case {
    const char* what;
    AbsCoordinates ballVel, desired;
    float body;
    double power, dir;
  };
  const double full = rateAt(0.5) * 100;
  const Case cases[] = {
      {"within reach", {0, 0}, {1, 0}, 20, 1 / rateAt(0.5, 20), -20},
      {"against the ball's motion", {0.5f, 0}, {-1, 0}, 0, 1.5 / rateAt(0.5), 180},
      {"beyond one kick: full power, across motion cancelled",
       {0, 0.5f},
       {3, 0},
       0,
       100,
       -deg(std::asin(0.5 / full))},
      // Crossing faster than a full kick cancels: the kick square to the
      // line rather than no direction at all.
      {"crossing too fast", {0, 2.65f}, {3, 0}, 0, 100, -90},
  };
  for (const Case& c : cases) {
    WorldState().self({0, 0}).body(c.body).ball({0.5f, 0}, c.ballVel);
    Command cmd = untouched();
    EXPECT_TRUE(skills.acceleratingTheBallToACertainvelocity(AbsVelocity(c.desired), cmd));
    EXPECT_FALSE(std::isnan(cmd.dir)) << c.what;
    expectKick(cmd, c.power, c.dir, c.what);
  }
}

// ---------------------------------------------------------------------------
// Kick towards a point over several kicks

TEST(KickTo, KicksAtOnceStopsOrReplacesTheBall) {
  struct Case {
    const char* what;
    AbsCoordinates ball, ballVel;
    PlayMode mode;
    enum { AT_ONCE, STOP, REPLACE } expect;
  };
  const AbsPosition farTarget = at(40, 0);  // wants more than ballSpeedMax
  const Case cases[] = {
      {"strong kick reaches a fast ball", {0.5f, 0}, {0, 0}, PM_PLAY_ON, Case::AT_ONCE},
      {"good spot, ball rolling back: stop it", {0.5f, 0}, {-0.5f, 0}, PM_PLAY_ON, Case::STOP},
      {"bad spot: re-place it", {0.9f, 0}, {0, 0}, PM_PLAY_ON, Case::REPLACE},
      // From 0.805 m a full kick gives exactly 0.85 of the top speed (to the
      // last bit): not more, so re-placed; a little nearer it is enough.
      {"exactly at the strong-kick bound: re-place it", {0.805f, 0}, {0, 0}, PM_PLAY_ON,
       Case::REPLACE},
      {"just within the strong-kick bound", {0.8f, 0}, {0, 0}, PM_PLAY_ON, Case::AT_ONCE},
      {"own set piece: never re-placed", {0.9f, 0}, {0, 0}, PM_MY_FREE_KICK, Case::AT_ONCE},
      // Crossing faster than a kick can cancel: the ball cannot be put on
      // the line this cycle, so it is stopped rather than kicked astray.
      {"fast crossing ball", {0.5f, 0}, {0, 2.65f}, PM_PLAY_ON, Case::STOP},
  };
  for (const Case& c : cases) {
    WorldState().self({0, 0}).body(0).ball(c.ball, c.ballVel).playMode(c.mode);
    Command cmd = untouched();
    EXPECT_TRUE(skills.kickTo(farTarget, 1.2f, cmd));
    EXPECT_EQ(cmd.action, DID_KICK) << c.what;
    EXPECT_FALSE(std::isnan(cmd.dir) || std::isnan(cmd.power)) << c.what;
    const float speed = static_cast<float>(std::hypot(c.ballVel.x, c.ballVel.y));
    const double rate = getActualKickPowerRate();
    switch (c.expect) {
      case Case::AT_ONCE:
        expectKick(cmd, 100, -deg(std::asin(c.ballVel.y / (rate * 100))), c.what);
        break;
      case Case::STOP:
        expectKick(cmd, std::min(100.0, speed / rate),
                   dirNormalize(AbsCoordinates(c.ballVel).angle() + 180), c.what);
        break;
      case Case::REPLACE: {
        // Two cycles on the ball lies beside the body, straight ahead.
        AbsPosition ball = ballAfter(cmd, 2);
        EXPECT_NEAR(ball.x, 0.3 + 0.085 + 0.7 / 4, 0.01) << c.what;
        EXPECT_NEAR(ball.y, 0, 0.01) << c.what;
        break;
      }
    }
  }
}

// A ball crossing the line exactly as fast as a full kick cancels can still
// be put on it: from behind the body, rolling by at 2.6 along the line, it
// keeps more than 0.85 of the top speed, so it is kicked at once. Crossing
// 3 % faster it cannot, and is re-placed though it would keep 2.58 along.
TEST(KickTo, CrossingAsFastAsAFullKickCancelsIsStillOnTheLine) {
  WorldState().self({0, 0}).body(0).ball({-1, 0});
  // A full kick's strength from 1 m behind the body (about 1.43), taken as
  // the crossing speed to the last bit.
  const float accel = getActualKickPowerRate() * configurationData.maxPower;
  EXPECT_NEAR(accel, rateAt(1, 180) * 100, 5e-3);  // its direction cut to 179 or 180
  // 40 m ending at 1.2: 18 cycles, 3.655 m/cycle wanted along the line.
  const double wanted = 1.2 / std::pow(0.94, 18);

  WorldState().self({0, 0}).body(0).ball({-1, 0}, {2.6f, accel}).playOn();
  Command cmd = untouched();
  EXPECT_TRUE(skills.kickTo(at(39, 0), 1.2f, cmd));
  expectKick(cmd, 100, deg(std::atan2(-accel, wanted - 2.6)), "crossing exactly at full strength");

  WorldState().self({0, 0}).body(0).ball({-1, 0}, {2.58f, 1.03f * accel}).playOn();
  cmd = untouched();
  EXPECT_TRUE(skills.kickTo(at(39, 0), 1.2f, cmd));
  EXPECT_EQ(cmd.action, DID_KICK);
  // Kicked at once it would leave at more than 0.85 of the top speed.
  EXPECT_LT(ballAfter(cmd, 1).dist(at(-1, 0)), 0.85 * 3) << "crossing a little faster";
}

TEST(KickTo, NearTargetKicksAtOnceUpToALittleOverFullPower) {
  // 20 m at 1.2 wants 2.52 m/cycle: about 103 % of full power from 0.65 m,
  // about 114 % from 0.9 m.
  WorldState().self({0, 0}).body(0).ball({0.65f, 0});
  Command cmd = untouched();
  EXPECT_TRUE(skills.kickTo(at(20.65f, 0), 1.2f, cmd));
  expectKick(cmd, 100, 0, "slightly beyond full power");

  WorldState().self({0, 0}).body(0).ball({0.9f, 0});
  cmd = untouched();
  EXPECT_TRUE(skills.kickTo(at(20.9f, 0), 1.2f, cmd));
  AbsPosition ball = ballAfter(cmd, 2);
  EXPECT_NEAR(ball.x, 0.56, 0.01);
  EXPECT_NEAR(ball.y, 0, 0.01);

  // The kick adds to the ball's own motion: 2.52 - 0.5 from 0.9 m is about
  // 92 % of full power, kicked at once; 2.52 + 0.5 from 0.65 m about 124 %,
  // so the ball is re-placed and stays beside the body.
  WorldState().self({0, 0}).body(0).ball({0.9f, 0}, {0.5f, 0});
  cmd = untouched();
  EXPECT_TRUE(skills.kickTo(at(20.9f, 0), 1.2f, cmd));
  expectKick(cmd, (1.2 / std::pow(0.94, 12) - 0.5) / rateAt(0.9), 0,
             "rolling towards the target");

  WorldState().self({0, 0}).body(0).ball({0.65f, 0}, {-0.5f, 0});
  cmd = untouched();
  EXPECT_TRUE(skills.kickTo(at(20.65f, 0), 1.2f, cmd));
  EXPECT_EQ(cmd.action, DID_KICK);
  EXPECT_LT(ballAfter(cmd, 2).dist(worldModel.getMyAbsPosition()), 0.3 + 0.085 + 0.7)
      << "rolling back from the target";
}

// ---------------------------------------------------------------------------
// Shot

TEST(KickForShoot, FullPowerAlongTheShotLineOrReplace) {
  struct Case {
    const char* what;
    AbsCoordinates ballVel;
    float minSpeed;
    bool shot;
    double dir;
    // The float-exact rows hold only in the unturned scene.
    bool turnable = true;
  };
  const double A = rateAt(0.5) * 100;
  // What a full kick gives the ball at rest, in the float arithmetic of the
  // kick power rate: asked exactly that speed, the shot is made.
  const float fullKick = 0.027f * (1 - 0.25f * (0.5f - 0.3f - 0.085f) / 0.7f) * 100;
  const Case cases[] = {
      {"ball at rest", {0, 0}, 2.0f, true, 0},
      {"ball at rest, asked exactly a full kick's speed", {0, 0}, fullKick, true, 0, false},
      {"ball at rest, asked a hair more", {0, 0}, std::nextafter(fullKick, 3.0f), false, 0,
       false},
      {"ball crossing: the kick cancels the cross motion",
       {0, 1},
       2.0f,
       true,
       deg(std::atan2(-1, std::sqrt(A * A - 1)))},
      {"ball crossing the other way", {0, -1}, 2.0f, true, deg(std::atan2(1, std::sqrt(A * A - 1)))},
      // Rolling 0.6 ahead and 0.8 across: the kick takes the cross motion
      // out and adds along the line what is left of A.
      {"ball rolling on at a slant",
       {0.6f, 0.8f},
       2.0f,
       true,
       deg(std::atan2(-0.8, std::sqrt(A * A - 0.64)))},
      // The ball rolling away from the goal is turned round, not kicked on
      // away from it: A - 1 m/cycle towards the goal.
      {"ball rolling away, fast enough", {-1, 0}, 1.5f, true, 0},
      {"ball rolling away, too slow", {-1, 0}, 1.7f, false, 0},
      {"ball faster than a full kick", {0, -2.7f}, 0.5f, false, 0},
  };
  // The same scenes turned about the player, the shot line and the body
  // with them: nothing changes relative to the body.
  for (float turn : {0.0f, 35.0f, -120.0f}) {
    for (const Case& c : cases) {
      if (turn != 0 && !c.turnable) continue;
      const AbsCoordinates O(0, 0);
      const AbsCoordinates vel = AbsCoordinates(c.ballVel).rotate(turn);
      WorldState().self(O).body(turn).ball(polar(O, 0.5f, turn), vel).cycle(50);
      Command cmd = untouched();
      bool replaced = skills.kickForShoot(polar(O, 52.5f, turn), c.minSpeed, cmd);
      EXPECT_EQ(replaced, !c.shot) << c.what << " turned " << turn;
      EXPECT_EQ(cmd.action, DID_KICK) << c.what << " turned " << turn;
      AbsCoordinates next = AbsCoordinates(ballAfter(cmd, 1)).rotate(-turn);
      if (c.shot) {
        expectKick(cmd, 100, c.dir, c.what);
        EXPECT_EQ(cmd.time_, 50) << c.what;
        // The ball leaves along the shot line, towards the goal.
        EXPECT_NEAR(next.y, 0, 0.01) << c.what << " turned " << turn;
        EXPECT_GT(next.x, 0.5) << c.what << " turned " << turn;
      } else if (std::hypot(c.ballVel.x, c.ballVel.y) < A) {
        // Re-placed one cycle on, beside the body ahead.
        EXPECT_NEAR(next.dist(AbsCoordinates(0.56f, 0)), 0, 0.05) << c.what << " turned " << turn;
      }
    }
  }
}

// ---------------------------------------------------------------------------
// Re-placing and stopping the ball

struct CloseCase {
  const char* what;
  float ballDir;  // where the ball lies, 0.5 m away
  float angle;
  int cycle;
  SkillsType skill;
  bool clear;
  float radius, placedDir;  // where the ball ends, `cycle` cycles on
};

TEST(KickBallCloseToBody, TriesTheNearRadiusThenTheFarOneThenHalfwayRound) {
  const float r1 = 0.3f + 0.085f + 0.7f / 4;
  const float r2 = 0.3f + 0.085f + 5 * 0.7f / 12;
  const CloseCase cases[] = {
      {"clear of the body at once", 0, 90, 1, ETC_SKILLS, true, r1, 90},
      // On its way over two cycles the ball passes the standing player 0.4854
      // m from his centre for 48 degrees, 0.4849 m for 48.25: the bound is
      // 0.3 + 0.085 + 0.1 = 0.485, so the second takes the far radius.
      {"just clear of the body on the way", 0, 48, 2, ETC_SKILLS, true, r1, 48},
      {"just into the body on the way", 0, 48.25f, 2, ETC_SKILLS, true, r2, 48.25f},
      // Through the body to the other side: both radii collide.
      {"dribble keeps the far try", 0, 180, 2, DRIBBLE, false, r2, 180},
      {"otherwise halfway round to the ball", 0, 180, 2, ETC_SKILLS, false, r2, -90},
      // Halfway the short way, across the back, not round the front.
      {"halfway across the back", -120, 100, 2, ETC_SKILLS, false, r2, 170},
  };
  for (const CloseCase& c : cases) {
    WorldState().self({0, 0}).body(0).ball(polar(AbsCoordinates(0, 0), 0.5f, c.ballDir));
    Command cmd = untouched();
    Command next;
    EXPECT_EQ(skills.kickBallCloseToBody(c.angle, cmd, next, c.cycle, c.skill), c.clear) << c.what;
    EXPECT_EQ(cmd.action, DID_KICK) << c.what;
    AbsPosition ball = ballAfter(cmd, c.cycle);
    AbsPosition want = polar(AbsCoordinates(0, 0), c.radius, c.placedDir);
    EXPECT_NEAR(ball.dist(want), 0, 0.02) << c.what << " at " << ball.x << "," << ball.y;
  }
}

TEST(KickBallCloseToBody, PlacesAroundWhereTheNextCommandTakesThePlayer) {
  // Moving at 0.5 along the body: two cycles on at 0.5 + 0.2 = 0.7.
  WorldState().self({0, 0}).body(0).vel({0.5f, 0}).ball({0.5f, 0.45f});
  Command cmd, next;
  next.action = DID_KICK;
  EXPECT_TRUE(skills.kickBallCloseToBody(90, cmd, next, 2, ETC_SKILLS));
  AbsPosition ball = ballAfter(cmd, 2);
  EXPECT_NEAR(ball.x, 0.7, 0.02);
  EXPECT_NEAR(ball.y, 0.56, 0.02);
}

TEST(FreezeBall, CancelsTheBallsSpeedWithinThePowerRange) {
  struct Case {
    AbsCoordinates ballVel;
    float body;
    double power, dir;
  };
  const double rate = rateAt(0.5, 30);
  const Case cases[] = {
      {{0.3f, 0.3f}, 30, std::hypot(0.3, 0.3) / rate, -165},
      {{-1, 0}, 30, 1 / rate, -30},
      {{0, 2.7f}, 30, 100, -120},
  };
  for (const Case& c : cases) {
    WorldState().self({0, 0}).body(c.body).ball(polar(AbsCoordinates(0, 0), 0.5f, 0), c.ballVel);
    Command cmd = untouched();
    EXPECT_TRUE(skills.freezeBall(cmd));
    expectKick(cmd, c.power, c.dir, "freeze");
  }
}

// ---------------------------------------------------------------------------
// Clearing

TEST(Clear, TargetsByNumberAndPosition) {
  struct Case {
    const char* what;
    int number;
    bool goalie;
    AbsCoordinates me;
    AbsCoordinates target;  // a pass target, or (0, 0) for the gap kick
    float gapDir;
  };
  // Gap kicks (no opponents, so the middle of the range): from (10, 6) the
  // range is [-58, -45] (-58.63 and -45.70 cut towards zero); from (30, -5)
  // towards the +y side it is [63, 82] (63.43 and 82.87).
  const Case cases[] = {
      {"goalkeeper, -y side", 1, true, {-45, -5}, {-39, -34}, 0},
      {"goalkeeper, on the middle line: +y", 1, true, {-45, 0}, {-39, 34}, 0},
      {"defender, ball on +y", 4, false, {10, 5}, {52.5f, 25}, 0},
      {"defender, ball on -y", 4, false, {10, -5}, {52.5f, -25}, 0},
      {"forward 10 through the gap", 10, false, {10, 6}, {0, 0}, -51.5f},
      {"forward 11 through the gap", 11, false, {10, 6}, {0, 0}, -51.5f},
      {"defender up front through the gap", 4, false, {30, -5}, {0, 0}, 72.5f},
  };
  for (const Case& c : cases) {
    WorldState w;
    w.cycle(30).number(c.number).self(c.me).body(10);
    if (c.goalie) w.goalie();
    w.ball(AbsCoordinates(static_cast<float>(c.me.x + 0.5), static_cast<float>(c.me.y)));
    Command cmd = untouched();
    skills.clear(cmd);
    if (c.target.x != 0) {
      expectPassFromRest(cmd, at(c.target.x, c.target.y), 1.5f, 10, c.what);
    } else {
      expectKick(cmd, 100, c.gapDir - 10, c.what);
      EXPECT_EQ(cmd.time_, 30) << c.what;
    }
  }
}

TEST(Clear, GapKickAvoidsANearOpponent) {
  // An opponent at -55 from (10, 6), within [-58, -45]: the edge below him
  // counts as a gap of 6 degrees, the room above him up to -45 and as far
  // beyond as he is from it, 20 degrees: the kick goes through its middle.
  WorldState w;
  w.number(10).self({10, 6}).body(0).ball({10.5f, 6});
  w.opponent(4, polar(AbsCoordinates(10, 6), 10, -55));
  Command cmd = untouched();
  skills.clear(cmd);
  EXPECT_EQ(cmd.action, DID_KICK);
  EXPECT_NEAR(cmd.dir, -45, 0.01);
}

// ---------------------------------------------------------------------------
// Through pass

TEST(ThroughPass, EndSpeedHeldWithinTheSlowAndFastPass) {
  // Ball 10 m from the target.
  const AbsPosition target = at(10.5f, 0);
  struct Case {
    const char* what;
    float receiverDist;  // from the target, facing it
    float endSpeed;      // 0: in between, from the receiver's cycles
  };
  const Case cases[] = {
      {"receiver at the target: the ball would arrive too fast", 0, 1.5f},
      {"receiver far: the ball would arrive too slow", 40, 0.9f},
      {"receiver a few cycles away", 4, 0},
  };
  for (const Case& c : cases) {
    WorldState w;
    w.self({0, 0}).body(0).ball({0.5f, 0});
    w.teammate(9, AbsCoordinates(target.x, target.y + c.receiverDist)).body(-90);
    float endSpeed = c.endSpeed;
    if (endSpeed == 0) {
      int n = worldModel.predictNrCyclesToPoint(TEAMMATE, 9, target,
                                                configurationData.kickableArea / 2, true);
      double start = 10 * 0.06 / (1 - std::pow(0.94, n + 1));
      endSpeed = static_cast<float>(start * std::pow(0.94, n));
      ASSERT_GT(endSpeed, 0.9f) << c.what;
      ASSERT_LT(endSpeed, 1.5f) << c.what;
    }
    Command cmd = untouched();
    EXPECT_TRUE(skills.throughPass(9, target, cmd));
    expectPassFromRest(cmd, target, endSpeed, 0, c.what);
  }
}

// ---------------------------------------------------------------------------
// Tackle

// The tackle reach that makes a ball `dist` straight ahead succeed with p.
float tackleDistFor(double dist, double p) {
  return static_cast<float>(dist / std::pow(1 - p, 1.0 / 6));
}

TEST(CanTackle, ProbabilityDistanceSightAndTackleInProgress) {
  struct Case {
    const char* what;
    float tackleDist;
    float ballDist;
    int seenAgo;
    char expires;
    bool tackles;
  };
  const Case cases[] = {
      {"2.4 m, 0.84", tackleDistFor(2.4, 0.84), 2.4f, 0, 0, true},
      {"2.4 m, 0.83", tackleDistFor(2.4, 0.83) * 0.999999f, 2.4f, 0, 0, false},
      {"2.5 m is too far whatever the chance", 10, 2.5f, 0, 0, false},
      {"seen a cycle ago", 10, 1, 1, 0, false},
      {"a tackle still in effect", 10, 1, 0, 3, false},
  };
  for (const Case& c : cases) {
    WorldState w;
    w.cycle(40).self({0, 0}).body(0).ball({c.ballDist, 0}).seen(c.seenAgo);
    configurationData.tackleDist = c.tackleDist;
    worldModel.selfModel_.tackleExpires_ = c.expires;
    Command cmd = untouched();
    EXPECT_EQ(skills.canTackle(cmd, false), c.tackles) << c.what;
    if (c.tackles) {
      EXPECT_EQ(cmd.action, DID_TACKLE) << c.what;
      EXPECT_EQ(cmd.time_, 40) << c.what;
    } else {
      EXPECT_EQ(cmd.action, SENSE_BODY) << c.what;
      EXPECT_EQ(cmd.power, 12345) << c.what;
    }
  }
  // A chance of exactly 0.83 is not enough: these values (found by search)
  // make 1 - ((x / reach)^6 + y^6) come out as 0.83 to the last bit.
  WorldState w;
  w.cycle(40).self({0, 0}).body(0).ball({1.48859394f, 0.0230182316f}).seen(0);
  configurationData.tackleDist = 2.00002193f;
  ASSERT_EQ(worldModel.tackleSuccess(SELF, 0), TACKLE_MIN_PROB);
  Command cmd = untouched();
  EXPECT_FALSE(skills.canTackle(cmd, false));
  EXPECT_EQ(cmd.action, SENSE_BODY);
}

TEST(CanTackle, PowerByBodyDirectionAndPlace) {
  struct Case {
    const char* what;
    int number;
    AbsCoordinates me;
    float body;
    float power;
  };
  const Case cases[] = {
      {"upfield, facing forward", 7, {0, 0}, 70, 100},
      {"upfield, turned away", 7, {0, 0}, 130, -100},
      {"defender facing almost sideways", 4, {0, 0}, 89, 100},
      {"midfielder facing almost sideways", 7, {0, 0}, 89, -100},
      {"midfielder facing infield from -y", 7, {0, -5}, 110, 100},
      {"midfielder facing the touchline", 7, {0, 5}, 110, -100},
      // Facing infield counts for the numbers above 5 only.
      {"number 5 facing infield from -y", 5, {0, -5}, 110, -100},
      {"number 6 facing infield from -y", 6, {0, -5}, 110, 100},
      {"number 5 facing infield from +y", 5, {0, 5}, -110, -100},
      {"midfielder at exactly 120 from -y", 7, {0, -5}, 120, 100},
      {"midfielder at exactly -120 from +y", 7, {0, 5}, -120, 100},
      {"midfielder beyond 120", 7, {0, -5}, 121, -100},
      {"in front of our goal, facing forward", 4, {-40, 0}, 45, 100},
      {"in front of our goal, facing it", 4, {-40, 0}, 135, -100},
      // Out wide beside our penalty area the ball goes to the touchline.
      {"wide on -y facing infield", 4, {-40, -30}, 90, -100},
      {"wide on -y facing the touchline", 4, {-40, -30}, -90, 100},
      {"wide on +y facing the touchline", 4, {-40, 30}, 90, 100},
      {"wide on +y facing infield", 4, {-40, 30}, -90, -100},
      {"near the corner line on -y: as in front of goal", 4, {-40, -15}, 90, -100},
      // Outside means farther than 1.5 m from the corner line: at 1.5 m as
      // in front of goal, on either wing.
      {"1.5 m outside the corner line on -y", 4, {-45.1654892f, -13.3146744f}, 45, 100},
      {"1.5 m outside the corner line on +y", 4, {-45.1654892f, 13.3146744f}, -45, 100},
  };
  // The point was found by search: its distance from the line rounds to
  // 1.5 exactly.
  for (float side : {-1.0f, 1.0f}) {
    const Line corner{Segment(AbsCoordinates(-52.5f, 8.01f * side), AbsCoordinates(0, 34 * side))};
    ASSERT_EQ(corner.dist(AbsCoordinates(-45.1654892f, 13.3146744f * side)), 1.5f) << side;
  }
  for (const Case& c : cases) {
    WorldState w;
    w.number(c.number).self(c.me).body(c.body);
    w.ball(polar(c.me, 1, c.body));
    Command cmd = untouched();
    ASSERT_TRUE(skills.canTackle(cmd, false)) << c.what;
    EXPECT_EQ(cmd.action, DID_TACKLE) << c.what;
    EXPECT_EQ(cmd.power, c.power) << c.what;
  }
}

TEST(CanTackle, OnlyWhenTheGameCallsForIt) {
  struct Case {
    const char* what;
    int number;
    AbsCoordinates me;
    float ballDist;
    short ours, theirs;  // ball controllers
    int myCycles, mateNO, mateCycles, oppNO, oppCycles;
    float oppFromBall;
    bool tackles;
  };
  const Case cases[] = {
      {"they have it out of our reach", 7, {0, 0}, 1.2f, 0, 1, 0, 0, 0, 0, 0, 5, true},
      {"they have it but so do we", 7, {0, 0}, 1.2f, 1, 1, 0, 0, 0, 0, 0, 5, false},
      {"they have it within our reach", 7, {0, 0}, 0.8f, 0, 1, 0, 0, 0, 0, 0, 5, false},
      {"nobody has it", 7, {0, 0}, 1.2f, 0, 0, 0, 0, 0, 0, 0, 5, false},
      {"their player 5 cycles sooner", 7, {0, 0}, 1.2f, 0, 0, 7, 0, 0, 3, 2, 5, true},
      {"their player 4 cycles sooner", 7, {0, 0}, 1.2f, 0, 0, 6, 0, 0, 3, 2, 5, false},
      {"a teammate gets there sooner", 7, {0, 0}, 1.2f, 0, 0, 7, 8, 3, 3, 2, 5, false},
      {"deep defender: one cycle is enough", 4, {-40, 0}, 1.2f, 0, 0, 3, 0, 0, 3, 2, 5, true},
      {"deep midfielder needs five", 7, {-40, 0}, 1.2f, 0, 0, 3, 0, 0, 3, 2, 5, false},
      // Deep means a ball short of x -25 and a number up to 5.
      {"number 5, ball at x -25.25 on +y", 5, {-26.5f, 10}, 1.25f, 0, 0, 3, 0, 0, 3, 2, 5, true},
      {"number 5, ball at x -25.25 on -y", 5, {-26.5f, -10}, 1.25f, 0, 0, 3, 0, 0, 3, 2, 5, true},
      {"number 5, ball at x -25 on +y", 5, {-26.25f, 10}, 1.25f, 0, 0, 3, 0, 0, 3, 2, 5, false},
      {"number 5, ball at x -25 on -y", 5, {-26.25f, -10}, 1.25f, 0, 0, 3, 0, 0, 3, 2, 5, false},
      {"number 6, ball at x -25.25", 6, {-26.5f, 10}, 1.25f, 0, 0, 3, 0, 0, 3, 2, 5, false},
      {"their player has it beside our box", 7, {-35, -25}, 1.2f, 0, 0, 2, 0, 0, 3, 2, 0.5f, true},
      {"the same nearer the middle", 7, {-35, -23}, 1.2f, 0, 0, 2, 0, 0, 3, 2, 0.5f, false},
      // The zone starts beyond |y| 24 and ends 27 from our goal (x -32.37 at
      // |y| 25), on both wings.
      {"the same at |y| 24, -y", 7, {-35, -24}, 1.2f, 0, 0, 2, 0, 0, 3, 2, 0.5f, false},
      {"the same at |y| 24, +y", 7, {-35, 24}, 1.2f, 0, 0, 2, 0, 0, 3, 2, 0.5f, false},
      {"the same at |y| 24.1, +y", 7, {-35, 24.1f}, 1.2f, 0, 0, 2, 0, 0, 3, 2, 0.5f, true},
      {"the same just within 27 of our goal, -y", 7, {-32.5f, -25}, 1.2f, 0, 0, 2, 0, 0, 3, 2,
       0.5f, true},
      // 27.0 to the float from the post at (-52.5, -7.01): not nearer than 27.
      {"the same exactly 27 from our goal, -y", 7, {-32.366447f, -25}, 1.2f, 0, 0, 2, 0, 0, 3, 2,
       0.5f, false},
      {"the same exactly 27 from our goal, +y", 7, {-32.366447f, 25}, 1.2f, 0, 0, 2, 0, 0, 3, 2,
       0.5f, false},
      {"the same just beyond 27 of our goal, -y", 7, {-32.2f, -25}, 1.2f, 0, 0, 2, 0, 0, 3, 2,
       0.5f, false},
      {"the same just beyond 27 of our goal, +y", 7, {-32.2f, 25}, 1.2f, 0, 0, 2, 0, 0, 3, 2, 0.5f,
       false},
      {"the same, opponent off the ball", 7, {-35, -25}, 1.2f, 0, 0, 2, 0, 0, 3, 2, 0.9f, false},
      {"the same, opponent exactly 0.8 m off", 7, {-35, -25}, 1.2f, 0, 0, 2, 0, 0, 3, 2, 0.8f, false},
      {"the same, opponent just within 0.8 m", 7, {-35, -25}, 1.2f, 0, 0, 2, 0, 0, 3, 2, 0.79f, true},
  };
  for (const Case& c : cases) {
    WorldState w;
    w.number(c.number).self(c.me).body(0).ball(
        {static_cast<float>(c.me.x + c.ballDist), static_cast<float>(c.me.y)});
    // Placed from the ball in double precision, so 0.8 m is exactly the bound.
    AbsCoordinates opp(static_cast<float>(c.me.x + c.ballDist), static_cast<float>(c.me.y));
    opp.x += c.oppFromBall;
    w.opponent(3, opp);
    situation.numMyBallController = c.ours;
    situation.numTheirBallController = c.theirs;
    situation.myInf.cycles = c.myCycles;
    situation.mostProbTeammateToBall = c.mateNO;
    situation.teammateInf[8].cycles = c.mateCycles;
    situation.mostProbOpponentToBall = c.oppNO;
    situation.opponentInf[3].cycles = c.oppCycles;
    Command cmd = untouched();
    EXPECT_EQ(skills.canTackle(cmd, true), c.tackles) << c.what;
    EXPECT_EQ(cmd.action, c.tackles ? DID_TACKLE : SENSE_BODY) << c.what;
  }
}

}  // namespace
