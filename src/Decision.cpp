#include "Decision.h"

Decision::Decision() {}

int Decision::run() {
  initializeDecision();
  endOfDecision();
  return 1;
}

int Decision::initializeDecision() {
  primaryCommand = Command();
  skillType = ETC_SKILLS;
  return 1;
}

int Decision::endOfDecision() {
  sendData();
  return 1;
}

int Decision::sendData() { return 1; }
