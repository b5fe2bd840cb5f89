// The taker of our place kick with the ball at his feet: the wait counter
// with its stamina hold, the simulated kicks it opens, the clear after long
// waiting, the attacker's kick-off pass, the goalkeeper's taker and the
// pass-line tests it chooses its receiver with.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "ConfigurationData.h"
#include "Contact.h"
#include "Decision.h"
#include "Formations.h"
#include "Situation.h"
#include "Utility.h"
#include "WorldModel.h"
#include "WorldState.h"

namespace {

const int SERVER = 500;
const int NOW = 120;

// Number `number` beside the ball at our place kick of `mode`, begun
// `sinceStart` server cycles ago.
WorldState taker(PlayMode mode, int number, AbsCoordinates ball, int sinceStart = 0) {
  WorldState w;
  w.cycle(SERVER).ownCycle(NOW).number(number).self({static_cast<float>(ball.x) - 0.5f, static_cast<float>(ball.y)}).body(0).ball(ball);
  w.playMode(mode).formation(FT_4222_DEFENSIVE);
  situation.timeStartMyPlaceKick = SERVER - sinceStart;
  return w;
}

// Every cell of the seen-time grid in view this cycle, so the simulator
// trusts what it knows.
void viewedAll() {
  for (auto& row : contact.stateMatrix_)
    for (int& cell : row) cell = SERVER;
}

bool isKick(const Decision& d) { return d.primaryCommand.action == DID_KICK; }

// The kick's direction on the field.
float kickDirection(const Decision& d) {
  return dirNormalize(d.primaryCommand.dir + worldModel.getMyBodyDir());
}

// The kick went to teammate NO, standing at `at`: the best action names him
// and the ball leaves towards him.
void expectKickTo(const Decision& d, const BestActionMemory& best, int NO, AbsCoordinates at,
                  const char* what) {
  EXPECT_TRUE(isKick(d)) << what;
  EXPECT_EQ(best.NO, NO) << what;
  const AbsPosition ball = worldModel.ballPosition();
  const float toHim = static_cast<float>(
      std::atan2(at.y - ball.y, at.x - ball.x) * 180 / M_PI);
  EXPECT_LT(std::fabs(dirNormalize(kickDirection(d) - toHim)), 25) << what;
}

// The wait before a kick ends either in the turn for the restart or in nothing.
void expectWaiting(const Decision& d, const char* what) {
  if (d.skillType == DRIBBLE_ALIGN_NECK_WITH_BODY)
    EXPECT_EQ(d.primaryCommand.action, DID_TURN) << what;
  else {
    EXPECT_EQ(d.skillType, ETC_SKILLS) << what;
    EXPECT_EQ(d.primaryCommand.action, EMPTY) << what;
  }
}

// -------------------------------------------------------------------------
// The field players' taker

TEST(PlaceKickTakerPlay, CounterWaitsAndHoldsForATiredTaker) {
  struct Case {
    const char* what;
    int counterBefore;
    float stamina;
    int counterAfter;
  };
  const Case cases[] = {{"counting", 10, 8000, 11},
                        {"tired at 39 holds", 39, 3899, 39},
                        {"tired below 39 counts", 30, 1000, 31},
                        {"exactly 3900 counts on", 39, 3900, 40},
                        {"rested at 39 counts on", 39, 3901, 40}};
  for (const Case& c : cases) {
    taker(PM_MY_FREE_KICK, 10, {0, 0});
    worldModel.selfModel_.stamina_.stamina = c.stamina;
    std::unique_ptr<Decision> d(new Decision);
    d->countOfWaitForFindPassReciver = c.counterBefore;
    d->playWithBallInMPK();
    EXPECT_EQ(d->countOfWaitForFindPassReciver, c.counterAfter) << c.what;
    expectWaiting(*d, c.what);  // nobody to pass to, no clear yet
  }
  // Without the ball at his feet the taker does nothing and does not count.
  taker(PM_MY_FREE_KICK, 10, {0, 0});
  worldModel.ballModel_.absPosition_ = AbsCoordinates(5, 0);
  std::unique_ptr<Decision> d(new Decision);
  d->countOfWaitForFindPassReciver = 10;
  d->playWithBallInMPK();
  EXPECT_EQ(d->countOfWaitForFindPassReciver, 10);
  EXPECT_EQ(d->primaryCommand.action, EMPTY);
}

// While waiting the taker turns to the body direction wanted for the
// restart, and once he faces it sends nothing. Standing still, the turn
// from body 0 says which direction that is.
TEST(PlaceKickTakerPlay, WaitingFacesTheRestartDirection) {
  taker(PM_MY_FREE_KICK, 10, {0, 0});
  Command turn;
  ASSERT_FALSE(std::unique_ptr<Decision>(new Decision)->isBodyDirSuitableForStartGame(turn))
      << "premise: body 0 is not the restart's";
  const float wanted = dirNormalize(turn.dir);
  for (float body : {0.0f, wanted}) {
    const bool faces = body == wanted;
    WorldState w = taker(PM_MY_FREE_KICK, 10, {0, 0});
    w.self({-0.5f, 0}).body(body);
    Command none;
    ASSERT_EQ(std::unique_ptr<Decision>(new Decision)->isBodyDirSuitableForStartGame(none), faces)
        << "premise " << body;
    std::unique_ptr<Decision> d(new Decision);
    d->countOfWaitForFindPassReciver = 10;
    d->playWithBallInMPK();
    EXPECT_EQ(d->skillType, faces ? ETC_SKILLS : DRIBBLE_ALIGN_NECK_WITH_BODY) << body;
    EXPECT_EQ(d->primaryCommand.action, faces ? EMPTY : DID_TURN) << body;
  }
}

TEST(PlaceKickTakerPlay, ClearsAfterLongWaitingOnlyWhenRested) {
  struct Case {
    const char* what;
    int number;
    int counterBefore;
    int sinceStart;
    float stamina;
    bool clear;
  };
  const Case cases[] = {
      {"late and long after the start", 10, 81, 120, 8000, true},
      {"119 server cycles is not yet", 10, 81, 119, 8000, false},
      {"counter 80 is not late", 10, 79, 200, 8000, false},
      {"exactly 3900 stamina keeps the rules shut", 10, 81, 200, 3900, false},
      {"the wing attacker clears as well", 7, 81, 120, 8000, true},
      {"the wing defender too", 2, 81, 120, 8000, true},
  };
  for (const Case& c : cases) {
    taker(PM_MY_FREE_KICK, c.number, {0, 0}, c.sinceStart);
    worldModel.selfModel_.stamina_.stamina = c.stamina;
    std::unique_ptr<Decision> d(new Decision);
    d->countOfWaitForFindPassReciver = c.counterBefore;
    d->playWithBallInMPK();
    if (c.clear) {
      EXPECT_EQ(d->skillType, CLEAR) << c.what;
      EXPECT_TRUE(isKick(*d)) << c.what;
    } else {
      expectWaiting(*d, c.what);
    }
  }
}

TEST(PlaceKickTakerPlay, PassesToAFreeTeammateOnceTheWaitIsOver) {
  // A free kick in midfield, a teammate 12 m ahead and nobody else.
  struct Case {
    const char* what;
    PlayMode mode;
    int number;
    int counterBefore;
    bool pass;
  };
  const Case cases[] = {
      {"39th call still waits", PM_MY_FREE_KICK, 10, 38, false},
      {"40th call passes", PM_MY_FREE_KICK, 10, 39, true},
      {"late, the plain taker only passes back", PM_MY_FREE_KICK, 10, 81, false},
      {"late, the wing attacker passes", PM_MY_FREE_KICK, 7, 81, true},
      {"early, the wing attacker only passes back", PM_MY_FREE_KICK, 7, 39, false},
  };
  for (const Case& c : cases) {
    taker(c.mode, c.number, {0, 0}).teammate(9, {12, 0});
    viewedAll();
    std::unique_ptr<Decision> d(new Decision);
    d->countOfWaitForFindPassReciver = c.counterBefore;
    d->playWithBallInMPK();
    const BestActionMemory& best = situation.bestPassActionsMemory[0];
    EXPECT_EQ(d->skillType == PASS, c.pass)
        << c.what << " skill " << d->skillType << " valid " << best.valid << " base "
        << (best.simBaseAction ? best.simBaseAction->baseValue : -1);
    if (c.pass) expectKickTo(*d, best, 9, {12, 0}, c.what);
  }
}

// A short pass to 9 at (-0.52, 2.95), 3 m from me, with an opponent 10 m out
// beside the ball's way. The through points around 9 lie within 4 m of me,
// so none is safe; the direct pass alone is rated, on one leaf of the pass
// tree: someone within 24 m and 24 degrees of the ball's way, an opponent
// within 24 m but 12 to 24 degrees off it, no teammate near either end,
// nobody within 8 m and 24 degrees of the receiving end's look back at the
// ball, a pass of at most 7.16 m in a field direction over 94.8 degrees and
// nobody within 8 m and 24 degrees of the ball's way: exactly 0.75.
const AbsCoordinates SHORT_MATE(-0.52f, 2.954f);
void opponentBesideAShortPass(WorldState& w) {
  w.opponent(2, {1.39f, 9.9f});  // 10 m from the ball, 18 degrees right of 9
}

TEST(PlaceKickTakerPlay, EarlyPassOnlyOverThreeQuarters) {
  struct Case {
    const char* what;
    int number;
    int counterBefore;
    bool opponents;  // the short pass's opponent, else nobody
    AbsCoordinates mate;
    float lo, hi;  // where the best pass's value lies
    bool pass;
  };
  const Case cases[] = {
      // Far out on the wing: just over 0.75 (no leaf of the pass tree lies
      // between 0.75 and 0.76), under the 0.77 a shifted threshold would ask.
      {"wing, over 0.75", 10, 45, false, {20, 20}, 0.75f, 0.77f, true},
      // The pass must exceed the threshold: 0.75 itself is not enough.
      {"exactly 0.75 early waits", 10, 45, true, SHORT_MATE, 0.7499999f, 0.7500001f, false},
      {"late, the wing attacker passes it over 0.7", 7, 81, true, SHORT_MATE, 0.7499999f,
       0.7500001f, true},
  };
  for (const Case& c : cases) {
    WorldState w = taker(PM_MY_FREE_KICK, c.number, {0, 0});
    w.teammate(9, c.mate);
    if (c.opponents) opponentBesideAShortPass(w);
    viewedAll();
    std::unique_ptr<Decision> d(new Decision);
    d->countOfWaitForFindPassReciver = c.counterBefore;
    d->playWithBallInMPK();
    const BestActionMemory& best = situation.bestPassActionsMemory[0];
    ASSERT_TRUE(best.valid && best.simBaseAction) << c.what;
    ASSERT_GT(best.simBaseAction->baseValue, c.lo) << c.what;
    ASSERT_LT(best.simBaseAction->baseValue, c.hi) << c.what;
    EXPECT_EQ(d->skillType == PASS, c.pass) << c.what;
    if (c.pass)
      expectKickTo(*d, best, 9, c.mate, c.what);
    else
      expectWaiting(*d, c.what);
  }
}

// The short pass has the features that lead to that leaf.
TEST(PlaceKickTakerPlay, OpponentBesideAShortPassSetsTheLeafsFeatures) {
  WorldState w = taker(PM_MY_FREE_KICK, 10, {0, 0});
  w.teammate(9, SHORT_MATE);
  opponentBesideAShortPass(w);
  Pass pass;
  ASSERT_EQ(pass.passDataGrabber(AbsCoordinates(0, 0), SHORT_MATE, 10, 9, 0, PASS), 1);
  EXPECT_EQ(pass.passerAllDistLessThan24AngLessThan24NO, 1);
  EXPECT_EQ(pass.passerAllDistLessThan12AngLessThan12NO, 0);
  EXPECT_EQ(pass.passerOppDistLessThan24AngLessThan8NO, 0);
  EXPECT_EQ(pass.passerOppDistLessThan8AngLessThan24NO, 0);
  EXPECT_EQ(pass.rciverAllDistLessThan8AngLessThan24NO, 0);
  EXPECT_EQ(pass.successProbEvaluation(), 0.75f);
  EXPECT_NEAR(pass.senderReceiverDist_, 3, 0.01);
  EXPECT_NEAR(pass.passAngle_, 100, 0.1);
}

TEST(PlaceKickTakerPlay, BeyondThirtyOrAtACornerTheEarlyKickIsABackPass) {
  struct Case {
    const char* what;
    PlayMode mode;
    AbsCoordinates ball;
    bool mateBehind;
    SkillsType skill;
  };
  // A teammate ahead at 12 m, and one 15 m behind where told.
  const Case cases[] = {
      {"free kick beyond 30: the back pass", PM_MY_FREE_KICK, {32, 0}, true, BACK_PASS},
      {"free kick beyond 30, nobody behind: no forward pass", PM_MY_FREE_KICK, {32, 0}, false,
       ETC_SKILLS},
      {"free kick short of 30: the pass ahead", PM_MY_FREE_KICK, {10, 0}, true, PASS},
      {"free kick at 30 itself: the pass ahead", PM_MY_FREE_KICK, {30, 0}, true, PASS},
      {"free kick just beyond 30: the back pass", PM_MY_FREE_KICK, {30.5f, 0}, true, BACK_PASS},
      {"corner kick, nobody behind: no forward pass", PM_MY_CORNER_KICK, {10, 0}, false,
       ETC_SKILLS},
  };
  for (const Case& c : cases) {
    WorldState w = taker(c.mode, 10, c.ball);
    w.teammate(9, {static_cast<float>(c.ball.x) + 12, 0});
    if (c.mateBehind) w.teammate(4, {static_cast<float>(c.ball.x) - 15, 5});
    viewedAll();
    std::unique_ptr<Decision> d(new Decision);
    d->countOfWaitForFindPassReciver = 45;
    d->playWithBallInMPK();
    if (c.skill == ETC_SKILLS) {
      expectWaiting(*d, c.what);
    } else {
      EXPECT_EQ(d->skillType, c.skill) << c.what;
      if (c.skill == BACK_PASS)
        expectKickTo(*d, situation.bestBackPassActionsMemory[0], 4,
                     {static_cast<float>(c.ball.x) - 15, 5}, c.what);
      else
        expectKickTo(*d, situation.bestPassActionsMemory[0], 9,
                     {static_cast<float>(c.ball.x) + 12, 0}, c.what);
    }
  }
}

TEST(PlaceKickTakerPlay, AttackerOpensTheKickOffToFive) {
  struct Case {
    const char* what;
    PlayMode mode;
    int counterBefore;
    bool passToFive;
  };
  const Case cases[] = {{"kick-off, wait over", PM_MY_KICK_OFF, 39, true},
                        {"kick-off, still waiting", PM_MY_KICK_OFF, 30, false},
                        {"free kick: the plain taker's play", PM_MY_FREE_KICK, 39, false}};
  for (const Case& c : cases) {
    taker(c.mode, 11, {0, 0}).teammate(5, {-20, 20});
    std::unique_ptr<Decision> d(new Decision);
    d->countOfWaitForFindPassReciver = c.counterBefore;
    d->playWithBallInMPK();
    if (c.passToFive) {
      ASSERT_TRUE(isKick(*d)) << c.what;
      EXPECT_NEAR(kickDirection(*d), (AbsCoordinates(-20, 20) - AbsCoordinates(0, 0)).angle(), 2)
          << c.what;
      EXPECT_EQ(d->skillType, ETC_SKILLS) << c.what << ": records no skill of its own";
    } else {
      EXPECT_FALSE(isKick(*d) && std::fabs(kickDirection(*d) - 135) < 2) << c.what;
    }
  }
}

// 5 stands 40.5 m from the centre spot at our kick-off, at his kick-off home
// (-34, -22), where no see tells his number: his record is his only while a
// see or a teammate's message has named him in the last ten cycles; a record
// filled from a player seen without a number, an old one or none sends the
// pass to his home instead. Either side of the field.
TEST(PlaceKickTakerPlay, TheKickOffPassGoesWhereFiveIsKnownToStand) {
  struct Case {
    const char* what;
    UpdateType kind;
    int seenAgo;  // -1: forgotten
    AbsCoordinates aim;
  };
  const AbsCoordinates record(-50, 0), home(-34, -22);
  const Case cases[] = {{"named by a see this cycle", SEE, 0, record},
                        {"named by a see ten cycles ago", SEE, 10, record},
                        {"named by a see eleven cycles ago", SEE, 11, home},
                        {"told by a teammate", HEAR, 3, record},
                        {"a player seen without a number", UNKNOWN_RECOGNITION, 0, home},
                        {"forgotten", SEE, -1, home}};
  for (Side side : {SIDE_LEFT, SIDE_RIGHT}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << c.what << (side == SIDE_LEFT ? ", left" : ", right"));
      WorldState w = taker(PM_MY_KICK_OFF, 11, {0, 0});
      w.side(side).formation(FT_INITIAL).teammate(5, record).updated(c.kind);
      if (c.seenAgo < 0)
        w.forgotten();
      else
        w.seen(c.seenAgo);
      std::unique_ptr<Decision> d(new Decision);
      d->countOfWaitForFindPassReciver = 39;
      d->playWithBallInMPK();
      ASSERT_TRUE(isKick(*d));
      EXPECT_NEAR(dirNormalize(kickDirection(*d) - static_cast<float>(c.aim.angle())), 0, 2);
    }
  }
}

