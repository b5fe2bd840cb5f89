// The plan's block point or back point: the goalkeeper's search and his
// fall-back, the goal-mouth points and the back states of a field player.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "Block.h"
#include "ConfigurationData.h"
#include "Situation.h"
#include "WorldModel.h"
#include "WorldState.h"

namespace {

const int OPP = 3;

AbsPosition at(float x, float y) { return AbsPosition(AbsCoordinates(x, y)); }

// Opponent OPP holds a ball at rest at P; his body is not known.
WorldState& holder(WorldState& w, AbsCoordinates P) {
  w.ball(AbsCoordinates(static_cast<float>(P.x + 0.3), static_cast<float>(P.y)));
  return w.opponent(OPP, P).updated(SEE, 2);
}

// Opponent OPP at `pos`, away from the ball, 6 cycles from his meeting point.
void receiver(WorldState& w, AbsCoordinates pos, AbsPosition meeting) {
  w.opponent(OPP, pos).updated(SEE, 2);
  situation.mostProbOpponentToBall = OPP;
  situation.opponentInf[OPP].cycles = 6;
  situation.opponentInf[OPP].point = meeting;
}

}  // namespace

TEST(BlockBackPoint, GoalkeepersAngleRule) {
  struct Case {
    AbsCoordinates P, defensive;
    float a, b;
  };
  // From (-50, 0).
  const Case cases[] = {
      {{-40, 10}, {-48, 0}, 22.5f, 22.5f},    // 45 and 0: the same sign, the larger
      {{-40, -10}, {-48, 0}, -22.5f, -22.5f}, // -45 and 0: signs differ, n = 0
      {{-40, 10}, {-50, 2}, -22.5f, 67.5f},   // 45 and 90
  };
  for (const Case& c : cases) {
    WorldState w;
    w.cycle(100).number(1).goalie().self({-50, 0});
    Block b;
    b.defensivePositionForGoalie_ = AbsPosition(c.defensive);
    float a = 0, bb = 0;
    b.computForGoalie(AbsPosition(c.P), Ray(), a, bb);
    EXPECT_NEAR(a, c.a, 1e-3) << c.P.y << " " << c.defensive.y;
    EXPECT_NEAR(bb, c.b, 1e-3) << c.P.y << " " << c.defensive.y;
  }
}

TEST(BlockBackPoint, GoalkeeperOnTheRayAheadOfPGoesToP) {
  WorldState w;
  w.cycle(100).number(1).goalie().self({-48, 0}).body(0);
  holder(w, {-30, 0});
  Block b;
  b.blockOppNO_ = OPP;
  BlockType1 type = BT1_EMPTY;
  AbsPosition point;
  EXPECT_TRUE(b.getCorrectBlockPointGoalie(Ray(at(-30, 0), 180.0f), point, type));
  EXPECT_EQ(type, BT1_GO_TO_IMPORTANT_POINT);
  EXPECT_NEAR(point.x, -30, 1e-3);
  EXPECT_NEAR(point.y, 0, 1e-3);
}

// The keeper counts as on the block ray when he is within 0.1 m of its line
// next cycle, or, for an opponent within 1.5 m of the middle, when he stands
// within 10 degrees of it now. On the ray and within his body's width of its
// line next cycle, he goes to P. P (-40, y0) holds the ball, the ray runs
// straight back from it; his defensive point is (-50, 0).
TEST(BlockBackPoint, GoalkeeperIsOnTheRayByAngleOnlyForACentralOpponent) {
  struct Case {
    const char* what;
    float y0;
    float meX, meY;  // for the +y wing, mirrored
    float velY;      // his own velocity in y, for the +y wing
    bool atP;
  };
  const Case cases[] = {
      // 8.5 degrees off, 0.15 m from the line.
      {"central, within 10 degrees", 0, -41, 0.15f, 0, true},
      {"1.5 m out, within 10 degrees", 1.5f, -41, 1.65f, 0, true},
      {"1.6 m out, within 10 degrees", 1.6f, -41, 1.75f, 0, false},
      // 26.6 degrees off now, 8.5 next cycle: the angle goes by where he is.
      {"central, coming onto the ray", 0, -41, 0.5f, -0.35f, false},
      {"central, 26.6 degrees off, 0.25 m from the line", 0, -40.5f, 0.25f, 0, false},
  };
  for (const Case& c : cases) {
    for (float s : {1.0f, -1.0f}) {
      SCOPED_TRACE(testing::Message() << c.what << ", wing " << s);
      const AbsPosition P = at(-40, c.y0 * s);
      WorldState w;
      w.cycle(100).number(1).goalie().self({c.meX, c.meY * s}).vel({0, c.velY * s}).body(180);
      w.playOn();
      holder(w, {-40, c.y0 * s});
      situation.opponentInf[OPP].point = P;
      situation.opponentInf[OPP].cycles = 0;
      Block b;
      b.blockOppNO_ = OPP;
      b.defensivePositionForGoalie_ = at(-50, 0);
      BlockType1 type = BT1_EMPTY;
      AbsPosition point;
      b.getCorrectBlockPointGoalie(Ray(P, 180.0f), point, type);
      if (c.atP) {
        EXPECT_LT(point.dist(P), 1e-3);
        EXPECT_EQ(type, BT1_GO_TO_IMPORTANT_POINT);
      } else {
        EXPECT_GT(point.dist(P), 0.3);
      }
    }
  }
}

