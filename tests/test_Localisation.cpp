#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "ConfigurationData.h"
#include "SeeGenerator.h"
#include "Situation.h"
#include "TestSupport.h"
#include "Utility.h"
#include "WorldModel.h"

namespace {

// Where a prediction lands so far off that no flag region meets it.
const AbsPosition NO_PREDICTION(AbsCoordinates(500.0f, 500.0f));

class Localisation : public ::testing::Test, protected ParserRig {
 protected:
  void SetUp() override { reset(); }

  void playOn(Side side, ViewQuality quality = VQ_HIGH) {
    situation.setSide(side);
    configurationData.updateMarkerLocation(side);
    worldModel.setMyViewQuality(quality);
  }

  // The world update's localisation steps for one see; true when the
  // localised position was taken.
  bool localise(const std::string& see, AbsPosition predicted) {
    parser.run(see.c_str());
    worldModel.setMyPredictedPos(predicted);
    temp.createPredictedConvex(static_cast<float>(predicted.x), static_cast<float>(predicted.y));
    temp.updateMyLocation();
    temp.updateMyVelocity(worldModel.getMyRelVelocity(), worldModel.getMyTemporaryRelVelocity());
    temp.setAbsVariables();
    bool taken = worldModel.setMyInfo(&temp, fixed.markerNO);
    if (!taken) temp.setAbsVariables(worldModel.getMyAbsPosition());
    return taken;
  }

