#include "ConfigurationData.h"

int PlayerConf::playerConfInitialize() { return 0; }
int PlayerParam::setPlayerParam() { return 0; }
int ConfigurationData::updateMarkerLocation(Side) { return 0; }
int ConfigurationData::setKickableArea() { return 0; }
int ConfigurationData::setKickableAreaAndMaxPowerForDash(int) { return 0; }
