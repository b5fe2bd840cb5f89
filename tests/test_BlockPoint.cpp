// A field player's block point: the shortcuts, the races (the opponent's
// count raised by a third), the choice among the candidates and the
// fall-backs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "Block.h"
#include "ConfigurationData.h"
#include "Situation.h"
#include "Utility.h"
#include "WorldModel.h"
#include "BlockScene.h"
#include "WorldState.h"

namespace {

const int OPP = 3;

AbsPosition at(float x, float y) { return AbsPosition(AbsCoordinates(x, y)); }

BlockCandidate candidate(float x, float y, int own, int opp) {
  BlockCandidate c;
  c.point = at(x, y);
  c.own = own;
  c.opp = opp;
  return c;
}

// Opponent OPP holds a ball at rest at P, his body seen.
WorldState& holder(WorldState& w, AbsCoordinates P, float body) {
  w.ball(AbsCoordinates(static_cast<float>(P.x + 0.3), static_cast<float>(P.y)));
  return w.opponent(OPP, P).body(body);
}

}  // namespace

// The angle rule's way to the ray. Its four cases, split by the signs of the
// ray's angle and of m (my direction to P), all give b = 2 m - ang + 180 as a
// direction: the ray's reverse mirrored in my line to P.
TEST(BlockPoint, AngleRulesWayInEachCase) {
  struct Case {
    float ang;
    AbsCoordinates P;  // from me at (-30, 0)
    float m;
    float b;
  };
  const Case cases[] = {
      {-150, {-20, 0}, 0, -30},      // ang < 0, m <= 0: a = 30, b = m - a
      {-150, {-20, -10}, -45, -120}, // a = 75
      {-30, {-20, 0}, 0, -150},      // a = 150
      {-150, {-20, 10}, 45, 60},     // ang < 0, m > 0: a = 15, b = m + a
      {-30, {-40, 0}, 180, -150},    // a = 30
      {0, {-20, -10}, -45, 90},      // ang >= 0, m < 0: a = -135, b = m - a
      {150, {-20, -10}, -45, -60},   // a = 15
      {0, {-20, 0}, 0, 180},         // ang >= 0, m >= 0: a = 180, b = m + a
      {30, {-20, 10}, 45, -120},     // a = 195
      {180, {-20, 10}, 45, 90},      // a = 45
  };
  for (const Case& c : cases) {
    WorldState w;
    w.cycle(100).self({-30, 0});
    const AbsPosition P(c.P);
    ASSERT_NEAR((P - worldModel.getMyAbsPosition()).angle(), c.m, 1e-3) << "premise";
    Block blk;
    float a = 0, b = 0;
    blk.computForAll(P, Ray(P, c.ang), a, b);
    EXPECT_NEAR(dirNormalize(b - c.b), 0, 1e-3) << c.ang << " " << c.m;
  }
}

