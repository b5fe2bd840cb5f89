// The block's run: the entry with its contract on the command, the planned
// block, the corner rule, close play, the direct placements and the tackle.
#include <gtest/gtest.h>

#include "ActionHandle.h"
#include "Block.h"
#include "ConfigurationData.h"
#include "Situation.h"
#include "WorldModel.h"
#include "BlockScene.h"
#include "WorldState.h"

namespace {

const int OPP = BLOCKED_OPP;

AbsPosition at(float x, float y) { return AbsPosition(AbsCoordinates(x, y)); }

// A command the block must hand back untouched when it declines.
Command kick() {
  Command c;
  actionHandle.createCommand(DID_KICK, 50.0f, 10.0f, c);
  return c;
}

void expectKick(const Command& c, const char* what) {
  EXPECT_EQ(c.action, DID_KICK) << what;
  EXPECT_FLOAT_EQ(c.power, 50) << what;
  EXPECT_FLOAT_EQ(c.dir, 10) << what;
}

}  // namespace

TEST(BlockRun, APointOffTheFieldDeclines) {
  WorldState w;
  Block b;
  sweeperBlocksHolder(w, b, {0, 30}, 0, {10, 36});
  b.whenUpdate_ = 50;
  Command c = kick();
  EXPECT_FALSE(b.run(OPP, c, at(-10, 20)));
  expectKick(c, "off the field");
  EXPECT_EQ(b.whenUpdate_, 50);  // no re-planning ran
  EXPECT_NEAR(b.strategicPos_.y, 20, 1e-4);
  EXPECT_EQ(b.lastBlockType_, OPPONENT_OWNER);
  EXPECT_FLOAT_EQ(b.lastOppBody_, INFINIT);  // his body was not seen
}

TEST(BlockRun, NoOpponentToBlockLeavesTheCommand) {
  // Nobody is likely to the ball and the number names no opponent.
  WorldState w;
  w.cycle(100).number(3).self({-30, 0}).body(0).ball({-10, 0}).playOn();
  Block b;
  Command c = kick();
  EXPECT_FALSE(b.run(0, c, at(-30, 0)));
  expectKick(c, "no opponent");
  EXPECT_EQ(b.whenUpdate_, 100);  // the re-planning check ran
}

TEST(BlockRun, AFreshPlanMovesThePlayerAndClosesTheRun) {
  WorldState w;
  w.cycle(100).number(3).self({-30, 0}).body(0).playOn();
  blockedHolder(w, {-20, 0}, true, 180);
  Block b;
  Command c;
  ASSERT_TRUE(b.run(OPP, c, at(-30, 0)));
  EXPECT_EQ(b.getBlockOppNO(), OPP);
  EXPECT_EQ(b.whenUpdate_, 100);
  EXPECT_TRUE(b.ballWithOpponent_);
  EXPECT_FALSE(b.isOpponentCorner_);
  EXPECT_EQ(b.lastCommand_, c.action);
  EXPECT_FLOAT_EQ(b.lastOppBody_, 180);
  EXPECT_EQ(b.lastBlockType_, OPPONENT_OWNER);
  EXPECT_TRUE(configurationData.fieldRect.isWithin(b.blockPoint_));
}

// A kept plan only dashes for its point, here backwards to (-25, 0) behind
// me, unless the last planned move was a turn; the turn then goes on.
TEST(BlockRun, AKeptPlanDashesUnlessItWasTurning) {
  struct Case {
    Actions last;
    Actions action;
  };
  for (const Case& c : {Case{DID_DASH, DID_DASH}, Case{EMPTY, DID_DASH}, Case{DID_TURN, DID_TURN}}) {
    WorldState w;
    Block b;
    steadyPlan(w, b);
    b.lastCommand_ = c.last;
    Command cmd = kick();
    ASSERT_TRUE(b.run(OPP, cmd, at(-30, 0))) << c.last;
    EXPECT_EQ(cmd.action, c.action) << c.last;
    if (c.action == DID_DASH) {
      EXPECT_LT(cmd.power, 0) << c.last;
    }
    EXPECT_EQ(b.lastCommand_, c.action) << c.last;
    EXPECT_NEAR(b.blockPoint_.x, -25, 1e-4) << "the plan was kept";
  }
}

// A fresh plan's point behind me is backed onto from within 2 m; farther
// off, I turn for it. On his straight-back ray from his meeting point P
// (-20, 0), facing our goal, the plan's point is P.
TEST(BlockRun, AFreshPlanBacksOntoAPointWithinTwoMetres) {
  struct Case {
    float myX;
    Actions action;
  };
  for (const Case& c : {Case{-21.5f, DID_DASH}, Case{-21.9f, DID_DASH}, Case{-22.5f, DID_TURN}}) {
    WorldState w;
    w.cycle(100).number(3).self({c.myX, 0}).body(180).playOn();
    w.ball({-10, 10}).opponent(OPP, {-15, 5}).updated(SEE, 2);
    situation.mostProbOpponentToBall = OPP;
    situation.opponentInf[OPP].point = at(-20, 0);
    situation.opponentInf[OPP].cycles = 5;
    Block b;
    Command cmd = kick();
    ASSERT_TRUE(b.run(OPP, cmd, at(-30, 0))) << c.myX;
    EXPECT_NEAR(b.blockPoint_.x, -20, 1e-4) << c.myX;
    EXPECT_FALSE(b.isBack1_) << c.myX;
    EXPECT_EQ(cmd.action, c.action) << c.myX;
    if (c.action == DID_DASH) {
      EXPECT_LT(cmd.power, 0) << c.myX;
    }
  }
}

// A fresh plan that finds no point on the ray sends me back past him; far up
// the field and facing away, I may turn for that point at once.
TEST(BlockRun, AFreshPlanBackPastHimMayTurn) {
  WorldState w;
  Block b;
  sweeperBlocksHolder(w, b, {0, 5}, 0, {-20, 10});
  b.lastOppBody_ = INFINIT;
  Command cmd = kick();
  ASSERT_TRUE(b.run(OPP, cmd, at(-30, 0)));
  EXPECT_TRUE(b.isBack1_);
  EXPECT_LT(b.blockPoint_.x, 0);
  EXPECT_EQ(cmd.action, DID_TURN);

  // Deeper than he is but 20 m wide of him, the close play behind him is not
  // mine: the plan's point lies on his straight-back ray behind him, and I
  // turn for it from where I stand (both wings).
  for (float s : {1.0f, -1.0f}) {
    WorldState ws;
    Block wide;
    sweeperBlocksHolder(ws, wide, {-22, 30 * s}, 0, {-20, 10 * s});
    wide.lastOppBody_ = INFINIT;
    Command turn = kick();
    ASSERT_TRUE(wide.run(OPP, turn, at(-30, 0))) << s;
    EXPECT_NEAR(wide.blockPoint_.y, 10 * s, 1e-3) << s;
    EXPECT_LT(wide.blockPoint_.x, -20) << s;
    ASSERT_EQ(turn.action, DID_TURN) << s;
    const float toPoint = (wide.blockPoint_ - AbsPosition(AbsCoordinates(-22, 30 * s))).angle();
    EXPECT_NEAR(turn.dir, toPoint, 0.01) << s;
  }
}

