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
//
// Below the scene: tables of zone cases on it (WithBallCase, ZoneCase), and
// the same pieces (onMemories, plan, Slots) for a test that builds its world
// itself.
#ifndef KESTADUN_WITHBALLSCENE_H
#define KESTADUN_WITHBALLSCENE_H

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "ActionHandle.h"
#include "Contact.h"
#include "Decision.h"
#include "Includes.h"
#include "OpponentGaps.h"
#include "Situation.h"
#include "Utility.h"
#include "WorldModel.h"
#include "WorldState.h"

namespace with_ball {

// The planned dribble's command, told apart from every kick the steps make.
inline Command plannedDash() {
  Command c;
  c.action = DID_DASH;
  c.power = 77;
  c.dir = 0;
  return c;
}

// A decision whose steps play on the memories and the plan as they stand.
inline std::unique_ptr<Decision> onMemories() {
  std::unique_ptr<Decision> d(new Decision);
  d->simulateSteps = false;
  return d;
}

inline void plan(Decision& d, bool value, DribbleType type) {
  d.dribbleValue = value;
  d.dribbleType_ = type;
  d.command_ = plannedDash();
}

// One remembered best action; the memory points into `action`, which must
// outlive the steps' run.
inline void remember(BestActionMemory& memory, SimBaseAction& action, SkillsType kind, int NO,
                     AbsCoordinates target, float base) {
  action.skillType = kind;
  action.absPos = AbsPosition(target);
  action.value = action.baseValue = base;
  memory.simBaseAction = &action;
  memory.NO = NO;
  memory.valid = true;
}

// The same command as far as its kind sends: a turn has no power, a dash no
// direction.
inline bool same(const Command& a, const Command& b) {
  return a.action == b.action && (a.action == DID_TURN || std::fabs(a.power - b.power) < 1e-4f) &&
         (a.action == DID_DASH || std::fabs(a.dir - b.dir) < 1e-3f);
}

}  // namespace with_ball

class WithBallScene {
 public:
  static const int NOW = 100;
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
    d = with_ball::onMemories();
    with_ball::plan(*d, false, DT_EMPTY);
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
    with_ball::remember(situation.bestPassActionsMemory[slot], passes[slot], kind, NO, target,
                        baseValue);
    return *this;
  }
  WithBallScene& back(float baseValue, AbsCoordinates target, int NO = 4) {
    with_ball::remember(situation.bestBackPassActionsMemory[0], backPass, BACK_PASS, NO, target,
                        baseValue);
    return *this;
  }

  // The kick with power into the widest gap of [min, max] seen from a point.
  static Command gapKick(AbsPosition from, float min, float max, float power) {
    float widest = 0;
    const float dir = getDirectionOfWidestAngleBetweenOpponent(from, min, max, 30, &widest);
    Command c;
    actionHandle.createCommand(DID_KICK, power, dirNormalize(dir - worldModel.getMyBodyDir()), c);
    return c;
  }
  // The values the command's kind sends: a turn has no power, a dash no
  // direction.
  static void expectSame(const Command& a, const Command& b, const std::string& what) {
    EXPECT_TRUE(with_ball::same(a, b))
        << what << ": " << a.action << " " << a.power << " " << a.dir << " against " << b.action
        << " " << b.power << " " << b.dir;
  }

  // The shot test's kick for number `no` at `me` with their goalkeeper seen
  // now at `goalie`; the premise that its chance lies in [low, high) is
  // checked.
  static Command probeShot(int no, AbsCoordinates me, AbsCoordinates goalie, float low, float high) {
    WithBallScene probe(no, me);
    probe.w.opponent(1, goalie).theirGoalie(1);
    EXPECT_FALSE(probe.d->shotTest(high)) << "premise";
    EXPECT_TRUE(probe.d->shotTest(low)) << "premise";
    return probe.d->primaryCommand;
  }

  bool dribbled() const { return with_ball::same(d->primaryCommand, with_ball::plannedDash()); }

  WorldState w;
  std::unique_ptr<Decision> d;
  SimBaseAction passes[2], backPass;
};