// Near a holder who kept the ball, the keeper off his body line by more than
// 10 degrees does not block on it, even where his own body line would reach
// it in two cycles: the holder at (-44, 0) runs for our goal, the keeper at
// (-47, 1.5 s) faces across it, 26.6 degrees off it. The block ray leans 10
// degrees away from him, so no point found on it lies on the holder's line.
TEST(BlockBackPoint, GoalkeeperOffANearHoldersLineDoesNotMeetIt) {
  for (float s : {1.0f, -1.0f}) {
    SCOPED_TRACE(s);
    WorldState w;
    w.cycle(100).number(1).goalie().self({-47, 1.5f * s}).body(-90 * s).playOn();
    w.ball({-44.3f, 0}).opponent(OPP, {-44, 0}).body(180);
    situation.opponentInf[OPP].point = at(-44, 0);
    situation.opponentInf[OPP].cycles = 0;
    Block b;
    b.blockOppNO_ = OPP;
    b.ballWithOpponent_ = true;
    b.defensivePositionForGoalie_ = at(-50, 0);
    b.blockType1_ = BT1_GO_FORWARD;
    BlockType1 type = BT1_EMPTY;
    AbsPosition point;
    b.getCorrectBlockPointGoalie(Ray(at(-44, 0), 180 - 10 * s), point, type);
    EXPECT_GT(point.dist(at(-47, 0)), 0.1);
  }
}

TEST(BlockBackPoint, GoalkeepersRaceOfTheAngleRulesPointAndHisBodyLinesPoint) {
  // The keeper at (-50, 0) facing 10, his defensive point (-48, 0); the
  // opponent holds the ball at P (-40, 10). The keeper's angle rule's way at
  // 22.5 meets the ray straight down from P (-40, 10) at (-40, 4.14), 10.8 m
  // off, a turn and 11 dashes; my body line meets it at (-40, 1.76), 10.2 m,
  // 11 dashes. His counts start from his record's point P: 5.9 m, a turn and
  // 6 raised to 9, and 8.2 m, a turn and 8 raised to 12, each plus the
  // record's cycles.
  struct Case {
    int recordCycles;
    AbsCoordinates point;
    BlockType1 type;
  };
  const Case cases[] = {
      // 11 against my 12 at the angle rule's point: lost there, so the body
      // line's point, 14 against my 11, with the kept type.
      {2, {-40, 1.7633f}, BT1_GO_FORWARD},
      // 12 against 12 at the angle rule's point: not lost, and his 12 is
      // more than two short of his 15 at the body line's point, so that one
      // does not take over; the tie is mine.
      {3, {-40, 4.1421f}, BT1_GO_TO_IMPORTANT_POINT},
  };
  for (const Case& c : cases) {
    WorldState w;
    w.cycle(100).number(1).goalie().self({-50, 0}).body(10).playOn();
    holder(w, {-40, 10});
    situation.opponentInf[OPP].point = at(-40, 10);
    situation.opponentInf[OPP].cycles = c.recordCycles;
    Block b;
    b.blockOppNO_ = OPP;
    b.defensivePositionForGoalie_ = at(-48, 0);
    b.blockType1_ = BT1_GO_FORWARD;
    BlockType1 type = BT1_EMPTY;
    AbsPosition point;
    EXPECT_TRUE(b.getCorrectBlockPointGoalie(Ray(at(-40, 10), -90.0f), point, type))
        << c.recordCycles;
    EXPECT_NEAR(point.x, c.point.x, 1e-3) << c.recordCycles;
    EXPECT_NEAR(point.y, c.point.y, 1e-3) << c.recordCycles;
    EXPECT_EQ(type, c.type) << c.recordCycles;
  }
}

