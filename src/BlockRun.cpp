#include "Block.h"

// The block declines until the run with its re-planning lands here.
bool Block::run(char /*oppNO*/, Command& /*command*/, AbsPosition /*strategicPos*/) { return false; }

bool Block::runSeisBall(char /*oppNO*/, Command& /*primaryCommand*/) { return false; }

bool Block::runSeisBallGoalie(char /*oppNO*/, Command& /*primaryCommand*/) { return false; }
