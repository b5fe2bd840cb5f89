#include "Parse.h"

#include <cstring>

int Parser::run(const char* text) {
  return std::strncmp(text, "(sense_body", 11) == 0 ? SENSE_MSG : ETC_MSG;
}
