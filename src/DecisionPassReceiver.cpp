// Choosing whom to pass to from the candidate list the pass evaluation left:
// zones of our players, zone weights of a pass and the receiver choices.
#include <cmath>

#include "ConfigurationData.h"
#include "Decision.h"
#include "Includes.h"
#include "OpponentGaps.h"
#include "Situation.h"
#include "Utility.h"
#include "WorldModel.h"

namespace {

// Column of a receiver zone in the weight tables; -1 for a point in no zone.
int receiverZoneGroup(LocationType loc) {
  // The A, B and plain variants of a zone share one column, so a pass to 3A weighs the same as one
  // to 3B.
  switch (loc) {
    case LOC_1A: case LOC_1B: case LOC_1: return 0;
    case LOC_2A: case LOC_2B: case LOC_2: return 1;
    case LOC_3A: case LOC_3B: return 2;
    case LOC_4A: case LOC_4B: return 3;
    case LOC_5A: case LOC_5B: return 4;
    case LOC_6: return 5;
    default: return -1;
  }
}

// Row of a passer zone: passers in 5A and 5B weigh as those in 6, so row 5
// (the fifth table) is never chosen.
int passerZoneTable(LocationType loc) {
  int group = receiverZoneGroup(loc);
  // A passer in 5B has group 4 and gets row 5, the row of zone 6. The other groups keep their own
  // number, and -1 passes through unchanged.
  return group == 4 ? 5 : group;
}

float zoneWeight(const float table[PASS_ZONE_GROUPS][PASS_ZONE_GROUPS], int row,
                 LocationType playerLoc) {
  // A passer or receiver in no zone gives weight 0. Multiplied into a chance it makes the product
  // 0, which cannot beat a threshold of 0 or more.
  int column = receiverZoneGroup(playerLoc);
  return (row < 0 || column < 0) ? 0 : table[row][column];
}

// Overload for a passer's zone instead of a ready row. The argument type decides: a LocationType
// goes through passerZoneTable, while a plain int is used as the row itself.
float zoneWeight(const float table[PASS_ZONE_GROUPS][PASS_ZONE_GROUPS], LocationType myLoc,
                 LocationType playerLoc) {
  return zoneWeight(table, passerZoneTable(myLoc), playerLoc);
}

// The list stores uniform numbers as floats; anything else than a teammate's
// number is no receiver.
int listedReceiver(const float (&list)[2][MAX_TEAM_AGENTS], int i) {
  // The cast cuts off the fraction, so 7.0 becomes 7. Callers treat a result of 0 as an entry to
  // skip.
  int no = static_cast<int>(list[0][i]);
  return isUniformNumber(no) ? no : 0;
}

AbsPosition teammatePosition(int no) {
  return worldModel.getObjectsAbsPosition(TEAMMATE, static_cast<char>(no));
}

// The posts' copies of the receiver choice: a forward receiver stands 2 m
// ahead, there is neither the direction rule nor the pass-line test, the
// weight is the wing attacker's (1 at our place kick), and only a strictly
// better chance replaces the choice.
bool findBestPassReceiverForPost(Decision& d, float passThersholdProb, bool backPass,
                                 bool insidePenaltyArea) {
  LocationType myLoc = d.ourPlayersLocation(0);
  float myX = static_cast<float>(worldModel.getMyAbsPosition().x);
  d.passReceiverPlayerProb = 0;
  // The list has MAX_TEAM_AGENTS columns, so the count is capped before it serves as an index
  // bound.
  int count = min(d.receiversNum, MAX_TEAM_AGENTS);
  for (int i = 0; i < count; i++) {
    int receiver = listedReceiver(d.receiversAndProbs, i);
    if (receiver == 0) continue;
    AbsPosition at = teammatePosition(receiver);
    // With my x at 10 and a gain of 2, a mate at 11.5 is skipped and one at 12 stays. A back pass
    // drops this test altogether.
    if (!backPass && at.x < myX + POST_FORWARD_RECEIVER_GAIN) continue;
    if (insidePenaltyArea && !configurationData.theirPenaltyArea.isWithin(at)) continue;
    // A listed chance of 0.8 with zone weight 0.5 counts as 0.4 and fails a threshold of 0.5. At
    // our place kick the same entry counts as 0.8 and passes.
    float weight = situation.gameState == GS_MY_PLACEKICK
                       ? 1
                       : d.attackerWingLocationBasedPassProb(myLoc, d.ourPlayersLocation(receiver));
    float prob = weight * d.receiversAndProbs[1][i];
    if (prob > d.passReceiverPlayerProb && prob > passThersholdProb &&
        receiver != worldModel.getOurGoalieNO()) {
      d.passReceiverPlayerNO = receiver;
      d.passReceiverPlayerProb = prob;
    }
  }
  // The number is not reset at the start, so after a false result it may still name an earlier
  // receiver. Callers must go by the return value.
  return d.passReceiverPlayerProb != 0 && d.passReceiverPlayerNO != 0;
}

}  // namespace

