#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/time.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "Client.h"
#include "ConfigurationData.h"
#include "Formations.h"
#include "Main.h"
#include "Netif.h"
#include "StandInServer.h"
#include "TempFile.h"
#include "TestSupport.h"
#include "WorldModel.h"

namespace {
// Owns the argument texts and gives them as argc/argv with the program name.
struct CommandLine {
  explicit CommandLine(std::vector<std::string> words) : texts(std::move(words)) {
    texts.insert(texts.begin(), "player");
    for (std::string& t : texts) argv.push_back(&t[0]);
    argv.push_back(nullptr);
  }
  int argc() const { return static_cast<int>(texts.size()); }
  std::vector<std::string> texts;
  std::vector<char*> argv;
};

void record(const char* text, void* sent) {
  static_cast<std::vector<std::string>*>(sent)->push_back(text);
}

const std::string DIGITS_28 = std::string(26, '0') + "11";
}  // namespace

TEST(CheckArguments, UniformNumberAndReconnectValue) {
  struct Case {
    std::vector<std::string> words;
    bool accepted;
  };
  const Case cases[] = {
      {{}, true},
      {{"1"}, true},
      {{"11"}, true},
      {{"3abc"}, true},  // the number the text begins with
      {{"--goalie", "1"}, true},
      {{"--reconnect", "11"}, true},
      {{"--reconnect", DIGITS_28}, true},
      {{"--reconnect"}, true},  // an option without its value is ignored
      {{"--host", "127.0.0.1"}, true},
      {{"--host", "10.0.0.5", "3"}, true},
      {{"0"}, false},
      {{"12"}, false},
      {{"99"}, false},
      {{"4294967297"}, false},  // would wrap to 1 in 32 bits
      {{"--goalie", "127.0.0.1"}, false},  // "--host" only counts first
      {{"--reconnect", "1;(bye)"}, false},
      {{"--reconnect", "abc"}, false},
      {{"--reconnect", "0"}, false},
      {{"--reconnect", "12"}, false},
      {{"--reconnect", "+5"}, false},
      {{"--reconnect", ""}, false},
      {{"--reconnect", "0" + DIGITS_28}, false},  // longer than is kept
      {{"--configFile", "--reconnect", "x", "5"}, false},
      {{"--team", "Rivals-2_b"}, true},
      {{"--team", "ABCDEFGHIJKLMNO"}, true},   // 15, the server's longest
      {{"--team", "ABCDEFGHIJKLMNOP"}, false},
      {{"--team", ""}, false},
      {{"--team", "two words"}, false},
      {{"--team", "x)(bye"}, false},  // would end the init early
  };
  for (const Case& c : cases) {
    CommandLine line(c.words);
    char why[128] = "";
    EXPECT_EQ(checkArguments(line.argc(), line.argv.data(), why, sizeof(why)), c.accepted)
        << showArguments(c.words);
    if (!c.accepted) {
      EXPECT_NE(why[0], '\0') << showArguments(c.words);
    }
  }
}

// The reason quotes the refused value, cut to 23 characters, whatever
// stands before its option.
TEST(CheckArguments, TheReasonQuotesTheRefusedValue) {
  struct Case {
    std::vector<std::string> words;
    const char* quoted;
  };
  const Case cases[] = {
      {{"12"}, "'12'"},
      {{"--team", "two words"}, "'two words'"},
      {{"--goalie", "--team", "two words"}, "'two words'"},
      {{"--reconnect", "abc"}, "'abc'"},
      {{"--goalie", "--reconnect", "abc"}, "'abc'"},
      {{"--reconnect", "0" + DIGITS_28}, "'00000000000000000000000'"},
  };
  for (const Case& c : cases) {
    CommandLine line(c.words);
    char why[128] = "";
    ASSERT_FALSE(checkArguments(line.argc(), line.argv.data(), why, sizeof(why)))
        << showArguments(c.words);
    EXPECT_NE(std::strstr(why, c.quoted), nullptr) << showArguments(c.words) << ": " << why;
  }
}

TEST(CheckArguments, TheReasonIsOneLine) {
  CommandLine line({"--reconnect", "5\n(bye)"});
  char why[128] = "";
  ASSERT_FALSE(checkArguments(line.argc(), line.argv.data(), why, sizeof(why)));
  EXPECT_EQ(std::strchr(why, '\n'), nullptr) << why;
}

