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
  std::vector<std::string> sent;
  connection.setSendHook(record, &sent);
  Command turn;
  actionHandle.createCommand(DID_TURN, 0.0f, turn);
  actionHandle.sendPrimaryCommand(turn);
  actionHandle.sendServerData();
  connection.setSendHook(nullptr, nullptr);
  return sent.empty() ? "" : sent.back();
}
