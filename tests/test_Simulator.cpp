// The action simulator: receivers, candidate passes and through points,
// the rule values and thresholds, dribble candidates, the best of each kind
// in the situation's memory and the command of the choice.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "BasicSkills.h"
#include "Contact.h"
#include "ConfigurationData.h"
#include "Simulator.h"
#include "Situation.h"
#include "Utility.h"
#include "WorldModel.h"
#include "WorldState.h"

namespace {

AbsPosition at(float x, float y) { return AbsPosition(AbsCoordinates(x, y)); }

const int ME = 7;
const int NOW = 100;

// Every cell of the seen-time grid last in view `cyclesAgo` cycles ago.
void viewedAll(int cyclesAgo) {
  for (auto& row : contact.stateMatrix_)
    for (int& cell : row) cell = NOW - cyclesAgo;
}

// The simulator is large (every candidate carries its own pass and dribble
// parts), so tests keep it off the stack.
std::unique_ptr<Simulator> simulator() { return std::unique_ptr<Simulator>(new Simulator()); }

TEST(SimulatorReceivers, DistanceConfidenceAndHearing) {
  struct Case {
    const char* what;
    AbsCoordinates mate;
    int seenAgo;
    UpdateType update;
    bool selected;
  };
  const Case cases[] = {
      {"34.9 m, seen 3 cycles ago", {34.9f, 0}, 3, SEE, true},
      {"35.0 m", {35.0f, 0}, 0, SEE, false},
      {"seen 4 cycles ago", {10, 0}, 4, SEE, false},
      {"heard, not seen", {10, 0}, 0, HEAR, false},
  };
  for (const Case& c : cases) {
    WorldState().cycle(NOW).self({0, 0}).body(0).ball({0.5f, 0}).teammate(9, c.mate).seen(c.seenAgo)
        .updated(c.update);
    viewedAll(0);
    auto sim = simulator();
    sim->simulType_ = MYSELF_SIM;
    sim->selectPlayers();
    EXPECT_EQ(sim->importantPlayer[9], c.selected) << c.what;
    EXPECT_FALSE(sim->importantPlayer[ME]) << "I never pass to myself";
    // The candidates of a run are built for the selected receivers only.
    sim->run(MYSELF_SIM, PASS, ME, ME);
    EXPECT_EQ(sim->simplePlayer_[8].simplePlayerPassActionNUM_ > 0, c.selected) << c.what;
  }
}

TEST(SimulatorReceivers, ForAnotherBallOwnerIAmAReceiver) {
  WorldState().cycle(NOW).self({0, 0}).body(0).teammate(9, {10, 0}).teammate(10, {20, 0}).seen(1)
      .teammate(11, {20, 5}).seen(2);
  auto sim = simulator();
  sim->simulType_ = PLAY_WITH_BALL_FOR_OTHER_SIM;
  sim->ballOwnerNO_ = 9;
  sim->selectPlayers();
  EXPECT_TRUE(sim->importantPlayer[ME]);
  EXPECT_TRUE(sim->importantPlayer[10]);
  EXPECT_FALSE(sim->importantPlayer[11]) << "around another owner the bound is -1";
  // The owner is selected around himself, yet passes to nobody as himself.
  EXPECT_TRUE(sim->importantPlayer[9]);
  sim->run(PLAY_WITH_BALL_FOR_OTHER_SIM, PASS, 9, 9);
  EXPECT_EQ(sim->simplePlayer_[8].simplePlayerPassActionNUM_ + sim->simplePlayer_[8].simplePlayerBackPassActionNUM_, 0);
  EXPECT_GT(sim->simplePlayer_[ME - 1].simplePlayerPassActionNUM_ + sim->simplePlayer_[ME - 1].simplePlayerBackPassActionNUM_, 0);
}

// The through points of one receiver: their distances from him by direction.
TEST(SimulatorCandidates, ThroughPointSpacingFollowsOwnerAndDistance) {
  struct Case {
    const char* what;
    int owner;
    float first, step;  // distance of the first point from the receiver, and between points
    float x = 20;       // the receiver's, on the owner's y
  };
  // 0.28 of 17.8571434 is 5 to the float: the base comes only above it.
  const Case cases[] = {
      {"owner 7: at most 3 m from the receiver", 7, 1, 1},
      {"owner 8: at most 3 m from the receiver", 8, 1, 1},
      {"owner 9: base 1 m, interval 4.6/3", 9, 1 + 4.6f / 3, 4.6f / 3},
      {"owner 6: base 1 m, interval 4.6/3", 6, 1 + 4.6f / 3, 4.6f / 3},
      {"owner 9, spacing exactly 5: no base, interval 5/3", 9, 5.0f / 3, 5.0f / 3, 17.8571434f},
      {"owner 9, spacing 5.04: base 1 m, interval 4.04/3", 9, 1 + 4.04f / 3, 4.04f / 3, 18},
  };
  for (const Case& c : cases) {
    WorldState().cycle(NOW).number(c.owner).self({0, 0}).body(0).teammate(10, {c.x, 0});
    SimplePlayer receiver;
    receiver.createPlayer(MYSELF_SIM, 10, c.owner);
    // The way back to the owner is 180 degrees; 135 degrees off it, at -45,
    // three points lie beyond the receiver.
    int found = 0;
    for (int i = 0; i < receiver.simplePlayerPassActionNUM_; i++) {
      const SimplePlayerAction& a = receiver.simplePlayerPassAction[i];
      if (a.skillType != THROUGH_PASS) continue;
      const AbsCoordinates off = a.absPos - AbsCoordinates(c.x, 0);
      if (std::fabs(dirNormalize(off.angle() + 45)) > 1) continue;
      EXPECT_NEAR(off.getMagnitude(), c.first + found * c.step, 1e-3) << c.what;
      found++;
    }
    EXPECT_EQ(found, 3) << c.what;
    // The direct pass comes last.
    const SimplePlayerAction& direct = receiver.simplePlayerPassAction[receiver.simplePlayerPassActionNUM_ - 1];
    EXPECT_EQ(direct.skillType, PASS) << c.what;
    EXPECT_EQ(direct.absPos, at(c.x, 0)) << c.what;
    EXPECT_LE(receiver.simplePlayerPassActionNUM_ + receiver.simplePlayerBackPassActionNUM_, 20)
        << c.what;
  }
}

TEST(SimulatorCandidates, DirectPassKindAtTheBackwardMargin) {
  struct Case {
    float mateX;
    SkillsType kind;
  };
  for (const Case& c : {Case{-1.1f, PASS}, Case{-1.2f, BACK_PASS}, Case{3, PASS}}) {
    WorldState().cycle(NOW).self({0, 0}).body(0).teammate(10, {c.mateX, 15});
    SimplePlayer receiver;
    receiver.createPlayer(MYSELF_SIM, 10, ME);
    const bool back = c.kind == BACK_PASS;
    const int n = back ? receiver.simplePlayerBackPassActionNUM_ : receiver.simplePlayerPassActionNUM_;
    ASSERT_GT(n, 0) << c.mateX;
    const SimplePlayerAction& direct =
        back ? receiver.simplePlayerBackPassAction[n - 1] : receiver.simplePlayerPassAction[n - 1];
    EXPECT_EQ(direct.skillType, c.kind) << c.mateX;
    EXPECT_EQ(direct.absPos, at(c.mateX, 15)) << c.mateX;
  }
}

TEST(SimulatorCandidates, APointNearTheOwnerEndsItsDirection) {
  // Receiver 2.5 m behind me: the points towards me lie 0.23, 0.47 and 0.7 m
  // from him; the third is within 2 m of me, so that direction has two.
  WorldState().cycle(NOW).self({0, 0}).body(0).teammate(10, {-2.5f, 0});
  SimplePlayer receiver;
  receiver.createPlayer(MYSELF_SIM, 10, ME);
  int towardsMe = 0;
  for (int i = 0; i < receiver.simplePlayerBackPassActionNUM_; i++) {
    const SimplePlayerAction& a = receiver.simplePlayerBackPassAction[i];
    if (a.skillType == BACK_T_PASS && std::fabs(a.absPos.y) < 1e-3 && a.absPos.x > -2.5f) {
      EXPECT_GE(a.absPos.dist(at(0, 0)), 2.0f);
      towardsMe++;
    }
  }
  EXPECT_EQ(towardsMe, 2);
}

TEST(SimulatorRules, WeightedMeanOfTheValidRules) {
  struct Case {
    const char* what;
    float change, passX, area;
    bool shootValid;
    float expected;
  };
  const Case cases[] = {
      {"a free target weighs double", 0.9f, 0.5f, 1.0f, false, (0.9f + 0.5f + 2.0f) / 4},
      {"a crowded one weighs once", 0.9f, 0.5f, 0.9f, false, (0.9f + 0.5f + 0.9f) / 3},
      {"a target exactly at the free mark still weighs once", 0.9f, 0.5f, 0.95f, false,
       (0.9f + 0.5f + 0.95f) / 3},
      {"the shot rule counts when valid", 0.9f, 0.5f, 0.9f, true, (0.9f + 0.5f + 0.9f + 1) / 4},
  };
  for (const Case& c : cases) {
    SimpleRules rules;
    rules.changeAreaRule.valid = rules.passXRule.valid = rules.areaRule.valid = true;
    rules.changeAreaRule.value = c.change;
    rules.passXRule.value = c.passX;
    rules.areaRule.value = c.area;
    rules.shootRule.valid = c.shootValid;
    rules.shootRule.value = 1;
    rules.passConfRule.value = 1;  // never valid
    EXPECT_NEAR(rules.gatherValues(), c.expected, 1e-5) << c.what;
  }
  EXPECT_EQ(SimpleRules().gatherValues(), 0) << "no valid rule";
  SimpleRules single;
  single.passXRule.valid = true;
  single.passXRule.value = 0.5f;
  EXPECT_FLOAT_EQ(single.gatherValues(), 0.5f) << "a single valid rule is its own mean";
}

TEST(SimulatorRules, BaseAndMeanThresholds) {
  struct Case {
    float base, mean;
    bool kept;
    float value;
  };
  const Case cases[] = {{0.59f, 1, false, 0}, {0.6f, 0.39f, false, 0}, {0.8f, 0.5f, true, 0.4f},
                        {0.6f, 0.4f, true, 0.24f}};
  for (const Case& c : cases) {
    SimplePlayerAction a;
    a.initialize(PASS, at(10, 0));
    a.baseValue = c.base;
    if (a.keepBase()) a.applyMean(c.mean);
    EXPECT_EQ(a.valid == 1, c.kept) << c.base << " " << c.mean;
    if (c.kept) {
      EXPECT_NEAR(a.value, c.value, 1e-6) << c.base << " " << c.mean;
    }
  }
}

// A kept candidate moves the extremes the pass rule reads: from where the
// ball owner stands, a target more than 1.1 m behind him the deepest back
// gain, any other the farthest forward gain with those 1.1 m added.
TEST(SimulatorRules, AKeptCandidateMovesThePassExtremes) {
  struct Case {
    const char* what;
    SkillsType kind;
    AbsCoordinates target;
    float maxX, minX;
  } cases[] = {
      {"10 m ahead", PASS, {10, 5}, 11.1f, 10000},
      {"1 m behind: still forward", PASS, {-1, 8}, 0.1f, 10000},
      {"1.2 m behind: back", BACK_PASS, {-1.2f, 8}, -10000, -1.2f},
      {"10 m behind", BACK_PASS, {-10, 5}, -10000, -10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WorldState().cycle(NOW).ownCycle(20).self({0, 0}).body(0).ball({0.5f, 0})
        .teammate(9, c.target);
    viewedAll(0);
    situation.passMaxX = -10000;
    situation.passMinX = 10000;
    SimplePlayerAction a;
    a.initialize(c.kind, AbsPosition(c.target));
    a.updateBase(9, ME);
    ASSERT_EQ(a.valid, 1) << "base " << a.baseValue;
    EXPECT_NEAR(situation.passMaxX, c.maxX, 1e-5);
    EXPECT_NEAR(situation.passMinX, c.minX, 1e-5);
  }
}

// A target whose surroundings were last seen 5 cycles ago or earlier (a
// through point, forward or back: 4) is not rated: its base is 0.
TEST(SimulatorRules, ATargetSeenTooLongAgoIsNotRated) {
  struct Case {
    SkillsType kind;
    int seenAgo;
    bool rated;
  } cases[] = {
      {PASS, 4, true},
      {PASS, 5, false},
      {THROUGH_PASS, 3, true},
      {THROUGH_PASS, 4, false},
      {BACK_T_PASS, 3, true},
      {BACK_T_PASS, 4, false},
      {BACK_PASS, 4, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.kind << " seen " << c.seenAgo << " ago");
    WorldState().cycle(NOW).ownCycle(20).self({0, 0}).body(0).ball({0.5f, 0}).teammate(9, {10, 5});
    viewedAll(c.seenAgo);
    SimplePlayerAction a;
    a.initialize(c.kind, at(10, 5));
    a.updateBaseValue(9, ME);
    EXPECT_EQ(a.baseValue > 0, c.rated);
  }
}

TEST(SimulatorRules, CrowdingAtTheTarget) {
  struct Case {
    const char* what;
    AbsCoordinates owner, target, opp;
    int seenAgo;
    float expected;
    int number = 3;
  };
  // The radius of a pass of 10 to 15 m is 6 * sqrt(2) / 2, of 20 m or more 8 * sqrt(2) / 2.
  const float r10 = 6 * std::sqrt(2.0f) / 2, r30 = 8 * std::sqrt(2.0f) / 2;
  const Case cases[] = {
      {"nobody near", {0, 0}, {12, 0}, {40, 20}, 0, 1},
      {"one at half the radius", {0, 0}, {12, 0}, {12, r10 / 2}, 0, 0.5f},
      {"their 1 at half the radius", {0, 0}, {12, 0}, {12, r10 / 2}, 0, 0.5f, 1},
      {"their 11 at half the radius, the other wing", {0, 0}, {12, 0}, {12, -r10 / 2}, 0, 0.5f, 11},
      {"one seen 3 cycles ago still counts", {0, 0}, {12, 0}, {12, -r10 / 2}, 3, 0.5f},
      {"one seen too long ago", {0, 0}, {12, 0}, {12, r10 / 2}, 4, 1},
      {"a 30 m pass keeps the last band's radius", {0, 0}, {30, 0}, {30, r30 / 4}, 0, 0.25f},
      {"a 60 m pass too", {30, 0}, {-30, 0}, {-30, r30 / 4}, 0, 0.25f},
      // Only numbered opponents crowd: nobody stands at the centre spot.
      {"nobody near a target beside the centre spot", {-10, 0}, {1, 0}, {40, 20}, 0, 1},
  };
  for (const Case& c : cases) {
    WorldState().cycle(NOW).self({0, 0}).opponent(c.number, c.opp).seen(c.seenAgo);
    SimplePlayerAction a;
    Rule rule;
    a.updateAreaValue(rule, at(c.owner.x, c.owner.y), at(c.target.x, c.target.y), -3);
    EXPECT_TRUE(rule.valid) << c.what;
    EXPECT_NEAR(rule.value, c.expected, 1e-4) << c.what;
  }
}

TEST(SimulatorRules, ZoneChangeAndForwardGain) {
  WorldState().cycle(NOW).self({0, 0});
  SimplePlayerAction a;
  Rule rule;
  struct Zone {
    const char* what;
    AbsCoordinates owner, target;
    bool valid;
    float value;
  };
  const Zone zones[] = {
      {"2A to 6", {0, 0}, {40, 0}, true, 1},
      {"2A back to 1B", {10, 0}, {-10, 0}, true, 0.87f},
      {"6 to 6", {45, 0}, {48, 5}, true, 1},
      {"6 to 5A", {45, 0}, {45, -20}, true, 0.9f},
      {"6 to 5B", {45, 0}, {45, 20}, true, 0.9f},
      {"6 to 2B", {45, 0}, {30, 0}, true, 0.95f},
      {"6 back to 1A", {45, 0}, {-30, 0}, true, 0.7f},
      {"4A back to 3A", {25, -25}, {10, -25}, true, 0.82f},
      {"4B back to 3B", {25, 25}, {10, 25}, true, 0.82f},
      // An owner or a target in no zone says nothing about the change.
      {"target beyond the goal line", {40, 0}, {53, 0}, false, 0},
      {"owner beyond the goal line", {53, 0}, {0, 0}, false, 0},
      {"target beyond the touch line", {0, 0}, {0, 35.5f}, false, 0},
  };
  for (const Zone& z : zones) {
    a.updateChangeAreaValue(rule, at(z.target.x, z.target.y), at(z.owner.x, z.owner.y));
    EXPECT_EQ(rule.valid, z.valid) << z.what;
    if (z.valid) {
      EXPECT_FLOAT_EQ(rule.value, z.value) << z.what;
    }
  }
  // The sideways rule says nothing and weighs nothing.
  rule.valid = true;
  rule.value = 0.5f;
  a.updatePassYValue(rule);
  EXPECT_FALSE(rule.valid);
  EXPECT_EQ(rule.value, 0);

  struct Case {
    const char* what;
    SkillsType kind;
    float targetX, maxX, minX, expected;
    float ownerX = 0;
  };
  const Case cases[] = {
      {"forward, half of the farthest", PASS, 3.9f, 10, -10, 0.5f},
      {"forward, the farthest", THROUGH_PASS, 8.9f, 10, -10, 1},
      {"forward beyond the farthest", PASS, 20, 10, -10, 1},
      {"back, half of the deepest", BACK_PASS, -5, 10, -10, 0.5f},
      {"back, the deepest", BACK_T_PASS, -10, 10, -10, 0},
      // A back-pass run before any pass run, with no candidate deeper than
      // the margin: the minimum is still its start value 0; a pass straight
      // across counts in full.
      {"back, no deeper candidate before any pass run", BACK_PASS, -0.5f, 10, 0, 1},
      {"forward without any forward candidate", PASS, 3, 0, -10, 0},
      // The farthest forward candidate 0.5 m behind the owner: gain 0.6.
      {"forward, the farthest short of a metre", PASS, -0.8f, 0.6f, -10, 0.5f},
      // Measured from where the owner stands.
      {"back from x 10, half of the deepest", BACK_PASS, 5, 10, -10, 0.5f, 10},
      {"back from x -10, half of the deepest", BACK_PASS, -15, 10, -10, 0.5f, -10},
      {"forward from x -10, half of the farthest", PASS, -6.1f, 10, -10, 0.5f, -10},
  };
  for (const Case& c : cases) {
    situation.passMaxX = c.maxX;
    situation.passMinX = c.minX;
    a.updatePassXValue(rule, at(c.ownerX, 0), at(c.targetX, 5), c.kind);
    EXPECT_TRUE(rule.valid) << c.what;
    EXPECT_NEAR(rule.value, c.expected, 1e-5) << c.what;
  }
}

TEST(SimulatorRules, ShotChanceNeedsAReceiverNearTheirGoal) {
  WorldState().cycle(NOW).self({0, 0}).ball({0.5f, 0}).teammate(9, {37.5f, 4}).opponent(1, {50, 0})
      .theirGoalie(1);
  SimplePlayerAction a;
  Rule rule;
  rule.value = 0.5f;
  rule.valid = true;
  // 15.5 m from their goal point.
  a.updateShootValue(rule, 9, at(38, 4));
  EXPECT_FALSE(rule.valid);
  EXPECT_EQ(rule.value, 0);
  // Within 15 m a chance above 0.7 counts in full, a smaller one only as its
  // value, not valid. From a far ball at (0.5, 0) the receiver's meeting point
  // decides: from (40, -8) he meets it after 16 cycles at (25.15, -4.93), from
  // (42, -8) after 17 at (26.07, -4.87). Their keeper at (50, 0), facing 0,
  // turns, runs to within 2 m of (50, -4.9), turns twice (he is running) and
  // runs at the point: 16.26 m short of it after 16 cycles, 14.34 m after 17.
  // The chance falls from 0.9772 to 0.5043 (0.9688 to 0.3033); its mean over
  // cycles 0 to 16 (0 to 17) is 0.7165, counted, and 0.5767. Their own spots,
  // the ball's 65 cycles away, give 0.18 and 0.20: their keeper is on them by
  // then.
  // So the first row counts only while he is predicted more than 16.05 m short
  // of the point (16.30 m for a threshold of 0.72); a cycle's more run, as for
  // a keeper already facing down, gives 0.634.
  // With the ball at the receiver's feet he has it now, so only the chance
  // where the ball reaches the target counts, one cycle on: the mean of the
  // chance with their keeper where he is and where he is a cycle later (less
  // than 1.2 m off). From the wide side by the goal line, their keeper at
  // (44, 0): (51.5, -13.6) 0.6880 to 0.6903, (51.5, -13.4) 0.7087 to 0.7107,
  // over every keeper's step.
  // All worked out with tools/shot-chance.py, a model of these rules of its own.
  struct Case {
    AbsCoordinates receiver, ball, goalie;
    float goalieBody;
    bool counts;
    float chance, within;  // the estimate where it is not counted in full
  };
  const Case cases[] = {
      {{40, -8}, {0.5f, 0}, {50, 0}, 0, true, 0, 0},
      {{42, -8}, {0.5f, 0}, {50, 0}, 0, false, 0.5767f, 0.0005f},
      // Their keeper faces the first point of his way, (44, -7.1), so he
      // steps at once.
      {{51.5f, -13.4f}, {51.5f, -13.4f}, {44, 0}, -90, true, 0, 0},
      {{51.5f, -13.6f}, {51.5f, -13.6f}, {44, 0}, -90, false, 0.68915f, 0.00115f},
      // Exactly 15 m from their goal point (9 and 12 m off it) the chance is
      // weighed: at his feet, their keeper at (44, 0) far off his goal, it is
      // 0.9995 or more over every keeper's step. A few centimetres farther it
      // is not weighed at all.
      {{43.5f, -12}, {43.5f, -12}, {44, 0}, -90, true, 0, 0},
      {{43.5f, 12}, {43.5f, 12}, {44, 0}, 90, true, 0, 0},
      {{43.5f, -12.05f}, {43.5f, -12.05f}, {44, 0}, -90, false, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.receiver.x << ", " << c.receiver.y);
    WorldState().cycle(NOW).self({0, 0}).ball(c.ball).teammate(9, c.receiver)
        .opponent(1, c.goalie).body(c.goalieBody).theirGoalie(1);
    const bool atFeet = c.ball.x == c.receiver.x && c.ball.y == c.receiver.y;
    const AbsPosition target =
        atFeet ? at(c.receiver.x, c.receiver.y + 3) : at(c.receiver.x + 0.5f, c.receiver.y);
    a.updateShootValue(rule, 9, target);
    EXPECT_EQ(rule.valid, c.counts);
    if (c.counts) {
      EXPECT_EQ(rule.value, 1);
    } else {
      EXPECT_NEAR(rule.value, c.chance, c.within);
    }
  }
  // The scene of the counted row at the feet: just over 0.7.
  WorldState().cycle(NOW).self({0, 0}).ball({51.5f, -13.4f}).teammate(9, {51.5f, -13.4f})
      .opponent(1, {44, 0}).body(-90).theirGoalie(1);
  EXPECT_NEAR(a.simulateShootTowardGoalProb(at(51.5f, -13.4f), 1), 0.7097f, 0.001f);
  // Facing away from his way he spends the cycle turning and stands where he
  // is: the chance stays what it is now, 0.7105, and so does its mean.
  WorldState().cycle(NOW).self({0, 0}).ball({51.5f, -13.4f}).teammate(9, {51.5f, -13.4f})
      .opponent(1, {44, 0}).body(90).theirGoalie(1);
  EXPECT_NEAR(a.simulateShootTowardGoalProb(at(51.5f, -13.4f), 1), 0.7105f, 0.0005f);
  // Without cycles to wait the keeper's way does not count: the mean is the
  // chance now, 0.7105, not 0 and not the 0.7097 of one cycle.
  WorldState().cycle(NOW).self({0, 0}).ball({51.5f, -13.4f}).teammate(9, {51.5f, -13.4f})
      .opponent(1, {44, 0}).body(-90).theirGoalie(1);
  EXPECT_NEAR(a.simulateShootTowardGoalProb(at(51.5f, -13.4f), 0), 0.7105f, 0.0003f);
  // Never there, or from beyond shooting range, the estimate is 0.
  EXPECT_EQ(a.simulateShootTowardGoalProb(at(51.5f, -13.4f), INFINIT), 0);
  EXPECT_EQ(a.simulateShootTowardGoalProb(at(0, 0), 5), 0);
  const float p = a.simulateShootTowardGoalProb(at(44, 2), 5);
  EXPECT_GE(p, 0);
  EXPECT_LE(p, 1);

  // One cycle's mean against the chance now: their keeper at (50, 0) facing
  // down runs 0.6 m towards his post-side point, (50, -+7.1), and the chance
  // from (43.5, -+12) falls from 0.904 to 0.822, a mean of 0.863. From
  // (40, -+10) with their keeper at (50, -+5) he reaches that point's catch
  // (1.5 m short of it) in the one cycle and stays there: 0.307 now, 0.456
  // then, 0.381 (had he gone on at the shooter, 0.493). tools/shot-chance.py.
  struct Mean {
    AbsCoordinates pos, goalie;
    float body, expected;
  };
  const Mean means[] = {{{43.5f, -12}, {50, 0}, -90, 0.8635f},
                        {{43.5f, 12}, {50, 0}, 90, 0.8625f},
                        {{40, -10}, {50, -5}, -90, 0.3812f},
                        {{40, 10}, {50, 5}, 90, 0.3811f}};
  for (const Mean& m : means) {
    SCOPED_TRACE(testing::Message() << m.pos.x << ", " << m.pos.y);
    WorldState().cycle(NOW).self({0, 0}).ball({0.5f, 0}).opponent(1, m.goalie).body(m.body)
        .theirGoalie(1);
    EXPECT_NEAR(a.simulateShootTowardGoalProb(at(m.pos.x, m.pos.y), 1), m.expected, 0.001f);
  }
}

TEST(SimulatorRules, DirectionFit) {
  struct Case {
    float off, expected;
  };
  const Case cases[] = {{0, 1},         {12, 1},          {51, 0.65f},
                        {90, 0.3f},     {-90, 0.3f},      {180, -0.4f},
                        {91, 0.29222f}, {-91, 0.29222f}};  // 0.7 * (90 - 91) / 90 + 0.3
  for (const Case& c : cases) {
    // Open field and no dribble before: the desired direction is 0.
    WorldState().cycle(NOW).self({0, 0}).body(0);
    situation.lastSkillBeIntercept = PASS;
    BallOwnerAction a;
    Rule rule;
    a.updateDribbleBodyValue(rule, c.off, ME);
    EXPECT_TRUE(rule.valid);
    EXPECT_NEAR(rule.value, c.expected, 1e-5) << c.off;
  }

  // Dribbling on at 60 degrees: the desired direction stays the dribble's
  // unless an opponent is nearer than 3.1 m, when it is 0 again and 60 is
  // 48 degrees beyond the full fit: 0.7 * (1 - 48 / 78) + 0.3 = 0.5692.
  struct Kept {
    AbsCoordinates opp;
    float dribble, expected;
  };
  const Kept kept[] = {{{0, 3.1f}, 60, 1},
                       {{0, 3.0f}, 60, 0.56923f},
                       {{0, -3.1f}, -60, 1},
                       {{0, -3.0f}, -60, 0.56923f}};
  for (const Kept& k : kept) {
    SCOPED_TRACE(testing::Message() << "opponent " << k.opp.y << ", dribble " << k.dribble);
    WorldState().cycle(NOW).self({0, 0}).body(0).opponent(4, k.opp);
    situation.lastSkillBeIntercept = DRIBBLE;
    situation.dribbleAngle = k.dribble;
    BallOwnerAction a;
    Rule rule;
    a.updateDribbleBodyValue(rule, k.dribble, ME);
    EXPECT_NEAR(rule.value, k.expected, 1e-5);
  }
}

// A view rated by its age (not weighed in the mean) and the dribble value of
// each post.
TEST(SimulatorRules, ViewAgeAndPostValues) {
  WorldState().cycle(NOW).self({0, 0});
  SimplePlayerAction a;
  Rule rule;
  struct Conf {
    int conf;
    float value;
  };
  for (const Conf& c : {Conf{0, 1}, Conf{-2, 1}, Conf{-3, 0.8f}, Conf{-4, 0.8f}, Conf{-5, 0}}) {
    rule.valid = true;
    a.updatePassConfRule(rule, c.conf);
    EXPECT_FALSE(rule.valid) << c.conf;
    EXPECT_FLOAT_EQ(rule.value, c.value) << c.conf;
  }
  // The shipped formation: 1 goalkeeper, 2 wing defender, 3 sweeper, 10
  // central midfielder, 11 attacker.
  struct Post {
    int no;
    float value;
  };
  BallOwnerAction d;
  for (const Post& p : {Post{1, 0.1f}, Post{2, 0.8f}, Post{3, 0.7f}, Post{10, 1}, Post{11, 1}}) {
    rule.valid = false;
    d.updateDribblePlayerValue(rule, p.no);
    EXPECT_TRUE(rule.valid) << p.no;
    EXPECT_FLOAT_EQ(rule.value, p.value) << p.no;
  }
}

TEST(SimulatorRules, PathSafetyFallsWithAnOpponentOnTheWay) {
  struct Case {
    const char* what;
    AbsCoordinates opp;
    int seenAgo;
    bool safe;
    int number = 5;
  };
  const Case cases[] = {
      {"nobody", {40, 30}, 0, true},
      {"behind me", {-4, 0}, 0, true},
      {"far ahead", {30, 0}, 0, true},
      {"on the way", {4, 0.5f}, 0, false},
      {"on the way, seen 3 cycles ago", {4, 0.5f}, 3, true},
      {"their 1 on the way", {4, 0.5f}, 0, false, 1},
      {"their 11 on the way", {4, -0.5f}, 0, false, 11},
  };
  for (const Case& c : cases) {
    WorldState().cycle(NOW).self({0, 0}).body(0).opponent(c.number, c.opp).seen(c.seenAgo).body(180);
    situation.distNearestOpponentToMe = 2;
    BallOwnerAction a;
    Rule rule;
    a.updateDribblePathSecureValue(rule, ME, 0, MYSELF_SIM);
    EXPECT_TRUE(rule.valid) << c.what;
    if (c.safe) {
      EXPECT_FLOAT_EQ(rule.value, 1) << c.what;
    } else {
      EXPECT_LT(rule.value, 0.6f) << c.what;
    }
  }
}

// An opponent on my path 4 m ahead blocks it at 2 m, d = 2 from him: with
// s 1 and the threshold 0.1 the safety is 0.1 + 0.9 * (2 - 1) / (6 - 1) =
// 0.28. After a full dash (0.6 m) away from me he blocks later (0.334), so
// his place now counts; running at me he blocks at 1.7 m, d = 1.7: 0.226.
// Along +x and +-y; their 1 is the first to be weighed, their 11 the last.
TEST(SimulatorRules, PathSafetyOfAnOpponentOnTheWay) {
  struct Case {
    const char* what;
    int number;
    float bodyOff;  // his body against the path
    float value;
  } cases[] = {{"their 1 facing along my path", 1, 0, 0.28f},
               {"their 1 facing me", 1, 180, 0.226f},
               {"their 11 facing me", 11, 180, 0.226f}};
  for (float dir : {0.0f, 90.0f, -90.0f}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << "dir " << dir << ", " << c.what);
      WorldState().cycle(NOW).self({0, 0}).body(dir)
          .opponent(c.number, RelCoordinates(4, dir).polarToCartesian())
          .body(dirNormalize(dir + c.bodyOff));
      situation.distNearestOpponentToMe = 2;
      BallOwnerAction a;
      Rule rule;
      a.updateDribblePathSecureValue(rule, ME, dir, MYSELF_SIM);
      EXPECT_TRUE(rule.valid);
      EXPECT_NEAR(rule.value, c.value, 1e-4);
    }
  }
}

