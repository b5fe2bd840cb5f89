#include "ConfigurationData.h"

int PlayerConf::playerConfInitialize() { return 0; }
