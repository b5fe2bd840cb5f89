// Re-planning the block: the triggers, the back state of a player working
// round the opponent, and the races that tell a lost block.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "Block.h"
#include "ConfigurationData.h"
#include "Situation.h"
#include "Utility.h"
#include "WorldModel.h"
#include "BlockScene.h"
#include "WorldState.h"

namespace {

const int OPP = BLOCKED_OPP;
const int OTHER = 5;

AbsPosition at(float x, float y) { return AbsPosition(AbsCoordinates(x, y)); }

}  // namespace

TEST(BlockReplan, TriggersOfANewPlan) {
  struct Case {
    const char* what;
    std::function<void(WorldState&, Block&)> change;
    char oppNO;
    bool replan;
  };
  const Case cases[] = {
      {"the plan still fits", [](WorldState&, Block&) {}, OPP, false},
      {"the block paused a cycle", [](WorldState&, Block& b) { b.whenUpdate_ = 98; }, OPP, true},
      {"drop_ball and play_on in one step",
       [](WorldState&, Block&) {
         situation.setPlayMode(PM_DROP_BALL);
         situation.setPlayMode(PM_PLAY_ON);
       },
       OPP, true},
      {"a drop ball already re-planned for",
       [](WorldState&, Block& b) {
         situation.setPlayMode(PM_DROP_BALL);
         situation.setPlayMode(PM_PLAY_ON);
         b.dropsReplanned_.seen = situation.dropsHeard;
       },
       OPP, false},
      {"another opponent, both seen",
       [](WorldState& w, Block&) { w.opponent(OTHER, {-15, 5}).updated(SEE, 3); }, OTHER, true},
      {"another opponent, the stored one only heard",
       [](WorldState& w, Block& b) {
         w.opponent(OTHER, {-15, 5}).updated(SEE, 3);
         b.oppNoUpdateType_ = HEAR;
       },
       OTHER, false},
      {"the free ball's point moved",
       [](WorldState&, Block& b) {
         b.ballWithOpponent_ = false;
         b.lastImportantPoint_ = at(-17, 0);
       },
       OPP, true},
      {"the free ball's point moved less than 2",
       [](WorldState&, Block& b) {
         b.ballWithOpponent_ = false;
         b.lastImportantPoint_ = at(-18.5f, 0);
       },
       OPP, false},
      {"the ray turned across 90", [](WorldState&, Block& b) { b.blockRay_ = Ray(at(-20, 0), 0.0f); },
       OPP, true},
      // Square (90) still points to their side; just past it, to ours.
      {"the old ray square", [](WorldState&, Block& b) { b.blockRay_ = Ray(at(-20, 0), 90.0f); },
       OPP, true},
      {"the old ray just past square", [](WorldState&, Block& b) { b.blockRay_ = Ray(at(-20, 0), 90.5f); },
       OPP, false},
      {"the old ray just past square, -y",
       [](WorldState&, Block& b) { b.blockRay_ = Ray(at(-20, 0), -90.5f); }, OPP, false},
      {"the ball ahead on my body line, away from him",
       [](WorldState& w, Block&) {
         w.self({-30, 0}).body(0);
         w.ball({-22, 0});
       },
       OPP, true},
      // Within 5 m of him, facing away from him, only a change of possession
      // counts; from 5 m on standing on his body line does too.
      {"near him, facing away: he wins the ball",
       [](WorldState& w, Block& b) {
         w.self({-23, 0}).body(180);
         b.ballWithOpponent_ = false;
       },
       OPP, true},
      {"4.9 m from him, facing away on his body line",
       [](WorldState& w, Block&) {
         w.self({-24.9f, 0}).body(180);
         blockedHolder(w, {-20, 0}, true, 180);
       },
       OPP, false},
      {"5 m from him, facing away on his body line",
       [](WorldState& w, Block&) {
         w.self({-25, 0}).body(180);
         blockedHolder(w, {-20, 0}, true, 180);
       },
       OPP, true},
      {"the plan's point off the new ray",
       [](WorldState&, Block& b) { b.blockPoint_ = at(-25, 4); }, OPP, true},
      // Off the ray but within a metre of P the point is as good as P.
      {"the plan's point off the new ray, 0.71 from P",
       [](WorldState&, Block& b) { b.blockPoint_ = at(-20.5f, 0.5f); }, OPP, false},
      {"the plan's point off the new ray, 0.71 from P, -y",
       [](WorldState&, Block& b) { b.blockPoint_ = at(-20.5f, -0.5f); }, OPP, false},
      {"the plan's point off the new ray, 1.41 from P",
       [](WorldState&, Block& b) { b.blockPoint_ = at(-21, 1); }, OPP, true},
      {"the plan's point off the new ray, 1.41 from P, -y",
       [](WorldState&, Block& b) { b.blockPoint_ = at(-21, -1); }, OPP, true},
      {"at the plan's point with the body off the ray",
       [](WorldState& w, Block&) { w.self({-25, 0}).body(90); }, OPP, true},
      // The point counts as reached up to a metre from it.
      {"a metre from the plan's point with the body off the ray",
       [](WorldState& w, Block&) { w.self({-26, 0}).body(90); }, OPP, true},
      {"1.1 m from the plan's point with the body off the ray",
       [](WorldState& w, Block&) { w.self({-26.1f, 0}).body(90); }, OPP, false},
  };
  for (const Case& c : cases) {
    WorldState w;
    Block b;
    steadyPlan(w, b);
    c.change(w, b);
    EXPECT_EQ(b.isNecessaryUpdate(c.oppNO), c.replan) << c.what;
    // Whatever the answer, the plan's per-cycle state is fresh.
    EXPECT_EQ(b.getBlockOppNO(), c.oppNO) << c.what;
    EXPECT_EQ(b.whenUpdate_, 100) << c.what;
    EXPECT_EQ(b.backState_, 0) << c.what;
    EXPECT_FALSE(b.isBack1_) << c.what;
  }
}

