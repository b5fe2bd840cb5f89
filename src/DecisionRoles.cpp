// Each post's decision replaces its definition here when it lands.
#include "Decision.h"

void Decision::midFielderCenterPlayWithBall() {}
void Decision::attackerPlayWithBall() {}
void Decision::midFielderWingPlayWithBall() {}
void Decision::attackerWingPlayWithBall() {}