// An opponent on my path D m ahead blocks it halfway, d = D / 2: the
// safety is d times the threshold below 1 m, then rises from the threshold
// to s at d = 6 (the span, with nobody within 3 m of me) and stays there.
// With the threshold 0.5 and s 1: 0.4, 0.5, 0.55, 0.8, 1, 1; along +x and +-y.
// With the nearest opponent 4 m from me the span is 8: at d = 4, 0.714.
TEST(SimulatorRules, PathSafetyRisesWithTheRoomToTheBlock) {
  struct Case {
    float D, value;
    float nearest = 2;
  } cases[] = {{1.6f, 0.4f}, {2, 0.5f}, {3, 0.55f}, {8, 0.8f}, {12, 1}, {14, 1}, {8, 0.5f + 0.5f * 3 / 7, 4},
               {16, 1, 4}};
  for (float dir : {0.0f, 90.0f, -90.0f}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << "dir " << dir << " D " << c.D << " nearest " << c.nearest);
      WorldState().cycle(NOW).self({0, 0}).body(dir);
      situation.distNearestOpponentToMe = c.nearest;
      BallOwnerAction a;
      const AbsPosition opp(RelCoordinates(c.D, dir).polarToCartesian());
      EXPECT_NEAR(a.computeSecure(opp, dir, 1, 0.5f, ME), c.value, 1e-4);
    }
  }
}

