// The goalkeeper's play: the chains by game state, the play with the ball
// near, the sequence after a catch, the intercept and the defensive
// position.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "ActionHandle.h"
#include "ConfigurationData.h"
#include "Contact.h"
#include "Decision.h"
#include "BlockScene.h"
#include "DecisionTestKit.h"
#include "OpponentGaps.h"
#include "SkillsUtility.h"
#include "Situation.h"
#include "Utility.h"
#include "WorldModel.h"
#include "WorldState.h"

namespace {

const int SERVER = 100;  // server cycle of the tests
const int OWN = 40;      // own cycle

AbsPosition at(float x, float y) { return AbsPosition(AbsCoordinates(x, y)); }

AbsCoordinates shifted(AbsCoordinates p, double dx, double dy) {
  return AbsCoordinates(static_cast<float>(p.x + dx), static_cast<float>(p.y + dy));
}

// Our goalkeeper (number 1) in play with a good view, facing +x.
WorldState keeper(AbsCoordinates me, AbsCoordinates ball, PlayMode mode = PM_PLAY_ON) {
  WorldState w;
  w.cycle(SERVER).ownCycle(OWN).number(1).goalie().self(me).body(0).ball(ball).playMode(mode);
  return w;
}

// This cycle is decided right after the sense_body, not after a see.
void decidedWithoutSee() {
  situation.viewFrequency_ = 150;
  situation.tempSeeTimeData_.time = OWN + 1;
}

// Whether the skill was told to the look layer.
bool skillRequested(SkillsType skill) {
  for (const ContactRequirement& r : situation.contactRequirement)
    if (r.isValid && r.type == SKILL_CRT && r.skillType == skill) return true;
  return false;
}

std::unique_ptr<Decision> decision() { return std::unique_ptr<Decision>(new Decision); }

InterceptionInfo plan(int cycles, AbsPosition point) { return seenPlan(cycles, point, OWN); }

void candidates(Decision& d, int no, float prob) {
  d.receiversAndProbs[0][0] = static_cast<float>(no);
  d.receiversAndProbs[1][0] = prob;
  d.receiversNum = 1;
}

// The server's catch area: the ball, turned into the frame of the catch
// direction (body + the command's direction), lies 0 to 2 m along it and
// within 0.5 m either side.
bool ballInCatchArea(const Command& c) {
  const AbsPosition me = worldModel.getMyAbsPosition();
  const AbsPosition ball = worldModel.ballPosition();
  const double a = (worldModel.getMyBodyDir() + c.dir) * M_PI / 180;
  const double dx = ball.x - me.x, dy = ball.y - me.y;
  const double along = dx * std::cos(a) + dy * std::sin(a);
  const double across = -dx * std::sin(a) + dy * std::cos(a);
  return c.action == DID_CATCH && along >= 0 && along <= 2 && std::fabs(across) <= 0.5;
}

// The stored relative ball direction, as a see would have left it.
void storedBallDir(float dir) {
  const RelPosition r = worldModel.getObjectsRelPosition(BALL, 0);
  worldModel.setObjectsRelPosition(BALL, 0, r.dist, dir);
}

// ---------------------------------------------------------------------------
// The frame and the chains' opening

TEST(GoalieFrame, DispatchesByGameStateAndChoosesItsOpponent) {
  struct Case {
    PlayMode mode;
    Actions action;  // ETC: any movement
    SkillsType skill;
  } cases[] = {
      {PM_BEFORE_KICK_OFF, DID_MOVE, MOVE_TO_DEFENSIVE_POSITION},  // a stop: to the stop point
      {PM_TIME_UP, EMPTY, ETC_SKILLS},                             // no decision
      {PM_THEIR_KICK_IN, ETC, MOVE_TO_DEFENSIVE_POSITION},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    keeper({-40, 0}, {-20, 0}, c.mode).opponent(9, {-20.5f, 0.5f});
    auto d = decision();
    d->goalieDecision();
    if (c.action == ETC)
      EXPECT_NE(d->primaryCommand.action, EMPTY);
    else
      EXPECT_EQ(d->primaryCommand.action, c.action);
    EXPECT_EQ(d->skillType, c.skill);
    EXPECT_EQ(d->opponentNO_, 9) << "chosen whatever the state";
  }
}

TEST(GoalieChains, EveryChainLooksForALostBallFirst) {
  int (Decision::*chains[])() = {
      &Decision::goalieDecisionForStop, &Decision::goalieDecisionForPlaying,
      &Decision::goalieDecisionForMyPlaceKick, &Decision::goalieDecisionForTheirPlacekick,
      &Decision::goalieDecisionWhenCatchBall};
  for (auto chain : chains) {
    keeper({-48, 0}, {-47, 0}, PM_PLAY_ON);
    situation.ballLost = true;
    situation.goalieCatch = true;
    auto d = decision();
    (d.get()->*chain)();
    EXPECT_EQ(d->skillType, SEARCH_BALL);
    EXPECT_EQ(d->primaryCommand.action, DID_TURN);

    keeper({-48, 0}, {-47, 0}, PM_PLAY_ON);
    worldModel.setMyViewQuality(VQ_LOW);
    situation.goalieCatch = true;
    d = decision();
    (d.get()->*chain)();
    EXPECT_EQ(d->skillType, KEEP_HEAD_ANGLE_TURN) << "a ball this near is turned to";
  }
}

TEST(GoalieKeepHeadAngle, TurnsToADriftedOrNearBallElseDashes) {
  struct Case {
    const char* what;
    AbsCoordinates ball;  // seen from (-40, 0), body 0
    float neck;
    float storedDir;  // the ball's stored direction from the head, NAN: as it is
    Actions action;
    float value;  // the turn moment or the dash power
  } cases[] = {
      {"10 m straight ahead", {-30, 0}, 0, NAN, DID_DASH, 50},
      {"just nearer than 10 m", {-30.1f, 0}, 0, NAN, DID_TURN, 0},
      {"near and off the body, head turned", {-35, 5}, 30, NAN, DID_TURN, 45},
      {"far, the stored direction 60 off the real one", {-20, 0}, 0, 60, DID_TURN, 60},
      {"far, drifted but stored within 10 of the head", {-30, 17.3f}, 0, 5, DID_DASH, 50},
      {"far, drifted only 45", {-20, 0}, 20, 25, DID_DASH, 50},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    keeper({-40, 0}, c.ball).self({-40, 0}).neck(c.neck).body(0);
    if (!std::isnan(c.storedDir)) storedBallDir(c.storedDir);
    worldModel.setMyViewQuality(VQ_LOW);
    contact.setMustHaveSee(false);
    auto d = decision();
    d->goalieDecisionForPlaying();
    EXPECT_EQ(d->primaryCommand.action, c.action);
    if (c.action == DID_TURN) {
      EXPECT_EQ(d->skillType, KEEP_HEAD_ANGLE_TURN);
      EXPECT_NEAR(d->primaryCommand.dir, c.value, 0.01);
    } else {
      EXPECT_EQ(d->skillType, KEEP_HEAD_ANGLE_DASH);
      EXPECT_FLOAT_EQ(d->primaryCommand.power, c.value);
    }
    EXPECT_TRUE(contact.mustHaveSee_);
    EXPECT_TRUE(skillRequested(d->skillType));
  }
}

TEST(GoalieStop, MovesToTheStopPointThenFacesTheField) {
  struct Case {
    const char* what;
    AbsCoordinates me;
    float body;
    Actions action;
    float value;
    SkillsType skill;
  } cases[] = {
      {"off the point", {-40, 5}, 0, DID_MOVE, -48, MOVE_TO_DEFENSIVE_POSITION},
      {"0.1 m off counts as off", {-48, 0.1f}, 0, DID_MOVE, -48, MOVE_TO_DEFENSIVE_POSITION},
      {"on the point, turned away", {-48.05f, 0.05f}, 30, DID_TURN, -30,
       LOOK_AROUND_FOR_STOP_MATCH},
      {"on the point, body 10 off", {-48, 0}, -10, EMPTY, 0, LOOK_AROUND_FOR_STOP_MATCH},
      {"on the point, body 10 off the other way", {-48, 0}, 10, EMPTY, 0,
       LOOK_AROUND_FOR_STOP_MATCH},
      {"on the point, body 10.5 off", {-48, 0}, 10.5f, DID_TURN, -10.5f,
       LOOK_AROUND_FOR_STOP_MATCH},
      {"on the point, body 10.5 off the other way", {-48, 0}, -10.5f, DID_TURN, 10.5f,
       LOOK_AROUND_FOR_STOP_MATCH},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    keeper(c.me, {0, 0}, PM_THEIR_GOAL).self(c.me).body(c.body);
    auto d = decision();
    d->goalieDecisionForStop();
    EXPECT_EQ(d->primaryCommand.action, c.action);
    EXPECT_EQ(d->skillType, c.skill);
    if (c.action == DID_MOVE) {
      EXPECT_FLOAT_EQ(d->primaryCommand.power, -48);
      EXPECT_FLOAT_EQ(d->primaryCommand.dir, 0);
    }
    if (c.action == DID_TURN) {
      EXPECT_FLOAT_EQ(d->primaryCommand.dir, c.value);
    }
  }
}

// ---------------------------------------------------------------------------
// Playing: when the ball counts as near, and the play with it

TEST(GoaliePlaying, TheBallNearIsPlayedElseTheKeeperMoves) {
  const float kickable = configurationData.kickableArea;
  const float length = static_cast<float>(configurationData.catchableArea_L);
  const float reach = edgeCatchReach();
  struct Case {
    const char* what;
    AbsCoordinates me, ball;
    AbsPosition myPoint;
    int opponentAtBall;  // an opponent within 1.2 m of the ball, 0 for none
    SkillsType skill;
    float seen = 0;  // the ball's distance as last seen; 0: as the places give it
  } cases[] = {
      {"in the area within the catch less 0.1", {-48, 0}, {-46.15f, 0}, at(-46, 0), 0,
       CATCH_INTENTION},
      {"in the area just beyond that", {-48, 0}, {-46.05f, 0}, at(-46, 0), 0,
       MOVE_TO_DEFENSIVE_POSITION},
      {"just beyond, met outside the area", {-38, 0}, {-36, 0}, at(-35, 0), 0, CATCH_INTENTION},
      // Played, but beyond the catch's reach (2.045): he goes on for it.
      {"at the catch (2) and 0.15 to the dot, met outside", {-38, 0}, {-36, 0}, at(-35, 0), 0,
       INTERCEPT, 2.15f},
      {"met outside, seen at the catch's reach", {-38, 0}, {-36, 0}, at(-35, 0), 0,
       CATCH_INTENTION, reach},
      {"beyond the catch and 0.15, met outside", {-38.2f, 0}, {-36, 0}, at(-35, 0), 0,
       MOVE_TO_DEFENSIVE_POSITION},
      {"kickable outside the area", {-35.5f, 0}, {-35, 0}, at(-35, 0), 0, CLEAR},
      // The kickable distance itself counts, by the distance last seen.
      {"outside the area, seen at the kickable distance", {-35.5f, 5}, {-34.5f, 5},
       at(-34.5f, 5), 0, CLEAR, kickable},
      {"outside the area, seen at the kickable distance, -y", {-35.5f, -5}, {-34.5f, -5},
       at(-34.5f, -5), 0, CLEAR, kickable},
      {"outside the area, seen just beyond the kickable distance", {-35.5f, 5}, {-34.5f, 5},
       at(-34.5f, 5), 0, MOVE_TO_DEFENSIVE_POSITION, kickable + 0.01f},
      {"outside the area within the catch, an opponent at it", {-35.5f, 0}, {-34, 0},
       at(-34, 0), 9, INTERCEPT},
      {"outside the area within the catch, their number 1 at it", {-35.5f, 0}, {-34, 0},
       at(-34, 0), 1, INTERCEPT},
      {"outside the area, seen at the catch's length, an opponent at it", {-35.5f, 0}, {-34, 0},
       at(-34, 0), 9, INTERCEPT, length},
      {"outside the area, seen just beyond the catch, an opponent at it", {-35.5f, 0}, {-34, 0},
       at(-34, 0), 9, MOVE_TO_DEFENSIVE_POSITION, length + 0.01f},
      {"outside the area within the catch, nobody at it", {-35.5f, 0}, {-34, 0}, at(-34, 0), 0,
       MOVE_TO_DEFENSIVE_POSITION},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WorldState w = keeper(c.me, c.ball);
    if (c.opponentAtBall) w.opponent(c.opponentAtBall, shifted(c.ball, 1, 0));
    situation.myInf = plan(3, c.myPoint);
    if (c.seen > 0) ballLastSeenAt(c.seen);
    auto d = decision();
    bool unused = false;
    d->analyseInterceptModeForGoalie(unused);
    d->goalieDecisionForPlaying();
    EXPECT_EQ(d->skillType, c.skill);
  }
}

// The near-ball distances are the ball's stored relative distance, as the
// last see left it, not the distance to where a teammate's message has
// moved the ball since.
TEST(GoaliePlaying, TheBallIsNearBySeenDistanceNotHeardOne) {
  struct Case {
    const char* what;
    AbsCoordinates me, ball;  // the ball as heard
    float seen;
    int opponentAtBall;
    SkillsType skill;
  } cases[] = {
      {"in the area, heard within the catch, seen beyond", {-48, 0}, {-46.15f, 0}, 2.5f, 0,
       MOVE_TO_DEFENSIVE_POSITION},
      {"in the area, heard beyond, seen within the catch", {-48, 0}, {-45, 0}, 1.5f, 0,
       CATCH_INTENTION},
      {"an opponent at it, heard within the catch, seen beyond", {-35.5f, 0}, {-34, 0}, 2.5f, 9,
       MOVE_TO_DEFENSIVE_POSITION},
      {"an opponent at it, heard beyond, seen within the catch", {-35.5f, 0}, {-32.5f, 0}, 1.5f, 9,
       INTERCEPT},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WorldState w = keeper(c.me, c.ball);
    if (c.opponentAtBall) w.opponent(c.opponentAtBall, shifted(c.ball, 1, 0));
    situation.myInf = plan(3, AbsPosition(c.ball));
    ballLastSeenAt(c.seen);
    auto d = decision();
    bool unused = false;
    d->analyseInterceptModeForGoalie(unused);
    d->goalieDecisionForPlaying();
    EXPECT_EQ(d->skillType, c.skill);
  }
}

TEST(GoaliePlayByBall, CatchOnlyAfterTheBan) {
  struct Case {
    int sinceCatch;
    bool kickable;
    SkillsType skill;
    Actions action;
  } cases[] = {
      {6, false, CATCH_INTENTION, DID_CATCH},
      {5, false, INTERCEPT, DID_DASH},  // the ban just not over
      {6, true, CATCH_INTENTION, DID_CATCH},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sinceCatch);
    keeper({-48, 0}, {c.kickable ? -47.5f : -46.5f, 0});
    situation.myInf = plan(2, at(-47, 0));
    situation.myInf.angle = 0;
    auto d = decision();
    d->catchTime_ = SERVER - c.sinceCatch;
    d->goalieDecisionForPlayByBallStrategy();
    EXPECT_EQ(d->skillType, c.skill);
    EXPECT_EQ(d->primaryCommand.action, c.action);
    if (c.action == DID_CATCH) {
      EXPECT_TRUE(ballInCatchArea(d->primaryCommand)) << d->primaryCommand.dir;
      EXPECT_EQ(d->catchTime_, SERVER);
    }
  }
  // A new decision bans no catch: made when the clocks stood together, one
  // cycle before, it catches at once.
  keeper({-48, 0}, {-46.5f, 0});
  situation.myInf = plan(2, at(-47, 0));
  situation.myInf.angle = 0;
  situation.time_.time = SERVER - 1;
  auto d = decision();
  situation.time_.time = OWN;
  d->goalieDecisionForPlayByBallStrategy();
  EXPECT_EQ(d->primaryCommand.action, DID_CATCH);
}