TEST(BlockBackPoint, GoalkeeperFallsBackToHisDefensivePoint) {
  // Far off the ray with the opponent much nearer to every point.
  WorldState w;
  w.cycle(100).number(1).goalie().self({-50, -15}).body(-90);
  holder(w, {-20, 20});
  Block b;
  b.blockOppNO_ = OPP;
  b.defensivePositionForGoalie_ = at(-48, 3);
  b.blockType1_ = BT1_GO_FORWARD;
  AbsPosition point;
  EXPECT_FALSE(b.getBlockPoint(Ray(at(-20, 20), 90.0f), point, true));
  EXPECT_NEAR(point.x, -48, 1e-4);
  EXPECT_NEAR(point.y, 3, 1e-4);
  EXPECT_NEAR(b.blockPoint_.y, 3, 1e-4);
  EXPECT_EQ(b.blockType1_, BT1_TO_DEFENSIVE_POINT);
}

// Nearer than 4 m to an opponent who kept the ball, on his body line, the
// keeper at (-50, 2 s), facing our goal, blocks at him. The search's ray runs
// square from P, away from me, and he is at his record's point.
TEST(BlockBackPoint, GoalkeeperOnTheBodyLineOfANearHolderBlocksAtHim) {
  struct Case {
    const char* what;
    float oppX;
    bool bodyKnown, kept;  // his body seen; the ball with him in the last plan
    float body;            // his body on the +y wing, mirrored for the other
    bool found;
    AbsCoordinates point;  // on the +y wing, mirrored for the other
    BlockType1 type;
  };
  const Case cases[] = {
      {"3 m from him", -47, true, true, 180, true, {-47, 2}, BT1_GO_TO_IMPORTANT_POINT},
      // He is first everywhere else: the defensive point (-49, 5 s).
      {"4 m from him", -46, true, true, 180, false, {-49, 5}, BT1_TO_DEFENSIVE_POINT},
      {"3 m from him, his body unknown", -47, false, true, 180, false, {-49, 5},
       BT1_TO_DEFENSIVE_POINT},
      // Facing along the ray he is first there too, and I am not on his line.
      {"3 m from him, his body square to me", -47, true, true, 90, false, {-49, 5},
       BT1_TO_DEFENSIVE_POINT},
      // The angle rule's way at 35.78 s (half way from 0 to the defensive
      // point's 71.57, off the larger) meets the ray at (-47, 4.162 s): a
      // turn and 4 dashes for me, for him a turn and 3, raised to 5: a tie,
      // mine.
      {"3 m from him, the ball free in the last plan", -47, true, false, 180, true, {-47, 4.1623f},
       BT1_GO_TO_IMPORTANT_POINT},
  };
  for (const Case& c : cases) {
    for (float s : {1.0f, -1.0f}) {
      SCOPED_TRACE(testing::Message() << c.what << ", wing " << s);
      WorldState w;
      w.cycle(100).number(1).goalie().self({-50, 2 * s}).body(180).playOn();
      w.ball({c.oppX + 0.3f, 2 * s}).opponent(OPP, {c.oppX, 2 * s}).body(c.body * s);
      if (!c.bodyKnown) w.updated(SEE, 2);
      situation.opponentInf[OPP].point = at(c.oppX, 2 * s);
      situation.opponentInf[OPP].cycles = 0;
      Block b;
      b.blockOppNO_ = OPP;
      b.ballWithOpponent_ = c.kept;
      b.defensivePositionForGoalie_ = at(-49, 5 * s);
      b.blockType1_ = BT1_GO_FORWARD;
      AbsPosition point;
      EXPECT_EQ(b.getBlockPoint(Ray(at(c.oppX, 2 * s), 90 * s), point, true), c.found);
      EXPECT_NEAR(point.x, c.point.x, 1e-3);
      EXPECT_NEAR(point.y, c.point.y * s, 1e-3);
      EXPECT_EQ(b.blockType1_, c.type);
    }
  }
}

