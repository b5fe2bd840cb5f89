// The central midfielder's play with the ball: each zone decision's order of
// steps on the simulator's memories and a dribble plan set by the case, and
// the dispatch with its freeze.
#include <gtest/gtest.h>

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

// Short names for the plan column of the case tables. In these zones RUN is tried ahead of the
// lower pass limits, while HOLD is weighed against its age or tried late, so swapping one for the
// other in a row changes which step wins.
const DribbleType RUN = DT_OVER_3_CYCLES;
const DribbleType HOLD = DT_HOLD_BALL;
// With no dribble planned the dribble steps drop out, so a row with this plan reaches the
// remembered passes at their lower limits and, failing those, the clear.
const DribbleType NO_PLAN = DT_EMPTY;
// Fills the column for the skill before the run where the row does not depend on it. The dispatch
// tests also expect this value when nothing has been decided.
const SkillsType ANY = ETC_SKILLS;

// Each row makes the step it names the first one whose condition holds, so moving a step or a
// limit changes the expected skill. The same pass is weighed twice: above 0.75 it goes before the
// dribble, and above 0.65 only once there is no plan or the hold is long. Limits are strict, as
// 0.76 passes and 0.75 dribbles.
TEST(MidFielderCenterWithBall, Zone1) {
  const AbsCoordinates me(-30, 0);
  // Columns in order: the row's text, my position, body direction, value of the pass, value of the
  // back pass, dribble plan, hold counter, run counter, skill before the run, extra set-up,
  // expected skill, expected command. A counter at -1000 is out of play for that row.
  const ZoneCase cases[] = {
      {"backward body: turned round first", me, 180, 0.9f, NONE, RUN, -1000, -1000, ANY, nullptr,
       TURN, PLANNED},
      {"backward body, opponent 1.5 m off: the pass", me, 180, 0.9f, NONE, RUN, -1000, -1000, ANY,
       besideMe, PASS, PASSED},
      {"a pass above 0.75 before the dribble", me, 0, 0.76f, NONE, RUN, -1000, -1000, ANY, nullptr,
       PASS, PASSED},
      {"a pass of 0.75: the dribble", me, 0, 0.75f, NONE, RUN, -1000, -1000, ANY, nullptr, DRIBBLE,
       PLANNED},
      {"a long hold: the remembered pass above 0.65", me, 0, 0.7f, NONE, HOLD, -3, -1000, ANY,
       nullptr, PASS, PASSED},
      {"a fresh hold: no pass, the hold", me, 0, 0.7f, 0.9f, HOLD, -2.5f, -1000, ANY, nullptr,
       DRIBBLE, PLANNED},
      {"no plan: the back pass", me, 0, 0.65f, 0.71f, NO_PLAN, -1000, -1000, ANY, nullptr,
       BACK_PASS, BACK_PASSED},
      {"a fresh hold but no plan: the remembered pass", me, 0, 0.7f, NONE, NO_PLAN, -2.5f, -1000,
       ANY, nullptr, PASS, PASSED},
      {"a long hold with nothing to pass: still held", me, 0, NONE, 0.7f, HOLD, -4, -1000, ANY,
       nullptr, DRIBBLE, PLANNED},
      {"nothing: the clear", me, 0, NONE, NONE, NO_PLAN, -1000, -1000, ANY, nullptr, SHOOT,
       FULL_KICK},
  };
  // The zone decision is called directly through a member pointer, so the dispatch's choice of
  // zone and its freeze have no part in these rows.
  expectZoneCases(cases, &Decision::midFielderCenterLocation1DecisionWithBall);
}

// Puts the offside line at x 10, 5 m ahead of the player at (5, 0). Its row otherwise has the
// counters of the one above it, where a pass of 0.71 is played; with the line here even 0.9 gives
// way to the run.
void offsideGateOpen(WorldState& w) { w.offsideLine(10); }

