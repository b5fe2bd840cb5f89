// The attacker's play with the ball: each zone decision's order of steps on
// the simulator's memories and a dribble plan set by the case, where it
// differs from the central midfielder's, and the dispatch.
#include <gtest/gtest.h>

#include <memory>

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
      {"no memory passes here", me, 0, 0.65f, 0.65f, NO_PLAN, -1000, -1000, ANY, nullptr, SHOOT,
       OTHER},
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

TEST(AttackerWithBall, Zone2B) {
  const AbsCoordinates me(25, 0);
  const ZoneCase cases[] = {
      {"the straight dribble first", me, 0, 0.9f, NONE, RUN, -1000, -1000, ANY, nullptr, DRIBBLE,
       PLANNED},
      {"blocked: a pass above 0.75", me, 0, 0.76f, NONE, RUN, -1000, -1000, ANY, blockAhead, PASS,
       PASSED},
      {"blocked, a hold at -3: the remembered pass", me, 0, 0.7f, NONE, HOLD, -3, -1000, ANY,
       blockAhead, PASS, PASSED},
      {"nothing: the clear", me, 0, NONE, NONE, NO_PLAN, -1000, -1000, ANY, nullptr, SHOOT,
       FULL_KICK},
  };
  expectZoneCases(cases, &Decision::attackerLocation2_B_DecisionWithBall);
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
      {"nothing: the kick ahead", me, 0, NONE, NONE, NO_PLAN, -1000, -1000, ANY, nullptr, SHOOT,
       OTHER},
  };
  expectZoneCases(cases, &Decision::attackerLocation3DecisionWithBall);
}

// With the simulator on, zone 3 plays the pass its own simulation found, not
// one an earlier cycle left: with nobody to pass to, a remembered pass of 0.9
// is gone, and the free dribble is played.
TEST(AttackerWithBall, Zone3SimulatesBeforeItTrustsTheMemory) {
  WithBallScene s(11, {10, -25});
  s.pass(0, 9, 0.9f, {18, -21});
  s.d->simulateSteps = true;
  s.d->attackerLocation3DecisionWithBall();
  EXPECT_NE(s.d->skillType, PASS);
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
