// The attacker's play with the ball: each zone decision's order of steps on
// the simulator's memories and a dribble plan set by the case, where it
// differs from the central midfielder's, and the dispatch.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "Decision.h"
#include "Includes.h"
#include "Situation.h"
#include "WithBallScene.h"
#include "WorldModel.h"
#include "WorldState.h"

namespace {

using namespace with_ball;

const DribbleType RUN = DT_OVER_3_CYCLES;
const DribbleType HOLD = DT_HOLD_BALL;
const DribbleType NO_PLAN = DT_EMPTY;
const SkillsType ANY = ETC_SKILLS;

Command kickToward(AbsCoordinates target, float speed) {
  std::unique_ptr<Decision> oracle(new Decision);
  Command c;
  oracle->kickTo(AbsPosition(target), speed, c);
  return c;
}

TEST(AttackerWithBall, Zone1) {
  const AbsCoordinates me(-30, 0);
  const ZoneCase cases[] = {
      {"backward body: turned round first", me, 180, 0.9f, NONE, RUN, -1000, -1000, ANY, nullptr,
       TURN, PLANNED},
      {"a pass above 0.75", me, 0, 0.76f, NONE, RUN, -1000, -1000, ANY, nullptr, PASS, PASSED},
      {"the planned dribble", me, 0, 0.75f, NONE, RUN, -1000, -1000, ANY, nullptr, DRIBBLE, PLANNED},
      {"a fresh hold: held, no pass tried", me, 0, 0.7f, 0.9f, HOLD, -2.5f, -1000, ANY, nullptr,
       DRIBBLE, PLANNED},
      {"a hold at -3: the remembered pass", me, 0, 0.7f, 0.9f, HOLD, -3, -1000, ANY, nullptr, PASS,
       PASSED},
      {"a hold at -3: the back pass", me, 0, 0.65f, 0.71f, HOLD, -3, -1000, ANY, nullptr, BACK_PASS,
       BACK_PASSED},
      {"a hold at -3, nothing to pass: the forward kick", me, 0, NONE, NONE, HOLD, -3, -1000, ANY,
       nullptr, SHOOT, OTHER},
  };
  expectZoneCases(cases, &Decision::attackerLocation1DecisionWithBall);
  // The clear is sent as the kick to 10 m ahead along x.
  expectZoneCommand(cases[6], &Decision::attackerLocation1DecisionWithBall,
                    kickToward(me + AbsCoordinates(10, 0), 1.1f));
}

TEST(AttackerWithBall, Zone2A) {
  const AbsCoordinates me(5, 0);
  const ZoneCase cases[] = {
      {"no turn here: a backward body dribbles straight on", me, 180, 0.9f, NONE, RUN, -1000, -1000,
       ANY, nullptr, DRIBBLE, PLANNED},
      {"blocked: the pass above 0.7", me, 0, 0.71f, NONE, RUN, -1000, -1000, ANY, blockAhead, PASS,
       PASSED},
      {"blocked: the planned dribble", me, 0, 0.7f, NONE, RUN, -1000, -1000, ANY, blockAhead,
       DRIBBLE, PLANNED},
      {"a hold at -3 is still played, no back pass", me, 0, NONE, 0.8f, HOLD, -3, -1000, ANY,
       blockAhead, DRIBBLE, PLANNED},
      {"a hold past -3: the back pass facing forwards", me, 0, NONE, 0.8f, HOLD, -3.5f, -1000, ANY,
       blockAhead, BACK_PASS, BACK_PASSED},
      {"a hold past -3: a back pass of 0.71", me, 0, NONE, 0.71f, HOLD, -3.5f, -1000, ANY,
       blockAhead, BACK_PASS, BACK_PASSED},
      {"a hold past -3: a back pass of 0.7 is not enough", me, 0, NONE, 0.7f, HOLD, -3.5f, -1000,
       ANY, blockAhead, SHOOT, OTHER},
      {"no memory passes here", me, 0, 0.65f, 0.65f, NO_PLAN, -1000, -1000, ANY, nullptr, SHOOT,
       OTHER},
      {"no plan after a short hold: the back pass", me, 0, NONE, 0.8f, NO_PLAN, -1, -1000, ANY,
       nullptr, BACK_PASS, BACK_PASSED},
  };
  expectZoneCases(cases, &Decision::attackerLocation2_A_DecisionWithBall);
}

TEST(AttackerWithBall, Zone2AAtTheirLineWithTheReceiverMarkedOrFree) {
  // Their line at 10 opens the gate; an opponent 1 m ahead shuts the straight
  // run; a good pass to teammate 10 is remembered.
  for (float markerDist : {2.0f, 2.5f}) {
    const AbsCoordinates me(5, 0), receiver(20, -6);
    WorldState w;
    w.cycle(300).playOn().number(9).offsideLine(10).self(me).body(0).ball(me + AbsCoordinates(0.5f, 0));
    w.teammate(10, receiver).opponent(4, me + AbsCoordinates(1, 0.5f));
    w.opponent(5, receiver + AbsCoordinates(0, markerDist));
    Slots slots;
    slots.setPass(0, PASS, 10, receiver, 0.9f);
    std::unique_ptr<Decision> d = onMemories();
    plan(*d, true, RUN);
    d->attackerLocation2_A_DecisionWithBall();
    if (markerDist <= 2) {
      EXPECT_EQ(d->skillType, DRIBBLE);
      EXPECT_TRUE(same(d->primaryCommand, plannedDash()));
    } else {
      EXPECT_EQ(d->skillType, PASS);
      EXPECT_TRUE(same(d->primaryCommand, passKick(receiver, FAST_PASS)));
    }
  }
}

// Their line at 30 opens the offside gate at x 25; an opponent 2.5 m ahead
// shuts the straight dribble.
void blockedAtTheirLine(WorldState& w) {
  blockAhead(w);
  w.offsideLine(30);
}

TEST(AttackerWithBall, Zone2B) {
  const AbsCoordinates me(25, 0);
  const ZoneCase cases[] = {
      {"the straight dribble first", me, 0, 0.9f, NONE, RUN, -1000, -1000, ANY, nullptr, DRIBBLE,
       PLANNED},
      {"blocked: a pass above 0.75", me, 0, 0.76f, NONE, RUN, -1000, -1000, ANY, blockAhead, PASS,
       PASSED},
      {"blocked: a pass of 0.75, the planned dribble", me, 0, 0.75f, NONE, RUN, -1000, -1000, ANY,
       blockAhead, DRIBBLE, PLANNED},
      {"blocked at their line: the run before the pass", me, 0, 0.8f, NONE, RUN, -1000, -1000, ANY,
       blockedAtTheirLine, DRIBBLE, PLANNED},
      {"blocked, a hold at -3: the remembered pass", me, 0, 0.7f, NONE, HOLD, -3, -1000, ANY,
       blockAhead, PASS, PASSED},
      {"nothing: the clear", me, 0, NONE, NONE, NO_PLAN, -1000, -1000, ANY, nullptr, SHOOT,
       FULL_KICK},
  };
  expectZoneCases(cases, &Decision::attackerLocation2_B_DecisionWithBall);
}

// Zone 2B shoots from a chance of 0.7 on, their goalkeeper in view, once the
// straight dribble is shut; else the planned dribble. From (36.8, +-1),
// 15.7 m from their goal with the ball half a metre ahead, the chance is
// 0.732 (0.731 on the negative side) with him at (49, +-2) and 0.675 (0.676)
// with him at (49, -+1).
TEST(AttackerWithBall, Zone2BShotFromAChanceOfSevenTenths) {
  struct Case {
    AbsCoordinates me, goalie;
    bool shoots;
  };
  const Case cases[] = {{{36.8f, 1}, {49, 2}, true},
                        {{36.8f, 1}, {49, -1}, false},
                        {{36.8f, -1}, {49, -2}, true},
                        {{36.8f, -1}, {49, 1}, false}};
  for (const Case& c : cases) {
    WithBallScene s(11, c.me);
    blockAhead(s.w);
    s.w.opponent(1, c.goalie).theirGoalie(1);
    s.plan(RUN);
    s.d->attackerLocation2_B_DecisionWithBall();
    const std::string what = std::to_string(c.me.y) + " " + std::to_string(c.goalie.y);
    EXPECT_EQ(s.d->skillType, c.shoots ? SHOOT : DRIBBLE) << what;
    EXPECT_EQ(s.dribbled(), !c.shoots) << what;
  }
}

// Nothing else to play, an opponent 10 m off at -30 degrees. Just left of
// the axis the sector is [-90, 0]: its edges count 60 and 30 degrees past
// their bounds, so the gap from -150 to -30 is the widest and the clear goes
// at -90. On the axis and right of it the bounds come reversed, no opponent
// lies within them, and the clear goes at their middle, -45.
TEST(AttackerWithBall, Zone2BClearSectorByMySide) {
  const struct {
    float y;
    float dir;
  } cases[] = {{0.5f, -90}, {0, -45}, {-0.5f, -45}};
  for (const auto& c : cases) {
    WithBallScene s(11, {25, c.y});
    s.w.opponent(5, {25 + 10 * std::cos(0.5235988f), c.y - 5});
    s.d->attackerLocation2_B_DecisionWithBall();
    EXPECT_EQ(s.d->skillType, SHOOT) << c.y;
    EXPECT_EQ(s.d->primaryCommand.action, DID_KICK) << c.y;
    EXPECT_FLOAT_EQ(s.d->primaryCommand.power, 100) << c.y;
    EXPECT_NEAR(s.d->primaryCommand.dir, c.dir, 0.01) << c.y;
  }
}

TEST(AttackerWithBall, Zone3) {
  const AbsCoordinates me(10, -25);
  const ZoneCase cases[] = {
      {"a pass above 0.85", me, 0, 0.86f, NONE, RUN, -1000, -1000, ANY, nullptr, PASS, PASSED},
      {"a pass of 0.8 waits for the straight dribble", me, 0, 0.8f, NONE, RUN, -1000, -1000, ANY,
       nullptr, DRIBBLE, PLANNED},
      {"blocked: the remembered pass above 0.75", me, 0, 0.8f, NONE, RUN, -1000, -1000, ANY,
       blockAhead, PASS, PASSED},
      {"blocked, a fresh hold", me, 0, 0.7f, NONE, HOLD, -1, -1000, ANY, blockAhead, DRIBBLE,
       PLANNED},
      {"a pass of 0.85 waits for the straight dribble", me, 0, 0.85f, NONE, RUN, -1000, -1000, ANY,
       nullptr, DRIBBLE, PLANNED},
      {"blocked: a remembered pass of 0.75 waits for the planned dribble", me, 0, 0.75f, NONE, RUN,
       -1000, -1000, ANY, blockAhead, DRIBBLE, PLANNED},
      {"no plan after a short hold: the remembered pass above 0.65", me, 0, 0.7f, NONE, NO_PLAN, -1,
       -1000, ANY, nullptr, PASS, PASSED},
      {"blocked, a hold at -3: a pass of 0.65 and a back pass of 0.7 are not enough", me, 0, 0.65f,
       0.7f, HOLD, -3, -1000, ANY, blockAhead, SHOOT, OTHER},
      {"nothing: the kick ahead", me, 0, NONE, NONE, NO_PLAN, -1000, -1000, ANY, nullptr, SHOOT,
       OTHER},
  };
  expectZoneCases(cases, &Decision::attackerLocation3DecisionWithBall);
}

// Zone 3 with the simulator on. Step 1 asks a fresh pass simulation, steps 4
// and 6 read what that run left; an earlier cycle's pass (0.9 to teammate 9,
// who is nowhere) never counts. Teammate 10 stands where the case puts him,
// (0, 0) for nobody; his passes are rated because their side was seen this
// cycle. The band is where the best pass's base value lies in this scene
// (checked against the simulation, so a changed pass tree shows here first);
// what the zone plays follows from the band and the steps.
struct FreshZone3 {
  const char* what;
  AbsCoordinates mate;
  bool blocked;                 // an opponent 2.5 m ahead shuts the straight dribble
  float baseAbove, baseAtMost;  // NONE: no pass found
  float valueAtMost;            // the rated value, which the steps do not read
  SkillsType skill;             // PASS: the best pass, DRIBBLE: the dribble to (52.5, -25)
  bool planned;                 // a dribble was planned in the cycle
};

std::unique_ptr<WithBallScene> freshZone3(const FreshZone3& c) {
  std::unique_ptr<WithBallScene> s(new WithBallScene(11, {10, -25}));
  if (c.mate.x != 0 || c.mate.y != 0) {
    WithBallScene::goalSeenAgo(0);
    s->w.teammate(10, c.mate);
  }
  if (c.blocked) blockAhead(s->w);
  return s;
}

TEST(AttackerWithBall, Zone3FreshPassThenItsMemory) {
  const FreshZone3 cases[] = {
      {"nobody to pass to: the straight dribble", {0, 0}, false, NONE, NONE, 1, DRIBBLE, true},
      {"a pass above 0.85 before any dribble is planned", {10, -29}, false, 0.85f, 1, 1, PASS,
       false},
      {"blocked: the remembered pass above 0.75 before the planned dribble", {10, -33}, true,
       0.75f, 0.85f, 1, PASS, true},
      {"blocked: the base above 0.75 counts, not the value below", {24, -13}, true, 0.75f, 0.85f,
       0.75f, PASS, true},
      {"blocked, a pass of at most 0.75: the planned dribble", {10, -17}, true, 0.7f, 0.75f, 1,
       DRIBBLE, true},
  };
  for (const FreshZone3& c : cases) {
    // The pass the simulation finds, or the dribble it plans, each on a
    // scene of its own.
    Command expected;
    {
      std::unique_ptr<WithBallScene> probe = freshZone3(c);
      probe->d->Simulator::run(MYSELF_SIM, PASS, 11, 11);
      const BestActionMemory& best = situation.bestPassActionsMemory[0];
      if (c.baseAbove == NONE) {
        EXPECT_FALSE(best.valid) << c.what;
      } else {
        ASSERT_TRUE(best.valid) << c.what;
        const SimBaseAction& a = *best.simBaseAction;
        EXPECT_GT(a.baseValue, c.baseAbove) << c.what;
        EXPECT_LE(a.baseValue, c.baseAtMost) << c.what;
        EXPECT_LE(a.value, c.valueAtMost) << c.what;
        if (a.skillType == THROUGH_PASS) probe->d->throughPass(best.NO, a.absPos, expected);
        else probe->d->kickForPass(a.absPos, FAST_PASS, expected);
      }
    }
    if (c.skill == DRIBBLE) {
      std::unique_ptr<WithBallScene> probe = freshZone3(c);
      expected = plannedTowards(AbsPosition(AbsCoordinates(52.5f, -25)));
    }
    std::unique_ptr<WithBallScene> s = freshZone3(c);
    s->pass(0, 9, 0.9f, {18, -21});
    s->d->simulateSteps = true;
    s->d->attackerLocation3DecisionWithBall();
    EXPECT_EQ(s->d->skillType, c.skill) << c.what;
    WithBallScene::expectSame(s->d->primaryCommand, expected, c.what);
    EXPECT_EQ(s->d->dribbleValue, c.planned) << c.what;
  }
}

// With the simulator on, every zone asks its own pass and back-pass
// simulations before it reads their memory: an earlier cycle's pass and back
// pass of 0.9 are gone when nobody is there to pass to. Four opponents 1.5 m
// round me leave no dribble, so each zone goes past all its passes to its
// last step, a kick recorded as SHOOT. Teammate 10 is marked (an opponent
// 1 m from him), so zone 6's through ball runs no simulation ahead of its
// pass step.
TEST(AttackerWithBall, EveryZoneSimulatesBeforeItTrustsTheMemory) {
  const struct {
    const char* what;
    AbsCoordinates me;
    Zone zone;
  } cases[] = {
      {"zone 1", {-30, 0}, &Decision::attackerLocation1DecisionWithBall},
      {"zone 2A", {5, 0}, &Decision::attackerLocation2_A_DecisionWithBall},
      {"zone 2B", {25, 0}, &Decision::attackerLocation2_B_DecisionWithBall},
      {"zone 3", {10, -25}, &Decision::attackerLocation3DecisionWithBall},
      {"zone 4", {28, 25}, &Decision::attackerLocation4DecisionWithBall},
      {"zone 5", {40, 20}, &Decision::attackerLocation5DecisionWithBall},
      {"zone 6, the back pass beyond x 33", {45, 5}, &Decision::attackerLocation6DecisionWithBall},
  };
  for (const auto& c : cases) {
    WithBallScene s(11, c.me);
    s.w.opponent(2, c.me + AbsCoordinates(1.5f, 0)).opponent(3, c.me + AbsCoordinates(-1.5f, 0));
    s.w.opponent(4, c.me + AbsCoordinates(0, 1.5f)).opponent(5, c.me + AbsCoordinates(0, -1.5f));
    s.w.teammate(10, c.me + AbsCoordinates(6, -6)).opponent(6, c.me + AbsCoordinates(6, -5));
    s.pass(0, 9, 0.9f, c.me + AbsCoordinates(8, 4)).back(0.9f, c.me + AbsCoordinates(-6, 5), 6);
    s.d->simulateSteps = true;
    (s.d.get()->*c.zone)();
    EXPECT_EQ(s.d->skillType, SHOOT) << c.what;
  }
}

// With the simulator on, each zone plans its dribble towards its own target:
// the goal line straight ahead (52.5, my y), in zone 5 (40, 0), in zone 6 the
// goal's centre (52.5, 0) from |y| 8 outwards. Nobody is near, so the
// planned dribble is played. Their goalkeeper is unknown, so the shot test
// fails, and his record lies far from the ball, so zone 6 does not hold its
// dribble back.
TEST(AttackerWithBall, DribbleTargetsWithTheSimulatorOn) {
  const struct {
    const char* what;
    AbsCoordinates me;
    Zone zone;
    AbsCoordinates target;
  } cases[] = {
      {"zone 1", {-30, 10}, &Decision::attackerLocation1DecisionWithBall, {52.5f, 10}},
      {"zone 2A", {5, 10}, &Decision::attackerLocation2_A_DecisionWithBall, {52.5f, 10}},
      {"zone 2B", {25, 10}, &Decision::attackerLocation2_B_DecisionWithBall, {52.5f, 10}},
      {"zone 3", {10, -25}, &Decision::attackerLocation3DecisionWithBall, {52.5f, -25}},
      {"zone 4", {28, 25}, &Decision::attackerLocation4DecisionWithBall, {52.5f, 25}},
      {"zone 5", {40, 20}, &Decision::attackerLocation5DecisionWithBall, {40, 0}},
      {"zone 6 at |y| 8", {45, 8}, &Decision::attackerLocation6DecisionWithBall, {52.5f, 0}},
      {"zone 6 inside |y| 8", {45, 7.9f}, &Decision::attackerLocation6DecisionWithBall,
       {52.5f, 7.9f}},
  };
  for (const auto& c : cases) {
    Command expected;
    {
      WithBallScene probe(11, c.me);
      expected = plannedTowards(AbsPosition(c.target));
    }
    WithBallScene s(11, c.me);
    s.d->simulateSteps = true;
    (s.d.get()->*c.zone)();
    EXPECT_EQ(s.d->skillType, DRIBBLE) << c.what;
    WithBallScene::expectSame(s.d->primaryCommand, expected, c.what);
  }
}

TEST(AttackerWithBall, Zone4) {
  const AbsCoordinates me(28, 25);
  const ZoneCase cases[] = {
      {"a pass above 0.8", me, 0, 0.81f, NONE, RUN, -1000, -1000, ANY, nullptr, PASS, PASSED},
      {"blocked: the planned dribble", me, 0, 0.7f, NONE, RUN, -1000, -1000, ANY, blockAhead,
       DRIBBLE, PLANNED},
      {"blocked, a hold at -3: the back pass", me, 0, 0.65f, 0.71f, HOLD, -3, -1000, ANY,
       blockAhead, BACK_PASS, BACK_PASSED},
      {"nothing: the clear", me, 0, NONE, NONE, NO_PLAN, -1000, -1000, ANY, nullptr, SHOOT,
       FULL_KICK},
  };
  expectZoneCases(cases, &Decision::attackerLocation4DecisionWithBall);
}

// With nothing to play and nobody about, zone 4 clears into the middle of
// the directions to (20, -35 s) and (36, -35 s), each cut to whole degrees:
// from (28, 25) -97 and -82, so -89.5; from (28, -25) 82 and 97, so 89.5.
// From (28, 20 s) they are -98.28 and -81.72 (mirrored), cut to -98 and -81,
// so again -89.5 s with nobody about.
// An opponent 10 m off at -85 s leaves the widest gap at the bound by
// (20, -35 s): from -98 to him, doubled past the bound, so the clear goes
// along that bound, -98 s.
TEST(AttackerWithBall, Zone4ClearTowardsTheFarTouchLine) {
  const struct {
    float y, dir;
    bool opponent;
  } cases[] = {{25, -89.5f, false}, {-25, 89.5f, false}, {20, -89.5f, false},
               {-20, 89.5f, false}, {20, -98, true},      {-20, 98, true}};
  for (const auto& c : cases) {
    WithBallScene s(11, {28, c.y});
    const float s1 = c.y > 0 ? 1.0f : -1.0f;
    if (c.opponent)
      s.w.opponent(6, AbsPosition(AbsCoordinates(28, c.y)) +
                          RelCoordinates(10, -85 * s1).polarToCartesian());
    s.d->attackerLocation4DecisionWithBall();
    EXPECT_EQ(s.d->skillType, SHOOT) << c.y;
    EXPECT_EQ(s.d->primaryCommand.action, DID_KICK) << c.y;
    EXPECT_FLOAT_EQ(s.d->primaryCommand.power, 100) << c.y;
    EXPECT_NEAR(s.d->primaryCommand.dir, c.dir, 0.01) << c.y;
  }
}

TEST(AttackerWithBall, Zone5EndsInTheDepthPassTo43) {
  const AbsCoordinates me(40, 20);
  const ZoneCase cases[] = {
      {"the planned dribble", me, 0, 0.75f, NONE, RUN, -1000, -1000, ANY, nullptr, DRIBBLE, PLANNED},
      {"nothing: the depth pass", me, 0, NONE, NONE, NO_PLAN, -1000, -1000, ANY, nullptr, SHOOT,
       OTHER},
  };
  expectZoneCases(cases, &Decision::attackerLocation5DecisionWithBall);
  expectZoneCommand(cases[1], &Decision::attackerLocation5DecisionWithBall,
                    passKick({43, 0}, NORMAL_PASS));
}

// Beside their goal the first step shoots from a chance of 0.7 on, before
// the planned dribble. From (49.5, +-15.5), 15.8 m from their goal, the
// chance is 0.706 with their goalkeeper at (48, 0) and 0.695 with him at
// (48.5, -+1).
TEST(AttackerWithBall, Zone5ShotFromAChanceOfSevenTenths) {
  struct Case {
    AbsCoordinates goalie;  // y mirrored with mine
    bool shoots;
  };
  const Case cases[] = {{{48, 0}, true}, {{48.5f, -1}, false}};
  for (float side : {1.0f, -1.0f}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << "side " << side << ", goalie y " << c.goalie.y * side);
      const AbsCoordinates me(49.5f, 15.5f * side), goalie(c.goalie.x, c.goalie.y * side);
      const Command shot = c.shoots ? WithBallScene::probeShot(11, me, goalie, 0.7f, 0.71f)
                                    : WithBallScene::probeShot(11, me, goalie, 0.69f, 0.7f);
      WithBallScene s(11, me);
      s.w.opponent(1, goalie).theirGoalie(1);
      s.plan(RUN);
      s.d->attackerLocation5DecisionWithBall();
      EXPECT_EQ(s.d->skillType, c.shoots ? SHOOT : DRIBBLE);
      EXPECT_EQ(s.dribbled(), !c.shoots);
      if (c.shoots) WithBallScene::expectSame(s.d->primaryCommand, shot, "the shot test's kick");
    }
  }
}

