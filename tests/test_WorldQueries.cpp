#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "ConfigurationData.h"
#include "Formations.h"
#include "Situation.h"
#include "TestSupport.h"
#include "WorldModel.h"

namespace {

const int NOW = 200;

AbsPosition at(float x, float y) { return AbsPosition(AbsCoordinates(x, y)); }

class WorldQueries : public ::testing::Test {
 protected:
  void SetUp() override {
    resetGlobalModels();
    ASSERT_EQ(formations.initialize(sourcePath("formations.conf").c_str(), FT_4222_OFFENSIVE, 7),
              1);
    situation.serverTime_ = NOW;
    situation.setPlayMode(PM_PLAY_ON);
    worldModel.setMyUniformNO(7);
    worldModel.setOurGoalieNO(1);
    worldModel.setTheirGoalieNO(1);
    // Nobody known until a test places him.
    for (int no = 1; no < MAX_TEAM_AGENTS; no++) {
      worldModel.teammatePlayersModel_[no].confidence_ = MIN_INFINITY;
      worldModel.opponentPlayersModel_[no].confidence_ = MIN_INFINITY;
    }
    worldModel.ballModel_.confidence_ = NOW;
  }

  void place(ObjectTypes type, int no, AbsPosition p, char flag = 3, short age = 0) {
    PlayerModel& r = type == TEAMMATE ? worldModel.teammatePlayersModel_[no]
                                      : worldModel.opponentPlayersModel_[no];
    r.absPosition_ = p;
    r.flag_ = flag;
    r.confidence_ = NOW + age;
  }