TEST(BlockPoint, TheRacedCandidates) {
  // The blocked opponent's body is unseen, so his count to a point r away is
  // a turn plus one cycle a metre beyond the first half metre, raised by its
  // third; mine is the dashes from rest (0.6, 1.44, 2.38, 3.35, 4.34 m, then
  // about a metre each) plus a turn when my body line misses the point.
  // He holds the ball at P unless the ball is free: then P is his
  // interception point and his record's cycles count for him too.
  struct Case {
    const char* what;
    AbsCoordinates P;
    float rayAngle;
    AbsCoordinates me;
    float body;
    int hisRecordCycles;
    bool found;
    AbsCoordinates point;
    bool free = false;
    AbsCoordinates him = {0, 0};
  };
  const Case cases[] = {
      // Square to the side at (-23, 0): mine 5, his 4 raised to 5. The angle
      // rule's point (-24.17, 0) has 6 against 6, not fewer of his.
      {"square to the side", {-20, 0}, 180, {-23, 4}, 90, 0, true, {-23, 0}},
      // 4.13 m from P the square point (-22.2, 0) is raced: 4 against his 3
      // raised to 4, fewer of his than the 6 at the angle rule's (-23.88, 0).
      {"square to the side, just beyond 4 m of P", {-20, 0}, 180, {-22.2f, 3.5f}, 90, 0, true,
       {-22.2f, 0}},
      // Nearer P than 4 m the square point (-22, 0), 3 against 3 raised to
      // 4, is not raced: the angle rule's (-22.56, 0) has 4 against 4 raised
      // to 5.
      {"square to the side, too near P", {-20, 0}, 180, {-22, 2.5f}, 90, 0, true, {-22.5625f, 0}},
      // The square point (-26, 0) is 0.67 m from him, so he is there: the
      // angle rule's (-24.33, 0), a turn and 5 against his 3 and 3 more for
      // the ball, raised to 4 + 3.
      {"square to the side, he is there", {-20, 0}, 180, {-26, 4}, 90, 3, true, {-24.333f, 0}, true,
       {-26.3f, 0.6f}},
      // Beyond the half-way line the square point (0.5, 0) is none, though 5
      // against his 4 raised to 5 would win: the angle rule's (-0.67, 0), a
      // turn and 5 against his 5 raised to 6, is taken.
      {"square to the side beyond the half-way line", {3.5f, 0}, 180, {0.5f, 4}, 90, 0, true,
       {-0.6667f, 0}},
      // He gets the ball at P in 38 cycles. The square point (-21, 1), a turn
      // and 6 for me, costs him 5 + 38 raised to 57, 50 more than mine: no
      // race. Along my body to (-26, 6) he needs 11 + 38 raised to 65.
      {"square to the side, 50 cycles apart", {-20, 0}, 135, {-21, -4}, 116.565f, 38, true,
       {-26, 6}, true, {-17, 1}},
      // A cycle sooner: 5 + 37 raised to 56, 49 more than mine, is a race,
      // and fewer of his than the 11 + 37 raised to 64 along my body.
      {"square to the side, 49 cycles apart", {-20, 0}, 135, {-21, -4}, 116.565f, 37, true,
       {-21, 1}, true, {-17, 1}},
      // Within 4 m of P my body line meets the ray at (-23, 0), 5 against his
      // 4 raised to 5; the angle rule's way runs parallel to the ray.
      {"along my body", {-20, 0}, 180, {-20, -3}, 135, 0, true, {-23, 0}},
      // He is 1.12 m from (-23, 0), 2 cycles, but the ball reaches him in 3
      // more: 5 raised to 6 against my 5.
      {"along my body to a ball not yet his", {-20, 0}, 180, {-20, -3}, 135, 3, true, {-23, 0},
       true, {-22, 0.5f}},
      // My body line meets the ray at (1, 0), beyond the half-way line, where
      // 5 against his 4 raised to 5 would do; nothing else is found, and
      // nothing is written.
      {"along my body beyond the half-way line", {4, 0}, 180, {4, -3}, 135, 0, false, {0, 0}},
      // An attacker's ray (0), and I stand level with P: my body line meets
      // it at (-14.8, 0), 7 against his 6 raised to 8.
      {"along my body, level with P", {-20, 0}, 0, {-20, 3}, -30, 0, true, {-14.8038f, 0}},
      // The angle rule's way, at 143.1 degrees, meets the ray at (-25, 0): a
      // turn and 6 dashes against his 6 raised to 8.
      {"the angle rule's way", {-20, 0}, 180, {-21, -3}, 0, 0, true, {-25, 0}},
      // At 28.1 degrees to (-24.25, 0): a turn and 5 dashes against his 5
      // raised to 6, a tie he does not win; the square point (-28, 0), 12
      // of his, comes second.
      {"the angle rule's way, a tie", {-20, 0}, 180, {-28, -2}, 0, 0, true, {-24.25f, 0}},
      // A ray at -150 and m = 0: the way at -30 meets it at (-28.5, -4.91),
      // a turn and 10 against his 11 raised to 14.
      {"the angle rule's way to a ray leaning down", {-20, 0}, -150, {-37, 0}, 180, 0, true,
       {-28.5f, -4.9075f}},
      // The same ray with m = 12.1: the way at -5.8 meets it at (-26.52,
      // -3.76), a turn and 8 against his 9 raised to 12.
      {"the angle rule's way from below to a ray leaning down", {-20, 0}, -150, {-34, -3}, 90, 0,
       true, {-26.5154f, -3.7616f}},
      // The angle rule's way at 143.1 meets the ray at (-68, 0), beyond our
      // goal line: not taken, and nothing else is won (the square point
      // and the one straight onto the ray at (-52, 0) cost me 14 against his
      // 6 and 0). The point tested last is left behind.
      {"the angle rule's point beyond our goal line", {-48, 0}, 180, {-52, -12}, 0, 0, false,
       {-68, 0}},
      // The square point (-28, 0) costs him 9 raised to 12, the angle rule's
      // (-24.56, 0) 6 raised to 8: the fewer of his wins.
      {"his fewest cycles win", {-20, 0}, 180, {-28, 3}, 0, 0, true, {-24.5625f, 0}},
      // Square to the side misses a ray that leans to y > 0 from behind its
      // origin, so the way runs straight back along y = 3, to (-25.2, 3): 8
      // dashes against his 7 raised to 9.
      {"straight back onto a leaning ray", {-20, 0}, 150, {-18, 3}, 0, 0, true, {-25.196f, 3}},
      // Straight back along y = 9 meets the ray at (2.33, 9), beyond the
      // half-way line: none, though 7 dashes would beat his 7 raised to 9.
      // My body line's (-1.73, 8.28), 11 against his 11 raised to 14, is taken.
      {"straight back beyond the half-way line", {8, 10}, -170, {8.5f, 9}, -176, 0, true,
       {-1.7271f, 8.2849f}},
      // He stands 1.2 m from the straight-back point (-25.2, 3): his already,
      // though his 2 + 7 raised to 12 against my turn and 8 would beat my
      // body line's (-28.36, 4.83), 4 + 7 raised to 14 against 11.
      {"straight back, he is there", {-20, 0}, 150, {-18, 3}, 170, 7, true, {-28.3602f, 4.8268f},
       true, {-25.2f, 4.2f}},
      // A ray straight down from P (-25, -30) in zone 4, I below and inside
      // P: square to the side runs parallel to the ray, so the way runs
      // straight along x to (-25, -32), a turn and 6 dashes. He stands 1.5
      // m from it: his already, though the race, his turn and 1 plus his
      // record's 5 raised to 9 against my 7, is mine. Nothing else is found;
      // the angle rule's way meets the ray off the field at (-25, -37.25),
      // left behind.
      {"straight along x, he stands 1.5 m from it", {-25, -30}, -90, {-30, -32}, 90, 5, false,
       {-25, -37.25f}, true, {-23.5f, -32}},
      // 1.6 m off he is not there: a turn, 2 and 5, raised to 10, against 7.
      {"straight along x, he stands 1.6 m from it", {-25, -30}, -90, {-30, -32}, 90, 5, true,
       {-25, -32}, true, {-23.4f, -32}},
      // Onto the ray at (-23, 0) in one dash: his count there is his record's
      // 4 cycles raised to 5, beating the angle rule's 4 + 4 at (-21.67, 0).
      {"straight onto the ray", {-20, 0}, 180, {-23, 1}, 90, 4, true, {-23, 0}},
      {"straight onto the ray, his record 0", {-20, 0}, 180, {-23, 1}, 90, 0, true,
       {-21.667f, 0}},
      // 4 dashes to (-21, 0) against his record's 3 raised to 4.
      {"straight onto the ray, by the third", {-20, 0}, 180, {-21, 3.5f}, 90, 3, true, {-21, 0}},
      // The foot (1, 0) lies in their half but within the field: 1 against
      // his record's 4 raised to 5 beats the angle rule's 4 + 4 at (2.33, 0).
      {"straight onto the ray in their half", {4, 0}, 180, {1, 1}, 90, 4, true, {1, 0}},
      // On the ray towards our goal the foot (-52.87, -0.66) lies beyond our
      // goal line, though a turn and 3 against his record's 4 raised to 5
      // would win. The square point (-50.5, 3.56) does: 6 against his 6
      // raised to 8, fewer than the 8 + 4 of the angle rule's (-50.62, 3.34).
      {"straight onto the ray, the foot beyond our goal line", {-48, 8}, -119.358f, {-50.5f, -2},
       -90, 4, true, {-50.5f, 3.5556f}},
      // A ray square to the side (90): onto it at (-20, 1), a turn and 4
      // against his 0, within the 5 cycles such a ray allows.
      {"straight onto a square ray", {-20, 0}, 90, {-23, 1}, 90, 0, true, {-20, 1}},
      // In zone 3 from the inner side of P: (-40.6, 23.8), reached already.
      {"straight onto the ray in zone 3", {-40, 25}, -116.565f, {-41, 24}, 180, 0, true,
       {-40.6f, 23.8f}},
      // In zone 4: (-40.2, -24.6), 1 against his record's 2.
      {"straight onto the ray in zone 4", {-40, -25}, 116.565f, {-41, -25}, 180, 2, true,
       {-40.2f, -24.6f}},
      // Deep on our left the point nearest to P wins, whatever his counts.
      {"deep: the nearest to P", {-40, 0}, 180, {-43, 1}, 90, 4, true, {-41.667f, 0}},
      // In front of our goal behind P, within 4 m of it, one cycle short
      // will do: 3 against his record's 2 at (-41.5, 0), nearer P than the
      // angle rule's (-42.08, 0).
      {"deep: straight onto the ray one cycle short", {-40, 0}, 180, {-41.5f, 2}, 90, 2, true,
       {-41.5f, 0}},
      // 4.27 m from P, facing the ray, the foot (-41.5, 0) is again a cycle
      // short, 5 against his record's 3 raised to 4, but now too far from P
      // for that; the angle rule's way at -138.9 meets the ray at (-46.08,
      // 0), a turn and 7 against far more of his, nearest to P of the rest.
      {"deep: one cycle short no longer does 4 m from P", {-40, 0}, 180, {-41.5f, 4}, -90, 3, true,
       {-46.083f, 0}},
      // A square ray and the angle rule's way ahead of P, at -138.9 degrees
      // to (-20, 6.64): 7 dashes against his 8 raised to 10.
      {"the angle rule's way from ahead of P", {-20, 0}, 90, {-15, 11}, 45, 0, true,
       {-20, 6.636f}},
      // Behind P, but P behind x -25: at 28.1 degrees to (-30, 5.67), a turn
      // and 6 against his 7 raised to 9.
      {"the angle rule's way deep", {-30, 0}, 90, {-35, 3}, 0, 0, true, {-30, 5.667f}},
      // P on x -25 is deep enough: the same way to (-25, 5.67) is raced.
      {"the angle rule's way from x -25", {-25, 0}, 90, {-30, 3}, 0, 0, true, {-25, 5.667f}},
      // Ahead of a square ray and of P: no forward point counts, neither the
      // square one, nor the one along my body, nor the foot on the ray, all
      // at (-20, 2) and cheaper for him. The angle rule's way, at 157.4
      // degrees, meets the ray at (-20, 3.25).
      {"ahead of a square ray: only the angle rule's way", {-20, 0}, 90, {-17, 2}, 180, 0, true,
       {-20, 3.25f}},
      // Behind P on a square ray, 6 m off: the foot (-20, 1) costs me more
      // than the 5 cycles such a ray allows against his 0; the angle rule's
      // way, at 71.1 degrees, is not raced from behind P ahead of x -25.
      // Nothing is found; its meeting with the ray, (-20, 18.5), is left.
      {"behind P on a square ray, away from the ray", {-20, 0}, 90, {-26, 1}, 90, 0, false,
       {-20, 18.5f}},
      // Half a degree past square the ray leans back and the angle rule's way
      // (70.6 degrees) is raced: it meets the ray at (-20.15, 17.58), a turn
      // and 20 against his 19 raised to 25. The foot (-20.01, 1.05) he owns.
      {"behind P on a ray just past square", {-20, 0}, 90.5f, {-26, 1}, 90, 0, true,
       {-20.1534f, 17.5795f}},
      // Level with P in x counts as not behind it: the angle rule's way at
      // -45 meets a ray at 45 at (-18.5, 1.5), a turn and 3 against his 3
      // raised to 4.
      {"level with P: the angle rule's way", {-20, 0}, 45, {-20, 3}, 90, 0, true, {-18.5f, 1.5f}},
  };
  for (const Case& c : cases) {
    WorldState w;
    w.cycle(100).number(3).self(c.me).body(c.body).playOn();
    if (c.free) {
      w.ball({-10, 10}).opponent(OPP, c.him).updated(SEE, 2);
      situation.mostProbOpponentToBall = OPP;
      situation.opponentInf[OPP].point = AbsPosition(c.P);
    } else {
      blockedHolder(w, c.P);
    }
    situation.opponentInf[OPP].cycles = c.hisRecordCycles;
    Block b;
    b.blockOppNO_ = OPP;
    ASSERT_EQ(b.getImportantPoint().dist(AbsPosition(c.P)), 0) << c.what;
    ASSERT_EQ(b.blockType_, c.free ? GIVER_OWNER : OPPONENT_OWNER) << c.what;
    AbsPosition point;
    EXPECT_EQ(b.getCorrectBlockPointForAll(Ray(AbsPosition(c.P), c.rayAngle), point), c.found)
        << c.what;
    EXPECT_NEAR(point.x, c.point.x, 0.01) << c.what;
    EXPECT_NEAR(point.y, c.point.y, 0.01) << c.what;
  }
}

