#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "ActionHandle.h"
#include "ConfigurationData.h"
#include "Netif.h"
#include "PredictWorldModel.h"
#include "Situation.h"
#include "TestSupport.h"
#include "WorldModel.h"

namespace {

void discardDatagram(const char*, void*) {}

AbsCoordinates polar(float dist, float dir) { return RelCoordinates(dist, dir).polarToCartesian(); }

void expectNear(const AbsCoordinates& actual, const AbsCoordinates& expected, const char* what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-4) << what;
}

// A player that sends one command a cycle and reads the server's sense_body
// through the real parser, so the counters confirm what was sent.
class DeadReckoning : public ::testing::Test, protected ParserRig {
 protected:
  void SetUp() override {
    reset();
    connection.setSendHook(discardDatagram, nullptr);
    sense(SenseBody());
    situation.playMode_ = PM_PLAY_ON;
  }
  void TearDown() override { connection.setSendHook(nullptr, nullptr); }

  struct SenseBody {
    const char* quality = "high";
    float effort = 1;
    float speed = 0;
    float speedDir = 0;
    int headAngle = 0;
  };

  void sense(const SenseBody& b) {
    char text[400];
    std::snprintf(text, sizeof(text),
                  "(sense_body %d (view_mode %s normal) (stamina 4000 %g) (speed %g %g) "
                  "(head_angle %d) (kick %d) (dash %d) (turn %d) (say 0) (turn_neck 0) "
                  "(catch 0) (move %d) (change_view 0))",
                  cycle_++, b.quality, b.effort, b.speed, b.speedDir, b.headAngle, kicks_,
                  dashes_, turns_, moves_);
    ASSERT_EQ(parser.run(text), SENSE_MSG);
  }

  // Sent in this cycle; the next sense_body counts it.
  void send(Actions kind, float first, float second) {
    Command c;
    c.action = kind;
    c.x = first;
    c.y = second;
    actionHandle.sendPrimaryCommand(c);
    actionHandle.sendServerData();
    if (kind == DID_DASH) dashes_++;
    if (kind == DID_TURN) turns_++;
    if (kind == DID_MOVE) moves_++;
    if (kind == DID_KICK) kicks_++;
  }

  // Whether the see of this cycle is still to come before the decision.
  void expectSee(bool waitForIt) {
    situation.tempSeeTimeData_.time = situation.time_.time + (waitForIt ? 0 : 1);
    situation.tempSeeTimeData_.milliSecond = waitForIt ? 30 : 0;
    ASSERT_EQ(situation.isBlockedSenseProcess(), waitForIt);
  }

  void placeMe(AbsPosition position, AbsVelocity velocity, float body, float head) {
    SelfModel& me = worldModel.selfModel_;
    me.absPosition_ = position;
    me.absVelocity_ = velocity;
    me.bodyDir_ = body;
    me.headDir_ = head;
    me.relPosition_ = position.cartesianToPolar();
    me.setInfoBackUp();
  }

  int cycle_ = 0;
  int kicks_ = 0, dashes_ = 0, turns_ = 0, moves_ = 0;
};

