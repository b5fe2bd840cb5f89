// A with-ball situation for the forward posts' zone decisions: a world in
// play with the ball 0.5 m ahead of me, and a decision whose steps run no
// simulation, so each test sets the dribble plan and the remembered best
// actions the steps read:
//
//   WithBallScene s(7, {-30, 0});
//   s.plan(DT_OVER_3_CYCLES).pass(0, 10, 0.8f, {-20, 5});
//   s.d->attackerWingLocation1DecisionWithBall();
//
// Their goal is out of view and their goalkeeper unknown, so the shot test
// fails unless a test changes that; their offside line lies far up.
#ifndef KESTADUN_WITHBALLSCENE_H
#define KESTADUN_WITHBALLSCENE_H

#include <memory>

#include "Contact.h"
#include "Decision.h"
#include "Situation.h"
#include "WorldState.h"

class WithBallScene {
 public:
  static const int NOW = 100;
  // The planned dribble's command, told apart from every other command.
  static Command dribbleMarker() {
    Command c;
    c.action = DID_DASH;
    c.power = 77;
    return c;
  }
  static void goalSeenAgo(int cycles) {
    for (auto& row : contact.stateMatrix_)
      for (int& cell : row) cell = NOW - cycles;
  }

  WithBallScene(int number, AbsCoordinates me, float body = 0) {
    w.cycle(NOW).ownCycle(20).playOn().offsideLine(50).number(number);
    w.self(me).body(body).ball(AbsCoordinates(me.x + 0.5, me.y));
    goalSeenAgo(10);
    situation.holdBallDuration = MIN_INFINITY;
    situation.dribbleDuration = MIN_INFINITY;
    d.reset(new Decision);
    d->simulateSteps = false;
    d->dribbleValue = false;
    d->dribbleType_ = DT_EMPTY;
    d->command_ = dribbleMarker();
  }

  WithBallScene& plan(DribbleType type) {
    d->dribbleValue = true;
    d->dribbleType_ = type;
    return *this;
  }
  WithBallScene& hold(float duration) {
    situation.holdBallDuration = duration;
    return *this;
  }
  // Slot 0 or 1 of the passes, with the receiver's number.
  WithBallScene& pass(int slot, int NO, float baseValue, AbsCoordinates target,
                      SkillsType kind = PASS) {
    remember(situation.bestPassActionsMemory[slot], passes[slot], NO, baseValue, target, kind);
    return *this;
  }
  WithBallScene& back(float baseValue, AbsCoordinates target) {
    remember(situation.bestBackPassActionsMemory[0], backPass, 4, baseValue, target, BACK_PASS);
    return *this;
  }

  bool dribbled() const {
    return d->primaryCommand.action == DID_DASH && d->primaryCommand.power == 77;
  }

  WorldState w;
  std::unique_ptr<Decision> d;
  SimBaseAction passes[2], backPass;

 private:
  static void remember(BestActionMemory& m, SimBaseAction& a, int NO, float baseValue,
                       AbsCoordinates target, SkillsType kind) {
    a.skillType = kind;
    a.value = a.baseValue = baseValue;
    a.absPos = AbsPosition(target);
    m.simBaseAction = &a;
    m.NO = NO;
    m.valid = true;
  }
};

#endif
