// The datagram the command output sends now, after a turn 0 (or the
// command given) as its primary command; "" when nothing went out.
#ifndef KESTADUN_DATAGRAM_H
#define KESTADUN_DATAGRAM_H

#include <string>

#include "Types.h"

std::string sendDatagram();
std::string sendDatagram(const Command& primary);

#endif