TEST(AttackerWithBall, Zone6PassesAfterTheDribbles) {
  // Blocked, no plan and their goalkeeper 6 m off the ball: the passes of
  // steps 7 and 8 decide, else the final corner shot.
  const AbsCoordinates me(38, 10), deeper(40, 10);  // the back pass to x 32 or 34
  const ZoneCase cases[] = {
      {"a pass of 0.75 is not enough", me, 0, 0.75f, NONE, NO_PLAN, -1000, -1000, ANY,
       blockGoalie6, SHOOT, FULL_KICK},
      {"the pass above 0.75 before the back pass", deeper, 0, 0.76f, 0.9f, NO_PLAN, -1000, -1000,
       ANY, blockGoalie6, PASS, PASSED},
      {"a back pass of 0.71 to x 34", deeper, 0, NONE, 0.71f, NO_PLAN, -1000, -1000, ANY,
       blockGoalie6, BACK_PASS, BACK_PASSED},
      {"a back pass of 0.7 is not enough", deeper, 0, NONE, 0.7f, NO_PLAN, -1000, -1000, ANY,
       blockGoalie6, SHOOT, FULL_KICK},
  };
  expectZoneCases(cases, &Decision::attackerLocation6DecisionWithBall);
}

TEST(AttackerWithBall, Zone6ThroughBallBeforeAnyDribble) {
  // The shot test fails (beyond 16 m), teammate 10 is the best receiver at
  // 0.8 with his nearest opponent 2.5 m away, a dribble is planned and an
  // opponent 1 m ahead shuts the straight run.
  const AbsCoordinates me(38, 10), receiver(47, 4);
  WorldState w;
  w.cycle(300).playOn().number(9).offsideLine(50).self(me).body(0).ball(me + AbsCoordinates(0.5f, 0));
  w.teammate(10, receiver).opponent(4, me + AbsCoordinates(1, 0.5f));
  w.opponent(5, receiver + AbsCoordinates(0, 2.5f));
  w.opponent(1, {51, 0}).theirGoalie(1);
  Slots slots;
  slots.setPass(0, PASS, 10, receiver, 0.8f);
  std::unique_ptr<Decision> d = onMemories();
  plan(*d, true, RUN);
  d->attackerLocation6DecisionWithBall();
  EXPECT_EQ(d->skillType, PASS);
  EXPECT_TRUE(same(d->primaryCommand, passKick(receiver, FAST_PASS)));
}

