#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <sstream>
#include <string>

#include "Contact.h"
#include "Includes.h"
#include "Situation.h"
#include "SmartSkills.h"
#include "WorldModel.h"
#include "WorldState.h"

namespace {

const int NOW = 300;
const int ME = 7;

// Every crowd counter with its name, to check all 96 at once.
struct Counter {
  std::string name;
  short Pass::*member;
};
#define PASS_ROW(side, team, d)                              \
  {#side #team "DistLessThan" #d "AngLessThan24NO",          \
   &Pass::side##team##DistLessThan##d##AngLessThan24NO},     \
      {#side #team "DistLessThan" #d "AngLessThan12NO",      \
       &Pass::side##team##DistLessThan##d##AngLessThan12NO}, \
      {#side #team "DistLessThan" #d "AngLessThan8NO",       \
       &Pass::side##team##DistLessThan##d##AngLessThan8NO},  \
  {                                                          \
#side #team "DistLessThan" #d "AngLessThan4NO",          \
        &Pass::side##team##DistLessThan##d##AngLessThan4NO   \
  }
#define PASS_BLOCK(side, team)                                                 \
  PASS_ROW(side, team, 24), PASS_ROW(side, team, 12), PASS_ROW(side, team, 8), \
      PASS_ROW(side, team, 4)
const Counter COUNTERS[] = {PASS_BLOCK(passer, Our), PASS_BLOCK(passer, Opp),
                            PASS_BLOCK(passer, All), PASS_BLOCK(rciver, Our),
                            PASS_BLOCK(rciver, Opp), PASS_BLOCK(rciver, All)};
#undef PASS_BLOCK
#undef PASS_ROW

// All counters are 0 but the listed ones.
void expectCounters(const Pass& pass, const std::map<std::string, int>& nonZero, const char* what) {
  for (const Counter& c : COUNTERS) {
    auto it = nonZero.find(c.name);
    EXPECT_EQ(pass.*c.member, it == nonZero.end() ? 0 : it->second) << what << ": " << c.name;
  }
}

// The point at dist metres from origin, dir degrees off the direction to towards.
AbsCoordinates offRay(AbsCoordinates origin, AbsCoordinates towards, float dist, float dir) {
  double base = std::atan2(towards.y - origin.y, towards.x - origin.x) + dir * M_PI / 180;
  return AbsCoordinates(static_cast<float>(origin.x + dist * std::cos(base)),
                        static_cast<float>(origin.y + dist * std::sin(base)));
}

void clearGrid() { std::memset(contact.stateMatrix_, 0, sizeof(contact.stateMatrix_)); }

// The cell that holds (x, y).
int& cellAt(float x, float y) {
  return contact.stateMatrix_[static_cast<int>(std::floor(x)) - GRID_MIN_X]
                             [static_cast<int>(std::floor(y)) - GRID_MIN_Y];
}

}  // namespace

TEST(PassCounters, PlacedPlayersCountOnBothRaysWithStrictBounds) {
  const AbsCoordinates sender(0, 0), receiver(40, 0);
  struct Case {
    const char* what;
    bool opponent;
    AbsCoordinates at;
    int age;
    std::map<std::string, int> counters;
  };
  const Case cases[] = {
      // 10 m and 5 degrees off the receiver ray, 30 m from the sender: the
      // 12 m / 8 degree receiver counter goes to the passer side.
      {"opponent near the receiver",
       true,
       offRay(receiver, sender, 10, 5),
       0,
       {{"rciverOppDistLessThan24AngLessThan24NO", 1},
        {"rciverOppDistLessThan24AngLessThan12NO", 1},
        {"rciverOppDistLessThan24AngLessThan8NO", 1},
        {"rciverOppDistLessThan12AngLessThan24NO", 1},
        {"rciverOppDistLessThan12AngLessThan12NO", 1},
        {"passerOppDistLessThan12AngLessThan8NO", 1},
        {"rciverAllDistLessThan24AngLessThan24NO", 1},
        {"rciverAllDistLessThan24AngLessThan12NO", 1},
        {"rciverAllDistLessThan24AngLessThan8NO", 1},
        {"rciverAllDistLessThan12AngLessThan24NO", 1},
        {"rciverAllDistLessThan12AngLessThan12NO", 1},
        {"passerAllDistLessThan12AngLessThan8NO", 1}}},
      // Only an opponent's 12 m / 8 degree receiver counter moves: a
      // teammate there (on the other wing) keeps his.
      {"teammate near the receiver",
       false,
       offRay(receiver, sender, 10, -5),
       0,
       {{"rciverOurDistLessThan24AngLessThan24NO", 1},
        {"rciverOurDistLessThan24AngLessThan12NO", 1},
        {"rciverOurDistLessThan24AngLessThan8NO", 1},
        {"rciverOurDistLessThan12AngLessThan24NO", 1},
        {"rciverOurDistLessThan12AngLessThan12NO", 1},
        {"rciverOurDistLessThan12AngLessThan8NO", 1},
        {"rciverAllDistLessThan24AngLessThan24NO", 1},
        {"rciverAllDistLessThan24AngLessThan12NO", 1},
        {"rciverAllDistLessThan24AngLessThan8NO", 1},
        {"rciverAllDistLessThan12AngLessThan24NO", 1},
        {"rciverAllDistLessThan12AngLessThan12NO", 1},
        {"rciverAllDistLessThan12AngLessThan8NO", 1}}},
      // Exactly 24 m from the sender on the line: no passer counter; 16 m
      // from the receiver straight on his ray.
      {"teammate on the line 24 m out",
       false,
       AbsCoordinates(24, 0),
       0,
       {{"rciverOurDistLessThan24AngLessThan24NO", 1},
        {"rciverOurDistLessThan24AngLessThan12NO", 1},
        {"rciverOurDistLessThan24AngLessThan8NO", 1},
        {"rciverOurDistLessThan24AngLessThan4NO", 1},
        {"rciverAllDistLessThan24AngLessThan24NO", 1},
        {"rciverAllDistLessThan24AngLessThan12NO", 1},
        {"rciverAllDistLessThan24AngLessThan8NO", 1},
        {"rciverAllDistLessThan24AngLessThan4NO", 1}}},
      {"opponent 3 m in front of the passer, seen 5 cycles ago",
       true,
       AbsCoordinates(3, 0),
       5,
       {{"passerOppDistLessThan24AngLessThan24NO", 1},
        {"passerOppDistLessThan24AngLessThan12NO", 1},
        {"passerOppDistLessThan24AngLessThan8NO", 1},
        {"passerOppDistLessThan24AngLessThan4NO", 1},
        {"passerOppDistLessThan12AngLessThan24NO", 1},
        {"passerOppDistLessThan12AngLessThan12NO", 1},
        {"passerOppDistLessThan12AngLessThan8NO", 1},
        {"passerOppDistLessThan12AngLessThan4NO", 1},
        {"passerOppDistLessThan8AngLessThan24NO", 1},
        {"passerOppDistLessThan8AngLessThan12NO", 1},
        {"passerOppDistLessThan8AngLessThan8NO", 1},
        {"passerOppDistLessThan8AngLessThan4NO", 1},
        {"passerOppDistLessThan4AngLessThan24NO", 1},
        {"passerOppDistLessThan4AngLessThan12NO", 1},
        {"passerOppDistLessThan4AngLessThan8NO", 1},
        {"passerOppDistLessThan4AngLessThan4NO", 1},
        {"passerAllDistLessThan24AngLessThan24NO", 1},
        {"passerAllDistLessThan24AngLessThan12NO", 1},
        {"passerAllDistLessThan24AngLessThan8NO", 1},
        {"passerAllDistLessThan24AngLessThan4NO", 1},
        {"passerAllDistLessThan12AngLessThan24NO", 1},
        {"passerAllDistLessThan12AngLessThan12NO", 1},
        {"passerAllDistLessThan12AngLessThan8NO", 1},
        {"passerAllDistLessThan12AngLessThan4NO", 1},
        {"passerAllDistLessThan8AngLessThan24NO", 1},
        {"passerAllDistLessThan8AngLessThan12NO", 1},
        {"passerAllDistLessThan8AngLessThan8NO", 1},
        {"passerAllDistLessThan8AngLessThan4NO", 1},
        {"passerAllDistLessThan4AngLessThan24NO", 1},
        {"passerAllDistLessThan4AngLessThan12NO", 1},
        {"passerAllDistLessThan4AngLessThan8NO", 1},
        {"passerAllDistLessThan4AngLessThan4NO", 1}}},
      {"the same opponent seen 6 cycles ago", true, AbsCoordinates(3, 0), 6, {}},
  };
  for (const Case& c : cases) {
    WorldState w;
    w.cycle(NOW).self(sender).teammate(9, receiver).playOn();
    if (c.opponent)
      w.opponent(4, c.at).seen(c.age);
    else
      w.teammate(5, c.at);
    Pass pass;
    EXPECT_EQ(pass.passDataGrabber(sender, receiver, ME, 9, 0, PASS), 1) << c.what;
    expectCounters(pass, c.counters, c.what);
  }
}

TEST(PassRayLists, SortedByDirectionWithNumbersAndOlderEntriesKept) {
  WorldState w;
  w.cycle(NOW).self({0, 0}).teammate(9, {20, 0}).playOn();
  w.opponent(2, offRay({0, 0}, {20, 0}, 10, -30))
      .opponent(5, offRay({0, 0}, {20, 0}, 15, 3))
      .opponent(8, offRay({0, 0}, {20, 0}, 5, 12))
      .opponent(10, {5, 5})
      .seen(5);  // too old for the lists
  Pass pass;
  pass.opponentsFromPasser[3] = RelPosition(77, 7);  // left by an earlier pair
  pass.passDataGrabber(AbsCoordinates(0, 0), AbsCoordinates(20, 0), ME, 9, 0, PASS);
  ASSERT_EQ(pass.opponentsFromPasserNO, 3);
  const int numbers[] = {5, 8, 2};
  const float dists[] = {15, 5, 10}, dirs[] = {3, 12, -30};
  for (int k = 0; k < 3; k++) {
    EXPECT_EQ(pass.opponentFromPasserNOs[k], numbers[k]) << k;
    EXPECT_NEAR(pass.opponentsFromPasser[k].dist, dists[k], 0.01) << k;
    EXPECT_NEAR(pass.opponentsFromPasser[k].dir, dirs[k], 1.01) << k;
  }
  EXPECT_EQ(pass.opponentsFromPasser[3].dist, 77);
  EXPECT_EQ(pass.opponentsFromPasser[3].dir, 7);
  // Seen from the receiver the order changes: 8 (15 m away, 4 degrees off
  // his ray), 5 (5 m, 9 degrees), 2 (12 m, 24 degrees).
  ASSERT_EQ(pass.opponentsFromRecieverNO, 3);
  EXPECT_EQ(pass.opponentFromRecieverNOs[0], 8);
  EXPECT_EQ(pass.opponentFromRecieverNOs[1], 5);
  EXPECT_EQ(pass.opponentFromRecieverNOs[2], 2);
  EXPECT_EQ(pass.teammatesFromPasserNO, 0);  // sender and receiver stay out
  EXPECT_EQ(pass.playersFromRecieverEvaluation(UNKNOWN_TEAM), 0);
  EXPECT_EQ(pass.opponentsFromRecieverNO, 3);
}

TEST(PassRayLists, NeverGrowPastTheirCapacity) {
  WorldState w;
  w.cycle(NOW).self({0, 0}).playOn();
  for (int no = 1; no < MAX_TEAM_AGENTS; no++) {
    if (no != ME) w.teammate(no, {static_cast<float>(no), 3});
    w.opponent(no, {static_cast<float>(no), -3});
  }
  Pass pass;
  // Without a sender or receiver number all eleven teammates qualify.
  pass.passDataGrabber(AbsCoordinates(0, 0), AbsCoordinates(20, 0), 0, 0, 0, PASS);
  EXPECT_EQ(pass.teammatesFromPasserNO, PASS_TEAMMATE_ENTRIES);
  EXPECT_EQ(pass.teammatesFromRecieverNO, PASS_TEAMMATE_ENTRIES);
  EXPECT_EQ(pass.opponentsFromPasserNO, 11);
  for (int k = 0; k < PASS_TEAMMATE_ENTRIES; k++)
    EXPECT_TRUE(pass.teammateFromPasserNOs[k] >= 1 && pass.teammateFromPasserNOs[k] <= 11) << k;
}

TEST(PassCandidates, DirectReceiversAboveTheThreshold) {
  WorldState w;
  w.cycle(NOW).self({-20, 0}).ball({-19.6f, 0}).playOn();
  w.teammate(9, {-5, 0})        // free 15 m pass
      .teammate(10, {-20, 12})  // free 12 m pass
      .teammate(11, {20, 0})    // free but 40 m away
      .teammate(4, {-5, 20})
      .seen(5);  // too old to pass to
  Pass pass;
  EXPECT_EQ(pass.receiversRecognition(0.4f), 1);
  ASSERT_EQ(pass.receiversNum, 2);
  EXPECT_EQ(pass.receiversAndProbs[0][0], 9);
  EXPECT_EQ(pass.receiversAndProbs[0][1], 10);
  EXPECT_EQ(pass.receiversAndProbs[1][0], 0.9416667f);
  EXPECT_EQ(pass.receiversAndProbs[1][1], 0.9416667f);
  int best = -1;
  EXPECT_EQ(pass.extractMaxPassProb(best), 0.9416667f);
  EXPECT_EQ(best, 9);  // the first of equal chances
  // A chance equal to the threshold is enough; just above it is not.
  pass.receiversRecognition(0.9416667f);
  EXPECT_EQ(pass.receiversNum, 2);
  pass.receiversRecognition(std::nextafter(0.9416667f, 1.0f));
  EXPECT_EQ(pass.receiversNum, 0);

  // Only the long pass is left: nobody reaches the threshold.
  WorldState again;
  again.cycle(NOW).self({-20, 0}).ball({-19.6f, 0}).teammate(11, {20, 0}).playOn();
  pass.receiversAndProbs[0][5] = pass.receiversAndProbs[1][5] = 3;
  EXPECT_EQ(pass.receiversRecognition(0.4f), 1);
  EXPECT_EQ(pass.receiversNum, 0);
  for (int k = 0; k < MAX_TEAM_AGENTS; k++) {
    EXPECT_EQ(pass.receiversAndProbs[0][k], 0) << k;
    EXPECT_EQ(pass.receiversAndProbs[1][k], 0) << k;
  }
  EXPECT_EQ(pass.extractMaxPassProb(best), 0);
  EXPECT_EQ(best, 0);

  // Our goalkeeper is a receiver like the others.
  WorldState keeper;
  keeper.cycle(NOW).self({-20, 0}).ball({-19.6f, 0}).teammate(1, {-20, 12}).playOn();
  EXPECT_EQ(pass.receiversRecognition(0), 1);
  ASSERT_EQ(pass.receiversNum, 1);
  EXPECT_EQ(pass.receiversAndProbs[0][0], 1);
}

TEST(ThroughPassPoints, PointsRunFromTheReceiverToTheEndPoint) {
  WorldState w;
  w.cycle(NOW).self({0, 0}).teammate(9, {10, 5}).playOn();
  Pass pass;
  AbsPosition points[maxPassPoints];
  const AbsPosition end(AbsCoordinates(60, 5));
  pass.throughPassPoints(points, end, 9);
  EXPECT_NEAR(points[0].x, 11, 1e-4);
  EXPECT_NEAR(points[0].y, 5, 1e-4);
  EXPECT_NEAR(points[24].x, 35, 1e-3);
  EXPECT_EQ(points[maxPassPoints - 1].x, 60);
  EXPECT_EQ(points[maxPassPoints - 1].y, 5);
  pass.throughPassPoints(points, end, 0);  // from me
  EXPECT_NEAR(points[0].x, 1.2, 1e-3);
  EXPECT_NEAR(points[0].y, 0.1, 1e-3);
}

TEST(ThroughPassPoints, SecureRule) {
  struct Case {
    const char* what;
    AbsCoordinates point, mate;
    float opponentBeside;  // his distance beside the point, off the pass line; 0 none
    int opponentAge;
    bool goalie;  // he is their goalkeeper
    bool secure;
  };
  // The ball at my feet, a teammate short of the point along the pass. To
  // (15, 0) the ball (2.09 first speed) comes within 3 m 6 cycles after the
  // kick's; a standing player needs 2 cycles for 1.5 m, 4 for 3.4 m, 5 for
  // 4.4 m, 7 for 6 m and 8 for 7.5 m to come within half the kickable area.
  const Case cases[] = {
      {"nobody to race against", {15, 0}, {9, 0}, 0, 0, false, true},
      {"an opponent waiting beside the point", {15, 0}, {9, 0}, 1.5f, 0, false, false},
      {"their goalkeeper waiting beside the point", {15, 0}, {9, 0}, 1.5f, 0, true, true},
      {"that opponent seen too long ago to race against", {15, 0}, {9, 0}, 1.5f, 4, false, true},
      {"opponent 3 cycles sooner, teammate 2 after the ball", {15, 0}, {7.5f, 0}, 4.4f, 0, false,
       false},
      {"goalkeeper 3 cycles sooner, teammate 2 after the ball", {15, 0}, {7.5f, 0}, 4.4f, 0, true,
       true},
      {"opponent 3 cycles sooner, teammate 1 after the ball", {15, 0}, {9, 0}, 3.4f, 0, false, true},
      {"a point 3.9 m from me", {3.9f, 0}, {4.9f, 0}, 0, 0, false, false},
      {"a point 4.1 m from me", {4.1f, 0}, {5.1f, 0}, 0, 0, false, true},
  };
  for (const Case& c : cases) {
    WorldState w;
    w.cycle(NOW).self({0, 0}).body(0).ball({0.4f, 0}).playOn();
    w.teammate(9, c.mate).body(0);
    if (c.opponentBeside > 0)
      w.opponent(4, c.point + AbsCoordinates(0, c.opponentBeside)).seen(c.opponentAge);
    if (c.goalie) w.theirGoalie(4);
    Pass pass;
    EXPECT_EQ(pass.throughPassPointSecure(c.point, 9), c.secure) << c.what;
  }
  // Whatever his number, a field player waiting beside the point wins it
  // (their keeper seen wearing 4).
  for (int no : {1, 11}) {
    WorldState w;
    w.cycle(NOW).self({0, 0}).body(0).ball({0.4f, 0}).playOn();
    w.teammate(9, {9, 0}).body(0);
    w.opponent(no, {15, 1.5f});
    w.theirGoalie(4);
    Pass pass;
    EXPECT_FALSE(pass.throughPassPointSecure(AbsCoordinates(15, 0), 9)) << "opponent " << no;
  }
}

TEST(ThroughPassPoints, InsecurePointLeavesTheFeaturesAlone) {
  WorldState w;
  w.cycle(NOW).self({0, 0}).ball({0.4f, 0}).teammate(9, {10, 0}).playOn();
  Pass pass;
  ASSERT_EQ(pass.passDataGrabber(AbsCoordinates(0, 0), AbsCoordinates(10, 0), ME, 9, -2, PASS), 1);
  EXPECT_EQ(
      pass.passDataGrabber(AbsCoordinates(0, 0), AbsCoordinates(3, 0), ME, 9, 0, THROUGH_PASS), 0);
  EXPECT_EQ(pass.receiverPoint_.x, 10);
  EXPECT_EQ(pass.pointConf_, -2);
}

TEST(ThroughPassPoints, EndPointAndTheFarthestOfEqualBestPoints) {
  struct Case {
    const char* what;
    AbsCoordinates mate;
    AbsCoordinates end;
  };
  const Case cases[] = {
      {"below 10 m from the centre line: their goal", {40, 9.9f}, {52.5f, 0}},
      {"at 10 m: straight for the goal line", {40, 10}, {52.5f, 10}},
  };
  for (const Case& c : cases) {
    WorldState w;
    w.cycle(NOW).self({36, 0}).body(0).ball({36.4f, 0}).playOn();
    w.teammate(9, c.mate).body(0);
    Pass pass;
    ASSERT_EQ(pass.throughPassPointRecognition(0.4f), 1) << c.what;
    ASSERT_EQ(pass.throughPassReceiversNum, 1) << c.what;
    EXPECT_EQ(pass.receiversAndProbsThrough[0][0], 9);
    // Every secure point is a free pass shorter than 20 m.
    EXPECT_EQ(pass.receiversAndProbsThrough[1][0], 0.9416667f) << c.what;
    AbsPosition points[maxPassPoints];
    pass.throughPassPoints(points, AbsPosition(c.end), 9);
    int last = -1;
    for (int j = 0; j < maxPassPoints; j++)
      if (pass.throughPassPointSecure(points[j], 9)) last = j;
    ASSERT_GT(last, 0) << c.what;
    EXPECT_EQ(pass.receiversThroughPoint[8].x, points[last].x) << c.what;
    EXPECT_EQ(pass.receiversThroughPoint[8].y, points[last].y) << c.what;
  }
}

// A teammate seen 5 cycles ago or earlier is no through-pass receiver.
TEST(ThroughPassPoints, OnlyATeammateSeenWithinFourCyclesReceives) {
  for (int age : {4, 5}) {
    WorldState w;
    w.cycle(NOW).self({36, 0}).body(0).ball({36.4f, 0}).playOn();
    w.teammate(9, {40, 9.9f}).body(0).seen(age);
    Pass pass;
    ASSERT_EQ(pass.throughPassPointRecognition(0.4f), 1);
    EXPECT_EQ(pass.throughPassReceiversNum, age == 4 ? 1 : 0) << "seen " << age << " ago";
  }
}

TEST(PassPointConfidence, NewestNeighbourCellAndNeverSeenOffTheGrid) {
  WorldState w;
  w.cycle(NOW);
  clearGrid();
  Pass pass;
  // Every cell never seen: as old as the game.
  EXPECT_EQ(pass.getPassPointConfidence(AbsCoordinates(10.5f, 10.5f)), -NOW);

  cellAt(10.5f, 10.5f) = NOW;      // the point's own cell does not count
  cellAt(11.5f, 11.5f) = NOW - 7;  // diagonal neighbour
  cellAt(10.5f, 9.5f) = NOW - 3;   // neighbour below
  EXPECT_EQ(pass.getPassPointConfidence(AbsCoordinates(10.5f, 10.5f)), -3);

  // Next to a touch line and in the strip before the goal line the cell
  // beyond is not on the grid: it reads never seen, not the point's own cell.
  clearGrid();
  cellAt(10.5f, 33.5f) = NOW;
  EXPECT_EQ(pass.getPassPointConfidence(AbsCoordinates(10.5f, 33.5f)), -NOW);
  cellAt(51.7f, -10.5f) = NOW;
  EXPECT_EQ(pass.getPassPointConfidence(AbsCoordinates(51.7f, -10.5f)), -NOW);
  cellAt(51.7f, -9.5f) = NOW - 2;
  EXPECT_EQ(pass.getPassPointConfidence(AbsCoordinates(51.7f, -10.5f)), -2);
  clearGrid();
}

TEST(MyPassConfidence, FromTheTeammateFastestToTheBall) {
  WorldState w;
  w.cycle(NOW).self({0, 0}).teammate(9, {15, 0}).ball({15.5f, 0}).seen(1).playOn();
  Pass pass;
  situation.mostProbTeammateToBall = 0;
  EXPECT_EQ(pass.getMyPassConfidence(), 0);

  situation.mostProbTeammateToBall = 9;
  EXPECT_EQ(pass.getMyPassConfidence(), 0.9416667f);  // a free 15 m pass
  EXPECT_EQ(pass.senderNO_, 9);
  EXPECT_EQ(pass.receiverNO_, ME);
  EXPECT_EQ(pass.pointConf_, -1);
  EXPECT_FLOAT_EQ(pass.senderReceiverDist_, 15);
  EXPECT_FLOAT_EQ(pass.passAngle_, 180);
}

TEST(PassFeatureWriters, RowMarksEntriesBeyondTheLists) {
  WorldState w;
  w.cycle(NOW).self({0, 0}).teammate(9, {20, 0}).opponent(3, {10, 2}).playOn();
  Pass pass;
  pass.passDataGrabber(AbsCoordinates(0, 0), AbsCoordinates(20, 0), ME, 9, 0, PASS);
  pass.successProbEvaluation();
  std::ostringstream labelled, row;
  pass.logData(labelled);
  pass.logData2(row);
  EXPECT_NE(labelled.str().find("passer-reciever-dist : 20\n"), std::string::npos);
  EXPECT_NE(labelled.str().find("passerOppDistLessThan12AngLessThan24NO : 1\n"), std::string::npos);
  const std::string r = row.str();
  EXPECT_EQ(r.compare(0, 7, "20,0,0,"), 0) << r;
  // 10 + 11 + 10 + 11 unfilled entries of the 44 (one opponent on each ray).
  int marks = 0;
  for (size_t at = r.find("?,?,"); at != std::string::npos; at = r.find("?,?,", at + 4)) marks++;
  EXPECT_EQ(marks, 42);
  // Distance, angle and view, the 96 counters, then the 44 entries in pairs.
  EXPECT_EQ(std::count(r.begin(), r.end(), ','), 3 + 96 + 2 * 44);
}
