#include "Block.h"

Block::Block() {}
