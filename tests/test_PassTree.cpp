/*
 * Pins down what Pass::decisionTreeStructure() answers and what a Pass object holds before and
 * after initialize(). Hand-built situations must give exact values. Seeded random passes, some
 * steered into chosen branches, check that those branches still split and that results stay
 * between two bounds. The tests share one table of pointers to the counters, so filling, resetting
 * and checking them all take a single loop. Features are set directly on a fresh Pass, so nothing
 * here works out counters from player positions.
 */
#include <gtest/gtest.h>

#include <random>
#include <set>

#include "SmartSkills.h"

namespace {
// Both bounds are also expected values in PATHS, so the range test has to accept them as results.
const float LOWEST_LEAF = 0.0325f;
const float HIGHEST_LEAF = 0.9795699f;

// Every crowd counter, for the tests that must reach all 96 of them.
#define PASS_ROW(side, team, d)                                           \
  &Pass::side##team##DistLessThan##d##AngLessThan24NO,                    \
      &Pass::side##team##DistLessThan##d##AngLessThan12NO,                \
      &Pass::side##team##DistLessThan##d##AngLessThan8NO,                 \
      &Pass::side##team##DistLessThan##d##AngLessThan4NO
#define PASS_BLOCK(side, team)                          \
  PASS_ROW(side, team, 24), PASS_ROW(side, team, 12), \
      PASS_ROW(side, team, 8), PASS_ROW(side, team, 4)
// Pointers to members are tied to no object, so one table serves any Pass through pass.*counter.
// Six blocks of 4 distances by 4 angles make the 96. The list is written by hand: a counter added
// to Pass stays untested until its block or row is added here.
short Pass::* const COUNTERS[] = {PASS_BLOCK(passer, Our), PASS_BLOCK(passer, Opp),
                                  PASS_BLOCK(passer, All), PASS_BLOCK(rciver, Our),
                                  PASS_BLOCK(rciver, Opp), PASS_BLOCK(rciver, All)};
#undef PASS_BLOCK
#undef PASS_ROW

// A situation: what differs from a fresh pass object, and the tree's answer.
struct PassCase {
  const char* name;
  // A plain function pointer: the table can mix named functions with lambdas, but only with
  // lambdas that capture nothing.
  void (*set)(Pass&);
  float expected;
};

// A teammate on the passer ray within 24 m and 12 degrees, an opponent on it
// between 8 and 24 degrees; a short backward pass, nobody near the receiver.
void crowdedBackwardPass(Pass& p) {
  // The counters are cumulative and set by hand, so they must agree with each other. The teammate
  // at 12 degrees counts in the 24 degree cone too, while the opponent counts only in the wide
  // one. That gives All = 1 + 1 = 2 at 24 degrees and 1 + 0 = 1 at 12.
  p.passerOurDistLessThan24AngLessThan24NO = 1;
  p.passerOurDistLessThan24AngLessThan12NO = 1;
  p.passerOppDistLessThan24AngLessThan24NO = 1;
  p.passerAllDistLessThan24AngLessThan24NO = 2;
  p.passerAllDistLessThan24AngLessThan12NO = 1;
  p.senderReceiverDist_ = 15;
  p.passAngle_ = 120;
  p.opponentsFromPasser[1].dist = 20;
}

// An opponent within 8 degrees of the passer ray, 12 to 24 m out, who is also
// within 24 m and 8 degrees of the receiver ray; the point seen two cycles ago.
void opponentBehindReceiver(Pass& p) {
  // One player raises each cone he lies in, hence the chains over 24, 12 and 8 degrees. The 12 m
  // counters stay 0 because he stands 16 m from the passer and 13.5 m from the receiver.
  p.passerOppDistLessThan24AngLessThan24NO = p.passerOppDistLessThan24AngLessThan12NO =
      p.passerOppDistLessThan24AngLessThan8NO = 1;
  p.passerAllDistLessThan24AngLessThan24NO = p.passerAllDistLessThan24AngLessThan12NO =
      p.passerAllDistLessThan24AngLessThan8NO = 1;
  p.rciverOppDistLessThan24AngLessThan24NO = p.rciverOppDistLessThan24AngLessThan12NO =
      p.rciverOppDistLessThan24AngLessThan8NO = 1;
  p.rciverAllDistLessThan24AngLessThan24NO = p.rciverAllDistLessThan24AngLessThan12NO =
      p.rciverAllDistLessThan24AngLessThan8NO = 1;
  p.senderReceiverDist_ = 12;
  p.opponentsFromPasser[1].dist = 16;
  // Age is stored as a negative number of cycles: -2 is a point seen two cycles ago.
  p.pointConf_ = -2;
  p.passAngle_ = -30;
  p.opponentsFromReciever[1].dist = 13.5f;
}

// Passer ray clear; a short forward pass to a receiver with an opponent and,
// closer to the ray, a teammate near him; the point seen three cycles ago.
void markedReceiverWithHelp(Pass& p) {
  p.senderReceiverDist_ = 14;
  p.passAngle_ = 10;
  p.rciverOppDistLessThan24AngLessThan24NO = 1;
  p.rciverOurDistLessThan24AngLessThan24NO = p.rciverOurDistLessThan24AngLessThan12NO =
      p.rciverOurDistLessThan24AngLessThan8NO = 1;
  // The opponent is only in the 24 degree cone and the teammate in all three down to 8, so All is
  // 2 at 24 degrees but 1 at 12 and 8.
  p.rciverAllDistLessThan24AngLessThan24NO = 2;
  p.rciverAllDistLessThan24AngLessThan12NO = p.rciverAllDistLessThan24AngLessThan8NO = 1;
  p.pointConf_ = -3;
  p.opponentsFromPasser[2].dist = 20;
}

// Cases come in near-identical groups, so that a changed answer points at one test in the tree.
// With the second opponent at 30 m, a 20 m pass keeps 0.9416667 while a 20.5 m pass gives
// 0.163626, because only the longer one gets as far as looking at him.
const PassCase PATHS[] = {
    {"free 20 m pass", [](Pass& p) { p.senderReceiverDist_ = 20; }, 0.9416667f},
    {"free pass of 20.4369 m exactly", [](Pass& p) { p.senderReceiverDist_ = 20.4369f; },
     0.9416667f},
    {"free 20 m pass does not look at the second opponent",
     [](Pass& p) {
       p.senderReceiverDist_ = 20;
       p.opponentsFromPasser[1].dist = 30;
     },
     0.9416667f},
    {"free 20.5 m pass, second opponent beyond 23 m",
     [](Pass& p) {
       p.senderReceiverDist_ = 20.5f;
       p.opponentsFromPasser[1].dist = 30;
     },
     0.163626f},
    {"long pass, second opponent near the ray's direction",
     [](Pass& p) {
       p.senderReceiverDist_ = 30;
       p.opponentsFromPasser[1].dir = 10;
     },
     0.0344626f},
    // The float 24.5858f lies just above the double threshold.
    {"pass of 24.5858 m counts as long", [](Pass& p) { p.senderReceiverDist_ = 24.5858f; },
     0.0344626f},
    {"crowded passer ray, 23 m pass, receiver free",
     [](Pass& p) {
       p.passerOurDistLessThan24AngLessThan24NO = p.passerAllDistLessThan24AngLessThan24NO = 1;
       p.senderReceiverDist_ = 23;
     },
     0.03860759f},
    {"crowded passer ray, 21 m pass, player at the receiver",
     [](Pass& p) {
       // The player at the receiver matters: with the receiver free, a crowded pass of this length
       // enters a deeper part, the last of DEEPER_PARTS, and has no single answer.
       p.passerOurDistLessThan24AngLessThan24NO = p.passerAllDistLessThan24AngLessThan24NO = 1;
       p.rciverOurDistLessThan24AngLessThan24NO = p.rciverAllDistLessThan24AngLessThan24NO = 1;
       p.senderReceiverDist_ = 21;
     },
     0.04072629f},
    {"highest leaf", crowdedBackwardPass, HIGHEST_LEAF},
    {"lowest leaf", opponentBehindReceiver, LOWEST_LEAF},
    {"marked receiver, opponents far from the passer", markedReceiverWithHelp, 0.9657895f},
    {"marked receiver, third opponent far, fourth to the right of the receiver ray",
     [](Pass& p) {
       // The shared situation has to be set first, since it writes opponentsFromPasser[2].dist =
       // 20 and would undo the 30 below.
       markedReceiverWithHelp(p);
       p.opponentsFromPasser[2].dist = 30;
       p.opponentsFromReciever[2].dir = -5;
     },
     0.88f},
    {"marked receiver, third opponent far, fourth to the left of the receiver ray",
     [](Pass& p) {
       markedReceiverWithHelp(p);
       p.opponentsFromPasser[2].dist = 30;
       p.opponentsFromReciever[2].dir = 5;
     },
     0.1f},
};
}  // namespace

