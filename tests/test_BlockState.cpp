// The block plan's state: whom it blocks, the point to block and its kind,
// the zone with its hysteresis, and the ray towards our side.
#include <gtest/gtest.h>

#include <cmath>

#include "Block.h"
#include "ConfigurationData.h"
#include "Formations.h"
#include "Situation.h"
#include "WorldModel.h"
#include "WorldState.h"

namespace {

const int OPP = 3;

AbsPosition at(float x, float y) { return AbsPosition(AbsCoordinates(x, y)); }

// Opponent OPP holds a ball at rest at P (the ball a little ahead of him),
// his body seen this cycle unless bodyKnown is false.
WorldState& holder(WorldState& w, AbsCoordinates P, bool bodyKnown = false, float body = 0) {
  w.ball(AbsCoordinates(static_cast<float>(P.x + 0.3), static_cast<float>(P.y)));
  w.opponent(OPP, P).body(body);
  if (!bodyKnown) w.updated(SEE, 2);
  return w;
}

// P at distance d from the zone line through (-52.5, 8.01) and (0, 34), on
// its corner side, at the line's point of x = footX.
AbsPosition outsideLine1(float footX, float d) {
  const float ax = -52.5f, ay = 8.01f, bx = 0, by = 34;
  const float len = std::sqrt((bx - ax) * (bx - ax) + (by - ay) * (by - ay));
  const float ux = (bx - ax) / len, uy = (by - ay) / len;
  const float footY = ay + (footX - ax) * (by - ay) / (bx - ax);
  // The normal towards larger y and smaller x.
  return at(footX - uy * d, footY + ux * d);
}

}  // namespace

TEST(BlockState, SetOppNOTakesTheSeenLikelyOpponentForABadNumber) {
  struct Case {
    int oppNO;
    int likely;
    int likelySeenAgo;
    UpdateType oppUpdate;
    int stored;
    UpdateType type;
  };
  const Case cases[] = {
      {3, 5, 0, SEE, 3, SEE},
      {3, 5, 0, UNKNOWN_RECOGNITION, 3, UNKNOWN_RECOGNITION},
      {3, 5, 0, HEAR, 3, ETC_TYPE},
      {0, 5, 0, SEE, 5, ETC_TYPE},      // the likely one, seen now
      {0, 5, 2, SEE, 0, ETC_TYPE},      // kept: the likely one is not seen now
      {12, 5, 0, SEE, 5, ETC_TYPE},
      {12, 5, 1, SEE, 12, ETC_TYPE},    // no table is read for 12
      {-4, 0, 0, SEE, -4, ETC_TYPE},    // no likely opponent
      {100, 40, 0, SEE, 100, ETC_TYPE}, // nor a likely one out of range
  };
  for (const Case& c : cases) {
    WorldState w;
    w.cycle(200).self({0, 0});
    for (int no = 1; no <= 11; no++) w.opponent(no, {10.0f + no, 0}).updated(c.oppUpdate);
    if (c.likely >= 1 && c.likely <= 11) w.opponent(c.likely, {5, 5}).seen(c.likelySeenAgo);
    situation.mostProbOpponentToBall = c.likely;
    Block b;
    b.setOppNO(static_cast<char>(c.oppNO));
    EXPECT_EQ(b.blockOppNO_, c.stored) << c.oppNO << " likely " << c.likely;
    EXPECT_EQ(b.oppNoUpdateType_, c.type) << c.oppNO << " likely " << c.likely;
  }
}

