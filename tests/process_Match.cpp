// The player process through the opening of a real match: the stand-in
// server answers the init and replays a recording on its timing; the player
// keeps to at most one datagram a cycle and ends by the silence limit.
#include <gtest/gtest.h>

#include <chrono>
#include <map>

#include "PlayerProcess.h"
#include "StandInServer.h"
#include "TestSupport.h"

namespace {
using std::chrono::milliseconds;

// The kick-off and some twenty cycles of play, with sees of every kind.
const int PLAYED_MS = 6000;

TEST(ProcessMatch, ReplaysARecordedMatchAndEndsBySilence) {
  const char* recording = "field-player-left.log";
  ASSERT_TRUE(haveFixture(recording)) << "no recording at " << fixturePath(recording);
  std::vector<ScriptLine> lines = loadScript(fixturePath(recording));
  ASSERT_FALSE(lines.empty());

  StandInServer server(6000);
  ASSERT_TRUE(server.ok()) << server.error();
  PlayerProcess player;
  ASSERT_TRUE(player.start({}));
  ASSERT_TRUE(server.waitForDatagrams(1, milliseconds(3000)));
  const size_t registration = server.datagrams().size();
  int sent = server.play(lines, PLAYED_MS);
  EXPECT_GT(sent, 100);

  PlayerExit end = player.wait(milliseconds(20000));
  ASSERT_TRUE(end.exited) << end.stderrText;
  EXPECT_EQ(end.status, 0) << end.stderrText;
  // Silent for about ten seconds after the last datagram it got.
  EXPECT_GT(server.elapsedMs() - server.lastSentMs(), 9000);

  // At most one datagram in any cycle, two where a decision sends early.
  std::map<long, int> perCycle;
  std::vector<Datagram> datagrams = server.datagrams();
  for (size_t i = registration; i < datagrams.size(); i++) {
    EXPECT_EQ(datagrams[i].fromPort, datagrams[0].fromPort);
    perCycle[static_cast<long>(datagrams[i].arrivalMs / 100)]++;
  }
  for (const auto& cycle : perCycle) EXPECT_LE(cycle.second, 2) << "at " << cycle.first * 100;
}
}  // namespace
