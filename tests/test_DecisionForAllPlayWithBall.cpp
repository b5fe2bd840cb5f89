// The shot test, the straight-dribble permission and the fallback post's
// play with the ball, through the world-state builder.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "Contact.h"
#include "Decision.h"
#include "Includes.h"
#include "Situation.h"
#include "WorldModel.h"
#include "WorldState.h"

namespace {

const int NOW = 200;

// Every cell of the seen-time map last seen at the given server cycle.
void gridSeenAt(int cycle) {
  for (auto& row : contact.stateMatrix_)
    for (int& cell : row) cell = cycle;
}

void ballSpeed(float speed) {
  worldModel.ballModel_.setRelVelocity(RelVelocity(speed, 0));
}

bool sameCommand(const Command& a, const Command& b) {
  return a.action == b.action && a.power == b.power && a.dir == b.dir;
}

// Near their goal with their goalkeeper (number 1) off to one side.
void nearGoal(AbsCoordinates me, int goalieSeenAgo) {
  WorldState w;
  w.cycle(NOW).number(7).self(me).body(0).ball({static_cast<float>(me.x) + 0.5f, static_cast<float>(me.y)}).playOn();
  w.opponent(1, {51, 6}).seen(goalieSeenAgo);
}

TEST(ShotTest, DistanceAndGoalkeeperConfidence) {
  struct Case {
    const char* what;
    float x;            // own x on the goal's axis
    int goalieSeenAgo;  // cycles
    int goalSeenAgo;    // cycles since the cells round their goal point were seen
    float shootProb;    // 0: any target passes the model's test, 1.1: none does
    bool shoots;
  };
  const Case cases[] = {
      {"exactly 16 m away", 36.5f, 0, 0, 0, false},
      {"just inside 16 m", 36.6f, 0, 0, 0, true},
      {"goalkeeper 3 cycles old, test passes", 42, 3, 10, 0, true},
      {"goalkeeper 3 cycles old, test fails, goal fresh", 42, 3, 0, 1.1f, false},
      {"goalkeeper 4 cycles old, test fails, goal 3 cycles old", 42, 4, 3, 1.1f, true},
      {"goalkeeper 4 cycles old, goal 4 cycles old", 42, 4, 4, 0, false},
  };
  for (const Case& c : cases) {
    nearGoal({c.x, 0}, c.goalieSeenAgo);
    gridSeenAt(NOW - c.goalSeenAgo);
    Decision d;
    d.skillType = ETC_SKILLS;
    EXPECT_EQ(d.firstDecisionForAll(c.shootProb), c.shoots) << c.what;
    EXPECT_EQ(d.skillType, c.shoots ? SHOOT : ETC_SKILLS) << c.what;
    EXPECT_EQ(d.primaryCommand.action, c.shoots ? DID_KICK : EMPTY) << c.what;
  }
  gridSeenAt(0);
}

// Until a see names their goalkeeper the test reads opponent 1's record. With
// no target passing the model's test, a fresh view of their goal is enough
// while that record is old: never seen, however young the game (the empty
// slot 0 would have the stamp 0), or seen 4 cycles ago; opponent 1 seen now
// is a fresh goalkeeper, and the model says no.
TEST(ShotTest, AGoalkeeperNoSeeHasNamedIsOpponentOne) {
  struct Case {
    const char* what;
    int oneSeenAgo;  // -1: never seen
    bool shoots;
  };
  const Case cases[] = {{"opponent 1 never seen", -1, true},
                        {"opponent 1 seen 4 cycles ago", 4, true},
                        {"opponent 1 seen now", 0, false}};
  for (const Case& c : cases) {
    const int now = c.oneSeenAgo < 0 ? 2 : NOW;
    WorldState w;
    w.cycle(now).number(7).self({42, 0}).body(0).ball({42.5f, 0}).playOn();
    if (c.oneSeenAgo >= 0) w.opponent(1, {51, 6}).seen(c.oneSeenAgo);
    w.theirGoalie(0);
    gridSeenAt(now);
    Decision d;
    EXPECT_EQ(d.firstDecisionForAll(1.1f), c.shoots) << c.what;
    EXPECT_EQ(d.skillType, c.shoots ? SHOOT : ETC_SKILLS) << c.what;
  }
  gridSeenAt(0);
}

TEST(ShotTest, SpeedByNearestOpponent) {
  // The ball lies ahead at the edge of reach, so one kick gives it between
  // 1.9 and 2.3: the softer shot is a full-power kick, the harder one first
  // re-places the ball.
  struct Case {
    const char* what;
    float oppDist;  // 0: none
    float speed;
  };
  const Case cases[] = {{"nobody near", 0, SHOT_FREE_SPEED},
                        {"2.5 m", 2.5f, SHOT_FREE_SPEED},
                        {"2.4 m", 2.4f, SHOT_PRESSED_SPEED}};
  Command soft, hard;
  for (const Case& c : cases) {
    WorldState w;
    w.cycle(NOW).number(7).self({42, 0}).body(0).ball({43, 0}).playOn();
    w.opponent(1, {51, 6}).seen(0);
    if (c.oppDist > 0) w.opponent(5, {42, -c.oppDist});
    gridSeenAt(NOW);
    Decision d;
    AbsPosition target;
    ASSERT_TRUE(d.shootTowardGoal(target, 0)) << c.what;
    Command expected, other;
    d.kickForShoot(target, c.speed, expected);
    d.kickForShoot(target, c.speed == SHOT_FREE_SPEED ? SHOT_PRESSED_SPEED : SHOT_FREE_SPEED, other);
    ASSERT_FALSE(sameCommand(expected, other)) << "the two speeds must differ here";
    ASSERT_TRUE(d.firstDecisionForAll(0)) << c.what;
    EXPECT_TRUE(sameCommand(d.primaryCommand, expected)) << c.what;
  }
  gridSeenAt(0);
}

TEST(StraightDribblePermission, RectangleAndNearestOpponent) {
  struct Case {
    const char* what;
    StraightArea area;
    void (*arrange)(WorldState&);
    bool allowed;
  };
  // I stand at (0, 0); SA_NORMAL_AREA spans x -1..5, y -2.5..2.5.
  const Case cases[] = {
      {"nobody", SA_NORMAL_AREA, [](WorldState&) {}, true},
      {"on the front edge", SA_NORMAL_AREA, [](WorldState& w) { w.opponent(5, {5, 0}); }, false},
      {"just beyond it", SA_NORMAL_AREA, [](WorldState& w) { w.opponent(5, {5.1f, 0}); }, true},
      {"on the back corner", SA_NORMAL_AREA, [](WorldState& w) { w.opponent(5, {-1, 2.5f}); },
       false},
      {"inside, tackled 8 cycles ago", SA_NORMAL_AREA,
       [](WorldState& w) { w.opponent(5, {3, 0}).tackled(8); }, true},
      {"inside, tackled 9 cycles ago", SA_NORMAL_AREA,
       [](WorldState& w) { w.opponent(5, {3, 0}).tackled(9); }, false},
      {"inside, seen 4 cycles ago", SA_NORMAL_AREA,
       [](WorldState& w) { w.opponent(5, {3, 0}).seen(4); }, true},
      {"inside, seen 3 cycles ago", SA_NORMAL_AREA,
       [](WorldState& w) { w.opponent(5, {3, 0}).seen(3); }, false},
      {"inside but another is nearer the point ahead", SA_NORMAL_AREA,
       [](WorldState& w) { w.opponent(5, {4.5f, 2}).opponent(6, {1, -2.6f}); }, true},
      {"the unknown goalkeeper's number 1 is left out", SA_NORMAL_AREA,
       [](WorldState& w) { w.opponent(1, {2, 0}); }, true},
      {"a known goalkeeper is left out", SA_NORMAL_AREA,
       [](WorldState& w) { w.opponent(4, {2, 0}).theirGoalie(4); }, true},
      {"large area reaches 2 m behind", SA_LARGE_AREA,
       [](WorldState& w) { w.opponent(5, {-2, 3}); }, false},
      {"large area ends 2 m behind", SA_LARGE_AREA, [](WorldState& w) { w.opponent(5, {-2.1f, 0}); },
       true},
      {"small area ends 3 m ahead", SA_SMALL_AREA, [](WorldState& w) { w.opponent(5, {3.1f, 0}); },
       true},
      {"very small area ends 1.5 m ahead", SA_VERY_SMALL_AREA,
       [](WorldState& w) { w.opponent(5, {1.5f, -2.5f}); }, false},
      {"reverse large area 2.5 m behind", SA_LARGE_AREA_RV,
       [](WorldState& w) { w.opponent(5, {-2.5f, 0}); }, false},
      {"reverse small area 2 m to the side", SA_SMALL_AREA_RV,
       [](WorldState& w) { w.opponent(5, {0, 2.1f}); }, true},
  };
  for (const Case& c : cases) {
    WorldState w;
    w.cycle(NOW).number(7).self({0, 0}).body(0).ball({0.5f, 0}).playOn();
    c.arrange(w);
    Decision d;
    EXPECT_EQ(d.isStraightDribblePermission(c.area), c.allowed) << c.what;
    EXPECT_EQ(d.primaryCommand.action, EMPTY) << c.what;
  }
}

// The simulator's remembered best actions, set as a simulation would.
struct Memories {
  SimBaseAction pass, dribble, backPass;
  void set(float passBase, float dribbleValue, float dribbleBase, float backBase) {
    auto fill = [](BestActionMemory& m, SimBaseAction& a, SkillsType kind, float value,
                   float base) {
      a.skillType = kind;
      a.value = value;
      a.baseValue = base;
      a.absPos = AbsPosition(AbsCoordinates(10, 0));
      m.simBaseAction = &a;
      m.valid = base >= 0;
    };
    fill(situation.bestPassActionsMemory[0], pass, PASS, passBase, passBase);
    fill(situation.bestDribbleActionsMemory[0], dribble, DRIBBLE, dribbleValue, dribbleBase);
    fill(situation.bestBackPassActionsMemory[0], backPass, BACK_PASS, backBase, backBase);
  }
};

TEST(PlayWithBallForAll, OrderOfTheRules) {
  struct Case {
    const char* what;
    float speed;
    float passBase, dribbleValue, dribbleBase, backBase;  // below 0: no memory
    SkillsType last;                                      // last skill other than INTERCEPT
    float oppDist;                                        // 0: nobody
    SkillsType expected;
  };
  const Case cases[] = {
      {"a fast ball with nobody near is frozen", 1, 0.9f, 0.9f, 0.9f, 0.9f, ETC_SKILLS, 0, FREEZE},
      {"not after a dribble", 1, -1, -1, -1, -1, DRIBBLE, 0, CLEAR},
      {"not with an opponent 2 m away", 1, -1, -1, -1, -1, ETC_SKILLS, 2, CLEAR},
      {"frozen with an opponent 2.1 m away", 1, -1, -1, -1, -1, ETC_SKILLS, 2.1f, FREEZE},
      {"speed 0.75: no freeze", 0.75f, -1, -1, -1, -1, ETC_SKILLS, 0, CLEAR},
      {"a slow ball: the good pass first", 0.5f, 0.8f, 0.8f, 0.8f, 0.8f, ETC_SKILLS, 0, PASS},
      {"speed 0.75: the good pass waits for the dribble", 0.75f, 0.8f, 0.8f, 0.8f, 0.8f,
       ETC_SKILLS, 0, DRIBBLE},
      {"dribble base 0.9 but value 0.6 is not played", 0.5f, -1, 0.6f, 0.9f, -1, ETC_SKILLS, 0,
       CLEAR},
      {"dribble value 0.71", 0.5f, 0.7f, 0.71f, 0, 0.9f, ETC_SKILLS, 0, DRIBBLE},
      {"back pass above 0.7", 0.5f, 0.7f, 0.7f, 0.7f, 0.71f, ETC_SKILLS, 0, BACK_PASS},
      {"back pass of 0.7 is not", 0.5f, -1, -1, -1, 0.7f, ETC_SKILLS, 0, CLEAR},
      {"a weaker pass whatever the speed", 0.75f, 0.65f, -1, -1, 0.7f, DRIBBLE, 0, PASS},
      {"a pass of 0.6 is not played", 0.5f, 0.6f, -1, -1, -1, ETC_SKILLS, 0, CLEAR},
  };
  // The freeze gate is judged by the whole play; the simulated steps after it
  // on the memories as each case sets them (a simulation run would refill them).
  auto setUp = [](const Case& c, WorldState& w) {
    w.cycle(NOW).number(7).self({0, 0}).body(0).ball({0.5f, 0}).playOn();
    if (c.oppDist > 0) w.opponent(5, {0, c.oppDist});
    ballSpeed(c.speed);
    situation.lastSkillBeIntercept = c.last;
  };
  for (const Case& c : cases) {
    {
      WorldState w;
      setUp(c, w);
      Decision d;
      d.playWithBallForAll();
      EXPECT_EQ(d.skillType == FREEZE, c.expected == FREEZE) << c.what;
      if (c.expected == FREEZE) {
        EXPECT_EQ(d.primaryCommand.action, DID_KICK) << c.what;
      }
    }
    if (c.expected == FREEZE) continue;
    WorldState w;
    setUp(c, w);
    Memories m;
    m.set(c.passBase, c.dribbleValue, c.dribbleBase, c.backBase);
    Decision d;
    d.playSimulatedActions(false);
    EXPECT_EQ(d.skillType, c.expected) << c.what;
    // The clear writes its kick itself.
    if (c.expected == CLEAR) {
      EXPECT_EQ(d.primaryCommand.action, DID_KICK) << c.what;
    }
  }
}

TEST(PlayWithBallForAll, GatesAndTheShotFirst) {
  {
    WorldState w;
    w.cycle(NOW).number(7).self({0, 0}).body(0).ball({0.5f, 0}).playMode(PM_BEFORE_KICK_OFF);
    Decision d;
    d.playWithBallForAll();
    EXPECT_EQ(d.skillType, ETC_SKILLS);
    EXPECT_EQ(d.primaryCommand.action, EMPTY);
  }
  {
    WorldState w;
    w.cycle(NOW).number(7).self({0, 0}).body(0).ball({5, 0}).playOn();
    Decision d;
    d.playWithBallForAll();
    EXPECT_EQ(d.skillType, ETC_SKILLS);
    EXPECT_EQ(d.primaryCommand.action, EMPTY);
  }
  {
    // A blind shot (their goalkeeper unseen for long, their goal in view)
    // goes before a fast ball is frozen.
    nearGoal({42, 0}, 10);
    gridSeenAt(NOW);
    ballSpeed(1);
    Decision d;
    d.playWithBallForAll();
    EXPECT_EQ(d.skillType, SHOOT);
    EXPECT_EQ(d.primaryCommand.action, DID_KICK);
    gridSeenAt(0);
  }
}

}  // namespace

