// The parameter store: the server's parameters with their built-in values,
// the heterogeneous-player parameters and types, the field model, the flag
// table for our side and the player configuration file.
#ifndef KESTADUN_CONFIGURATIONDATA_H
#define KESTADUN_CONFIGURATIONDATA_H

#include "Geometry.h"
#include "Includes.h"
#include "Types.h"

// The server's parameters under the server's names. Only the values the
// program builds in are set (by ConfigurationData::update); the rest stay 0.
class ServerParam {
 public:
  // Times and ports.
  unsigned char catchBanCycle = 0;
  short coachPort = 0;
  unsigned char dropBallTime = 0;
  unsigned char freeFormSendPeriod = 0;
  short freeFormWaitPeriod = 0;
  unsigned char goalieMaxMoves = 0;
  short halfTime = 0;
  unsigned char maxGoalKicks = 0;
  short offlineCoachPort = 0;
  short port = 0;
  unsigned char tackleCycles = 0;
  // Steps.
  unsigned char recvStep = 0;
  unsigned char sendStep = 0;
  unsigned char sendViStep = 0;
  unsigned char senseBodyStep = 0;
  unsigned char simulatorStep = 0;
  unsigned char slowDownFactor = 0;
  unsigned char synchMicroSleep = 0;
  // Hearing and saying.
  unsigned char hearDecay = 0;
  unsigned char hearInc = 0;
  unsigned char hearMax = 0;
  unsigned char sayMsgSize = 0;
  short audioCutDist = 0;
  // Rules.
  unsigned char startGoal_L = 0;
  unsigned char startGoal_R = 0;
  unsigned char coach = 0;
  unsigned char coachWReferee = 0;
  unsigned char oldCoachHear = 0;
  unsigned char backPasses = 0;
  unsigned char forbidKickOff_Offside = 0;
  // Ball.
  float ballAccelMax = 0;
  float ballDecay = 0;
  float ballRand = 0;
  float ballSize = 0;
  float ballSpeedMax = 0;
  float ballWeight = 0;
  float stoppedBallVel = 0;
  // Catch.
  unsigned char catchProbability = 0;
  unsigned char catchableArea_L = 0;
  unsigned char catchableArea_W = 0;
  unsigned char ckickMargin = 0;
  // Stamina and effort.
  float dashPowerRate = 0;
  float effortDec = 0;
  float effortDecThr = 0;
  float effortInc = 0;
  float effortIncThr = 0;
  float effortMin = 0;
  float effortMax = 0;
  float recoverDec = 0;
  float recoverDecThr = 0;
  float recoverMin = 0;
  float staminaIncMax = 0;
  float staminaMax = 0;
  unsigned char effortInit = 0;
  // Kick.
  float kickPowerRate = 0;
  float kickableMargin = 0;
  float kickRand = 0;
  float kickRandFactor_L = 0;
  float kickRandFactor_R = 0;
  float kickableArea = 0;
  // Moments and powers.
  float inertiaMoment = 0;
  short maxMoment = 0;
  short minMoment = 0;
  short maxNeckang = 0;
  short minNeckang = 0;
  short maxNeckmoment = 0;
  short minNeckmoment = 0;
  short maxPower = 0;
  short minPower = 0;
  // Offside.
  float offsideActiveAreaSize = 0;
  float offsideKickMargin = 0;
  // Player.
  float playerDecay = 0;
  float playerRand = 0;
  float playerSize = 0;
  float playerSpeedMax = 0;
  unsigned char playerAccelMax = 0;
  unsigned char playerWeight = 0;
  unsigned char prandFactor_L = 0;
  unsigned char prandFactor_R = 0;
  // Vision.
  float quantizeStep = 0;
  float quantizeStep_L = 0;
  unsigned char visibleAngle = 0;
  unsigned char visibleDistance = 0;
  // Tackle.
  float tackleBackDist = 0;
  float tackleDist = 0;
  float tackleExponent = 0;
  float tacklePowerRate = 0;
  float tackleWidth = 0;
  // Parameters the program does not use.
  float controlRadius = 0;
  unsigned char pointToBan = 0;
  unsigned char pointToDuration = 0;
  short clangWinSize = 0;
  short clangDefineWin = 0;
  short clangMetaWin = 0;
  short clangAdviceWin = 0;
  short clangInfoWin = 0;
  short clangDelWin = 0;
  short clangRuleWin = 0;
  short clangMessDelay = 0;
  short clangMessPerCycle = 0;
  float windDir = 0;
  float windForce = 0;
  float windRand = 0;
  unsigned char windNone = 0;
  unsigned char windRandom = 0;
  unsigned char textLogging = 0;
  unsigned char gameLogging = 0;
  unsigned char gameLogVersion = 0;
  unsigned char logTimes = 0;
  unsigned char recordMessages = 0;
  unsigned char sendComms = 0;
  unsigned char keepaway = 0;
  float keepawayLength = 0;
  float keepawayWidth = 0;
  short keepawayStart = 0;
  unsigned char penBeforeSetupWait = 0;
  unsigned char penSetupWait = 0;
  unsigned char penReadyWait = 0;
  unsigned char penTakenWait = 0;
  unsigned char penNrKicks = 0;
  unsigned char penMaxExtraKicks = 0;
  float penDistX = 0;
  unsigned char penRandomWinner = 0;
  float penMaxGoalieDistX = 0;
  unsigned char penAllowMultKicks = 0;
  // -1 until the built-in values are set.
  signed char serverParamFlag = -1;
};

