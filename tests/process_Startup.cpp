// The player process against a stand-in server on 127.0.0.1:6000: what it
// sends for each command line, how it refuses a bad one, and when it ends.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "PlayerProcess.h"
#include "StandInServer.h"
#include "TestSupport.h"

namespace {
using std::chrono::milliseconds;
using Words = std::vector<std::string>;

const std::string PLAIN_INIT = "(init Kestadun (version 9))";
const std::string GOALIE_INIT = "(init Kestadun (goalie)(version 9))";
const std::string EAR = "(ear (off opp))";
const char* const INIT_REPLY = "(init l 1 before_kick_off)";

// How long a player may take to register, and how long to listen for more
// after the expected datagrams came.
const milliseconds REGISTRATION_LIMIT(3000);
const milliseconds SETTLE(300);

int lineCount(const std::string& text) {
  int n = 0;
  for (char c : text) n += c == '\n';
  return n;
}

// A command line, the files put into the player's directory first, and the
// datagrams the player must send, in order.
struct RegistrationCase {
  Words words;
  std::vector<std::pair<std::string, std::string>> files;
  std::vector<std::string> sent;
};

struct RegistrationRun {
  std::vector<Datagram> datagrams;
  PlayerExit end;
};

// Starts the player, waits for what it should send, then ends it.
RegistrationRun runRegistration(StandInServer& server, const RegistrationCase& c) {
  PlayerProcess player;
  for (const auto& file : c.files) EXPECT_TRUE(player.writeFile(file.first, file.second));
  RegistrationRun run;
  if (!player.start(c.words)) {
    ADD_FAILURE() << "cannot start the player for " << showArguments(c.words);
    return run;
  }
  server.waitForDatagrams(c.sent.size(), REGISTRATION_LIMIT);
  std::this_thread::sleep_for(SETTLE);
  run.datagrams = server.datagrams();
  run.end = player.stop();
  return run;
}

class ProcessStartup : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(server.ok()) << server.error(); }
  StandInServer server{6000};
};

// A player that cannot start: the reason on standard error (one line for a
// refused command line), the status, and nothing sent.
void expectRefusal(const Words& words, int status, milliseconds limit) {
  StandInServer server(6000);
  ASSERT_TRUE(server.ok()) << server.error();
  PlayerProcess player;
  ASSERT_TRUE(player.start(words));
  PlayerExit end = player.wait(limit);
  std::this_thread::sleep_for(milliseconds(100));
  EXPECT_FALSE(end.timedOut) << showArguments(words);
  EXPECT_TRUE(end.exited) << showArguments(words);
  if (status >= 0) {
    EXPECT_EQ(end.status, status) << showArguments(words);
    EXPECT_EQ(lineCount(end.stderrText), 1) << showArguments(words) << ": " << end.stderrText;
  } else {
    EXPECT_NE(end.status, 0) << showArguments(words);
  }
  EXPECT_FALSE(end.stderrText.empty()) << showArguments(words);
  EXPECT_TRUE(server.datagrams().empty()) << showArguments(words);
}
}  // namespace

TEST(ProcessRegistration, SendsTheRegistrationForEachCommandLine) {
  const RegistrationCase cases[] = {
      {{}, {}, {PLAIN_INIT, EAR}},
      {{"--goalie", "1"}, {}, {GOALIE_INIT, EAR}},
      {{"--reconnect", "11"}, {}, {"(reconnect Kestadun 11)", EAR}},
      {{"--configFile", "mine.conf", "3"},
       {{"mine.conf", "a formations file of the test's own\n"}},
       {PLAIN_INIT, EAR}},
      // "--host" counts only as the first argument: here the player stays on
      // the local server and never looks the name up.
      {{"--goalie", "--host", "nowhere.invalid"}, {}, {GOALIE_INIT, EAR}},
      {{"--host", "127.0.0.1"}, {}, {PLAIN_INIT, EAR}},
      {{"--playerConf"}, {}, {PLAIN_INIT, EAR}},
  };
  for (const RegistrationCase& c : cases) {
    StandInServer server(6000);
    ASSERT_TRUE(server.ok()) << server.error();
    RegistrationRun run = runRegistration(server, c);

    std::vector<std::string> texts;
    for (const Datagram& d : run.datagrams) {
      texts.push_back(d.text);
      EXPECT_TRUE(d.endsWithNul) << showArguments(c.words) << " " << d.text;
      EXPECT_EQ(d.localPort, 6000) << showArguments(c.words) << " " << d.text;
    }
    EXPECT_EQ(texts, c.sent) << showArguments(c.words);
    // Still waiting for the server when it was stopped.
    EXPECT_FALSE(run.end.exited) << showArguments(c.words) << " exited with " << run.end.status
                                 << ": " << run.end.stderrText;
  }
}

