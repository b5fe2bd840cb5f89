// Shared steps of the role decision tests: a player in play with a clear
// view, a fresh decision object and the comparison of two commands.
#ifndef KESTADUN_DECISIONSCENE_H
#define KESTADUN_DECISIONSCENE_H

#include <memory>
#include <string>

#include "Decision.h"
#include "WorldState.h"

// Play on at server cycle 100, number `number` at `me` facing 0, the ball at
// `ball`, the view of high quality.
WorldState playingWorld(int number, AbsCoordinates me, AbsCoordinates ball);

// On the heap: the object is large.
std::unique_ptr<Decision> freshDecision();

// The kind and both values of the commands agree.
void expectSameCommand(const Command& got, const Command& want, const std::string& what);

#endif
