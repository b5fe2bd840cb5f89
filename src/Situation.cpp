#include "Situation.h"