TEST(PlaceKickTakerPlay, PlayerWithoutAPostTakesNothing) {
  taker(PM_MY_FREE_KICK, 10, {0, 0}, 300);
  std::unique_ptr<Decision> d(new Decision);
  worldModel.setMyUniformNO(12);  // no post in any formation
  d->countOfWaitForFindPassReciver = 100;
  d->playWithBallInMPK();
  EXPECT_EQ(d->primaryCommand.action, EMPTY);
  EXPECT_EQ(d->countOfWaitForFindPassReciver, 100);
}

// -------------------------------------------------------------------------
// The goalkeeper's taker

// Our keeper with the ball in his box after a catch; wing attacker 7 and
// wing defender 2 (8 and 5) seen this cycle and free, near him on the side
// of their homes in the shipped formations (7 and 2 on +y, 8 and 5 on -y).
WorldState keeper(float y, int sinceStart = 0) {
  WorldState w = taker(PM_MY_FREE_KICK, 1, {-46, y}, sinceStart);
  w.goalie().teammate(7, {-35, 10}).teammate(2, {-40, 15}).teammate(8, {-35, -10});
  w.teammate(5, {-40, -15});
  for (int no : {7, 2, 8, 5})
    EXPECT_GT(formations.getHomePositionForPlayerNO(no - 1).y *
                  worldModel.getObjectsAbsPosition(TEAMMATE, static_cast<char>(no)).y,
              0)
        << "premise: " << no << " stands on the side of his home";
  return w;
}

