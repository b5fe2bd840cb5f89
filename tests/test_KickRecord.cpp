// The back-pass record: who the ball perception names as the last kicker
// from the signs of each cycle, judged as the decision judges them (the
// ball's state and my command kept for the next cycle). Ours count by
// number, theirs from 12 on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ActionHandle.h"
#include "ConfigurationData.h"
#include "Datagram.h"
#include "Perception.h"
#include "Situation.h"
#include "WorldModel.h"
#include "WorldState.h"

namespace {

const int SERVER = 100;
const int EARLIER = 7;  // our 7 kicked before the cycle judged: a cycle naming nobody keeps him

// Our keeper (number 1) at `me`; the ball judged once where it was before
// the cycle under test, with our 7 as the last kicker.
struct Judged {
  explicit Judged(AbsCoordinates me, AbsCoordinates ballBefore, AbsCoordinates velBefore = {0, 0}) {
    w.cycle(SERVER).number(1).goalie().self(me).body(0).playOn();
    w.ball(ballBefore, velBefore);
    perception.initializeBallSituation();
    situation.kickRecord.last = EARLIER;
    close();
  }
  // The close of a decision: the ball and my command kept for the next.
  void close(Actions mine = DID_TURN) {
    situation.prevBallPos = worldModel.ballPosition();
    situation.prevBallVel = worldModel.getObjectsAbsVelocity(BALL, 0);
    situation.prevBallVelAge = ballVelocityAge();
    situation.prevCommand.action = mine;
  }
  // The next server cycle; players and the ball are placed after it, so a
  // tackle flagged with tackled(0) is first seen in it.
  WorldState& next() { return w.cycle(++cycle); }
  void judge() { perception.initializeBallSituation(); }
  const Situation::KickRecord& record() const { return situation.kickRecord; }