// The catch ban counts server cycles across 32767 and 65535 as anywhere
// else: 6 cycles after a catch the next one is allowed, 5 after it is not.
TEST(GoaliePlayByBall, CatchBanCountsCyclesBeyondAShort) {
  struct Case {
    int caught, now;
    Actions action;
  } cases[] = {
      {32762, 32768, DID_CATCH},
      {32763, 32768, DID_DASH},
      {65530, 65536, DID_CATCH},
      {65531, 65536, DID_DASH},
      {69994, 70000, DID_CATCH},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.now - c.caught);
    SCOPED_TRACE(c.now);
    WorldState w = keeper({-48, 0}, {-46.5f, 0});
    w.cycle(c.now);
    situation.myInf = plan(2, at(-47, 0));
    situation.myInf.angle = 0;
    auto d = decision();
    d->catchTime_ = c.caught;
    d->goalieDecisionForPlayByBallStrategy();
    EXPECT_EQ(d->primaryCommand.action, c.action);
    EXPECT_EQ(d->catchTime_, c.action == DID_CATCH ? c.now : c.caught);
  }
}

TEST(GoaliePlayByBall, KickableDuringTheBanIsHeldUnlessAnOpponentComes) {
  struct Case {
    const char* what;
    AbsCoordinates ballVel;
    bool opponentNear;
    int banLeft;  // cycles to the end of the ban; -1: one more than the opponent needs
    SkillsType skill;
    Actions action;
  } cases[] = {
      {"moving ball, nobody near: stopped", {0.5f, 0}, false, 4, FREEZE, DID_KICK},
      {"ball at rest, nobody near: a look round", {0, 0}, false, 4, LOOK_AROUND, DID_TURN},
      {"ball at 0.001 counts as still: a look round", {0.001f, 0}, false, 4, LOOK_AROUND, DID_TURN},
      {"an opponent as soon as the ban ends: cleared", {0.5f, 0}, true, 0, CLEAR, DID_KICK},
      {"an opponent just after the ban ends: stopped", {0.5f, 0}, true, -1, FREEZE, DID_KICK},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WorldState w = keeper({-45, 5}, {-44.5f, 5}, PM_PLAY_ON);
    w.ball({-44.5f, 5}, c.ballVel);
    ASSERT_FLOAT_EQ(worldModel.getObjectsAbsVelocity(BALL, 0).getMagnitude(), c.ballVel.x)
        << "premise";
    if (c.opponentNear) w.opponent(9, {-46.5f, 5});
    const int free = getBallFreeCyclesInThisSituation(at(-44.5f, 5), AbsVelocity());
    int banLeft = c.banLeft;
    if (c.opponentNear) banLeft = c.banLeft == 0 ? free : free - 1;
    ASSERT_LE(banLeft, configurationData.catchBanCycle);
    auto d = decision();
    d->catchTime_ = SERVER - (configurationData.catchBanCycle - banLeft);
    d->goalieDecisionForPlayByBallStrategy();
    EXPECT_EQ(d->skillType, c.skill);
    EXPECT_EQ(d->primaryCommand.action, c.action);
    if (c.action == DID_TURN) {
      EXPECT_FLOAT_EQ(d->primaryCommand.dir, 45);
    }
  }
}

// An opponent 35 m away counts for the clear in play (gaps within 40 m)
// but not for the one during the ban (within 30 m); the gap finder itself
// gives the expected directions.
TEST(GoaliePlayByBall, ClearsIntoTheWidestGapOnTheBallsSide) {
  struct Case {
    const char* what;
    AbsCoordinates me, ball;
    bool duringBan;
    float sectorMin, sectorMax, reach, otherReach;
    float body = 0;
  } cases[] = {
      {"in play, ball on the +y side", {-35.5f, 5}, {-35, 5}, false, 0, 60, 40, 30},
      {"in play, ball on the centre line", {-35.5f, 0}, {-35, 0}, false, 0, 60, 40, 30},
      {"in play, the body turned", {-35.5f, 5}, {-35, 5}, false, 0, 60, 40, 30, 30},
      {"in play, ball on the -y side", {-35.5f, -5}, {-35, -5}, false, -60, 0, 40, 30},
      {"during the ban", {-45, 5}, {-44.5f, 5}, true, 0, 60, 30, 40},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WorldState w = keeper(c.me, c.ball);
    w.self(c.me).body(c.body);
    const float side = c.sectorMin < 0 ? -1 : 1;
    w.opponent(8, shifted(c.me, 35 * std::cos(0.35), side * 35 * std::sin(0.35)));
    if (c.duringBan) w.opponent(9, shifted(c.me, -1.5, 0));
    const AbsPosition me(c.me);
    const float expected =
        getDirectionOfWidestAngleBetweenOpponent(me, c.sectorMin, c.sectorMax, c.reach, nullptr);
    const float other = getDirectionOfWidestAngleBetweenOpponent(me, c.sectorMin, c.sectorMax,
                                                                 c.otherReach, nullptr);
    ASSERT_GT(std::fabs(expected - other), 1) << "the case must tell the reaches apart";
    auto d = decision();
    d->catchTime_ = SERVER - 1;
    d->numOfMoveForGoalie_ = 1;
    d->goalieDecisionForPlayByBallStrategy();
    EXPECT_EQ(d->skillType, CLEAR);
    EXPECT_EQ(d->primaryCommand.action, DID_KICK);
    EXPECT_FLOAT_EQ(d->primaryCommand.power, 100);
    EXPECT_NEAR(d->primaryCommand.dir, dirNormalize(expected - c.body), 0.01);
    EXPECT_EQ(d->numOfMoveForGoalie_, 0) << "the memory is reset";
  }
}