TEST(BlockPoint, ChoiceByDistanceDeepOnTheLeftElseByCount) {
  // point90 5 m from P with the opponent 3 cycles away, pointM 2 m with 8.
  struct Case {
    const char* what;
    AbsCoordinates P;
    bool set[BC_COUNT];
    int opp90, oppM;
    int chosen;
  };
  const Case cases[] = {
      {"signed y below 7.5: by distance", {-40, -10}, {true, true, false, false}, 3, 8, BC_POINT_M},
      {"y 10: by count", {-40, 10}, {true, true, false, false}, 3, 8, BC_POINT_90},
      {"ahead of -36: by count", {-35, -10}, {true, true, false, false}, 3, 8, BC_POINT_90},
      {"at -36: by distance", {-36, -10}, {true, true, false, false}, 3, 8, BC_POINT_M},
      {"y 7.4: by distance", {-40, 7.4f}, {true, true, false, false}, 3, 8, BC_POINT_M},
      {"y 7.5: by count", {-40, 7.5f}, {true, true, false, false}, 3, 8, BC_POINT_90},
      {"only the later one set", {-40, 10}, {false, true, false, false}, 3, 8, BC_POINT_M},
      {"the first up to 10000", {-40, 10}, {true, false, false, false}, 10000, 8, BC_POINT_90},
      {"a later one only below 10000", {-40, 10}, {false, true, false, false}, 3, 10000, -1},
      {"a tie keeps the first", {-40, 10}, {true, true, false, false}, 8, 8, BC_POINT_90},
      {"nothing set", {-40, -10}, {false, false, false, false}, 3, 8, -1},
  };
  for (const Case& c : cases) {
    const AbsPosition P(c.P);
    BlockCandidate k[BC_COUNT];
    k[BC_POINT_90] = candidate(static_cast<float>(P.x) - 5, static_cast<float>(P.y), 1, c.opp90);
    k[BC_POINT_M] = candidate(static_cast<float>(P.x) - 2, static_cast<float>(P.y), 1, c.oppM);
    EXPECT_EQ(chooseBlockCandidate(k, c.set, P), c.chosen) << c.what;
  }
  // By distance a later candidate must be strictly nearer.
  BlockCandidate k[BC_COUNT];
  k[BC_POINT_90] = candidate(-42, 0, 1, 1);
  k[BC_POINT_P] = candidate(-38, 0, 1, 1);
  k[BC_BLOCK_POS_1] = candidate(-40, 1.5f, 1, 1);
  const bool set[BC_COUNT] = {true, false, true, true};
  EXPECT_EQ(chooseBlockCandidate(k, set, at(-40, 0)), BC_BLOCK_POS_1);
  k[BC_BLOCK_POS_1] = candidate(-40, 2, 1, 1);
  EXPECT_EQ(chooseBlockCandidate(k, set, at(-40, 0)), BC_POINT_90);
}