// By our goal line below the goal the new ray to the goal centre leans just
// past square (90.29 degrees): an old ray at 100 lies on the same side of
// square, one at 89.5 does not.
TEST(BlockReplan, ARayJustPastSquareHasNotTurnedAcross) {
  struct Case {
    float oldAngle;
    bool replan;
  };
  for (const Case& c : {Case{100, false}, Case{89.5f, true}}) {
    WorldState w;
    w.cycle(100).number(3).self({-52.45f, -10}).body(90).playOn();
    blockedHolder(w, {-52.4f, -20});
    Block b;
    b.blockOppNO_ = OPP;
    b.oppNoUpdateType_ = SEE;
    b.ballWithOpponent_ = true;
    b.whenUpdate_ = 99;
    b.lastImportantPoint_ = at(-52.4f, -20);
    b.blockRay_ = Ray(at(-52.4f, -20), c.oldAngle);
    b.blockPoint_ = at(-52.45f, -10);
    ASSERT_NEAR(b.getBlockRay(3).angle, 90.286, 0.01) << "premise";
    EXPECT_EQ(b.isNecessaryUpdate(OPP), c.replan) << c.oldAngle;
  }
}

TEST(BlockReplan, ARePlanRemembersTheImportantPoint) {
  WorldState w;
  Block b;
  steadyPlan(w, b);
  b.ballWithOpponent_ = false;
  b.lastImportantPoint_ = at(-10, 0);
  ASSERT_TRUE(b.isNecessaryUpdate(OPP));
  EXPECT_NEAR(b.lastImportantPoint_.x, -20, 0.3);
  // Kept when no re-plan is decided.
  WorldState w2;
  Block b2;
  steadyPlan(w2, b2);
  b2.lastImportantPoint_ = at(-19, 1);
  ASSERT_FALSE(b2.isNecessaryUpdate(OPP));
  EXPECT_NEAR(b2.lastImportantPoint_.x, -19, 1e-4);
}

TEST(BlockReplan, ABodyLinePlanGoesWhenHeTurns) {
  struct Case {
    float lastBody;
    bool replan;
    float body = 180;  // his body now
  };
  // He faces our goal now, straight at me, and I face him; or he faces 30
  // degrees off it, to either wing. Turned more than 20 degrees: re-plan.
  const Case cases[] = {
      {180, false},
      {150, true},
      {-165, false},
      {INFINIT, false},  // not known last cycle: no turn can be measured
      {150, false, 150},   {175, true, 150},   {135, false, 150},
      {-150, false, -150}, {-175, true, -150}, {-135, false, -150},
      // Turned exactly 20: not yet.
      {160, false},        {-160, false},      {130, false, 150},    {-130, false, -150},
  };
  for (const Case& c : cases) {
    WorldState w;
    Block b;
    steadyPlan(w, b);
    w.self({-30, 0}).body(0);
    w.opponent(OPP, {-20, 0}).body(c.body).updated(SEE, 3);
    b.useOppBody_ = true;
    b.lastOppBody_ = c.lastBody;
    EXPECT_EQ(b.isNecessaryUpdateNormalForAll(OPP), c.replan) << c.lastBody << " " << c.body;
  }
  // Facing away from him on his body line, P behind me: re-plan.
  WorldState w;
  Block b;
  steadyPlan(w, b);
  w.opponent(OPP, {-20, 0}).body(180).updated(SEE, 3);
  EXPECT_TRUE(b.isNecessaryUpdateNormalForAll(OPP));
}

