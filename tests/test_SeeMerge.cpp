#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "ConfigurationData.h"
#include "Situation.h"
#include "TestSupport.h"
#include "WorldModel.h"

namespace {

const int NOW = 100;

AbsPosition at(float x, float y) { return AbsPosition(AbsCoordinates(x, y)); }

// A see-driven cycle of server cycle 100 during play, the player at the
// origin looking along +x and standing still.
class SeeMerge : public ::testing::Test {
 protected:
  TemporaryWorldModel temp;

  void SetUp() override {
    resetGlobalModels();
    situation.serverTime_ = NOW;
    situation.setPlayMode(PM_PLAY_ON);
    worldModel.setMyUniformNO(7);
    worldModel.setMyViewQuality(VQ_HIGH);
    for (int no = 1; no < MAX_TEAM_AGENTS; no++) {
      // Everyone known from this cycle unless a test ages him.
      worldModel.teammatePlayersModel_[no].confidence_ = NOW;
      worldModel.opponentPlayersModel_[no].confidence_ = NOW;
      worldModel.teammatePlayersModel_[no].relPosition_ = RelPosition(30, 0);
      worldModel.opponentPlayersModel_[no].relPosition_ = RelPosition(30, 0);
    }
  }

  void leftOverSee() {
    situation.viewFrequency_ = 150;
    situation.tempSeeTimeData_.time = situation.time_.time + 5;
  }

  PlayerModel& seenUnknown(PlayerTeam team, AbsPosition p, float relDist) {
    temp.incUnknownPlayersNum();
    PlayerModel& c = temp.unknownPlayersModel_[static_cast<int>(temp.getUnknownPlayersNum())];
    c.playerTeam_ = team;
    c.flag_ = 2;
    c.updateType_ = SEE;
    c.absPosition_ = p;
    c.relPosition_ = RelPosition(relDist, 0);
    return c;
  }

  void seenBall(AbsPosition p, char flag, RelVelocity changes = RelVelocity(0, 0)) {
    BallModel& b = temp.ballModel_;
    b.flag_ = flag;
    b.updateType_ = SEE;
    b.absPosition_ = p;
    b.relPosition_ = p.absToRel(AbsPosition(), 0);
    b.relVelocity_ = changes;
  }

