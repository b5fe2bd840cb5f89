#include "Client.h"

int Client::run(char* buf) { return senseHandle_.run(buf); }

// Until the situation tracks the cycle there is nothing to decide on.
int Client::run() { return 0; }
