#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "ActionHandle.h"
#include "Client.h"
#include "ConfigurationData.h"
#include "Includes.h"
#include "Main.h"
#include "Netif.h"
#include "Situation.h"
#include "StandInServer.h"
#include "Synchronize.h"
#include "TestSupport.h"

namespace {
void record(const char* text, void* sent) {
  static_cast<std::vector<std::string>*>(sent)->push_back(text);
}

const long long MS = 1000;  // microseconds

// The clock driven by hand on the virtual clock, with fresh models and the
// datagrams it sends caught.
class ClockTest : public ::testing::Test {
 protected:
  void SetUp() override {
    useVirtualClock(true);
    rebuildGlobals();
    connection.setSendHook(record, &sent);
  }
  void TearDown() override {
    connection.setSendHook(nullptr, nullptr);
    useVirtualClock(false);
    configurationData.slowDownFactor = 1;
  }
  static void ticks(int n) {
    for (int i = 0; i < n; i++) timerStep();
  }
  // One input batch at the virtual clock's time, as the input handler runs it.
  static void batch(std::string text) {
    run(&text[0]);
    endOfInputBatch();
  }
  std::vector<std::string> sent;
};

// A sense_body whose narrow view makes the gate wait for a see, so that no
// decision sends in the cycle.
const char* const NARROW_SENSE_BODY =
    "(sense_body 0 (view_mode high narrow) (stamina 4000 1) (speed 0 0) (head_angle 0) "
    "(kick 0) (dash 0) (turn 0) (say 0) (turn_neck 0) (catch 0) (move 0) (change_view 0))";
}  // namespace

// A fresh process has counted no silent step and no milliseconds yet; the
// death test re-runs the binary so that it sees the values it starts with.
TEST(ClockAtStart, AFreshProcessHasCountedNothing) {
  const std::string style = GTEST_FLAG_GET(death_test_style);
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(std::_Exit(serverDie == 0 && handle == 0 && tempHandle == 0 ? 0 : 1),
              ::testing::ExitedWithCode(0), "");
  GTEST_FLAG_SET(death_test_style, style);
}

// Off the virtual clock the time is the monotonic clock's, in microseconds.
TEST(ClockAtStart, TheRealClockIsTheMonotonicOne) {
  useVirtualClock(false);
  using std::chrono::duration_cast;
  using std::chrono::microseconds;
  using std::chrono::steady_clock;
  for (int i = 0; i < 5; i++) {
    const long long before =
        duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
    const long long now = clockNowUs();
    const long long after =
        duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
    EXPECT_LE(before, now);
    EXPECT_LE(now, after);
    std::this_thread::sleep_for(std::chrono::milliseconds(3));
  }
}

TEST_F(ClockTest, TheSignalLoopStartsWithoutMilliseconds) {
  advanceVirtualClockTo(33 * MS);
  handle = 50;
  tempHandle = 1;
  startClock();
  EXPECT_EQ(handle, 0);
  EXPECT_EQ(tempHandle, 0);
  EXPECT_EQ(tickPhase.startUs, 33 * MS);
  EXPECT_EQ(tickPhase.ticksTaken, 0);
}

TEST_F(ClockTest, SlowDownFactorTwoAdvancesEverySecondTick) {
  configurationData.slowDownFactor = 2;
  const int expected[] = {0, 10, 10, 20, 20, 30};
  for (int i = 0; i < 6; i++) {
    timerStep();
    EXPECT_EQ(handle, expected[i]) << "tick " << i + 1;
  }
  EXPECT_EQ(situation.getMilliSecond(), 30);
  EXPECT_EQ(serverDie, 3);
}

TEST_F(ClockTest, SlowDownFactorBelowOneCountsAsOne) {
  configurationData.slowDownFactor = 0;
  ticks(3);
  EXPECT_EQ(handle, 30);
  EXPECT_EQ(tempHandle, 0);
  EXPECT_EQ(serverDie, 3);
}

TEST_F(ClockTest, SilenceLimitAfterThousandStepsWithoutInput) {
  ticks(SILENCE_LIMIT_STEPS - 1);
  EXPECT_FALSE(silenceLimitReached());
  endOfInputBatch();
  EXPECT_EQ(serverDie, 0);
  ticks(SILENCE_LIMIT_STEPS - 1);
  EXPECT_FALSE(silenceLimitReached());
  timerStep();
  EXPECT_TRUE(silenceLimitReached());

  // With a slow-down factor the limit counts steps, not ticks.
  resetClock();
  configurationData.slowDownFactor = 2;
  ticks(2 * SILENCE_LIMIT_STEPS - 1);
  EXPECT_FALSE(silenceLimitReached());
  timerStep();
  EXPECT_TRUE(silenceLimitReached());
}

