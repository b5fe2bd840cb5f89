// The single decision object, run by the decision gate at most once a cycle:
// it sets up the cycle, runs the role decision of the player's post and
// closes the cycle (commands queued, datagram sent, memory stored).
#ifndef KESTADUN_DECISION_H
#define KESTADUN_DECISION_H

#include "Block.h"
#include "Mark.h"
#include "Simulator.h"
#include "StrategicPosition.h"
#include "Types.h"

// Every skill a decision uses is a member of one of the bases, so a decision
// calls a skill on itself; the interception planner's command and the table
// binding live in the Intercept part of the simulator.
class Decision : public Mark, public Block, public StrategicPosition, public Simulator {
 public:
  Decision();

  // The cycle frame: set-up, the role decision of the post, close.
  int run();
  int initializeDecision();
  void initializeSendData();
  int setNearestOppToMe();
  void checkRaceIntercept();
  void setAdvisor();
  // The advisor tests before the team talk's choice of the owner's advisor.
  bool mayAdvise() const;
  void expireReceiverPassFlag();
  void updateSeeBallInPlayStop();
  int endOfDecision();
  int sendData();
  void saveDataInToMemory();
  int logPreDecisionInfo();
  void formationDecision();
  int playModeTest();
  // Runs the role decision of the post the current formation gives my
  // number and returns that post (PT_ILLEGAL for the fallback decision).
  PlayerPost runRoleDecision();
  // Interception records by uniform number; a number outside 1..11 reads the
  // empty slot 0.
  const InterceptionInfo& mateInf(int no) const;
  const InterceptionInfo& oppInf(int no) const;

  // Role decisions, one per post, and the fallback for a number without one.
  int goalieDecision();
  void defenderSweeperDecision();
  void defenderWingDecision();
  void midFielderCenterDecision();
  void midFielderWingDecision();
  void attackerWingDecision();
  void attackerDecision();
  void decisionForAll();

  // Intercept, stay and block verdicts of the cycle set-up, and the parts of
  // the field each number or post guards.
  int analyseInterceptAndBlockMode();
  int analyseInterceptModeForAll();
  int analyseInterceptModeForDeffender();
  int analyseBlockModeForDeffender();
  int analyseInterceptModeForMidFielder();
  bool isPointInMyEffectiveArea(AbsPosition point);
  bool isPointInEffectiveAreaSweeper(AbsPosition point);
  bool isPointInEffectiveAreaWing2(AbsPosition point);
  bool isPointInEffectiveAreaWing3(AbsPosition point);
  bool isPointInEffectiveAreaWing6(AbsPosition point);
  bool isPointInEffectiveAreaWing7(AbsPosition point);
  bool isPointInEffectiveAreaWing8(AbsPosition point);
  bool isPointInEffectiveAreaWing9(AbsPosition point);
  bool isPointInEffectiveAreaCenter(AbsPosition point);

  // The goalkeeper's share of the verdicts and its memory reset.
  void analyseInterceptModeForGoalie();
  void analyseBlockModeForGoalie();
  bool isPointInEffectiveAreaGoalKeeper(AbsPosition point);
  void setGoalieMemory();

  // Own set pieces: whether I take the kick.
  int analyseInterceptAndPosModeForMyPlaceKick();

  // State of the frame and the verdicts; uniform-number arrays have slot 0
  // unused.
  float passConfForPlayers[MAX_TEAM_AGENTS] = {};
  float throughPassConfForPlayers[MAX_TEAM_AGENTS] = {};
  int passReceiverPlayerNO = 0;
  float passReceiverPlayerProb = 0;
  int numOfMoveForGoalie_ = 0;
  short catchTime_ = 0;  // server cycle of the goalkeeper's last catch
  float goalieDistFromGoal_ = 0;
  int opponentNO_ = 0;  // the goalkeeper's dangerous opponent, -1 for none
  bool interceptFlag = false;
  bool stayForBallFlag = false;
  bool positioning = false;
  bool blockFlag = false;
  Command primaryCommand;  // the cycle's command; Intercept::primaryCommand is the planner's
  SkillsType skillType = ETC_SKILLS;
  int countOfWait = 0;
  int countOfWaitForFindPassReciver = 0;
};

#endif