TEST_F(DeadReckoning, OwnRecordFollowsTheConfirmedCommand) {
  struct Case {
    const char* name;
    Actions kind;
    float first, second;
    PlayMode mode;
    bool waitForSee;
    const char* quality;
    AbsCoordinates position;
    float body, head;
    AbsCoordinates velocity;
  };
  // From (-10, 5) at (0.3, 0), body and head 30; the server then reports
  // speed 0.5 at 10 degrees off the head, neck 20, effort 0.8.
  const AbsCoordinates coasted(-9.7f, 5.0f);
  const AbsCoordinates dash80 = coasted + polar(80 * 0.006f * 0.8f, 30);
  const Case cases[] = {
      {"dash in play", DID_DASH, 80, 0, PM_PLAY_ON, false, "high", dash80, 30, 50, polar(0.5f, 60)},
      {"dash before kick-off", DID_DASH, 80, 0, PM_BEFORE_KICK_OFF, false, "high", coasted, 30, 50,
       polar(0.5f, 60)},
      {"move ignores velocity", DID_MOVE, -20, 10, PM_PLAY_ON, false, "high",
       AbsCoordinates(-20, 10), 30, 50, polar(0.5f, 60)},
      // 60 / (1 + inertia 5 x speed 0.3) = 24.
      {"turn slowed by speed", DID_TURN, 0, 60, PM_PLAY_ON, false, "high", coasted, 54, 74,
       polar(0.5f, 84)},
      {"waiting, low quality: directions left", DID_DASH, 80, 0, PM_PLAY_ON, true, "low", dash80,
       30, 30, polar(0.5f, 40)},
      {"waiting, high quality: untouched", DID_DASH, 80, 0, PM_PLAY_ON, true, "high",
       AbsCoordinates(-10, 5), 30, 30, AbsCoordinates(0.3f, 0)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    situation.playMode_ = c.mode;
    placeMe(AbsPosition(AbsCoordinates(-10, 5)), AbsVelocity(0.3, 0.0), 30, 30);
    send(c.kind, c.first, c.second);
    SenseBody b;
    b.quality = c.quality;
    b.effort = 0.8f;
    b.speed = 0.5f;
    b.speedDir = 10;
    b.headAngle = 20;
    sense(b);
    expectSee(c.waitForSee);
    ASSERT_TRUE(worldModel.predict());

    const SelfModel& me = worldModel.selfModel_;
    expectNear(me.absPosition_, c.position, "position");
    EXPECT_FLOAT_EQ(me.bodyDir_, c.body);
    EXPECT_FLOAT_EQ(me.headDir_, c.head);
    expectNear(me.absVelocity_, c.velocity, "velocity");
    EXPECT_NEAR(me.relPosition_.dist, c.position.getMagnitude(), 1e-4);
    EXPECT_EQ(me.timeInfoChange_, situation.getServerTime());
  }
}

TEST_F(DeadReckoning, KickReachesTheBallOnlyWithinTheKickableDistance) {
  struct Case {
    const char* name;
    bool kick;
    float ballDist;
    AbsCoordinates ballVelocity;
    int myType;
    AbsCoordinates movedBy;  // the ball's velocity of this step
  };
  // Body and head 45, ball straight ahead. Kick power 100 along the body at
  // 1.1 m: 0.027 x 100 x (1 - 0.25 x (1.1 - 0.385) / 0.7).
  const float push = 2.7f * (1 - 0.25f * (1.1f - 0.385f) / 0.7f);
  const AbsCoordinates movingSum = AbsCoordinates(0, 2) + polar(push, 45);
  const Case cases[] = {
      {"no kick: rolls on", false, 1.1f, AbsCoordinates(1, 0.5f), 0, AbsCoordinates(1, 0.5f)},
      {"kick at 1.1 reaches", true, 1.1f, AbsCoordinates(0, 0), 0, polar(push, 45)},
      {"kick adds to the roll, capped", true, 1.1f, AbsCoordinates(0, 2), 0,
       polar(2.7f, movingSum.angle())},
      {"kick at 1.2 misses, speed still capped", true, 1.2f, AbsCoordinates(3.5f, 0), 0,
       AbsCoordinates(2.7f, 0)},
      {"smaller own kickable area misses at 1.1", true, 1.1f, AbsCoordinates(1, 0), 3,
       AbsCoordinates(1, 0)},
  };
  configurationData.player[3].kickableMargin = 0.5f;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    situation.myPlayerType = c.myType;
    placeMe(AbsPosition(), AbsVelocity(), 45, 45);
    BallModel& ball = worldModel.ballModel_;
    const AbsCoordinates start = polar(c.ballDist, 45);
    ball.absPosition_ = start;
    ball.absVelocity_ = c.ballVelocity;
    ball.relPosition_ = RelPosition(c.ballDist, 0);
    if (c.kick)
      send(DID_KICK, 100, 0);
    else
      send(DID_DASH, 0, 0);
    sense(SenseBody());
    expectSee(false);
    worldModel.predict();

    expectNear(ball.absPosition_, start + c.movedBy, "ball position");
    expectNear(ball.absVelocity_, c.movedBy * 0.94f, "ball velocity");
    // Seen from the player, which stands still at the origin facing 45.
    const AbsCoordinates ballNow = start + c.movedBy;
    EXPECT_NEAR(ball.relPosition_.dist, ballNow.getMagnitude(), 1e-4);
    EXPECT_NEAR(ball.relPosition_.dir, ballNow.angle() - 45, 1e-2);
    EXPECT_NEAR(ball.relVelocity_.dist, c.movedBy.getMagnitude() * 0.94, 1e-4);
    EXPECT_EQ(ball.timeInfoChange_, situation.getServerTime());
  }
}

TEST_F(DeadReckoning, BeforeAnyTypeChangeMyReachIsTheDefaultTypes) {
  // Every other type reaches less far than the 1.1 m the ball lies away.
  for (int t = 1; t < HETERO_PLAYER_TYPES_MAX; t++) configurationData.player[t].kickableMargin = 0.5f;
  placeMe(AbsPosition(), AbsVelocity(), 45, 45);
  BallModel& ball = worldModel.ballModel_;
  const AbsCoordinates start = polar(1.1f, 45);
  ball.absPosition_ = start;
  ball.absVelocity_ = AbsCoordinates(0, 0);
  ball.relPosition_ = RelPosition(1.1f, 0);
  send(DID_KICK, 100, 0);
  sense(SenseBody());
  expectSee(false);
  worldModel.predict();
  const float push = 2.7f * (1 - 0.25f * (1.1f - 0.385f) / 0.7f);
  expectNear(ball.absPosition_, start + polar(push, 45), "ball position");
}