TEST(BlockState, ImportantPointAndBlockTypeOfAFieldPlayer) {
  struct Case {
    const char* what;
    AbsCoordinates ball;
    int tackledAgo;  // -1: never
    int likelyCycles;
    AbsCoordinates likelyPoint;
    BlockType type;
    AbsCoordinates P;
  };
  // Opponent 3 at (-20, 5) at rest, also the most probable to the ball; I
  // stand at (0, 0).
  const Case cases[] = {
      {"kickable", {-19.5f, 5}, -1, 3, {-15, 0}, OPPONENT_OWNER, {-20, 5}},
      // 1.2 m: out of his kickable area but at him.
      {"at him", {-20, 6.2f}, -1, 3, {-15, 0}, OPPONENT_OWNER, {-20, 5}},
      {"at him but tackled", {-20, 6.2f}, 5, 3, {-15, 0}, GIVER_OWNER, {-15, 0}},
      {"tackled long ago", {-20, 6.2f}, 12, 3, {-15, 0}, OPPONENT_OWNER, {-20, 5}},
      {"far ball: his meeting point", {-5, 0}, -1, 3, {-15, 0}, GIVER_OWNER, {-15, 0}},
      {"he meets it now", {-5, 0}, -1, 0, {-15, 0}, GIVER_OWNER, {-20, 5}},
      {"the ball at the meeting point", {-14.5f, 0}, -1, 3, {-15, 0}, GIVER_OWNER, {-20, 5}},
      // "At the meeting point" is nearer than 1 m.
      {"the ball 0.99 m from the meeting point", {-14.01f, 0}, -1, 3, {-15, 0}, GIVER_OWNER, {-20, 5}},
      {"the ball 1 m from the meeting point", {-14, 0}, -1, 3, {-15, 0}, GIVER_OWNER, {-15, 0}},
  };
  for (const Case& c : cases) {
    WorldState w;
    w.cycle(300).self({0, 0}).ball(c.ball);
    w.opponent(OPP, {-20, 5});
    if (c.tackledAgo >= 0) w.tackled(c.tackledAgo);
    situation.mostProbOpponentToBall = OPP;
    situation.opponentInf[OPP].cycles = c.likelyCycles;
    situation.opponentInf[OPP].point = c.likelyPoint;
    Block b;
    b.blockOppNO_ = OPP;
    const AbsPosition P = b.getImportantPoint();
    EXPECT_EQ(b.blockType_, c.type) << c.what;
    EXPECT_NEAR(P.x, c.P.x, 1e-3) << c.what;
    EXPECT_NEAR(P.y, c.P.y, 1e-3) << c.what;
  }
  // The meeting point does not count when I stand nearer than 1 m to it
  // myself.
  struct Mine {
    AbsCoordinates me;
    float x;
  };
  for (const Mine& m : {Mine{{-15, 0.5f}, -15}, Mine{{-15, 0.99f}, -15}, Mine{{-15, 1}, -20}}) {
    WorldState w;
    w.cycle(300).self(m.me).ball({-14.5f, 0});
    w.opponent(OPP, {-20, 5});
    situation.mostProbOpponentToBall = OPP;
    situation.opponentInf[OPP].cycles = 3;
    situation.opponentInf[OPP].point = at(-15, 0);
    Block b;
    b.blockOppNO_ = OPP;
    EXPECT_NEAR(b.getImportantPoint().x, m.x, 1e-3) << m.me.y;
  }
}

TEST(BlockState, GoalkeepersImportantPointIsTheBallAhead) {
  struct Case {
    int blockedCycles;
    int ballFree;
    float x;
  };
  // The ball rolls at 1 m a cycle with decay 0.94 from (-30, 0).
  const Case cases[] = {{1, 6, -29.0f}, {2, 6, -30 + 1 + 0.94f + 0.8836f + 0.830584f},
                        {2, 2, -30 + 1 + 0.94f}, {2, 0, -30}};
  for (const Case& c : cases) {
    WorldState w;
    w.cycle(10).number(1).goalie().self({-50, 0}).ball({-30, 0}, {1, 0});
    w.opponent(OPP, {-10, 10});
    situation.opponentInf[OPP].cycles = c.blockedCycles;
    situation.ballFreeCycles = static_cast<short>(c.ballFree);
    Block b;
    b.blockOppNO_ = OPP;
    EXPECT_NEAR(b.getImportantPoint().x, c.x, 1e-3) << c.blockedCycles << " " << c.ballFree;
    EXPECT_EQ(b.blockType_, GIVER_OWNER);
  }
}

TEST(BlockState, SetBlockTypeWithoutOpponentThenTheImportantPointRewritesIt) {
  WorldState w;
  w.cycle(50).self({0, 0});
  holder(w, {-20, 5});
  Block b;
  b.blockOppNO_ = 0;
  b.setBlockType();
  EXPECT_EQ(b.blockType_, NO_BLOCK);
  b.blockOppNO_ = OPP;
  b.getImportantPoint();
  EXPECT_EQ(b.blockType_, OPPONENT_OWNER);
  b.setBlockType();
  EXPECT_EQ(b.blockType_, OPPONENT_OWNER);
}

