// The look a cycle gets when its decision asked for none: which look request
// the default decision queues, by post and situation, and its round robins.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Contact.h"
#include "Situation.h"
#include "WorldModel.h"
#include "WorldState.h"

namespace {

const int NOW = 100;
const int OWN_NOW = 20;

// What the default look queued, in slot order.
struct Queued {
  ContactRequirementType type;
  SkillsType skill;       // for a skill request
  ObjectTypes object;     // for an object request
  AbsPosition point;      // for a point request
};

std::vector<Queued> queued() {
  std::vector<Queued> out;
  for (const ContactRequirement& r : situation.contactRequirement) {
    if (!r.isValid) continue;
    // The request holds a skill or an object, by its kind.
    Queued q{r.type, ETC_SKILLS, ETC_OBJECT, r.absPosition};
    if (r.type == OBJECT_CRT)
      q.object = r.objectType;
    else if (r.type == SKILL_CRT)
      q.skill = r.skillType;
    out.push_back(q);
  }
  return out;
}

std::string describe(const std::vector<Queued>& q) {
  if (q.empty()) return "nothing";
  switch (q[0].type) {
    case SKILL_CRT: return "skill " + std::to_string(q[0].skill);
    case POINT_CRT:
      return "point " + std::to_string(q[0].point.x) + "," + std::to_string(q[0].point.y);
    case OBJECT_CRT: return "object " + std::to_string(q[0].object);
    default: return "bare";
  }
}

// A see early in this cycle: the next one comes in time for a normal view.
void seeEarly(int ms = 0) {
  situation.seeTimeData_.time = situation.getTime();
  situation.seeTimeData_.milliSecond = static_cast<short>(ms);
}

// The pose after a cycle without a command, then the default look.
void decide() {
  situation.initialize();
  contact.updateAfterSkills(Command());
  contact.defaultVDecision();
}

TEST(DefaultLook, RulesByPost) {
  struct Case {
    const char* name;
    int number;           // 1 goalkeeper, 2 wing defender, 3 sweeper, 6 wing
                          // midfielder, 7 wing attacker, 10 central midfielder, 11 attacker
    AbsCoordinates me, ball;
    SkillsType skill;
    int freeCycles;
    bool advisor;
    PlayerTeam controllerTeam;
    ContactRequirementType type;
    SkillsType wantSkill;  // for a skill request
    bool mustSee, mustWide;
    // Set apart where the next cycle's distance must differ from the ball's now.
    AbsCoordinates myVel = AbsCoordinates(0, 0), ballVel = AbsCoordinates(0, 0);
    float seen = 0;  // the ball's stored relative distance, when a message moved it since
  };
  const AbsCoordinates O(0, 0);
  const SkillsType GO = GOTO_STRATEGIC_POSITION;  // a skill without a rule of its own
  const Case cases[] = {
      {"goalkeeper looking around", 1, {-50, 0}, {-30, 0}, LOOK_AROUND_WITH_VIEW_WIDE, 9, false,
       TEAMMATE_TEAM, SKILL_CRT, DRIBBLE_ALIGN_NECK_WITH_BODY, false, true},
      {"field player looking around: ball at 20 m", 7, O, {20, 0}, LOOK_AROUND_WITH_VIEW_WIDE, 9,
       false, TEAMMATE_TEAM, OBJECT_CRT, ETC_SKILLS, false, false},
      {"advisor", 10, O, {20, 0}, PASS, 9, true, TEAMMATE_TEAM, SKILL_CRT, ALIGN_WITH_BALL, false,
       false},
      {"staying for a near ball", 6, O, {10, 0}, STAY_FOR_BALL, 9, false, TEAMMATE_TEAM, SKILL_CRT,
       STAY_FOR_BALL, false, false},
      {"attacker, ball in their corner", 11, {30, -20}, {45, -20}, GO, 9, false, TEAMMATE_TEAM,
       OBJECT_CRT, ETC_SKILLS, true, false},
      {"attacker, ball heard in their corner, seen at 3 m", 11, {30, -20}, {45, -20}, GO, 9,
       false, TEAMMATE_TEAM, OBJECT_CRT, ETC_SKILLS, true, false, {0, 0}, {0, 0}, 3},
      {"wing attacker, ball in their corner", 7, {30, -20}, {45, -20}, GO, 9, false,
       TEAMMATE_TEAM, OBJECT_CRT, ETC_SKILLS, false, false},
      // The two move apart to 8.5 m next cycle, where the near-ball rules
      // neither see nor look at a ball on the first of three cycles; only
      // a ball more than 5 m off in their corner is watched instead.
      {"attacker, ball just 5 m off in their corner", 11, {40, -20}, {45, -20}, GO, 9, false,
       TEAMMATE_TEAM, ETC_CRT, ETC_SKILLS, false, false, {-1, 0}, {2.5f, 0}},
      {"attacker, ball 6 m off in their other corner", 11, {40, 20}, {46, 20}, GO, 9, false,
       TEAMMATE_TEAM, OBJECT_CRT, ETC_SKILLS, true, false, {-1, 0}, {2.5f, 0}},
      {"wing midfielder blocking their ball", 6, O, {30, 0}, BLOCK, 5, false, OPPONENT_TEAM,
       OBJECT_CRT, ETC_SKILLS, true, false},
      {"central midfielder blocking a free ball", 10, O, {20, 0}, BLOCK, 5, false, TEAMMATE_TEAM,
       OBJECT_CRT, ETC_SKILLS, true, false},
      // Just out of the blocking bounds the far-ball rule looks at the ball
      // without wanting a see.
      {"central midfielder blocking a free ball 25 m off", 10, O, {25, 0}, BLOCK, 5, false,
       TEAMMATE_TEAM, OBJECT_CRT, ETC_SKILLS, false, false},
      {"central midfielder blocking a ball free in 6", 10, O, {20, 0}, BLOCK, 6, false,
       TEAMMATE_TEAM, OBJECT_CRT, ETC_SKILLS, false, false},
      {"wing midfielder blocking their ball 35 m off", 6, O, {35, 0}, BLOCK, 5, false,
       OPPONENT_TEAM, OBJECT_CRT, ETC_SKILLS, false, false},
      {"wing defender blocking a free ball", 2, O, {20, 0}, BLOCK, 5, false, TEAMMATE_TEAM,
       OBJECT_CRT, ETC_SKILLS, false, false},
      {"goalkeeper, ball before our goal", 1, {-50, 0}, {-30, 0}, GO, 9, false, TEAMMATE_TEAM,
       OBJECT_CRT, ETC_SKILLS, true, false},
      {"wing defender, ball before our goal", 2, {-50, 0}, {-30, 0}, GO, 9, false,
       TEAMMATE_TEAM, OBJECT_CRT, ETC_SKILLS, false, false},
      // 10 m off, the first of three cycles is not a ball look; the sweeper
      // still wants a see of a ball in our half.
      {"sweeper, ball behind the centre", 3, {-20, 0}, {-10, 0}, GO, 9, false, TEAMMATE_TEAM,
       ETC_CRT, ETC_SKILLS, true, false},
      {"wing defender, ball behind the centre", 2, {-20, 0}, {-10, 0}, GO, 9, false,
       TEAMMATE_TEAM, ETC_CRT, ETC_SKILLS, false, false},
      {"sweeper, ball at x -3", 3, {-13, 0}, {-3, 0}, GO, 9, false, TEAMMATE_TEAM, ETC_CRT,
       ETC_SKILLS, true, false},
      {"sweeper, ball at x -2.9", 3, {-12.9f, 0}, {-2.9f, 0}, GO, 9, false, TEAMMATE_TEAM, ETC_CRT,
       ETC_SKILLS, false, false},
      {"central midfielder, a ball just free", 10, O, {20, 0}, GO, 3, false, TEAMMATE_TEAM,
       OBJECT_CRT, ETC_SKILLS, true, false},
      {"far ball", 6, O, {50, 0}, GO, 9, false, TEAMMATE_TEAM, ETC_CRT, ETC_SKILLS, false,
       false},
  };
  for (const Case& c : cases) {
    WorldState w;
    w.cycle(NOW).ownCycle(OWN_NOW).number(c.number).self(c.me).body(0).vel(c.myVel);
    if (c.number == 1) w.goalie();
    // Seen a cycle ago, so the ball round robin starts from its beginning.
    w.ball(c.ball, c.ballVel).seen(1).playOn();
    if (c.seen > 0) ballLastSeenAt(c.seen);
    seeEarly();
    situation.ballFree = true;
    situation.ballFreeCycles = static_cast<short>(c.freeCycles);
    situation.skillType = c.skill;
    situation.lastSkillType = GOTO_STRATEGIC_POSITION;
    situation.amIAdvisor = c.advisor;
    situation.ballControllerTeam = c.controllerTeam;
    decide();
    std::vector<Queued> q = queued();
    ASSERT_EQ(q.size(), 1u) << c.name;
    EXPECT_EQ(q[0].type, c.type) << c.name << ": " << describe(q);
    if (c.type == SKILL_CRT) {
      EXPECT_EQ(q[0].skill, c.wantSkill) << c.name;
    }
    if (c.type == OBJECT_CRT) {
      EXPECT_EQ(q[0].object, BALL) << c.name;
    }
    EXPECT_EQ(contact.mustHaveSee_, c.mustSee) << c.name;
    EXPECT_EQ(contact.mustWide_, c.mustWide) << c.name;
  }
}

TEST(DefaultLook, FirstRuleThatAppliesDecides) {
  // Number 6, a wing midfielder, at the origin facing +x with a normal next
  // view; the ball ahead of me, free and seen a cycle ago. Each row is built
  // so that the next rule down would answer otherwise. Looks: "ball" the ball
  // request, "bare" the stalest window, "align" the neck aligned with the
  // body, "stay" the staying skill's look.
  struct Case {
    const char* name;
    AbsCoordinates ball;
    AbsCoordinates ballVel;
    int ballAge;
    bool free;
    int freeCycles;
    SkillsType skill, last;
    int countView;  // the ball round robin before the call
    void (*extra)(WorldState&);
    const char* look;
    bool mustSee;
  };
  const SkillsType GO = GOTO_STRATEGIC_POSITION;
  const AbsCoordinates STILL(0, 0);
  auto placeKick = [](WorldState& w) { w.playMode(PM_MY_FREE_KICK); };
  auto placeKickSeen = [](WorldState& w) {
    w.playMode(PM_MY_FREE_KICK);
    situation.seeBallInPlayStop = true;
  };
  auto narrow = [](WorldState&) { seeEarly(30); };
  auto lastTheirs = [](WorldState&) { situation.lastBallControllerTeam = OPPONENT_TEAM; };
  auto theirController = [](WorldState&) { situation.numTheirBallController = 1; };
  auto slowIntercept = [](WorldState&) { situation.myInf.cycles = 8; };
  auto fastIntercept = [](WorldState&) { situation.myInf.cycles = 7; };
  // A message has moved the ball since it was last seen, 10 or 20 m away.
  auto fastSeenAt10 = [](WorldState&) {
    situation.myInf.cycles = 7;
    ballLastSeenAt(10);
  };
  auto fastSeenAt20 = [](WorldState&) {
    situation.myInf.cycles = 7;
    ballLastSeenAt(20);
  };
  auto centralMidfielder = [](WorldState& w) { w.number(10); };
  const Case cases[] = {
      // Staying for the ball: a far ball is watched while my interception is slow.
      {"staying, ball 20 m, my interception 8 cycles", {20, 0}, STILL, 1, true, 9, STAY_FOR_BALL,
       GO, 0, slowIntercept, "stay", false},
      {"staying, ball 20 m, my interception 7 cycles", {20, 0}, STILL, 1, true, 9, STAY_FOR_BALL,
       GO, 0, fastIntercept, "ball", false},
      // Near or far goes by the believed ball, wherever it was last seen.
      {"staying, ball heard at 10 m, seen at 20 m", {10, 0}, STILL, 1, true, 9, STAY_FOR_BALL, GO,
       0, fastSeenAt20, "stay", false},
      {"staying, ball heard at 20 m, seen at 10 m", {20, 0}, STILL, 1, true, 9, STAY_FOR_BALL, GO,
       0, fastSeenAt10, "ball", false},
      // Marking wants a see whatever rule decides.
      {"marking, far ball", {50, 0}, STILL, 1, true, 9, MARK, GO, 0, nullptr, "bare", true},
      // Our place kick, the ball not yet seen in the stop.
      {"our place kick", {20, 0}, STILL, 1, true, 9, GO, GO, 0, placeKick, "ball", true},
      {"our place kick, intercepting", {20, 0}, STILL, 1, true, 9, INTERCEPT, INTERCEPT, 0,
       placeKick, "bare", true},
      {"our place kick, ball seen in the stop", {20, 0}, STILL, 1, true, 9, GO, GO, 0,
       placeKickSeen, "ball", false},
      // A ball not free and not mine.
      {"ball not free, 50 m", {50, 0}, STILL, 1, false, 9, GO, GO, 0, nullptr, "ball", true},
      // The ball at my feet now or next cycle.
      {"ball at my feet", {0.6f, 0}, STILL, 1, true, 9, GO, GO, 0, nullptr, "align", true},
      {"ball at my feet, narrow view", {0.6f, 0}, STILL, 1, true, 9, GO, GO, 0, narrow, "bare",
       true},
      {"ball rolling to my feet", {1.5f, 0}, {-1, 0}, 1, true, 9, GO, GO, 0, nullptr, "align",
       true},
      {"ball at my feet rolling away", {1, 0}, {1, 0}, 1, true, 9, GO, GO, 0, nullptr, "align",
       true},
      // A ball free within 3 cycles and nearer than 15 m.
      {"free in 3, 10 m", {10, 0}, STILL, 1, true, 3, GO, GO, 1, nullptr, "ball", true},
      {"free in 4, 10 m", {10, 0}, STILL, 1, true, 4, GO, GO, 1, nullptr, "bare", false},
      {"free in 3, 15 m", {15, 0}, STILL, 1, true, 3, GO, GO, 1, nullptr, "bare", false},
      // The same within 30 m when the ball is theirs.
      {"free in 3, 20 m, last controller theirs", {20, 0}, STILL, 1, true, 3, GO, GO, 1,
       lastTheirs, "ball", true},
      {"free in 3, 20 m, an opponent controls it", {20, 0}, STILL, 1, true, 3, GO, GO, 1,
       theirController, "ball", true},
      // At 30 m the rule for up to 40 m: the third cycle of three is no ball look.
      {"free in 3, 30 m, last controller theirs", {30, 0}, STILL, 1, true, 3, GO, GO, 1,
       lastTheirs, "bare", false},
      // Otherwise two of three cycles.
      {"free in 3, 20 m, first of three", {20, 0}, STILL, 1, true, 3, GO, GO, 0, nullptr, "ball",
       true},
      {"free in 3, 20 m, third of three", {20, 0}, STILL, 1, true, 3, GO, GO, 1, nullptr, "bare",
       false},
      // The central midfielder watches it every cycle.
      {"central midfielder, free in 3, 20 m, third of three", {20, 0}, STILL, 1, true, 3, GO, GO,
       1, centralMidfielder, "ball", true},
      {"central midfielder, free in 3, 30 m, third of three", {30, 0}, STILL, 1, true, 3, GO, GO,
       1, centralMidfielder, "bare", false},
      // At 30 m the look of the rule for up to 40 m wants no see.
      {"free in 3, 30 m, first of three", {30, 0}, STILL, 1, true, 3, GO, GO, 0, nullptr, "ball",
       false},
      // Within the visible distance, one cycle of three.
      {"2.5 m, third of three", {2.5f, 0}, STILL, 1, true, 9, GO, GO, 1, nullptr, "bare", true},
      {"2.5 m, first of three", {2.5f, 0}, STILL, 1, true, 9, GO, GO, 2, nullptr, "ball", true},
      // Nearer than 8 m, two cycles of three; a ball seen now starts
      // the round robin at 1.
      {"5 m, third of three", {5, 0}, STILL, 1, true, 9, GO, GO, 1, nullptr, "ball", true},
      {"5 m, second of three", {5, 0}, STILL, 1, true, 9, GO, GO, 0, nullptr, "bare", true},
      {"5 m, first of three", {5, 0}, STILL, 1, true, 9, GO, GO, 2, nullptr, "ball", true},
      // At 8 m the rule for up to 15 m: the third cycle of three is no ball look.
      {"8 m, third of three", {8, 0}, STILL, 1, true, 9, GO, GO, 1, nullptr, "bare", false},
      {"5 m, seen now", {5, 0}, STILL, 0, true, 9, GO, GO, 0, nullptr, "ball", true},
      // Seen now, the round robin restarts at 1 whatever it held: at 10 m the
      // look after it is its third cycle, no ball look.
      {"10 m, seen now, first of three next", {10, 0}, STILL, 0, true, 9, GO, GO, 2, nullptr,
       "bare", false},
      {"our place kick, 5 m, ball seen in the stop", {5, 0}, STILL, 1, true, 9, GO, GO, 0,
       placeKickSeen, "ball", true},
      // Nearer than 15 m at our place kick: not in the third cycle of three,
      // and not while intercepting.
      {"our place kick, 10 m, first of three", {10, 0}, STILL, 1, true, 9, GO, GO, 2,
       placeKickSeen, "ball", false},
      {"our place kick, 10 m, third of three", {10, 0}, STILL, 1, true, 9, GO, GO, 1,
       placeKickSeen, "bare", false},
      {"our place kick, 10 m, intercepting, first of three", {10, 0}, STILL, 1, true, 9, INTERCEPT,
       INTERCEPT, 2, placeKickSeen, "bare", false},
  };
  for (const Case& c : cases) {
    WorldState w;
    w.cycle(NOW).ownCycle(OWN_NOW).number(6).self({0, 0}).body(0);
    w.ball(c.ball, c.ballVel).seen(c.ballAge).updated(SEE).playOn();
    seeEarly();
    situation.ballFree = c.free;
    situation.ballFreeCycles = static_cast<short>(c.freeCycles);
    situation.skillType = c.skill;
    situation.lastSkillType = c.last;
    contact.lookCounters_.countView = c.countView;
    if (c.extra) c.extra(w);
    decide();
    const std::vector<Queued> q = queued();
    ASSERT_EQ(q.size(), 1u) << c.name;
    std::string look = "other: " + describe(q);
    if (q[0].type == OBJECT_CRT && q[0].object == BALL) look = "ball";
    if (q[0].type == ETC_CRT) look = "bare";
    if (q[0].type == SKILL_CRT && q[0].skill == DRIBBLE_ALIGN_NECK_WITH_BODY) look = "align";
    if (q[0].type == SKILL_CRT && q[0].skill == STAY_FOR_BALL) look = "stay";
    EXPECT_EQ(look, c.look) << c.name;
    EXPECT_EQ(contact.mustHaveSee_, c.mustSee) << c.name;
  }
}

// A wide view asked for in an earlier cycle is kept only through our own
// place kick; any other play drops it before the rules run.
TEST(DefaultLook, AnEarlierWideViewLastsOnlyThroughOurPlaceKick) {
  struct Case {
    PlayMode mode;
    bool wideBefore;
    bool wideAfter;
  };
  const Case cases[] = {{PM_PLAY_ON, true, false},
                        {PM_MY_FREE_KICK, true, true},
                        {PM_MY_FREE_KICK, false, false},
                        {PM_THEIR_FREE_KICK, true, false}};
  for (const Case& c : cases) {
    WorldState w;
    w.cycle(NOW).ownCycle(OWN_NOW).number(6).self({0, 0}).body(0);
    w.ball({20, 0}).seen(1).playMode(c.mode);
    seeEarly();
    situation.ballFree = true;
    situation.ballFreeCycles = 9;
    situation.skillType = GOTO_STRATEGIC_POSITION;
    contact.mustWide_ = c.wideBefore;
    decide();
    EXPECT_EQ(contact.mustWide_, c.wideAfter) << c.mode << " wide before " << c.wideBefore;
  }
}

TEST(DefaultLook, NearBallWhileTheirGoalkeeperIsStaleLooksAtHim) {
  // As the likeliest controller of a near free ball in front of their goal:
  // their goalkeeper, seen at (50, 0) and not since, is looked at once four
  // cycles have passed; else the ball. A goalkeeper never seen in play (his
  // record as a reconnect leaves it, at the centre spot) or forgotten stands
  // nowhere we know of: the ball. Until a see names him he is opponent 1.
  enum Keeper { SEEN, NEVER_SEEN, FORGOTTEN, NUMBER_UNKNOWN };
  struct Case {
    const char* name;
    AbsCoordinates me;
    int goalieAge;
    bool controller;
    const char* look;
    Keeper keeper;
    SkillsType skill = GOTO_STRATEGIC_POSITION;
  };
  const Case cases[] = {
      {"seen 4 cycles ago", {40, 0}, 4, true, "point 50.000000,0.000000", SEEN},
      // A new interception wants the ball, yet the goalkeeper's look stays the only one.
      {"seen 4 cycles ago, a new interception", {40, 0}, 4, true, "point 50.000000,0.000000", SEEN,
       INTERCEPT},
      {"seen 3 cycles ago", {40, 0}, 3, true, "ball", SEEN},
      {"not the likeliest controller", {40, 0}, 4, false, "ball", SEEN},
      {"outside the area before their goal", {35, 0}, 4, true, "ball", SEEN},
      {"never seen since a reconnect", {40, 0}, 4, true, "ball", NEVER_SEEN},
      {"forgotten", {40, 0}, 4, true, "ball", FORGOTTEN},
      {"not named by a see: opponent 1", {40, 0}, 4, true, "point 50.000000,0.000000",
       NUMBER_UNKNOWN},
  };
  for (const Case& c : cases) {
    WorldState w;
    w.cycle(NOW).ownCycle(OWN_NOW).number(6).self(c.me).body(0);
    w.ball(c.me + AbsCoordinates(5, 0)).seen(1).updated(SEE);
    w.opponent(1, {50, 0}).seen(c.goalieAge).theirGoalie(1).playOn();
    if (c.keeper == NEVER_SEEN) {
      w.opponent(1, {0, 0});
      worldModel.setObjectsConfidence(OPPONENT, 1, START_STAMP);
    }
    if (c.keeper == FORGOTTEN) w.opponent(1, {50, 0}).forgotten();
    if (c.keeper == NUMBER_UNKNOWN) w.theirGoalie(0);
    seeEarly();
    situation.ballFree = true;
    situation.ballFreeCycles = 2;
    situation.skillType = c.skill;
    situation.lastSkillType = GOTO_STRATEGIC_POSITION;
    situation.mostProbBallController = c.controller ? 6 : 9;
    contact.lookCounters_.countView = 1;  // the two-in-three rule would not look
    decide();
    const std::vector<Queued> q = queued();
    ASSERT_EQ(q.size(), 1u) << c.name;
    const std::string look =
        q[0].type == OBJECT_CRT && q[0].object == BALL ? "ball" : describe(q);
    EXPECT_EQ(look, c.look) << c.name;
    EXPECT_TRUE(contact.mustHaveSee_) << c.name;
  }
}

TEST(DefaultLook, StayingForTheBallIsWatchedAFewCyclesOnly) {
  struct Case {
    const char* name;
    SkillsType lastAtFirst;  // the skill of the cycle before the first call
    std::vector<ContactRequirementType> want;
    int stayNO;
  };
  // The first and three more cycles; then the ordinary rules for a ball at
  // 10 m, which look at it while staying, except every third cycle.
  const Case cases[] = {
      {"the stay begins", GOTO_STRATEGIC_POSITION,
       {SKILL_CRT, SKILL_CRT, SKILL_CRT, SKILL_CRT, OBJECT_CRT, ETC_CRT}, 5},
      // No look was chosen yet for the stay of the cycle before.
      {"a stay already under way", STAY_FOR_BALL,
       {SKILL_CRT, SKILL_CRT, SKILL_CRT, OBJECT_CRT, ETC_CRT, OBJECT_CRT}, 6},
  };
  for (const Case& c : cases) {
    WorldState w;
    w.cycle(NOW).ownCycle(OWN_NOW).number(6).self({0, 0}).body(0).ball({10, 0}).seen(1).playOn();
    situation.ballFree = true;
    situation.ballFreeCycles = 9;
    situation.skillType = STAY_FOR_BALL;
    std::vector<ContactRequirementType> kinds;
    for (int k = 0; k < 6; k++) {
      situation.lastSkillType = k == 0 ? c.lastAtFirst : STAY_FOR_BALL;
      decide();
      kinds.push_back(queued().at(0).type);
    }
    EXPECT_EQ(kinds, c.want) << c.name;
    EXPECT_EQ(contact.lookCounters_.stayNO, c.stayNO) << c.name;
  }
}

TEST(DefaultLook, BallAtMyFeetInANarrowViewAlignsTheNeckEveryThirdCycle) {
  WorldState w;
  w.cycle(NOW).ownCycle(OWN_NOW).number(6).self({0, 0}).body(0);
  w.ball({0.6f, 0}, AbsCoordinates(0, 0)).seen(1).updated(SEE).playOn();
  situation.ballFree = true;
  situation.ballFreeCycles = 9;
  situation.skillType = GOTO_STRATEGIC_POSITION;
  situation.lastSkillType = GOTO_STRATEGIC_POSITION;
  std::vector<std::string> looks;
  for (int k = 0; k < 4; k++) {
    seeEarly(30);
    decide();
    const std::vector<Queued> q = queued();
    const bool align = !q.empty() && q[0].type == SKILL_CRT && q[0].skill == DRIBBLE_ALIGN_NECK_WITH_BODY;
    looks.push_back(align ? "align" : describe(q));
  }
  const std::vector<std::string> want = {"bare", "bare", "align", "bare"};
  EXPECT_EQ(looks, want);
}

TEST(DefaultLook, GoalLookNearTheirGoal) {
  struct Case {
    const char* name;
    float goalieDist;
    int goalieAge;
    bool narrow;  // the next view: narrow, else normal
    std::vector<std::string> looks;
    int firstOwnCycle = OWN_NOW;
  };
  // The ball at my feet at x = 40, my y negative: the goal point is (51, -0.5).
  const std::string align = "skill " + std::to_string(DRIBBLE_ALIGN_NECK_WITH_BODY);
  const std::string goalie = "point 49.000000,-3.000000";
  const std::string goalieNear = "point 47.000000,-3.000000";
  const std::string goalieAt8 = "point 48.000000,-3.000000";
  const std::string goal = "point 51.000000,-0.500000";
  const Case cases[] = {
      {"narrow view, goalkeeper 9 m seen now", 9, 0, true,
       {align, goalie, "bare", align, goalie, "bare"}},
      {"normal view, goalkeeper 9 m seen now", 9, 0, false, {align, align, align, align}},
      {"goalkeeper 7 m seen now", 7, 0, true, {goalieNear, goalieNear, goalieNear, goalieNear}},
      // Exactly 8 m is not near: the round robin, or its alignment with a normal view.
      {"narrow view, goalkeeper 8 m seen now", 8, 0, true,
       {align, goalieAt8, "bare", align, goalieAt8, "bare"}},
      {"normal view, goalkeeper 8 m seen now", 8, 0, false, {align, align, align, align}},
      {"goalkeeper 9 m seen two cycles ago", 9, 2, true, {goal, goal, goal, goal}},
      {"goalkeeper 9 m seen a cycle ago", 9, 1, true, {align, goalie, "bare", align}},
      // Within 4 own cycles of the start the round robin goes on from its
      // first value, 0: the first look is already the second of the round.
      {"narrow view from own cycle 2", 9, 0, true, {goalie, "bare", align, goalie}, 2},
  };
  for (const Case& c : cases) {
    WorldState w;
    w.cycle(NOW).ownCycle(c.firstOwnCycle).number(11).self({40, -3}).body(0);
    w.ball({40.4f, -3}).seen(0).theirGoalie(1);
    w.opponent(1, {40 + c.goalieDist, -3}).seen(c.goalieAge);
    w.playOn();
    situation.ballFree = true;
    situation.skillType = DRIBBLE;
    std::vector<std::string> looks;
    for (size_t k = 0; k < c.looks.size(); k++) {
      situation.time_.time = c.firstOwnCycle + static_cast<int>(k);
      // A see at 30 ms brings the next one too late for a normal view.
      seeEarly(c.narrow ? 30 : 0);
      decide();
      looks.push_back(describe(queued()));
    }
    EXPECT_EQ(looks, c.looks) << c.name;
  }
}

TEST(DefaultLook, GoalLookStartsAfreshAfterAPause) {
  WorldState w;
  w.cycle(NOW).ownCycle(OWN_NOW).number(11).self({40, -3}).body(0);
  w.ball({40.4f, -3}).seen(0).theirGoalie(1).opponent(1, {49, -3}).seen(0).playOn();
  situation.ballFree = true;
  seeEarly(30);
  decide();  // the alignment
  situation.time_.time = OWN_NOW + 1;
  seeEarly(30);
  decide();  // their goalkeeper
  EXPECT_EQ(describe(queued()), "point 49.000000,-3.000000");
  situation.time_.time = OWN_NOW + 6;
  seeEarly(30);
  decide();
  EXPECT_EQ(describe(queued()), "skill " + std::to_string(DRIBBLE_ALIGN_NECK_WITH_BODY));
}

TEST(DefaultLook, LostBallQueuesNothingAndKeepsTheSearchNeck) {
  WorldState w;
  w.cycle(NOW).ownCycle(OWN_NOW).self({0, 0}).body(0).ball({10, 0}).seen(20).playOn();
  situation.ballLost = true;
  contact.finalNeckDir_ = -35;
  const LookCounters before = contact.lookCounters_;
  decide();
  EXPECT_TRUE(queued().empty());
  EXPECT_FLOAT_EQ(contact.finalNeckDir_, -35);
  EXPECT_EQ(contact.lookCounters_.attackerView, before.attackerView);
}

TEST(DefaultLook, DropBallLooksAtTheBallOnce) {
  // The server sends drop_ball and play_on in one step.
  for (Side side : {SIDE_LEFT, SIDE_RIGHT}) {
    SCOPED_TRACE(side);
    WorldState w;
    w.cycle(NOW).ownCycle(OWN_NOW).number(6).self({0, 0}).body(0).ball({50, 0}).seen(1).playOn();
    situation.setSide(side);
    situation.ballFree = true;
    situation.ballFreeCycles = 9;
    decide();  // 50 m off: not the far ball's turn
    EXPECT_EQ(describe(queued()), "bare");
    situation.setPlayMode(PM_DROP_BALL);
    situation.setPlayMode(PM_PLAY_ON);
    situation.ballLost = false;
    decide();
    EXPECT_EQ(describe(queued()), "object " + std::to_string(BALL));
    decide();
    EXPECT_EQ(describe(queued()), "bare") << "once for one drop ball";
  }
}

TEST(DefaultLook, FarBallLooksEndAtSixtyMetres) {
  struct Case {
    float dist;
    int countView;  // the ball round robin before the call
    bool ballLook;
  };
  const Case cases[] = {
      {39.9f, 0, true},  {39.9f, 1, false}, {40, 2, true},
      {40, 0, false},    {59.9f, 2, true},  {60, 2, false},
  };
  for (const Case& c : cases) {
    WorldState w;
    w.cycle(NOW).ownCycle(OWN_NOW).number(6).self({-20, 0}).body(0).ball({-20 + c.dist, 0}).seen(1);
    w.playOn();
    situation.ballFree = true;
    situation.ballFreeCycles = 9;
    contact.lookCounters_.countView = c.countView;
    decide();
    EXPECT_EQ(describe(queued()) == "object " + std::to_string(BALL), c.ballLook)
        << c.dist << " m, count " << c.countView << ": " << describe(queued());
  }
}

TEST(DefaultLook, BallOutOfReachIsLookedAtOnlyWhenNearAndFree) {
  // The ball behind me cannot come into a narrow view: a near free ball is
  // still asked for, else the stalest window; either way its news is wanted.
  struct Case {
    AbsCoordinates ball;
    int freeCycles;
    ContactRequirementType type;
  };
  const Case cases[] = {{{-7, 0}, 3, OBJECT_CRT}, {{-7, 0}, 9, ETC_CRT}};
  for (const Case& c : cases) {
    WorldState w;
    w.cycle(NOW).ownCycle(OWN_NOW).number(6).self({0, 0}).body(0).ball(c.ball).seen(1).playOn();
    seeEarly(30);
    situation.ballFree = true;
    situation.ballFreeCycles = static_cast<short>(c.freeCycles);
    contact.needBallInNextCycle = false;
    situation.skillType = INTERCEPT;  // a new interception: the ball is looked for
    situation.lastSkillType = GOTO_STRATEGIC_POSITION;
    decide();
    ASSERT_EQ(contact.myNextViewWidth_, NARROW_VIEW_DEGREES);
    EXPECT_EQ(queued().at(0).type, c.type) << c.freeCycles;
    EXPECT_TRUE(contact.needBallInNextCycle);
  }
}

TEST(DefaultLook, NoSeeBeforeTheNextCycleDropsTheLook) {
  struct Case {
    bool blocked;  // the decision waits for its see
    bool dropped;
  };
  for (const Case& c : {Case{false, true}, Case{true, false}}) {
    WorldState w;
    w.cycle(NOW).ownCycle(OWN_NOW).number(6).self({0, 0}).body(0).ball({50, 0}).seen(1).playOn();
    situation.ballFree = true;
    situation.ballFreeCycles = 9;
    // A see at 30 ms and a far ball: a wide view, whose next see comes only
    // after the next cycle.
    situation.viewFrequency_ = 150;
    seeEarly(30);
    situation.tempSeeTimeData_.time = OWN_NOW + (c.blocked ? 0 : 2);
    situation.tempSeeTimeData_.milliSecond = 10;
    contact.finalNeckDir_ = 25;
    decide();
    ASSERT_EQ(contact.myNextViewWidth_, WIDE_VIEW_DEGREES);
    EXPECT_EQ(queued().empty(), c.dropped) << c.blocked;
    EXPECT_FLOAT_EQ(contact.finalNeckDir_, c.dropped ? 0 : 25) << c.blocked;
  }
}

TEST(DefaultLook, StalePlayersNearbyAreLookedFor) {
  struct Case {
    const char* name;
    bool teammate;
    AbsCoordinates at;
    int age;
    UpdateType updated;
    bool wanted;
    int no = 0;  // 0: teammate 9 or opponent 4
  };
  const Case cases[] = {
      {"teammate unseen for 8 cycles", true, {20, 5}, 8, SEE, true},
      {"teammate unseen for 7 cycles", true, {20, 5}, 7, SEE, false},
      {"teammate heard of", true, {20, 5}, 8, HEAR, false},
      {"teammate 31 m away", true, {31, 0}, 8, SEE, false},
      {"opponent heard of", false, {20, 5}, 8, HEAR, true},
      // Every number but our goalkeeper's, theirs included.
      {"teammate 2", true, {20, -5}, 8, SEE, true, 2},
      {"teammate 11", true, {20, -5}, 8, SEE, true, 11},
      {"our goalkeeper", true, {20, -5}, 8, SEE, false, 1},
      {"opponent 1", false, {20, -5}, 8, SEE, true, 1},
      {"opponent 11", false, {20, -5}, 8, SEE, true, 11},
  };
  for (const Case& c : cases) {
    WorldState w;
    w.cycle(NOW).ownCycle(OWN_NOW).number(6).self({0, 0}).body(0).ball({50, 0}).seen(1).playOn();
    if (c.teammate)
      w.teammate(c.no ? c.no : 9, c.at).seen(c.age).updated(c.updated);
    else
      w.opponent(c.no ? c.no : 4, c.at).seen(c.age).updated(c.updated);
    AbsPosition p(AbsCoordinates(-1, -1));
    EXPECT_EQ(contact.getWorldModelRequirement(p), c.wanted ? 1 : 0) << c.name;
    if (c.wanted) {
      EXPECT_FLOAT_EQ(p.x, c.at.x) << c.name;
      EXPECT_FLOAT_EQ(p.y, c.at.y) << c.name;
    } else {
      EXPECT_FLOAT_EQ(p.x, -1) << c.name;
    }
  }
  // Nobody placed: forgotten players are not looked for.
  WorldState w;
  w.cycle(NOW).self({0, 0});
  AbsPosition p;
  EXPECT_EQ(contact.getWorldModelRequirement(p), 0);
}

TEST(DefaultLook, StalePlayerInReachGetsThePointLook) {
  WorldState w;
  w.cycle(NOW).ownCycle(OWN_NOW).number(6).self({0, 0}).body(0).ball({50, 0}).seen(1).playOn();
  w.teammate(9, {20, 5}).seen(8);
  situation.ballFree = true;
  situation.ballFreeCycles = 9;
  contact.lookCounters_.countView = 0;  // the far ball rule: no ball look this cycle
  decide();
  EXPECT_EQ(describe(queued()), "point 20.000000,5.000000");
}

}  // namespace
