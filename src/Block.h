// Blocking the opponent who has or is about to get the ball: the plan kept
// between cycles, the block point and the run to it.
#ifndef KESTADUN_BLOCK_H
#define KESTADUN_BLOCK_H

#include "BasicSkills.h"
#include "Types.h"

class Block : public virtual BasicSkills {
 public:
  Block();
};

#endif