// Body direction decides the back pass: above 0.7 it goes before a hold only when facing
// backwards, for which 120 degrees is already enough. Facing forwards, 0.8 waits behind the hold.
// With no plan both kinds need more than 0.6, and the forward pass is asked first, so 0.65 against
// 0.65 is a pass.
TEST(MidFielderCenterWithBall, Zone2A) {
  const AbsCoordinates me(5, 0);
  const ZoneCase cases[] = {
      {"backward body: turned round", me, 180, 0.9f, NONE, RUN, -1000, -1000, ANY, nullptr, TURN,
       PLANNED},
      {"early in a run not begun by a dribble: on", me, 0, 0.9f, NONE, RUN, -1000, -2, PASS,
       nullptr, DRIBBLE, PLANNED},
      {"a dribbler's plan: the pass first", me, 0, 0.71f, NONE, RUN, -1000, -1, DRIBBLE, nullptr,
       PASS, PASSED},
      {"at their line: the run", me, 0, 0.9f, NONE, RUN, -1000, -1, DRIBBLE, offsideGateOpen,
       DRIBBLE, PLANNED},
      {"a back pass facing forwards waits for any dribble", me, 0, NONE, 0.8f, HOLD, -1000, -1,
       DRIBBLE, nullptr, DRIBBLE, PLANNED},
      {"a back pass facing backwards", me, 120, NONE, 0.71f, NO_PLAN, -1000, -1000, ANY, nullptr,
       BACK_PASS, BACK_PASSED},
      {"facing backwards, a back pass above 0.7 before the hold", me, 180, NONE, 0.71f, HOLD,
       -1000, -1000, ANY, nullptr, BACK_PASS, BACK_PASSED},
      {"facing backwards, a back pass of 0.7: the hold", me, 180, NONE, 0.7f, HOLD, -1000, -1000,
       ANY, nullptr, DRIBBLE, PLANNED},
      {"the remembered pass above 0.6", me, 0, 0.65f, 0.65f, NO_PLAN, -1000, -1000, ANY, nullptr,
       PASS, PASSED},
      {"the remembered back pass facing forwards", me, 0, 0.6f, 0.65f, NO_PLAN, -1000, -1000, ANY,
       nullptr, BACK_PASS, BACK_PASSED},
      {"nothing: the clear", me, 0, 0.6f, 0.6f, NO_PLAN, -1000, -1000, ANY, nullptr, SHOOT, FULL_KICK},
  };
  expectZoneCases(cases, &Decision::midFielderCenterLocation2_A_DecisionWithBall);
}

TEST(MidFielderCenterWithBall, Zone2AClearsByMySideFromMyStrategicPosition) {
  // Nobody about: the gap is the sector's middle; the sector follows my y.
  const struct {
    // Middle of the clear's sector as a direction on the field, not relative to the body.
    float y, middle;
  } cases[] = {{0, -45}, {3, 45}};
  for (const auto& c : cases) {
    // The body is turned to 20 degrees so that a clear which forgot to allow for the body would
    // miss the expected direction; at 0 the two would agree.
    const ZoneCase zc = {"clear", {5, c.y}, 20, NONE, NONE, NO_PLAN, -1000, -1000, ANY, nullptr,
                         SHOOT, FULL_KICK};
    std::unique_ptr<WithBallScene> s =
        runZone(zc, &Decision::midFielderCenterLocation2_A_DecisionWithBall);
    // A kick's direction is relative to the body: for y 0 the command must read -45 - 20 = -65,
    // for y 3 it must read 45 - 20 = 25.
    EXPECT_NEAR(s->d->primaryCommand.dir, c.middle - 20, 1e-3) << c.y;
  }
}

// Unlike zone 2A, a free straight dribble beats even a pass of 0.9, so the rows about passes
// against a plan need blockAhead to shut that step. The row facing backwards without a plan needs
// no block, since there is no dribble to stop.
TEST(MidFielderCenterWithBall, Zone2B) {
  const AbsCoordinates me(25, 0);
  const ZoneCase cases[] = {
      {"a free straight dribble", me, 0, 0.9f, NONE, RUN, -1000, -1000, ANY, nullptr, DRIBBLE,
       PLANNED},
      {"blocked: the pass", me, 0, 0.71f, NONE, RUN, -1000, -1000, ANY, blockAhead, PASS, PASSED},
      {"blocked, no pass: any dribble", me, 0, 0.7f, NONE, HOLD, -1000, -1000, ANY, blockAhead,
       DRIBBLE, PLANNED},
      {"a back pass facing backwards, no turn here", me, 180, NONE, 0.71f, NO_PLAN, -1000, -1000,
       ANY, nullptr, BACK_PASS, BACK_PASSED},
      {"facing backwards, blocked: a back pass above 0.7 before the hold", me, 180, NONE, 0.71f,
       HOLD, -1000, -1000, ANY, blockAhead, BACK_PASS, BACK_PASSED},
      {"facing backwards, blocked: a back pass of 0.7, the hold", me, 180, NONE, 0.7f, HOLD, -1000,
       -1000, ANY, blockAhead, DRIBBLE, PLANNED},
      {"the remembered pass above 0.6", me, 0, 0.61f, 0.61f, NO_PLAN, -1000, -1000, ANY, nullptr,
       PASS, PASSED},
      {"the remembered back pass above 0.6", me, 0, 0.6f, 0.61f, NO_PLAN, -1000, -1000, ANY,
       nullptr, BACK_PASS, BACK_PASSED},
      {"nothing: the clear", me, 0, 0.6f, 0.6f, NO_PLAN, -1000, -1000, ANY, nullptr, SHOOT, FULL_KICK},
  };
  expectZoneCases(cases, &Decision::midFielderCenterLocation2_B_DecisionWithBall);
}