// The start-up with the datagrams caught before they reach the network.
class StartUpTest : public ::testing::Test {
 protected:
  void SetUp() override { connection.setSendHook(record, &sent); }
  void TearDown() override {
    connection.setSendHook(nullptr, nullptr);
    connection.closeConnection();
  }
  // Each start-up in a fresh process.
  int startWith(const std::vector<std::string>& words) {
    rebuildGlobals();
    sent.clear();
    CommandLine line(words);
    return startUp(line.argc(), line.argv.data());
  }
  std::vector<std::string> sent;
};

TEST_F(StartUpTest, RegistrationAndOwnUniformNumber) {
  struct Case {
    std::vector<std::string> words;
    std::vector<std::string> sent;
    int uniformNO;
  };
  const Case cases[] = {
      {{}, {PLAIN_INIT}, 0},
      {{"--goalie", "1"}, {GOALIE_INIT}, 1},
      {{"--reconnect", "11"}, {"(reconnect Kestadun 11)"}, 11},
      {{"--reconnect", "5", "7"}, {"(reconnect Kestadun 5)"}, 5},
      {{"--reconnect", DIGITS_28}, {"(reconnect Kestadun " + DIGITS_28 + ")"}, 11},
      {{"--host", "127.0.0.1"}, {PLAIN_INIT}, 0},
      {{"--host"}, {PLAIN_INIT}, 0},  // without its value: the default host
      {{"--configFile", "formations.conf", "3"}, {PLAIN_INIT}, 3},
      // A value equal to an option acts as that option too.
      {{"--configFile", "--goalie"}, {GOALIE_INIT}, 0},
      {{"--goalie", "--reconnect", "2"}, {GOALIE_INIT, "(reconnect Kestadun 2)"}, 2},
      {{"--goalie", "--host", "nowhere.invalid"}, {GOALIE_INIT}, 0},
      {{"--playerConf"}, {PLAIN_INIT}, 0},
      {{"--team", "Rivals", "4"}, {"(init Rivals (version 9))"}, 4},
      {{"--team", "Rivals", "--goalie"}, {"(init Rivals (goalie)(version 9))"}, 0},
      {{"--reconnect", "3", "--team", "Rivals"}, {"(reconnect Rivals 3)"}, 3},
      // The longest name the server takes goes out whole.
      {{"--team", "Fifteen_Letters"}, {"(init Fifteen_Letters (version 9))"}, 0},
      // Options that need a value and stand last are ignored.
      {{"--team"}, {PLAIN_INIT}, 0},
      {{"--reconnect"}, {PLAIN_INIT}, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(startWith(c.words), 0) << showArguments(c.words);
    // The ear setting waits for the reply.
    EXPECT_EQ(sent, c.sent) << showArguments(c.words);
    EXPECT_TRUE(client.registration_.isAwaitingReply()) << showArguments(c.words);
    EXPECT_EQ(worldModel.getMyUniformNO(), c.uniformNO) << showArguments(c.words);
  }
}

TEST_F(StartUpTest, TheEarSettingFollowsTheReplyAndAnErrorBeforeItRefuses) {
  struct Case {
    std::vector<std::string> received;
    std::vector<std::string> sent;  // after the registration
    bool refused;
    const char* refusal;
  };
  const Case cases[] = {
      {{"(init l 3 before_kick_off)"}, {EAR_OFF_OPP}, false, ""},
      {{"(reconnect l before_kick_off)"}, {EAR_OFF_OPP}, false, ""},
      // Only the reply counts, and only once.
      {{"(warning x)", "(score 0 0 0)", "(init r 3 before_kick_off)", "(init r 3 play_on)"},
       {EAR_OFF_OPP}, false, ""},
      {{"(init x 3 before_kick_off)"}, {}, false, ""},
      {{"(error no_more_team)"}, {}, true, "no_more_team"},
      {{"(error no_more_team)", "(init l 3 before_kick_off)"}, {}, true, "no_more_team"},
      {{"(error)"}, {}, true, "no reason given"},
      {{"(error  bad\tword) tail)"}, {}, true, "bad?word"},
      // Once registered, an error answers some later command.
      {{"(init l 3 before_kick_off)", "(error unknown_command)"}, {EAR_OFF_OPP}, false, ""},
  };
  char text[MAXMESG + 1];
  for (const Case& c : cases) {
    std::string shown;
    for (const std::string& r : c.received) shown += r + " ";
    ASSERT_EQ(startWith({"--goalie"}), 0);
    sent.clear();
    for (const std::string& r : c.received) {
      std::snprintf(text, sizeof(text), "%s", r.c_str());
      client.run(text);
    }
    EXPECT_EQ(sent, c.sent) << shown;
    EXPECT_EQ(client.registration_.isRefused(), c.refused) << shown;
    // Registered exactly when the reply came and set the ear.
    EXPECT_EQ(client.registration_.isRegistered(), !c.sent.empty()) << shown;
    EXPECT_STREQ(client.registration_.refusal(), c.refusal) << shown;
  }
}

TEST_F(StartUpTest, ThePlayerConfigurationPathIsCutAndTheDefaultComesLast) {
  const std::string longPath(200, 'p');
  EXPECT_EQ(startWith({"--playerConf", longPath, "--goalie"}), 0);
  EXPECT_EQ(std::string(configurationData.playerConfPath), longPath.substr(0, 149));

  EXPECT_EQ(startWith({"--playerConf", "mine.conf"}), 0);
  EXPECT_STREQ(configurationData.playerConfPath, "./player.conf");
}

// The file named by "--configFile" is read; "--goalie" keeps the default one
// from being read after it.
TEST_F(StartUpTest, TheNamedFormationsFileIsRead) {
  formations = Formations();
  const std::string record =
      "0\n 0 -11 0 0 0 0 0 0 0 0 0 0\n 0 3 0 0 0 0 0 0 0 0 0 0\n 0 6 0 0 0 0 0 0 0 0 0 0\n"
      " 0 0 0 0 0 0 0 0\n 0 0 0 0 0 0 0 0\n 0 0 0 0 0 0 0 0\n 0 0 0 0 0 0 0 0\n"
      " 0 0 0 0 0 0 0 0\n";
  EXPECT_EQ(startWith({"--configFile", writeTempFile("formations.conf", record), "--goalie"}), 0);
  const FormationTypeInfo& zero = formations.getFormationTypeInfo(FT_ILLEGAL);
  EXPECT_EQ(zero.getPosHome(1), AbsCoordinates(-11, 3));
  EXPECT_EQ(zero.getPlayerType(1), PT_ATTACKER_WING);
}

// The host is kept to its first 29 characters, as the reports show it.
TEST_F(StartUpTest, TheHostIsCutTo29Characters) {
  const std::string host29 = "no-such-host.invalid" + std::string(9, '.');
  for (const std::string& host : {host29, host29 + "."}) {
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(startWith({"--host", host, "--goalie"}), EXIT_NO_LINK) << host;
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("'" + host29 + "'"), std::string::npos) << err;
    EXPECT_NE(err.find(" at " + host29 + ":6000"), std::string::npos) << err;
  }
}

