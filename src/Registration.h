// The registration with the server, from the init (or reconnect) text to its
// reply. The server accepts nothing but an init on its init port, so the ear
// setting waits for the reply and goes to the port the reply came from; an
// error in place of the reply means the player is not in the match.
#ifndef KESTADUN_REGISTRATION_H
#define KESTADUN_REGISTRATION_H

#include "Includes.h"

class Registration {
 public:
  // The registration text has been sent: the reply is awaited.
  void sent();
  // One parsed datagram and the kind the parser gave it. The reply to the
  // registration sends the ear setting; an error before the reply refuses
  // the registration. Errors after the reply answer other commands.
  void onMessage(int kind, const char* text);

  bool isAwaitingReply() const { return state_ == AWAITING_REPLY; }
  bool isRegistered() const { return state_ == REGISTERED; }
  bool isRefused() const { return state_ == REFUSED; }
  // The server's reason for a refusal, printable and on one line.
  const char* refusal() const { return refusal_; }

 private:
  enum State { NOT_SENT, AWAITING_REPLY, REGISTERED, REFUSED };
  State state_ = NOT_SENT;
  char refusal_[REFUSAL_REASON_SIZE] = "";
};

#endif
