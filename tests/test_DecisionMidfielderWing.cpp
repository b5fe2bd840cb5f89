// The wing midfielder's play with the ball: the step order of its own zone
// decisions, their clears, and the wing attacker's zones 5 and 6.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Decision.h"
#include "Includes.h"
#include "Situation.h"
#include "SkillsUtility.h"
#include "WithBallScene.h"
#include "WorldModel.h"
#include "WorldState.h"

namespace {

using namespace with_ball;

// The target keeps the player's own y as long as it is within 3 m of the centre and otherwise
// stops at 3 on the same side: -2.9 stays, -20 becomes -3 and 30 becomes 3. The player's x plays
// no part in the expected values.
TEST(MidWingDribbleTarget, GoalLineAtMostThreeMetresOffItsCentre) {
  struct Target {
    float myY, y;
  };
  const Target targets[] = {{1.2f, 1.2f}, {-20, -3}, {0, 0}, {3, 3}, {-2.9f, -2.9f}, {30, 3}};
  for (const Target& t : targets) {
    WithBallScene s(7, {10, t.myY});
    const AbsPosition c = s.d->wingDribbleTarget();
    EXPECT_FLOAT_EQ(static_cast<float>(c.x), 52.5f) << t.myY;
    EXPECT_FLOAT_EQ(static_cast<float>(c.y), t.y) << t.myY;
  }
}

TEST(MidWingZone1, StepOrder) {
  // Columns in order: text, my position, body direction, plan, hold counter, pass value, back pass
  // value, set-up, expected skill, and whether the planned dribble's command is played. Plan and
  // hold stand before the two values here, while the central midfielder's rows have them after, so
  // rows cannot be copied across unchanged.
  const Case cases[] = {
      {"facing back, free: turn round", {-30, 0}, 180, RUN, NO_HOLD, 0.9f, NONE, nobody, TURN,
       true},
      {"free ahead: straight dribble before a pass", {-30, 0}, 0, RUN, NO_HOLD, 0.9f, NONE, nobody,
       DRIBBLE, true},
      {"blocked: the pass above 0.75", {-30, 0}, 0, RUN, NO_HOLD, 0.76f, NONE, blocked, PASS,
       false},
      {"blocked: the planned dribble", {-30, 0}, 0, RUN, NO_HOLD, 0.75f, 0.9f, blocked, DRIBBLE,
       true},
      {"hold at -2: the remembered pass at 0.65", {-30, 0}, 0, HOLD, -2, 0.66f, NONE, blocked, PASS,
       false},
      {"hold at -2: the back pass", {-30, 0}, 0, HOLD, -2, 0.65f, 0.71f, blocked, BACK_PASS, false},
      {"hold at -2, no pass: the hold goes on", {-30, 0}, 0, HOLD, -2, 0.65f, 0.7f, blocked,
       DRIBBLE, true},
      {"hold at -3: no pass, cleared", {-30, 0}, 0, HOLD, -3, 0.7f, 0.9f, blocked, SHOOT, false},
      {"no plan: the back pass", {-30, 0}, 0, DT_EMPTY, NO_HOLD, NONE, 0.71f, blocked, BACK_PASS,
       false},
      {"no plan, nothing: cleared", {-30, 0}, 0, DT_EMPTY, NO_HOLD, NONE, NONE, blocked, SHOOT,
       false},
      {"no plan, an earlier hold at -1: the plan is played", {-30, 0}, 0, DT_EMPTY, -1, NONE, NONE,
       blocked, DRIBBLE, true},
  };
  // The rows are handed over with their count, which sizeof gives correctly only here, where cases
  // is still an array and not a pointer.
  WithBallCase::run(&Decision::midFielderWingLocation1DecisionWithBall, cases,
                    sizeof(cases) / sizeof(cases[0]));
}

// With the simulator on, the free straight dribble runs at the goal line's
// point 3 m off the centre on my side, not straight along my line.
TEST(MidWingZone1, SimulatedDribbleAimsAtTheGoalLinePoint) {
  // Starting at y 20 keeps the limited target at y 3 well away from the player's own line, so the
  // two plans can differ.
  WithBallScene s(6, {30, 20});
  s.d->simulateSteps = true;
  s.d->midFielderWingLocation1DecisionWithBall();
  EXPECT_EQ(s.d->skillType, DRIBBLE);
  // Worked out while the scene still stands, since plannedTowards takes no scene of its own.
  const Command towardsC = plannedTowards(AbsPosition(AbsCoordinates(52.5f, 3)));
  // Makes sure that the two targets give different commands; otherwise the comparison below would
  // prove nothing.
  ASSERT_FALSE(same(towardsC, plannedTowards(AbsPosition(AbsCoordinates(52.5f, 20)))));
  WithBallScene::expectSame(s.d->primaryCommand, towardsC, "to (52.5, 3)");
}

TEST(MidWingZone2A, StepOrder) {
  // An opponent 1.5 m to the side stops the turn round.
  auto near = [](WorldState& w) { w.opponent(5, {5, 1.5f}); };
  const Case cases[] = {
      {"facing back, free: turn round", {5, 0}, 180, RUN, NO_HOLD, 0.9f, NONE, nobody, TURN, true},
      {"the pass above 0.7 before any dribble", {5, 0}, 0, RUN, NO_HOLD, 0.71f, 0.9f, nobody, PASS,
       false},
      {"facing back: the back pass", {5, 0}, 180, RUN, NO_HOLD, 0.7f, 0.71f, near, BACK_PASS,
       false},
      {"facing ahead: no back pass, the dribble", {5, 0}, 0, HOLD, NO_HOLD, 0.7f, 0.71f, nobody,
       DRIBBLE, true},
      {"no plan: the remembered pass at 0.6", {5, 0}, 0, DT_EMPTY, NO_HOLD, 0.61f, 0.71f, nobody,
       PASS, false},
      {"no plan: the remembered back pass at 0.6", {5, 0}, 0, DT_EMPTY, NO_HOLD, 0.6f, 0.61f,
       nobody, BACK_PASS, false},
      {"nothing: cleared", {5, 0}, 0, DT_EMPTY, NO_HOLD, 0.6f, 0.6f, nobody, SHOOT, false},
  };
  WithBallCase::run(&Decision::midFielderWingLocation2_A_DecisionWithBall, cases,
                    sizeof(cases) / sizeof(cases[0]));
}

// The early straight dribble needs both conditions: a counter down to -3 at the latest, and a run
// that did not begin with DRIBBLE. The fourth row fails on the second alone, since -2 is early
// enough.
TEST(MidWingZone2B, StraightDribbleEarlyInARunNotBegunByADribble) {
  struct Run {
    int duration;
    SkillsType lastBeforeIntercept;
    bool straight;
  };
  const Run runs[] = {{-2, DRIBBLE_ALIGN_NECK_WITH_BODY, true},
                      {-3, DRIBBLE_ALIGN_NECK_WITH_BODY, true},
                      {-4, DRIBBLE_ALIGN_NECK_WITH_BODY, false},
                      {-2, DRIBBLE, false},
                      {-1000, PASS, false}};
  for (const Run& r : runs) {
    // Free ahead with a good pass: only the straight dribble comes first.
    WithBallScene s(7, {25, 5});
    // At 0.9 the pass is well over the zone's limit of 0.7, so it is played as soon as the early
    // dribble is ruled out.
    s.plan(DT_OVER_3_CYCLES).pass(0, 10, 0.9f, {35, 5});
    // The situation is shared by the scenes, so each run writes both values and leaves nothing to
    // what the previous one set.
    situation.dribbleDuration = r.duration;
    situation.lastSkillBeIntercept = r.lastBeforeIntercept;
    s.d->midFielderWingLocation2_B_DecisionWithBall();
    EXPECT_EQ(s.d->skillType, r.straight ? DRIBBLE : PASS) << r.duration;
    // The skill alone would not show whose command was written, so the planned dribble is checked
    // as well.
    EXPECT_EQ(s.dribbled(), r.straight) << r.duration;
  }
}

// A hold has no age limit here: at -10 it is still dribbled, where zone 1 clears from -3. The same
// row shows a back pass of 0.9 waiting behind the dribble when facing ahead.
TEST(MidWingZone2B, StepOrder) {
  const Case cases[] = {
      {"facing back, free: turn round", {25, 5}, 180, RUN, NO_HOLD, 0.9f, NONE, nobody, TURN, true},
      {"the pass above 0.7 before any dribble", {25, 5}, 0, RUN, NO_HOLD, 0.71f, NONE, nobody,
       PASS, false},
      {"a hold is dribbled", {25, 5}, 0, HOLD, -10, 0.7f, 0.9f, nobody, DRIBBLE, true},
      {"no plan: the remembered pass above 0.6", {25, 5}, 0, DT_EMPTY, NO_HOLD, 0.65f, NONE,
       nobody, PASS, false},
      {"an earlier back pass of 0.65 is played", {25, 5}, 0, DT_EMPTY, NO_HOLD, NONE, 0.65f, nobody,
       BACK_PASS, false},
      {"nothing: cleared", {25, 5}, 0, DT_EMPTY, NO_HOLD, 0.6f, 0.6f, nobody, SHOOT, false},
  };
  WithBallCase::run(&Decision::midFielderWingLocation2_B_DecisionWithBall, cases,
                    sizeof(cases) / sizeof(cases[0]));
}

TEST(MidWingZone2B, ShotFromAChanceOfSevenTenths) {
  expectShotFromSevenTenthsInZone2B(&Decision::midFielderWingLocation2_B_DecisionWithBall, 7);
}

// The two zones differ in their limits and in the back pass. Zone 3 passes above 0.7, then 0.6,
// and plays a back pass above 0.7 when blocked. Zone 4 asks for 0.8, then 0.7, and leaves a back
// pass of 0.9 unused in both rows that offer one.
TEST(MidWingZones3And4, StepOrder) {
  const Case zone3[] = {
      {"the pass above 0.7 before the straight dribble", {10, -25}, 0, RUN, NO_HOLD, 0.71f, NONE,
       nobody, PASS, false},
      {"free: straight dribble", {10, -25}, 0, RUN, NO_HOLD, 0.7f, 0.9f, nobody, DRIBBLE, true},
      {"blocked: the back pass before the dribble", {10, -25}, 0, RUN, NO_HOLD, 0.7f, 0.71f,
       blocked, BACK_PASS, false},
      {"blocked: a hold is dribbled", {10, -25}, 0, HOLD, -10, 0.7f, 0.7f, blocked, DRIBBLE, true},
      {"no plan: the remembered pass at 0.6", {10, -25}, 0, DT_EMPTY, NO_HOLD, 0.61f, 0.7f, blocked,
       PASS, false},
      {"no plan: the remembered back pass at 0.6", {10, -25}, 0, DT_EMPTY, NO_HOLD, 0.6f, 0.61f,
       blocked, BACK_PASS, false},
      {"nothing: cleared", {10, -25}, 0, DT_EMPTY, NO_HOLD, NONE, NONE, blocked, SHOOT, false},
  };
  WithBallCase::run(&Decision::midFielderWingLocation3DecisionWithBall, zone3,
                    sizeof(zone3) / sizeof(zone3[0]));
  const Case zone4[] = {
      {"the pass above 0.8 before the straight dribble", {30, -25}, 0, RUN, NO_HOLD, 0.81f, NONE,
       nobody, PASS, false},
      {"free: straight dribble", {30, -25}, 0, RUN, NO_HOLD, 0.8f, NONE, nobody, DRIBBLE, true},
      {"blocked: the remembered pass at 0.7", {30, -25}, 0, RUN, NO_HOLD, 0.71f, NONE, blocked,
       PASS, false},
      {"blocked: a hold is dribbled", {30, -25}, 0, HOLD, -10, 0.7f, 0.9f, blocked, DRIBBLE, true},
      {"nothing: the kick ahead", {30, -25}, 0, DT_EMPTY, NO_HOLD, 0.7f, 0.9f, blocked, SHOOT,
       false},
  };
  WithBallCase::run(&Decision::midFielderWingLocation4DecisionWithBall, zone4,
                    sizeof(zone4) / sizeof(zone4[0]));
}

// Opponents spread round me, so the sector and the point the gap is seen
// from decide the clear's direction.
void spread(WorldState& w, AbsCoordinates me) {
  const float x = static_cast<float>(me.x), y = static_cast<float>(me.y);
  const AbsCoordinates offsets[] = {{6, -9}, {9, 3}, {4, 12}, {-5, 8}, {-7, -6}, {12, -2}};
  // The count must match the offsets. Numbers run from 2 to 7, which leaves 1 for the goalkeeper
  // that the dispatch test adds. For a player at (-30, 0) the first opponent stands at (-24, -9).
  for (int k = 0; k < 6; k++)
    w.opponent(2 + k, {x + static_cast<float>(offsets[k].x), y + static_cast<float>(offsets[k].y)});
}

// Gives the central midfielder's strategic position in the current world, so formation and players
// must be set before the call. The locals exist only to fill the arguments; the returned point is
// what counts.
AbsPosition centerMidfielderPoint() {
  std::unique_ptr<Decision> oracle(new Decision);
  Speed speed = NORMAL;
  float noiseX = 0, noiseY = 0;
  bool stop = false;
  return oracle->getStrategicPositionForMidFielderCenter(speed, noiseX, noiseY, stop);
}

// Each clear is compared with a kick at the gap in a given sector. Zones 2A and 2B look for the
// gap from the central midfielder's point, zones 1 and 3 from the player himself. In zone 1 the
// sector depends on y: -60 to 60 in the middle, 0 to 90 near the touch line at y 25.
TEST(MidWingZones, Clears) {
  struct Clear {
    const char* what;
    AbsCoordinates me;
    Zone zone;
    bool fromCenterPoint;
    float min, max, power;
  };
  const Clear clears[] = {
      {"zone 1 by position", {-30, 0}, &Decision::midFielderWingLocation1DecisionWithBall, false,
       -60, 60, 100},
      {"zone 1 near the touch line", {-30, 25}, &Decision::midFielderWingLocation1DecisionWithBall,
       false, 0, 90, 100},
      {"zone 2A on the axis", {5, 0}, &Decision::midFielderWingLocation2_A_DecisionWithBall, true,
       -90, 0, 100},
      {"zone 2B on the left", {25, 5}, &Decision::midFielderWingLocation2_B_DecisionWithBall, true,
       0, 90, 80},
      // From (10, -25) towards (32, 0) and (52.5, -20), cut towards zero.
      {"zone 3", {10, -25}, &Decision::midFielderWingLocation3DecisionWithBall, false, 6, 48, 80},
  };
  for (const Clear& c : clears) {
    WithBallScene s(7, c.me);
    s.w.formation(FT_4222_NORMAL);
    spread(s.w, c.me);
    const AbsPosition from =
        c.fromCenterPoint ? centerMidfielderPoint() : worldModel.getMyAbsPosition();
    // Taken after the opponents are spread and before the decision runs, from the same world that
    // the decision will see.
    const Command expected = WithBallScene::gapKick(from, c.min, c.max, c.power);
    (s.d.get()->*c.zone)();
    EXPECT_EQ(s.d->skillType, SHOOT) << c.what;
    WithBallScene::expectSame(s.d->primaryCommand, expected, c.what);
    if (c.fromCenterPoint) {
      // Seen from my own position the gap lies elsewhere.
      const Command mine =
          WithBallScene::gapKick(worldModel.getMyAbsPosition(), c.min, c.max, c.power);
      // Proves that the choice of viewpoint matters in this scene; if both points gave one
      // direction, the check above could not tell them apart.
      EXPECT_NE(mine.dir, expected.dir) << c.what;
    }
  }
}

// With no opponent inside the zone 3 clear's sector the kick goes at its
// middle. From (10, -25) the sector runs from (52.5, -20) at 6.7 degrees to
// (32, 0) at 48.7, each cut towards zero: [6, 48], middle 27; mirrored on
// the other wing. Their player 2.5 m straight ahead shuts the dribble and
// lies outside the sector.
TEST(MidWingZone3, ClearWithTheSectorFreeGoesAtItsMiddle) {
  struct Case {
    AbsCoordinates me;
    float dir;
  } cases[] = {{{10, -25}, 27}, {{10, 25}, -27}};
  for (const Case& c : cases) {
    WithBallScene s(7, c.me);
    s.w.formation(FT_4222_NORMAL);
    // No pass or plan is given to this scene, so once the way ahead is shut nothing comes before
    // the clear.
    blockAhead(s.w);
    s.d->midFielderWingLocation3DecisionWithBall();
    EXPECT_EQ(s.d->skillType, SHOOT) << c.me.y;
    EXPECT_EQ(s.d->primaryCommand.action, DID_KICK) << c.me.y;
    EXPECT_NEAR(s.d->primaryCommand.dir, c.dir, 1e-3) << c.me.y;
    EXPECT_FLOAT_EQ(s.d->primaryCommand.power, 80) << c.me.y;
  }
}

// The body is turned to 30 degrees to show that the kick follows the body and not the x axis: 3 m
// along it from (30, -25) is about (32.6, -23.5).
TEST(MidWingZone4, KickAheadThreeMetresInFourCycles) {
  WithBallScene s(7, {30, -25}, 30);
  WithBallCase::blocked(s.w);
  s.d->midFielderWingLocation4DecisionWithBall();
  Command expected;
  const AbsPosition me = worldModel.getMyAbsPosition();
  // The expected kick is built from the ball's position and velocity as the world model holds
  // them, so it fits this scene only and has to be asked for while the scene stands.
  getKickCommandForTravel(worldModel.ballPosition(),
                          me + AbsCoordinates(3, 0).rotate(30),
                          worldModel.getObjectsAbsVelocity(BALL, 0), expected, 30, 4, false);
  EXPECT_EQ(s.d->skillType, SHOOT);
  WithBallScene::expectSame(s.d->primaryCommand, expected, "kick ahead");
}

// Columns: text, my position, the last skill, and the zone decision that should play. Zones 5 and
// 6 belong to the wing attacker's decisions. The last two rows stay empty for different reasons:
// the skill just played, and a place outside the zones.
TEST(MidWingPlayWithBall, DispatchByZone) {
  // The zone decision of each zone; null: nothing is written.
  const WithBallSpot spots[] = {
      {"zone 1", {-30, 0}, ETC_SKILLS, &Decision::midFielderWingLocation1DecisionWithBall},
      {"zone 2A", {5, 0}, ETC_SKILLS, &Decision::midFielderWingLocation2_A_DecisionWithBall},
      {"zone 2B", {20, 5}, ETC_SKILLS, &Decision::midFielderWingLocation2_B_DecisionWithBall},
      {"zone 3A", {10, -25}, ETC_SKILLS, &Decision::midFielderWingLocation3DecisionWithBall},
      {"zone 4B", {30, 25}, ETC_SKILLS, &Decision::midFielderWingLocation4DecisionWithBall},
      {"zone 5A: the wing attacker's", {45, -20}, ETC_SKILLS,
       &Decision::attackerWingLocation5DecisionWithBall},
      {"zone 6: the wing attacker's", {45, 10}, ETC_SKILLS,
       &Decision::attackerWingLocation6DecisionWithBall},
      {"right after a pass", {-30, 0}, PASS, nullptr},
      {"beyond y 35", {0, -36}, ETC_SKILLS, nullptr},
  };
  // A hold past the limit, a middling pass and a remembered back pass: the
  // zones tell apart by what they do with them.
  auto scene = [](WithBallScene& s, const WithBallSpot& spot) {
    s.w.opponent(1, {51, 0}).seen(5).theirGoalie(1);
    spread(s.w, spot.me);
    const float x = static_cast<float>(spot.me.x), y = static_cast<float>(spot.me.y);
    // The pass of 0.75 falls between the zones' limits: zone 1 wants more than that and, with the
    // hold at -5, clears; zones 2 and 3 pass at once above 0.7; zone 4 first tries the straight
    // dribble, as it wants 0.8 there.
    s.plan(DT_HOLD_BALL).hold(-5).back(0.65f, {x - 8, 3}).pass(0, 10, 0.75f, {x + 2, y / 2});
  };
  for (const WithBallSpot& spot : spots) {
    // The same set-up serves all the spots, so the position and the last skill are what choose the
    // decision.
    spot.expectPlayedBy(&Decision::midFielderWingPlayWithBall, scene);
  }
}

}  // namespace