  PlayerModel& opponent(int no) { return worldModel.opponentPlayersModel_[no]; }
};

// ---------------------------------------------------------------------------
// Players seen without a number

struct RecognitionCase {
  float seenAt;  // metres from opponent 5, confirmed two cycles ago
  bool matched;
};

TEST_F(SeeMerge, UnnamedOpponentJoinsARecentRecordWithinItsReach) {
  // Two cycles at 1.2 m a cycle and 2 m to spare: 4.4 m, itself too far.
  const float edge = 2 * 1.2f + 2.0f;
  const RecognitionCase cases[] = {
      {4.0f, true}, {5.0f, false}, {8.0f, false}, {edge, false}, {4.39f, true}};
  for (const RecognitionCase& c : cases) {
    SetUp();
    temp = TemporaryWorldModel();
    opponent(5).confidence_ = NOW - 2;
    opponent(5).absPosition_ = at(10, 0);
    opponent(3).confidence_ = NOW - 20;  // the slot a newcomer takes
    seenUnknown(OPPONENT_TEAM, at(10, c.seenAt), 10);
    worldModel.update(&temp);
    PlayerModel& into = opponent(c.matched ? 5 : 3);
    EXPECT_EQ(into.confidence_, NOW) << c.seenAt;
    EXPECT_FLOAT_EQ(into.absPosition_.y, c.seenAt);
    EXPECT_EQ(into.updateType_, UNKNOWN_RECOGNITION);
    EXPECT_EQ(opponent(c.matched ? 3 : 5).confidence_, c.matched ? NOW - 20 : NOW - 2);
  }
  // Number 1 of either team is matched like any other.
  for (PlayerTeam team : {TEAMMATE_TEAM, OPPONENT_TEAM}) {
    SCOPED_TRACE(team);
    SetUp();
    temp = TemporaryWorldModel();
    PlayerModel& one = team == TEAMMATE_TEAM ? worldModel.teammatePlayersModel_[1] : opponent(1);
    one.confidence_ = NOW - 2;
    one.absPosition_ = at(-40, 0);
    worldModel.teammatePlayersModel_[10].confidence_ = NOW - 20;  // a newcomer's slot
    opponent(3).confidence_ = NOW - 20;
    seenUnknown(team, at(-40, 1), 10);
    worldModel.update(&temp);
    EXPECT_EQ(one.confidence_, NOW);
    EXPECT_FLOAT_EQ(one.absPosition_.y, 1);
  }
}

// In the first cycles of a game a record still at its start stamp would
// look recent; only the numbers 1 to 11 of either team are matched, so an
// unnamed player at the centre spot then is someone new.
TEST_F(SeeMerge, EarlyInTheGameOnlyNumberedRecordsAreMatched) {
  const short early = 3;
  for (PlayerTeam team : {TEAMMATE_TEAM, OPPONENT_TEAM}) {
    SCOPED_TRACE(team);
    SetUp();
    temp = TemporaryWorldModel();
    situation.serverTime_ = early;
    for (int no = 1; no < MAX_TEAM_AGENTS; no++) {
      worldModel.teammatePlayersModel_[no].confidence_ = early;
      opponent(no).confidence_ = early;
    }
    PlayerModel& slot = team == TEAMMATE_TEAM ? worldModel.teammatePlayersModel_[10] : opponent(3);
    slot.confidence_ = early - 20;
    seenUnknown(team, at(0.5f, 0), 10);
    worldModel.update(&temp);
    EXPECT_EQ(slot.confidence_, early);
    EXPECT_FLOAT_EQ(slot.absPosition_.x, 0.5f);
  }
}

TEST_F(SeeMerge, DisplacementVelocityOnlyForARecordConfirmedLastCycle) {
  worldModel.setSystemNoise(at(0.1f, 0));
  opponent(5).confidence_ = NOW - 1;
  opponent(5).absPosition_ = at(2, 0);
  // A slot whose last holder was confirmed last cycle far away.
  opponent(9).confidence_ = NOW - 1;
  opponent(9).absPosition_ = at(-30, 20);
  opponent(9).absVelocity_ = AbsVelocity(1, 1);
  // Confirmed two cycles ago: his displacement spans two cycles, so his
  // velocity is left as it was.
  opponent(6).confidence_ = NOW - 2;
  opponent(6).absPosition_ = at(-10, 0);
  opponent(6).absVelocity_ = AbsVelocity(0.5, 0.5);
  opponent(6).flag_ = 2;
  seenUnknown(OPPONENT_TEAM, at(-10.5f, 0), 2);
  seenUnknown(OPPONENT_TEAM, at(2.6f, 0), 2.6f);
  seenUnknown(UNKNOWN_TEAM, at(0, 2.5f), 2.5f);  // no one known nearby
  worldModel.update(&temp);

  EXPECT_NEAR(opponent(5).absVelocity_.x, (2.6 - 2 - 0.1) * 0.4, 1e-5);
  EXPECT_NEAR(opponent(5).absVelocity_.y, 0, 1e-6);
  EXPECT_EQ(opponent(5).flag_, 3);
  EXPECT_EQ(opponent(9).confidence_, NOW);
  EXPECT_FLOAT_EQ(opponent(9).absPosition_.y, 2.5f);
  EXPECT_EQ(opponent(9).absVelocity_, AbsVelocity());
  EXPECT_EQ(opponent(6).confidence_, NOW);
  EXPECT_FLOAT_EQ(opponent(6).absPosition_.x, -10.5f);
  EXPECT_EQ(opponent(6).absVelocity_, AbsVelocity(0.5, 0.5));
  EXPECT_EQ(opponent(6).flag_, 2);
}

TEST_F(SeeMerge, AnUnnamedPlayerMovingFasterThanAWalkFacesWhereHeRuns) {
  // Confirmed last cycle at (2, 0) facing 30; his step times the decay 0.4
  // is his speed, and only above 0.15 a cycle does it turn his body. A step
  // of 0.375 m is 0.15 exactly.
  struct Case {
    float stepY;
    float body;
  };
  const Case cases[] = {{0.5f, 90}, {-0.5f, -90}, {0.375f, 30}, {-0.375f, 30}, {0.25f, 30}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stepY);
    SetUp();
    temp = TemporaryWorldModel();
    worldModel.setSystemNoise(at(0, 0));
    opponent(5).confidence_ = NOW - 1;
    opponent(5).absPosition_ = at(2, 0);
    opponent(5).bodyDir_ = 30;
    seenUnknown(OPPONENT_TEAM, at(2, c.stepY), 2);
    worldModel.update(&temp);
    ASSERT_EQ(opponent(5).confidence_, NOW);
    EXPECT_NEAR(opponent(5).absVelocity_.y, c.stepY * 0.4, 1e-6);
    EXPECT_FLOAT_EQ(opponent(5).bodyDir_, c.body);
  }
}