namespace {

// The generic zone decisions, each from one situation of its zone.
TEST(ZoneDecisions, FirstStepTakenPerSituation) {
  struct Case {
    const char* what;
    AbsCoordinates me;
    float body;
    void (*arrange)(WorldState&);
    float receiverProb;  // of teammate 9 in the candidate list; 0: empty list
    void (Decision::*decide)();
    SkillsType expected;
    Actions action;
  };
  const Case cases[] = {
      {"deep, facing back with an opponent near: nothing", {-30, 0}, 180,
       [](WorldState& w) { w.opponent(5, {-31.5f, 0}); }, 0, &Decision::location1Decision,
       ETC_SKILLS, EMPTY},
      {"deep, facing back and free: turn with the ball", {-30, 0}, 180, [](WorldState&) {}, 0,
       &Decision::location1Decision, TURN, DID_TURN},
      {"deep, facing back with an opponent 2.1 m away: turn with the ball", {-30, 0}, 180,
       [](WorldState& w) { w.opponent(5, {-30, 2.1f}); }, 0, &Decision::location1Decision, TURN,
       DID_TURN},
      {"deep, facing back with an opponent 2 m away: on to the pass", {-30, 0}, 180,
       [](WorldState& w) { w.opponent(5, {-32, 0}).teammate(9, {-29, 10}); }, 0.9f,
       &Decision::location1Decision, PASS, DID_KICK},
      {"deep, facing forward with an opponent near: the pass", {-30, 0}, 0,
       [](WorldState& w) { w.opponent(5, {-31.5f, 0}).teammate(9, {-29, 10}); }, 0.9f,
       &Decision::location1Decision, PASS, DID_KICK},
      {"deep pass to a receiver beyond -30", {-30, 0}, 0,
       [](WorldState& w) { w.teammate(9, {-29, 10}); }, 0.9f, &Decision::location1Decision, PASS,
       DID_KICK},
      {"the centre, facing back and free: turn with the ball", {0, 0}, 180, [](WorldState&) {}, 0,
       &Decision::location2Decision, TURN, DID_TURN},
      {"the centre, a good pass", {0, 0}, 0, [](WorldState& w) { w.teammate(9, {10, 5}); }, 0.75f,
       &Decision::location2Decision, PASS, DID_KICK},
      {"the wing, a good pass", {0, -20}, 0, [](WorldState& w) { w.teammate(9, {10, -20}); },
       0.8f, &Decision::location3Decision, PASS, DID_KICK},
      {"near their goal line a back pass beyond x 30", {46, -20}, 0,
       [](WorldState& w) { w.teammate(9, {35, -10}); }, 0.9f, &Decision::location5Decision, PASS,
       DID_KICK},
      {"near their goal line a back pass just beyond x 30", {46, -20}, 0,
       [](WorldState& w) { w.teammate(9, {30.5f, -10}); }, 0.9f, &Decision::location5Decision,
       PASS, DID_KICK},
      {"the same on the +y wing", {46, 20}, 0, [](WorldState& w) { w.teammate(9, {30.5f, 10}); },
       0.9f, &Decision::location5Decision, PASS, DID_KICK},
      {"before their goal, a pass once the shot test fails", {45, 0}, 0,
       [](WorldState& w) { w.opponent(1, {51, 0}).seen(5).teammate(9, {48, 5}); }, 0.9f,
       &Decision::location6Decision, PASS, DID_KICK},
      {"before their goal, a shot at the end", {45, 0}, 0,
       [](WorldState& w) { w.opponent(1, {51, 0}).seen(5); }, 0, &Decision::location6Decision,
       SHOOT, DID_KICK},
  };
  for (const Case& c : cases) {
    WorldState w;
    w.cycle(NOW).number(7).self(c.me).body(c.body);
    w.ball({static_cast<float>(c.me.x) + 0.5f, static_cast<float>(c.me.y)}).playOn();
    c.arrange(w);
    gridSeenAt(NOW - 10);  // their goal not in view: the shot test needs a fresh goalkeeper
    Decision d;
    d.receiversNum = c.receiverProb > 0 ? 1 : 0;
    d.receiversAndProbs[0][0] = 9;
    d.receiversAndProbs[1][0] = c.receiverProb;
    (d.*c.decide)();
    EXPECT_EQ(d.skillType, c.expected) << c.what;
    EXPECT_EQ(d.primaryCommand.action, c.action) << c.what;
    if (c.expected == PASS) {
      EXPECT_EQ(d.passReceiverPlayerNO, 9) << c.what;
    }
  }
  gridSeenAt(0);
}

// Zone 4 with no receiver and no dribble clears across to the far wing, in
// the sector between the truncated directions to (20, -35) and (36, -35), y
// mirrored by my wing: atan2 of (-8, -55) is -98.3, of (8, -55) -81.7, so
// [-98, -81]. Four opponents 1.5 m round me leave no dribble; the one at -90
// splits the sector. Its edges reach out by their distance to him (8 and 9),
// so the gaps are 16 and 18 wide and the clear goes mid-way along the wider,
// at -90 + 9 = -81 (mirrored: 81). With the ring turned 5 degrees the
// splitter stands at -85: the gap from the lower edge, 2 x 13 wide, wins
// over 2 x 4, and the clear goes along that edge itself, -98 (mirrored: 98).
TEST(ZoneDecisions, ZoneFourClearsAcrossToTheFarTouchline) {
  struct Case {
    AbsCoordinates me;
    float turn;  // of the ring of opponents, degrees
    float dir;
  };
  const Case cases[] = {{{28, 20}, 0, -81}, {{28, -20}, 0, 81}, {{28, 20}, 5, -98},
                        {{28, -20}, -5, 98}};
  for (const Case& c : cases) {
    WorldState w;
    w.cycle(NOW).number(7).self(c.me).body(0);
    w.ball({static_cast<float>(c.me.x) + 0.5f, static_cast<float>(c.me.y)}).playOn();
    int no = 2;
    for (float a : {0.0f, 180.0f, 90.0f, -90.0f}) {
      const float r = (a + c.turn) * static_cast<float>(M_PI) / 180;
      w.opponent(no++, c.me + AbsCoordinates(1.5f * std::cos(r), 1.5f * std::sin(r)));
    }
    Decision d;
    d.receiversNum = 0;
    d.location4Decision();
    EXPECT_EQ(d.skillType, SHOOT) << c.me.y;
    EXPECT_EQ(d.primaryCommand.action, DID_KICK) << c.me.y;
    EXPECT_NEAR(d.primaryCommand.dir, c.dir, 0.01f) << c.me.y;
    EXPECT_FLOAT_EQ(d.primaryCommand.power, 80) << c.me.y;
  }
}

// Zone 1 with no receiver and no dribble (the ring of four opponents 1.5 m
// round me) clears at full power into the sector of my place: -60 to 60 in
// the middle, where the opponent straight ahead splits it into two gaps of
// 2 x 30 + 60 and the upper one wins the tie, mid-way at 45; deep on a wing
// the quarter towards that touchline, ring opponents on both its edges, so
// along its middle.
TEST(ZoneDecisions, ZoneOneClearsAtFullPowerIntoItsSector) {
  struct Case {
    AbsCoordinates me;
    float dir;
  };
  const Case cases[] = {{{-30, 0}, 45}, {{-35, 10}, 45}, {{-35, -10}, -45}};
  for (const Case& c : cases) {
    WorldState w;
    w.cycle(NOW).number(7).self(c.me).body(0);
    w.ball({static_cast<float>(c.me.x) + 0.5f, static_cast<float>(c.me.y)}).playOn();
    w.opponent(2, c.me + AbsCoordinates(1.5f, 0)).opponent(3, c.me + AbsCoordinates(-1.5f, 0));
    w.opponent(4, c.me + AbsCoordinates(0, 1.5f)).opponent(5, c.me + AbsCoordinates(0, -1.5f));
    Decision d;
    d.receiversNum = 0;
    d.location1Decision();
    EXPECT_EQ(d.skillType, SHOOT) << c.me.x << "," << c.me.y;
    EXPECT_EQ(d.primaryCommand.action, DID_KICK) << c.me.x << "," << c.me.y;
    EXPECT_NEAR(d.primaryCommand.dir, c.dir, 0.01f) << c.me.x << "," << c.me.y;
    EXPECT_FLOAT_EQ(d.primaryCommand.power, 100) << c.me.x << "," << c.me.y;
  }
}

TEST(ZoneDecisions, ReceiverNotBeyondTheZoneLimitIsNotPassedTo) {
  struct Case {
    AbsCoordinates me, receiver;
    void (Decision::*decide)();
  };
  // Chosen by the receiver choice, then refused by the zone's own limit.
  // Near their goal line the back pass is looked for only beyond x 45.
  const Case cases[] = {{{-30, 0}, {-30, 10}, &Decision::location1Decision},
                        {{46, -20}, {30, -10}, &Decision::location5Decision},
                        {{45, -20}, {35, -10}, &Decision::location5Decision},
                        {{45, 20}, {35, 10}, &Decision::location5Decision}};
  for (const Case& c : cases) {
    WorldState w;
    w.cycle(NOW).number(7).self(c.me).body(0);
    w.ball({static_cast<float>(c.me.x) + 0.5f, static_cast<float>(c.me.y)}).playOn();
    w.teammate(9, c.receiver);
    Decision d;
    d.receiversNum = 1;
    d.receiversAndProbs[0][0] = 9;
    d.receiversAndProbs[1][0] = 0.95f;
    (d.*c.decide)();
    EXPECT_NE(d.skillType, PASS) << c.me.x;
    EXPECT_NE(d.skillType, ETC_SKILLS) << c.me.x;
  }
}

// In the centre facing back with an opponent too near to turn, a midfielder
// or forward (number 6 and up) may pass back; a defender (up to 5) looks
// only ahead, and the receiver behind him is not chosen. From the centre
// (zone 2) to the deep zone 1 the weight is 0.85: 0.83 gives 0.7055, over
// the 0.7 the pass needs, 0.82 gives 0.697. Both wings.
TEST(ZoneDecisions, OnlyNonDefendersPassBackFacingBackInTheCentre) {
  struct Case {
    int me;
    float prob;
    bool back;
  };
  const Case cases[] = {{6, 0.95f, true}, {5, 0.95f, false}, {6, 0.83f, true}, {6, 0.82f, false}};
  for (float side : {1.0f, -1.0f}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << "number " << c.me << ", prob " << c.prob << ", side "
                                      << side);
      WorldState w;
      w.cycle(NOW).number(c.me).self({0, 10 * side}).body(180);
      w.ball({0.5f, 10 * side}).playOn();
      w.opponent(5, {1, 9 * side});  // 1.41 m from me, off the line back
      w.teammate(9, {-10, 15 * side});
      Decision d;
      d.receiversNum = 1;
      d.receiversAndProbs[0][0] = 9;
      d.receiversAndProbs[1][0] = c.prob;
      d.location2Decision();
      EXPECT_EQ(d.skillType == PASS, c.back);
      EXPECT_EQ(d.passReceiverPlayerNO, c.back ? 9 : 0);
    }
  }
}

}  // namespace