TEST(BlockRun, ATacklingOpponentFreesTheBallForMe) {
  // He tackled two cycles ago and the ball is away from him: go for it.
  WorldState w;
  w.cycle(100).number(3).self({-30, 0}).body(90).ball({-10, 5}, {0.5f, 0}).playOn();
  w.opponent(OPP, {-20, 0}).tackled(2);
  situation.mostProbOpponentToBall = OPP;
  situation.opponentInf[OPP].point = at(-12, 4);
  situation.opponentInf[OPP].cycles = 3;
  situation.myInf.point = at(-14, 3);
  Block b;
  Command c;
  ASSERT_TRUE(b.run(OPP, c, at(-30, 0)));
  EXPECT_NEAR(b.blockPoint_.x, -14, 1e-4);
  EXPECT_NEAR(b.blockPoint_.y, 3, 1e-4);
  EXPECT_FALSE(b.isBack1_);
  EXPECT_EQ(c.action, DID_TURN);  // my body points away from it
}

TEST(BlockRun, NextToTheHolderTheDirectPlacementTakesOver) {
  // Within 4 of him: the planned block declines. On the straight-back ray
  // the player goes for his next position, dashing along his body.
  WorldState w;
  w.cycle(100).number(3).self({-22.5f, 0.3f}).body(0).playOn();
  blockedHolder(w, {-20, 0});
  Block b;
  b.lastOppBody_ = INFINIT;
  Command c;
  ASSERT_TRUE(b.run(OPP, c, at(-30, 0)));
  EXPECT_EQ(c.action, DID_DASH);
  EXPECT_GT(c.power, 0);
  EXPECT_EQ(b.whenUpdate_, 100);
}

TEST(BlockRun, CornerRuleForAWingDefender) {
  struct Case {
    const char* what;
    bool bodyKnown;
    bool corner;
    bool fresh = false;  // a block never run: his last body counts as 0
    float myBody = 180;
  };
  // Number 2 is the wing defender of the positive side. He holds the ball at
  // (-40, 20) running for our goal line; I am just inside him, facing the
  // same way.
  const Case cases[] = {
      {"his run is seen: cut it where he turns in", true, true},
      {"no body of his ever seen: the rule declines", false, false},
      // His run 0, leaned to -10: my body -35 is 25 off, the near bound, and
      // my line never meets his, so the cut is taken; the cut at -75 from P
      // lies behind me and the rule declines. Taken as 1 my body would be 26
      // off and the rule would step off his run.
      {"a fresh block without his body: his run taken as 0", false, false, true, -35},
  };
  for (const Case& c : cases) {
    WorldState w;
    w.cycle(100).number(2).self({-38, 18}).body(c.myBody).playOn();
    blockedHolder(w, {-40, 20}, c.bodyKnown, 180);
    Block b;
    if (!c.fresh) b.lastOppBody_ = INFINIT;
    Command cmd;
    ASSERT_TRUE(b.run(OPP, cmd, at(-35, 22))) << c.what;
    EXPECT_EQ(b.isOpponentCorner_, c.corner) << c.what;
    if (c.corner) {
      // Where my line y = 18 meets his cut at -75 degrees from P.
      EXPECT_NEAR(b.blockPoint_.y, 18, 0.05) << c.what;
      EXPECT_NEAR(b.blockPoint_.x, -39.46, 0.05) << c.what;
      EXPECT_EQ(cmd.action, DID_DASH) << c.what;
    }
  }
}

TEST(BlockRun, CornerRuleStandsOnPWhenHeRunsSquareDeep) {
  WorldState w;
  w.cycle(100).number(2).self({-45, 16}).body(180).playOn();
  blockedHolder(w, {-47, 20}, true, -90);
  Block b;
  b.blockOppNO_ = OPP;
  Command cmd;
  EXPECT_TRUE(b.cornerOfField(OPP, cmd, false));
  EXPECT_NEAR(b.blockPoint_.x, -47, 0.05);
  EXPECT_NEAR(b.blockPoint_.y, 20, 0.05);
  EXPECT_NE(cmd.action, EMPTY);
}

namespace {

// Number 2 at `me` blocks opponent OPP, who holds the ball at (-40, 20 s)
// (or (hisX, 20 s)) running for our goal line (body 180, or hisBody s); my
// strategic position is `home`.
void cornerScene(WorldState& w, Block& b, AbsCoordinates me, float body, float s,
                 AbsCoordinates home, float hisBody = 180, float hisX = -40) {
  w.cycle(100).number(2).self(me).body(body).playOn();
  blockedHolder(w, AbsCoordinates(hisX, 20 * s), true, hisBody * s);
  b.blockOppNO_ = OPP;
  b.strategicPos_ = at(static_cast<float>(home.x), static_cast<float>(home.y * s));
}

// My body facing T (-40, 17.5 s), 2.5 m inside him.
float facingInsideHim(AbsCoordinates me, float s) {
  return static_cast<float>((AbsPosition(AbsCoordinates(-40, 17.5f * s)) - AbsPosition(me)).angle());
}

// The corner rule run in that scene places me on a corner point, `point` on
// the +y wing mirrored for the other.
void expectCornerPoint(AbsCoordinates me, float body, float s, AbsCoordinates home,
                       AbsCoordinates point, float hisBody = 180, float hisX = -40) {
  WorldState w;
  Block b;
  cornerScene(w, b, me, body, s, home, hisBody, hisX);
  Command cmd;
  ASSERT_TRUE(b.cornerOfField(OPP, cmd, false));
  EXPECT_TRUE(b.isOpponentCorner_);
  EXPECT_NEAR(b.blockPoint_.x, point.x, 0.01);
  EXPECT_NEAR(b.blockPoint_.y, point.y * s, 0.01);
}

}  // namespace

