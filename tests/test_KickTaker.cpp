// The taker of our set play: who the referee holds as the kicker, the
// signs of another player's touch, and the taker who has dashed after his
// kick leaving the ball to the others, over whole cycles.
#include <gtest/gtest.h>

#include <vector>

#include "ConfigurationData.h"
#include "Decision.h"
#include "KickTakerRecord.h"
#include "Situation.h"
#include "WorldModel.h"
#include "WorldState.h"

namespace {

Command command(Actions action, float power, float dir = 0) {
  Command c;
  c.action = action;
  c.power = power;
  c.dir = dir;
  return c;
}

// One cycle of evidence for the record alone.
struct Step {
  PlayMode mode;
  bool kick, dash, otherTouch;
};

TEST(KickTakerRecord, WhoIsHeldAsTheTaker) {
  const PlayMode FK = PM_MY_FREE_KICK, ON = PM_PLAY_ON, GK = PM_MY_GOAL_KICK;
  struct Case {
    const char* what;
    std::vector<Step> steps;  // the first step's mode is in force before any kick
    bool taker, mustLeave;
  } cases[] = {
      {"kick at our free kick, then a dash", {{FK, 0, 0, 0}, {ON, 1, 0, 0}, {ON, 0, 1, 0}}, true, true},
      {"kick-off: kick, kick, turn, turn, kick is a compound kick",
       {{PM_MY_KICK_OFF, 0, 0, 0}, {ON, 1, 0, 0}, {ON, 1, 0, 0}, {ON, 0, 0, 0}, {ON, 0, 0, 0}, {ON, 1, 0, 0}},
       true, false},
      {"kick-off: ... kick, then a dash",
       {{PM_MY_KICK_OFF, 0, 0, 0}, {ON, 1, 0, 0}, {ON, 1, 0, 0}, {ON, 0, 0, 0}, {ON, 1, 0, 0}, {ON, 0, 1, 0}},
       true, true},
      {"a dash before the kick does not count", {{FK, 0, 1, 0}, {FK, 0, 1, 0}, {ON, 1, 0, 0}}, true, false},
      {"kick in play on: no taker", {{ON, 0, 0, 0}, {ON, 1, 0, 0}, {ON, 0, 1, 0}}, false, false},
      {"another's touch after my kick clears it",
       {{FK, 0, 0, 0}, {ON, 1, 0, 0}, {ON, 0, 1, 0}, {ON, 0, 0, 0}, {ON, 0, 0, 0}, {ON, 0, 0, 1}}, false, false},
      {"a touch shown two cycles after my kick is my kick's",
       {{FK, 0, 0, 0}, {ON, 1, 0, 0}, {ON, 0, 1, 0}, {ON, 0, 0, 1}}, true, true},
      {"a stop of play clears it", {{FK, 0, 0, 0}, {ON, 1, 0, 0}, {ON, 0, 1, 0}, {PM_MY_KICK_IN, 0, 0, 0}},
       false, false},
      {"play on after the kick keeps it", {{FK, 0, 0, 0}, {FK, 1, 0, 0}, {ON, 0, 1, 0}, {ON, 0, 0, 0}}, true, true},
      {"goal kick: every kick of mine takes it afresh",
       {{GK, 0, 0, 0}, {GK, 1, 0, 0}, {GK, 0, 1, 0}, {GK, 0, 0, 0}}, true, true},
      {"a new kick at the set play after the dash restarts the count",
       {{GK, 0, 0, 0}, {GK, 1, 0, 0}, {GK, 0, 1, 0}, {GK, 1, 0, 0}}, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    KickTakerRecord r;
    short kicks = 0, dashes = 0;
    for (const Step& s : c.steps) {
      kicks = static_cast<short>(kicks + s.kick);
      dashes = static_cast<short>(dashes + s.dash);
      r.update(s.mode, kicks, dashes, s.otherTouch);
    }
    EXPECT_EQ(r.isTaker(), c.taker);
    EXPECT_EQ(r.mustLeaveBall(), c.mustLeave);
  }
}

const int SERVER = 300;
const int OWN = 120;

// Number 7 taking our free kick at (x, 0), then the ball played on from
// it: whole cycles of one decision.
struct TakerScene {
  explicit TakerScene(float x) {
    w.cycle(SERVER).ownCycle(OWN).number(7).self({x, 0}).body(0).ball({x + 0.5f, 0});
    w.playMode(PM_MY_FREE_KICK);
    d.run();
  }
  // The next cycle: the ball seen at pos with vel, and my counters.
  void next(AbsCoordinates ball, AbsCoordinates vel, short kicks, short dashes) {
    ++cycle;
    w.cycle(SERVER + cycle).ownCycle(OWN + cycle).ball(ball, vel).playOn();
    worldModel.setMyKickCount(kicks);
    worldModel.setMyDashCount(dashes);
    d.run();
  }
  WorldState w;
  Decision d;
  int cycle = 0;
};

// Our free kick before their goal: my first kick leaves the ball close and
// the ball is at my feet again. With a dash of mine since, he leaves it;
// without one he shoots (the compound kick).
TEST(TakerCycles, ADashAfterTheKickLeavesTheBall) {
  for (bool dashed : {false, true}) {
    SCOPED_TRACE(dashed ? "kick, dash, ball at the feet" : "kick, turn, ball at the feet");
    TakerScene scene(41);
    scene.w.opponent(1, {51, 6});
    scene.next({41.7f, 0}, {0.2f, 0}, 1, 0);
    scene.w.self({41.3f, 0}).body(0);
    scene.next({41.8f, 0}, {0, 0}, 1, dashed ? 1 : 0);
    ASSERT_TRUE(worldModel.isBallKickable(SELF, 0));
    EXPECT_EQ(scene.d.primaryCommand.action == DID_KICK, !dashed);
  }
}

// After my kick and dash the ball rolls on at (23.8, 0); in the next cycle
// its velocity either changes (another player's touch, whoever is near, or
// nobody seen) or goes on as its decay and the see's noise allow. Every
// change I did not make frees me; a failed tackle, which leaves the ball as
// it was, does not, nor does the ball bumping into me.
TEST(TakerCycles, AnotherPlayersKickFreesTheTaker) {
  struct Case {
    const char* what;
    ObjectTypes who;  // TEAMMATE 8 or OPPONENT 6 placed at `at`, else nobody
    AbsCoordinates at;
    bool tackles;       // his tackle first seen then, facing the ball
    AbsCoordinates vel;  // the ball's velocity seen then
    bool freed;
    bool bumped = false;  // the see showed it bumping into me
  } cases[] = {
      {"teammate 8 kicked it back", TEAMMATE, {24.2f, 0.5f}, false, {-0.5f, 0}, true},
      {"their 6 kicked it back", OPPONENT, {24.2f, -0.5f}, false, {-0.5f, 0}, true},
      {"it turned back with nobody near", UNKNOWN, {30, 10}, false, {-0.5f, 0}, true},
      {"their 6's failed tackle", OPPONENT, {25.3f, 0}, true, {0.83f, 0}, false},
      {"their 6's tackle turned it", OPPONENT, {25.3f, 0}, true, {-0.5f, 0}, true},
      {"a change within the see's noise", UNKNOWN, {30, 10}, false, {0.83f, 0.15f}, false},
      {"it bumped into me", UNKNOWN, {30, 10}, false, {-0.08f, 0}, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TakerScene scene(20);
    scene.next({22, 0}, {1, 0}, 1, 0);
    scene.next({22.94f, 0}, {0.94f, 0}, 1, 1);
    scene.next({23.8f, 0}, {0.88f, 0}, 1, 2);
    ++scene.cycle;
    scene.w.cycle(SERVER + scene.cycle).ownCycle(OWN + scene.cycle);
    if (c.who == TEAMMATE) scene.w.teammate(8, c.at);
    if (c.who == OPPONENT) scene.w.opponent(6, c.at);
    if (c.tackles) scene.w.body(180).tackled(0);
    scene.w.ball(AbsCoordinates(23.8f, 0) + c.vel, c.vel).playOn();
    if (c.bumped) scene.w.self({24, 0}).body(0);
    situation.isCollision = c.bumped;
    worldModel.setMyDashCount(3);
    scene.d.run();
    EXPECT_EQ(scene.d.kickTaker.mustLeaveBall(), !c.freed);
    // The kick a later decision may choose goes out only once he is freed.
    scene.d.primaryCommand = command(DID_KICK, 100);
    scene.d.leaveBallIfTaker();
    EXPECT_EQ(scene.d.primaryCommand.action == DID_KICK, c.freed);
  }
}

// The guard on the cycle's command of the taker: a dash into the ball is
// always turned into a turn to it; after a dash of his so are kicks and
// tackles. Other commands pass, the catch among them.
TEST(TakerCycles, TheGuardTurnsTouchesIntoATurn) {
  struct Case {
    const char* what;
    Command command;
    float ballX;
    bool dashedBefore, replaced;
  } cases[] = {
      {"kick after a dash", command(DID_KICK, 100), 21.6f, true, true},
      {"tackle after a dash", command(DID_TACKLE, 100), 21.6f, true, true},
      {"catch after a dash: left to the keeper", command(DID_CATCH, 0), 21.6f, true, false},
      {"kick with no dash since the kick", command(DID_KICK, 100), 21.6f, false, false},
      {"dash into the ball", command(DID_DASH, 100), 21.8f, true, true},
      {"first dash, into the ball", command(DID_DASH, 100), 21.8f, false, true},
      {"dash with the ball out of reach", command(DID_DASH, 100), 25, true, false},
      {"turn", command(DID_TURN, 0, 30), 21.6f, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TakerScene scene(20);
    scene.next({21.2f, 0}, {0.4f, 0}, 1, 0);
    scene.w.self({21, 0}).body(0).vel({0, 0});
    scene.next({c.ballX, 0}, {0, 0}, 1, c.dashedBefore ? 1 : 0);
    ASSERT_TRUE(scene.d.kickTaker.isTaker());
    Decision& d = scene.d;
    d.primaryCommand = c.command;
    d.skillType = ETC_SKILLS;
    d.leaveBallIfTaker();
    if (c.replaced) {
      EXPECT_NE(d.primaryCommand.action, c.command.action);
      EXPECT_EQ(d.skillType, TURN_TO_BALL_POINT);
    } else {
      EXPECT_EQ(d.primaryCommand.action, c.command.action);
      EXPECT_FLOAT_EQ(d.primaryCommand.dir, c.command.dir);
    }
  }
}

}  // namespace