// My own dribble fan, facing their goal with the ball at my feet and nobody
// near.
std::unique_ptr<Simulator> myDribbleFan(float x, float y) {
  WorldState().cycle(NOW).ownCycle(10).self({x, y}).body(0).ball({x + 0.5f, y});
  situation.lastSkillBeIntercept = PASS;
  situation.distNearestOpponentToMe = 10;
  auto sim = simulator();
  sim->run(MYSELF_SIM, DRIBBLE, ME, ME);
  return sim;
}

TEST(SimulatorDribble, ElevenDirectionsAndThoseCutShortAreDropped) {
  auto sim = myDribbleFan(0, 32);
  const BallOwnerPlayer& owner = sim->ballOwnerPlayer_;
  ASSERT_EQ(owner.ballOwnerActionNum_, 11);
  for (int i = 0; i < 11; i++) {
    const BallOwnerAction& a = owner.ballOwnerAction[i];
    EXPECT_TRUE(configurationData.fieldRect.isWithin(a.absPos)) << i;
    EXPECT_LE(a.absPos.y, 33.9f + 1e-4) << i;
  }
  // At +75 degrees the touch line is 2 m away: pulled that close, dropped.
  EXPECT_LT(owner.ballOwnerAction[10].absPos.dist(at(0, 32)), 5);
  EXPECT_FALSE(owner.ballOwnerAction[10].valid);
  // Straight ahead is free and wanted.
  EXPECT_TRUE(owner.ballOwnerAction[5].valid);
  EXPECT_FLOAT_EQ(owner.ballOwnerAction[5].baseValue, 1);
  ASSERT_TRUE(situation.bestDribbleActionsMemory[0].valid);
  EXPECT_FLOAT_EQ(situation.bestDribbleActionsMemory[0].simBaseAction->value, 1);
  EXPECT_EQ(situation.bestDribbleActionsMemory[0].NO, ME);
}

