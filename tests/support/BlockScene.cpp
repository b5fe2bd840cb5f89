/*
 * Builds worlds around an opponent on the ball: both scenes set our player first, then place ball
 * and holder through blockedHolder, then write the block's own fields.
 */
#include "BlockScene.h"

WorldState& blockedHolder(WorldState& w, AbsCoordinates P, bool bodyKnown, float body) {
  // For P at (-20, 0) the ball lies at (-19.7, 0).
  w.ball(AbsCoordinates(static_cast<float>(P.x + 0.3), static_cast<float>(P.y)));
  w.opponent(BLOCKED_OPP, P).body(body);
  if (!bodyKnown) w.updated(SEE, 2);
  return w;
}

void sweeperBlocksHolder(WorldState& w, Block& b, AbsCoordinates me, float body, AbsCoordinates P) {
  w.cycle(100).number(3).self(me).body(body).playOn();
  blockedHolder(w, P);
  b.blockOppNO_ = BLOCKED_OPP;
}

void steadyPlan(WorldState& w, Block& b) {
  w.cycle(100).number(3).self({-30, 0}).body(180).playOn();
  blockedHolder(w, {-20, 0});
  b.blockOppNO_ = BLOCKED_OPP;
  b.oppNoUpdateType_ = SEE;
  b.ballWithOpponent_ = true;
  // Has to stay one below the 100 set above for the plan to be last cycle's.
  b.whenUpdate_ = 99;
  b.blockRay_ = Ray(AbsPosition(AbsCoordinates(-20, 0)), 180.0f);
  b.blockPoint_ = AbsPosition(AbsCoordinates(-25, 0));
  b.lastImportantPoint_ = AbsPosition(AbsCoordinates(-20, 0));
  b.lastOppBody_ = INFINIT;
}