TEST_F(ClockTest, EveryDatagramRestartsTheTimerPhaseASenseBodyTheMilliseconds) {
  configurationData.slowDownFactor = 3;
  char hear[] = "(hear 0 referee play_on)";
  // Nothing was due, so no tick was taken until the datagram reads the clock:
  // seven ticks, two steps and one tick into the third.
  advanceVirtualClockTo(73 * MS);
  run(hear);
  EXPECT_EQ(handle, 20);
  EXPECT_EQ(tempHandle, 1);
  EXPECT_EQ(tickPhase.startUs, 73 * MS);

  // A phase from 0 would tick at 80 ms; the one from 73 ms ticks at 83 ms,
  // and the datagram at 80 ms restarts it again, so the next tick is at 90.
  advanceVirtualClockTo(80 * MS);
  run(hear);
  EXPECT_EQ(tempHandle, 1);
  advanceVirtualClockTo(95 * MS);
  run(hear);
  EXPECT_EQ(tempHandle, 2);
  EXPECT_EQ(handle, 20);

  std::string sense = FIRST_SENSE_BODY;
  run(&sense[0]);
  EXPECT_EQ(handle, 0);
  EXPECT_EQ(tempHandle, 0);
}

TEST_F(ClockTest, TheNextDueTickIsTheDeadlineSendOrTheSilenceLimit) {
  struct Case {
    const char* what;
    int factor, tempHandle, handle, serverDie;
    bool queued, sent, senseReceived;
    long long ticks;
  };
  const Case cases[] = {
      {"nothing queued: the silence limit", 1, 0, 0, 0, false, false, true, 1000},
      {"the limit counts steps, not ticks", 3, 0, 0, 0, false, false, true, 3000},
      {"a step due after the next tick", 2, 1, 0, 998, false, false, true, 3},
      {"a factor that fell below the tick count", 2, 3, 0, 0, false, false, true, 1999},
      {"at the limit already: the next step", 1, 0, 0, 1000, false, false, true, 1},
      {"queued: the step to 80 ms", 1, 0, 30, 0, true, false, true, 5},
      {"queued at the cycle start", 1, 0, 0, 0, true, false, true, 8},
      {"queued, with the slow-down factor", 2, 1, 0, 0, true, false, true, 15},
      {"a factor below 1 counts as 1", 0, 0, 30, 0, true, false, true, 5},
      {"100 shows as 0, so 110 sends", 1, 0, 90, 0, true, false, true, 2},
      {"before any sense_body 100 sends", 1, 0, 90, 0, true, false, false, 1},
      {"a late sense_body: past 100 every step sends", 1, 0, 120, 0, true, false, true, 1},
      {"sent already: the silence limit", 1, 0, 30, 0, true, true, true, 1000},
      {"the silence limit before the deadline", 1, 0, 0, 995, true, false, true, 5},
  };
  for (const Case& c : cases) {
    rebuildGlobals();
    configurationData.slowDownFactor = c.factor;
    tempHandle = c.tempHandle;
    handle = c.handle;
    serverDie = c.serverDie;
    if (c.queued) {
      ASSERT_TRUE(actionHandle.turn(30));
    }
    situation.sendFlag_ = c.sent;
    situation.senseRecieved_ = c.senseReceived;
    EXPECT_EQ(ticksUntilDue(), c.ticks) << c.what;
    EXPECT_EQ(nextWakeUpUs(), c.ticks * TIMER_STEP_US) << c.what;

    // Stepping tick by tick gets there at that tick and not before.
    sent.clear();
    long long taken = 0;
    const bool wasSent = situation.sendFlag_;
    do {
      timerStep();
      taken++;
    } while (taken < 100000 && !silenceLimitReached() && situation.sendFlag_ == wasSent);
    EXPECT_EQ(taken, c.ticks) << c.what;
    EXPECT_EQ(sent.size(), situation.sendFlag_ != wasSent ? 1u : 0u) << c.what;
  }
}