TEST(BlockPoint, FallBacksWhenNoCandidateWon) {
  struct Case {
    const char* what;
    bool outM, outT, out1;
    int ownM, oppM, own1, opp1;
    bool found;
    AbsCoordinates point;
  };
  // pointM at (-30, 0), blockPos1 at (-35, 0) on a ray of angle 180.
  const Case cases[] = {
      {"both, pointM no slower", true, true, true, 4, 5, 6, 20, true, {-30, 0}},
      // Tied with blockPos1 pointM still wins; a cycle slower it needs the
      // margins, here lost by its count of 20 against 9.
      {"both, pointM as quick", true, true, true, 6, 20, 6, 9, true, {-30, 0}},
      {"both, pointM a cycle slower", true, true, true, 7, 20, 6, 9, true, {-35, 0}},
      {"pointM, blockPos1 lost", true, false, true, 4, 5, 6, 3, true, {-30, 0}},
      {"pointM, blockPos1 not in the field", true, false, false, 9, 9, 2, 3, true, {-30, 0}},
      {"pointM, blockPos1 barely better", true, false, true, 9, 20, 7, 18, true, {-30, 0}},
      {"pointM loses to blockPos1", true, false, true, 9, 20, 6, 18, false, {0, 0}},
      {"blockPos1 near the opponent", false, true, true, 0, 0, 6, 9, true, {-35, 0}},
      // (own - opp + 2) / 2 = (8 - 12 + 2) / 2 = -1: a metre along the ray.
      {"blockPos1, a step back", false, true, true, 0, 0, 8, 12, true, {-36, 0}},
      {"blockPos1 close at hand", false, false, true, 0, 0, 4, 3, true, {-35, 0}},
      {"blockPos1 close, lost by two", false, false, true, 0, 0, 4, 2, false, {0, 0}},
      {"nothing", false, false, false, 0, 0, 1, 1, false, {0, 0}},
  };
  for (const Case& c : cases) {
    const BlockCandidate m = candidate(-30, 0, c.ownM, c.oppM);
    const BlockCandidate b1 = candidate(-35, 0, c.own1, c.opp1);
    AbsPosition point;
    EXPECT_EQ(chooseBlockFallback(m, c.outM, b1, c.outT, c.out1, 180, point), c.found) << c.what;
    EXPECT_NEAR(point.x, c.point.x, 1e-4) << c.what;
    EXPECT_NEAR(point.y, c.point.y, 1e-4) << c.what;
  }
}

