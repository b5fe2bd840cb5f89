// The single decision object, run by the decision gate at most once a cycle.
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
};

#endif