TEST(AttackerPlayWithBall, DispatchByZone) {
  // In zone 3 with nothing to do the attacker kicks ahead, in zone 1 he kicks
  // forward; right after a pass nothing is written.
  struct Case {
    AbsCoordinates me;
    SkillsType last;
    Actions action;
    SkillsType skill;
  };
  const Case cases[] = {{{10, -25}, DRIBBLE, DID_KICK, SHOOT},
                        {{-30, 0}, DRIBBLE, DID_KICK, SHOOT},
                        {{10, -25}, PASS, EMPTY, ETC_SKILLS},
                        {{0, 36}, DRIBBLE, EMPTY, ETC_SKILLS}};
  for (const Case& c : cases) {
    WorldState w;
    w.cycle(300).playOn().number(9).offsideLine(50).self(c.me).body(0).ball(c.me + AbsCoordinates(0.5f, 0));
    situation.lastSkillType = c.last;
    std::unique_ptr<Decision> d = onMemories();
    d->attackerPlayWithBall();
    EXPECT_EQ(d->primaryCommand.action, c.action) << c.me.x << " " << c.last;
    EXPECT_EQ(d->skillType, c.skill) << c.me.x << " " << c.last;
  }
  // Zone 3's kick ahead is not zone 1's forward kick.
  const AbsCoordinates zone1(-30, 0);
  WorldState w;
  w.cycle(300).playOn().number(9).offsideLine(50).self(zone1).body(90).ball(zone1 + AbsCoordinates(0.5f, 0));
  std::unique_ptr<Decision> d = onMemories();
  d->attackerPlayWithBall();
  EXPECT_TRUE(same(d->primaryCommand, kickToward(zone1 + AbsCoordinates(10, 0), 1.1f)));
}

}  // namespace