TEST_F(SeeMerge, UnnamedPlayerOfNoKnownTeamFarFromAKnownOneIsSomeoneNew) {
  // Opponent 5, confirmed two cycles ago, can have run 2.4 m: matched within
  // 4.4, never farther. Seen beyond 3 m, a player of no known team that is
  // not matched is taken for a new one only beyond 2.4 + 10 of him; within 3
  // m the see is right whatever the distance.
  struct Case {
    float fromHim, relDist;
    bool placed;
  };
  const Case cases[] = {{12, 10, false}, {6, 10, false}, {13, 10, true}, {6, 2.5f, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.fromHim) + " m from him, " + std::to_string(c.relDist) +
                 " m from me");
    SetUp();
    temp = TemporaryWorldModel();
    opponent(5).confidence_ = NOW - 2;
    opponent(5).absPosition_ = at(10, 0);
    opponent(3).confidence_ = NOW - 20;  // the slot a newcomer takes
    seenUnknown(UNKNOWN_TEAM, at(10, c.fromHim), c.relDist);
    worldModel.update(&temp);
    EXPECT_EQ(opponent(3).confidence_, c.placed ? NOW : NOW - 20);
    EXPECT_EQ(opponent(5).confidence_, NOW - 2);
    if (c.placed) {
      EXPECT_FLOAT_EQ(opponent(3).absPosition_.y, c.fromHim);
    }
  }
}

TEST_F(SeeMerge, CleanUpForgetsUnconfirmedPlayersCloseBy) {
  worldModel.teammatePlayersModel_[4].confidence_ = NOW - 1;
  worldModel.teammatePlayersModel_[4].relPosition_ = RelPosition(2.5f, 90);
  worldModel.teammatePlayersModel_[6].confidence_ = NOW - 1;
  worldModel.teammatePlayersModel_[6].relPosition_ = RelPosition(3.5f, 90);
  opponent(2).confidence_ = NOW - 3;
  opponent(2).relPosition_ = RelPosition(1, 0);
  // Number 1 of either team is looked at as well.
  worldModel.teammatePlayersModel_[1].confidence_ = NOW - 1;
  worldModel.teammatePlayersModel_[1].relPosition_ = RelPosition(2, 0);
  opponent(1).confidence_ = NOW - 2;
  opponent(1).relPosition_ = RelPosition(2, 180);
  // Only nearer than the visible distance (3 m): one exactly at it stays.
  opponent(3).confidence_ = NOW - 1;
  opponent(3).relPosition_ = RelPosition(3, 45);
  // The see holds a far teammate without a number; he takes a long-lost slot.
  worldModel.teammatePlayersModel_[10].confidence_ = NOW - 20;
  seenUnknown(TEAMMATE_TEAM, at(40, 30), 50);
  worldModel.update(&temp);
  EXPECT_EQ(worldModel.teammatePlayersModel_[10].confidence_, NOW);
  EXPECT_EQ(worldModel.teammatePlayersModel_[4].confidence_, MIN_INFINITY);
  EXPECT_EQ(worldModel.teammatePlayersModel_[6].confidence_, NOW - 1);
  EXPECT_EQ(opponent(2).confidence_, MIN_INFINITY);
  EXPECT_EQ(worldModel.teammatePlayersModel_[1].confidence_, MIN_INFINITY);
  EXPECT_EQ(opponent(1).confidence_, MIN_INFINITY);
  EXPECT_EQ(opponent(3).confidence_, NOW - 1);

  // A see without unnamed players cleans nothing up.
  SetUp();
  temp = TemporaryWorldModel();
  worldModel.teammatePlayersModel_[4].confidence_ = NOW - 1;
  worldModel.teammatePlayersModel_[4].relPosition_ = RelPosition(2.5f, 90);
  ASSERT_EQ(temp.getUnknownPlayersNum(), -1);
  worldModel.update(&temp);
  EXPECT_EQ(worldModel.teammatePlayersModel_[4].confidence_, NOW - 1);

  // A see left over from the previous cycle spares what that cycle confirmed.
  SetUp();
  leftOverSee();
  worldModel.teammatePlayersModel_[4].confidence_ = NOW - 1;
  worldModel.teammatePlayersModel_[4].relPosition_ = RelPosition(2.5f, 90);
  worldModel.update(&temp);
  EXPECT_EQ(worldModel.teammatePlayersModel_[4].confidence_, NOW - 1);
}

