// The player process hears only the server it registered with: a stranger on
// the server's host, at a port of its own, gets none of the player's
// commands, costs it no cycle and cannot refuse its registration.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "PlayerProcess.h"
#include "StandInServer.h"
#include "TestSupport.h"

namespace {
using std::chrono::milliseconds;
using Words = std::vector<std::string>;

const char* const RECORDING = "field-player-left.log";
// The recording's own init reply, and the same reply for the other side.
const char* const LEFT_REPLY = "(init l 1 before_kick_off)";
const char* const RIGHT_REPLY = "(init r 1 before_kick_off)";
// The stranger's datagram: short, and nothing the server ever sends.
const char* const JUNK = "(x)";

// The kick-off and some twenty cycles of play.
const int PLAYED_MS = 6000;
// Twice as often as the player's own 10 ms clock.
const milliseconds JUNK_PERIOD(5);
// Cycles a loaded machine may cost the run with the stranger against the one
// without it.
const int CYCLE_TOLERANCE = 2;
const milliseconds REGISTRATION_LIMIT(3000);
const milliseconds SETTLE(300);

enum class Stranger { NONE, AFTER_EVERY_LINE, EVERY_PERIOD };

// Sends the junk from the stranger's port on a fixed period, from its start
// until it is destroyed, and never more often than the period allows.
class JunkTicker {
 public:
  JunkTicker(StandInServer& server, milliseconds period, milliseconds limit)
      : thread_([this, &server, period, limit] {
          const auto begin = std::chrono::steady_clock::now();
          for (auto at = begin; !stop_ && at < begin + limit; at += period) {
            std::this_thread::sleep_until(at);
            server.sendFromStranger(JUNK);
          }
        }) {}
  ~JunkTicker() {
    stop_ = true;
    thread_.join();
  }
  JunkTicker(const JunkTicker&) = delete;
  JunkTicker& operator=(const JunkTicker&) = delete;

