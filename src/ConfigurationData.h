// The parameter store. Placeholder: only what start-up, the clock, the world
// model and the parser read.
#ifndef KESTADUN_CONFIGURATIONDATA_H
#define KESTADUN_CONFIGURATIONDATA_H

#include "Types.h"

class ServerParam {
 public:
  unsigned char slowDownFactor = 1;
  unsigned char catchBanCycle = 5;
  unsigned char simulatorStep = 0;
  unsigned char sendStep = 0;
  unsigned char visibleAngle = 0;
  float ballAccelMax = 0, ballDecay = 0, ballSize = 0, ballSpeedMax = 0;
  float effortDec = 0, effortDecThr = 0, effortInc = 0, effortIncThr = 0, effortMin = 0,
        effortMax = 0;
  float recoverDec = 0, recoverDecThr = 0, recoverMin = 0, staminaIncMax = 0, staminaMax = 0;
  float kickPowerRate = 0, kickableMargin = 0, kickRand = 0, kickableArea = 0;
  float inertiaMoment = 0, dashPowerRate = 0;
  short maxMoment = 0, minMoment = 0;
  float playerDecay = 0, playerSize = 0, playerSpeedMax = 0;
};

class PlayerParam {
 public:
  signed char playerSpeedMaxDeltaMax = 0;
  signed char playerParamFlag = -1;
  int setPlayerParam();
};

class PlayerType {
 public:
  unsigned char id = 0;
  float staminaIncMax = 0, inertiaMoment = 0, kickRand = 0, extraStamina = 0, effortMax = 0,
        playerSpeedMax = 0, playerDecay = 0, dashPowerRate = 0, playerSize = 0,
        kickableMargin = 0, effortMin = 0;
  float maxDashPowerMaxSpeed = 0, kickableArea = 0;
  signed char playerFlag = -1;
};

class PlayerConf {
 public:
  char playerConfPath[150] = {0};
  int playerConfInitialize();
};

class ConfigurationData : public ServerParam, public PlayerParam, public PlayerConf {
 public:
  PlayerType player[HETERO_PLAYER_TYPES_MAX];
  char uniformNO = 0;
  char playerTypeNO = -1;
  char myTeamName[100] = {0};
  char myOpponentTeamName[100] = {0};
  short myGoal = 0;
  short opponentsGoal = 0;
  int updateMarkerLocation(Side side);
  int setKickableArea();
  int setKickableAreaAndMaxPowerForDash(int type);
};

extern ConfigurationData configurationData;

#endif