  float error(const SeenPose& pose) const {
    return worldModel.getMyAbsPosition().dist(
        AbsCoordinates(static_cast<float>(pose.x), static_cast<float>(pose.y)));
  }
};

struct ErrorFigures {
  double mean, p95, max;
  int count;
};

ErrorFigures figures(std::vector<double> e) {
  std::sort(e.begin(), e.end());
  double sum = 0;
  for (double v : e) sum += v;
  size_t at95 = static_cast<size_t>(std::ceil(0.95 * static_cast<double>(e.size()))) - 1;
  return {sum / static_cast<double>(e.size()), e[at95], e.back(), static_cast<int>(e.size())};
}

// ---------------------------------------------------------------------------
// Accuracy on synthetic sees

struct AccuracyCase {
  Side side;
  ViewWidth width;
  float predictionError;  // metres off in each axis at most; < 0: no usable prediction
  float maxP95;
  float maxError;
};

TEST_F(Localisation, RandomPosesGiveTheExactHeadAndPositionsWithinTheFlagsAccuracy) {
  // The flags alone leave a region a few decimetres across when they are far
  // or few; the square of a good prediction narrows it.
  const AccuracyCase cases[] = {
      {SIDE_LEFT, VW_NORMAL, -1, 0.15f, 0.25f},     {SIDE_RIGHT, VW_NORMAL, -1, 0.15f, 0.25f},
      {SIDE_LEFT, VW_NORMAL, 0.05f, 0.15f, 0.15f},  {SIDE_RIGHT, VW_NORMAL, 0.1f, 0.15f, 0.15f},
      {SIDE_LEFT, VW_WIDE, -1, 0.15f, 0.15f},       {SIDE_LEFT, VW_NARROW, -1, 0.35f, 0.7f},
      {SIDE_RIGHT, VW_NARROW, 0.05f, 0.15f, 0.15f}};
  for (const AccuracyCase& c : cases) {
    std::mt19937 random(20240611u + static_cast<unsigned>(c.width) * 7u);
    std::uniform_real_distribution<double> x(-51, 51), y(-33, 33),
        off(-std::fabs(c.predictionError), std::fabs(c.predictionError));
    std::uniform_int_distribution<int> head(-179, 180);
    std::vector<double> errors;
    int headMisses = 0;
    while (errors.size() < 400) {
      SeenPose pose{x(random), y(random), static_cast<double>(head(random))};
      SeeOptions options;
      options.side = c.side;
      options.width = c.width;
      if (namedFlagsSeen(pose, options) < MIN_LOCALISATION_FLAGS) continue;
      reset();
      playOn(c.side);
      AbsPosition predicted =
          c.predictionError >= 0 ? AbsPosition(AbsCoordinates(static_cast<float>(pose.x + off(random)),
                                                        static_cast<float>(pose.y + off(random))))
                           : NO_PREDICTION;
      ASSERT_TRUE(localise(makeSee(pose, options), predicted)) << makeSee(pose, options);
      errors.push_back(error(pose));
      if (worldModel.getMyHeadDir() != static_cast<float>(dirNormalize(static_cast<float>(pose.head))))
        headMisses++;
      EXPECT_LT(errors.back(), c.maxError)
          << "pose " << pose.x << " " << pose.y << " " << pose.head << " side " << c.side
          << " width " << c.width << "\n" << makeSee(pose, options);
    }
    ErrorFigures f = figures(errors);
    std::printf("side %2d width %d prediction off by %5.2f m: %d poses, error mean %.3f m, "
                "95%% %.3f m, max %.3f m\n",
                c.side, c.width, c.predictionError, f.count, f.mean, f.p95, f.max);
    EXPECT_LT(f.p95, c.maxP95);
    EXPECT_EQ(headMisses, 0);
  }
}

TEST_F(Localisation, RightSideFindsTheSameOwnFramePoseAsTheLeftSide) {
  const SeenPose poses[] = {{-20, 5, 30}, {35.5, -17.25, -150}, {-48, 30, -60}, {0.4, 0.3, 180}};
  for (const SeenPose& pose : poses) {
    AbsPosition found[2];
    float heads[2];
    for (int i = 0; i < 2; i++) {
      Side side = i == 0 ? SIDE_LEFT : SIDE_RIGHT;
      reset();
      playOn(side);
      SeeOptions options;
      options.side = side;
      ASSERT_GE(namedFlagsSeen(pose, options), MIN_LOCALISATION_FLAGS);
      ASSERT_TRUE(localise(makeSee(pose, options), NO_PREDICTION));
      found[i] = worldModel.getMyAbsPosition();
      heads[i] = worldModel.getMyHeadDir();
      EXPECT_LT(error(pose), 0.15f) << "side " << side << " pose " << pose.x << " " << pose.y;
    }
    EXPECT_LT(found[0].dist(found[1]), 0.02f);
    EXPECT_FLOAT_EQ(heads[0], heads[1]);
    EXPECT_FLOAT_EQ(heads[0], dirNormalize(static_cast<float>(pose.head)));
  }
}

// ---------------------------------------------------------------------------
// Head direction from the lines

struct LineCase {
  Side side;
  const char* see;
  float head;
};

TEST_F(Localisation, HeadComesFromTheFartherLine) {
  const LineCase cases[] = {
      {SIDE_LEFT, "(see 1 ((l l) 20 30))", -120},
      {SIDE_RIGHT, "(see 1 ((l l) 20 30))", 60},
      {SIDE_LEFT, "(see 1 ((l r) 72.2 90))", 0},
      {SIDE_LEFT, "(see 1 ((l r) 70.1 75))", 15},
      {SIDE_LEFT, "(see 1 ((l t) 51.4 53))", -53},
      {SIDE_LEFT, "(see 1 ((l b) 24.5 -70))", 70},
      // A line seen at 0 (along the line of sight, within the rounding)
      // counts with the positive directions; -1 is the first negative.
      {SIDE_LEFT, "(see 1 ((l l) 20 0))", -90},
      {SIDE_LEFT, "(see 1 ((l l) 20 -1))", 91},
      {SIDE_LEFT, "(see 1 ((l r) 20 0))", 90},
      {SIDE_LEFT, "(see 1 ((l r) 20 -1))", -89},
      {SIDE_LEFT, "(see 1 ((l t) 20 0))", 0},
      {SIDE_LEFT, "(see 1 ((l t) 20 -1))", -179},
      {SIDE_LEFT, "(see 1 ((l b) 20 0))", 180},
      {SIDE_LEFT, "(see 1 ((l b) 20 -1))", 1},
      // Two lines: the one at 30 m decides, whichever comes first.
      {SIDE_LEFT, "(see 1 ((l b) 10 -70) ((l l) 30 30))", -120},
      {SIDE_LEFT, "(see 1 ((l l) 30 30) ((l b) 10 -70))", -120},
  };
  for (const LineCase& c : cases) {
    reset();
    playOn(c.side);
    parser.run(c.see);
    EXPECT_EQ(temp.computeSelfDir(), 0);
    EXPECT_FLOAT_EQ(temp.getMyHeadDir(), c.head) << c.see << " side " << c.side;
  }
}

TEST_F(Localisation, SeeWithoutALineKeepsTheCurrentHeadBelief) {
  playOn(SIDE_LEFT);
  SeenPose before{-10, 5, 30};
  ASSERT_TRUE(localise(makeSee(before, SeeOptions()), NO_PREDICTION));
  worldModel.setMyBodyDir(10);

  // The head has turned to 80 since; this see's line entry is the old one.
  SeenPose now{-10, 5, 80};
  std::string see = makeSee(now, SeeOptions());
  see = see.substr(0, see.find(" ((l ")) + ")";
  worldModel.setMyHeadDir(80);
  ASSERT_TRUE(localise(see, NO_PREDICTION)) << see;
  EXPECT_EQ(fixed.lineNO, 0);
  EXPECT_FLOAT_EQ(temp.getMyHeadDir(), 80);
  EXPECT_LT(error(now), 0.25f);
  // Without a line the world's directions stay as they were.
  EXPECT_FLOAT_EQ(worldModel.getMyHeadDir(), 80);
  EXPECT_FLOAT_EQ(worldModel.getMyBodyDir(), 10);
}

TEST_F(Localisation, BeforeTheFirstSeeNoLineOrFlagIsUsed) {
  // The first cycles run the see steps before any see came in.
  playOn(SIDE_LEFT);
  worldModel.setMyHeadDir(40);
  worldModel.setMyBodyDir(10);
  const AbsPosition predicted(AbsCoordinates(-20.5f, 3.0f));
  worldModel.setMyPredictedPos(predicted);
  temp.createPredictedConvex(static_cast<float>(predicted.x), static_cast<float>(predicted.y));
  temp.updateMyLocation();
  EXPECT_FALSE(temp.anyLineIsVisible());
  EXPECT_FLOAT_EQ(temp.getMyHeadDir(), 40);
  EXPECT_EQ(temp.getUsedFlagsNO(), 0);
  temp.updateMyVelocity(worldModel.getMyRelVelocity(), worldModel.getMyTemporaryRelVelocity());
  temp.setAbsVariables();
  EXPECT_FALSE(worldModel.setMyInfo(&temp, fixed.markerNO));
  EXPECT_EQ(worldModel.getMyAbsPosition(), predicted);
  EXPECT_FLOAT_EQ(worldModel.getMyHeadDir(), 40);
  EXPECT_FLOAT_EQ(worldModel.getMyBodyDir(), 10);
}

// ---------------------------------------------------------------------------
// Regions and fall-backs

TEST_F(Localisation, FlagRegionCoversTheQuantisedDistances) {
  playOn(SIDE_LEFT);
  parser.run("(see 1 ((l r) 72.2 90))");
  temp.computeSelfDir();
  const float cases[][3] = {{20.0f, 19.79f, 20.19f}, {10.0f, 9.92f, 10.12f}};
  for (const auto& c : cases) {
    temp.createTrapzoid(c[0], 0, 0, 0);
    // The flag stands at the origin straight ahead: the corners lie behind it.
    EXPECT_NEAR(-temp.point_[0].x, c[1] * std::cos(degreeToRadian(1)), 0.01);
    EXPECT_NEAR(temp.point_[0].y, -temp.point_[1].y, 1e-4);
    EXPECT_NEAR(-temp.point_[2].x, c[2], 0.01);
    float spread = radianToDegree(
        std::atan2(std::fabs(temp.point_[3].y - temp.point_[2].y), -temp.point_[2].x));
    EXPECT_NEAR(spread, 2, 0.01);
  }
  // Standing on the flag the server reports 0: the near edge is the flag.
  for (float dist : {0.0f, 0.05f}) {
    temp.createTrapzoid(dist, 0, 3, 4);
    for (const AbsCoordinates& p : temp.point_) ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
    EXPECT_FLOAT_EQ(temp.point_[0].x, 3);
    EXPECT_FLOAT_EQ(temp.point_[0].y, 4);
  }
}

TEST_F(Localisation, StandingOnAFlagStillPlacesThePlayer) {
  playOn(SIDE_LEFT);
  SeenPose pose{0, 0, 0};
  std::string see = makeSee(pose, SeeOptions());
  ASSERT_NE(see.find("((f c) 0 0)"), std::string::npos) << see;
  ASSERT_TRUE(localise(see, NO_PREDICTION));
  EXPECT_LT(error(pose), 0.15f);
}

TEST_F(Localisation, FewFlagsOrLowQualityKeepThePrediction) {
  const AbsPosition predicted(AbsCoordinates(-20.5f, 3.0f));
  SeenPose pose{-20, 3.5, 0};
  // Three named flags in a narrow view, then two nameless ones behind.
  std::string few = "(see 1 ((f c) 20.3 -10) ((g r) 72.5 -3) ((f p r c) 56.1 -4) ((l r) 72.2 90))";
  std::string nameless =
      "(see 1 ((f c) 20.3 -10) ((g r) 72.5 -3) ((f p r c) 56.1 -4) ((F) 2.1 170) ((F) 2.9 -170) "
      "((l r) 72.2 90))";
  SeeOptions low;
  low.quality = VQ_LOW;
  struct Case {
    std::string see;
    ViewQuality quality;
  } cases[] = {{few, VQ_HIGH}, {nameless, VQ_HIGH}, {makeSee(pose, low), VQ_LOW}};
  for (const Case& c : cases) {
    reset();
    playOn(SIDE_LEFT, c.quality);
    worldModel.setSystemNoise(AbsPosition(AbsCoordinates(1.0f, 1.0f)));
    parser.run("(see 1 ((b) 10 0))");  // an earlier see leaves the ball's entry
    std::string withBall = c.see.substr(0, c.see.size() - 1) + " ((b) 10 0))";
    EXPECT_FALSE(localise(withBall, predicted)) << c.see;
    EXPECT_EQ(worldModel.getMyAbsPosition(), predicted);
    EXPECT_EQ(worldModel.getSystemNoise(), AbsPosition());
    // The see is placed around the prediction, and the line still turns us.
    EXPECT_NEAR(temp.getObjectsAbsPosition(BALL, 0).x, predicted.x + 10, 1e-4);
    EXPECT_FLOAT_EQ(worldModel.getMyHeadDir(), 0);
  }
  // Nameless flags took no part in the position.
  reset();
  playOn(SIDE_LEFT);
  localise(nameless, NO_PREDICTION);
  EXPECT_EQ(temp.getUsedFlagsNO(), 3);
}

TEST_F(Localisation, HandOverSetsNoiseVelocityAndBodyDirection) {
  playOn(SIDE_LEFT);
  worldModel.setMyTemporaryHeadDir(20);  // neck angle of the last sense_body
  SeenPose pose{12, -7, 50};
  const AbsPosition predicted(AbsCoordinates(12.03f, -7.02f));
  ASSERT_TRUE(localise(makeSee(pose, SeeOptions()), predicted));
  AbsPosition found = worldModel.getMyAbsPosition();
  EXPECT_LT(error(pose), 0.15f);
  EXPECT_NEAR(worldModel.getSystemNoise().x, found.x - predicted.x, 1e-5);
  EXPECT_NEAR(worldModel.getSystemNoise().y, found.y - predicted.y, 1e-5);
  EXPECT_FLOAT_EQ(worldModel.getMyHeadDir(), 50);
  EXPECT_FLOAT_EQ(worldModel.getMyBodyDir(), 30);
  EXPECT_EQ(temp.getMyRelPosition().dist, found.cartesianToPolar().dist);
}

// The see's ball is placed from the own position and head; a see without it
// leaves the place an earlier see gave it (the ball merge's bump rule reads it).
TEST_F(Localisation, OnlyABallTheSeeShowedIsPlaced) {
  struct Case {
    char flag;
    float x, y;
  } cases[] = {{0, 5, 5}, {1, 10, -2}, {2, 10, -2}};
  for (const Case& c : cases) {
    temp = TemporaryWorldModel();
    temp.setMyHeadDir(90);
    BallModel& ball = *temp.getBallPointer();
    ball.flag_ = c.flag;
    ball.relPosition_ = RelPosition(2, 0);
    ball.absPosition_ = AbsPosition(AbsCoordinates(5, 5));
    temp.setAbsVariables(AbsPosition(AbsCoordinates(10, -4)));
    EXPECT_NEAR(ball.absPosition_.x, c.x, 1e-5) << int(c.flag);
    EXPECT_NEAR(ball.absPosition_.y, c.y, 1e-5) << int(c.flag);
  }
}

// ---------------------------------------------------------------------------
// The real server's sees after a move before the kick-off

struct MoveCase {
  const char* recording;
  float x, y;
};

TEST_F(Localisation, RecordedSeesAfterAMovePlaceThePlayerAtTheMovedToPoint) {
  const MoveCase cases[] = {{"field-player-left.log", -20, 0}, {"goalkeeper-left.log", -45, 0}};
  for (const MoveCase& c : cases) {
    ASSERT_TRUE(haveFixture(c.recording)) << fixturePath(c.recording);
    reset();
    bool moved = false;
    int sees = 0;
    RecordingClock clock;
    for (const std::string& line : readRecording(c.recording)) {
      if (line.rfind("(hear 0 referee kick_off", 0) == 0) break;
      clock.before(line);
      if (line.rfind("(sense_body", 0) == 0 && line.find("(move 1)") != std::string::npos)
        moved = true;
      if (!moved || line.rfind("(see ", 0) != 0) {
        parser.run(line.c_str());
        continue;
      }
      // The position before the move gives no usable prediction.
      ASSERT_TRUE(localise(line, AbsPosition())) << line;
      EXPECT_LT(worldModel.getMyAbsPosition().dist(AbsCoordinates(c.x, c.y)), 0.15f)
          << c.recording << ": " << line;
      EXPECT_FLOAT_EQ(worldModel.getMyHeadDir(), 0);
      sees++;
    }
    EXPECT_GT(sees, 3) << c.recording;
  }
}

}  // namespace