// A keeper's taker called last cycle with the wait just over: this call may kick.
std::unique_ptr<Decision> keeperAtTheEndOfTheWait() {
  std::unique_ptr<Decision> d(new Decision);
  d->goalieTakerCalled_ = true;
  d->goalieTakerTime_ = NOW - 1;
  d->goalieTakerBallPos_ = worldModel.getObjectsAbsPosition(BALL, 0);
  d->countOfWaitForFindPassReciver = 39;
  return d;
}

// Where field player `no` stands at our goal kick from `ball`: his
// set-piece position under the shipped formations.
AbsPosition goalKickPost(int no, AbsCoordinates ball) {
  taker(PM_MY_GOAL_KICK, no, ball).self({0, 0});
  EXPECT_TRUE(situation.goalieKick) << "premise: the keeper's kick";
  return std::unique_ptr<Decision>(new Decision)->placeKickPosition(1);
}

// At our goal kick every field player stands at his set-piece post under
// the shipped formations. The keeper's list is the wing attacker of his
// side, then its wing defender, each within 20 m: the wing attacker stands
// out of reach (20.5 m), so the pass goes to the wing defender; one who has
// come within reach is first. With the wing defender's line blocked and the
// wing attacker far he holds. The wing midfielder, 12 m off, is never his
// receiver: while the pass rolls through our area his set-piece place
// keeps him away from it.
TEST(GoalieTaker, GoalKickGoesToTheWingDefenderOfHisSide) {
  struct Case {
    const char* what;
    float side;
    bool attackerNear;  // the wing attacker 15 m off, on his line
    bool blockWing;     // an opponent halfway along the line to the wing defender
    int receiver;       // 0: no pass
  };
  const Case cases[] = {{"+y corner: 2", 1, false, false, 2},
                        {"-y corner: 5", -1, false, false, 5},
                        {"+y corner, 7 near: 7", 1, true, false, 7},
                        {"-y corner, 8 near: 8", -1, true, false, 8},
                        {"-y corner, 8 near, 5 blocked: 8", -1, true, true, 8},
                        {"+y corner, 2 blocked: hold", 1, false, true, 0},
                        {"-y corner, 5 blocked: hold", -1, false, true, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const bool plus = c.side > 0;
    const AbsCoordinates ball(-47, 9.16f * c.side);
    const int mid = plus ? 6 : 9, wing = plus ? 2 : 5, attacker = plus ? 7 : 8;
    const std::vector<int> mates = {mid, wing, attacker, plus ? 9 : 6, plus ? 5 : 2,
                                    plus ? 8 : 7};
    AbsPosition post[12];
    for (int no : mates) post[no] = goalKickPost(no, ball);
    WorldState w = taker(PM_MY_GOAL_KICK, 1, ball);
    w.goalie();
    const AbsPosition me = worldModel.getMyAbsPosition();
    ASSERT_NEAR(me.dist(post[mid]), 12.2, 0.5) << "premise: the wing midfielder near";
    ASSERT_GT(me.dist(post[attacker]), 20) << "premise: the wing attacker out of reach";
    ASSERT_LT(me.dist(post[wing]), 20) << "premise: the wing defender within reach";
    if (c.attackerNear) post[attacker] = AbsCoordinates(-32, 9.16f * c.side);
    for (int no : mates) w.teammate(no, post[no]);
    if (c.blockWing) w.opponent(10, (post[wing] + ball) / 2);
    std::unique_ptr<Decision> d = keeperAtTheEndOfTheWait();
    const int kicked = d->goaliePlayWithBallInMPK();
    if (c.receiver == 0) {
      EXPECT_EQ(kicked, 0);
      expectWaiting(*d, c.what);
      continue;
    }
    EXPECT_EQ(kicked, 1);
    EXPECT_EQ(d->skillType, PASS);
    EXPECT_NEAR(kickDirection(*d),
                (post[c.receiver] - worldModel.getObjectsAbsPosition(BALL, 0)).angle(), 3);
  }
}

TEST(GoalieTaker, PassesToTheFirstFreeCandidateOfItsSide) {
  struct Case {
    const char* what;
    float y;
    int counterBefore;
    std::vector<int> unseen;  // candidates not seen this cycle
    int receiver;  // 0 for no pass
  };
  const Case cases[] = {{"still waiting", 3, 38, {}, 0},
                        {"wait over, y >= 0: 7", 3, 39, {}, 7},
                        {"on the middle, y = 0: 7", 0, 39, {}, 7},
                        {"7 not seen: 2", 3, 39, {7}, 2},
                        {"y < 0: 8", -3, 39, {}, 8},
                        {"8 not seen: 5", -3, 39, {8}, 5},
                        {"both unseen: no pass", -3, 39, {8, 5}, 0}};
  for (const Case& c : cases) {
    keeper(c.y);
    for (int no : c.unseen) worldModel.teammatePlayersModel_[no].stampSeen(SERVER - 1);
    std::unique_ptr<Decision> d(new Decision);
    situation.goalieCatch = true;
    d->goalieTakerCalled_ = true;
    d->goalieTakerTime_ = NOW - 1;  // called last cycle: the counter goes on
    d->goalieTakerBallPos_ = worldModel.getObjectsAbsPosition(BALL, 0);
    d->countOfWaitForFindPassReciver = c.counterBefore;
    d->numOfMoveForGoalie_ = 2;
    const int kicked = d->goaliePlayWithBallInMPK();
    if (c.receiver == 0) {
      EXPECT_EQ(kicked, 0) << c.what;
      EXPECT_FALSE(isKick(*d)) << c.what;
      EXPECT_TRUE(situation.goalieCatch) << c.what << ": still holding";
      continue;
    }
    EXPECT_EQ(kicked, 1) << c.what;
    ASSERT_TRUE(isKick(*d)) << c.what;
    EXPECT_EQ(d->skillType, PASS) << c.what;
    const AbsPosition to = worldModel.getObjectsAbsPosition(TEAMMATE, static_cast<char>(c.receiver));
    EXPECT_NEAR(kickDirection(*d), (to - worldModel.getObjectsAbsPosition(BALL, 0)).angle(), 3)
        << c.what;
    EXPECT_FALSE(situation.goalieCatch) << c.what << ": the catch memory is cleared";
    EXPECT_EQ(d->numOfMoveForGoalie_, 0) << c.what;
    EXPECT_FALSE(situation.clockStop) << c.what << ": my flags are at play-on";
  }
}

TEST(GoalieTaker, FarOrBlockedCandidatesAreSkipped) {
  struct Case {
    const char* what;
    AbsCoordinates six;
    bool blockTwo;
    int receiver;
  };
  const Case cases[] = {{"6 more than 20 m away: 2", {-20, 10}, false, 2},
                        {"6 far, 2 blocked: none", {-20, 10}, true, 0},
                        {"6 near: 6", {-35, 10}, true, 6}};
  for (const Case& c : cases) {
    WorldState w = keeper(3);
    w.teammate(6, c.six);
    if (c.blockTwo) w.opponent(9, {-43, 9});  // on the line from 2 to the ball
    std::unique_ptr<Decision> d(new Decision);
    char candidates[] = {6, 2};
    EXPECT_EQ(d->whichNOIsSuitableForPass(candidates, 2), c.receiver) << c.what;
  }
  // A number outside the team in the list is passed over.
  keeper(3);
  std::unique_ptr<Decision> d(new Decision);
  char odd[] = {0, 12, 2};
  EXPECT_EQ(d->whichNOIsSuitableForPass(odd, 3), 2);
}

// A receiver more than 20 m away is out of reach, unless he is the taker's
// partner on his wing: 7 with 10, 8 with 11, either way round. Both wings.
TEST(PlaceKickTaker, AFarReceiverIsTakenOnlyAsTheTakersPartner) {
  struct Case {
    int me, mate;
    float x, y;  // the mate's place; y is mirrored for the other wing
    bool taken;
  };
  // I stand at (-0.5, 0).
  const Case cases[] = {{7, 10, 20, 15, true},  {8, 10, 20, 15, false}, {8, 11, 20, 15, true},
                        {7, 11, 20, 15, false}, {10, 7, 20, 15, true},  {11, 7, 20, 15, false},
                        {11, 8, 20, 15, true},  {10, 8, 20, 15, false}, {7, 11, 12, 15, true},
                        // Exactly 20 m from me is out of reach, just within is not.
                        {8, 10, 19.5f, 0, false}, {8, 10, 19.4f, 0, true}};
  for (float side : {1.0f, -1.0f}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << c.me << " to " << c.mate << ", side " << side);
      WorldState w = taker(PM_MY_FREE_KICK, c.me, {0, 0});
      w.teammate(c.mate, {c.x, c.y * side});
      std::unique_ptr<Decision> d(new Decision);
      char candidates[] = {static_cast<char>(c.mate)};
      EXPECT_EQ(d->whichNOIsSuitableForPass(candidates, 1), c.taken ? c.mate : 0);
    }
  }
}

