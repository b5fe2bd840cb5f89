// The command output. Placeholder until commands are queued and sent.
#ifndef KESTADUN_ACTIONHANDLE_H
#define KESTADUN_ACTIONHANDLE_H

#include "Types.h"

class ActionHandle {
 public:
  ActionHandle() {}
  int setActionValid(Actions kind);
  bool isActionValid(Actions kind) const;
  float dashRate(float effort);
  float turnRate(float speed);
  float kickRate(float ballDir, float ballDist, float effort);

 private:
  bool valid_[EMPTY + 1] = {false};
};

extern ActionHandle actionHandle;

#endif
