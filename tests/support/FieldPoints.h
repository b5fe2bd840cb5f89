// Points for skill tests, given the way a situation is described.
#ifndef KESTADUN_FIELD_POINTS_H
#define KESTADUN_FIELD_POINTS_H

#include <cmath>

#include "Geometry.h"

// The point `dist` away from `from` in the field direction `deg` degrees.
inline AbsPosition polarPoint(AbsCoordinates from, float dist, float deg) {
  double r = deg * M_PI / 180;
  return AbsPosition(AbsCoordinates(static_cast<float>(from.x + dist * std::cos(r)),
                                    static_cast<float>(from.y + dist * std::sin(r))));
}

#endif