TEST_F(SeeMerge, NamedPlayersNeedADistanceToBeMerged) {
  PlayerModel& seen = temp.teammatePlayersModel_[3];
  seen.flag_ = 1;
  seen.absPosition_ = at(5, 5);
  worldModel.teammatePlayersModel_[3].confidence_ = NOW - 4;
  PlayerModel& opp = temp.opponentPlayersModel_[8];
  opp.flag_ = 3;
  opp.updateType_ = SEE;
  opp.absPosition_ = at(6, 0);
  opp.relPosition_ = RelPosition(6, 0);
  opp.relVelocity_ = RelVelocity(0.3f, 0);  // moving away along our view
  opp.bodyDir_ = 10;
  opp.tackle_ = true;
  worldModel.setMyHeadDir(20);
  worldModel.update(&temp);

  EXPECT_EQ(worldModel.teammatePlayersModel_[3].confidence_, NOW - 4);
  EXPECT_EQ(opponent(8).confidence_, NOW);
  EXPECT_EQ(opponent(8).velConfidence_, NOW);
  EXPECT_FLOAT_EQ(opponent(8).bodyDir_, 30);
  EXPECT_EQ(opponent(8).getTimeTackle(), NOW);
  EXPECT_NEAR(opponent(8).absVelocity_.getMagnitude(), 0.3, 1e-5);
  EXPECT_NEAR(opponent(8).absVelocity_.angle(), 20, 1e-3);
}

// The changes of a see give the velocity in the head's frame: a direction
// change sweeps across the line of sight, a distance change along it.
TEST_F(SeeMerge, NamedPlayersVelocityFromTheSeenChanges) {
  struct Case {
    const char* what;
    RelPosition rel;
    RelVelocity changes;  // distance change, direction change in degrees
    float vx, vy;
  };
  // 0.1 rad at 10 m: 1 m a cycle across the line of sight.
  const float sweep = static_cast<float>(0.1 * 180 / M_PI);
  const Case cases[] = {
      {"on the left, direction falling: moving ahead", RelPosition(10, 90), RelVelocity(0, -sweep),
       1, 0},
      {"on the right, direction rising: moving ahead", RelPosition(10, -90), RelVelocity(0, sweep),
       1, 0},
      {"on the left, moving away", RelPosition(10, 90), RelVelocity(0.5f, 0), 0, 0.5f},
  };
  for (const Case& c : cases) {
    SetUp();
    temp = TemporaryWorldModel();
    PlayerModel& seen = temp.opponentPlayersModel_[8];
    seen.flag_ = 3;
    seen.updateType_ = SEE;
    seen.relPosition_ = c.rel;
    seen.absPosition_ = c.rel.relToAbs(AbsPosition(), 0);
    seen.relVelocity_ = c.changes;
    worldModel.update(&temp);
    EXPECT_NEAR(opponent(8).absVelocity_.x, c.vx, 1e-4) << c.what;
    EXPECT_NEAR(opponent(8).absVelocity_.y, c.vy, 1e-4) << c.what;
  }
}

