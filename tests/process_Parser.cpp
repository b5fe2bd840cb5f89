// The running player reads what the stand-in server sends: the uniform
// number it takes from the init reply shows in its slow-down notice.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "PlayerProcess.h"
#include "StandInServer.h"
#include "TestSupport.h"

namespace {

using std::chrono::milliseconds;

TEST(ProcessParser, UniformNumberComesFromTheInitReply) {
  StandInServer server(6000);
  ASSERT_TRUE(server.ok()) << server.error();
  PlayerProcess player;
  ASSERT_TRUE(player.start({}));
  ASSERT_TRUE(server.waitForDatagrams(1, milliseconds(3000)));
  ASSERT_TRUE(server.answer("(init r 7 before_kick_off)"));
  ASSERT_TRUE(server.answer("(server_param (simulator_step 100)(slow_down_factor 1))"));
  // A bad reply, a second reply and a factor out of range change nothing;
  // once play has begun, neither does a factor in range.
  ASSERT_TRUE(server.answer("(init r 99 before_kick_off)"));
  ASSERT_TRUE(server.answer("(server_param (slow_down_factor 0))"));
  ASSERT_TRUE(server.answer("(init l 5 before_kick_off)"));
  ASSERT_TRUE(server.answer(FIRST_SENSE_BODY));
  ASSERT_TRUE(server.answer("(server_param (slow_down_factor 2))"));
  std::this_thread::sleep_for(milliseconds(300));
  ASSERT_TRUE(player.running());
  PlayerExit end = player.stop();
  EXPECT_EQ(end.stdoutText, "player 7 : slow down changed to 1\n") << end.stderrText;
  EXPECT_NE(end.stderrText.find(
                "player 7 : refused server_param slow_down_factor 0, outside 1 to 100\n"),
            std::string::npos)
      << end.stderrText;
}

}  // namespace
