// Dribble kicks: the multi-cycle plan, the short kicks and the lateral
// correction of a full-power kick.
#include <gtest/gtest.h>

#include <cmath>

#include "ConfigurationData.h"
#include "Situation.h"
#include "SkillsUtility.h"
#include "SmartSkills.h"
#include "WorldModel.h"
#include "WorldState.h"

namespace {

AbsPosition at(float x, float y) { return AbsPosition(AbsCoordinates(x, y)); }

// Where the ball is two cycles after the planned kick.
AbsPosition ballTwoCyclesAfter(const Command& kick) {
  return worldModel.predictObjectsPosAfterCommand(BALL, 0, kick, 2);
}

TEST(DribbleKick, ShortKickAnglesByLateralDistance) {
  // Stamina 1400 allows no plan beyond one cycle, so the short kick is
  // planned. Standing still facing +x, the next cycle's dash brings me to
  // M2 = (0.6, 0); the ball is sent to 0.84 from there at asin(lateral / 0.84)
  // to its side. A ball running out to its side faster than 0.8 loses 0.12 of
  // its lateral distance; a ball faster than 1 is sent to 0.74, less 0.05 of
  // its speed when it runs out.
  struct Case {
    AbsCoordinates ball;
    float lateral;
    AbsCoordinates vel = {0, 0};
    float dist = 0.84f;
  };
  const Case cases[] = {{{0.3f, 0.9f}, 0.82f},   // 0.9 - 0.08
                        {{0.3f, -0.9f}, 0.82f},
                        {{0.5f, 0.6f}, 0.55f},   // below 0.7: the floor
                        {{0.3f, 0.75f}, 0.69f},  // 0.75 - 0.06
                        {{0.3f, -0.75f}, 0.69f},
                        // Behind the body 0.11 comes off above 0.82, both wings.
                        {{-0.3f, 0.9f}, 0.79f},
                        {{-0.3f, -0.9f}, 0.79f},
                        // and 0.06 above 0.7; below it the floor.
                        {{-0.3f, 0.75f}, 0.69f},
                        {{-0.3f, -0.75f}, 0.69f},
                        {{-0.3f, 0.68f}, 0.55f},
                        {{0.3f, 0.9f}, 0.78f, {0, 0.85f}},
                        {{0.3f, -0.9f}, 0.78f, {0, -0.85f}},
                        {{0.3f, 0.9f}, 0.82f, {0, -0.85f}},
                        {{0.3f, 0.9f}, 0.78f, {0, 1.2f}, 0.68f},
                        {{0.3f, -0.9f}, 0.78f, {0, -1.2f}, 0.68f},
                        {{0.3f, 0.9f}, 0.82f, {1.2f, 0}, 0.74f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "running " << c.vel.x << "," << c.vel.y);
    WorldState().cycle(100).self({0, 0}).body(0).stamina(1400).ball(c.ball, c.vel);
    Dribble d;
    d.initialize(at(30, 0));
    DribbleType dt = DT_EMPTY;
    EXPECT_FALSE(d.findBestKickForRunWithBall(dt, false));
    EXPECT_EQ(dt, DT_LESS_3_CYCLES_ALIGN) << c.ball.y;
    ASSERT_EQ(d.command_.action, DID_KICK);
    const double angle = (c.ball.y > 0 ? 1 : -1) * std::asin(c.lateral / 0.84) * 180 / M_PI;
    const AbsPosition target = AbsCoordinates(0.6f, 0) +
                               RelCoordinates(c.dist, static_cast<float>(angle)).polarToCartesian();
    EXPECT_LT(ballTwoCyclesAfter(d.command_).dist(target), 0.004) << c.ball.y << " angle " << angle;
  }
}

TEST(DribbleKick, ShortKickTooFarForOneTravelPushesTheBallAlongTheBody) {
  // As above, the ball behind me 0.6 off the body line goes to the floor of
  // 0.55: to T = (0.6 + 0.635, 0.55), which from (-0.56, 0.6) is 1.796 away.
  // From (-0.57, 0.6) it is 1.806, beyond 1.8: the ball is pushed along the
  // body by 0.6 (to M2) + 0.57 (its distance along the body line) - 0.1, at
  // most 1.15.
  // Running at 0.3, M2 is 0.3 + 0.12 + 0.6 = 1.02 ahead: the ball 0.2 behind
  // and 0.6 off goes to T = (1.655, 0.55), 1.855 away, and is pushed by
  // 1.02 + 0.2 - 0.1 = 1.12, short of the 1.15 cap.
  struct Case {
    AbsCoordinates ball, to;
    AbsCoordinates vel = {0, 0};
  };
  const Case cases[] = {{{-0.56f, 0.6f}, {1.235f, 0.55f}},  {{-0.56f, -0.6f}, {1.235f, -0.55f}},
                        {{-0.57f, 0.6f}, {0.5f, 0.6f}},     {{-0.57f, -0.6f}, {0.5f, -0.6f}},
                        {{-0.9f, 0.5f}, {0.25f, 0.5f}},     {{-0.9f, -0.5f}, {0.25f, -0.5f}},
                        {{-0.2f, 0.6f}, {0.92f, 0.6f}, {0.3f, 0}},
                        {{-0.2f, -0.6f}, {0.92f, -0.6f}, {0.3f, 0}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "ball at " << c.ball.x << "," << c.ball.y);
    WorldState().cycle(100).self({0, 0}).body(0).vel(c.vel).stamina(1400).ball(c.ball);
    Dribble d;
    d.initialize(at(30, 0));
    DribbleType dt = DT_EMPTY;
    EXPECT_FALSE(d.findBestKickForRunWithBall(dt, false));
    EXPECT_EQ(dt, DT_LESS_3_CYCLES_ALIGN);
    ASSERT_EQ(d.command_.action, DID_KICK);
    EXPECT_LT(ballTwoCyclesAfter(d.command_).dist(AbsPosition(c.to)), 0.004);
  }
}

TEST(DribbleKick, BallBehindNearTheBodyLineGoesToTheSide) {
  WorldState().cycle(100).self({0, 0}).body(0).stamina(1400).ball({-0.6f, 0.2f});
  Dribble d;
  d.initialize(at(30, 0));
  DribbleType dt = DT_EMPTY;
  EXPECT_FALSE(d.findBestKickForRunWithBall(dt, false));
  EXPECT_EQ(dt, DT_LESS_3_CYCLES_NOT_ALIGN);
  EXPECT_EQ(d.skill, DRIBBLE_ALIGN_NECK_WITH_BODY);
  // One cycle on the ball lies 0.84 from me, 135 degrees to its side.
  const AbsPosition expected = RelCoordinates(0.84f, 135).polarToCartesian();
  EXPECT_LT(d.ballNextPosition_.dist(expected), 0.02);
}

TEST(DribbleKick, MultiCyclePlanLengthByStaminaAndNeck) {
  struct Case {
    float stamina, neck;
    ViewWidth width;
    float offside;  // their line; the ball is at x 0.3
    bool overThree;
    SkillsType skill;
    float opponentBehind = 0;  // a watched opponent this far behind me
  };
  const Case cases[] = {
      {4000, 0, VW_NORMAL, 40, true, DRIBBLE},
      // The neck is aligned only with the watched opponent more than 3 m away.
      {4000, 30, VW_NORMAL, 40, true, DRIBBLE, 2.9f},
      {4000, 30, VW_NORMAL, 40, true, DRIBBLE, 3},
      {4000, 30, VW_NORMAL, 40, false, DRIBBLE_ALIGN_NECK_WITH_BODY, 3.1f},
      {1400, 0, VW_NORMAL, 40, false, DRIBBLE},
      // Looking 30 degrees off the body with a normal view: the plan stops
      // after three positions and asks to align the neck.
      {4000, 30, VW_NORMAL, 40, false, DRIBBLE_ALIGN_NECK_WITH_BODY},
      {4000, 30, VW_WIDE, 40, true, DRIBBLE},
      // The neck may be 10 degrees off with a narrow view, 45 with a wide one.
      {4000, 9.5f, VW_NARROW, 40, true, DRIBBLE},
      {4000, 10.5f, VW_NARROW, 40, false, DRIBBLE_ALIGN_NECK_WITH_BODY},
      {4000, 44.5f, VW_WIDE, 40, true, DRIBBLE},
      {4000, 45.5f, VW_WIDE, 40, false, DRIBBLE_ALIGN_NECK_WITH_BODY},
      // Only with the ball more than 3 m behind the offside x, their line
      // less its 2 m margin.
      {4000, 30, VW_NORMAL, 5.4f, false, DRIBBLE_ALIGN_NECK_WITH_BODY},
      {4000, 30, VW_NORMAL, 5.2f, true, DRIBBLE},
  };
  for (const Case& c : cases) {
    WorldState w;
    w.cycle(100).self({0, 0}).body(0).neck(c.neck).stamina(c.stamina).ball({0.3f, 0.6f});
    w.offsideLine(c.offside);
    worldModel.setMyViewWidth(c.width);
    if (c.opponentBehind > 0) w.opponent(4, {-c.opponentBehind, 0}).body(180);
    Dribble d;
    d.initialize(at(30, 0));
    if (c.opponentBehind > 0) d.opponentNO_ = 4;
    int cycles = d.findBestCycleForDribble(false);
    EXPECT_EQ(cycles > 3, c.overThree) << c.stamina << " neck " << c.neck << " got " << cycles;
    EXPECT_EQ(d.skill, c.skill) << c.stamina << " neck " << c.neck;
    EXPECT_EQ(d.nextCommand_.action, DID_DASH);
  }
}

// A plan cut to three positions by the neck (as above) is no long plan: the
// short kick is planned instead.
TEST(DribbleKick, APlanOfThreePositionsIsKickedShort) {
  WorldState w;
  w.cycle(100).self({0, 0}).body(0).neck(30).stamina(4000).ball({0.3f, 0.6f});
  w.offsideLine(40);
  worldModel.setMyViewWidth(VW_NORMAL);
  Dribble d;
  d.initialize(at(30, 0));
  DribbleType dt = DT_EMPTY;
  EXPECT_FALSE(d.findBestKickForRunWithBall(dt, false));
  EXPECT_EQ(d.dribbleCycles_, 3);
  EXPECT_EQ(dt, DT_LESS_3_CYCLES_ALIGN);
}

// Turning to dash, a plan of three positions is long already; without the
// turn four are needed (the body 15.5 degrees off allows no more).
TEST(DribbleKick, LongPlanVerdictByLengthAndTurn) {
  struct Case {
    const char* what;
    float neck, off;
    bool turnDash;
    int cycles;
    bool over;
  };
  const Case cases[] = {
      {"three positions, turning to dash", 30, 0, true, 3, true},
      {"four positions", 0, 15.5f, false, 4, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WorldState w;
    w.cycle(100).self({0, 0}).body(0).neck(c.neck).stamina(4000).ball({0.3f, 0.6f});
    w.offsideLine(40);
    worldModel.setMyViewWidth(VW_NORMAL);
    Dribble d;
    d.initialize(AbsPosition(RelCoordinates(30, c.off).polarToCartesian()));
    DribbleType dt = DT_EMPTY;
    EXPECT_EQ(d.findBestKickForRunWithBall(dt, c.turnDash), c.over);
    EXPECT_EQ(d.dribbleCycles_, c.cycles);
    EXPECT_EQ(dt, DT_OVER_3_CYCLES);
  }
}

// Far behind their line a plan ends where the admissible dash falls below
// 80. From 1500 (recovery and effort falling below 2400) the kick cycle
// brings 1544.9 and full dashes 1489.7, 1434.5, 1379.1 and 1323.7, where
// only 73.7 is left above 1250: five positions. Near their line every dash
// is planned, for six. From 1504.5 (recovery still whole) the kick cycle
// brings 45 and each full dash takes 55: 1329.5 before the fifth dash, 79.5
// above 1250, below 80: five. From 1505 exactly 80 is left: six. Stamina
// is saved only with the watched opponent 3 m away or more (here behind me,
// out of the ball's way).
TEST(DribbleKick, MultiCyclePlanSavesStaminaFarFromTheirLine) {
  struct Case {
    float stamina, offside;
    int cycles;
    float opponentBehind = 0;
  };
  for (const Case& c : {Case{1500, 40, 5}, Case{1500, 5.2f, 6}, Case{4000, 40, 6},
                        Case{1504.5f, 40, 5}, Case{1505, 40, 6}, Case{1500, 40, 6, 2.9f},
                        Case{1500, 40, 5, 3.1f}}) {
    WorldState w;
    w.cycle(100).self({0, 0}).body(0).stamina(c.stamina).ball({0.3f, 0.6f});
    w.offsideLine(c.offside);
    if (c.opponentBehind > 0) w.opponent(4, {-c.opponentBehind, 0}).body(180);
    Dribble d;
    d.initialize(at(30, 0));
    if (c.opponentBehind > 0) d.opponentNO_ = 4;
    EXPECT_EQ(d.findBestCycleForDribble(false), c.cycles) << c.stamina << " line " << c.offside;
    EXPECT_EQ(d.skill, DRIBBLE);
  }
}

// The longest plan: 1 cycle when tired, 4 with the ball near their goal or
// the body more than 15 degrees off the dribble direction (unless turning to
// dash), else 6.
TEST(DribbleKick, MultiCyclePlanLimitByStaminaPlaceAndBody) {
  struct Case {
    const char* what;
    float stamina;
    AbsCoordinates me;
    float body, off;  // the target 20 m away at body + off
    bool turnDash;
    int cycles;
  };
  const Case cases[] = {
      {"stamina 1499", 1499, {0, 0}, 90, 0, false, 1},
      {"stamina 1500", 1500, {0, 0}, 90, 0, false, 6},
      {"facing +y, 14.5 off", 4000, {0, 0}, 90, 14.5f, false, 6},
      {"facing +y, 15.5 off", 4000, {0, 0}, 90, 15.5f, false, 4},
      {"facing 75, exactly 15 off", 4000, {0, 0}, 75, 15, false, 6},
      {"facing -75, exactly 15 off", 4000, {0, 0}, -75, -15, false, 6},
      {"facing -y, 14.5 off", 4000, {0, 0}, -90, -14.5f, false, 6},
      {"facing -y, 15.5 off", 4000, {0, 0}, -90, -15.5f, false, 4},
      {"30 off, turning to dash", 4000, {0, 0}, 90, 30, true, 6},
      {"near their goal", 4000, {40, 0}, 0, 0, false, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WorldState().cycle(100).self(c.me).body(c.body).stamina(c.stamina)
        .ball(c.me + RelCoordinates(0.5f, c.body + 90).polarToCartesian());
    Dribble d;
    d.initialize(AbsPosition(c.me + RelCoordinates(20, c.body + c.off).polarToCartesian()));
    EXPECT_EQ(d.calculateMaxDribbleCycles(c.turnDash), c.cycles);
  }
}

TEST(DribbleKick, MultiCyclePlanAvoidsAWatchedOpponent) {
  // An opponent 5 m ahead on my line: a long kick ahead would reach him, so
  // a shorter plan or none is chosen.
  WorldState w;
  w.cycle(100).self({0, 0}).body(0).ball({0.3f, 0.6f});
  w.offsideLine(40);
  Dribble d;
  d.initialize(at(30, 0));
  const int free = d.findBestCycleForDribble(false);
  w.opponent(2, {4.5f, 0.6f}).body(180);
  Dribble watched;
  watched.initialize(at(30, 0));
  const int guarded = watched.findBestCycleForDribble(false);
  EXPECT_GT(free, 3);
  EXPECT_LT(guarded, free);
}

TEST(DribbleKick, MultiCyclePlanKickPointByTheBallsQuadrant) {
  // Fresh and facing +x from rest, with nobody about: six positions are
  // planned (this cycle's kick, then full dashes to 0.6, 1.44, 2.376, 3.3504
  // and 4.34016) and the longest plan is taken. The ball rests 0.9 off my
  // body line: in front the lateral distance becomes 0.82, behind 0.8, and
  // the ball is sent to 0.65 from 0.2 behind the last position at
  // asin(lateral / 0.84) to its side, reached in 6 cycles.
  // A ball running out to its side faster than 0.8 across the body line
  // becomes 0.83 wherever it lies.
  struct Case {
    const char* what;
    AbsCoordinates ball;
    float lateral;
    AbsCoordinates vel = {0, 0};
  };
  const Case cases[] = {{"quadrant 1", {0.3f, 0.9f}, 0.82f},
                        {"quadrant 2", {0.3f, -0.9f}, 0.82f},
                        {"quadrant 3", {-0.3f, -0.9f}, 0.8f},
                        {"quadrant 4", {-0.3f, 0.9f}, 0.8f},
                        {"quadrant 1, running out", {0.3f, 0.9f}, 0.83f, {0, 0.85f}},
                        {"quadrant 2, running out", {0.3f, -0.9f}, 0.83f, {0, -0.85f}},
                        {"quadrant 3, running out", {-0.3f, -0.9f}, 0.83f, {0, -0.85f}},
                        {"quadrant 4, running out", {-0.3f, 0.9f}, 0.83f, {0, 0.85f}},
                        {"quadrant 1, running out at 0.75", {0.3f, 0.9f}, 0.82f, {0, 0.75f}},
                        {"quadrant 1, running in", {0.3f, 0.9f}, 0.82f, {0, -0.85f}},
                        {"quadrant 4, running in", {-0.3f, 0.9f}, 0.8f, {0, -0.85f}},
                        // Nearer the body line: from 0.5 to 0.67 less 0.02 in
                        // front and behind, above that 0.05; 0.5 is the floor.
                        {"quadrant 1 at 0.6", {0.3f, 0.6f}, 0.58f},
                        {"quadrant 2 at 0.6", {0.3f, -0.6f}, 0.58f},
                        {"quadrant 4 at 0.6", {-0.3f, 0.6f}, 0.58f},
                        {"quadrant 1 at 0.7", {0.3f, 0.7f}, 0.65f},
                        {"quadrant 1 at 0.665", {0.3f, 0.665f}, 0.645f},
                        {"quadrant 2 at 0.675", {0.3f, -0.675f}, 0.625f},
                        {"quadrant 3 at 0.7", {-0.3f, -0.7f}, 0.65f},
                        // Behind only, from 0.75 to 0.82 less 0.06.
                        {"quadrant 3 at 0.78", {-0.3f, -0.78f}, 0.72f},
                        {"quadrant 4 at 0.78", {-0.3f, 0.78f}, 0.72f},
                        {"quadrant 1 at 0.78", {0.3f, 0.78f}, 0.73f},
                        // Just above the floor's 0.5 still less 0.02.
                        {"quadrant 3 at 0.53", {-0.3f, -0.53f}, 0.51f},
                        {"quadrant 4 at 0.53", {-0.3f, 0.53f}, 0.51f},
                        {"quadrant 1 at 0.53", {0.3f, 0.53f}, 0.51f},
                        {"quadrant 1 at 0.45", {0.3f, 0.45f}, 0.5f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WorldState().cycle(100).self({0, 0}).body(0).ball(c.ball, c.vel);
    Dribble d;
    d.initialize(at(30, 0));
    ASSERT_EQ(d.findBestCycleForDribble(false), 6);
    const double angle = (c.ball.y > 0 ? 1 : -1) * std::asin(c.lateral / 0.84);
    const AbsPosition target = at(static_cast<float>(4.34016 - 0.2 + 0.65 * std::cos(angle)),
                                  static_cast<float>(0.65 * std::sin(angle)));
    EXPECT_LT(worldModel.predictObjectsPosAfterCommand(BALL, 0, d.command_, 6).dist(target), 0.0005);
  }
}

// The same fresh start from rest with the ball 0.9 off the body line: the
// kick points of the six plans lie 0.54, 1.38, 2.32, 3.29 and 4.28 m ahead of
// me for plans of 2 to 6 cycles. A plan of 3 cycles or more whose kick point
// falls off the field, or in our penalty area while the dribble goes
// backwards (more than 90 degrees off the x axis), is skipped; plans of 1 and
// 2 cycles are tried wherever their point lies.
TEST(DribbleKick, MultiCyclePlanSkipsKickPointsOffTheFieldOrBackInOurArea) {
  struct Case {
    const char* what;
    AbsCoordinates me;
    float body;
    AbsCoordinates target;
    int cycles;
  };
  const Case cases[] = {
      {"their goal line 1.3 m ahead: 3 cycles and more fall beyond it", {51.2f, 20}, 0, {52.5f, 20}, 2},
      {"0.5 m ahead: the 2-cycle point beyond it is still tried", {52, 20}, 0, {52.5f, 20}, 2},
      {"the side line ahead", {10, 32.8f}, 90, {10, 40}, 2},
      {"backwards into our area: 5 and 6 cycles in it", {-33, 0}, 180, {-52.5f, 0}, 4},
      {"back at -135 degrees: 6 cycles in it", {-33.8f, -10}, -135, {-52.5f, -28.7f}, 5},
      {"forwards inside our area", {-50, 0}, 0, {0, 0}, 6},
      {"across our area at 90 degrees", {-45, 0}, 90, {-45, 30}, 6},
      {"across our area at -90 degrees", {-45, 0}, -90, {-45, -30}, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const AbsCoordinates ball = c.me + AbsCoordinates(0.3f, 0.9f).rotate(c.body);
    WorldState().cycle(100).self(c.me).body(c.body).ball(ball);
    Dribble d;
    d.initialize(at(c.target.x, c.target.y));
    EXPECT_EQ(d.findBestCycleForDribble(false), c.cycles);
  }
}

TEST(DribbleKick, LateralCorrectionOnlyOfAFullKickOverCyclesWithinOneKicksReach) {
  // The ball at my side moving sideways away from me. A full-power kick
  // towards a point far ahead and outwards, met after 3 cycles, is
  // corrected to keep the ball at the lateral distance asked for; a kick
  // below full power, or one met in the next cycle, is sent as planned.
  struct Case {
    const char* what;
    AbsCoordinates target;
    int cycles;
    float lateral, sideways;
    bool corrected;
  };
  const Case cases[] = {
      {"full power over 3 cycles", {15, 5}, 3, 0.5f, 0.5f, true},
      {"the sideways run beyond one kick", {15, 5}, 3, 0.5f, 2.5f, false},
      {"1.5 m in 3 cycles: about a third of full power", {2, 0.5f}, 3, 0.2f, 0.5f, false},
      {"full power met next cycle", {15, 5}, 1, 0.2f, 0.5f, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WorldState().cycle(100).self({0, 0}).body(0).ball({0.5f, 0.5f}, {0, c.sideways});
    Dribble d;
    const AbsPosition target = at(c.target.x, c.target.y);
    d.kickToBestPosition(target, c.cycles, false, true, at(0, 0), c.lateral);
    Command plain;
    getKickCommandForTravel(at(0.5f, 0.5f), target, AbsVelocity(0, c.sideways), plain, 0,
                            c.cycles, false);
    ASSERT_EQ(d.command_.action, DID_KICK);
    if (c.corrected) {
      // The kick cancels the sideways run: next cycle the ball keeps the
      // lateral distance from my body line.
      EXPECT_NEAR(d.ballNextPosition_.y, c.lateral, 0.02);
      EXPECT_GT(std::fabs(d.command_.dir - plain.dir), 1);
      // Still a full kick: what the sideways part leaves of it goes forward.
      EXPECT_NEAR(d.command_.power, 100, 0.01);
    } else {
      EXPECT_FLOAT_EQ(d.command_.power, plain.power);
      EXPECT_FLOAT_EQ(d.command_.dir, plain.dir);
    }
  }

  // Just within one kick's reach the sideways part takes nearly all of it
  // and the forward part is what is left. The ball 0.45 off my body line at
  // (0.5, 0.45): 0.6727 away at 41.99 degrees (41 whole), so one kick
  // reaches 100 x 0.027 x (1 - 0.25 x 41 / 180 - 0.25 x 0.2877 / 0.7) =
  // 2.2688. Running out at 2.25, the kick cancels it, forward
  // sqrt(2.2688^2 - 2.25^2) = 0.2918: at atan2(-2.25, 0.2918) = -82.61.
  // Both wings.
  for (float side : {1.0f, -1.0f}) {
    SCOPED_TRACE(side);
    WorldState().cycle(100).self({0, 0}).body(0).ball({0.5f, 0.45f * side}, {0, 2.25f * side});
    Dribble d;
    d.kickToBestPosition(at(15, 5 * side), 3, false, true, at(0, 0), 0.45f);
    ASSERT_EQ(d.command_.action, DID_KICK);
    EXPECT_NEAR(d.command_.power, 100, 0.01);
    EXPECT_NEAR(d.command_.dir, -82.61f * side, 0.1);
  }

  // Off the asked lateral distance by exactly 0.1 is not off by more: a
  // standing ball 0.015625 + 0.1 off the body line kicked straight along it
  // is met there, and the kick is sent as planned for 0.015625. At 0.105
  // off it is corrected.
  struct Off {
    float off;
    bool corrected;
  };
  for (const Off& o : {Off{0.1f, false}, Off{0.105f, true}}) {
    SCOPED_TRACE(o.off);
    const float asked = 0.015625f, y = o.off + asked;
    WorldState().cycle(100).self({0, 0}).body(0).ball({0.5f, y});
    Dribble d;
    d.kickToBestPosition(at(15, y), 3, false, true, at(0, 0), asked);
    Command plain;
    getKickCommandForTravel(at(0.5f, y), at(15, y), AbsVelocity(), plain, 0, 3, false);
    ASSERT_GT(plain.power, 99);
    if (o.corrected) {
      EXPECT_GT(std::fabs(d.command_.dir - plain.dir), 1);
    } else {
      EXPECT_FLOAT_EQ(d.command_.power, plain.power);
      EXPECT_FLOAT_EQ(d.command_.dir, plain.dir);
    }
  }
}

}  // namespace
