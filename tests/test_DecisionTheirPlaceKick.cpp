// Positioning at their place kick, every post: the kick-off line-up, the
// formation and target, the target kept off the ball, the path round the
// ball, the ball search sent at once, low view quality and the look at a
// ball unseen for a while.
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "ConfigurationData.h"
#include "Decision.h"
#include "Formations.h"
#include "Netif.h"
#include "Situation.h"
#include "Utility.h"
#include "WorldModel.h"
#include "WorldState.h"

namespace {

const int NOW = 40;  // own cycle of the tests

AbsPosition at(double x, double y) {
  return AbsPosition(AbsCoordinates(static_cast<float>(x), static_cast<float>(y)));
}

// Our last-defender line at x (getMyOffSideX answers a margin short of it).
void lastDefenderLine(float x) {
  const float halfWidth = configurationData.pitchWidth / 2;
  situation.setMyOffsideSegment(
      Segment(AbsCoordinates(x, -halfWidth), AbsCoordinates(x, halfWidth)));
}

// Number `no` at `me` with the ball seen this cycle, a high view quality,
// the mode entered from `prev`, the opponents' line far up and our
// last-defender line far back; the formation is the line-up.
WorldState world(int no, AbsPosition me, float body, AbsPosition ball,
                 PlayMode mode = PM_THEIR_FREE_KICK, PlayMode prev = PM_PLAY_ON) {
  WorldState w;
  w.cycle(100).ownCycle(NOW).offsideLine(48).number(no).self(me).body(body).ball(ball);
  w.playMode(prev).playMode(mode);
  situation.ballLost = false;
  lastDefenderLine(-45);
  return w;
}

typedef void (Decision::*Positioning)();

struct Post {
  const char* name;
  int no;
  PlayerPost post;
  Positioning run;
};

const Post POSTS[] = {
    {"wing defender", 2, PT_DEFENDER_WING, &Decision::defenderWingDecisionForTheirPlaceKick},
    {"sweeper", 3, PT_DEFENDER_SWEEPER, &Decision::defenderSweeperDecisionForTheirPlaceKick},
    {"centre midfielder", 10, PT_MIDFIELDER_CENTER,
     &Decision::midFielderCenterDecisionForTheirPlaceKick},
    // Numbers 6 and 7 stand on the +y side, far from the balls of these
    // tests, where no touchline shift moves the wing midfielder's target.
    {"wing midfielder", 6, PT_MIDFIELDER_WING, &Decision::midFielderWingDecisionForTheirPlaceKick},
    {"wing attacker", 7, PT_ATTACKER_WING, &Decision::attackerWingDecisionForTheirPlaceKick},
    {"attacker", 11, PT_ATTACKER, &Decision::attackerDecisionForTheirPlaceKick},
};

const Post& post(PlayerPost p) {
  for (const Post& candidate : POSTS)
    if (candidate.post == p) return candidate;
  return POSTS[0];
}

Command gotoCommand(AbsPosition target) {
  std::unique_ptr<Decision> oracle(new Decision);
  Command c;
  oracle->gotoStrategicPosition(target, c, NORMAL, false, false);
  return c;
}

void expectSame(const Command& a, const Command& b, const std::string& what) {
  ASSERT_EQ(a.action, b.action) << what;
  if (a.action == DID_TURN) {
    EXPECT_NEAR(a.dir, b.dir, 1e-3) << what;
  }
  if (a.action == DID_DASH) {
    EXPECT_NEAR(a.power, b.power, 1e-3) << what;
  }
}

// The formation's own position for my number under a formation; that
// formation is left current.
AbsPosition plainTarget(FormationType type) {
  formations.setFormation(type);
  return worldModel.getStrategicPosition(0);
}

// A start 10 m off the target square to the ball's direction, so even the
// line through both keeps clear of the ball (farther from the ball than the
// target), and the first turn tells where the target lies.
AbsPosition startFor(AbsPosition target, AbsPosition ball) {
  const AbsCoordinates out = (target - ball).rotate(90);
  const double scale = 10 / out.getMagnitude();
  return at(target.x + out.x * scale, target.y + out.y * scale);
}

void expectAt(AbsPosition got, AbsPosition want, const char* what) {
  EXPECT_NEAR(got.x, want.x, 1e-3) << what;
  EXPECT_NEAR(got.y, want.y, 1e-3) << what;
}

// The target after the post's keep-away step.
AbsPosition keptAway(PlayerPost p, AbsPosition target, AbsPosition ball) {
  std::unique_ptr<Decision> d(new Decision);
  d->theirKickKeepAway(Decision::theirKickStyle(p), target, ball);
  return target;
}

// Nearest distance from the ball to the segment from a to b.
float segmentDist(AbsPosition a, AbsPosition b, AbsPosition ball) {
  const AbsCoordinates ab = b - a;
  const double len2 = ab.x * ab.x + ab.y * ab.y;
  double t = ((ball.x - a.x) * ab.x + (ball.y - a.y) * ab.y) / len2;
  t = t < 0 ? 0 : (t > 1 ? 1 : t);
  return at(a.x + t * ab.x, a.y + t * ab.y).dist(ball);
}

// -------------------------------------------------------------------------
// Formation and target

TEST(TheirKickFormation, KickOffLineUpStandsAfterReset) {
  struct Case {
    PlayerPost post;
    PlayMode prev;
    bool writes;
    FormationType after;
    FormationType start = FT_INITIAL;  // current when the kick is taken
  };
  const Case cases[] = {
      // After before kick-off or our goal nobody leaves the line-up.
      {PT_DEFENDER_WING, PM_BEFORE_KICK_OFF, false, FT_INITIAL},
      {PT_DEFENDER_SWEEPER, PM_BEFORE_KICK_OFF, false, FT_INITIAL},
      {PT_MIDFIELDER_CENTER, PM_MY_GOAL, false, FT_INITIAL},
      {PT_MIDFIELDER_WING, PM_BEFORE_KICK_OFF, false, FT_INITIAL},
      {PT_ATTACKER_WING, PM_MY_GOAL, false, FT_INITIAL},
      {PT_ATTACKER, PM_BEFORE_KICK_OFF, false, FT_INITIAL},
      // After another mode the attacker still keeps the line-up at their
      // kick-off; the others set the normal formation for a central ball.
      {PT_ATTACKER, PM_PLAY_ON, false, FT_INITIAL},
      {PT_DEFENDER_WING, PM_PLAY_ON, true, FT_4222_NORMAL},
      {PT_DEFENDER_SWEEPER, PM_PLAY_ON, true, FT_4222_NORMAL},
      {PT_MIDFIELDER_CENTER, PM_PLAY_ON, true, FT_4222_NORMAL},
      {PT_MIDFIELDER_WING, PM_PLAY_ON, true, FT_4222_NORMAL},
      {PT_ATTACKER_WING, PM_PLAY_ON, true, FT_4222_NORMAL},
      // After our goal with the line-up no longer current nothing ends early;
      // the formation there is kept.
      {PT_DEFENDER_WING, PM_MY_GOAL, true, FT_4231_DEFENSIVE, FT_4231_DEFENSIVE},
      {PT_DEFENDER_SWEEPER, PM_MY_GOAL, true, FT_4231_DEFENSIVE, FT_4231_DEFENSIVE},
  };
  for (const Case& c : cases) {
    const Post& p = post(c.post);
    const std::string what = std::string(p.name) + " after mode " + std::to_string(c.prev);
    world(p.no, at(-45, 30), 180, at(0, 0), PM_THEIR_KICK_OFF, c.prev);
    const AbsPosition plain = plainTarget(c.after);
    if (c.writes) world(p.no, startFor(plain, at(0, 0)), 180, at(0, 0), PM_THEIR_KICK_OFF, c.prev);
    formations.setFormation(c.start);
    std::unique_ptr<Decision> d(new Decision);
    ((*d).*p.run)();
    EXPECT_EQ(formations.getFormation(), c.after) << what;
    if (c.writes) {
      EXPECT_EQ(d->skillType, GOTO_STRATEGIC_POSITION) << what;
      expectSame(d->primaryCommand, gotoCommand(plain), what);
    } else {
      EXPECT_EQ(d->skillType, ETC_SKILLS) << what;
      EXPECT_EQ(d->primaryCommand.action, EMPTY) << what;
    }
  }
}

TEST(TheirKickFormation, BallFarUpTakesThePlainFormationPosition) {
  struct Case {
    PlayerPost post;
    float ballX;
    FormationType after;
  };
  const Case cases[] = {
      {PT_MIDFIELDER_CENTER, 30, FT_4222_OFFENSIVE}, {PT_ATTACKER_WING, 30, FT_4222_OFFENSIVE},
      {PT_ATTACKER, 30, FT_4222_OFFENSIVE},          {PT_MIDFIELDER_WING, 30, FT_4222_NORMAL},
      {PT_DEFENDER_WING, 30, FT_4222_NORMAL},        {PT_DEFENDER_SWEEPER, 30, FT_4222_NORMAL},
      // Short of 30 the defenders' own positions leave their deep formation.
      {PT_DEFENDER_WING, 29, FT_4231_DEFENSIVE},     {PT_DEFENDER_SWEEPER, 29, FT_4231_DEFENSIVE},
  };
  for (const Case& c : cases) {
    const Post& p = post(c.post);
    const std::string what = std::string(p.name) + " ball x " + std::to_string(c.ballX);
    const AbsPosition ball = at(c.ballX, -28);
    world(p.no, at(0, 0), 180, ball);
    const AbsPosition plain = plainTarget(c.after == FT_4231_DEFENSIVE ? FT_4222_NORMAL : c.after);
    // The defenders' own point short of 30 lies well ahead of a start deep in
    // our half.
    const AbsPosition me = c.after == FT_4231_DEFENSIVE ? at(-45, 0) : startFor(plain, ball);
    ASSERT_GT(plain.dist(ball), 9.4f) << what;
    ASSERT_GT(segmentDist(me, plain, ball), 9.5f) << what;
    world(p.no, me, 180, ball);
    std::unique_ptr<Decision> d(new Decision);
    ((*d).*p.run)();
    EXPECT_EQ(formations.getFormation(), c.after) << what;
    EXPECT_EQ(d->skillType, GOTO_STRATEGIC_POSITION) << what;
    if (c.after == FT_4231_DEFENSIVE) continue;
    expectSame(d->primaryCommand, gotoCommand(plainTarget(c.after)), what);
  }
}

// Short of x 30 the centre midfielder and the wing attacker go to their own
// posts' positions in the plain formation, not to the formation's point.
TEST(TheirKickFormation, BallShortOfThirtyTakesThePostsOwnPosition) {
  for (PlayerPost p : {PT_MIDFIELDER_CENTER, PT_ATTACKER_WING}) {
    const Post& po = post(p);
    const AbsPosition ball = at(29, -28);
    world(po.no, at(0, 0), 180, ball);
    formations.setFormation(FT_4222_NORMAL);
    std::unique_ptr<Decision> oracle(new Decision);
    Speed speed = NORMAL;
    float nx = 0, ny = 0;
    bool stop = false;
    const AbsPosition own =
        p == PT_MIDFIELDER_CENTER
            ? oracle->getStrategicPositionForMidFielderCenter(speed, nx, ny, stop)
            : oracle->getStrategicPositionForAttackerWing(speed, nx, ny, stop);
    const AbsPosition plain = worldModel.getStrategicPosition(0);
    ASSERT_GT(own.dist(plain), 1) << po.name << ": premise, the own position is another point";
    ASSERT_GT(own.dist(ball), 9.5f) << po.name;
    const AbsPosition me = startFor(own, ball);
    ASSERT_GT(segmentDist(me, own, ball), 9.5f) << po.name;
    world(po.no, me, 180, ball);
    std::unique_ptr<Decision> d(new Decision);
    ((*d).*po.run)();
    EXPECT_EQ(d->skillType, GOTO_STRATEGIC_POSITION) << po.name;
    expectSame(d->primaryCommand, gotoCommand(own), po.name);
  }
}

// -------------------------------------------------------------------------
// The target kept off the ball

TEST(TheirKickKeepAway, TargetNearTheBallGoesOntoTheTenMetreCircle) {
  const float r9_2 = std::sqrt(100 - 9.2f * 9.2f);
  const float r9_3 = std::sqrt(100 - 9.3f * 9.3f);
  struct Case {
    const char* what;
    PlayerPost post;
    AbsPosition me, ball, target;
    float ourLine;  // our last-defender line
    AbsPosition expected;
  };
  const Case cases[] = {
      {"9.2 m, wing defender", PT_DEFENDER_WING, at(-20, 5), at(0, 0), at(-9.2, 0), -45,
       at(-9.2, r9_2)},
      {"9.2 m, sweeper", PT_DEFENDER_SWEEPER, at(-20, 5), at(0, 0), at(-9.2, 0), -45,
       at(-9.2, r9_2)},
      {"9.2 m, attacker", PT_ATTACKER, at(-20, -5), at(0, 0), at(-9.2, 0), -45, at(-9.2, -r9_2)},
      {"9.3 m, wing defender stays", PT_DEFENDER_WING, at(-20, 5), at(0, 0), at(-9.3, 0), -45,
       at(-9.3, 0)},
      {"9.3 m, sweeper moves", PT_DEFENDER_SWEEPER, at(-20, -5), at(0, 0), at(-9.3, 0), -45,
       at(-9.3, -r9_3)},
      {"9.4 m, sweeper stays", PT_DEFENDER_SWEEPER, at(-20, -5), at(0, 0), at(-9.4, 0), -45,
       at(-9.4, 0)},
      {"level with the ball: the lower crossing", PT_DEFENDER_WING, at(-20, 0), at(0, 0),
       at(-9.2, 0), -45, at(-9.2, -r9_2)},
      {"defender pushed up to our line", PT_DEFENDER_WING, at(-20, 5), at(0, 0), at(-9, 0), -5,
       at(-5, std::sqrt(75.0f))},
      {"forward keeps its x", PT_MIDFIELDER_CENTER, at(-20, 5), at(0, 0), at(-9, 0), -5,
       at(-9, std::sqrt(19.0f))},
      {"line out of the circle's reach", PT_DEFENDER_WING, at(-20, 5), at(-10, 10), at(-12, 12), 6,
       at(6, 20)},
      {"... and held on the field", PT_DEFENDER_SWEEPER, at(-20, 5), at(-10, 30), at(-12, 29), 6,
       at(6, 34.5)},
      {"nearer crossing off the field", PT_DEFENDER_WING, at(0, 40), at(0, 30), at(-3, 28), -45,
       at(-3, 30 - std::sqrt(91.0f))},
      // Square to the ball the crossings are its y and 10; the nearer one
      // within |y| 34.5 is taken, the other when the nearer is not, else
      // the line at 34.5 on the ball's side.
      {"nearer crossing inside 34.5", PT_DEFENDER_WING, at(-10, -33), at(-10, -24.4f),
       at(-10, -25.4f), -45, at(-10, -34.4f)},
      {"nearer crossing beyond 34.5: the line on the ball's side", PT_DEFENDER_WING,
       at(-10, -33), at(-10, -24.6f), at(-10, -25.6f), -45, at(-10, -34.5f)},
      {"upper crossing nearer", PT_DEFENDER_WING, at(-10, -24), at(-10, -30), at(-10, -31), -45,
       at(-10, -20)},
      {"upper crossing nearer but beyond 34.5", PT_DEFENDER_WING, at(-10, 33), at(-10, 30),
       at(-10, 31), -45, at(-10, 20)},
      {"upper crossing nearer at 34.5 exactly", PT_DEFENDER_WING, at(-10, 30), at(-10, 24.5),
       at(-10, 25.5), -45, at(-10, 34.5)},
  };
  for (const Case& c : cases) {
    world(post(c.post).no, c.me, 0, c.ball);
    lastDefenderLine(c.ourLine + 1);  // our line answered 1 m short
    ASSERT_NEAR(situation.getMyOffSideX(), c.ourLine, 1e-4) << c.what;
    expectAt(keptAway(c.post, c.target, c.ball), c.expected, c.what);
  }
}

TEST(TheirKickKeepAway, WingAndGoalKickShifts) {
  struct Case {
    const char* what;
    PlayerPost post;
    int no;  // overrides the post's usual number when not 0
    PlayMode mode;
    AbsPosition ball, target, expected;
  };
  const Case cases[] = {
      {"wing midfielder on the ball's side goes wider", PT_MIDFIELDER_WING, 9, PM_THEIR_KICK_IN,
       at(0, -20), at(10, -5), at(10, -15)},
      {"ball not wide enough", PT_MIDFIELDER_WING, 9, PM_THEIR_KICK_IN, at(0, -16), at(10, -5),
       at(10, -5)},
      {"wider point too near the ball", PT_MIDFIELDER_WING, 9, PM_THEIR_KICK_IN, at(0, -20),
       at(5, -8), at(5, -8)},
      {"wider point 9.3 m from the ball", PT_MIDFIELDER_WING, 9, PM_THEIR_KICK_IN, at(0, -20),
       at(9.3, -10), at(9.3, -10)},
      {"wider point 9.4 m from the ball", PT_MIDFIELDER_WING, 9, PM_THEIR_KICK_IN, at(0, -20),
       at(9.4, -10), at(9.4, -20)},
      {"wing midfielder on the far side", PT_MIDFIELDER_WING, 6, PM_THEIR_KICK_IN, at(0, -20),
       at(10, -5), at(10, -5)},
      {"centre midfielder never", PT_MIDFIELDER_CENTER, 0, PM_THEIR_KICK_IN, at(0, -20),
       at(10, -5), at(10, -5)},
      {"wing attacker at their goal kick", PT_ATTACKER_WING, 0, PM_THEIR_GOAL_KICK, at(47, 9),
       at(36, 25), at(35.5, 25)},
      {"... short of 36", PT_ATTACKER_WING, 0, PM_THEIR_GOAL_KICK, at(47, 9), at(35.9, 25),
       at(35.9, 25)},
      {"... at a free kick", PT_ATTACKER_WING, 0, PM_THEIR_FREE_KICK, at(47, 9), at(36, 25),
       at(36, 25)},
      {"attacker at their goal kick", PT_ATTACKER, 0, PM_THEIR_GOAL_KICK, at(47, 9), at(36, 25),
       at(36, 25)},
  };
  for (const Case& c : cases) {
    world(c.no ? c.no : post(c.post).no, at(-20, 0), 0, c.ball, c.mode);
    formations.setFormation(FT_4222_NORMAL);
    expectAt(keptAway(c.post, c.target, c.ball), c.expected, c.what);
  }
}

// -------------------------------------------------------------------------
// The path round the ball

TEST(TheirKickPath, CrossingByMeetingPointsOrByTheBallsFoot) {
  struct Case {
    const char* what;
    AbsPosition from, target, ball;
    bool meeting;  // two meeting points with the 9.3 m circle
    bool foot;     // the wing attacker's test
  };
  const Case cases[] = {
      {"ball beside the path", at(-20, 0), at(0, 0), at(-10, 5), true, true},
      {"ball clear of the path", at(-20, 0), at(0, 0), at(-10, 9.5), false, false},
      {"ball behind, path clear", at(0, 0), at(10, 0), at(-10, 3), true, false},
      {"ball behind, start inside", at(0, 0), at(10, 0), at(-5, 3), true, true},
      {"ball beyond the target", at(0, 0), at(10, 0), at(20, 5), true, true},
  };
  const PlayerPost meetingPosts[] = {PT_DEFENDER_WING, PT_DEFENDER_SWEEPER, PT_MIDFIELDER_CENTER,
                                     PT_MIDFIELDER_WING, PT_ATTACKER};
  for (const Case& c : cases) {
    world(2, c.from, 0, c.ball);
    std::unique_ptr<Decision> d(new Decision);
    for (PlayerPost p : meetingPosts)
      EXPECT_EQ(d->theirKickPathCrosses(Decision::theirKickStyle(p), c.from, c.target, c.ball),
                c.meeting)
          << c.what << ", " << post(p).name;
    EXPECT_EQ(d->theirKickPathCrosses(Decision::theirKickStyle(PT_ATTACKER_WING), c.from, c.target,
                                      c.ball),
              c.foot)
        << c.what << ", wing attacker";
  }
  // The wing attacker's bounds: a foot 9.3 m off the ball, or with the foot
  // behind me a start 9.3 m off it, keeps clear.
  const Case bounds[] = {
      {"foot 9.3 m off", at(-20, 0), at(0, 0), at(-10, 9.3), false, false},
      {"foot 9.2 m off", at(-20, 0), at(0, 0), at(-10, 9.2), true, true},
      {"foot behind, start 9.3 m off", at(0, 0), at(10, 0), at(-9.3, 0), true, false},
      {"foot behind, start 9.2 m off", at(0, 0), at(10, 0), at(-9.2, 0), true, true},
  };
  for (const Case& c : bounds) {
    world(7, c.from, 0, c.ball);
    std::unique_ptr<Decision> d(new Decision);
    EXPECT_EQ(d->theirKickPathCrosses(Decision::theirKickStyle(PT_ATTACKER_WING), c.from, c.target,
                                      c.ball),
              c.foot)
        << c.what;
  }
}

TEST(TheirKickPath, DetourByCornerOrSideways) {
  struct Case {
    const char* what;
    PlayerPost post;
    AbsPosition from, target, ball, expected;
  };
  const Case cases[] = {
      {"corner clear: to the corner", PT_DEFENDER_WING, at(-15, 2), at(12, 9.5), at(0, 0),
       at(-15, 9.5)},
      {"corner near: along x first", PT_ATTACKER, at(-5, -12), at(9, 3), at(0, 0), at(9, -12)},
      {"corner 9.3 m away, wing defender", PT_DEFENDER_WING, at(-9.3, -12), at(10, 0), at(0, 0),
       at(-9.3, 0)},
      {"corner 9.3 m away, sweeper", PT_DEFENDER_SWEEPER, at(-9.3, -12), at(10, 0), at(0, 0),
       at(10, -12)},
      {"target near, I am wider", PT_DEFENDER_WING, at(-12, 15), at(3, 12), at(0, 10),
       at(-12, 21.2)},
      {"target near, I am inside", PT_MIDFIELDER_WING, at(-12, 2), at(3, 12), at(0, 10),
       at(-12, 2.8)},
      {"target near, I am level with the ball", PT_DEFENDER_WING, at(-12, 10), at(3, 12),
       at(0, 10), at(-12, 2.8)},
      {"target near, other side", PT_DEFENDER_WING, at(-12, -15), at(3, -12), at(0, -10),
       at(-12, -21.2)},
  };
  for (const Case& c : cases) {
    world(post(c.post).no, c.from, 0, c.ball);
    std::unique_ptr<Decision> d(new Decision);
    AbsPosition target = c.target;
    d->theirKickDetour(Decision::theirKickStyle(c.post), target, c.from, c.ball);
    expectAt(target, c.expected, c.what);
  }
}

TEST(TheirKickPath, MoveGoesRoundTheBall) {
  // Ball between me and my target: the first command heads for the corner.
  const AbsPosition ball = at(32, -10);
  world(2, at(0, 0), 0, ball);
  const AbsPosition plain = plainTarget(FT_4222_NORMAL);
  const AbsPosition me = at(ball.x + 10, ball.y - 2);
  ASSERT_LT(segmentDist(me, plain, ball), 9.3f) << "premise: the ball lies on the way";
  world(2, me, 0, ball);
  std::unique_ptr<Decision> d(new Decision);
  d->defenderWingDecisionForTheirPlaceKick();
  const AbsPosition corner = at(me.x, plain.y);
  ASSERT_GE(corner.dist(ball), 9.2f) << "premise: the corner is clear";
  EXPECT_EQ(d->skillType, GOTO_STRATEGIC_POSITION);
  expectSame(d->primaryCommand, gotoCommand(corner), "to the corner beside me");
}

// -------------------------------------------------------------------------
// Moving, standing and looking at the ball

TEST(TheirKickMove, StandsWithinTheBallDistanceTolerance) {
  const AbsPosition ball = at(32, -28);
  world(2, at(0, 0), 0, ball);
  const AbsPosition plain = plainTarget(FT_4222_NORMAL);
  const float slack = (plain.dist(ball)) / 45 + 1;
  struct Case {
    float off;
    bool moves;
    float seen = 0;  // the ball's stored relative distance, when a message moved it since
  };
  // The slack grows with the distance last seen, not with the distance to
  // where a teammate's message has moved the ball: seen at 0.45 m it is
  // 1.01 m, seen at 90 m 3 m.
  ASSERT_GT(slack, 1.6f) << "premise";
  ASSERT_LT(slack, 2.6f) << "premise";
  // Seen at 45 m the slack is 2 m exactly, and 2 m off still stands.
  const Case cases[] = {{slack - 0.2f, false},  {slack + 0.2f, true}, {1.5f, false},
                        {1.5f, true, 0.45f}, {2.8f, true},        {2.8f, false, 90},
                        {2, false, 45},      {2.01f, true, 45}};
  for (const Case& c : cases) {
    // Away from the ball, so the distance to it hardly changes.
    AbsPosition me = plain;
    me.x -= c.off;
    world(2, me, 90, ball);
    if (c.seen > 0) ballLastSeenAt(c.seen);
    std::unique_ptr<Decision> d(new Decision);
    d->defenderWingDecisionForTheirPlaceKick();
    EXPECT_EQ(d->skillType, c.moves ? GOTO_STRATEGIC_POSITION : ETC_SKILLS) << c.off;
    EXPECT_EQ(d->primaryCommand.action, c.moves ? DID_TURN : EMPTY) << c.off;
  }
}

TEST(TheirKickLook, UnseenBallIsLookedAtByThePostsRule) {
  struct Case {
    PlayerPost post;
    int seenAgo;
    float offBody;  // the ball's direction off my body
    float neck;
    bool turns;
  };
  const Case cases[] = {
      {PT_DEFENDER_WING, 3, 30, 0, true},      {PT_DEFENDER_WING, 2, 30, 0, false},
      {PT_DEFENDER_SWEEPER, 3, 30, 0, true},   {PT_ATTACKER_WING, 3, 30, 0, true},
      {PT_ATTACKER, 3, 30, 0, true},           {PT_ATTACKER, 2, 30, 0, false},
      // The centre midfielder goes by the body, the wing midfielder by the head.
      {PT_MIDFIELDER_CENTER, 3, 150, 90, true}, {PT_MIDFIELDER_WING, 3, 150, 90, false},
      {PT_MIDFIELDER_CENTER, 3, 60, -90, false}, {PT_MIDFIELDER_WING, 3, 60, -90, true},
  };
  const AbsPosition ball = at(32, -28);
  for (const Case& c : cases) {
    const Post& p = post(c.post);
    const std::string what = std::string(p.name) + " seen " + std::to_string(c.seenAgo) +
                             " ago, " + std::to_string(c.offBody) + " off the body";
    const int no = p.no;
    world(no, at(0, 0), 0, ball);
    const AbsPosition plain =
        plainTarget(c.post == PT_MIDFIELDER_CENTER || c.post == PT_ATTACKER_WING ||
                            c.post == PT_ATTACKER
                        ? FT_4222_OFFENSIVE
                        : FT_4222_NORMAL);
    ASSERT_GT(plain.dist(ball), 9.3f) << what;
    const float body = dirNormalize(static_cast<float>((ball - plain).angle()) - c.offBody);
    WorldState w = world(no, plain, body, ball);
    w.neck(c.neck).ball(ball).seen(c.seenAgo);
    std::unique_ptr<Decision> d(new Decision);
    ((*d).*p.run)();
    EXPECT_EQ(d->skillType, c.turns ? TURN_TO_BALL_POINT : ETC_SKILLS) << what;
    EXPECT_EQ(d->primaryCommand.action, c.turns ? DID_TURN : EMPTY) << what;
    if (c.turns) {
      EXPECT_NEAR(d->primaryCommand.dir, c.offBody, 0.5) << what;
    }
  }
}

// The midfielders on their way look at a ball unseen for a while only when
// it is more than 110 degrees off: the centre midfielder by his body, the
// wing midfielder by his head (here along the body). The ball lies straight
// along +x from me.
TEST(TheirKickLook, MidfieldersLookOnlyBeyond110Degrees) {
  const AbsPosition ball = at(32, -28);
  for (PlayerPost pp : {PT_MIDFIELDER_CENTER, PT_MIDFIELDER_WING}) {
    for (float off : {110.0f, 111.0f}) {
      const Post& p = post(pp);
      const std::string what = std::string(p.name) + " " + std::to_string(off);
      WorldState w = world(p.no, at(12, -28), -off, ball);
      w.ball(ball).seen(3);
      ASSERT_EQ(worldModel.getObjectsRelPosition(BALL, 0).dir, off) << "premise " << what;
      std::unique_ptr<Decision> d(new Decision);
      ((*d).*p.run)();
      EXPECT_EQ(d->skillType, off > 110 ? TURN_TO_BALL_POINT : GOTO_STRATEGIC_POSITION) << what;
    }
  }
}

TEST(TheirKickLook, AttackerOnTheMoveDoesNotTurnTheOthersDo) {
  const AbsPosition ball = at(32, -28);
  const PlayerPost posts[] = {PT_ATTACKER, PT_ATTACKER_WING};
  for (PlayerPost pp : posts) {
    const Post& p = post(pp);
    world(p.no, at(0, 0), 0, ball);
    const AbsPosition plain = plainTarget(FT_4222_OFFENSIVE);
    const AbsPosition me = startFor(plain, ball);
    ASSERT_GT(segmentDist(me, plain, ball), 9.5f) << p.name;
    WorldState w = world(p.no, me, 180, ball);
    w.ball(ball).seen(5);
    std::unique_ptr<Decision> d(new Decision);
    ((*d).*p.run)();
    if (pp == PT_ATTACKER) {
      EXPECT_EQ(d->skillType, GOTO_STRATEGIC_POSITION);
      expectSame(d->primaryCommand, gotoCommand(plain), p.name);
    } else {
      EXPECT_EQ(d->skillType, TURN_TO_BALL_POINT);
      const float offBody = dirNormalize(static_cast<float>((ball - me).angle()) - 180);
      EXPECT_NEAR(d->primaryCommand.dir, offBody, 0.5);
    }
  }
}

// The attacker's own position for the ball, from where I stand; I am put
// at x `myX` on the target's y, facing the target or away from it.
struct OffsideScene {
  AbsPosition me, target;
};

OffsideScene offsideScene(AbsPosition ball, double myX, bool facing, PlayMode mode) {
  WorldState w = world(11, at(myX, 0), 0, ball, mode);
  formations.setFormation(FT_4222_NORMAL);
  std::unique_ptr<Decision> oracle(new Decision);
  OffsideScene s;
  s.target = oracle->theirKickOwnPosition(PT_ATTACKER);
  s.me = AbsPosition(AbsCoordinates(0, 0));
  s.me.x = myX;
  s.me.y = s.target.y;
  const float toTarget = static_cast<float>((s.target - s.me).angle());
  w.self(s.me).body(facing ? toTarget : dirNormalize(toTarget + 180)).ball(ball);
  return s;
}

TEST(TheirKickMove, AtOurOffsideNoDashLevelWithTheBall) {
  const AbsPosition ball = at(-20, -20);
  struct Case {
    PlayMode mode;
    float behind;  // my x short of the ball's
    bool facing;   // the target: a dash, else a turn
    Actions action;
  };
  const Case cases[] = {{PM_MY_OFFSIDE, 0.2f, true, EMPTY},
                        {PM_THEIR_FREE_KICK, 0.2f, true, DID_DASH},
                        {PM_MY_OFFSIDE, 5, true, DID_DASH},
                        // Only a dash is held back: a turn past the ball goes out.
                        {PM_MY_OFFSIDE, -0.5f, false, DID_TURN}};
  for (const Case& c : cases) {
    const std::string what = std::to_string(c.mode) + ", " + std::to_string(c.behind) + " behind";
    const OffsideScene s = offsideScene(ball, ball.x - c.behind, c.facing, c.mode);
    ASSERT_GT(s.target.x, ball.x + 1) << "premise: the target lies beyond the ball; " << what;
    ASSERT_GT(segmentDist(s.me, s.target, ball), 9.5f) << what;
    std::unique_ptr<Decision> d(new Decision);
    d->attackerDecisionForTheirPlaceKick();
    EXPECT_EQ(d->skillType, GOTO_STRATEGIC_POSITION) << what;
    EXPECT_EQ(d->primaryCommand.action, c.action) << what;
  }
  // A dash that would end exactly level with the ball is held back too: the
  // ball is put where the dash planned at a free kick would take me.
  const double myX = ball.x - 0.5;
  offsideScene(ball, myX, true, PM_THEIR_FREE_KICK);
  std::unique_ptr<Decision> plan(new Decision);
  plan->attackerDecisionForTheirPlaceKick();
  ASSERT_EQ(plan->primaryCommand.action, DID_DASH) << "premise";
  const AbsPosition level = worldModel.predictObjectsPosAfterNrCycles(SELF, 0, 1, plan->primaryCommand.power);
  AbsPosition levelBall = ball;
  levelBall.x = level.x;
  for (PlayMode mode : {PM_THEIR_FREE_KICK, PM_MY_OFFSIDE}) {
    offsideScene(levelBall, myX, true, mode);
    std::unique_ptr<Decision> d(new Decision);
    d->attackerDecisionForTheirPlaceKick();
    if (mode == PM_THEIR_FREE_KICK) {
      ASSERT_EQ(d->primaryCommand.action, DID_DASH) << "premise";
      ASSERT_EQ(d->primaryCommand.power, plan->primaryCommand.power) << "premise: the same dash";
      ASSERT_EQ(worldModel.predictObjectsPosAfterNrCycles(SELF, 0, 1, d->primaryCommand.power).x,
                levelBall.x)
          << "premise: it ends level with the ball";
    } else {
      EXPECT_EQ(d->primaryCommand.action, EMPTY) << "level with the ball";
    }
  }
}

// -------------------------------------------------------------------------
// Ball lost, view quality low

TEST(TheirKickLowQuality, KeepsTheHeadAngleByTurnOrDash) {
  struct Case {
    const char* what;
    float ballDir;  // absolute, from me at the origin with body 0
    float ballDist;
    float neck;
    SkillsType skill;
  };
  const Case cases[] = {
      {"ball near", 30, 5, 0, KEEP_HEAD_ANGLE_TURN},
      {"head far off the body, ball off the head", 80, 20, 60, KEEP_HEAD_ANGLE_TURN},
      {"head far off the body, ball ahead of the head", 65, 20, 60, KEEP_HEAD_ANGLE_DASH},
      {"head on the body", 30, 20, 0, KEEP_HEAD_ANGLE_DASH},
  };
  for (const Post& p : {post(PT_DEFENDER_WING), post(PT_ATTACKER_WING)}) {
    for (const Case& c : cases) {
      const std::string what = std::string(p.name) + ": " + c.what;
      const float rad = c.ballDir * static_cast<float>(M_PI) / 180;
      const AbsPosition ball = at(c.ballDist * std::cos(rad), c.ballDist * std::sin(rad));
      WorldState w = world(p.no, at(0, 0), 0, ball);
      w.neck(c.neck).ball(ball);
      worldModel.setMyViewQuality(VQ_LOW);
      std::unique_ptr<Decision> d(new Decision);
      ((*d).*p.run)();
      EXPECT_EQ(d->skillType, c.skill) << what;
      EXPECT_EQ(formations.getFormation(), FT_INITIAL) << what << ": ends before the formation";
      if (c.skill == KEEP_HEAD_ANGLE_TURN) {
        ASSERT_EQ(d->primaryCommand.action, DID_TURN) << what;
        EXPECT_NEAR(d->primaryCommand.dir, c.ballDir, 0.1) << what;
      } else {
        ASSERT_EQ(d->primaryCommand.action, DID_DASH) << what;
        EXPECT_FLOAT_EQ(d->primaryCommand.power, 50) << what;
      }
      ContactRequirement* r = situation.getContactRequirement();
      ASSERT_NE(r, nullptr) << what;
      EXPECT_EQ(r->type, SKILL_CRT) << what;
      EXPECT_EQ(r->skillType, c.skill) << what;
      EXPECT_EQ(r->contactType, RECIEVE_DATA_CT) << what;
    }
  }
}

void recordDatagram(const char* text, void* context) {
  static_cast<std::vector<std::string>*>(context)->push_back(text);
}

class TheirKickSearch : public ::testing::Test {
 protected:
  void SetUp() override { connection.setSendHook(recordDatagram, &sent_); }
  void TearDown() override { connection.setSendHook(nullptr, nullptr); }
  std::vector<std::string> sent_;
};

size_t count(const std::string& text, const std::string& word) {
  size_t n = 0;
  for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) n++;
  return n;
}

// The search turn goes out at once; the close still sends the look but no
// second body command.
TEST_F(TheirKickSearch, LostBallTurnIsSentOnceAtOnce) {
  for (const Post& p : POSTS) {
    sent_.clear();
    world(p.no, at(-20, 0), 0, at(10, 10));
    std::unique_ptr<Decision> d(new Decision);
    d->initializeDecision();
    situation.ballLost = true;
    ((*d).*p.run)();
    ASSERT_EQ(sent_.size(), 1u) << p.name << ": sent before the close";
    EXPECT_EQ(count(sent_[0], "(turn "), 1u) << p.name << ": " << sent_[0];
    EXPECT_EQ(d->skillType, SEARCH_BALL) << p.name;
    d->endOfDecision();
    ASSERT_LE(sent_.size(), 2u) << p.name;
    size_t bodyCommands = 0;
    for (const std::string& s : sent_)
      bodyCommands += count(s, "(turn ") + count(s, "(dash ") + count(s, "(move ");
    EXPECT_EQ(bodyCommands, 1u) << p.name << ": " << sent_.back();
    EXPECT_EQ(situation.skillType, SEARCH_BALL) << p.name;
  }
}

}  // namespace