TEST(BlockState, ZonesOfTheImportantPoint) {
  struct Case {
    AbsCoordinates P;
    char zone;
  };
  const Case cases[] = {
      {{-25, -30}, 4}, {{-25, 30}, 3},  {{-45, 20}, 3}, {{-45, -20}, 4},
      {{-40, 0}, 1},   {{-27.5f, 0}, 2}, {{10, 30}, 2},  {{-28, 10}, 1},
      // Their mirrors on -y, beyond the line of zone 4.
      {{10, -30}, 2},  {{-28, -10}, 1},
  };
  for (const Case& c : cases) {
    WorldState w;
    w.cycle(100).self({0, 0});
    holder(w, c.P);
    Block b;
    b.blockOppNO_ = OPP;
    EXPECT_EQ(b.findBlockState(true), c.zone) << c.P.x << "," << c.P.y;
  }
}

TEST(BlockState, ZoneLineHysteresisOfOnePointFiveMetres) {
  struct Case {
    float d;
    char previous;
    int age;  // server cycles since the last plan
    bool initState;
    char zone;
  };
  // Written for the corner zone 3 at +y; each row also runs mirrored onto
  // the line of zone 4 at -y, with zones 3 and 4 swapped.
  const Case cases[] = {
      {1.45f, 1, 1, false, 1},  // fresh plan: keeps zone 1 near the line
      {1.55f, 1, 1, false, 3},  // clear of the line: re-zoned
      {1.45f, 3, 1, false, 3},  // already in zone 3
      {1.45f, 4, 1, false, 4},  // the other corner's zone is kept, not taken for this one
      {1.45f, 1, 2, false, 3},  // stale plan
      {1.45f, 1, 1, true, 3},   // a new plan
      {1.45f, 1, 0, false, 1},
  };
  auto mirrored = [](char zone) { return static_cast<char>(zone == 3 ? 4 : zone == 4 ? 3 : zone); };
  for (const Case& c : cases) {
    for (int s : {1, -1}) {
      WorldState w;
      w.cycle(100).self({0, 0});
      const AbsPosition P = outsideLine1(-40, c.d);
      holder(w, AbsCoordinates(static_cast<float>(P.x), static_cast<float>(s * P.y)));
      Block b;
      b.blockOppNO_ = OPP;
      b.state_ = s > 0 ? c.previous : mirrored(c.previous);
      b.whenUpdate_ = 100 - c.age;
      EXPECT_EQ(b.findBlockState(c.initState), s > 0 ? c.zone : mirrored(c.zone))
          << c.d << " previous " << int(b.state_) << " age " << c.age << " wing " << s;
    }
  }
  // Exactly 1.5 m (to the float) from the line a point is not yet clear of
  // it: a fresh plan keeps its zone on either side, on either wing.
  struct Exact {
    AbsCoordinates P;  // on the +y wing, mirrored for the other
    char previous;     // mirrored too
    char stale;        // the zone a stale plan gives, mirrored too
  };
  for (const Exact& e : {Exact{{-39.92f, 12.5639582f}, 3, 1}, Exact{{-39.98f, 15.8817387f}, 1, 3}}) {
    for (int s : {1, -1}) {
      WorldState w;
      w.cycle(100).self({0, 0});
      const AbsCoordinates P(static_cast<float>(e.P.x), static_cast<float>(e.P.y * s));
      holder(w, P);
      Block b;
      b.blockOppNO_ = OPP;
      const Line zoneLine{Segment(AbsCoordinates(-52.5f, 8.01f * s), AbsCoordinates(0, 34.0f * s))};
      ASSERT_EQ(zoneLine.dist(P), 1.5f) << "premise";
      b.state_ = s > 0 ? e.previous : mirrored(e.previous);
      b.whenUpdate_ = 99;
      EXPECT_EQ(b.findBlockState(false), b.state_) << P.y;
      b.whenUpdate_ = 90;
      EXPECT_EQ(b.findBlockState(false), s > 0 ? e.stale : mirrored(e.stale)) << P.y;
    }
  }
  // On the other side of the line a point close to it keeps zone 3 while
  // the plan is fresh, since zone 1 wants it clear of both lines.
  WorldState w;
  w.cycle(100).self({0, 0});
  holder(w, outsideLine1(-40, -1.0f));
  Block b;
  b.blockOppNO_ = OPP;
  b.state_ = 3;
  b.whenUpdate_ = 99;
  EXPECT_EQ(b.findBlockState(false), 3);
  b.whenUpdate_ = 90;
  EXPECT_EQ(b.findBlockState(false), 1);
}