TEST_F(SeeMerge, ATackleIsTimedFromItsFirstSighting) {
  // A tackle seen again within 9 cycles of its timing is the same tackle.
  struct Case {
    int before;  // the record's tackle time
    bool tackling;
    int after;
  };
  const Case cases[] = {{TIME_TACKLE_NONE, true, NOW}, {NOW - 3, true, NOW - 3},
                        {NOW - 9, true, NOW - 9},      {NOW - 10, true, NOW},
                        {NOW - 3, false, TIME_TACKLE_NONE}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.before) + (c.tackling ? " tackling" : " not tackling"));
    SetUp();
    temp = TemporaryWorldModel();
    opponent(8).timeTackle_ = c.before;
    PlayerModel& seen = temp.opponentPlayersModel_[8];
    seen.flag_ = 2;
    seen.updateType_ = SEE;
    seen.absPosition_ = at(6, 0);
    seen.relPosition_ = RelPosition(6, 0);
    seen.tackle_ = c.tackling;
    worldModel.update(&temp);
    EXPECT_EQ(opponent(8).getTimeTackle(), c.after);
  }
}

// ---------------------------------------------------------------------------
// Stops and set plays

TEST_F(SeeMerge, StopForgetsTheClearedRecordsAndKeepsOurDirections) {
  situation.setPlayMode(PM_MY_GOALIE_CATCH_BALL);
  worldModel.setMyHeadDir(40);
  worldModel.setMyBodyDir(25);
  opponent(4).absPosition_ = at(20, 10);
  PlayerModel& seen = temp.opponentPlayersModel_[6];
  seen.flag_ = 2;
  seen.absPosition_ = at(-3, 4);
  worldModel.update(&temp);

  EXPECT_EQ(opponent(4).absPosition_, AbsPosition());
  EXPECT_EQ(opponent(4).confidence_, MIN_INFINITY);
  EXPECT_EQ(worldModel.teammatePlayersModel_[2].confidence_, MIN_INFINITY);
  // Number 1 too, on both sides.
  EXPECT_EQ(worldModel.teammatePlayersModel_[1].confidence_, MIN_INFINITY);
  EXPECT_EQ(opponent(1).confidence_, MIN_INFINITY);
  EXPECT_EQ(opponent(6).confidence_, NOW);
  EXPECT_FLOAT_EQ(opponent(6).absPosition_.x, -3);
  EXPECT_FLOAT_EQ(worldModel.getMyHeadDir(), 40);
  EXPECT_FLOAT_EQ(worldModel.getMyBodyDir(), 25);
}

TEST_F(SeeMerge, SetPlayStopsTheBallEvenUnseen) {
  situation.setPlayMode(PM_THEIR_KICK_IN);
  worldModel.ballModel_.absVelocity_ = AbsVelocity(1.5, 0.5);
  worldModel.ballModel_.confidence_ = NOW - 6;
  worldModel.update(&temp);
  EXPECT_EQ(worldModel.ballModel_.absVelocity_, AbsVelocity());
  EXPECT_EQ(worldModel.ballModel_.velConfidence_, NOW);
  EXPECT_EQ(worldModel.ballModel_.confidence_, NOW - 6);
}

// ---------------------------------------------------------------------------
// Ball

// In play too a see without the ball leaves it as old as it was. Any sight
// of it (only its direction, detail 1) stamps it; its distance too stamps
// when it was seen, its changes too its velocity.
TEST_F(SeeMerge, OnlyASeeThatShowsTheBallStampsIt) {
  for (char flag : {0, 1, 2, 3}) {
    SCOPED_TRACE(int(flag));
    SetUp();
    worldModel.ballModel_.confidence_ = NOW - 6;
    worldModel.ballModel_.velConfidence_ = NOW - 6;
    worldModel.ballModel_.timeInfoChangeUsingSee_ = NOW - 6;
    temp = TemporaryWorldModel();
    if (flag) seenBall(at(10, 0), flag);
    worldModel.update(&temp);
    EXPECT_EQ(worldModel.ballModel_.confidence_, flag ? NOW : NOW - 6);
    EXPECT_EQ(worldModel.ballModel_.timeInfoChangeUsingSee_, flag > 1 ? NOW : NOW - 6);
    EXPECT_EQ(worldModel.ballModel_.velConfidence_, flag > 2 ? NOW : NOW - 6);
  }
}