// Alone in the middle facing their goal, the fan is a mirror image: each
// direction is rated as its twin on the other wing, the outermost ones too.
TEST(SimulatorDribble, FanRatedAlikeOnBothWings) {
  auto sim = myDribbleFan(0, 0);
  ASSERT_EQ(sim->ballOwnerPlayer_.ballOwnerActionNum_, 11);
  const BallOwnerAction* fan = sim->ballOwnerPlayer_.ballOwnerAction;
  for (int i = 0; i < 5; i++) {
    ASSERT_TRUE(fan[i].valid && fan[10 - i].valid) << i;
    EXPECT_GT(fan[i].value, 0) << i;
    EXPECT_NEAR(fan[i].value, fan[10 - i].value, 1e-4) << i;
  }
}

// A 30 m pass with an opponent near its target: the crowding radius and the
// rest of the rating run without reading past any table.
TEST(SimulatorRun, PassesRatedAndTheBestTwoKept) {
  WorldState().cycle(NOW).ownCycle(20).self({0, 0}).body(0).ball({0.5f, 0})
      .teammate(9, {10, 5}).teammate(10, {30, -10}).teammate(4, {-15, 5})
      .opponent(3, {31, -6}).opponent(1, {50, 0}).theirGoalie(1);
  viewedAll(0);
  auto sim = simulator();
  sim->run(MYSELF_SIM, PASS, ME, ME);
  const BestActionMemory* best = situation.bestPassActionsMemory;
  ASSERT_TRUE(best[0].valid);
  EXPECT_EQ(best[0].ballOwner, ME);
  EXPECT_TRUE(best[0].simBaseAction->skillType == PASS ||
              best[0].simBaseAction->skillType == THROUGH_PASS);
  EXPECT_GE(best[0].simBaseAction->baseValue, 0.6f);
  EXPECT_LE(best[0].simBaseAction->value, best[0].simBaseAction->baseValue);
  if (best[1].valid) {
    EXPECT_GE(best[0].simBaseAction->value, best[1].simBaseAction->value);
  }
  // Every kept candidate of the run is rated and no stronger than the best.
  for (int r = 0; r < 11; r++)
    for (int i = 0; i < sim->simplePlayer_[r].simplePlayerPassActionNUM_; i++) {
      const SimplePlayerAction& a = sim->simplePlayer_[r].simplePlayerPassAction[i];
      if (!a.valid) continue;
      EXPECT_TRUE(std::isfinite(a.value));
      EXPECT_LE(a.value, best[0].simBaseAction->value + 1e-6f);
    }

  sim->run(MYSELF_SIM, BACK_PASS, ME, ME);
  ASSERT_TRUE(situation.bestBackPassActionsMemory[0].valid);
  EXPECT_EQ(situation.bestBackPassActionsMemory[0].NO, 4);
  EXPECT_TRUE(situation.bestPassActionsMemory[0].valid) << "a back-pass run leaves the passes";
}