namespace {

// The dribble step plans its command in its own cycle, towards the rating's
// best target: a kick planned in an earlier cycle is never sent again.
TEST(PlayWithBallForAll, TheDribbleIsPlannedInItsOwnCycle) {
  struct Case {
    const char* what;
    AbsCoordinates target;  // of the best dribble
    Actions action;
  };
  const Case cases[] = {{"ahead: run after the ball", {10, 0}, DID_DASH},
                        {"behind: turn with the ball", {-10, 0}, DID_TURN}};
  for (const Case& c : cases) {
    Decision d;
    {
      // The cycle before, with the ball behind me, the dribble kicked it.
      WorldState w;
      w.cycle(NOW - 1).number(7).self({0, 0}).body(0).ball({-0.5f, 0}).playOn();
      Command earlier;
      ASSERT_TRUE(d.Dribble::run(earlier, AbsPosition(AbsCoordinates(10, 0)), false));
      ASSERT_EQ(earlier.action, DID_KICK);
    }
    WorldState w;
    w.cycle(NOW).number(7).self({0, 0}).body(0).ball({0.5f, 0}).playOn();
    ballSpeed(0);
    Memories m;
    m.set(-1, 0.8f, 0.8f, -1);
    m.dribble.absPos = AbsPosition(c.target);
    d.playSimulatedActions(false);
    EXPECT_EQ(d.skillType, DRIBBLE) << c.what;
    EXPECT_EQ(d.primaryCommand.action, c.action) << c.what;
  }
}

}  // namespace