TEST(GoalieTaker, ClearsAfterLongWaitingEvenOverAPass) {
  struct Case {
    const char* what;
    int counterBefore;
    int sinceStart;
    bool clear;
  };
  const Case cases[] = {{"180 server cycles: clear over the pass", 39, 180, true},
                        {"179 server cycles: the pass", 39, 179, false},
                        {"no receiver, 191st call", 190, 0, true}};
  for (const Case& c : cases) {
    keeper(3, c.sinceStart);
    if (c.counterBefore == 190)
      for (int no : {7, 2}) worldModel.teammatePlayersModel_[no].stampSeen(SERVER - 1);
    std::unique_ptr<Decision> d(new Decision);
    d->goalieTakerCalled_ = true;
    d->goalieTakerTime_ = NOW - 1;
    d->goalieTakerBallPos_ = worldModel.getObjectsAbsPosition(BALL, 0);
    d->countOfWaitForFindPassReciver = c.counterBefore;
    EXPECT_EQ(d->goaliePlayWithBallInMPK(), 1) << c.what;
    ASSERT_TRUE(isKick(*d)) << c.what;
    EXPECT_EQ(d->skillType, PASS) << c.what;
    const AbsPosition ball = worldModel.getObjectsAbsPosition(BALL, 0);
    const float toClear = static_cast<float>((AbsCoordinates(-46.5f + 10, 35) - ball).angle());
    const float to7 = static_cast<float>((AbsCoordinates(-35, 10) - ball).angle());
    EXPECT_NEAR(kickDirection(*d), c.clear ? toClear : to7, 3) << c.what;
  }
}

