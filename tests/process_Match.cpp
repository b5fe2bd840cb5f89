// The player process through the opening of a real match: the stand-in
// server answers the init and replays a recording on its timing; the player
// never sends more body commands than sense_bodies came, and ends by the
// silence limit.
#include <gtest/gtest.h>

#include <algorithm>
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

  // The server executes one body command a cycle, and the player decides at
  // most once a sense_body: however a decision splits its datagrams, and
  // however late the load makes one, the body commands never outnumber the
  // sense_bodies sent before them.
  const std::vector<double> cycleStarts = server.senseBodyTimes();
  ASSERT_GT(cycleStarts.size(), 20u);
  std::map<size_t, int> bodyAfter;  // by the number of sense_bodies sent before
  std::vector<Datagram> datagrams = server.datagrams();
  for (size_t i = registration; i < datagrams.size(); i++) {
    EXPECT_EQ(datagrams[i].fromPort, datagrams[0].fromPort);
    const auto after = std::upper_bound(cycleStarts.begin(), cycleStarts.end(), datagrams[i].arrivalMs);
    bodyAfter[static_cast<size_t>(after - cycleStarts.begin())] += bodyCommands(datagrams[i].text);
  }
  int body = 0;
  for (const auto& senses : bodyAfter) {
    body += senses.second;
    EXPECT_LE(body, static_cast<int>(senses.first)) << "after sense_body " << senses.first;
  }
}

}  // namespace
