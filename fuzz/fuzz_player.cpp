// Feeds fuzz input through the path the player runs on every datagram:
// parse, then at the end of each input batch the decision gate with the world
// update (localisation, see merge, dead reckoning), the decision and the
// datagram it sends. One input is a sequence of datagrams, one a line, run on
// fresh models, so a crash reproduces from its input alone while sequences
// (a see after a sense_body, heard slots filling up, a hostile see followed
// by sound ones) are still explored.
//
// A line "MS<TAB>TEXT" is received at MS milliseconds (the recordings'
// form): lines of the same millisecond make one batch. A line without a
// receive time is a batch of its own 10 ms after the one before.
//
// Besides the sanitizers' reports, an input fails when the world model or a
// sent command holds a number that is not finite. At exit the target prints
// how many of its executions reached a decision.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "Client.h"
#include "FiniteModel.h"
#include "Formations.h"
#include "Main.h"
#include "Netif.h"
#include "Synchronize.h"

namespace {
// A jump of the receive time larger than this is taken as this: beyond the
// silence limit the clock has nothing more to show.
const long long MAX_STEP_US = 2000000;
const long long UNTIMED_STEP_US = 10000;

Formations shippedFormations;
std::vector<char> datagram;
long long executions = 0;
long long decided = 0;

void checkSent(const char* text, void*) {
  if (!finite_model::hasNonFiniteNumber(text)) return;
  std::fprintf(stderr, "fuzz_player: a command not finite: %s\n", text);
  std::abort();
}

void checkModel() {
  std::string bad = finite_model::firstNonFinite();
  if (bad.empty()) return;
  std::fprintf(stderr, "fuzz_player: not finite in the model: %s\n", bad.c_str());
  std::abort();
}

void printCount() {
  std::fprintf(stderr, "fuzz_player: %lld of %lld executions reached the decision\n", decided,
               executions);
}

// The receive time of a line in microseconds, or -1 when it has none; `text`
// is where the datagram begins.
long long receiveTime(const uint8_t* line, size_t length, size_t& text) {
  long long ms = 0;
  size_t i = 0;
  while (i < length && i < 9 && line[i] >= '0' && line[i] <= '9') ms = ms * 10 + (line[i++] - '0');
  if (i == 0 || i >= length || line[i] != '\t') {
    text = 0;
    return -1;
  }
  text = i + 1;
  return ms * 1000;
}

void endBatch() {
  endOfInputBatch();
  checkModel();
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // The slow-down notice would flood the fuzzer's output.
  if (!std::freopen("/dev/null", "w", stdout)) return 0;
  shippedFormations.initialize(KESTADUN_SOURCE_DIR "/formations.conf", FT_INITIAL, 1);
  connection.setSendHook(checkSent, nullptr);
  useVirtualClock(true);
  std::atexit(printCount);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  rebuildGlobals();
  formations = shippedFormations;
  executions++;
  long long now = 0;
  bool batchOpen = false;
  size_t start = 0;
  for (size_t i = 0; i <= size; i++) {
    if (i < size && data[i] != '\n') continue;
    size_t text = 0;
    long long at = receiveTime(data + start, i - start, text);
    if (at < 0) at = now + UNTIMED_STEP_US;
    if (at < now) at = now;
    if (at > now + MAX_STEP_US) at = now + MAX_STEP_US;
    // A later receive time, or a line without one, ends the batch before.
    if (batchOpen && (at != now || text == 0)) {
      endBatch();
      batchOpen = false;
    }
    now = at;
    advanceVirtualClockTo(now);
    // Exactly the datagram's bytes and its NUL, so a read past it is reported.
    datagram.assign(data + start + text, data + i);
    datagram.push_back('\0');
    datagram.shrink_to_fit();
    run(datagram.data());
    batchOpen = true;
    start = i + 1;
  }
  if (batchOpen) endBatch();
  if (client.decisionCount() > 0) decided++;
  return 0;
}
