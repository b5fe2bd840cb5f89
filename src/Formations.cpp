#include "Formations.h"

int Formations::initialize(const char*, FormationType current, int) {
  currentFormation_ = current;
  return 1;
}

PlayerPost Formations::getPlayerType(int) const { return PT_ILLEGAL; }

AbsPosition Formations::getHomePositionForPlayerNO(int) { return AbsPosition(); }
