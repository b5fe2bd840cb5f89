// The parameter store. Placeholder: only what start-up and the clock read.
#ifndef KESTADUN_CONFIGURATIONDATA_H
#define KESTADUN_CONFIGURATIONDATA_H

#include "Geometry.h"

class ServerParam {
 public:
  unsigned char slowDownFactor = 1;
  unsigned char sendStep = 150;
  unsigned char catchBanCycle = 5;
};

// The field zones the situation sorts points into.
class AreaParam {
 public:
  Rectangle location1_a, location1_b, location2_a, location2_b, location3_a, location3_b;
  Rectangle location4_a, location4_b, location5_a, location5_b, location6;
};

class PlayerConf {
 public:
  char playerConfPath[150] = {0};
  int playerConfInitialize();
};

class ConfigurationData : public ServerParam, public AreaParam, public PlayerConf {
 public:
  char uniformNO = 0;
};

extern ConfigurationData configurationData;

#endif