TEST(BlockPoint, ZoneSideOfThePerpendicularThroughP) {
  // Q is my foot on the line through P square to the ray. In zone 3 my y
  // must not exceed Q's, in zone 4 not fall below it. A ray straight back
  // makes that line vertical, so my y is Q's: the bound itself.
  struct SideProbe : Block {
    using Block::isOnZoneSide;
  };
  struct Case {
    const char* what;
    AbsCoordinates P;
    float rayAngle;
    AbsCoordinates me;
    bool side;
  };
  const Case cases[] = {
      {"zone 3, ray straight back", {-40, 25}, 180, {-40, 20}, true},
      {"zone 3, below it", {-40, 25}, -90, {-45, 20}, true},
      {"zone 3, above it", {-40, 25}, -90, {-45, 28}, false},
      {"zone 4, ray straight back", {-40, -25}, 180, {-40, -20}, true},
      {"zone 4, above it", {-40, -25}, 90, {-45, -20}, true},
      {"zone 4, below it", {-40, -25}, 90, {-45, -28}, false},
  };
  for (const Case& c : cases) {
    WorldState w;
    w.cycle(100).number(3).self(c.me).body(0).playOn();
    blockedHolder(w, c.P);
    SideProbe b;
    b.blockOppNO_ = OPP;
    const AbsPosition P(c.P);
    EXPECT_EQ(b.isOnZoneSide(P, Ray(P, c.rayAngle)), c.side) << c.what;
  }
  // The ball he runs onto may stand in for P while the zone stays that of
  // the important point: the corner zones want it on their own side of y =
  // 0, zone 3 the middle line included. The ray straight back puts me level
  // with my foot on the line square to it.
  struct StandIn {
    float holderY;
    float y;
    bool side;
  };
  const StandIn standIns[] = {{25, 0.5f, true},   {25, 0, true},    {25, -0.5f, false},
                              {-25, -0.5f, true}, {-25, 0, false}, {-25, 0.5f, false}};
  for (const StandIn& c : standIns) {
    // The ray runs from P away from me across the field, so I stand on the
    // corner zone's side of the line square to it.
    const float s = c.holderY > 0 ? 1.0f : -1.0f;
    WorldState w;
    w.cycle(100).number(3).self({-45, -10 * s}).body(0).playOn();
    blockedHolder(w, {-40, c.holderY});
    SideProbe b;
    b.blockOppNO_ = OPP;
    const AbsPosition P(AbsCoordinates(-40, c.y));
    EXPECT_EQ(b.isOnZoneSide(P, Ray(P, 90 * s)), c.side) << c.holderY << " " << c.y;
  }
}

TEST(BlockPoint, StandingOnTheRayOrOnHisBodyLine) {
  struct Case {
    const char* what;
    bool ballWithOpponent;
    AbsCoordinates me;
    bool useOppBody;
    bool bodyKnown = true;
    float rayAngle = 180;
    bool atP = true;  // the point found is P (his position, also his next)
  };
  // He holds the ball at (-20, 0) facing our goal. His body line counts only
  // while the ball stayed with him, his body is seen and the ray points back
  // past 90 degrees; a square ray leaves me a point beside his line.
  const Case cases[] = {
      {"on his body line", true, {-23, 0.1f}, true},
      {"on the ray", false, {-23, 0.1f}, false},
      {"on the ray within the body's width", false, {-30, 0.29f}, false},
      {"on his body line, his body unseen", true, {-23, 0.1f}, false, false},
      {"on his body line, the ray at 91", true, {-23, 0.1f}, true, true, 91},
      {"on his body line, the ray at -91", true, {-23, 0.1f}, true, true, -91},
      {"on his body line, the ray square", true, {-23, 0.1f}, false, true, 90, false},
      {"on his body line, the ray square down", true, {-23, 0.1f}, false, true, -90, false},
  };
  for (const Case& c : cases) {
    WorldState w;
    w.cycle(100).self(c.me).body(90);
    holder(w, {-20, 0}, 180);
    if (!c.bodyKnown) w.updated(SEE, 2);
    Block b;
    b.blockOppNO_ = OPP;
    b.ballWithOpponent_ = c.ballWithOpponent;
    AbsPosition point;
    const bool found = b.getCorrectBlockPointForAll(Ray(at(-20, 0), c.rayAngle), point);
    EXPECT_EQ(b.useOppBody_, c.useOppBody) << c.what;
    if (c.atP) {
      EXPECT_TRUE(found) << c.what;
      EXPECT_NEAR(point.x, -20, 1e-3) << c.what;
      EXPECT_NEAR(point.y, 0, 1e-3) << c.what;
    }
  }
}

