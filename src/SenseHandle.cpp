#include "SenseHandle.h"

#include "WorldModel.h"

SenseHandle::SenseHandle() { worldModel.initialize(); }

int SenseHandle::run(char* buf) { return parser_.run(buf); }

int SenseHandle::run() { return 1; }