// The check is shared with the wing midfielder's zone 2B. The last argument is the 8 that this
// file's scenes use as the player's number; the wing tests give 7.
TEST(MidFielderCenterWithBall, Zone2BShootsFromAChanceOfSevenTenths) {
  expectShotFromSevenTenthsInZone2B(&Decision::midFielderCenterLocation2_B_DecisionWithBall, 8);
}

TEST(MidFielderCenterWithBall, Zone3) {
  const AbsCoordinates me(10, -25);
  const ZoneCase cases[] = {
      {"a pass before any dribble", me, 0, 0.71f, NONE, RUN, -1000, -1000, ANY, nullptr, PASS,
       PASSED},
      {"a free straight dribble", me, 0, 0.7f, 0.9f, RUN, -1000, -1000, ANY, nullptr, DRIBBLE,
       PLANNED},
      {"blocked: the back pass before a dribble", me, 0, NONE, 0.71f, RUN, -1000, -1000, ANY,
       blockAhead, BACK_PASS, BACK_PASSED},
      {"blocked: any dribble", me, 0, 0.65f, NONE, HOLD, -1000, -1000, ANY, blockAhead, DRIBBLE,
       PLANNED},
      {"the remembered pass above 0.6", me, 0, 0.65f, 0.65f, NO_PLAN, -1000, -1000, ANY, nullptr,
       PASS, PASSED},
      {"the remembered back pass above 0.6", me, 0, NONE, 0.65f, NO_PLAN, -1000, -1000, ANY,
       nullptr, BACK_PASS, BACK_PASSED},
      {"nothing: the clear", me, 0, NONE, NONE, NO_PLAN, -1000, -1000, ANY, nullptr, SHOOT, FULL_KICK},
  };
  expectZoneCases(cases, &Decision::midFielderCenterLocation3DecisionWithBall);
}

// Nothing to play in zone 3 and nobody about: the clear goes at the middle of
// the directions to (32, 0) and (52.5, 20 s), each cut towards zero. From
// (10, -25) they are 48.6 and 6.7, so [6, 48] and 27; mirrored on the other
// wing.
TEST(MidFielderCenterWithBall, Zone3ClearsBetweenTheCentreAndTheCorner) {
  // Side -1 is the wing of the worked example, where the kick turns to +27. Side 1 mirrors it to
  // -27, which catches a corner taken on the wrong side.
  for (float side : {-1.0f, 1.0f}) {
    const ZoneCase c = {"nothing: the clear", {10, 25 * side}, 0, NONE, NONE, NO_PLAN, -1000,
                        -1000, ANY, nullptr, SHOOT, FULL_KICK};
    std::unique_ptr<WithBallScene> s =
        runZone(c, &Decision::midFielderCenterLocation3DecisionWithBall);
    ASSERT_EQ(s->d->skillType, SHOOT) << side;
    // The tolerance is tight enough to hold the cutting of the limits: the middle of the uncut
    // directions would be about 27.7, not 27. The body is at 0, so the command's direction is also
    // the direction on the field.
    EXPECT_NEAR(s->d->primaryCommand.dir, -27 * side, 1e-3) << side;
    // Full power; the wing midfielder's clear from the same spot and sector is expected at 80.
    EXPECT_FLOAT_EQ(s->d->primaryCommand.power, 100) << side;
  }
}

