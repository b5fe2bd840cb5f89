// The replay tool on the server recordings: it runs through, prints only its
// table on standard output (one line per decision), and localises the player
// where it moved before the kick-off.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "ReplayRun.h"
#include "TempFile.h"
#include "TestSupport.h"

namespace {
using Replay = ReplayRun;

Replay replay(const std::string& path) { return runReplay(path); }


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

// The recording as a server that has run `shift` cycles longer would send
// it: the cycle number of every sense_body, see and hear raised by `shift`.
std::string withCyclesRaised(const std::string& recording, int shift) {
  std::ifstream in(fixturePath(recording));
  std::string text, line;
  while (std::getline(in, line)) {
    for (const char* kind : {"\t(sense_body ", "\t(see ", "\t(hear "}) {
      const size_t at = line.find(kind);
      if (at == std::string::npos) continue;
      const size_t from = at + std::strlen(kind);
      const size_t to = line.find(' ', from);
      const int raised = std::stoi(line.substr(from, to - from)) + shift;
      line = line.substr(0, from) + std::to_string(raised) + line.substr(to);
    }
    text += line + "\n";
  }
  return text;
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
    Replay r = replay(fixturePath(c.recording));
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

// The sent datagrams without the look commands (neck, view, attention).
// Where to look weighs how long each part of the field has gone unseen, and
// a part never seen counts as last seen in cycle 0, so the looks of the first
// cycles depend on how far from cycle 0 the player started.
std::string withoutLooks(std::string sent) {
  for (const char* look : {"(turn_neck ", "(change_view ", "(attentionto "}) {
    for (size_t at = sent.find(look); at != std::string::npos; at = sent.find(look, at)) {
      const size_t end = sent.find(')', at);
      sent.erase(at, end == std::string::npos ? std::string::npos : end - at + 1);
    }
  }
  return sent;
}

// A server started with longer halves counts on past 32767: the same
// datagrams 40000 cycles later give the same positions, directions, ball and
// commands, only under the later cycle number. The ball's stamp moves with
// the cycle but for the two marks that name no cycle: the forgotten ball and
// the start state (the ball at the centre spot, as of cycle 0). The looks
// are compared without their part that weighs time since cycle 0.
TEST(Replay, CyclesPastTheShortRangeDecideAsEarlyOnes) {
  const char* const recording = "field-player-left.log";
  const int SHIFT = 40000;
  ASSERT_TRUE(haveFixture(recording)) << fixturePath(recording);
  const Replay early = replay(fixturePath(recording));
  const Replay late = replay(writeTempFile("late.log", withCyclesRaised(recording, SHIFT)));
  ASSERT_EQ(early.status, 0);
  ASSERT_EQ(late.status, 0);
  ASSERT_EQ(late.header, early.header);
  ASSERT_EQ(late.rows.size(), early.rows.size());
  const int cycle = column(early, "cycle"), conf = column(early, "ball_conf"),
            sent = column(early, "sent");
  ASSERT_GE(cycle, 0);
  ASSERT_GE(conf, 0);
  ASSERT_GE(sent, 0);
  for (size_t i = 0; i < early.rows.size(); i++) {
    SCOPED_TRACE("decision " + std::to_string(i));
    const std::vector<std::string>& a = early.rows[i];
    const std::vector<std::string>& b = late.rows[i];
    ASSERT_EQ(b.size(), a.size());
    EXPECT_EQ(std::stoi(b[cycle]), std::stoi(a[cycle]) + SHIFT);
    const int stamp = std::stoi(a[cycle]) + std::stoi(a[conf]);
    const int lateStamp = std::stoi(b[cycle]) + std::stoi(b[conf]);
    if (stamp == MIN_INFINITY || stamp == START_STAMP) {
      EXPECT_TRUE(lateStamp == stamp || lateStamp == stamp + SHIFT) << lateStamp;
    } else {
      EXPECT_EQ(lateStamp, stamp + SHIFT);
    }
    // Every other column as it was.
    std::vector<std::string> expected = a, seen = b;
    for (int k : {cycle, conf}) expected[k] = seen[k] = "";
    expected[sent] = withoutLooks(a[sent]);
    seen[sent] = withoutLooks(b[sent]);
    EXPECT_EQ(seen, expected);
  }
}
