// Parses every datagram and turns the latest see into the world model.
#ifndef KESTADUN_SENSEHANDLE_H
#define KESTADUN_SENSEHANDLE_H

#include "Parse.h"
#include "WorldModel.h"

class SenseHandle {
 public:
  SenseHandle();
  int run(char* buf);
  int run();

  FixedObject fixedObject_;
  TemporaryWorldModel temporaryWorldModel_;
  Parser parser_;
};

#endif
