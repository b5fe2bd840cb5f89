// The signal-driven cycle clock. The milliseconds of the cycle are counted in
// 10 ms timer ticks from the last re-arm, and every datagram re-arms; the
// ticks are not signalled one by one but derived from a monotonic clock
// whenever it is read (at every datagram and every timer signal), and a
// one-shot timer wakes the process only for the next tick at which something
// is due: the deadline send or the silence limit. The handlers only block the
// other signal and call the plain steps below, which the tests and the replay
// tool drive on a virtual clock without signals.
#ifndef KESTADUN_SYNCHRONIZE_H
#define KESTADUN_SYNCHRONIZE_H

#include <signal.h>

#include "Includes.h"

extern volatile sig_atomic_t handle;  // ms since the last sense_body
extern int tempHandle;                // ticks counted modulo the slow-down factor
extern int serverDie;                 // timer steps since the last input
extern char buffer[RECEIVE_BUFFER_SIZE];

// The timer phase: the moment of the last re-arm and the ticks taken since.
struct TickPhase {
  long long startUs = -1;  // on the clock's time line; -1 before the clock starts
  long long ticksTaken = {};
};
extern TickPhase tickPhase;

// The clock of the replay tool and the tests: its time moves only when set,
// and a wake-up ordered on it is noted instead of armed.
struct VirtualClock {
  bool inUse = false;
  long long nowUs = {};
  long long wakeUpUs = NO_WAKE_UP;
};
extern VirtualClock virtualClock;

// Switches between the virtual clock and the monotonic one and puts the
// clock back to its start state.
void useVirtualClock(bool on);
// Moves the virtual clock to us, waking the player on the way at every
// moment it ordered, as the timer signal would.
void advanceVirtualClockTo(long long us);

// The clock's time in microseconds: monotonic, or the virtual clock's.
long long clockNowUs();

// One timer tick: every slow-down-factor ticks, 10 ms more since the
// sense_body, the situation's clock advanced and one more silent step.
void timerStep();
// Takes every tick of the current phase that is due by nowUs.
void catchUpTo(long long nowUs);
// How many ticks after the last one taken the next due tick comes: the
// first at which the deadline send would send, or the silence limit.
long long ticksUntilDue();
// When that tick falls, on the clock's time line.
long long nextWakeUpUs();
// The timer signal's work: the ticks due by now, then the next wake-up.
void timerWakeUp();

// One datagram: the ticks due before it are taken, the timer phase restarts
// and the datagram is parsed; a sense_body restarts the millisecond count.
int run(char* buf);
// The end of an input batch: the silence count is cleared, the decision gate
// runs and the next wake-up is ordered. Returns 1 when the gate decided.
int endOfInputBatch();
// Every datagram waiting on the socket, then the end of the batch when one
// was taken.
void inputBatch();
bool silenceLimitReached();

// Puts the clock back to its start state (a fresh process).
void resetClock();
// The clock as the signal loop starts it: no milliseconds yet, a fresh phase.
void startClock();

// Orders the wake-up for the next due tick.
int set_timer();
sigset_t init_sig();
void alrm_control(int);
void io_control(int);
int start();
// Re-arms: the ticks due by now are taken and the timer phase restarts.
int synchronize();

#endif