// Standing on a ray: within 10 degrees of it seen from its origin, or ahead
// within the body's width of its line, on either side of it.
TEST(BlockPoint, StandingOnTheRayByAngleOrWidth) {
  struct Probe : Block {
    using Block::isStandingOnRay;
  };
  struct Case {
    float dist;   // from the ray's origin
    float angle;  // off the ray, towards +y
    bool standing;
  };
  const Case cases[] = {
      {10, 9.5f, true}, {10, 10.5f, false}, {10, 15, false},
      // Beyond 10 degrees but within the body's width, 0.18 m off the line;
      // 3 m out the same angle is 0.55 m off.
      {1, 10.5f, true}, {3, 10.5f, false},
  };
  for (const Case& c : cases) {
    for (float s : {1.0f, -1.0f}) {
      WorldState w;
      w.cycle(100).self({0, 0});
      Probe b;
      const Ray ray(at(-20, 0), 180.0f);
      const AbsPosition next = AbsPosition(ray.origin) +
                               AbsPosition(RelCoordinates(c.dist, 180 - c.angle * s).polarToCartesian());
      EXPECT_EQ(b.isStandingOnRay(ray, next), c.standing) << c.dist << " " << c.angle * s;
    }
  }
}

TEST(BlockPoint, GoalMouthShortcutStepsOntoTheRay) {
  // Level with P (within half a metre in x) in front of our goal (P.x at
  // most -44) and nearer the middle by 2.5 m or more: a quarter of the y gap
  // along the ray straight back.
  struct Case {
    AbsCoordinates P, me;
    bool shortcut;
  };
  const Case cases[] = {
      {{-46, 10}, {-46, 4}, true},       {{-44, 10}, {-44, 4}, true},
      {{-43.9f, 10}, {-43.9f, 4}, false}, {{-46, 10}, {-45.6f, 4}, true},
      {{-46, 10}, {-45.5f, 4}, false},    {{-46, 10}, {-46, 7.5f}, true},
      {{-46, 10}, {-46, 7.6f}, false},    {{-46, -10}, {-46, -4}, true},
      // Across the middle: nearer it, but not level with P's width.
      {{-46, 2}, {-46, -1}, true},        {{-46, 2}, {-46, -2}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "P " << c.P.x << ", " << c.P.y << " me " << c.me.x << ", "
                                    << c.me.y);
    WorldState w;
    w.cycle(100).self(c.me).body(0);
    holder(w, c.P, 0);
    Block b;
    b.blockOppNO_ = OPP;
    AbsPosition point;
    const bool found = b.getCorrectBlockPointForAll(Ray(AbsPosition(c.P), 180.0f), point);
    const AbsPosition step = at(static_cast<float>(c.P.x - std::fabs(c.me.y - c.P.y) / 4),
                                static_cast<float>(c.P.y));
    EXPECT_EQ(found && point.dist(step) < 1e-3, c.shortcut) << point.x << ", " << point.y;
  }
}

TEST(BlockPoint, CutTheBallsPathBeforeTheOpponentsGetIt) {
  struct Case {
    int likelyCycles;
    AbsCoordinates likelyPoint;
    bool cut;
    float pathY = 10;
  };
  // The ball rolls along y = 10 from (-10, 10); I face +y from (-20, 0), so
  // my body line meets its path at (-20, 10). Along the touch line the
  // crossing must lie in the field (y up to 34).
  // Facing it from rest I need 11 cycles (10.33 m after 11 dashes, 9.33 after
  // 10); a tie is mine.
  const Case cases[] = {
      {20, {-30, 10}, true},
      {11, {-30, 10}, true},
      {10, {-30, 10}, false},  // he is there before me
      {20, {-15, 10}, false},  // he meets it before the crossing
      {20, {-20, 10}, false},  // he meets it at the crossing
      {20, {-30, 33.9f}, true, 33.9f},
      {20, {-30, 34.1f}, false, 34.1f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pathY);
    WorldState w;
    const float shift = c.pathY - 10;
    w.cycle(100).self({-20, shift}).body(90).ball({-10, c.pathY}, {-1, 0});
    w.opponent(OPP, {-35, std::min(15 + shift, 33.5f)}).body(0);
    situation.mostProbOpponentToBall = OPP;
    situation.opponentInf[OPP].cycles = c.likelyCycles;
    situation.opponentInf[OPP].point = c.likelyPoint;
    Block b;
    b.blockOppNO_ = OPP;
    b.getImportantPoint();
    ASSERT_EQ(b.blockType_, GIVER_OWNER);
    AbsPosition point;
    const bool found = b.getCorrectBlockPointForAll(Ray(at(-30, c.pathY), 180.0f), point);
    const bool cutThere = found && point.dist(at(-20, c.pathY)) < 0.01;
    EXPECT_EQ(cutThere, c.cut) << c.likelyCycles << " " << c.likelyPoint.x;
  }
}

