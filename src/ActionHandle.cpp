#include "ActionHandle.h"