// The keeper at (-50, -5 s) facing our goal finds no point along his angle
// rule's way (at about 118 s, away from the ray) nor his body line; the ray
// runs straight down from P at x -40. He takes the foot of his perpendicular
// on it, (-40, -5 s), 10 m behind him: 11 dashes backwards to within 0.5 m
// (10.33 m after 11 from rest, 9.33 after 10). The opponent at P, his body
// unknown, dashes straight there: 11 m from it 12 dashes, 10 m 11. He must
// be slower than me; a tie is his, and the keeper falls back to his
// defensive point.
TEST(BlockBackPoint, GoalkeeperStepsStraightOntoTheRayWhenFirstThere) {
  struct Case {
    float py;  // on the +y wing, mirrored for the other
    bool found;
    int recordCycles = 0;  // added to his count: he gets the ball that much later
  };
  for (const Case& c : {Case{10, true}, Case{6, true}, Case{5, false}, Case{-3, false},
                        Case{5, true, 1}, Case{4, false, 1}}) {
    for (float s : {1.0f, -1.0f}) {
      SCOPED_TRACE(testing::Message() << "P y " << c.py << ", wing " << s);
      WorldState w;
      w.cycle(100).number(1).goalie().self({-50, -5 * s}).body(180).playOn();
      holder(w, {-40, c.py * s});
      situation.opponentInf[OPP].point = at(-40, c.py * s);
      situation.opponentInf[OPP].cycles = c.recordCycles;
      Block b;
      b.blockOppNO_ = OPP;
      b.defensivePositionForGoalie_ = at(-51, -5 * s);
      b.blockType1_ = BT1_GO_FORWARD;
      AbsPosition point;
      EXPECT_EQ(b.getBlockPoint(Ray(at(-40, c.py * s), -90 * s), point, true), c.found);
      EXPECT_NEAR(point.x, c.found ? -40 : -51, 1e-3);
      EXPECT_NEAR(point.y, -5 * s, 1e-3);
      EXPECT_EQ(b.blockType1_, BT1_TO_DEFENSIVE_POINT);
    }
  }
}

TEST(BlockBackPoint, FoundPointResetsTheBackStateAndLeavesTheFieldTypeEmpty) {
  WorldState w;
  w.cycle(100).self({-25, 0.1f}).body(0);
  holder(w, {-20, 0});
  Block b;
  b.blockOppNO_ = OPP;
  b.isBack1_ = true;
  b.backState_ = 3;
  b.blockType1_ = BT1_GO_FORWARD;
  AbsPosition point;
  EXPECT_TRUE(b.getBlockPoint(Ray(at(-20, 0), 180.0f), point, true));
  EXPECT_FALSE(b.isBack1_);
  EXPECT_EQ(b.backState_, 0);
  EXPECT_EQ(b.blockType1_, BT1_EMPTY);
  // Without actual nothing of the plan changes.
  b.isBack1_ = true;
  b.backState_ = 3;
  EXPECT_TRUE(b.getBlockPoint(Ray(at(-20, 0), 180.0f), point, false));
  EXPECT_TRUE(b.isBack1_);
  EXPECT_EQ(b.backState_, 3);
}