// Their keeper's number comes from the sees that name him; one that names
// him by another number hands that on, one that does not name him changes
// nothing, nor does our own keeper.
TEST_F(Localisation, TheSeeNamingTheirKeeperHandsHisNumberOver) {
  struct Step {
    const char* player;  // the one player of the see
    int theirKeeper;
  } steps[] = {
      {"", 1},  // opponent 1 stands for him until a see names him
      {"((p \"ProbeB\" 5 goalie) 20 10)", 5},
      {"((p \"ProbeB\" 5) 20 10)", 5},
      {"((p \"ProbeB\" 9 goalie) 25 -10)", 9},
      {"((p \"Probe\" 3 goalie) 10 0)", 9},
      {"((p \"ProbeB\" 9) 25 -10)", 9},
  };
  for (Side side : {SIDE_LEFT, SIDE_RIGHT}) {
    SCOPED_TRACE(side);
    reset();
    temp = TemporaryWorldModel();  // as a fresh process has it
    temp.setFixedObject(&fixed);
    playOn(side);
    const SeenPose pose{-10, 5, 0};
    SeeOptions options;
    options.side = side;
    for (const Step& s : steps) {
      std::string see = makeSee(pose, options);
      see.insert(see.size() - 1, std::string(" ") + s.player);
      localise(see, AbsPosition(AbsCoordinates(-10, 5)));
      EXPECT_EQ(worldModel.getTheirGoalieNO(), s.theirKeeper) << s.player;
      options.cycle++;
    }
  }
}