  WorldState w;
  int cycle = SERVER;
};

// ---------------------------------------------------------------------------
// Who may have touched the ball

// A ball at rest at (-40, 0) is kicked away. What a see makes of where a
// player stood: the doubt about it, 0.3 m and e^0.025 - 1 = 2.532 % of my
// distance to him (his distance from me is seen in steps of 0.1 of its
// logarithm, a quarter step off on the average), and the see's average
// rounding, 2.532 % + 0.873 % (half a degree) = 3.4 % of that distance.
// - A teammate within his kick reach (his own type's: 1.085 m, the wide type
//   1.185 m) is at the ball. Against him an opponent within his kick reach
//   as seen kicked too: a contest, sure, the record empties with no doubt.
//   One within his kick reach grown by the see's rounding, or with the ball in
//   his tackle area as seen (2 m ahead, 0.5 m behind, 1 m either side;
//   within 2 m with his body not seen; a foul tackle shows no flag), may
//   have: the record empties in doubt. Farther off he did not.
// - With none of ours at the ball, an opponent within his own reach (kick
//   or tackle area) as seen made the change, whatever teammate stood within
//   the doubt; one only within his reach grown by the doubt did, in doubt
//   where a teammate stood within his grown reach too; with no opponent
//   that near, a teammate within his grown kick reach did, for sure.
// - Nobody seen near it: in doubt.
TEST(KickRecord, AChangeIsPutDownToWhoMayHaveTouchedTheBall) {
  const float NOT_SEEN = 1000;  // an opponent's body not seen
  struct Player {
    int no;              // 0 none
    AbsCoordinates off;  // from where the ball was
    float body;
  };
  const Player NONE = {0, {0, 0}, 0};
  struct Case {
    const char* what;
    Player mate, opp;
    int last, before;
    bool backPass, doubt;
    bool wideType = false;      // our 4's type reaches 1.185 m
    AbsCoordinates me = {-50, 0};
  } cases[] = {
      {"our 4 within his kick reach", {4, {0, 1.05f}, 0}, NONE, 4, EARLIER, true, false},
      // Within 1.085 + 0.3 + 2.532 % of 10.06 m, with nobody of theirs as near.
      {"our 4 just beyond it", {4, {0, 1.12f}, 0}, NONE, 4, EARLIER, true, false},
      {"our 4 at 1.6 m, within the doubt", {4, {0, 1.6f}, 0}, NONE, 4, EARLIER, true, false},
      {"our 4 at 1.7 m, beyond it: nobody seen near", {4, {0, 1.7f}, 0}, NONE, EARLIER, 0, true, true},
      {"our 4 of a type that reaches farther", {4, {0, 1.15f}, 0}, NONE, 4, EARLIER, true, false, true},
      // Far side, his body not seen: within 2 + 0.3 + 2.532 % of (10 + d),
      // that is d below 2.62.
      {"their 9 just within his reach", NONE, {9, {2.55f, 0}, NOT_SEEN}, 20, EARLIER, false, false},
      {"their 9 at 2.6 m, within it", NONE, {9, {2.6f, 0}, NOT_SEEN}, 20, EARLIER, false, false},
      {"their 9 just beyond it: nobody seen near", NONE, {9, {2.7f, 0}, NOT_SEEN}, EARLIER, 0, true,
       true},
      // Seen from (-44, 0): d below 2.46.
      {"their 9 just within, seen from nearer", NONE, {9, {2.4f, 0}, NOT_SEEN}, 20, EARLIER, false,
       false, false, {-44, 0}},
      {"their 9 just beyond, seen from nearer", NONE, {9, {2.5f, 0}, NOT_SEEN}, EARLIER, 0, true,
       true, false, {-44, 0}},
      // Against our 4 surely at it, their 9 within his kick reach as seen
      // (1.0 m) kicked too; in his tackle area as seen (1.95 m, body unseen)
      // he may have.
      {"our 4 within, their 9 within his kick reach: a contest", {4, {0, 1.05f}, 0},
       {9, {1.0f, 0}, NOT_SEEN}, 0, 0, false, false},
      {"our 4 within, their 9 within his tackle area: a contest in doubt", {4, {0, 1.05f}, 0},
       {9, {1.95f, 0}, NOT_SEEN}, 0, 0, false, true},
      {"our 4 within, their 9 only within the doubt: ours", {4, {0, 1.05f}, 0},
       {9, {2.55f, 0}, NOT_SEEN}, 4, EARLIER, true, false},
      {"our 4 within, their 9 just beyond", {4, {0, 1.05f}, 0}, {9, {2.7f, 0}, NOT_SEEN}, 4, EARLIER,
       true, false},
      {"our 4 just beyond, their 9 just within", {4, {0, 1.12f}, 0}, {9, {2.55f, 0}, NOT_SEEN}, 20,
       EARLIER, false, true},
      // Their 9 within his own reach as seen made it; our 4 within only the
      // doubt adds none.
      {"our 4 just beyond, their 9 within his kick reach", {4, {0, 1.3f}, 0}, {9, {1.0f, 0}, NOT_SEEN},
       20, EARLIER, false, false},
      {"our 4 just beyond, their 9 within his tackle area", {4, {0, 1.3f}, 0}, {9, {1.9f, 0}, NOT_SEEN},
       20, EARLIER, false, false},
      // Beyond 1.085 + 0.3 + 2.532 % of 10.2 m: ours could not have.
      {"our 4 1.8 m off, their 9 just within", {4, {0, 1.8f}, 0}, {9, {2.55f, 0}, NOT_SEEN}, 20,
       EARLIER, false, false},
      // His body seen, about 10.3 m from me: the ball straight ahead within
      // 2 + 0.56, behind him within 0.5 + 0.55, beside him within 1 + 0.56.
      {"their 9 facing the ball 1.9 m ahead, our 4 within", {4, {0, 1.05f}, 0}, {9, {0, -1.9f}, 90}, 0,
       0, false, true},
      {"their 9 facing the ball 2.5 m ahead, our 4 within", {4, {0, 1.05f}, 0}, {9, {0, -2.5f}, 90}, 4,
       EARLIER, true, false},
      {"their 9 facing the ball 2.6 m ahead, our 4 within", {4, {0, 1.05f}, 0}, {9, {0, -2.6f}, 90}, 4,
       EARLIER, true, false},
      // Behind him within his kick reach (1.085 m): a contest. Beyond it, his
      // kick reach grown by the see's rounding: 1.085 + 3.4 % of 10.1 m = 1.43.
      {"their 9 with the ball 1.05 m behind him, our 4 within", {4, {0, 1.05f}, 0},
       {9, {0, -1.05f}, -90}, 0, 0, false, false},
      {"their 9 with the ball 1.1 m behind him, our 4 within", {4, {0, 1.05f}, 0}, {9, {0, -1.1f}, -90},
       0, 0, false, true},
      {"their 9 with the ball 1.4 m behind him, our 4 within", {4, {0, 1.05f}, 0},
       {9, {0, -1.4f}, -90}, 0, 0, false, true},
      {"their 9 with the ball 1.48 m behind him, our 4 within", {4, {0, 1.05f}, 0},
       {9, {0, -1.48f}, -90}, 4, EARLIER, true, false},
      {"their 9 with the ball 1.5 m ahead and 0.95 m beside him, our 4 within", {4, {0, 1.05f}, 0},
       {9, {-1.5f, -0.95f}, 0}, 0, 0, false, true},
      {"their 9 with the ball 1.5 m ahead and 1.05 m beside him, our 4 within", {4, {0, 1.05f}, 0},
       {9, {-1.5f, -1.05f}, 0}, 4, EARLIER, true, false},
      {"their 9 with the ball 1.4 m beside him, our 4 within", {4, {0, 1.05f}, 0}, {9, {0, -1.4f}, 0}, 0,
       0, false, true},
      {"their 9 with the ball 1.6 m beside him, our 4 within", {4, {0, 1.05f}, 0}, {9, {0, -1.6f}, 0}, 4,
       EARLIER, true, false},
      {"our 11, the last of our numbers", {11, {0, 1.0f}, 0}, NONE, 11, EARLIER, true, false},
      {"their 1, the first of theirs", NONE, {1, {1.0f, 0}, NOT_SEEN}, 12, EARLIER, false, false},
  };
  const AbsCoordinates ball(-40, 0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Judged j(c.me, ball);
    configurationData.player[3].kickableArea = 1.185f;
    WorldState& w = j.next();
    w.ball({-41.5f, 0}, {-1.5f, 0});
    if (c.mate.no) w.teammate(c.mate.no, ball + c.mate.off).body(c.mate.body).type(c.wideType ? 3 : 0);
    if (c.opp.no) {
      w.opponent(c.opp.no, ball + c.opp.off);
      if (c.opp.body == NOT_SEEN) w.updated(SEE, 2);
      else w.body(c.opp.body);
    }
    j.judge();
    EXPECT_EQ(j.record().last, c.last);
    EXPECT_EQ(j.record().beforeLast, c.before);
    EXPECT_EQ(perception.isCatchABackPass(), c.backPass);
    EXPECT_EQ(j.record().doubt, c.doubt);
    // A change put down to nobody leaves the last kicker as he was; any
    // other names another player (the set-play taker is freed by it).
    EXPECT_EQ(j.record().otherTouch, c.last == EARLIER ? OTHER_TOUCH_UNNAMED : OTHER_TOUCH_NAMED);
  }
}

// A change with nobody seen near the ball lately: a teammate seen a few
// cycles ago who may have got there since at his top speed (1.2 m a cycle)
// made it: from 4 cycles ago, within 1.085 + 0.3 + 2.532 % of his distance
// from me + 4.8: 6.47 m at 5.5 m across, 6.49 m at 6.6 m across. Seen
// longer ago than 6 cycles, or farther, nobody did: in doubt. Their 9 seen
// within his kick reach made it alone: the unseen teammate is not named.
TEST(KickRecord, ATeammateOutOfSightLatelyMayHaveMadeANamelessChange) {
  struct Case {
    const char* what;
    float off;
    int age;
    int last;
    bool doubt;
    bool theirsAtBall = false;
  } cases[] = {
      {"our 4 seen 4 cycles ago 5.5 m off", 5.5f, 4, 4, false},
      {"our 4 seen 4 cycles ago 6.6 m off", 6.6f, 4, EARLIER, true},
      {"our 4 seen 6 cycles ago 2 m off", 2, 6, 4, false},
      {"our 4 seen 7 cycles ago 2 m off", 2, 7, EARLIER, true},
      {"our 4 seen 4 cycles ago 5.5 m off, their 9 at the ball", 5.5f, 4, 20, false, true},
  };
  for (float side : {1.0f, -1.0f}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.what) + (side > 0 ? ", left" : ", right"));
      Judged j({-50, 0}, {-40, 0});
      WorldState& w = j.next();
      w.ball({-41.5f, 0}, {-1.5f, 0});
      w.teammate(4, {-40, c.off * side}).seen(c.age);
      if (c.theirsAtBall) w.opponent(9, {-39, 0}).updated(SEE, 2);
      j.judge();
      EXPECT_EQ(j.record().last, c.last);
      EXPECT_EQ(j.record().doubt, c.doubt);
    }
  }
}

