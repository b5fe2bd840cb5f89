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

  // The server answers the registration from its second port, and the link
  // takes that port for the match.
  void registered(const char* reply = "(init l 1 before_kick_off)") {
    ASSERT_TRUE(server.answer(reply));
    ASSERT_EQ(receiveWithin(link, buf, milliseconds(1000)), 1);
    ASSERT_STREQ(buf, reply);
    link.takeServerPort();
  }
  int playerPort() const { return server.datagrams()[0].fromPort; }

  StandInServer server{0};
  Connection link;
  char buf[RECEIVE_BUFFER_SIZE];
};

// Whether the link reads a datagram that is waiting now.
bool takes(Connection& link, char* buf) {
  std::this_thread::sleep_for(milliseconds(30));
  return link.receiveMessage(buf) == 1;
}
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
  // Reading the reply moves nothing; taking its port does.
  EXPECT_EQ(ntohs(link.serverAddress().sin_port), server.port());
  EXPECT_FALSE(link.hasServerPort());
  link.takeServerPort();
  EXPECT_TRUE(link.hasServerPort());
  EXPECT_EQ(ntohs(link.serverAddress().sin_port), server.answerPort());

  ASSERT_EQ(link.sendMessage("(move -20 0)"), 1);
  ASSERT_TRUE(server.waitForDatagrams(2, milliseconds(1000)));
  Datagram move = server.datagrams()[1];
  EXPECT_EQ(move.text, "(move -20 0)");
  EXPECT_EQ(move.localPort, server.answerPort());
}

// Another host is not heard even when it says what the server would, from
// the port number the server would say it from.
TEST_F(LinkTest, DatagramsFromAnotherHostAreIgnored) {
  LoopbackSocket stranger("127.0.0.2", 0);
  LoopbackSocket strangerAtInitPort("127.0.0.2", server.port());
  ASSERT_TRUE(stranger.ok()) << stranger.error();
  ASSERT_TRUE(strangerAtInitPort.ok()) << strangerAtInitPort.error();
  const sockaddr_in player = loopbackAddress(playerPort());
  ASSERT_TRUE(stranger.sendTo(player, "(init l 1 before_kick_off)"));
  ASSERT_TRUE(stranger.sendTo(player, "(hear 0 referee goal_l_1)"));
  ASSERT_TRUE(strangerAtInitPort.sendTo(player, "(error no_more_team)"));
  EXPECT_FALSE(takes(link, buf)) << buf;
  // Nor does the stranger move the port commands go to.
  EXPECT_EQ(ntohs(link.serverAddress().sin_port), server.port());
  EXPECT_FALSE(link.hasHeardServer());

  registered();
  LoopbackSocket strangerAtMatchPort("127.0.0.2", server.answerPort());
  ASSERT_TRUE(strangerAtMatchPort.ok()) << strangerAtMatchPort.error();
  ASSERT_TRUE(strangerAtMatchPort.sendTo(player, "(hear 0 referee goal_l_1)"));
  ASSERT_TRUE(stranger.sendTo(player, "(hear 0 referee goal_l_1)"));
  EXPECT_FALSE(takes(link, buf)) << buf;
  ASSERT_TRUE(server.answer("(hear 0 referee play_on)"));
  ASSERT_EQ(receiveWithin(link, buf, milliseconds(1000)), 1);
  EXPECT_STREQ(buf, "(hear 0 referee play_on)");
}

// Until the reply the server says nothing but its answer to the
// registration: a refusal from the port the registration went to, or the
// reply from a port of its own. Nothing else is heard, from any port, and
// nothing moves the port the commands go to.
TEST_F(LinkTest, BeforeTheReplyOnlyTheAnswersToTheRegistrationAreHeard) {
  LoopbackSocket other("127.0.0.1", 0);
  ASSERT_TRUE(other.ok()) << other.error();
  enum From { INIT_PORT, ANSWER_PORT, OTHER_PORT };
  const struct {
    From from;
    const char* text;
    bool taken;
  } cases[] = {
      {INIT_PORT, "(error no_more_team)", true},
      {INIT_PORT, "(init l 1 before_kick_off)", false},
      {INIT_PORT, "(see 0 ((b) 1 1))", false},
      {ANSWER_PORT, "(error x)", false},
      {OTHER_PORT, "(error x)", false},
      {ANSWER_PORT, "(see 0 ((b) 1 1))", false},
      {ANSWER_PORT, "(x)", false},
      {ANSWER_PORT, "", false},
      {ANSWER_PORT, "(init r 2 before_kick_off)", true},
      {OTHER_PORT, "(reconnect l play_on)", true},
  };
  for (const auto& c : cases) {
    bool sent = c.from == INIT_PORT     ? server.answerFromInitPort(c.text)
                : c.from == ANSWER_PORT ? server.answer(c.text)
                                        : other.sendTo(loopbackAddress(playerPort()), c.text);
    ASSERT_TRUE(sent) << c.text;
    EXPECT_EQ(takes(link, buf), c.taken) << c.from << " " << c.text;
    if (c.taken) {
      EXPECT_STREQ(buf, c.text);
    }
    EXPECT_EQ(link.receiveMessage(buf), 0) << "a datagram left waiting";
    EXPECT_EQ(ntohs(link.serverAddress().sin_port), server.port()) << c.text;
    EXPECT_FALSE(link.hasServerPort());
  }
}

