#include <gtest/gtest.h>

#include "ConfigurationData.h"
#include "PredictWorldModel.h"
#include "Situation.h"
#include "TestSupport.h"
#include "WorldModel.h"

namespace {

const int NOW = 20;

AbsPosition at(float x, float y) { return AbsPosition(AbsCoordinates(x, y)); }

// With the built-in parameters a player from rest covers 0.6, 0.84, 0.936,
// 0.9744, 0.98976, ... m a cycle (accel 0.6, decay 0.4, top speed 1.2), so
// 10 m to within 1 m take 10 cycles and 5 m take 5.
class CyclesToPoint : public ::testing::Test {
 protected:
  void SetUp() override {
    resetGlobalModels();
    situation.serverTime_ = NOW;
    worldModel.setMyUniformNO(7);
    worldModel.selfModel_.stamina_ = Stamina(4000, 1, 1);
  }

  // A player record as a see leaves it; age 0 is this cycle.
  static void seen(PlayerModel& p, AbsPosition position, float body, int age = 0,
                   UpdateType kind = SEE, char detail = 3) {
    p.absPosition_ = position;
    p.absVelocity_ = AbsVelocity();
    p.bodyDir_ = body;
    p.confidence_ = NOW - age;
    p.updateType_ = kind;
    p.flag_ = detail;
  }
  PlayerModel& opponent(int no) { return worldModel.opponentPlayersModel_[no]; }
};

TEST_F(CyclesToPoint, PointAlreadyWithinTheDistanceTakesNoCycles) {
  seen(worldModel.teammatePlayersModel_[3], at(0, 0), 180, 5);
  seen(opponent(5), at(0, 0), 90);
  worldModel.selfModel_.bodyDir_ = 180;
  worldModel.ballModel_.absPosition_ = at(0, 0);
  worldModel.ballModel_.absVelocity_ = AbsVelocity(1.0, 0.0);
  const ObjectTypes kinds[] = {TEAMMATE, OPPONENT, SELF, BALL};
  const char numbers[] = {3, 5, 0, 0};
  for (int i = 0; i < 4; i++)
    EXPECT_EQ(worldModel.predictNrCyclesToPoint(kinds[i], numbers[i], at(0, 0.5f), 1.0f, true), 0)
        << kinds[i];
  // Exactly at the distance, facing the point: not below it, but the run has
  // nothing left to cover.
  seen(opponent(5), at(0, 0), 0);
  EXPECT_EQ(worldModel.predictNrCyclesToPoint(OPPONENT, 5, at(1, 0), 1.0f, false), 0);
  worldModel.selfModel_.bodyDir_ = 0;
  EXPECT_EQ(worldModel.predictNrCyclesToPoint(SELF, 0, at(1, 0), 1.0f, true), 0);
  // Kinds the estimators do not serve.
  EXPECT_EQ(worldModel.predictNrCyclesToPoint(UNKNOWN, 0, at(30, 0), 1.0f, true), 0);
  EXPECT_EQ(worldModel.predictNrCyclesToPoint(PLAYER, 0, at(30, 0), 1.0f, true), 0);
}

TEST_F(CyclesToPoint, TrustOfBodyAndVelocity) {
  struct Case {
    int age;
    UpdateType kind;
    char detail;
    float speed;
    bool body, velocity;
  };
  const Case cases[] = {
      {0, SEE, 3, 0, true, true},
      {0, SEE, 2, 0, false, false},
      {1, SEE, 4, 0, false, false},
      {0, HEAR, 3, 0, false, false},
      {0, UNKNOWN_RECOGNITION, 3, 0.1f, false, true},
      {0, UNKNOWN_RECOGNITION, 3, 0.2f, true, true},
  };
  for (const Case& c : cases) {
    seen(opponent(2), at(0, 0), 0, c.age, c.kind, c.detail);
    opponent(2).absVelocity_ = AbsVelocity(c.speed, 0.0);
    bool body = !c.body, velocity = !c.velocity;
    worldModel.objectBodyAndVelocityInWorldModelIsCorrect(OPPONENT, 2, body, velocity);
    EXPECT_EQ(body, c.body) << c.age << " " << c.kind << " " << int(c.detail);
    EXPECT_EQ(velocity, c.velocity) << c.age << " " << c.kind << " " << int(c.detail);
  }
}

TEST_F(CyclesToPoint, SeenPlayerTurnsOnlyWhenNotFacingThePoint) {
  struct Case {
    float body;
    short maxMoment;
    bool bodyImportant;
    int cycles;
  };
  const Case cases[] = {
      {0, 180, true, 10},   // facing it: straight on
      {90, 180, true, 11},  // one turn of 90 at rest
      {180, 180, true, 11}, // 180 is still one turn
      {90, 60, true, 12},   // the moment exceeds the largest turn
      {90, 60, false, 10},  // facing does not matter
  };
  for (const Case& c : cases) {
    configurationData.maxMoment = c.maxMoment;
    seen(opponent(5), at(0, 0), c.body);
    EXPECT_EQ(worldModel.predictNrCyclesToPoint(OPPONENT, 5, at(10, 0), 1.0f, c.bodyImportant),
              c.cycles)
        << c.body << " " << c.maxMoment;
  }
}

TEST_F(CyclesToPoint, ARunThatSettlesGoesOnAtTheAssumedSpeed) {
  // A type of decay 0.6 tops out at 1.2: from rest it covers 0.6, 0.96,
  // 1.176, 1.2, 1.2 (5.136 m); the speed then no longer changes, and the
  // 24.864 m left to within 1 m take 24 cycles at 1 m a cycle, not 20 at 1.2.
  configurationData.player[2].playerDecay = 0.6f;
  seen(opponent(5), at(0, 0), 0);
  worldModel.setPlayerType(OPPONENT, 5, 2);
  EXPECT_EQ(worldModel.predictNrCyclesToPoint(OPPONENT, 5, at(30, 0), 1.0f, true), 29);
}

TEST_F(CyclesToPoint, UnknownBodyTurnsOnceAndRunsAtTheAssumedSpeed) {
  // Seen three cycles ago: neither body nor velocity is trusted.
  seen(opponent(5), at(0, 0), 0, 3);
  EXPECT_EQ(worldModel.predictNrCyclesToPoint(OPPONENT, 5, at(10, 0), 1.0f, true), 10);
  EXPECT_EQ(worldModel.predictNrCyclesToPoint(OPPONENT, 5, at(10, 0), 1.0f, false), 9);
  // Its own type's top speed: 9 m at 0.8 m a cycle.
  configurationData.player[2].playerSpeedMax = 0.8f;
  worldModel.setPlayerType(OPPONENT, 5, 2);
  EXPECT_EQ(worldModel.predictNrCyclesToPoint(OPPONENT, 5, at(10, 0), 1.0f, false), 12);
}

TEST_F(CyclesToPoint, BallRollsAlongItsPath) {
  struct Case {
    const char* name;
    AbsVelocity velocity;
    AbsPosition point;
    int cycles;
    int reached;  // the count of a ball that must get there
  };
  const Case cases[] = {
      // 2, 1.88, 1.7672, ... m a cycle, 33.3 m in all.
      {"on the path", AbsVelocity(2.0, 0.0), at(10, 0), 6, 6},
      {"off the path", AbsVelocity(2.0, 0.0), at(10, 3), INFINIT, INFINIT},
      {"behind, on the path line", AbsVelocity(2.0, 0.0), at(-5, 0), 3, INFINIT},
      {"behind but within the distance", AbsVelocity(2.0, 0.0), at(-0.5f, 0), 0, 0},
      // Stops short: counted until its speed changes by 0.0001 or less.
      {"stops short", AbsVelocity(0.01, 0.0), at(20, 0), 30, INFINIT},
      // After the 65 cycles of the count (32.74 m) it still rolls, 1.26 m off.
      {"the count gives up short", AbsVelocity(2.0, 0.0), at(34, 0), 65, INFINIT},
      {"at rest, point near", AbsVelocity(), at(0.5f, 0), 0, 0},
      {"at rest, point far", AbsVelocity(), at(5, 0), INFINIT, INFINIT},
      {"at rest, point just the distance away", AbsVelocity(), at(0, -1), 0, 0},
  };
  for (const Case& c : cases) {
    worldModel.ballModel_.absPosition_ = at(0, 0);
    worldModel.ballModel_.absVelocity_ = c.velocity;
    EXPECT_EQ(worldModel.predictNrCyclesToPoint(BALL, 0, c.point, 1.0f, false), c.cycles)
        << c.name;
    EXPECT_EQ(worldModel.predictBallCyclesToReach(c.point, 1.0f), c.reached) << c.name;
  }
}

TEST_F(CyclesToPoint, OwnDashesKeepAboveTheStaminaFloor) {
  struct Case {
    float stamina;
    int cycles;
  };
  // 3 m to within 1 m along the body. At 1300 the first dash has power 50,
  // then 45 a cycle (stamina back to 1295 each time). From 1000 the dashes
  // have power 10, slow but towards the point, for eight cycles until the
  // stamina has recovered above the floor.
  const Case cases[] = {{4000, 3}, {1300, 5}, {1000, 12}};
  worldModel.selfModel_.bodyDir_ = 0;
  for (const Case& c : cases) {
    Stamina stamina(c.stamina, 1, 1);
    EXPECT_EQ(worldModel.predictNrCyclesToPoint(SELF, 0, at(3, 0), 1.0f, at(0, 0), AbsVelocity(),
                                                stamina, true),
              c.cycles)
        << c.stamina;
  }
  // Without a stamina of its own the call uses the player's.
  worldModel.selfModel_.stamina_ = Stamina(1300, 1, 1);
  EXPECT_EQ(worldModel.predictNrCyclesToPoint(SELF, 0, at(3, 0), 1.0f, true), 5);
}

TEST_F(CyclesToPoint, OwnTurnBeforeTheRun) {
  struct Case {
    float body;
    bool bodyImportant;
    AbsPosition from;
    AbsPosition point;
    int cycles;
  };
  const Case cases[] = {
      {0, true, at(0, 0), at(10, 0), 10},    // straight run
      {90, true, at(0, 0), at(10, 0), 11},   // one turn first
      {90, false, at(0, 0), at(10, 0), 10},  // no turn counted
      // Behind, but on the body line: no turn is counted either.
      {180, true, at(0, 0), at(10, 0), 10},
      // From another position than the player's: the run starts there.
      {90, true, at(5, 0), at(15, 0), 11},
  };
  for (const Case& c : cases) {
    worldModel.selfModel_.absPosition_ = at(0, 0);
    worldModel.selfModel_.bodyDir_ = c.body;
    EXPECT_EQ(worldModel.predictNrCyclesToPoint(SELF, 0, c.point, 1.0f, c.from, c.bodyImportant),
              c.cycles)
        << c.body << " " << c.bodyImportant << " from x " << c.from.x;
  }
}

TEST_F(CyclesToPoint, OwnStraightRunOnlyForAPointWithinNinetyDegreesOfTheBody) {
  // A point 20 m away whose direction is 85 or 95 degrees off the body: the
  // body line passes 20 sin 85 = 19.924 m from it, within 19.93. At 85 the
  // run goes along the body to the foot of the perpendicular, 20 cos 85 =
  // 1.743 m, until within the chord half-length sqrt(19.93^2 - 19.924^2) =
  // 0.49: two dashes (0.6 + 0.84). At 95 the foot lies behind, so he dashes
  // straight at the point: 0.6 m of the 0.07 needed, one dash.
  // Just either side of square, 60 m away: the line passes 60 cos 0.9 =
  // 59.9926 m from the point, within 59.993; the foot is 60 sin 0.9 = 0.942
  // m off and the chord half-length sqrt(59.993^2 - 59.9926^2) = 0.22. At
  // 89.1 the run along the body takes two dashes (0.6 leaves 0.34); at 90.9
  // he dashes at the point, 0.007 m short: one.
  // Facing either way, so the angle is the one between body and point.
  struct Case {
    float offBody;
    float dist;
    float desired;
    int cycles;
  };
  const Case cases[] = {
      {85, 20, 19.93f, 2}, {95, 20, 19.93f, 1}, {89.1f, 60, 59.993f, 2}, {90.9f, 60, 59.993f, 1}};
  for (float body : {0.0f, -120.0f}) {
    worldModel.selfModel_.absPosition_ = at(0, 0);
    worldModel.selfModel_.bodyDir_ = body;
    for (const Case& c : cases) {
      const AbsPosition point = RelCoordinates(c.dist, body + c.offBody).polarToCartesian();
      EXPECT_EQ(worldModel.predictNrCyclesToPoint(SELF, 0, point, c.desired, at(0, 0),
                                                  AbsVelocity(), Stamina(4000, 1, 1), true),
                c.cycles)
          << c.offBody << " facing " << body;
    }
  }
  // Exactly square, at exactly the distance (the float just below 0 makes the
  // computed direction 90 exactly; the program's PI is 3.141593): at most 90
  // is a straight run, and the foot a hair behind still takes a dash.
  worldModel.selfModel_.bodyDir_ = 0;
  EXPECT_EQ(worldModel.predictNrCyclesToPoint(SELF, 0, at(-3.814697265625e-06f, 20), 20.0f,
                                              at(0, 0), AbsVelocity(), Stamina(4000, 1, 1), true),
            1);
  // The run along the body counts 66 dashes at most: 100 m straight ahead.
  EXPECT_EQ(worldModel.predictNrCyclesToPoint(SELF, 0, at(100, 0), 1.0f, at(0, 0), AbsVelocity(),
                                              Stamina(4000, 1, 1), true),
            66);
}

TEST_F(CyclesToPoint, OwnDashAtTopSpeedUsesTheTopSpeedPower) {
  // A type of decay 0.6 keeps its top speed 1.2 with dashes of
  // 0.4 x 1.2 / 0.006 = 80. At top speed (0.72 after the decay) from stamina
  // 1400 the dashes of 80 keep it for three cycles (1400, 1365, 1330, each
  // - 80 + 45), then the floor leaves 45: 1.2, 1.2, 1.2 m. Dashes of 100
  // would reach the floor a cycle earlier (1400, 1345: 100 then 95, then
  // 45): 1.2, 1.2, 0.99. 4.5 m to within 1 m take 3 cycles.
  configurationData.playerDecay = 0.6f;
  configurationData.maxDashPowerMaxSpeed = 80;
  worldModel.selfModel_.absPosition_ = at(0, 0);
  worldModel.selfModel_.bodyDir_ = 0;
  EXPECT_EQ(worldModel.predictNrCyclesToPoint(SELF, 0, at(4.5f, 0), 1.0f, at(0, 0),
                                              AbsVelocity(0.72, 0), Stamina(1400, 1, 1), true),
            3);
}

TEST_F(CyclesToPoint, TeammateWithTheOwnNumberIsTheTeammateEntry) {
  seen(worldModel.teammatePlayersModel_[7], at(0, 0), 0, 1000);
  worldModel.selfModel_.absPosition_ = at(50, 0);
  EXPECT_EQ(worldModel.predictNrCyclesToPoint(TEAMMATE, 7, at(10, 0), 1.0f, false), 9);
}

TEST_F(CyclesToPoint, StateAfterALimitedRun) {
  struct Case {
    int desiredCycles;
    bool current;
    bool reached;
    int cycles;
    float x;      // where it stands after the cycles allowed
    float speed;  // its speed along the approach
  };
  const Case cases[] = {
      // Trusted state from rest, facing the point: five steps cover 4.34016 m.
      {5, false, false, 10, 4.34016f, 0.98976f},
      // Reached in ten steps, 0.6666 m short of the point.
      {20, false, true, 10, 9.3334f, 0.99990f},
      // Seen three cycles ago: one turn, then 1 m a cycle at top speed.
      {5, true, false, 10, 4.0f, 1.2f},
  };
  seen(worldModel.teammatePlayersModel_[3], at(0, 0), 90, 3);
  for (const Case& c : cases) {
    AbsPosition position = at(0, 0);
    AbsVelocity velocity;
    float body = 0;
    int cycles = -1;
    EXPECT_EQ(worldModel.predictObjectsStateAfterNrCyclesToPoint(TEAMMATE, 3, at(10, 0), 1.0f,
                                                                 c.desiredCycles, position,
                                                                 velocity, body, cycles, c.current),
              c.reached)
        << c.desiredCycles;
    EXPECT_EQ(cycles, c.cycles) << c.desiredCycles;
    EXPECT_NEAR(position.x, c.x, 1e-3) << c.desiredCycles;
    EXPECT_NEAR(position.y, 0, 1e-4) << c.desiredCycles;
    EXPECT_NEAR(velocity.x, c.speed, 1e-4) << c.desiredCycles;
    EXPECT_FLOAT_EQ(body, 0);
  }
  // Already there: nothing moves.
  AbsPosition position = at(9.5f, 0);
  AbsVelocity velocity(0.3, 0.0);
  float body = 45;
  int cycles = -1;
  EXPECT_TRUE(worldModel.predictObjectsStateAfterNrCyclesToPoint(
      TEAMMATE, 3, at(10, 0), 1.0f, 5, position, velocity, body, cycles, false));
  EXPECT_EQ(cycles, 0);
  EXPECT_EQ(position, at(9.5f, 0));
  EXPECT_FLOAT_EQ(body, 45);
}

TEST_F(CyclesToPoint, ChasingACoastingBall) {
  struct Case {
    AbsPosition ball;
    AbsVelocity velocity;
    int cycles;
  };
  const Case cases[] = {
      {at(5, 0), AbsVelocity(), 5},
      // Rolling in: met after 6 cycles, 4.83 m out.
      {at(10, 0), AbsVelocity(-1.0, 0.0), 6},
      {at(45, 0), AbsVelocity(), INFINIT},
  };
  seen(worldModel.teammatePlayersModel_[3], at(0, 0), 0);
  for (const Case& c : cases) {
    worldModel.ballModel_.absPosition_ = c.ball;
    worldModel.ballModel_.absVelocity_ = c.velocity;
    EXPECT_EQ(worldModel.teammatePlayersModel_[3].predictNrCyclesToObject(BALL, 0, 1.0f), c.cycles)
        << c.ball.x;
    EXPECT_EQ(worldModel.predictNrCyclesFromObjectToObject(TEAMMATE, 3, BALL, 0, 1.0f), c.cycles)
        << c.ball.x;
  }
}

}  // namespace