// One situation of a zone decision for a table of cases: the plan, the hold
// counter, the best pass (to teammate 10, 10 m ahead) and back pass (10 m
// behind), NONE for none, and who stands near.
struct WithBallCase {
  typedef void (Decision::*Zone)();
  static constexpr float NONE = -1;

  const char* what;
  AbsCoordinates me;
  float body;
  DribbleType plan;  // DT_EMPTY: no plan
  float hold;
  float pass, back;
  void (*arrange)(WorldState&);
  SkillsType expected;
  bool dribbleCommand;  // the planned dribble is played

  static void nobody(WorldState&) {}
  // An opponent 3 m ahead of me on my line: no straight dribble in the
  // normal or the small area.
  static void blocked(WorldState& w) {
    const AbsPosition me = worldModel.getMyAbsPosition();
    w.opponent(5, {static_cast<float>(me.x) + 3, static_cast<float>(me.y)});
  }

  static void run(Zone zone, const WithBallCase* cases, int n) {
    for (int i = 0; i < n; i++) {
      const WithBallCase& c = cases[i];
      WithBallScene s(7, c.me, c.body);
      if (c.plan != DT_EMPTY) s.plan(c.plan);
      s.hold(c.hold);
      const float x = static_cast<float>(c.me.x), y = static_cast<float>(c.me.y);
      if (c.pass >= 0) s.pass(0, 10, c.pass, {x + 10, y});
      if (c.back >= 0) s.back(c.back, {x - 10, y});
      c.arrange(s.w);
      (s.d.get()->*zone)();
      EXPECT_EQ(s.d->skillType, c.expected) << c.what;
      EXPECT_EQ(s.dribbled(), c.dribbleCommand) << c.what;
      EXPECT_NE(s.d->primaryCommand.action, EMPTY) << c.what;
    }
  }
};

// A dispatch case: at my position, with the previous cycle's skill, the
// play with the ball gives what the zone decision (null: nothing) gives.
struct WithBallSpot {
  const char* what;
  AbsCoordinates me;
  SkillsType last;
  WithBallCase::Zone zone;

  // arrange fills each fresh scene the same way.
  template <class Arrange>
  void expectPlayedBy(void (Decision::*play)(), Arrange arrange) const {
    Command expected;
    SkillsType expectedSkill = ETC_SKILLS;
    if (zone) {
      WithBallScene oracle(7, me);
      arrange(oracle, *this);
      situation.lastSkillType = last;
      (oracle.d.get()->*zone)();
      expected = oracle.d->primaryCommand;
      expectedSkill = oracle.d->skillType;
    }
    WithBallScene played(7, me);
    arrange(played, *this);
    situation.lastSkillType = last;
    (played.d.get()->*play)();
    WithBallScene::expectSame(played.d->primaryCommand, expected, what);
    EXPECT_EQ(played.d->skillType, expectedSkill) << what;
  }
};

// Short names for the tables of cases.
namespace with_ball {
typedef WithBallCase Case;
typedef WithBallCase::Zone Zone;
const float NONE = WithBallCase::NONE;
const float NO_HOLD = MIN_INFINITY;
const DribbleType RUN = DT_OVER_3_CYCLES;
const DribbleType HOLD = DT_HOLD_BALL;
inline void nobody(WorldState& w) { WithBallCase::nobody(w); }
inline void blocked(WorldState& w) { WithBallCase::blocked(w); }

// Remembered actions for a world a test builds itself; the memories point
// into this record, so it must outlive the steps' run.
struct Slots {
  SimBaseAction pass[2], back;