TEST(BlockPoint, BallWontKickWhenHeRunsOntoIt) {
  struct Case {
    const char* what;
    AbsCoordinates ball, ballVel, opp;
    float body;
    bool wontKick;
  };
  const Case cases[] = {
      // He stands at (-20, 0); the ball lies 1.5 m ahead of him towards our
      // goal.
      {"rolling away ahead of him", {-21.5f, 0}, {-0.5f, 0}, {-20, 0}, 180, true},
      {"too slow", {-21.5f, 0}, {-0.15f, 0}, {-20, 0}, 180, false},
      {"rolling against his body", {-21.5f, 0}, {0.5f, 0}, {-20, 0}, 180, false},
      // At the centre spot inside the ball's reach he runs onto it when the
      // dash to the meeting point ahead of him is 20 or more. Rolling back at
      // 0.5 from 1.465 behind him, the ball's next position 0.965 behind puts
      // the point 1.085 - 0.965 = 0.12 ahead, 0.12 / 0.006 = 20 exactly...
      {"a dash of 20 to the ball", {1.465f, 0}, {-0.5f, 0}, {0, 0}, 180, true},
      // ...from 1.475 the point is 0.11 ahead, 18.3.
      {"a dash of 18.3 to the ball", {1.475f, 0}, {-0.5f, 0}, {0, 0}, 180, false},
      // The ball next at (0.6, 0): his line at 180 meets its reach of 1.085
      // at x -0.485 ahead of him, a dash of 0.485 / 0.006 = 80.8.
      {"rolling at 0.2, as slow as counts", {0.8f, 0}, {-0.2f, 0}, {0, 0}, 180, true},
      // Square to his body the ball still rolls his way; a degree more and
      // it does not. The ball next at (0, 1.5 s) is reached along his body at
      // 0.415 or 2.585 m, a dash of 69 or the full 100.
      {"rolling square to his body, up", {-0.5f, 1.5f}, {0.5f, 0}, {0, 0}, 90, true},
      {"rolling square to his body, down", {-0.5f, -1.5f}, {0.5f, 0}, {0, 0}, -90, true},
      {"rolling 91 off his body, up", {-0.5f, 1.5f}, {0.5f, 0}, {0, 0}, 91, false},
      {"rolling 91 off his body, down", {-0.5f, -1.5f}, {0.5f, 0}, {0, 0}, -91, false},
      // The line of his body passes 5 m from the ball.
      {"his body's line misses the ball", {0, 5}, {0.5f, 0}, {-0.3f, 0}, 0, false},
  };
  for (const Case& c : cases) {
    WorldState w;
    w.cycle(100).self({-40, 10}).ball(c.ball, c.ballVel);
    w.opponent(OPP, c.opp).body(c.body);
    situation.mostProbOpponentToBall = OPP;
    situation.opponentInf[OPP].cycles = 0;
    Block b;
    b.blockOppNO_ = OPP;
    float oppBody = 0;
    EXPECT_EQ(b.ballWontKick(oppBody), c.wontKick) << c.what;
    EXPECT_NEAR(oppBody, c.body, 1e-4) << c.what;
  }
  // Without a seen body the ball's direction stands for his.
  WorldState w;
  w.cycle(100).self({-40, 10}).ball({-21.5f, 0}, {0, 0.5f});
  w.opponent(OPP, {-20, 0}).body(180).updated(SEE, 2);
  Block b;
  b.blockOppNO_ = OPP;
  float oppBody = 0;
  b.ballWontKick(oppBody);
  EXPECT_NEAR(oppBody, 90, 1e-3);
}

TEST(BlockPoint, DispatchByPost) {
  // The goalkeeper's search and the field player's differ: on the ray ahead
  // of P the keeper's type says he goes to the important point.
  WorldState w;
  w.cycle(100).number(1).goalie().self({-48, 0}).body(0);
  holder(w, {-30, 0}, 180);
  Block b;
  b.blockOppNO_ = OPP;
  b.blockType1_ = BT1_GO_FORWARD;
  BlockType1 type = BT1_EMPTY;
  AbsPosition point;
  EXPECT_TRUE(b.getCorrectBlockPoint(Ray(at(-30, 0), 180.0f), point, type));
  EXPECT_EQ(type, BT1_GO_TO_IMPORTANT_POINT);

  WorldState w2;
  w2.cycle(100).self({-48, 0}).body(0);
  holder(w2, {-30, 0}, 180);
  Block f;
  f.blockOppNO_ = OPP;
  type = BT1_EMPTY;
  EXPECT_TRUE(f.getCorrectBlockPoint(Ray(at(-30, 0), 180.0f), point, type));
  EXPECT_EQ(type, BT1_EMPTY);
  EXPECT_NEAR(point.x, -30, 1e-3);
}

