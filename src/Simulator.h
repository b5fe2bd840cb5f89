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
};

#endif