  void setPass(int k, SkillsType kind, int NO, AbsCoordinates target, float base) {
    remember(situation.bestPassActionsMemory[k], pass[k], kind, NO, target, base);
  }
  void setBack(SkillsType kind, int NO, AbsCoordinates target, float base) {
    remember(situation.bestBackPassActionsMemory[0], back, kind, NO, target, base);
  }
};

// The dribble command a fresh simulation towards the target plans.
inline Command plannedTowards(AbsPosition target) {
  std::unique_ptr<Decision> oracle(new Decision);
  oracle->Simulator::run(MYSELF_SIM, target, worldModel.getMyUniformNO());
  return oracle->getDribbleCommand();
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

// Runs the zone decision in the case's scene, for number 8, and returns the
// scene.
inline std::unique_ptr<WithBallScene> runZone(const ZoneCase& c, void (Decision::*zone)()) {
  std::unique_ptr<WithBallScene> s(new WithBallScene(8, c.me, c.body));
  s->w.teammate(9, passTarget(c.me)).teammate(6, backTarget(c.me));
  if (c.extra) c.extra(s->w);
  situation.holdBallDuration = c.hold;
  situation.dribbleDuration = c.duration;
  situation.lastSkillBeIntercept = c.lastBeIntercept;
  if (c.pass != NONE) s->pass(0, 9, c.pass, passTarget(c.me));
  if (c.back != NONE) s->back(c.back, backTarget(c.me), 6);
  if (c.plan != DT_EMPTY) s->plan(c.plan);
  (s->d.get()->*zone)();
  return s;
}

template <size_t N>
void expectZoneCases(const ZoneCase (&cases)[N], void (Decision::*zone)()) {
  for (const ZoneCase& c : cases) {
    std::unique_ptr<WithBallScene> s = runZone(c, zone);
    EXPECT_EQ(s->d->skillType, c.skill) << c.what;
    EXPECT_EQ(outcomeOf(s->d->primaryCommand, c.me), c.outcome) << c.what;
  }
}

// The zone decision's command in the case, against the expected one.
inline void expectZoneCommand(const ZoneCase& c, void (Decision::*zone)(), const Command& expected) {
  WithBallScene::expectSame(runZone(c, zone)->d->primaryCommand, expected, c.what);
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
  w.opponent(1, worldModel.ballPosition() + AbsCoordinates(ahead, 0)).theirGoalie(1);
}
inline void goalie5(WorldState& w) { goalieAt(w, 5); }
inline void goalie6(WorldState& w) { goalieAt(w, 6); }
inline void blockGoalie5(WorldState& w) {
  blockAhead(w);
  goalie5(w);
}
inline void blockGoalie6(WorldState& w) {
  blockAhead(w);
  goalie6(w);
}

// The shot test at the far end of zone 2B, from (36.9, 2 s) within 16 m of
// their goal, the ball half a metre ahead: with their goalkeeper seen now at
// (50, 2 s) the chance lies between 0.7 and 0.75, at (49, 2 s) below 0.7.
// The zone shoots in the first case; in the second it plays the dribble
// planned with nobody near.
inline void expectShotFromSevenTenthsInZone2B(Zone zone, int number) {
  for (float s : {1.0f, -1.0f}) {
    for (bool above : {true, false}) {
      SCOPED_TRACE(std::to_string(s) + (above ? " above 0.7" : " below 0.7"));
      const AbsCoordinates me(36.9f, 2 * s), goalie(above ? 50 : 49, 2 * s);
      Command shot;
      {
        WithBallScene probe(number, me);
        probe.w.opponent(1, goalie).theirGoalie(1);
        ASSERT_FALSE(probe.d->shotTest(0.75f)) << "premise";
        ASSERT_EQ(probe.d->shotTest(0.7f), above) << "premise";
        shot = probe.d->primaryCommand;
      }
      WithBallScene scene(number, me);
      scene.w.opponent(1, goalie).theirGoalie(1);
      scene.plan(DT_OVER_3_CYCLES);
      (scene.d.get()->*zone)();
      if (above) {
        EXPECT_EQ(scene.d->skillType, SHOOT);
        WithBallScene::expectSame(scene.d->primaryCommand, shot, "the shot test's kick");
      } else {
        EXPECT_EQ(scene.d->skillType, DRIBBLE);
        EXPECT_TRUE(scene.dribbled());
      }
    }
  }
}

}  // namespace with_ball

#endif
