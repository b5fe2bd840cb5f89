/*
 * Checks how SimulatorSituation ranks simulated actions, decides who may advise the ball owner and
 * looks up zone values, and how ActionValueInLoc weighs actions by zone. The ranking tests offer
 * candidates one by one to checkForBestAction, then read the two-entry memory of that skill's
 * kind; initilaizeBestActionsMemory empties one kind. Entries hold pointers to the offered
 * actions, so the candidates have to stay alive and in place while entries are read. The other
 * tests compare lookups with tables written out here, including zones and numbers outside the
 * valid range.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ActionValueInLoc.h"
#include "SimulatorSituation.h"

namespace {
// The vector gets its final size in the constructor and is not resized later, so the element
// addresses that the tests hand out stay valid.
struct Candidates {
  std::vector<SimBaseAction> actions;
  explicit Candidates(std::vector<float> values) : actions(values.size()) {
    for (size_t i = 0; i < values.size(); i++) actions[i].value = values[i];
  }
};

// front and second are positions in the order of offering: for 0.5, 0.7, 0.6 the front is 1 and
// the second is 2.
struct BestCase {
  std::vector<float> offered;
  int front;   // index into offered, -1 for an empty entry
  int second;
};

// Turns the stored pointer back into a position by subtracting the start of the array. That is
// defined only for an entry pointing into this same Candidates, so valid is tested first and an
// empty entry gives -1.
int entryIndex(const BestActionMemory& entry, const Candidates& c) {
  if (!entry.valid) return -1;
  return static_cast<int>(entry.simBaseAction - c.actions.data());
}
}  // namespace

// Each kind keeps its own two best; a candidate beaten by both is dropped
// and leaves the memories next to it (and the heard advice) alone.
TEST(SimulatorSituationBest, KeepsTheTwoHighestInOrder) {
  // Trace of 0.2, 0.3, 0.4, 0.1: 0.3 takes the front and pushes 0.2 to second, 0.4 then pushes 0.3
  // to second, and 0.1 beats neither, which leaves 2 and 1. An empty second entry accepts even an
  // equal value, as 0.6, 0.6 shows.
  const BestCase cases[] = {
      {{0.5f}, 0, -1},
      {{0.5f, 0.7f, 0.6f}, 1, 2},
      {{0.7f, 0.5f, 0.7f}, 0, 2},        // passes the equal front, beats the second
      {{0.7f, 0.7f, 0.7f}, 0, 1},        // an equal value does not displace
      {{0.7f, 0.5f, 0.6f}, 0, 2},
      {{0.2f, 0.3f, 0.4f, 0.1f}, 2, 1},
      {{0.6f, 0.6f}, 0, 1},
  };
  using Memory = BestActionMemory (SimulatorSituation::*)[BEST_ACTIONS_KEPT];
  // Pointers to members let one loop body read the memory under test as well as those of the other
  // kinds.
  const struct {
    SkillsType skill;
    Memory memory;
  } kinds[] = {{PASS, &SimulatorSituation::bestPassActionsMemory},
               {BACK_PASS, &SimulatorSituation::bestBackPassActionsMemory},
               {DRIBBLE, &SimulatorSituation::bestDribbleActionsMemory}};
  for (const auto& kind : kinds) {
    for (const BestCase& bc : cases) {
      Candidates c(bc.offered);
      SimulatorSituation memory;
      memory.initilaizeBestActionsMemory(kind.skill);
      // The number handed over is the position plus 2, so a number that did not move along with
      // its action would show. With 0.5, 0.7, 0.6 the front must carry number 3.
      for (size_t i = 0; i < c.actions.size(); i++)
        memory.checkForBestAction(&c.actions[i], MYSELF_SIM, kind.skill, static_cast<int>(i) + 2,
                                  9);
      SCOPED_TRACE(::testing::PrintToString(bc.offered) + " kind " + std::to_string(kind.skill));
      const BestActionMemory* own = memory.*kind.memory;
      EXPECT_EQ(entryIndex(own[0], c), bc.front);
      EXPECT_EQ(entryIndex(own[1], c), bc.second);
      EXPECT_EQ(own[0].NO, bc.front + 2);
      EXPECT_EQ(own[0].ballOwner, 9);
      for (const auto& other : kinds) {
        if (other.memory == kind.memory) continue;
        EXPECT_FALSE((memory.*other.memory)[0].valid) << other.skill;
        EXPECT_FALSE((memory.*other.memory)[1].valid) << other.skill;
      }
      EXPECT_FALSE(memory.bestActionsMemory[0].valid);
      EXPECT_EQ(memory.hearAdiseMemory[0].NO, 0);
      EXPECT_EQ(memory.hearAdiseMemory[0].simBaseAction.value, 0);
      EXPECT_FALSE(memory.hearAdiseMemory[0].valid);
    }
  }
}

// No memory is initialised first, so a new SimulatorSituation has to start with empty entries.
// THROUGH_PASS shares the memory of PASS, and BACK_T_PASS that of BACK_PASS.
TEST(SimulatorSituationBest, EachKindHasItsOwnMemory) {
  Candidates c({0.4f, 0.5f, 0.6f, 0.7f, 0.8f});
  SimulatorSituation memory;
  memory.checkForBestAction(&c.actions[0], MYSELF_SIM, THROUGH_PASS, 2, 5);
  memory.checkForBestAction(&c.actions[1], PLAY_WITH_BALL_FOR_OTHER_SIM, BACK_T_PASS, 3, 5);
  memory.checkForBestAction(&c.actions[2], MYSELF_SIM, DRIBBLE, 5, 5);
  // At 0.7 this would displace the 0.4 in the pass memory, so the checks below would notice a
  // SHOOT stored there.
  memory.checkForBestAction(&c.actions[3], MYSELF_SIM, SHOOT, 5, 5);
  memory.checkForBestAction(&c.actions[4], MYSELF_SIM, BACK_PASS, 4, 5);

  EXPECT_EQ(memory.bestPassActionsMemory[0].simBaseAction, &c.actions[0]);
  EXPECT_FALSE(memory.bestPassActionsMemory[1].valid);
  EXPECT_EQ(memory.bestBackPassActionsMemory[0].simBaseAction, &c.actions[4]);
  EXPECT_EQ(memory.bestBackPassActionsMemory[1].simBaseAction, &c.actions[1]);
  // The 0.8 offered last pushed the 0.5 down, and the simulation type had to move down with it.
  EXPECT_EQ(memory.bestBackPassActionsMemory[1].simulType, PLAY_WITH_BALL_FOR_OTHER_SIM);
  EXPECT_EQ(memory.bestDribbleActionsMemory[0].simBaseAction, &c.actions[2]);
  EXPECT_FALSE(memory.bestActionsMemory[0].valid);

  // Clearing one kind leaves the others.
  memory.initilaizeBestActionsMemory(BACK_T_PASS);
  EXPECT_FALSE(memory.bestBackPassActionsMemory[0].valid);
  EXPECT_FALSE(memory.bestBackPassActionsMemory[1].valid);
  EXPECT_TRUE(memory.bestPassActionsMemory[0].valid);
  memory.initilaizeBestActionsMemory(DRIBBLE);
  EXPECT_FALSE(memory.bestDribbleActionsMemory[0].valid);
  EXPECT_TRUE(memory.bestPassActionsMemory[0].valid);
  memory.initilaizeBestActionsMemory(PASS);
  EXPECT_FALSE(memory.bestPassActionsMemory[0].valid);
}

// The extremes start at -10000 and 10000, so the first ordinary gain replaces them; after that
// only a more extreme one does.
TEST(SimulatorSituationBest, PassGainExtremesResetOnlyByAPassRun) {
  SimulatorSituation memory;
  memory.initilaizeBestActionsMemory(PASS);
  memory.checkForPassMaxX(3);
  memory.checkForPassMaxX(1);
  memory.checkForPassMinX(-2);
  memory.checkForPassMinX(-1);
  EXPECT_FLOAT_EQ(memory.passMaxX, 3);
  EXPECT_FLOAT_EQ(memory.passMinX, -2);
  memory.initilaizeBestActionsMemory(BACK_PASS);
  // Had the BACK_PASS run reset the minimum to 10000, -1.5 would now be taken.
  memory.checkForPassMinX(-1.5f);
  EXPECT_FLOAT_EQ(memory.passMinX, -2);
  memory.initilaizeBestActionsMemory(PASS);
  EXPECT_FLOAT_EQ(memory.passMaxX, -10000);
  EXPECT_FLOAT_EQ(memory.passMinX, 10000);
}

TEST(SimulatorSituationAdvisor, WhoMayAdviseWhom) {
  // The distance limit is exclusive: 39.9 passes, 40 does not. Owners 0, 12, 40 and -24 are no
  // team numbers and must simply be refused.
  struct Case {
    int myNO, ballOwner;
    float dist;
    bool advise;
  } cases[] = {
      {6, 3, 10, true},   {6, 2, 10, false},  {9, 11, 39.9f, true}, {9, 11, 40, false},
      {7, 2, 5, true},    {8, 11, 5, true},   {7, 7, 5, false},     {8, 1, 5, false},
      {10, 9, 5, true},   {10, 10, 5, false}, {10, 11, 5, false},   {11, 6, 5, true},
      {11, 9, 5, true},   {11, 8, 5, false},  {2, 6, 5, false},     {5, 6, 5, false},
      {1, 6, 5, false},   {7, 0, 5, false},   {7, 12, 5, false},    {7, 40, 5, false},
      {7, -24, 5, false},
  };
  for (const Case& c : cases) {
    SimulatorSituation memory;
    // Raised beforehand to prove that the call clears the flag even when it returns true; the
    // answer is the return value, not this member.
    memory.amIAdvisor = true;
    EXPECT_EQ(memory.checkAmIAdvisor(c.myNO, c.ballOwner, c.dist), c.advise)
        << c.myNO << " advising " << c.ballOwner << " at " << c.dist;
    EXPECT_FALSE(memory.amIAdvisor);
  }
}

// Every pair of numbers, 10 m apart: the owners each number may advise.
TEST(SimulatorSituationAdvisor, EveryNumberAndOwner) {
  // Rows 6 to 9 contain their own number, which the comparison below takes out with owner != me.
  // The table has twelve rows, so MAX_TEAM_AGENTS must not exceed 12.
  const std::vector<std::vector<int>> owners = {
      {}, {}, {}, {}, {}, {},                          // 0 to 5: nobody
      {3, 4, 6, 7, 8, 9, 10, 11},                      // 6
      {2, 3, 4, 5, 6, 7, 8, 9, 10, 11},                // 7
      {2, 3, 4, 5, 6, 7, 8, 9, 10, 11},                // 8
      {3, 4, 6, 7, 8, 9, 10, 11},                      // 9
      {2, 3, 4, 5, 6, 7, 8, 9},                        // 10
      {6, 9}};                                         // 11
  for (int me = 1; me < MAX_TEAM_AGENTS; me++) {
    for (int owner = 1; owner < MAX_TEAM_AGENTS; owner++) {
      const bool listed =
          std::find(owners[me].begin(), owners[me].end(), owner) != owners[me].end();
      SimulatorSituation memory;
      EXPECT_EQ(memory.checkAmIAdvisor(me, owner, 10), listed && owner != me)
          << me << " advising " << owner;
    }
  }
}

// The value of each change of zone, from the owner's zone (rows) to the
// target's (columns), LOC_1A to LOC_6.
TEST(SimulatorSituationTables, ZoneChangeValueOfEveryPair) {
  // Indexed directly by the zone constants, so LOC_1A to LOC_6 must run from 0 to 10. Row 3,
  // column 0 is LOC_2B back to LOC_1A: 0.70.
  const float values[11][11] = {
      {0.90f, 0.95f, 1, 1, 1, 1, 1, 1, 1, 1, 1},
      {0.87f, 0.90f, 0.95f, 1, 0.95f, 0.95f, 1, 1, 1, 1, 1},
      {0.82f, 0.87f, 0.90f, 1, 0.92f, 0.92f, 1, 1, 1, 1, 1},
      {0.70f, 0.80f, 0.82f, 0.90f, 0.90f, 0.90f, 0.95f, 0.95f, 1, 1, 1},
      {0.82f, 0.87f, 0.90f, 0.95f, 0.90f, 0.90f, 0.95f, 0.95f, 1, 1, 1},
      {0.82f, 0.87f, 0.90f, 0.95f, 0.90f, 0.90f, 0.95f, 0.95f, 1, 1, 1},
      {0.70f, 0.80f, 0.82f, 0.90f, 0.82f, 0.82f, 0.90f, 0.90f, 0.95f, 0.95f, 1},
      {0.70f, 0.80f, 0.82f, 0.90f, 0.82f, 0.82f, 0.90f, 0.90f, 0.95f, 0.95f, 1},
      {0.70f, 0.70f, 0.80f, 0.95f, 0.80f, 0.80f, 0.85f, 0.85f, 0.90f, 0.90f, 1},
      {0.70f, 0.70f, 0.80f, 0.95f, 0.80f, 0.80f, 0.85f, 0.85f, 0.90f, 0.90f, 1},
      {0.70f, 0.70f, 0.70f, 0.95f, 0.70f, 0.70f, 0.80f, 0.80f, 0.90f, 0.90f, 1}};
  SimulatorSituation memory;
  for (int from = LOC_1A; from <= LOC_6; from++)
    for (int to = LOC_1A; to <= LOC_6; to++)
      EXPECT_FLOAT_EQ(memory.getChangeAreaValue(from, to), values[from][to]) << from << " to " << to;
}

TEST(SimulatorSituationTables, ZoneChangeValues) {
  SimulatorSituation memory;
  EXPECT_FLOAT_EQ(memory.getChangeAreaValue(LOC_1A, LOC_1A), 0.90f);
  EXPECT_FLOAT_EQ(memory.getChangeAreaValue(LOC_2B, LOC_1A), 0.70f);
  EXPECT_FLOAT_EQ(memory.getChangeAreaValue(LOC_6, LOC_2B), 0.95f);
  EXPECT_FLOAT_EQ(memory.getChangeAreaValue(LOC_5A, LOC_4B), 0.85f);
  EXPECT_FLOAT_EQ(memory.getChangeAreaValue(LOC_3A, LOC_4A), 0.95f);
  EXPECT_FLOAT_EQ(memory.getChangeAreaValue(LOC_3B, LOC_4B), 0.95f);
  EXPECT_FLOAT_EQ(memory.getChangeAreaValue(LOC_1B, LOC_6), 1);
  // Row and column 11 of the raw table hold 0, yet the lookups below must give 1, not 0, for
  // whatever lies outside the eleven zones.
  for (int zone = 0; zone < 12; zone++) {
    EXPECT_FLOAT_EQ(memory.changeAreaValue[11][zone], 0) << zone;
    EXPECT_FLOAT_EQ(memory.changeAreaValue[zone][11], 0) << zone;
  }
  // A point in no zone neither helps nor hurts, and never reads past the table.
  EXPECT_FLOAT_EQ(memory.getChangeAreaValue(LOC_ILLEGAL, LOC_1A), 1);
  EXPECT_FLOAT_EQ(memory.getChangeAreaValue(LOC_2A, LOC_ILLEGAL), 1);
  EXPECT_FLOAT_EQ(memory.getChangeAreaValue(-1, LOC_2A), 1);
  EXPECT_FLOAT_EQ(memory.getChangeAreaValue(LOC_2A, 1000), 1);
  EXPECT_FLOAT_EQ(memory.getChangeAreaValue(LOC_2A, -1), 1);
  EXPECT_FLOAT_EQ(memory.getChangeAreaValue(LOC_1, LOC_2A), 1);
  EXPECT_FLOAT_EQ(memory.getChangeAreaValue(LOC_2A, LOC_1), 1);

  EXPECT_FLOAT_EQ(memory.dribbleBaseValue[PT_ILLEGAL], 0);
  EXPECT_FLOAT_EQ(memory.dribbleBaseValue[PT_GOALKEEPER], 0.1f);
  EXPECT_FLOAT_EQ(memory.dribbleBaseValue[PT_DEFENDER_WING], 0.8f);
  EXPECT_FLOAT_EQ(memory.dribbleBaseValue[PT_ATTACKER], 1);
  EXPECT_FLOAT_EQ(memory.areaMaxSize[0], 2);
  EXPECT_FLOAT_EQ(memory.areaMaxSize[4], 8);
  EXPECT_FLOAT_EQ(memory.dribbleMaxX, 13);
  EXPECT_EQ(memory.dribbleAreaSize, 6);
  EXPECT_FALSE(memory.hearAdiseMemory[0].valid);
}

TEST(ActionValueInLocTables, ValuesOfEachZone) {
  // Locations without values of their own, among them LOC_1, LOC_2 and the bare number 15, get 1
  // for all four actions.
  struct Case {
    int zone;
    float pass, backPass, throughPass, dribble;
  } cases[] = {
      {LOC_1A, 1.0f, 0, 0.96f, 0.88f},       {LOC_1B, 1.0f, 0.85f, 0.96f, 0.92f},
      {LOC_2A, 1.0f, 0.88f, 0.92f, 0.96f},   {LOC_2B, 1.0f, 0.88f, 0.92f, 0.96f},
      {LOC_3A, 1.0f, 0.88f, 0.92f, 0.96f},   {LOC_3B, 1.0f, 0.88f, 0.92f, 0.96f},
      {LOC_4A, 1.0f, 0.88f, 0.92f, 0.96f},   {LOC_4B, 1.0f, 0.88f, 0.92f, 0.96f},
      {LOC_5A, 0.96f, 0.92f, 1.0f, 0.88f},   {LOC_5B, 0.96f, 0.92f, 1.0f, 0.88f},
      {LOC_6, 0.96f, 0.88f, 1.0f, 0.92f},    {LOC_1, 1, 1, 1, 1},
      {LOC_2, 1, 1, 1, 1},                   {LOC_ILLEGAL, 1, 1, 1, 1},
      {15, 1, 1, 1, 1},
  };
  const PlayerPost posts[] = {PT_ATTACKER, PT_GOALKEEPER, PT_ILLEGAL};
  for (const Case& c : cases) {
    // The same numbers are expected for all three posts, so the zone alone decides. Each pass uses
    // a new object, so values of an earlier zone cannot satisfy the checks.
    for (PlayerPost post : posts) {
      ActionValueInLoc values;
      values.setActionValueInLoc(static_cast<LocationType>(c.zone), post);
      SCOPED_TRACE(c.zone);
      EXPECT_FLOAT_EQ(values.passValue, c.pass);
      EXPECT_FLOAT_EQ(values.backPassValue, c.backPass);
      EXPECT_FLOAT_EQ(values.throughPassValue, c.throughPass);
      EXPECT_FLOAT_EQ(values.dribbleValue, c.dribble);
    }
  }
}