// The heterogeneous-player parameters and three values of the program's own.
class PlayerParam {
 public:
  unsigned char playerTypes = 0;
  unsigned char ptMax = 0;
  short randomSeed = 0;
  short newStaminaIncMaxDeltaFactor = 0;
  unsigned char subsMax = 0;
  unsigned char dashPowerRateDeltaMax = 0;
  unsigned char dashPowerRateDeltaMin = 0;
  float effortMaxDeltaFactor = 0;
  float effortMinDeltaFactor = 0;
  unsigned char extraStaminaDeltaMax = 0;
  unsigned char extraStaminaDeltaMin = 0;
  unsigned char inertiaMomentDeltaFactor = 0;
  float kickRandDeltaFactor = 0;
  float kickableMarginDeltaMax = 0;
  float newDashPowerRateDeltaMax = 0;
  unsigned char kickableMarginDeltaMin = 0;
  unsigned char newDashPowerRateDeltaMin = 0;
  float playerDecayDeltaMax = 0;
  signed char playerDecayDeltaMin = 0;
  signed char playerSizeDeltaFactor = 0;
  signed char playerSpeedMaxDeltaMax = 0;
  unsigned char playerSpeedMaxDeltaMin = 0;
  unsigned char staminaIncMaxDeltaFactor = 0;
  signed char playerParamFlag = -1;

  // The dash power that just keeps top speed.
  float maxDashPowerMaxSpeed = 0;
  // Matching distance for players seen without a number.
  float tolerance = 7.5f;
  // Kickable area assumed for an opponent.
  float maxKickableArea = 1.0999f;

  // The server's player_param message is not read; these values stand in.
  void setPlayerParamFixedValues();
};

// One heterogeneous player type.
class PlayerType {
 public:
  unsigned char id = 0;
  float staminaIncMax = 0;
  float inertiaMoment = 0;
  float kickRand = 0;
  float extraStamina = 0;
  float effortMax = 0;
  float playerSpeedMax = 0;
  float playerDecay = 0;
  float dashPowerRate = 0;
  float playerSize = 0;
  float kickableMargin = 0;
  float effortMin = 0;
  float maxDashPowerMaxSpeed = 0;
  float kickableArea = 0;
  // -1 until the server sent this type, 1 after.
  signed char playerFlag = -1;
};

// The field model; our goal is always at x = -52.5.
class AreaParam {
 public:
  short maxFlag;
  short maxLine;

  float pitchLength;
  float pitchWidth;
  float pitchMargin;
  float goalWidth;
  float penaltyAreaLength;
  float penaltyAreaWidth;
  float penaltyX;
  float unumFarLength;
  float unumTooFarLength;
  float teamFarLength;
  float teamTooFarLength;

