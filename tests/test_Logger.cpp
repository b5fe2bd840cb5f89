#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "Logger.h"

// The logger writes only the levels enabled one by one or by range; the play
// never enables one, so these are its only readers.
TEST(Logger, WritesOnlyEnabledLevelsWithTheHeaderAndAnEndOfLine) {
  std::ostringstream out;
  Logger log(out, 0, 400);
  EXPECT_FALSE(log.isInLogLevel(0));
  EXPECT_FALSE(log.log(0, "nothing %d", 1));
  log.addLogLevel(7);
  log.addLogRange(20, 22);
  struct Case {
    int level;
    bool on;
  } const cases[] = {{6, false}, {7, true}, {8, false}, {19, false},
                     {20, true}, {21, true}, {22, true}, {23, false}};
  for (const Case& c : cases) EXPECT_EQ(log.isInLogLevel(c.level), c.on) << c.level;
  EXPECT_TRUE(log.log(7, "a %d", 5));
  EXPECT_FALSE(log.log(8, "b"));
  log.setHeader(3, -4);
  EXPECT_STREQ(log.getHeader(), "(3, -4) ");
  EXPECT_TRUE(log.log(22, "c %s", "x"));
  EXPECT_EQ(out.str(), "a 5\n(3, -4) c x\n");
  log.setHeader("H:");
  std::ostringstream other;
  log.setOutputStream(other);
  EXPECT_EQ(&log.getOutputStream(), &other);
  EXPECT_TRUE(log.log(21, "d"));
  EXPECT_EQ(other.str(), "H:d\n");
}

TEST(Logger, AnalysisRecordsKeepToTheirCycleAndBreakTheLineAtACycleRecord) {
  std::ostringstream out;
  Logger log(out, 0, 0);
  log.addLogLevel(10);
  log.setAnalyzeTime(5);
  EXPECT_EQ(log.getAnalyzeTime(), 5);
  EXPECT_FALSE(log.logAnalyze(10, 4, "cycle ( %d )", 4));
  EXPECT_FALSE(log.logAnalyze(11, 5, "cycle ( %d )", 5));
  EXPECT_FALSE(log.logAnalyze(11, "pass"));
  EXPECT_TRUE(log.logAnalyze(10, 5, "cycle ( %d )", 5));
  EXPECT_TRUE(log.logAnalyze(10, "pass ( %d )", 2));
  EXPECT_TRUE(log.logAnalyze(10, "cycle ( %d )", 6));
  EXPECT_EQ(out.str(), "\ncycle ( 5 ) pass ( 2 ) \ncycle ( 6 ) ");
}

TEST(Logger, ShowsItsLevelsInOrder) {
  std::ostringstream out, none;
  Logger log(out, 0, 0);
  log.showLogLevels(none);
  EXPECT_EQ(none.str(), "\n");
  log.addLogLevel(9);
  log.addLogRange(2, 3);
  log.addLogLevel(2);
  std::ostringstream shown;
  log.showLogLevels(shown);
  EXPECT_EQ(shown.str(), "2 3 9 \n");
  EXPECT_TRUE(out.str().empty());
}

TEST(Timing, DifferenceInSecondsFromSecondsAndMicroseconds) {
  struct Case {
    timeval t1, t2;
    double seconds;
  } const cases[] = {{{10, 500000}, {8, 250000}, 2.25},
                     {{8, 250000}, {10, 500000}, -2.25},
                     {{3, 0}, {2, 999999}, 0.000001},
                     {{5, 5}, {5, 5}, 0}};
  for (const Case& c : cases)
    EXPECT_NEAR(Timing::getTimeDifference(c.t1, c.t2), c.seconds, 1e-9) << c.seconds;
  const Timing t;
  const double elapsed = t.getElapsedTime();
  EXPECT_GE(elapsed, 0);
  EXPECT_LT(elapsed, 5);
  std::ostringstream out;
  t.printTimeDiffWithText(out, "took ");
  EXPECT_EQ(out.str().rfind("took ", 0), 0u);
  EXPECT_EQ(out.str().back(), '\n');
}