// Both 0 and my own number mean me, and then my own position is used instead of a teammate record.
LocationType Decision::ourPlayersLocation(int teammateNO) {
  bool me = teammateNO == 0 || teammateNO == worldModel.getMyUniformNO();
  return situation.getLocation(me ? worldModel.getMyAbsPosition() : teammatePosition(teammateNO));
}

float Decision::locationBasedPassProb(LocationType myLoc, LocationType playerLoc) {
  return zoneWeight(PASS_ZONE_WEIGHTS, myLoc, playerLoc);
}

// This and the next five methods fix the passer's row instead of deriving it from a location. The
// row is one less than the digit in the name, so Loc_1 reads row 0.
float Decision::receiverPlayerInLoc_1(LocationType playerLoc) {
  return zoneWeight(PASS_ZONE_WEIGHTS, 0, playerLoc);
}
float Decision::receiverPlayerInLoc_2(LocationType playerLoc) {
  return zoneWeight(PASS_ZONE_WEIGHTS, 1, playerLoc);
}
float Decision::receiverPlayerInLoc_3(LocationType playerLoc) {
  return zoneWeight(PASS_ZONE_WEIGHTS, 2, playerLoc);
}
float Decision::receiverPlayerInLoc_4(LocationType playerLoc) {
  return zoneWeight(PASS_ZONE_WEIGHTS, 3, playerLoc);
}
// Reads row 4 directly, which a lookup by passer location cannot reach because passerZoneTable
// turns group 4 into 5.
float Decision::receiverPlayerInLoc_5(LocationType playerLoc) {
  return zoneWeight(PASS_ZONE_WEIGHTS, 4, playerLoc);
}
float Decision::receiverPlayerInLoc_6(LocationType playerLoc) {
  return zoneWeight(PASS_ZONE_WEIGHTS, 5, playerLoc);
}

float Decision::attackerWingLocationBasedPassProb(LocationType myLoc, LocationType playerLoc) {
  return zoneWeight(WING_ATTACKER_PASS_ZONE_WEIGHTS, myLoc, playerLoc);
}