  void ballAt(float x, float y) { worldModel.ballModel_.absPosition_ = at(x, y); }
};

// ---------------------------------------------------------------------------
// Ball contact

struct KickCase {
  ObjectTypes type;
  char NO;
  float dist;
  bool kickable;
};

TEST_F(WorldQueries, KickableAreaAndItsMarginForOthers) {
  // kickableArea 1.085; others are given 0.1 more.
  const KickCase cases[] = {
      {TEAMMATE, 3, 1.15f, true}, {TEAMMATE, 3, 1.19f, false}, {OPPONENT, 4, 1.18f, true},
      {SELF, 0, 1.15f, false},    {SELF, 0, 1.08f, true},      {TEAMMATE, 7, 1.09f, false},
      {UNKNOWN, 2, 1.08f, true},  {UNKNOWN, 2, 1.09f, false},  {BALL, 0, 0.0f, false}};
  for (const KickCase& c : cases) {
    ballAt(10, 10);
    AbsPosition p = at(10 + c.dist, 10);
    if (c.type == SELF)
      worldModel.setMyAbsPosition(p.x, p.y);
    else
      worldModel.setObjectsAbsPosition(c.type, c.NO, p);
    EXPECT_EQ(worldModel.isBallKickable(c.type, c.NO), c.kickable)
        << c.type << " " << int(c.NO) << " at " << c.dist;
  }
}

TEST_F(WorldQueries, NextCycleKickableUsesTheCoastedBall) {
  // The ball moves 1 m, to x = 1; our own area is 1.085 - 0.08 = 1.005.
  worldModel.ballModel_.absPosition_ = at(0, 0);
  worldModel.ballModel_.absVelocity_ = AbsVelocity(1, 0);
  worldModel.setMyAbsPosition(2.01, 0);
  place(OPPONENT, 5, at(2.05f, 0));
  EXPECT_FALSE(worldModel.willBeBallKickable(SELF, 0));
  EXPECT_FALSE(worldModel.willBeBallKickable(BALL, 0));
  EXPECT_TRUE(worldModel.willBeBallKickable(OPPONENT, 5));
  worldModel.setMyAbsPosition(2.0, 0);
  EXPECT_TRUE(worldModel.willBeBallKickable(BALL, 0));
  EXPECT_TRUE(worldModel.willBeBallKickable(TEAMMATE, 7));
}

TEST_F(WorldQueries, CatchableOnlyInsideTheRightPenaltyArea) {
  worldModel.setOurGoalieNO(7);
  worldModel.setMyAbsPosition(-50, 0);
  ballAt(-48.5f, 1);
  EXPECT_TRUE(worldModel.isBallCatchable(SELF));
  EXPECT_TRUE(worldModel.isBallCatchable(TEAMMATE));
  EXPECT_FALSE(worldModel.isBallCatchable(OPPONENT));
  ballAt(-47, 0);  // 3 m away
  EXPECT_FALSE(worldModel.isBallCatchable(SELF));
  place(OPPONENT, 1, at(48, 0));
  ballAt(49, 1);
  EXPECT_TRUE(worldModel.isBallCatchable(OPPONENT));
  EXPECT_FALSE(worldModel.isBallCatchable(BALL));
}

TEST_F(WorldQueries, TackleSuccessInTheBodyFrame) {
  const double ahead = 1 - std::pow(0.95, 6);
  EXPECT_NEAR(worldModel.tackleSuccess(at(1.9f, 0), at(0, 0), 0), ahead, 1e-5);
  // Turned to face +y, the same ball straight ahead.
  EXPECT_NEAR(worldModel.tackleSuccess(at(5, 6.9f), at(5, 5), 90), ahead, 1e-4);
  EXPECT_NEAR(worldModel.tackleSuccess(at(-0.6f, 0), at(0, 0), 0), 1 - std::pow(1.2, 6), 1e-4);
  EXPECT_NEAR(worldModel.tackleSuccess(at(0, 1), at(0, 0), 0), 0, 1e-6);
  ballAt(1, 0);
  place(OPPONENT, 9, at(0, 0));
  worldModel.setPlayerBodyDir(OPPONENT, 9, 180);
  EXPECT_NEAR(worldModel.tackleSuccess(OPPONENT, 9), 1 - std::pow(2.0, 6), 1e-4);
}

TEST_F(WorldQueries, BallLostAfterFiveCycles) {
  worldModel.ballModel_.confidence_ = NOW - 5;
  EXPECT_FALSE(worldModel.isBallLost());
  worldModel.ballModel_.confidence_ = NOW - 6;
  EXPECT_TRUE(worldModel.isBallLost());
}

// ---------------------------------------------------------------------------
// Nearest players and free slots

TEST_F(WorldQueries, NearestPlayerSkipsGoalieOwnNumberOldAndNamed) {
  place(TEAMMATE, 1, at(1, 0));    // our goalkeeper
  place(TEAMMATE, 7, at(0, 0));    // our own entry
  place(TEAMMATE, 4, at(2, 0), 3, -6);
  place(TEAMMATE, 5, at(3, 0));
  place(TEAMMATE, 6, at(-3, 0));   // as near as 5: the first one wins
  float d = -1;
  EXPECT_EQ(worldModel.getNearestObjectInSetToPoint(TEAMMATE_TEAM, at(0, 0), d, false, -5, 0), 5);
  EXPECT_FLOAT_EQ(d, 3);
  EXPECT_EQ(worldModel.getNearestObjectInSetToPoint(TEAMMATE_TEAM, at(0, 0), d, true, -5, 0), 1);
  EXPECT_EQ(worldModel.getNearestObjectInSetToPoint(TEAMMATE_TEAM, at(0, 0), d, false, -6, 0), 4);
  EXPECT_EQ(worldModel.getNearestObjectInSetToPoint(TEAMMATE_TEAM, at(0, 0), d, false, -5, 5), 6);
  d = -1;
  EXPECT_EQ(worldModel.getNearestObjectInSetToPoint(UNKNOWN_TEAM, at(0, 0), d, true, -5, 0), 0);
  EXPECT_FLOAT_EQ(d, -1);
  EXPECT_EQ(worldModel.getNearestObjectInSetToPoint(OPPONENT_TEAM, at(0, 0), d, true, -5, 0), 0);
  EXPECT_FLOAT_EQ(d, INFINIT);
}

// The queries that leave their goalkeeper out leave out opponent 1 until a
// see names him, and then only the one named.
TEST_F(WorldQueries, QueriesWithoutTheirGoalkeeperLeaveOutOpponentOneUntilNamed) {
  struct Case {
    const char* what;
    int named;  // 0: no see has named him
    int nearest, lineHolder;
  };
  const Case cases[] = {{"not named: opponent 1 is left out", 0, 5, 3},
                        {"named 1", 1, 5, 3},
                        {"named 5: opponent 1 counts", 5, 1, 1}};
  for (const Case& c : cases) {
    SetUp();
    worldModel.setTheirGoalieNO(static_cast<short>(c.named));
    place(OPPONENT, 1, at(50, 0));
    place(OPPONENT, 5, at(52, 1));
    place(OPPONENT, 3, at(30, 5));
    ballAt(10, 0);
    float d = -1;
    EXPECT_EQ(worldModel.getNearestObjectInSetToPoint(OPPONENT_TEAM, at(49, 0), d, false, -5, 0),
              c.nearest)
        << c.what;
    EXPECT_EQ(worldModel.getNearestObjectInSetToPoint(OPPONENT_TEAM, at(49, 0), d, true, -5, 0), 1)
        << c.what;
    // The offside line: the deepest opponent seen in detail, their keeper
    // left out; 5 comes forward to x 20 first.
    place(OPPONENT, 5, at(20, 1));
    worldModel.createOffsideSegment();
    EXPECT_EQ(situation.getOffsideHolderOppNO(), c.lineHolder) << c.what;
  }
}

TEST_F(WorldQueries, FreeSlotIsTheLongestLostOrOldest) {
  for (int no = 1; no < MAX_TEAM_AGENTS; no++) place(OPPONENT, no, at(0, 0), 2, 0);
  EXPECT_EQ(worldModel.getEmptySpaceForSet(OPPONENT_TEAM), -1);
  place(OPPONENT, 1, at(0, 0), 2, -50);  // their goalkeeper's number is never reused
  place(OPPONENT, 4, at(0, 0), 2, -3);
  place(OPPONENT, 8, at(0, 0), 2, -5);
  place(OPPONENT, 9, at(0, 0), 2, -5);
  EXPECT_EQ(worldModel.getEmptySpaceForSet(OPPONENT_TEAM), 8);
  place(OPPONENT, 10, at(0, 0), 2, -10);
  EXPECT_EQ(worldModel.getEmptySpaceForSet(OPPONENT_TEAM), 10);
  // Seen 10 or more cycles ago a slot is free at once; seen 9 ago it is only
  // the oldest so far.
  place(OPPONENT, 4, at(0, 0), 2, -9);
  EXPECT_EQ(worldModel.getEmptySpaceForSet(OPPONENT_TEAM), 10);
  place(OPPONENT, 4, at(0, 0), 2, -10);
  EXPECT_EQ(worldModel.getEmptySpaceForSet(OPPONENT_TEAM), 4);
  EXPECT_EQ(worldModel.getEmptySpaceForSet(UNKNOWN_TEAM), -1);
  place(TEAMMATE, 3, at(0, 0), 2, -2);
  EXPECT_FLOAT_EQ(worldModel.maxTraveledDist(TEAMMATE_TEAM, 3), 2 * 1.2f);
  EXPECT_FLOAT_EQ(worldModel.maxTraveledDist(UNKNOWN_TEAM, 3), INFINIT);
}

// ---------------------------------------------------------------------------
// Offside lines

TEST_F(WorldQueries, OffsideLineFollowsTheLastOpponentSeenInDetail) {
  place(OPPONENT, 1, at(50, 0));         // their goalkeeper does not count
  place(OPPONENT, 3, at(30, 5));
  place(OPPONENT, 6, at(22, -8));
  place(OPPONENT, 9, at(40, 2), 2);      // seen without detail
  place(OPPONENT, 10, at(45, 2), 3, -6); // too old
  ballAt(10, 0);
  worldModel.createOffsideSegment();
  EXPECT_FLOAT_EQ(situation.offsideSegment_.point1.x, 30);
  EXPECT_EQ(situation.getOffsideHolderOppNO(), 3);
  EXPECT_EQ(situation.offsideUpdateType_, SEE);
  EXPECT_EQ(situation.getOffsideConfidence(), 0);
  EXPECT_FLOAT_EQ(situation.getOffSideX(), 28);

  // The ball beyond every defender pushes the line.
  ballAt(35, 0);
  worldModel.createOffsideSegment();
  EXPECT_FLOAT_EQ(situation.offsideSegment_.point1.x, 35);
}

TEST_F(WorldQueries, OffsideLineWithoutDefendersDecaysAndHearsTeammates) {
  situation.setOffsideSegment(Segment(at(20, 0), at(20, 34)));
  situation.setOffsideConfidence(NOW - 4);
  ballAt(-5, 0);
  worldModel.createOffsideSegment();
  EXPECT_NEAR(situation.offsideSegment_.point1.x, 19.35, 1e-5);
  EXPECT_EQ(situation.getOffsideHolderOppNO(), 0);

  // A heard line 3 m behind pulls it back by 0.6 m.
  situation.setOffsideSegment(Segment(at(20, 0), at(20, 34)));
  situation.setOffsideConfidence(NOW);
  situation.hearOffsideX = 17;
  situation.setFlagHearoffsideX(true);
  worldModel.createOffsideSegment();
  EXPECT_NEAR(situation.offsideSegment_.point1.x, 19.4, 1e-5);

  // One beyond ours replaces it.
  situation.hearOffsideX = 25;
  worldModel.createOffsideSegment();
  EXPECT_FLOAT_EQ(situation.offsideSegment_.point1.x, 25);
  EXPECT_EQ(situation.offsideUpdateType_, HEAR);
}

// Before any line was computed the last one counts as the halfway line with
// no holder. A teammate's line heard there (age 0: stamped a cycle back)
// while every defender and the ball are deep: x = max(-10, -20) lies more
// than 0.7 behind it, so the line stays at 0, and the heard line, not
// beyond it, pulls by 0.2 * |0 - 0| = 0.
TEST_F(WorldQueries, TheFirstLineStartsFromTheHalfwayLineWithoutAHolder) {
  place(OPPONENT, 6, at(-10, 0));
  ballAt(-20, 0);
  situation.setOffsideConfidence(NOW - 1);
  situation.setHearOffsideX(0);
  // A line known only from a teammate names nobody: not offside beyond it.
  worldModel.setMyAbsPosition(5, 0);
  EXPECT_FALSE(worldModel.maybeInOffside());
  worldModel.createOffsideSegment();
  EXPECT_FLOAT_EQ(situation.offsideSegment_.point1.x, 0);
  EXPECT_EQ(situation.getOffsideHolderOppNO(), 0);
}

TEST_F(WorldQueries, OffsideLineTakesADefenderJustBehindIt) {
  // The line stood at 20, confirmed last cycle by opponent 4. A defender
  // seen in detail up to 0.7 m behind it takes it back to himself; one
  // farther behind leaves it where it was.
  struct Case {
    float x;
    float line;
    int holder;
  };
  for (const Case& c : {Case{19.4f, 19.4f, 6}, Case{19.2f, 20, 4}}) {
    SCOPED_TRACE(c.x);
    SetUp();
    situation.setOffsideSegment(Segment(at(20, 0), at(20, 34)));
    situation.setOffsideConfidence(NOW - 1);
    situation.setOffsideHolderOppNO(4);
    place(OPPONENT, 6, at(c.x, 5));
    ballAt(-5, 0);
    worldModel.createOffsideSegment();
    EXPECT_FLOAT_EQ(situation.offsideSegment_.point1.x, c.line);
    EXPECT_EQ(situation.getOffsideHolderOppNO(), c.holder);
  }
}

float sweeperXInNormalFormation() {
  formations.setFormation(FT_4222_NORMAL);
  float x = static_cast<float>(worldModel.getStrategicPosition(3).x);
  formations.setFormation(FT_4222_OFFENSIVE);
  return x;
}

TEST_F(WorldQueries, OurLastLineIsCappedByTheSweepersPlace) {
  ballAt(20, 0);
  float capX = sweeperXInNormalFormation();
  place(TEAMMATE, 2, at(capX - 5, 3));
  place(TEAMMATE, 1, at(-50, 0));  // our goalkeeper does not count
  worldModel.createOffsideSegment();
  EXPECT_FLOAT_EQ(situation.myOffsideSegment_.point1.x, capX - 5);
  EXPECT_EQ(formations.getFormation(), FT_4222_OFFENSIVE);

  place(TEAMMATE, 2, at(capX + 5, 3));
  worldModel.createOffsideSegment();
  EXPECT_FLOAT_EQ(situation.myOffsideSegment_.point1.x, capX);
  // A ball behind everyone sets the line.
  ballAt(-48, 0);
  place(TEAMMATE, 2, at(sweeperXInNormalFormation() - 1, 3));
  worldModel.createOffsideSegment();
  EXPECT_FLOAT_EQ(situation.myOffsideSegment_.point1.x, -48);
}

TEST_F(WorldQueries, MayBeOffsideBeyondTheHolder) {
  place(OPPONENT, 3, at(30, 5));
  ballAt(10, 0);
  worldModel.createOffsideSegment();
  worldModel.setMyAbsPosition(31, 0);
  EXPECT_TRUE(worldModel.maybeInOffside());
  worldModel.setMyAbsPosition(29, 0);
  EXPECT_FALSE(worldModel.isOffside());
  // Someone else deeper now: the line is out of date.
  place(OPPONENT, 5, at(33, 0), 2);
  EXPECT_TRUE(worldModel.maybeInOffside());
  worldModel.setMyAbsPosition(-1, 0);
  EXPECT_FALSE(worldModel.maybeInOffside());
  // An old line is not trusted.
  worldModel.setMyAbsPosition(5, 0);
  situation.setOffsideConfidence(NOW - 3);
  EXPECT_TRUE(worldModel.maybeInOffside());
  // Only a player behind the halfway line is surely onside, not one on it.
  worldModel.setMyAbsPosition(0, 0);
  EXPECT_TRUE(worldModel.maybeInOffside());
}

TEST_F(WorldQueries, TheirSetPlayNearTheirGoalTakesTheBallBackForPositions) {
  // penaltyX is 52.5 - 16.5 = 36: their free kick beyond it, and their goal
  // kick, place us as if the ball lay at 26.
  struct Case {
    PlayMode mode;
    float ballX;
    bool back;
  };
  const Case cases[] = {{PM_THEIR_FREE_KICK, 45, true},
                        {PM_THEIR_FREE_KICK, 30, false},
                        {PM_MY_FREE_KICK, 45, false},
                        {PM_THEIR_GOAL_KICK, 47, true},
                        {PM_PLAY_ON, 45, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.mode) + " at " + std::to_string(c.ballX));
    situation.setPlayMode(c.mode);
    situation.setOffsideSegment(Segment(at(50, 0), at(50, 34)));
    ballAt(c.ballX, 10);
    const float maxX = worldModel.calculateMaxAllowableXPos();
    const AbsPosition asIs = formations.getStrategicPosition(7, at(c.ballX, 10), maxX);
    const AbsPosition back = formations.getStrategicPosition(7, at(26, 10), maxX);
    ASSERT_GT(asIs.dist(back), 1) << "premise: the ball's x moves number 7";
    const AbsPosition expected = c.back ? back : asIs;
    EXPECT_EQ(worldModel.getStrategicPosition(7), expected);
    EXPECT_EQ(worldModel.getStrategicPosition(0), expected);  // 0: the player himself
  }
}

