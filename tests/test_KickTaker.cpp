// The taker of our set play: who the referee holds as the kicker, the
// signs of another player's touch, and the taker who has dashed after his
// kick leaving the ball to the others, over whole cycles.
#include <gtest/gtest.h>

#include <cmath>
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

// One cycle of evidence for the record alone; its touch by another is none
// (0), one that names nobody (U) or one put down to another player (N).
const int U = OTHER_TOUCH_UNNAMED, N = OTHER_TOUCH_NAMED;
struct Step {
  PlayMode mode;
  bool kick, dash;
  int otherTouch;
};

TEST(KickTakerRecord, WhoIsHeldAsTheTaker) {
  const PlayMode FK = PM_MY_FREE_KICK, ON = PM_PLAY_ON, GK = PM_MY_GOAL_KICK;
  struct Case {
    const char* what;
    std::vector<Step> steps;  // the first step's mode is in force before any kick
    bool taker, mustLeave;
    bool justKicked;  // his kick as the taker went out in the last cycle
  } cases[] = {
      {"kick at our free kick, then a dash", {{FK, 0, 0, 0}, {ON, 1, 0, 0}, {ON, 0, 1, 0}}, true, true, false},
      {"kick-off: kick, kick, turn, turn, kick is a compound kick",
       {{PM_MY_KICK_OFF, 0, 0, 0}, {ON, 1, 0, 0}, {ON, 1, 0, 0}, {ON, 0, 0, 0}, {ON, 0, 0, 0}, {ON, 1, 0, 0}},
       true, false, true},
      {"kick-off: ... kick, then a dash",
       {{PM_MY_KICK_OFF, 0, 0, 0}, {ON, 1, 0, 0}, {ON, 1, 0, 0}, {ON, 0, 0, 0}, {ON, 1, 0, 0}, {ON, 0, 1, 0}},
       true, true, false},
      {"a dash before the kick does not count", {{FK, 0, 1, 0}, {FK, 0, 1, 0}, {ON, 1, 0, 0}}, true, false, true},
      {"kick in play on: no taker", {{ON, 0, 0, 0}, {ON, 1, 0, 0}, {ON, 0, 1, 0}}, false, false, false},
      {"kick in play on: no taker even in the cycle of the kick", {{ON, 0, 0, 0}, {ON, 1, 0, 0}},
       false, false, false},
      // A fresh record counts from zero and holds the mode before the kick-off.
      {"a kick and a dash already in the first cycle", {{ON, 1, 1, 0}}, true, true, true},
      {"another's touch after my kick clears it",
       {{FK, 0, 0, 0}, {ON, 1, 0, 0}, {ON, 0, 1, 0}, {ON, 0, 0, 0}, {ON, 0, 0, 0}, {ON, 0, 0, U}}, false, false, false},
      {"a touch naming nobody two cycles after my kick is my kick's",
       {{FK, 0, 0, 0}, {ON, 1, 0, 0}, {ON, 0, 1, 0}, {ON, 0, 0, U}}, true, true, false},
      {"a touch naming nobody three cycles after my kick frees me",
       {{FK, 0, 0, 0}, {ON, 1, 0, 0}, {ON, 0, 1, 0}, {ON, 0, 0, 0}, {ON, 0, 0, U}}, false, false, false},
      {"a touch naming nobody the cycle after my kick, with my dash: barred",
       {{FK, 0, 0, 0}, {ON, 1, 0, 0}, {ON, 0, 1, U}}, true, true, false},
      {"another's touch the cycle after my kick frees me, my dash with it",
       {{FK, 0, 0, 0}, {ON, 1, 0, 0}, {ON, 0, 1, N}}, false, false, false},
      {"another's touch two cycles after my kick frees me",
       {{FK, 0, 0, 0}, {ON, 1, 0, 0}, {ON, 0, 1, 0}, {ON, 0, 0, N}}, false, false, false},
      {"another's touch in the cycle of my second kick is not told from it",
       {{FK, 0, 0, 0}, {ON, 1, 0, 0}, {ON, 1, 0, N}, {ON, 0, 1, 0}}, true, true, false},
      {"goal kick: another's touch the cycle after my kick frees me",
       {{GK, 0, 0, 0}, {GK, 1, 0, 0}, {GK, 0, 1, N}}, false, false, false},
      {"a stop of play clears it", {{FK, 0, 0, 0}, {ON, 1, 0, 0}, {ON, 0, 1, 0}, {PM_MY_KICK_IN, 0, 0, 0}},
       false, false, false},
      {"play on after the kick keeps it", {{FK, 0, 0, 0}, {FK, 1, 0, 0}, {ON, 0, 1, 0}, {ON, 0, 0, 0}}, true, true, false},
      {"goal kick: every kick of mine takes it afresh",
       {{GK, 0, 0, 0}, {GK, 1, 0, 0}, {GK, 0, 1, 0}, {GK, 0, 0, 0}}, true, true, false},
      {"a new kick at the set play after the dash restarts the count",
       {{GK, 0, 0, 0}, {GK, 1, 0, 0}, {GK, 0, 1, 0}, {GK, 1, 0, 0}}, true, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    KickTakerRecord r;
    short kicks = 0, dashes = 0;
    for (const Step& s : c.steps) {
      kicks = static_cast<short>(kicks + s.kick);
      dashes = static_cast<short>(dashes + s.dash);
      r.update(s.mode, kicks, dashes, static_cast<OtherTouch>(s.otherTouch));
    }
    EXPECT_EQ(r.isTaker(), c.taker);
    EXPECT_EQ(r.mustLeaveBall(), c.mustLeave);
    EXPECT_EQ(r.justKicked(), c.justKicked);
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

// After my kick the ball rolls on, at (23.8, 0) after two dashes of mine, or
// at (22, 0) in the cycle right after the kick; in the next cycle, with a
// dash of mine, its velocity either changes (another player's touch,
// whoever is near, or nobody seen) or goes on as its decay and the see's
// noise allow. A change put down to another player frees me at once; one
// that names nobody only once the late sight of my own kick is over. A
// failed tackle, which leaves the ball as it was, does not, nor does the
// ball bumping into me.
TEST(TakerCycles, AnotherPlayersKickFreesTheTaker) {
  struct Case {
    const char* what;
    bool soon;        // the cycle right after my kick
    ObjectTypes who;  // TEAMMATE 8 or OPPONENT 6 placed `off` the ball's last place, else nobody
    AbsCoordinates off;
    bool tackles;        // his tackle first seen then, facing the ball
    AbsCoordinates vel;  // the ball's velocity seen then
    bool freed;
    bool bumped = false;  // the see showed it bumping into me
  } cases[] = {
      {"teammate 8 kicked it back", false, TEAMMATE, {0.4f, 0.5f}, false, {-0.5f, 0}, true},
      {"their 6 kicked it back", false, OPPONENT, {0.4f, -0.5f}, false, {-0.5f, 0}, true},
      {"it turned back with nobody near", false, UNKNOWN, {6, 10}, false, {-0.5f, 0}, true},
      {"their 6's failed tackle", false, OPPONENT, {1.5f, 0}, true, {0.83f, 0}, false},
      {"their 6's tackle turned it", false, OPPONENT, {1.5f, 0}, true, {-0.5f, 0}, true},
      {"a change within the see's noise", false, UNKNOWN, {6, 10}, false, {0.83f, 0.15f}, false},
      {"it bumped into me", false, UNKNOWN, {6, 10}, false, {-0.08f, 0}, false, true},
      {"teammate 8 returned it at once", true, TEAMMATE, {0.4f, 0.5f}, false, {-0.5f, 0}, true},
      {"their 6 blocked it at once", true, OPPONENT, {0.4f, -0.5f}, false, {-0.5f, 0}, true},
      {"at once with nobody near: my kick seen late", true, UNKNOWN, {6, 10}, false, {-0.5f, 0},
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TakerScene scene(20);
    scene.next({22, 0}, {1, 0}, 1, 0);
    AbsCoordinates last(22, 0);
    short dashes = 1;
    if (!c.soon) {
      scene.next({22.94f, 0}, {0.94f, 0}, 1, 1);
      scene.next({23.8f, 0}, {0.88f, 0}, 1, 2);
      last = AbsCoordinates(23.8f, 0);
      dashes = 3;
    }
    ++scene.cycle;
    scene.w.cycle(SERVER + scene.cycle).ownCycle(OWN + scene.cycle);
    if (c.who == TEAMMATE) scene.w.teammate(8, last + c.off);
    if (c.who == OPPONENT) scene.w.opponent(6, last + c.off);
    if (c.tackles) scene.w.body(180).tackled(0);
    scene.w.ball(last + c.vel, c.vel).playOn();
    if (c.bumped) scene.w.self(last + AbsCoordinates(0.2f, 0)).body(0);
    situation.isCollision = c.bumped;
    worldModel.setMyDashCount(dashes);
    scene.d.run();
    ASSERT_EQ(situation.kickRecord.otherTouch == OTHER_TOUCH_NAMED, c.who != UNKNOWN && c.freed)
        << "premise: the signs name the toucher";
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

// Whole cycles of one taker on the field: each cycle his belief is what is
// there, his decision runs, and the server follows his command: the ball
// kicked or rolling on, the taker moved, his kick and dash counters raised
// in the next sense_body, play on after his kick at the set play. The
// referee's part: after the set play's kick, a kick or tackle of the taker,
// or the ball within the player's and ball's sizes of him, once he has
// dashed since, is a free-kick fault.
struct TakerPlay {
  TakerPlay(int no, AbsCoordinates me, float body, AbsCoordinates ball, PlayMode mode)
      : me(me), ball(ball), body(body), mode(mode) {
    w.cycle(SERVER).ownCycle(OWN).number(no).self(me).body(body).ball(ball).playMode(mode);
  }
  // Our side in the kick-off line-up and theirs beyond the centre circle.
  void kickOffLineUp() {
    const float x[] = {-50, -34, -38, -38, -34, -24, -12, -12, -24, -15};
    const float y[] = {0, 22, 8, -8, -22, 10, 24, -24, -10, 0};
    for (int no = 1; no <= 10; no++) w.teammate(no, {x[no - 1], y[no - 1]});
    for (int no = 1; no <= 11; no++) w.opponent(no, {-x[(no + 8) % 10], -y[(no + 8) % 10] + 1});
  }
  // One cycle; a command the scene takes from a match goes out in place of
  // the decision's.
  void step(const Command* fromMatch = nullptr) {
    w.cycle(SERVER + cycle).ownCycle(OWN + cycle);
    w.self(me).vel(myVel).body(body);
    w.ball(ball, ballVel);
    worldModel.setMyKickCount(kicks);
    worldModel.setMyDashCount(dashes);
    d.run();
    const Command c = fromMatch ? *fromMatch : d.primaryCommand;
    sent.push_back(c);
    const bool touch = (c.action == DID_KICK || c.action == DID_TACKLE) &&
                       worldModel.isBallKickable(SELF, 0);
    if (touch) {
      AbsVelocity v;
      ball = worldModel.predictObjectsPosAfterCommand(BALL, 0, c, 1, v);
      ballVel = v;
      kicks++;
    } else {
      ball = ball + ballVel;
      ballVel = ballVel * configurationData.ballDecay;
    }
    AbsPosition pos = me;
    AbsVelocity vel = myVel;
    Stamina stamina = worldModel.getMyStamina2();
    float head = worldModel.getMyHeadDir();
    worldModel.predictPlayerStateAfterCommand(SELF, 0, c, pos, vel, stamina, body, head, 1);
    me = pos;
    myVel = vel;
    if (c.action == DID_DASH) dashes++;
    // The referee.
    if (taken && dashedSinceKick &&
        (touch || me.dist(ball) < configurationData.playerSize + configurationData.ballSize))
      faults++;
    if (taken && c.action == DID_DASH) dashedSinceKick = true;
    if (touch && mode != PM_PLAY_ON) {
      taken = true;
      mode = PM_PLAY_ON;
      w.playMode(mode);
    }
    cycle++;
  }
  // A kick of the taker the scene takes from a match: the ball as the
  // match saw it after the kick. At the set play it restarts play.
  void kicked(AbsCoordinates at, AbsCoordinates vel) {
    ball = at;
    ballVel = vel;
    kicks++;
    if (taken && dashedSinceKick) faults++;
    if (!taken) {
      taken = true;
      mode = PM_PLAY_ON;
      w.playMode(mode);
    }
    cycle++;
  }
  // The cycles until the taker's set-play kick, at most `limit`, with his
  // body held where the match had it when he kicked.
  void untilKick(int limit) {
    const float held = body;
    while (!taken && cycle < limit) {
      body = held;
      step();
    }
  }
  WorldState w;
  Decision d;
  AbsCoordinates me, myVel{0, 0}, ball, ballVel{0, 0};
  float body;
  PlayMode mode;
  short kicks = 0, dashes = 0;
  int cycle = 0, faults = 0;
  bool taken = false, dashedSinceKick = false;
  std::vector<Command> sent;
};

// Our kick-off after a goal, as two matches played it: taker 11 passes to
// our 5. The pass is not touched again by him, neither by a kick in the
// next cycle (which stopped it dead) nor by a dash into its way after.
TEST(TakerCycles, TheKickOffPassIsLeftToRoll) {
  struct Match {
    const char* what;
    AbsCoordinates me;
    float body, kickDir;
  } matches[] = {
      {"m1", {-0.64f, -0.36f}, 178, 34.9f},
      {"m5", {-0.7f, -0.2f}, -158.3f, 11.2f},
  };
  for (const Match& m : matches) {
    SCOPED_TRACE(m.what);
    TakerPlay play(11, m.me, m.body, {0, 0}, PM_MY_KICK_OFF);
    play.kickOffLineUp();
    play.untilKick(60);
    ASSERT_TRUE(play.taken);
    const Command& pass = play.sent.back();
    EXPECT_FLOAT_EQ(pass.power, 100);
    EXPECT_NEAR(pass.dir, m.kickDir, 0.1f);
    const size_t kickAt = play.sent.size();
    for (int i = 0; i < 30; i++) play.step();
    for (size_t i = kickAt; i < play.sent.size(); i++) {
      EXPECT_NE(play.sent[i].action, DID_KICK) << "cycle " << i - kickAt + 1 << " after the pass";
    }
    EXPECT_EQ(play.faults, 0);
  }
}

// The taker who may not touch the ball again keeps out of its way: the
// ball rolling into him after a dash of his is the referee's fault as his
// kick would be. In m1 the taker's second kick left the ball 1 m behind
// him rolling slowly at him; he dashed ahead along its path and it caught
// him up. The other scenes: his free kick leaves the ball rolling slowly
// past or at him, and he dashes; from behind, ahead or the side, on either
// wing.
TEST(TakerCycles, TheBarredTakerKeepsOutOfTheBallsWay) {
  Command dash;
  dash.action = DID_DASH;
  dash.power = 30;
  struct Scene {
    const char* what;
    PlayMode mode;
    AbsCoordinates me;
    float body;
    AbsCoordinates ball, vel;
    bool dashes;  // he dashes once after the kick
  } scenes[] = {
      {"m1 after the second kick", PM_MY_KICK_OFF, {-0.64f, -0.36f}, 178, {-1.52f, -0.98f},
       {0.35f, 0.08f}, false},
      {"from behind, -y wing", PM_MY_FREE_KICK, {10, -20}, 0, {9.2f, -20.1f}, {0.55f, 0.02f}, true},
      {"from ahead, +y wing", PM_MY_FREE_KICK, {10, 20}, 180, {10.8f, 20.1f}, {-0.55f, 0}, true},
      {"across from the left, +y wing", PM_MY_FREE_KICK, {-20, 15}, 90, {-20.9f, 15.2f}, {0.5f, 0}, true},
      {"across from the right, -y wing", PM_MY_FREE_KICK, {-20, -15}, -90, {-19.1f, -15.2f}, {-0.5f, 0},
       true},
  };
  for (const Scene& scene : scenes) {
    SCOPED_TRACE(scene.what);
    TakerPlay play(11, scene.me, scene.body, scene.ball, scene.mode);
    play.kickOffLineUp();
    if (scene.mode == PM_MY_KICK_OFF) play.kicked({-1.52f, -0.98f}, {-1.43f, -0.92f});
    play.kicked(scene.ball, scene.vel);
    if (scene.dashes) play.step(&dash);
    for (int i = 0; i < 30; i++) play.step();
    EXPECT_EQ(play.faults, 0);
  }
}

// The guard looks along the ball's path, not only at the next cycle: a dash
// that carries the taker into where the ball will be a cycle or two on goes
// out as a turn to the ball, and a taker barred since a dash does not stand
// in the way of a ball that will reach him. Not yet barred, he may stand
// there: the ball rolling into him is then no fault.
TEST(TakerCycles, TheGuardLooksAlongTheBallsPath) {
  const float decay = configurationData.ballDecay;
  struct Case {
    const char* what;
    AbsCoordinates ball, vel;  // as seen in the cycle decided
    Actions action;
    float power, dir;
    bool dashedBefore, replaced;
  } cases[] = {
      {"barred: a dash that meets the crossing ball next but one cycle", {22, -1.2f}, {0, 0.45f},
       DID_DASH, 100, 0, true, true},
      {"not barred: the same dash", {22, -1.2f}, {0, 0.45f}, DID_DASH, 100, 0, false, true},
      {"barred: the dash, the ball crossing beyond it", {23.5f, -1.2f}, {0, 0.45f}, DID_DASH, 100, 0,
       true, false},
      {"barred: a turn, the ball rolling up from behind", {19.6f, 0.05f}, {0.45f, 0}, DID_TURN, 0, 30,
       true, true},
      {"not barred: the same turn", {19.6f, 0.05f}, {0.45f, 0}, DID_TURN, 0, 30, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TakerPlay play(7, {21, 0}, 0, {21.5f, 0}, PM_MY_FREE_KICK);
    // His kick one cycle before the one decided, then a dash or a turn
    // that leaves him where he stands.
    play.kicked(c.ball - c.vel / decay, c.vel / decay);
    const Command stay = command(c.dashedBefore ? DID_DASH : DID_TURN, 0);
    play.step(&stay);
    play.step();
    Decision& d = play.d;
    ASSERT_TRUE(d.kickTaker.isTaker());
    ASSERT_EQ(d.kickTaker.mustLeaveBall(), c.dashedBefore);
    d.primaryCommand = command(c.action, c.power, c.dir);
    d.leaveBallIfTaker();
    const Command& out = d.primaryCommand;
    const bool same = out.action == c.action && out.power == c.power && out.dir == c.dir;
    EXPECT_EQ(same, !c.replaced);
    if (c.replaced && !c.dashedBefore) {
      EXPECT_EQ(out.action, DID_TURN);
      EXPECT_EQ(d.skillType, TURN_TO_BALL_POINT);
    }
  }
}

// The barred taker standing at (20, y0) with his body along the ball's
// path, the ball 2 m off rolling at 0.5 m a cycle to pass him 0.2 m to one
// side: a dash along his body stays in its way, so he turns across the path
// to the side away from the ball (a 90 turn either way from rest) and
// dashes next cycle. Along +y on the -y wing, along -y on the +y wing.
TEST(TakerCycles, TheBarredTakerTurnsAcrossThePathAwayFromTheBall) {
  const float decay = configurationData.ballDecay;
  struct Case {
    const char* what;
    AbsCoordinates me;
    float body;
    AbsCoordinates ball, vel;  // as seen in the cycle decided
    float turn;
  } cases[] = {
      {"-y wing, rolling +y, passing on his +x side: turns to 180", {20, -10}, 90, {20.2f, -12},
       {0, 0.5f}, 90},
      {"-y wing, rolling +y, passing on his -x side: turns to 0", {20, -10}, 90, {19.8f, -12},
       {0, 0.5f}, -90},
      {"+y wing, rolling -y, passing on his +x side: turns to 180", {20, 10}, -90, {20.2f, 12},
       {0, -0.5f}, -90},
      {"+y wing, rolling -y, passing on his -x side: turns to 0", {20, 10}, -90, {19.8f, 12},
       {0, -0.5f}, 90},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TakerPlay play(7, c.me, c.body, c.ball - c.vel / decay, PM_MY_FREE_KICK);
    play.kicked(c.ball - c.vel / decay, c.vel / decay);
    const Command stay = command(DID_DASH, 0);
    play.step(&stay);
    play.step();
    Decision& d = play.d;
    ASSERT_TRUE(d.kickTaker.mustLeaveBall());
    d.primaryCommand = command(DID_TURN, 0);
    d.leaveBallIfTaker();
    EXPECT_EQ(d.primaryCommand.action, DID_TURN);
    EXPECT_NEAR(d.primaryCommand.dir, c.turn, 0.5f);
  }
}

// In the cycle after his kick the taker leaves a ball that is leaving him:
// it is his kick on its way, and a second kick would undo it. A ball his
// kick left at his feet he may kick again (the compound kick).
TEST(TakerCycles, TheCycleAfterHisKickLeavesHisPassAlone) {
  struct Case {
    const char* what;
    AbsCoordinates ball, vel;  // as seen in the cycle after the kick
    Actions action;
    bool kept;
  } cases[] = {
      {"a kick of his pass leaving him", {20.9f, 0.1f}, {1.2f, 0.1f}, DID_KICK, false},
      {"a tackle of his pass leaving him", {20.9f, 0.1f}, {1.2f, 0.1f}, DID_TACKLE, false},
      {"a kick of the ball left at his feet", {20.6f, 0.1f}, {0.15f, 0}, DID_KICK, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TakerPlay play(7, {20, 0}, 0, {20.5f, 0}, PM_MY_FREE_KICK);
    play.kicked(c.ball, c.vel);
    play.step();
    Decision& d = play.d;
    ASSERT_TRUE(d.kickTaker.isTaker());
    ASSERT_TRUE(worldModel.isBallKickable(SELF, 0));
    d.primaryCommand = command(c.action, 100);
    d.leaveBallIfTaker();
    EXPECT_EQ(d.primaryCommand.action == c.action, c.kept);
  }
}

}  // namespace
