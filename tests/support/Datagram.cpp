/*
 * Hooks the connection for the length of one send and returns the last text caught.
 */
#include "Datagram.h"

#include <vector>

#include "ActionHandle.h"
#include "Netif.h"

namespace {
void record(const char* text, void* context) {
  static_cast<std::vector<std::string>*>(context)->push_back(text);
}
}  // namespace

std::string sendDatagram() {
  Command turn;
  actionHandle.createCommand(DID_TURN, 0.0f, turn);
  return sendDatagram(turn);
}

std::string sendDatagram(const Command& primary) {
  std::vector<std::string> sent;
  connection.setSendHook(record, &sent);
  actionHandle.sendPrimaryCommand(primary);
  actionHandle.sendServerData();
  // The hook holds the address of the local vector, so it is removed before that vector dies.
  connection.setSendHook(nullptr, nullptr);
  return sent.empty() ? "" : sent.back();
}
