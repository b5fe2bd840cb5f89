// The agent: the message handler and the decision object.
#ifndef KESTADUN_CLIENT_H
#define KESTADUN_CLIENT_H

#include "Decision.h"
#include "Registration.h"
#include "SenseHandle.h"

class Client {
 public:
  Client() {}
  // Parses one datagram and lets the registration see it; returns the kind
  // of message read.
  int run(char* buf);
  // The decision gate, after every batch of datagrams; 1 when it decided.
  int run();

  // Decisions made since the process started (the replay tool counts them).
  long decisionCount() const { return decisionCount_; }

  SenseHandle senseHandle_;
  Decision decision_;
  Registration registration_;

 private:
  long decisionCount_ = {};
};

extern Client client;

#endif