TEST(GoaliePlayByBall, PassesWhenAReceiverBeatsTheThreshold) {
  struct Case {
    float prob;  // from LOC_1A to LOC_1B the chance weighs 0.95
    bool duringBan;
    SkillsType skill;
  } cases[] = {
      {0.85f, false, PASS},    // 0.81 beats 0.8
      {0.84f, false, CLEAR},   // 0.798 does not
      {0.75f, true, PASS},     // 0.71 beats 0.7 during the ban
      {0.73f, true, CLEAR},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.prob);
    const AbsCoordinates me = c.duringBan ? AbsCoordinates(-45, 5) : AbsCoordinates(-35.5f, 5);
    WorldState w = keeper(me, shifted(me, 0.5, 0));
    w.teammate(6, {-20, 10});
    if (c.duringBan) w.opponent(9, shifted(me, -1.5, 0));
    situation.goalieCatch = false;
    auto d = decision();
    d->catchTime_ = SERVER - 1;
    candidates(*d, 6, c.prob);
    d->goalieDecisionForPlayByBallStrategy();
    EXPECT_EQ(d->skillType, c.skill);
    EXPECT_EQ(d->primaryCommand.action, DID_KICK);
    if (c.skill == PASS) {
      EXPECT_EQ(d->passReceiverPlayerNO, 6);
    }
  }
}

// A catch the referee would call a back pass is not made: the keeper
// intercepts the ball, or kicks it when it is at his feet, and holds nothing
// for a catch to come. My own kick counts as ours unless it came straight
// after an opponent's.
TEST(GoaliePlayByBall, NoCatchOfABallOneOfOursKickedLast) {
  struct Case {
    const char* what;
    bool kickable;
    int sinceCatch;    // the ban lasts 5
    int last, before;  // the kick record: ours by number, theirs 12 and on, 0 none
    SkillsType skill;
    Actions action;
  } cases[] = {
      {"at hand, nobody", false, 6, 0, 0, CATCH_INTENTION, DID_CATCH},
      {"at hand, their 9's", false, 6, 20, 4, CATCH_INTENTION, DID_CATCH},
      {"at hand, my own kick", false, 6, 1, 0, INTERCEPT, DID_DASH},
      {"at hand, my own kick after teammate 4's", false, 6, 1, 4, INTERCEPT, DID_DASH},
      {"at hand, my own kick after their 9's", false, 6, 1, 20, CATCH_INTENTION, DID_CATCH},
      {"at hand, my own kick after teammate 11's", false, 6, 1, 11, INTERCEPT, DID_DASH},
      {"at hand, my own kick after their 1's", false, 6, 1, 12, CATCH_INTENTION, DID_CATCH},
      {"at hand, teammate 4's after their 9's", false, 6, 4, 20, INTERCEPT, DID_DASH},
      {"at the feet, nobody", true, 6, 0, 0, CATCH_INTENTION, DID_CATCH},
      {"at the feet, teammate 4's", true, 6, 4, 0, CLEAR, DID_KICK},
      {"at the feet during the ban, nobody: held", true, 2, 0, 0, FREEZE, DID_KICK},
      {"at the feet during the ban, teammate 4's: cleared", true, 2, 4, 0, CLEAR, DID_KICK},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WorldState w = keeper({-48, 0}, {c.kickable ? -47.5f : -46.5f, 0});
    w.ball({c.kickable ? -47.5f : -46.5f, 0}, {-0.2f, 0});
    situation.myInf = plan(2, at(-47, 0));
    situation.myInf.angle = 0;
    situation.kickRecord.last = c.last;
    situation.kickRecord.beforeLast = c.before;
    auto d = decision();
    d->catchTime_ = SERVER - c.sinceCatch;
    d->goalieDecisionForPlayByBallStrategy();
    EXPECT_EQ(d->skillType, c.skill);
    EXPECT_EQ(d->primaryCommand.action, c.action);
  }
}

// ---------------------------------------------------------------------------
// After a catch

class AfterCatch : public ::testing::Test {
 protected:
  // Our free kick after the catch at server cycle 100.
  void SetUp() override {
    keeper({-40, 3}, {-39.5f, 3}, PM_MY_FREE_KICK);
    situation.goalieCatch = true;
    d_ = decision();
    d_->catchTime_ = SERVER;
  }
  // A later cycle of the sequence with me at `me` facing `body`.
  void cycle(int sinceCatch, AbsCoordinates me, float body) {
    WorldState w = keeper(me, shifted(me, 0.5, 0), PM_MY_FREE_KICK);
    w.cycle(SERVER + sinceCatch).self(me).body(body);
    if (stamina_ > 0) w.stamina(stamina_);
    for (const Mate& m : mates_) w.teammate(m.no, m.at);
    for (const Mate& m : opponents_) w.opponent(m.no, m.at);
    situation.goalieCatch = catching_;
    d_->primaryCommand = Command();
    d_->skillType = ETC_SKILLS;
    d_->goalieDecisionForMyPlaceKick();
    catching_ = situation.goalieCatch;
  }
  struct Mate {
    int no;
    AbsCoordinates at;
  };
  std::vector<Mate> mates_, opponents_;
  bool catching_ = true;
  float stamina_ = 0;  // 0: full
  std::unique_ptr<Decision> d_;
};

// Back in the box the keeper turns to face the field only when his body is
// more than 10 degrees off it, either way.
TEST_F(AfterCatch, FacesTheFieldFromMoreThanTenDegreesOff) {
  for (float body : {10.5f, -10.5f, 10.0f, -10.0f}) {
    SCOPED_TRACE(body);
    cycle(20, {-47.5f, 7.8f}, body);
    if (std::fabs(body) > 10) {
      EXPECT_EQ(d_->skillType, TURN);
      EXPECT_EQ(d_->primaryCommand.action, DID_TURN);
      EXPECT_FLOAT_EQ(d_->primaryCommand.dir, -body);
    } else {
      EXPECT_NE(d_->skillType, TURN);
      EXPECT_EQ(d_->primaryCommand.action, EMPTY);
    }
  }
}

// The box to hold the ball in runs from x -48.5 to -46 within |y| 9, its
// edges included; from beyond them the keeper runs back first.
TEST_F(AfterCatch, TheBoxIncludesItsEdges) {
  struct Case {
    AbsCoordinates me;
    bool inside;
  } cases[] = {{{-48.5f, 7}, true}, {{-48.6f, 7}, false}, {{-46, 7}, true}, {{-45.9f, 7}, false},
               {{-47, 9}, true},    {{-47, 9.1f}, false}, {{-47, -9}, true}, {{-47, -9.1f}, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.me.x << "," << c.me.y);
    cycle(20, c.me, 0);
    EXPECT_EQ(d_->skillType, c.inside ? LOOK_AROUND_WITH_VIEW_WIDE : LOOK_AROUND_FOR_STOP_MATCH);
  }
}

// The run back leaves no receiver pending: after the last move the keeper
// clears.
TEST_F(AfterCatch, TheRunBackLeavesNoReceiverPending) {
  cycle(1, {-40, 3}, 0);
  ASSERT_EQ(d_->skillType, LOOK_AROUND_FOR_STOP_MATCH) << "premise: the run back";
  cycle(160, {-47.5f, 7.8f}, 0);
  ASSERT_EQ(d_->primaryCommand.action, DID_MOVE) << "premise: the last move";
  cycle(161, {-44, -12}, 0);
  EXPECT_EQ(d_->skillType, CLEAR);
  EXPECT_EQ(d_->primaryCommand.action, DID_KICK);
}

// A receiver 0.8 m off our goal point along the goal line: 8 m short of
// him on that line is (-52.5, -7.2), held in at x -46. One on the goal
// point itself gives no line: his own place, held in, (-46, 0).
TEST(GoalieMoveAfterCatch, ShortOfAReceiverBesideOurGoalPoint) {
  struct Case {
    AbsCoordinates receiver;
    float x, y;
  } cases[] = {{{-52.5f, 0.8f}, -46, -7.2f}, {{-52.5f, 0}, -46, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.receiver.y);
    WorldState w = keeper({-47.5f, 7.8f}, {-47, 7.8f}, PM_MY_FREE_KICK);
    w.cycle(SERVER + 66).self({-47.5f, 7.8f}).body(0).teammate(2, c.receiver);
    auto d = decision();
    situation.goalieCatch = true;  // after the decision is made, which clears it
    d->catchTime_ = SERVER;
    d->goalieDecisionForMyPlaceKick();
    ASSERT_EQ(d->primaryCommand.action, DID_MOVE);
    EXPECT_FLOAT_EQ(d->primaryCommand.power, c.x);
    EXPECT_NEAR(d->primaryCommand.dir, c.y, 1e-4);
  }
}

TEST_F(AfterCatch, BackIntoTheBoxFaceTheFieldMoveShortOfAFreeDefenderAndPass) {
  mates_ = {{3, {-30, 10}}, {4, {-30, -10}}};
  opponents_ = {{9, {-31, -10}}, {8, {-20, 10}}};

  cycle(1, {-40, 3}, 0);
  EXPECT_EQ(d_->skillType, LOOK_AROUND_FOR_STOP_MATCH) << "outside the box: run back";
  EXPECT_NE(d_->primaryCommand.action, EMPTY);

  cycle(20, {-47.5f, 7.8f}, 45);
  EXPECT_EQ(d_->skillType, TURN);
  EXPECT_EQ(d_->primaryCommand.action, DID_TURN);
  EXPECT_FLOAT_EQ(d_->primaryCommand.dir, -45);

  cycle(65, {-47.5f, 7.8f}, 0);
  EXPECT_EQ(d_->skillType, LOOK_AROUND_WITH_VIEW_WIDE) << "65 cycles are not yet more than 65";
  EXPECT_EQ(d_->primaryCommand.action, EMPTY);

  cycle(66, {-47.5f, 7.8f}, 0);
  ASSERT_EQ(d_->primaryCommand.action, DID_MOVE);
  EXPECT_EQ(d_->skillType, LOOK_AROUND_FOR_STOP_MATCH);
  // 8 m short of number 3 on the line from our goal point, then held in.
  EXPECT_FLOAT_EQ(d_->primaryCommand.power, -42);
  EXPECT_NEAR(d_->primaryCommand.dir, 10 - 8 * 10 / std::sqrt(22.5 * 22.5 + 100), 1e-4);
  EXPECT_EQ(d_->numOfMoveForGoalie_, 1);

  cycle(67, {-42, 6.75f}, 0);
  EXPECT_EQ(d_->skillType, PASS);
  EXPECT_EQ(d_->primaryCommand.action, DID_KICK);
  EXPECT_EQ(d_->passReceiverPlayerNO, 3);
  EXPECT_FALSE(catching_) << "the sequence is over";
  EXPECT_EQ(d_->numOfMoveForGoalie_, 0);
}

