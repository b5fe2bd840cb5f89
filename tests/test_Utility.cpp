#include <gtest/gtest.h>

#include "Utility.h"

TEST(DirNormalize, BringsAnglesIntoHalfOpenRange) {
  EXPECT_FLOAT_EQ(dirNormalize(180), 180);
  EXPECT_FLOAT_EQ(dirNormalize(-180), 180);
  EXPECT_FLOAT_EQ(dirNormalize(540), 180);
  EXPECT_FLOAT_EQ(dirNormalize(-539), -179);
  EXPECT_FLOAT_EQ(dirNormalize(190), -170);
}
