// The side's formations. Placeholder until the formations file is read.
#ifndef KESTADUN_FORMATIONS_H
#define KESTADUN_FORMATIONS_H

#include "Types.h"

class Formations {
 public:
  Formations() {}
  int initialize(const char* file, FormationType current, int playerNO);
  PlayerPost getPlayerType(int k) const;
  FormationType getFormation() const { return currentFormation_; }
  AbsPosition getHomePositionForPlayerNO(int playerNO);

 private:
  FormationType currentFormation_ = FT_INITIAL;
};

extern Formations formations;

#endif
