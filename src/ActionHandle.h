// The command output. Placeholder until commands are queued and sent.
#ifndef KESTADUN_ACTIONHANDLE_H
#define KESTADUN_ACTIONHANDLE_H

class ActionHandle {
 public:
  ActionHandle() {}
};

extern ActionHandle actionHandle;

#endif