TEST(BlockBackPoint, GoalMouthPointFarthestFromOurKeeper) {
  struct Case {
    AbsCoordinates P;
    float keeperY;
    float y;
    bool mouth = true;  // P deep enough, behind x -36
  };
  // Far up the field facing away, the player finds no block point on a ray
  // straight back from P.
  const Case cases[] = {
      {{-40, 5}, 3, -3.5f},   // the first point strictly farthest
      {{-40, 8}, 0, 3.5f},    // the mouth reaches 8 out, on either side
      {{-40, -8}, 0, -3.5f},
      {{-40, 5}, -3, 3.5f},   // the third
      {{-40, 5}, 0, 3.5f},    // the middle one nearest: by the side of P
      {{-40, -5}, 0, -3.5f},
      {{-40, -5}, 3, -3.5f},  // farthest from the keeper, not by P's side
      {{-36.1f, 5}, 3, -3.5f},
      {{-36, 5}, 3, 0, false},
      {{-36, -5}, 3, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "P " << c.P.x << ", " << c.P.y << ", keeper " << c.keeperY);
    WorldState w;
    w.cycle(100).self({-10, 20}).body(0);
    w.teammate(1, {-50, c.keeperY});
    holder(w, c.P);
    Block b;
    b.blockOppNO_ = OPP;
    AbsPosition point;
    const bool found = b.getBlockPoint(Ray(AbsPosition(c.P), 180.0f), point, true);
    EXPECT_TRUE(b.isBack1_);
    if (!c.mouth) {
      EXPECT_NE(b.backState_, 4);
      continue;
    }
    EXPECT_FALSE(found);
    EXPECT_NEAR(point.x, -47.5, 1e-4);
    EXPECT_NEAR(point.y, c.y, 1e-4);
    EXPECT_EQ(b.backState_, 4);
  }
}

TEST(BlockBackPoint, BackStatesOfAFieldPlayer) {
  struct Case {
    const char* what;
    int own;
    AbsCoordinates me;
    int backState;
    float py = 10;
    float pointY = 0;  // on our goal line; 0: not looked at
  };
  // He holds the ball at (-20, py); the player is ahead of him, facing away.
  // Across the middle the forward's run to our goal meets the ray straight
  // back from P only beyond our goal line, so he loses it; the ray being
  // straight back, he runs at 15 degrees off straight back, away from P's
  // side, to our goal line: from (0, -5 s) to y = -5 s + 52.5 tan 15 = 9.07 s.
  const Case cases[] = {
      {"same side, nearer the middle, P ahead of the run", 2, {0, 5}, 1},
      {"a forward leans more: P no longer ahead of the run", 7, {0, 5}, 2},
      {"wing defender nearer the touchline", 2, {0, 15}, 2},
      {"other side", 7, {0, -5}, 3, 10, 9.067f},
      {"other side, P below", 7, {0, 5}, 3, -10, -9.067f},
  };
  for (const Case& c : cases) {
    WorldState w;
    w.cycle(100).number(c.own).self(c.me).body(0);
    holder(w, {-20, c.py});
    Block b;
    b.blockOppNO_ = OPP;
    AbsPosition point;
    b.getBlockPoint(b.getBlockRay(static_cast<char>(c.own)), point, true);
    EXPECT_EQ(b.backState_, c.backState) << c.what;
    EXPECT_TRUE(b.isBack1_) << c.what;
    EXPECT_TRUE(configurationData.fieldRect.isWithin(point)) << c.what;
    if (c.pointY != 0) {
      EXPECT_NEAR(point.x, -52.5, 1e-3) << c.what;
      EXPECT_NEAR(point.y, c.pointY, 1e-2) << c.what;
    }
  }
}

TEST(BlockBackPoint, BackStateOneForAReceiverWhoIsFarFromTheBall) {
  // The ball is not at him and he needs more than two cycles to it; I am
  // level with him in y, nearer the touchline than P (his meeting point).
  for (int cycles : {6, 3, 2}) {
    SCOPED_TRACE(cycles);
    WorldState w;
    w.cycle(100).self({0, 14}).body(0).ball({10, 20}, {0.5f, 0});
    receiver(w, {-20, 15}, at(-20, 10));
    situation.opponentInf[OPP].cycles = cycles;
    Block b;
    b.blockOppNO_ = OPP;
    AbsPosition point;
    b.getBlockPoint(b.getBlockRay(7), point, true);
    EXPECT_EQ(b.blockType_, GIVER_OWNER);
    EXPECT_EQ(b.backState_, cycles > 2 ? 1 : 2);
  }
}