TEST_F(DeadReckoning, KickIsGivenAgainstTheBodyOfThePreviousCycle) {
  // Body and head 45 now, body -45 when the kick was given: the ball straight
  // ahead of the head lay 90 degrees off that body, so the kick at 1.1 m had
  // 0.027 x 100 x (1 - 0.25 x 90 / 180 - 0.25 x (1.1 - 0.385) / 0.7), pushed
  // along the body the command names (now 45).
  const float push = 2.7f * (1 - 0.25f * 0.5f - 0.25f * (1.1f - 0.385f) / 0.7f);
  placeMe(AbsPosition(), AbsVelocity(), 45, 45);
  worldModel.selfModel_.prevBodyDir_ = -45;
  BallModel& ball = worldModel.ballModel_;
  const AbsCoordinates start = polar(1.1f, 45);
  ball.absPosition_ = start;
  ball.absVelocity_ = AbsVelocity();
  ball.relPosition_ = RelPosition(1.1f, 0);
  send(DID_KICK, 100, 0);
  sense(SenseBody());
  expectSee(false);
  worldModel.predict();
  expectNear(ball.absPosition_, start + polar(push, 45), "ball position");
}

TEST_F(DeadReckoning, OtherPlayersStayAndOnlyGetTheCycleStamp) {
  worldModel.setMyUniformNO(4);
  for (int no = 1; no < MAX_TEAM_AGENTS; no++) {
    worldModel.teammatePlayersModel_[no].absPosition_ = AbsCoordinates(no, 1);
    worldModel.teammatePlayersModel_[no].absVelocity_ = AbsCoordinates(0.5f, 0);
    worldModel.opponentPlayersModel_[no].absPosition_ = AbsCoordinates(no, -1);
    worldModel.opponentPlayersModel_[no].absVelocity_ = AbsCoordinates(0, 0.5f);
  }
  sense(SenseBody());
  expectSee(false);
  worldModel.predict();
  for (int no = 1; no < MAX_TEAM_AGENTS; no++) {
    const PlayerModel& mate = worldModel.teammatePlayersModel_[no];
    const PlayerModel& opp = worldModel.opponentPlayersModel_[no];
    EXPECT_EQ(mate.absPosition_, AbsCoordinates(no, 1)) << no;
    EXPECT_EQ(mate.absVelocity_, AbsCoordinates(0.5f, 0)) << no;
    EXPECT_EQ(opp.absPosition_, AbsCoordinates(no, -1)) << no;
    EXPECT_EQ(mate.timeInfoChange_, situation.getServerTime()) << no;
    EXPECT_EQ(opp.timeInfoChange_, situation.getServerTime()) << no;
  }
}

// A position that already holds the cycle's move (a poor see fell back to the
// prediction) stays; the confirmed turn, the neck and the sensed speed apply.
TEST_F(DeadReckoning, WithoutThePositionStepTheRestOfTheOwnStepApplies) {
  placeMe(AbsPosition(AbsCoordinates(-10, 5)), AbsVelocity(0.3, 0.0), 30, 30);
  worldModel.ballModel_.absPosition_ = AbsCoordinates(0, 0);
  worldModel.ballModel_.absVelocity_ = AbsCoordinates(1, 0);
  send(DID_TURN, 0, 60);
  SenseBody b;
  b.speed = 0.5f;
  b.speedDir = 10;
  b.headAngle = 20;
  sense(b);
  expectSee(false);
  worldModel.predict(false);
  const SelfModel& me = worldModel.selfModel_;
  EXPECT_EQ(me.absPosition_, AbsCoordinates(-10, 5));
  // 60 / (1 + inertia 5 x speed 0.3) = 24 on 30; the head 20 beyond it.
  EXPECT_FLOAT_EQ(me.bodyDir_, 54);
  EXPECT_FLOAT_EQ(me.headDir_, 74);
  expectNear(me.absVelocity_, polar(0.5f, 84), "own velocity");
  EXPECT_EQ(me.timeInfoChange_, situation.getServerTime());
  expectNear(worldModel.ballModel_.absPosition_, AbsCoordinates(1, 0), "ball");
  // The ball is seen from where the player still is, with the new head.
  EXPECT_NEAR(worldModel.ballModel_.relPosition_.dist, AbsCoordinates(11, -5).getMagnitude(), 1e-4);
}

}  // namespace
