#include "Synchronize.h"

#include <sys/time.h>
#include <time.h>

#include "ActionHandle.h"
#include "Client.h"
#include "ConfigurationData.h"
#include "Netif.h"
#include "Situation.h"

volatile sig_atomic_t handle = 0;
int tempHandle = 0;
int serverDie = 0;
char buffer[RECEIVE_BUFFER_SIZE];
TickPhase tickPhase;
VirtualClock virtualClock;

namespace {
sigset_t alrm_set;
sigset_t io_set;
struct sigaction sigact;
// The real timer is armed only once its handler is in place: before that its
// signal would end the process (or a test that forgot the virtual clock).
bool timerHandlerInstalled = false;
// The moment the real one-shot timer is set for.
long long realWakeUpUs = NO_WAKE_UP;

// A factor below 1 cannot be a modulus; the server never runs faster than real time.
int ticksPerStep() {
  return configurationData.slowDownFactor < 1 ? 1 : configurationData.slowDownFactor;
}

long long monotonicUs() {
  timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return t.tv_sec * 1000000LL + t.tv_nsec / 1000;
}

void restartPhase(long long nowUs) {
  tickPhase.startUs = nowUs;
  tickPhase.ticksTaken = 0;
}

// Whether a deadline step would send: a primary command waits and nothing
// has gone out in this cycle. The queue changes only while input is handled,
// so this holds until the next datagram.
bool deadlineSendWaits() { return actionHandle.hasPrimaryCommand() && !situation.sendFlag_; }

long long& armedWakeUp() { return virtualClock.inUse ? virtualClock.wakeUpUs : realWakeUpUs; }

void armRealTimer(long long atUs) {
  long long delay = atUs - monotonicUs();
  // A zero value would disarm the timer; a moment already past wakes at once.
  if (delay < 1) delay = 1;
  itimerval oneShot = {{0, 0},
                       {static_cast<time_t>(delay / 1000000),
                        static_cast<suseconds_t>(delay % 1000000)}};
  setitimer(ITIMER_REAL, &oneShot, nullptr);
}

void orderWakeUp(long long atUs) {
  if (!virtualClock.inUse && !timerHandlerInstalled) return;
  long long& armed = armedWakeUp();
  // A wake-up set for no later stays: it finds nothing due and orders this
  // one then. Setting the timer anew at every datagram would cost a system
  // call each time for a silence limit that keeps moving on.
  if (armed != NO_WAKE_UP && armed <= atUs) return;
  armed = atUs;
  if (!virtualClock.inUse) armRealTimer(atUs);
}
}  // namespace

long long clockNowUs() { return virtualClock.inUse ? virtualClock.nowUs : monotonicUs(); }

void useVirtualClock(bool on) {
  virtualClock = VirtualClock();
  virtualClock.inUse = on;
  resetClock();
}

void advanceVirtualClockTo(long long us) {
  while (virtualClock.wakeUpUs != NO_WAKE_UP && virtualClock.wakeUpUs <= us) {
    virtualClock.nowUs = virtualClock.wakeUpUs;
    timerWakeUp();
  }
  virtualClock.nowUs = us;
}

void resetClock() {
  handle = 0;
  tempHandle = 0;
  serverDie = 0;
  if (virtualClock.inUse) {
    virtualClock.nowUs = 0;
    virtualClock.wakeUpUs = NO_WAKE_UP;
  }
  restartPhase(clockNowUs());
}

void startClock() {
  handle = 0;
  tempHandle = 0;
  restartPhase(clockNowUs());
}

void timerStep() {
  tempHandle = (tempHandle + 1) % ticksPerStep();
  if (tempHandle != 0) return;
  handle = handle + TIMER_STEP_MS;
  situation.setMilliSecond(static_cast<short>(handle));
  serverDie++;
}

void catchUpTo(long long nowUs) {
  if (tickPhase.startUs < 0) return;
  const long long due = (nowUs - tickPhase.startUs) / TIMER_STEP_US;
  while (tickPhase.ticksTaken < due) {
    tickPhase.ticksTaken++;
    timerStep();
  }
}

long long ticksUntilDue() {
  const int perStep = ticksPerStep();
  // Steps fall where the tick count modulo the factor wraps to 0.
  const long long firstStep = perStep - tempHandle % perStep;
  const int silentSteps = serverDie < SILENCE_LIMIT_STEPS ? SILENCE_LIMIT_STEPS - serverDie : 1;
  int steps = silentSteps;
  if (deadlineSendWaits()) {
    steps = 1;
    while (steps < silentSteps &&
           !situation.isDeadlineStep(static_cast<short>(handle + steps * TIMER_STEP_MS)))
      steps++;
  }
  return firstStep + static_cast<long long>(steps - 1) * perStep;
}

long long nextWakeUpUs() {
  return tickPhase.startUs + (tickPhase.ticksTaken + ticksUntilDue()) * TIMER_STEP_US;
}

void timerWakeUp() {
  armedWakeUp() = NO_WAKE_UP;
  catchUpTo(clockNowUs());
  set_timer();
}

int run(char* buf) {
  synchronize();
  if (client.run(buf) == SENSE_MSG) {
    tempHandle = 0;
    handle = 0;
  }
  return 1;
}

int endOfInputBatch() {
  serverDie = 0;
  const int decided = client.run();
  set_timer();
  return decided;
}

void inputBatch() {
  // A signal for datagrams that were all dropped is no input: the silence
  // count, the gate and the timer stay as they are.
  bool any = false;
  while (connection.receiveMessage(buffer) == 1) {
    run(buffer);
    any = true;
  }
  if (any) endOfInputBatch();
}

bool silenceLimitReached() { return serverDie >= SILENCE_LIMIT_STEPS; }

int set_timer() {
  orderWakeUp(nextWakeUpUs());
  return 1;
}

int synchronize() {
  const long long now = clockNowUs();
  catchUpTo(now);
  restartPhase(now);
  return 1;
}

// Each handler runs with every signal blocked (its handler mask), so the two
// never interleave.
void alrm_control(int) { timerWakeUp(); }

void io_control(int) { inputBatch(); }

sigset_t init_sig() {
  sigemptyset(&alrm_set);
  sigaddset(&alrm_set, SIGALRM);
  sigemptyset(&io_set);
  sigaddset(&io_set, SIGIO);

  // Blocking every signal in the handler mask does at delivery what calls to
  // change the mask in the handler would do, without two system calls each.
  sigact = {};
  sigact.sa_flags = 0;
  sigfillset(&sigact.sa_mask);
  sigact.sa_handler = alrm_control;
  sigaction(SIGALRM, &sigact, nullptr);
  sigact.sa_handler = io_control;
  sigaction(SIGIO, &sigact, nullptr);
  timerHandlerInstalled = true;

  sigprocmask(SIG_UNBLOCK, &io_set, nullptr);
  sigprocmask(SIG_UNBLOCK, &alrm_set, nullptr);
  set_timer();
  sigset_t mask;
  sigprocmask(SIG_BLOCK, nullptr, &mask);
  return mask;
}

int start() {
  startClock();
  sigset_t mask = init_sig();
  while (!silenceLimitReached() && !client.registration_.isRefused()) sigsuspend(&mask);
  return 0;
}
