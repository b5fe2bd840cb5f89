// Who controls the ball and who gets it first, from a scripted belief and
// interception table.
#include <gtest/gtest.h>

#include <string>

#include "Perception.h"
#include "Situation.h"
#include "TestSupport.h"
#include "WorldModel.h"

namespace {
const int ME = 5;
const int CYCLE = 40;

class BallPerceptionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    resetGlobalModels();
    situation.setServerTime(CYCLE);
    worldModel.setMyUniformNO(ME);
    worldModel.setMyAbsPosition(0, 0);
    // The ball far from everyone unless a test moves it.
    placeBall(30, 30);
  }

  static void placeBall(float x, float y) {
    worldModel.setObjectsAbsPosition(BALL, 0, AbsPosition(AbsCoordinates(x, y)));
    worldModel.setObjectsConfidence(BALL, 0, CYCLE);
  }

  // A player seen this cycle at (x, y), its distance from the player itself
  // as the relative distance the race reads.
  static void seePlayer(ObjectTypes type, int no, float x, float y) {
    worldModel.setObjectsAbsPosition(type, static_cast<char>(no), AbsPosition(AbsCoordinates(x, y)));
    worldModel.setObjectsRelPosition(type, static_cast<char>(no),
                                     AbsCoordinates(x, y).absToRel(AbsCoordinates(0, 0), 0));
    worldModel.setObjectsConfidence(type, static_cast<char>(no), CYCLE);
  }

  static void plan(InterceptionInfo& inf, int cycles, float x = 0, float y = 0) {
    inf.valid = true;
    inf.cycles = cycles;
    inf.point = AbsPosition(AbsCoordinates(x, y));
  }
};
}  // namespace

TEST_F(BallPerceptionTest, OurGoalkeeperCountsOnlyNearOurGoal) {
  plan(situation.teammateInf[1], 3, -30, 0);
  plan(situation.teammateInf[7], 9);
  perception.findMostProbTeammateToBall();
  EXPECT_EQ(situation.mostProbTeammateToBall, 0);

  plan(situation.teammateInf[1], 3, -45, 0);
  perception.findMostProbTeammateToBall();
  EXPECT_EQ(situation.mostProbTeammateToBall, 1);
}