// A tackle flag shows every attempt; it is a touch only where the ball lay in
// the tackler's area (2 m ahead, 0.5 m behind, 1 m either side) and its
// velocity changed. A tackler whose tackle failed did not kick either, nor
// did one still tackling from before (the flag lasts while he can do
// nothing else). My own tackle counter rises on failures too.
TEST(KickRecord, ATackleFlagIsATouchOnlyWhereItCouldHaveSucceeded) {
  struct Case {
    const char* what;
    ObjectTypes who;       // TEAMMATE (our 4), OPPONENT (their 9) or SELF
    AbsCoordinates from;   // the tackler's place against the ball
    float body;
    bool changed;
    int last;
    bool bodySeen = true;  // else only distance and direction: his area is taken as a circle
    int flagAge = 0;       // cycles since his tackle was first seen
  } cases[] = {
      {"their 9, the ball 1.8 m ahead", OPPONENT, {1.8f, 0}, 180, true, 20},
      {"their 9, the ball 1.8 m ahead, unchanged", OPPONENT, {1.8f, 0}, 180, false, EARLIER},
      {"their 9, the ball 0.4 m behind", OPPONENT, {-0.4f, 0}, 180, true, 20},
      {"their 9, the ball 0.7 m behind", OPPONENT, {-0.7f, 0}, 180, true, EARLIER},
      {"their 9, the ball 0.9 m to his right", OPPONENT, {0, 0.9f}, 180, true, 20},
      {"their 9, the ball 1.1 m to his right", OPPONENT, {0, 1.1f}, 180, true, EARLIER},
      {"their 9, the ball 1.1 m to his left", OPPONENT, {0, -1.1f}, 180, true, EARLIER},
      {"their 9 facing away unseen, the ball 1.9 m off", OPPONENT, {-1.9f, 0}, 180, true, 20, false},
      {"their 9 facing away unseen, the ball 2.1 m off", OPPONENT, {-2.1f, 0}, 180, true, EARLIER, false},
      {"their 9 still tackling since earlier, the ball 0.5 m ahead", OPPONENT, {0.5f, 0}, 180, true,
       EARLIER, true, 3},
      {"our 4, the ball 1.8 m ahead", TEAMMATE, {1.8f, 0}, 180, true, 4},
      {"our 4 still tackling since earlier, the ball 0.5 m ahead", TEAMMATE, {0.5f, 0}, 180, true,
       EARLIER, true, 3},
      {"our 4, the ball 1.8 m ahead, unchanged", TEAMMATE, {1.8f, 0}, 180, false, EARLIER},
      {"our 4, the ball 0.7 m behind", TEAMMATE, {-0.7f, 0}, 180, true, EARLIER},
      {"our 4, the ball 1.1 m to his left", TEAMMATE, {0, -1.1f}, 180, true, EARLIER},
      {"mine, the ball 1.5 m ahead", SELF, {-1.5f, 0}, 0, true, 1},
      {"mine, the ball 1.5 m ahead, unchanged", SELF, {-1.5f, 0}, 0, false, EARLIER},
      {"mine, the ball 0.7 m behind", SELF, {0.7f, 0}, 0, true, EARLIER},
      // On the edge of my area the tackle cannot succeed.
      {"mine, the ball exactly 2 m ahead", SELF, {-2, 0}, 0, true, EARLIER},
      {"mine, the ball exactly 0.5 m behind", SELF, {0.5f, 0}, 0, true, EARLIER},
  };
  const AbsCoordinates ball(-40, 0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The others face -x (body 180): the ball lies from.x ahead of the
    // tackler and from.y to his right. I face +x.
    const AbsCoordinates at = ball + AbsCoordinates(c.from.x, -c.from.y);
    Judged j(c.who == SELF ? ball + AbsCoordinates(c.from.x, 0) : AbsCoordinates(-50, 0), ball);
    if (c.who == SELF) {
      worldModel.setMyTackleCount(1);
      j.close(DID_TACKLE);
    }
    WorldState& w = j.next();
    if (c.who == SELF) w.self(ball + AbsCoordinates(c.from.x, 0)).body(c.body);
    if (c.changed) w.ball(ball + AbsCoordinates(1.5f, 0), {1.5f, 0});
    else w.ball(ball, {0, 0});
    if (c.who == OPPONENT) w.opponent(9, at).body(c.body).tackled(c.flagAge);
    if (c.who == TEAMMATE) w.teammate(4, at).body(c.body).tackled(c.flagAge);
    if (!c.bodySeen) w.updated(SEE, 2);
    j.judge();
    EXPECT_EQ(j.record().last, c.last);
  }
}