TEST_F(LinkTest, NothingButTheRegistrationsAnswersCountsAsHearingTheServer) {
  ASSERT_TRUE(server.answer("(see 0 ((b) 1 1))"));
  ASSERT_TRUE(server.answerFromInitPort("(hear 0 referee play_on)"));
  EXPECT_FALSE(takes(link, buf));
  EXPECT_FALSE(link.hasHeardServer());
  ASSERT_TRUE(server.answerFromInitPort("(error no_more_team)"));
  EXPECT_TRUE(takes(link, buf));
  EXPECT_TRUE(link.hasHeardServer());
}

// Once the reply's port is taken, only that port of the server is heard:
// another port of its host, the port the registration went to, or a second
// reply from elsewhere is dropped unread, and the commands keep going to the
// server's port. A registration answered by a reconnect reply holds the same.
TEST_F(LinkTest, OnceThePortIsTakenOnlyThatPortIsHeard) {
  for (const char* reply : {"(init l 1 before_kick_off)", "(reconnect r play_on)"}) {
    SCOPED_TRACE(reply);
    StandInServer server2{0};
    ASSERT_TRUE(server2.ok()) << server2.error();
    Connection link2;
    ASSERT_EQ(link2.estabilishConnection("127.0.0.1", server2.port()), 1);
    ASSERT_EQ(link2.sendMessage("(init Kestadun (version 9))"), 1);
    ASSERT_TRUE(server2.waitForDatagrams(1, milliseconds(1000)));
    ASSERT_TRUE(server2.answer(reply));
    ASSERT_EQ(receiveWithin(link2, buf, milliseconds(1000)), 1);
    link2.takeServerPort();
    LoopbackSocket rogue("127.0.0.1", 0);
    ASSERT_TRUE(rogue.ok()) << rogue.error();
    const sockaddr_in player = loopbackAddress(server2.datagrams()[0].fromPort);
    for (const char* text : {"(x)", "(init r 5 play_on)", "(error x)", "(see 1 ((b) 1 1))"}) {
      ASSERT_TRUE(rogue.sendTo(player, text));
      EXPECT_FALSE(takes(link2, buf)) << text;
    }
    ASSERT_TRUE(server2.answerFromInitPort("(error only_init_allowed_on_init_port)"));
    EXPECT_FALSE(takes(link2, buf));
    EXPECT_EQ(ntohs(link2.serverAddress().sin_port), server2.answerPort());

    ASSERT_TRUE(server2.answer("(sense_body 0)"));
    ASSERT_EQ(receiveWithin(link2, buf, milliseconds(1000)), 1);
    EXPECT_STREQ(buf, "(sense_body 0)");
    ASSERT_EQ(link2.sendMessage("(turn 30)"), 1);
    ASSERT_TRUE(server2.waitForDatagrams(2, milliseconds(1000)));
    EXPECT_EQ(server2.datagrams()[1].localPort, server2.answerPort());
    // The rogue got nothing back.
    char got[16];
    EXPECT_LT(::recv(rogue.fd(), got, sizeof(got), MSG_DONTWAIT), 0);
  }
}

// An empty datagram from the server is nothing to read; a datagram of only
// the NUL is one to read. Here the server answered from a port of the test's.
TEST_F(LinkTest, AnEmptyDatagramIsNothingToRead) {
  LoopbackSocket other("127.0.0.1", 0);
  ASSERT_TRUE(other.ok()) << other.error();
  const sockaddr_in player = loopbackAddress(playerPort());
  ASSERT_TRUE(other.sendTo(player, "(init l 1 before_kick_off)"));
  ASSERT_EQ(receiveWithin(link, buf, milliseconds(1000)), 1);
  link.takeServerPort();
  ASSERT_EQ(::sendto(other.fd(), "", 0, 0, reinterpret_cast<const sockaddr*>(&player),
                     sizeof(player)),
            0);
  std::this_thread::sleep_for(milliseconds(50));
  EXPECT_EQ(link.receiveMessage(buf), 0);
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
  registered();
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
  registered();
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
  link.takeServerPort();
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