TEST(ProcessRegistration, ABadUniformNumberIsRefusedBeforeAnythingIsSent) {
  const Words cases[] = {{"0"}, {"12"}, {"99"}, {"--goalie", "0"}};
  for (const Words& words : cases) expectRefusal(words, 2, milliseconds(3000));
}

TEST(ProcessRegistration, ABadReconnectValueIsRefusedBeforeAnythingIsSent) {
  const Words cases[] = {{"--reconnect", "1;(bye)"}, {"--reconnect", "abc"}, {"--reconnect", "0"},
                         {"--reconnect", "5\n(bye)"}};
  for (const Words& words : cases) expectRefusal(words, 2, milliseconds(3000));
}

TEST(ProcessRegistration, AnUnresolvableHostEndsThePlayerAtOnce) {
  // Far below the silence limit; the name lookup itself may take a moment.
  expectRefusal({"--host", "no-such-host.invalid"}, -1, milliseconds(8000));
}

TEST_F(ProcessStartup, EndsWithStatusZeroAfterTenSecondsWithoutInput) {
  PlayerProcess player;
  ASSERT_TRUE(player.start({}));
  PlayerExit end = player.wait(milliseconds(20000));
  ASSERT_FALSE(end.timedOut);
  EXPECT_TRUE(end.exited);
  EXPECT_EQ(end.status, 0) << end.stderrText;
  EXPECT_GE(end.seconds, 9.8);
  EXPECT_LT(end.seconds, 13.0);
  EXPECT_EQ(server.texts(), (std::vector<std::string>{PLAIN_INIT, EAR}));
}

TEST_F(ProcessStartup, ADatagramStartsTheSilenceCountAgain) {
  PlayerProcess player;
  ASSERT_TRUE(player.start({}));
  ASSERT_TRUE(server.waitForDatagrams(2, REGISTRATION_LIMIT));
  std::this_thread::sleep_for(milliseconds(3000) - milliseconds(static_cast<int>(
                                                        player.secondsSinceStart() * 1000)));
  // The server answers from its own new port, as the real one does.
  const std::vector<ScriptLine> script =
      parseScript(std::string("0\t") + INIT_REPLY + "\n100\t" + FIRST_SENSE_BODY + "\n");
  ASSERT_EQ(server.play(script, 1000), 2);
  const double lastInput = server.lastSentMs() / 1000;

  PlayerExit end = player.wait(milliseconds(25000));
  ASSERT_FALSE(end.timedOut);
  EXPECT_EQ(end.status, 0) << end.stderrText;
  const double endAtServer = server.elapsedMs() / 1000;
  EXPECT_GE(end.seconds, 12.5);
  EXPECT_GE(endAtServer - lastInput, 9.8);
  EXPECT_LT(endAtServer - lastInput, 13.0);

  // Whatever the player sent after the answer went to the answer port.
  const std::vector<Datagram> got = server.datagrams();
  for (size_t i = 2; i < got.size(); i++) EXPECT_EQ(got[i].localPort, server.answerPort());
}

TEST_F(ProcessStartup, TheOpeningOfARealMatchGoesToTheAnswerPort) {
  const std::string recording = "field-player-left.log";
  if (!haveFixture(recording)) GTEST_SKIP() << "no server recording at " << fixturePath(recording);
  PlayerProcess player;
  ASSERT_TRUE(player.start({}));
  ASSERT_TRUE(server.waitForDatagrams(2, REGISTRATION_LIMIT));
  const double registered = server.elapsedMs();
  // The first second: init reply, parameters, the player types, sense_body
  // and see messages.
  ASSERT_GT(server.play(loadScript(fixturePath(recording)), 1000), 20);
  std::this_thread::sleep_for(SETTLE);
  ASSERT_TRUE(player.running()) << player.wait(milliseconds(0)).stderrText;
  PlayerExit end = player.stop();
  EXPECT_FALSE(end.exited) << end.status << ": " << end.stderrText;

  const std::vector<Datagram> got = server.datagrams();
  ASSERT_GE(got.size(), 2u);
  for (const Datagram& d : got) {
    if (d.arrivalMs <= registered) {
      EXPECT_EQ(d.localPort, 6000) << d.text;
    } else {
      EXPECT_EQ(d.localPort, server.answerPort()) << d.text;
    }
  }
}