// A see that gives the ball's place but not its velocity (a ball felt
// behind me) shows a touch only by where the ball is: farther from where its
// velocity carried it than both sees' rounding allows (5.13 % of the
// distance for half a step of its logarithm and 0.87 % for half a degree:
// 0.52 m at 8.65 m from me, 0.6 m at 10 m), with the velocity's own see
// error carried a cycle (a tenth of its 1.5 m a cycle's distance change, a
// twentieth of a degree of its direction change over 10 m: 0.109 m, with the
// rounding of the velocity itself, 6 % of 1.5: 0.199 m), the ball's noise
// (0.05 of 1.5) and 0.1 m: 1.49 m; and my own doubt, the distance across a
// degree of my heading: 0.15 m, 1.64 m in all. A velocity seen a cycle
// earlier (the ball out of my sight at the last decision) is carried two
// cycles, 1 + 0.94: its error 0.386 m and the noise 0.146 m, 1.9 m in all.
// Our 4 stood within reach of where it was.
TEST(KickRecord, ABallSeenAwayFromWhereItRolledWasTouched) {
  struct Case {
    const char* what;
    float off;  // across its path from where it rolled to
    bool seenNow;
    int velAge;  // cycles before the last decision its velocity was seen
    int last, before;
  } cases[] = {
      {"1.6 m off where it rolled", 1.6f, true, 0, EARLIER, 0},
      {"1.7 m off", 1.7f, true, 0, 4, EARLIER},
      {"1.7 m off, the other side", -1.7f, true, 0, 4, EARLIER},
      {"1.7 m off as believed, not seen now", 1.7f, false, 0, EARLIER, 0},
      {"1.7 m off, its velocity a cycle older", 1.7f, true, 1, EARLIER, 0},
      {"2.0 m off, its velocity a cycle older", 2.0f, true, 1, 4, EARLIER},
      {"2.0 m off, the other side, its velocity a cycle older", -2.0f, true, 1, 4, EARLIER},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Judged j({-50, 0}, {-40, 0}, {-1.5f, 0});
    if (c.velAge > 0) {
      j.w.ball({-40, 0}, {-1.5f, 0}).seen(c.velAge);
      j.close();
    }
    WorldState& w = j.next();
    // The velocity as the model carries it on: the see told none.
    w.ball({-41.5f, c.off}, {-1.41f, 0});
    if (!c.seenNow) w.seen(1);
    w.teammate(4, {-40, 1});
    j.judge();
    EXPECT_EQ(j.record().last, c.last);
    EXPECT_EQ(j.record().beforeLast, c.before);
  }
}

// The same beside me while I run: a ball at rest 2.4 m to my side (either
// side), felt, seen off where it lay. Both sees' rounding: 6.0 % of 2.53 m
// (from where I am now to where it lay) and of 2.4 m = 0.3 m, with 0.1 m:
// 0.4 m. Its velocity's see error, at rest against my 0.8 m a cycle: 1.09 %
// of 2.53 m and 6 % of 0.8: 0.075 m. My own doubt: 2.4 m across a degree of
// my heading (0.04 m) and the server's noise on my motion, 0.1 of my speed
// (0.08 m at 0.8 m a cycle): 0.59 m. A turn I sent that no sense_body has
// counted yet may have turned my heading by its angle: 40 at 0.8 m a cycle
// turns 40 / (1 + 5 x 0.8) = 8 degrees, 0.34 m more at 2.4 m (0.93 m); a
// turn_neck of 10 degrees, 0.42 m; but not where the see gave my heading
// from a field line. Our 4 stood at the ball.
TEST(KickRecord, MyOwnHeadingAndMotionAreDoubtedForABallSeenOnlyByItsPlace) {
  enum Pending { NONE, TURN, TURN_COUNTED, NECK, TURN_LINE_SEEN };
  struct Case {
    const char* what;
    float off;
    Pending pending;
    bool touched;
    bool mateBetween = false;
  } cases[] = {
      {"0.55 m off", 0.55f, NONE, false},
      {"0.65 m off", 0.65f, NONE, true},
      {"0.65 m off, a turn not yet counted", 0.65f, TURN, false},
      {"0.9 m off, a turn not yet counted", 0.9f, TURN, false},
      {"1.0 m off, a turn not yet counted", 1.0f, TURN, true},
      {"0.65 m off, the turn counted", 0.65f, TURN_COUNTED, true},
      {"0.65 m off, a turn_neck not yet counted", 0.65f, NECK, false},
      {"0.65 m off, a turn not yet counted, a line seen", 0.65f, TURN_LINE_SEEN, true},
      // Our 4 then stands where a bounce off him would have left it, but a
      // ball at rest bounces off nobody: his touch.
      {"0.9 m off, our 4 between", 0.9f, NONE, true, true},
  };
  for (float side : {1.0f, -1.0f}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.what) + (side > 0 ? ", left" : ", right"));
      const AbsCoordinates ball(-45, 2.4f * side);
      Judged j({-45, 0}, ball);
      // The turn, or a turn_neck beside a dash, sent in the cycle judged.
      Command cmd;
      if (c.pending == NECK) {
        actionHandle.createCommand(DID_TURN_NECK, 10.0f, cmd);
        actionHandle.sendConcurrentCommand(cmd);
        actionHandle.createCommand(DID_DASH, 0.0f, cmd);
      } else {
        actionHandle.createCommand(DID_TURN, 40.0f, cmd);
      }
      if (c.pending != NONE) sendDatagram(cmd);
      WorldState& w = j.next();
      w.self({-45.8f, 0}).vel({-0.8f, 0});
      if (c.pending == TURN_COUNTED) worldModel.setMyTurnCount(1);
      worldModel.setMyHeadingFromLine(c.pending == NONE || c.pending == TURN_LINE_SEEN);
      w.ball(ball + AbsCoordinates(-c.off, 0), {0, 0});
      w.teammate(4, ball + (c.mateBetween ? AbsCoordinates(-0.5f, 0) : AbsCoordinates(0.5f, 0.3f * side)));
      j.judge();
      EXPECT_EQ(j.record().last, c.touched ? 4 : EARLIER);
    }
  }
}