// The whole process in a child: registered, it waits in the signal loop for
// the reply, here a refusal, and ends with the refusal's status. A fake
// server on a loopback address of this process's own answers the first
// datagram (the port is the server's, so runs side by side need their own
// address).
void runRefusedPlayer(const std::string& host) {
  startWatchdog(10000, 9);
  CommandLine line({"--host", host, "--goalie"});
  std::_Exit(playerMain(line.argc(), line.argv.data()));
}

TEST(PlayerMain, ARefusedRegistrationEndsTheProcessWithItsStatus) {
  const std::string host = "127." + std::to_string(1 + getpid() / 250 % 250) + "." +
                           std::to_string(getpid() % 250) + ".3";
  LoopbackSocket server(host.c_str(), DEFAULT_PORT_NUMBER);
  ASSERT_TRUE(server.ok()) << server.error();
  // A child that never sends must not keep the answer waiting.
  const timeval limit = {5, 0};
  ASSERT_EQ(setsockopt(server.fd(), SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof(limit)), 0);
  std::thread answer([&server] {
    char buf[RECEIVE_BUFFER_SIZE];
    sockaddr_in from{};
    socklen_t length = sizeof(from);
    if (recvfrom(server.fd(), buf, sizeof(buf), 0, reinterpret_cast<sockaddr*>(&from), &length) > 0)
      server.sendTo(from, "(error no_more_team_or_player_or_goalie)");
  });
  EXPECT_EXIT(runRefusedPlayer(host), ::testing::ExitedWithCode(EXIT_REFUSED), "");
  answer.join();
}

TEST_F(StartUpTest, NothingIsSentWhenTheStartCannotGoOn) {
  struct Case {
    std::vector<std::string> words;
    int status;
  };
  const Case cases[] = {{{"--reconnect", "1;(bye)"}, 2},
                        {{"12"}, 2},
                        {{"--host", "no-such-host.invalid", "--goalie"}, 1}};
  for (const Case& c : cases) {
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(startWith(c.words), c.status) << showArguments(c.words);
    EXPECT_NE(::testing::internal::GetCapturedStderr(), "") << showArguments(c.words);
    EXPECT_TRUE(sent.empty()) << showArguments(c.words);
  }
}
