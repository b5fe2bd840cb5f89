#include "Client.h"

#include "Situation.h"

int Client::run(char* buf) {
  int kind = senseHandle_.run(buf);
  registration_.onMessage(kind, buf);
  return kind;
}

// At most one decision an own cycle: on the first see of the cycle when sees
// are awaited (frequent, or one is due early in the cycle), otherwise right
// after the sense_body.
int Client::run() {
  if (situation.isDecision()) return 0;
  const bool blocked = situation.isBlockedSenseProcess();
  if ((blocked && situation.isSeeRecieved()) || (!blocked && situation.isSenseRecieved())) {
    const int cycle = situation.getTime();
    senseHandle_.run();
    decision_.run();
    decisionCount_++;
    if (situation.getTime() == cycle) situation.setHaveDecision();
  }
  return 1;
}
