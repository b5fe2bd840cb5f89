// Builds see datagrams as the server would send them to a player standing at
// a known pose: flags and goals with the server's distance quantisation and
// whole-degree directions, the view cone of the view width, nameless flags
// close behind, and the field lines the head direction crosses.
#ifndef KESTADUN_SEE_GENERATOR_H
#define KESTADUN_SEE_GENERATOR_H

#include <string>

#include "Types.h"

struct SeenPose {
  double x;
  double y;
  double head;  // degrees, in the player's own-side frame
};

struct SeeOptions {
  Side side = SIDE_LEFT;
  ViewWidth width = VW_NORMAL;
  ViewQuality quality = VQ_HIGH;
  int cycle = 1;
};

// The server's rule for a landmark's distance: the logarithm rounded to
// 0.01, then the distance to 0.1.
double quantiseFlagDistance(double d);

// The see text for the pose; pose is in the own-side frame of options.side.
std::string makeSee(const SeenPose& pose, const SeeOptions& options);

// How many named flags and goals makeSee puts into that see.
int namedFlagsSeen(const SeenPose& pose, const SeeOptions& options);

#endif