TEST(SimulatorRun, NoFreshViewNoPass) {
  WorldState().cycle(NOW).ownCycle(20).self({0, 0}).body(0).ball({0.5f, 0}).teammate(9, {10, 5});
  viewedAll(NOW);  // never seen
  auto sim = simulator();
  sim->run(MYSELF_SIM, PASS, ME, ME);
  EXPECT_FALSE(situation.bestPassActionsMemory[0].valid);
}

TEST(SimulatorRun, CandidatesAreBuiltOncePerOwnCycle) {
  WorldState w;
  w.cycle(NOW).ownCycle(20).self({0, 0}).body(0).ball({0.5f, 0}).teammate(9, {10, 5});
  viewedAll(0);
  auto sim = simulator();
  sim->run(MYSELF_SIM, PASS, ME, ME);
  const int n = sim->simplePlayer_[8].simplePlayerPassActionNUM_;
  const SimplePlayerAction& direct = sim->simplePlayer_[8].simplePlayerPassAction[n - 1];
  ASSERT_EQ(direct.absPos, at(10, 5));
  // The same cycle: the candidates stay where they were built.
  w.teammate(9, {12, 5});
  sim->run(MYSELF_SIM, PASS, ME, ME);
  EXPECT_EQ(direct.absPos, at(10, 5));
  // A new cycle builds them anew.
  w.ownCycle(21);
  sim->run(MYSELF_SIM, PASS, ME, ME);
  EXPECT_EQ(direct.absPos, at(12, 5));
}

