// The replay tool on the server recordings: it runs through, prints only its
// table on standard output (one line per decision), and localises the player
// where it moved before the kick-off.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "ReplayRun.h"
#include "TestSupport.h"

namespace {
using Replay = ReplayRun;

Replay replay(const std::string& recording) { return runReplay(fixturePath(recording)); }

// A number printed with exactly four decimals.
bool hasFourDecimals(const std::string& field) {
  size_t point = field.find('.');
  return point != std::string::npos && point > 0 && field.size() - point - 1 == 4;
}

int column(const Replay& r, const std::string& name) {
  for (size_t i = 0; i < r.header.size(); i++)
    if (r.header[i] == name) return static_cast<int>(i);
  return -1;
}
}  // namespace

TEST(Replay, RunsThroughEachRecordingAndFindsTheMovedToPoint) {
  struct Case {
    const char* recording;
    double x, y;  // where the recorded player moved before the kick-off
  };
  const Case cases[] = {{"field-player-left.log", -20, 0}, {"goalkeeper-left.log", -45, 0}};
  const std::vector<std::string> expected = {
      "cycle", "time",   "x",       "y",       "body",      "head", "loc",  "vx",
      "vy",    "ball_x", "ball_y", "ball_vx", "ball_vy", "ball_conf", "sent"};
  const char* const fourDecimals[] = {"x", "y", "vx", "vy", "ball_x", "ball_y", "ball_vx",
                                      "ball_vy"};
  for (const Case& c : cases) {
    ASSERT_TRUE(haveFixture(c.recording)) << fixturePath(c.recording);
    Replay r = replay(c.recording);
    ASSERT_EQ(r.status, 0) << c.recording;
    ASSERT_EQ(r.header, expected) << c.recording;
    // 600 server cycles and the breaks: a decision in nearly every cycle.
    EXPECT_GT(r.rows.size(), 600u) << c.recording;

    // Standard output is the table alone; the player's own lines went to
    // standard error.
    EXPECT_NE(r.stderrText.find("slow down changed to 1"), std::string::npos) << r.stderrText;
    int loc = column(r, "loc");
    int sees = 0, predictions = 0;
    for (const auto& row : r.rows) {
      ASSERT_EQ(row.size(), expected.size()) << c.recording << ": " << row[0];
      for (const char* name : fourDecimals)
        EXPECT_TRUE(hasFourDecimals(row[column(r, name)])) << name << " " << row[column(r, name)];
      EXPECT_TRUE(row[loc] == "see" || row[loc] == "pred") << row[loc];
      sees += row[loc] == "see";
      predictions += row[loc] == "pred";
    }
    // Sees come in two of every three cycles at the normal view width.
    EXPECT_GT(sees, predictions) << c.recording;
    EXPECT_GT(predictions, 0) << c.recording;

    // The last decision before the kick-off: the move has long been made.
    int cycle = column(r, "cycle"), x = column(r, "x"), y = column(r, "y");
    const std::vector<std::string>* beforeKickOff = nullptr;
    for (const auto& row : r.rows)
      if (std::stoi(row[cycle]) == 0) beforeKickOff = &row;
    ASSERT_NE(beforeKickOff, nullptr) << c.recording;
    EXPECT_NEAR(std::stod((*beforeKickOff)[x]), c.x, 0.15) << c.recording;
    EXPECT_NEAR(std::stod((*beforeKickOff)[y]), c.y, 0.15) << c.recording;
  }
}
