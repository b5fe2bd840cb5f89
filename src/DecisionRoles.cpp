// Each post's decision replaces its definition here when it lands.
#include "Decision.h"

void Decision::midFielderWingPlayWithBall() {}
void Decision::attackerWingPlayWithBall() {}
