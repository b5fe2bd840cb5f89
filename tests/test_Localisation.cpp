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

}  // namespace
