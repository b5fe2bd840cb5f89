// A world state for skill and decision tests, set up in a few lines:
//
//   WorldState w;
//   w.cycle(100).self({-10, 0}).body(0).ball({-9, 0}).opponent(3, {0, 5}).playOn();
//
// Constructing it resets every long-lived object, so no test sees another's
// leftovers: fresh belief, situation, parameter store and command output, the
// repository's formations file read into `formations` (current formation
// FT_INITIAL), our side left, the own player number 7 at the centre spot with
// full stamina and a high view quality (a test of the low-view rules sets
// VQ_LOW itself), the ball known at the centre spot at rest, and every other
// player forgotten until a test places him.
//
// Setters that describe one object (vel, body, seen, ...) apply to the object
// named last: self(), ball(), teammate() or opponent(). Confidence stamps are
// kept relative to the server cycle, so cycle() may come anywhere in the chain.
#ifndef KESTADUN_WORLDSTATE_H
#define KESTADUN_WORLDSTATE_H

#include "Types.h"

class DynamicObjects;

class WorldState {
 public:
  WorldState();

  // Clocks: the server cycle (the base of every confidence stamp and of the
  // command stamps) and the own cycle counter.
  WorldState& cycle(int serverCycle);
  WorldState& ownCycle(int time);
  WorldState& side(Side side);

  // The own record. self() makes it the object the setters below apply to;
  // number() also becomes the player the formation is asked about.
  WorldState& self(AbsCoordinates position);
  WorldState& number(int uniformNO);
  WorldState& goalie();  // we are our side's goalkeeper
  WorldState& neck(float angle);  // head direction = body + angle
  WorldState& stamina(float stamina, float effort = 1, float recovery = 1);
  // The own heterogeneous type, copied into the server parameters as a
  // change_player_type message does.
  WorldState& playerType(int type);

  WorldState& ball(AbsCoordinates position, AbsCoordinates velocity = AbsCoordinates(0, 0));
  WorldState& teammate(int no, AbsCoordinates position);
  WorldState& opponent(int no, AbsCoordinates position);
  WorldState& theirGoalie(int no);

  // The object named last.
  WorldState& at(AbsCoordinates position);
  WorldState& vel(AbsCoordinates velocity);
  WorldState& body(float dir);  // the own record or a player
  // Seen `cyclesAgo` cycles before the current server cycle (0: this cycle).
  WorldState& seen(int cyclesAgo);
  WorldState& forgotten();
  // How a player was last updated and the see detail (0 not seen in the
  // current see, 1 direction only, 2 distance too, 3 with velocity, 4 pointing).
  WorldState& updated(UpdateType kind, char seeDetail = 3);
  WorldState& type(int playerType);  // a teammate's or opponent's type
  // A teammate or opponent whose tackle was seen `cyclesAgo` cycles before
  // the current server cycle.
  WorldState& tackled(int cyclesAgo);

  WorldState& playMode(PlayMode mode);  // also folds the game state
  WorldState& playOn() { return playMode(PM_PLAY_ON); }
  WorldState& formation(FormationType type);
  // The opponents' offside line at x, seen this cycle (getOffSideX answers a
  // margin short of it).
  WorldState& offsideLine(float x);

 private:
  DynamicObjects* current_;
  float neck_ = 0;

  void refreshRelative();
  void restamp(int delta);
};

// The ball last seen `dist` away while a teammate's message has since moved
// the believed ball: only the stored relative distance changes, and the
// ball counts as heard.
void ballLastSeenAt(float dist);

#endif