// Limits are higher than in zone 3: 0.8 before the straight dribble and 0.7 after it. There is no
// back pass step at all, so one of 0.9 is passed over and the ball is cleared.
TEST(MidFielderCenterWithBall, Zone4) {
  const AbsCoordinates me(28, 25);
  const ZoneCase cases[] = {
      {"a pass above 0.8", me, 0, 0.81f, NONE, RUN, -1000, -1000, ANY, nullptr, PASS, PASSED},
      {"a pass of 0.8 waits for the straight dribble", me, 0, 0.8f, NONE, RUN, -1000, -1000, ANY,
       nullptr, DRIBBLE, PLANNED},
      {"blocked: the remembered pass above 0.7", me, 0, 0.75f, NONE, RUN, -1000, -1000, ANY,
       blockAhead, PASS, PASSED},
      {"blocked: any dribble", me, 0, 0.7f, NONE, HOLD, -1000, -1000, ANY, blockAhead, DRIBBLE,
       PLANNED},
      {"no back pass here: the clear", me, 0, NONE, 0.9f, NO_PLAN, -1000, -1000, ANY, nullptr,
       SHOOT, FULL_KICK},
  };
  expectZoneCases(cases, &Decision::midFielderCenterLocation4DecisionWithBall);
}

// Nothing to play in zone 4: the clear goes across, between the directions
// (truncated) to x 20 and x 36 of the far touch line; with nobody there, to
// the middle of them. From (28, 25): -97.6 and -82.4, so -89.5. From
// (28, 20): -98.3 and -81.7, cut to -98 and -81, again -89.5.
TEST(MidFielderCenterWithBall, Zone4ClearsAcrossToTheFarTouchLine) {
  for (float y : {25.0f, 20.0f, -25.0f, -20.0f}) {
    const float side = y > 0 ? 1.0f : -1.0f;
    const ZoneCase c = {"nothing: the clear", {28, y}, 0, NONE, NONE, NO_PLAN, -1000,
                        -1000, ANY, nullptr, SHOOT, FULL_KICK};
    std::unique_ptr<WithBallScene> s =
        runZone(c, &Decision::midFielderCenterLocation4DecisionWithBall);
    ASSERT_EQ(s->d->skillType, SHOOT) << side;
    // Adding the body direction turns the command back into a direction on the field. The points x
    // 20 and x 36 lie evenly about x 28, so without the cut the middle would be -90; the 0.1
    // tolerance still tells that from -89.5.
    EXPECT_NEAR(dirNormalize(s->d->primaryCommand.dir + worldModel.getMyBodyDir()), -89.5f * side,
                0.1)
        << side;
  }
}

// A run and a hold lead down different paths. A run beats a pass of 0.75 and a back pass of 0.9,
// while a hold lets the pass above 0.65 and then the back pass above 0.7 go first, and is itself
// played only down to a counter of -3.
TEST(MidFielderCenterWithBall, Zone5) {
  const AbsCoordinates me(42, 25);
  const ZoneCase cases[] = {
      {"a pass above 0.75", me, 0, 0.76f, NONE, RUN, -1000, -1000, ANY, nullptr, PASS, PASSED},
      {"the planned dribble", me, 0, 0.75f, 0.9f, RUN, -1000, -1000, ANY, nullptr, DRIBBLE,
       PLANNED},
      {"a hold: the remembered pass above 0.65", me, 0, 0.7f, 0.9f, HOLD, 0, -1000, ANY, nullptr,
       PASS, PASSED},
      {"a hold: the back pass", me, 0, 0.65f, 0.71f, HOLD, 0, -1000, ANY, nullptr, BACK_PASS,
       BACK_PASSED},
      {"a hold at -3", me, 0, NONE, 0.7f, HOLD, -3, -1000, ANY, nullptr, DRIBBLE, PLANNED},
      {"a hold past -3: the depth pass", me, 0, NONE, NONE, HOLD, -3.5f, -1000, ANY, nullptr, SHOOT,
       FULL_KICK},
  };
  // The check that follows takes cases[5], the hold past -3, by its index, so a row added before
  // it must move that index too.
  expectZoneCases(cases, &Decision::midFielderCenterLocation5DecisionWithBall);
  // The clear's kick becomes the pass into depth.
  expectZoneCommand(cases[5], &Decision::midFielderCenterLocation5DecisionWithBall,
                    passKick({38, 0}, NORMAL_PASS));
}

