// The signal-driven cycle clock: a 10 ms interval timer and asynchronous
// socket input. The handlers only block the other signal and call the plain
// steps below, which the tests and the replay tool drive without signals.
#ifndef KESTADUN_SYNCHRONIZE_H
#define KESTADUN_SYNCHRONIZE_H

#include <signal.h>

#include "Includes.h"

extern volatile sig_atomic_t handle;  // ms since the last sense_body
extern int tempHandle;                // ticks counted modulo the slow-down factor
extern int serverDie;                 // timer steps since the last input
extern char buffer[RECEIVE_BUFFER_SIZE];

// One timer tick: every slow-down-factor ticks, 10 ms more since the
// sense_body, the situation's clock advanced and one more silent step.
void timerStep();
// One datagram: the timer phase restarts and the datagram is parsed; a
// sense_body restarts the millisecond count.
int run(char* buf);
// The end of an input batch: the silence count is cleared and the decision
// gate runs. Returns 1 when the gate decided.
int endOfInputBatch();
// Every datagram waiting on the socket, then the end of the batch.
void inputBatch();
bool silenceLimitReached();

// What restarting the timer phase means: the real interval timer by default;
// a replay of recorded input installs its virtual clock's own.
typedef int (*TimerRearm)();
void setTimerRearm(TimerRearm rearm);
// Puts the clock back to its start state (a fresh process).
void resetClock();

int set_timer();
sigset_t init_sig();
void alrm_control(int);
void io_control(int);
int start();
int synchronize();

#endif
