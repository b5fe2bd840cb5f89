#include <gtest/gtest.h>

#include <cmath>

#include "BasicSkills.h"
#include "GoalieSkills.h"
#include "Situation.h"
#include "Utility.h"
#include "WorldModel.h"
#include "WorldState.h"

namespace {

AbsPosition at(float x, float y) { return AbsPosition(AbsCoordinates(x, y)); }

BasicSkills skills;

// Our goalkeeper standing still at (x, y), facing body.
WorldState& keeper(WorldState& w, float x, float y, float body) {
  return w.number(1).goalie().self({x, y}).body(body);
}

// Whether the direction from B to D halves the angle under which B sees the
// posts (-52.5, +-7.1): the point of the goalkeeper's line on that bisector.
void expectBisects(AbsPosition D, AbsPosition B, const char* what) {
  float toD = (D - B).angle();
  float toPost1 = (at(-52.5f, 7.1f) - B).angle();
  float toPost2 = (at(-52.5f, -7.1f) - B).angle();
  float half = dirNormalize(toPost2 - toPost1) / 2;
  EXPECT_NEAR(dirNormalize(toD - (toPost1 + half)), 0, 0.05) << what;
}

// ---------------------------------------------------------------------------
// The goalkeeper's line

TEST(GoalieDistFromGoal, ByReferencePointKeeperAndFreeBall) {
  struct Case {
    const char* what;
    AbsCoordinates P;
    float keeperX;
    int freeCycles;
    float g;
  };
  const Case cases[] = {
      {"outside the area on our half", {-30, 0}, -48, 10, 4.5f},
      {"side band, keeper well out", {-46, 12}, -50, 10, 2},
      {"side band, keeper near the close line holds", {-46, 12}, -50.4f, 3, 2.1f},
      {"side band, keeper near the close line, ball free 4 holds", {-46, 12}, -50.4f, 4, 2.1f},
      {"side band on -y, keeper near the close line, ball free 4 holds", {-46, -12}, -50.4f, 4,
       2.1f},
      {"side band, keeper near the close line, ball free long", {-46, 12}, -50.4f, 5, 2},
      {"side band, keeper deep and ball soon free keeps", {-46, 12}, -51, 2, 1.5f},
      {"wide of the band", {-46, 24}, -50, 10, 4.5f},
      {"wide of the band, keeper deep", {-46, 24}, -52, 0, 4.5f},
      {"far up the field", {-15, 5}, -51, 0, 4.5f},
      {"central danger, keeper 2.5 out does not step forward", {-45, 3}, -50, 2, 2.5f},
      {"central danger, keeper next on the goal line takes 2", {-45, 3}, -51.5f, 2, 2},
      {"central danger, ball free longer: the normal line", {-45, 3}, -50, 3, 4.5f},
      {"central danger, near the normal line holds", {-45, 3}, -48.3f, 4, 4.2f},
      {"central danger, keeper beyond the normal line", {-45, 3}, -47, 0, 4.5f},
      {"in the area off centre, keeper out, ball soon free keeps", {-40, 10}, -50, 2, 2.5f},
      {"in the area off centre, ball free longer", {-40, 10}, -50, 3, 4.5f},
  };
  for (const Case& c : cases) {
    WorldState w;
    keeper(w, c.keeperX, 0, 0);
    situation.ballFreeCycles = static_cast<short>(c.freeCycles);
    EXPECT_NEAR(skills.calculateGoalieDistFromGoal(false, at(c.P.x, c.P.y), 0), c.g, 1e-4)
        << c.what;
  }
}

TEST(GoalieDistFromGoal, BlockingKeepsThePresentSignedDistance) {
  WorldState w;
  keeper(w, -53, 0, 0);
  EXPECT_NEAR(skills.calculateGoalieDistFromGoal(true, at(-45, 3), 0), -0.5f, 1e-4);
  // The next position counts, not the present one.
  keeper(w, -50, 0, 0).vel({0.5f, 0});
  EXPECT_NEAR(skills.calculateGoalieDistFromGoal(true, at(-45, 3), 0), 3.0f, 1e-4);
}

TEST(GoalieDistFromGoal, AKeeperBlockingTheLikelyOpponentHoldsJustBeyondTheLine) {
  struct Case {
    SkillsType lastSkill;
    char lastBlockOpp;
    int freeCycles;
    float g;
    float keeperX = -47.2f;
  };
  // He holds while less than 1 beyond the normal line (x -48), not at 1.
  const Case cases[] = {{BLOCK, 5, 1, 5.3f},          {BLOCK, 6, 1, 4.5f},
                        {BLOCK, 5, 2, 4.5f},          {MARK, 5, 1, 4.5f},
                        {BLOCK, 5, 1, 5.45f, -47.05f}, {BLOCK, 5, 1, 4.5f, -47}};
  for (const Case& c : cases) {
    WorldState w;
    keeper(w, c.keeperX, 0, 0);
    situation.mostProbOpponentToBall = 5;
    situation.lastSkillType = c.lastSkill;
    situation.ballFreeCycles = static_cast<short>(c.freeCycles);
    EXPECT_NEAR(skills.calculateGoalieDistFromGoal(false, at(-45, 3), c.lastBlockOpp), c.g, 1e-4)
        << c.lastSkill << " " << int(c.lastBlockOpp) << " " << c.freeCycles << " " << c.keeperX;
  }
}

// The reference point: the kicking opponent, the likely opponent's
// interception point, the ball one cycle ahead for -1, else three ahead.
// Each is chosen so that the side band (2) and the central zone (4.5) tell
// them apart.
TEST(GoalieDefensivePosition, ReferencePointChoosesTheLine) {
  struct Case {
    const char* what;
    int opponentNO;
    int likely;
    int likelyCycles;
    float g;
  };
  const Case cases[] = {
      {"the ball one cycle ahead, in the side band", -1, 0, 0, 2},
      {"opponent 9 kicks, in the side band", 9, 0, 0, 2},
      {"opponent 8 cannot kick: ball three cycles ahead, central", 8, 0, 0, 4.5f},
      {"no opponent: ball three cycles ahead", 0, 0, 0, 4.5f},
      {"likely opponent gets there soon: its point", 0, 4, 3, 2},
      {"likely opponent takes longer: ball three cycles ahead", 0, 4, 4, 4.5f},
  };
  for (const Case& c : cases) {
    WorldState w;
    keeper(w, -50, 0, 90).ball({-45.5f, 12}, {1.5f, -2}).opponent(9, {-46, 12});
    situation.ballFreeCycles = 10;
    situation.mostProbOpponentToBall = c.likely;
    situation.opponentInf[4].cycles = c.likelyCycles;
    situation.opponentInf[4].point = at(-46, -12);
    float g = -1, bodyDir = 0;
    AbsPosition D;
    EXPECT_TRUE(skills.getGoalieDefensivePosition(c.opponentNO, g, bodyDir, D, 0, false));
    EXPECT_NEAR(g, c.g, 1e-4) << c.what;
    EXPECT_LT(std::fabs(D.x), 60) << c.what;  // always a point on the field
  }
}

TEST(GoalieDefensivePosition, FarBallLeavesTheKeeperOnItsLine) {
  struct Case {
    const char* what;
    AbsCoordinates keeper;
    float body;
    AbsCoordinates ball;
    AbsCoordinates position;
    float bodyDir;
  };
  const Case cases[] = {
      {"31 from the goal, ahead: sideways towards the ball's side",
       {-48, 0},
       0,
       {-21.5f, 0},
       {-48, 0},
       90},
      {"wide ball left", {-48, 2}, 0, {-15, -20}, {-48, 2}, -90},
      {"wide ball right, keeper already sideways the other way",
       {-48, 0},
       -90,
       {-15, 20},
       {-48, 0},
       90},
      {"about sideways keeps its body", {-48, 0}, 85, {-15, 3}, {-48, 0}, 85},
      {"about sideways the other way keeps it", {-48, 1}, -95, {-15, -4}, {-48, 1}, -95},
      // Just inside the line's ends, on both wings.
      {"at y 7 of the line", {-48, 7}, 0, {-15, 20}, {-48, 7}, 90},
      {"at y -7 of the line", {-48, -7}, 0, {-15, -20}, {-48, -7}, -90},
      // A hair nearer the ball than the goal is: he stays, and with the ball
      // level in y he turns to +90.
      {"0.1 in front of the goal line, level with the ball", {-52.4f, -3}, 0, {-15, -3},
       {-52.4f, -3}, 90},
  };
  for (const Case& c : cases) {
    WorldState w;
    keeper(w, c.keeper.x, c.keeper.y, c.body).ball(c.ball);
    situation.ballFreeCycles = 10;
    float g = 0, bodyDir = 0;
    AbsPosition D;
    skills.getGoalieDefensivePosition(0, g, bodyDir, D, 0, false);
    EXPECT_NEAR(D.x, c.position.x, 1e-3) << c.what;
    EXPECT_NEAR(D.y, c.position.y, 1e-3) << c.what;
    EXPECT_FLOAT_EQ(bodyDir, c.bodyDir) << c.what;
  }
}

TEST(GoalieDefensivePosition, FarBallWithTheKeeperOffItsLineHalvesTheAngle) {
  // Out in front, wide of the goal, and at either end of his line, where it
  // no longer holds him.
  // On the goal line level with the ball he is exactly as far from it as the
  // goal is, which is not nearer.
  const AbsCoordinates keepers[] = {{-45, 0}, {-48, 7.5f}, {-48, 7.01f}, {-48, -7.01f},
                                    {-52.5f, -3}};
  for (const AbsCoordinates& k : keepers) {
    WorldState w;
    keeper(w, k.x, k.y, 0).ball({-15, -3});
    situation.ballFreeCycles = 10;
    float g = 0, bodyDir = 0;
    AbsPosition D;
    skills.getGoalieDefensivePosition(0, g, bodyDir, D, 0, false);
    EXPECT_FLOAT_EQ(g, 4.5f);
    EXPECT_NEAR(D.x, -48, 1e-3) << k.x << "," << k.y;
    expectBisects(D, at(-15, -3), "far ball");
    EXPECT_FLOAT_EQ(bodyDir, -90);
  }
}

// ---------------------------------------------------------------------------
// The angle-halving point

TEST(GoalieAngleHalving, BallPointFromTheLikelyOpponent) {
  struct Case {
    const char* what;
    int likely;
    int cycles;
    AbsCoordinates opponent;
    AbsCoordinates B;  // the point the goal angle is halved for
    float seen = 0;    // the ball's stored relative distance, when a message moved it since
  };
  // The ball at (-28, 5) rolling (-1, 0.5), the keeper at (-48, 0): its
  // distance to the ball is about 20.6, so "at the opponent" means nearer
  // than about 3.36. The distance that counts is the one last seen: seen at
  // 5 m, nearer than 1.8; at 40 m, nearer than 5.3.
  const Case cases[] = {
      {"seen at 5 m: 2.5 m from the opponent is not at him", 9, 5, {-28, 7.5f}, {-29.94f, 5.97f},
       5},
      {"seen at 40 m: 4.5 m from the opponent is at him", 9, 5, {-28, 9.5f}, {-28, 9.5f}, 40},
      {"no likely opponent: two cycles ahead", 0, 0, {-20, -10}, {-29.94f, 5.97f}},
      {"the opponent kicks", 9, 5, {-28, 5.8f}, {-28, 5.8f}},
      {"the opponent is there now", 9, 0, {-20, -10}, {-20, -10}},
      {"the ball is at the opponent", 9, 5, {-28, 7.5f}, {-28, 7.5f}},
      {"the opponent gets it next cycle", 9, 1, {-20, -10}, {-29, 5.5f}},
      {"the opponent takes longer", 9, 5, {-20, -10}, {-29.94f, 5.97f}},
  };
  for (const Case& c : cases) {
    WorldState w;
    keeper(w, -48, 0, 0).ball({-28, 5}, {-1, 0.5f}).opponent(9, c.opponent);
    situation.mostProbOpponentToBall = c.likely;
    situation.opponentInf[9].cycles = c.cycles;
    if (c.seen > 0) ballLastSeenAt(c.seen);
    float bodyDir = 0;
    AbsPosition D = skills.getDefensivePosition1(4.5f, bodyDir, true);
    EXPECT_NEAR(D.x, -48, 1e-3) << c.what;
    expectBisects(D, at(c.B.x, c.B.y), c.what);
  }
}

TEST(GoalieAngleHalving, SidewaysLimitOnlyOutsideABlock) {
  WorldState w;
  keeper(w, -48, 0, 0).ball({-30, 20});
  float bodyDir = 0;
  // Halving alone gives y about 4.86; outside the area on our half the limit is 4.
  AbsPosition blocking = skills.getDefensivePosition1(4.5f, bodyDir, true);
  expectBisects(blocking, at(-30, 20), "in block");
  EXPECT_NEAR(blocking.y, 4.86, 0.01);
  EXPECT_FLOAT_EQ(bodyDir, 90);
  AbsPosition limited = skills.getDefensivePosition1(4.5f, bodyDir, false);
  EXPECT_NEAR(limited.x, -48, 1e-3);
  EXPECT_FLOAT_EQ(limited.y, 4);
  EXPECT_FLOAT_EQ(bodyDir, 90);
}

TEST(GoalieAngleHalving, OnTheLinesAndLevelWithTheKeeper) {
  struct Case {
    const char* what;
    AbsCoordinates ball;
    float g;
    bool inBlock;
    AbsCoordinates D;
    float bodyDir;
  };
  const Case cases[] = {
      // On our goal line both post lines are the goal line: the line's end on
      // the ball's side, with no sideways limit.
      {"goal line, wide right", {-52.5f, 12}, 4.5f, false, {-48, 7.1f}, 90},
      {"goal line, wide left", {-52.5f, -12}, 2, false, {-50.5f, -7.1f}, -90},
      {"goal line, in the mouth", {-52.5f, 0}, 4.5f, false, {-48, 7.1f}, -90},
      {"on a post", {-52.5f, 7.1f}, 4.5f, false, {-48, 7.1f}, -90},
      // On the keeper's line both post lines meet it at the ball itself.
      {"keeper's line, blocking", {-48, 3}, 4.5f, true, {-48, 3}, -90},
      {"keeper's line, within the limit", {-48, 3}, 4.5f, false, {-48, 3}, -90},
      // Wide and level with a keeper on the normal line: limited, facing the field.
      {"keeper's line, wide", {-48, 12}, 4.5f, false, {-48, 6.5f}, 0},
      {"level, wide, normal line", {-47, 15}, 4.5f, false, {-48, 6.5f}, 0},
      {"level, just wide, normal line", {-47, 10.5f}, 4.5f, false, {-48, 6.5f}, 0},
      {"level, just wide, other wing", {-47, -10.5f}, 4.5f, false, {-48, -6.5f}, 0},
      {"level, not wide enough", {-47, 9}, 4.5f, false, {-48, 6.5f}, 90},
      {"level, exactly 10 wide: not wide", {-47, 10}, 4.5f, false, {-48, 6.5f}, 90},
      {"level, exactly 10 wide: not wide, other wing", {-47, -10}, 4.5f, false, {-48, -6.5f}, -90},
      // Level means less than 3 off the line in x, in front or behind; deep in
      // the area the point is at the post limit all the same (both wings).
      {"3 in front: not level", {-45, 12}, 4.5f, false, {-48, 6.5f}, 90},
      {"3 in front: not level, other wing", {-45, -12}, 4.5f, false, {-48, -6.5f}, -90},
      {"3 behind: not level", {-51, 12}, 4.5f, false, {-48, 6.5f}, 90},
      {"a hair less than 3 in front: level", {-45.1f, 12}, 4.5f, false, {-48, 6.5f}, 0},
      {"a hair less than 3 behind: level, other wing", {-50.9f, -12}, 4.5f, false, {-48, -6.5f}, 0},
      {"not level", {-43, 15}, 4.5f, false, {-48, 5.25f}, 90},
      {"level, wide, close line", {-49, 15}, 2, false, {-50.5f, 5.75f}, 90},
  };
  for (const Case& c : cases) {
    WorldState w;
    keeper(w, -48, 0, 0).ball(c.ball);
    float bodyDir = 0;
    AbsPosition D = skills.getDefensivePosition1(c.g, bodyDir, c.inBlock);
    EXPECT_FALSE(std::isnan(D.x) || std::isnan(D.y)) << c.what;
    EXPECT_NEAR(D.x, c.D.x, 1e-3) << c.what;
    EXPECT_NEAR(D.y, c.D.y, 1e-3) << c.what;
    EXPECT_FLOAT_EQ(bodyDir, c.bodyDir) << c.what;
  }
}

TEST(GoalieSidewaysLimit, ByLineAndBallPlace) {
  struct Case {
    const char* what;
    float g;
    AbsCoordinates B;
    float limit;
  };
  const Case cases[] = {
      {"close line, beside the near post", 2, {-50, 9}, 6.5f},
      {"close line, level and wide", 2, {-49, 12}, 5.75f},
      {"close line, level and wide outside the area", 2, {-49, 25}, 5.75f},
      {"close line, level and just wide behind the goal line", 2, {-53, 10.5f}, 5.75f},
      {"close line, level and just wide behind the goal line, -y", 2, {-53, -10.5f}, 5.75f},
      {"close line, level at |y| 10 behind the goal line: not wide", 2, {-53, 10}, 4},
      {"close line, level at |y| 10 behind the goal line: not wide, -y", 2, {-53, -10}, 4},
      {"close line, deep in the area", 2, {-42, 3}, 5.75f},
      {"close line, on x -40: not deep", 2, {-40, 3}, 5.25f},
      {"close line, in the area elsewhere", 2, {-38, 18}, 5.25f},
      {"normal line, beside the post", 4.5f, {-50, 9}, 6.5f},
      {"normal line, level and wide", 4.5f, {-47, 12}, 6.5f},
      {"normal line, level and wide outside the area", 4.5f, {-47, 25}, 6.5f},
      {"normal line, deep in the area", 4.5f, {-42, -3}, 6.5f},
      {"normal line, on x -40: not deep", 4.5f, {-40, -3}, 5.25f},
      {"normal line, in the area elsewhere", 4.5f, {-38, 18}, 5.25f},
      {"our half", 4.5f, {-30, 5}, 4},
      {"their half", 4.5f, {10, 5}, 2},
      {"close line, our half", 2, {-30, -5}, 4},
  };
  for (const Case& c : cases) {
    WorldState w;
    EXPECT_FLOAT_EQ(skills.calculateMaxYFromGoalPoint(c.g, at(c.B.x, c.B.y)), c.limit) << c.what;
  }
}

// ---------------------------------------------------------------------------
// Cutting the ball's path

TEST(GoalieCutBallPath, WhereTheBallCrossesTheBodyLine) {
  struct Case {
    const char* what;
    AbsCoordinates ball, vel;
    AbsCoordinates cut;  // -10000 for none
  };
  const Case cases[] = {
      {"across the line", {-40, 4}, {-2, 0}, {-48, 4}},
      {"aslant", {-40, 0}, {-2, 1}, {-48, 4}},
      {"beyond the post", {-40, 9}, {-2, 0}, {-48, 7.01f}},
      {"beyond the other post", {-40, -9}, {-2, 0}, {-48, -7.01f}},
      {"rolling away", {-40, 4}, {2, 0}, {-10000, -10000}},
      {"too slow", {-40, 4}, {-0.04f, 0}, {-10000, -10000}},
      {"along the line", {-48, 4}, {0, -2}, {-10000, -10000}},
  };
  for (const Case& c : cases) {
    WorldState w;
    keeper(w, -48, 0, 90).ball(c.ball, c.vel);
    AbsPosition cut = skills.cutBallPath(at(-48, 0), 90);
    EXPECT_NEAR(cut.x, c.cut.x, 1e-3) << c.what;
    EXPECT_NEAR(cut.y, c.cut.y, 1e-3) << c.what;
  }
}

// ---------------------------------------------------------------------------
// Danger and our goalkeeper's ball

TEST(GoalieQueries, DangerousOpponent) {
  struct Case {
    const char* what;
    AbsCoordinates ball;
    int opp, oppCycles, mate, mateCycles, myCycles;
    bool dangerous;
  };
  const Case cases[] = {
      {"opponent first, nobody of ours", {-45, 5}, 9, 3, 0, 0, 5, true},
      {"opponent first, our mate not near enough", {-45, 5}, 9, 3, 4, 2, 5, true},
      {"our mate two cycles sooner", {-45, 5}, 9, 3, 4, 1, 5, false},
      {"we are there first", {-45, 5}, 9, 5, 0, 0, 5, false},
      {"no opponent", {-45, 5}, 0, 0, 0, 0, 5, false},
      {"ball outside the area", {-30, 5}, 9, 3, 0, 0, 5, false},
  };
  for (const Case& c : cases) {
    WorldState w;
    keeper(w, -50, 0, 0).ball(c.ball);
    situation.mostProbOpponentToBall = c.opp;
    situation.mostProbTeammateToBall = c.mate;
    situation.opponentInf[9].cycles = c.oppCycles;
    situation.teammateInf[4].cycles = c.mateCycles;
    situation.myInf.cycles = c.myCycles;
    EXPECT_EQ(haveDangerousOpponent(), c.dangerous) << c.what;
  }
}

TEST(GoalieQueries, OurGoalieHasTheBall) {
  struct Case {
    const char* what;
    AbsCoordinates ball;
    bool his;
  };
  const Case cases[] = {
      {"kickable", {-49.2f, 0}, true},
      {"just out of kick, still near", {-48.7f, 0}, true},
      {"away", {-47, 0}, false},
  };
  for (const Case& c : cases) {
    WorldState w;
    w.teammate(1, {-50, 0}).ball(c.ball);  // we are number 7
    EXPECT_EQ(isOurGoalieCatchBall(), c.his) << c.what;
  }
}

}  // namespace