// The server keeps the held ball 0.385 m ahead of my body (my size and the
// ball's), and the referee calls a catch fault once it lies outside our
// penalty area, counted with the ball's size (x >= -52.585, x <= -35.915,
// |y| <= 20.245). A command that would carry it out turns me to the area's
// centre (-44.25, 0) instead; any other goes out as it is.
TEST_F(AfterCatch, NoCommandCarriesTheHeldBallOutOfOurArea) {
  struct Case {
    const char* what;
    AbsCoordinates me;
    float body;
    Actions action;
    float a, b;        // turn moment, dash power or move target
    bool replaced;
  } cases[] = {
      // From -118.6 to -179.6: the ball at x -52.685.
      {"a turn to face across the goal line, -y side", {-52.3f, -8.37f}, -118.6f, DID_TURN, -61, 0, true},
      {"a turn to face across the goal line, +y side", {-52.3f, 8.37f}, 118.6f, DID_TURN, 61, 0, true},
      {"a turn to face the field", {-52.3f, -8.37f}, -118.6f, DID_TURN, 118.6f, 0, false},
      // Facing the field from 0.45 m inside the front line: the dash takes me
      // 0.6 m on, the ball ends at -35.5.
      {"a dash out through the front line", {-36.45f, 0}, 0, DID_DASH, 100, 0, true},
      {"a dash back from the front line", {-36.45f, 0}, 0, DID_DASH, -100, 0, false},
      {"a dash out over the +y side line", {-42, 19.7f}, 90, DID_DASH, 100, 0, true},
      {"a dash out over the -y side line", {-42, -19.7f}, -90, DID_DASH, 100, 0, true},
      // The ball ends at |y| 20.135: off the line, but not yet by its size.
      {"a dash to just inside the +y side line", {-42, 19.15f}, 90, DID_DASH, 100, 0, false},
      {"a dash to just inside the -y side line", {-42, -19.15f}, -90, DID_DASH, 100, 0, false},
      {"a move onto the goal line facing away", {-45, 0}, 180, DID_MOVE, -52.3f, 0, true},
      {"a move into the box facing the field", {-45, 0}, 0, DID_MOVE, -48, 6, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WorldState w = keeper(c.me, {-20, 0}, PM_MY_FREE_KICK);
    w.self(c.me).body(c.body);
    Command given;
    if (c.action == DID_MOVE) actionHandle.createCommand(DID_MOVE, AbsPosition(AbsCoordinates(c.a, c.b)), given);
    else if (c.action == DID_DASH) actionHandle.createCommand(DID_DASH, c.a, given);
    else actionHandle.createCommand(DID_TURN, c.a, given);
    d_->primaryCommand = given;
    d_->keepHeldBallInArea();
    const Command& cmd = d_->primaryCommand;
    if (!c.replaced) {
      EXPECT_EQ(cmd.action, given.action);
      EXPECT_FLOAT_EQ(cmd.power, given.power);
      EXPECT_FLOAT_EQ(cmd.dir, given.dir);
      continue;
    }
    ASSERT_EQ(cmd.action, DID_TURN);
    EXPECT_NEAR(dirNormalize(c.body + cmd.dir), (AbsCoordinates(-44.25f, 0) - c.me).angle(), 0.5f);
  }
}

TEST_F(AfterCatch, ATurnAfterTheMoveDropsThePendingPass) {
  mates_ = {{3, {-30, 10}}};
  cycle(70, {-47.5f, 7.8f}, 0);
  ASSERT_EQ(d_->primaryCommand.action, DID_MOVE);
  cycle(71, {-42, 6.75f}, 20);
  EXPECT_EQ(d_->skillType, TURN);
  mates_ = {{3, {-30, 10}}};
  opponents_ = {{9, {-30, 11}}};  // no longer free
  cycle(72, {-42, 6.75f}, 0);
  EXPECT_EQ(d_->skillType, LOOK_AROUND_WITH_VIEW_WIDE) << "sought again, nobody free";
  EXPECT_EQ(d_->primaryCommand.action, EMPTY);
  EXPECT_TRUE(catching_);

  // Free again: a second move, again spoilt by a turn; with both moves used
  // the keeper clears long before the wait is over.
  opponents_.clear();
  cycle(73, {-42, 6.75f}, 0);
  ASSERT_EQ(d_->primaryCommand.action, DID_MOVE);
  EXPECT_EQ(d_->numOfMoveForGoalie_, 2);
  cycle(74, {-42, 6.75f}, -20);
  EXPECT_EQ(d_->skillType, TURN);
  cycle(75, {-42, 6.75f}, 0);
  EXPECT_EQ(d_->skillType, CLEAR);
  EXPECT_EQ(d_->primaryCommand.action, DID_KICK);
  EXPECT_FALSE(catching_);
}

// A hold that ends with a kick of another kind clears the move count but
// not the receiver the move was made for: after the next catch no move has
// been made, so that receiver is not passed to.
TEST_F(AfterCatch, AReceiverLeftFromAnEarlierHoldWaitsForAMove) {
  mates_ = {{3, {-30, 10}}};
  cycle(70, {-47.5f, 7.8f}, 0);
  ASSERT_EQ(d_->primaryCommand.action, DID_MOVE);
  ASSERT_EQ(d_->goaliePassNO_, 3) << "premise: the pass is pending";
  d_->setGoalieMemory();
  catching_ = true;
  d_->catchTime_ = SERVER + 80;
  cycle(81, {-47.5f, 7.8f}, 0);
  EXPECT_EQ(d_->skillType, LOOK_AROUND_WITH_VIEW_WIDE) << "one cycle into the hold: wait";
  EXPECT_EQ(d_->primaryCommand.action, EMPTY);
  EXPECT_TRUE(catching_);
}

TEST_F(AfterCatch, WithoutAFreeDefenderWaitsThenCrossesTheGoalAndClears) {
  mates_ = {{3, {-30, 10}}};
  opponents_ = {{9, {-30, 14.4f}}};  // 4.4 m from number 3
  cycle(100, {-47.5f, 7.8f}, 0);
  EXPECT_EQ(d_->skillType, LOOK_AROUND_WITH_VIEW_WIDE);
  EXPECT_EQ(d_->primaryCommand.action, EMPTY);
  cycle(159, {-47.5f, 7.8f}, 0);
  EXPECT_EQ(d_->primaryCommand.action, EMPTY);

  cycle(160, {-47.5f, 7.8f}, 0);
  ASSERT_EQ(d_->primaryCommand.action, DID_MOVE);
  EXPECT_FLOAT_EQ(d_->primaryCommand.power, -44);
  EXPECT_FLOAT_EQ(d_->primaryCommand.dir, -12);
  EXPECT_EQ(d_->skillType, ETC_SKILLS);

  cycle(161, {-44, -12}, 30);
  EXPECT_EQ(d_->skillType, TURN) << "facing the field first";
  cycle(162, {-44, -12}, 0);
  EXPECT_EQ(d_->skillType, CLEAR);
  EXPECT_EQ(d_->primaryCommand.action, DID_KICK);
  EXPECT_FALSE(catching_);
}

TEST_F(AfterCatch, ATiredKeeperDoesNotMoveToAReceiver) {
  mates_ = {{3, {-30, 10}}};
  stamina_ = 3800;  // not above 3800
  cycle(100, {-47.5f, 7.8f}, 0);
  EXPECT_EQ(d_->primaryCommand.action, EMPTY);
  EXPECT_EQ(d_->skillType, LOOK_AROUND_WITH_VIEW_WIDE);
  stamina_ = 3801;
  cycle(101, {-47.5f, 7.8f}, 0);
  EXPECT_EQ(d_->primaryCommand.action, DID_MOVE);
}

TEST(GoalieReceiverAfterCatch, TheDefenderFarthestFromTheOpponents) {
  struct Case {
    const char* what;
    AbsCoordinates opponent;   // the one opponent, near the defenders
    int seen3, seen4;          // cycles ago
    bool waitsForSee;
    int chosen;
  } cases[] = {
      {"the farther from the opponent", {-30, 14}, 0, 0, true, 4},
      {"an equal distance: the later number", {-30, 0}, 0, 0, true, 4},
      {"the free one not seen this cycle", {-30, 14}, 0, 1, true, 0},
      {"a cycle that did not wait for its see", {-30, 14}, 0, 0, false, 0},
      {"exactly 4.5 m free is enough", {-30, 5.5f}, 0, 5, true, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WorldState w = keeper({-47, 0}, {-46.5f, 0}, PM_MY_FREE_KICK);
    w.teammate(3, {-30, 10}).seen(c.seen3).teammate(4, {-30, -10}).seen(c.seen4);
    w.opponent(9, c.opponent);
    if (!c.waitsForSee) decidedWithoutSee();
    auto d = decision();
    EXPECT_EQ(d->findBestPassReciverInGoalieCatchBall(), c.chosen);
  }
  // Number 5 is the last of the defenders asked.
  WorldState w = keeper({-47, 0}, {-46.5f, 0}, PM_MY_FREE_KICK);
  w.teammate(5, {-30, -10}).opponent(9, {-30, 30});
  EXPECT_EQ(decision()->findBestPassReciverInGoalieCatchBall(), 5);
}

// ---------------------------------------------------------------------------
// Intercept and the defensive position

TEST(GoalieMove, AnInterceptDashBehindTheGoalLineIsDropped) {
  struct Case {
    const char* what;
    AbsCoordinates me;
    AbsPosition point;
    bool ballFree, intercept;
    SkillsType skill;
    Actions action;
  } cases[] = {
      {"forward to the ball", {-50, 0}, at(-45, 0), true, true, INTERCEPT, DID_DASH},
      {"back behind the line", {-52.3f, 0}, at(-53.5f, 0), true, true, ETC_SKILLS, EMPTY},
      {"a point just short of x -20", {-50, 0}, at(-20.5f, 0), true, true, INTERCEPT, DID_DASH},
      {"a point beyond x -20", {-50, 0}, at(-20, 0), true, true, MOVE_TO_DEFENSIVE_POSITION,
       DID_DASH},
      {"no intercept verdict", {-50, 0}, at(-45, 0), true, false, MOVE_TO_DEFENSIVE_POSITION,
       DID_DASH},
      {"the ball not free", {-50, 0}, at(-45, 0), false, true, MOVE_TO_DEFENSIVE_POSITION,
       DID_DASH},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    keeper(c.me, {-30, 10});
    situation.myInf = plan(8, c.point);
    situation.myInf.angle = (c.point - AbsPosition(c.me)).angle();
    situation.ballFree = c.ballFree;
    auto d = decision();
    d->interceptFlag = c.intercept;
    d->opponentNO_ = -1;
    const bool moved = d->decisionForMoveGoalie();
    EXPECT_EQ(d->skillType, c.skill);
    if (c.skill != MOVE_TO_DEFENSIVE_POSITION) {
      EXPECT_TRUE(moved);
      EXPECT_EQ(d->primaryCommand.action, c.action);
    }
  }
}

// On his line with the ball far away the keeper is in place; the wanted
// body direction is his own when nearly sideways, else +90 (towards the
// ball's side).
TEST(GoaliePlaceKicks, InPlaceTheBodyGoesSidewaysTowardsItsOwnSide) {
  struct Case {
    float body;
    AbsCoordinates ball;  // a wide ball wants the body towards its side
    float moment;
  } cases[] = {
      {90, {0, 0}, 0},      // at 90 nothing replaces the in-place turn...
      {90, {0, -20}, 180},  // ...towards the wide ball either
      {80, {0, 0}, 10},     // towards +90
      {-30, {0, 0}, -60},   // towards -90, not the wanted +90
  };
  for (PlayMode mode : {PM_MY_KICK_IN, PM_THEIR_KICK_IN}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::to_string(mode) + " body " + std::to_string(c.body));
      keeper({-50, 0}, c.ball, mode).self({-50, 0}).body(c.body);
      auto d = decision();
      bool unused = false;
      d->analyseInterceptModeForGoalie(unused);
      if (mode == PM_MY_KICK_IN)
        d->goalieDecisionForMyPlaceKick();
      else
        d->goalieDecisionForTheirPlacekick();
      EXPECT_EQ(d->skillType, MOVE_TO_DEFENSIVE_POSITION);
      EXPECT_EQ(d->primaryCommand.action, DID_TURN);
      EXPECT_NEAR(d->primaryCommand.dir, c.moment, 0.01);
    }
  }
}

