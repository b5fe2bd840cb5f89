#include "BlockScene.h"

WorldState& blockedHolder(WorldState& w, AbsCoordinates P, bool bodyKnown, float body) {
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
