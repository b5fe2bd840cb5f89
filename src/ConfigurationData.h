// The parameter store. Placeholder: only what start-up and the clock read.
#ifndef KESTADUN_CONFIGURATIONDATA_H
#define KESTADUN_CONFIGURATIONDATA_H

class ServerParam {
 public:
  unsigned char slowDownFactor = 1;
  unsigned char catchBanCycle = 5;
};

class PlayerConf {
 public:
  char playerConfPath[150] = {0};
  int playerConfInitialize();
};

class ConfigurationData : public ServerParam, public PlayerConf {
 public:
  char uniformNO = 0;
};

extern ConfigurationData configurationData;

#endif
