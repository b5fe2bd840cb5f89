// Replays a recorded stream of server datagrams through the player's own
// parse, update, gate and decision code, on the player's clock run on the
// recorded receive times instead of the monotonic clock (its timer wake-ups
// taken at the moments it orders them, without signals), and the datagrams
// the player would send captured instead of sent.
//
//   replay [player options] LOG            one line per decision on stdout
//   replay --bench N [player options] LOG  the log N times; the mean CPU
//                                          time per decision on stderr
//
// LOG has one datagram a line: the receive time in milliseconds, a tab and
// the text. Standard output holds the table alone: whatever else the player
// prints goes to standard error. After every input batch the world model is
// checked: the first number in it that is not finite is said on standard
// error, and the replay then ends with status 3.
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "ActionHandle.h"
#include "Client.h"
#include "ConfigurationData.h"
#include "FiniteModel.h"
#include "Formations.h"
#include "Main.h"
#include "Netif.h"
#include "Perception.h"
#include "Situation.h"
#include "Synchronize.h"
#include "WorldModel.h"

namespace {

struct Record {
  long ms;
  std::string text;
};

// Where the table goes: the real standard output, while the player's own
// stdout is standard error.
std::FILE* table = stdout;

// The datagrams sent since the last printed line, joined by "|".
const size_t SENT_ROOM = 64 * 1024;
char sentText[SENT_ROOM];
size_t sentLength = 0;

void captureSend(const char* text, void*) {
  size_t n = std::strlen(text);
  size_t needed = n + (sentLength ? 1 : 0);
  if (sentLength + needed >= SENT_ROOM) return;
  if (sentLength) sentText[sentLength++] = '|';
  std::memcpy(sentText + sentLength, text, n);
  sentLength += n;
  sentText[sentLength] = '\0';
}

bool readLog(const char* path, std::vector<Record>& records) {
  std::ifstream in(path);
  if (!in) {
    std::fprintf(stderr, "replay: cannot open '%s'\n", path);
    return false;
  }
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    number++;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty()) continue;
    size_t tab = line.find('\t');
    char* end = nullptr;
    long ms = std::strtol(line.c_str(), &end, 10);
    if (tab == std::string::npos || end != line.c_str() + tab || ms < 0) {
      std::fprintf(stderr, "replay: %s:%d: not 'milliseconds<TAB>datagram'\n", path, number);
      return false;
    }
    records.push_back({ms, line.substr(tab + 1)});
  }
  return true;
}

// A fresh process's state for another pass over the log.
void restart() {
  rebuildGlobals();
  sentLength = 0;
  sentText[0] = '\0';
}

// The table's own stream, and the player's messages to standard error.
bool separateTable() {
  std::fflush(stdout);
  int tableFd = dup(STDOUT_FILENO);
  if (tableFd < 0) return false;
  table = fdopen(tableFd, "w");
  if (!table) return false;
  return dup2(STDERR_FILENO, STDOUT_FILENO) >= 0;
}

void printHeader() {
  std::fprintf(table,
               "cycle\ttime\tx\ty\tbody\thead\tloc\tvx\tvy\tball_x\tball_y\tball_vx\tball_vy\t"
               "ball_conf\tsent\n");
}

void printDecision() {
  AbsPosition me = worldModel.getMyAbsPosition();
  AbsVelocity myVelocity = worldModel.getMyAbsVelocity();
  AbsPosition ball = worldModel.getObjectsAbsPosition(BALL, 0);
  AbsVelocity ballVelocity = worldModel.getObjectsAbsVelocity(BALL, 0);
  std::fprintf(table,
               "%d\t%d\t%.4f\t%.4f\t%.1f\t%.1f\t%s\t%.4f\t%.4f\t%.4f\t%.4f\t%.4f\t%.4f\t%d\t%s\n",
               situation.getServerTime(), situation.getTime(), me.x, me.y,
               worldModel.getMyBodyDir(), worldModel.getMyHeadDir(),
               client.senseHandle_.ownPositionFromSee() ? "see" : "pred", myVelocity.x,
               myVelocity.y, ball.x, ball.y, ballVelocity.x, ballVelocity.y,
               worldModel.getObjectsConfidence(BALL, 0), sentText);
  sentLength = 0;
  sentText[0] = '\0';
}

// Whether a number of the model has not been finite in this run.
bool nonFinite = false;

void checkModel() {
  if (nonFinite) return;
  const std::string bad = finite_model::firstNonFinite();
  if (bad.empty()) return;
  nonFinite = true;
  std::fprintf(stderr, "replay: cycle %d: not finite in the model: %s\n",
               situation.getServerTime(), bad.c_str());
}

// One pass over the log; returns the number of decisions made.
long replayOnce(const std::vector<Record>& records, int argc, char** argv, bool print) {
  if (startUp(argc, argv) != 0) return -1;
  startClock();
  long decisions = 0;
  size_t i = 0;
  while (i < records.size()) {
    // Datagrams received in the same millisecond were waiting together: one
    // input batch, one run of the gate.
    const long ms = records[i].ms;
    advanceVirtualClockTo(ms * 1000LL);
    for (; i < records.size() && records[i].ms == ms; i++) {
      std::strncpy(buffer, records[i].text.c_str(), MAXMESG);
      buffer[MAXMESG] = '\0';
      run(buffer);
    }
    const long before = client.decisionCount();
    endOfInputBatch();
    // Not in the benchmark: the check is no part of the player's cost.
    if (print) checkModel();
    if (client.decisionCount() != before) {
      decisions++;
      if (print) printDecision();
    }
  }
  return decisions;
}

double cpuSeconds() {
  timespec t;
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return t.tv_sec + t.tv_nsec / 1e9;
}

int usage() {
  std::fprintf(stderr, "usage: replay [--bench N] [player options] LOG\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  int first = 1;
  long benchRuns = 0;
  if (argc > 2 && std::strcmp(argv[1], "--bench") == 0) {
    benchRuns = std::strtol(argv[2], nullptr, 10);
    if (benchRuns < 1) return usage();
    first = 3;
  }
  if (argc - first < 1) return usage();
  const char* logPath = argv[argc - 1];

  std::vector<Record> records;
  if (!readLog(logPath, records)) return 1;

  // The player's own command line: the program name and the options before
  // the log.
  std::vector<char*> playerArgs;
  playerArgs.push_back(argv[0]);
  for (int k = first; k < argc - 1; k++) playerArgs.push_back(argv[k]);
  const int playerArgc = static_cast<int>(playerArgs.size());
  playerArgs.push_back(nullptr);

  connection.setSendHook(captureSend, nullptr);
  useVirtualClock(true);

  if (benchRuns == 0) {
    if (!separateTable()) {
      std::perror("replay: cannot keep the table apart on standard output");
      return 1;
    }
    printHeader();
    long made = replayOnce(records, playerArgc, playerArgs.data(), true);
    if (std::fflush(table) != 0) return 1;
    return made < 0 ? 2 : nonFinite ? 3 : 0;
  }

  long decisions = 0;
  double cpu = 0;
  for (long k = 0; k < benchRuns; k++) {
    restart();
    double start = cpuSeconds();
    long made = replayOnce(records, playerArgc, playerArgs.data(), false);
    cpu += cpuSeconds() - start;
    if (made < 0) return 2;
    decisions += made;
  }
  std::fprintf(stderr, "decisions=%ld runs=%ld\n", decisions, benchRuns);
  std::fprintf(stderr, "us_per_cycle=%.2f\n", decisions ? cpu * 1e6 / decisions : 0.0);
  return 0;
}
