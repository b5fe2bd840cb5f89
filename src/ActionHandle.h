// The command output. Placeholder until commands are queued and sent.
#ifndef KESTADUN_ACTIONHANDLE_H
#define KESTADUN_ACTIONHANDLE_H

class ActionHandle {
 public:
  ActionHandle() {}
  // Nothing is queued yet, so nothing goes out.
  bool sendServerData() { return false; }
  void setServerTime(short) {}
};

extern ActionHandle actionHandle;

#endif