// Not facing his run, on his side of the field: the block point is taken a
// step off his run, where he will be when I get inside him. He stands at P
// (-40, 20 s) with body 180; T = (-40, 17.5 s) is 2.5 m inside him and
// straight ahead of me. From rest my dashes carry 0.6, 1.44, 2.376, 3.350,
// 4.340, 5.336 m: 5 m to T, less 0.3, takes 6 of them, cut by a third to 4,
// so he is taken 3 dashes on, at (-42.376, 20 s), and the point lies 3 m from
// there. Facing 90 s his run (180, leant 10 away from me) is 80 off my body.
TEST(BlockRun, CornerPointAheadOnHisRunWhenNotFacingIt) {
  struct Case {
    const char* what;
    AbsCoordinates me;  // on the +y wing, mirrored for the other
    AbsCoordinates home;
    AbsCoordinates point;
    float hisBody = 180;
  };
  const Case cases[] = {
      // 180 - 10, then -90 - 180 off his run: at -100.
      {"away from home: square off his run", {-40, 12.5f}, {0, 0}, {-42.897f, 17.046f}},
      // Within 5 of home the offset leans 80 only: at -90.
      {"near home: less lean", {-40, 12.5f}, {-40, 15}, {-42.376f, 17}},
      {"home exactly 5 m off: less lean", {-40, 12.5f}, {-40, 17.5f}, {-42.376f, 17}},
      // His body at 170: his run 160, the offset -80 - 170 = 110 off it, so
      // at -90 from where his dashes along 170 take him, (-42.340, 20.413).
      {"near home: less lean, his run askew", {-40, 12.5f}, {-40, 15}, {-42.340f, 17.413f}, 170},
      // Away from home the offset is -90 - 170 = 100 off his run: at -100.
      {"away from home, his run askew", {-40, 12.5f}, {0, 0}, {-42.861f, 17.459f}, 170},
      // Behind P by more than 0.8: 45 towards the touch line, at -145. T is
      // 5.10 m off, still 6 dashes.
      {"behind P: towards the touch line", {-41, 12.5f}, {0, 0}, {-44.833f, 18.279f}},
      // T 0.8 m ahead takes one dash: he is taken a cycle on and, as the ball
      // rests by him, standing; the point 1 m off P at -100.
      {"one dash inside him: he stands", {-40, 16.7f}, {0, 0}, {-40.174f, 19.015f}},
  };
  for (const Case& c : cases) {
    for (float s : {1.0f, -1.0f}) {
      SCOPED_TRACE(testing::Message() << c.what << ", wing " << s);
      const AbsCoordinates me(c.me.x, c.me.y * s);
      expectCornerPoint(me, facingInsideHim(me, s), s, c.home, c.point, c.hisBody);
    }
  }
}

// The step off his run of the row "one dash inside him" above, (-40.174,
// 19.015 s), with a corner point kept from last cycle: the old point stays
// within 1.5 m of the new one while at least 0.5 m inside P's y.
TEST(BlockRun, CornerPointKeptWhenNearAndInside) {
  struct Case {
    float oldY;
    bool kept;
    bool wasCorner = true;  // the corner rule placed me last cycle too
  };
  // A point from another plan is never kept, however near.
  const Case cases[] = {{19.4f, true},  {19.5f, true},  {19.6f, false}, {17.6f, true},
                        {17.4f, false}, {19.4f, false, false}};
  for (const Case& c : cases) {
    for (float s : {1.0f, -1.0f}) {
      SCOPED_TRACE(testing::Message() << c.oldY << (c.wasCorner ? "" : ", another plan") << ", wing " << s);
      const AbsCoordinates me(-40, 16.7f * s);
      WorldState w;
      Block b;
      cornerScene(w, b, me, facingInsideHim(me, s), s, {0, 0});
      b.isOpponentCorner_ = c.wasCorner;
      b.blockPoint_ = at(-40.174f, c.oldY * s);
      Command cmd;
      ASSERT_TRUE(b.cornerOfField(OPP, cmd, false));
      EXPECT_NEAR(b.blockPoint_.x, -40.174, 0.01);
      EXPECT_NEAR(b.blockPoint_.y, (c.kept ? c.oldY : 19.015) * s, 0.01);
    }
  }
}

// The old point exactly 1.5 m straight inside the new one (to the last bit)
// is still near enough to keep.
TEST(BlockRun, CornerPointKeptAtExactlyTheKeepDistance) {
  for (float s : {1.0f, -1.0f}) {
    SCOPED_TRACE(testing::Message() << "wing " << s);
    const AbsCoordinates me(-40, 16.7f * s);
    AbsPosition fresh;
    {
      WorldState w;
      Block b;
      cornerScene(w, b, me, facingInsideHim(me, s), s, {0, 0});
      Command cmd;
      ASSERT_TRUE(b.cornerOfField(OPP, cmd, false));
      fresh = b.blockPoint_;
    }
    AbsPosition oldPoint = fresh;
    oldPoint.y = fresh.y - 1.5 * s;
    ASSERT_EQ(fresh.dist(oldPoint), 1.5f) << "premise";
    WorldState w;
    Block b;
    cornerScene(w, b, me, facingInsideHim(me, s), s, {0, 0});
    b.isOpponentCorner_ = true;
    b.blockPoint_ = oldPoint;
    Command cmd;
    ASSERT_TRUE(b.cornerOfField(OPP, cmd, false));
    EXPECT_EQ(b.blockPoint_.y, oldPoint.y);
  }
}

// Facing 20 off his run (180 leant 10 away from me) the cut is taken only
// while I reach his run no more than 3 cycles after him; 15 off, always. He
// stands at P (-40, 20 s); my body (150 s) meets his run along y 20 s.
TEST(BlockRun, CornerCutNearlyAlignedNeedsTheRace) {
  struct Case {
    const char* what;
    AbsCoordinates me;  // on the +y wing, mirrored for the other
    AbsCoordinates point;
    float body = 150;
  };
  const Case cases[] = {
      // His run at (-41.46, 20): 4 m, 5 dashes for me, 1.46 m, 2 for him:
      // 3 more, the most that still wins.
      // The cut at -75 from P meets my line 2 m on.
      {"5 cycles against 2, the bound: the cut", {-38, 18}, {-39.732f, 19}},
      // Facing 15 off his run the cut needs no race: my line meets his run
      // at (-41.43, 20), 7.1 m on, 8 cycles or more against his 2; the cut
      // at -75 from P meets my line at (-39.795, 19.236).
      {"15 off his run, the race lost: still the cut", {-35, 17}, {-39.795f, 19.236f}, 155},
      // His run at (-40.20, 20): 6 m, 7 dashes for me, within his reach. A
      // turn of 24 and 6 dashes to T (-40, 17.5), cut by a third to 5: he
      // is taken 4 dashes on, at (-43.35, 20), and the point lies 4 m off
      // at -100.
      {"7 cycles against 0: a step off his run", {-35, 17}, {-44.045f, 16.061f}},
  };
  for (const Case& c : cases) {
    for (float s : {1.0f, -1.0f}) {
      SCOPED_TRACE(testing::Message() << c.what << ", wing " << s);
      expectCornerPoint(AbsCoordinates(c.me.x, c.me.y * s), c.body * s, s, {0, 0}, c.point);
    }
  }
}

