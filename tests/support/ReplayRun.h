// Runs the replay tool, as a program, on a recording and reads its table.
#ifndef KESTADUN_REPLAY_RUN_H
#define KESTADUN_REPLAY_RUN_H

#include <string>
#include <vector>

struct ReplayRun {
  int status = -1;                             // as pclose gives it
  std::vector<std::string> header;             // the table's column names
  std::vector<std::string> lines;              // the decision lines as printed
  std::vector<std::vector<std::string>> rows;  // the same, by column
  std::string stderrText;
};

// The fields of one table line.
std::vector<std::string> splitTabs(const std::string& line);

// Replays the recording at logPath from the source tree, so the player reads
// the team's own data files.
ReplayRun runReplay(const std::string& logPath);

#endif
