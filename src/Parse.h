// The server message parser. Placeholder: tells a sense_body from the rest.
#ifndef KESTADUN_PARSE_H
#define KESTADUN_PARSE_H

#include "Types.h"

class Parser {
 public:
  int run(const char* text);
};

#endif