  Rectangle fieldRect;
  Rectangle theirFieldRect;
  Rectangle ourFieldRect;
  Rectangle ourPenaltyArea;
  Rectangle theirPenaltyArea;
  Rectangle ourGoalieBoxArea;
  Rectangle theirGoalieBoxAera;
  Rectangle location1;
  Rectangle location1_a;
  Rectangle location1_b;
  Rectangle location2;
  Rectangle location2_a;
  Rectangle location2_b;
  Rectangle location3_a;
  Rectangle location3_b;
  Rectangle location4_a;
  Rectangle location4_b;
  Rectangle location5_a;
  Rectangle location5_b;
  Rectangle location6;
  Rectangle locationA1;
  Rectangle locationB1;
  Rectangle locationC1;
  Rectangle locationD1;
  Rectangle locationA2;
  Rectangle locationB2;
  Rectangle locationC2;
  Rectangle locationD2;
  Rectangle locationA3;
  Rectangle locationB3;
  Rectangle locationC3;
  Rectangle locationD3;
  Rectangle defenseArea;
  Rectangle midFieldThird;
  Rectangle attackingThird;
  Rectangle defendingThird;

  Segment ourGoal;
  Segment theirGoal;
  // "Top" is the negative-y side, as the flags are named.
  Line topLine;
  Line bottomLine;
  Line rightLine;
  Line leftLine;
  AbsPosition ourGoalPoint;
  AbsPosition theirGoalPoint;

  AreaParam();

  // The zone of a position: the first rectangle of the scheme that holds it,
  // edges included. A position in none of them is given FL_A1 (and its
  // rectangle), the first cell of the grid.
  FieldLocation getLocationEnum(AbsPosition pos, OldNew scheme) const;
  Rectangle getLocationRectangle(AbsPosition pos, OldNew scheme) const;

 private:
  struct Zone {
    Rectangle AreaParam::*rect;
    FieldLocation location;
  };
  static const Zone newZones_[];
  static const Zone oldZones_[];
  static const int newZoneCount_;
  static const int oldZoneCount_;
  // The first zone of the scheme that holds pos; null when none does.
  const Zone* findZone(const AbsPosition& pos, OldNew scheme) const;
};

// The player configuration file: opponent names in "Part 1", then "Part 2"
// with settings of the form "name value", ended by "End". Only the defenders'
// start-defence setting acts on play.
class PlayerConf {
 public:
  char playerConfPath[PLAYER_CONF_PATH_SIZE] = {0};
  char oppTeamName[OPP_TEAM_NAMES][OPP_TEAM_NAME_SIZE] = {{0}};
  int teamCount = 0;
  int oppTackleCount = 0;
  bool oppCanTackle = false;
  // Against an opponent whose name holds this text the defenders let the
  // ball come before they block; empty switches the rule off.
  char startDefenceOpponentText[OPP_TEAM_NAME_SIZE] = {0};

  // Reads the file named by playerConfPath; 0 when it cannot be opened.
  int playerConfInitialize();
  // True when one of the listed names is a part of teamName.
  bool isListedOpponent(const char* teamName) const;
  // oppCanTackle becomes true once the opponents tackled often enough.
  bool checkOppCanTackle();
  // Whether the start-defence text is set and a part of teamName.
  bool holdsDefenceBack(const char* teamName) const;

 private:
  void readLine(const char* line, int& section);
  void readSetting(const char* line);
};

class ConfigurationData : public ServerParam, public PlayerParam, public AreaParam, public PlayerConf {
 public:
  AbsPosition markerLocation[FLAG_NUM];
  // Indexed by the server's type id; each holds the default type until the
  // server sends that type, so no reader meets zero speeds or margins.
  PlayerType player[HETERO_PLAYER_TYPES_MAX];
  char uniformNO = 0;
  signed char playerTypeNO = -1;
  char myTeamName[TEAM_NAME_SIZE] = {0};
  char myOpponentTeamName[TEAM_NAME_SIZE] = {0};
  short myGoal = 0;
  short opponentsGoal = 0;

  ConfigurationData();

  // Sets the built-in server parameters and the values derived from them.
  int update();
  int initialize();
  int setKickableArea();
  // Derived values of the type record `type`; false for an index out of range.
  bool setKickableAreaAndMaxPowerForDash(int type);
  // Copies the values of type `type` that the own player uses into the server
  // parameters (after a change of the own type); false for a bad index.
  bool copyPlayerTypeToServerParam(int type);
  // Lays out the flag table for our side; any side but SIDE_RIGHT is left.
  int updateMarkerLocation(Side side);
  // oppCanTackle from the tackle count and the current opponent's name.
  bool updatePlayerConf();

 private:
  void setDefaultPlayerTypes();
};

extern ConfigurationData configurationData;

#endif
