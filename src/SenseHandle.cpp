#include "SenseHandle.h"

SenseHandle::SenseHandle() {
  parser_.setFixedObject(&fixedObject_);
  parser_.setTemporaryWorldModel(&temporaryWorldModel_);
  temporaryWorldModel_.setFixedObject(&fixedObject_);
  worldModel.initialize();
}

int SenseHandle::run(char* buf) { return parser_.run(buf); }

int SenseHandle::run() { return 1; }
