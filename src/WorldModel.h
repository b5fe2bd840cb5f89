// The player's belief about the world. Placeholder: the own uniform number.
#ifndef KESTADUN_WORLDMODEL_H
#define KESTADUN_WORLDMODEL_H

#include "Situation.h"

class WorldModel {
 public:
  WorldModel() {}
  bool setMyUniformNO(short no) {
    uniformNO_ = static_cast<char>(no);
    return true;
  }
  short getMyUniformNO() const { return uniformNO_; }
  void initialize() {}

 private:
  char uniformNO_ = 0;
};

extern WorldModel worldModel;

#endif
