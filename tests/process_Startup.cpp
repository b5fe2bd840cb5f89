// The player process against a stand-in server on 127.0.0.1:6000: what it
// sends for each command line, how it refuses a bad one, and when it ends.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <sstream>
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

const char* const RECONNECT_REPLY = "(reconnect l before_kick_off)";

// A command line, the files put into the player's directory first, the
// registration the player must send, the server's reply to it, and the files
// it must report it could not open (the ones it tried to read and the
// directory lacks).
struct RegistrationCase {
  Words words;
  std::vector<std::pair<std::string, std::string>> files;
  std::string registration;
  std::string reply;
  Words missing;
};

std::string fileText(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The files named by the readers' "Could not open file 'NAME'" reports.
Words reportedMissing(const std::string& stderrText) {
  const std::string mark = "Could not open file '";
  Words names;
  for (size_t at = stderrText.find(mark); at != std::string::npos;
       at = stderrText.find(mark, at + 1)) {
    size_t begin = at + mark.size();
    size_t end = stderrText.find('\'', begin);
    if (end == std::string::npos) break;
    names.push_back(stderrText.substr(begin, end - begin));
  }
  return names;
}

struct RegistrationRun {
  std::vector<Datagram> beforeReply;  // what came before the server answered
  std::vector<Datagram> datagrams;    // everything, once the player settled
  PlayerExit end;
};

// Starts the player, waits for its registration, answers it, waits for what
// follows, then ends it.
RegistrationRun runRegistration(StandInServer& server, const RegistrationCase& c) {
  PlayerProcess player;
  for (const auto& file : c.files) EXPECT_TRUE(player.writeFile(file.first, file.second));
  RegistrationRun run;
  if (!player.start(c.words)) {
    ADD_FAILURE() << "cannot start the player for " << showArguments(c.words);
    return run;
  }
  server.waitForDatagrams(1, REGISTRATION_LIMIT);
  std::this_thread::sleep_for(SETTLE);
  run.beforeReply = server.datagrams();
  EXPECT_TRUE(server.answer(c.reply)) << showArguments(c.words);
  server.waitForDatagrams(2, REGISTRATION_LIMIT);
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

TEST(ProcessRegistration, SendsTheRegistrationAndAfterItsReplyTheEarSetting) {
  // The player's directory holds neither default file, so a normal run
  // reports both; a goalkeeper or a reconnect reads neither.
  const Words defaults = {"./formations.conf", "./player.conf"};
  const RegistrationCase cases[] = {
      {{}, {}, PLAIN_INIT, INIT_REPLY, defaults},
      {{"--goalie", "1"}, {}, GOALIE_INIT, INIT_REPLY, {}},
      // The team's own data files, as shipped, are read without a complaint.
      {{"7"},
       {{"formations.conf", fileText(sourcePath("formations.conf"))},
        {"player.conf", fileText(sourcePath("player.conf"))}},
       PLAIN_INIT,
       INIT_REPLY,
       {}},
      {{"--reconnect", "11"}, {}, "(reconnect Kestadun 11)", RECONNECT_REPLY, {}},
      {{"--configFile", "mine.conf", "3"},
       {{"mine.conf", "# a formations file of the test's own\n"}},
       PLAIN_INIT,
       INIT_REPLY,
       defaults},
      {{"--configFile", "absent.conf", "--goalie"}, {}, GOALIE_INIT, INIT_REPLY, {"absent.conf"}},
      {{"--playerConf", "absent.conf", "4"},
       {},
       PLAIN_INIT,
       INIT_REPLY,
       {"absent.conf", "./formations.conf", "./player.conf"}},
      // "--host" counts only as the first argument: here the player stays on
      // the local server and never looks the name up.
      {{"--goalie", "--host", "nowhere.invalid"}, {}, GOALIE_INIT, INIT_REPLY, {}},
      {{"--host", "127.0.0.1"}, {}, PLAIN_INIT, INIT_REPLY, defaults},
      {{"--playerConf"}, {}, PLAIN_INIT, INIT_REPLY, defaults},
  };
  for (const RegistrationCase& c : cases) {
    StandInServer server(6000);
    ASSERT_TRUE(server.ok()) << server.error();
    RegistrationRun run = runRegistration(server, c);

    // Until the reply only the registration, on the init port: the server
    // refuses anything else there.
    ASSERT_EQ(run.beforeReply.size(), 1u) << showArguments(c.words);
    EXPECT_EQ(run.beforeReply[0].text, c.registration) << showArguments(c.words);
    EXPECT_EQ(run.beforeReply[0].localPort, 6000) << showArguments(c.words);
    // Then the ear setting, to the port the reply came from.
    ASSERT_EQ(run.datagrams.size(), 2u) << showArguments(c.words);
    EXPECT_EQ(run.datagrams[1].text, EAR_OFF_OPP) << showArguments(c.words);
    EXPECT_EQ(run.datagrams[1].localPort, server.answerPort()) << showArguments(c.words);
    for (const Datagram& d : run.datagrams)
      EXPECT_TRUE(d.endsWithNul) << showArguments(c.words) << " " << d.text;

    EXPECT_EQ(reportedMissing(run.end.stderrText), c.missing)
        << showArguments(c.words) << ": " << run.end.stderrText;
    if (c.missing.empty()) {
      EXPECT_EQ(run.end.stderrText, "") << showArguments(c.words);
    }
    // Still in the match when it was stopped.
    EXPECT_FALSE(run.end.exited) << showArguments(c.words) << " exited with " << run.end.status
                                 << ": " << run.end.stderrText;
  }
}

TEST(ProcessRegistration, ARefusedRegistrationEndsAtOnceWithTheServersReason) {
  struct RefusalCase {
    Words words;
    std::string registration;
    std::string error;
    std::string reason;  // as the player's line must show it
  };
  const std::string longReason(300, 'x');
  const RefusalCase cases[] = {
      {{}, PLAIN_INIT, "(error no_more_team)", "no_more_team"},
      {{"--goalie"}, GOALIE_INIT, "(error no_more_player_or_goalie_or_illegal_client_version)",
       "no_more_player_or_goalie_or_illegal_client_version"},
      {{"--reconnect", "3"}, "(reconnect Kestadun 3)", "(error cannot_reconnect_while_playon)",
       "cannot_reconnect_while_playon"},
      // Whatever the server says stays one bounded line.
      {{"5"}, PLAIN_INIT, "(error two\nlines\x01 " + longReason + ")", "two?lines? xxx"},
      {{"5"}, PLAIN_INIT, "(error)", "no reason given"},
  };
  for (const RefusalCase& c : cases) {
    StandInServer server(6000);
    ASSERT_TRUE(server.ok()) << server.error();
    PlayerProcess player;
    // With the team's files at hand the refusal is all the player reports.
    for (const char* file : {"formations.conf", "player.conf"})
      ASSERT_TRUE(player.writeFile(file, fileText(sourcePath(file))));
    ASSERT_TRUE(player.start(c.words));
    ASSERT_TRUE(server.waitForDatagrams(1, REGISTRATION_LIMIT)) << showArguments(c.words);
    std::this_thread::sleep_for(milliseconds(100));
    const double replyAt = player.secondsSinceStart();
    ASSERT_TRUE(server.answerFromInitPort(c.error));
    PlayerExit end = player.wait(milliseconds(static_cast<int>(replyAt * 1000) + 3000));
    std::this_thread::sleep_for(milliseconds(100));

    ASSERT_TRUE(end.exited) << showArguments(c.words) << ": " << end.stderrText;
    EXPECT_EQ(end.status, EXIT_REFUSED) << showArguments(c.words);
    EXPECT_LT(end.seconds - replyAt, 1.0) << showArguments(c.words);
    EXPECT_EQ(lineCount(end.stderrText), 1) << showArguments(c.words) << ": " << end.stderrText;
    EXPECT_NE(end.stderrText.find("refused"), std::string::npos) << end.stderrText;
    EXPECT_NE(end.stderrText.find(c.reason), std::string::npos) << end.stderrText;
    EXPECT_LT(end.stderrText.size(), 160u) << end.stderrText;
    EXPECT_EQ(server.texts(), Words{c.registration}) << showArguments(c.words);
  }
}

TEST_F(ProcessStartup, AnErrorAfterTheReplyAnswersSomethingElseAndThePlayerStays) {
  PlayerProcess player;
  ASSERT_TRUE(player.start({}));
  ASSERT_TRUE(server.waitForDatagrams(1, REGISTRATION_LIMIT));
  ASSERT_TRUE(server.answer(INIT_REPLY));
  ASSERT_TRUE(server.waitForDatagrams(2, REGISTRATION_LIMIT));
  ASSERT_TRUE(server.answer("(error unknown_command)"));
  std::this_thread::sleep_for(SETTLE);
  EXPECT_TRUE(player.running());
  PlayerExit end = player.stop();
  EXPECT_FALSE(end.exited) << end.status << ": " << end.stderrText;
  EXPECT_EQ(server.texts(), (Words{PLAIN_INIT, EAR_OFF_OPP}));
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

TEST_F(ProcessStartup, AServerThatNeverAnswersEndsThePlayerAfterTenSecondsWithItsOwnStatus) {
  PlayerProcess player;
  // With the team's files at hand the missing server is all it reports.
  for (const char* file : {"formations.conf", "player.conf"})
    ASSERT_TRUE(player.writeFile(file, fileText(sourcePath(file))));
  // The host as long as the room kept for it: 127.0.0.1 in 29 characters.
  const std::string host = "0x" + std::string(19, '0') + "7f000001";
  ASSERT_TRUE(player.start({"--host", host}));
  PlayerExit end = player.wait(milliseconds(20000));
  ASSERT_FALSE(end.timedOut);
  EXPECT_TRUE(end.exited);
  EXPECT_EQ(end.status, EXIT_NO_ANSWER) << end.stderrText;
  EXPECT_EQ(end.stderrText, "player: the server at " + host + ":6000 never answered\n");
  EXPECT_GE(end.seconds, 9.8);
  EXPECT_LT(end.seconds, 13.0);
  // No reply, so the ear setting was never sent.
  EXPECT_EQ(server.texts(), (std::vector<std::string>{PLAIN_INIT}));
}

TEST_F(ProcessStartup, ADatagramStartsTheSilenceCountAgain) {
  PlayerProcess player;
  ASSERT_TRUE(player.start({}));
  ASSERT_TRUE(server.waitForDatagrams(1, REGISTRATION_LIMIT));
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
  ASSERT_GE(got.size(), 2u);
  EXPECT_EQ(got[1].text, EAR_OFF_OPP);
  for (size_t i = 1; i < got.size(); i++) EXPECT_EQ(got[i].localPort, server.answerPort());
}

TEST_F(ProcessStartup, TheOpeningOfARealMatchGoesToTheAnswerPort) {
  const std::string recording = "field-player-left.log";
  ASSERT_TRUE(haveFixture(recording)) << "no server recording at " << fixturePath(recording);
  PlayerProcess player;
  ASSERT_TRUE(player.start({}));
  ASSERT_TRUE(server.waitForDatagrams(1, REGISTRATION_LIMIT));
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
  EXPECT_EQ(got[0].text, PLAIN_INIT);
  EXPECT_EQ(got[1].text, EAR_OFF_OPP);
  for (const Datagram& d : got) {
    if (d.arrivalMs <= registered) {
      EXPECT_EQ(d.localPort, 6000) << d.text;
    } else {
      EXPECT_EQ(d.localPort, server.answerPort()) << d.text;
    }
  }
}
