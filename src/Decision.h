// The single decision object, run by the decision gate at most once a cycle:
// it sets up the cycle, runs the role decision of the player's post and
// closes the cycle (commands queued, datagram sent, memory stored).
#ifndef KESTADUN_DECISION_H
#define KESTADUN_DECISION_H

#include "Types.h"

class Decision {
 public:
  Decision();
  int run();
  int initializeDecision();
  int endOfDecision();
  int sendData();

  Command primaryCommand;
  SkillsType skillType = ETC_SKILLS;
  int passReceiverPlayerNO = 0;

 private:
  void setAdvisor();
  void saveDataInToMemory();
};

#endif
