#include "ActionHandle.h"

int ActionHandle::setActionValid(Actions kind) {
  valid_[kind] = true;
  return 1;
}
bool ActionHandle::isActionValid(Actions kind) const { return valid_[kind]; }
float ActionHandle::dashRate(float) { return 0; }
float ActionHandle::turnRate(float) { return 0; }
float ActionHandle::kickRate(float, float, float) { return 0; }