TEST_F(ClockTest, TheTimerWakesOnlyForTheDeadlineSendAndTheSilenceLimit) {
  advanceVirtualClockTo(0);
  batch(NARROW_SENSE_BODY);
  ASSERT_FALSE(situation.isDecision()) << "the gate waits for a see";
  EXPECT_EQ(virtualClock.wakeUpUs, 10000 * MS) << "nothing to send: only the silence limit";

  // A primary command waiting: the wake-up comes at the step to 80 ms, and
  // the steps before it are taken then, not one by one.
  ASSERT_TRUE(actionHandle.turn(30));
  set_timer();
  EXPECT_EQ(virtualClock.wakeUpUs, 80 * MS);
  advanceVirtualClockTo(80 * MS - 1);
  EXPECT_EQ(handle, 0);
  EXPECT_TRUE(sent.empty());
  advanceVirtualClockTo(80 * MS);
  EXPECT_EQ(situation.getMilliSecond(), 80);
  EXPECT_EQ(sent, std::vector<std::string>{"(turn 30.0)"});
  EXPECT_EQ(virtualClock.wakeUpUs, 10000 * MS) << "sent: only the silence limit is left";

  // A datagram at 125 ms takes the steps to 120 ms and restarts the phase;
  // the silence limit counts from it. The wake-up already set for 10 s stays
  // (no new timer at every datagram) and finds that limit not yet reached.
  advanceVirtualClockTo(125 * MS);
  batch("(hear 0 referee play_on)");
  EXPECT_EQ(situation.getMilliSecond(), 120);
  EXPECT_EQ(serverDie, 0);
  EXPECT_EQ(virtualClock.wakeUpUs, 10000 * MS);
  advanceVirtualClockTo(10000 * MS);
  EXPECT_EQ(serverDie, 987);
  EXPECT_EQ(virtualClock.wakeUpUs, 10125 * MS);

  advanceVirtualClockTo(10125 * MS - 1);
  EXPECT_FALSE(silenceLimitReached());
  advanceVirtualClockTo(10125 * MS);
  EXPECT_TRUE(silenceLimitReached());
  EXPECT_EQ(sent.size(), 1u);
  // Still woken a step later, should the signal loop miss this wake-up.
  EXPECT_EQ(virtualClock.wakeUpUs, 10135 * MS);
}

// The link of the global connection registered with a stand-in server: the
// registration sent (outside the recorded datagrams) and awaited.
class InputBatchTest : public ClockTest {
 protected:
  void SetUp() override {
    ClockTest::SetUp();
    ASSERT_TRUE(server.ok()) << server.error();
    ASSERT_TRUE(rogue.ok()) << rogue.error();
    ASSERT_EQ(connection.estabilishConnection("127.0.0.1", server.port()), 1);
    connection.setSendHook(nullptr, nullptr);
    ASSERT_EQ(connection.sendMessage("(init Kestadun (version 9))"), 1);
    connection.setSendHook(record, &sent);
    client.registration_.sent();
    ASSERT_TRUE(server.waitForDatagrams(1, std::chrono::milliseconds(1000)));
  }
  void TearDown() override {
    connection.closeConnection();
    ClockTest::TearDown();
  }
  void fromRogue(const char* text) {
    ASSERT_TRUE(rogue.sendTo(loopbackAddress(server.datagrams()[0].fromPort), text));
  }
  static void settle() { std::this_thread::sleep_for(std::chrono::milliseconds(50)); }
  StandInServer server{0};
  LoopbackSocket rogue{"127.0.0.1", 0};
};

// The input handler reads every datagram waiting on the link, in order, and
// ends the batch: the reply registers, the last referee call holds and the
// silence count restarts; what another port sent in between is not read.
TEST_F(InputBatchTest, AnInputBatchRunsEveryWaitingDatagram) {
  ASSERT_TRUE(server.answer("(init l 1 before_kick_off)"));
  for (const char* text : {"(hear 0 referee time_over)", "(hear 0 referee drop_ball)",
                           "(hear 0 referee play_on)"}) {
    fromRogue("(hear 0 referee goal_l_1)");
    ASSERT_TRUE(server.answer(text));
  }
  settle();
  ticks(5);
  ASSERT_EQ(serverDie, 5);

  inputBatch();
  EXPECT_TRUE(client.registration_.isRegistered());
  EXPECT_EQ(sent, std::vector<std::string>{"(ear (off opp))"});
  EXPECT_EQ(situation.getPlayMode(), PM_PLAY_ON);
  EXPECT_EQ(configurationData.myGoal, 0);
  EXPECT_EQ(serverDie, 0);
  char rest[RECEIVE_BUFFER_SIZE];
  EXPECT_EQ(connection.receiveMessage(rest), 0) << "a datagram was left unread";
}

