// What the with-ball steps read, set as a simulation would leave it: the
// simulator's best passes and back pass, and a dribble plan whose command
// differs from every kick the steps make. Also the commands the steps should
// write, made by a fresh decision object.
#ifndef KESTADUN_WITHBALLSETUP_H
#define KESTADUN_WITHBALLSETUP_H

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "Decision.h"
#include "Includes.h"
#include "Situation.h"
#include "WorldModel.h"
#include "WorldState.h"

namespace withball {

inline Command plannedDash() {
  Command c;
  c.action = DID_DASH;
  c.power = 77;
  c.dir = 0;
  return c;
}

inline void plan(Decision& d, bool value, DribbleType type) {
  d.dribbleValue = value;
  d.dribbleType_ = type;
  d.command_ = plannedDash();
}

// The memories point into this record, so it must outlive the steps' run.
struct Slots {
  SimBaseAction pass[2], back;

  void setPass(int k, SkillsType kind, int NO, AbsCoordinates target, float base) {
    fill(pass[k], situation.bestPassActionsMemory[k], kind, NO, target, base);
  }
  void setBack(SkillsType kind, int NO, AbsCoordinates target, float base) {
    fill(back, situation.bestBackPassActionsMemory[0], kind, NO, target, base);
  }

 private:
  static void fill(SimBaseAction& action, BestActionMemory& memory, SkillsType kind, int NO,
                   AbsCoordinates target, float base) {
    action.skillType = kind;
    action.absPos = AbsPosition(target);
    action.baseValue = base;
    action.value = 0;  // the steps judge the base value only
    memory.simBaseAction = &action;
    memory.NO = NO;
    memory.valid = true;
  }
};

// A decision whose steps play on the memories and the plan as they stand.
inline std::unique_ptr<Decision> onMemories() {
  std::unique_ptr<Decision> d(new Decision);
  d->simulateSteps = false;
  return d;
}

inline bool same(const Command& a, const Command& b) {
  return a.action == b.action && std::fabs(a.power - b.power) < 1e-4f &&
         std::fabs(a.dir - b.dir) < 1e-3f;
}

inline Command passKick(AbsCoordinates target, float speed) {
  std::unique_ptr<Decision> oracle(new Decision);
  Command c;
  oracle->kickForPass(AbsPosition(target), speed, c);
  return c;
}

// A zone decision's case: where I stand and face, what the simulator and the
// dribble plan hold, what else the world has, and what the zone should play.
// The best pass goes to teammate 9 at me + (8, 4), the back pass to teammate 6
// at me + (-6, 5); their opponents' line is far up unless a case moves it.
// FULL_KICK: a kick at full power, a clear's, a shot's or a long pass's.
enum Outcome { PLANNED, PASSED, BACK_PASSED, FULL_KICK, OTHER };
const float NONE = -1;  // no such action in the memory

struct ZoneCase {
  const char* what;
  AbsCoordinates me;
  float body;
  float pass, back;   // base values, NONE for none
  DribbleType plan;   // DT_EMPTY: no dribble planned
  float hold;         // the hold counter
  int duration;       // the dribble counter
  SkillsType lastBeIntercept;
  void (*extra)(WorldState&);  // may be null
  SkillsType skill;
  Outcome outcome;
};

inline AbsCoordinates passTarget(AbsCoordinates me) { return me + AbsCoordinates(8, 4); }
inline AbsCoordinates backTarget(AbsCoordinates me) { return me + AbsCoordinates(-6, 5); }

inline Outcome outcomeOf(const Command& c, AbsCoordinates me) {
  if (same(c, plannedDash())) return PLANNED;
  if (same(c, passKick(passTarget(me), FAST_PASS))) return PASSED;
  if (same(c, passKick(backTarget(me), NORMAL_PASS))) return BACK_PASSED;
  if (c.action == DID_KICK && c.power == 100) return FULL_KICK;
  return OTHER;
}

// Runs the zone decision on the case's memories, kept in slots, and returns
// the decision.
inline std::unique_ptr<Decision> runZone(const ZoneCase& c, void (Decision::*zone)(),
                                         Slots& slots) {
  WorldState w;
  w.cycle(300).playOn().number(8).offsideLine(50);
  w.self(c.me).body(c.body).ball(c.me + AbsCoordinates(0.5f, 0));
  w.teammate(9, passTarget(c.me)).teammate(6, backTarget(c.me));
  if (c.extra) c.extra(w);
  situation.holdBallDuration = c.hold;
  situation.dribbleDuration = c.duration;
  situation.lastSkillBeIntercept = c.lastBeIntercept;
  situation.bestPassActionsMemory[0].valid = false;
  situation.bestPassActionsMemory[1].valid = false;
  situation.bestBackPassActionsMemory[0].valid = false;
  if (c.pass != NONE) slots.setPass(0, PASS, 9, passTarget(c.me), c.pass);
  if (c.back != NONE) slots.setBack(BACK_PASS, 6, backTarget(c.me), c.back);
  std::unique_ptr<Decision> d = onMemories();
  plan(*d, c.plan != DT_EMPTY, c.plan == DT_EMPTY ? DT_OVER_3_CYCLES : c.plan);
  (d.get()->*zone)();
  return d;
}

template <size_t N>
void expectZoneCases(const ZoneCase (&cases)[N], void (Decision::*zone)()) {
  for (const ZoneCase& c : cases) {
    Slots slots;
    std::unique_ptr<Decision> d = runZone(c, zone, slots);
    EXPECT_EQ(d->skillType, c.skill) << c.what;
    EXPECT_EQ(outcomeOf(d->primaryCommand, c.me), c.outcome) << c.what;
  }
}

// The zone decision's command in the case, against the expected one.
inline void expectZoneCommand(const ZoneCase& c, void (Decision::*zone)(), const Command& expected) {
  Slots slots;
  std::unique_ptr<Decision> d = runZone(c, zone, slots);
  EXPECT_TRUE(same(d->primaryCommand, expected)) << c.what;
}

// Extras: an opponent 2.5 m ahead of me, which shuts the straight dribble's
// small and normal areas but not the very small one; an opponent 1.5 m to my
// side; their goalkeeper 5, 6 m or just over 5 m ahead of the ball.
inline void blockAhead(WorldState& w) {
  w.opponent(4, worldModel.getMyAbsPosition() + AbsCoordinates(2.5f, 0));
}
inline void besideMe(WorldState& w) {
  w.opponent(4, worldModel.getMyAbsPosition() + AbsCoordinates(0, 1.5f));
}
inline void goalieAt(WorldState& w, float ahead) {
  w.opponent(1, worldModel.getObjectsAbsPosition(BALL, 0) + AbsCoordinates(ahead, 0)).theirGoalie(1);
}
inline void goalie5(WorldState& w) { goalieAt(w, 5); }
inline void goalie6(WorldState& w) { goalieAt(w, 6); }
inline void blockGoalie5(WorldState& w) { blockAhead(w), goalie5(w); }
inline void blockGoalie6(WorldState& w) { blockAhead(w), goalie6(w); }

}  // namespace withball

#endif
