// What-if predictions of the players and the ball. The operations are members
// of the records and of WorldModel (declared in WorldModel.h); they work on
// copies and never change the belief.
#ifndef KESTADUN_PREDICTWORLDMODEL_H
#define KESTADUN_PREDICTWORLDMODEL_H

#include "WorldModel.h"

// The ball coasting `cycles` cycles from `position` in closed form; `velocity`
// is the start velocity and receives the end velocity.
AbsPosition coastBall(AbsPosition position, AbsVelocity* velocity, int cycles);

#endif