TEST_F(WorldQueries, BodyDirectionIsKnownFromASeeOrFromAFastMergedPlayer) {
  struct Case {
    const char* what;
    UpdateType kind;
    char detail;
    float speed;
    bool known;
  };
  const Case cases[] = {
      {"seen with its body", SEE, 3, 0, true},
      {"seen without velocity", SEE, 2, 0, false},
      // Its speed just above and just below 0.1.
      {"merged without a number, moving at 0.105", UNKNOWN_RECOGNITION, 3, 0.105f, true},
      {"merged without a number, moving at 0.095", UNKNOWN_RECOGNITION, 3, 0.095f, false},
      {"heard", HEAR, 3, 0.5f, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    place(OPPONENT, 5, at(10, 0), c.detail);
    PlayerModel& r = worldModel.opponentPlayersModel_[5];
    r.updateType_ = c.kind;
    r.absVelocity_ = AbsVelocity(0, c.speed);
    EXPECT_EQ(worldModel.isPlayerBodyDirSetCorrect(OPPONENT, 5), c.known);
  }
}

TEST_F(WorldQueries, FormationNeighbourSkipsOurKeeperUnlessAsked) {
  ballAt(0, 0);
  const AbsPosition keeper = formations.getStrategicPosition(1, at(0, 0), FORMATION_MAX_X);
  float dist = -1;
  EXPECT_EQ(worldModel.getNearestObjInFormationToPoint(keeper, dist, true), 1);
  EXPECT_FLOAT_EQ(dist, 0);
  const int other = worldModel.getNearestObjInFormationToPoint(keeper, dist, false);
  EXPECT_NE(other, 1);
  EXPECT_NE(other, 0);
  EXPECT_FLOAT_EQ(dist, formations.getStrategicPosition(other, at(0, 0), FORMATION_MAX_X)
                            .dist(keeper));
  // The own number takes part.
  const AbsPosition mine = formations.getStrategicPosition(7, at(0, 0), FORMATION_MAX_X);
  EXPECT_EQ(worldModel.getNearestObjInFormationToPoint(mine, dist, false), 7);
}

TEST_F(WorldQueries, MaxAllowableXAndPriority) {
  situation.setOffsideSegment(Segment(at(20, 0), at(20, 34)));
  EXPECT_FLOAT_EQ(worldModel.calculateMaxAllowableXPos(), 18);
  // A line that would keep us behind the halfway line holds us at -2; one
  // on it or beyond it stands.
  const struct {
    float line, maxX;
  } halfway[] = {{2, 0}, {2.5f, 0.5f}, {1.9f, -2}};
  for (const auto& h : halfway) {
    situation.setOffsideSegment(Segment(at(h.line, 0), at(h.line, 34)));
    EXPECT_FLOAT_EQ(worldModel.calculateMaxAllowableXPos(), h.maxX) << h.line;
  }
  situation.setPlayMode(PM_THEIR_GOAL_KICK);
  situation.setOffsideSegment(Segment(at(40, 0), at(40, 34)));
  EXPECT_FLOAT_EQ(worldModel.calculateMaxAllowableXPos(), 26);
  situation.setPlayMode(PM_BEFORE_KICK_OFF);
  EXPECT_FLOAT_EQ(worldModel.calculateMaxAllowableXPos(), -2);

  int mine = formations.getPlayerType(6);
  int same = 0, higher = 0;
  for (int no = 1; no <= 11; no++) {
    if (no == 7) continue;
    int post = formations.getPlayerType(no - 1);
    if (post == mine && !same) same = no;
    if (post > mine && !higher) higher = no;
  }
  ASSERT_NE(same, 0);
  EXPECT_EQ(worldModel.haveIPriority(static_cast<short>(same)), 7 < same);
  ASSERT_NE(higher, 0);
  EXPECT_FALSE(worldModel.haveIPriority(static_cast<short>(higher)));
  EXPECT_TRUE(worldModel.haveIPriority(1));  // the goalkeeper's post is the lowest
  EXPECT_TRUE(worldModel.haveIPriority(0));
  EXPECT_TRUE(worldModel.haveIPriority(12));
}

}  // namespace
