// The with-ball steps of the forward posts, one rule at a time, on the
// simulator's memories and a dribble plan set as a simulation would leave
// them; the dispatch by zone and the freeze of a still-moving ball.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "ConfigurationData.h"
#include "Decision.h"
#include "Includes.h"
#include "Situation.h"
#include "Utility.h"
#include "WithBallScene.h"
#include "WorldModel.h"
#include "WorldState.h"

namespace {

const int NOW = 300;

using with_ball::onMemories;
using with_ball::passKick;
using with_ball::plan;
using with_ball::plannedDash;
using with_ball::same;
using with_ball::Slots;

// Puts me, number 8, on the pitch with the ball half a metre along +x whatever my body direction,
// so with a body of 180 the ball lies behind me. The builder writes into the shared world the
// decisions read, which is why some tests drop the returned object and others keep it to add
// players.
WorldState atMidfield(AbsCoordinates me, float body) {
  WorldState w;
  w.cycle(NOW).playOn().number(8).self(me).body(body).ball(
      {static_cast<float>(me.x) + 0.5f, static_cast<float>(me.y)});
  return w;
}

// A step answers whether it was taken, and the test checks three traces together: the return
// value, the recorded skill and the command. A refused step must leave ETC_SKILLS and EMPTY
// behind, so that whatever is tried next starts from a clean decision.
TEST(WithBallSteps, TurnAroundNeedsBackwardBodyFreeRoomAndARealDribble) {
  struct Case {
    const char* what;
    float body;
    float oppDist;  // 0: nobody
    bool value;
    DribbleType type;
    bool taken;
  };
  // The body direction is rounded to whole degrees on a 0 to 360 scale before it is judged: 89.6
  // becomes 90 and counts as backwards, while -89.4 is 270.6, becomes 271 and does not. The
  // opponent's distance is tested strictly, so 1.5 m refuses and 1.6 m passes.
  const Case cases[] = {
      {"facing our goal, nobody near", 180, 0, true, DT_OVER_3_CYCLES, true},
      {"89.6 rounds to 90: backwards", 89.6f, 0, true, DT_OVER_3_CYCLES, true},
      {"-89.4 rounds to 271: not", -89.4f, 0, true, DT_OVER_3_CYCLES, false},
      {"facing their goal", 0, 0, true, DT_OVER_3_CYCLES, false},
      {"opponent 1.5 m away", 180, 1.5f, true, DT_OVER_3_CYCLES, false},
      {"opponent 1.6 m away", 180, 1.6f, true, DT_OVER_3_CYCLES, true},
      {"no dribble planned", 180, 0, false, DT_OVER_3_CYCLES, false},
      {"the plan only holds", 180, 0, true, DT_HOLD_BALL, false},
  };
  for (const Case& c : cases) {
    WorldState w = atMidfield({0, 0}, c.body);
    if (c.oppDist > 0) w.opponent(4, {0, c.oppDist});
    // The plan belongs to the decision, not to the world, so it has to be set on each new decision
    // before the step runs.
    auto d = onMemories();
    plan(*d, c.value, c.type);
    EXPECT_EQ(d->turnAroundWithBall(), c.taken) << c.what;
    EXPECT_EQ(d->skillType, c.taken ? TURN : ETC_SKILLS) << c.what;
    // The skill is recorded as TURN, yet the command is the dash of the dribble plan: the step
    // carries out the plan and does not make a turn command of its own.
    EXPECT_EQ(d->primaryCommand.action, c.taken ? DID_DASH : EMPTY) << c.what;
  }
}

// The same decision is asked again after each new opponent, so the answer must be worked out from
// the current world on every call and not be kept from an earlier one.
TEST(WithBallSteps, NearestOpponentLeavesOutStaleRecords) {
  WorldState w = atMidfield({0, 0}, 0);
  auto d = onMemories();
  // With nobody known the answer is INFINIT, so a caller that tests for "farther than" treats an
  // empty field as free room.
  EXPECT_FLOAT_EQ(d->nearestOpponentDistance(), INFINIT);
  w.opponent(4, {3, 0}).seen(6);
  EXPECT_FLOAT_EQ(d->nearestOpponentDistance(), INFINIT);
  // Opponent 4 is still nearer, at 3 m, but was seen 6 cycles ago. An answer of 4 shows that an
  // age of 5 cycles still counts and one of 6 does not.
  w.opponent(5, {0, 4}).seen(5);
  EXPECT_NEAR(d->nearestOpponentDistance(), 4, 1e-4);
  w.opponent(1, {2, 0}).theirGoalie(1);
  EXPECT_NEAR(d->nearestOpponentDistance(), 2, 1e-4) << "their goalkeeper counts";
}

TEST(WithBallSteps, PassesPlayTheSlotAboveTheThresholdStrictly) {
  const AbsCoordinates target(20, 5);
  struct Case {
    const char* what;
    SkillsType kind;
    float base;
    float value;  // the rated value: the steps test the base value alone
    bool valid;
    bool taken;
  };
  // The threshold is 0.7 throughout. The last two cases pull base and value apart: 0.71 with a
  // value of 0.5 is played, 0.7 with a value of 0.95 is not, so a test on the value would fail
  // both.
  const Case cases[] = {
      {"just above", PASS, 0.71f, 0.71f, true, true},
      {"equal is not enough", PASS, 0.7f, 0.7f, true, false},
      {"an invalid slot", PASS, 0.9f, 0.9f, false, false},
      {"a through pass records PASS", THROUGH_PASS, 0.9f, 0.9f, true, true},
      {"the base above, the value below", PASS, 0.71f, 0.5f, true, true},
      {"the value above, the base not", PASS, 0.7f, 0.95f, true, false},
  };
  for (const Case& c : cases) {
    atMidfield({0, 0}, 0).teammate(9, {18, 5});
    // The pass memory points into these slots rather than holding copies, so they must stay alive
    // until the decision has finished reading the memory.
    Slots slots;
    slots.setPass(0, c.kind, 9, target, c.base);
    // Value and validity are overwritten after setPass, since they have to differ from what the
    // slot would otherwise carry.
    slots.pass[0].value = c.value;
    situation.bestPassActionsMemory[0].valid = c.valid;
    auto d = onMemories();
    EXPECT_EQ(d->memoryPass(0.7f), c.taken) << c.what;
    EXPECT_EQ(d->skillType, c.taken ? PASS : ETC_SKILLS) << c.what;
    if (!c.taken) {
      EXPECT_EQ(d->primaryCommand.action, EMPTY) << c.what;
      continue;
    }
    // A second decision works out the expected command from the same world through the basic kick.
    // The test therefore pins down which kick is chosen and with which target and speed, and
    // survives a change in the kick's own arithmetic.
    std::unique_ptr<Decision> oracle(new Decision);
    Command expected;
    // A plain pass is a kick to the point at FAST_PASS speed, whereas a through pass also needs
    // the receiver's number. Both are recorded as PASS.
    if (c.kind == PASS) oracle->kickForPass(AbsPosition(target), FAST_PASS, expected);
    else oracle->throughPass(9, target, expected);
    EXPECT_TRUE(same(d->primaryCommand, expected)) << c.what;
  }
}

// The rated 0.8 clears the threshold of 0.7 in every case of the table, so a refusal can come only
// from the body direction or from the target's x.
TEST(WithBallSteps, BackPassVariants) {
  struct Case {
    const char* what;
    float body;
    float targetX;
    bool backwards;  // the variant that needs a backward body
    float minX;      // the variant that needs the target beyond it
    bool taken;
  };
  // A minX of -INFINIT switches the target rule off. With a minX of 33 the comparison is strict: a
  // target at 33 is refused and one at 33.1 is played.
  const Case cases[] = {
      {"plain", 0, 30, false, -INFINIT, true},
      {"needs backwards, faces forwards", 0, 30, true, -INFINIT, false},
      {"needs backwards, faces back", 170, 30, true, -INFINIT, true},
      {"target exactly at 33", 0, 33, false, 33, false},
      {"target beyond 33", 0, 33.1f, false, 33, true},
  };
  for (const Case& c : cases) {
    atMidfield({40, 0}, c.body);
    Slots slots;
    slots.setBack(BACK_PASS, 6, {c.targetX, 10}, 0.8f);
    auto d = onMemories();
    // On a decision from onMemories() the simulated form judges the slot set above. A plain
    // Decision would run its simulation and replace that slot.
    EXPECT_EQ(d->simulatedBackPass(0.7f, c.backwards, c.minX), c.taken) << c.what;
    EXPECT_EQ(d->skillType, c.taken ? BACK_PASS : ETC_SKILLS) << c.what;
    if (c.taken) {
      // Back passes are kicked at NORMAL_PASS speed, unlike the forward passes, which go at
      // FAST_PASS.
      EXPECT_TRUE(same(d->primaryCommand, passKick({c.targetX, 10}, NORMAL_PASS))) << c.what;
    }
  }
  // The memory form: strict threshold, a back through pass recorded as BACK_PASS.
  atMidfield({40, 0}, 0);
  Slots slots;
  slots.setBack(BACK_T_PASS, 6, {30, 10}, 0.6f);
  auto d = onMemories();
  // The refused call comes first on purpose: it must leave the decision untouched, so that the
  // second call, with 0.59 against a base of 0.6, can be judged on the same object.
  EXPECT_FALSE(d->memoryBackPass(0.6f));
  EXPECT_TRUE(d->memoryBackPass(0.59f));
  EXPECT_EQ(d->skillType, BACK_PASS);
  EXPECT_TRUE(same(d->primaryCommand, passKick({30, 10}, NORMAL_PASS)));
}

TEST(WithBallSteps, SimulatedPassesRunAFreshSimulation) {
  // A stale memory from before is replaced by the run's own finding: with
  // nobody to pass to, nothing is found and nothing played.
  atMidfield({0, 0}, 0);
  Slots slots;
  // Both seeded passes are rated 0.95, far above the threshold of 0.7. If either step read the old
  // memory instead of running the simulation, it would play one of them and the test would fail.
  slots.setPass(0, PASS, 9, {20, 0}, 0.95f);
  slots.setBack(BACK_PASS, 6, {-20, 0}, 0.95f);
  // A plain Decision is needed here, because one from onMemories() keeps the seeded memory in
  // place.
  std::unique_ptr<Decision> d(new Decision);
  EXPECT_FALSE(d->simulatedPass(0.7f));
  EXPECT_FALSE(d->simulatedBackPass(0.7f));
  EXPECT_EQ(d->primaryCommand.action, EMPTY);
  EXPECT_EQ(d->skillType, ETC_SKILLS);
}

TEST(WithBallSteps, DribbleSteps) {
  struct Case {
    const char* what;
    // A plain function pointer is enough because the lambdas below capture nothing. One that
    // captured a variable would no longer convert to this type.
    bool (*step)(Decision&);
    bool value;
    DribbleType type;
    float hold;
    int duration;
    SkillsType lastBeIntercept;
    bool taken;
  };
  auto planned = [](Decision& d) { return d.plannedDribble(); };
  auto any = [](Decision& d) { return d.anyDribble(); };
  auto hold = [](Decision& d) { return d.holdDribble(-3); };
  auto continued = [](Decision& d) { return d.continuedDribble(); };
  // Each step is tried on both sides of its own rule. The hold step takes a duration of -3 and
  // refuses -3.5; the continued one takes -2 and refuses -3. The -1000 in the other rows lies far
  // outside the hold limit, which shows that those steps do not look at it.
  const Case cases[] = {
      {"planned: a dribble", planned, true, DT_OVER_3_CYCLES, -1000, -1, ETC_SKILLS, true},
      {"planned: not a hold", planned, true, DT_HOLD_BALL, 0, -1, ETC_SKILLS, false},
      {"planned: no plan", planned, false, DT_OVER_3_CYCLES, -1000, -1, ETC_SKILLS, false},
      {"any: a hold too", any, true, DT_HOLD_BALL, -5, -1, ETC_SKILLS, true},
      {"any: no plan", any, false, DT_HOLD_BALL, 0, -1, ETC_SKILLS, false},
      {"hold at -3", hold, true, DT_HOLD_BALL, -3, -1, ETC_SKILLS, true},
      {"hold past -3", hold, true, DT_HOLD_BALL, -3.5f, -1, ETC_SKILLS, false},
      {"hold: not a hold", hold, true, DT_TD_KICK, 0, -1, ETC_SKILLS, false},
      {"hold: no plan", hold, false, DT_HOLD_BALL, 0, -1, ETC_SKILLS, false},
      {"continued: early", continued, true, DT_OVER_3_CYCLES, -1000, -2, ETC_SKILLS, true},
      {"continued: at -3", continued, true, DT_OVER_3_CYCLES, -1000, -3, ETC_SKILLS, false},
      {"continued: after a dribble", continued, true, DT_OVER_3_CYCLES, -1000, -1, DRIBBLE, false},
      {"continued: a hold counts", continued, true, DT_HOLD_BALL, -1000, -1, PASS, true},
  };
  for (const Case& c : cases) {
    atMidfield({0, 0}, 0);
    situation.holdBallDuration = c.hold;
    situation.dribbleDuration = c.duration;
    situation.lastSkillBeIntercept = c.lastBeIntercept;
    auto d = onMemories();
    plan(*d, c.value, c.type);
    EXPECT_EQ(c.step(*d), c.taken) << c.what;
    EXPECT_EQ(d->skillType, c.taken ? DRIBBLE : ETC_SKILLS) << c.what;
    // When taken, the command must be exactly the planned dash; when refused, it must equal a
    // default Command in every compared part, not just in its action.
    EXPECT_TRUE(same(d->primaryCommand, c.taken ? plannedDash() : Command())) << c.what;
  }
}

// An opponent 2 m straight ahead is enough to block the small area. The second half withdraws the
// plan and expects a refusal with the way open as well as blocked, so a free area alone does not
// start a dribble.
TEST(WithBallSteps, StraightDribbleAsksForTheArea) {
  for (bool blocked : {false, true}) {
    WorldState w = atMidfield({0, 0}, 0);
    if (blocked) w.opponent(4, {2, 0});
    auto d = onMemories();
    plan(*d, true, DT_OVER_3_CYCLES);
    EXPECT_EQ(d->straightDribble(SA_SMALL_AREA), !blocked) << blocked;
    // Planning again on the same decision replaces the earlier plan, including the one just
    // carried out.
    plan(*d, false, DT_OVER_3_CYCLES);
    EXPECT_FALSE(d->straightDribble(SA_SMALL_AREA)) << "no plan, blocked " << blocked;
  }
}

TEST(WithBallSteps, ThroughBallToOneReceiver) {
  const AbsCoordinates first(30, -5), second(34, 8);
  struct Case {
    const char* what;
    int firstNO, secondNO;
    float firstBase, secondBase;
    float markerDist;  // of teammate 11; 0: nobody near him
    int playedSlot;    // -1: not taken
  };
  // A slot is played when it names teammate 11 and its base is strictly above 0.75. Slot 0 is
  // looked at first, but a slot for somebody else does not end the search: with 9 in slot 0 and 11
  // in slot 1, slot 1 is played.
  const Case cases[] = {
      {"best to him", 11, 9, 0.8f, 0.9f, 0, 0},
      {"best of 0.75 is not enough, second to another", 11, 9, 0.75f, 0.9f, 0, -1},
      {"second best to him", 9, 11, 0.9f, 0.8f, 0, 1},
      {"nobody to him", 9, 7, 0.9f, 0.9f, 0, -1},
      {"him marked within 2 m", 11, 9, 0.9f, 0.9f, 2, -1},
      {"marker 2.1 m off", 11, 9, 0.9f, 0.9f, 2.1f, 0},
  };
  for (const Case& c : cases) {
    WorldState w = atMidfield({20, 0}, 0);
    // An opponent just ahead shuts the straight run.
    w.teammate(11, {31, -5}).teammate(9, {33, 8}).opponent(4, {21, 0.5f});
    // The marker stands off the receiver along y, so the distance between them is exactly
    // markerDist: 2 puts him at (31, -3), which still counts as marking, and 2.1 does not.
    if (c.markerDist > 0) w.opponent(6, {31, -5 + c.markerDist});
    Slots slots;
    slots.setPass(0, PASS, c.firstNO, first, c.firstBase);
    slots.setPass(1, THROUGH_PASS, c.secondNO, second, c.secondBase);
    auto d = onMemories();
    EXPECT_EQ(d->throughBallTo(11), c.playedSlot >= 0) << c.what;
    if (c.playedSlot < 0) {
      EXPECT_EQ(d->skillType, ETC_SKILLS) << c.what;
      EXPECT_EQ(d->primaryCommand.action, EMPTY) << c.what;
      continue;
    }
    EXPECT_EQ(d->skillType, PASS) << c.what;
    std::unique_ptr<Decision> oracle(new Decision);
    Command expected;
    // The slot decides both the target and the kind of kick, as slot 0 holds a plain pass and slot
    // 1 a through pass. Playing the right man from the wrong slot would therefore give a different
    // command.
    if (c.playedSlot == 0) oracle->kickForPass(AbsPosition(first), FAST_PASS, expected);
    else oracle->throughPass(11, second, expected);
    EXPECT_TRUE(same(d->primaryCommand, expected)) << c.what;
  }
}

// The return value is not checked in the loop, because it depends on what the fresh simulation
// finds. What is checked is whether a simulation ran at all.
TEST(WithBallSteps, ThroughBallLooksOnlyWhenTheRunIsShut) {
  for (bool shut : {false, true}) {
    WorldState w = atMidfield({20, 0}, 0);
    w.teammate(11, {31, -5});
    if (shut) w.opponent(4, {21, 0.5f});
    Slots slots;
    slots.setPass(0, PASS, 11, {30, -5}, 0.9f);
    // This must be a plain Decision, since only one that runs its simulations leaves the trace
    // looked for below.
    std::unique_ptr<Decision> d(new Decision);
    d->throughBallTo(11);
    // Only a simulation run replaces the memory set before.
    const BestActionMemory& best = situation.bestPassActionsMemory[0];
    // The seeded entry survives untouched when the run ahead is open. After a simulation it is
    // either invalid or points to another action, so the address tells the two apart even if the
    // new pass looks alike.
    EXPECT_EQ(best.valid && best.simBaseAction == &slots.pass[0], !shut) << shut;
    // With the way open no pass is played, although a pass of 0.9 to the receiver is waiting in
    // the memory.
    if (!shut) {
      EXPECT_EQ(d->primaryCommand.action, EMPTY);
    }
  }
  atMidfield({20, 0}, 0);
  auto d = onMemories();
  EXPECT_FALSE(d->throughBallTo(0)) << "no receiver number";
}

// The gate lies 5 m short of the offside answer: 28 - 5 = 23. It is strict, so at x = 23 nothing
// happens and at 23.5 the step is open. A pass to the receiver then goes before the planned
// dribble.
TEST(WithBallSteps, OffsideRunGate) {
  struct Case {
    const char* what;
    float myX;
    bool value;
    DribbleType type;
    float hold;
    bool receiverPass;  // a pass to 11 in the memory
    // The expected skill doubles as the answer expected from the step: ETC_SKILLS means it returns
    // false.
    SkillsType skill;   // ETC_SKILLS: not taken
  };
  // Their line at 30: getOffSideX answers 28, the gate opens beyond 23.
  const Case cases[] = {
      {"short of the gate", 23, true, DT_OVER_3_CYCLES, -1000, false, ETC_SKILLS},
      {"past it, no pass: the dribble", 23.5f, true, DT_OVER_3_CYCLES, -1000, false, DRIBBLE},
      {"past it with a pass to him", 23.5f, true, DT_OVER_3_CYCLES, -1000, true, PASS},
      {"no plan", 25, false, DT_OVER_3_CYCLES, -1000, true, ETC_SKILLS},
      {"a fresh hold", 25, true, DT_HOLD_BALL, -2, false, DRIBBLE},
      {"a long hold", 25, true, DT_HOLD_BALL, -3, true, ETC_SKILLS},
  };
  for (const Case& c : cases) {
    WorldState w = atMidfield({c.myX, 0}, 0);
    w.offsideLine(30).teammate(11, {36, -8}).opponent(4, {c.myX + 1, 0});
    situation.holdBallDuration = c.hold;
    Slots slots;
    if (c.receiverPass) slots.setPass(0, PASS, 11, {36, -8}, 0.9f);
    // The positions in the table mean something only if the offside answer really is 28, so the
    // test stops here when it is not, instead of reporting misleading failures further down.
    ASSERT_NEAR(situation.getOffSideX(), 28, 1e-3) << c.what;
    auto d = onMemories();
    plan(*d, c.value, c.type);
    EXPECT_EQ(d->offsideRun(11), c.skill != ETC_SKILLS) << c.what;
    EXPECT_EQ(d->skillType, c.skill) << c.what;
  }
}

// The wing attacker passes from the memory unless he has held the ball to
// the limit (3 cycles) with a dribble planned; with no dribble planned he
// passes however long he has held it.
TEST(WithBallSteps, WingPassesUnlessALongHoldHasADribblePlanned) {
  struct Case {
    const char* what;
    bool value;
    float hold;
    bool passes;
  };
  // Both conditions are needed to hold the pass back. A duration of -3.5 still passes with a plan,
  // and -3 passes without one; only -3 together with a plan refuses.
  const Case cases[] = {
      {"no hold", true, -1000, true},
      {"held a cycle short of the limit", true, -3.5f, true},
      {"held to the limit, a dribble planned", true, -3, false},
      {"held to the limit, no dribble planned", false, -3, true},
  };
  for (const Case& c : cases) {
    WorldState w = atMidfield({25, 0}, 0);
    w.teammate(11, {36, -8});
    Slots slots;
    slots.setPass(0, PASS, 11, {36, -8}, 0.9f);
    auto d = onMemories();
    plan(*d, c.value, DT_HOLD_BALL);
    situation.holdBallDuration = c.hold;
    EXPECT_EQ(d->wingPassesAfterLongHold(false), c.passes) << c.what;
    // Checks the recorded skill as well, so that the step cannot answer true without having chosen
    // the pass.
    EXPECT_EQ(d->skillType == PASS, c.passes) << c.what;
  }
}

TEST(WithBallSteps, SectorsOfTheClear) {
  // With nobody about the gap search answers the middle of its sector, so
  // the kick's direction shows the sector.
  struct Case {
    const char* what;
    AbsCoordinates me;
    // The sector functions take a const decision: they only compute a range of directions, and the
    // clear that follows does the kicking.
    Decision::GapSector (*sector)(const Decision&);
    float middle;
  };
  auto position = [](const Decision& d) { return d.positionSector(); };
  auto plus = [](const Decision& d) { return d.sideSector(true); };
  auto minus = [](const Decision& d) { return d.sideSector(false); };
  // The segment is handed over with its upper end first, giving 45 and then -45 degrees. The
  // sector has to come back with the smaller bound first for its middle to be 0.
  auto segment = [](const Decision& d) {
    return d.segmentSector(AbsCoordinates(10, 10), AbsCoordinates(10, -10));
  };
  // The bounds are strict: y = 20 is not wide and x = -33 is not deep. At y = 0 the side sectors
  // behave as for negative y, so the plus side gives -45 there and the minus side 45.
  const Case cases[] = {
      {"position: wide on +y", {0, 21}, position, 45},
      {"position: wide on -y", {0, -21}, position, -45},
      {"position: deep on +y", {-34, 5}, position, 45},
      {"position: deep on -y", {-34, -5}, position, -45},
      {"position: deep on the axis", {-34, 0}, position, 0},
      {"position: x = -33 is not deep, +y", {-33, 5}, position, 0},
      {"position: x = -33 is not deep, -y", {-33, -5}, position, 0},
      {"position: y = 0", {0, 0}, position, 0},
      {"position: y = 20 is not wide", {0, 20}, position, 0},
      {"side +: y > 0", {0, 5}, plus, 45},
      {"side +: y = 0", {0, 0}, plus, -45},
      {"side -: y > 0", {0, 5}, minus, -45},
      {"side -: y = 0", {0, 0}, minus, 45},
      {"segment swapped into order", {0, 0}, segment, 0},
  };
  for (const Case& c : cases) {
    // A body direction other than 0 separates field directions from kick directions, which are
    // relative to the body: a sector with its middle at 45 must give a kick at 45 - 30 = 15.
    atMidfield(c.me, 30);
    auto d = onMemories();
    EXPECT_TRUE(d->widestGapClear(c.sector(*d))) << c.what;
    EXPECT_EQ(d->skillType, SHOOT) << c.what;
    EXPECT_EQ(d->primaryCommand.action, DID_KICK) << c.what;
    EXPECT_FLOAT_EQ(d->primaryCommand.power, 100) << c.what;
    EXPECT_NEAR(d->primaryCommand.dir, dirNormalize(c.middle - 30), 1e-3) << c.what;
  }
  // The segment's directions are cut towards zero to whole degrees.
  atMidfield({0, 0}, 0);
  auto d = onMemories();
  // Seen from me at the origin the ends lie at about 46.4 and -46.4 degrees. Cutting gives 46 and
  // -46, where rounding down would give -47. Measured from the ball at (0.5, 0) they would be near
  // 47.9, so this also fixes the point the angles are taken from.
  Decision::GapSector s = d->segmentSector(AbsCoordinates(10, 10.5f), AbsCoordinates(10, -10.5f));
  EXPECT_FLOAT_EQ(s.min, -46);
  EXPECT_FLOAT_EQ(s.max, 46);
}

TEST(WithBallSteps, ClearFromAnotherPointKeepsMyBody) {
  WorldState w = atMidfield({0, 0}, 10);
  // An opponent in the gap seen from me, not from the other point.
  w.opponent(4, {5, 0});
  auto d = onMemories();
  // From (0, 40) the opponent at (5, 0) lies at about -83 degrees, outside the sector, so the
  // whole of -60 to 60 is free and its middle is 0. Searched from my own position he would stand
  // right on that middle and split it. The body's 10 degrees are then taken off, which leaves -10.
  d->widestGapClear({-60, 60}, AbsPosition(AbsCoordinates(0, 40)));
  EXPECT_NEAR(d->primaryCommand.dir, -10, 1e-3) << "the middle, less my body";
}

TEST(WithBallSteps, KicksThatOverwriteTheClear) {
  atMidfield({0, 0}, 0);
  auto d = onMemories();
  // The clear and this pass both point along 0 degrees, so the direction would not show which one
  // was kept. The comparison of the whole command does, as the pass is kicked for a speed of 1.2
  // and the clear at full power.
  EXPECT_TRUE(d->depthPass({-60, 60}, AbsPosition(AbsCoordinates(38, 0)), 1.2f));
  EXPECT_EQ(d->skillType, SHOOT);
  EXPECT_TRUE(same(d->primaryCommand, passKick({38, 0}, 1.2f)));

  // Starts from a new decision, so that the skill and command left by the depth pass cannot stand
  // in for those of the forward kick.
  d = onMemories();
  EXPECT_TRUE(d->forwardKick({-60, 60}));
  EXPECT_EQ(d->skillType, SHOOT);
  std::unique_ptr<Decision> oracle(new Decision);
  Command expected;
  // The expected kick goes to a point 10 m along the middle of the sector, which here is the +x
  // axis.
  oracle->kickTo(AbsPosition(AbsCoordinates(10, 0)), 1.1f, expected);
  EXPECT_TRUE(same(d->primaryCommand, expected));
}

TEST(WithBallSteps, KickAheadSendsTheBallThreeMetresAlongTheBody) {
  for (float body : {0.0f, 90.0f, -135.0f}) {
    WorldState w;
    // The ball stays at (0.5, 0) while the body turns, so for 90 and -135 degrees the kick has to
    // make up for a ball that is not in front of the body.
    w.cycle(NOW).playOn().number(8).self({0, 0}).body(body).ball({0.5f, 0});
    auto d = onMemories();
    EXPECT_TRUE(d->kickAhead());
    EXPECT_EQ(d->skillType, SHOOT);
    ASSERT_EQ(d->primaryCommand.action, DID_KICK);
    AbsVelocity v;
    // The prediction covers the first cycle and hands back the ball's velocity in v. The loop adds
    // three more, so the ball is judged four cycles after the kick.
    AbsPosition ball = worldModel.predictObjectsPosAfterCommand(BALL, 0, d->primaryCommand, 1, v);
    const float decay = configurationData.ballDecay;
    for (int i = 1; i < 4; i++) {
      // The ball moves first and slows down afterwards. With the two steps swapped every move
      // would be one decay too short and the ball would seem to stop early.
      ball = ball + v;
      v = v * decay;
    }
    // The aim is measured from me and not from the ball: for a body of 90 it is (0, 3), for -135
    // about (-2.1, -2.1).
    AbsPosition aim(AbsCoordinates(3, 0).rotate(body));
    EXPECT_LT(ball.dist(aim), 0.1f) << body;
  }
}

// Their goalkeeper stands at g; I shoot from (45, 0) with the ball at my feet.
WorldState shootingAt(AbsCoordinates goalie) {
  WorldState w;
  w.cycle(NOW).playOn().number(9).self({45, 0}).body(0).ball({45.6f, 0});
  w.opponent(1, goalie).theirGoalie(1);
  return w;
}

// Reads the aim from the velocity the kick gives the ball, as a field direction that can be
// compared with the angle to a corner. The command's own direction is relative to the body and
// leaves out the velocity the ball already had.
float kickAim(const Command& kick) {
  AbsVelocity v;
  worldModel.predictObjectsPosAfterCommand(BALL, 0, kick, 1, v);
  return v.angle();
}

TEST(WithBallSteps, CornerShotAimsWhereTheGoalkeeperComesLater) {
  // The aims run from the ball, not from me: 6.5 m across over 7.4 m ahead is about 41.3 degrees.
  // The two corners are thus some 83 degrees apart, and the tolerance of one degree cannot confuse
  // them.
  const float toUpper = (AbsCoordinates(53, 6.5f) - AbsCoordinates(45.6f, 0)).angle();
  const float toLower = (AbsCoordinates(53, -6.5f) - AbsCoordinates(45.6f, 0)).angle();
  struct Case {
    const char* what;
    AbsCoordinates goalie;
    float aim;
  };
  const Case cases[] = {
      {"goalkeeper at the upper post: the lower corner", {52, 5.5f}, toLower},
      {"goalkeeper at the lower post: the upper corner", {52, -5.5f}, toUpper},
      {"goalkeeper on the axis: a tie goes far, to -6.5", {52, 0}, toLower},
  };
  for (const Case& c : cases) {
    shootingAt(c.goalie);
    auto d = onMemories();
    EXPECT_TRUE(d->cornerShot(true)) << c.what;
    EXPECT_EQ(d->skillType, SHOOT) << c.what;
    ASSERT_EQ(d->primaryCommand.action, DID_KICK) << c.what;
    EXPECT_NEAR(kickAim(d->primaryCommand), c.aim, 1.0f) << c.what;
  }
}

// Until a see names their goalkeeper, opponent 1 is he; once a see has named
// another, opponent 1 is a field player to the corner shot.
TEST(WithBallSteps, CornerShotReadsOpponentOneUntilASeeNamesTheGoalkeeper) {
  const float toUpper = (AbsCoordinates(53, 6.5f) - AbsCoordinates(45.6f, 0)).angle();
  const float toLower = (AbsCoordinates(53, -6.5f) - AbsCoordinates(45.6f, 0)).angle();
  struct Case {
    const char* what;
    int named;  // 0: no see has named him
    AbsCoordinates one, four;
    float aim;
  };
  // In the named cases opponents 1 and 4 stand at opposite posts, so taking the wrong one for the
  // goalkeeper turns the shot to the other corner. In the unnamed cases 4 is far away at the
  // centre.
  const Case cases[] = {
      {"not named, 1 at the upper post: the lower corner", 0, {52, 5.5f}, {0, 0}, toLower},
      {"not named, 1 at the lower post: the upper corner", 0, {52, -5.5f}, {0, 0}, toUpper},
      {"named 4 at the upper post, 1 at the lower: the lower corner", 4, {52, -5.5f}, {52, 5.5f},
       toLower},
      {"named 4 at the lower post, 1 at the upper: the upper corner", 4, {52, 5.5f}, {52, -5.5f},
       toUpper},
  };
  for (const Case& c : cases) {
    WorldState w = shootingAt(c.one);
    // Replaces the name given by shootingAt, which sets opponent 1 as the goalkeeper; 0 takes the
    // name away again.
    w.opponent(4, c.four).theirGoalie(c.named);
    auto d = onMemories();
    EXPECT_TRUE(d->cornerShot(true)) << c.what;
    ASSERT_EQ(d->primaryCommand.action, DID_KICK) << c.what;
    EXPECT_NEAR(kickAim(d->primaryCommand), c.aim, 1.0f) << c.what;
  }
}

// Near their goal a shot chance above 0.75 (short of the first test's 0.8)
// goes before a pass of 0.76: from (45, +-10) with their keeper at (48, +-4),
// 6.5 m off the ball.
TEST(WithBallSteps, NearTheirGoalAChanceAboveThreeQuartersIsShotBeforeAPass) {
  for (float side : {1.0f, -1.0f}) {
    SCOPED_TRACE(side);
    const AbsCoordinates me(45, 10 * side), goalie(48, 4 * side);
    const Command shot = WithBallScene::probeShot(11, me, goalie, 0.75f, 0.8f);
    WithBallScene s(11, me);
    s.w.opponent(1, goalie).theirGoalie(1);
    // Slot 0 holds a pass that could be played, so a shot shows the order of the two tests and not
    // merely the lack of a pass.
    s.pass(0, 9, 0.76f, {40, 0});
    s.d->nearTheirGoalWithBall(10);
    EXPECT_EQ(s.d->skillType, SHOOT);
    WithBallScene::expectSame(s.d->primaryCommand, shot, "the shot test's kick");
  }
}

TEST(WithBallSteps, ConditionalCornerShotWantsALateGoalkeeper) {
  // Just ahead of the ball he gets either shot in the field: the shot is
  // held back and the other corner not tried. On the line to one corner he
  // reaches the other only behind the goal line. Unnamed by a see, opponent
  // 1 is he.
  struct Case {
    const char* what;
    int named;  // 0: no see has named him
    AbsCoordinates one;
    bool shot;
  };
  // With the ball at (45.6, 0), the first position is 1 m in front of it. The second is close to
  // the line towards (53, -6.5), which passes x = 50 at about y = -3.9. Each position is tried
  // with and without a name, and the outcome must not change.
  const Case cases[] = {
      {"named 1, just ahead of the ball: held back", 1, {46.6f, 0}, false},
      {"named 1, on the line to the lower corner: the shot goes", 1, {50, -3.5f}, true},
      {"not named, 1 just ahead of the ball: held back", 0, {46.6f, 0}, false},
      {"not named, 1 on the line to the lower corner: the shot goes", 0, {50, -3.5f}, true},
  };
  for (const Case& c : cases) {
    WorldState w = shootingAt(c.one);
    w.theirGoalie(c.named);
    auto d = onMemories();
    // The argument false makes the shot conditional: it may refuse and must then leave no command.
    // With true, as in the corner tests before, the shot is expected to go in every case.
    EXPECT_EQ(d->cornerShot(false), c.shot) << c.what;
    EXPECT_EQ(d->primaryCommand.action, c.shot ? DID_KICK : EMPTY) << c.what;
    EXPECT_EQ(d->skillType, c.shot ? SHOOT : ETC_SKILLS) << c.what;
  }
}

// ---------------------------------------------------------------------------
// Dispatch and freeze

int zoneRuns = 0;
// The zone decisions take no arguments and return nothing, so they report through these two
// globals, which each case has to reset. The counter catches a dispatch that runs two zone
// decisions, where the last zone seen alone would look right.
LocationType zoneSeen = LOC_ILLEGAL;

// Zone decisions that only say they ran, and choose a pass.
struct Probe {
  static void mark(Decision& d, LocationType group) {
    zoneSeen = group;
    zoneRuns++;
    d.skillType = PASS;
    d.primaryCommand.action = DID_KICK;
    d.primaryCommand.power = 55;
  }
};

// Each probe reports one location for its whole group, so z1 answers LOC_1A for any place handled
// by the first zone decision.
class ProbeDecision : public Decision {
 public:
  void z1() { Probe::mark(*this, LOC_1A); }
  void z2a() { Probe::mark(*this, LOC_2A); }
  void z2b() { Probe::mark(*this, LOC_2B); }
  void z3() { Probe::mark(*this, LOC_3A); }
  void z4() { Probe::mark(*this, LOC_4A); }
  void z5() { Probe::mark(*this, LOC_5A); }
  void z6() { Probe::mark(*this, LOC_6); }
  WithBallZones zones() {
    // The entries are matched by position, so their order must follow the fields of WithBallZones.
    // The casts turn pointers to members of this class into pointers to members of Decision, which
    // is valid as long as they are called on a ProbeDecision, as the tests do.
    return {static_cast<ZoneDecision>(&ProbeDecision::z1),
            static_cast<ZoneDecision>(&ProbeDecision::z2a),
            static_cast<ZoneDecision>(&ProbeDecision::z2b),
            static_cast<ZoneDecision>(&ProbeDecision::z3),
            static_cast<ZoneDecision>(&ProbeDecision::z4),
            static_cast<ZoneDecision>(&ProbeDecision::z5),
            static_cast<ZoneDecision>(&ProbeDecision::z6)};
  }
};

TEST(WithBallDispatch, ZoneOfMyPositionWithItsEdges) {
  struct Case {
    AbsCoordinates me;
    LocationType zone;  // LOC_ILLEGAL: no zone decision runs
  };
  // Places on both wings share a zone, as (10, -20) and (10, 20) do. The last two lie beyond the
  // goal line and the touch line and belong to no zone.
  const Case cases[] = {
      {{-40, 0}, LOC_1A},  {{-23.5f, 0}, LOC_1A}, {{-10, 30}, LOC_1A}, {{0, 0}, LOC_2A},
      {{16, 0}, LOC_2A},   {{30, 0}, LOC_2B},     {{10, -20}, LOC_3A}, {{10, 20}, LOC_3A},
      {{35, 20}, LOC_4A},  {{25, -30}, LOC_4A},   {{40, 20}, LOC_5A},  {{45, 0}, LOC_6},
      {{53, 0}, LOC_ILLEGAL}, {{0, 35.5f}, LOC_ILLEGAL},
  };
  for (const Case& c : cases) {
    atMidfield(c.me, 0);
    zoneRuns = 0;
    zoneSeen = LOC_ILLEGAL;
    std::unique_ptr<ProbeDecision> d(new ProbeDecision);
    d->playWithBallByZone(d->zones());
    const std::string what = std::to_string(c.me.x) + ", " + std::to_string(c.me.y);
    EXPECT_EQ(zoneRuns, c.zone == LOC_ILLEGAL ? 0 : 1) << what;
    EXPECT_EQ(zoneSeen, c.zone) << what;
    if (c.zone == LOC_ILLEGAL) {
      // Off the zones the dispatch must not make up a command of its own.
      EXPECT_EQ(d->primaryCommand.action, EMPTY) << what;
      EXPECT_EQ(d->skillType, ETC_SKILLS) << what;
    }
  }
}

TEST(WithBallDispatch, NothingRightAfterOurPassAndTheAnnouncedPassForgotten) {
  // DRIBBLE is the counter-check: it shows that the two passes stop the play because they are
  // passes, and not because some skill was recorded last.
  for (SkillsType last : {PASS, BACK_PASS, DRIBBLE}) {
    atMidfield({0, 0}, 0);
    situation.lastSkillType = last;
    situation.receiverPassFlag = true;
    zoneRuns = 0;
    std::unique_ptr<ProbeDecision> d(new ProbeDecision);
    d->playWithBallByZone(d->zones());
    const bool plays = last == DRIBBLE;
    EXPECT_EQ(zoneRuns, plays ? 1 : 0) << last;
    // The flag is cleared only on the way that goes on to play. Right after our own pass the
    // dispatch leaves it as it was.
    EXPECT_EQ(situation.receiverPassFlag, !plays) << last;
    if (!plays) {
      EXPECT_EQ(d->primaryCommand.action, EMPTY) << last;
    }
  }
}

TEST(WithBallFreeze, StopsOrGathersAStillMovingBallInPlaceOfThePass) {
  struct Case {
    const char* what;
    AbsCoordinates ballRel;  // from me, my body along +x
    float speed;
    float oppDist;  // 0: nobody
    SkillsType chosen, last;
    int kind;  // 0 the pass stays, 1 freezeBall, 2 kickBallCloseToBody
    float seen = 0;  // the ball's stored relative distance, when a message moved it since
  };
  // Most rows change one thing against the first: the bounds are strict, so an opponent at 2 m or
  // a speed of 0.4 leaves the pass alone. The ball 0.4 m behind is as near as in the first row but
  // is gathered instead of stopped. A freeze as the last skill lets the pass through, so the ball
  // is not frozen cycle after cycle.
  const Case cases[] = {
      {"rolling, opponent 2.5 m, ball ahead", {0.4f, 0}, 0.5f, 2.5f, PASS, ETC_SKILLS, 1},
      {"the back pass too", {0.4f, 0}, 0.5f, 2.5f, BACK_PASS, ETC_SKILLS, 1},
      {"after a freeze the pass goes", {0.4f, 0}, 0.5f, 2.5f, PASS, FREEZE, 0},
      {"a dribble is not frozen", {0.4f, 0}, 0.5f, 2.5f, DRIBBLE, ETC_SKILLS, 0},
      {"behind the body: gathered", {-0.4f, 0}, 0.5f, 2.5f, PASS, ETC_SKILLS, 2},
      {"0.6 m ahead: gathered", {0.6f, 0}, 0.5f, 2.5f, PASS, ETC_SKILLS, 2},
      {"opponent 2 m: not", {0.4f, 0}, 0.5f, 2, PASS, ETC_SKILLS, 0},
      {"speed 0.4: not", {0.4f, 0}, 0.4f, 2.5f, PASS, ETC_SKILLS, 0},
      {"still ball 0.8 m off, nobody near", {0.8f, 0}, 0, 0, PASS, ETC_SKILLS, 2},
      {"still ball 0.8 m off, opponent 3 m", {0.8f, 0}, 0, 3, PASS, ETC_SKILLS, 0},
      {"no opponent known counts as far", {0.4f, 0}, 0.5f, 0, PASS, ETC_SKILLS, 1},
      // A still ball counts as off by its distance as last seen, not by where
      // a teammate's message has moved it since.
      {"still ball heard 0.5 m off, seen at 0.8 m: gathered", {0.5f, 0}, 0, 0, PASS, ETC_SKILLS, 2,
       0.8f},
      {"still ball heard 0.8 m off, seen at 0.5 m", {0.8f, 0}, 0, 0, PASS, ETC_SKILLS, 0, 0.5f},
  };
  for (const Case& c : cases) {
    WorldState w;
    w.cycle(NOW).playOn().number(8).self({0, 0}).body(0).ball(c.ballRel, {c.speed, 0});
    if (c.seen > 0) ballLastSeenAt(c.seen);
    if (c.oppDist > 0) w.opponent(4, {0, c.oppDist});
    situation.lastSkillType = c.last;
    auto d = onMemories();
    Command pass;
    pass.action = DID_KICK;
    // An arbitrary power that marks the pass, so that a command left alone can be told from a
    // replaced one.
    pass.power = 55;
    d->primaryCommand = pass;
    d->skillType = c.chosen;
    // With no opponent this hands over INFINIT, which passes the distance rule as a very far
    // opponent would.
    EXPECT_EQ(d->freezeBeforePass(d->nearestOpponentDistance()), c.kind != 0) << c.what;
    std::unique_ptr<Decision> oracle(new Decision);
    // The expected command starts as the pass itself, so kind 0 demands that nothing in it has
    // changed.
    Command expected = pass;
    if (c.kind == 1) oracle->freezeBall(expected);
    if (c.kind == 2) oracle->kickBallCloseToBody(0, expected, Command(), 1, ETC_SKILLS);
    // Stopping and gathering are both recorded as FREEZE, the skill that holds back a second
    // freeze when it is found as the last one.
    EXPECT_EQ(d->skillType, c.kind ? FREEZE : c.chosen) << c.what;
    EXPECT_TRUE(same(d->primaryCommand, expected)) << c.what;
  }
}

}  // namespace