// Behind x -40 a body line I reach before him keeps the plan, though I
// stand at its point off the ray (else a re-plan).
TEST(BlockReplan, DeepIRaceHisBodyLine) {
  struct Case {
    const char* what;
    AbsCoordinates P, me;
    float myBody, hisBody;
    bool replan;
  };
  const Case cases[] = {
      // My line x -48 meets his at (-48, 6): 6 m for me, 8.5 for him.
      {"I am first to his line", {-42, 0}, {-48, 0}, 90, 135, false},
      {"I am first to his line, -y", {-42, 0}, {-48, 0}, -90, -135, false},
      // At (-48, -1.06): 13.9 m for me, 6.1 for him.
      {"he is first to his line", {-42, 0}, {-48, -15}, 90, -170, true},
      // Wide of y 25 a line he reaches first by at most 5 cycles is mine
      // too: (-42, 23) is 6.5 m for me, 7 cycles from rest, and 3 for him,
      // 4 raised by a third to 5.
      {"wide, he is a little first", {-42, 26}, {-48.5f, 23}, 0, -90, false},
      {"wide, he is a little first, -y", {-42, -26}, {-48.5f, -23}, 0, 90, false},
      {"he is a little first, P at y 25", {-42, 25}, {-48.5f, 22}, 0, -90, true},
      // From (-51.5, 23 s), 9.5 m, my 10 cycles are five more than his 5:
      // still mine; from (-52.3, 23 s), 10.3 m, 11 are six more: a re-plan.
      {"wide, he is five cycles first", {-42, 26}, {-51.5f, 23}, 0, -90, false},
      {"wide, he is five cycles first, -y", {-42, -26}, {-51.5f, -23}, 0, 90, false},
      {"wide, he is six cycles first", {-42, 26}, {-52.3f, 23}, 0, -90, true},
      {"wide, he is six cycles first, -y", {-42, -26}, {-52.3f, -23}, 0, 90, true},
      // P on x -40 is not raced.
      {"first to his line, P at x -40", {-40, 0}, {-46, 0}, 90, 135, true},
  };
  for (const Case& c : cases) {
    WorldState w;
    Block b;
    w.cycle(100).number(3).self(c.me).body(c.myBody).playOn();
    blockedHolder(w, c.P, true, c.hisBody);
    b.blockOppNO_ = OPP;
    b.oppNoUpdateType_ = SEE;
    b.ballWithOpponent_ = true;
    b.whenUpdate_ = 99;
    b.blockRay_ = b.getBlockRay(3);  // the plan's ray is the current one
    b.blockPoint_ = AbsPosition(c.me);
    b.lastImportantPoint_ = AbsPosition(c.P);
    b.lastOppBody_ = INFINIT;
    EXPECT_EQ(b.isNecessaryUpdate(OPP), c.replan) << c.what;
  }
}

TEST(BlockReplan, AFasterBallMeansHePlayedIt) {
  WorldState w;
  Block b;
  steadyPlan(w, b);
  b.ballWithOpponent_ = false;
  w.ball({-19.7f, 0}, {0.5f, 0});
  b.isNecessaryUpdateNormalForAll(OPP);
  EXPECT_TRUE(b.ballWithOpponent_);
  // The next cycle compares with this speed and only while he is at the ball.
  b.ballWithOpponent_ = false;
  EXPECT_FALSE(b.replanForAll_.lastBallVel.getMagnitude() < 0.4);
  w.ball({-19.7f, 0}, {0.6f, 0});
  b.isNecessaryUpdateNormalForAll(OPP);
  EXPECT_TRUE(b.ballWithOpponent_);
  b.ballWithOpponent_ = false;
  b.replanForAll_.isNecessaryCheckVel = false;
  w.ball({-19.7f, 0}, {1.6f, 0});
  b.isNecessaryUpdateNormalForAll(OPP);
  EXPECT_FALSE(b.ballWithOpponent_);
}

