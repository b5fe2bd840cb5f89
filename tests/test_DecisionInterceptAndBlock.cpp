// The verdicts of the cycle set-up: intercept, wait for the ball or block.
#include <gtest/gtest.h>

#include "Decision.h"
#include "DecisionTestKit.h"
#include "Formations.h"
#include "Situation.h"
#include "WorldModel.h"
#include "WorldState.h"

namespace {

const int NOW = 40;

AbsPosition at(float x, float y) { return AbsPosition(AbsCoordinates(x, y)); }

InterceptionInfo entry(int cycles, AbsPosition point = AbsPosition(), UpdateType kind = SEE) {
  InterceptionInfo inf = seenPlan(cycles, point, NOW);
  inf.updateType = kind;
  return inf;
}

// The interception table as the ball perception leaves it.
void table(int mate, int mateCycles, int opp, int oppCycles, int myCycles,
           AbsPosition myPoint = AbsPosition()) {
  situation.mostProbTeammateToBall = mate;
  situation.mostProbOpponentToBall = opp;
  if (mate) situation.teammateInf[mate] = entry(mateCycles);
  if (opp) situation.opponentInf[opp] = entry(oppCycles);
  situation.myInf = entry(myCycles, myPoint);
}

// Runs one analysis with the intercept verdict handed in and checks the two
// verdicts it leaves.
void expectVerdicts(int (Decision::*analysis)(), bool interceptBefore, bool intercept,
                    bool block) {
  Decision decision;
  decision.interceptFlag = interceptBefore;
  (decision.*analysis)();
  EXPECT_EQ(decision.interceptFlag, intercept);
  EXPECT_EQ(decision.blockFlag, block);
}

TEST(InterceptVerdict, AllPosts) {
  struct Case {
    const char* what;
    int mateCycles;  // teammate 9, 20 m from me: clearly faster by 3 cycles
    int myCycles;
    UpdateType mateKind;
    bool race;
    SkillsType lastSkill;
    bool intercept;
  } cases[] = {
      {"teammate exactly 3 faster: no end, a dribble goes on", 5, 8, SEE, false, DRIBBLE, true},
      {"teammate 4 faster ends it, even after a dribble", 5, 9, SEE, false, DRIBBLE, false},
      {"teammate exactly 3 faster, no dribble", 5, 8, SEE, false, ETC_SKILLS, false},
      {"me exactly 3 faster", 8, 5, SEE, false, ETC_SKILLS, true},
      {"equal cycles", 6, 6, SEE, false, ETC_SKILLS, true},
      {"me 2 faster: the whole-metre margin", 7, 5, SEE, false, ETC_SKILLS, true},
      {"me 1 faster", 6, 5, SEE, false, ETC_SKILLS, false},
      {"me 1 faster in a race", 6, 5, SEE, true, ETC_SKILLS, true},
      {"heard teammate 1 slower", 6, 5, HEAR, false, ETC_SKILLS, true},
      {"heard teammate 1 faster", 4, 5, HEAR, false, ETC_SKILLS, false},
      {"race, teammate faster", 4, 5, SEE, true, ETC_SKILLS, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WorldState w;
    w.cycle(100).ownCycle(NOW).self({0, 0}).ball({5, 5}).playOn();
    w.teammate(9, {20, 0});
    table(9, c.mateCycles, 0, 0, c.myCycles);
    situation.teammateInf[9].updateType = c.mateKind;
    situation.raceIntercept = c.race;
    situation.lastSkillType = c.lastSkill;
    Decision decision;
    decision.analyseInterceptModeForAll();
    EXPECT_EQ(decision.interceptFlag, c.intercept);
  }
}

TEST(InterceptVerdict, NobodyOfOursFirstAndTheGoalkeepersRace) {
  struct Case {
    const char* what;
    bool goalie;
    bool race;
    AbsPosition myPoint;
    int myCycles, oppCycles;
    bool intercept;
  } cases[] = {
      {"no teammate: go", false, false, at(0, 0), 9, 3, true},
      {"no teammate, a race: go", false, true, at(0, 0), 9, 3, true},
      {"goalkeeper, race, central in the box", true, true, at(-45, 8), 9, 3, true},
      {"goalkeeper, race, wide in the box, slower", true, true, at(-45, 8.5f), 9, 3, false},
      {"goalkeeper, race, outside the box, first", true, true, at(-30, 0), 3, 3, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WorldState w;
    w.cycle(100).ownCycle(NOW).number(1).self({-50, 0}).ball({-40, 0}).playOn();
    if (c.goalie) w.goalie();
    else worldModel.setOurGoalieNO(2);
    table(0, 0, 4, c.oppCycles, c.myCycles, c.myPoint);
    situation.raceIntercept = c.race;
    Decision decision;
    decision.analyseInterceptModeForAll();
    EXPECT_EQ(decision.interceptFlag, c.intercept);
  }
}

TEST(InterceptVerdict, DefenderCorrections) {
  struct Case {
    const char* what;
    int number;  // 3 a sweeper, 2 a wing defender
    AbsPosition myPoint;
    AbsCoordinates ballVel;
    bool ballHeard;
    int oppCycles;  // opponent 4, 20 m away
    SkillsType lastSkill;
    bool intercept;
  } cases[] = {
      {"sweeper, point beyond x 5", 3, at(5.5f, 0), {0, 0}, false, 0, ETC_SKILLS, false},
      {"sweeper, point at x 5", 3, at(5, 0), {0, 0}, false, 0, ETC_SKILLS, true},
      {"slow heard ball", 2, at(0, 0), {0.4f, 0}, true, 0, ETC_SKILLS, false},
      {"slow ball seen", 2, at(0, 0), {0.4f, 0}, false, 0, ETC_SKILLS, true},
      {"opponent clearly slower: ball ahead does not matter", 2, at(0, 0), {0, 0}, false, 9,
       ETC_SKILLS, true},
      {"opponent just not clearly slower, ball 12 ahead", 2, at(0, 0), {0, 0}, false, 8,
       ETC_SKILLS, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WorldState w;
    w.cycle(100).ownCycle(NOW).number(c.number).self({-20, 0}).ball({-8, 0}, c.ballVel).playOn();
    if (c.ballHeard) w.updated(HEAR);
    if (c.oppCycles) w.opponent(4, {0, 0});
    table(0, 0, c.oppCycles ? 4 : 0, c.oppCycles, 5, c.myPoint);
    situation.lastSkillType = c.lastSkill;
    Decision decision;
    decision.interceptFlag = true;
    decision.analyseInterceptModeForDeffender();
    EXPECT_EQ(decision.interceptFlag, c.intercept);
  }
}

// Without a verdict to intercept, a wing defender still goes for their ball
// when none of ours stands nearer to it; a sweeper does not.
TEST(InterceptVerdict, AWingDefenderNearestToTheirBallGoesForIt) {
  struct Case {
    const char* what;
    int number;
    PlayerTeam team;
    bool mateNearer, intercept;
  } cases[] = {
      {"wing defender, their ball, nearest", 2, OPPONENT_TEAM, false, true},
      {"wing defender, their ball, our 4 nearer", 2, OPPONENT_TEAM, true, false},
      {"wing defender, our ball", 2, TEAMMATE_TEAM, false, false},
      {"sweeper, their ball, nearest", 3, OPPONENT_TEAM, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WorldState w;
    w.cycle(100).ownCycle(NOW).number(c.number).self({-20, 0}).ball({-8, 0}).playOn();
    if (c.mateNearer) w.teammate(4, {-10, 0});
    table(0, 0, 0, 0, 5);
    situation.ballControllerTeam = c.team;
    Decision decision;
    decision.interceptFlag = false;
    decision.analyseInterceptModeForDeffender();
    EXPECT_EQ(decision.interceptFlag, c.intercept);
  }
}

TEST(InterceptVerdict, DefenderLeavesTheBallToAMateAsFastAfterMarking) {
  for (SkillsType last : {MARK, BLOCK}) {
    SCOPED_TRACE(last);
    WorldState w;
    w.cycle(100).ownCycle(NOW).number(2).self({-20, 0}).ball({-15, 0}).playOn();
    w.opponent(4, {-10, 0});
    table(5, 4, 4, 3, 4);
    situation.lastSkillType = last;
    Decision decision;
    decision.interceptFlag = true;
    decision.analyseInterceptModeForDeffender();
    EXPECT_EQ(decision.interceptFlag, last != MARK);
  }
}

// A wing defender at (-30, 0) against opponent 4; nobody of ours near him.
struct BlockCase {
  const char* what;
  AbsCoordinates ball;
  AbsCoordinates opp;
  int oppCycles, myCycles;
  bool interceptBefore;
  bool haveIBeenController;
  bool intercept, block;
};

void runBlock(const BlockCase& c, int number = 2) {
  SCOPED_TRACE(c.what);
  WorldState w;
  w.cycle(100).ownCycle(NOW).number(number).self({-30, 0}).ball(c.ball).playOn();
  w.opponent(4, c.opp);
  table(0, 0, 4, c.oppCycles, c.myCycles);
  situation.opponentInf[4].point = AbsPosition(c.ball);
  situation.ballFree = true;
  situation.haveIBeenBallController = c.haveIBeenController;
  Decision decision;
  decision.interceptFlag = c.interceptBefore;
  decision.analyseBlockModeForDeffender();
  EXPECT_EQ(decision.interceptFlag, c.intercept);
  EXPECT_EQ(decision.blockFlag, c.block);
}

TEST(BlockVerdict, DefenderRaceIsFourCyclesAhead) {
  // The ball 8 m away: too far to block in a race, near enough otherwise.
  const BlockCase cases[] = {
      {"4 ahead: a race, ball too far", {-22, 0}, {-24, 0}, 4, 8, false, false, false, false},
      {"5 ahead: no race, block", {-22, 0}, {-24, 0}, 4, 9, false, false, false, true},
      {"race, both near: block", {-25, 0}, {-26, 0}, 4, 8, false, false, false, true},
      {"race, ball 6.9 m off: block", {-23.1f, 0}, {-24, 0}, 4, 8, false, false, false, true},
      {"race, ball 7 m off: too far", {-23, 0}, {-24, 0}, 4, 8, false, false, false, false},
      {"race, opponent 6.9 m off: block", {-25, 0}, {-23.1f, 0}, 4, 8, false, false, false, true},
      {"race, opponent 7 m off: too far", {-25, 0}, {-23, 0}, 4, 8, false, false, false, false},
      // Out of the race the ball may be up to 9 m off, the opponent still under 7.
      {"no race, opponent 6.9 m off: block", {-25, 0}, {-23.1f, 0}, 4, 9, false, false, false,
       true},
      {"no race, opponent 7 m off: too far", {-25, 0}, {-23, 0}, 4, 9, false, false, false, false},
      {"no race, ball 8.9 m off: block", {-21.1f, 0}, {-26, 0}, 4, 9, false, false, false, true},
      {"no race, ball 9 m off: too far", {-21, 0}, {-26, 0}, 4, 9, false, false, false, false},
  };
  for (const BlockCase& c : cases) runBlock(c);
}

TEST(BlockVerdict, DefenderSwitchesFromInterceptToBlock) {
  const BlockCase cases[] = {
      {"one cycle behind him: keep going", {-25, 0}, {-26, 0}, 4, 5, true, false, true, false},
      {"two behind: block", {-25, 0}, {-26, 0}, 4, 6, true, false, false, true},
      {"two behind after own control: keep going", {-25, 0}, {-26, 0}, 4, 6, true, true, true,
       false},
  };
  for (const BlockCase& c : cases) runBlock(c);
}

// Two cycles behind him in the race, a sweeper at (-30, 0) blocks an opponent
// inside his area (x below -17.5, |y| up to 15); outside it he neither runs
// for the ball nor blocks.
TEST(BlockVerdict, SweeperGivesUpARaceOutsideHisArea) {
  const BlockCase cases[] = {
      {"inside, x -18", {-17, 0}, {-18, 0}, 4, 6, true, false, false, true},
      {"outside, x -17", {-16, 0}, {-17, 0}, 4, 6, true, false, false, false},
      {"inside, y 14.5", {-25, 14.5f}, {-26, 14.5f}, 4, 6, true, false, false, true},
      {"outside, y 15.5", {-25, 15.5f}, {-26, 15.5f}, 4, 6, true, false, false, false},
      {"inside, y -14.5", {-25, -14.5f}, {-26, -14.5f}, 4, 6, true, false, false, true},
      {"outside, y -15.5", {-25, -15.5f}, {-26, -15.5f}, 4, 6, true, false, false, false},
  };
  for (const BlockCase& c : cases) runBlock(c, 3);
}

TEST(BlockVerdict, SweeperLeavesTheCornerOfOurGoalLine) {
  const BlockCase cases[] = {
      {"opponent deep and wide", {-47.5f, 13}, {-48, 13}, 4, 6, false, false, false, false},
      {"opponent deep, central", {-47.5f, 3}, {-48, 3}, 4, 6, false, false, false, true},
      {"opponent deep, just at the corner's width", {-47.5f, 12.5f}, {-48, 12.5f}, 4, 6, false,
       false, false, true},
      {"opponent deep, at the other corner's width", {-47.5f, -12.5f}, {-48, -12.5f}, 4, 6, false,
       false, false, true},
  };
  for (const BlockCase& c : cases) {
    // The sweeper stands near him.
    SCOPED_TRACE(c.what);
    WorldState w;
    w.cycle(100).ownCycle(NOW).number(3).self({-45, static_cast<float>(c.opp.y)}).ball(c.ball).playOn();
    w.opponent(4, c.opp);
    table(0, 0, 4, c.oppCycles, c.myCycles);
    situation.ballFree = true;
    Decision decision;
    decision.analyseBlockModeForDeffender();
    EXPECT_EQ(decision.blockFlag, c.block);
  }
}

TEST(BlockVerdict, OurBallOrOurFasterMateMeansNoBlock) {
  struct Case {
    const char* what;
    int mateCycles;
    bool free;
    bool block;
  } cases[] = {
      {"teammate has it", 0, true, false},
      {"teammate first to a free ball", 3, true, false},
      {"teammate first, ball not free", 3, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WorldState w;
    w.cycle(100).ownCycle(NOW).number(2).self({-30, 0}).ball({-25, 0}).playOn();
    w.opponent(4, {-26, 0});
    w.teammate(5, {-10, 20});
    table(5, c.mateCycles, 4, 4, 6);
    situation.ballFree = c.free;
    Decision decision;
    decision.analyseBlockModeForDeffender();
    EXPECT_EQ(decision.blockFlag, c.block);
  }
}

TEST(BlockVerdict, SweeperInTheCornerOfOurGoalLine) {
  // No race (I am 7 cycles behind opponent 4), the ball free: his point Q
  // deep and wide of our goal is the corner. The sweeper keeps going for a
  // corner point less than 12.7 wide and drops one wider; a point short of
  // the corner goes on to the block test (both near: block).
  struct Case {
    const char* what;
    AbsCoordinates Q;
    bool intercept, block;
    int no = 3;
  } cases[] = {
      {"in the corner, near the post", {-48, 10}, true, false},
      {"in the corner, wide", {-48, 13}, false, false},
      {"short of the goal line", {-47, 10}, false, true},
      {"level with the goal", {-48, 6.5f}, false, true},
      {"at the goal's width itself", {-48, 6.8f}, false, true},
      {"on x -47.2 itself", {-47.2f, 10}, false, true},
      // The corner rule is the sweeper's: a wing defender goes on to block.
      {"wing defender 2 in the corner", {-48, 10}, false, true, 2},
      {"wing defender 5 in the other corner", {-48, -10}, false, true, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const float y = static_cast<float>(c.Q.y);
    WorldState w;
    w.cycle(100).ownCycle(NOW).number(c.no).self({-45, y - 2}).ball(c.Q).playOn();
    w.opponent(4, {-47.5f, y});
    table(0, 0, 4, 2, 9, AbsPosition(c.Q));
    situation.opponentInf[4].point = AbsPosition(c.Q);
    situation.ballFree = true;
    expectVerdicts(&Decision::analyseBlockModeForDeffender, true, c.intercept, c.block);
  }
}

TEST(BlockVerdict, NearOurLineOnlyTheBackFourTakeTheOpponentFromMe) {
  // Wing defender 2, 5 m from the free ball at his point Q, opponent 4 3.5 m
  // from me; no race. A teammate at Q, with a plan of his own, takes it from
  // me unless the ball is within 6 m ahead of my strategic position and he
  // is not one of numbers 1 to 5.
  struct Case {
    const char* what;
    float ballX;
    int mate;
    bool deep;  // the ball at most 6 m ahead of my strategic position
    bool block;
    bool mateHasAPlan = true;
  } cases[] = {
      {"near our line, a forward at the ball", -40, 7, true, true},
      {"near our line, a back at the ball", -40, 4, true, false},
      {"near our line, our keeper at the ball", -40, 1, true, false},
      {"just over 6 m ahead, a forward at the ball", -39.5f, 7, false, false},
      {"up the field, a forward at the ball", -10, 7, false, false},
      {"near our line, a back without a plan at the ball", -40, 4, true, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WorldState w;
    const AbsCoordinates Q(c.ballX, 0);
    w.cycle(100).ownCycle(NOW).number(2).self({c.ballX + 5, 0}).ball(Q).playOn();
    w.opponent(4, {c.ballX + 1.5f, 0}).teammate(c.mate, {c.ballX - 0.5f, 0.5f});
    ASSERT_EQ(c.ballX <= worldModel.getStrategicPosition(0).x + 6, c.deep);
    table(0, 0, 4, 2, 9, AbsPosition(Q));
    if (c.mateHasAPlan) situation.teammateInf[c.mate] = entry(9);
    situation.opponentInf[4].point = AbsPosition(Q);
    situation.ballFree = true;
    expectVerdicts(&Decision::analyseBlockModeForDeffender, false, false, c.block);
  }
}

TEST(BlockVerdict, ANearerTeammateTakesTheOpponent) {
  // I am 5 m from the opponent's point (-25, 0); a teammate more than a
  // metre nearer it takes him from me.
  struct Case {
    const char* what;
    AbsCoordinates mate;
    bool block;
  } cases[] = {
      {"0.5 m from the point", {-25.5f, 0}, false},
      {"4.5 m from the point", {-29.5f, 0}, true},
      {"exactly a metre nearer than I am", {-25, -4}, true},
      {"just over a metre nearer", {-25, -3.9f}, false},
      {"exactly a metre nearer, other wing", {-25, 4}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WorldState w;
    w.cycle(100).ownCycle(NOW).number(2).self({-30, 0}).ball({-25, 0}).playOn();
    w.opponent(4, {-26, 0});
    w.teammate(5, c.mate);
    table(0, 0, 4, 2, 9);
    situation.teammateInf[5] = entry(9);
    situation.opponentInf[4].point = at(-25, 0);
    situation.ballFree = true;
    Decision decision;
    decision.analyseBlockModeForDeffender();
    EXPECT_EQ(decision.blockFlag, c.block);
  }
  // In a race (opponent 4 cycles ahead) the same: I am 4 m from him.
  const Case race[] = {
      {"race, exactly a metre nearer", {-26, 3}, false},
      {"race, just under a metre nearer", {-26, 3.1f}, true},
      {"race, exactly a metre nearer, other wing", {-26, -3}, false},
  };
  for (const Case& c : race) {
    SCOPED_TRACE(c.what);
    WorldState w;
    w.cycle(100).ownCycle(NOW).number(2).self({-30, 0}).ball({-25, 0}).playOn();
    w.opponent(4, {-26, 0});
    w.teammate(5, c.mate);
    table(0, 0, 4, 4, 8);
    situation.opponentInf[4].point = at(-25, 0);
    situation.ballFree = true;
    expectVerdicts(&Decision::analyseBlockModeForDeffender, false, false, c.block);
  }
  // A teammate a metre from him takes him in a race, except one nearer than
  // 4 m to me with the ball in our penalty area behind x -40.
  struct Box {
    const char* what;
    AbsCoordinates me, ball, opp;
    bool block;
  } box[] = {
      {"3 m off, ball at x -41", {-44, 5}, {-41, 5}, {-41, 5}, true},
      {"3 m off, other side", {-44, -5}, {-41, -5}, {-41, -5}, true},
      {"4 m off", {-44, 5}, {-41, 5}, {-40, 5}, false},
      {"3 m off, ball at x -40", {-43, 5}, {-40, 5}, {-40, 5}, false},
      {"3 m off, ball outside the area", {-44, 21}, {-41, 21}, {-41, 21}, false},
  };
  // Out of a race likewise, except one nearer than 4 m to me with the ball
  // behind x 25: me 1.5 m from the ball, him oppAhead beyond it, a teammate
  // 1 m from him.
  struct Up {
    float ballX, y, oppAhead;
    bool block;
  } up[] = {{24.9f, 5, 1, true},  {24.9f, -5, 1, true}, {25, 5, 1, false},
            {25, -5, 1, false},   {20, 5, 2.4f, true},  {20, -5, 2.5f, false}};
  for (const Up& c : up) {
    SCOPED_TRACE(testing::Message() << "ball x " << c.ballX << ", y " << c.y << ", him "
                                    << c.oppAhead << " beyond");
    WorldState w;
    w.cycle(100).ownCycle(NOW).number(2).self({c.ballX - 1.5f, c.y}).ball({c.ballX, c.y}).playOn();
    w.opponent(4, {c.ballX + c.oppAhead, c.y});
    w.teammate(5, {c.ballX + c.oppAhead, c.y + 1});
    table(0, 0, 4, 2, 9);
    situation.opponentInf[4].point = at(c.ballX, c.y);
    situation.ballFree = true;
    expectVerdicts(&Decision::analyseBlockModeForDeffender, false, false, c.block);
  }
  for (const Box& c : box) {
    SCOPED_TRACE(c.what);
    WorldState w;
    w.cycle(100).ownCycle(NOW).number(2).self(c.me).ball(c.ball).playOn();
    w.opponent(4, c.opp);
    w.teammate(5, AbsCoordinates(static_cast<float>(c.opp.x), static_cast<float>(c.opp.y) + 1));
    table(0, 0, 4, 4, 8);
    situation.opponentInf[4].point = AbsPosition(c.ball);
    situation.ballFree = true;
    expectVerdicts(&Decision::analyseBlockModeForDeffender, false, false, c.block);
  }
}

TEST(StayVerdict, MidfielderWaitsOnTheBallsPath) {
  struct Case {
    const char* what;
    bool race;
    PlayerTeam control;
    AbsCoordinates ballVel;
    bool stay;
    AbsCoordinates myPoint = {10, 5};
    float seen = 0;  // the ball's stored relative distance, when a message moved it since
    AbsCoordinates ball = {0, 5};
    int myCycles = 8;
  } cases[] = {
      {"pass along our line", false, TEAMMATE_TEAM, {1.5f, 0}, true},
      {"a race", true, TEAMMATE_TEAM, {1.5f, 0}, false},
      {"their ball", false, OPPONENT_TEAM, {1.5f, 0}, false},
      {"too slow", false, TEAMMATE_TEAM, {0.6f, 0}, false},
      {"rolling away", false, TEAMMATE_TEAM, {-1.5f, 0}, false},
      // An interception point wider than I stand, on my side: go and get it.
      {"my point wider on my side", false, TEAMMATE_TEAM, {1.5f, 0}, false, {10, 6}},
      {"my point wider on the other side", false, TEAMMATE_TEAM, {1.5f, 0}, true, {10, -6}},
      {"my point nearer the middle", false, TEAMMATE_TEAM, {1.5f, 0}, true, {10, 4}},
      // The ball must be farther than 2.5 m as last seen, wherever a
      // teammate's message has moved it since.
      {"heard 10 m off, seen at 2.5 m", false, TEAMMATE_TEAM, {1.5f, 0}, false, {10, 5}, 2.5f},
      {"heard 2 m off, seen at 10 m", false, TEAMMATE_TEAM, {1.5f, 0}, true, {10, 5}, 10, {8, 5}},
      // Standing on the line I wait when I reach the ball only after more
      // than 3 cycles; from within 1 m of the centre spot, after more than 2.
      {"4 cycles away", false, TEAMMATE_TEAM, {1.5f, 0}, true, {10, 5}, 0, {0, 5}, 4},
      {"3 cycles away", false, TEAMMATE_TEAM, {1.5f, 0}, false, {10, 5}, 0, {0, 5}, 3},
      {"3 cycles, from the centre spot", false, TEAMMATE_TEAM, {1.5f, 0.75f}, true, {10, 5}, 0, {0, 0}, 3},
      {"3 cycles, 0.96 m off the spot", false, TEAMMATE_TEAM, {1.5f, 0.75f}, true, {10, 5}, 0, {-0.86f, -0.43f}, 3},
      {"3 cycles, 1.05 m off the spot", false, TEAMMATE_TEAM, {1.5f, 0.75f}, false, {10, 5}, 0, {-0.94f, -0.47f}, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WorldState w;
    w.cycle(100).ownCycle(NOW).number(10).self({10, 5}).ball(c.ball, c.ballVel).playOn();
    if (c.seen > 0) ballLastSeenAt(c.seen);
    table(0, 0, 0, 0, c.myCycles, AbsPosition(c.myPoint));
    situation.ballControllerTeam = c.control;
    situation.lastBallControllerTeam = c.control;
    situation.raceIntercept = c.race;
    Decision decision;
    decision.interceptFlag = true;
    decision.analyseInterceptModeForMidFielder();
    EXPECT_EQ(decision.stayForBallFlag, c.stay);
    if (c.stay) {
      EXPECT_FALSE(decision.interceptFlag);
    }
  }
}

TEST(InterceptVerdict, MidfielderLeavesAPointOffThePitch) {
  struct Case {
    const char* what;
    int opp;
    int oppCycles;
    AbsPosition myPoint;
    bool intercept;
  } cases[] = {
      {"no opponent, x 54", 0, 0, at(54, 0), true},
      {"no opponent, x 54.5", 0, 0, at(54.5f, 0), false},
      {"no opponent, y -39.5", 0, 0, at(0, -39.5f), false},
      {"opponent slower, x -54.5", 4, 9, at(-54.5f, 0), false},
      {"opponent slower, x -54", 4, 9, at(-54, 0), true},
      {"opponent close behind, y 39.5", 4, 4, at(30, 39.5f), false},
      {"opponent close behind, y 39", 4, 4, at(30, 39), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WorldState w;
    w.cycle(100).ownCycle(NOW).number(10).self({30, 20}).ball({31, 21}).playOn();
    w.opponent(4, {35, 25});
    table(0, 0, c.opp, c.oppCycles, 5, c.myPoint);
    situation.ballFree = true;
    Decision decision;
    decision.interceptFlag = true;
    decision.analyseInterceptModeForMidFielder();
    EXPECT_EQ(decision.interceptFlag, c.intercept);
  }
}

TEST(BlockVerdict, MidfielderBlocksAnOpponentFirstToAFreeBall) {
  struct Case {
    const char* what;
    AbsPosition oppPoint;
    bool tackled;
    bool block;
  } cases[] = {
      {"his point within 5 m", at(14, 0), false, true},
      {"his point beyond 5 m", at(16, 0), false, false},
      {"seen tackling: only by distance", at(14, 0), true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WorldState w;
    w.cycle(100).ownCycle(NOW).number(10).self({10, 0}).ball({20, 0}).playOn();
    w.opponent(4, {20, 4});
    if (c.tackled) w.tackled(3);
    w.teammate(9, {30, 10});
    table(9, 12, 4, 2, 10);
    situation.opponentInf[4].point = c.oppPoint;
    situation.ballFree = true;
    situation.ballFreeCycles = 2;
    expectVerdicts(&Decision::analyseInterceptModeForMidFielder, false, false, c.block);
  }
}

TEST(InterceptVerdict, AttackerRunsForOurBallNearTheirGoal) {
  // Our team played the ball last and it is free; teammate 9 seen on his way.
  struct Case {
    const char* what;
    int number;  // 11 the attacker, 10 the central midfielder
    AbsCoordinates me, ball;
    int mateCycles, myCycles;
    UpdateType mateKind;
    PlayerTeam lastController;
    bool free;
    bool intercept;
  } cases[] = {
      {"three cycles behind him", 11, {40, 0}, {45, 5}, 2, 5, SEE, TEAMMATE_TEAM, true, true},
      {"four behind", 11, {40, 0}, {45, 5}, 2, 6, SEE, TEAMMATE_TEAM, true, false},
      {"he has it already", 11, {40, 0}, {45, 5}, 0, 2, SEE, TEAMMATE_TEAM, true, false},
      {"he is one cycle from it", 11, {40, 0}, {45, 5}, 1, 4, SEE, TEAMMATE_TEAM, true, true},
      {"he is only heard", 11, {40, 0}, {45, 5}, 2, 5, HEAR, TEAMMATE_TEAM, true, false},
      {"they played it last", 11, {40, 0}, {45, 5}, 2, 5, SEE, OPPONENT_TEAM, true, false},
      {"the ball not free", 11, {40, 0}, {45, 5}, 2, 5, SEE, TEAMMATE_TEAM, false, false},
      {"not the attacker", 10, {40, 0}, {45, 5}, 2, 5, SEE, TEAMMATE_TEAM, true, false},
      {"only the ball near their goal", 11, {30, 0}, {40, 0}, 2, 5, SEE, TEAMMATE_TEAM, true, true},
      {"neither near their goal", 11, {30, 0}, {30, 5}, 2, 5, SEE, TEAMMATE_TEAM, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WorldState w;
    w.cycle(100).ownCycle(NOW).number(c.number).self(c.me).ball(c.ball).playOn();
    w.teammate(9, {45, 10});
    table(9, c.mateCycles, 0, 0, c.myCycles, AbsPosition(c.ball));
    situation.teammateInf[9].updateType = c.mateKind;
    situation.lastBallControllerTeam = c.lastController;
    situation.ballFree = c.free;
    expectVerdicts(&Decision::analyseInterceptModeForMidFielder, false, c.intercept, false);
  }
}

TEST(InterceptVerdict, MidfielderGivesUpABallTheOpponentIsFarFirstTo) {
  // Opponent 4, 10 m away, reaches his point (12, 0), 2 m from him, in 2
  // cycles; mine is 10 m from me, so I am not first to it. I give up when
  // my cycles exceed his by more than 1 + k: k 6 for the midfield posts, 10
  // for the others, 0 for the central midfielder and the attackers tired
  // with the ball short of x 26.
  struct Case {
    const char* what;
    int number;  // 10 central, 6 wing midfielder, 11 attacker, 7 wing attacker
    float stamina;
    int myCycles;
    int freeCycles;
    bool intercept;
    float ballX = 5;
  } cases[] = {
      {"central, 7 behind", 10, 4000, 9, 5, true},
      {"central, 8 behind", 10, 4000, 10, 5, false},
      {"central, 8 behind, a ball only just free", 10, 4000, 10, 3, true},
      {"central tired, 2 behind", 10, 2800, 4, 5, false},
      {"central, 2 behind", 10, 3000, 4, 5, true},
      {"wing midfielder tired, 2 behind", 6, 2800, 4, 5, true},
      {"wing midfielder, 8 behind", 6, 4000, 10, 5, false},
      {"wing attacker tired, 2 behind", 7, 2800, 4, 5, false},
      {"wing attacker short of breath, the ball beyond x 26", 7, 2800, 4, 5, true, 30},
      {"attacker, 11 behind", 11, 4000, 13, 5, true},
      {"attacker, 12 behind", 11, 4000, 14, 5, false},
      {"attacker tired, 2 behind", 11, 2800, 4, 5, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WorldState w;
    w.cycle(100).ownCycle(NOW).number(c.number).self({0, 0}).stamina(c.stamina).ball({c.ballX, 0});
    w.playOn().opponent(4, {10, 0}).teammate(9, {30, 10});
    table(9, 1, 4, 2, c.myCycles, at(10, 0));
    situation.opponentInf[4].point = at(12, 0);
    situation.ballFree = true;
    situation.ballFreeCycles = c.freeCycles;
    expectVerdicts(&Decision::analyseInterceptModeForMidFielder, true, c.intercept, false);
  }
}

// Beyond x 12 only a free ball keeps the front three on it; the wing
// midfielders, as everyone short of x 12, keep on only when not beaten in
// the race. Opponent 4, 10 m away, is 2 cycles from his point (12, 0), 2 m
// from him; mine is 14 cycles and 10 m away: far behind, so whoever goes on
// from there gives up.
TEST(InterceptVerdict, BeyondX12AFreeBallKeepsTheFrontThreeOnIt) {
  struct Case {
    const char* what;
    int number;
    float ballX;
    bool intercept;
  } cases[] = {
      {"wing attacker 7 beyond x 12 keeps on", 7, 30, true},
      {"wing attacker 8 beyond x 12 keeps on", 8, 30, true},
      {"wing midfielder 6 beyond x 12 gives up", 6, 30, false},
      {"wing midfielder 9 beyond x 12 gives up", 9, 30, false},
      {"central midfielder 10 beyond x 12 keeps on", 10, 30, true},
      {"wing attacker 7 short of x 12 gives up", 7, 11, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WorldState w;
    w.cycle(100).ownCycle(NOW).number(c.number).self({0, 0}).ball({c.ballX, 0});
    w.playOn().opponent(4, {10, 0}).teammate(3, {30, 10});
    table(3, 1, 4, 2, 14, at(10, 0));
    situation.opponentInf[4].point = at(12, 0);
    situation.ballFree = true;
    situation.ballFreeCycles = 5;
    expectVerdicts(&Decision::analyseInterceptModeForMidFielder, true, c.intercept, false);
  }
}

TEST(BlockVerdict, MidfieldersBlockingReachByPostAndPlace) {
  // Opponent 4 is first to a free ball, his point e metres ahead of me;
  // he stands far from me. Teammate 3 is slower than I.
  struct Case {
    const char* what;
    int number;  // 6, 9 wing midfielders, 7, 8 wing attackers, 10 central, 11 attacker
    AbsCoordinates me;
    float stamina;
    float e;
    bool block;
    AbsCoordinates him = {20, 20};  // from me
    int opp = 4;
  } cases[] = {
      {"wing, our half, fresh: 10 m", 6, {-5, 0}, 4000, 9.5f, true},
      {"wing, our half, fresh: not 10.5", 6, {-5, 0}, 4000, 10.5f, false},
      {"wing, our half, tiring: 7 m", 6, {-5, 0}, 2300, 6.5f, true},
      // The widest reach wants stamina above 2351.
      {"wing, our half, stamina 2352: 10 m", 6, {-5, 0}, 2352, 9.5f, true},
      {"wing, our half, stamina 2351: not 7.5", 6, {-5, 0}, 2351, 7.5f, false},
      {"wing, our half, tiring: not 7.5", 6, {-5, 0}, 2300, 7.5f, false},
      {"wing, ahead: 7 m", 6, {20, 0}, 4000, 6.5f, true},
      // The 10 m band is open at both ends: at x -30 the plain 6 m, at x 0
      // the 7 m of the middle.
      {"wing at x -30, fresh: 6 m", 6, {-30, 0}, 4000, 5.5f, true},
      {"wing at x -30, fresh: not 6.5", 6, {-30, 0}, 4000, 6.5f, false},
      {"wing at x 0, fresh: 7 m", 6, {0, 0}, 4000, 6.5f, true},
      {"wing at x 0, fresh: not 7.5", 6, {0, 0}, 4000, 7.5f, false},
      {"wing, deep ahead, tired: 5 m", 6, {35, 0}, 2400, 4.5f, true},
      {"wing, deep ahead, tired: not 5.5", 6, {35, 0}, 2400, 5.5f, false},
      {"wing, deep ahead: 6 m", 6, {35, 0}, 3000, 5.5f, true},
      {"wing, deep ahead: not 6.5", 6, {35, 0}, 3000, 6.5f, false},
      {"wing, deep ahead, stamina 2500: 6 m", 6, {35, 0}, 2500, 5.5f, true},
      // Deep in our half the front three leave the block to the others; the
      // wing midfielders block there with their widest reach.
      {"wing midfielder 6 at x -25: 10 m", 6, {-25, 0}, 4000, 7.8f, true},
      {"wing midfielder 9 at x -15: 10 m", 9, {-15, 0}, 4000, 7.8f, true},
      {"wing attacker 7 behind x -10 does not block", 7, {-10.5f, 0}, 4000, 1, false},
      {"wing attacker 8 behind x -10 does not block", 8, {-10.5f, 0}, 4000, 1, false},
      {"wing attacker 7 at x -10 does", 7, {-10, 0}, 4000, 1, true},
      {"wing attacker 8 at x -10 does", 8, {-10, 0}, 4000, 1, true},
      {"attacker 11 behind x -10 does not block", 11, {-15, 0}, 4000, 1, false},
      {"number 10 behind x -10 does", 10, {-15, 0}, 4000, 1, true},
      {"central tired: 1 m", 10, {-15, 0}, 2800, 0.5f, true},
      {"central tired: not 1.5", 10, {-15, 0}, 2800, 1.5f, false},
      {"central at stamina 2900 is not tired: 5 m", 10, {-15, 0}, 2900, 4.5f, true},
      // Short of breath with the ball at x 26 or beyond he is not tired.
      {"central short of breath, the ball at x 26: 5 m", 10, {23, 0}, 2800, 4.5f, true},
      {"central short of breath, the ball at x 25.9: not 1.5", 10, {22.9f, 0}, 2800, 1.5f, false},
      {"central: not 5 exactly", 10, {-15, 0}, 4000, 5, false},
      {"central: his point far, he within 3 m", 10, {-15, 0}, 4000, 8, true, {2, 2}},
      {"their goalkeeper is not blocked", 10, {-15, 0}, 4000, 1, false, {20, 20}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WorldState w;
    const float x = static_cast<float>(c.me.x);
    w.cycle(100).ownCycle(NOW).number(c.number).self(c.me).stamina(c.stamina);
    w.ball({x + 3, 10}).playOn().teammate(3, {x, 30});
    w.opponent(c.opp, {x + static_cast<float>(c.him.x), static_cast<float>(c.him.y)});
    table(3, 12, c.opp, 2, 10);
    situation.opponentInf[c.opp].point = at(x + c.e, 0);
    situation.ballFree = true;
    situation.ballFreeCycles = 2;
    expectVerdicts(&Decision::analyseInterceptModeForMidFielder, false, false, c.block);
  }
}

TEST(BlockVerdict, MidfielderBlocksAHolderNoTeammateIsNearer) {
  // The ball is not free (opponent 4 has it) and no teammate controls it:
  // the central midfielder (reach 5) blocks him unless a teammate stands
  // more than a metre nearer him, or he is 5 m or more from me.
  struct Case {
    const char* what;
    AbsCoordinates opp;
    AbsCoordinates mate;
    bool mateTackled;
    bool block;
  } cases[] = {
      {"teammate no nearer", {4, 0}, {4, 3.5f}, false, true},
      {"teammate a metre and a half nearer", {4, 0}, {4, 2.5f}, false, false},
      {"teammate exactly a metre nearer", {4, 0}, {4, 3}, false, true},
      {"teammate just over a metre nearer", {4, 0}, {4, 2.9f}, false, false},
      {"nearer teammate seen tackling", {4, 0}, {4, 2.5f}, true, true},
      {"the opponent 5 m from me", {5, 0}, {5, 6}, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WorldState w;
    w.cycle(100).ownCycle(NOW).number(10).self({0, 0}).ball({4.3f, 0}).playOn();
    w.opponent(4, c.opp).teammate(9, c.mate);
    if (c.mateTackled) w.tackled(2);
    table(9, 2, 4, 0, 10);
    situation.ballFree = false;
    situation.ballFreeCycles = 0;
    expectVerdicts(&Decision::analyseInterceptModeForMidFielder, true, false, c.block);
  }
}

TEST(BlockVerdict, MidfielderKeepsBlockingWhileFarBehind) {
  // A free ball teammate 9 is first to; opponent 4, 14 m away, in 2 cycles.
  struct Case {
    const char* what;
    int myCycles;
    SkillsType lastSkill;
    bool block;
  } cases[] = {
      {"2 behind after a block", 4, BLOCK, true},
      {"1 behind after a block", 3, BLOCK, false},
      {"2 behind after a mark", 4, MARK, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WorldState w;
    w.cycle(100).ownCycle(NOW).number(10).self({0, 0}).ball({5, 0}).playOn();
    w.opponent(4, {14, 0}).teammate(9, {30, 10});
    table(9, 1, 4, 2, c.myCycles, at(3, 0));
    situation.opponentInf[4].point = at(12, 0);
    situation.ballFree = true;
    situation.ballFreeCycles = 2;
    situation.lastSkillType = c.lastSkill;
    expectVerdicts(&Decision::analyseInterceptModeForMidFielder, false, false, c.block);
  }
}

TEST(EffectiveArea, SweeperReachesWiderWhileBlocking) {
  struct Case {
    AbsPosition point;
    SkillsType last;
    bool inside;
  } cases[] = {
      {at(-30, 10), ETC_SKILLS, true},  {at(-30, 16), ETC_SKILLS, false},
      {at(-30, 16), BLOCK, true},       {at(-30, -17), BLOCK, true},
      {at(-30, 18), BLOCK, false},      {at(0, 0), BLOCK, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.point.x << "," << c.point.y << " " << c.last);
    WorldState w;
    w.cycle(100).number(3).playOn();
    situation.lastSkillType = c.last;
    Decision decision;
    EXPECT_EQ(decision.isPointInMyEffectiveArea(c.point), c.inside);
  }
}

TEST(EffectiveArea, WingNumbersGuardTheirSideOfTheField) {
  struct Case {
    int number;
    AbsPosition inside, outside;
  } cases[] = {
      {2, at(-30, 20), at(-30, -20)}, {6, at(0, 20), at(0, -5)},   {7, at(0, -20), at(0, 5)},
      {8, at(30, 20), at(0, 20)},     {9, at(30, -20), at(30, 5)}, {10, at(30, 5), at(30, 20)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.number);
    WorldState w;
    w.cycle(100).number(c.number).playOn();
    Decision decision;
    EXPECT_TRUE(decision.isPointInMyEffectiveArea(c.inside));
    EXPECT_FALSE(decision.isPointInMyEffectiveArea(c.outside));
  }
}

TEST(VerdictDispatch, ATeammateWithTheBallClearsBothForTheForwards) {
  WorldState w;
  w.cycle(100).ownCycle(NOW).number(10).self({0, 0}).ball({10, 0}).playOn();
  situation.ballFree = false;
  situation.numMyBallController = 1;
  situation.myBallController[0] = 9;
  Decision decision;
  decision.interceptFlag = true;
  decision.blockFlag = true;
  decision.positioning = true;
  decision.stayForBallFlag = true;
  decision.analyseInterceptAndBlockMode();
  EXPECT_FALSE(decision.interceptFlag);
  EXPECT_FALSE(decision.blockFlag);
  EXPECT_FALSE(decision.positioning);
  EXPECT_TRUE(decision.stayForBallFlag) << "the forwards' own analysis clears it";
}

TEST(VerdictDispatch, AtOurPlaceKickOnlyThePlaceKickAnalysisRuns) {
  // A free ball nobody of ours is first to would be chased in play.
  WorldState w;
  w.cycle(100).ownCycle(NOW).number(2).self({-20, 0}).ball({-15, 0}).playMode(PM_MY_FREE_KICK);
  table(0, 0, 0, 0, 3);
  situation.ballFree = true;
  Decision decision;
  decision.blockFlag = true;
  decision.analyseInterceptAndBlockMode();
  EXPECT_FALSE(decision.interceptFlag);
  EXPECT_TRUE(decision.blockFlag) << "left as it was";
}

TEST(VerdictDispatch, APlayerWithoutAPostIsJudgedAsADefender) {
  for (FormationType f : {FT_ILLEGAL, FT_INITIAL}) {
    SCOPED_TRACE(f);
    WorldState w;
    w.cycle(100).ownCycle(NOW).number(7).formation(f).self({-30, 0}).ball({-25, 0}).playOn();
    w.opponent(4, {-26, 0});
    table(0, 0, 4, 4, 8);
    situation.ballFree = true;
    Decision decision;
    decision.analyseInterceptAndBlockMode();
    // Number 7 is a wing attacker in the formation; his analysis runs later.
    EXPECT_EQ(decision.blockFlag, f == FT_ILLEGAL);
  }
}

}  // namespace