TEST(GoalieTaker, CounterRestartsAfterAGapOrAMovedBall) {
  struct Case {
    const char* what;
    int lastCall;  // own cycle of the previous call
    AbsCoordinates lastBall;
    int moves;
    int counterAfter;
  };
  const Case cases[] = {{"called last cycle", NOW - 1, {-46, 3}, 0, 31},
                        {"a cycle missed", NOW - 2, {-46, 3}, 0, 1},
                        {"ball moved 6 m, no move yet", NOW - 1, {-40, 3}, 0, 1},
                        {"ball moved exactly 5 m", NOW - 1, {-41, 3}, 0, 31},
                        {"ball moved 5.1 m", NOW - 1, {-40.9f, 3}, 0, 1},
                        {"ball moved 6 m by my own move", NOW - 1, {-40, 3}, 1, 31}};
  for (const Case& c : cases) {
    keeper(3);
    for (int no : {7, 2, 8, 5}) worldModel.teammatePlayersModel_[no].stampSeen(SERVER - 1);
    std::unique_ptr<Decision> d(new Decision);
    d->goalieTakerCalled_ = true;
    d->goalieTakerTime_ = c.lastCall;
    d->goalieTakerBallPos_ = c.lastBall;
    d->numOfMoveForGoalie_ = c.moves;
    d->countOfWaitForFindPassReciver = 30;
    EXPECT_EQ(d->goaliePlayWithBallInMPK(), 0) << c.what;
    EXPECT_EQ(d->countOfWaitForFindPassReciver, c.counterAfter) << c.what;
    EXPECT_EQ(d->goalieTakerTime_, NOW) << c.what;
  }
  // The first call of a process counts from 1 as well.
  keeper(3);
  std::unique_ptr<Decision> d(new Decision);
  d->countOfWaitForFindPassReciver = 30;
  d->goaliePlayWithBallInMPK();
  EXPECT_EQ(d->countOfWaitForFindPassReciver, 1);
}