TEST(BlockReplan, BackStates) {
  struct Case {
    const char* what;
    AbsCoordinates me;
    AbsCoordinates P;
    char previous;
    bool applies;
    char backState;  // 9: left as handed in
    float hisBody = INFINIT;  // unseen
    int recordCycles = 0;     // he holds the ball
  };
  // He holds the ball; I am far up the field facing away, so no block point
  // is found on the straight-back ray.
  const Case cases[] = {
      {"in front of our goal", {0, 5}, {-40, 3}, 0, true, 4},
      {"in front of our goal from stage 5", {0, 5}, {-40, 3}, 5, true, 4},
      {"in front of our goal, already stage 4: nothing new", {0, 5}, {-40, 3}, 4, false, 9},
      // In front of our goal means behind x -36 and inside |y| 7.
      {"level with x -36: not in front of our goal", {0, 5}, {-36, 3}, 0, false, 9},
      {"at |y| 7: not in front of our goal", {0, 8}, {-40, 7}, 0, false, 9},
      {"past him on his side", {0, 5}, {-20, 10}, 2, true, 1},
      {"past him from stage 3", {0, 5}, {-20, 10}, 3, true, 1},
      {"stage 3 nearer the touchline than he", {0, 15}, {-20, 10}, 3, true, 2},
      {"stage 3 nearer the touchline than he, -y", {0, -15}, {-20, -10}, 3, true, 2},
      {"stage 2 nearer the touchline than he: nothing new", {0, 15}, {-20, 10}, 2, false, 9},
      {"no stage, nearer the touchline than he", {0, -15}, {-20, -10}, 0, false, 9},
      {"other side from stage 1", {0, -5}, {-20, 10}, 1, true, 3},
      {"other side from stage 2", {0, -5}, {-20, 10}, 2, true, 3},
      {"other side without a stage", {0, -5}, {-20, 10}, 0, false, 9},
      {"same side without a stage", {0, 5}, {-20, 10}, 0, false, 9},
      // Stage 1, working round him: the way back at 175 degrees from (0, 5)
      // meets his line at (-57.2, 10), far beyond what I win, and P
      // projects onto it behind his x.
      {"stage 1, past him on his side: nothing new", {0, 5}, {-20, 10}, 1, false, 9},
      // At 185 degrees the way meets his line at (-22.86, 10): a turn and 24
      // dashes against his 4 raised to 5. Nearer the touchline than he: 2.
      {"stage 1, nearer the touchline than he", {0, 12}, {-20, 10}, 1, true, 2},
      // The way at 175 from (50, 4) meets his line behind P, and P projects
      // onto it at x -19.99, short of him: not past him yet.
      {"stage 1, not past him yet", {50, 4}, {-20, 10}, 1, true, 2},
      // Six metres inside him while he runs for his own goal: stay on it.
      {"stage 1, he runs back 6 m wide of me", {50, 4}, {-20, 10}, 1, true, 9, 180},
      {"stage 1, he runs back only 5 m wide of me", {50, 5}, {-20, 10}, 1, true, 2, 180},
      {"stage 1, he runs back, not quite away", {50, 4}, {-20, 10}, 1, true, 2, 160},
      {"stage 1, he runs back at 170, not yet away", {50, 4}, {-20, 10}, 1, true, 2, 170},
      {"stage 1, he runs back, I am 6 m wider", {50, 16}, {-20, 10}, 1, true, 2, 180},
      // The ball not yet his: his record's 30 cycles come first, so he is
      // not at (-22.86, 10) before me and the stage holds.
      {"stage 1, the way back wins the race to a ball not yet his", {0, 12}, {-20, 10}, 1, true,
       9, INFINIT, 30},
  };
  for (const Case& c : cases) {
    WorldState w;
    Block b;
    sweeperBlocksHolder(w, b, c.me, 0, c.P);
    if (c.hisBody != INFINIT) w.opponent(OPP, c.P).body(c.hisBody).updated(SEE, 3);
    if (c.recordCycles) {
      // He will get a ball now far away at P.
      w.ball({10, -20});
      situation.mostProbOpponentToBall = OPP;
      situation.opponentInf[OPP].point = AbsPosition(c.P);
      situation.opponentInf[OPP].cycles = c.recordCycles;
      ASSERT_EQ(b.getImportantPoint().dist(AbsPosition(c.P)), 0) << c.what;
      ASSERT_EQ(b.blockType_, GIVER_OWNER) << c.what;
    }
    b.backState_ = c.previous;
    char s = 9;
    EXPECT_EQ(b.changeBackState(Ray(b.getImportantPoint(), 180.0f), s), c.applies) << c.what;
    EXPECT_EQ(s, c.backState) << c.what;
  }
}

