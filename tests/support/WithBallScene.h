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

#include <gtest/gtest.h>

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
    EXPECT_EQ(a.action, b.action) << what;
    if (a.action != DID_TURN) {
      EXPECT_FLOAT_EQ(a.power, b.power) << what;
    }
    if (a.action != DID_DASH) {
      EXPECT_FLOAT_EQ(a.dir, b.dir) << what;
    }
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
}  // namespace with_ball

#endif
