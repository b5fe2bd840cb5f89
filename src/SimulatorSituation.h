// What the action simulator keeps between its steps: the best candidates of
// each kind, the value tables of its rules and the extremes of pass gains.
#ifndef KESTADUN_SIMULATORSITUATION_H
#define KESTADUN_SIMULATORSITUATION_H

#include "Types.h"

// One remembered candidate. It points at the simulator's own candidate, so it
// means something only until the simulator rebuilds its candidates.
struct BestActionMemory {
  SimBaseAction* simBaseAction = nullptr;
  SimulType simulType = ETC_SIM;
  int NO = {};         // the receiver of a pass, the ball owner of a dribble
  int ballOwner = {};
  bool valid = false;
};

class SimulatorSituation {
 public:
  SimulatorSituation();

  int initilaizeBestActionsMemory(SkillsType skillType);
  int checkForPassMaxX(float diffX);
  int checkForPassMinX(float diffX);
  // Offers a candidate to the memory of its kind; other kinds are ignored.
  int checkForBestAction(SimBaseAction* simBaseAction, SimulType simulType, SkillsType skillType,
                         int NO, int ballOwner);
  int checkForBestPassAction(SimBaseAction* simBaseAction, SimulType simulType, int NO,
                             int ballOwner);
  int checkForBestBackPassAction(SimBaseAction* simBaseAction, SimulType simulType, int NO,
                                 int ballOwner);
  int checkForBestDribbleAction(SimBaseAction* simBaseAction, SimulType simulType, int NO,
                                int ballOwner);
  // Whether player myNO may advise ballOwner at that distance; clears amIAdvisor.
  bool checkAmIAdvisor(int myNO, int ballOwner, float dist);
  // The value of moving the ball between two zones; a zone outside the table
  // (a point in no zone) neither helps nor hurts.
  float getChangeAreaValue(int fromZone, int toZone) const;

  int bestActionMemoryNO;
  float dribbleBaseValue[MAX_PLAYER_TYPES];
  float changeAreaValue[ZONE_TABLE_SIZE][ZONE_TABLE_SIZE];
  float areaMaxSize[AREA_SIZE_BANDS];
  float passMaxX;
  float passMinX;
  float dribbleMaxX;
  int dribbleAreaSize;
  BestActionMemory bestActionsMemory[BEST_ACTIONS_KEPT];
  BestActionMemory bestPassActionsMemory[BEST_ACTIONS_KEPT];
  BestActionMemory bestBackPassActionsMemory[BEST_ACTIONS_KEPT];
  BestActionMemory bestDribbleActionsMemory[BEST_ACTIONS_KEPT];
  HearAdiseMemory hearAdiseMemory[BEST_ACTIONS_KEPT];
  bool amIAdvisor;

 private:
  int updateDribbleBaseValue();
  int updateChangeAreaValue();
  int updateAreaMaxSize();
};

#endif
