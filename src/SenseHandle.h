// Parses every datagram and turns the latest see into the world model.
#ifndef KESTADUN_SENSEHANDLE_H
#define KESTADUN_SENSEHANDLE_H

#include "Parse.h"

class SenseHandle {
 public:
  SenseHandle();
  int run(char* buf);
  int run();

 private:
  Parser parser_;
};

#endif