// A receiver far from the ball at y 5 s, while I am wider than his meeting
// point P (so the first rule of back state 1 fails whatever the post): back
// state 1 while I am no wider than he is, level with him too, else 2, and
// the same on both sides of the field.
TEST(BlockBackPoint, BackStateOfAReceiverIsTheSameOnBothSidesOfTheField) {
  struct Case {
    int own;
    float meY;
    int backState;
  };
  const Case cases[] = {{3, 3.5f, 1}, {3, 4.5f, 1}, {7, 3.5f, 1}, {7, 4.5f, 1},
                        {3, 5.0f, 1}, {7, 5.0f, 1},  // level with him
                        {3, 5.5f, 2}, {7, 5.5f, 2}};
  for (const Case& c : cases) {
    for (float side : {1.0f, -1.0f}) {
      SCOPED_TRACE(std::to_string(c.own) + " at y " + std::to_string(side * c.meY));
      WorldState w;
      w.cycle(100).number(c.own).self({0, side * c.meY}).body(0).playOn();
      w.ball({10, side * 20}, {0.5f, 0});
      receiver(w, {-20, side * 5}, at(-20, side * 3));
      Block b;
      b.blockOppNO_ = OPP;
      AbsPosition point;
      b.getBlockPoint(b.getBlockRay(static_cast<char>(c.own)), point, true);
      ASSERT_TRUE(b.isBack1_) << "premise: no block point on the ray";
      EXPECT_EQ(static_cast<int>(b.backState_), c.backState);
    }
  }
}

// Wing midfielder 9 (of the -y side) behind a receiver, with back state 1: the turned run
// meets the ray far behind our goal line, so it is no block point; the run
// goes on to where the ray meets our goal line.
TEST(BlockBackPoint, TheTurnedRunCountsOnlyOnOurHalf) {
  WorldState w;
  w.cycle(100).number(9).self({-10, 1}).body(0).playOn();
  w.ball({0, 20}, {-0.5f, 0});
  receiver(w, {-30, 2.5f}, at(-30, 2.5f));
  Block b;
  b.blockOppNO_ = OPP;
  const Ray R = b.getBlockRay(9);
  AbsPosition behind;
  // From me at (-10, 1) the turned run goes at 180 + 10 (P is on my +y side).
  ASSERT_TRUE(R.intersection(Ray(at(-10, 1), -170.0f), behind)) << "premise";
  ASSERT_LT(behind.x, -52.5) << "premise: the turned run meets the ray behind our goal";
  ASSERT_GT(std::fabs(R.angle), 90) << "premise: the ray points back";
  AbsPosition point;
  EXPECT_TRUE(b.getBlockPoint(R, point, true));
  EXPECT_EQ(b.backState_, 1);
  // Where the ray meets the goal line, worked out from the ray.
  const double t = (-52.5 - R.origin.x) / std::cos(R.angle * PI / 180);
  EXPECT_NEAR(point.x, -52.5, 1e-3);
  EXPECT_NEAR(point.y, R.origin.y + t * std::sin(R.angle * PI / 180), 1e-3);
}

// Wing defender 2 at (-24, 24), a receiver who meets the ball at P (-38, 26):
// back state 1, and the run at 180 - 10 passes above P, so it never meets the
// ray back from P. The run turned the other way (180 + 10, towards -y) meets
// it on our half and wins that race: its meeting point is the block point,
// not the point where the ray crosses our goal line.
TEST(BlockBackPoint, TheRunTurnedTheOtherWayGetsASecondRace) {
  WorldState w;
  w.cycle(100).number(2).self({-24, 24}).body(0).playOn();
  w.ball({10, 20}, {0.5f, 0});
  receiver(w, {-38, 28}, at(-38, 26));
  Block b;
  b.blockOppNO_ = OPP;
  const Ray R = b.getBlockRay(2);
  AbsPosition unused;
  ASSERT_FALSE(R.intersection(Ray(at(-24, 24), 170.0f), unused)) << "premise";
  AbsPosition point;
  EXPECT_TRUE(b.getBlockPoint(R, point, true));
  EXPECT_EQ(b.backState_, 1);
  // Where the ray from P meets the line from me at -170 degrees.
  const double ux = std::cos(R.angle * PI / 180), uy = std::sin(R.angle * PI / 180);
  const double vx = std::cos(-170 * PI / 180), vy = std::sin(-170 * PI / 180);
  const double t = ((-24 - R.origin.x) * vy - (24 - R.origin.y) * vx) / (ux * vy - uy * vx);
  EXPECT_NEAR(point.x, R.origin.x + t * ux, 1e-3);
  EXPECT_NEAR(point.y, R.origin.y + t * uy, 1e-3);
  EXPECT_GT(point.x, -52.5);
}

