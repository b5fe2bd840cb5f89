#include "Mark.h"

Mark::Mark() {}
