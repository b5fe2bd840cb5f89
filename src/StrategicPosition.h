// The search for a free point to receive a pass. It works on the pass
// features of its Pass base, so a search overwrites the decision's own.
#ifndef KESTADUN_STRATEGIC_POSITION_H
#define KESTADUN_STRATEGIC_POSITION_H

#include "SmartSkills.h"
#include "Types.h"

class StrategicPosition : public Pass {
 public:
  StrategicPosition() {}
};

#endif
