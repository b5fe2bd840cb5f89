// The decision state carried from one cycle to the next.
#ifndef KESTADUN_MEMORY_H
#define KESTADUN_MEMORY_H

#include "Types.h"

class DribbleMemory {
 public:
  int dribbleDuration = 0;  // -1, -2, ... over consecutive dribble cycles
  float holdBallDuration = 0;
  DribbleType lastDribbleType = DT_EMPTY;
  DribbleType dribbleType = DT_EMPTY;
};

class Memory : public DribbleMemory {
 public:
  // The situation fills this in; the memory's own does nothing.
  virtual void initializeDuringMatch(GameState, bool) {}

  // A new cycle: this cycle's skill becomes the last one and the heard
  // interception is dropped.
  int updateSkillsMemory();

  SkillsType lastSkillBeIntercept = ETC_SKILLS;  // last skill other than INTERCEPT
  SkillsType skillType = ETC_SKILLS;             // this cycle's, until a decision sets it
  SkillsType lastSkillType = ETC_SKILLS;
  PlayerTeam lastBallControllerTeam = TEAMMATE_TEAM;
  PlayerTeam ballControllerTeam = TEAMMATE_TEAM;
  bool haveIBeenBallController = false;
  int haveIBeenBallControllerTime = 0;
  bool haveBeenBallFree = false;
  AbsPosition mySPPosition;
  int lastBallControllerPlayer = 0;
  AbsPosition prevBallPos;
  AbsVelocity prevBallVel;
  int prevBallVelAge = 0;  // cycles since that velocity was seen
  Command prevCommand;
  int myPlayerType = 0;
  bool isCollision = false;
  float dribbleAngle = 0;
  bool inStateDanger = false;
  int nearestOpponentToMe = 0;
  float distNearestOpponentToMe = 0;
  InterceptionInfo hearInf;  // an interception heard from a teammate
  int hearInfNO = 0;
  int hearInfDisableNO = 0;
  bool hearRace = false;
  int validHearInfNO = 0;
  int hearBallController = 0;
  int sayNO = 0;
};

#endif