namespace {

// A dribble rated well whose plan fails in this cycle is not played: its
// kick would go to a point an opponent reaches. The play goes on to the
// back pass, or past it.
TEST(PlayWithBallForAll, AFailedDribblePlanGoesOnToTheNextStep) {
  struct Case {
    const char* what;
    bool crowded;     // three opponents close round me and the ball
    float backBase;   // below 0: no back pass
    SkillsType expected;
  };
  const Case cases[] = {{"crowded, a back pass: the back pass", true, 0.9f, BACK_PASS},
                        {"crowded, nothing else: cleared", true, -1, CLEAR},
                        {"free: the dribble", false, 0.9f, DRIBBLE}};
  const AbsPosition target = AbsPosition(AbsCoordinates(10, 0));
  for (const Case& c : cases) {
    auto scene = [&c](WorldState& w) {
      w.cycle(NOW).number(7).self({0, 0}).body(0).ball({0.5f, 0}).playOn();
      if (c.crowded) w.opponent(3, {1.5f, 0}).opponent(4, {0.5f, 1.5f}).opponent(5, {0.5f, -1.5f});
      ballSpeed(0);
    };
    // The plan of this cycle on its own, for the premise and the command.
    Command planned;
    bool runs;
    {
      WorldState w;
      scene(w);
      Decision probe;
      runs = probe.Dribble::run(planned, target, false);
    }
    ASSERT_EQ(runs, !c.crowded) << "premise: " << c.what;
    WorldState w;
    scene(w);
    Memories m;
    m.set(-1, 0.8f, 0.8f, c.backBase);
    m.dribble.absPos = target;
    m.backPass.absPos = AbsPosition(AbsCoordinates(-10, 5));
    Decision d;
    d.playSimulatedActions(false);
    EXPECT_EQ(d.skillType, c.expected) << c.what;
    EXPECT_EQ(sameCommand(d.primaryCommand, planned), c.expected == DRIBBLE)
        << c.what << ": " << d.primaryCommand.action << " " << d.primaryCommand.power << " "
        << d.primaryCommand.dir;
    if (c.expected == BACK_PASS) {
      Decision oracle;
      Command pass;
      oracle.kickForPass(m.backPass.absPos, 1.2f, pass);
      EXPECT_TRUE(sameCommand(d.primaryCommand, pass)) << c.what;
    }
  }
}

}  // namespace