TEST(BlockReplan, WorkingFromBehind) {
  struct Case {
    const char* what;
    AbsCoordinates me;
    float body;
    AbsCoordinates P;
    char previous;
    bool replan;
  };
  const Case cases[] = {
      {"back on the ray at P", {-20.4f, 0}, 180, {-20, 0}, 2, true},
      {"back on the ray but losing the race", {-26, 0}, 180, {-20, 0}, 2, false},
      {"no back state applies", {0, 5}, 0, {-20, 10}, 0, false},
      {"stage 3 turns into stage 1", {0, 5}, 0, {-20, 10}, 3, false},
      {"stage 2 crossing to the other side", {0, -5}, 0, {-20, 10}, 2, true},
      {"stage 1: the way straight back never meets the new ray", {0, -5}, 0, {-20, 10}, 1, false},
  };
  for (const Case& c : cases) {
    WorldState w;
    Block b;
    sweeperBlocksHolder(w, b, c.me, c.body, c.P);
    b.ballWithOpponent_ = true;
    b.isBack1_ = true;
    b.backState_ = c.previous;
    b.blockPoint_ = AbsPosition(c.me);
    EXPECT_EQ(b.isNecessaryUpdateSpecial(OPP), c.replan) << c.what;
  }
}

// With no other trigger, a plan working from behind is renewed by its own
// check: back on the ray at P, or not while the race there is lost.
TEST(BlockReplan, APlanFromBehindIsRenewedByItsOwnCheck) {
  struct Case {
    const char* what;
    AbsCoordinates me;
    bool replan;
  };
  const Case cases[] = {
      {"back on the ray at P", {-20.4f, 0}, true},
      {"back on the ray but losing the race", {-26, 0}, false},
  };
  for (const Case& c : cases) {
    WorldState w;
    Block b;
    steadyPlan(w, b);
    w.self(c.me);
    b.isBack1_ = true;
    b.backState_ = 2;
    b.blockPoint_ = AbsPosition(c.me);
    EXPECT_EQ(b.isNecessaryUpdate(OPP), c.replan) << c.what;
  }
}

TEST(BlockReplan, WorkingFromBehindRacesTheWayStraightBack) {
  struct Case {
    const char* what;
    AbsCoordinates me;
    AbsCoordinates P;
    char previous;
    bool replan;
  };
  // He holds the ball at P facing -45, so the new ray runs straight down
  // from P (x = -20). I stand within 4 m of him, off that ray, so I must
  // get back; at rest facing 90, my way straight back meets the ray at
  // X = (-20, my y).
  // Cycles to within 0.5 from rest: the dashes cover 0.6, 1.44, 2.376 and
  // then about 3.35 m; each of us needs a turn first. He runs 1.5 m: a
  // turn and 2 dashes, 3 raised by the third rule to 4.
  const Case cases[] = {
      // 2.4 m for me: a turn and 3 dashes, 4 against his 4: the way back is
      // mine, a new plan.
      {"stage 1, the way back level with him", {-17.6f, -0.5f}, {-20, 1}, 1, true},
      // 3.3 m: a turn and 4 dashes, 5 against his 4.
      {"stage 1, the way back lost", {-16.7f, -0.5f}, {-20, 1}, 1, false},
      // On his side, nearer the middle and past him: stage 2 becomes 1,
      // and the same race decides.
      {"stage 2 into 1, the way back level with him", {-17.6f, 1.5f}, {-20, 3}, 2, true},
      {"stage 2 into 1, the way back lost", {-16.7f, 1.5f}, {-20, 3}, 2, false},
  };
  for (const Case& c : cases) {
    WorldState w;
    Block b;
    sweeperBlocksHolder(w, b, c.me, 90, c.P);
    blockedHolder(w, c.P, true, -45);
    b.ballWithOpponent_ = true;
    b.isBack1_ = true;
    b.backState_ = c.previous;
    b.blockPoint_ = AbsPosition(c.me);
    ASSERT_NEAR(b.getBlockRay(3).angle, -90, 1e-3) << c.what;
    EXPECT_EQ(b.isNecessaryUpdateSpecial(OPP), c.replan) << c.what;
  }
}

TEST(BlockReplan, WorkingFromBehindCountsTheCyclesTillHeGetsTheBall) {
  // He waits at P = (10, 28) in their half, body and speed unseen, for a
  // far ball that reaches him in `cycles`. The new ray runs from P to our
  // goal centre, y = 28 + 0.448 (x - 10); I stand upfield of him at
  // (18, 26), at rest facing 90, so no block point is found (the meeting
  // points lie in their half) and I must get back. My way straight back
  // meets the ray at X = (5.54, 26): 12.46 m for me, a turn and 13 dashes,
  // 14; 4.89 m for him, a turn and 5 cycles, 6. His wait comes first and
  // the third rule is taken on the sum.
  struct Case {
    int cycles;
    bool replan;
  };
  const Case cases[] = {
      {0, false},  // 6, raised to 8
      {4, false},  // 10, raised to 13
      {5, true},   // 11, raised to 14
      {8, true},   // 14, raised to 18
  };
  for (const Case& c : cases) {
    WorldState w;
    Block b;
    sweeperBlocksHolder(w, b, {18, 26}, 90, {10, 28});
    w.ball({10, -20});
    situation.mostProbOpponentToBall = OPP;
    situation.opponentInf[OPP].point = at(10, 28);
    situation.opponentInf[OPP].cycles = c.cycles;
    b.ballWithOpponent_ = false;
    b.isBack1_ = true;
    b.backState_ = 1;
    b.blockPoint_ = at(18, 26);
    ASSERT_EQ(b.getImportantPoint().dist(at(10, 28)), 0) << c.cycles;
    ASSERT_EQ(b.blockType_, GIVER_OWNER) << c.cycles;
    EXPECT_EQ(b.isNecessaryUpdateSpecial(OPP), c.replan) << c.cycles;
  }
}

