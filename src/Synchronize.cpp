#include "Synchronize.h"

#include <sys/time.h>

#include "Client.h"
#include "ConfigurationData.h"
#include "Netif.h"
#include "Situation.h"

volatile sig_atomic_t handle = 0;
int tempHandle = 0;
int serverDie = 0;
char buffer[RECEIVE_BUFFER_SIZE];

namespace {
itimerval timer = {{0, TIMER_STEP_MS * 1000}, {0, TIMER_STEP_MS * 1000}};
sigset_t alrm_set;
sigset_t io_set;
struct sigaction sigact;
TimerRearm timerRearm = set_timer;

// Runs one handler's work with every signal but its own blocked.
template <class Work>
void withOthersBlocked(int own, Work work) {
  sigset_t others, previous;
  sigfillset(&others);
  sigdelset(&others, own);
  sigprocmask(SIG_BLOCK, &others, &previous);
  work();
  sigprocmask(SIG_SETMASK, &previous, nullptr);
}
}  // namespace

void setTimerRearm(TimerRearm rearm) { timerRearm = rearm ? rearm : set_timer; }

void resetClock() {
  handle = 0;
  tempHandle = 0;
  serverDie = 0;
}

void timerStep() {
  // A factor below 1 cannot be a modulus; the server never runs faster than real time.
  int factor = configurationData.slowDownFactor < 1 ? 1 : configurationData.slowDownFactor;
  tempHandle = (tempHandle + 1) % factor;
  if (tempHandle != 0) return;
  handle = handle + TIMER_STEP_MS;
  situation.setMilliSecond(static_cast<short>(handle));
  serverDie++;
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
  return client.run();
}

void inputBatch() {
  while (connection.receiveMessage(buffer) == 1) run(buffer);
  endOfInputBatch();
}

bool silenceLimitReached() { return serverDie >= SILENCE_LIMIT_STEPS; }

int set_timer() {
  setitimer(ITIMER_REAL, &timer, nullptr);
  return 1;
}

int synchronize() {
  timerRearm();
  return 1;
}

void alrm_control(int) { withOthersBlocked(SIGALRM, timerStep); }

void io_control(int) { withOthersBlocked(SIGIO, inputBatch); }

sigset_t init_sig() {
  sigemptyset(&alrm_set);
  sigaddset(&alrm_set, SIGALRM);
  sigemptyset(&io_set);
  sigaddset(&io_set, SIGIO);

  sigact = {};
  sigact.sa_flags = 0;
  sigact.sa_mask = io_set;
  sigact.sa_handler = alrm_control;
  sigaction(SIGALRM, &sigact, nullptr);
  sigact.sa_mask = alrm_set;
  sigact.sa_handler = io_control;
  sigaction(SIGIO, &sigact, nullptr);

  sigprocmask(SIG_UNBLOCK, &io_set, nullptr);
  sigprocmask(SIG_UNBLOCK, &alrm_set, nullptr);
  set_timer();
  sigset_t mask;
  sigprocmask(SIG_BLOCK, nullptr, &mask);
  return mask;
}

int start() {
  handle = 0;
  tempHandle = 0;
  sigset_t mask = init_sig();
  set_timer();
  while (!silenceLimitReached() && !client.registration_.isRefused()) sigsuspend(&mask);
  return 0;
}
