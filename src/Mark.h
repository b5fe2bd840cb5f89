// Man marking of the opponent a decision chose.
#ifndef KESTADUN_MARK_H
#define KESTADUN_MARK_H

#include "BasicSkills.h"
#include "Types.h"

class Mark : public virtual BasicSkills {
 public:
  Mark();
};

#endif