// The most probable opponent is the valid entry with the fewest cycles, the
// lower number on a tie; their number 1 races like any other.
TEST_F(BallPerceptionTest, TheirQuickestValidEntryIsTheMostProbable) {
  struct Case {
    const char* what;
    int oneCycles, fiveCycles;  // -1: no valid entry
    int expected;
  } cases[] = {
      {"only their 1", 3, -1, 1},
      {"their 5 quicker than their 1", 3, 2, 5},
      {"their 1 quicker than their 5", 2, 3, 1},
      {"a tie: the lower number", 3, 3, 1},
      {"nobody", -1, -1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (int no = 1; no < MAX_TEAM_AGENTS; no++) situation.opponentInf[no] = InterceptionInfo();
    if (c.oneCycles >= 0) {
      situation.opponentInf[1].valid = true;
      situation.opponentInf[1].cycles = c.oneCycles;
    }
    if (c.fiveCycles >= 0) {
      situation.opponentInf[5].valid = true;
      situation.opponentInf[5].cycles = c.fiveCycles;
    }
    perception.findMostProbOpponentToBall();
    EXPECT_EQ(situation.mostProbOpponentToBall, c.expected);
  }
}

// The first to the ball: a teammate only when quicker than me, an opponent
// only when quicker than whichever of us is quicker; a tie keeps the ball with
// the one he would have to beat. All of them near me, so no discount.
TEST_F(BallPerceptionTest, ATieInTheRaceGoesToTheOneToBeBeaten) {
  struct Case {
    const char* what;
    int mate, them;  // cycles of our 7 and their 3; -1: no entry
    int controller, freeCycles;
  } cases[] = {
      {"our 7 alone, quicker", 4, -1, 7, 4},
      {"our 7 alone, level with me", 5, -1, ME, 5},
      {"their 3 alone, quicker", -1, 4, 3 + 11, 4},
      {"their 3 alone, level with me", -1, 5, ME, 5},
      {"our 7 quicker than me, their 3 quicker still", 4, 3, 3 + 11, 3},
      {"our 7 quicker than me, their 3 level with him", 4, 4, 7, 4},
      {"our 7 level with me, their 3 quicker", 5, 4, 3 + 11, 4},
      {"our 7 level with me, their 3 too", 5, 5, ME, 5},
      {"our 7 slower than me, their 3 level with me", 6, 5, ME, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    plan(situation.myInf, 5);
    if (c.mate >= 0) {
      seePlayer(TEAMMATE, 7, 5, 0);
      plan(situation.teammateInf[7], c.mate);
    }
    if (c.them >= 0) {
      seePlayer(OPPONENT, 3, 0, 5);
      plan(situation.opponentInf[3], c.them);
    }
    perception.determineBallSituation();
    EXPECT_EQ(situation.mostProbBallController, c.controller);
    EXPECT_TRUE(situation.ballFree);
    EXPECT_EQ(situation.ballFreeCycles, c.freeCycles);
  }
}

TEST_F(BallPerceptionTest, FarOpponentsAreDiscountedInTheRace) {
  struct Case {
    float opponentDistance;
    int expectedController;
  };
  const Case cases[] = {{20, 3 + 11}, {8, ME}};
  for (const Case& c : cases) {
    SetUp();
    seePlayer(OPPONENT, 3, c.opponentDistance, 0);
    plan(situation.opponentInf[3], 6);
    plan(situation.myInf, 5);
    perception.determineBallSituation();
    EXPECT_EQ(situation.mostProbBallController, c.expectedController) << c.opponentDistance;
    EXPECT_TRUE(situation.ballFree);
  }
}

// A player of either team first to the ball leaves it free while he still has
// to get there; one already on it (no cycles) holds it, kickable or not, and
// one still some cycles off holds it once it is in his reach (his kickable
// area, 1.085 m, taken 0.1 m larger for another player).
TEST_F(BallPerceptionTest, APlayerFirstToTheBallLeavesItFreeUntilHeIsOnIt) {
  struct Case {
    const char* what;
    AbsCoordinates at;  // the ball at (30, 30)
    int cycles;
    bool free;
    int freeCycles;
  };
  const Case cases[] = {
      {"3 cycles, 10 m off: free for 3 - 1", {10, 0}, 3, true, 2},
      {"6 cycles, 1.3 m from the ball: free for 6 - 4", {28.7f, 30}, 6, true, 2},
      {"6 cycles, 1.1 m from the ball: in his reach", {28.9f, 30}, 6, false, 0},
      {"no cycles, ball out of his reach", {10, 0}, 0, false, 0},
      {"no cycles, ball at his feet", {30.5f, 30}, 0, false, 0},
  };
  for (ObjectTypes type : {TEAMMATE, OPPONENT}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(type == TEAMMATE ? "our 7, " : "their 7, ") + c.what);
      SetUp();
      seePlayer(type, 7, static_cast<float>(c.at.x), static_cast<float>(c.at.y));
      plan((type == TEAMMATE ? situation.teammateInf : situation.opponentInf)[7], c.cycles);
      plan(situation.myInf, 5);
      perception.determineBallSituation();
      EXPECT_EQ(situation.mostProbBallController, type == TEAMMATE ? 7 : 7 + 11);
      EXPECT_EQ(situation.ballFree, c.free);
      EXPECT_EQ(situation.ballFreeCycles, c.freeCycles);
    }
  }
}

