/*
 * Tracks the wait for the server's answer: sent() arms it, and the first init or error message
 * that onMessage then gets settles it, later ones being ignored until sent() is called again.
 */
#include "Registration.h"

#include <cstring>

#include "Netif.h"
#include "Types.h"
#include "Utility.h"

namespace {
const char* const EAR_TEXT = "(ear (off opp))";
const char* const ERROR_HEAD = "(error";
}  // namespace

void Registration::sent() {
  state_ = AWAITING_REPLY;
  refusal_[0] = '\0';
}

void Registration::onMessage(int kind, const char* text) {
  if (state_ != AWAITING_REPLY) return;
  if (kind == INIT_MSG) {
    state_ = REGISTERED;
    connection.takeServerPort();
    connection.sendMessage(EAR_TEXT);
  } else if (kind == ERROR_MSG) {
    state_ = REFUSED;
    // "(error REASON)": the reason without the closing parenthesis.
    const char* reason = text + std::strlen(ERROR_HEAD);
    while (*reason == ' ') reason++;
    copyPrintable(reason, refusal_, sizeof(refusal_));
    // Cuts at the first parenthesis, so a reason containing one ends there.
    char* close = std::strchr(refusal_, ')');
    if (close) *close = '\0';
    if (!refusal_[0]) copyPrintable("no reason given", refusal_, sizeof(refusal_));
  }
}
