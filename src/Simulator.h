// The action simulator and the dribble path planner it rests on: candidate
// passes, through passes, back passes and dribbles rated each cycle.
#ifndef KESTADUN_SIMULATOR_H
#define KESTADUN_SIMULATOR_H

#include "SmartSkills.h"
#include "Types.h"

class DribbleSimulator : public Dribble {
 public:
  DribbleSimulator();
};

class Simulator : public DribbleSimulator {
 public:
  Simulator();
  // Rates the candidates of one kind into the situation's best-action
  // memories; exec plays the remembered best of a kind into the command.
  int run(SimulType simulType, SkillsType skillType, int NO, int ballOwnerNO);
  int exec(Command& command, SkillsType skillType);
};

#endif
