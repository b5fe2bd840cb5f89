// Whether the referee holds me as the taker of our set play: I kicked the
// ball at it (or at our goal kick) and nobody else has touched it since.
// A taker who dashes after his kick and then touches the ball again (a dash
// into it included) gives away a free kick, so from his dash on he leaves
// the ball to the others.
#ifndef KESTADUN_KICKTAKERRECORD_H
#define KESTADUN_KICKTAKERRECORD_H

#include "Types.h"

class KickTakerRecord {
 public:
  // One cycle's evidence: the play mode now, my kick and dash counters from
  // the sense_body, and whether the world shows another player's touch of
  // the ball. The referee frees me at another's kick, tackle or touch in any
  // cycle, so a touch put down to another player frees me at once; one that
  // names nobody, shown within a cycle or two of my own kick, is put down to
  // my kick. A touch in the cycle of my own kick cannot be told from it.
  void update(PlayMode mode, short kickCount, short dashCount, OtherTouch otherTouch);
  bool isTaker() const { return taker_; }
  // I kicked as the taker and have dashed since: no kick or tackle until
  // the record is cleared (a taker never dashes into the ball).
  bool mustLeaveBall() const { return taker_ && dashed_; }
  // My kick as the taker went out in the last cycle.
  bool justKicked() const { return taker_ && cyclesSinceMyKick_ == 0; }

 private:
  bool taker_ = false;
  bool dashed_ = false;
  short kickCount_ = {};
  short dashCount_ = {};
  int cyclesSinceMyKick_ = KICK_TAKER_OWN_KICK_ECHO + 1;
  PlayMode mode_ = PM_BEFORE_KICK_OFF;  // in force when the last commands went out
};

#endif
