#include <gtest/gtest.h>

#include <string>

#include "ConfigurationData.h"
#include "Includes.h"
#include "Situation.h"
#include "Synchronize.h"
#include "TestSupport.h"

namespace {
int rearms = 0;
int countRearm() {
  rearms++;
  return 1;
}

// The clock driven by hand, with a virtual timer instead of the interval timer.
class ClockTest : public ::testing::Test {
 protected:
  void SetUp() override {
    configurationData.slowDownFactor = 1;
    resetClock();
    rearms = 0;
    setTimerRearm(countRearm);
  }
  void TearDown() override {
    setTimerRearm(nullptr);
    configurationData.slowDownFactor = 1;
    resetClock();
  }
  static void ticks(int n) {
    for (int i = 0; i < n; i++) timerStep();
  }
};
}  // namespace

TEST_F(ClockTest, SlowDownFactorTwoAdvancesEverySecondTick) {
  configurationData.slowDownFactor = 2;
  const int expected[] = {0, 10, 10, 20, 20, 30};
  for (int i = 0; i < 6; i++) {
    timerStep();
    EXPECT_EQ(handle, expected[i]) << "tick " << i + 1;
  }
  EXPECT_EQ(situation.getMilliSecond(), 30);
  EXPECT_EQ(serverDie, 3);
}

TEST_F(ClockTest, SlowDownFactorBelowOneCountsAsOne) {
  configurationData.slowDownFactor = 0;
  ticks(3);
  EXPECT_EQ(handle, 30);
  EXPECT_EQ(tempHandle, 0);
  EXPECT_EQ(serverDie, 3);
}

TEST_F(ClockTest, SilenceLimitAfterThousandStepsWithoutInput) {
  ticks(SILENCE_LIMIT_STEPS - 1);
  EXPECT_FALSE(silenceLimitReached());
  endOfInputBatch();
  EXPECT_EQ(serverDie, 0);
  ticks(SILENCE_LIMIT_STEPS - 1);
  EXPECT_FALSE(silenceLimitReached());
  timerStep();
  EXPECT_TRUE(silenceLimitReached());

  // With a slow-down factor the limit counts steps, not ticks.
  resetClock();
  configurationData.slowDownFactor = 2;
  ticks(2 * SILENCE_LIMIT_STEPS - 1);
  EXPECT_FALSE(silenceLimitReached());
  timerStep();
  EXPECT_TRUE(silenceLimitReached());
}

TEST_F(ClockTest, EveryDatagramRestartsTheTimerPhaseASenseBodyTheMilliseconds) {
  configurationData.slowDownFactor = 3;
  ticks(7);  // two steps and one tick into the third
  ASSERT_EQ(handle, 20);
  ASSERT_EQ(tempHandle, 1);

  char hear[] = "(hear 0 referee play_on)";
  run(hear);
  EXPECT_EQ(rearms, 1);
  EXPECT_EQ(handle, 20);
  EXPECT_EQ(tempHandle, 1);

  std::string sense = FIRST_SENSE_BODY;
  run(&sense[0]);
  EXPECT_EQ(rearms, 2);
  EXPECT_EQ(handle, 0);
  EXPECT_EQ(tempHandle, 0);
}
