// The agent: the message handler and the decision object.
#ifndef KESTADUN_CLIENT_H
#define KESTADUN_CLIENT_H

#include "Decision.h"
#include "SenseHandle.h"

class Client {
 public:
  Client() {}
  // Parses one datagram; returns the kind of message read.
  int run(char* buf);
  // The decision gate, after every batch of datagrams; 1 when it decided.
  int run();

  SenseHandle senseHandle_;
  Decision decision_;
};

extern Client client;

#endif
