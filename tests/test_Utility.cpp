#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "Geometry.h"
#include "Utility.h"

TEST(DirNormalize, BringsAnglesIntoHalfOpenRange) {
  EXPECT_FLOAT_EQ(dirNormalize(180), 180);
  EXPECT_FLOAT_EQ(dirNormalize(-180), 180);
  EXPECT_FLOAT_EQ(dirNormalize(540), 180);
  EXPECT_FLOAT_EQ(dirNormalize(-539), -179);
  EXPECT_FLOAT_EQ(dirNormalize(190), -170);
}

// Every angle helper ends for any input: huge values are brought to their
// angle class, infinities and NaN come back unchanged (or as 0 where the
// result is a whole degree).
TEST(AngleHelpers, EndForHugeInfiniteAndNanInput) {
  const float inf = std::numeric_limits<float>::infinity();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  for (float v : {1e30f, -1e30f, 3e9f, -3e9f, 1e7f, 36001.0f, -36001.0f}) {
    float d = dirNormalize(v);
    EXPECT_TRUE(d > -180 && d <= 180) << v;
    float c = changeRangeAngle(v);
    EXPECT_TRUE(c >= 0 && c < 360) << v;
    EXPECT_GE(normalizeTo(v), 0) << v;
    EXPECT_LE(normalizeTo(v), 360) << v;
    EXPECT_GE(normalize(v), 0) << v;
    EXPECT_LE(normalize(v), 365) << v;
    isWithin(v, -v, v);
    AbsCoordinates p = RelCoordinates(1, v).relToAbs(AbsCoordinates(0, 0), v);
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y)) << v;
  }
  // 1e6 degrees is 280 degrees on from whole turns.
  EXPECT_FLOAT_EQ(dirNormalize(1e6f), -80);
  EXPECT_FLOAT_EQ(changeRangeAngle(-1e6f), 80);
  EXPECT_EQ(normalizeTo(1e6f), 280);
  EXPECT_EQ(normalize(1e6f + 7), 292);
  EXPECT_TRUE(isWithin(270, 290, 1e6f));
  // Moderate values keep their documented one-step behaviour.
  EXPECT_FLOAT_EQ(changeRangeAngle(-400), -40);
  EXPECT_EQ(normalizeTo(800), 440);

  EXPECT_EQ(dirNormalize(inf), inf);
  EXPECT_EQ(dirNormalize(-inf), -inf);
  EXPECT_TRUE(std::isnan(dirNormalize(nan)));
  EXPECT_EQ(changeRangeAngle(inf), inf);
  EXPECT_TRUE(std::isnan(changeRangeAngle(nan)));
  for (float v : {inf, -inf, nan}) {
    EXPECT_EQ(normalizeTo(v), 0);
    EXPECT_EQ(normalize(v), 0);
    isWithin(v, 10, 20);
    isWithin(10, 20, v);
    AbsCoordinates p = RelCoordinates(2, v).relToAbs(AbsCoordinates(1, 1), 0);
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
  }
}