TEST(SimulatorExec, CommandOfTheChosenKind) {
  WorldState().cycle(NOW).ownCycle(20).self({0, 0}).body(0).ball({0.5f, 0}).teammate(9, {10, 5});
  viewedAll(0);
  auto sim = simulator();
  Command command;
  EXPECT_EQ(sim->exec(command, PASS), 0) << "an empty memory writes nothing";
  EXPECT_EQ(command.action, EMPTY);
  sim->run(MYSELF_SIM, PASS, ME, ME);
  ASSERT_TRUE(situation.bestPassActionsMemory[0].valid);
  EXPECT_EQ(sim->exec(command, PASS), 1);
  EXPECT_EQ(command.action, DID_KICK);
  // A direct pass is kicked to arrive at 1.5.
  Command fast;
  BasicSkills().kickForPass(situation.bestPassActionsMemory[0].simBaseAction->absPos, 1.5f, fast);
  EXPECT_FLOAT_EQ(command.power, fast.power);
  EXPECT_FLOAT_EQ(command.dir, fast.dir);
  Command other;
  EXPECT_EQ(sim->exec(other, SHOOT), 0);
  EXPECT_EQ(other.action, EMPTY);

  // A dribble: the command the dribble planned towards the chosen point.
  sim->run(MYSELF_SIM, at(20, 0), ME);
  ASSERT_TRUE(situation.bestDribbleActionsMemory[0].valid);
  Command dribble;
  EXPECT_EQ(sim->exec(dribble, DRIBBLE), 1);
  EXPECT_EQ(dribble.action, sim->getDribbleCommand().action);
  EXPECT_NE(dribble.action, EMPTY);
}