// -------------------------------------------------------------------------
// Pass lines

TEST(PassLine, OpponentsOnARayNearestFirstUpToThree) {
  struct Opp {
    int no;
    AbsCoordinates at;
    int cyclesAgo;
  };
  struct Case {
    const char* what;
    std::vector<Opp> opps;
    bool byDistance;
    int count, NO1, NO2;
  };
  // The ray from (0, 0) towards the ball at (20, 0).
  const Case cases[] = {
      {"nobody", {}, false, 0, 0, 0},
      {"one on the line", {{4, {10, 1}, 0}}, false, 1, 4, 0},
      {"behind the ball", {{4, {25, 0}, 0}}, false, 0, 0, 0},
      {"too old", {{4, {10, 0}, 2}}, false, 0, 0, 0},
      {"one cycle old", {{4, {10, 0}, 1}}, false, 1, 4, 0},
      {"far before near in number", {{2, {15, 0}, 0}, {3, {5, 0}, 0}}, false, 2, 3, 2},
      {"near before far in number", {{2, {5, 0}, 0}, {3, {15, 0}, 0}}, false, 2, 2, 3},
      {"three, farthest first", {{2, {15, 0}, 0}, {3, {10, 0}, 0}, {4, {5, 0}, 0}}, false, 3, 4, 3},
      {"four count as three",
       {{2, {15, 0}, 0}, {3, {10, 0}, 0}, {4, {5, 0}, 0}, {5, {12, 0}, 0}}, false, 3, 4, 3},
      {"at the origin, off the line", {{6, {0.3f, -0.3f}, 0}}, false, 1, 6, 0},
      {"near and off the direction, within 1.2 m", {{6, {2, 1.1f}, 0}}, false, 1, 6, 0},
      {"near and off the direction, 1.3 m", {{6, {2, 1.3f}, 0}}, false, 0, 0, 0},
      {"by distance: 1.4 m off, far out", {{6, {15, 1.4f}, 0}}, true, 1, 6, 0},
      {"by distance: 1.6 m off", {{6, {15, 1.6f}, 0}}, true, 0, 0, 0},
      {"by direction: 14 degrees off", {{6, {15, 3.7f}, 0}}, false, 1, 6, 0},
      {"behind the origin, near the line within 5 m", {{6, {-3, 0.5f}, 0}}, false, 1, 6, 0},
      {"behind the origin, 6 m", {{6, {-6, 0.5f}, 0}}, false, 0, 0, 0},
      {"behind the origin, 4.9 m", {{6, {-4.9f, -0.5f}, 0}}, false, 1, 6, 0},
      {"behind the origin, exactly 5 m", {{6, {-5, 0}, 0}}, false, 0, 0, 0},
  };
  for (const Case& c : cases) {
    WorldState w;
    w.cycle(SERVER).number(4).self({-10, 10}).ball({20, 0});
    for (const Opp& o : c.opps) w.opponent(o.no, o.at).seen(o.cyclesAgo);
    std::unique_ptr<Decision> d(new Decision);
    float minD = 0;
    char NO1 = 0, NO2 = 0;
    const int n = d->numOfOpponentInMyRay(Ray(AbsCoordinates(0, 0), AbsCoordinates(20, 0)), minD,
                                          NO1, NO2, c.byDistance);
    EXPECT_EQ(n, c.count) << c.what;
    EXPECT_EQ(NO1, c.NO1) << c.what;
    EXPECT_EQ(NO2, c.NO2) << c.what;
    if (c.count > 0) {
      const AbsPosition first = worldModel.getObjectsAbsPosition(OPPONENT, static_cast<char>(c.NO1));
      EXPECT_NEAR(minD, first.getMagnitude(), 1e-4) << c.what;
    } else {
      EXPECT_EQ(minD, INFINIT) << c.what;
    }
  }
}

TEST(PassLine, ReceiverAcceptedWhenTheLineIsFreeSeenFromTheBall) {
  struct Case {
    const char* what;
    std::vector<AbsCoordinates> opps;
    bool suitable;
  };
  // Receiver 7 at (0, 0), the ball at (20, 0).
  const Case cases[] = {
      {"free line", {}, true},
      {"one in the middle", {{10, 0.5f}}, false},
      {"one near the ball, wide of it", {{17, 1}}, true},
      {"two near the ball, both wide", {{17, 1}, {17.5f, -1}}, true},
      {"two, one in the middle", {{17, 1}, {10, 0}}, false},
      {"three, all wide of the ball", {{17, 1}, {17.5f, -1}, {18, 1}}, false},
  };
  for (const Case& c : cases) {
    WorldState w;
    w.cycle(SERVER).number(1).goalie().self({25, 0}).ball({20, 0}).teammate(7, {0, 0});
    int no = 2;
    for (const AbsCoordinates& o : c.opps) w.opponent(no++, o);
    std::unique_ptr<Decision> d(new Decision);
    EXPECT_EQ(d->calculateIsSuitableForPass(7), c.suitable) << c.what;
  }
}

}  // namespace