 private:
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

struct StrangerRun {
  int cycles = 0;          // spans between consecutive sense_bodies sent
  int cyclesWithBody = 0;  // those with a body command at the answer port
  std::vector<Datagram> toStranger;
  bool stayed = false;     // still running once the replay was over
  std::string stderrText;
};

// The cycles, the spans between consecutive sense_bodies, in which a body
// command reached the answer port. The player often sends close to a
// sense_body, and a busy machine moves such a send across it: so each
// datagram counts for the earliest cycle not yet counted among the one it
// arrived in and the two beside it.
int cyclesWithBodyCommand(const std::vector<double>& starts, const std::vector<Datagram>& got,
                          int answerPort) {
  std::vector<bool> counted(starts.empty() ? 0 : starts.size() - 1, false);
  const long cycles = static_cast<long>(counted.size());
  int n = 0;
  for (const Datagram& d : got) {
    if (d.localPort != answerPort || bodyCommands(d.text) == 0) continue;
    const long in = std::upper_bound(starts.begin(), starts.end(), d.arrivalMs) - starts.begin() - 1;
    for (long c = std::max(in - 1, 0L); c <= std::min(in + 1, cycles - 1); c++) {
      if (counted[static_cast<size_t>(c)]) continue;
      counted[static_cast<size_t>(c)] = true;
      n++;
      break;
    }
  }
  return n;
}

std::vector<ScriptLine> openingWithReply(const char* reply) {
  std::vector<ScriptLine> lines = loadScript(fixturePath(RECORDING));
  if (!lines.empty() && lines[0].text == LEFT_REPLY) lines[0].text = reply;
  return lines;
}

// Registers the player with the stand-in, replays the opening with the
// stranger at work, then ends the player.
StrangerRun replay(const std::vector<ScriptLine>& lines, Stranger stranger) {
  StrangerRun run;
  StandInServer server(6000);
  if (!server.ok()) {
    ADD_FAILURE() << server.error();
    return run;
  }
  PlayerProcess player;
  if (!player.start({}) || !server.waitForDatagrams(1, REGISTRATION_LIMIT)) {
    ADD_FAILURE() << "the player did not register";
    return run;
  }
  if (stranger == Stranger::EVERY_PERIOD) {
    JunkTicker ticker(server, JUNK_PERIOD, milliseconds(PLAYED_MS + 1000));
    server.play(lines, PLAYED_MS);
  } else if (stranger == Stranger::AFTER_EVERY_LINE) {
    server.play(lines, PLAYED_MS, [&server] { server.sendFromStranger(JUNK); });
  } else {
    server.play(lines, PLAYED_MS);
  }
  std::this_thread::sleep_for(SETTLE);
  run.stayed = player.running();
  run.stderrText = player.stop().stderrText;

  const std::vector<double> starts = server.senseBodyTimes();
  const std::vector<Datagram> got = server.datagrams();
  run.cycles = starts.empty() ? 0 : static_cast<int>(starts.size()) - 1;
  run.cyclesWithBody = cyclesWithBodyCommand(starts, got, server.answerPort());
  for (const Datagram& d : got)
    if (d.localPort == server.strangerPort()) run.toStranger.push_back(d);
  return run;
}

// For each side: the cycles with a body command in a run without the
// stranger, then with it; the stranger may cost none of them and get nothing.
void expectTheStrangerIgnored(Stranger stranger) {
  ASSERT_TRUE(haveFixture(RECORDING)) << "no recording at " << fixturePath(RECORDING);
  for (const char* reply : {LEFT_REPLY, RIGHT_REPLY}) {
    const std::vector<ScriptLine> lines = openingWithReply(reply);
    ASSERT_FALSE(lines.empty());
    ASSERT_EQ(lines[0].text, reply);

    const StrangerRun alone = replay(lines, Stranger::NONE);
    ASSERT_TRUE(alone.stayed) << reply << ": " << alone.stderrText;
    // The player commands its body in most cycles, or the comparison says
    // nothing.
    ASSERT_GT(alone.cycles, 50) << reply;
    ASSERT_GT(alone.cyclesWithBody, alone.cycles / 2) << reply;

    const StrangerRun disturbed = replay(lines, stranger);
    // The figures, for the record of a run.
    std::printf("%s: cycles with a body command %d of %d alone, %d of %d with the stranger, "
                "%zu datagrams to it\n",
                reply, alone.cyclesWithBody, alone.cycles, disturbed.cyclesWithBody,
                disturbed.cycles, disturbed.toStranger.size());
    EXPECT_TRUE(disturbed.stayed) << reply << ": " << disturbed.stderrText;
    EXPECT_GE(disturbed.cyclesWithBody, alone.cyclesWithBody - CYCLE_TOLERANCE)
        << reply << ": of " << disturbed.cycles << " cycles, without the stranger "
        << alone.cyclesWithBody << " had a body command";
    EXPECT_TRUE(disturbed.toStranger.empty())
        << reply << ": " << disturbed.toStranger.size() << " datagrams to the stranger, first "
        << disturbed.toStranger.front().text;
  }
}
}  // namespace

TEST(ProcessLink, AStrangerAfterEveryServerDatagramGetsNoCommandAndCostsNoCycle) {
  expectTheStrangerIgnored(Stranger::AFTER_EVERY_LINE);
}

TEST(ProcessLink, AStrangerSendingTwiceATickGetsNoCommandAndCostsNoCycle) {
  expectTheStrangerIgnored(Stranger::EVERY_PERIOD);
}

TEST(ProcessLink, BeforeTheReplyAStrangerNeitherRefusesNorRedirectsTheRegistration) {
  struct StrangerCase {
    Words words;
    std::string registration;
    std::string reply;
    std::string stranger;  // what the stranger sends between the two
  };
  const StrangerCase cases[] = {
      // The server refuses from its init port only.
      {{}, PLAIN_INIT, LEFT_REPLY, "(error x)"},
      {{}, PLAIN_INIT, RIGHT_REPLY, "(error no_more_team)"},
      {{"--reconnect", "3"}, "(reconnect Kestadun 3)", "(reconnect r before_kick_off)", "(error x)"},
      // A datagram from a new port is not yet the reply.
      {{}, PLAIN_INIT, LEFT_REPLY, JUNK},
  };
  for (const StrangerCase& c : cases) {
    const std::string what = showArguments(c.words) + " " + c.stranger;
    StandInServer server(6000);
    ASSERT_TRUE(server.ok()) << server.error();
    PlayerProcess player;
    ASSERT_TRUE(player.start(c.words));
    ASSERT_TRUE(server.waitForDatagrams(1, REGISTRATION_LIMIT)) << what;
    ASSERT_TRUE(server.sendFromStranger(c.stranger));
    std::this_thread::sleep_for(SETTLE);
    EXPECT_TRUE(player.running()) << what;
    ASSERT_TRUE(server.answer(c.reply));
    server.waitForDatagrams(2, REGISTRATION_LIMIT);
    std::this_thread::sleep_for(SETTLE);
    PlayerExit end = player.stop();
    EXPECT_FALSE(end.exited) << what << ": exited with " << end.status << ": " << end.stderrText;

    // The registration on the init port, then the ear setting to the port the
    // reply came from, and nothing to the stranger.
    const std::vector<Datagram> got = server.datagrams();
    if (got.size() != 2) {
      ADD_FAILURE() << what << ": " << got.size() << " datagrams, not the registration and the ear";
      continue;
    }
    EXPECT_EQ(got[0].text, c.registration) << what;
    EXPECT_EQ(got[0].localPort, 6000) << what;
    EXPECT_EQ(got[1].text, EAR_OFF_OPP) << what;
    EXPECT_EQ(got[1].localPort, server.answerPort()) << what;
  }
}

TEST(ProcessLink, AStrangerDoesNotKeepThePlayerAliveOnceTheServerFellSilent) {
  StandInServer server(6000);
  ASSERT_TRUE(server.ok()) << server.error();
  PlayerProcess player;
  ASSERT_TRUE(player.start({}));
  ASSERT_TRUE(server.waitForDatagrams(1, REGISTRATION_LIMIT));
  const std::vector<ScriptLine> script =
      parseScript(std::string("0\t") + LEFT_REPLY + "\n100\t" + FIRST_SENSE_BODY + "\n");
  ASSERT_EQ(server.play(script, 1000), 2);
  const double lastInput = server.lastSentMs() / 1000;

  PlayerExit end;
  {
    // Talking on past the silence limit and the slack allowed after it.
    JunkTicker ticker(server, JUNK_PERIOD, milliseconds(14000));
    end = player.wait(milliseconds(static_cast<int>(lastInput * 1000) + 14000));
  }
  ASSERT_FALSE(end.timedOut) << "still running while the stranger talked";
  EXPECT_EQ(end.status, 0) << end.stderrText;
  const double endAtServer = server.elapsedMs() / 1000;
  EXPECT_GE(endAtServer - lastInput, 9.8);
  EXPECT_LT(endAtServer - lastInput, 13.0);
  for (const Datagram& d : server.datagrams())
    EXPECT_NE(d.localPort, server.strangerPort()) << d.text;
}