namespace {

// With the real simulations in a crowded scene every zone decision of both
// posts ends in a command and a recorded skill.
TEST(WithBallZones, EveryZoneDecisionLeavesACommand) {
  // Twelve places spread over the zones, each played by both posts, which makes 24 runs.
  const AbsCoordinates spots[] = {{-30, 5},  {-10, -20}, {5, 3},    {25, -4}, {10, -25},
                                  {10, 25},  {28, 25},   {28, -25}, {42, 25}, {45, -20},
                                  {40, 8},   {48, -3}};
  void (Decision::*posts[])() = {&Decision::midFielderCenterPlayWithBall,
                                 &Decision::attackerPlayWithBall};
  for (auto post : posts) {
    for (AbsCoordinates me : spots) {
      WorldState w;
      w.cycle(NOW).playOn().number(8).offsideLine(40).self(me).body(30).ball(
          me + AbsCoordinates(0.5f, 0.2f));
      // The other players are placed relative to me, so the crowd is equally tight at every spot,
      // with the nearest opponent about 2.2 m away. The goalkeeper alone has a fixed place.
      w.teammate(10, me + AbsCoordinates(9, -6)).teammate(11, me + AbsCoordinates(12, 8));
      w.teammate(6, me + AbsCoordinates(-8, 4)).teammate(9, me + AbsCoordinates(4, 14));
      w.opponent(3, me + AbsCoordinates(2, 1)).opponent(5, me + AbsCoordinates(6, -3));
      w.opponent(7, me + AbsCoordinates(11, 7)).opponent(1, {51, 0}).theirGoalie(1);
      // A plain Decision, so that the passes and dribbles come from real simulations and not from
      // prepared memories.
      std::unique_ptr<Decision> d(new Decision);
      (d.get()->*post)();
      const std::string what = std::to_string(me.x) + ", " + std::to_string(me.y);
      EXPECT_NE(d->primaryCommand.action, EMPTY) << what;
      EXPECT_NE(d->skillType, ETC_SKILLS) << what;
      // A command with an infinite or undefined number would still pass the two checks above, so
      // power and direction are tested on their own.
      EXPECT_TRUE(std::isfinite(d->primaryCommand.power) && std::isfinite(d->primaryCommand.dir))
          << what;
    }
  }
}

}  // namespace