// A ball that bounces off a player names nobody for the referee: it marks
// his side only. A pass rolling at 1.5 m a cycle meets a player 1.3 m from
// where it was and bounces off him, back to a tenth of its velocity (0.14 m
// a cycle), 0.385 m (his size and the ball's) from him. Off our 4 the last
// kicker stays their 9, in doubt (his stopping kick looks the same); off
// their 9 it stays our 7. A kick that sends the ball back at 0.5 m a cycle
// is a kick; one that stops it dead is within the sees' noise of a bounce
// (0.2 m a cycle here) and read as one: the record keeps our pass, the
// cheaper mistake.
TEST(KickRecord, ABallBouncedOffAPlayerMarksOnlyHisSide) {
  struct Case {
    const char* what;
    ObjectTypes who;
    int lastBefore;
    float velAfter;  // along +x, the way it came from
    int last;
    bool doubt;
    float off = 0.385f;  // the ball's distance from him now: his size and its own
  } cases[] = {
      {"their pass bounced off our 4", TEAMMATE, 20, 0.141f, 20, true},
      {"our pass bounced off their 9", OPPONENT, EARLIER, 0.141f, EARLIER, false},
      {"their pass kicked back by our 4", TEAMMATE, 20, 0.5f, 4, false},
      {"their pass stopped dead by our 4", TEAMMATE, 20, 0, 20, true},
      {"our pass kicked back by their 9", OPPONENT, EARLIER, 0.5f, 20, false},
      {"our pass stopped dead by their 9", OPPONENT, EARLIER, 0, EARLIER, false},
      // Seen within the doubt about where he stood (0.3 m and 2.532 % of my
      // 4.37 m to him: 0.41 m) of a bounce it is one; beyond it, within his
      // kick reach, his kick.
      {"their pass bounced off our 4, seen 0.775 m off", TEAMMATE, 20, 0.141f, 20, true, 0.775f},
      {"their pass met by our 4, seen 0.815 m off", TEAMMATE, 20, 0.141f, 4, false, 0.815f},
      {"our pass bounced off their 9, seen 0.775 m off", OPPONENT, EARLIER, 0.141f, EARLIER, false,
       0.775f},
      {"our pass met by their 9, seen 0.815 m off", OPPONENT, EARLIER, 0.141f, 20, false, 0.815f},

  };
  for (float side : {1.0f, -1.0f}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.what) + (side > 0 ? ", left" : ", right"));
      Judged j({-50, 0}, {-44.6f, 1.5f * side}, {-1.5f, 0});
      situation.kickRecord.last = c.lastBefore;
      WorldState& w = j.next();
      const AbsCoordinates player(-45.9f, 1.5f * side);
      w.ball(player + AbsCoordinates(c.off, 0), {c.velAfter, 0});
      if (c.who == TEAMMATE) w.teammate(4, player);
      else w.opponent(9, player).body(0);
      j.judge();
      EXPECT_EQ(j.record().last, c.last);
      EXPECT_EQ(j.record().doubt, c.doubt);
      // A bounce is a touch by the player it came off, as a kick is: either
      // frees a set-play taker at once.
      EXPECT_EQ(j.record().otherTouch, OTHER_TOUCH_NAMED);
    }
  }
}

// The same pass meeting the same place. A bounce needs the player it came
// off seen lately (within 2 cycles): one seen 3 cycles ago is no bounce.
// Our 4 seen then may have reached it since, out of my sight: his touch.
// With their 9 seen then and nobody else near, the change names nobody and
// none of ours is ruled out (the ball 5.6 m from me, my sensing 3 m): in
// doubt. Off our 4, an opponent within his kick reach as seen (1.085 m) of
// where the ball was kicked it too: a sure contest that empties the record;
// one beyond it leaves the bounce.
TEST(KickRecord, ABounceNeedsItsPlayerSeenLatelyAndIsAContestBesideAnOpponent) {
  struct Case {
    const char* what;
    ObjectTypes who;
    int seenAgo;
    float opponentOff;  // their 11 across from where the ball was, 0 none
    int lastBefore;
    int last;
    bool doubt;
    OtherTouch touch;
  } cases[] = {
      {"our 4 seen 2 cycles ago", TEAMMATE, 2, 0, 20, 20, true, OTHER_TOUCH_NAMED},
      {"our 4 seen 3 cycles ago", TEAMMATE, 3, 0, 20, 4, false, OTHER_TOUCH_NAMED},
      {"their 9 seen 2 cycles ago", OPPONENT, 2, 0, EARLIER, EARLIER, false, OTHER_TOUCH_NAMED},
      {"their 9 seen 3 cycles ago", OPPONENT, 3, 0, EARLIER, EARLIER, true, OTHER_TOUCH_UNNAMED},
      {"off our 4, their 11 1.0 m from it", TEAMMATE, 0, 1.0f, 20, 0, false, OTHER_TOUCH_NAMED},
      {"off our 4, their 11 1.15 m from it", TEAMMATE, 0, 1.15f, 20, 20, true, OTHER_TOUCH_NAMED},
  };
  for (float side : {1.0f, -1.0f}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.what) + (side > 0 ? ", left" : ", right"));
      const AbsCoordinates before(-44.6f, 1.5f * side);
      Judged j({-50, 0}, before, {-1.5f, 0});
      situation.kickRecord.last = c.lastBefore;
      WorldState& w = j.next();
      const AbsCoordinates player(-45.9f, 1.5f * side);
      w.ball(player + AbsCoordinates(0.385f, 0), {0.141f, 0});
      if (c.who == TEAMMATE) w.teammate(4, player).seen(c.seenAgo);
      else w.opponent(9, player).body(0).seen(c.seenAgo);
      if (c.opponentOff > 0) w.opponent(11, before + AbsCoordinates(0, c.opponentOff * side)).body(0);
      j.judge();
      EXPECT_EQ(j.record().last, c.last);
      EXPECT_EQ(j.record().doubt, c.doubt);
      EXPECT_EQ(j.record().otherTouch, c.touch);
    }
  }
}