// Facing his run the cut inside him leaves P 75 off his run, and more
// steeply, at 60, once he is behind x -43. I stand 4 m ahead of him and 3 m
// inside, facing 170 s: his run of 180 leant 10 away from me.
TEST(BlockRun, CornerCutIsSteeperBehindX43) {
  struct Case {
    float hisX;
    AbsCoordinates point;
  } cases[] = {
      // My line meets the cut at -75 from P 3.406 m on.
      {-43, {-42.355f, 17.592f}},
      // And the cut at -60 2.564 m on.
      {-43.1f, {-41.625f, 17.445f}},
  };
  for (const Case& c : cases) {
    for (float s : {1.0f, -1.0f}) {
      SCOPED_TRACE(testing::Message() << "P at x " << c.hisX << ", wing " << s);
      expectCornerPoint(AbsCoordinates(c.hisX + 4, 17 * s), 170 * s, s, {0, 0}, c.point, 180, c.hisX);
    }
  }
}

TEST(BlockRun, CloseSeisBallTacklesTurnsOrDashesAlongHisLine) {
  struct Case {
    const char* what;
    AbsCoordinates me;
    float body;
    Actions action;
    float value;  // the tackle's power, the turn's moment or the dash's sign
  };
  // He holds the ball at (-20, 0) and faces along x.
  const Case cases[] = {
      {"the ball in reach", {-20.6f, 0}, 0, DID_TACKLE, 100},
      {"square to his line", {-20, 3}, 90, DID_TURN, -85},
      {"facing against his line, P behind", {-23, 3}, 180, DID_DASH, -1},
      // On his line within 10 degrees: no turn; beyond, a turn 5 degrees
      // past his line towards my side of P.
      {"10 off his line, P ahead", {-23, 3}, 10, DID_DASH, 1},
      {"10.5 off his line", {-23, 3}, 10.5f, DID_TURN, -5.5f},
      {"10 off against his line, P ahead", {-17, -3}, 170, DID_DASH, 1},
  };
  for (const Case& c : cases) {
    WorldState w;
    w.cycle(100).number(3).self(c.me).body(c.body).playOn();
    blockedHolder(w, {-20, 0}, true, 0);
    Block b;
    b.blockOppNO_ = OPP;
    b.state_ = 1;
    Command cmd;
    EXPECT_TRUE(b.runCloseSeisBall(cmd)) << c.what;
    EXPECT_EQ(cmd.action, c.action) << c.what;
    const float got = c.action == DID_TURN   ? cmd.dir
                      : c.action == DID_DASH ? (cmd.power < 0 ? -1.0f : 1.0f)
                                             : cmd.power;
    EXPECT_NEAR(got, c.value, 0.01) << c.what;
  }
}

TEST(BlockRun, TacklePowerByBodyAndZone) {
  struct Case {
    float body;
    char zone;
    float power;
  };
  const Case cases[] = {
      {45, 4, -100}, {45, 1, 100},   {45, 3, 100},  {-45, 3, -100},
      {-45, 4, 100}, {120, 1, -100}, {-120, 2, -100},
      // The bounds: 0 and 90 with the upper half, -90 with the lower; a
      // half degree past either side is behind.
      {0, 4, -100},  {0, 3, 100},    {90, 1, 100},  {90.5f, 1, -100},
      {-90, 1, 100}, {-90, 3, -100}, {-90.5f, 1, -100},
  };
  for (const Case& c : cases) {
    WorldState w;
    w.cycle(100).number(3).self({-20, 0}).body(c.body).playOn();
    // The ball half a metre straight ahead of my body.
    const AbsPosition ahead = AbsPosition(at(-20, 0) + RelCoordinates(0.5f, c.body).polarToCartesian());
    w.ball(ahead);
    Block b;
    b.state_ = c.zone;
    Command cmd;
    ASSERT_TRUE(b.useTackle(cmd)) << c.body << " " << int(c.zone);
    EXPECT_EQ(cmd.action, DID_TACKLE);
    EXPECT_FLOAT_EQ(cmd.power, c.power) << c.body << " " << int(c.zone);
  }
}

TEST(BlockRun, NoTackleWithoutAGoodChance) {
  struct Case {
    const char* what;
    AbsCoordinates ball;
    int seenAgo;
  };
  const Case cases[] = {
      {"ball not seen this cycle", {-19.5f, 0}, 1},
      {"ball beyond reach", {-17.4f, 0}, 0},
      {"ball beside me", {-20, 1.4f}, 0},
  };
  for (const Case& c : cases) {
    WorldState w;
    w.cycle(100).number(3).self({-20, 0}).body(0).playOn();
    w.ball(c.ball).seen(c.seenAgo);
    Block b;
    Command cmd = kick();
    EXPECT_FALSE(b.useTackle(cmd)) << c.what;
    expectKick(cmd, c.what);
  }
}

// The ball must be nearer than 2.5 m by its stored relative distance, as
// the last see left it; a teammate's message that has moved the ball since
// does not bring it into reach. The ball is heard 0.5 m ahead of my body.
TEST(BlockRun, TheTackleWantsTheBallSeenNearerThanTwoAndAHalfMetres) {
  struct Case {
    float seen;
    bool tackles;
  };
  for (const Case& c : {Case{2.4f, true}, Case{2.5f, false}}) {
    WorldState w;
    w.cycle(100).number(3).self({-20, 0}).body(0).playOn().ball({-19.5f, 0});
    ballLastSeenAt(c.seen);
    Block b;
    b.state_ = 1;
    Command cmd = kick();
    EXPECT_EQ(b.useTackle(cmd), c.tackles) << c.seen;
    EXPECT_EQ(cmd.action, c.tackles ? DID_TACKLE : DID_KICK) << c.seen;
  }
}

