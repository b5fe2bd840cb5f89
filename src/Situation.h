// The game situation. Placeholder: the own cycle counter only.
#ifndef KESTADUN_SITUATION_H
#define KESTADUN_SITUATION_H

class Situation {
 public:
  Situation() {}
  int getTime() const { return time_; }
  void setMilliSecond(short ms) { milliSecond_ = ms; }
  short getMilliSecond() const { return milliSecond_; }

 private:
  int time_ = 0;
  short milliSecond_ = 0;
};

extern Situation situation;

#endif