// My own kick is read from the kick counter: a kick that missed the ball is
// no kick, though I sent it.
TEST(KickRecord, MyKickIsTheOneTheCounterShows) {
  for (bool reached : {true, false}) {
    SCOPED_TRACE(reached ? "the kick reached the ball" : "the kick missed it");
    Judged j({-49, 0}, {-48, 0});
    if (reached) worldModel.setMyKickCount(1);
    j.close(DID_KICK);
    j.next().ball(reached ? AbsCoordinates(-47.2f, 0) : AbsCoordinates(-48, 0),
                  reached ? AbsCoordinates(0.8f, 0) : AbsCoordinates(0, 0));
    j.judge();
    EXPECT_EQ(j.record().last, reached ? 1 : EARLIER);
  }
}

// A change is measured against what the two sees can make of an unchanged
// velocity: 1 % of the ball's distance for the distance change printed in
// steps of 2 %, and for a moving ball 6 % of its speed against me (its
// direction in whole degrees, its distance rounded), with 5 % of its speed
// for the server's own noise on its motion. Our 4 stands at the ball.
TEST(KickRecord, TheVelocityThresholdGrowsWithTheDistanceAndTheSpeed) {
  struct Case {
    const char* what;
    AbsCoordinates before, velBefore, vel;  // the ball now lies at before + vel
    bool touched;
  } cases[] = {
      // from rest 2 m away: 0.0109 x (1.85 + 0.94 x 2) + 0.06 x 0.15 = 0.05
      {"0.15 from rest, 2 m away", {-48, 0}, {0, 0}, {-0.15f, 0}, true},
      {"0.03 from rest, 2 m away", {-48, 0}, {0, 0}, {-0.03f, 0}, false},
      // from rest 15 m away: 0.0109 x (14.7 + 0.94 x 15) + 0.06 x 0.28 = 0.33
      {"0.28 from rest, 15 m away", {-35, 0}, {0, 0}, {-0.28f, 0}, false},
      {"0.45 from rest, 15 m away", {-35, 0}, {0, 0}, {-0.45f, 0}, true},
      // rolling at 2 from 10 m: 0.0109 x 8 + 0.06 x 1.9 + 0.94 x (0.0109 x 10
      // + 0.06 x 2) + 0.05 x 1.88 = 0.51
      {"0.3 across a ball rolling at 2, 10 m away", {-40, 0}, {-2, 0}, {-1.88f, 0.3f}, false},
      {"0.47 across it: within the motion's noise", {-40, 0}, {-2, 0}, {-1.88f, 0.47f}, false},
      {"0.6 across a ball rolling at 2, 10 m away", {-40, 0}, {-2, 0}, {-1.88f, 0.6f}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Judged j({-50, 0}, c.before, c.velBefore);
    WorldState& w = j.next();
    w.ball(c.before + c.vel, c.vel);
    w.teammate(4, c.before + AbsCoordinates(0, 0.5f));
    j.judge();
    EXPECT_EQ(j.record().last, c.touched ? 4 : EARLIER);
    EXPECT_EQ(j.record().otherTouch, c.touched ? OTHER_TOUCH_NAMED : OTHER_TOUCH_NONE);
  }
}

// ---------------------------------------------------------------------------
// The record over cycles

// Each step is one cycle closed as the decision closes it.
TEST(KickRecord, KeptAsTheRefereeKeepsItFromTheSignsOfEachCycle) {
  struct Step {
    const char* what;
    AbsCoordinates ball, vel;
    bool iKicked;      // my kick reached the ball in the cycle before
    bool mate;         // our 4 at (-45.6, 0.8), facing the ball, tackling now
    bool theirTackle;  // their 9 at (-45, 0.5), facing the ball, tackling now
    int last, before;
    bool backPass;
    bool byOther;  // someone else touched it: frees a set-play taker
  };
  const Step steps[] = {
      {"their 9 at a ball at rest", {-40, 0}, {0, 0}, false, false, false, 0, 0, false, false},
      {"his kick", {-41.5f, 0}, {-1.5f, 0}, false, false, false, 20, 0, false, true},
      {"my kick straight after", {-43, 0}, {0.8f, 0}, true, false, false, 1, 20, false, false},
      {"my kick again", {-43.5f, 0}, {0.2f, 0}, true, false, false, 1, 20, false, false},
      {"a change with nobody near", {-44, 0}, {-0.6f, 0}, false, false, false, 1, 20, false, true},
      {"our 4's tackle", {-44.4f, 0.2f}, {-0.2f, 0}, false, true, false, 4, 1, true, true},
      {"my kick as their 9 tackles", {-44.8f, 0.2f}, {0.5f, 0}, true, false, true, 0, 0, false,
       true},
      {"my kick alone", {-45.3f, 0.2f}, {0.3f, 0}, true, false, false, 1, 0, true, false},
  };
  WorldState w;
  w.cycle(100).number(1).goalie().self({-49.5f, 0}).body(0).playOn();
  w.opponent(9, {-40.5f, 0});
  int cycle = 100;
  short kicks = 0;
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    const AbsPosition was = situation.prevBallPos;
    w.cycle(++cycle).ball(s.ball, s.vel);
    const AbsCoordinates theirs(-45, 0.5f), ours(-45.6f, 0.8f);
    if (s.theirTackle) w.opponent(9, theirs).body((was - theirs).angle()).tackled(0);
    if (s.mate) w.teammate(4, ours).body((was - ours).angle()).tackled(0);
    if (s.iKicked) worldModel.setMyKickCount(++kicks);
    situation.prevCommand.action = s.iKicked ? DID_KICK : DID_TURN;
    perception.initializeBallSituation();
    EXPECT_EQ(situation.kickRecord.last, s.last);
    EXPECT_EQ(situation.kickRecord.beforeLast, s.before);
    EXPECT_EQ(perception.isCatchABackPass(), s.backPass);
    EXPECT_EQ(situation.kickRecord.otherTouch != OTHER_TOUCH_NONE, s.byOther);
    situation.prevBallPos = worldModel.ballPosition();
    situation.prevBallVel = worldModel.getObjectsAbsVelocity(BALL, 0);
  }
}

