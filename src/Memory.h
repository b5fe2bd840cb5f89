// The decision state carried from one cycle to the next.
#ifndef KESTADUN_MEMORY_H
#define KESTADUN_MEMORY_H

#include "Types.h"

class DribbleMemory {
 public:
  int dribbleDuration = {};  // -1, -2, ... over consecutive dribble cycles
  float holdBallDuration = {};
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
  int haveIBeenBallControllerTime = {};
  bool haveBeenBallFree = false;
  AbsPosition mySPPosition;
  int lastBallControllerPlayer = {};
  AbsPosition prevBallPos;
  AbsVelocity prevBallVel;
  int prevBallVelAge = {};  // cycles since that velocity was seen
  Command prevCommand;
  int myPlayerType = {};
  bool isCollision = false;
  float dribbleAngle = {};
  bool inStateDanger = false;
  int nearestOpponentToMe = {};
  float distNearestOpponentToMe = {};
  InterceptionInfo hearInf;  // an interception heard from a teammate
  int hearInfNO = {};
  int hearInfDisableNO = {};
  bool hearRace = false;
  int validHearInfNO = {};
  int hearBallController = {};
  int sayNO = {};
};

#endif
