#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <string>
#include <thread>

#include "Includes.h"
#include "Netif.h"
#include "StandInServer.h"

namespace {
using std::chrono::milliseconds;

// Polls the non-blocking link until a datagram or the limit.
int receiveWithin(Connection& c, char* buf, milliseconds limit) {
  const auto end = std::chrono::steady_clock::now() + limit;
  int r = 0;
  while ((r = c.receiveMessage(buf)) == 0 && std::chrono::steady_clock::now() < end)
    std::this_thread::sleep_for(milliseconds(2));
  return r;
}

// A stand-in server on a free port and a link to it.
class LinkTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(server.ok()) << server.error();
    ASSERT_EQ(link.estabilishConnection("127.0.0.1", server.port()), 1);
    ASSERT_EQ(link.sendMessage("(init Kestadun (version 9))"), 1);
    ASSERT_TRUE(server.waitForDatagrams(1, milliseconds(1000)));
  }

  StandInServer server{0};
  Connection link;
  char buf[RECEIVE_BUFFER_SIZE];
};
}  // namespace

TEST_F(LinkTest, SendsWithItsNulAndOnlyTextsThatBeginWithAParenthesis) {
  EXPECT_EQ(link.sendMessage("turn 30"), 0);
  EXPECT_EQ(link.sendMessage(nullptr), 0);
  EXPECT_EQ(link.sendMessage("(ear (off opp))"), 1);
  ASSERT_TRUE(server.waitForDatagrams(2, milliseconds(1000)));
  std::this_thread::sleep_for(milliseconds(50));
  std::vector<Datagram> got = server.datagrams();
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[0].text, "(init Kestadun (version 9))");
  EXPECT_EQ(got[1].text, "(ear (off opp))");
  for (const Datagram& d : got) {
    EXPECT_TRUE(d.endsWithNul) << d.text;
    EXPECT_EQ(d.localPort, server.port());
  }
}

TEST_F(LinkTest, LaterCommandsGoToThePortTheServerAnsweredFrom) {
  ASSERT_TRUE(server.answer("(init l 1 before_kick_off)"));
  ASSERT_EQ(receiveWithin(link, buf, milliseconds(1000)), 1);
  EXPECT_STREQ(buf, "(init l 1 before_kick_off)");
  EXPECT_EQ(ntohs(link.serverAddress().sin_port), server.answerPort());

  ASSERT_EQ(link.sendMessage("(move -20 0)"), 1);
  ASSERT_TRUE(server.waitForDatagrams(2, milliseconds(1000)));
  Datagram move = server.datagrams()[1];
  EXPECT_EQ(move.text, "(move -20 0)");
  EXPECT_EQ(move.localPort, server.answerPort());
}

TEST_F(LinkTest, DatagramsFromAnotherHostAreIgnored) {
  LoopbackSocket stranger("127.0.0.2", 0);
  ASSERT_TRUE(stranger.ok()) << stranger.error();
  const int playerPort = server.datagrams()[0].fromPort;
  ASSERT_TRUE(stranger.sendTo(loopbackAddress(playerPort), "(hear 0 referee goal_l_1)"));
  std::this_thread::sleep_for(milliseconds(50));
  EXPECT_EQ(link.receiveMessage(buf), 0);
  // Nor does the stranger move the port commands go to.
  EXPECT_EQ(ntohs(link.serverAddress().sin_port), server.port());

  ASSERT_TRUE(server.answer("(hear 0 referee play_on)"));
  ASSERT_EQ(receiveWithin(link, buf, milliseconds(1000)), 1);
  EXPECT_STREQ(buf, "(hear 0 referee play_on)");
}

TEST_F(LinkTest, ReadsAtMostMaxmesgBytesOfADatagram) {
  std::memset(buf, 'Z', sizeof(buf));
  ASSERT_TRUE(server.answer("(" + std::string(MAXMESG + 500, 'a') + ")"));
  ASSERT_EQ(receiveWithin(link, buf, milliseconds(1000)), 1);
  EXPECT_EQ(std::strlen(buf), static_cast<size_t>(MAXMESG));
  EXPECT_EQ(buf[MAXMESG + 1], 'Z');
}

TEST_F(LinkTest, ScriptedLinesArriveInOrderOnTheirTiming) {
  const std::vector<ScriptLine> script =
      parseScript("0\t(init l 1 before_kick_off)\nnot a line\n60\t(sense_body 0)\n900\t(late)\n");
  ASSERT_EQ(script.size(), 3u);
  const auto begin = std::chrono::steady_clock::now();
  EXPECT_EQ(server.play(script, 100), 2);  // the line at 900 ms lies beyond the limit
  const double took = std::chrono::duration<double, std::milli>(
                          std::chrono::steady_clock::now() - begin).count();
  EXPECT_GE(took, 60);
  EXPECT_LT(took, 500);
  ASSERT_EQ(receiveWithin(link, buf, milliseconds(1000)), 1);
  EXPECT_STREQ(buf, "(init l 1 before_kick_off)");
  ASSERT_EQ(receiveWithin(link, buf, milliseconds(1000)), 1);
  EXPECT_STREQ(buf, "(sense_body 0)");
  EXPECT_EQ(link.receiveMessage(buf), 0);
}

TEST(Link, AHostThatCannotBeResolvedIsReported) {
  Connection link;
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(link.estabilishConnection("no-such-host.invalid", DEFAULT_PORT_NUMBER), 0);
  std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_FALSE(link.isOpen());
  EXPECT_NE(err.find("no-such-host.invalid"), std::string::npos) << err;
  EXPECT_EQ(link.sendMessage("(init Kestadun (version 9))"), 0);
}

// A player started with its standard input closed gets descriptor 0 for its
// socket: a good one.
TEST(Link, ASocketOnDescriptorZeroIsGood) {
  StandInServer server{0};
  ASSERT_TRUE(server.ok()) << server.error();
  const int saved = dup(0);
  ASSERT_GE(saved, 0);
  close(0);
  Connection link;
  const int opened = link.estabilishConnection("127.0.0.1", server.port());
  const bool open = link.isOpen();
  const int sent = link.sendMessage("(init Kestadun (version 9))");
  link.closeConnection();
  dup2(saved, 0);
  close(saved);
  EXPECT_EQ(opened, 1);
  EXPECT_TRUE(open);
  EXPECT_EQ(sent, 1);
  EXPECT_TRUE(server.waitForDatagrams(1, milliseconds(1000)));
}