TEST(PassTree, TellingPathsReachTheirLeaves) {
  for (const PassCase& c : PATHS) {
    Pass pass;
    c.set(pass);
    // Exact float comparison is intended: the tree returns stored constants, and a tolerance could
    // let a neighbouring leaf pass.
    EXPECT_EQ(pass.decisionTreeStructure(), c.expected) << c.name;
  }
}

namespace {
// Every feature drawn over the whole range its tests may use.
void randomPass(Pass& pass, std::mt19937& random) {
  std::uniform_int_distribution<int> count(0, 3), conf(-12, 0);
  std::uniform_real_distribution<float> dist(0, 125), dir(-180, 180), entryDist(0, 80);
  // Counters are drawn independently, so a sample may be impossible on the field, such as more
  // players in a narrow cone than in the wide one. Values 0 to 3 fall on both sides of tests at 0,
  // 1 and 2.
  for (short Pass::*counter : COUNTERS) pass.*counter = static_cast<short>(count(random));
  pass.senderReceiverDist_ = dist(random);
  pass.passAngle_ = dir(random);
  pass.pointConf_ = conf(random);
  // The arrays decay to pointers into pass itself, so the loop fills the object and not copies.
  // Teammates and opponents need separate loops because their entry counts are separate constants.
  for (RelPosition* list : {pass.teammatesFromPasser, pass.teammatesFromReciever})
    for (int i = 0; i < PASS_TEAMMATE_ENTRIES; i++)
      list[i] = RelPosition(entryDist(random), dir(random));
  for (RelPosition* list : {pass.opponentsFromPasser, pass.opponentsFromReciever})
    for (int i = 0; i < PASS_OPPONENT_ENTRIES; i++)
      list[i] = RelPosition(entryDist(random), dir(random));
}

// Needs lo <= hi. Callers choose the ends so that a draw stays on one side of a threshold.
float between(std::mt19937& random, float lo, float hi) {
  return std::uniform_real_distribution<float>(lo, hi)(random);
}
// The counterpart of a counter at 0: draws 1 to 3, so a "<= 0" test fails.
short atLeastOne(std::mt19937& random) {
  return static_cast<short>(std::uniform_int_distribution<int>(1, 3)(random));
}

// The passes that reach a branch the given top levels mark as a deeper
// part, every other feature left as drawn.
struct DeeperPart {
  const char* name;
  // Runs after randomPass and overwrites only the features that decide the way to the branch. It
  // takes the generator so that those vary within the branch too.
  void (*reach)(Pass&, std::mt19937&);
};
// Fixes only the widest cone; the narrower passer counters keep their drawn values, even if above
// 0.
void passerRayClear(Pass& p) { p.passerAllDistLessThan24AngLessThan24NO = 0; }
void passerRayCrowded(Pass& p, std::mt19937& r) {
  p.passerAllDistLessThan24AngLessThan24NO = atLeastOne(r);
}
const DeeperPart DEEPER_PARTS[] = {
    {"short pass, marked receiver, far to the right",
     [](Pass& p, std::mt19937& r) {
       passerRayClear(p);
       p.senderReceiverDist_ = between(r, 0, 20.4369f);
       // At 0 a short pass with a clear passer ray would end at once in the leaf 0.9416667.
       p.rciverOppDistLessThan24AngLessThan24NO = atLeastOne(r);
       p.passAngle_ = between(r, -180, -66.1046f);
     }},
    {"middle pass, second opponent within 23.0835 m",
     [](Pass& p, std::mt19937& r) {
       passerRayClear(p);
       // The ends lie slightly inside 20.4369 and 24.5858, so float rounding cannot push a draw
       // into the short or long branch.
       p.senderReceiverDist_ = between(r, 20.44f, 24.58f);
       p.opponentsFromPasser[1].dist = between(r, 0, 23.0835f);
     }},
    {"long pass, second opponent left of the ray",
     [](Pass& p, std::mt19937& r) {
       passerRayClear(p);
       p.senderReceiverDist_ = between(r, 24.59f, 125);
       p.opponentsFromPasser[1].dir = between(r, 22.99f, 180);
     }},
    {"where the view matters, point seen long ago",
     [](Pass& p, std::mt19937& r) {
       passerRayClear(p);
       p.senderReceiverDist_ = between(r, 0, 16.1679f);
       p.rciverOppDistLessThan24AngLessThan24NO = atLeastOne(r);
       p.passAngle_ = between(r, -66.1f, 180);
       p.rciverOurDistLessThan24AngLessThan8NO = atLeastOne(r);
       p.rciverAllDistLessThan12AngLessThan4NO = 0;
       // The cast cuts towards zero: -4.3 becomes -4 and -11.7 becomes -11. No draw ends above -4,
       // which keeps the sample on the "pointConf_ <= -4" side.
       p.pointConf_ = static_cast<int>(between(r, -12, -4));
     }},
    {"crowded short pass near the passer, receiver free within 12 degrees",
     [](Pass& p, std::mt19937& r) {
       passerRayCrowded(p, r);
       p.senderReceiverDist_ = between(r, 0, 19.4096f);
       p.passerAllDistLessThan12AngLessThan12NO = atLeastOne(r);
       p.rciverAllDistLessThan24AngLessThan12NO = 0;
     }},
    {"crowded short pass near the passer, players near the receiver",
     [](Pass& p, std::mt19937& r) {
       passerRayCrowded(p, r);
       p.senderReceiverDist_ = between(r, 0, 19.4096f);
       p.passerAllDistLessThan12AngLessThan12NO = atLeastOne(r);
       // The one difference from the part before, where this counter is 0; together they cover
       // both sides of that test.
       p.rciverAllDistLessThan24AngLessThan12NO = atLeastOne(r);
     }},
    {"crowded pass of 19.4 to 22.4 m, receiver free",
     [](Pass& p, std::mt19937& r) {
       passerRayCrowded(p, r);
       p.senderReceiverDist_ = between(r, 19.41f, 22.4305f);
       p.rciverAllDistLessThan24AngLessThan24NO = 0;
     }},
};
}  // namespace