TEST(SimulatorMatrix, CellsAroundTheCentre) {
  Matrix m;
  const AbsPosition centre = at(10, 10);
  EXPECT_EQ(m.getData(10, 10, 5, centre), 0);
  EXPECT_EQ(m.setData(12.4f, 8, 5, centre, 7), 1);
  EXPECT_EQ(m.getData(12, 8, 5, centre), 7);
  EXPECT_EQ(m.getData(16, 10, 5, centre), 1) << "beyond maxSize";
  EXPECT_EQ(m.setData(16, 10, 5, centre, 3), 0);
  EXPECT_EQ(m.getData(23, 10, 20, centre), 1) << "beyond the grid";
  EXPECT_EQ(m.setData(23, 10, 20, centre, 3), 0);
  // Rows by x, columns by y, each way from the centre: a cell 3 m to the
  // side is not its mirror, and the grid of 24 reaches 12 cells below the
  // centre but only 11 above it.
  EXPECT_EQ(m.setData(10, 13, 5, centre, 4), 1);
  EXPECT_EQ(m.getData(10, 7, 5, centre), 0);
  EXPECT_EQ(m.getData(10, 13, 5, centre), 4);
  EXPECT_EQ(m.setData(7, 10, 5, centre, 5), 1);
  EXPECT_EQ(m.getData(13, 10, 5, centre), 0);
  EXPECT_EQ(m.setData(10, -2, 12, centre, 6), 1);
  EXPECT_EQ(m.setData(10, 22, 12, centre, 6), 0);
  EXPECT_EQ(m.setData(-2, 10, 12, centre, 6), 1);
  EXPECT_EQ(m.setData(22, 10, 12, centre, 6), 0);
}

}  // namespace