TEST(BlockReplan, StandingOnTheRayNeedsNoWayBack) {
  WorldState w;
  Block b;
  steadyPlan(w, b);
  b.backState_ = 2;
  char s = 9;
  EXPECT_TRUE(b.isNotBack(Ray(at(-20, 0), 180.0f)));
  EXPECT_TRUE(b.changeBackState(Ray(at(-20, 0), 180.0f), s));
  EXPECT_EQ(s, 0);
}

// 3 m from P (-20, 0) towards our goal and 1.5 m off the straight-back
// ray (27 degrees), 3.4 m from P: not standing on it. With the ball at him
// that is all that counts near P: back. With the ball on its way to him (6
// cycles to P from (-10, 0)) the search counts, and the ray, 1.5 m away,
// is mine long before he is at P.
TEST(BlockReplan, NearPTheBallAtHimAsksOnlyForTheRay) {
  for (bool atHim : {true, false}) {
    for (float s : {1.0f, -1.0f}) {
      SCOPED_TRACE(testing::Message() << (atHim ? "at him" : "on its way") << ", side " << s);
      WorldState w;
      w.cycle(100).number(3).self({-23, 1.5f * s}).body(90 * s).playOn();
      Block b;
      if (atHim) {
        blockedHolder(w, {-20, 0});
      } else {
        w.ball({-5, 0}, {-1.0f, 0});
        w.opponent(OPP, {-10, 0}).updated(SEE, 2);
        situation.mostProbOpponentToBall = OPP;
        situation.opponentInf[OPP].cycles = 6;
        situation.opponentInf[OPP].point = at(-20, 0);
      }
      b.blockOppNO_ = OPP;
      b.initParam(false);
      ASSERT_EQ(b.getImportantPoint().dist(at(-20, 0)), 0) << "premise";
      EXPECT_EQ(b.isNotBack(Ray(at(-20, 0), 180.0f)), !atHim);
    }
  }
}

TEST(BlockReplan, WorstCaseTheOpponentWinsTheRace) {
  struct Case {
    const char* what;
    AbsCoordinates me;
    float body;
    bool worst;
  };
  // He holds the ball at (-20, 0); the block ray goes straight back. On the
  // ray the block point is P itself, so only a player at P holds the race.
  const Case cases[] = {
      {"on the ray at P", {-20.4f, 0}, 180, false},
      // A metre behind P, turned towards it, I need a dash, as he does from
      // his all-out dash 0.6 m past it: a tie is no loss. From 1.25 m I need
      // two.
      {"on the ray a metre behind P: a cycle each", {-21, 0}, 180, false},
      {"on the ray 1.25 m behind P: a cycle more", {-21.25f, 0}, 180, true},
      {"on the ray between him and our goal", {-26, 0}, 180, true},
      {"far up the field behind him", {10, 0}, 0, true},
  };
  for (const Case& c : cases) {
    WorldState w;
    Block b;
    sweeperBlocksHolder(w, b, c.me, c.body, {-20, 0});
    b.ballWithOpponent_ = true;
    b.blockPoint_ = AbsPosition(c.me);
    EXPECT_EQ(b.isWorstCondition(Ray(at(-20, 0), 180.0f)), c.worst) << c.what;
  }
}

