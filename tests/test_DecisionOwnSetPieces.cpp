// Our own place kicks for the field players: the taker choice with its
// hand-over, the support flags, the set-piece positions and the cycle's play,
// including the search turn sent at once in a place kick's first cycle.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "ConfigurationData.h"
#include "Contact.h"
#include "Decision.h"
#include "Formations.h"
#include "Netif.h"
#include "Situation.h"
#include "WorldModel.h"
#include "WorldState.h"

namespace {

const int SERVER = 300;  // server cycle of the tests
const int NOW = 80;      // own cycle of the tests

// Number `number` at our place kick of `mode`, seen well, the ball where
// given and the place kick begun this server cycle.
WorldState placeKick(PlayMode mode, int number, AbsCoordinates me, AbsCoordinates ball) {
  WorldState w;
  w.cycle(SERVER).ownCycle(NOW).number(number).self(me).body(0).ball(ball).playMode(mode);
  w.formation(FT_4222_DEFENSIVE);
  return w;
}

// The distance of number no's formation slot from the ball, and that number.
int nearestSlot(float& dist) {
  return worldModel.getNearestObjInFormationToPoint(worldModel.getObjectsAbsPosition(BALL, 0), dist,
                                                    false);
}

// Moves the ball to `offset` from my own strategic position, which follows
// the ball; a few rounds settle it.
void ballBesideMySlot(AbsCoordinates offset) {
  for (int i = 0; i < 20; i++) {
    const AbsPosition slot = worldModel.getStrategicPosition(0);
    worldModel.ballModel_.absPosition_ = AbsCoordinates(slot.x + offset.x, slot.y + offset.y);
  }
  worldModel.ballModel_.relPosition_ = worldModel.ballModel_.absPosition_.absToRel(
      worldModel.getMyAbsPosition(), worldModel.getMyHeadDir());
}

// -------------------------------------------------------------------------
// Who takes the kick

TEST(PlaceKickTaker, KeeperFormationSlotOrGridCell) {
  struct Case {
    const char* what;
    PlayMode mode;
    AbsCoordinates ball;
    int taker;
  };
  // The grid cells far from every slot: the corners and the far kick-ins
  // (a wing defender's slot within 10 m keeps its player only for a ball
  // inside my, number 4's, y). Their third is the wing attacker's of the
  // ball's side, our two thirds its wing midfielder's.
  const Case cases[] = {
      {"kick-off, whatever is nearest", PM_MY_KICK_OFF, {0, 0}, 11},
      {"kick-off far out", PM_MY_KICK_OFF, {30, -30}, 11},
      {"ball before our goal: our keeper", PM_MY_FREE_KICK, {-47, 3}, 1},
      {"their corner, top", PM_MY_CORNER_KICK, {52.5f, -34}, 8},
      {"their corner, bottom", PM_MY_CORNER_KICK, {52.5f, 34}, 7},
      {"kick-in in the middle third, top", PM_MY_KICK_IN, {-10, -34}, 9},
      {"kick-in in the middle third, bottom", PM_MY_KICK_IN, {-10, 34}, 6},
      {"kick-in in our third, top", PM_MY_KICK_IN, {-30, -34}, 9},
      {"kick-in in our third, bottom", PM_MY_KICK_IN, {-30, 34}, 6},
  };
  for (const Case& c : cases) {
    placeKick(c.mode, 4, {-30, 0}, c.ball);
    float dist;
    nearestSlot(dist);
    if (c.taker >= 6 && c.taker <= 9) {
      ASSERT_GT(dist, 7) << c.what << ": premise, no slot near";
    }
    std::unique_ptr<Decision> d(new Decision);
    EXPECT_EQ(d->findBallAttackerINMyPlaceKick(), c.taker) << c.what;
  }
}

TEST(PlaceKickTaker, NearSlotKeepsItsPlayerUpToSevenMetres) {
  // A free kick on number 10's own slot, in the top cell of the middle third
  // that would otherwise give the kick to 8.
  placeKick(PM_MY_FREE_KICK, 4, {-30, 0}, {0, -10});
  AbsPosition ball(AbsCoordinates(0, -10));
  for (int i = 0; i < 20; i++) {
    ball = formations.getStrategicPosition(10, ball, FORMATION_MAX_X);
    worldModel.ballModel_.absPosition_ = ball;
  }
  float dist;
  const int slot = nearestSlot(dist);
  ASSERT_EQ(slot, 10);
  ASSERT_LE(dist, 7) << "premise: the slot is near the ball";
  std::unique_ptr<Decision> d(new Decision);
  EXPECT_EQ(d->findBallAttackerINMyPlaceKick(), 10);
  // The same ball lost: still the slot's player, the grid is not asked.
  situation.ballLost = true;
  EXPECT_EQ(d->findBallAttackerINMyPlaceKick(), 10);
}

TEST(PlaceKickTaker, KeeperTakesItAfterHisCatchOrAtHisKick) {
  for (int flag = 0; flag < 2; flag++) {
    placeKick(PM_MY_FREE_KICK, 4, {-30, 0}, {-40, 10});
    std::unique_ptr<Decision> d(new Decision);  // its memory reset clears a catch
    (flag ? situation.goalieKick : situation.goalieCatch) = true;
    d->countOfWait = 100;  // no hand-over either
    EXPECT_EQ(d->findBallAttackerINMyPlaceKick(), 1) << flag;
  }
}

// At our goal kick the keeper holds the kick until it is known to be
// kicked and left: the ball seen, since the goal kick began, away from its
// spot and lying still (0.1 m a cycle at most), near enough to be seen with
// its velocity. Then the slot or grid player takes it, even deep in our
// area or in our goalie box. A ball still rolling is the keeper's pass.
TEST(PlaceKickTaker, OurGoalKickIsTheKeepersUntilItIsKickedAndLeft) {
  struct Case {
    const char* what;
    AbsCoordinates ball, vel;
    int seenAgo;  // cycles before now; the goal kick began 3 cycles ago
    bool keeper;
    AbsCoordinates me = {-38, -5};
  } cases[] = {
      {"on its spot", {-47, -9.16f}, {0, 0}, 0, true},
      {"at rest in our area, off its spot", {-40, -10}, {0, 0}, 0, false},
      {"at rest deep in our area, off its spot", {-45, -6}, {0, 0}, 0, false},
      {"at rest in our goalie box, off its spot", {-50, -3}, {0, 0}, 0, false},
      {"at rest in our goalie box, +y", {-50, 3}, {0, 0}, 0, false},
      {"seen off its spot before the goal kick began", {-40, -10}, {0, 0}, 4, true},
      {"seen off its spot as the goal kick began", {-40, -10}, {0, 0}, 3, false},
      {"rolling through our area, -y", {-40, -10}, {1.2f, -0.3f}, 0, true},
      {"rolling through our area, +y", {-40, 10}, {1.2f, 0.3f}, 0, true},
      {"rolling in our goalie box", {-50, -3}, {0.5f, 0}, 0, true},
      {"0.1 a cycle: lying still", {-40, -10}, {0, -0.1f}, 0, false},
      {"0.11 a cycle: still rolling", {-40, -10}, {0, 0.11f}, 0, true},
      {"seen 19.9 m away", {-40, -10}, {0, 0}, 0, false, {-20.1f, -10}},
      {"seen 20.1 m away: no velocity told", {-40, -10}, {0, 0}, 0, true, {-19.9f, -10}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    placeKick(PM_MY_GOAL_KICK, 4, c.me, c.ball).seen(c.seenAgo);
    worldModel.ballModel_.absVelocity_ = c.vel;
    situation.timeStartMyPlaceKick = SERVER - 3;
    std::unique_ptr<Decision> d(new Decision);
    ASSERT_TRUE(situation.goalieKick);
    EXPECT_EQ(d->findBallAttackerINMyPlaceKick() == 1, c.keeper);
  }
}

TEST(PlaceKickTaker, HandsOverToTheNearestAfterWaiting) {
  // Their corner, top: the taker is 8, far away at his slot; I (number 4)
  // stand near the ball and nobody else is known.
  struct Case {
    const char* what;
    int countOfWait;
    AbsCoordinates me;
    int serverCyclesSinceStart;
    bool handedOver;
    float seen = 0;  // my stored relative distance to the ball, when a message moved it since
    AbsCoordinates taker = {30, -10};
  };
  const AbsCoordinates ball(52.5f, -34);
  const Case cases[] = {
      {"long wait, nearest far", 61, {30, -20}, 0, true},
      {"60 counted is not yet", 60, {30, -20}, 0, false},
      {"over 60 server cycles", 0, {30, -20}, 61, true},
      {"60 server cycles is not yet", 0, {30, -20}, 60, false},
      {"31 counted, nearest within 5 m", 31, {49, -32}, 0, true},
      {"31 counted, nearest 6 m off", 31, {47, -31}, 0, false},
      {"21 counted, nearest within 1.5 m", 21, {51.5f, -33.5f}, 0, true},
      {"20 counted is not yet", 20, {51.5f, -33.5f}, 0, false},
      // My distance is the ball's as last seen, not where a teammate's
      // message has moved it since.
      {"31 counted, heard within 5 m, seen at 6 m", 31, {49, -32}, 0, false, 6},
      {"31 counted, heard 6 m off, seen at 4 m", 31, {47, -31}, 0, true, 4},
      // Past the long wait only a taker more than 3 m from the ball hands over.
      {"over 60 server cycles, taker 3 m off keeps it", 0, {51.5f, -33.5f}, 61, false, 0,
       {49.5f, -34}},
      {"over 60 server cycles, taker 3.2 m off", 0, {51.5f, -33.5f}, 61, true, 0, {49.3f, -34}},
  };
  for (const Case& c : cases) {
    placeKick(PM_MY_CORNER_KICK, 4, c.me, ball);
    if (c.seen > 0) ballLastSeenAt(c.seen);
    worldModel.teammatePlayersModel_[8].absPosition_ = c.taker;
    situation.timeStartMyPlaceKick = SERVER - c.serverCyclesSinceStart;
    std::unique_ptr<Decision> d(new Decision);
    d->countOfWait = c.countOfWait;
    EXPECT_EQ(d->findBallAttackerINMyPlaceKick(), c.handedOver ? 4 : 8) << c.what;
  }
}

TEST(PlaceKickTaker, NoPlaceKickStampCountsAsJustBegun) {
  placeKick(PM_MY_CORNER_KICK, 4, {30, -20}, {52.5f, -34});
  situation.timeStartMyPlaceKick = -1;  // none stamped
  std::unique_ptr<Decision> d(new Decision);
  EXPECT_EQ(d->findBallAttackerINMyPlaceKick(), 8) << "no stamp is no long wait";
}

TEST(PlaceKickTaker, WaitRestartsWhenTheTakerCanKick) {
  placeKick(PM_MY_CORNER_KICK, 8, {52, -33.5f}, {52.5f, -34});
  std::unique_ptr<Decision> d(new Decision);
  d->countOfWait = 15;
  EXPECT_EQ(d->findBallAttackerINMyPlaceKick(), 8);
  EXPECT_EQ(d->countOfWait, 0);
}

// -------------------------------------------------------------------------
// Taker and support flags

TEST(PlaceKickFlags, TakerAndSupportTable) {
  struct Case {
    const char* what;
    PlayMode mode;
    int number;
    AbsCoordinates me, ball;
    float seen;  // the ball as last seen this far; 0: where it is believed
    bool catchFlag;
    int result;
    bool intercept, positioning;
  };
  const Case cases[] = {
      {"our keeper's ball: I am the keeper", PM_MY_FREE_KICK, 1, {-50, 0}, {-40, 10}, 0, true, 1,
       true, false},
      {"keeper's ball: 2 helps", PM_MY_FREE_KICK, 2, {-30, -20}, {-40, 10}, 0, true, 0, false,
       true},
      {"keeper's ball: 6 does not", PM_MY_FREE_KICK, 6, {-10, -20}, {-40, 10}, 0, true, 0, false,
       false},
      {"kick-off: 8 helps 11", PM_MY_KICK_OFF, 8, {-12, 24}, {0, 0}, 0, false, 0, false, true},
      {"kick-off: 7 far off does not", PM_MY_KICK_OFF, 7, {-12, -24}, {0, 0}, 0, false, 0, false,
       false},
      {"kick-off: anyone near the ball helps", PM_MY_KICK_OFF, 3, {-5, -7}, {0, 0}, 0, false, 0,
       false, true},
      {"kick-off: 3 believed 8.6 m off, last seen 12 m off, does not", PM_MY_KICK_OFF, 3, {-5, -7},
       {0, 0}, 12, false, 0, false, false},
      {"kick-off: 3 believed 13 m off, last seen 8 m off, helps", PM_MY_KICK_OFF, 3, {-5, -12},
       {0, 0}, 8, false, 0, false, true},
      {"corner bottom: I, 7, take it", PM_MY_CORNER_KICK, 7, {20, 20}, {52.5f, 34}, 0, false, 1,
       true, false},
      {"corner bottom, taker 7: 10 helps, even on the far side", PM_MY_CORNER_KICK, 10, {20, -5},
       {52.5f, 34}, 0, false, 0, false, true},
      {"corner top: I, 8, take it", PM_MY_CORNER_KICK, 8, {20, -20}, {52.5f, -34}, 0, false, 1,
       true, false},
      {"corner top, taker 8: 11 helps", PM_MY_CORNER_KICK, 11, {20, 0}, {52.5f, -34}, 0, false, 0,
       false, true},
      {"corner top, taker 8: 5 does not", PM_MY_CORNER_KICK, 5, {0, 20}, {52.5f, -34}, 0, false, 0,
       false, false},
      {"kick-in bottom, taker 6: 7 helps", PM_MY_KICK_IN, 7, {20, -20}, {-10, 34}, 0, false, 0,
       false, true},
      {"taker 6: 8 helps from as far", PM_MY_KICK_IN, 8, {20, -20}, {-10, 34}, 0, false, 0, false,
       true},
      {"taker 6: 9 as far does not", PM_MY_KICK_IN, 9, {20, -20}, {-10, 34}, 0, false, 0, false,
       false},
      {"taker 6: 10 on the ball's side and near helps", PM_MY_KICK_IN, 10, {-5, 20}, {-10, 34}, 0,
       false, 0, false, true},
      {"taker 6: 10 believed 15 m off, last seen 35 m off, does not", PM_MY_KICK_IN, 10, {-5, 20},
       {-10, 34}, 35, false, 0, false, false},
      {"taker 6: 10 believed 31 m off, last seen 25 m off, helps", PM_MY_KICK_IN, 10, {10, 10},
       {-10, 34}, 25, false, 0, false, true},
      {"taker 6: 10 on the far side does not", PM_MY_KICK_IN, 10, {-5, -5}, {-10, 34}, 0, false, 0,
       false, false},
      {"kick-in top, taker 9: 11 helps", PM_MY_KICK_IN, 11, {20, 0}, {-10, -34}, 0, false, 0, false,
       true},
      {"taker 9: 5 does not", PM_MY_KICK_IN, 5, {0, 20}, {-10, -34}, 0, false, 0, false, false},
      // 8's slot lies wider on -y than the ball, so he has 5 take it; 7's does
      // not, and he has the cell's taker 9.
      {"free kick deep on -y, taker 5: 8 helps", PM_MY_FREE_KICK, 8, {-20, -10}, {-40, -20}, 0,
       false, 0, false, true},
      {"free kick deep on -y, taker 9: 7 does not", PM_MY_FREE_KICK, 7, {-20, 15}, {-40, -20}, 0,
       false, 0, false, false},
      // On +y the ball 4.8 m from 2's slot (-47, 23.6): he takes it; 7 and 6
      // help him, far from the ball.
      {"free kick deep on +y, taker 2: 7 helps", PM_MY_FREE_KICK, 7, {-20, 10}, {-45, 28}, 0,
       false, 0, false, true},
      {"free kick deep on +y, taker 2: 6 helps", PM_MY_FREE_KICK, 6, {-20, 10}, {-45, 28}, 0,
       false, 0, false, true},
      {"free kick deep on +y, taker 2: 8 does not", PM_MY_FREE_KICK, 8, {-20, -10}, {-45, 28}, 0,
       false, 0, false, false},
      // In our area wide of the keeper's zone the ball lies 1.75 m from 3's
      // slot (-47, 10.75): 6 helps him from far off, 4 does not.
      {"free kick in our area, taker 3: 6 helps", PM_MY_FREE_KICK, 6, {-10, 20}, {-47, 12.5f}, 0,
       false, 0, false, true},
      {"free kick in our area, taker 3: 4 does not", PM_MY_FREE_KICK, 4, {-20, -20},
       {-47, 12.5f}, 0, false, 0, false, false},
      {"free kick in our area, taker 3: 2 helps", PM_MY_FREE_KICK, 2, {-20, 25}, {-47, 12.5f}, 0,
       false, 0, false, true},
      {"free kick in our area, taker 3: 7 helps", PM_MY_FREE_KICK, 7, {-20, -20}, {-47, 12.5f}, 0,
       false, 0, false, true},
      {"free kick in our area, taker 3: 8 does not", PM_MY_FREE_KICK, 8, {-20, -20},
       {-47, 12.5f}, 0, false, 0, false, false},
      // Mirrored, 4's slot (-47, -10.75): 5, 8 and 6 help him, 7 does not.
      {"free kick in our area, taker 4: 6 helps", PM_MY_FREE_KICK, 6, {-10, 20}, {-47, -12.5f},
       0, false, 0, false, true},
      {"free kick in our area, taker 4: 5 helps", PM_MY_FREE_KICK, 5, {-20, -25}, {-47, -12.5f},
       0, false, 0, false, true},
      {"free kick in our area, taker 4: 8 helps", PM_MY_FREE_KICK, 8, {-20, 20}, {-47, -12.5f},
       0, false, 0, false, true},
      {"free kick in our area, taker 4: 7 does not", PM_MY_FREE_KICK, 7, {-20, 20}, {-47, -12.5f},
       0, false, 0, false, false},
  };
  for (const Case& c : cases) {
    placeKick(c.mode, c.number, c.me, c.ball);
    if (c.seen > 0) ballLastSeenAt(c.seen);
    std::unique_ptr<Decision> d(new Decision);
    situation.goalieCatch = c.catchFlag;
    d->positioning = !c.positioning;
    d->interceptFlag = !c.intercept;
    EXPECT_EQ(d->analyseInterceptAndPosModeForMyPlaceKick(), c.result) << c.what;
    EXPECT_EQ(d->interceptFlag, c.intercept) << c.what;
    EXPECT_EQ(d->positioning, c.positioning) << c.what;
  }
}

TEST(PlaceKickFlags, SupportByDistanceAndCellForTakersSevenAndEight) {
  // Their corners: 7 takes the bottom one, 8 the top one. Beside 7, 8 helps
  // only within 20 m of the ball as last seen, 6 outside A1..C1; beside 8, 7
  // only within 20 m, 6 outside B1..D1.
  struct Case {
    AbsCoordinates ball;
    int number;
    AbsCoordinates me;
    float seen;  // the ball as last seen this far; 0: where it is believed
    bool positioning;
  };
  const Case cases[] = {
      {{52.5f, 34}, 8, {40, 25}, 0, true},    {{52.5f, 34}, 8, {20, -10}, 0, false},
      {{52.5f, 34}, 8, {40, 25}, 25, false},  {{52.5f, 34}, 8, {20, 10}, 15, true},
      {{52.5f, 34}, 6, {20, 10}, 0, true},    {{52.5f, 34}, 10, {20, 10}, 0, true},
      {{52.5f, 34}, 9, {20, -10}, 0, false},  {{52.5f, -34}, 7, {40, -25}, 0, true},
      {{52.5f, -34}, 7, {20, 10}, 0, false},  {{52.5f, -34}, 7, {40, -25}, 25, false},
      {{52.5f, -34}, 7, {20, -10}, 15, true}, {{52.5f, -34}, 6, {20, 10}, 0, true},
      {{52.5f, -34}, 11, {20, 10}, 0, true},  {{52.5f, -34}, 9, {20, -10}, 0, false}};
  for (const Case& c : cases) {
    placeKick(PM_MY_CORNER_KICK, c.number, c.me, c.ball);
    if (c.seen > 0) ballLastSeenAt(c.seen);
    std::unique_ptr<Decision> d(new Decision);
    ASSERT_EQ(d->findBallAttackerINMyPlaceKick(), c.ball.y > 0 ? 7 : 8) << "premise";
    d->analyseInterceptAndPosModeForMyPlaceKick();
    EXPECT_EQ(d->positioning, c.positioning) << c.number << " at " << c.me.x << "," << c.me.y
                                             << " ball y " << c.ball.y << " seen " << c.seen;
  }
}

// With 10 (or 11) taking over at the ball, 6 helps only with the ball in
// their third on 10's wing (x above 17.5, y 15 to 40; mirrored for 11).
TEST(PlaceKickFlags, SixHelpsAWingForwardTakingOverOnlyInHisCorner) {
  struct Case {
    AbsCoordinates ball;
    int taker;
    bool positioning;
  };
  const Case cases[] = {{{30, 25}, 10, true},   {{30, 14}, 10, false}, {{15, 25}, 10, false},
                        {{30, -25}, 11, true},  {{30, -14}, 11, false}, {{15, -25}, 11, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "ball " << c.ball.x << "," << c.ball.y);
    WorldState w = placeKick(PM_MY_FREE_KICK, 6, {-20, 0}, c.ball);
    w.teammate(c.taker, c.ball + AbsCoordinates(1.25f, 0));  // near, not at the ball
    std::unique_ptr<Decision> d(new Decision);
    d->countOfWait = 21;  // one within 1.5 m of the ball takes over
    ASSERT_EQ(d->findBallAttackerINMyPlaceKick(), c.taker) << "premise";
    d->analyseInterceptAndPosModeForMyPlaceKick();
    EXPECT_EQ(d->positioning, c.positioning);
  }
}

// -------------------------------------------------------------------------
// Set-piece positions

TEST(PlaceKickPosition, KeepsSevenMetresFromTheBallAlongItsY) {
  // Number 10 at a free kick whose ball lies on its strategic position.
  placeKick(PM_MY_FREE_KICK, 10, {-30, 0}, {0, 0});
  ballBesideMySlot({2, 1});
  const AbsPosition ball = worldModel.getObjectsAbsPosition(BALL, 0);
  const AbsPosition sp0 = worldModel.getStrategicPosition(0);
  ASSERT_LT(sp0.dist(ball), 7) << "premise: the slot is near the ball";
  std::unique_ptr<Decision> d(new Decision);
  const AbsPosition sp = d->placeKickPosition(10);
  EXPECT_NEAR(sp.dist(ball), 7, 1e-3);
  EXPECT_NEAR(sp.y, sp0.y, 1e-4) << "moved along its own y";
  EXPECT_EQ(sp.x < ball.x, sp0.x < ball.x) << "to the crossing nearer to it";

  // A wing defender keeps his slot, and so does anybody at a kick-in.
  struct Case {
    int number;
    PlayMode mode;
  };
  const Case cases[] = {{2, PM_MY_FREE_KICK}, {6, PM_MY_KICK_IN}};
  for (const Case& c : cases) {
    placeKick(c.mode, c.number, {-30, 0}, {0, 0});
    ballBesideMySlot({1, 1});
    const AbsPosition kept = worldModel.getStrategicPosition(0);
    ASSERT_LT(kept.dist(worldModel.getObjectsAbsPosition(BALL, 0)), 7) << c.number;
    EXPECT_NEAR(d->placeKickPosition(10).dist(kept), 0, 1e-4) << c.number;
  }
}

// Helpers shift to the ball's side by the taker: beside a wing attacker his
// wing midfielder 10 m and his side's forward (10 on the +y side, 11 on the
// -y side) 15 m; beside a wing midfielder his wing attacker and his forward
// 10 m. Set-piece positions end within |y| 29.
TEST(PlaceKickPosition, ShiftsTowardsTheBallAndStaysInsideTheField) {
  struct Case {
    const char* what;
    PlayMode mode;
    AbsCoordinates ball;
    int taker, number;
    float shift;
  };
  const Case cases[] = {
      {"corner bottom, taker 7: 6 near", PM_MY_CORNER_KICK, {52.5f, 34}, 7, 6, 10},
      {"corner top, taker 8: 9 near", PM_MY_CORNER_KICK, {52.5f, -34}, 8, 9, -10},
      {"corner bottom, taker 7: 10 far", PM_MY_CORNER_KICK, {52.5f, 34}, 7, 10, 15},
      {"corner top, taker 8: 11 far", PM_MY_CORNER_KICK, {52.5f, -34}, 8, 11, -15},
      {"kick-in bottom, taker 6: 7 near", PM_MY_KICK_IN, {-10, 34}, 6, 7, 10},
      {"kick-in top, taker 9: 8 near", PM_MY_KICK_IN, {-10, -34}, 9, 8, -10},
      {"kick-in bottom, taker 6: 10 near", PM_MY_KICK_IN, {-10, 34}, 6, 10, 10},
      {"kick-in top, taker 9: 11 near", PM_MY_KICK_IN, {-10, -34}, 9, 11, -10},
      {"corner bottom, taker 7: 9 on the other side stays", PM_MY_CORNER_KICK, {52.5f, 34}, 7, 9, 0},
      {"corner top, taker 8: 6 on the other side stays", PM_MY_CORNER_KICK, {52.5f, -34}, 8, 6, 0},
  };
  for (const Case& c : cases) {
    placeKick(c.mode, c.number, {20, 0}, c.ball);
    std::unique_ptr<Decision> d(new Decision);
    // At a kick-in the forwards' positions follow the ball as the formation
    // gives it; otherwise the strategic position.
    const bool pushed = c.mode == PM_MY_KICK_IN && c.number != 6 && c.number != 9;
    const double y = pushed ? formations.getStrategicPosition(c.number, c.ball, 52.5f).y
                            : worldModel.getStrategicPosition(0).y;
    const double want = std::max(-29.0, std::min(29.0, y + c.shift));
    EXPECT_NEAR(d->placeKickPosition(c.taker).y, want, 1e-4) << c.what;
  }
  // Our goal kick from outside the box puts 2 and 5 at x = -39, on either
  // wing; the centre backs keep their strategic x.
  const struct {
    int number;
    AbsCoordinates ball;
    bool back;
  } goalKicks[] = {{5, {-30, 30}, true}, {2, {-30, -30}, true}, {2, {-30, 30}, true},
                   {3, {-30, -30}, false}, {4, {-30, 30}, false}};
  for (const auto& g : goalKicks) {
    placeKick(PM_MY_GOAL_KICK, g.number, {-30, 20}, g.ball);
    std::unique_ptr<Decision> d(new Decision);
    const double x = g.back ? -39 : worldModel.getStrategicPosition(0).x;
    EXPECT_NEAR(d->placeKickPosition(7).x, x, 1e-4) << g.number << " " << g.ball.y;
  }
}

// At our kick-in the central midfielder, the striker and the wing attackers
// keep up with the ball: a point of theirs behind it goes 8 m ahead of it,
// while the ball is short of x 40. The wing midfielders keep their points.
TEST(PlaceKickPosition, AtOurKickInTheForwardsKeepAheadOfTheBall) {
  struct Case {
    int number;
    float ballX, ballY;
    bool ahead;
  };
  const Case cases[] = {{7, 30, 34, true},   {8, 30, -34, true},  {7, 30, -34, true},
                        {11, 30, 34, true},  {10, 30, -34, true}, {6, 30, 34, false},
                        {9, 30, -34, false}, {7, 40, 34, false},  {8, 40, -34, false}};
  for (const Case& c : cases) {
    placeKick(PM_MY_KICK_IN, c.number, {0, 0}, {c.ballX, c.ballY});
    std::unique_ptr<Decision> d(new Decision);
    const AbsPosition own = worldModel.getStrategicPosition(0);
    const AbsPosition formed =
        formations.getStrategicPosition(c.number, AbsCoordinates(c.ballX, c.ballY), 52.5f);
    // The taker 2 shifts nobody.
    const AbsPosition sp = d->placeKickPosition(2);
    const std::string what = std::to_string(c.number) + " ball " + std::to_string(c.ballX) + "," +
                             std::to_string(c.ballY);
    if (c.ahead) {
      ASSERT_LT(formed.x, c.ballX) << what << ": premise, his point behind the ball";
      EXPECT_NEAR(sp.x, c.ballX + 8, 1e-4) << what;
    } else if (c.number == 6 || c.number == 9) {
      EXPECT_NEAR(sp.x, own.x, 1e-4) << what;
      EXPECT_LT(sp.x, c.ballX) << what;
    } else {
      EXPECT_NEAR(sp.x, formed.x, 1e-4) << what;
    }
  }
}

TEST(PlaceKickPosition, NoFieldPlayerNearOurGoalWhenTheKeeperHasIt) {
  struct Case {
    const char* what;
    int number;
    bool goalieKick, goalieCatch;
    float minX;
    bool keeper = false;  // I am our keeper
  };
  // The referee's catch of our keeper sets both flags.
  const Case cases[] = {{"back pair at the keeper's kick", 2, true, false, -34},
                        {"back pair after a catch", 5, false, true, -36},
                        {"back pair after our keeper's catch, 2", 2, true, true, -36},
                        {"back pair after our keeper's catch, 5", 5, true, true, -36},
                        {"a keeper numbered 2 keeps his slot at his kick", 2, true, false, -100,
                         true},
                        {"sweeper at the keeper's kick", 3, true, false, -36}};
  for (const Case& c : cases) {
    WorldState w = placeKick(PM_MY_GOAL_KICK, c.number, {-40, 0}, {-47, 8});
    if (c.keeper) w.goalie();
    ASSERT_TRUE(configurationData.ourGoalieBoxArea.isWithin(worldModel.getObjectsAbsPosition(BALL, 0)));
    std::unique_ptr<Decision> d(new Decision);
    situation.goalieKick = c.goalieKick;
    situation.goalieCatch = c.goalieCatch;
    const AbsPosition sp = d->placeKickPosition(1);
    const AbsPosition slot = formations.getStrategicPosition(c.number, AbsCoordinates(-35, 8), 45);
    EXPECT_NEAR(sp.x, std::max(static_cast<float>(slot.x), c.minX), 1e-4) << c.what;
    EXPECT_NEAR(sp.y, slot.y, 1e-4) << c.what;
  }
}

// -------------------------------------------------------------------------
// The cycle's play

void recordDatagram(const char* text, void* context) {
  static_cast<std::vector<std::string>*>(context)->push_back(text);
}

class PlaceKickPlay : public ::testing::Test {
 protected:
  void SetUp() override { connection.setSendHook(recordDatagram, &sent_); }
  void TearDown() override { connection.setSendHook(nullptr, nullptr); }

  // One whole cycle of the place-kick play inside the decision frame.
  void cycle(Decision& d, int ownCycle) {
    situation.time_.time = ownCycle;
    sent_.clear();
    d.initializeDecision();
    d.decisionForMyPlaceKick();
    d.endOfDecision();
  }
  std::vector<std::string> sent_;
};

TEST_F(PlaceKickPlay, FirstCycleSearchesAtOnceAndSendsOneEarlyDatagram) {
  placeKick(PM_MY_FREE_KICK, 10, {-20, 0}, {0, 5});
  std::unique_ptr<Decision> d(new Decision);
  cycle(*d, NOW);
  EXPECT_EQ(d->skillType, SEARCH_BALL) << "even with the ball in view";
  EXPECT_EQ(d->primaryCommand.action, DID_TURN);
  ASSERT_EQ(sent_.size(), 2u) << "the early send and the close's";
  EXPECT_EQ(sent_[0].rfind("(turn", 0), 0u) << sent_[0];
  cycle(*d, NOW + 1);
  EXPECT_NE(d->skillType, SEARCH_BALL);
  EXPECT_EQ(sent_.size(), 1u) << "only the close sends";
  // A gap of one own cycle starts a new place kick with a new search.
  cycle(*d, NOW + 3);
  EXPECT_EQ(d->skillType, SEARCH_BALL);
  EXPECT_EQ(sent_.size(), 2u);
  // A lost ball is searched for every cycle, still one early datagram.
  cycle(*d, NOW + 4);
  situation.ballLost = true;
  sent_.clear();
  d->decisionForMyPlaceKick();
  d->endOfDecision();
  EXPECT_EQ(d->skillType, SEARCH_BALL);
  EXPECT_EQ(sent_.size(), 2u);
}

TEST_F(PlaceKickPlay, FormationIsDefensiveExceptAtKickOffs) {
  const PlayMode modes[] = {PM_MY_FREE_KICK, PM_MY_KICK_OFF};
  for (PlayMode mode : modes) {
    placeKick(mode, 10, {-20, 0}, {0, 5});
    formations.setFormation(FT_4222_NORMAL);
    std::unique_ptr<Decision> d(new Decision);
    d->decisionForMyPlaceKick();
    EXPECT_EQ(formations.getFormation(), mode == PM_MY_KICK_OFF ? FT_4222_NORMAL : FT_4222_DEFENSIVE)
        << mode;
  }
}

// The second call of a place kick, the first having searched.
void secondCall(Decision& d) {
  d.decisionForMyPlaceKick();
  situation.time_.time = NOW + 1;
  d.primaryCommand = Command();
  d.skillType = ETC_SKILLS;
  d.decisionForMyPlaceKick();
}

TEST_F(PlaceKickPlay, HelpersWalkToTheirPositionAndFaceTheBall) {
  struct Case {
    const char* what;
    AbsCoordinates me;
    float body;
    SkillsType skill;
    Actions action;
    float ballDir = NAN;  // the ball's seen direction when set exactly
  };
  placeKick(PM_MY_FREE_KICK, 10, {-20, 0}, {10, 5});
  std::unique_ptr<Decision> probe(new Decision);
  const AbsPosition sp = probe->placeKickPosition(probe->findBallAttackerINMyPlaceKick());
  const AbsCoordinates at(static_cast<float>(sp.x), static_cast<float>(sp.y));
  const float toBall = static_cast<float>((AbsCoordinates(10, 5) - at).angle());
  const Case cases[] = {{"far from the position", {-20, 0}, 0, GOTO_STRATEGIC_POSITION, DID_TURN},
                        {"there, facing the ball", at, toBall, ETC_SKILLS, EMPTY},
                        {"there, ball off to the side", at, toBall + 60, TURN_TO_BALL_POINT,
                         DID_TURN},
                        // Up to 20 degrees off is facing it, on either side.
                        {"there, ball 20 off on the left", at, toBall - 20, ETC_SKILLS, EMPTY, 20},
                        {"there, ball 20 off on the right", at, toBall + 20, ETC_SKILLS, EMPTY, -20},
                        {"there, ball 21 off on the left", at, toBall - 21, TURN_TO_BALL_POINT,
                         DID_TURN, 21},
                        {"there, ball 21 off on the right", at, toBall + 21, TURN_TO_BALL_POINT,
                         DID_TURN, -21}};
  for (const Case& c : cases) {
    placeKick(PM_MY_FREE_KICK, 10, c.me, {10, 5});
    worldModel.selfModel_.bodyDir_ = c.body;
    worldModel.selfModel_.headDir_ = c.body;
    worldModel.ballModel_.relPosition_ =
        worldModel.ballModel_.absPosition_.absToRel(worldModel.getMyAbsPosition(), c.body);
    if (!std::isnan(c.ballDir)) worldModel.ballModel_.relPosition_.dir = c.ballDir;
    std::unique_ptr<Decision> d(new Decision);
    d->interceptFlag = false;
    secondCall(*d);
    EXPECT_EQ(d->skillType, c.skill) << c.what;
    EXPECT_EQ(d->primaryCommand.action, c.action) << c.what;
  }
}

// The taker runs to the ball, but a field player not into our goalie box,
// which is the keeper's; only a goal kick of ours left lying there (kicked
// and at rest) is his to play.
TEST_F(PlaceKickPlay, TakerRunsToTheBallButNotIntoOurGoalieBox) {
  struct Case {
    const char* what;
    PlayMode mode;
    AbsCoordinates ball, vel;
    SkillsType skill;
  };
  const Case cases[] = {
      {"free kick in midfield", PM_MY_FREE_KICK, {10, 5}, {0, 0}, INTERCEPT},
      {"ball in our goalie box", PM_MY_FREE_KICK, {-48, 5}, {0, 0}, GOTO_STRATEGIC_POSITION},
      {"our goal kick left in our goalie box, +y", PM_MY_GOAL_KICK, {-49, 4}, {0, 0}, INTERCEPT},
      {"our goal kick left in our goalie box, -y", PM_MY_GOAL_KICK, {-49, -4}, {0, 0}, INTERCEPT},
      {"our goal kick rolling in our goalie box", PM_MY_GOAL_KICK, {-49, 4}, {0.3f, 0},
       GOTO_STRATEGIC_POSITION},
  };
  for (const Case& c : cases) {
    placeKick(c.mode, 10, {-30, 0}, c.ball);
    worldModel.ballModel_.absVelocity_ = c.vel;
    situation.timeStartMyPlaceKick = SERVER - 3;
    std::unique_ptr<Decision> d(new Decision);
    d->interceptFlag = true;
    secondCall(*d);
    EXPECT_NE(d->skillType, c.skill == INTERCEPT ? GOTO_STRATEGIC_POSITION : INTERCEPT) << c.what;
    if (c.skill == INTERCEPT) {
      EXPECT_EQ(d->skillType, INTERCEPT) << c.what;
      EXPECT_TRUE(d->placeKickGetBall_) << c.what;
      // Once set off he keeps on even when the flag goes.
      d->interceptFlag = false;
      situation.time_.time = NOW + 2;
      d->decisionForMyPlaceKick();
      EXPECT_NE(d->skillType, GOTO_STRATEGIC_POSITION) << c.what;
    }
  }
}

// Running to the ball the taker dashes while it lies within 15 degrees of
// his body line, and turns to it beyond, on either wing and either side of
// his body.
TEST_F(PlaceKickPlay, TakerDashesAtTheBallWithinFifteenDegreesOfHisBody) {
  struct Case {
    float offBody;
    Actions action;
  };
  const Case cases[] = {{14.5f, DID_DASH}, {-14.5f, DID_DASH}, {15.5f, DID_TURN}, {-15.5f, DID_TURN}};
  for (float side : {1.0f, -1.0f}) {
    const AbsCoordinates ball(10, 5 * side);
    const float toBall = static_cast<float>((ball - AbsCoordinates(-30, 0)).angle());
    for (const Case& c : cases) {
      placeKick(PM_MY_FREE_KICK, 10, {-30, 0}, ball);
      worldModel.selfModel_.bodyDir_ = toBall + c.offBody;
      worldModel.selfModel_.headDir_ = toBall + c.offBody;
      situation.timeStartMyPlaceKick = SERVER - 3;
      std::unique_ptr<Decision> d(new Decision);
      d->interceptFlag = true;
      secondCall(*d);
      EXPECT_EQ(d->skillType, INTERCEPT) << side << " " << c.offBody;
      EXPECT_EQ(d->primaryCommand.action, c.action) << side << " " << c.offBody;
    }
  }
}

TEST_F(PlaceKickPlay, TakerWithTheBallPlaysTheTakersPlay) {
  placeKick(PM_MY_FREE_KICK, 10, {0, 0}, {0.5f, 0});
  std::unique_ptr<Decision> d(new Decision);
  d->interceptFlag = true;
  d->countOfWaitForFindPassReciver = 7;
  d->decisionForMyPlaceKick();  // first call: search, and a new situation
  EXPECT_EQ(d->countOfWaitForFindPassReciver, 0);
  situation.time_.time = NOW + 1;
  d->decisionForMyPlaceKick();
  EXPECT_EQ(d->countOfWaitForFindPassReciver, 1) << "the taker counts its wait";
  // A ball moved by more than 5 m is a new situation.
  situation.time_.time = NOW + 2;
  worldModel.ballModel_.absPosition_ = AbsCoordinates(6, 0);
  d->decisionForMyPlaceKick();
  EXPECT_EQ(d->countOfWaitForFindPassReciver, 0);
}

TEST_F(PlaceKickPlay, LowViewQualityFacesOrStepsOn) {
  struct Case {
    const char* what;
    AbsCoordinates ball;
    SkillsType skill;
    Actions action;
  };
  const Case cases[] = {{"near ball", {5, 0}, KEEP_HEAD_ANGLE_TURN, DID_TURN},
                        {"far ball ahead", {25, 0}, KEEP_HEAD_ANGLE_DASH, DID_DASH}};
  for (const Case& c : cases) {
    placeKick(PM_MY_FREE_KICK, 10, {0, 0}, c.ball);
    std::unique_ptr<Decision> d(new Decision);
    d->decisionForMyPlaceKick();
    worldModel.setMyViewQuality(VQ_LOW);
    situation.time_.time = NOW + 1;
    d->primaryCommand = Command();
    d->decisionForMyPlaceKick();
    EXPECT_EQ(d->skillType, c.skill) << c.what;
    EXPECT_EQ(d->primaryCommand.action, c.action) << c.what;
  }
}

// Every teammate of number `no` where the formation puts him for a ball 12 m
// ahead of `ball`, as at our goal kick.
void matesAtTheirGoalKickPlaces(WorldState& w, int no, AbsCoordinates ball) {
  for (int mate = 1; mate <= 11; mate++) {
    const AbsPosition at = formations.getStrategicPosition(mate, AbsCoordinates(ball.x + 12, ball.y), 45);
    if (mate != no) w.teammate(mate, {static_cast<float>(at.x), static_cast<float>(at.y)});
  }
}

// One cycle of my own move: where the command just decided takes me.
void walkAsCommanded(const Decision& d, AbsPosition& me, AbsVelocity& vel, float& body) {
  Stamina stamina = worldModel.getMyStamina2();
  float head = worldModel.getMyHeadDir();
  worldModel.predictPlayerStateAfterCommand(SELF, 0, d.primaryCommand, me, vel, stamina, body,
                                            head, 1);
}

// Whole cycles of our goal kick after the keeper's kick: the ball came to
// rest where given, 60 cycles after the goal kick began. Each field player
// in turn, his teammates at their set-piece places: he walks as he
// commands; true when he kicks the ball within `cycles`.
bool fieldPlayerKicksAtOurGoalKick(int no, AbsCoordinates ball, int cycles) {
  WorldState w = placeKick(PM_MY_GOAL_KICK, no, {0, 0}, ball);
  situation.timeStartMyPlaceKick = SERVER - 60;
  matesAtTheirGoalKickPlaces(w, no, ball);
  AbsPosition me = worldModel.getStrategicPosition(0);
  AbsVelocity vel;
  float body = 180;
  Decision d;
  for (int i = 0; i < cycles; i++) {
    w.cycle(SERVER + i).ownCycle(NOW + i).self(me).vel(vel).body(body).ball(ball);
    d.run();
    if (d.primaryCommand.action == DID_KICK && worldModel.isBallKickable(SELF, 0)) return true;
    walkAsCommanded(d, me, vel, body);
  }
  return false;
}

// A goal kick of ours that stops inside our area is still our goal kick, and
// the referee takes a kick of any of us there as its kick: one of our field
// players goes and plays it, just inside the front line and each side line,
// on either wing, and in our goalie box, where the keeper who has run since
// his kick may not touch it again. Before the keeper's kick, at its spot,
// it is his; a ball seen near the spot may not have been kicked.
TEST(OurGoalKick, ABallLeftInOurAreaIsPlayedAgain) {
  struct Case {
    const char* what;
    AbsCoordinates ball;
    bool played;
  } cases[] = {
      {"inside the front line, +y half", {-36, 6}, true},
      {"inside the front line, -y half", {-36, -6}, true},
      {"inside the +y side line", {-42, 20.2f}, true},
      {"inside the -y side line", {-42, -20.2f}, true},
      {"in our goalie box, +y", {-50, 4}, true},
      {"in our goalie box, -y", {-50, -4}, true},
      {"on its spot, not yet kicked", {-47, 9.16f}, false},
      {"seen 2 m off its spot: not known to be kicked", {-45, 9.5f}, false},
      {"3.5 m off its spot: kicked", {-43.5f, 9.5f}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    bool played = false;
    for (int no = 2; no <= 11 && !played; no++) played = fieldPlayerKicksAtOurGoalKick(no, c.ball, 140);
    EXPECT_EQ(played, c.played);
  }
}

// Our keeper's goal kick came to rest in our area (the ball at `ball`, still,
// 60 cycles after the goal kick began; the keeper at his spot on its wing,
// the others at their set-piece places, all seen every cycle). Number `no`
// starts at `start` and walks as he commands; the cycle of his first kick
// of the ball, or -1 within `cycles`.
int cycleOfKickAtOurGoalKickLeftInTheArea(int no, AbsCoordinates start, AbsCoordinates ball,
                                          int cycles) {
  WorldState w = placeKick(PM_MY_GOAL_KICK, no, start, ball);
  situation.timeStartMyPlaceKick = SERVER - 60;
  AbsPosition me(start);
  AbsVelocity vel;
  float body = 0;
  Decision d;
  for (int i = 0; i < cycles; i++) {
    w.cycle(SERVER + i).ownCycle(NOW + i).self(me).vel(vel).body(body).ball(ball);
    matesAtTheirGoalKickPlaces(w, no, ball);
    w.teammate(1, {-47.5f, ball.y > 0 ? 9.16f : -9.16f});
    for (auto& row : contact.stateMatrix_)
      for (int& cell : row) cell = SERVER + i;
    d.run();
    if (d.primaryCommand.action == DID_KICK && worldModel.isBallKickable(SELF, 0)) return i;
    walkAsCommanded(d, me, vel, body);
  }
  return -1;
}

// A goal kick of ours that the keeper's kick left lying still in our area is
// the nearest field player's at once, on either wing: he plays it without the
// wait of a fresh restart (the keeper's kick took it; the referee keeps the
// opponents out of our area only until the ball leaves it). Whoever else is
// asked names him, the slot or grid player too, and the keeper, who may not
// touch it again once he has run, never names himself.
TEST(OurGoalKick, ABallLeftStillInOurAreaIsTheNearestFieldPlayersAtOnce) {
  for (float s : {1.0f, -1.0f}) {
    SCOPED_TRACE(s > 0 ? "+y wing" : "-y wing");
    const AbsCoordinates ball(-39.1f, 11.9f * s);
    // 10 beside it, as a match left him: he kicks within the cycles his turn takes.
    const int kicked = cycleOfKickAtOurGoalKickLeftInTheArea(10, {-38.7f, 11.9f * s}, ball, 60);
    EXPECT_GE(kicked, 0);
    EXPECT_LE(kicked, 3);
    // Each other field player at his place near enough to see the ball lie
    // still, 10 at the ball: 10 takes it.
    int asked = 0;
    for (int no = 2; no <= 11; no++) {
      if (no == 10) continue;
      WorldState w = placeKick(PM_MY_GOAL_KICK, no, {0, 0}, ball);
      situation.timeStartMyPlaceKick = SERVER - 60;
      matesAtTheirGoalKickPlaces(w, no, ball);
      const AbsPosition place = worldModel.getStrategicPosition(0);
      if (place.dist(AbsPosition(ball)) >= BALL_VEL_SEEN_DIST) continue;
      w.self(place).teammate(10, {-38.7f, 11.9f * s});
      Decision d;
      EXPECT_EQ(d.findBallAttackerINMyPlaceKick(), 10) << "asked: " << no;
      asked++;
    }
    EXPECT_GE(asked, 4) << "premise: several near the ball";
    // The keeper 1.5 m from a ball in our goalie box, nearer than anyone:
    // the nearest field player takes it, not he.
    const AbsCoordinates box(-50, 4 * s);
    WorldState w = placeKick(PM_MY_GOAL_KICK, 1, {-48.5f, 5 * s}, box);
    w.goalie();
    situation.timeStartMyPlaceKick = SERVER - 60;
    w.teammate(2, {-46, 7 * s}).teammate(3, {-42, 3 * s});  // 5 m and 8.1 m off
    Decision d;
    EXPECT_EQ(d.findBallAttackerINMyPlaceKick(), 2);
  }
}

// What a field player did while our keeper's goal-kick pass rolled from the
// spot through our area: whether he ran at it or kicked it, and how far he
// came back towards our goal line from his set-piece place.
struct WhileThePassRolls {
  bool wentForIt = false;
  float cameBack = 0;
};

// The keeper's pass to `receiver`, who stands at his set-piece place, rolls
// from the spot on the `side` wing at 2.2 m a cycle; number `no` starts at
// his own place, sees it every cycle until it leaves our area and walks as
// he commands.
WhileThePassRolls fieldPlayerWhileThePassRolls(int no, float side, int receiver) {
  const AbsCoordinates spot(-47, 9.16f * side);
  WorldState w = placeKick(PM_MY_GOAL_KICK, no, {0, 0}, spot);
  const AbsPosition to = formations.getStrategicPosition(receiver, AbsCoordinates(spot.x + 12, spot.y), 45);
  AbsCoordinates ball = spot;
  AbsCoordinates vel = AbsCoordinates(static_cast<float>(to.x), static_cast<float>(to.y)) - spot;
  vel = vel * (2.2f / static_cast<float>(vel.getMagnitude()));
  situation.timeStartMyPlaceKick = SERVER - 60;
  const AbsPosition start = worldModel.getStrategicPosition(0);
  AbsPosition me = start;
  AbsVelocity myVel;
  float body = 0;
  WhileThePassRolls r;
  Decision d;
  for (int i = 0; configurationData.ourPenaltyArea.isWithin(AbsPosition(ball)) && i < 60; i++) {
    w.cycle(SERVER + i).ownCycle(NOW + i).self(me).vel(myVel).body(body).ball(ball, vel);
    matesAtTheirGoalKickPlaces(w, no, spot);
    w.teammate(1, {-47.5f, 9.16f * side});
    d.run();
    if (d.skillType == INTERCEPT || d.primaryCommand.action == DID_KICK) r.wentForIt = true;
    walkAsCommanded(d, me, myVel, body);
    r.cameBack = std::max(r.cameBack, static_cast<float>(start.x - me.x));
    ball = ball + vel;
    vel = vel * static_cast<float>(configurationData.ballDecay);
  }
  return r;
}

// While the keeper's pass still rolls through our area it is his kick on its
// way: no field player leaves his place to run at it, and none comes back
// towards our goal line as it comes (1 m: a pass at the wing midfielder,
// whose place then lies on the circle round the ball behind him, brings him
// back 1.5 m), the receiver least of all. The pass goes
// to the wing attacker of the keeper's side, or to its wing defender, on
// either wing.
TEST(OurGoalKick, NobodyRunsAtTheKeepersPassStillRolling) {
  struct Case {
    const char* what;
    float side;
    int receiver;
  } cases[] = {
      {"+y wing, to the wing attacker", 1, 7},
      {"+y wing, to the wing defender", 1, 2},
      {"-y wing, to the wing attacker", -1, 8},
      {"-y wing, to the wing defender", -1, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (int no = 2; no <= 11; no++) {
      const WhileThePassRolls r = fieldPlayerWhileThePassRolls(no, c.side, c.receiver);
      EXPECT_FALSE(r.wentForIt) << "number " << no;
      EXPECT_LT(r.cameBack, 1) << "number " << no;
    }
  }
}

// Our keeper's goal kick came to rest in our goalie box, 4.7 m from him: it
// is the field players' to play, and he does not go for it, whether he has
// run since his kick (and may not touch it again) or not.
TEST(OurGoalKick, TheKeeperLeavesHisKickLyingInOurGoalieBox) {
  for (bool dashed : {false, true}) {
    SCOPED_TRACE(dashed ? "he has run since his kick" : "no run since his kick");
    const AbsCoordinates spot(-47, 9.16f), left(-50, 4);
    WorldState w = placeKick(PM_MY_GOAL_KICK, 1, {-47.5f, 8}, spot);
    w.goalie();
    situation.timeStartMyPlaceKick = SERVER - 50;
    for (int mate = 2; mate <= 11; mate++) {
      const AbsPosition at = formations.getStrategicPosition(mate, AbsCoordinates(spot.x + 12, spot.y), 45);
      w.teammate(mate, {std::max(static_cast<float>(at.x), -36.0f), static_cast<float>(at.y)});
    }
    Decision d;
    d.run();
    for (int i = 1; i <= 5; i++) {
      w.cycle(SERVER + i).ownCycle(NOW + i).self({-47.5f, 8}).body(180).ball(left);
      worldModel.setMyKickCount(1);
      worldModel.setMyDashCount(dashed && i > 1 ? 1 : 0);
      d.run();
      EXPECT_FALSE(d.interceptFlag) << "cycle " << i;
      EXPECT_NE(d.skillType, INTERCEPT) << "cycle " << i;
    }
    EXPECT_TRUE(d.kickTaker.isTaker()) << "premise: his kick took the goal kick";
    EXPECT_EQ(d.kickTaker.mustLeaveBall(), dashed) << "premise";
  }
}

}  // namespace

// A wing defender whose slot is the nearest, more than 7 m but less than
// 10 m from the ball, keeps the kick only for a ball inside his slot's y on
// his side; otherwise the grid cell gives it (our third: the wing
// midfielder of the ball's side). His slot stands at x -47 (its least x),
// the ball 8 m ahead of it.
TEST(PlaceKickTaker, AWingDefendersSlotKeepsABallInsideHimUpToTenMetres) {
  struct Case {
    int me;
    float dy;  // the ball's y off my slot's, towards the axis when < 0
    int taker;
  } cases[] = {{2, -1, 2}, {2, 0.5f, 6}, {5, -1, 5}, {5, 0.5f, 9}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.me << " " << c.dy);
    const float s = c.me == 2 ? 1.0f : -1.0f;
    placeKick(PM_MY_FREE_KICK, c.me, {-30, 15 * s}, {0, 0});
    ballBesideMySlot({8, c.dy * s});
    float dist;
    ASSERT_EQ(nearestSlot(dist), c.me) << "premise: my slot is the nearest";
    ASSERT_GT(dist, 7);
    ASSERT_LT(dist, 10);
    std::unique_ptr<Decision> d(new Decision);
    EXPECT_EQ(d->findBallAttackerINMyPlaceKick(), c.taker);
  }
}
