// The world of the defenders' decision tests: one of our numbers in play,
// facing +x with a high view, the ball seen now. The ball has been free for
// long, which keeps the defenders' points off their step-up and fall-back,
// so the points do not hang on where the player stands.
#ifndef KESTADUN_DEFENDERWORLD_H
#define KESTADUN_DEFENDERWORLD_H

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ConfigurationData.h"
#include "Decision.h"
#include "Formations.h"
#include "Situation.h"
#include "Utility.h"
#include "WorldModel.h"
#include "WorldState.h"

inline WorldState defenderWorld(int number, AbsCoordinates me, AbsCoordinates ball,
                                AbsCoordinates ballVel = AbsCoordinates(0, 0)) {
  WorldState w;
  w.cycle(100).ownCycle(40).playOn().offsideLine(48).number(number).self(me).body(0);
  w.ball(ball, ballVel).updated(SEE);
  situation.ballFreeCycles = 50;
  return w;
}

// A decision object is too big for the stack.
inline std::unique_ptr<Decision> newDecision() { return std::unique_ptr<Decision>(new Decision); }

// The point the post's chain computes for the world as it stands. With
// standThere the player is put on it first and it is taken again, since it
// hangs a little on where he stands; that he is then near it is checked.
inline AbsPosition defenderPoint(WorldState& w, bool wing, bool standThere) {
  auto point = [wing]() {
    if (formations.getFormation() == FT_INITIAL) formations.setFormation(FT_4231_DEFENSIVE);
    std::unique_ptr<Decision> d(new Decision);
    return wing ? d->getStrategicPositionForDefenderWing() : d->getStrategicPositionForDefenderSweeper();
  };
  AbsPosition at = point();
  if (!standThere) return at;
  w.self(at);
  at = point();
  EXPECT_LT(worldModel.getMyAbsPosition().dist(at), 1) << "premise: standing at the point";
  return at;
}

// The field direction of a kick or turn command.
inline float fieldDirection(const Command& c) {
  return dirNormalize(c.dir + worldModel.getMyBodyDir());
}

inline void expectSameCommand(const Command& a, const Command& b, const char* what) {
  EXPECT_EQ(a.action, b.action) << what;
  EXPECT_FLOAT_EQ(a.power, b.power) << what;
  EXPECT_FLOAT_EQ(a.dir, b.dir) << what;
}

// The way back from a point outside our defending third, run by the post's
// chain, against the same way back with and without watching the ball.
inline void expectWayBack(WorldState& w, bool wing, bool watching, const std::string& what) {
  const AbsPosition point = defenderPoint(w, wing, false);
  ASSERT_FALSE(configurationData.defendingThird.isWithin(point)) << point.x << "," << point.y;
  Command watched, unwatched;
  newDecision()->gotoStrategicPosition(point, watched, FAST, true, false);
  newDecision()->gotoStrategicPosition(point, unwatched, FAST, false, false);
  ASSERT_FALSE(watched.action == unwatched.action && watched.power == unwatched.power &&
               watched.dir == unwatched.dir)
      << "premise: watching the ball changes the way back";
  auto d = newDecision();
  if (wing)
    d->defenderWingDecisionForPlaying();
  else
    d->defenderSweeperDecisionForPlaying();
  ASSERT_EQ(d->skillType, GOTO_STRATEGIC_POSITION) << what;
  expectSameCommand(d->primaryCommand, watching ? watched : unwatched, what.c_str());
}

#endif