TEST(PassTree, TheGivenDeeperPartsAreNoLeaves) {
  std::mt19937 random(20250117);
  for (const DeeperPart& part : DEEPER_PARTS) {
    std::set<float> answers;
    for (int sample = 0; sample < 20000; sample++) {
      Pass pass;
      randomPass(pass, random);
      // Must follow randomPass, which would otherwise redraw the features that lead to the branch.
      part.reach(pass, random);
      answers.insert(pass.decisionTreeStructure());
    }
    // A leaf gives one value for any input, so two different answers show that at least one more
    // test lies below the branch.
    EXPECT_GE(answers.size(), 2u) << part.name;
  }
}

TEST(PassTree, EveryResultLiesBetweenTheLowestAndTheHighestLeaf) {
  std::mt19937 random(20250117);
  for (int sample = 0; sample < 50000; sample++) {
    Pass pass;
    randomPass(pass, random);
    float p = pass.decisionTreeStructure();
    // ASSERT stops at the first result out of range instead of reporting thousands. With the fixed
    // seed, the sample number is enough to find the same pass again.
    ASSERT_GE(p, LOWEST_LEAF) << "sample " << sample;
    ASSERT_LE(p, HIGHEST_LEAF) << "sample " << sample;
  }
}

TEST(PassObject, StartsCleanAndInitializeClearsOnlyLengthsAndCounters) {
  Pass pass;
  EXPECT_FLOAT_EQ(pass.slowPass, 1.4f);
  EXPECT_FLOAT_EQ(pass.quickPass, 1.8f);
  for (short Pass::*counter : COUNTERS) EXPECT_EQ(pass.*counter, 0);
  for (int i = 0; i < PASS_OPPONENT_ENTRIES; i++) {
    EXPECT_EQ(pass.opponentsFromReciever[i].dist, 0);
    EXPECT_EQ(pass.opponentsFromReciever[i].dir, 0);
  }

  // Non-zero values everywhere, since clearing could not be told from doing nothing on a fresh
  // object.
  for (short Pass::*counter : COUNTERS) pass.*counter = 3;
  pass.teammatesFromPasserNO = 4;
  pass.opponentsFromPasserNO = 5;
  pass.teammatesFromRecieverNO = 6;
  pass.opponentsFromRecieverNO = 7;
  // Entry 2 gets values unlike the defaults, so the checks after initialize() can tell a kept
  // entry from a cleared one.
  pass.opponentsFromPasser[2] = RelPosition(11, -7);
  pass.receiversNum = 2;

  EXPECT_EQ(pass.initialize(), 1);
  for (short Pass::*counter : COUNTERS) EXPECT_EQ(pass.*counter, 0);
  EXPECT_EQ(pass.teammatesFromPasserNO, 0);
  EXPECT_EQ(pass.opponentsFromPasserNO, 0);
  EXPECT_EQ(pass.teammatesFromRecieverNO, 0);
  EXPECT_EQ(pass.opponentsFromRecieverNO, 0);
  // The tree reads entries beyond the lengths as the last evaluation left them.
  EXPECT_EQ(pass.opponentsFromPasser[2].dist, 11);
  EXPECT_EQ(pass.opponentsFromPasser[2].dir, -7);
  // The candidate list belongs to its builder.
  EXPECT_EQ(pass.receiversNum, 2);
}
