#include "ActionValueInLoc.h"

namespace {
struct ZoneValues {
  float pass;
  float backPass;
  float throughPass;
  float dribble;
};

// By zone, LOC_1A to LOC_6: near our goal a back pass is worth nothing, near
// theirs the through pass is best.
const ZoneValues ZONE_VALUES[LOC_6 + 1] = {
    {1.0f, 0, 0.96f, 0.88f},         {1.0f, 0.85f, 0.96f, 0.92f},
    {1.0f, 0.88f, 0.92f, 0.96f},     {1.0f, 0.88f, 0.92f, 0.96f},
    {1.0f, 0.88f, 0.92f, 0.96f},     {1.0f, 0.88f, 0.92f, 0.96f},
    {1.0f, 0.88f, 0.92f, 0.96f},     {1.0f, 0.88f, 0.92f, 0.96f},
    {0.96f, 0.92f, 1.0f, 0.88f},     {0.96f, 0.92f, 1.0f, 0.88f},
    {0.96f, 0.88f, 1.0f, 0.92f},
};

const ZoneValues NEUTRAL_VALUES = {1, 1, 1, 1};
}  // namespace

int ActionValueInLoc::setActionValueInLoc(LocationType loc1, PlayerPost) {
  return setActionValueDefaultInLoc(loc1);
}

int ActionValueInLoc::setActionValueDefaultInLoc(LocationType loc1) {
  int zone = static_cast<int>(loc1);
  const ZoneValues& values = zone >= LOC_1A && zone <= LOC_6 ? ZONE_VALUES[zone] : NEUTRAL_VALUES;
  passValue = values.pass;
  backPassValue = values.backPass;
  throughPassValue = values.throughPass;
  dribbleValue = values.dribble;
  return 1;
}