TEST_F(SeeMerge, BallThatBumpedIntoUsIsTakenWhereSeenAndBouncesBack) {
  worldModel.ballModel_.absPosition_ = at(0.3f, 0);
  worldModel.ballModel_.absVelocity_ = AbsVelocity(1.0, -0.5);
  seenBall(at(0, 0.4f), 2);
  worldModel.update(&temp);
  EXPECT_TRUE(situation.isCollision);
  EXPECT_FLOAT_EQ(worldModel.ballModel_.absPosition_.y, 0.4f);
  EXPECT_NEAR(worldModel.ballModel_.absVelocity_.x, -0.1, 1e-6);
  EXPECT_NEAR(worldModel.ballModel_.absVelocity_.y, 0.05, 1e-6);

  // Seen with its changes the see itself tells how it moves: no bump.
  SetUp();
  temp = TemporaryWorldModel();
  worldModel.ballModel_.absPosition_ = at(0.3f, 0);
  seenBall(at(0, 0.4f), 3);
  worldModel.update(&temp);
  EXPECT_FALSE(situation.isCollision);
}

TEST_F(SeeMerge, FarBallSeenMovingOnItsWayBlendsItsPosition) {
  // Believed at (10, 0) rolling at (1, 0), seen at (10.3, 0): the two are
  // averaged to 10.15 only when the see's velocity differs from the belief
  // by at least 0.1 + 0.06 * 1 = 0.16 and points within 20 degrees of it,
  // the believed velocity is younger than 3 cycles and the ball was believed
  // beyond 3 m.
  struct Case {
    const char* what;
    RelVelocity seen;
    int velAge;
    float believedDist;
    float x;
  };
  const Case cases[] = {
      {"0.2 faster", RelVelocity(1.2f, 0), 0, 10, 10.15f},
      {"0.13 faster: within the noise", RelVelocity(1.13f, 0), 0, 10, 10.3f},
      {"0.165 faster: just beyond the noise", RelVelocity(1.165f, 0), 0, 10, 10.15f},
      {"0.155 faster: just within the noise", RelVelocity(1.155f, 0), 0, 10, 10.3f},
      {"15 degrees off", RelVelocity(1.2f, 15), 0, 10, 10.15f},
      {"25 degrees off", RelVelocity(1.2f, 25), 0, 10, 10.3f},
      {"believed velocity 3 cycles old", RelVelocity(1.2f, 0), -3, 10, 10.3f},
      {"believed velocity 2 cycles old", RelVelocity(1.2f, 0), -2, 10, 10.15f},
      {"believed within 3 m", RelVelocity(1.2f, 0), 0, 2.9f, 10.3f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    temp = TemporaryWorldModel();
    BallModel& ball = worldModel.ballModel_;
    ball.absPosition_ = at(10, 0);
    ball.relPosition_ = RelPosition(c.believedDist, 0);
    ball.absVelocity_ = AbsVelocity(1, 0);
    ball.velConfidence_ = NOW + c.velAge;
    seenBall(at(10.3f, 0), 2);
    temp.ballModel_.absVelocity_ = c.seen.polarToCartesian();
    worldModel.update(&temp);
    EXPECT_NEAR(ball.absPosition_.x, c.x, 1e-4);
    EXPECT_NEAR(ball.absPosition_.y, 0, 1e-6);
  }
}

TEST_F(SeeMerge, FarBallSeenOnItsRingBlendsUpTo2Point8MetresAway) {
  // Believed and seen mirrored about the x axis of the player: both at the
  // same distance from him, so only their gap decides. At 2.8 m they are
  // averaged to x = 0; at 2.9 m the see alone counts. Either wing.
  struct Case {
    float halfGap;
    float y;
    float x;
  };
  const Case cases[] = {{1.4f, 10, 0}, {1.45f, 10, 1.45f}, {1.4f, -10, 0}, {1.45f, -10, 1.45f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "gap " << 2 * c.halfGap << " y " << c.y);
    SetUp();
    temp = TemporaryWorldModel();
    BallModel& ball = worldModel.ballModel_;
    ball.absPosition_ = at(-c.halfGap, c.y);
    ball.relPosition_ = RelPosition(10, 0);
    ball.absVelocity_ = AbsVelocity(1, 0);
    ball.velConfidence_ = NOW;
    seenBall(at(c.halfGap, c.y), 2);
    temp.ballModel_.absVelocity_ = AbsVelocity(1.2, 0);
    worldModel.update(&temp);
    EXPECT_NEAR(ball.absPosition_.x, c.x, 1e-5);
    EXPECT_NEAR(ball.absPosition_.y, c.y, 1e-5);
  }
}

struct BoxCase {
  RelVelocity predictedRel;  // the dead-reckoned relative velocity
  bool inside;
};

TEST_F(SeeMerge, BallVelocityBlendsThePredictionOnlyInsideTheQuantisationBox) {
  // At 2 m a distance change of 0.2 allows about 0.17..0.23 m per cycle.
  const BoxCase cases[] = {{RelVelocity(0.21f, 0.2f), true},
                           {RelVelocity(0.3f, 0), false},
                           {RelVelocity(0.21f, 5), false}};
  for (const BoxCase& c : cases) {
    SetUp();
    temp = TemporaryWorldModel();
    BallModel& ball = worldModel.ballModel_;
    ball.absPosition_ = at(2, 0);
    ball.absVelocity_ = AbsVelocity(0.24, 0);
    ball.relVelocity_ = c.predictedRel;
    seenBall(at(2, 0), 3, RelVelocity(0.2f, 0));
    worldModel.update(&temp);
    EXPECT_NEAR(ball.absVelocity_.x, c.inside ? 0.22 : 0.2, 1e-5) << c.predictedRel.dist;
    EXPECT_EQ(ball.velConfidence_, NOW);
  }
}

// The displacement is taken from where the ball was, moved by this see's
// correction of our own position.
TEST_F(SeeMerge, NearBallWithoutChangesTakesItsDisplacement) {
  struct Case {
    float noiseX, noiseY;
    double vx, vy;
  } cases[] = {{0, 0, 0.12 * 0.94, 0}, {0.05f, -0.02f, 0.07 * 0.94, 0.02 * 0.94}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.noiseX);
    SetUp();
    temp = TemporaryWorldModel();
    worldModel.setSystemNoise(at(c.noiseX, c.noiseY));
    BallModel& ball = worldModel.ballModel_;
    ball.prevAbsPosition_ = at(1, 1);
    ball.absPosition_ = at(1.1f, 1);  // after the dead reckoning
    ball.absVelocity_ = AbsVelocity(0.1, 0);
    seenBall(at(1.12f, 1), 2);
    worldModel.update(&temp);
    EXPECT_FLOAT_EQ(ball.absPosition_.x, 1.12f);
    EXPECT_NEAR(ball.absVelocity_.x, c.vx, 1e-5);
    EXPECT_NEAR(ball.absVelocity_.y, c.vy, 1e-5);
    EXPECT_EQ(ball.velConfidence_, NOW);
  }
}