TEST(BlockState, BestRayByZoneAndPost) {
  struct Case {
    const char* what;
    int own;
    int UNum;
    AbsCoordinates P;
    bool bodyKnown;
    float body;
    float angle;
  };
  const float toGoalFromLeftWing = AbsCoordinates(-52.5f + 25, -30).angle();  // from (-25, 30)
  const float toNearPost = AbsCoordinates(-52.5f + 20, 3.505f - 10).angle();  // from (-20, 10)
  const float cornerToNearPost = AbsCoordinates(-52.5f + 45, 3.505f - 25).angle();
  const Case cases[] = {
      {"zone 4, back straight", 7, 7, {-25, -30}, false, 0, 180},
      {"zone 3: the signed test fails, by post", 7, 7, {-25, 30}, false, 0, toGoalFromLeftWing},
      {"in front of goal", 7, 7, {-40, 3}, false, 0, 180},
      {"his body ahead: square", 7, 7, {-20, 0}, true, 30, 90},
      {"his body ahead, other side", 7, 7, {-20, 0}, true, -30, -90},
      {"attacker in zone 2", 11, 11, {-10, 26}, false, 0, 0},
      {"sweeper deep for a mate below P", 7, 3, {-40, 3}, false, 0, 175},
      {"sweeper further out", 7, 3, {-20, 3}, false, 0, AbsCoordinates(-32.5f, -3).angle()},
      {"wing defender: near-post midpoint", 7, 2, {-20, 10}, false, 0, toNearPost},
      {"wing defender in zone 3", 7, 2, {-45, 25}, false, 0, cornerToNearPost},
      // Beside the corners his body exactly square still counts as ahead.
      {"zone 3, his body at exactly 90", 7, 7, {-45, 25}, true, 90, 90},
      {"zone 4, his body at exactly -90", 7, 7, {-25, -30}, true, -90, -90},
      {"zone 4, his body just past -90", 7, 7, {-25, -30}, true, -91, 180},
      {"zone 3, his body just past 90", 7, 7, {-45, 25}, true, 90.5f,
       AbsCoordinates(-52.5f + 45, -25).angle()},
  };
  for (const Case& c : cases) {
    WorldState w;
    w.cycle(100).number(c.own).self({0, -33});
    w.teammate(1, {-50, -3});
    w.teammate(3, {-45, -2});
    w.teammate(2, {-30, 20});
    ASSERT_GT(formations.getHomePositionForPlayerNO(1).y, 0) << "premise: 2's home on the +y side";
    holder(w, c.P, c.bodyKnown, c.body);
    Block b;
    b.blockOppNO_ = OPP;
    const Ray r = b.getBlockRay(static_cast<char>(c.UNum));
    EXPECT_NEAR(r.angle, c.angle, 0.01) << c.what;
    EXPECT_NEAR(r.origin.x, c.P.x, 1e-3) << c.what;
  }
}

// Beside the corners only a holder's body ahead squares the ray: with the
// ball still free, P his meeting point, the ray runs to our goal.
TEST(BlockState, AFreeBallsRayBesideTheCornersIgnoresHisBody) {
  for (AbsCoordinates P : {AbsCoordinates(-45, 25), AbsCoordinates(-25, -30)}) {
    WorldState w;
    w.cycle(100).number(7).self({0, -33}).ball({-10, 10});
    w.opponent(OPP, {static_cast<float>(P.x + 2), static_cast<float>(P.y)}).body(45);
    situation.mostProbOpponentToBall = OPP;
    situation.opponentInf[OPP].point = AbsPosition(P);
    situation.opponentInf[OPP].cycles = 3;
    Block b;
    b.blockOppNO_ = OPP;
    const Ray r = b.getBlockRay(7);
    ASSERT_EQ(b.blockType_, GIVER_OWNER) << P.y;
    EXPECT_NEAR(r.angle, AbsCoordinates(-52.5f - P.x, -P.y).angle(), 0.01) << P.y;
  }
}

