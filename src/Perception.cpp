#include "Perception.h"