TEST(BlockRun, DirectPlacementsDeclineANumberWithoutAnOpponent) {
  for (bool goalie : {false, true}) {
    for (char no : {0, 12, -1}) {
      WorldState w;
      w.cycle(100).number(goalie ? 1 : 3).self({-45, 0}).body(0).playOn();
      if (goalie) w.goalie();
      blockedHolder(w, {-40, 0});
      Block b;
      Command cmd = kick();
      EXPECT_FALSE(goalie ? b.runSeisBallGoalie(no, cmd) : b.runSeisBall(no, cmd)) << int(no);
      expectKick(cmd, goalie ? "goalkeeper" : "field player");
    }
  }
}

namespace {

// The direct placement's point, asked of the block without the run.
struct PlacementProbe : Block {
  using Block::seisBallPoint;
};

}  // namespace

TEST(BlockRun, DirectPlacementNextToTheHolder) {
  // Our sweeper beside a holder at P: the first rule that gives a point.
  struct Case {
    const char* what;
    AbsCoordinates P;
    float hisBody;  // INFINIT: unseen, his record keeping a body of 0
    AbsCoordinates me;
    float body;
    AbsCoordinates point;
  };
  const Case cases[] = {
      // In front of a holder facing up the field (the ray is square, 90):
      // my body line crosses his run at (-19.5, 0), a cycle away and within
      // his reach, else his next position.
      {"in front: where my line crosses his run", {-20, 0}, 0, {-19.5f, 1}, -90, {-19.5f, 0}},
      {"in front: the crossing out of his reach", {-20, 0}, 0, {-18, 1}, -90, {-20, 0}},
      // On his body line 3 m in front of him (too far for the front rule
      // with a ray back to goal): far from our goal, his next position...
      {"on his body line, far from goal", {-20, 0}, 180, {-23, 0.5f}, -90, {-20, 0}},
      // ...deep in front of goal where the ray meets my body line, (-43, 0):
      // reached at once against his 4 raised to 5.
      {"on his body line in front of goal", {-40, 0}, 180, {-43, 0.5f}, -90, {-43, 0}},
      // Nearer him my body line meets the ray at (-41.5, 0), 1.5 m ahead of
      // him: his 2 cycles stay 2 when raised, and my 3 dashes, one more,
      // still make it mine...
      {"on his body line in front of goal, a cycle behind him", {-40, 0}, 180, {-43.5f, 0.8f},
       -21.801409f, {-41.5f, 0}},
      // ...but 4, two more, do not: I stand on the ray, so his next position.
      {"on his body line in front of goal, two cycles behind him", {-40, 0}, 180, {-44.5f, 1},
       -18.434949f, {-40, 0}},
      // My body line misses the ray: on the ray, his next position.
      {"on his body line in front of goal, my line away", {-40, 0}, 180, {-43, 0.5f}, 90, {-40, 0}},
      // Behind him at P by the corner of our goal area: his next position.
      {"at P by the corner of the goal area", {-45, 15}, 180, {-44.5f, 15.5f}, 0, {-45, 15}},
      {"at P by the corner of the goal area, -y", {-45, -15}, 180, {-44.5f, -15.5f}, 0, {-45, -15}},
      // Inside him deep in our half, ahead of P: the steep way back at -80
      // from P meets my body line at (-39.47, 7)...
      {"inside him: across his way", {-40, 10}, INFINIT, {-38, 7}, 180, {-39.471f, 7}},
      // ...or, my body line away from it, straight back to the ray at
      // (-43.75, 7): 6 dashes against his 6 raised to 8.
      {"inside him: straight back to the ray", {-40, 10}, INFINIT, {-38, 7}, 0, {-43.75f, 7}},
      // On the deep bound x -36 the same: across at (-35.47, 7).
      {"inside him on the deep bound: across his way", {-36, 10}, INFINIT, {-34, 7}, 180,
       {-35.471f, 7}},
      // Nearer him, but still too far for the front rule.
      {"inside him, nearer: across his way", {-40, 10}, INFINIT, {-38.5f, 7.5f}, 180,
       {-39.559f, 7.5f}},
      // Inside him but deeper than he is: no cutting across. The foot of
      // my position on the ray to our goal, (-42.68, 7.85), 1.1 m from me
      // and 3.4 m from him, is raced and mine.
      {"inside him, deeper than he is: the foot on the ray", {-40, 10}, INFINIT, {-42, 7}, 180,
       {-42.683f, 7.854f}},
      {"inside him, level with him in x: the foot on the ray", {-40, 10}, INFINIT, {-40, 7}, 180,
       {-41.463f, 8.829f}},
      // Half a metre from that crossing by our goal line: P itself; 1.47 m
      // from it the crossing, as short of the goal line's bound -45.
      {"inside him by the goal line", {-45.5f, 10}, INFINIT, {-44.7f, 7}, 180, {-45.5f, 10}},
      {"inside him by the goal line, the crossing farther", {-45.5f, 10}, INFINIT, {-43.5f, 7}, 180,
       {-44.971f, 7}},
      {"inside him short of the goal line's bound", {-44, 10}, INFINIT, {-43.2f, 7}, 180,
       {-43.471f, 7}},
      // On the bound x -45, the crossing (-44.47, 7) 0.27 ahead of me: P.
      {"inside him on the goal line's bound", {-45, 10}, INFINIT, {-44.2f, 7}, 180, {-45, 10}},
      // Half a metre nearer our goal the steep way crosses y 7 behind me:
      // straight back to the ray at (-47.25, 7), my 3 cycles against his 5
      // raised to 6, before the foot on the ray is raced.
      {"inside him by the goal line, the steep way behind me", {-45, 10}, INFINIT, {-44.7f, 7}, 180,
       {-47.25f, 7}},
      // Inside him as he runs for our goal line, my body away: the ray at
      // (-45.83, 8.9), 1.38 from him, is a tie, 4 cycles each (his 3 raised),
      // and a tie is mine. (Lost, nothing else would be: his run is parallel
      // to my way back.)
      {"inside him as he runs for our goal line: a tie at the ray", {-45, 10}, 180, {-42.4f, 8.9f},
       0, {-45.825f, 8.9f}},
      // He is first to the ray at (-42.5, 8): his 4 cycles raised to 5
      // against my 6. Nothing else is mine, so the last resort: his all-out
      // dash along his last known body direction, 0.6 up the field.
      {"inside him, he is first to the ray: his dash", {-40, 10}, INFINIT, {-37, 8}, 0,
       {-39.4f, 10}},
      // Away from our goal his block ray runs from P to the middle of our
      // goal, (-52.5, 0). Facing up, my line crosses his body line at
      // (-33, 10), where he is first; the foot of my next position on the
      // block ray, (-34.36, 8.06), is mine.
      {"raced: the foot on the block ray", {-30, 10}, 180, {-33, 5}, 90, {-34.361f, 8.062f}},
      // Facing down, I reach the crossing (-35, 10) far sooner than he does,
      // but he is sooner at the foot (-33.43, 8.47): the point he needs
      // least to reach wins.
      {"raced: the one he reaches soonest", {-30, 10}, 180, {-35, 12}, -90, {-33.433f, 8.474f}},
      // Facing down at -45 my line crosses his run at (-32, 10), 2 m
      // straight ahead of him and 2.83 m ahead of me: my 3 cycles against
      // his 3 raised to 4. The foot (-32.60, 8.85) on the block ray lies 24
      // degrees off his body and costs him a turn more: the crossing wins.
      {"raced: where my line crosses his run", {-30, 10}, 180, {-34, 12}, -45, {-32, 10}},
      // Facing up the field, 8 m outside his run, my line never meets it;
      // the foot of my position on it, (-36, 10 s), is 6 m ahead of him: 7
      // dashes (5.336 m after 6) raised to 9. Mine is a turn and 9 dashes
      // for 7.5 m (7.33 after 8), 10: one cycle behind him still counts...
      {"raced: the foot on his run, a cycle behind him", {-30, 10}, 180, {-36, 18}, 0, {-36, 10}},
      {"raced: the foot on his run, a cycle behind him, -y", {-30, -10}, 180, {-36, -18}, 0,
       {-36, -10}},
      // ...a metre further out, 10 dashes and the turn, 11, two cycles do
      // not: nothing else is mine, and beside our goal at y 7 s is left.
      {"raced: the foot on his run, two cycles behind him", {-30, 10}, 180, {-36, 19}, 0, {-51, 7}},
      {"raced: the foot on his run, two cycles behind him, -y", {-30, -10}, 180, {-36, -19}, 0,
       {-51, -7}},
      // Level with P by our goal, 3 inside him: the plan's own search steps
      // onto the ray (here straight back, 180) a quarter of the gap from P.
      {"level with P by our goal: a quarter of the gap along the ray", {-45, 6}, INFINIT,
       {-44.8f, 3}, 0, {-45.75f, 6}},
      // Behind him as he runs back at -170, the ray 180 parallel to my way
      // back: my way back meets his run at (-29.07, 0.4), 9.21 along it.
      // My 11 cycles against his 10 raised to 13 is mine, a tie too...
      {"behind him, straight back to his run", {-20, 2}, -170, {-19.6f, 0.4f}, 90,
       {-29.074f, 0.4f}},
      {"behind him, straight back to his run: a tie", {-20, 2}, -170, {-17.7f, 0.4f}, 90,
       {-29.074f, 0.4f}},
      // ...one cycle more is his: the last resort, beside our goal at y 7.
      {"behind him, too far back to his run", {-20, 2}, -170, {-16.6f, 0.4f}, 90, {-51, 7}},
      // Beside him with nothing else: his all-out dash would end 0.22 from
      // my next position, so P itself...
      {"last resort: his dash ends by me", {-40, 3}, INFINIT, {-39.3f, 3.2f}, 0, {-40, 3}},
      // His dash ends at (-39.4, 3 s): P while it ends within 0.3 of me.
      {"last resort: his dash ends 0.25 from me", {-40, 3}, INFINIT, {-39.4f, 3.25f}, 0, {-40, 3}},
      {"last resort: his dash ends 0.25 from me, -y", {-40, -3}, INFINIT, {-39.4f, -3.25f}, 0,
       {-40, -3}},
      {"last resort: his dash ends 0.35 from me", {-40, 3}, INFINIT, {-39.4f, 3.35f}, 0,
       {-39.4f, 3}},
      {"last resort: his dash ends 0.35 from me, -y", {-40, -3}, INFINIT, {-39.4f, -3.35f}, 0,
       {-39.4f, -3}},
      // ...and 2 m outside him, his dash. My way back runs parallel to the
      // ray (180): however their directions round, they do not meet.
      {"last resort: his dash, my way back parallel to the ray", {-40, 3}, INFINIT, {-39.5f, 5}, 0,
       {-39.4f, 3}},
      // The last resort. Ahead of him, my way back meets his way to the
      // centre spot at (-10, 5).
      {"last resort: across his way to the centre", {-20, 10}, 180, {-5, 5}, 90, {-10, 5}},
      // Less than a metre from the centre spot his way there still has a
      // direction: on past the spot it meets my way back at (4.4, -4.4).
      {"last resort: across his way past the centre", {-0.6f, 0.6f}, 180, {14.4f, -4.4f}, 90,
       {4.4f, -4.4f}},
      // Just behind him my way back misses his way to the centre spot:
      // beside our goal at y 7.
      {"last resort: beside our goal", {-30, 10}, INFINIT, {-31, 13}, 0, {-51, 7}},
      // Behind him deep on the wing, wider than he is: beside our goal at
      // half his height.
      {"last resort: behind him on the wing", {-40, 20}, 180, {-30, 25}, 0, {-51, 10}},
      // Not deep on the bound x -32, nothing else: his all-out dash.
      {"last resort: behind him on the wing at x -32", {-32, 20}, 180, {-22, 25}, 0, {-32.6f, 20}},
      // Behind him near the middle, inside him: on our goal line at my
      // height.
      {"last resort: behind him inside", {-40, 6}, 180, {-38, 5.5f}, 0, {-51, 5.5f}},
      // By the corner of our goal area (x from -43 down, |y| above 11) P
      // counts only within a metre of it. 10 m off, the last resort:
      // beside our goal at half his height (both wings).
      {"by the corner of the goal area but far from P", {-45, 20}, 180, {-35, 25}, 0, {-51, 10}},
      {"by the corner of the goal area but far from P, -y", {-45, -20}, 180, {-35, -25}, 0,
       {-51, -10}},
      {"at P on the corner's x bound", {-43, 15}, 180, {-42.5f, 15.5f}, 0, {-43, 15}},
      // At P just outside the corner: on past the rule. Beside our goal at
      // half his height; level with the corner, his all-out dash, 0.6 on.
      {"at P just in front of the corner", {-42.5f, 15}, 180, {-42, 15.5f}, 0, {-51, 7.5f}},
      {"at P level with the corner", {-45, 11}, 180, {-44.5f, 11.5f}, 0, {-45.6f, 11}},
      // With a ray back towards our goal the front rule needs me within 1.5
      // of P and the ball (0.3 ahead of P here) at y 6.5 or more, signed, or
      // at x -32 or more. He runs at our goal (180) and I stand 0.9 deeper,
      // on his body line: the front rule gives where my line crosses his
      // run, 0.9 from him; past it his body line gives his next position.
      {"front rule: the ball at y 6.5", {-34, 6.5f}, 180, {-34.9f, 6.6f}, -90, {-34.9f, 6.5f}},
      {"front rule: the ball at y 6.4", {-34, 6.4f}, 180, {-34.9f, 6.5f}, -90, {-34, 6.4f}},
      {"front rule: the ball at y -6.5", {-34, -6.5f}, 180, {-34.9f, -6.6f}, 90, {-34, -6.5f}},
      {"front rule: the ball at x -32", {-32.3f, 3}, 180, {-33.2f, 3.1f}, -90, {-33.2f, 3}},
      {"front rule: the ball at x -32.2", {-32.5f, 3}, 180, {-33.4f, 3.1f}, -90, {-32.5f, 3}},
  };
  for (const Case& c : cases) {
    WorldState w;
    w.cycle(100).number(3).self(c.me).body(c.body).playOn();
    blockedHolder(w, c.P, c.hisBody != INFINIT, c.hisBody != INFINIT ? c.hisBody : 0);
    PlacementProbe b;
    b.blockOppNO_ = OPP;
    b.lastOppBody_ = INFINIT;
    b.initParam(false);  // as the placement itself starts
    const AbsPosition P = b.getImportantPoint();
    ASSERT_EQ(P.dist(AbsPosition(c.P)), 0) << c.what;
    const AbsPosition B = b.seisBallPoint(P, AbsPosition(c.me));
    EXPECT_NEAR(B.x, c.point.x, 0.01) << c.what;
    EXPECT_NEAR(B.y, c.point.y, 0.01) << c.what;
  }
  // A ball he runs onto, rolling ahead of him away from P: its next
  // position when P lies strictly between it and me in y, else his next
  // position (I am more than a metre from P, so the ball is not mine to take
  // at once). Written for a ball rolling to -y, mirrored for +y.
  struct RunOnto {
    AbsCoordinates me;
    AbsCoordinates point;
  };
  const RunOnto runs[] = {
      {{-19.5f, 1}, {-20, -2}}, {{-19.5f, -1}, {-20, 0}},
      {{-18.9f, 0}, {-20, 0}},  // level with him
  };
  for (const RunOnto& r : runs) {
    for (float s : {1.0f, -1.0f}) {
      WorldState w;
      const AbsCoordinates me(static_cast<float>(r.me.x), static_cast<float>(r.me.y * s));
      w.cycle(100).number(3).self(me).body(-90 * s).playOn();
      w.ball({-20, -1.5f * s}, {0, -0.5f * s}).opponent(OPP, {-20, 0}).body(-90 * s);
      situation.mostProbOpponentToBall = OPP;
      situation.opponentInf[OPP].cycles = 0;
      PlacementProbe b;
      b.blockOppNO_ = OPP;
      b.lastOppBody_ = INFINIT;
      const AbsPosition P = b.getImportantPoint();
      ASSERT_EQ(P.dist(at(-20, 0)), 0);
      const AbsPosition B = b.seisBallPoint(P, AbsPosition(me));
      EXPECT_NEAR(B.x, r.point.x, 0.01) << me.y;
      EXPECT_NEAR(B.y, r.point.y * s, 0.01) << me.y;
    }
  }
  // The ball rolls on along his run (body 0), level with him in y, and I
  // stand just in front of him on either side, my body line parallel to his
  // run: P is not between us in y, so his next position.
  for (float y : {1.2f, -1.2f}) {
    WorldState w;
    w.cycle(100).number(3).self({-19.5f, y}).body(0).playOn();
    w.ball({-19.2f, 0}, {1.2f, 0}).opponent(OPP, {-20, 0}).body(0);
    PlacementProbe b;
    b.blockOppNO_ = OPP;
    b.lastOppBody_ = INFINIT;
    const AbsPosition P = b.getImportantPoint();
    float hisBody = 0;
    ASSERT_TRUE(b.ballWontKick(hisBody)) << "premise: he runs onto it";
    const AbsPosition B = b.seisBallPoint(P, AbsPosition(AbsCoordinates(-19.5f, y)));
    EXPECT_NEAR(B.x, -20, 0.01) << y;
    EXPECT_NEAR(B.y, 0, 0.01) << y;
  }
}

