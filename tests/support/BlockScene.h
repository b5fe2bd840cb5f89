// Block scenes shared by the block's run and re-planning tests.
#ifndef KESTADUN_BLOCKSCENE_H
#define KESTADUN_BLOCKSCENE_H

#include "Block.h"
#include "WorldState.h"

// The opponent the scenes block.
const int BLOCKED_OPP = 3;

// Opponent BLOCKED_OPP holds a ball at rest 0.3 m ahead of him at P; his body
// is seen only when bodyKnown.
WorldState& blockedHolder(WorldState& w, AbsCoordinates P, bool bodyKnown = false, float body = 0);

// In play at cycle 100, our sweeper (number 3) at `me` facing `body` blocks
// opponent BLOCKED_OPP, who holds the ball at P with his body unknown.
void sweeperBlocksHolder(WorldState& w, Block& b, AbsCoordinates me, float body, AbsCoordinates P);

// A sweeper stands on the straight-back ray of a holder at (-20, 0), 10 m
// behind him and facing our goal; the plan made last cycle, with its point
// (-25, 0) behind him, still fits.
void steadyPlan(WorldState& w, Block& b);

#endif