TEST_F(SeeMerge, FastNearBallDisplacementBlendsAndOutOfPlayStops) {
  // A displacement of 0.3 gives 0.282, above 0.15: averaged with the believed
  // 0.25 (0.032 apart) to 0.266. Out of play the ball is taken as lying still.
  struct Case {
    PlayMode mode;
    float vx;
  };
  for (const Case& c : {Case{PM_PLAY_ON, 0.266f}, Case{PM_HALF_TIME, 0}}) {
    SCOPED_TRACE(c.mode);
    SetUp();
    temp = TemporaryWorldModel();
    situation.setPlayMode(c.mode);
    BallModel& ball = worldModel.ballModel_;
    ball.prevAbsPosition_ = at(1, 1);
    ball.absPosition_ = at(1.25f, 1);
    ball.absVelocity_ = AbsVelocity(0.25, 0);
    seenBall(at(1.3f, 1), 2);
    worldModel.update(&temp);
    EXPECT_FLOAT_EQ(ball.absPosition_.x, 1.3f);
    EXPECT_NEAR(ball.absVelocity_.x, c.vx, 1e-5);
    EXPECT_NEAR(ball.absVelocity_.y, 0, 1e-6);
    EXPECT_EQ(ball.velConfidence_, NOW);
  }
}

// A near ball's displacement velocity is averaged with the belief only when
// faster than 0.15 a cycle: a step whose decayed float value is 0.15 exactly
// is taken as it is, the next float step up is averaged with the believed
// 0.25 (0.1 apart, within the 0.12 that blends).
TEST_F(SeeMerge, NearBallDisplacementOfExactlyTheBlendSpeedIsNotAveraged) {
  ASSERT_FLOAT_EQ(configurationData.ballDecay, 0.94f);
  float step = 0.15f / 0.94f;
  for (int k = 0; k < 8 && static_cast<float>(static_cast<double>(step) * 0.94f) > 0.15f; k++)
    step = std::nextafter(step, 0.0f);
  for (int k = 0; k < 8 && static_cast<float>(static_cast<double>(step) * 0.94f) < 0.15f; k++)
    step = std::nextafter(step, 1.0f);
  ASSERT_EQ(static_cast<float>(static_cast<double>(step) * 0.94f), 0.15f);
  struct Case {
    float step;
    double vx;
  };
  const float above = std::nextafter(step, 1.0f);
  const Case cases[] = {{step, 0.15}, {above, (above * 0.94 + 0.25) / 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.step);
    SetUp();
    temp = TemporaryWorldModel();
    worldModel.setSystemNoise(at(0, 0));
    BallModel& ball = worldModel.ballModel_;
    ball.prevAbsPosition_ = at(0, 1);
    ball.absPosition_ = at(c.step, 1);
    ball.absVelocity_ = AbsVelocity(0.25, 0);
    seenBall(at(c.step, 1), 2);
    worldModel.update(&temp);
    EXPECT_NEAR(ball.absVelocity_.x, c.vx, 1e-6);
    EXPECT_NEAR(ball.absVelocity_.y, 0, 1e-6);
  }
}

