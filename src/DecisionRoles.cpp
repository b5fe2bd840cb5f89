// Each post's decision replaces its definition here when it lands.
#include "Decision.h"
#include "Situation.h"
#include "WorldModel.h"

// Fixed, neutral answers for decisions and queries: the empty steps leave command and state alone,
// and the queries return a constant. Only the block analysis, which passes field players on to the
// defender's, and the reset of the goalkeeper's memory do more.
int Decision::goalieDecision() { return 1; }
void Decision::defenderSweeperDecision() {}
void Decision::defenderWingDecision() {}
void Decision::midFielderCenterDecision() {}
void Decision::midFielderWingDecision() {}
void Decision::attackerWingDecision() {}
void Decision::attackerDecision() {}
void Decision::decisionForAll() {}

void Decision::analyseInterceptModeForGoalie() {}
// A player who is not our goalkeeper is judged as a defender.
void Decision::analyseBlockModeForGoalie() {
  // For our goalkeeper nothing is judged, so the block verdict stays as it was.
  if (!worldModel.amIGoalie()) analyseBlockModeForDeffender();
}
bool Decision::isPointInEffectiveAreaGoalKeeper(AbsPosition) { return false; }
void Decision::setGoalieMemory() {
  situation.goalieCatch = false;
  numOfMoveForGoalie_ = 0;
}

int Decision::analyseInterceptAndPosModeForMyPlaceKick() { return 0; }

void Decision::decisionForMyPlaceKick() {}
void Decision::playWithBallInMPK() {}
int Decision::goaliePlayWithBallInMPK() { return 0; }
// The flag passed by reference is not written, so a caller must give it a value first.
int Decision::analyseInterceptModeForGoalie(bool&) { return 1; }
// The number is left unwritten too; only the result may be relied on.
bool Decision::haveMarkAllow(AbsPosition, int&) { return false; }
void Decision::defenderWingDecisionForTheirPlaceKick() {}
void Decision::defenderSweeperDecisionForTheirPlaceKick() {}
void Decision::midFielderCenterDecisionForTheirPlaceKick() {}
void Decision::midFielderWingDecisionForTheirPlaceKick() {}
void Decision::attackerWingDecisionForTheirPlaceKick() {}
void Decision::attackerDecisionForTheirPlaceKick() {}
