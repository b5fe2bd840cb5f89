/*
 * Carries whole cycles out of the sub-cycle count, and resets or copies small records.
 */
#include "Types.h"

int TimeData::normalize() {
  // Taken before the remainder overwrites it: 250 adds 2 cycles and leaves 50.
  time += milliSecond / 100;
  milliSecond = milliSecond % 100;
  return 1;
}

InterceptionInfo::InterceptionInfo()
    : rapidness(0), point(), cycles(0), angle(0), isCloseBall(false), valid(false),
      dist(INFINIT), updateType(ETC_TYPE), time(0) {}

void InterceptionInfo::set(const InterceptionInfo& other) {
  point = other.point;
  cycles = other.cycles;
  angle = other.angle;
  isCloseBall = other.isCloseBall;
  valid = other.valid;
  dist = other.dist;
  time = other.time;
}

void HearAdiseMemory::initialize() {
  NO = 0;
  time = 0;
  valid = false;
  simBaseAction.value = 0;
}