namespace {

// Zone 5 with nobody to pass to: out wide (beyond 18 m from the middle) it
// dribbles on, short of x 40 towards the corner of their goal line on my
// wing, beyond 40 towards the front of their goal; at 40 itself or not wide
// the clear is followed by the depth pass to (38, 0), whose kick is sent.
// Both wings.
TEST(ZoneDecisions, WideInZoneFiveTheDribbleTargetChangesAtForty) {
  enum Target { CORNER, FRONT, NEITHER };
  struct Case {
    float x, y;  // y mirrored for the other wing
    Target target;
  };
  const Case cases[] = {{39.9f, 20, CORNER}, {40, 20, NEITHER},  {40.5f, 20, FRONT},
                        {39.9f, 18, NEITHER}, {40.5f, 18, NEITHER}, {39.9f, 18.1f, CORNER}};
  for (float s : {1.0f, -1.0f}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << c.x << ", " << c.y << " wing " << s);
      const AbsCoordinates me(c.x, c.y * s);
      auto scene = [&me](WorldState& w) {
        w.cycle(NOW).number(7).self(me).body(0);
        w.ball({static_cast<float>(me.x) + 0.5f, static_cast<float>(me.y)}).playOn();
        ballSpeed(0);
      };
      const AbsPosition corner(AbsCoordinates(52.5f, 27 * s)), front(AbsCoordinates(47.5f, 0));
      Command toCorner, toFront;
      {
        WorldState w;
        scene(w);
        ASSERT_TRUE(Decision().Dribble::run(toCorner, corner, false));
      }
      {
        WorldState w;
        scene(w);
        ASSERT_TRUE(Decision().Dribble::run(toFront, front, false));
      }
      ASSERT_FALSE(sameCommand(toCorner, toFront)) << "premise: the two targets differ";
      Command depth;
      {
        WorldState w;
        scene(w);
        Decision().kickForPass(AbsPosition(AbsCoordinates(38, 0)), NORMAL_PASS, depth);
      }
      WorldState w;
      scene(w);
      Decision d;
      d.receiversNum = 0;
      d.location5Decision();
      const Command& cmd = d.primaryCommand;
      EXPECT_EQ(sameCommand(cmd, depth), c.target == NEITHER)
          << cmd.action << " " << cmd.power << " " << cmd.dir;
      EXPECT_EQ(d.skillType == DRIBBLE, c.target != NEITHER);
      EXPECT_EQ(sameCommand(cmd, toCorner), c.target == CORNER)
          << cmd.action << " " << cmd.power << " " << cmd.dir;
      EXPECT_EQ(sameCommand(cmd, toFront), c.target == FRONT)
          << cmd.action << " " << cmd.power << " " << cmd.dir;
    }
  }
}

}  // namespace
namespace {

// Before their goal with nobody to pass to and no wide dribble, the last
// step shoots at the model's target when its chance reaches 0.6, else at
// a corner, (53, 6.5) on even own cycles and (53, -6.5) on odd ones. Their
// goalkeeper seen now on the goal's axis sets the chance: 0.63 at x 50.3,
// 0.55 at 49.8.
TEST(ZoneDecisions, BeforeTheirGoalTheLastShotGoesAtTheTargetOrACorner) {
  struct Case {
    float goalieX;
    int ownCycle;
    bool atTarget;
    float cornerY;
  };
  const Case cases[] = {{50.3f, NOW, true, 0}, {49.8f, NOW, false, 6.5f},
                        {49.8f, NOW + 1, false, -6.5f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.goalieX << " cycle " << c.ownCycle);
    auto scene = [&c](WorldState& w) {
      w.cycle(NOW).ownCycle(c.ownCycle).number(7).self({45, 0}).body(0).ball({45.5f, 0}).playOn();
      w.opponent(1, {c.goalieX, 0}).seen(0);
      ballSpeed(0);
    };
    Command expected;
    {
      WorldState w;
      scene(w);
      Decision probe;
      AbsPosition target;
      const float p = probe.shootTowardGoalProb(target, worldModel.getMyAbsPosition(),
                                                probe.theirGoalieForShot(),
                                                worldModel.ballPosition());
      if (c.atTarget) {
        ASSERT_GT(p, 0.6f) << "premise";
        ASSERT_LT(p, 0.66f) << "premise";
      } else {
        ASSERT_LT(p, 0.6f) << "premise";
        target = AbsPosition(AbsCoordinates(53, c.cornerY));
      }
      probe.kickForShoot(target, SHOT_FREE_SPEED, expected);
    }
    WorldState w;
    scene(w);
    Decision d;
    d.receiversNum = 0;
    d.location6Decision();
    EXPECT_EQ(d.skillType, SHOOT);
    EXPECT_TRUE(sameCommand(d.primaryCommand, expected))
        << d.primaryCommand.action << " " << d.primaryCommand.power << " " << d.primaryCommand.dir
        << " expected " << expected.action << " " << expected.power << " " << expected.dir;
  }
}

}  // namespace
namespace {

// Before their goal with nobody to pass to, beyond 18 m from the middle the
// dribble heads for the corner of their goal line on the other wing; at 18
// itself the play goes on to the last shot. Out there the shot test does not
// run (more than 16 m from their goal). Both wings.
TEST(ZoneDecisions, BeforeTheirGoalOnlyBeyond18TheDribbleCrossesToTheFarCorner) {
  struct Case {
    float y;  // mirrored for the other wing
    bool dribbles;
  };
  const Case cases[] = {{18, false}, {18.5f, true}};
  for (float s : {1.0f, -1.0f}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << "y " << c.y * s);
      const AbsCoordinates me(45, c.y * s);
      auto scene = [&me](WorldState& w) {
        w.cycle(NOW).number(7).self(me).body(0);
        w.ball({static_cast<float>(me.x) + 0.5f, static_cast<float>(me.y)}).playOn();
        ballSpeed(0);
      };
      Command toCorner;
      {
        WorldState w;
        scene(w);
        ASSERT_TRUE(Decision().Dribble::run(toCorner, AbsPosition(AbsCoordinates(52.5f, -27 * s)),
                                            false));
      }
      WorldState w;
      scene(w);
      Decision d;
      d.receiversNum = 0;
      d.location6Decision();
      EXPECT_EQ(d.skillType, c.dribbles ? DRIBBLE : SHOOT);
      EXPECT_EQ(sameCommand(d.primaryCommand, toCorner), c.dribbles)
          << d.primaryCommand.action << " " << d.primaryCommand.power << " "
          << d.primaryCommand.dir;
    }
  }
}

}  // namespace