// A receiver at (-30, 2 s), body 0, 6 cycles from his meeting point P
// (-40, 2 s); our keeper on the axis. Our sweeper at (-36, 10 s) faces our
// goal, behind P and parallel to the ray straight back from it, so no point
// on the ray is his. With the ball away from the receiver and not rolling
// along his body, the worst case races the back point instead: P is deep
// by the goal mouth, so the mouth point on P's side, (-47.5, 3.5 s), is it,
// 13.2 m from me against 17.6 m from him: mine. A ball rolling along his
// body (slower than 1.5, within 10 degrees of it), or one still with him,
// has no such point: the worst case.
TEST(BlockReplan, WorstCaseWithAFreeBallRacesTheBackPoint) {
  struct Case {
    const char* what;
    float speed, dir;  // the ball's velocity, dir off his body
    bool withHim;
    bool worst;
  };
  const Case cases[] = {
      {"a free ball at 1.6 along his body", 1.6f, 0, false, false},
      {"a free ball at 1.5 along his body", 1.5f, 0, false, false},
      {"a free ball at 1.4 along his body", 1.4f, 0, false, true},
      {"a slow free ball 11 degrees off his body", 0.5f, 11, false, false},
      {"a slow free ball 9 degrees off his body", 0.5f, 9, false, true},
      {"a fast ball still with him", 1.6f, 0, true, true},
  };
  for (const Case& c : cases) {
    for (float s : {1.0f, -1.0f}) {
      SCOPED_TRACE(testing::Message() << c.what << ", side " << s);
      WorldState w;
      w.cycle(100).number(3).self({-36, 10 * s}).body(180).playOn();
      w.teammate(1, {-50, 0});
      const float a = degreeToRadian(c.dir * s);
      w.ball({10, 20 * s}, {c.speed * std::cos(a), c.speed * std::sin(a)});
      w.opponent(OPP, {-30, 2 * s}).body(0).updated(SEE, 2);
      situation.mostProbOpponentToBall = OPP;
      situation.opponentInf[OPP].cycles = 6;
      situation.opponentInf[OPP].point = at(-40, 2 * s);
      Block b;
      b.blockOppNO_ = OPP;
      b.initParam(false);
      b.ballWithOpponent_ = c.withHim;
      const Ray R = b.getBlockRay(3);
      ASSERT_EQ(R.angle, 180) << "premise: the ray runs straight back from P";
      AbsPosition B;
      ASSERT_FALSE(b.getCorrectBlockPoint(R, B)) << "premise: no point on the ray";
      b.blockPoint_ = at(-47.5f, 3.5f * s);
      EXPECT_EQ(b.isWorstCondition(R), c.worst);
    }
  }
}

TEST(BlockReplan, GoalkeepersOwnWorstCases) {
  struct Case {
    const char* what;
    AbsCoordinates me;
    float body;
    AbsCoordinates defensive;
    bool worst;
    AbsCoordinates P = {-30, 10};
  };
  // He holds the ball at P; the ray runs from him to the keeper's point.
  const Case cases[] = {
      {"facing along the ray's reverse", {-48, 3}, 20, {-48, 3}, false},
      {"body turned off it", {-48, 3}, 90, {-48, 3}, true},
      // The reverse runs at atan(7 / 18) = 21.25; with him 22.5 m out the
      // body may stray 22.5 / 5 + 4 = 8.5 degrees, on either wing.
      {"body 7.75 off it", {-48, 3}, 13.5f, {-48, 3}, false},
      {"body 9.25 off it", {-48, 3}, 12, {-48, 3}, true},
      {"body 7.75 off it, -y", {-48, -3}, -13.5f, {-48, -3}, false, {-30, -10}},
      {"body 9.25 off it, -y", {-48, -3}, -12, {-48, -3}, true, {-30, -10}},
      {"drawn out towards his side", {-48, 5}, 20, {-48, 3}, true},
      // Drawn out counts from his |y| of 7.01, the post's, on either wing.
      {"drawn out, he level with the post", {-48, 5}, 15, {-48, 3}, true, {-30, 7.01f}},
      {"drawn out, he level with the post on -y", {-48, -5}, -15, {-48, -3}, true, {-30, -7.01f}},
      {"drawn out, he inside the post", {-48, 5}, 15, {-48, 3}, false, {-30, 7}},
  };
  for (const Case& c : cases) {
    WorldState w;
    w.cycle(100).number(1).goalie().self(c.me).body(c.body).playOn();
    blockedHolder(w, c.P);
    Block b;
    b.blockOppNO_ = OPP;
    b.defensivePositionForGoalie_ = AbsPosition(c.defensive);
    b.blockPoint_ = AbsPosition(c.defensive);
    const AbsPosition P = b.getImportantPoint();
    const Ray ray(P, AbsCoordinates(b.defensivePositionForGoalie_ - P));
    EXPECT_EQ(b.isWorstConditionGoalie(ray), c.worst) << c.what;
    // Inside the post his own check passes, and the race to his point 2 m
    // away against a holder 18 m out he wins: no worst case at all.
    if (c.what == std::string("drawn out, he inside the post")) {
      EXPECT_FALSE(b.isWorstCondition(ray)) << c.what;
    }
  }
  // A field player has none.
  WorldState w;
  Block b;
  sweeperBlocksHolder(w, b, {-48, 3}, 90, {-30, 10});
  EXPECT_FALSE(b.isWorstConditionGoalie(Ray(at(-30, 10), 180.0f)));
}

