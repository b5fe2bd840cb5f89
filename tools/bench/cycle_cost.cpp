// What one player process costs the machine per server cycle: the player is
// started against the stand-in server on 127.0.0.1:6000, which replays a
// shared recording at its real timing, and the player's CPU time (user +
// system) and context switches over the replayed span are read from /proc.
// A benchmark, not a test. It binds port 6000, so run it in a network
// namespace of its own:
//
//   unshare -n bash -c 'ip link set lo up; build/cycle_cost [SECONDS [RECORDING]]'
//
// SECONDS (default 40, at least 1) of the recording are replayed; RECORDING
// is a file name in the shared recordings or a path (default
// field-player-left.log).
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "PlayerProcess.h"
#include "StandInServer.h"
#include "TestSupport.h"

namespace {
using std::chrono::milliseconds;

struct ProcessCost {
  bool ok = false;
  double userMs = 0;
  double systemMs = 0;
  double runMs = 0;  // time on a CPU from the scheduler's own clock, -1 without it
  long voluntary = 0;
  long involuntary = 0;
};

std::string readFile(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

long statusField(const std::string& status, const std::string& name) {
  size_t at = status.find("\n" + name + ":");
  if (at == std::string::npos) return -1;
  return std::strtol(status.c_str() + at + name.size() + 2, nullptr, 10);
}

ProcessCost readCost(pid_t pid) {
  ProcessCost cost;
  const std::string dir = "/proc/" + std::to_string(pid);
  // The command name may hold blanks; the fields are counted after its ')'.
  const std::string stat = readFile(dir + "/stat");
  size_t close = stat.rfind(')');
  if (close == std::string::npos) return cost;
  std::istringstream fields(stat.substr(close + 2));
  std::vector<std::string> after;
  std::string field;
  while (fields >> field) after.push_back(field);
  // utime and stime are the 14th and 15th fields; the first after ')' is the 3rd.
  if (after.size() < 13) return cost;
  const double msPerTick = 1000.0 / static_cast<double>(sysconf(_SC_CLK_TCK));
  cost.userMs = std::strtod(after[11].c_str(), nullptr) * msPerTick;
  cost.systemMs = std::strtod(after[12].c_str(), nullptr) * msPerTick;

  const std::string schedstat = readFile(dir + "/schedstat");
  cost.runMs = schedstat.empty() ? -1 : std::strtod(schedstat.c_str(), nullptr) / 1e6;

  const std::string status = "\n" + readFile(dir + "/status");
  cost.voluntary = statusField(status, "voluntary_ctxt_switches");
  cost.involuntary = statusField(status, "nonvoluntary_ctxt_switches");
  cost.ok = cost.voluntary >= 0 && cost.involuntary >= 0;
  return cost;
}

int countSenseBodies(const std::vector<ScriptLine>& lines, int limitMs) {
  int n = 0;
  for (const ScriptLine& line : lines)
    if (line.ms <= limitMs && line.text.compare(0, 11, "(sense_body") == 0) n++;
  return n;
}

int fail(const std::string& why) {
  std::fprintf(stderr, "cycle_cost: %s\n", why.c_str());
  return 1;
}
}  // namespace

int main(int argc, char** argv) {
  const double seconds = argc > 1 ? std::strtod(argv[1], nullptr) : 40;
  if (argc > 3 || !(seconds >= 1)) {
    std::fprintf(stderr, "usage: cycle_cost [SECONDS [RECORDING]]\n");
    return 2;
  }
  std::string recording = argc > 2 ? argv[2] : "field-player-left.log";
  if (recording.find('/') == std::string::npos) recording = fixturePath(recording);
  const std::vector<ScriptLine> lines = loadScript(recording);
  if (lines.empty()) return fail("no datagrams in " + recording);
  const int limitMs = static_cast<int>(seconds * 1000);
  if (lines.back().ms < limitMs) return fail("the recording is shorter than that");

  StandInServer server(6000);
  if (!server.ok()) return fail(server.error());
  PlayerProcess player;
  // The team's own data files, as a player started from the repository has.
  for (const char* name : {"formations.conf", "player.conf"})
    if (!player.writeFile(name, readFile(sourcePath(name)))) return fail("cannot set up the player");
  if (!player.start({})) return fail("cannot start the player");
  if (!server.waitForDatagrams(1, milliseconds(3000))) return fail("the player did not register");

  const ProcessCost before = readCost(player.pid());
  const int sent = server.play(lines, limitMs);
  // Time for the last datagram to be handled.
  std::this_thread::sleep_for(milliseconds(50));
  const ProcessCost after = readCost(player.pid());
  const bool stillRunning = player.running();
  player.stop();
  if (!before.ok || !after.ok || !stillRunning) return fail("cannot read the player's figures");

  const int cycles = countSenseBodies(lines, limitMs);
  if (cycles == 0) return fail("no server cycle replayed");
  const double userMs = after.userMs - before.userMs;
  const double systemMs = after.systemMs - before.systemMs;
  const long voluntary = after.voluntary - before.voluntary;
  const long involuntary = after.involuntary - before.involuntary;
  std::printf("recording=%s seconds=%.1f cycles=%d datagrams=%d\n",
              recording.substr(recording.rfind('/') + 1).c_str(), seconds, cycles, sent);
  std::printf("cpu_ms_per_cycle=%.3f user_ms=%.0f system_ms=%.0f\n",
              (userMs + systemMs) / cycles, userMs, systemMs);
  if (before.runMs >= 0 && after.runMs >= 0)
    std::printf("run_ms_per_cycle=%.4f\n", (after.runMs - before.runMs) / cycles);
  std::printf("switches_per_cycle=%.2f voluntary=%ld involuntary=%ld\n",
              static_cast<double>(voluntary + involuntary) / cycles, voluntary, involuntary);
  return 0;
}