TEST(BlockState, WingDefenderInFrontOfGoalLeansWhenTheKeeperCoversTheNearPost) {
  // Number 2 plays on the +y side; he stands now and next cycle at y = 1,
  // the keeper level with the near-post midpoint.
  struct Case {
    float keeperY;
    float angle;
  };
  const Case cases[] = {
      {7.01f / 2, 175},
      // Near enough to the midpoint the target becomes the goal centre, and
      // with the keeper near that too the ray goes straight to it.
      {0.5f, AbsCoordinates(-52.5f + 40, -5).angle()},
      // A keeper away from both leaves the midpoint uncovered: lean.
      {-4, 175},
      // Covered takes in the bound. A keeper at 0 is 3.505 from the
      // midpoint, no farther than number 2's 2.505 and a metre: the target
      // becomes the goal centre, which he covers too.
      {0, AbsCoordinates(-52.5f + 40, -5).angle()},
      // At 2 he is as far from the goal centre as number 2's 1 and a metre:
      // still covered, straight to it.
      {2, AbsCoordinates(-52.5f + 40, -5).angle()},
  };
  for (const Case& c : cases) {
    WorldState w;
    w.cycle(100).self({0, -33});
    w.teammate(1, {-50, c.keeperY});
    w.teammate(2, {-38, 1});
    ASSERT_GT(formations.getHomePositionForPlayerNO(1).y, 0) << "premise: 2's home on the +y side";
    holder(w, {-40, 5});
    Block b;
    b.blockOppNO_ = OPP;
    EXPECT_NEAR(b.getBlockRay(2).angle, c.angle, 0.01) << c.keeperY;
  }
}

// In every zone, not at the goal's centre, which lies elsewhere from P.
TEST(BlockState, GoalkeepersRayAimsAtHisDefensivePoint) {
  struct Case {
    AbsCoordinates P, defensive;
    char zone;
  };
  const Case cases[] = {
      {{-30, 10}, {-48, 2}, 1},   {{-20, 0}, {-48, 2}, 2},
      {{-45, 20}, {-48, 4}, 3},   {{-45, -20}, {-48, -4}, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "P " << c.P.x << ", " << c.P.y);
    WorldState w;
    w.cycle(100).number(1).goalie().self({-50, 0});
    holder(w, c.P);
    Block b;
    b.blockOppNO_ = OPP;
    b.defensivePositionForGoalie_ = AbsPosition(c.defensive);
    ASSERT_EQ(b.findBlockState(true), c.zone) << "premise";
    const Ray r = b.getBlockRay(1);
    EXPECT_NEAR(r.angle, AbsCoordinates(c.defensive.x - c.P.x, c.defensive.y - c.P.y).angle(),
                0.01);
  }
}

TEST(BlockState, PerRunPreparationSetsTheKeepersPoint) {
  struct Case {
    float myY;
    float keeperPointY;
  };
  // P at (-40, 5); a field player's stand-in point is (-50, 0).
  const Case cases[] = {{0.4f, 0.4f}, {0.7f, 0}, {-0.4f, 0}, {5.5f, 0}};
  for (const Case& c : cases) {
    WorldState w;
    w.cycle(100).self({-45, c.myY});
    holder(w, {-40, 5});
    Block b;
    b.blockOppNO_ = OPP;
    b.defensivePositionForGoalie_ = at(3, 3);
    b.initializeInEvreyCycle(OPP);
    EXPECT_NEAR(b.defensivePositionForGoalie_.x, -50, 1e-4) << c.myY;
    EXPECT_NEAR(b.defensivePositionForGoalie_.y, c.keeperPointY, 1e-4) << c.myY;
  }
}