// A wing defender with back state 1 who wins no race, P between x -47 and
// -32 and more than 4 m off him in y: he runs straight back, to where that
// line meets the ray from P; on both wings. P at x -31 or -47.5 is no such
// point.
TEST(BlockBackPoint, LosingBothRacesHeRunsStraightBackToTheRay) {
  struct Case {
    float px;
    bool straightBack;
    float py = 10;  // 7 m off my y; at 4 m or less he does not run straight back
  };
  const Case cases[] = {{-40, true},  {-33, true},     {-31, false},    {-47.5f, false},
                        {-32.1f, true}, {-32, false},  {-46.9f, true}, {-47, false},
                        {-33, true, 7.1f}, {-33, false, 7}};
  for (const Case& c : cases) {
    for (float side : {1.0f, -1.0f}) {
      SCOPED_TRACE(testing::Message() << "P " << c.px << ", " << c.py << " side " << side);
      const int number = side > 0 ? 2 : 5;
      const AbsCoordinates me(-10, 3 * side);
      WorldState w;
      w.cycle(100).number(number).self(me).body(0).playOn();
      w.ball({10, 20 * side}, {0.5f, 0});
      receiver(w, {c.px, c.py * side}, at(c.px, c.py * side));
      Block b;
      b.blockOppNO_ = OPP;
      const Ray R = b.getBlockRay(static_cast<char>(number));
      AbsPosition back;
      ASSERT_TRUE(R.intersection(Ray(AbsPosition(me), 180.0f), back)) << "premise";
      AbsPosition point;
      b.getBlockPoint(R, point, true);
      ASSERT_EQ(b.backState_, 1) << "premise";
      EXPECT_EQ(point.dist(back) < 1e-3, c.straightBack) << point.x << ", " << point.y;
    }
  }
}

