// The shooting model: how likely a shot at their goal scores and where in
// the goal mouth to aim. The probability itself is the skills'
// BasicSkills::shootTowardGoalProb; this header holds the direction error it
// rests on.
#ifndef KESTADUN_SHOOTING_MODEL_H
#define KESTADUN_SHOOTING_MODEL_H

// The standard deviation, in metres sideways, of where a shot over dist
// metres ends up. It grows without bound towards SHOOT_DEVIATION_RANGE;
// from there on it is INFINIT: no such shot keeps its line.
float shootDeviation(float dist);

#endif
