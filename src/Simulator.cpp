#include "Simulator.h"

DribbleSimulator::DribbleSimulator() {}

Simulator::Simulator() {}

// Placeholders until the candidate rating lands: no candidate is rated, so
// the memories keep what they hold, and nothing is played.
int Simulator::run(SimulType, SkillsType, int, int) { return 0; }

int Simulator::exec(Command&, SkillsType) { return 0; }
