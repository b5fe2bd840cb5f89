#include "KickTakerRecord.h"

void KickTakerRecord::update(PlayMode mode, short kickCount, short dashCount,
                             OtherTouch otherTouch) {
  const bool kicked = kickCount != kickCount_;
  const bool dashed = dashCount != dashCount_;
  kickCount_ = kickCount;
  dashCount_ = dashCount;
  if (kicked) cyclesSinceMyKick_ = 0;
  else if (cyclesSinceMyKick_ <= KICK_TAKER_OWN_KICK_ECHO) cyclesSinceMyKick_++;
  const bool echoOver = cyclesSinceMyKick_ > KICK_TAKER_OWN_KICK_ECHO;
  if (!kicked && (otherTouch == OTHER_TOUCH_NAMED || (otherTouch == OTHER_TOUCH_UNNAMED && echoOver)))
    taker_ = false;
  // The referee takes a kick at any set play of ours as the set play's kick
  // (it refuses kicks at the other stops), and every kick at our goal kick
  // until the ball has left the area; in play on a kick changes no taker.
  if (kicked && mode_ != PM_PLAY_ON) {
    taker_ = true;
    dashed_ = false;
  }
  // Two commands between two sense_bodies: the dash is taken as the later.
  if (dashed && taker_) dashed_ = true;
  // Any stop of play starts afresh; play on after my kick does not.
  if (mode != PM_PLAY_ON && mode != mode_) taker_ = false;
  if (!taker_) dashed_ = false;
  mode_ = mode;
}
