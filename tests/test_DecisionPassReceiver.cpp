// Choosing the pass receiver from the candidate list: zone weights, the
// forward rule, heard receivers, ties, the threshold and our goalkeeper.
#include <gtest/gtest.h>

#include <initializer_list>

#include "Decision.h"
#include "Situation.h"
#include "WorldModel.h"
#include "WorldState.h"

namespace {

struct Entry {
  int no;
  float prob;
};

// Fills a candidate list (row 0 the numbers, row 1 the chances) and its length.
void fillList(float (&list)[2][MAX_TEAM_AGENTS], int& num, std::initializer_list<Entry> entries) {
  num = 0;
  for (const Entry& e : entries) {
    list[0][num] = static_cast<float>(e.no);
    list[1][num] = e.prob;
    num++;
  }
}

void setList(Decision& d, std::initializer_list<Entry> entries) {
  fillList(d.receiversAndProbs, d.receiversNum, entries);
}

void setThroughList(Decision& d, std::initializer_list<Entry> entries) {
  fillList(d.receiversAndProbsThrough, d.throughPassReceiversNum, entries);
}

TEST(PassZoneWeight, TablesByPasserAndReceiverZone) {
  struct Case {
    LocationType me, him;
    float weight;
  };
  const Case cases[] = {
      {LOC_1A, LOC_1B, 0.95f}, {LOC_1, LOC_3A, 1},     {LOC_2B, LOC_1A, 0.85f},
      {LOC_2, LOC_6, 1},       {LOC_3A, LOC_2, 0.9f},  {LOC_3B, LOC_4A, 0.95f},
      {LOC_4A, LOC_3B, 0.85f}, {LOC_4B, LOC_1, 0.8f},  {LOC_5A, LOC_5B, 0.7f},
      {LOC_5B, LOC_6, 1},      {LOC_6, LOC_5A, 0.7f},  {LOC_6, LOC_4B, 0.9f},
      {LOC_ILLEGAL, LOC_2A, 0}, {LOC_2A, LOC_ILLEGAL, 0},
  };
  WorldState w;
  Decision d;
  for (const Case& c : cases)
    EXPECT_FLOAT_EQ(d.locationBasedPassProb(c.me, c.him), c.weight) << c.me << " to " << c.him;
  // The fifth table is there but no passer zone selects it.
  EXPECT_FLOAT_EQ(d.receiverPlayerInLoc_5(LOC_4A), 0.95f);
  EXPECT_FLOAT_EQ(d.receiverPlayerInLoc_6(LOC_4A), 0.9f);
}

TEST(PassZone, OwnAndTeammatesZone) {
  WorldState w;
  w.cycle(100).number(7).self({40, -20}).teammate(9, {45, 0}).teammate(3, {-30, 10});
  Decision d;
  EXPECT_EQ(d.ourPlayersLocation(0), LOC_5A);
  EXPECT_EQ(d.ourPlayersLocation(7), LOC_5A);
  EXPECT_EQ(d.ourPlayersLocation(9), LOC_6);
  EXPECT_EQ(d.ourPlayersLocation(3), LOC_1A);
}

// I stand at (0, 0) in LOC_2A facing +x; receivers in LOC_2A weigh 1, so
// the weighted chance is the listed one.
TEST(FindBestPassReceiver, ChoiceRules) {
  struct Case {
    const char* what;
    void (*arrange)(WorldState&);
    std::initializer_list<Entry> list;
    float threshold;
    bool backPass;
    int chosen;  // 0: none
  };
  const Case cases[] = {
      {"level with me counts as forward", [](WorldState& w) { w.teammate(9, {0, 5}); },
       {{9, 0.8f}}, 0.5f, false, 9},
      {"0.1 m behind is skipped", [](WorldState& w) { w.teammate(9, {-0.1f, 5}); },
       {{9, 0.8f}}, 0.5f, false, 0},
      {"0.1 m behind is taken for a back pass", [](WorldState& w) { w.teammate(9, {-0.1f, 5}); },
       {{9, 0.8f}}, 0.5f, true, 9},
      {"a later equal entry wins",
       [](WorldState& w) { w.teammate(9, {10, 0}).teammate(10, {10, 5}); },
       {{9, 0.8f}, {10, 0.8f}}, 0.5f, false, 10},
      {"the best chance wins over a later worse one",
       [](WorldState& w) { w.teammate(9, {10, 0}).teammate(10, {10, 5}); },
       {{9, 0.8f}, {10, 0.79f}}, 0.5f, false, 9},
      {"equal to the threshold is not chosen", [](WorldState& w) { w.teammate(9, {10, 0}); },
       {{9, 0.5f}}, 0.5f, false, 0},
      {"number 1 while our goalkeeper is unknown",
       [](WorldState& w) { w.teammate(1, {10, 0}).teammate(10, {10, 5}); },
       {{1, 0.9f}, {10, 0.6f}}, 0.5f, false, 10},
      {"number 1 while our goalkeeper is known as 5",
       [](WorldState& w) {
         w.teammate(1, {10, 0}).teammate(10, {10, 5});
         worldModel.setOurGoalieNO(5);
       },
       {{1, 0.9f}, {10, 0.6f}}, 0.5f, false, 1},
      {"a receiver in no zone weighs 0", [](WorldState& w) { w.teammate(9, {53, 0}); },
       {{9, 0.9f}}, 0, false, 0},
      {"empty list", [](WorldState&) {}, {}, 0, false, 0},
  };
  for (const Case& c : cases) {
    WorldState w;
    w.cycle(100).number(7).self({0, 0}).body(0).playOn();
    c.arrange(w);
    Decision d;
    setList(d, c.list);
    EXPECT_EQ(d.findBestPassReceiver(c.threshold, c.backPass), c.chosen != 0) << c.what;
    EXPECT_EQ(d.passReceiverPlayerNO, c.chosen) << c.what;
  }
}

TEST(FindBestPassReceiver, WeightedChanceAndKnownGoalkeeper) {
  WorldState w;
  w.cycle(100).number(7).self({40, -20}).body(0).teammate(9, {45, 20}).teammate(10, {45, 0});
  Decision d;
  setList(d, {{10, 0.5f}, {9, 0.9f}});
  ASSERT_TRUE(d.findBestPassReceiver(0.2f, false));
  // From LOC_5A a receiver in LOC_5B weighs 0.7, one in LOC_6 1.
  EXPECT_EQ(d.passReceiverPlayerNO, 9);
  EXPECT_FLOAT_EQ(d.passReceiverPlayerProb, 0.7f * 0.9f);

  // Our goalkeeper known as 10: never chosen, however good.
  worldModel.setOurGoalieNO(10);
  setList(d, {{10, 0.99f}});
  d.passReceiverPlayerNO = 0;
  EXPECT_FALSE(d.findBestPassReceiver(0.2f, false));
  EXPECT_EQ(d.passReceiverPlayerNO, 0);
  EXPECT_FLOAT_EQ(d.passReceiverPlayerProb, 0);
}

TEST(FindBestPassReceiver, HeardReceiverTrustedOnlyOffToTheSide) {
  struct Case {
    AbsCoordinates at;  // seen from (0, 0) with the head along +x
    bool kept;
  };
  const Case cases[] = {
      {{10, 5}, false},     // about 27 degrees from the head
      {{0.1f, 10}, true},   // about 89 degrees
      {{-10, 12}, true},    // about 130 degrees, still within
      {{-10, 10}, false},   // 135 degrees
      {{-10, -11}, false},  // about -132 degrees
  };
  for (const Case& c : cases) {
    WorldState w;
    w.cycle(100).number(7).self({0, 0}).body(0).teammate(9, c.at).updated(HEAR, 0);
    Decision d;
    setList(d, {{9, 0.8f}});
    EXPECT_EQ(d.findBestPassReceiver(0.5f, true), c.kept) << c.at.x << "," << c.at.y;
    // The zeroed chance stays in the list.
    EXPECT_FLOAT_EQ(d.receiversAndProbs[1][0], c.kept ? 0.8f : 0) << c.at.x << "," << c.at.y;
  }
  // Seen, not heard, straight ahead: kept.
  WorldState w;
  w.cycle(100).number(7).self({0, 0}).body(0).teammate(9, {10, 0});
  Decision d;
  setList(d, {{9, 0.8f}});
  EXPECT_TRUE(d.findBestPassReceiver(0.5f, false));
}

TEST(PassConfForPlayers, ByNumberHeardOnesZeroed) {
  WorldState w;
  w.cycle(100).number(7).self({0, 0}).teammate(3, {-10, 0}).teammate(4, {10, 0}).updated(HEAR, 0)
      .teammate(9, {10, 10});
  Decision d;
  d.passConfForPlayers[9] = 0.5f;  // a previous cycle's value
  setList(d, {{3, 0.7f}, {4, 0.8f}});
  d.getPassConfForPlayers();
  EXPECT_FLOAT_EQ(d.passConfForPlayers[3], 0.7f);
  EXPECT_FLOAT_EQ(d.passConfForPlayers[4], 0);
  EXPECT_FLOAT_EQ(d.passConfForPlayers[9], 0);
}

TEST(ThroughPassReceiver, HighestFirstOfEqualsAndThresholdIncluded) {
  WorldState w;
  w.cycle(100).number(7).self({0, 0});
  Decision d;
  setThroughList(d, {{9, 0.6f}, {10, 0.8f}, {11, 0.8f}});
  ASSERT_TRUE(d.findBestThroughPassReceiver(0.8f));
  EXPECT_EQ(d.passReceiverPlayerNO, 10);
  EXPECT_FLOAT_EQ(d.passReceiverPlayerProb, 0.8f);
  d.passReceiverPlayerNO = 0;
  EXPECT_FALSE(d.defenderWingFindBestThroughPassReceiver(0.81f));
  EXPECT_EQ(d.passReceiverPlayerNO, 0);
  setThroughList(d, {});
  EXPECT_FALSE(d.defenderSweeperFindBestThroughPassReceiver(0));

  setThroughList(d, {{9, 0.6f}, {10, 0.8f}});
  d.throughPassConfForPlayers[3] = 0.4f;
  d.getThroughPassConfForPlayers();
  EXPECT_FLOAT_EQ(d.throughPassConfForPlayers[9], 0.6f);
  EXPECT_FLOAT_EQ(d.throughPassConfForPlayers[10], 0.8f);
  EXPECT_FLOAT_EQ(d.throughPassConfForPlayers[3], 0);
}

TEST(PostPassReceiver, TwoMetresAheadStrictlyBetterWingAttackerWeights) {
  struct Case {
    const char* what;
    void (*arrange)(WorldState&);
    std::initializer_list<Entry> list;
    bool backPass, inside;
    int chosen;
  };
  const Case cases[] = {
      {"1.9 m ahead is not forward enough", [](WorldState& w) { w.teammate(9, {1.9f, 0}); },
       {{9, 0.9f}}, false, false, 0},
      {"2 m ahead is", [](WorldState& w) { w.teammate(9, {2, 0}); }, {{9, 0.9f}}, false, false, 9},
      {"behind for a back pass", [](WorldState& w) { w.teammate(9, {-5, 0}); }, {{9, 0.9f}}, true,
       false, 9},
      {"the first of equals wins",
       [](WorldState& w) { w.teammate(9, {10, 0}).teammate(10, {10, 5}); },
       {{9, 0.8f}, {10, 0.8f}}, false, false, 9},
      {"a heard receiver is not tested for direction",
       [](WorldState& w) { w.teammate(9, {10, 0}).updated(HEAR, 0); }, {{9, 0.8f}}, false, false,
       9},
      {"outside their penalty area", [](WorldState& w) { w.teammate(9, {30, 0}); }, {{9, 0.8f}},
       false, true, 0},
      {"inside their penalty area", [](WorldState& w) { w.teammate(9, {40, 0}); }, {{9, 0.8f}},
       false, true, 9},
      {"our goalkeeper, number 1, is never chosen",
       [](WorldState& w) { w.teammate(1, {10, 0}); }, {{1, 0.9f}}, false, false, 0},
      {"our goalkeeper seen as 5: number 1 is a field player",
       [](WorldState& w) {
         w.teammate(1, {10, 0}).teammate(5, {10, 5});
         worldModel.setOurGoalieNO(5);
       },
       {{5, 0.9f}, {1, 0.8f}}, false, false, 1},
  };
  for (const Case& c : cases) {
    WorldState w;
    w.cycle(100).number(7).self({0, 0}).body(0).playOn();
    c.arrange(w);
    Decision d;
    setList(d, c.list);
    EXPECT_EQ(d.attackerWingFindBestPassReceiver(0.5f, c.backPass, c.inside), c.chosen != 0)
        << c.what;
    EXPECT_EQ(d.passReceiverPlayerNO, c.chosen) << c.what;
  }

  // From LOC_2A a receiver in LOC_2B weighs 0.9 with the wing attacker's
  // table (1 with the generic one), and 1 at our place kick.
  WorldState w;
  w.cycle(100).number(7).self({0, 0}).teammate(9, {20, 0}).playOn();
  Decision d;
  setList(d, {{9, 0.8f}});
  ASSERT_TRUE(d.midFielderCenterFindBestPassReceiver(0.5f, false));
  EXPECT_FLOAT_EQ(d.passReceiverPlayerProb, 0.9f * 0.8f);
  w.playMode(PM_MY_KICK_IN);
  ASSERT_TRUE(d.defenderSweeperFindBestPassReceiver(0.5f, false));
  EXPECT_FLOAT_EQ(d.passReceiverPlayerProb, 0.8f);
}

TEST(TeammateInValidLocation, ZonePairs) {
  struct Case {
    AbsCoordinates me, him;
    bool valid;
  };
  const Case cases[] = {
      {{-30, 0}, {0, -20}, true},   // 1A to 3A
      {{-30, 0}, {0, 0}, false},    // 1A to 2A
      {{0, 0}, {-30, 0}, true},     // 2A to 1A
      {{0, -20}, {25, -20}, true},  // 3A to 4A
      {{0, -20}, {25, 20}, false},  // 3A to 4B
      {{25, 20}, {45, 0}, true},    // 4B to 6
      {{45, 0}, {40, 20}, false},   // 6 to 5B
      {{53, 0}, {45, 0}, false},    // from no zone
      // Each wing's third passes up its own wing and into 6 only.
      {{0, 20}, {0, 25}, true},      // 3B to 3B
      {{0, 20}, {25, 20}, true},     // 3B to 4B
      {{0, 20}, {40, 20}, true},     // 3B to 5B
      {{0, 20}, {45, 0}, true},      // 3B to 6
      {{0, 20}, {25, -20}, false},   // 3B to 4A
      {{0, -20}, {40, -20}, true},   // 3A to 5A
      {{0, -20}, {45, 0}, true},     // 3A to 6
      {{0, -20}, {40, 20}, false},   // 3A to 5B
      {{25, -20}, {40, -20}, true},  // 4A to 5A
      {{25, -20}, {45, 0}, true},    // 4A to 6
      {{40, -20}, {45, 0}, true},    // 5A to 6
      {{40, -20}, {40, 20}, false},  // 5A to 5B
      {{40, 20}, {25, 20}, true},    // 5B to 4B
      {{25, 20}, {40, 20}, true},    // 4B to 5B
      {{25, 20}, {25, -20}, false},  // 4B to 4A
      {{40, 20}, {0, 20}, false},    // 5B back to 3B
      {{25, -20}, {25, 20}, false},  // 4A to 4B
      {{40, -20}, {25, -20}, true},  // 5A to 4A
      {{40, -20}, {0, -20}, false},  // 5A back to 3A
      {{45, 0}, {46, 2}, true},      // 6 to 6
  };
  for (const Case& c : cases) {
    WorldState w;
    w.cycle(100).number(7).self(c.me).teammate(9, c.him);
    Decision d;
    EXPECT_EQ(d.isTeammateInValidLocation(9), c.valid) << c.me.x << "," << c.me.y << " to "
                                                        << c.him.x << "," << c.him.y;
  }
}

}  // namespace
