#include "Situation.h"

int Situation::setServerTime(int serverTime) {
  serverTime_ = serverTime;
  time_++;
  return 1;
}