TEST(BlockReplan, GoalkeepersDashThatCarriesHimOffHisPointsLine) {
  struct Case {
    const char* what;
    float y;     // his y, 1 m from his point's y of 2
    float vel;   // his speed along y
    bool worst;
  };
  // Written for the +y wing: the keeper at (-48, y) faces -90 along the ray
  // from a holder at (-48, -10) up to his defensive point (-48, 2), and the
  // plan's point (-48, -5) lies behind him, so the trial is a full dash
  // (0.6 m) away from the point's y. Worst when he is more than 0.2 off it
  // and the dash takes him more than 0.5 further.
  const Case cases[] = {
      {"away by 2.1 from 1", 1, -0.5f, true},
      {"away by 1.6 from 1", 1, 0, true},
      {"away by 1.45 from 1", 1, 0.15f, false},
      {"0.15 off the point's y", 1.85f, -0.5f, false},
  };
  for (const Case& c : cases) {
    for (int s : {1, -1}) {
      WorldState w;
      w.cycle(100).number(1).goalie().self({-48, s * c.y}).vel({0, s * c.vel}).body(-90.0f * s).playOn();
      blockedHolder(w, {-48, -10.0f * s});
      Block b;
      b.blockOppNO_ = OPP;
      b.defensivePositionForGoalie_ = at(-48, 2.0f * s);
      b.blockPoint_ = at(-48, -5.0f * s);
      EXPECT_EQ(b.isWorstConditionGoalie(Ray(at(-48, -10.0f * s), 90.0f * s)), c.worst)
          << c.what << " wing " << s;
    }
  }
}

// The field player's extra triggers are not the keeper's: at his plan's
// point facing along an old square ray that the new straight-back one has
// crossed, the keeper keeps his plan, a field player there re-plans.
TEST(BlockReplan, TheKeeperSkipsTheFieldPlayersTriggers) {
  for (bool keeper : {true, false}) {
    WorldState w;
    w.cycle(100).number(keeper ? 1 : 3);
    if (keeper) w.goalie();
    w.self({-48, 0}).body(90).playOn();
    blockedHolder(w, {-30, 0});
    Block b;
    b.blockOppNO_ = OPP;
    b.oppNoUpdateType_ = SEE;
    b.ballWithOpponent_ = true;
    b.whenUpdate_ = 99;
    b.lastImportantPoint_ = at(-30, 0);
    b.defensivePositionForGoalie_ = at(-50, 0);
    b.blockRay_ = Ray(at(-30, 0), 90.0f);
    b.blockPoint_ = at(-48, 0);
    EXPECT_EQ(b.isNecessaryUpdate(OPP), !keeper) << (keeper ? "keeper" : "field player");
  }
}

TEST(BlockReplan, GoalkeeperReplansAtHisPointWhenTurnedOffTheRay) {
  struct Case {
    const char* what;
    AbsCoordinates me;
    float body;
    bool replan;
    BlockType1 type = BT1_GO_TO_IMPORTANT_POINT;  // what the plan sent him to
  };
  // He holds the ball at (-30, 0); the keeper's ray runs straight back to
  // his point (-50, 0) and the plan's point is (-48, 0).
  const Case cases[] = {
      {"at the point, facing along the ray", {-48, 0}, 180, false},
      {"at the point, turned off the ray", {-48, 0}, 90, true},
      {"short of the point, turned off the ray", {-44, 0}, 90, false},
      // Off the current ray (6 m beside it, 18 degrees) and turned square
      // to it (his body far off its reverse), he is in his worst case; that
      // re-plans only a plan that sent him to the important point.
      {"off the ray in his worst case", {-48, 6}, 90, true},
      {"off the ray in his worst case, -y", {-48, -6}, -90, true},
      {"off the ray in his worst case, sent forward", {-48, 6}, 90, false, BT1_GO_FORWARD},
      {"off the ray in his worst case, sent forward, -y", {-48, -6}, -90, false, BT1_GO_FORWARD},
  };
  for (const Case& c : cases) {
    WorldState w;
    w.cycle(100).number(1).goalie().self(c.me).body(c.body).playOn();
    blockedHolder(w, {-30, 0});
    Block b;
    b.blockOppNO_ = OPP;
    b.ballWithOpponent_ = true;
    b.defensivePositionForGoalie_ = at(-50, 0);
    b.blockRay_ = Ray(at(-30, 0), 180.0f);
    b.blockPoint_ = at(-48, 0);
    b.blockType1_ = c.type;
    EXPECT_EQ(b.isNecessaryUpdateNormalGoalie(OPP), c.replan) << c.what;
  }
}
