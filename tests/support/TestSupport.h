// Shared helpers of the tests.
#ifndef KESTADUN_TEST_SUPPORT_H
#define KESTADUN_TEST_SUPPORT_H

#include <unistd.h>

#include <string>
#include <vector>

#include "Parse.h"
#include "WorldModel.h"

// The registration texts the player sends.
const std::string PLAIN_INIT = "(init Kestadun (version 9))";
const std::string GOALIE_INIT = "(init Kestadun (goalie)(version 9))";
const std::string EAR_OFF_OPP = "(ear (off opp))";

// A recording of the real server's datagrams, from the tests' own data.
inline std::string fixturePath(const std::string& name) {
  return std::string(KESTADUN_FIXTURE_DIR) + "/" + name;
}

// Whether the recording can be read; the tests that need one fail without it.
inline bool haveFixture(const std::string& name) {
  return access(fixturePath(name).c_str(), R_OK) == 0;
}

// In a child process that runs the player's signal loop: ends the child with
// `code` after `ms` milliseconds. The watchdog's thread blocks every signal,
// so the player's SIGIO and SIGALRM reach only its own thread.
void startWatchdog(int ms, int code);

inline std::string sourcePath(const std::string& name) {
  return std::string(KESTADUN_SOURCE_DIR) + "/" + name;
}

// The datagram texts of a recording, one a line after the receive
// time and its tab.
std::vector<std::string> readRecording(const std::string& name);

// A recording read without its timing, fed to a parser on the virtual clock:
// each sense_body comes a simulator step after the one before, as from the
// server (the parser takes a copy arriving at once for a repeated message).
class RecordingClock {
 public:
  RecordingClock();
  ~RecordingClock();
  void before(const std::string& line);

 private:
  long long nowUs_ = 0;
};

// One input batch as the input handler runs it: every datagram through the
// per-datagram step, then the decision gate. Returns the decisions made.
long runInputBatch(const std::vector<std::string>& datagrams);

// How often `what` occurs in `text`.
int countOf(const std::string& text, const char* what);

// The body commands in one datagram: each of them takes the cycle's body.
int bodyCommands(const std::string& text);

// Fresh global models: the look-and-talk layer, belief, situation, parameter
// store and command output.
void resetGlobalModels();

// A parser wired to its own see targets as the message handler wires it,
// on fresh global models with the recordings' team name as ours.
struct ParserRig {
  FixedObject fixed;
  TemporaryWorldModel temp;
  Parser parser;
  void reset();
};

// A command line as it reads in a failure message.
inline std::string showArguments(const std::vector<std::string>& words) {
  std::string s;
  for (const std::string& w : words) s += "[" + w + "]";
  return s.empty() ? "(no arguments)" : s;
}

// A protocol 9 sense_body of the first cycle, in the server's own form.
const char* const FIRST_SENSE_BODY =
    "(sense_body 0 (view_mode high normal) (stamina 4000 1) (speed 0 0) (head_angle 0) "
    "(kick 0) (dash 0) (turn 0) (say 0) (turn_neck 0) (catch 0) (move 0) (change_view 0))";

#endif
