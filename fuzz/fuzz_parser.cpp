// Feeds fuzz input to Parser::run. One input is a sequence of datagrams, one
// a line, read from fresh models, so a crash reproduces from its input alone
// while sequences (a type before its change, heard slots filling up) are
// still explored. After each datagram the heard teammate texts are decoded,
// as the decision does, so the team-message reader meets the input too.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "ActionHandle.h"
#include "AuditorySystem.h"
#include "ConfigurationData.h"
#include "Parse.h"
#include "Situation.h"
#include "WorldModel.h"

namespace {
FixedObject fixedObject;
TemporaryWorldModel temporaryWorldModel;
Parser parser;
AuditoryProcess listener;
std::vector<char> datagram;

void resetModels() {
  configurationData = ConfigurationData();
  situation = Situation();
  actionHandle = ActionHandle();
  worldModel = WorldModel();
  worldModel.initialize();
  temporaryWorldModel = TemporaryWorldModel();
  fixedObject = FixedObject();
  parser.setFixedObject(&fixedObject);
  parser.setTemporaryWorldModel(&temporaryWorldModel);
  temporaryWorldModel.setFixedObject(&fixedObject);
  listener = AuditoryProcess();
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // The slow-down notice would flood the fuzzer's output.
  if (!std::freopen("/dev/null", "w", stdout)) return 0;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  resetModels();
  size_t start = 0;
  for (size_t i = 0; i <= size; i++) {
    if (i < size && data[i] != '\n') continue;
    // Exactly the datagram's bytes and its NUL, so a read past it is reported.
    datagram.assign(data + start, data + i);
    datagram.push_back('\0');
    datagram.shrink_to_fit();
    parser.run(datagram.data());
    listener.processHearMsg();
    start = i + 1;
  }
  return 0;
}
