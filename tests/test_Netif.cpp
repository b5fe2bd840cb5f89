#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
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

// An empty datagram from the server's host is nothing to read, but it still
// names the port to answer; a datagram of only the NUL is one to read.
TEST_F(LinkTest, AnEmptyDatagramIsNothingButMovesThePort) {
  LoopbackSocket other("127.0.0.1", 0);
  ASSERT_TRUE(other.ok()) << other.error();
  const sockaddr_in player = loopbackAddress(server.datagrams()[0].fromPort);
  ASSERT_EQ(::sendto(other.fd(), "", 0, 0, reinterpret_cast<const sockaddr*>(&player),
                     sizeof(player)),
            0);
  std::this_thread::sleep_for(milliseconds(50));
  EXPECT_FALSE(link.hasHeardServer());
  EXPECT_EQ(link.receiveMessage(buf), 0);
  EXPECT_TRUE(link.hasHeardServer());
  EXPECT_EQ(ntohs(link.serverAddress().sin_port), other.port());
  EXPECT_EQ(link.receiveMessage(buf), 0);  // and nothing is left

  ASSERT_EQ(::sendto(other.fd(), "", 1, 0, reinterpret_cast<const sockaddr*>(&player),
                     sizeof(player)),
            1);
  ASSERT_EQ(receiveWithin(link, buf, milliseconds(1000)), 1);
  EXPECT_STREQ(buf, "");
}

// A receive that fails for another reason than an empty socket is reported
// and ends the reading with -1: here the link's descriptor has been turned
// into a pipe behind its back.
TEST(Link, AReceiveErrorIsReported) {
  StandInServer server{0};
  ASSERT_TRUE(server.ok()) << server.error();
  // The socket takes the lowest free descriptor.
  const int next = dup(2);
  ASSERT_GE(next, 0);
  close(next);
  Connection link;
  ASSERT_EQ(link.estabilishConnection("127.0.0.1", server.port()), 1);
  int type = 0;
  socklen_t length = sizeof(type);
  ASSERT_EQ(getsockopt(next, SOL_SOCKET, SO_TYPE, &type, &length), 0);
  ASSERT_EQ(type, SOCK_DGRAM);
  int pipeEnds[2];
  ASSERT_EQ(pipe(pipeEnds), 0);
  ASSERT_EQ(dup2(pipeEnds[0], next), next);
  char buf[RECEIVE_BUFFER_SIZE];
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(link.receiveMessage(buf), -1);
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(err, std::string("Recieve would block the socket: ") + std::strerror(ENOTSOCK) + "\n");
  close(pipeEnds[0]);
  close(pipeEnds[1]);
}

TEST(Link, AHostNameIsResolved) {
  StandInServer server{0};
  ASSERT_TRUE(server.ok()) << server.error();
  Connection link;
  ASSERT_EQ(link.estabilishConnection("localhost", server.port()), 1);
  EXPECT_EQ(link.serverAddress().sin_addr.s_addr, htonl(INADDR_LOOPBACK));
  EXPECT_EQ(link.sendMessage("(init Kestadun (version 9))"), 1);
  EXPECT_TRUE(server.waitForDatagrams(1, milliseconds(1000)));
}

// Waiting reads everything that is waiting and keeps the latest; with
// nothing waiting it tries again, 50 ms apart, until one comes.
TEST_F(LinkTest, WaitingKeepsTheLatestOrTriesUntilOneComes) {
  for (const char* text : {"(first)", "(second)", "(third)"}) ASSERT_TRUE(server.answer(text));
  std::this_thread::sleep_for(milliseconds(50));
  EXPECT_EQ(link.waitMessage(buf), 1);
  EXPECT_STREQ(buf, "(third)");
  EXPECT_EQ(link.receiveMessage(buf), 0);

  std::thread later([this] {
    std::this_thread::sleep_for(milliseconds(120));
    server.answer("(late)");
  });
  std::strcpy(buf, "(stale)");
  EXPECT_EQ(link.waitMessage(buf), 1);
  later.join();
  EXPECT_STREQ(buf, "(late)");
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
  const bool arrived = server.waitForDatagrams(1, milliseconds(1000));
  char buf[RECEIVE_BUFFER_SIZE] = "";
  const bool answered = server.answer("(init l 4 before_kick_off)");
  const int received = receiveWithin(link, buf, milliseconds(1000));
  link.closeConnection();
  // Closed with the link, so descriptor 0 is free again.
  const bool closed = fcntl(0, F_GETFD) == -1 && errno == EBADF;
  dup2(saved, 0);
  close(saved);
  EXPECT_EQ(opened, 1);
  EXPECT_TRUE(open);
  EXPECT_EQ(sent, 1);
  EXPECT_TRUE(arrived);
  EXPECT_TRUE(answered);
  EXPECT_EQ(received, 1);
  EXPECT_STREQ(buf, "(init l 4 before_kick_off)");
  EXPECT_TRUE(closed);
}
