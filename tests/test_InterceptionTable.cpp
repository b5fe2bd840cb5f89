#include <gtest/gtest.h>

#include <vector>

#include "ConfigurationData.h"
#include "Decision.h"
#include "Situation.h"
#include "SkillsUtility.h"
#include "SmartSkills.h"
#include "WorldModel.h"
#include "WorldState.h"

namespace {

const int NOW = 40;  // own cycle of the tests

AbsPosition at(float x, float y) { return AbsPosition(AbsCoordinates(x, y)); }

// A ball rolling free in this and the previous cycle: no re-initialisation,
// entries of players not seen lately are only counted down.
WorldState freeBall() {
  WorldState w;
  w.cycle(100).ownCycle(NOW).self({0, 0}).body(0).ball({20, 20}).seen(1).playOn();
  situation.ballFree = true;
  situation.haveBeenBallFree = true;
  return w;
}

InterceptionInfo entry(int cycles, UpdateType kind = SEE, int age = 0) {
  InterceptionInfo inf;
  inf.valid = true;
  inf.cycles = cycles;
  inf.updateType = kind;
  inf.time = NOW - age;
  inf.point = at(30, 30);
  return inf;
}

TEST(InterceptionTable, HeardBallController) {
  struct Case {
    const char* what;
    int seenAgo;  // of teammate 9
    int speaker;
    float x;  // of teammate 9
    bool trusted;
  };
  const Case cases[] = {
      {"not seen now", 2, 4, 5, true},
      {"seen without the ball, someone else said it", 0, 4, 5, false},
      {"seen without the ball, said it himself from afar", 0, 9, 20, true},
      {"seen without the ball, said it himself nearby", 0, 9, 10, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WorldState w = freeBall();
    w.teammate(9, {c.x, 0}).seen(c.seenAgo).opponent(5, {30, 0}).seen(2).opponent(6, {30, 5}).seen(2);
    situation.teammateInf[9] = entry(6);
    situation.teammateInf[9].valid = false;
    situation.opponentInf[5] = entry(0);
    situation.opponentInf[6] = entry(3);
    situation.hearBallController = 9;
    situation.sayNO = c.speaker;
    Intercept().setInterceptionInfo();
    const InterceptionInfo& t = situation.teammateInf[9];
    EXPECT_EQ(t.valid && t.cycles == 0 && t.updateType == HEAR, c.trusted);
    // An opponent said to be at the ball is not, when a teammate has it.
    EXPECT_EQ(situation.opponentInf[5].valid, !c.trusted);
    EXPECT_TRUE(situation.opponentInf[6].valid);
  }
}

TEST(InterceptionTable, HeardThatNoTeammateControlsTheBall) {
  struct Case {
    int myNO;
    bool ballSeenNow;
    bool dropped;
  };
  const Case cases[] = {{7, false, true}, {7, true, false}, {3, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "number " << c.myNO << " ball seen " << c.ballSeenNow);
    WorldState w = freeBall();
    w.number(c.myNO).ball({20, 20}).seen(c.ballSeenNow ? 0 : 1).teammate(9, {25, 0}).seen(2);
    situation.teammateInf[9] = entry(0);
    situation.teammateInf[10] = entry(2);
    situation.hearBallController = NO_TEAMMATE_CONTROLLER_CODE;
    Intercept().setInterceptionInfo();
    EXPECT_EQ(situation.teammateInf[9].valid, !c.dropped);
    EXPECT_TRUE(situation.teammateInf[10].valid);
  }
}

TEST(InterceptionTable, AHeardControllerLeavesOurOwnEntryAtTheBall) {
  // Hearing a teammate at the ball, or nobody of ours at it, clears the
  // table's entries at the ball, not our own estimate beside the table.
  for (int heard : {9, static_cast<int>(NO_TEAMMATE_CONTROLLER_CODE)}) {
    SCOPED_TRACE(heard);
    WorldState w = freeBall();
    w.ball({0.5f, 0}).seen(1).teammate(9, {25, 0}).seen(2);
    situation.hearBallController = heard;
    Intercept().setInterceptionInfo();
    EXPECT_TRUE(situation.myInf.valid);
    EXPECT_EQ(situation.myInf.cycles, 0);
  }
}

TEST(InterceptionTable, HeardInterceptionOnlyForFieldNumbers) {
  freeBall();
  situation.teammateInf[4] = entry(3);
  situation.hearInf = entry(5, HEAR);
  situation.hearInfNO = 9;
  situation.hearInfDisableNO = 4;
  Intercept().setInterceptionInfo();
  EXPECT_TRUE(situation.teammateInf[9].valid);
  EXPECT_EQ(situation.teammateInf[9].cycles, 5);
  EXPECT_EQ(situation.teammateInf[9].updateType, HEAR);
  EXPECT_FALSE(situation.teammateInf[4].valid);

  // A number outside 1..11 names no entry: nothing in or beside the table
  // changes.
  for (int no : {0, 12, 13, -1, 200}) {
    SCOPED_TRACE(no);
    freeBall();
    situation.teammateInf[0] = entry(7);
    situation.opponentInf[0] = entry(7);
    situation.teammateInf[11] = entry(7);
    situation.hearInf = entry(1, HEAR);
    situation.hearInfNO = no;
    situation.hearInfDisableNO = no;
    Intercept().setInterceptionInfo();
    EXPECT_TRUE(situation.teammateInf[0].valid);
    EXPECT_TRUE(situation.opponentInf[0].valid);
    EXPECT_EQ(situation.opponentInf[0].cycles, 7);
    EXPECT_EQ(situation.teammateInf[11].cycles, 6);  // only counted down
  }
}

TEST(InterceptionTable, EntriesAgeWhileTheBallRollsOn) {
  WorldState w = freeBall();
  w.teammate(9, {25, 0}).seen(2).teammate(10, {25, 5}).seen(2).teammate(3, {25, 9}).seen(2);
  w.teammate(4, {25, 12}).seen(2);
  situation.teammateInf[9] = entry(5, SEE, 1);
  situation.teammateInf[10] = entry(5, SEE, 4);  // computed 4 cycles ago
  situation.teammateInf[3] = entry(5, HEAR, 3);
  situation.teammateInf[4] = entry(5, HEAR, 4);
  situation.teammateInf[7] = entry(5, SEE, 1);  // our own number
  Intercept().setInterceptionInfo();
  EXPECT_TRUE(situation.teammateInf[9].valid);
  EXPECT_EQ(situation.teammateInf[9].cycles, 4);
  EXPECT_FALSE(situation.teammateInf[10].valid);
  EXPECT_TRUE(situation.teammateInf[3].valid);
  EXPECT_EQ(situation.teammateInf[3].cycles, 4);
  EXPECT_FALSE(situation.teammateInf[4].valid);
  EXPECT_EQ(situation.teammateInf[7].cycles, 5);
}

TEST(InterceptionTable, CountingDownStopsAtZero) {
  // An entry a cycle away comes to 0 and stands; one at 0 stays there, for
  // both teams.
  WorldState w = freeBall();
  w.teammate(9, {25, 0}).seen(2).teammate(10, {25, 5}).seen(2);
  w.opponent(5, {30, 0}).seen(2).opponent(6, {30, 5}).seen(2);
  situation.teammateInf[9] = entry(1, SEE, 1);
  situation.teammateInf[10] = entry(0, SEE, 1);
  situation.opponentInf[5] = entry(1, SEE, 1);
  situation.opponentInf[6] = entry(0, SEE, 1);
  Intercept().setInterceptionInfo();
  for (const InterceptionInfo* inf : {&situation.teammateInf[9], &situation.teammateInf[10],
                                      &situation.opponentInf[5], &situation.opponentInf[6]}) {
    EXPECT_TRUE(inf->valid);
    EXPECT_EQ(inf->cycles, 0);
    EXPECT_EQ(inf->time, NOW - 1);
  }
}

TEST(InterceptionTable, OnlyFreshPlayersAreEstimatedWhileTheBallRollsOn) {
  // Estimated anew when seen last cycle, or this cycle when the decision
  // waited for the see; never under a low view quality. Otherwise counted
  // down. A heard teammate entry is only counted down.
  struct Case {
    const char* what;
    int seenAgo;
    ViewQuality quality;
    bool waitedForSee;
    bool estimated;
  };
  const Case cases[] = {
      {"seen last cycle", 1, VQ_HIGH, false, true},
      {"seen two cycles ago", 2, VQ_HIGH, false, false},
      {"seen last cycle, waited for this one's see", 1, VQ_HIGH, true, false},
      {"seen now, waited for the see", 0, VQ_HIGH, true, true},
      {"seen last cycle, low view quality", 1, VQ_LOW, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WorldState w = freeBall();
    w.teammate(9, {25, 0}).seen(c.seenAgo).teammate(10, {25, 5}).seen(c.seenAgo);
    w.opponent(5, {30, 0}).seen(c.seenAgo);
    worldModel.setMyViewQuality(c.quality);
    if (!c.waitedForSee) {
      situation.viewFrequency_ = 150;
      situation.tempSeeTimeData_.time = NOW + 2;
    }
    ASSERT_EQ(situation.isBlockedSenseProcess(), c.waitedForSee);
    situation.teammateInf[9] = entry(5, SEE, 1);
    situation.teammateInf[10] = entry(5, HEAR, 1);
    situation.opponentInf[5] = entry(5, SEE, 1);
    Intercept().setInterceptionInfo();
    for (const InterceptionInfo* inf : {&situation.teammateInf[9], &situation.opponentInf[5]}) {
      EXPECT_TRUE(inf->valid);
      EXPECT_EQ(inf->time, c.estimated ? NOW : NOW - 1);
      if (!c.estimated) {
        EXPECT_EQ(inf->cycles, 4);
      }
    }
    EXPECT_EQ(situation.teammateInf[10].time, NOW - 1);
    EXPECT_EQ(situation.teammateInf[10].cycles, 4);
  }
}

// A teammate seen now away from the ball is not at it, whatever his entry
// says; one that puts him a cycle away stands (counted down), and so does
// one at the ball while he has it. Under a low view nobody is estimated
// anew, so the entries show it.
TEST(InterceptionTable, ATeammateSeenNowWithoutTheBallIsNotAtIt) {
  struct Case {
    const char* what;
    AbsCoordinates his;
    int cycles;
    bool valid;
  };
  const Case cases[] = {
      {"away from the ball, said at it", {25, 0}, 0, false},
      {"away from the ball, a cycle from it", {25, 0}, 1, true},
      {"beside the ball, said at it", {20.5f, 20}, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WorldState w = freeBall();
    w.teammate(9, c.his).seen(0);
    worldModel.setMyViewQuality(VQ_LOW);
    situation.teammateInf[9] = entry(c.cycles, SEE, 1);
    Intercept().setInterceptionInfo();
    EXPECT_EQ(situation.teammateInf[9].valid, c.valid);
    if (c.valid) {
      EXPECT_EQ(situation.teammateInf[9].cycles, 0);
      EXPECT_EQ(situation.teammateInf[9].time, NOW - 1);
    }
  }
}

TEST(InterceptionTable, NewBallReinitialises) {
  struct Case {
    const char* what;
    AbsCoordinates before, after;  // ball velocities of two calls
    bool reinitialised;
  };
  const Case cases[] = {
      {"kept rolling", {1, 0}, {0.95f, 0.1f}, false},
      {"kicked aside", {1, 0}, {0, 1}, true},
      {"turned slowly", {0.1f, 0}, {0, 0.15f}, false},
      {"turned at exactly the least speed", {1, 0}, {0, 0.2f}, false},
      {"turned just over the least speed", {1, 0}, {0, 0.201f}, true},
      {"crossed the back direction", {-1, 0.02f}, {-1, -0.02f}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WorldState w = freeBall();
    w.ball({20, 20}, c.before).seen(1);
    Intercept skill;
    skill.setInterceptionInfo();
    w.ball({20, 20}, c.after).seen(1);
    situation.teammateInf[9] = entry(5);
    situation.opponentInf[5] = entry(5);
    w.opponent(5, {30, 0}).seen(4);
    skill.setInterceptionInfo();
    EXPECT_EQ(situation.teammateInf[9].valid, !c.reinitialised);
    EXPECT_EQ(situation.opponentInf[5].valid, !c.reinitialised);
  }
}

TEST(InterceptionTable, ControlledBallKeepsOnlyTheControllersAndRecomputesTheFresh) {
  WorldState w;
  w.cycle(100).ownCycle(NOW).self({0, 0}).ball({10, 0}).playOn();
  w.teammate(9, {10.5f, 0}).teammate(10, {-20, 0}).seen(4).teammate(11, {-20, 5}).seen(5);
  w.opponent(4, {11, 0}).seen(3).opponent(5, {12, 0}).seen(4).opponent(6, {20, 8}).seen(3);
  situation.ballFree = false;
  situation.numMyBallController = 1;
  situation.myBallController[0] = 9;
  situation.teammateInf[9] = entry(0, SEE, 1);
  for (int no : {10, 11}) situation.teammateInf[no] = entry(2, SEE, 2);
  for (int no : {4, 5}) situation.opponentInf[no] = entry(2, SEE, 2);
  situation.opponentInf[6] = entry(0, SEE, 2);  // said at the ball; made invalid all the same
  Intercept().setInterceptionInfo();
  // The controller stays (seen now, with the ball: recomputed at it).
  EXPECT_TRUE(situation.teammateInf[9].valid);
  EXPECT_EQ(situation.teammateInf[9].cycles, 0);
  // Teammates seen 4 cycles ago and opponents seen 3 ago are estimated anew;
  // older ones stay invalid.
  EXPECT_EQ(situation.teammateInf[10].time, NOW);
  EXPECT_TRUE(situation.teammateInf[10].valid);
  EXPECT_FALSE(situation.teammateInf[11].valid);
  EXPECT_EQ(situation.opponentInf[4].time, NOW);
  EXPECT_FALSE(situation.opponentInf[5].valid);
  EXPECT_EQ(situation.opponentInf[6].time, NOW);
  EXPECT_TRUE(situation.opponentInf[6].valid);
}

// Of each team, only the first one listed as controlling a controlled ball
// keeps his entry: a free ball keeps nobody's, and neither does an empty list
// whatever its first slot still holds. Seen too long ago to be estimated anew
// (our 9 five cycles, their 5 four), a kept entry is only counted down.
TEST(InterceptionTable, ControlledBallKeepsTheFirstListedControllerOfEachTeam) {
  struct Case {
    const char* what;
    bool free;
    std::vector<short> controllers;  // of the team tried
    bool kept;
  };
  const Case cases[] = {
      {"nobody of the team at the ball", false, {}, false},
      {"he alone", false, {5}, true},
      {"he first of two", false, {5, 4}, true},
      {"he second of two", false, {4, 5}, false},
      {"he alone but the ball free", true, {5}, false},
  };
  for (bool ours : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << (ours ? "ours: " : "theirs: ") << c.what);
      WorldState w;
      w.cycle(100).ownCycle(NOW).self({0, 0}).ball({10, 0}).playOn();
      // Their 5 is our 9, their 4 our 10.
      const auto no = [ours](short n) { return static_cast<short>(ours ? 14 - n : n); };
      short* list = ours ? situation.myBallController : situation.theirBallController;
      short& count = ours ? situation.numMyBallController : situation.numTheirBallController;
      InterceptionInfo& inf = ours ? situation.teammateInf[9] : situation.opponentInf[5];
      if (ours)
        w.teammate(9, {12, 0}).seen(5).teammate(10, {11, 0}).seen(5);
      else
        w.opponent(4, {11, 0}).seen(4).opponent(5, {12, 0}).seen(4);
      situation.ballFree = c.free;
      list[0] = no(5);  // left from an earlier cycle
      count = static_cast<short>(c.controllers.size());
      for (size_t i = 0; i < c.controllers.size(); i++) list[i] = no(c.controllers[i]);
      inf = entry(2, SEE, 2);
      Intercept().setInterceptionInfo();
      EXPECT_EQ(inf.valid, c.kept);
      if (c.kept) {
        EXPECT_EQ(inf.cycles, 1);
      }
    }
  }
}

// On a new ball a kept entry of a controller not seen now is estimated anew
// while fresh enough (ours 4, theirs 3 cycles), unless it says he is at the
// ball: then it stands (the ball seen a cycle ago, so nothing contradicts
// him being at it). Seen now he is estimated anew even at the ball, though
// the entry was heard or our view is low.
TEST(InterceptionTable, AKeptControllersEntryIsEstimatedAnewUnlessItPutsHimAtTheBall) {
  struct Case {
    const char* what;
    bool ours;
    int seenAgo, cycles;
    bool anew;
    UpdateType kind = SEE;
    ViewQuality view = VQ_HIGH;
  } cases[] = {
      {"our 9 seen 3 ago, 2 cycles", true, 3, 2, true},
      {"our 9 seen 3 ago, at the ball", true, 3, 0, false},
      {"their 5 seen 3 ago, 2 cycles", false, 3, 2, true},
      {"their 5 seen 3 ago, at the ball", false, 3, 0, false},
      {"our 9 seen now at the ball, heard there", true, 0, 0, true, HEAR},
      {"our 9 seen now at the ball, low view", true, 0, 0, true, SEE, VQ_LOW},
      {"their 5 seen now at the ball, low view", false, 0, 0, true, SEE, VQ_LOW},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WorldState w;
    w.cycle(100).ownCycle(NOW).self({0, 0}).ball({10, 0}).seen(1).playOn();
    worldModel.setMyViewQuality(c.view);
    situation.ballFree = false;
    InterceptionInfo& inf = c.ours ? situation.teammateInf[9] : situation.opponentInf[5];
    // Seen now he stands beside the ball, within his kickable area.
    const AbsCoordinates his = c.seenAgo == 0 ? AbsCoordinates(10.5f, 0) : AbsCoordinates(12, 0);
    if (c.ours) {
      w.teammate(9, his).seen(c.seenAgo);
      situation.numMyBallController = 1;
      situation.myBallController[0] = 9;
    } else {
      w.opponent(5, his).seen(c.seenAgo);
      situation.numTheirBallController = 1;
      situation.theirBallController[0] = 5;
    }
    inf = entry(c.cycles, c.kind, 2);
    Intercept().setInterceptionInfo();
    ASSERT_TRUE(inf.valid);
    EXPECT_EQ(inf.time == NOW, c.anew);
    if (!c.anew) {
      EXPECT_EQ(inf.cycles, 0);
    }
  }
}

TEST(InterceptionTable, SetPlayInvalidatesOnceOnEntering) {
  WorldState w = freeBall();
  w.playMode(PM_THEIR_KICK_IN);
  Intercept skill;
  situation.teammateInf[9] = entry(5, HEAR);
  skill.setInterceptionInfo();
  EXPECT_FALSE(situation.teammateInf[9].valid);
  situation.teammateInf[9] = entry(5, HEAR);
  skill.setInterceptionInfo();
  EXPECT_TRUE(situation.teammateInf[9].valid);  // still the same kick-in
  w.playOn();
  skill.setInterceptionInfo();
  w.playMode(PM_MY_KICK_IN);
  situation.teammateInf[9] = entry(5, HEAR);
  skill.setInterceptionInfo();
  EXPECT_FALSE(situation.teammateInf[9].valid);
}

TEST(InterceptionTable, OpponentAtTheBallMustBeThereWhenWeSeeIt) {
  struct Case {
    const char* what;
    AbsCoordinates ball, opponent;
    int seenAgo;
    bool valid;
  };
  // Facing +x with a normal (90 degree) view: its left edge runs along -45.
  const Case cases[] = {
      {"not seen by a ball at our feet", {1.0f, 0}, {1.5f, 0}, 2, false},
      {"seen at the ball at our feet", {1.0f, 0}, {1.5f, 0}, 0, true},
      {"seen 1.3 from the ball at our feet", {1.0f, 0}, {1, 1.3f}, 0, true},
      {"seen exactly 1.4 from the ball at our feet", {1.0f, 0}, {1, 1.4f}, 0, true},
      {"seen exactly 1.4 from the ball at our feet, -y", {1.0f, 0}, {1, -1.4f}, 0, true},
      {"seen 1.41 from the ball at our feet, -y", {1.0f, 0}, {1, -1.41f}, 0, false},
      {"seen 1.5 from the ball at our feet", {1.0f, 0}, {1, 1.5f}, 0, false},
      // A ball exactly 1.5 away is no longer at our feet: only the view edge
      // counts, 1.5 / sqrt(2) = 1.06 from the ball, inside the kickable 1.085.
      {"not seen by a ball exactly 1.5 away", {1.5f, 0}, {2.0f, 0}, 2, true},
      {"not seen by a ball well inside the view", {10, 0}, {10.5f, 0}, 2, false},
      {"seen by a ball well inside the view", {10, 0}, {10.5f, 0}, 0, true},
      // 0.8 / sqrt(2) = 0.57 from the edge line: he may be just outside it.
      {"not seen by a ball at the view's left edge", {7, -6.2f}, {7.5f, -6.2f}, 2, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WorldState w = freeBall();
    w.neck(0).ball(c.ball).seen(0).opponent(5, c.opponent).seen(c.seenAgo);
    worldModel.setMyViewWidth(VW_NORMAL);
    // A low view keeps his entry at the ball as it stands, so only the
    // contradiction rule can clear it.
    worldModel.setMyViewQuality(VQ_LOW);
    situation.opponentInf[5] = entry(0);
    Intercept().setInterceptionInfo();
    EXPECT_EQ(situation.opponentInf[5].valid, c.valid);
  }
}

TEST(InterceptionTable, WhoIsFirstToTheBall) {
  freeBall();
  Intercept skill;
  situation.myInf.cycles = 6;
  situation.mostProbTeammateToBall = 0;
  EXPECT_TRUE(skill.amIMostProbTeamateToBall());
  situation.mostProbTeammateToBall = 9;
  situation.teammateInf[9] = entry(6);
  EXPECT_FALSE(skill.amIMostProbTeamateToBall());  // a tie goes to the teammate
  situation.teammateInf[9].cycles = 7;
  EXPECT_TRUE(skill.amIMostProbTeamateToBall());

  // Field teammates only, not us; the first of equals.
  situation.teammateInf[1] = entry(1);
  situation.teammateInf[7] = entry(1);
  situation.teammateInf[3] = entry(4);
  situation.teammateInf[5] = entry(4);
  situation.teammateInf[10] = entry(2);
  situation.teammateInf[10].valid = false;
  EXPECT_EQ(skill.findMostProbTeammateToBall(), 3);
  situation.opponentInf[11] = entry(2);
  situation.opponentInf[1] = entry(2);
  EXPECT_EQ(skill.findMostProbOpponentToBall(), 1);
}

TEST(InterceptionTable, GoalkeeperBesideAHeldBallTreatsItAsStanding) {
  struct Case {
    bool goalie;
    float holderX;
    bool standing;
    bool listed = true;  // 2 listed as the controller and the first to the ball
  };
  // Unlisted: the keeper's first refresh, before the ball perception ever
  // listed a controller or found a side's first player; the ball is not free
  // yet, so it stands.
  const Case cases[] = {{true, -45, true}, {true, -30, false}, {false, -45, false},
                        {true, -30, true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "goalie " << c.goalie << " holder x " << c.holderX
                                    << " listed " << c.listed);
    WorldState w;
    // Number 1 is our goalkeeper in the world-state builder.
    w.cycle(100).ownCycle(NOW).number(c.goalie ? 1 : 4).self({-50, 0}).body(0).playOn();
    w.ball({c.holderX + 0.5f, 0}, {1.5f, 0}).teammate(2, {c.holderX, 0}).teammate(3, {-40, 8});
    situation.ballFree = false;
    if (c.listed) {
      situation.numMyBallController = 1;
      situation.myBallController[0] = 2;
      situation.mostProbTeammateToBall = 2;
    }
    Intercept().setInterceptionInfo();
    InterceptionInfo standing;
    getInterceptionInfo(standing, AbsVelocity(), true, TEAMMATE, 3, at(c.holderX + 0.5f, 0), false);
    EXPECT_EQ(situation.teammateInf[3].point == standing.point, c.standing);
  }
}

TEST(InterceptionTable, OwnEntryFallsBackToTheEstimate) {
  // Far from a ball rolling away no short plan arrives or nearly does.
  WorldState().cycle(100).ownCycle(NOW).self({0, 0}).body(0).ball({10, 10}, {1, 0}).playOn();
  Intercept skill;
  skill.setInterceptionInfo();
  InterceptionInfo estimate;
  getInterceptionInfo(estimate, AbsVelocity(1, 0), true, SELF, 0, at(10, 10), false);
  EXPECT_FALSE(situation.myInf.isCloseBall);
  EXPECT_EQ(situation.myInf.dist, INFINIT);
  EXPECT_EQ(situation.myInf.cycles, estimate.cycles);
  EXPECT_EQ(situation.myInf.point, estimate.point);
  EXPECT_EQ(situation.myInf.valid, estimate.valid);
}

TEST(InterceptionTable, PlannersNearMissAgainstTheEstimate) {
  // Each scene: the planner commits nothing but passes the ball at `nearMiss`
  // after which the generic estimate needs `estimate` cycles. The near miss
  // stands when the estimate needs more than 4 cycles and it passes within
  // the kickable area less 0.1 (0.985; for our goalkeeper also the catchable
  // length less 0.1, 1.9), or whenever the estimate needs more than 10.
  // Where his hands do not count, with the ball met outside our area or a
  // catch a back pass, our goalkeeper's near miss is a field player's: none
  // beyond the kickable area is kept (INFINIT), nor does the catch's margin
  // count.
  struct Case {
    const char* what;
    int number;
    AbsCoordinates me, ball, vel;
    float nearMiss;  // to 0.001
    int estimate;
    bool nearMissStands;
    bool backPass = false;  // our 4 kicked it last
  };
  const Case cases[] = {
      {"estimate 4, close miss", 7, {0, 0}, {-3, 1.3f}, {-0.3f, -0.5f}, 0.913f, 4, false},
      {"estimate 5, close miss", 7, {0, 0}, {-5, 1.6f}, {0, -0.5f}, 0.904f, 5, true},
      {"estimate 6, miss beyond the margin", 7, {0, 0}, {-8, 0.9f}, {0.6f, -0.25f}, 1.020f, 6, false},
      {"estimate 10, wide miss", 7, {0, 0}, {-4, 1.3f}, {1.5f, 0.5f}, 1.055f, 10, false},
      {"estimate 11, wide miss", 7, {0, 0}, {0, 2}, {1.2f, -0.5f}, 1.006f, 11, true},
      {"goalkeeper, within the catch", 1, {-45, 0}, {-52, 1.3f}, {0.3f, 0}, 1.859f, 5, true},
      {"goalkeeper, beyond the catch margin", 1, {-45, 0}, {-48, 2.3f}, {-0.6f, -0.5f}, 1.902f, 5,
       false},
      {"goalkeeper, within the catch, a back pass", 1, {-45, 0}, {-52, 1.3f}, {0.3f, 0}, INFINIT, 5,
       false, true},
      {"goalkeeper, within the catch, moved out of our area", 1, {-25, 0}, {-32, 1.3f}, {0.3f, 0},
       INFINIT, 7, false},
      {"goalkeeper in the field, miss beyond the margin, +y", 1, {0, 0}, {-8, 0.9f},
       {0.6f, -0.25f}, 1.020f, 6, false},
      {"goalkeeper in the field, miss beyond the margin, -y", 1, {0, 0}, {-8, -0.9f},
       {0.6f, 0.25f}, 1.020f, 6, false},
      // Rolling away along the body line from 1.1 m ahead at 1.2 m a cycle,
      // the ball stays 1.6 m or more ahead of him for 5 cycles: within the
      // catch's length, which out here counts for nothing.
      {"goalkeeper in the field, a ball rolling away, +y", 1, {-20, 10}, {-18.9f, 10}, {1.2f, 0},
       INFINIT, 11, false},
      {"goalkeeper in the field, a ball rolling away, -y", 1, {-20, -10}, {-18.9f, -10}, {1.2f, 0},
       INFINIT, 11, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto scene = [&] {
      WorldState w;
      w.cycle(100).ownCycle(NOW).number(c.number).self(c.me).body(0).ball(c.ball, c.vel).playOn();
      situation.ballFree = true;
      if (c.backPass) situation.kickRecord.last = 4;
    };
    scene();
    ASSERT_FALSE(Intercept().simpleIntercept());
    const InterceptionInfo nearMiss = situation.myInf;
    ASSERT_NEAR(nearMiss.dist, c.nearMiss, 0.001);
    InterceptionInfo estimate;
    getInterceptionInfo(estimate, AbsVelocity(c.vel.x, c.vel.y), true, SELF, 0,
                        at(c.ball.x, c.ball.y), false);
    ASSERT_EQ(estimate.cycles, c.estimate);

    scene();
    Intercept().setInterceptionInfo();
    const InterceptionInfo& expected = c.nearMissStands ? nearMiss : estimate;
    EXPECT_EQ(situation.myInf.isCloseBall, c.nearMissStands);
    EXPECT_EQ(situation.myInf.cycles, expected.cycles);
    EXPECT_EQ(situation.myInf.point, expected.point);
  }
}

TEST(InterceptionTable, TheDecisionFillsTheTableEveryCycle) {
  WorldState w;
  w.cycle(100).ownCycle(NOW).self({0, 0}).body(0).ball({5, 0}, {-0.5f, 0}).playOn();
  w.opponent(4, {8, 1}).body(180);
  Decision decision;
  decision.initializeDecision();
  EXPECT_TRUE(situation.opponentInf[4].valid);
  EXPECT_EQ(situation.opponentInf[4].time, NOW);
  EXPECT_EQ(situation.mostProbOpponentToBall, 4);  // the ball perception read it
  EXPECT_TRUE(situation.myInf.isCloseBall);
  EXPECT_EQ(decision.Intercept::primaryCommand.getAction(), DID_DASH);
}

}  // namespace