TEST(BlockRun, GoalkeepersDirectPlacementOnTheRay) {
  // On the ray from P to his point, ahead of P: the block point is P.
  WorldState w;
  w.cycle(100).number(1).goalie().self({-48, 0}).body(0).playOn();
  blockedHolder(w, {-40, 0});
  Block b;
  b.defensivePositionForGoalie_ = at(-50, 0);
  Command cmd;
  EXPECT_TRUE(b.runSeisBallGoalie(OPP, cmd));
  EXPECT_NEAR(b.blockPoint_.x, -40, 0.05);
  EXPECT_NEAR(b.blockPoint_.y, 0, 0.05);
  EXPECT_EQ(cmd.action, DID_DASH);
  EXPECT_EQ(b.blockType1_, BT1_GO_TO_IMPORTANT_POINT);
}

// He runs at our goal onto the ball rolling ahead of him; I, the keeper,
// stand within 2.5 m of P facing nearly as he does: my body less than 10
// off his, a plain difference (175 and 170.5; 170 is not). Not more than a
// metre behind P in x, my point is where my body line meets the block ray;
// farther ahead of him, or not aligned, the block ray's own search decides.
TEST(BlockRun, GoalkeeperAlignedWithARunnerOntoTheBallMeetsTheRayAlongHisBody) {
  const struct {
    float myX, body;
    bool alongBody;
  } cases[] = {{-46.5f, 175, true}, {-45.2f, 175, false}, {-46.5f, 170.5f, true}, {-46.5f, 170, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.myX << " body " << c.body);
    const AbsCoordinates me(c.myX, -1.5f);
    WorldState w;
    w.cycle(100).number(1).goalie().self(me).body(c.body).playOn();
    w.ball({-47.2f, 0}, {-0.5f, 0});
    w.opponent(OPP, {-46, 0}).body(180).vel({-0.3f, 0});
    situation.mostProbOpponentToBall = OPP;
    situation.opponentInf[OPP].cycles = 0;
    Block b;
    b.defensivePositionForGoalie_ = at(-50, 0);
    Command cmd;
    ASSERT_TRUE(b.runSeisBallGoalie(OPP, cmd));
    ASSERT_NEAR(b.getImportantPoint().x, -46.3, 1e-3) << "premise: P is his next place";
    AbsPosition X;
    ASSERT_TRUE(b.getBlockRay(1).intersection(Ray(AbsPosition(me), c.body), X)) << "premise";
    EXPECT_EQ(b.blockPoint_.dist(X) < 1e-3, c.alongBody) << b.blockPoint_.x;
  }
}

