/*
 * Holds the working memory and the fixed value tables used when passes and dribbles are rated. The
 * constructor copies the tables into members; a round for one skill then starts by emptying that
 * skill's memory and, for PASS, resetting the gain extremes. Candidates offered afterwards are
 * routed by skill to one of three short ranked lists, all kept in order by the same insertion
 * helper. Entries hold bare pointers, so a candidate must outlive its entry and keep its value
 * while listed.
 */
#include "SimulatorSituation.h"

#include <initializer_list>

namespace {
const int ZONES = LOC_6 + 1;

// Moving the ball from the owner's zone (row) to the target's zone (column):
// forward moves keep their value, moves back towards our goal lose some.
const float CHANGE_AREA_VALUE[ZONES][ZONES] = {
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
    {0.70f, 0.70f, 0.70f, 0.95f, 0.70f, 0.70f, 0.80f, 0.80f, 0.90f, 0.90f, 1},
};

// Indexed by post; PT_ILLEGAL has none.
const float DRIBBLE_BASE_VALUE[MAX_PLAYER_TYPES] = {0, 0.1f, 0.7f, 0.8f, 1, 1, 1, 1};

const float AREA_MAX_SIZE[AREA_SIZE_BANDS] = {2, 4, 6, 7, 8};

// Equals the table's highest value, so a point in no zone is not marked down.
const float NEUTRAL_CHANGE_AREA_VALUE = 1;
const float INITIAL_DRIBBLE_MAX_X = 13;
const int INITIAL_DRIBBLE_AREA_SIZE = 6;

// Ball owners each uniform number may advise, as bits by uniform number.
int advisableOwners(int myNO) {
  auto bits = [](std::initializer_list<int> owners) {
    int mask = 0;
    for (int owner : owners) mask |= 1 << owner;
    return mask;
  };
  // The masks of 6 to 9 include the player's own number; checkAmIAdvisor rules that case out
  // before it reads them.
  switch (myNO) {
    case 6:
    case 9:
      return bits({3, 4, 6, 7, 8, 9, 10, 11});
    case 7:
    case 8:
      return bits({2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
    case 10:
      return bits({2, 3, 4, 5, 6, 7, 8, 9});
    case 11:
      return bits({6, 9});
    default:
      return 0;
  }
}

// Drops only the flags. The old pointers stay behind, so an entry may be read only while valid is
// set.
void clearBest(BestActionMemory (&memory)[BEST_ACTIONS_KEPT]) {
  for (BestActionMemory& entry : memory) entry.valid = false;
}

// Keeps the two best candidates, the better in front; of equal values the
// earlier stays ahead.
void offerBest(BestActionMemory (&memory)[BEST_ACTIONS_KEPT], SimBaseAction* candidate,
               SimulType simulType, int NO, int ballOwner) {
  if (!candidate) return;
  for (int i = 0; i < BEST_ACTIONS_KEPT; i++) {
    BestActionMemory& entry = memory[i];
    bool free = !entry.valid;
    // Valid entries are packed from the front, so the first free slot ends the search. A candidate
    // that beats no entry of a full list is dropped.
    if (!free && !(entry.simBaseAction->value < candidate->value)) continue;
    // Shifts from the back so that no entry is overwritten before it is copied, and the last one
    // falls out. Offering 0.5, 0.8 and 0.6 gives 0.5, then 0.8 and 0.5, then 0.8 and 0.6.
    if (!free)
      for (int j = BEST_ACTIONS_KEPT - 1; j > i; j--) memory[j] = memory[j - 1];
    entry.simBaseAction = candidate;
    entry.simulType = simulType;
    entry.NO = NO;
    entry.ballOwner = ballOwner;
    entry.valid = true;
    // Without this return the same candidate would go on to fill the following free slots too.
    return;
  }
}
}  // namespace

SimulatorSituation::SimulatorSituation()
    : bestActionMemoryNO(0), passMaxX(0), passMinX(0), dribbleMaxX(INITIAL_DRIBBLE_MAX_X),
      dribbleAreaSize(INITIAL_DRIBBLE_AREA_SIZE), amIAdvisor(false) {
  for (HearAdiseMemory& heard : hearAdiseMemory) heard.initialize();
  updateDribbleBaseValue();
  updateChangeAreaValue();
  updateAreaMaxSize();
}

int SimulatorSituation::updateDribbleBaseValue() {
  for (int i = 0; i < MAX_PLAYER_TYPES; i++) dribbleBaseValue[i] = DRIBBLE_BASE_VALUE[i];
  return 1;
}

int SimulatorSituation::updateChangeAreaValue() {
  // Cells beyond the known zones are filled with 0, but getChangeAreaValue tests against ZONES and
  // so does not hand them out.
  for (int from = 0; from < ZONE_TABLE_SIZE; from++)
    for (int to = 0; to < ZONE_TABLE_SIZE; to++)
      changeAreaValue[from][to] = from < ZONES && to < ZONES ? CHANGE_AREA_VALUE[from][to] : 0;
  return 1;
}

int SimulatorSituation::updateAreaMaxSize() {
  for (int i = 0; i < AREA_SIZE_BANDS; i++) areaMaxSize[i] = AREA_MAX_SIZE[i];
  return 1;
}

// THROUGH_PASS falls to the default and clears nothing: it shares its list with PASS, whose
// candidates must survive. The two back-pass kinds also share a list, and starting either one
// empties it for both.
int SimulatorSituation::initilaizeBestActionsMemory(SkillsType skillType) {
  switch (skillType) {
    case PASS:
      clearBest(bestActionsMemory);
      clearBest(bestPassActionsMemory);
      // Starting at opposite extremes lets the first gain replace both: gains of 4 and then -2
      // leave a maximum of 4 and a minimum of -2.
      passMaxX = -INFINIT;
      passMinX = INFINIT;
      return 1;
    case BACK_PASS:
    case BACK_T_PASS:
      clearBest(bestBackPassActionsMemory);
      return 1;
    case DRIBBLE:
      clearBest(bestDribbleActionsMemory);
      return 1;
    default:
      return 0;
  }
}

int SimulatorSituation::checkForPassMaxX(float diffX) {
  if (diffX > passMaxX) passMaxX = diffX;
  return 1;
}

int SimulatorSituation::checkForPassMinX(float diffX) {
  if (diffX < passMinX) passMinX = diffX;
  return 1;
}

int SimulatorSituation::checkForBestAction(SimBaseAction* simBaseAction, SimulType simulType,
                                           SkillsType skillType, int NO, int ballOwner) {
  switch (skillType) {
    case DRIBBLE:
      return checkForBestDribbleAction(simBaseAction, simulType, NO, ballOwner);
    case PASS:
    case THROUGH_PASS:
      return checkForBestPassAction(simBaseAction, simulType, NO, ballOwner);
    case BACK_PASS:
    case BACK_T_PASS:
      return checkForBestBackPassAction(simBaseAction, simulType, NO, ballOwner);
    default:
      return 0;
  }
}

// Returns 1 whether or not the candidate earned a place.
int SimulatorSituation::checkForBestPassAction(SimBaseAction* simBaseAction, SimulType simulType,
                                               int NO, int ballOwner) {
  offerBest(bestPassActionsMemory, simBaseAction, simulType, NO, ballOwner);
  return 1;
}

int SimulatorSituation::checkForBestBackPassAction(SimBaseAction* simBaseAction,
                                                   SimulType simulType, int NO, int ballOwner) {
  offerBest(bestBackPassActionsMemory, simBaseAction, simulType, NO, ballOwner);
  return 1;
}

int SimulatorSituation::checkForBestDribbleAction(SimBaseAction* simBaseAction,
                                                  SimulType simulType, int NO, int ballOwner) {
  offerBest(bestDribbleActionsMemory, simBaseAction, simulType, NO, ballOwner);
  return 1;
}

bool SimulatorSituation::checkAmIAdvisor(int myNO, int ballOwner, float dist) {
  amIAdvisor = false;
  if (ballOwner == myNO || !(dist < ADVISE_MAX_DIST)) return false;
  // Keeps the shift below within the range of player numbers; a negative shift count would be
  // undefined.
  if (ballOwner < 1 || ballOwner >= MAX_TEAM_AGENTS) return false;
  // Player 11 has bits 6 and 9 set, which is 576. For owner 9 the shift leaves 1 and the answer is
  // true; for owner 8 it leaves 2, whose lowest bit is 0. The answer is only returned, and
  // amIAdvisor stays false.
  return (advisableOwners(myNO) >> ballOwner) & 1;
}

float SimulatorSituation::getChangeAreaValue(int fromZone, int toZone) const {
  if (fromZone < 0 || fromZone >= ZONES || toZone < 0 || toZone >= ZONES)
    return NEUTRAL_CHANGE_AREA_VALUE;
  return changeAreaValue[fromZone][toZone];
}
