#include "SenseHandle.h"

#include "Situation.h"

SenseHandle::SenseHandle() {
  parser_.setFixedObject(&fixedObject_);
  parser_.setTemporaryWorldModel(&temporaryWorldModel_);
  temporaryWorldModel_.setFixedObject(&fixedObject_);
  worldModel.initialize();
}

int SenseHandle::run(char* buf) { return parser_.run(buf); }

bool SenseHandle::localize() {
  temporaryWorldModel_.updateMyLocation();
  worldModel.setMyHeadingFromLine(temporaryWorldModel_.anyLineIsVisible());
  temporaryWorldModel_.updateMyVelocity(worldModel.getMyRelVelocity(),
                                        worldModel.getMyTemporaryRelVelocity());
  temporaryWorldModel_.setAbsVariables();
  if (worldModel.setMyInfo(&temporaryWorldModel_, fixedObject_.markerNO)) return true;
  temporaryWorldModel_.setAbsVariables(worldModel.getMyAbsPosition());
  return false;
}

int SenseHandle::run() {
  AbsPosition predicted = worldModel.getMyPredictedPos();
  temporaryWorldModel_.createPredictedConvex(static_cast<float>(predicted.x),
                                             static_cast<float>(predicted.y));
  worldModel.initializeDuringMatch();
  // A see too poor to localise puts the player at its predicted position,
  // which already holds this cycle's move: the position must not be stepped
  // again, while the turn, neck and sensed speed still apply.
  bool positionPredicted = false;
  ownPositionFromSee_ = false;
  if (situation.isBlockedSenseProcess()) {
    situation.setSeeTime();
    ownPositionFromSee_ = localize();
    positionPredicted = !ownPositionFromSee_;
    worldModel.predict(!positionPredicted);
    worldModel.update(&temporaryWorldModel_);
  } else {
    if (situation.isRemainSeeFromPreviousCycle()) {
      ownPositionFromSee_ = localize();
      positionPredicted = !ownPositionFromSee_;
      worldModel.update(&temporaryWorldModel_);
    }
    worldModel.predict(!positionPredicted);
  }
  worldModel.setMyInfoBackUp();
  worldModel.setBallInfoBackUp();
  return 1;
}