// Their 9's kick with our 4 beside the ball, each beyond his own reach but
// within the doubt about where he was seen (1.3 m off; 1.085 + 0.3 + 2.532 %
// of 4.6 m): theirs, in doubt. My kick then names me, with them before: the
// record would let me catch, but the doubt about their touch stays, for it
// is now what decides. A sure touch of another player ends it.
TEST(KickRecord, MyKickLeavesTheDoubtAboutTheTouchBefore) {
  struct Step {
    const char* what;
    AbsCoordinates ball, vel;
    bool iKicked;
    int last, before;
    bool doubt;
  };
  const Step steps[] = {
      {"their 9's kick beside our 4", {-46.3f, 0.2f}, {-1.0f, 0}, false, 20, EARLIER, true},
      {"my kick straight after", {-46.6f, 0.2f}, {0.6f, 0.3f}, true, 1, 20, true},
      {"their 9's kick with nobody of ours near", {-45.8f, 0.5f}, {-1.2f, -0.6f}, false, 20, 1, false},
  };
  Judged j({-49.5f, 0}, {-45.3f, 0.2f}, {0.3f, 0});
  short kicks = 0;
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    const AbsPosition was = situation.prevBallPos;
    WorldState& w = j.next();
    w.ball(s.ball, s.vel);
    // Their 9 with the ball 1.3 m behind him; our 4 beside it until he leaves.
    w.opponent(9, was + AbsCoordinates(1.3f, 0)).body(0);
    if (s.doubt && !s.iKicked) w.teammate(4, was + AbsCoordinates(0, 1.3f));
    else w.teammate(4, {-30, 20});
    if (s.iKicked) worldModel.setMyKickCount(++kicks);
    j.judge();
    EXPECT_EQ(j.record().last, s.last);
    EXPECT_EQ(j.record().beforeLast, s.before);
    EXPECT_EQ(j.record().doubt, s.doubt);
    EXPECT_EQ(perception.isCatchInDoubt(), s.doubt);
    j.close(s.iKicked ? DID_KICK : DID_TURN);
  }
}

// A change that names nobody, their 9's kick before it. Any teammate within
// his kick reach (1.085 m, the only type known here) of a ball 1.85 m from
// me stood within my 3 m visible distance, where every player is seen: none
// of ours made it, so the record keeps their 9 without doubt. From 2.0 m one
// of ours may have stood beyond it, unseen: in doubt. Either wing.
TEST(KickRecord, ANamelessChangeWithinMySensingIsNoneOfOurs) {
  for (float side : {1.0f, -1.0f}) {
    for (float d : {1.85f, 2.0f}) {
      SCOPED_TRACE(std::to_string(d) + (side > 0 ? " m, left" : " m, right"));
      const AbsCoordinates before(-49 + 0.8f * d, 0.6f * d * side);
      Judged j({-49, 0}, before, {-0.8f, 0});
      situation.kickRecord.last = 20;
      const AbsCoordinates vel(-0.3f, 0.4f * side);
      j.next().ball(before + vel, vel);
      j.judge();
      EXPECT_EQ(j.record().last, 20);
      EXPECT_EQ(j.record().otherTouch, OTHER_TOUCH_UNNAMED);
      EXPECT_EQ(j.record().doubt, d > 1.9f);
      EXPECT_EQ(perception.isCatchInDoubt(), d > 1.9f);
    }
  }
}

