#include "Simulator.h"

DribbleSimulator::DribbleSimulator() {}

Simulator::Simulator() {}