// With the simulator on, zone 5 plans its dribble along my line to the goal
// line up to x 40, and from beyond x 40 in towards (40, 0). Nobody is near,
// so the planned dribble is played; nobody to pass to and their goal out of
// view leave the pass and the shot out.
TEST(MidFielderCenterWithBall, Zone5DribblesInTowardsTheMiddleFromBeyondX40) {
  // The first two rows stand exactly on x 40, which still belongs to the straight line. At 40.5
  // the target changes to (40, 0), slightly behind the player.
  const struct {
    AbsCoordinates me, target;
  } cases[] = {{{40, 20}, {52.5f, 20}},
               {{40, -20}, {52.5f, -20}},
               {{40.5f, 20}, {40, 0}},
               {{42, -16}, {40, 0}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.me.x) + " " + std::to_string(c.me.y));
    // Declared outside the inner block because it has to outlive the probe scene that it is worked
    // out in.
    Command expected;
    {
      // plannedTowards is given no scene, so it needs this one set up first. The block ends the
      // probe before the tested scene is built, and that scene then starts afresh with the same
      // number and position.
      WithBallScene probe(8, c.me);
      expected = plannedTowards(AbsPosition(c.target));
      // The plans towards the two ends of the choice, and a metre off the
      // inner target, all differ.
      ASSERT_FALSE(same(plannedTowards(AbsPosition(AbsCoordinates(52.5f, c.me.y))),
                        plannedTowards(AbsPosition(AbsCoordinates(40, 0)))));
      // Without these two checks the final comparison could succeed whichever target the decision
      // took.
      ASSERT_FALSE(same(plannedTowards(AbsPosition(AbsCoordinates(40, 0))),
                        plannedTowards(AbsPosition(AbsCoordinates(41, 0)))));
    }
    WithBallScene s(8, c.me);
    // Lets the decision work out its own dribble, where the table rows hand it a finished plan.
    s.d->simulateSteps = true;
    s.d->midFielderCenterLocation5DecisionWithBall();
    EXPECT_EQ(s.d->skillType, DRIBBLE);
    WithBallScene::expectSame(s.d->primaryCommand, expected, "the planned dribble");
  }
}

// A goalkeeper 5 m off the ball rules out the planned dribble and the hold, and one 6 m off allows
// both. The free straight dribble ignores him, as the row with goalie5 shows, so the other rows
// block the way ahead to bring his distance into play.
TEST(MidFielderCenterWithBall, Zone6) {
  // The back pass goes 6 m behind the player, so moving from x 38 to x 40 shifts its target from x
  // 32 to x 34, across the limit for going too far back.
  const AbsCoordinates me(38, 10), deeper(40, 10);  // both beyond the shot test's reach
  const ZoneCase cases[] = {
      {"goalkeeper 6 m off the ball: the planned dribble", me, 0, 0.9f, NONE, RUN, -1000, -1000,
       ANY, blockGoalie6, DRIBBLE, PLANNED},
      {"goalkeeper 5 m off: no dribble, the corner shot", me, 0, NONE, NONE, RUN, -1000, -1000, ANY,
       blockGoalie5, SHOOT, FULL_KICK},
      {"goalkeeper 6 m off: the hold at -3", me, 0, NONE, NONE, HOLD, -3, -1000, ANY, blockGoalie6,
       DRIBBLE, PLANNED},
      {"goalkeeper 5 m off: no hold", me, 0, NONE, NONE, HOLD, -3, -1000, ANY, blockGoalie5, SHOOT,
       FULL_KICK},
      {"a free straight dribble whatever the goalkeeper", me, 0, 0.9f, NONE, HOLD, -5, -1000, ANY,
       goalie5, DRIBBLE, PLANNED},
      {"blocked: a pass above 0.75", me, 0, 0.76f, 0.9f, NO_PLAN, -1000, -1000, ANY, blockGoalie6,
       PASS, PASSED},
      {"a back pass to x 32 is too far back", me, 0, NONE, 0.9f, NO_PLAN, -1000, -1000, ANY,
       blockGoalie6, SHOOT, FULL_KICK},
      {"a back pass to x 34", deeper, 0, NONE, 0.9f, NO_PLAN, -1000, -1000, ANY, blockGoalie6,
       BACK_PASS, BACK_PASSED},
  };
  expectZoneCases(cases, &Decision::midFielderCenterLocation6DecisionWithBall);
}