// The keeper's point answers for the opponent he blocks while that one is
// named; only an unnamed one gives way to the likeliest opponent. Our keeper
// at (-44, 0) blocks our OPP, who holds the ball at (-21, 10 s), 31.6 m from
// our goal: farther than 30 m the keeper stays where he is. The likeliest
// opponent 5, seen this cycle, meets the ball at (-23, 10 s), 29.65 m from
// our goal: within 30 m, so the keeper's point moves off his place.
TEST(BlockState, TheKeepersPointFollowsTheNamedOpponent) {
  for (float s : {1.0f, -1.0f}) {
    for (char named : {static_cast<char>(OPP), static_cast<char>(0)}) {
      WorldState w;
      w.cycle(100).number(1).goalie().self({-44, 0}).body(90);
      holder(w, {-21, 10 * s});
      w.opponent(5, {-25, 12 * s});
      situation.mostProbOpponentToBall = 5;
      situation.opponentInf[5].point = at(-23, 10 * s);
      situation.opponentInf[5].cycles = 2;
      Block b;
      b.blockOppNO_ = OPP;
      b.initializeInEvreyCycle(named);
      const float moved = static_cast<float>(b.defensivePositionForGoalie_.dist(at(-44, 0)));
      if (named == OPP)
        EXPECT_NEAR(moved, 0, 1e-4) << s;
      else
        EXPECT_GT(moved, 0.5f) << s;
    }
  }
}

// The keeper standing between his defensive point and P, on P's side and
// within 0.6 m of the point in y, takes the point level with himself. The
// point without that is read with him on the other side of the goal.
TEST(BlockState, TheKeepersPointComesLevelWithHimBetweenItAndP) {
  for (float side : {1.0f, -1.0f}) {
    auto keeperPointY = [&](float myY) {
      WorldState w;
      w.cycle(100).number(1).goalie().self({-50, myY * side});
      holder(w, {-40, 5 * side});
      Block b;
      b.blockOppNO_ = OPP;
      b.initializeInEvreyCycle(OPP);
      return static_cast<float>(b.defensivePositionForGoalie_.y);
    };
    const float base = keeperPointY(-1);
    ASSERT_GT(base * side, 1.5f) << "premise";
    ASSERT_LT(base * side, 1.9f) << "premise";
    const float base1 = base * side;
    for (float myY : {base1 + 0.1f, base1 + 0.55f, base1 + 0.65f, base1 - 0.1f, 4.9f}) {
      const bool level = myY > base1 && myY - base1 < 0.6f;
      EXPECT_NEAR(keeperPointY(myY), (level ? myY : base1) * side, 1e-4) << side << " " << myY;
    }
  }
}

TEST(BlockState, PlanResetAndEnd) {
  WorldState w;
  w.cycle(120).self({-30, 0});
  holder(w, {-20, 5});
  Block b;
  EXPECT_EQ(b.whenUpdate_, BLOCK_NEVER_UPDATED);
  b.blockOppNO_ = OPP;
  b.backState_ = 3;
  b.isBack1_ = true;
  b.useOppBody_ = true;
  b.initParam(true);
  EXPECT_EQ(b.backState_, 0);
  EXPECT_FALSE(b.isBack1_);
  EXPECT_FALSE(b.useOppBody_);
  EXPECT_TRUE(b.ballWithOpponent_);
  EXPECT_EQ(b.whenUpdate_, 120);
  EXPECT_EQ(b.state_, 2);
  EXPECT_EQ(b.blockType_, OPPONENT_OWNER);

  // A tackle of his does not matter to the end of a run.
  w.cycle(121);
  w.opponent(OPP, {-20, 5}).tackled(1);
  b.endBlock();
  EXPECT_TRUE(b.ballWithOpponent_);
  EXPECT_EQ(b.whenUpdate_, 121);
  EXPECT_FALSE(b.currentBallWithOpponent());
}

TEST(BlockState, InitializeWithABadNumberMakesNoPlan) {
  WorldState w;
  w.cycle(100).self({-30, 0});
  holder(w, {-20, 5});
  situation.mostProbOpponentToBall = 0;
  Block b;
  b.blockPoint_ = at(1, 2);
  b.initialize(12);
  EXPECT_EQ(b.blockOppNO_, 12);
  EXPECT_EQ(b.whenUpdate_, BLOCK_NEVER_UPDATED);
  EXPECT_NEAR(b.blockPoint_.x, 1, 1e-6);
  EXPECT_EQ(b.getBlockOppNO(), 12);
}