// Chooses the candidate with the highest zone-weighted chance above the threshold. It also changes
// the list: ruled-out receivers have their chance set to 0 there, so whatever reads
// receiversAndProbs afterwards sees them as hopeless.
bool Decision::findBestPassReceiver(float passThersholdProb, bool backPass) {
  LocationType myLoc = ourPlayersLocation(0);
  float myX = static_cast<float>(worldModel.getMyAbsPosition().x);
  passReceiverPlayerProb = 0;
  int count = min(receiversNum, MAX_TEAM_AGENTS);
  for (int i = 0; i < count; i++) {
    int receiver = listedReceiver(receiversAndProbs, i);
    if (receiver == 0) continue;
    AbsPosition at = teammatePosition(receiver);
    // Mates behind me leave the loop before the tests below, so their listed chances stay as they
    // were.
    if (!backPass && at.x < myX) continue;
    LocationType receiverLoc = ourPlayersLocation(receiver);
    // A heard position says little about where he is now unless he stands
    // off to the side, where the head did not look.
    float dir = std::fabs(worldModel.getObjectsRelPosition(TEAMMATE, static_cast<char>(receiver)).dir);
    bool heard = worldModel.getObjectsUpdateType(TEAMMATE, static_cast<char>(receiver)) == HEAR;
    // A heard mate survives only with his direction between the two limits, on either side since
    // dir is absolute. The pass line is tested for seen mates and for heard ones who got through.
    if ((heard && (dir < HEARD_RECEIVER_MIN_DIR || dir > HEARD_RECEIVER_MAX_DIR)) ||
        isOpponentOnPassLine(at))
      receiversAndProbs[1][i] = 0;
    float prob = locationBasedPassProb(myLoc, receiverLoc) * receiversAndProbs[1][i];
    // On equal chances the later entry wins, since the comparison accepts a tie: of two mates at
    // 0.6 the second is taken. The threshold itself must be exceeded.
    if (prob >= passReceiverPlayerProb && prob > passThersholdProb &&
        receiver != worldModel.getOurGoalieNO()) {
      passReceiverPlayerNO = receiver;
      passReceiverPlayerProb = prob;
    }
  }
  return passReceiverPlayerProb != 0 && passReceiverPlayerNO != 0;
}

// The confidences are copied out of the candidate list, so the recognition has to run first.
void Decision::refreshPassCandidates() {
  receiversRecognition(DEFENDER_RECEIVER_PROB);
  getPassConfForPlayers();
}

// Turns the candidate list into a table indexed by uniform number, with 0 for everyone who is not
// a usable receiver. Unlike findBestPassReceiver it applies no zone weight, leaves the list
// untouched and drops heard mates whatever their direction.
void Decision::getPassConfForPlayers() {
  for (int no = 1; no < MAX_TEAM_AGENTS; no++) passConfForPlayers[no] = 0;
  int count = min(receiversNum, MAX_TEAM_AGENTS);
  for (int i = 0; i < count; i++) {
    int receiver = listedReceiver(receiversAndProbs, i);
    if (receiver == 0) continue;
    if (worldModel.getObjectsUpdateType(TEAMMATE, static_cast<char>(receiver)) != HEAR)
      passConfForPlayers[receiver] = receiversAndProbs[1][i];
  }
  // Players already at 0 skip the pass-line test.
  for (int no = 1; no < MAX_TEAM_AGENTS; no++)
    if (passConfForPlayers[no] != 0 && isOpponentOnPassLine(teammatePosition(no)))
      passConfForPlayers[no] = 0;
}

// Tells whether a pass from my zone to his fits the intended build-up, judged by zones alone and
// without regard to opponents or chances.
bool Decision::isTeammateInValidLocation(int teammateNO) {
  LocationType his = ourPlayersLocation(teammateNO);
  switch (ourPlayersLocation(0)) {
    case LOC_1A: case LOC_1B: case LOC_1:
      return his == LOC_3A || his == LOC_3B || his == LOC_1 || his == LOC_2;
    case LOC_2A: case LOC_2B: case LOC_2:
      // From zone 2 just the plain LOC_2 is refused; 2A and 2B are accepted, and so is a pass back
      // to zone 1.
      return his != LOC_2;
    case LOC_3A:
      // From 3A the ball stays among zones of the same letter, goes on to 6, or returns to LOC_2.
      // From 4 and 5 there is no way back to 2 or 3.
      return his == LOC_3A || his == LOC_4A || his == LOC_5A || his == LOC_6 || his == LOC_2;
    case LOC_3B:
      return his == LOC_3B || his == LOC_4B || his == LOC_5B || his == LOC_6 || his == LOC_2;
    case LOC_4A: case LOC_5A:
      return his == LOC_4A || his == LOC_5A || his == LOC_6;
    case LOC_4B: case LOC_5B:
      return his == LOC_4B || his == LOC_5B || his == LOC_6;
    case LOC_6:
      return his == LOC_6;
    default:
      return false;
  }
}