// A central player behind a receiver, on his side but wider (back state 2),
// runs for our goal (a wing player for the middle of the goal's half on his
// home side), or, with P within 2 m of the axis, for the middle of the
// goal's half away from his home side: (-52.5, -3.505) for a home above the
// axis, (-52.5, 3.505) otherwise. The receiver is 30 cycles from his meeting
// point P (-20, y), so the run wins its race to where it crosses the ray
// straight back from P, y = P.y. From (0, 7 s) that crossing lies at
// x = -52.5 (7 s - P.y) / (7 s - target y).
TEST(BlockBackPoint, ACentralPlayerNearTheAxisRunsForTheFarHalfOfTheGoal) {
  struct Case {
    const char* what;
    int own;
    FormationType formation;
    float py;
    float targetY;
  };
  const Case cases[] = {
      {"central midfielder, home on the axis", 10, FT_INITIAL, -1.9f, 3.505f},
      {"central midfielder, home on the axis, 2 m out", 10, FT_INITIAL, -2, 0},
      {"central midfielder, home above the axis", 10, FT_4222_NORMAL, 1.9f, -3.505f},
      {"central midfielder, home above the axis, 2 m out", 10, FT_4222_NORMAL, 2, 0},
      {"sweeper above the axis", 3, FT_INITIAL, 1.9f, -3.505f},
      {"sweeper above the axis, 2 m out", 3, FT_INITIAL, 2, 0},
      {"sweeper below the axis", 4, FT_INITIAL, -1.9f, 3.505f},
      {"sweeper below the axis, 2 m out", 4, FT_INITIAL, -2, 0},
      // A wing player runs for the middle of the goal's half on his home side.
      {"wing midfielder above the axis", 6, FT_INITIAL, 5, 3.505f},
      {"wing midfielder below the axis", 9, FT_INITIAL, -5, -3.505f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const float s = c.py > 0 ? 1.0f : -1.0f;
    WorldState w;
    w.cycle(100).formation(c.formation).number(c.own).self({0, 7 * s}).body(0).playOn();
    w.ball({10, 20 * s}, {0.5f, 0});
    receiver(w, {-20, s}, at(-20, c.py));
    situation.opponentInf[OPP].cycles = 30;
    Block b;
    b.blockOppNO_ = OPP;
    const Ray R = b.getBlockRay(static_cast<char>(c.own));
    ASSERT_EQ(R.angle, 180) << "premise: the ray runs straight back from P";
    AbsPosition point;
    EXPECT_TRUE(b.getBlockPoint(R, point, true));
    EXPECT_EQ(b.backState_, 2);
    EXPECT_NEAR(point.x, -52.5 * (7 * s - c.py) / (7 * s - c.targetY), 1e-3);
    EXPECT_NEAR(point.y, c.py, 1e-3);
  }
}

// A wing defender at (-20, 22 s) behind a receiver already at his meeting
// point P (-30, 25 s), in the corner zone of his wing: back state 1 (P ahead
// of his run at 170 s). Both runs meet the ray from P to the near post after
// the receiver, and P lies ahead of x -32, so no straight-back point: he
// runs to (-47, 12.5 s), half P's y, while the plan's zone is the corner's;
// in zone 1 he runs to where the ray crosses our goal line instead.
TEST(BlockBackPoint, LosingEveryRaceInTheCornerZoneHeRunsToHalfPsWidth) {
  for (char zone : {char(3), char(1)}) {
    for (float s : {1.0f, -1.0f}) {
      SCOPED_TRACE(testing::Message() << "zone " << int(zone) << ", wing " << s);
      const int number = s > 0 ? 2 : 5;
      WorldState w;
      w.cycle(100).number(number).self({-20, 22 * s}).body(0).playOn();
      w.ball({10, 20 * s}, {0.5f, 0});
      receiver(w, {-30, 25 * s}, at(-30, 25 * s));
      situation.opponentInf[OPP].cycles = 0;
      Block b;
      b.blockOppNO_ = OPP;
      b.state_ = zone == 3 && s < 0 ? 4 : zone;
      const Ray R = b.getBlockRay(static_cast<char>(number));
      AbsPosition point;
      EXPECT_TRUE(b.getBlockPoint(R, point, true));
      ASSERT_EQ(b.backState_, 1) << "premise";
      if (zone == 3) {
        EXPECT_NEAR(point.x, -47, 1e-3);
        EXPECT_NEAR(point.y, 12.5 * s, 1e-3);
      } else {
        const double t = (-52.5 - R.origin.x) / std::cos(R.angle * PI / 180);
        EXPECT_NEAR(point.x, -52.5, 1e-3);
        EXPECT_NEAR(point.y, R.origin.y + t * std::sin(R.angle * PI / 180), 1e-3);
      }
    }
  }
}
// He holds the ball at P (-50, 10 s); our sweeper's ray runs from P to the
// middle of our goal, (-52.5, 0), 10 across for 2.5 back, and he is nearer
// every point of it. I am wider than P on his side (back state 2) and run
// for the middle of our goal, so that race is his too (10.3 m against my
// 20). Where the run must stop follows its direction: from in front of our
// goal line it points down the field, and R meets our goal line at the
// middle of the goal; from behind the line it points up the field, towards
// y = -35 s, which R meets at (-50 - 45 / 4, -35 s).
TEST(BlockBackPoint, TheRunsStopLineFollowsItsDirection) {
  struct Case {
    const char* what;
    float meX;
    AbsCoordinates point;  // for s = 1
  };
  const Case cases[] = {
      {"in front of our goal line", -52, {-52.5f, 0}},
      // 0.3 m in front of the goal line the run down to the middle of the
      // goal leans 0.86 degrees past square.
      {"just in front of our goal line", -52.2f, {-52.5f, 0}},
      {"behind our goal line", -53, {-61.25f, -35}},
  };
  for (const Case& c : cases) {
    for (float s : {1.0f, -1.0f}) {
      SCOPED_TRACE(testing::Message() << c.what << ", side " << s);
      WorldState w;
      w.cycle(100).number(3).self({c.meX, 20 * s}).body(0).playOn();
      holder(w, {-50, 10 * s});
      Block b;
      b.blockOppNO_ = OPP;
      b.initParam(false);
      AbsPosition point;
      EXPECT_TRUE(b.getBlockPoint(b.getBlockRay(3), point, true));
      ASSERT_EQ(b.backState_, 2) << "premise";
      EXPECT_NEAR(point.x, c.point.x, 1e-3);
      EXPECT_NEAR(point.y, c.point.y * s, 1e-3);
    }
  }
}