// Without an opponent of its own choice the keeper takes its place against
// the opponent likeliest to the ball: as if it had chosen him. Opponent 9
// has at his feet a ball that runs away from him.
TEST(GoalieMove, WithoutItsOwnOpponentTheLikeliestToTheBall) {
  auto run = [](int own, int likeliest) {
    WorldState w = keeper({-50, 0}, {-40, 10});
    w.ball({-40, 10}, {1.5f, 1}).opponent(9, {-40.6f, 10});
    situation.mostProbOpponentToBall = likeliest;
    auto d = decision();
    d->opponentNO_ = own;
    d->goalieDecisionForMoveToDefensivePosition();
    return d->primaryCommand;
  };
  const Command chosen = run(9, 0), likeliest = run(-1, 9), nobody = run(-1, 0);
  ASSERT_FALSE(chosen.action == nobody.action && chosen.power == nobody.power &&
               chosen.dir == nobody.dir)
      << "premise: the opponent moves the keeper's place";
  EXPECT_EQ(likeliest.action, chosen.action);
  EXPECT_FLOAT_EQ(likeliest.power, chosen.power);
  EXPECT_FLOAT_EQ(likeliest.dir, chosen.dir);
}

TEST(GoalieMove, ArrivalBoxByTheBallsPlace) {
  struct Case {
    AbsCoordinates ball;
    float x, y;
  } cases[] = {
      {{-25.1f, 19.9f}, 0.2f, 0.2f}, {{-25.1f, -20}, 0.2f, 0.6f}, {{-25, 25}, 0.2f, 0.2f},
      {{-0.1f, 0}, 0.2f, 0.2f},      {{0, -30}, 0.6f, 0.2f},
  };
  for (const Case& c : cases) {
    keeper({-50, 0}, c.ball);
    auto d = decision();
    const AbsCoordinates box = d->getNoiseForMoveToDefPos();
    EXPECT_FLOAT_EQ(box.x, c.x) << c.ball.x << "," << c.ball.y;
    EXPECT_FLOAT_EQ(box.y, c.y) << c.ball.x << "," << c.ball.y;
  }
}

// ---------------------------------------------------------------------------
// Whole cycles: the goalkeeper never sends early, so every cycle goes out in
// one datagram.

class GoalieCycle : public RecordedDatagrams {};