// The keeper's direct placement keeps to the field. The opponent it is
// handed (not the one the run checked) holds the ball by our goal line, the
// keeper's ray running from him to the keeper's point (-50, 0); standing on
// that ray the keeper's point is P itself, taken on the field and refused
// behind our goal line, where no other point is found.
TEST(BlockRun, GoalkeepersDirectPlacementStaysOnTheField) {
  struct Case {
    float hisX;
    bool found;
  };
  for (const Case& c : {Case{-52, true}, Case{-53, false}}) {
    for (float s : {1.0f, -1.0f}) {
      SCOPED_TRACE(testing::Message() << "he is at x " << c.hisX << ", wing " << s);
      WorldState w;
      w.cycle(100).number(1).goalie().self({-50, 0.2f * s}).body(0).playOn();
      blockedHolder(w, {c.hisX, 0});
      Block b;
      b.defensivePositionForGoalie_ = at(-50, 0);
      Command cmd = kick();
      EXPECT_EQ(b.runSeisBallGoalie(OPP, cmd), c.found);
      if (c.found) {
        EXPECT_NEAR(b.blockPoint_.x, c.hisX, 1e-4);
        EXPECT_NEAR(b.blockPoint_.y, 0, 1e-4);
        EXPECT_NE(cmd.action, DID_KICK);
      } else {
        expectKick(cmd, "behind our goal line");
      }
    }
  }
}

