// Parses every datagram and turns the latest see into the world model.
#ifndef KESTADUN_SENSEHANDLE_H
#define KESTADUN_SENSEHANDLE_H

#include "Parse.h"
#include "WorldModel.h"

class SenseHandle {
 public:
  SenseHandle();
  int run(char* buf);
  // The world update of one decision: localisation, dead reckoning and the
  // merge of the latest see, in the order the cycle's timing asks for.
  int run();
  // Whether the last world update took the own position from a see (false:
  // it rests on the prediction alone).
  bool ownPositionFromSee() const { return ownPositionFromSee_; }

  FixedObject fixedObject_;
  TemporaryWorldModel temporaryWorldModel_;
  Parser parser_;

 private:
  // Localises the player from the latest see and converts the see to field
  // coordinates; false when the see was too poor and the prediction was kept.
  bool localize();

  bool ownPositionFromSee_ = false;
};

#endif
