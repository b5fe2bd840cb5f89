// The wing attacker's play with the ball: which step of each zone decision
// is taken in a situation, and the commands of the clears and runs.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Decision.h"
#include "Formations.h"
#include "Includes.h"
#include "Situation.h"
#include "WithBallScene.h"
#include "WorldModel.h"
#include "WorldState.h"

namespace {

AbsPosition at(float x, float y) { return AbsPosition(AbsCoordinates(x, y)); }

using namespace with_ball;

Command gapKick(float min, float max, float power) {
  return WithBallScene::gapKick(worldModel.getMyAbsPosition(), min, max, power);
}

void expectSame(const Command& a, const Command& b, const std::string& what) {
  WithBallScene::expectSame(a, b, what);
}

void runCases(Zone zone, const Case* cases, int n) { WithBallCase::run(zone, cases, n); }

TEST(AttackerWingZone1, StepOrder) {
  const Case cases[] = {
      {"facing back, free: turn round", {-30, 0}, 180, RUN, NO_HOLD, 0.9f, NONE, nobody, TURN,
       true},
      {"facing back, opponent 1.5 m off: no turn", {-30, 0}, 180, RUN, NO_HOLD, NONE, NONE,
       [](WorldState& w) { w.opponent(5, {-30, 1.5f}); }, DRIBBLE, true},
      {"free ahead: straight dribble before a pass", {-30, 0}, 0, RUN, NO_HOLD, 0.9f, NONE, nobody,
       DRIBBLE, true},
      {"blocked: the pass above 0.75", {-30, 0}, 0, RUN, NO_HOLD, 0.76f, NONE, blocked, PASS,
       false},
      {"blocked, pass of 0.75: the planned dribble", {-30, 0}, 0, RUN, NO_HOLD, 0.75f, 0.9f,
       blocked, DRIBBLE, true},
      {"recent hold: no pass tried, cleared", {-30, 0}, 0, HOLD, -3, 0.7f, 0.9f, blocked, SHOOT,
       false},
      {"hold past -3: the remembered pass at 0.65", {-30, 0}, 0, HOLD, -3.5f, 0.7f, 0.9f, blocked,
       PASS, false},
      {"hold past -3: the back pass", {-30, 0}, 0, HOLD, -4, 0.6f, 0.71f, blocked, BACK_PASS,
       false},
      {"no plan: the back pass", {-30, 0}, 0, DT_EMPTY, NO_HOLD, NONE, 0.71f, blocked, BACK_PASS,
       false},
      {"no plan, back pass of 0.7: cleared", {-30, 0}, 0, DT_EMPTY, NO_HOLD, NONE, 0.7f, blocked,
       SHOOT, false},
  };
  runCases(&Decision::attackerWingLocation1DecisionWithBall, cases,
           sizeof(cases) / sizeof(cases[0]));
}

TEST(AttackerWingZone2A, StepOrder) {
  const Case cases[] = {
      {"facing back, free: turn round", {5, 0}, 180, RUN, NO_HOLD, NONE, NONE, nobody, TURN, true},
      {"free ahead: straight dribble", {5, 0}, 0, RUN, NO_HOLD, 0.9f, NONE, nobody, DRIBBLE, true},
      {"blocked: the pass above 0.7", {5, 0}, 0, RUN, NO_HOLD, 0.71f, NONE, blocked, PASS, false},
      {"hold at -2 goes on, no back pass", {5, 0}, 0, HOLD, -2, NONE, 0.9f, blocked, DRIBBLE, true},
      {"hold at -3: the back pass", {5, 0}, 0, HOLD, -3, NONE, 0.9f, blocked, BACK_PASS, false},
      {"hold at -3, no back pass: cleared", {5, 0}, 0, HOLD, -3, NONE, NONE, blocked, SHOOT, false},
      {"no plan: the back pass", {5, 0}, 0, DT_EMPTY, 0, NONE, 0.71f, blocked, BACK_PASS, false},
  };
  runCases(&Decision::attackerWingLocation2_A_DecisionWithBall, cases,
           sizeof(cases) / sizeof(cases[0]));
}

TEST(AttackerWingZone2B, StepOrder) {
  const Case cases[] = {
      {"no turn round, no straight dribble: the pass", {25, 5}, 180, RUN, NO_HOLD, 0.71f, NONE,
       nobody, PASS, false},
      {"the planned dribble", {25, 5}, 0, RUN, NO_HOLD, 0.7f, NONE, nobody, DRIBBLE, true},
      {"recent hold: any dribble, not the back pass", {25, 5}, 0, HOLD, -2, NONE, 0.9f, nobody,
       DRIBBLE, true},
      {"hold past -3: the back pass", {25, 5}, 0, HOLD, -4, NONE, 0.9f, nobody, BACK_PASS, false},
      {"nothing: cleared", {25, 5}, 0, DT_EMPTY, NO_HOLD, NONE, NONE, nobody, SHOOT, false},
  };
  runCases(&Decision::attackerWingLocation2_B_DecisionWithBall, cases,
           sizeof(cases) / sizeof(cases[0]));
}

TEST(AttackerWingZones3And4, StepOrder) {
  const Case zone3[] = {
      {"free: straight dribble", {10, -25}, 0, RUN, NO_HOLD, 0.9f, NONE, nobody, DRIBBLE, true},
      {"blocked: the pass above 0.75", {10, -25}, 0, RUN, NO_HOLD, 0.76f, NONE, blocked, PASS,
       false},
      {"recent hold: any dribble", {10, -25}, 0, HOLD, -1, 0.7f, 0.9f, blocked, DRIBBLE, true},
      {"no plan: remembered pass at 0.65", {10, -25}, 0, DT_EMPTY, NO_HOLD, 0.66f, 0.9f, blocked,
       PASS, false},
  };
  runCases(&Decision::attackerWingLocation3DecisionWithBall, zone3,
           sizeof(zone3) / sizeof(zone3[0]));
  // Zone 4's straight dribble needs only the small area free: an opponent
  // 3.5 m ahead leaves it free.
  const Case zone4[] = {
      {"opponent 3.5 m ahead: straight dribble", {30, -25}, 0, RUN, NO_HOLD, 0.9f, NONE,
       [](WorldState& w) { w.opponent(5, {33.5f, -25}); }, DRIBBLE, true},
      {"opponent 3 m ahead: the pass", {30, -25}, 0, RUN, NO_HOLD, 0.9f, NONE, blocked, PASS,
       false},
      {"blocked: the pass above 0.75", {30, 25}, 0, RUN, NO_HOLD, 0.76f, NONE, blocked, PASS,
       false},
      {"blocked, a pass of 0.75: the planned dribble", {30, 25}, 0, RUN, NO_HOLD, 0.75f, NONE,
       blocked, DRIBBLE, true},
      {"nothing: cleared", {30, -25}, 0, DT_EMPTY, NO_HOLD, NONE, NONE, blocked, SHOOT, false},
  };
  runCases(&Decision::attackerWingLocation4DecisionWithBall, zone4,
           sizeof(zone4) / sizeof(zone4[0]));
}

TEST(AttackerWingZones, ShotTestFirstInZonesFiveAndSix) {
  // Their goalkeeper unknown and their goal in view: the shot test shoots
  // within 16 m of their goal, before any pass or dribble.
  struct Shot {
    AbsCoordinates me;
    Zone zone;
  };
  const Shot shots[] = {{{50, 15.5f}, &Decision::attackerWingLocation5DecisionWithBall},
                        {{45, 5}, &Decision::attackerWingLocation6DecisionWithBall}};
  for (const Shot& c : shots) {
    WithBallScene s(7, c.me);
    WithBallScene::goalSeenAgo(0);
    s.plan(DT_OVER_3_CYCLES).pass(0, 10, 0.95f, {40, 0});
    (s.d.get()->*c.zone)();
    EXPECT_EQ(s.d->skillType, SHOOT) << c.me.x;
    EXPECT_EQ(s.d->primaryCommand.action, DID_KICK) << c.me.x;
  }
}

// Zone 5 shoots from a chance of 0.7 on, their goalkeeper in view. From
// (44, +-12), the ball half a metre ahead, the chance is 0.731 with him at
// (49, +-2) and 0.660 (0.662 on the top side) with him at (52, 0).
TEST(AttackerWingZone5, ShotFromAChanceOfSevenTenths) {
  struct Case {
    AbsCoordinates me, goalie;
    bool shoots;
  };
  const Case cases[] = {{{44, 12}, {49, 2}, true},
                        {{44, 12}, {52, 0}, false},
                        {{44, -12}, {49, -2}, true},
                        {{44, -12}, {52, 0}, false}};
  for (const Case& c : cases) {
    WithBallScene s(7, c.me);
    s.w.opponent(1, c.goalie).theirGoalie(1);
    s.d->attackerWingLocation5DecisionWithBall();
    const std::string what = std::to_string(c.me.y) + " " + std::to_string(c.goalie.x);
    EXPECT_EQ(s.d->skillType == SHOOT, c.shoots) << what;
    if (c.shoots) {
      EXPECT_EQ(s.d->primaryCommand.action, DID_KICK) << what;
    }
  }
}

TEST(AttackerWingZones, ClearsOfZonesOneAndTwoAEndInTheForwardKick) {
  struct Clear {
    const char* what;
    AbsCoordinates me;
    Zone zone;
  };
  const Clear clears[] = {{"zone 1", {-30, 0}, &Decision::attackerWingLocation1DecisionWithBall},
                          {"zone 2A", {5, 0}, &Decision::attackerWingLocation2_A_DecisionWithBall}};
  for (const Clear& c : clears) {
    const float x = static_cast<float>(c.me.x), y = static_cast<float>(c.me.y);
    WithBallScene s(7, c.me);
    s.w.opponent(5, {x + 3, y});
    (s.d.get()->*c.zone)();
    std::unique_ptr<Decision> oracle(new Decision);
    Command expected;
    oracle->kickTo(at(x + 10, y), 1.1f, expected);
    ASSERT_NE(expected.power, 100);
    EXPECT_EQ(s.d->skillType, SHOOT) << c.what;
    expectSame(s.d->primaryCommand, expected, c.what);
  }
}

TEST(AttackerWingZones, ClearSectorsOfZonesTwoBToFour) {
  struct Clear {
    AbsCoordinates me;
    Zone zone;
    float min, max;
  };
  // Zone 2B clears across the field (y 0 counts as the left side); zones 3
  // and 4 towards the far touch line between the directions to (20, ±35)
  // and (36, ±35), cut towards zero.
  const Clear clears[] = {
      {{25, 0}, &Decision::attackerWingLocation2_B_DecisionWithBall, 0, 90},
      {{25, 5}, &Decision::attackerWingLocation2_B_DecisionWithBall, -90, 0},
      {{25, -5}, &Decision::attackerWingLocation2_B_DecisionWithBall, 0, 90},
      {{10, -25}, &Decision::attackerWingLocation3DecisionWithBall, 66, 80},
      {{30, 25}, &Decision::attackerWingLocation4DecisionWithBall, -99, -84},
  };
  for (const Clear& c : clears) {
    WithBallScene s(7, c.me);
    // Opponents spread ahead, so the sector decides the gap.
    for (int k = 0; k < 6; k++)
      s.w.opponent(2 + k, {static_cast<float>(c.me.x) + 8 * (k % 3) - 8,
                           static_cast<float>(c.me.y) + 12 * (k / 3) - 6 + 3 * k});
    (s.d.get()->*c.zone)();
    EXPECT_EQ(s.d->skillType, SHOOT) << c.me.y;
    expectSame(s.d->primaryCommand, gapKick(c.min, c.max, 100), std::to_string(c.me.y));
  }
}

// With nobody about the clears of zones 3 and 4 go at the middle of their
// sectors. From (2, -23) the directions to (20, 35) and (36, 35) are 72.8
// and 59.6, cut to [59, 72], so 65.5; from (28, 21) to (20, -35) and
// (36, -35) -98.1 and -81.9, cut to [-98, -81], so -89.5; mirrored on the
// other wing.
TEST(AttackerWingZones, ClearsOfZonesThreeAndFourWithNobodyAbout) {
  struct Clear {
    AbsCoordinates me;
    Zone zone;
    float dir;
  };
  const Clear clears[] = {
      {{2, -23}, &Decision::attackerWingLocation3DecisionWithBall, 65.5f},
      {{2, 23}, &Decision::attackerWingLocation3DecisionWithBall, -65.5f},
      {{28, 21}, &Decision::attackerWingLocation4DecisionWithBall, -89.5f},
      {{28, -21}, &Decision::attackerWingLocation4DecisionWithBall, 89.5f},
  };
  for (const Clear& c : clears) {
    WithBallScene s(7, c.me);
    (s.d.get()->*c.zone)();
    const std::string what = std::to_string(c.me.x) + " " + std::to_string(c.me.y);
    EXPECT_EQ(s.d->skillType, SHOOT) << what;
    EXPECT_EQ(s.d->primaryCommand.action, DID_KICK) << what;
    EXPECT_FLOAT_EQ(s.d->primaryCommand.power, 100) << what;
    EXPECT_NEAR(s.d->primaryCommand.dir, c.dir, 1e-3) << what;
  }
}

TEST(AttackerWingZone2B, ShotFromAChanceOfSevenTenths) {
  expectShotFromSevenTenthsInZone2B(&Decision::attackerWingLocation2_B_DecisionWithBall, 7);
}

TEST(AttackerWingZone2A, PartnerOfTheOffsideRunIsTheForwardOfMySide) {
  // Past the gate of their line with an opponent just ahead (no straight
  // dribble even in the very small area) and the best pass to one of the
  // two forwards: 10 on the +y side, 11 on the -y side. The wing attackers
  // 7 (+y) and 8 (-y) in mirrored scenes play through to the forward of
  // their own side only; with the pass to the other they dribble on.
  struct Run {
    int number;
    bool toMySide;
  };
  const Run runs[] = {{7, true}, {8, true}, {7, false}, {8, false}};
  for (const Run& r : runs) {
    const float side = r.number == 7 ? 1.0f : -1.0f;
    const int mine = side > 0 ? 10 : 11, other = side > 0 ? 11 : 10;
    const int receiverNO = r.toMySide ? mine : other;
    WithBallScene s(r.number, {10, 3 * side});
    ASSERT_EQ(formations.getHomePositionForPlayerNO(r.number - 1).y > 0, side > 0) << "premise";
    s.w.offsideLine(15);
    s.w.opponent(3, {11, 3 * side});
    s.w.teammate(10, {22, 8}).teammate(11, {22, -8});
    s.plan(DT_OVER_3_CYCLES).pass(0, receiverNO, 0.8f, {22, receiverNO == 10 ? 5.0f : -5.0f});
    s.d->attackerWingLocation2_A_DecisionWithBall();
    const std::string what = std::to_string(r.number) + " to " + std::to_string(receiverNO);
    EXPECT_EQ(s.d->skillType, r.toMySide ? PASS : DRIBBLE) << what;
    EXPECT_EQ(s.dribbled(), !r.toMySide) << what;
  }
}

// Both wing attackers, 7 and 8, look for 11 on the offside run, whichever
// wing they play; a best pass to 10 is not it, and the planned dribble goes.
TEST(AttackerWingZone2B, OffsideRunAlwaysToEleven) {
  for (int number : {7, 8}) {
    for (int receiver : {11, 10}) {
      const std::string what = std::to_string(number) + " to " + std::to_string(receiver);
      WithBallScene s(number, {25, 0});
      s.w.offsideLine(30);
      s.w.opponent(3, {26, 0});
      s.w.teammate(receiver, {35, -8});
      s.plan(DT_OVER_3_CYCLES).pass(0, receiver, 0.8f, {35, -5});
      s.d->attackerWingLocation2_B_DecisionWithBall();
      EXPECT_EQ(s.d->skillType, receiver == 11 ? PASS : DRIBBLE) << what;
      EXPECT_EQ(s.dribbled(), receiver != 11) << what;
    }
  }
}

// Zone 5 runs the dribble simulation itself for its goal-line runs.
TEST(AttackerWingZone5, GoalLineRunAndCutBack) {
  struct Run {
    const char* what;
    AbsCoordinates me;
    int receiverNO;  // of the best pass; 0: none
    AbsCoordinates target;
    SkillsType expected;
    AbsCoordinates dribbleTarget;  // for a run
  };
  const Run runs[] = {
      {"x 43: along the line", {43, 18}, 10, {47, 8}, DRIBBLE, {52.5f, 18}},
      {"x 44: the cut-back to 10", {44, 18}, 10, {47, 8}, BACK_PASS, {0, 0}},
      {"the cut-back to 11", {44, 18}, 11, {47, 8}, BACK_PASS, {0, 0}},
      {"not to 9", {44, 18}, 9, {47, 8}, DRIBBLE, {52.5f, -27}},
      {"target at x 33: no cut-back", {44, 18}, 10, {33, 8}, DRIBBLE, {52.5f, -27}},
      {"y 21: too wide for the cut-back", {44, 21}, 10, {47, 11}, DRIBBLE, {52.5f, -27}},
      {"y 20: the cut-back", {44, 20}, 10, {47, 10}, BACK_PASS, {0, 0}},
      {"y -20 on the other wing: the cut-back", {44, -20}, 11, {47, -10}, BACK_PASS, {0, 0}},
      {"top side, nobody: to the far side", {45, -30}, 0, {0, 0}, DRIBBLE, {52.5f, 27}},
  };
  for (const Run& r : runs) {
    // The cut-back on the best pass as a simulation would leave it.
    if (r.me.x > 43) {
      WithBallScene s(7, r.me);
      s.w.opponent(1, {51, 0}).theirGoalie(1);
      if (r.receiverNO) s.pass(0, r.receiverNO, 0.8f, r.target);
      EXPECT_EQ(s.d->cutBackPass(), r.expected == BACK_PASS) << r.what;
      EXPECT_EQ(s.d->skillType, r.expected == BACK_PASS ? BACK_PASS : ETC_SKILLS) << r.what;
      if (r.expected == BACK_PASS) continue;
    }
    // The run, planned by the dribble simulation towards its target.
    WithBallScene run(7, r.me);
    run.w.opponent(1, {51, 0}).theirGoalie(1);
    run.d->simulateSteps = true;
    run.d->attackerWingLocation5DecisionWithBall();
    EXPECT_EQ(run.d->skillType, DRIBBLE) << r.what;
    expectSame(run.d->primaryCommand,
               plannedTowards(at(static_cast<float>(r.dribbleTarget.x),
                                 static_cast<float>(r.dribbleTarget.y))),
               r.what);
  }
}

// The cut-back needs 2.5 m round its target and a pass above 0.7.
TEST(AttackerWingZone5, CutBackNeedsRoomAtItsTargetAndAPassAboveSevenTenths) {
  struct Room {
    float side, oppDist, base;
    bool passes;
  };
  const Room rooms[] = {{1, 2.4f, 0.8f, false},  {1, 2.5f, 0.8f, true},   {1, 2.5f, 0.75f, true},
                        {1, 2.5f, 0.7f, false},  {-1, 2.5f, 0.75f, true}, {-1, 2.5f, 0.7f, false},
                        {-1, 2.4f, 0.8f, false}};
  for (const Room& r : rooms) {
    WithBallScene s(7, {44, 18 * r.side});
    s.w.opponent(1, {51, 0}).theirGoalie(1);
    s.w.opponent(4, {47, (8 + r.oppDist) * r.side});
    s.pass(0, 10, r.base, {47, 8 * r.side});
    s.d->attackerWingLocation5DecisionWithBall();
    EXPECT_EQ(s.d->skillType, r.passes ? BACK_PASS : DRIBBLE)
        << r.side << " " << r.oppDist << " " << r.base;
  }
}

TEST(AttackerWingZone6, StepOrder) {
  struct Case6 {
    const char* what;
    AbsCoordinates me, goalie;
    DribbleType plan;
    float hold, pass, back;
    SkillsType expected;
    bool dribbleCommand;
  };
  const Case6 cases[] = {
      {"the pass above 0.75", {45, 3}, {51, 0}, RUN, NO_HOLD, 0.76f, NONE, PASS, false},
      {"near the axis, goalkeeper 5.5 m off the ball: dribble", {45, 3}, {51, 0}, RUN, NO_HOLD,
       NONE, 0.9f, DRIBBLE, true},
      {"goalkeeper 5 m off the ball: no dribble, the back pass", {45, 3}, {50.5f, 3}, RUN, NO_HOLD,
       NONE, 0.9f, BACK_PASS, false},
      {"wide, the back pass comes before the dribble", {45, 10}, {51, 0}, RUN, NO_HOLD, NONE, 0.71f,
       BACK_PASS, false},
      {"wide, back pass of 0.7: dribble", {45, 10}, {51, 0}, RUN, NO_HOLD, NONE, 0.7f, DRIBBLE,
       true},
      {"at |y| 6 the back pass before the dribble", {45, 6}, {51, 0}, RUN, NO_HOLD, NONE, 0.71f,
       BACK_PASS, false},
      {"at |y| 6 on the other wing too", {45, -6}, {51, 0}, RUN, NO_HOLD, NONE, 0.71f, BACK_PASS,
       false},
      {"at |y| 5.9 the dribble first", {45, -5.9f}, {51, 0}, RUN, NO_HOLD, NONE, 0.71f, DRIBBLE,
       true},
      {"wide at x 43: no back pass, the dribble", {43, 10}, {51, 0}, RUN, NO_HOLD, NONE, 0.71f,
       DRIBBLE, true},
      {"wide at x 43 on the other wing: the dribble", {43, -10}, {51, 0}, RUN, NO_HOLD, NONE,
       0.71f, DRIBBLE, true},
      {"wide just past x 43: the back pass", {43.1f, -10}, {51, 0}, RUN, NO_HOLD, NONE, 0.71f,
       BACK_PASS, false},
      {"a hold at -3 with the goalkeeper away", {45, 10}, {51, 0}, HOLD, -3, NONE, NONE, DRIBBLE,
       true},
      {"a hold at -3.5: the corner shot", {45, 10}, {51, 0}, HOLD, -3.5f, NONE, NONE, SHOOT, false},
      {"a hold with the goalkeeper near: the corner shot", {45, 10}, {49, 10}, HOLD, 0, NONE, NONE,
       SHOOT, false},
      {"a back pass of 0.7 is not played: the corner shot", {45, 10}, {49, 10}, DT_EMPTY, NO_HOLD,
       NONE, 0.7f, SHOOT, false},
      {"at x 43 the remembered back pass above 0.7", {43, 10}, {49, 10}, DT_EMPTY, NO_HOLD, NONE,
       0.71f, BACK_PASS, false},
      {"at x 43 a remembered back pass of 0.7: the corner shot", {43, -10}, {49, -10}, DT_EMPTY,
       NO_HOLD, NONE, 0.7f, SHOOT, false},
  };
  for (const Case6& c : cases) {
    WithBallScene s(7, c.me);
    s.w.opponent(1, c.goalie).seen(5).theirGoalie(1);
    if (c.plan != DT_EMPTY) s.plan(c.plan);
    s.hold(c.hold);
    if (c.pass >= 0) s.pass(0, 10, c.pass, {50, 0});
    if (c.back >= 0) s.back(c.back, {40, 0});
    s.d->attackerWingLocation6DecisionWithBall();
    EXPECT_EQ(s.d->skillType, c.expected) << c.what;
    EXPECT_EQ(s.dribbled(), c.dribbleCommand) << c.what;
  }
}

// With nothing else to play, a shot chance above 0.75 (not above the first
// test's 0.8) is still shot as the shot test aims it, before the corner
// shot: from (45, +-10) with their keeper at (48, +-4).
TEST(AttackerWingZone6, AChanceAboveThreeQuartersIsShotBeforeTheCornerShot) {
  for (float side : {1.0f, -1.0f}) {
    SCOPED_TRACE(side);
    const AbsCoordinates me(45, 10 * side), goalie(48, 4 * side);
    const Command shot = WithBallScene::probeShot(7, me, goalie, 0.75f, 0.8f);
    Command corner;
    {
      WithBallScene s(7, me);
      s.w.opponent(1, goalie).theirGoalie(1);
      s.d->cornerShot(true);
      corner = s.d->primaryCommand;
      ASSERT_FALSE(with_ball::same(shot, corner)) << "premise";
    }
    WithBallScene s(7, me);
    s.w.opponent(1, goalie).theirGoalie(1);
    s.d->attackerWingLocation6DecisionWithBall();
    EXPECT_EQ(s.d->skillType, SHOOT);
    expectSame(s.d->primaryCommand, shot, "the shot test's kick");
  }
}

// The first shot test takes a chance of 0.8 ahead of a good pass. From
// (45, +-10) with their keeper at (52, 0) the chance lies between 0.8 and
// 0.85; with him at (48, +-4) below 0.8, and the pass goes.
TEST(AttackerWingZone6, FirstShotFromAChanceOfEightTenthsBeforeThePass) {
  for (float side : {1.0f, -1.0f}) {
    for (bool above : {true, false}) {
      SCOPED_TRACE(std::to_string(side) + (above ? " above 0.8" : " below 0.8"));
      const AbsCoordinates me(45, 10 * side), goalie = above ? AbsCoordinates(52, 0)
                                                             : AbsCoordinates(48, 4 * side);
      Command shot;
      {
        WithBallScene probe(7, me);
        probe.w.opponent(1, goalie).theirGoalie(1);
        ASSERT_FALSE(probe.d->shotTest(0.85f)) << "premise";
        ASSERT_EQ(probe.d->shotTest(0.8f), above) << "premise";
        shot = probe.d->primaryCommand;
      }
      WithBallScene s(7, me);
      s.w.opponent(1, goalie).theirGoalie(1);
      s.pass(0, 10, 0.9f, {40, 0});
      s.d->attackerWingLocation6DecisionWithBall();
      EXPECT_EQ(s.d->skillType, above ? SHOOT : PASS);
      if (above) expectSame(s.d->primaryCommand, shot, "the shot test's kick");
    }
  }
}

TEST(AttackerWingZone6, BackPassMustReachBeyondX33) {
  const float xs[] = {33, 33.1f};
  for (float x : xs) {
    WithBallScene s(7, {45, 10});
    s.w.opponent(1, {49, 10}).seen(5).theirGoalie(1);
    s.back(0.9f, {x, 0});
    s.d->attackerWingLocation6DecisionWithBall();
    EXPECT_EQ(s.d->skillType == BACK_PASS, x > 33) << x;
  }
}

TEST(AttackerWingPlayWithBall, DispatchByZone) {
  // The zone decision of each zone; null: nothing is written.
  const WithBallSpot spots[] = {
      {"zone 1", {-30, 0}, ETC_SKILLS, &Decision::attackerWingLocation1DecisionWithBall},
      {"zone 2A", {5, 0}, ETC_SKILLS, &Decision::attackerWingLocation2_A_DecisionWithBall},
      {"zone 2B", {20, 5}, ETC_SKILLS, &Decision::attackerWingLocation2_B_DecisionWithBall},
      {"zone 3B", {10, 25}, ETC_SKILLS, &Decision::attackerWingLocation3DecisionWithBall},
      {"zone 4A", {30, -25}, ETC_SKILLS, &Decision::attackerWingLocation4DecisionWithBall},
      {"zone 5A", {40, -20}, ETC_SKILLS, &Decision::attackerWingLocation5DecisionWithBall},
      {"zone 6", {45, 5}, ETC_SKILLS, &Decision::attackerWingLocation6DecisionWithBall},
      {"right after a pass", {-30, 0}, PASS, nullptr},
      {"right after a back pass", {-30, 0}, BACK_PASS, nullptr},
      {"behind their goal line", {53, 0}, ETC_SKILLS, nullptr},
  };
  // An opponent 4 m ahead (in the normal straight-dribble area, not the
  // small one), a hold past the limit, a middling pass and a good back
  // pass: the zones tell apart by what they do with them.
  auto scene = [](WithBallScene& w, const WithBallSpot& spot) {
    const float x = static_cast<float>(spot.me.x), y = static_cast<float>(spot.me.y);
    w.w.opponent(1, {51, 0}).seen(0).theirGoalie(1).opponent(5, {x + 4, y});
    w.plan(DT_HOLD_BALL).hold(-5).back(0.95f, {x - 8, 3}).pass(0, 10, 0.68f, {x + 2, y / 2});
  };
  for (const WithBallSpot& spot : spots) {
    spot.expectPlayedBy(&Decision::attackerWingPlayWithBall, scene);
  }
}

}  // namespace

namespace {

TEST(AttackerWingPlayWithBall, APassOfAMovingBallIsFrozenFirst) {
  // A pass chosen in zone 1 with the ball rolling 0.4 m ahead and the
  // nearest opponent 3 m off; after a freeze the pass goes.
  const SkillsType lasts[] = {ETC_SKILLS, FREEZE};
  for (SkillsType last : lasts) {
    WithBallScene s(7, {-30, 0});
    s.w.ball({-29.6f, 0}, {0.5f, 0});
    WithBallCase::blocked(s.w);
    s.plan(DT_OVER_3_CYCLES).pass(0, 10, 0.9f, {-20, 0});
    situation.lastSkillType = last;
    s.d->attackerWingPlayWithBall();
    EXPECT_EQ(s.d->skillType, last == FREEZE ? PASS : FREEZE) << last;
    EXPECT_EQ(s.d->primaryCommand.action, DID_KICK) << last;
  }
}

}  // namespace
