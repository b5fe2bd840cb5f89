#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "Client.h"
#include "ConfigurationData.h"
#include "Main.h"
#include "Netif.h"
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
  int startWith(const std::vector<std::string>& words) {
    sent.clear();
    worldModel.setMyUniformNO(0);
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
