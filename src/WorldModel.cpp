#include "WorldModel.h"
