// The shooting model: how likely a shot at their goal scores and where in
// the goal mouth to aim. The probability itself is the skills'
// BasicSkills::shootTowardGoalProb; this header holds the direction error it
// rests on.
#ifndef KESTADUN_SHOOTING_MODEL_H
#define KESTADUN_SHOOTING_MODEL_H

// The standard deviation, in metres sideways, of where a shot over dist
// metres ends up. It grows with the distance up to SHOOT_DEVIATION_MAX_DIST
// and stays there beyond; it is never below SHOOT_DEVIATION_MIN.
float shootDeviation(float dist);

#endif
