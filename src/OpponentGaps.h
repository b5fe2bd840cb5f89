// Questions about the opponents around a position that the kick and pass
// choices ask: where the widest gap between them lies and whether one stands
// on the line of a pass. They read the world model and keep no state.
#ifndef KESTADUN_OPPONENT_GAPS_H
#define KESTADUN_OPPONENT_GAPS_H

#include "Geometry.h"

// The field direction, seen from basicPosition, of the middle of the widest
// opponent-free gap within [angleMin, angleMax]; the gap's width goes to
// *angLargest. Only opponents nearer than desiredDistanceance count, and
// near their goal the gap is sought on the far side of their goalkeeper.
float getDirectionOfWidestAngleBetweenOpponent(AbsPosition basicPosition, float angleMin,
                                               float angleMax, float desiredDistanceance,
                                               float* angLargest);

// Whether an opponent stands within a metre of the pass from the ball to
// endPoint, between its ends.
bool isOpponentOnThroughPassLine(AbsPosition endPoint);

// The plain pass is not held back by opponents on its line: always false.
bool isOpponentOnPassLine(AbsPosition endPoint);

#endif
