// The wing midfielder's positioning: the press of the cycle's strategic
// position, the positioning point pulled towards the defenders, its
// hysteresis, and the play without the ball by zone.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "ConfigurationData.h"
#include "Decision.h"
#include "Formations.h"
#include "Situation.h"
#include "WorldModel.h"
#include "WorldState.h"

namespace {

// Our last-defender line at x (getMyOffSideX answers a margin short of it).
void lastDefenderLine(float x) {
  const float halfWidth = configurationData.pitchWidth / 2;
  situation.setMyOffsideSegment(Segment(AbsCoordinates(x, -halfWidth), AbsCoordinates(x, halfWidth)));
}

// A wing midfielder (6 has his home on the +y side, 9 on the -y side) in
// play in the normal formation,
// the opponents' line far up; by default far behind our last-defender line,
// so the hysteresis never lets it stand and the point passes through as is.
// Their likeliest to the ball, 3, is 50 cycles away: nobody threatens unless
// a case says so.
WorldState world(int number, AbsCoordinates me, AbsCoordinates ball, PlayerTeam team) {
  WorldState w;
  w.cycle(100).playOn().offsideLine(48).number(number).self(me).ball(ball);
  w.formation(FT_4222_NORMAL);
  situation.ballControllerTeam = team;
  situation.mostProbOpponentToBall = 3;
  situation.opponentInf[3].cycles = 50;
  lastDefenderLine(52);
  return w;
}

AbsPosition plainPoint() {
  formations.setFormation(FT_4222_NORMAL);
  return worldModel.getStrategicPosition(0);
}

// The sweeper's point of the deep formation for a ball 1.5 m further back.
AbsPosition defencePoint() {
  const AbsPosition ball = worldModel.getObjectsAbsPosition(BALL, 0);
  formations.setFormation(FT_4231_DEFENSIVE);
  const AbsPosition p = formations.getStrategicPosition(3, AbsCoordinates(ball.x - 1.5, ball.y), 0);
  formations.setFormation(FT_4222_NORMAL);
  return p;
}

Command gotoCommand(AbsPosition point, Speed speed, bool mustFocus) {
  std::unique_ptr<Decision> oracle(new Decision);
  Command c;
  oracle->gotoStrategicPosition(point, c, speed, true, mustFocus);
  return c;
}

void expectSame(const Command& a, const Command& b, const std::string& what) {
  EXPECT_EQ(a.action, b.action) << what;
  EXPECT_FLOAT_EQ(a.power, b.power) << what;
}

// -------------------------------------------------------------------------
// The cycle's strategic position

TEST(WingMidStrategicPosition, PressesTowardsABallWellAheadInTheirEnd) {
  struct Case {
    AbsCoordinates me, ball;
    bool pressed;
    float seen = 0;  // the ball's stored relative distance, when a message moved it since
  };
  // The press is a share of the ball's distance as last seen.
  const Case cases[] = {{{30, 10}, {40, 0}, true},    // location6, 10 m ahead
                        {{30, 10}, {33, 0}, false},   // less than 4 m ahead
                        {{33, 10}, {37.5f, 0}, true},    // 4.5 m ahead
                        {{34, -10}, {37.5f, 0}, false},  // 3.5 m ahead, the other side
                        {{33, 10}, {37, 0}, false},      // exactly 4 m ahead, on location6's edge
                        {{33, -10}, {37, 0}, false},
                        {{30, 10}, {40, 20}, true},   // location5_b
                        {{30, 10}, {30, -5}, false},  // level, in location2
                        {{10, 10}, {30, 0}, false},   // far ahead but not in their end
                        {{30, 10}, {40, 0}, true, 5}, {{30, 10}, {40, 20}, true, 30}};
  for (const Case& c : cases) {
    world(6, c.me, c.ball, TEAMMATE_TEAM);
    if (c.seen > 0) ballLastSeenAt(c.seen);
    const AbsPosition plain = plainPoint();
    std::unique_ptr<Decision> d(new Decision);
    d->analyseMidFielderWingSPPosition();
    const AbsPosition moved = situation.mySPPosition - plain;
    const float b = worldModel.getObjectsRelPosition(BALL, 0).dist;
    if (c.pressed) {
      EXPECT_NEAR(moved.getMagnitude(), 0.12 * b, 1e-3) << c.ball.x << "," << c.ball.y;
      EXPECT_NEAR(moved.angle(), (c.ball - c.me).angle(), 1.0) << "towards the ball";
    } else {
      EXPECT_NEAR(moved.getMagnitude(), 0, 1e-4) << c.ball.x << "," << c.ball.y;
    }
  }
}

// -------------------------------------------------------------------------
// The positioning point

TEST(WingMidPoint, PulledTowardsTheDefendersWithTheirBall) {
  struct Case {
    const char* what;
    int number;
    AbsCoordinates ball;
  };
  const Case cases[] = {{"our half, central ball", 9, {-30, 2}},
                        {"our half, ball on its own side", 9, {-30, -20}},
                        {"our half, ball on the far side", 6, {-30, -20}},
                        {"their end, far side", 9, {35, 10}}};
  for (const Case& c : cases) {
    world(c.number, {-45, 0}, c.ball, OPPONENT_TEAM);
    const AbsPosition plain = plainPoint();
    const AbsPosition D = defencePoint();
    const AbsPosition sweeper4 = worldModel.getStrategicPosition(4);
    std::unique_ptr<Decision> d(new Decision);
    formations.setFormation(FT_4222_NORMAL);
    const AbsPosition S = d->getStrategicPositionForMidFielderWing();
    EXPECT_EQ(formations.getFormation(), FT_4222_NORMAL) << c.what;
    const std::string what = c.what;
    if (what == "our half, central ball") {
      EXPECT_NEAR(S.y, plain.y - 2 * (plain.y < 0 ? -1 : 1), 1e-4) << what;
      const double gap = std::fabs(plain.x - D.x);
      ASSERT_TRUE(gap < 7 || gap > 9) << "premise: the gap is off";
      EXPECT_NEAR(S.x, D.x + 8, 1e-4) << what;
    } else if (what == "our half, ball on its own side") {
      ASSERT_GE(plain.y, -18) << "premise: not wide";
      EXPECT_NEAR(S.y, -std::min(std::fabs(plain.y), std::fabs(sweeper4.y)), 1e-4) << what;
      if (std::fabs(plain.x - D.x) < 6 || std::fabs(plain.x - D.x) > 8) {
        EXPECT_NEAR(S.x, D.x + 7, 1e-4) << what;
      }
    } else if (what == "our half, ball on the far side") {
      EXPECT_NEAR(S.y, plain.y, 1e-4) << what;
      if (std::fabs(plain.x - D.x) < 8 || std::fabs(plain.x - D.x) > 10) {
        EXPECT_NEAR(S.x, D.x + 9, 1e-4) << what;
      }
    } else {
      EXPECT_NEAR(S.x, plain.x, 1e-4) << what;
      EXPECT_NEAR(S.y, plain.y + 2.5, 1e-4) << what << ": 2.5 m in from the side";
    }
  }
}

// Their ball at `ball` for number 6 (+y) and mirrored for number 9 (-y), me
// at (-45, 0): check(number, side sign, scene name) for each.
template <class Check>
void forBothWingMids(const char* scene, AbsCoordinates ball, Check check) {
  for (const int number : {6, 9}) {
    const float side = number == 6 ? 1.0f : -1.0f;
    const std::string what = std::string(scene) + ", number " + std::to_string(number);
    world(number, {-45, 0}, {static_cast<float>(ball.x), side * static_cast<float>(ball.y)},
          OPPONENT_TEAM);
    check(number, side, what);
  }
}

// The wing midfielders of the two sides, 6 (+y) and 9 (-y), in mirrored
// scenes of their ball give mirrored points: each takes the width of the
// sweeper of his side and keeps to his side of the width.
TEST(WingMidPoint, EachSideMirrorsTheOther) {
  struct Case {
    const char* what;
    AbsCoordinates ball;  // for number 6; number 9 gets it mirrored
    AbsCoordinates point;  // of number 6; number 9's is its mirror
  };
  const Case cases[] = {
      // 6 at (-17 + 0.6 * -30, 10 + 0.4 * 20) = (-35, 18), halved in y to 14;
      // sweeper 3 of the normal formation at 8 + 0.25 * 20 = 13 (sweeper 4
      // would give 3). The deep formation's sweeper at 0.4 * -31.5 - 21 =
      // -33.6 is only 1.4 behind: x = -33.6 + 7.
      {"our half, wide ball on his side", {-30, 20}, {-26.6f, 13}},
      // 6 at y = 10 + 0.4 * -30 = -2 keeps to his side: 0; x = -33.6 + 9.
      {"our half, ball far on the other side", {-30, -30}, {-24.6f, 0}},
      // Outside our half: x = -17 + 0.6 * 10, y = -2 kept to 0.
      {"their half, ball far on the other side", {10, -30}, {-11, 0}},
      // Deep on his side: 6 at x -17 + 0.6 * -44.5 held at the formation's
      // -38, y 18 halved in pull to 14 and narrowed to sweeper 3's 13. The
      // deep formation's sweeper stands behind the ball at -46, exactly 8 m
      // behind: the gap is kept.
      {"our half, deep ball on his side, 8 m before the sweeper", {-44.5f, 20}, {-38, 13}},
      // A metre deeper the sweeper stands at his -47: 9 m is too far, x = -47 + 7.
      {"our half, deep ball on his side, 9 m before the sweeper", {-45.5f, 20}, {-40, 13}},
      // Central ball (|y| <= 4): 10 + 0.4 * 2 = 10.8 moves 2 m in. The
      // sweeper behind the ball at -45 stands exactly 7 m behind the held
      // -38: kept; a metre further up (-44) the gap of 6 is too small,
      // x = -44 + 8.
      {"our half, deep central ball, 7 m before the sweeper", {-43.5f, 2}, {-38, 8.8f}},
      {"our half, deep central ball, 6 m before the sweeper", {-42.5f, 2}, {-36, 8.8f}},
      // Ball beyond x 30: x = -17 + 0.6 * 35; y = 10 + 0.4 * -22.5 = 1 is
      // not more than 1 off the middle and stays; 10 + 0.4 * -20 = 2 moves
      // 2.5 m in, over the middle.
      {"ball beyond 30, his point 1 m off the middle", {35, -22.5f}, {4, 1}},
      {"ball beyond 30, his point 2 m off the middle", {35, -20}, {4, -0.5f}},
      // At x 30 itself the point stays: (-17 + 18, 10 - 8).
      {"ball at x 30, his point 2 m off the middle", {30, -20}, {1, 2}},
  };
  for (const Case& c : cases) {
    forBothWingMids(c.what, c.ball, [&c](int number, float side, const std::string& what) {
      ASSERT_EQ(formations.getHomePositionForPlayerNO(number - 1).y > 0, number == 6)
          << "premise: " << what;
      std::unique_ptr<Decision> d(new Decision);
      const AbsPosition S = d->getStrategicPositionForMidFielderWing();
      EXPECT_NEAR(S.x, c.point.x, 1e-4) << what;
      EXPECT_NEAR(S.y, side * c.point.y, 1e-4) << what;
    });
  }
}

// Their ball wide in our end, the all-out formation current: number 6 at
// y 12 + 0.4 * by, halved beyond 14.25 to 12 + 0.2 * by (number 9 the
// mirror). Wider than 18 with the ball ahead of x -32 he steps 4 m out, not
// past the ball; else he narrows to the normal formation's sweeper of his
// side, at 8 + 0.25 * by halved to 8 + 0.125 * by.
TEST(WingMidPoint, WideOnHisSideStepsOutWithTheBallAheadOfX32) {
  struct Case {
    const char* what;
    AbsCoordinates ball;  // for number 6; number 9 gets it mirrored
    float y;              // of number 6; number 9's is its mirror
  };
  const Case cases[] = {
      {"exactly 18 wide: narrows", {-31, 30}, 11.75f},
      {"18.4 wide, ball at x -31: steps out", {-31, 32}, 22.4f},
      {"18.4 wide, ball at x -32: narrows", {-32, 32}, 12},
  };
  for (const Case& c : cases) {
    forBothWingMids(c.what, c.ball, [&c](int, float side, const std::string& what) {
      std::unique_ptr<Decision> d(new Decision);
      formations.setFormation(FT_4222_OFFENSIVE_1);
      EXPECT_NEAR(d->getStrategicPositionForMidFielderWing().y, side * c.y, 1e-4) << what;
    });
  }
}

TEST(WingMidPoint, PlainWhenNobodyThreatens) {
  struct Case {
    const char* what;
    int opponent;
    int opponentCycles;
    int myCycles;
    bool plain;
  };
  // No opponent known reads the table's empty slot 0: 0 cycles, a threat.
  const Case cases[] = {{"no opponent known", 0, 9, 5, false},
                        {"their nearest slower than me", 3, 6, 5, true},
                        {"their nearest as quick as me", 3, 5, 5, false},
                        {"their nearest quicker", 3, 2, 5, false}};
  for (const Case& c : cases) {
    world(9, {-45, 0}, {-30, 2}, TEAMMATE_TEAM);
    situation.mostProbOpponentToBall = c.opponent;
    situation.opponentInf[3].cycles = c.opponentCycles;
    situation.myInf.cycles = c.myCycles;
    // Number 9 at home (-17, -10), ball (-30, 2): 0.6 * -30 - 17, 0.4 * 2 - 10.
    const AbsPosition plain = plainPoint();
    ASSERT_NEAR(plain.x, -35, 1e-4) << "premise";
    ASSERT_NEAR(plain.y, -9.2, 1e-4) << "premise";
    std::unique_ptr<Decision> d(new Decision);
    const AbsPosition S = d->getStrategicPositionForMidFielderWing();
    // Pulled: 2 m in from -9.2, and 8 m before sweeper 4 of the deep
    // formation, whose x 0.4 * -31.5 - 21 = -33.6 lies only 1.4 from ours.
    EXPECT_NEAR(S.x, c.plain ? -35 : -25.6, 1e-4) << c.what;
    EXPECT_NEAR(S.y, c.plain ? -9.2 : -7.2, 1e-4) << c.what;
  }
  // A teammate quicker than the opponent keeps our point plain.
  world(6, {-45, 0}, {-30, 2}, TEAMMATE_TEAM);
  situation.mostProbOpponentToBall = 3;
  situation.opponentInf[3].cycles = 4;
  situation.myInf.cycles = 9;
  situation.mostProbTeammateToBall = 5;
  situation.teammateInf[5].cycles = 3;
  const AbsPosition plain = plainPoint();
  std::unique_ptr<Decision> d(new Decision);
  const AbsPosition S = d->getStrategicPositionForMidFielderWing();
  EXPECT_NEAR(S.x, plain.x, 1e-4);
  EXPECT_NEAR(S.y, plain.y, 1e-4);
}

// -------------------------------------------------------------------------
// Hysteresis. The player stands at its next position P (at rest), ahead of
// our last-defender line unless a case says otherwise.

struct Hyst {
  std::unique_ptr<Decision> d{new Decision};
  AbsPosition run(AbsCoordinates point) {
    AbsPosition S = point;
    d->normalizeStrategicPositionForMidFielderWing(S);
    return S;
  }
};

void hystWorld(float stamina, bool ahead, AbsCoordinates me = AbsCoordinates(0, 0)) {
  world(6, me, {-20, 0}, TEAMMATE_TEAM).stamina(stamina);
  lastDefenderLine(ahead ? -10 : 0);
}

TEST(WingMidHysteresis, SettledPlayerStaysInsideItsBox) {
  struct Case {
    AbsCoordinates point;
    float stamina;
    bool ahead;
    bool stays;
    AbsCoordinates me = AbsCoordinates(0, 0);
  };
  const Case cases[] = {
      {{0.5f, 0}, 3500, true, true},     // first call next to the point
      {{3, 1}, 2400, true, true},        // tired: 3.5 m box
      {{3, 1}, 2600, true, false},       // fresh: 2.5 m box
      {{2, 1}, 3300, true, true},        // no tighter box for the freshest
      {{2, 4.5f}, 2400, true, false},    // 4 m in y at any stamina
      {{2, 4}, 3500, true, true},        // the box's edges belong to it
      {{2, -4}, 3500, true, true},
      {{2.5f, 0}, 2500, true, true},
      {{3, 1}, 2500, true, false},       // 2500 is fresh
      {{6, 7}, 3500, true, true, {5, 5}},   // the box is round the next position
      {{4, 3}, 3500, true, true, {5, 5}},
      {{-3.5f, 0}, 2400, true, true},
      {{0.5f, 0}, 3500, false, false},   // less than 5 m ahead of our line: always runs
  };
  for (const Case& c : cases) {
    hystWorld(c.stamina, c.ahead, c.me);
    Hyst h;
    const AbsPosition S = h.run(c.point);
    const AbsPosition want = c.stays ? c.me : c.point;
    EXPECT_NEAR(S.x, want.x, 1e-4) << c.point.x << "," << c.point.y << " st " << c.stamina;
    EXPECT_NEAR(S.y, want.y, 1e-4) << c.point.x << "," << c.point.y << " st " << c.stamina;
    EXPECT_EQ(h.d->wingMidOnTheWay, !c.stays);
    if (!c.stays) {
      EXPECT_NEAR(h.d->wingMidLastSPosition.x, c.point.x, 1e-4) << "remembers the point";
    }
  }
}

TEST(WingMidHysteresis, OnTheWayKeepsItsTargetUntilThePointMovesOn) {
  struct Case {
    const char* what;
    AbsCoordinates fresh;
    AbsCoordinates want;
  };
  // Remembered target (10, 0), 10 m from the player.
  const Case cases[] = {{"3 m aside, not nearer", {10, 3}, {10, 0}},
                        {"clearly nearer", {8, 0}, {8, 0}},
                        {"exactly 1.2 m nearer", {8.8f, 0}, {8.8f, 0}},
                        {"moved on by more than 4 m", {10, 4.5f}, {10, 4.5f}},
                        {"moved on by exactly 4 m", {10, 4}, {10, 0}}};
  for (const Case& c : cases) {
    hystWorld(3500, true);
    Hyst h;
    h.d->wingMidOnTheWay = true;
    h.d->wingMidLastSPosition = AbsCoordinates(10, 0);
    const AbsPosition S = h.run(c.fresh);
    EXPECT_NEAR(S.x, c.want.x, 1e-4) << c.what;
    EXPECT_NEAR(S.y, c.want.y, 1e-4) << c.what;
    EXPECT_NEAR(h.d->wingMidLastSPosition.y, c.want.y, 1e-4) << c.what;
    EXPECT_TRUE(h.d->wingMidOnTheWay) << c.what;
  }
}

TEST(WingMidHysteresis, StopsEarlyWhenSpentOrThreatenedLevelWithIt) {
  struct Case {
    const char* what;
    float stamina;
    AbsCoordinates ball;
    short theirControllers;
    int opponent, opponentCycles;
    bool ahead;
    bool stops;
    float seen = 0;  // the ball's stored relative distance, when a message moved it since
  };
  const Case cases[] = {
      {"spent, ball 20 m away", 1900, {-20, 0}, 0, 0, 0, true, true},
      {"spent, ball 6 m away in our half", 1900, {-6, 0}, 0, 0, 0, true, false},
      {"spent, ball 6 m away in their half", 1900, {6, 0}, 0, 0, 0, true, true},
      {"spent, ball exactly 8 m away in our half", 1900, {-8, 0}, 0, 0, 0, true, false},
      {"spent, ball exactly 5 m away in their half", 1900, {5, 0}, 0, 0, 0, true, false},
      // Between 5 and 8 m only a ball in their half stops him; nobody threatens.
      {"spent, ball 6 m off, 0.5 m into their half", 1900, {0.5f, 6}, 0, 4, 9, true, true},
      {"spent, ball 6 m off, 0.5 m into their half, -y", 1900, {0.5f, -6}, 0, 4, 9, true, true},
      {"spent, ball 6 m off on the halfway line", 1900, {0, 6}, 0, 4, 9, true, false},
      {"spent, ball 6 m off on the halfway line, -y", 1900, {0, -6}, 0, 4, 9, true, false},
      {"they control the ball level with it", 3500, {3, 5}, 1, 0, 0, true, true},
      {"they control it level, their nearest 9 cycles away", 3500, {3, 5}, 1, 4, 9, true, true},
      {"they control the ball exactly 1 m behind", 3500, {-1, 5}, 1, 4, 9, true, false},
      {"they control the ball exactly 4 m ahead", 3500, {4, 5}, 1, 4, 9, true, false},
      {"they control the ball just inside 1 m behind", 3500, {-0.9f, 5}, 1, 4, 9, true, true},
      {"they control the ball 5 m ahead", 3500, {5, 5}, 1, 0, 0, true, false},
      {"they control it level, not ahead of our line", 3500, {3, 5}, 1, 0, 0, false, false},
      {"their nearest 3 cycles away", 3500, {-0.5f, 5}, 0, 4, 3, true, true},
      {"their nearest 4 cycles away", 3500, {-0.5f, 5}, 0, 4, 4, true, false},
      {"no opponent known: the empty slot's 0 cycles", 3500, {-0.5f, 5}, 0, 0, 9, true, true},
      // Spent: the ball's distance as last seen, not where a message moved it.
      {"spent, ball heard 20 m away, seen at 4 m", 1900, {-20, 0}, 0, 0, 0, true, false, 4},
      {"spent, ball heard 6 m away in our half, seen at 9 m", 1900, {-6, 0}, 0, 0, 0, true, true,
       9},
  };
  for (const Case& c : cases) {
    world(6, {0, 0}, c.ball, TEAMMATE_TEAM).stamina(c.stamina);
    if (c.seen > 0) ballLastSeenAt(c.seen);
    lastDefenderLine(c.ahead ? -10 : 0);
    situation.numTheirBallController = c.theirControllers;
    situation.mostProbOpponentToBall = c.opponent;
    situation.opponentInf[4].cycles = c.opponentCycles;
    Hyst h;
    h.d->wingMidOnTheWay = true;
    h.d->wingMidLastSPosition = AbsCoordinates(10, 0);
    const AbsPosition S = h.run(AbsCoordinates(10, 1));
    EXPECT_NEAR(S.x, c.stops ? 0 : 10, 1e-4) << c.what;
    EXPECT_NEAR(S.y, 0, 1e-4) << c.what;
    EXPECT_NEAR(h.d->wingMidLastSPosition.x, c.stops ? 0 : 10, 1e-4) << c.what;
  }
}

// -------------------------------------------------------------------------
// Play without the ball

// Puts the player `beyond` metres past the ball-distance tolerance of its
// point, behind it in x (or ahead with side +1), facing the ball or the
// point, and returns the point.
AbsPosition placeOffThePoint(WorldState& w, float noise, float beyond, bool faceBall,
                             float side = -1) {
  std::unique_ptr<Decision> probe(new Decision);
  const AbsPosition S = probe->getStrategicPositionForMidFielderWing();
  const AbsPosition ball = worldModel.getObjectsAbsPosition(BALL, 0);
  const float b0 = S.dist(ball);
  const AbsCoordinates me(S.x + side * (b0 / 45 + noise + beyond), S.y);
  w.self(me).body(static_cast<float>(((faceBall ? ball : S) - me).angle()));
  formations.setFormation(FT_4222_NORMAL);
  return S;
}

TEST(WingMidWithoutBall, MiddleRulesUpToBallX19) {
  struct Case {
    AbsCoordinates ball;
    bool runs;
  };
  // 0.25 m past the zones' tolerance, inside the middle's.
  for (const Case& c : {Case{{19, 15}, false}, Case{{19.5f, 15}, true}, Case{{-19, 15}, false}}) {
    WorldState w = world(6, {0, 0}, c.ball, TEAMMATE_TEAM);
    const AbsPosition S = placeOffThePoint(w, 1.0f, 0.25f, true);
    const float b = worldModel.getObjectsRelPosition(BALL, 0).dist;
    const float d0 = static_cast<float>(worldModel.getMyAbsPosition().dist(S));
    ASSERT_GT(d0, b / 45 + 1) << "premise";
    ASSERT_LT(d0, b / 45 + 1.5f) << "premise";
    std::unique_ptr<Decision> d(new Decision);
    d->midFielderWingPlayWithoutBall();
    if (c.runs) {
      EXPECT_EQ(d->skillType, GOTO_STRATEGIC_POSITION) << c.ball.x;
      expectSame(d->primaryCommand, gotoCommand(S, FAST, false), "zone 2 runs fast");
    } else {
      EXPECT_EQ(d->primaryCommand.action, EMPTY) << c.ball.x << ": near enough, facing the ball";
    }
  }
}

TEST(WingMidWithoutBall, MiddleSpeedBySideAndStamina) {
  struct Case {
    const char* what;
    AbsCoordinates ball;
    float stamina;
    short ourControllers;
    Speed speed;
    float side;
  };
  // Number 9 stands on the -y side.
  const Case cases[] = {
      {"far side, ours, stamina 2900", {0, 20}, 2900, 1, NORMAL, -1},
      {"far side, ours, stamina 3000", {0, 20}, 3000, 1, FAST, -1},
      {"far side, loose ball, stamina 3000", {0, 20}, 3000, 0, NORMAL, -1},
      {"own side, ball less than 5 m ahead", {-15, -20}, 2900, 0, FAST, 1},
      {"own side, ball further ahead", {-15, -20}, 2900, 0, NORMAL, -1},
  };
  for (const Case& c : cases) {
    WorldState w = world(9, {0, 0}, c.ball, TEAMMATE_TEAM);
    w.stamina(c.stamina);
    situation.numMyBallController = c.ourControllers;
    const AbsPosition S = placeOffThePoint(w, 1.5f, 6, false, c.side);
    const Command fast = gotoCommand(S, FAST, false);
    const Command normal = gotoCommand(S, NORMAL, false);
    ASSERT_NE(fast.power, normal.power) << "premise: the speeds differ";
    std::unique_ptr<Decision> d(new Decision);
    d->midFielderWingPlayWithoutBall();
    EXPECT_EQ(d->skillType, GOTO_STRATEGIC_POSITION) << c.what;
    expectSame(d->primaryCommand, c.speed == FAST ? fast : normal, c.what);
  }
}

// On his side a ball less than 5 m ahead of him sends him fast. Number 6
// (9 mirrored) for the ball at (-15, 20): (-17 + 0.6 * -15, 10 + 0.4 * 20)
// = (-26, 18), halved in pull to 14; he stands 6 m ahead of it at x -20,
// the ball exactly 5 m ahead, or at -19.9, facing his point.
TEST(WingMidWithoutBall, MiddleFastForABallLessThan5mAheadOnHisSide) {
  struct Case {
    int number;
    float myX;
    Speed speed;
  };
  const Case cases[] = {{6, -20, NORMAL}, {6, -19.9f, FAST}, {9, -20, NORMAL}, {9, -19.9f, FAST}};
  for (const Case& c : cases) {
    const float side = c.number == 6 ? 1.0f : -1.0f;
    WorldState w = world(c.number, {c.myX, 14 * side}, {-15, 20 * side}, TEAMMATE_TEAM);
    w.self({c.myX, 14 * side}).body(180).stamina(2900);
    const AbsCoordinates S(-26, 14 * side);
    std::unique_ptr<Decision> probe(new Decision);
    const AbsPosition point = probe->getStrategicPositionForMidFielderWing();
    ASSERT_NEAR(point.x, S.x, 1e-4) << "premise";
    ASSERT_NEAR(point.y, S.y, 1e-4) << "premise";
    formations.setFormation(FT_4222_NORMAL);
    ASSERT_NE(gotoCommand(S, FAST, false).power, gotoCommand(S, NORMAL, false).power) << "premise";
    std::unique_ptr<Decision> d(new Decision);
    d->midFielderWingPlayWithoutBall();
    const std::string what = std::to_string(c.number) + " at " + std::to_string(c.myX);
    EXPECT_EQ(d->skillType, GOTO_STRATEGIC_POSITION) << what;
    expectSame(d->primaryCommand, gotoCommand(S, c.speed, false), what);
  }
}

// The run starts only farther from the point than the ball's distance as last
// seen / 45 plus 1.5 in the middle, plus 1 in the zones: with the ball seen
// 45 m off, 2.5 and 2 m. Number 6 for our ball at (10, 0) has his point at
// (-17 + 6, 10), for our ball at (25, 0) at (-17 + 15, 10); he stands behind
// it facing the ball, so the run begins with a turn to the point.
TEST(WingMidWithoutBall, RunsOnlyFartherThanTheTolerance) {
  struct Case {
    float ballX, off;
    bool runs;
    Speed speed;
  };
  const Case cases[] = {
      {10, 2.5f, false, NORMAL}, {10, 2.6f, true, NORMAL}, {25, 2, false, FAST}, {25, 2.1f, true, FAST}};
  for (const Case& c : cases) {
    const AbsCoordinates S(-17 + 0.6f * c.ballX, 10);
    const AbsCoordinates me(S.x - c.off, 10), ball(c.ballX, 0);
    WorldState w = world(6, me, ball, TEAMMATE_TEAM);
    w.self(me).body(static_cast<float>((ball - me).angle()));
    ballLastSeenAt(45);
    std::unique_ptr<Decision> d(new Decision);
    d->midFielderWingPlayWithoutBall();
    const std::string what = std::to_string(c.ballX) + " off " + std::to_string(c.off);
    if (c.runs) {
      EXPECT_EQ(d->skillType, GOTO_STRATEGIC_POSITION) << what;
      expectSame(d->primaryCommand, gotoCommand(S, c.speed, false), what);
    } else {
      EXPECT_EQ(d->primaryCommand.action, EMPTY) << what;
    }
  }
}

TEST(WingMidWithoutBall, ZoneSpeeds) {
  struct Case {
    const char* what;
    AbsCoordinates ball;
    float stamina;
    Speed speed;
    bool mustFocus;
    bool plainPoint;
  };
  const Case cases[] = {
      {"zone 2, tired, far ball at 26", {26, 0}, 2500, SLOW, false, false},
      {"zone 2, tired, far ball at 25", {25, 0}, 2500, FAST, false, false},
      {"zone 1, fresh and far", {-30, -20}, 3500, FAST, false, false},
      {"zone 1, not fresh", {-30, -20}, 3000, NORMAL, false, false},
      {"zone 3", {19.5f, -20}, 2500, NORMAL, false, false},
      {"zone 4, tired, far ball", {30, -25}, 2500, SLOW, false, false},
      {"zone 4, stamina 2600 is not tired", {30, -25}, 2600, NORMAL, false, false},
      {"zone 4", {30, -25}, 3000, NORMAL, false, false},
      {"zone 4 on the +y side", {30, 25}, 3000, NORMAL, false, false},
      {"zone 5 runs to the plain point", {40, 20}, 3000, NORMAL, false, true},
      {"zone 6 keeps the ball in view", {45, 0}, 3000, NORMAL, true, false},
  };
  for (const Case& c : cases) {
    // Their ball, so the positioning point differs from the plain one.
    WorldState w = world(6, {0, 0}, c.ball, OPPONENT_TEAM);
    w.stamina(c.stamina);
    AbsPosition S = placeOffThePoint(w, 1.0f, 6, false);
    if (c.plainPoint) {
      S = plainPoint();
      // The moved player must still be off the plain point.
      ASSERT_GT(worldModel.getMyAbsPosition().dist(S), 3) << "premise";
    }
    const float b = worldModel.getObjectsRelPosition(BALL, 0).dist;
    if (c.speed == SLOW) {
      ASSERT_GT(b, 30) << "premise: " << c.what;
    }
    std::unique_ptr<Decision> d(new Decision);
    d->midFielderWingPlayWithoutBall();
    EXPECT_EQ(d->skillType, GOTO_STRATEGIC_POSITION) << c.what;
    expectSame(d->primaryCommand, gotoCommand(S, c.speed, c.mustFocus), c.what);
  }
}

// Zone 1 runs fast, fresh, when farther from its point than the ball's
// distance as last seen / 45 + 1.5: 1.3 m beyond the heard ball's / 45 is
// not, with the ball seen at 0.5 m it is.
TEST(WingMidWithoutBall, ZoneOneFarBySeenBallDistanceNotHeardOne) {
  struct Case {
    float seen;
    Speed speed;
  };
  for (const Case& c : {Case{0, NORMAL}, Case{0.5f, FAST}}) {
    WorldState w = world(6, {0, 0}, {-30, -20}, OPPONENT_TEAM);
    w.stamina(3500);
    const AbsPosition S = placeOffThePoint(w, 1.0f, 0.3f, false);
    ASSERT_GT(worldModel.getMyAbsPosition().dist(S), 0.5f / 45 + 1.5f) << "premise";
    if (c.seen > 0) ballLastSeenAt(c.seen);
    std::unique_ptr<Decision> d(new Decision);
    d->midFielderWingPlayWithoutBall();
    EXPECT_EQ(d->skillType, GOTO_STRATEGIC_POSITION) << c.seen;
    expectSame(d->primaryCommand, gotoCommand(S, c.speed, false), "seen " + std::to_string(c.seen));
  }
}

// The speed rules weigh the ball's stored relative distance, as the last see
// left it, not the distance to where a teammate's message has moved it since.
TEST(WingMidWithoutBall, ZoneSpeedBySeenBallDistanceNotHeardOne) {
  struct Case {
    float seen;
    Speed speed;
  };
  for (const Case& c : {Case{25, FAST}, Case{30, FAST}, Case{31, SLOW}}) {
    // Heard at (26, 0) with the opponents on it, tired: zone 2's slow run
    // once the ball is farther than 30 m.
    WorldState w = world(6, {0, 0}, {26, 0}, OPPONENT_TEAM);
    w.stamina(2500);
    const AbsPosition S = placeOffThePoint(w, 1.0f, 6, false);
    ASSERT_GT(worldModel.believedBallDistance(), 30) << "premise: the heard ball is far";
    ballLastSeenAt(c.seen);
    std::unique_ptr<Decision> d(new Decision);
    d->midFielderWingPlayWithoutBall();
    EXPECT_EQ(d->skillType, GOTO_STRATEGIC_POSITION) << c.seen;
    expectSame(d->primaryCommand, gotoCommand(S, c.speed, false), "seen " + std::to_string(c.seen));
  }
}


// Number 6 for our ball at (0, 14) has his point at (-17, 10 + 0.2 * 14);
// standing 1.2 m off it at (-17, 14), well inside the tolerance, he sees the
// ball straight along x: facing 110 degrees off it he stays, 111 he turns.
TEST(WingMidWithoutBall, TurnsOnlyToABallMoreThan110DegreesOffTheBody) {
  struct Case {
    float body;
    bool turns;
  };
  for (const Case& c : {Case{110, false}, Case{-110, false}, Case{111, true}, Case{-111, true}}) {
    WorldState w = world(6, {-17, 14}, {0, 14}, TEAMMATE_TEAM);
    w.self({-17, 14}).body(c.body);
    std::unique_ptr<Decision> d(new Decision);
    d->midFielderWingPlayWithoutBall();
    EXPECT_EQ(d->primaryCommand.action, c.turns ? DID_TURN : EMPTY) << c.body;
    EXPECT_EQ(d->skillType, c.turns ? TURN_TO_BALL_POINT : ETC_SKILLS) << c.body;
  }
}

TEST(WingMidWithoutBall, TurnsToABallFarOffTheBodyAndOutsideTheFieldDoesNothing) {
  struct Case {
    AbsCoordinates ball;
    float off;
    Actions action;
  };
  for (const Case& c : {Case{{0, 10}, 120, DID_TURN}, Case{{0, 10}, 100, EMPTY},
                        Case{{-30, 0}, 120, DID_TURN}, Case{{60, 0}, 120, EMPTY}}) {
    WorldState w = world(6, {0, 0}, c.ball, TEAMMATE_TEAM);
    std::unique_ptr<Decision> probe(new Decision);
    const AbsPosition S = probe->getStrategicPositionForMidFielderWing();
    formations.setFormation(FT_4222_NORMAL);
    const AbsPosition ball = worldModel.getObjectsAbsPosition(BALL, 0);
    w.self(S).body(static_cast<float>((ball - S).angle()) + c.off);
    std::unique_ptr<Decision> d(new Decision);
    d->midFielderWingPlayWithoutBall();
    EXPECT_EQ(d->primaryCommand.action, c.action) << c.ball.x << " off " << c.off;
    EXPECT_EQ(d->skillType, c.action == DID_TURN ? TURN_TO_BALL_POINT : ETC_SKILLS);
  }
}

}  // namespace