TEST(BlockPoint, RaceOnHisBodyLineCountsHimAThirdSlower) {
  // He runs along y = 25 towards our goal with the ball; my body line (x =
  // -22, facing +y from y = 15) crosses his at X = (-22, 25). Far from me he
  // wins the point when his count raised by its third, plus 2, reaches mine.
  const AbsPosition X = at(-22, 25);
  auto setUp = [](float d) {
    WorldState w;
    w.cycle(100).self({-22, 15}).body(90);
    holder(w, {-22 + d, 25}, 180);
  };
  auto counts = [&X, &setUp](float d, int& own, int& raw) {
    setUp(d);
    own = worldModel.predictNrCyclesToPoint(SELF, 0, X, 0.5f, false);
    raw = worldModel.predictNrCyclesToPoint(OPPONENT, OPP, X, 0.5f, true);
  };
  float wonByThird = -1, lost = -1;
  for (float d = 1; d < 20 && (wonByThird < 0 || lost < 0); d += 0.25f) {
    int own = 0, raw = 0;
    counts(d, own, raw);
    if (raw + 2 < own && own <= raisedByThird(raw) + 2 && wonByThird < 0) wonByThird = d;
    if (raisedByThird(raw) + 2 < own && lost < 0) lost = d;
  }
  ASSERT_GT(wonByThird, 0);
  ASSERT_GT(lost, 0);
  for (float d : {wonByThird, lost}) {
    setUp(d);
    Block b;
    b.blockOppNO_ = OPP;
    b.ballWithOpponent_ = true;
    AbsPosition point;
    const bool found = b.getCorrectBlockPointForAll(Ray(at(-22 + d, 25), 180.0f), point);
    const bool atX = found && point.dist(X) < 0.01;
    EXPECT_EQ(atX, d == wonByThird) << d;
  }
}

// On his body line a tie is mine within 4 m of him; farther off he may be two
// cycles ahead. He runs along y = Y s towards our goal; my body line x = myX,
// from `below` m short of his line, meets his at X = (myX, Y s). The dashes
// from rest cover 0.6, 1.44, 2.376, 3.35 and 4.34 m, to within 0.5 of X; his
// count is raised by a third. The race is run only for a wide opponent (|y|
// above 20) ahead of x -32.
TEST(BlockPoint, RaceOnHisBodyLineByHowNearHeIs) {
  struct Case {
    const char* what;
    float myX, hisX, Y;
    bool atX;
    float below = 3;
  };
  const Case cases[] = {
      // 3 m for me, 4 cycles; 2 m for him, 3 raised to 4: a tie, 3.6 m apart.
      {"a tie near him", -22, -20, 25, true},
      {"near him, his by a cycle", -22, -20.5f, 25, false},  // 1.5 m: 2
      {"a tie, wider than 20", -22, -20, 20.5f, true},
      {"a tie, 20 wide", -22, -20, 20, false},
      {"a tie, ahead of x -32", -33.5f, -31.5f, 25, true},
      {"a tie, at x -32", -34, -32, 25, false},
      // 3.25 m for me, 4; 2.33 m for him, 3 raised to 4: exactly 4 m apart.
      {"a tie 4 m from him", -1, 1.3318448f, 25, false, 3.25f},
      // 4.09 m apart: 3.8 m for me, 4, against his 2 (1.5 m), and 2 more.
      {"far, two cycles behind him", -22, -20.5f, 25, true, 3.8f},
      // 4.74 m apart: 4.5 m for me, 5.
      {"far, three cycles behind him", -22, -20.5f, 25, false, 4.5f},
  };
  for (const Case& c : cases) {
    for (float s : {1.0f, -1.0f}) {
      SCOPED_TRACE(testing::Message() << c.what << ", wing " << s);
      WorldState w;
      w.cycle(100).self({c.myX, (c.Y - c.below) * s}).body(90 * s);
      holder(w, {c.hisX, c.Y * s}, 180);
      Block b;
      b.blockOppNO_ = OPP;
      b.ballWithOpponent_ = true;
      AbsPosition point;
      // The block ray runs from him to the middle of our goal, past X:
      // only his body line gives X.
      const Ray R(AbsCoordinates(c.hisX, c.Y * s), AbsCoordinates(-52.5f - c.hisX, -c.Y * s));
      const bool found = b.getCorrectBlockPointForAll(R, point);
      EXPECT_EQ(found && point.dist(at(c.myX, c.Y * s)) < 0.01, c.atX);
    }
  }
}

TEST(BlockPoint, ABallHeRunsOntoNearMeIsThePoint) {
  struct Case {
    float myX;
    float myY;
    float x;
  };
  // He stands at (-20, 0) facing our goal, the ball rolls 1.5 m ahead of him
  // (next cycle at (-22, 0)); I stand on the ray straight back. The ball
  // must be nearer than 3.5 m to me.
  const Case cases[] = {{-24, 0.1f, -22}, {-30, 0.1f, -20}, {-25.4f, 0, -22}, {-25.5f, 0, -20}};
  for (const Case& c : cases) {
    WorldState w;
    w.cycle(100).self({c.myX, c.myY}).body(0).ball({-21.5f, 0}, {-0.5f, 0});
    w.opponent(OPP, {-20, 0}).body(180);
    situation.mostProbOpponentToBall = OPP;
    situation.opponentInf[OPP].cycles = 0;
    Block b;
    b.blockOppNO_ = OPP;
    AbsPosition point;
    EXPECT_TRUE(b.getCorrectBlockPointForAll(Ray(at(-20, 0), 180.0f), point)) << c.myX;
    EXPECT_NEAR(point.x, c.x, 1e-3) << c.myX;
  }
}
