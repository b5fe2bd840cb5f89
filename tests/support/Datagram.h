// The datagram the command output sends now, after a turn 0 as its primary
// command; "" when nothing went out.
#ifndef KESTADUN_DATAGRAM_H
#define KESTADUN_DATAGRAM_H

#include <string>

std::string sendDatagram();

#endif