// My kick from my feet, then the ball rolling on unchanged, with their 9's
// touch before it: the record would let me catch. A teammate within his
// reach grown by the doubt about where he stood (1.085 m + 0.3 m + 2.53 % of
// his 2.5-2.8 m from me: 1.45 m) of where the ball lies may have touched it
// in a cycle my sees merged with my kick: if he stood there in the two
// cycles after it, a catch is a back pass until another touch is named. Our
// 4 running 1.3 m beside it is; 1.6 m off, or their 9 there, is not, and a
// catch is only in doubt, for those two cycles. Either wing.
TEST(KickRecord, ATeammateAtTheBallStraightAfterMyKickMayHaveTouchedItUnseen) {
  struct Case {
    const char* what;
    bool mate;       // our 4, else their 9
    float off;       // beside the ball, running along with it
    int firstSince;  // the first cycle since my kick he stands there
    bool backPass;
  } cases[] = {
      {"our 4 1.3 m off", true, 1.3f, 0, true},
      {"our 4 1.3 m off from the second cycle on", true, 1.3f, 2, true},
      {"our 4 1.6 m off", true, 1.6f, 0, false},
      {"their 9 1.3 m off", false, 1.3f, 0, false},
      {"our 4 1.3 m off only three cycles on", true, 1.3f, 3, false},
  };
  for (float side : {1.0f, -1.0f}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.what) + (side > 0 ? ", left" : ", right"));
      Judged j({-49, 0}, {-48.4f, 0});
      situation.kickRecord.last = 20;
      worldModel.setMyKickCount(1);
      j.close(DID_KICK);
      AbsCoordinates ball(-47.6f, 0.8f * side), vel(0.75f, 0.75f * side);
      // Cycles since my kick: 0 is the cycle the record counts it in.
      for (int since = 0; since <= 4; since++) {
        SCOPED_TRACE(since);
        WorldState& w = j.next();
        w.ball(ball, vel);
        const AbsCoordinates at =
            since >= c.firstSince ? ball + AbsCoordinates(0, c.off * side) : AbsCoordinates(-30, 20 * side);
        if (c.mate) w.teammate(4, at);
        else w.opponent(9, at);
        j.judge();
        EXPECT_EQ(j.record().last, 1);
        EXPECT_EQ(j.record().beforeLast, 20);
        const bool backPass = c.backPass && since >= c.firstSince;
        EXPECT_EQ(perception.isCatchABackPass(), backPass);
        EXPECT_EQ(perception.isCatchInDoubt(), since <= 2 && !backPass);
        j.close();
        ball = ball + vel;
        vel = vel * 0.94f;
      }
    }
  }
}

// The touches of a cycle came under the play mode seen before it, so a stop
// heard with them empties the record after them; a touch after the stop is
// named. A drop ball empties it though play goes on in the same cycle. A
// stop heard once empties it once: at our goal kick the kicks go on into it.
TEST(KickRecord, AStopEmptiesItAfterThatCyclesTouches) {
  struct Cycle {
    std::vector<PlayMode> heard;
    bool mateKicks;  // our 4 at the ball kicks it
    bool iKick;
  };
  struct Case {
    const char* what;
    std::vector<Cycle> cycles;
    int last, before;
  } cases[] = {
      {"a touch in the cycle their kick-in is heard", {{{PM_THEIR_KICK_IN}, true, false}}, 0, 0},
      {"their kick-in, then a touch in play",
       {{{PM_THEIR_KICK_IN}, false, false}, {{PM_PLAY_ON}, true, false}}, 4, 0},
      {"a drop ball and play on heard in one cycle", {{{PM_DROP_BALL, PM_PLAY_ON}, false, false}}, 0, 0},
      {"our goal kick: my kick, then our 4's",
       {{{PM_MY_GOAL_KICK}, false, false}, {{}, false, true}, {{}, true, false}}, 4, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Judged j({-49, 0}, {-47.5f, 0});
    AbsCoordinates ball(-47.5f, 0);
    short kicks = 0;
    for (const Cycle& cy : c.cycles) {
      WorldState& w = j.next();
      for (PlayMode m : cy.heard) situation.setPlayMode(m);
      AbsCoordinates vel(0, 0);
      if (cy.mateKicks) vel = AbsCoordinates(1.5f, 0);
      if (cy.iKick) vel = AbsCoordinates(0.8f, 0);
      if (cy.mateKicks) w.teammate(4, ball + AbsCoordinates(0, 0.6f));
      ball = ball + vel;
      w.ball(ball, vel);
      if (cy.iKick) {
        worldModel.setMyKickCount(++kicks);
        situation.prevCommand.action = DID_KICK;
      }
      j.judge();
      j.close();
    }
    EXPECT_EQ(j.record().last, c.last);
    EXPECT_EQ(j.record().beforeLast, c.before);
  }
}

}  // namespace

// A ball whose path since the last see passed a goal post, within the post's
// radius (0.06 m) and the ball's size (0.085 m) and what one see makes of the
// ball's place (6 % of its distance from me, here about 2.8 m: 0.17 m), with
// nobody near it, touched nothing the referee counts: the record stays as it
// was, not in doubt. The post stands at x -52.44 (the line less its radius),
// y +-7.07. A path 0.29 m from it passes it; one 0.34 m off does not, and a
// change there names nobody seen near: in doubt. Our 4 within his kick reach
// (0.9 m) of where the ball was made the change whatever post it passed: his
// touch, named.
TEST(KickRecord, ABallTurnedAtAGoalPostTouchedNobody) {
  struct Case {
    float pathX;  // the ball rolls along x = pathX towards the goal line's post
    bool mate;    // our 4 stood 0.9 m beyond where the ball was
    int last;
    bool doubt;
    OtherTouch touch;
  } cases[] = {{-52.15f, false, EARLIER, false, OTHER_TOUCH_NONE},
               {-52.10f, false, EARLIER, true, OTHER_TOUCH_UNNAMED},
               {-52.15f, true, 4, false, OTHER_TOUCH_NAMED},
               {-52.10f, true, 4, false, OTHER_TOUCH_NAMED}};
  for (float side : {1.0f, -1.0f}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::to_string(c.pathX) + (c.mate ? ", our 4 at it" : "") +
                   (side > 0 ? ", +y post" : ", -y post"));
      Judged j({-50.5f, 5.0f * side}, {c.pathX, 8.5f * side}, {0, -1.5f * side});
      WorldState& w = j.next().ball({c.pathX + 0.15f, 7.4f * side}, {0.2f, 0.4f * side});
      if (c.mate) w.teammate(4, {c.pathX, 9.4f * side});
      j.judge();
      EXPECT_EQ(j.record().last, c.last);
      EXPECT_EQ(j.record().doubt, c.doubt);
      EXPECT_EQ(j.record().otherTouch, c.touch);
    }
  }
}
