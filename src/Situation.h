// The game situation. Placeholder: the clocks, the side and the play mode.
#ifndef KESTADUN_SITUATION_H
#define KESTADUN_SITUATION_H

#include "Types.h"

class Situation {
 public:
  Situation() {}
  int getTime() const { return time_; }
  void setMilliSecond(short ms) { milliSecond_ = ms; }
  short getMilliSecond() const { return milliSecond_; }
  int setServerTime(int serverTime);
  short getServerTime() const { return static_cast<short>(serverTime_); }
  int setSeeTime() { return 1; }
  int setViewFrequency(int f) {
    viewFrequency_ = f;
    return 1;
  }
  int getViewFrequency() const { return viewFrequency_; }
  int calculateViewFrequency(ViewWidth, ViewQuality) { return 0; }
  Side getSide() const { return side_; }
  int setSide(Side side) {
    side_ = side;
    return 1;
  }
  int setPlayMode(PlayMode m) {
    playMode_ = m;
    return 1;
  }
  int setPrevPlayMode(PlayMode m) {
    prevPlayMode_ = m;
    return 1;
  }
  PlayMode getPlayMode() const { return playMode_; }
  PlayMode getPrevPlayMode() const { return prevPlayMode_; }

  int myPlayerType = 0;

 private:
  int time_ = 0;
  short milliSecond_ = 0;
  int serverTime_ = 0;
  int viewFrequency_ = 0;
  Side side_ = static_cast<Side>(0);
  PlayMode playMode_ = PM_BEFORE_KICK_OFF;
  PlayMode prevPlayMode_ = PM_BEFORE_KICK_OFF;
};

extern Situation situation;

#endif