TEST_F(GoalieCycle, OneDatagramACycleWhateverTheChainChose) {
  struct Case {
    const char* what;
    void (*arrange)(WorldState&);
  } cases[] = {
      {"ball lost in play", [](WorldState& w) { w.ball({-30, 0}).forgotten(); }},
      {"low view quality", [](WorldState&) { worldModel.setMyViewQuality(VQ_LOW); }},
      {"ball at hand", [](WorldState& w) { w.ball({-46.5f, 0}); }},
      {"after a catch", [](WorldState& w) {
         w.playMode(PM_MY_FREE_KICK);
         situation.goalieCatch = true;
       }},
      {"a stop", [](WorldState& w) { w.playMode(PM_THEIR_GOAL); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    sent_.clear();
    WorldState w = keeper({-47, 0}, {-30, 5});
    c.arrange(w);
    auto d = decision();
    d->run();
    EXPECT_EQ(sent_.size(), 1u);
  }
}

// With the ball at his feet outside the area the keeper's pass step reads
// the candidate list as this cycle leaves it: a free teammate seen now is
// found, and one listed as free in an earlier cycle but marked now is not
// passed to.
TEST_F(GoalieCycle, PassesToTheCandidatesOfThisCycle) {
  struct Case {
    const char* what;
    bool marked, listedBefore;
    SkillsType skill;
  } cases[] = {
      {"a free teammate, nobody listed before", false, false, PASS},
      {"listed as free before, marked now", true, true, CLEAR},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WorldState w = keeper({-35.5f, 5}, {-35, 5});
    w.teammate(6, {-25, 10});
    if (c.marked) w.opponent(9, {-24, 13});
    auto d = decision();
    if (c.listedBefore) candidates(*d, 6, 0.99f);
    d->run();
    EXPECT_EQ(d->skillType, c.skill);
    EXPECT_EQ(d->primaryCommand.action, DID_KICK);
    // From LOC_1A to LOC_1B the chance weighs 0.95.
    const float best = d->receiversNum > 0 ? 0.95f * d->receiversAndProbs[1][0] : 0;
    if (c.skill == PASS) {
      EXPECT_EQ(d->passReceiverPlayerNO, 6);
      EXPECT_GT(best, 0.8f) << "premise: the free teammate is rated high";
    } else {
      EXPECT_LE(best, 0.8f) << "premise: the marked teammate is rated low";
    }
  }
}

// Whole cycles for the back-pass rule: each step is one cycle of belief fed
// through the keeper's full decision, my own kicks as the commands I sent
// and the kick counter of the sense_body. Players stay where they were last
// placed and stay seen; a tackler faces the ball where it was.
const float NO_BODY = 1000;
struct Seen {
  int no;
  AbsCoordinates at;
  bool tackles = false;    // his tackle first seen this cycle
  bool facesBall = false;  // seen facing the ball, with no tackle flag
  float body = NO_BODY;    // else seen facing this way
};
struct Step {
  AbsCoordinates ball, vel;
  std::vector<Seen> mates = {}, opps = {};
  bool iKicked = false;  // my kick of the cycle before reached the ball
  PlayMode mode = PM_PLAY_ON;
  bool kickMissed = false;  // my kick of the cycle before missed it
};

class GoalieScene : public GoalieCycle {
 protected:
  // The keeper at `me`, facing the field, the ball far until a step places it.
  void start(AbsCoordinates me) {
    w_.reset(new WorldState(keeper(me, {-20, 20})));
    d_ = decision();
    cycle_ = SERVER;
    kicks_ = 0;
  }
  void play(const Step& s) {
    cycle_++;
    const AbsPosition was = situation.prevBallPos;
    w_->cycle(cycle_).ownCycle(OWN + cycle_ - SERVER);
    // The referee names a play mode once, when it comes.
    if (s.mode != situation.getPlayMode()) w_->playMode(s.mode);
    w_->ball(s.ball, s.vel);
    for (const Seen& m : s.mates) place(TEAMMATE, m, was);
    for (const Seen& o : s.opps) place(OPPONENT, o, was);
    if (s.iKicked) worldModel.setMyKickCount(++kicks_);
    if (s.iKicked || s.kickMissed) situation.prevCommand.action = DID_KICK;
    d_->run();
  }
  void place(ObjectTypes type, const Seen& p, AbsPosition ballWas) {
    if (type == TEAMMATE) w_->teammate(p.no, p.at);
    else w_->opponent(p.no, p.at);
    if (p.tackles) w_->body((ballWas - p.at).angle()).tackled(0);
    else if (p.facesBall) w_->body((worldModel.ballPosition() - p.at).angle());
    else if (p.body != NO_BODY) w_->body(p.body);
  }
  // My own state after the command just decided, as the server moves me.
  void moveAsCommanded() {
    AbsPosition me = worldModel.getMyAbsPosition();
    AbsVelocity vel = worldModel.getMyAbsVelocity();
    Stamina stamina = worldModel.getMyStamina2();
    float body = worldModel.getMyBodyDir(), head = worldModel.getMyHeadDir();
    worldModel.predictPlayerStateAfterCommand(SELF, 0, d_->primaryCommand, me, vel, stamina, body,
                                              head, 1);
    w_->self(me).vel(vel).body(body);
  }
  // Whether the keeper catches at the end of the steps, and never before.
  void expectCatch(const std::vector<Step>& steps, bool catches) {
    start({-49.5f, 0});
    int earlyCatches = 0;
    for (const Step& s : steps) {
      earlyCatches += d_->primaryCommand.action == DID_CATCH;
      play(s);
    }
    EXPECT_EQ(earlyCatches, 0);
    EXPECT_EQ(d_->primaryCommand.action == DID_CATCH, catches);
  }
  // Whether the keeper, standing at `me`, catches somewhere along the steps.
  bool catchesAlong(const std::vector<Step>& steps, AbsCoordinates me = {-49.5f, 0}) {
    start(me);
    for (const Step& s : steps) {
      play(s);
      if (d_->primaryCommand.action == DID_CATCH) return true;
    }
    return false;
  }
  std::unique_ptr<WorldState> w_;
  std::unique_ptr<Decision> d_;
  int cycle_ = SERVER;
  short kicks_ = 0;
};

const AbsCoordinates STILL(0, 0);
const Step AT_HAND = {{-48.4f, 0.1f}, {-1.9f, 0}};

// A ball played from (-39.5, 0) towards me: a kick from rest, then three
// cycles of its decay, then at hand. `onTheBall` are the players placed in
// the first step, `kick` the second step's players.
std::vector<Step> towardsMe(std::vector<Seen> mates, std::vector<Seen> opps,
                            std::vector<Seen> kickMates = {}, std::vector<Seen> kickOpps = {}) {
  return {{{-39.5f, 0}, STILL, mates, opps},
          {{-42, 0.1f}, {-2.3f, 0}, kickMates, kickOpps},
          {{-44.3f, 0.1f}, {-2.16f, 0}},
          {{-46.4f, 0.1f}, {-2.03f, 0}},
          AT_HAND};
}

// The referee's record: the last kicker ours means a back pass, unless it was
// I straight after an opponent; both sides in one cycle, or a stop of play,
// leave nobody. The ball comes into my reach only in the last cycles; a
// catch is looked for in every one of them.
TEST_F(GoalieScene, ACatchIsRefusedOnlyWhereTheRefereeWouldCallABackPass) {
  // Our 10 passes; I kick the ball on (he may not catch it), perhaps in the
  // cycle their 9 tackles it, and get it back at hand.
  auto passThenMyKick = [&](bool tackleWithMyKick) {
    std::vector<Step> s = {{{-45.4f, 2.8f}, STILL, {{10, {-45, 3}}}},
                           {{-46.9f, 2}, {-1.4f, -0.8f}},
                           {{-48.9f, 0.4f}, {-0.3f, -0.1f}},
                           {{-48.6f, 0.3f}, {0.4f, -0.1f}, {}, {}, true}};
    if (tackleWithMyKick) s.back().opps = {{9, {-47.5f, 1}, true}};
    else s.push_back(AT_HAND);
    return s;
  };
  // After my catch, kicks of mine at my feet at my free kick; the ball back
  // at hand, or their 9's tackle putting it there.
  auto myFreeKick = [&](bool tackled) {
    std::vector<Step> s = {{{-49, 0}, STILL, {}, {}, false, PM_MY_FREE_KICK},
                           {{-48.7f, 0}, {0.3f, 0}, {}, {}, true},
                           {{-48.5f, 0}, {0.2f, 0}, {}, {}, true}};
    if (tackled) s.push_back({{-48.4f, 0.1f}, {-0.3f, 0.1f}, {}, {{9, {-47, 1}, true}}});
    else s.push_back(AT_HAND);
    return s;
  };
  struct Scene {
    const char* what;
    std::vector<Step> steps;
    bool catches;
  };
  std::vector<Scene> scenes = {
      {"their 11's tackle shoots past our 4", towardsMe({{4, {-40, 0}}}, {{11, {-38.5f, 1.5f}}}, {}, {{11, {-38.5f, 1.5f}, true}}),
       true},
      {"our 10 passes, my own kick, then my catch", passThenMyKick(false), false},
      // My kick and their tackle in one cycle: either may have moved the ball,
      // so the record is in doubt, and a ball leaving the goal is no shot.
      {"our 10 passes, I kick it on as their 9 tackles", passThenMyKick(true), false},
      {"kicks of mine at my free kick", myFreeKick(false), false},
      {"kicks of mine at my free kick, then their tackle", myFreeKick(true), true},
  };
  // Our 4 and their 9 both at the ball, then 4's kick back to me with 9
  // gone out of reach.
  scenes.push_back({"a contested ball, then our 4's kick",
                    {{{-42.4f, 0.3f}, STILL, {{4, {-42, 0}}}, {{9, {-41.6f, 0.5f}}}},
                     {{-42.45f, 0.25f}, {-0.05f, -0.05f}},
                     {{-44.4f, 0.2f}, {-1.9f, 0}, {}, {{9, {-40, 2}}}},
                     {{-46.3f, 0.1f}, {-1.8f, 0}},
                     AT_HAND},
                    false});
  // Our 4's kick with their 11 out of reach, then a stop of play and a ball
  // back in play that nobody near is seen to touch.
  std::vector<Step> stopped = towardsMe({{4, {-40, 0}}}, {{11, {-38.5f, 2.5f}}});
  stopped.insert(stopped.begin() + 2, {{-44.3f, 0.1f}, STILL, {}, {}, false, PM_THEIR_FREE_KICK});
  scenes.push_back({"our 4's kick, then a stop of play", stopped, true});
  for (const Scene& scene : scenes) {
    SCOPED_TRACE(scene.what);
    expectCatch(scene.steps, scene.catches);
  }
}

// Who the record names is weighed by what each mistake costs: a refused
// lawful catch is most often a goal. One of ours is named only where the
// model is sure he touched the ball: my kick as the counter shows it, a
// teammate's touch with no opponent who may have touched it too. A tackle
// flag is a touch only with a change of velocity, and the see's noise is no
// change.
TEST_F(GoalieScene, OneOfOursIsNamedOnlyWhereTheModelIsSure) {
  const Seen ourFour = {4, {-40, 0}};
  // Their 9's pass from (-38.5, 0) towards me, then its decay, perhaps
  // turned by `noise` across its path in the cycle after the pass, with
  // `near` placed then.
  auto theirPass = [](std::vector<Seen> mates, std::vector<Seen> opps, float noise,
                      std::vector<Seen> nearMates, std::vector<Seen> nearOpps) {
    return std::vector<Step>{{{-38.5f, 0}, STILL, mates, opps},
                             {{-40.5f, 0.1f}, {-2, 0.1f}},
                             {{-42.38f, 0.2f}, {-1.88f, 0.094f + noise}, nearMates, nearOpps},
                             {{-44.15f, 0.28f}, {-1.77f, 0.088f}},
                             {{-45.81f, 0.36f}, {-1.66f, 0.083f}},
                             {{-47.37f, 0.44f}, {-1.56f, 0.078f}},
                             {{-48.4f, 0.5f}, {-1.47f, 0.073f}}};
  };
  const Seen theirNine = {9, {-38, 0}};
  // Their 9's pass, then a touch by a player beside it (`near`) seen only
  // by where the ball is next: felt behind me at hand, 3.9 m from where it
  // would have rolled, its velocity as the model carries it on.
  auto feltTouch = [&](std::vector<Seen> nearMates, std::vector<Seen> nearOpps) {
    return std::vector<Step>{{{-38.5f, 0}, STILL, {}, {theirNine}},
                             {{-40.5f, 0.1f}, {-2, 0.1f}},
                             {{-42.38f, 0.2f}, {-1.88f, 0.094f}, nearMates, nearOpps},
                             {{-48, 0.9f}, {-1.77f, 0.088f}}};
  };
  // Our 4 beside their 9 at the ball tackles and fails; still tackling, he
  // can do nothing when 9 passes the next cycle.
  const Seen ourFourBeside = {4, {-39.4f, 0.4f}};
  std::vector<Step> failedTackleThenPass = theirPass({ourFourBeside}, {theirNine}, 0, {}, {});
  failedTackleThenPass.insert(failedTackleThenPass.begin() + 1,
                              {{-38.5f, 0}, STILL, {{4, {-39.4f, 0.4f}, true}}});
  struct Scene {
    const char* what;
    std::vector<Step> steps;
    bool catches;
  } scenes[] = {
      // Our 4 on the ball, a foul tackle of their 11 (no flag) shoots: the
      // same as 4's own kick with 11 that near, so nobody is named.
      {"their foul tackle off our 4, then a shot",
       towardsMe({ourFour}, {{11, {-38.5f, 1.2f}, false, true}}), true},
      // 11 faces along the field, the ball 1 m ahead of him and beside him:
      // within 1 m across he may have tackled it, and the shot that follows
      // is caught. Against our 4 surely at the ball the doubt about where 11
      // stood grows neither his tackle area nor his kick reach; the see's
      // rounding grows his kick reach (1.085 + 3.4 % of 10.1 m = 1.43 m):
      // 1.8 m across, or 2.3 m ahead of him, the kick was 4's.
      {"our 4's pass, their 11 0.9 m across from the ball",
       towardsMe({ourFour}, {{11, {-40.5f, 0.9f}}}), true},
      {"our 4's pass, their 11 facing the ball 2.3 m ahead: within his reach only with the doubt",
       towardsMe({ourFour}, {{11, {-37.2f, 0}, false, true}}), false},
      {"our 4's pass, nobody of theirs within reach", towardsMe({ourFour}, {{11, {-39.5f, 1.8f}}}),
       false},
      {"our failed tackle, then their pass", failedTackleThenPass, true},
      {"our failed tackle after their pass",
       theirPass({}, {theirNine}, 0, {{4, {-41.9f, 0.7f}, true}}, {}), true},
      {"their kick with our marker 1.3 m from the ball",
       theirPass({{4, {-38.5f, 1.3f}}}, {theirNine}, 0, {}, {}), true},
      {"their kick with our marker 1.0 m from the ball",
       theirPass({{4, {-38.5f, 1.0f}}}, {theirNine}, 0, {}, {}), true},
      {"the see's noise after their pass, our 4 near",
       theirPass({}, {theirNine}, 0.3f, {{4, {-40.6f, 1.0f}}}, {}), true},
      {"their pass, then our 4's touch seen only by where the ball is",
       feltTouch({{4, {-42.9f, 0.9f}}}, {}), false},
      {"their pass, then their 10's touch seen only by where the ball is",
       feltTouch({}, {{10, {-42.9f, 0.9f}}}), true},
  };
  for (const Scene& scene : scenes) {
    SCOPED_TRACE(scene.what);
    expectCatch(scene.steps, scene.catches);
  }
}

// The mirror of the rules above for our passes: the see's noise names nobody
// of theirs and their failed tackle is no touch; my own kicks right after
// theirs leave me the catch.
TEST_F(GoalieScene, TheirPlayerIsNamedOnlyForATouchHeMayHaveMade) {
  const Seen ourFour = {4, {-38, 0}};
  auto ourPass = [&](float noise, std::vector<Seen> nearOpps) {
    return std::vector<Step>{{{-38.5f, 0}, STILL, {ourFour}},
                             {{-40.5f, 0.1f}, {-2, 0.1f}},
                             {{-42.38f, 0.2f}, {-1.88f, 0.094f + noise}, {}, nearOpps},
                             {{-44.15f, 0.28f}, {-1.77f, 0.088f}},
                             {{-45.81f, 0.36f}, {-1.66f, 0.083f}},
                             {{-47.37f, 0.44f}, {-1.56f, 0.078f}},
                             {{-48.4f, 0.5f}, {-1.47f, 0.073f}}};
  };
  // Their 9's shot from (-38.5, 0), then my kick that leaves it at hand:
  // the referee lets me catch a ball I kicked straight after an opponent.
  // At 0.2 a cycle it stops 0.77 m short of our goal line: no shot.
  const std::vector<Step> shotThenMyKick = {{{-38.5f, 0}, STILL, {}, {{9, {-38, 0}}}},
                                            {{-40.5f, 0}, {-2, 0}},
                                            {{-42.38f, 0}, {-1.88f, 0}},
                                            {{-44.15f, 0}, {-1.77f, 0}},
                                            {{-47.5f, 0}, {0.1f, 0}, {}, {}, true},
                                            {{-47.6f, 0}, {-0.1f, 0}, {}, {}, true},
                                            {{-48.4f, 0}, {-0.2f, 0}, {}, {}, true}};
  // The last kick sends the ball across my front, where it rolls on.
  std::vector<Step> shotThenMyKickThenWait = shotThenMyKick;
  shotThenMyKickThenWait.back() = {{-48.4f, 0}, {0, 0.3f}, {}, {}, true};
  shotThenMyKickThenWait.push_back({{-48.4f, 0.3f}, {0, 0.282f}});
  shotThenMyKickThenWait.push_back({{-48.4f, 0.582f}, {0, 0.265f}});
  shotThenMyKickThenWait.push_back({{-48.4f, 0.847f}, {0, 0.249f}});
  // As that, with our 4 running up 1.2 m beside the ball straight after my
  // kick: he may have touched it unseen.
  std::vector<Step> myKickThenOurFourBeside = shotThenMyKickThenWait;
  myKickThenOurFourBeside[shotThenMyKick.size()].mates = {{4, {-48.4f, 1.5f}}};
  struct Scene {
    const char* what;
    std::vector<Step> steps;
    bool catches;
  } scenes[] = {
      {"the see's noise after our pass, their forward near",
       ourPass(0.3f, {{9, {-40.6f, 1.0f}}}), false},
      {"their failed tackle after our pass", ourPass(0, {{9, {-41.9f, 0.7f}, true}}), false},
      // The referee would allow it, but straight after my own kick a
      // teammate beside the ball may have touched it unseen: for two cycles
      // only a shot is caught. Later the record's reading holds.
      {"their shot, then my own kicks and a catch straight after", shotThenMyKick, false},
      {"their shot, then my own kicks and a catch three cycles on", shotThenMyKickThenWait, true},
      {"their shot, my own kicks, our 4 beside the ball straight after, a catch three cycles on",
       myKickThenOurFourBeside, false},
  };
  for (const Scene& scene : scenes) {
    SCOPED_TRACE(scene.what);
    expectCatch(scene.steps, scene.catches);
  }
}

// The record read with the see's own doubt, on either wing: the ball at
// (-42, 3 side), 7.8 m from me, then rolling straight at me, slowly (it
// stops 0.5 m short of me, no shot) or as a shot at 1.8 m a cycle. The
// see's average rounding there is 3.4 % of the distance, 0.27-0.3 m; the
// doubt about where a player stood 0.3 m and 2.53 % of it.
// - A true contest, both sides within their kick reach as seen: both most
//   likely kicked, the referee's record is empty, so any ball is caught.
//   With their 9 only within his kick reach grown by the see's rounding
//   the contest is in doubt: only the shot.
// - Their kick with our 4 within his reach: an opponent within his kick
//   reach grown by the see's rounding may have made it, a contest in doubt:
//   the shot is caught. Beyond it our 4's kick: none.
// - Our 4's kick seen beyond his reach but within the doubt, nobody of
//   theirs near: his for sure, no catch even of a shot.
// - Their 9's kick from within his reach, our marker only within the doubt:
//   theirs, any ball is caught.
TEST_F(GoalieScene, TheRecordReadsTheSeeWithItsOwnDoubt) {
  enum Speed { SLOW, SHOT };
  // The ball at rest with the players placed, then the touch, then its roll
  // until it lies within 0.9 m of me.
  auto atMe = [](float side, Speed speed, std::vector<Seen> mates, std::vector<Seen> opps) {
    const AbsCoordinates from(-42, 3 * side), me(-49.5f, 0);
    const AbsCoordinates dir = (me - from) * (1 / from.dist(me));
    const float v0 = speed == SHOT ? 1.8f : (from.dist(me) - 0.5f) * (1 - 0.94f);
    std::vector<Step> steps = {{from, STILL, mates, opps}};
    AbsCoordinates ball = from, vel = dir * v0;
    while (ball.dist(me) > 0.9f && steps.size() < 60) {
      ball = ball + vel;
      steps.push_back({ball, vel});
      vel = vel * 0.94f;
    }
    return steps;
  };
  auto at = [](float side, float dx, float dy) { return AbsCoordinates(-42 + dx, (3 + dy) * side); };
  struct Scene {
    const char* what;
    Speed speed;
    float mateDx, mateDy;  // our 4 from the ball; 99 none
    float oppDx, oppDy;    // their 9, facing away from the goal; 99 none
    bool catches;
  } scenes[] = {
      {"a true contest, then a slow ball", SLOW, 0, 0.6f, 0.6f, 0, true},
      {"a true contest, then a shot", SHOT, 0, 0.6f, 0.6f, 0, true},
      {"their 9 1.3 m off, within the see's rounding: a slow ball", SLOW, 0, 0.6f, 1.3f, 0, false},
      {"their 9 1.3 m off, within the see's rounding: a shot", SHOT, 0, 0.6f, 1.3f, 0, true},
      {"their 9 1.45 m off, beyond it: a shot", SHOT, 0, 0.6f, 1.45f, 0, false},
      {"our 4 1.3 m off, nobody of theirs near: a shot", SHOT, 0, 1.3f, 99, 0, false},
      {"our 4 1.3 m off, nobody of theirs near: a slow ball", SLOW, 0, 1.3f, 99, 0, false},
      {"their 9 0.7 m off, our marker 1.5 m off: a slow ball", SLOW, 0, 1.5f, 0.7f, 0, true},
      {"their 9 1.3 m off, our marker 1.5 m off: a slow ball", SLOW, 0, 1.5f, 1.3f, 0, false},
  };
  for (float side : {1.0f, -1.0f}) {
    for (const Scene& scene : scenes) {
      SCOPED_TRACE(std::string(scene.what) + (side > 0 ? ", left wing" : ", right wing"));
      std::vector<Seen> mates, opps;
      if (scene.mateDx != 99) mates.push_back({4, at(side, scene.mateDx, scene.mateDy)});
      // Their 9 beside the ball, towards the halfway line, the ball behind
      // him: only his kick reach counts for him.
      if (scene.oppDx != 99) opps.push_back({9, at(side, scene.oppDx, scene.oppDy), false, false, 0});
      std::vector<Step> steps = atMe(side, scene.speed, mates, opps);
      EXPECT_EQ(catchesAlong(steps), scene.catches);
    }
  }
}

// A ball off a goal post with nobody near it touched nobody the referee
// counts: their 9's kick along the goal line glances off the near post's
// field side and rolls out past me, no shot, and is caught, on either wing.
// The same turn 3 m out from the post, with nobody seen near: one of ours
// out of sight may have made it, so it is not.
TEST_F(GoalieScene, ABallOffThePostIsStillTheirs) {
  for (float side : {1.0f, -1.0f}) {
    for (bool post : {true, false}) {
      SCOPED_TRACE(std::string(post ? "off the post" : "turned 3 m out") +
                   (side > 0 ? ", left wing" : ", right wing"));
      const float x = post ? -52.3f : -49.3f;
      std::vector<Step> steps = {{{x, 10.5f * side}, STILL, {}, {{9, {x, 11.2f * side}}}},
                                 {{x, 9.6f * side}, {0, -0.9f * side}},
                                 {{x, 8.75f * side}, {0, -0.85f * side}},
                                 {{x, 7.95f * side}, {0, -0.8f * side}}};
      const AbsCoordinates me(x + 3, 4.7f * side);
      AbsCoordinates ball(x + 0.3f, 7.0f * side), vel(0.6f, -0.5f * side);
      while (ball.dist(me) > 0.9f && steps.size() < 40) {
        steps.push_back({ball, vel});
        ball = ball + vel;
        vel = vel * 0.94f;
      }
      EXPECT_EQ(catchesAlong(steps, me), post);
    }
  }
}

// A ball I may not catch is met at kicking distance and played with my feet,
// never left beside me within the catch; an opponent's touch in between
// gives the catch back. Where both sides may have touched it the catch is in
// doubt, and only a shot into our goal (a ball that untouched crosses our
// goal line before it stops, however slowly) is caught. So too where a change
// of its velocity names nobody seen near it: one of ours out of my sight may
// have made it.
// Each scene starts with our 4's kick towards me, or their 9's.
TEST_F(GoalieScene, ABallNotToBeCaughtIsPlayedWithTheFeet) {
  enum Touch { NOBODY, THEIRS, BOTH };  // who touches it where it comes near
  struct Scene {
    const char* what;
    AbsCoordinates ballAt, rolling;  // where it is when it comes near, its velocity
    Touch touch;
    bool catches;
    bool theirKick = false;  // their 9 kicks it first, not our 4
  } scenes[] = {
      {"at rest 1.6 m away", {-47.9f, 0}, {0, 0}, NOBODY, false},
      {"rolling past 1.5 m to the side", {-45, 1.5f}, {-1.0f, 0}, NOBODY, false},
      {"at rest, their touch since", {-47.9f, 0}, {0, 0}, THEIRS, true},
      {"rolling past, their touch since", {-45, 1.5f}, {-1.0f, 0}, THEIRS, true},
      {"at rest, both sides' touch since", {-47.9f, 0}, {0, 0}, BOTH, false},
      // 7.5 m from our goal line: it rolls v / 0.06 in all, so from 0.45 m a
      // cycle on it gets there. At 0.9 it rolls in at 0.45 a cycle.
      {"rolling in slowly, both sides' touch since", {-45, 1.5f}, {-0.9f, 0}, BOTH, true},
      {"stopping 0.33 m short of the line, both sides' touch since", {-45, 1.5f}, {-0.43f, 0},
       BOTH, false},
      {"rolling in at shot speed, both sides' touch since", {-45, 1.5f}, {-1.0f, 0}, BOTH, true},
      // Turned by the touch towards the goal mouth (y -1.9 at the line).
      {"a shot into the goal, both sides' touch since", {-46, 0.5f}, {-1.6f, -0.6f}, BOTH, true},
      {"their kick, then a touch by nobody seen: at rest", {-47.9f, 0}, {0, 0}, NOBODY, false, true},
      {"their kick, then a touch by nobody seen: rolling in slowly", {-45, 1.5f}, {-0.9f, 0}, NOBODY,
       true, true},
      {"their kick, then a touch by nobody seen: just rolling in", {-45, 1.5f}, {-0.47f, 0}, NOBODY,
       true, true},
      {"their kick, then a touch by nobody seen: stopping 0.33 m short", {-45, 1.5f}, {-0.43f, 0},
       NOBODY, false, true},
      {"their kick, then a touch by nobody seen: a shot", {-45, 1.5f}, {-1.0f, 0}, NOBODY, true, true},
  };
  for (const Scene& scene : scenes) {
    SCOPED_TRACE(scene.what);
    start({-49.5f, 0});
    const std::vector<Seen> kicker = {{scene.theirKick ? 9 : 4, {-40, 0}}};
    if (scene.theirKick) play({{-39.5f, 0.5f}, {0, 0}, {}, kicker});
    else play({{-39.5f, 0.5f}, {0, 0}, kicker});
    play({{-41.5f, 0.8f}, {-1.9f, 0.3f}});
    play({{-43.3f, 1}, {-1.8f, 0.2f}});
    AbsCoordinates ball = scene.ballAt;
    AbsCoordinates vel = scene.rolling;
    bool kicked = false, caught = false;
    int idle = 0;
    for (int i = 0; i < 15 && ball.x > -52.5f && !kicked && !caught; i++) {
      // Their 9's tackle puts the ball where it comes near; our 4 may have
      // reached it beside him.
      Step near = {ball, vel};
      if (scene.touch != NOBODY && i == 0) near.opps = {{9, {-43, 2}, true}};
      if (scene.touch == BOTH && i == 0) near.mates = {{4, {-43.3f, 0.1f}}};
      play(near);
      const Actions a = d_->primaryCommand.action;
      kicked = a == DID_KICK;
      caught = a == DID_CATCH;
      if (a == EMPTY && worldModel.getMyAbsPosition().dist(ball) < 1.85f) idle++;
      moveAsCommanded();
      ball = ball + vel;
      vel = vel * configurationData.ballDecay;
    }
    EXPECT_EQ(caught, scene.catches);
    EXPECT_EQ(kicked, !scene.catches) << "the ball played with the feet";
    if (kicked) {
      EXPECT_TRUE(d_->skillType == PASS || d_->skillType == CLEAR) << d_->skillType;
    }
    EXPECT_EQ(idle, 0) << "cycles with no command beside the ball";
  }
}

// The referee allows a catch only with the ball in our penalty area: where
// the ball is met outside it, the keeper comes to kicking distance and plays
// it with his feet, never waiting within his catch beside it. Each line of
// the area from both sides; a ball met inside he still catches.
TEST_F(GoalieScene, OutsideTheAreaTheBallIsMetAtKickingDistance) {
  struct Scene {
    const char* what;
    AbsCoordinates me, ball, vel;
    bool catches;
  } scenes[] = {
      {"at rest just beyond the front line", {-37.5f, 0}, {-35.9f, 0}, {0, 0}, false},
      {"at rest just inside the front line", {-37.7f, 0}, {-36.1f, 0}, {0, 0}, true},
      {"at rest just beyond the +y side line", {-42, 18.7f}, {-42, 20.3f}, {0, 0}, false},
      {"at rest just inside the +y side line", {-42, 18.4f}, {-42, 20}, {0, 0}, true},
      {"at rest just beyond the -y side line", {-42, -18.7f}, {-42, -20.3f}, {0, 0}, false},
      {"at rest just inside the -y side line", {-42, -18.4f}, {-42, -20}, {0, 0}, true},
      {"both outside, at rest 1.6 m away", {-30, 5}, {-28.4f, 5}, {0, 0}, false},
      {"both outside, rolling past 1.5 m to the side", {-30, 5}, {-26, 6.5f}, {-1.0f, 0}, false},
      {"inside, rolling out to be met beyond the line", {-39.5f, 3}, {-36.6f, 3}, {0.6f, 0}, false},
      {"outside, rolling in to be met inside", {-40, 0}, {-33, 1}, {-1.2f, 0}, true},
  };
  for (const Scene& scene : scenes) {
    SCOPED_TRACE(scene.what);
    start(scene.me);
    AbsCoordinates ball = scene.ball;
    AbsCoordinates vel = scene.vel;
    Actions touch = EMPTY;
    int idle = 0;
    for (int i = 0; i < 15 && touch == EMPTY; i++) {
      play({ball, vel});
      const Actions a = d_->primaryCommand.action;
      if (a == DID_KICK || a == DID_CATCH) touch = a;
      if (a == EMPTY && worldModel.getMyAbsPosition().dist(ball) < 1.85f) idle++;
      moveAsCommanded();
      ball = ball + vel;
      vel = vel * configurationData.ballDecay;
    }
    EXPECT_EQ(touch, scene.catches ? DID_CATCH : DID_KICK);
    EXPECT_EQ(idle, 0) << "cycles with no command beside the ball";
  }
}

// A wide ball whose path crosses the keeper's body line beside the goal: the
// cut is held at the post in our area, and he backs there along his body,
// never to where the path crosses the goal mouth. Held at the post far
// behind our goal line it is no place to go: he goes where the ball gets.
// Both wings.
TEST_F(GoalieScene, AWideBallIsCoveredAtThePostInOurArea) {
  struct Scene {
    const char* what;
    AbsCoordinates me;
    float body;
    AbsCoordinates ball, vel;
    bool atPost;
    AbsCoordinates post;
  } scenes[] = {
      // From (-25, 30) at 2 m a cycle towards (-52.5, 16): the line x = -38
      // is crossed at y 23.4, the goal mouth at (-52.2, 16.15).
      {"sideways, +y", {-38, 12}, 90, {-25, 30}, {-1.7824f, -0.9074f}, true, {-38, 7.01f}},
      {"sideways, -y", {-38, -12}, -90, {-25, -30}, {-1.7824f, 0.9074f}, true, {-38, -7.01f}},
      // The body line at 8 degrees meets the path at x -143, 20 m from where
      // the ball enters our goal (y 5.4).
      {"a cut behind our goal line, -y keeper", {-40.7f, -12.9f}, 8, {-28, 14.1f},
       {-2.45f, -0.88f}, false, {0, 0}},
      {"a cut behind our goal line, +y keeper", {-40.7f, 12.9f}, -8, {-28, -14.1f},
       {-2.45f, 0.88f}, false, {0, 0}},
  };
  for (const Scene& scene : scenes) {
    SCOPED_TRACE(scene.what);
    start(scene.me);
    w_->self(scene.me).body(scene.body);
    play({scene.ball, scene.vel});
    EXPECT_EQ(d_->skillType, INTERCEPT);
    const AbsPosition point = situation.myInf.point;
    if (scene.atPost) {
      EXPECT_NEAR(point.x, scene.post.x, 0.01);
      EXPECT_NEAR(point.y, scene.post.y, 0.01);
      EXPECT_EQ(d_->primaryCommand.action, DID_DASH);
      EXPECT_LT(d_->primaryCommand.power, 0) << "backwards along the body";
    } else {
      const double off = ((point.x - scene.ball.x) * scene.vel.y -
                          (point.y - scene.ball.y) * scene.vel.x) /
                         std::hypot(scene.vel.x, scene.vel.y);
      EXPECT_LT(std::fabs(off), 0.05) << "on the ball's path: " << point.x << "," << point.y;
    }
  }
}

// A catch is sent only where it holds the ball: aimed along the line to the
// area's far corner (14.04 degrees off its axis) less 2 degrees, it reaches
// 2 / cos(12.04) = 2.045 m. A ball in our area that rolls out, met beyond
// the line, is played from 2.15 m; between 2.045 and that the keeper goes
// on for it and catches once it is within reach. Each line of the area,
// both wings.
TEST_F(GoalieScene, ACatchIsSentOnlyWhereItHoldsTheBall) {
  struct Scene {
    const char* what;
    AbsCoordinates me, ball, vel;
    bool catchesAtOnce;
  } scenes[] = {
      {"2.04 m, rolling out by the front line", {-38.14f, 0}, {-36.1f, 0}, {0.3f, 0}, true},
      {"2.06 m, rolling out by the front line", {-38.16f, 0}, {-36.1f, 0}, {0.3f, 0}, false},
      {"2.04 m, rolling out by the +y line", {-42, 18.06f}, {-42, 20.1f}, {0, 0.3f}, true},
      {"2.06 m, rolling out by the +y line", {-42, 18.04f}, {-42, 20.1f}, {0, 0.3f}, false},
      {"2.04 m, rolling out by the -y line", {-42, -18.06f}, {-42, -20.1f}, {0, -0.3f}, true},
      {"2.06 m, rolling out by the -y line", {-42, -18.04f}, {-42, -20.1f}, {0, -0.3f}, false},
      {"2.04 m across, rolling out by the front line", {-37.14f, 1.7f}, {-36.1f, 3.45f}, {0.3f, 0},
       true},
      {"2.06 m across, rolling out by the front line", {-37.16f, 1.7f}, {-36.1f, 3.47f}, {0.3f, 0},
       false},
  };
  for (const Scene& scene : scenes) {
    SCOPED_TRACE(scene.what);
    start(scene.me);
    ASSERT_NEAR(AbsPosition(scene.me).dist(AbsPosition(scene.ball)), scene.catchesAtOnce ? 2.04 : 2.06,
                0.005) << "premise";
    play({scene.ball, scene.vel});
    const Actions first = d_->primaryCommand.action;
    EXPECT_EQ(first == DID_CATCH, scene.catchesAtOnce);
    if (first == DID_CATCH) {
      EXPECT_TRUE(ballInCatchArea(d_->primaryCommand)) << d_->primaryCommand.dir;
    } else {
      EXPECT_EQ(d_->skillType, INTERCEPT);
      EXPECT_NE(first, EMPTY);
    }
  }
}

// Told to block, the keeper blocks only while the ball is in our area (its
// front edge at x -36); beyond it he keeps to his defensive position. The
// holder has the ball 0.3 m ahead of him.
TEST(GoalieBlocking, OnlyWithTheBallInOurArea) {
  const struct {
    AbsCoordinates me, holder;
    SkillsType skill;
  } cases[] = {
      {{-48, 3}, {-36.5f, 5}, BLOCK},
      {{-48, 3}, {-35.9f, 5}, MOVE_TO_DEFENSIVE_POSITION},
      {{-48, -3}, {-36.5f, -5}, BLOCK},
      {{-48, -3}, {-35.9f, -5}, MOVE_TO_DEFENSIVE_POSITION},
  };
  for (const auto& c : cases) {
    WorldState w = keeper(c.me, {0, 0});
    blockedHolder(w, c.holder);
    situation.mostProbOpponentToBall = BLOCKED_OPP;
    auto d = decision();
    d->blockFlag = true;
    d->goalieDecisionForMoveToDefensivePosition();
    EXPECT_EQ(d->skillType, c.skill) << c.holder.x << ", " << c.holder.y;
  }
}

}  // namespace
