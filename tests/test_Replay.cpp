// The replay tool on the shared server recordings: it runs through, prints
// one line per decision, and localises the player where it moved before the
// kick-off.
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "TestSupport.h"

namespace {
struct Replay {
  int status = -1;
  std::vector<std::vector<std::string>> rows;  // the decision lines, by column
  std::vector<std::string> header;
};

std::vector<std::string> splitTabs(const std::string& line) {
  std::vector<std::string> fields;
  std::stringstream in(line);
  std::string field;
  while (std::getline(in, field, '\t')) fields.push_back(field);
  if (!line.empty() && line.back() == '\t') fields.push_back("");
  return fields;
}

Replay replay(const std::string& recording) {
  Replay result;
  // From the source tree, so the player reads the team's own data files.
  std::string command = "cd '" + sourcePath("") + "' && '" KESTADUN_REPLAY_BINARY "' '" +
                        fixturePath(recording) + "' 2>/dev/null";
  FILE* out = popen(command.c_str(), "r");
  if (!out) return result;
  char line[70000];
  while (std::fgets(line, sizeof(line), out)) {
    std::string text(line);
    if (!text.empty() && text.back() == '\n') text.pop_back();
    std::vector<std::string> fields = splitTabs(text);
    if (result.header.empty() && !fields.empty() && fields[0] == "cycle")
      result.header = fields;
    else if (fields.size() >= 13)
      result.rows.push_back(fields);
  }
  result.status = pclose(out);
  return result;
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
  for (const Case& c : cases) {
    if (!haveFixture(c.recording)) GTEST_SKIP() << "no recordings beside this clone";
    Replay r = replay(c.recording);
    ASSERT_EQ(r.status, 0) << c.recording;
    const std::vector<std::string> expected = {"cycle",  "time",    "x",       "y",        "body",
                                               "head",   "vx",      "vy",      "ball_x",   "ball_y",
                                               "ball_vx", "ball_vy", "ball_conf", "sent"};
    ASSERT_EQ(r.header, expected) << c.recording;
    // 600 server cycles and the breaks: a decision in nearly every cycle.
    EXPECT_GT(r.rows.size(), 600u) << c.recording;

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