TEST_F(BallPerceptionTest, AKickableBallIsOursAndNotFree) {
  placeBall(0.5f, 0);
  plan(situation.myInf, 0);
  perception.determineBallSituation();
  ASSERT_EQ(situation.numMyBallController, 1);
  EXPECT_EQ(situation.myBallController[0], ME);
  EXPECT_FALSE(situation.ballFree);
  EXPECT_EQ(situation.ballFreeCycles, 0);
  EXPECT_FLOAT_EQ(situation.teamController, 1.0f);
  EXPECT_EQ(perception.isBallInMyControl(), TRUE);
}

TEST_F(BallPerceptionTest, BothTeamsOnTheBallIsContested) {
  placeBall(0.5f, 0);
  seePlayer(OPPONENT, 9, 1.0f, 0);
  plan(situation.myInf, 0);
  plan(situation.opponentInf[9], 0);
  perception.determineBallSituation();
  EXPECT_EQ(situation.numTheirBallController, 1);
  EXPECT_FLOAT_EQ(situation.teamController, 0.5f);
  EXPECT_EQ(situation.ballControllerTeam, OPPONENT_TEAM);
}

// A held ball is ours (1) while no opponent is on it, contested (0.5) when
// one is and so are we, whether I or a teammate, and theirs (0) when only
// they are. An opponent a few cycles away is not on it.
TEST_F(BallPerceptionTest, TeamControlOfAHeldBall) {
  struct Case {
    const char* what;
    bool meOnIt, mateOnIt;
    int oppCycles;
    float control;
  } cases[] = {
      {"I hold it, he is 3 cycles off", true, false, 3, 1.0f},
      {"a teammate holds it, he is 3 cycles off", false, true, 3, 1.0f},
      {"a teammate and he are on it", false, true, 0, 0.5f},
      {"only he is on it", false, false, 0, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    if (c.meOnIt) placeBall(0.5f, 0);
    const float bx = c.meOnIt ? 0.5f : 30;
    const float by = c.meOnIt ? 0 : 30;
    if (c.mateOnIt) {
      seePlayer(TEAMMATE, 7, bx + 0.5f, by);
      plan(situation.teammateInf[7], 0);
    }
    seePlayer(OPPONENT, 9, bx - (c.oppCycles == 0 ? 0.5f : 4), by);
    plan(situation.opponentInf[9], c.oppCycles);
    plan(situation.myInf, c.meOnIt ? 0 : 5);
    perception.determineBallSituation();
    ASSERT_FALSE(situation.ballFree);
    EXPECT_FLOAT_EQ(situation.teamController, c.control);
  }
}

TEST_F(BallPerceptionTest, OnlyAHeardControllerMakesTheBallOurs) {
  situation.ballControllerTeam = OPPONENT_TEAM;
  perception.determineBallSituation();
  EXPECT_EQ(situation.ballControllerTeam, OPPONENT_TEAM) << "no message named a controller";

  situation.hearBallController = 7;
  situation.hearInfDisableNO = 7;
  perception.determineBallSituation();
  EXPECT_EQ(situation.ballControllerTeam, TEAMMATE_TEAM);
  EXPECT_EQ(situation.hearBallController, 0);
}

TEST_F(BallPerceptionTest, BallFreeFollowsWhoIsSeenOnIt) {
  // A free ball stops being free when a player seen this cycle can kick it,
  // either keeper among them.
  const struct {
    ObjectTypes type;
    int no;
  } onIt[] = {{TEAMMATE, 1}, {OPPONENT, 1}, {OPPONENT, 11}};
  for (const auto& p : onIt) {
    SCOPED_TRACE(std::string(p.type == TEAMMATE ? "our " : "their ") + std::to_string(p.no));
    SetUp();
    situation.ballFree = true;
    seePlayer(p.type, p.no, 30.5f, 30);
    perception.initializeBallSituation();
    EXPECT_FALSE(situation.ballFree);
  }
  SetUp();
  situation.ballFree = true;
  seePlayer(TEAMMATE, 8, 30.5f, 30);
  perception.initializeBallSituation();
  EXPECT_FALSE(situation.ballFree);

  // A controlled ball seen with its listed controller gone is free again.
  situation.numMyBallController = 1;
  situation.myBallController[0] = 8;
  seePlayer(TEAMMATE, 8, 20, 30);
  perception.initializeBallSituation();
  EXPECT_TRUE(situation.ballFree);
}

// A ball that is not free stays so only while one of its listed controllers
// is seen on it this cycle; an opponent counts as a teammate does.
TEST_F(BallPerceptionTest, AControlledBallStaysControlledWhileAListedControllerHasIt) {
  struct Case {
    const char* what;
    ObjectTypes listed;  // the one listed controller
    float x;             // where that number of either team is seen, the ball at (30, 30)
    int seenCyclesAgo;
    bool free;
    int no = 8;
  } cases[] = {
      {"a listed opponent on the ball", OPPONENT, 30.5f, 0, false},
      {"a listed opponent gone from it", OPPONENT, 20, 0, true},
      {"a listed opponent on it, seen a cycle ago", OPPONENT, 30.5f, 1, true},
      {"a listed teammate on the ball", TEAMMATE, 30.5f, 0, false},
      {"a listed teammate gone from it", TEAMMATE, 20, 0, true},
      {"our listed keeper on the ball", TEAMMATE, 30.5f, 0, false, 1},
      {"our listed keeper gone from it", TEAMMATE, 20, 0, true, 1},
      {"their listed keeper on the ball", OPPONENT, 30.5f, 0, false, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    situation.ballFree = false;
    situation.numMyBallController = situation.numTheirBallController = 0;
    if (c.listed == OPPONENT) {
      situation.numTheirBallController = 1;
      situation.theirBallController[0] = static_cast<short>(c.no);
    } else {
      situation.numMyBallController = 1;
      situation.myBallController[0] = static_cast<short>(c.no);
    }
    // The same number of the other team stands on the ball, unlisted: it does
    // not count.
    const ObjectTypes other = c.listed == OPPONENT ? TEAMMATE : OPPONENT;
    const char no = static_cast<char>(c.no);
    seePlayer(other, c.no, 30.5f, 30);
    seePlayer(c.listed, c.no, c.x, 30);
    worldModel.setObjectsConfidence(c.listed, no, CYCLE - c.seenCyclesAgo);
    perception.initializeBallSituation();
    EXPECT_EQ(situation.ballFree, c.free);
  }
}

// The first to a free ball: the cycles to it, less a tenth of his distance,
// and never below 0.
TEST_F(BallPerceptionTest, FreeBallCyclesOfTheFirstToTheBall) {
  struct Case {
    const char* what;
    ObjectTypes type;
    int cycles;
    float dist;  // from the player itself
    short freeCycles;
  } cases[] = {
      {"a teammate 1 cycle away", TEAMMATE, 1, 5, 1},
      {"a teammate 3 cycles and 20 m away", TEAMMATE, 3, 20, 1},
      {"a teammate 1 cycle and 20 m away", TEAMMATE, 1, 20, 0},
      {"an opponent 1 cycle away", OPPONENT, 1, 5, 1},
      {"an opponent 3 cycles and 20 m away", OPPONENT, 3, 20, 1},
      {"an opponent 1 cycle and 20 m away", OPPONENT, 1, 20, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    seePlayer(c.type, 7, c.dist, 0);
    InterceptionInfo* table = c.type == TEAMMATE ? situation.teammateInf : situation.opponentInf;
    plan(table[7], c.cycles);
    plan(situation.myInf, 5);
    perception.determineBallSituation();
    EXPECT_EQ(situation.mostProbBallController, c.type == TEAMMATE ? 7 : 7 + 11);
    EXPECT_TRUE(situation.ballFree);
    EXPECT_EQ(situation.ballFreeCycles, c.freeCycles);
  }
}
