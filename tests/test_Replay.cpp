// The replay tool on the server recordings: it runs through, prints only its
// table on standard output (one line per decision), and localises the player
// where it moved before the kick-off.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "TempFile.h"
#include "TestSupport.h"

namespace {
struct Replay {
  int status = -1;
  std::vector<std::vector<std::string>> rows;  // the decision lines, by column
  std::vector<std::string> header;
  std::string stderrText;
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
  const std::string errors = writeTempFile("stderr", "");
  // From the source tree, so the player reads the team's own data files.
  std::string command = "cd '" + sourcePath("") + "' && '" KESTADUN_REPLAY_BINARY "' '" +
                        fixturePath(recording) + "' 2>'" + errors + "'";
  FILE* out = popen(command.c_str(), "r");
  if (!out) return result;
  char line[70000];
  while (std::fgets(line, sizeof(line), out)) {
    std::string text(line);
    if (!text.empty() && text.back() == '\n') text.pop_back();
    if (result.header.empty())
      result.header = splitTabs(text);
    else
      result.rows.push_back(splitTabs(text));
  }
  result.status = pclose(out);
  std::ifstream in(errors);
  std::stringstream all;
  all << in.rdbuf();
  result.stderrText = all.str();
  return result;
}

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