TEST(BlockRun, NearOpponentRunsAlongHisWayToOurNearPost) {
  struct Case {
    const char* what;
    AbsCoordinates me;
    float body;
    bool result;
    Actions action;
  };
  // He holds the ball at (-20, 0), body unknown: taken to run for (-52.5, 7).
  const Case cases[] = {
      {"ahead of him, facing away from his run", {-15, -3}, 0, true, DID_TURN},
      {"ahead of him, along his run", {-15, -3}, 170, true, DID_DASH},
      {"behind the side ray", {-30, -3}, 170, false, DID_KICK},
  };
  for (const Case& c : cases) {
    WorldState w;
    Block b;
    sweeperBlocksHolder(w, b, c.me, c.body, {-20, 0});
    Command cmd = kick();
    EXPECT_EQ(b.runNearOpponent(OPP, at(-25, 0), cmd), c.result) << c.what;
    EXPECT_EQ(cmd.action, c.action) << c.what;
    if (c.action == DID_TURN) {
      EXPECT_NEAR(cmd.dir, 167.9, 0.2) << c.what;
    }
  }
  {
    WorldState w;
    w.cycle(100).number(3).self({-15, -3}).body(0).playOn();
    blockedHolder(w, {-20, 0});
    Block b;
    Command cmd = kick();
    EXPECT_FALSE(b.runNearOpponent(0, at(-25, 0), cmd));
    expectKick(cmd, "no opponent");
  }
  // His body seen along -x, me at rest beside his run on either side: up to
  // 20 degrees off his way I dash, beyond it I turn onto it.
  struct Aligned {
    float side, body;
    Actions action;
    float turn;
  };
  const Aligned aligned[] = {
      {-1, 160, DID_DASH, 0}, {-1, -160, DID_DASH, 0}, {-1, 159, DID_TURN, 21},
      {-1, -159, DID_TURN, -21}, {1, 160, DID_DASH, 0}, {1, -160, DID_DASH, 0},
      {1, 159, DID_TURN, 21},   {1, -159, DID_TURN, -21},
  };
  for (const Aligned& c : aligned) {
    SCOPED_TRACE(testing::Message() << "side " << c.side << ", body " << c.body);
    WorldState w;
    w.cycle(100).number(3).self({-15, 3 * c.side}).body(c.body).playOn();
    blockedHolder(w, {-20, 0}, true, 180);
    Block b;
    b.blockOppNO_ = OPP;
    Command cmd = kick();
    EXPECT_TRUE(b.runNearOpponent(OPP, at(-25, 3 * c.side), cmd));
    EXPECT_EQ(cmd.action, c.action);
    if (c.action == DID_TURN) {
      EXPECT_NEAR(cmd.dir, c.turn, 0.01);
    }
  }
}

// Close play behind him is for a ball at his feet. Here the ball lies free
// 3 m ahead of him and 2.24 m from our keeper, who blocks at it: his plan
// meets the block ray from the ball along his body line (x -44), and facing
// away from that point he backs up for it. Both wings.
TEST(BlockRun, AFreeBallNearTheKeeperIsNoCloseDuel) {
  for (float s : {1.0f, -1.0f}) {
    WorldState w;
    w.cycle(100).number(1).goalie().self({-44, 4 * s}).body(-90 * s).playOn();
    w.ball({-42, 5 * s}).opponent(OPP, {-45, 5 * s}).body(0);
    situation.mostProbOpponentToBall = OPP;
    situation.opponentInf[OPP].point = at(-44.5f, 5 * s);
    situation.opponentInf[OPP].cycles = 0;
    Block b;
    b.lastOppBody_ = INFINIT;
    Command cmd = kick();
    ASSERT_TRUE(b.run(OPP, cmd, at(-50, 0))) << s;
    ASSERT_EQ(b.getImportantPoint().dist(at(-42, 5 * s)), 0) << "premise " << s;
    EXPECT_FALSE(b.isBack1_) << s;
    EXPECT_EQ(b.whenUpdate_, 100) << s;
    EXPECT_NEAR(b.blockPoint_.x, -44, 1e-3) << s;
    EXPECT_NEAR(Line(b.blockRay_).dist(b.blockPoint_), 0, 1e-3) << s;
    EXPECT_GT(b.blockPoint_.y * s, 5) << s;
    EXPECT_EQ(cmd.action, DID_DASH) << s;
    EXPECT_LT(cmd.power, 0) << s;
  }
}