// Dispatch: I stand in zone 3 with a good pass remembered.
std::unique_ptr<Decision> passInZone3(AbsCoordinates ballRel, float ballSpeed, SkillsType last,
                                      Slots& slots) {
  const AbsCoordinates me(10, -25);
  WorldState w;
  w.cycle(300).playOn().number(8).offsideLine(50).self(me).body(0);
  // The ball is placed relative to the player, so a negative x in ballRel puts it behind a body
  // facing 0. The opponent stands 2.5 m to the side, not in front.
  w.ball(me + ballRel, {ballSpeed, 0}).teammate(9, passTarget(me)).opponent(4, me + AbsCoordinates(0, 2.5f));
  situation.lastSkillType = last;
  // At 0.9 the pass clears zone 3's first limit of 0.7 and would be played at once, so a different
  // outcome has to come from the dispatch.
  slots.setPass(0, PASS, 9, passTarget(me), 0.9f);
  // Made after the world, the last skill and the slot are set. The world object ends with this
  // function while the decision goes back to the caller, who also owns the slots.
  std::unique_ptr<Decision> d = onMemories();
  d->midFielderCenterPlayWithBall();
  return d;
}

TEST(MidFielderCenterPlayWithBall, FreezeInPlaceOfAPassOfAMovingBall) {
  Slots slots;
  // The ball lies 0.4 m ahead and moves at 0.5: the pass was chosen, but a moving ball calls for a
  // freeze first.
  std::unique_ptr<Decision> d = passInZone3({0.4f, 0}, 0.5f, DRIBBLE, slots);
  EXPECT_EQ(d->skillType, FREEZE);
  // A second decision works out the expected stop from the world that the call above left in
  // place, so it has to be asked before the next passInZone3 rebuilds that world.
  std::unique_ptr<Decision> oracle(new Decision);
  Command stop;
  oracle->freezeBall(stop);
  EXPECT_TRUE(same(d->primaryCommand, stop));
  // The cycle after, the pass goes though the ball still rolls.
  d = passInZone3({0.4f, 0}, 0.5f, FREEZE, slots);
  // The freeze is not repeated: with FREEZE as the last skill the same rolling ball is passed, so
  // a ball that never quite stops cannot hold up the pass for ever.
  EXPECT_EQ(d->skillType, PASS);
  EXPECT_TRUE(same(d->primaryCommand, passKick(passTarget({10, -25}), FAST_PASS)));
  // Behind the body it is gathered instead.
  d = passInZone3({-0.4f, 0}, 0.5f, DRIBBLE, slots);
  EXPECT_EQ(d->skillType, FREEZE);
  Command gather;
  // Asked only after the scene with the ball behind the body is built, so both commands concern
  // the same ball.
  oracle->kickBallCloseToBody(0, gather, Command(), 1, ETC_SKILLS);
  EXPECT_TRUE(same(d->primaryCommand, gather));
}

TEST(MidFielderCenterPlayWithBall, NothingAfterOurPassOrOutsideEveryZone) {
  Slots slots;
  // The ball is at rest and a 0.9 pass is ready, so neither a freeze nor a lack of options
  // explains the empty command; the last skill alone does.
  for (SkillsType last : {PASS, BACK_PASS}) {
    std::unique_ptr<Decision> d = passInZone3({0.4f, 0}, 0, last, slots);
    EXPECT_EQ(d->primaryCommand.action, EMPTY) << last;
    EXPECT_EQ(d->skillType, ETC_SKILLS) << last;
  }
  // One spot leaves the zones past the goal line at x 52.5, the other past y 35 at the side.
  for (AbsCoordinates me : {AbsCoordinates(53, 0), AbsCoordinates(0, -35.5f)}) {
    WorldState w;
    w.cycle(300).playOn().number(8).self(me).ball(me + AbsCoordinates(0.4f, 0));
    std::unique_ptr<Decision> d = onMemories();
    plan(*d, true, RUN);
    d->midFielderCenterPlayWithBall();
    EXPECT_EQ(d->primaryCommand.action, EMPTY);
    EXPECT_EQ(d->skillType, ETC_SKILLS);
  }
}

}  // namespace
