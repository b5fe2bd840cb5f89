// The player process through the opening of a real match: the stand-in
// server answers the init and replays a recording on its timing; the player
// sends at most one body command a cycle and ends by the silence limit.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <map>

#include "PlayerProcess.h"
#include "StandInServer.h"
#include "TestSupport.h"

namespace {
using std::chrono::milliseconds;

// The body commands in one datagram: each of them takes the cycle's body.
int bodyCommands(const std::string& text) {
  static const char* const kinds[] = {"(dash ", "(turn ", "(kick ", "(catch ", "(move ", "(tackle "};
  int n = 0;
  for (const char* kind : kinds)
    for (size_t at = text.find(kind); at != std::string::npos; at = text.find(kind, at + 1)) n++;
  return n;
}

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

  // The server executes one body command a cycle: however a decision splits
  // its datagrams, none of its cycles carries a second one. A cycle runs from
  // one sense_body to the next.
  std::vector<double> cycleStarts;
  for (const Datagram& line : server.sentLines())
    if (line.text.compare(0, 11, "(sense_body") == 0) cycleStarts.push_back(line.arrivalMs);
  ASSERT_GT(cycleStarts.size(), 20u);
  std::map<size_t, int> bodyPerCycle;
  std::vector<Datagram> datagrams = server.datagrams();
  for (size_t i = registration; i < datagrams.size(); i++) {
    EXPECT_EQ(datagrams[i].fromPort, datagrams[0].fromPort);
    const auto after = std::upper_bound(cycleStarts.begin(), cycleStarts.end(), datagrams[i].arrivalMs);
    bodyPerCycle[static_cast<size_t>(after - cycleStarts.begin())] += bodyCommands(datagrams[i].text);
  }
  // A datagram that the load delays past the next sense_body lands in the
  // next cycle, which then holds two while its predecessor holds none.
  int allowed = 1;
  for (size_t cycle = 0; cycle <= cycleStarts.size(); cycle++) {
    const auto found = bodyPerCycle.find(cycle);
    const int body = found == bodyPerCycle.end() ? 0 : found->second;
    EXPECT_LE(body, allowed) << "in the cycle after sense_body " << cycle;
    allowed = body == 0 ? 2 : 1;
  }
}
}  // namespace
