// The pass, back-pass, through-pass and dribble values of the field zone the
// ball owner stands in.
#ifndef KESTADUN_ACTIONVALUEINLOC_H
#define KESTADUN_ACTIONVALUEINLOC_H

#include "Types.h"

class ActionValueInLoc {
 public:
  // Every post uses the same table.
  int setActionValueInLoc(LocationType loc1, PlayerPost pt);
  // A zone without values of its own (a point in no zone) gets 1 for all four.
  int setActionValueDefaultInLoc(LocationType loc1);

  float passValue = {};
  float backPassValue = {};
  float throughPassValue = {};
  float dribbleValue = {};
};

#endif
