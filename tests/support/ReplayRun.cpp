/*
 * Runs the replay program through a shell, reads its table from the pipe line by line, and its
 * error text from a temporary file once the program has ended.
 */
#include "ReplayRun.h"

#include <cstdio>
#include <fstream>
#include <sstream>

#include "TempFile.h"
#include "TestSupport.h"

std::vector<std::string> splitTabs(const std::string& line) {
  std::vector<std::string> fields;
  std::stringstream in(line);
  std::string field;
  while (std::getline(in, field, '\t')) fields.push_back(field);
  // getline yields nothing after a closing tab: "a\t" gives only "a", so the empty last field is
  // added here.
  if (!line.empty() && line.back() == '\t') fields.push_back("");
  return fields;
}

ReplayRun runReplay(const std::string& logPath) {
  ReplayRun result;
  const std::string errors = writeTempFile("stderr", "");
  std::string command = "cd '" + sourcePath("") + "' && '" KESTADUN_REPLAY_BINARY "' '" +
                        logPath + "' 2>'" + errors + "'";
  FILE* out = popen(command.c_str(), "r");
  if (!out) return result;
  char line[70000];
  while (std::fgets(line, sizeof(line), out)) {
    std::string text(line);
    if (!text.empty() && text.back() == '\n') text.pop_back();
    // The first non-empty line becomes the header, since an empty one leaves header empty.
    if (result.header.empty()) {
      result.header = splitTabs(text);
    } else {
      result.lines.push_back(text);
      result.rows.push_back(splitTabs(text));
    }
  }
  result.status = pclose(out);
  std::ifstream in(errors);
  std::stringstream all;
  all << in.rdbuf();
  result.stderrText = all.str();
  return result;
}