// A ball felt behind the player without changes: the server reports it up
// to 3 m inclusive, and a ball 2.86 to 3 m away at the quantised 3. Within
// that its displacement gives the velocity; beyond it the velocity stays.
TEST_F(SeeMerge, BallFeltBehindUpToThreeMetresTakesItsDisplacement) {
  struct Case {
    float dist;
    bool near;
  } cases[] = {{2.9f, true}, {3.0f, true}, {3.1f, false}};
  for (const Case& c : cases) {
    SetUp();
    temp = TemporaryWorldModel();
    BallModel& ball = worldModel.ballModel_;
    ball.prevAbsPosition_ = at(-c.dist + 0.2f, 0);
    ball.absPosition_ = at(-c.dist, 0);
    ball.absVelocity_ = AbsVelocity(0.5, 0);  // the prediction, wrong since a kick
    seenBall(at(-c.dist, 0), 2);
    worldModel.update(&temp);
    EXPECT_NEAR(ball.absVelocity_.x, c.near ? -0.2 * 0.94 : 0.5, 1e-4) << c.dist;
  }
}

// A far ball seen without changes keeps its believed velocity, now seen
// from where the head looks; a see without the ball leaves it all as it was.
TEST_F(SeeMerge, FarBallWithoutChangesKeepsItsVelocityFromTheHeadNow) {
  struct Case {
    const char* what;
    char flag;
    RelVelocity rel;
  };
  const Case cases[] = {
      {"seen 20 m away without changes", 2, RelVelocity(1, -90)},
      {"not in the see", 0, RelVelocity(0.5f, 10)},
  };
  for (const Case& c : cases) {
    SetUp();
    temp = TemporaryWorldModel();
    worldModel.setMyHeadDir(90);
    BallModel& ball = worldModel.ballModel_;
    ball.absPosition_ = at(20, 0);
    ball.absVelocity_ = AbsVelocity(1, 0);
    ball.relVelocity_ = RelVelocity(0.5f, 10);  // from an older look
    ball.confidence_ = NOW - 6;
    ball.velConfidence_ = NOW - 6;
    if (c.flag > 0) seenBall(at(20, 0), c.flag);
    worldModel.update(&temp);
    EXPECT_NEAR(ball.absVelocity_.x, 1, 1e-5) << c.what;
    EXPECT_NEAR(ball.relVelocity_.dist, c.rel.dist, 1e-4) << c.what;
    EXPECT_NEAR(ball.relVelocity_.dir, c.rel.dir, 1e-3) << c.what;
  }
}

}  // namespace