// Datagrams that are all dropped are no input: the silence count goes on,
// the gate does not run, the timer phase and the wake-up stay, before the
// reply and after it.
TEST_F(InputBatchTest, ABatchOfDroppedDatagramsTouchesNothing) {
  for (bool registeredFirst : {false, true}) {
    SCOPED_TRACE(registeredFirst ? "after the reply" : "before the reply");
    if (registeredFirst) {
      ASSERT_TRUE(server.answer("(init r 3 before_kick_off)"));
      ASSERT_TRUE(server.answer(FIRST_SENSE_BODY));
      settle();
      inputBatch();
      ASSERT_TRUE(client.registration_.isRegistered());
      ASSERT_EQ(situation.getSide(), SIDE_RIGHT);
    }
    ticks(7);
    virtualClock.nowUs += 35 * MS;
    const int silent = serverDie;
    const int milliseconds = handle;
    const TickPhase phase = tickPhase;
    const long long wakeUp = virtualClock.wakeUpUs;
    const long decisions = client.decisionCount();
    const int cycle = situation.getTime();
    const size_t sentBefore = sent.size();
    fromRogue("(x)");
    fromRogue(FIRST_SENSE_BODY);
    // Before the reply a reply from another port cannot be told from the
    // server's; after it, it is a stranger's.
    if (registeredFirst) fromRogue("(init l 9 play_on)");
    ASSERT_TRUE(server.answerFromInitPort("(see 0 ((b) 1 1))"));
    settle();
    inputBatch();
    EXPECT_EQ(serverDie, silent);
    EXPECT_EQ(handle, milliseconds);
    EXPECT_EQ(tickPhase.startUs, phase.startUs);
    EXPECT_EQ(tickPhase.ticksTaken, phase.ticksTaken);
    EXPECT_EQ(virtualClock.wakeUpUs, wakeUp);
    EXPECT_EQ(client.decisionCount(), decisions);
    EXPECT_EQ(situation.getTime(), cycle);
    EXPECT_EQ(sent.size(), sentBefore);
    EXPECT_EQ(client.registration_.isRegistered(), registeredFirst);
    EXPECT_EQ(worldModel.getMyUniformNO(), registeredFirst ? 3 : 0);
  }
}

// The signal loop, in a child process: it returns at once after a refused
// registration or at the silence limit, and otherwise waits for signals (a
// watchdog ends the wait with code 3).
void runSignalLoop(bool refused, bool silent) {
  if (refused) {
    client.registration_.sent();
    client.registration_.onMessage(ERROR_MSG, "(error no_more_team_or_player_or_goalie)");
  }
  if (silent) serverDie = SILENCE_LIMIT_STEPS;
  startWatchdog(1500, 3);
  start();
  std::_Exit(0);
}

// The signal loop on the real timer, in a child process: a command queued at
// the start of the cycle goes out at the step to 80 ms, woken by the timer.
long long loopStartUs = 0;
void exitOnTheDeadlineSend(const char* text, void*) {
  const long long tookUs = clockNowUs() - loopStartUs;
  std::_Exit(std::string(text) == "(turn 30.0)" && tookUs >= 75 * MS && tookUs < 1000 * MS ? 0
                                                                                           : 4);
}
void runDeadlineSendOnTheRealTimer() {
  useVirtualClock(false);
  connection.setSendHook(exitOnTheDeadlineSend, nullptr);
  situation.senseRecieved_ = true;
  if (!actionHandle.turn(30)) std::_Exit(5);
  startWatchdog(1500, 3);
  loopStartUs = clockNowUs();
  start();
  std::_Exit(6);
}

TEST_F(ClockTest, TheRealTimerWakesTheLoopForTheDeadlineSend) {
  EXPECT_EXIT(runDeadlineSendOnTheRealTimer(), ::testing::ExitedWithCode(0), "");
}

TEST_F(ClockTest, TheSignalLoopEndsOnARefusalOrAtTheSilenceLimit) {
  struct Case {
    const char* what;
    bool refused, silent;
    int exitCode;
  };
  const Case cases[] = {
      {"refused", true, false, 0},
      {"silent for the limit", false, true, 0},
      {"registered and hearing: it waits", false, false, 3},
  };
  for (const Case& c : cases)
    EXPECT_EXIT(runSignalLoop(c.refused, c.silent), ::testing::ExitedWithCode(c.exitCode), "")
        << c.what;
}
