// The single decision object, run by the decision gate at most once a cycle:
// it sets up the cycle, runs the role decision of the player's post and
// closes the cycle (commands queued, datagram sent, memory stored).
#ifndef KESTADUN_DECISION_H
#define KESTADUN_DECISION_H

#include "SmartSkills.h"
#include "Types.h"

// The decision object is the interception skill too (its planner's
// command and the table binding live in the Intercept base).
class Decision : public Intercept {
 public:
  Decision();
  int run();
  int initializeDecision();
  int endOfDecision();
  int sendData();

  Command primaryCommand;  // the cycle's command; Intercept::primaryCommand is the planner's
  SkillsType skillType = ETC_SKILLS;
  int passReceiverPlayerNO = 0;

 private:
  void setAdvisor();
  void saveDataInToMemory();
};

#endif