// Takes the highest listed chance as it stands, with no zone weight, pass-line test or goalie
// exclusion. When it fails, the receiver number and chance keep their former values, whereas the
// ordinary searches reset the chance to 0.
bool Decision::findBestThroughPassReceiver(float passThersholdProb) {
  int best = -1;
  int count = min(throughPassReceiversNum, MAX_TEAM_AGENTS);
  for (int i = 0; i < count; i++) {
    if (listedReceiver(receiversAndProbsThrough, i) == 0) continue;
    // The first of equal entries stays: chances 0.4, 0.7, 0.7 give index 1.
    if (best < 0 || receiversAndProbsThrough[1][i] > receiversAndProbsThrough[1][best]) best = i;
  }
  // The test for -1 comes first because it would otherwise be used as an index. A chance equal to
  // the threshold is enough here.
  if (best < 0 || receiversAndProbsThrough[1][best] < passThersholdProb) return false;
  passReceiverPlayerNO = listedReceiver(receiversAndProbsThrough, best);
  passReceiverPlayerProb = receiversAndProbsThrough[1][best];
  return true;
}

bool Decision::defenderWingFindBestThroughPassReceiver(float passThersholdProb) {
  return findBestThroughPassReceiver(passThersholdProb);
}

bool Decision::defenderSweeperFindBestThroughPassReceiver(float passThersholdProb) {
  return findBestThroughPassReceiver(passThersholdProb);
}

// The through-pass counterpart of getPassConfForPlayers. Heard mates keep their chance here, and
// the line is tested to where the mate stands now.
void Decision::getThroughPassConfForPlayers() {
  for (int no = 1; no < MAX_TEAM_AGENTS; no++) throughPassConfForPlayers[no] = 0;
  int count = min(throughPassReceiversNum, MAX_TEAM_AGENTS);
  for (int i = 0; i < count; i++) {
    int receiver = listedReceiver(receiversAndProbsThrough, i);
    if (receiver == 0) continue;
    throughPassConfForPlayers[receiver] =
        isOpponentOnPassLine(teammatePosition(receiver)) ? 0 : receiversAndProbsThrough[1][i];
  }
}

// Midfielders and defenders pass false for the penalty-area condition, so their receivers may
// stand outside it.
bool Decision::midFielderWingFindBestPassReceiver(float passThersholdProb, bool backPass) {
  return findBestPassReceiverForPost(*this, passThersholdProb, backPass, false);
}

bool Decision::midFielderCenterFindBestPassReceiver(float passThersholdProb, bool backPass) {
  return findBestPassReceiverForPost(*this, passThersholdProb, backPass, false);
}

bool Decision::defenderWingFindBestPassReceiver(float passThersholdProb, bool backPass) {
  return findBestPassReceiverForPost(*this, passThersholdProb, backPass, false);
}

bool Decision::defenderSweeperFindBestPassReceiver(float passThersholdProb, bool backPass) {
  return findBestPassReceiverForPost(*this, passThersholdProb, backPass, false);
}

// The two attacker versions hand the penalty-area flag on; when it is set, mates outside the
// opponents' penalty area are passed over.
bool Decision::attackerWingFindBestPassReceiver(float passThersholdProb, bool backPass,
                                                bool insidePenaltyArea) {
  return findBestPassReceiverForPost(*this, passThersholdProb, backPass, insidePenaltyArea);
}

bool Decision::attackerFindBestPassReceiver(float passThersholdProb, bool backPass,
                                            bool insidePenaltyArea) {
  return findBestPassReceiverForPost(*this, passThersholdProb, backPass, insidePenaltyArea);
}
