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
  unsigned char catchBanCycle = {};
  short coachPort = {};
  unsigned char dropBallTime = {};
  unsigned char freeFormSendPeriod = {};
  short freeFormWaitPeriod = {};
  unsigned char goalieMaxMoves = {};
  short halfTime = {};
  unsigned char maxGoalKicks = {};
  short offlineCoachPort = {};
  short port = {};
  unsigned char tackleCycles = {};
  // Steps.
  unsigned char recvStep = {};
  unsigned char sendStep = {};
  unsigned char sendViStep = {};
  unsigned char senseBodyStep = {};
  unsigned char simulatorStep = {};
  unsigned char slowDownFactor = {};
  unsigned char synchMicroSleep = {};
  // Hearing and saying.
  unsigned char hearDecay = {};
  unsigned char hearInc = {};
  unsigned char hearMax = {};
  unsigned char sayMsgSize = {};
  short audioCutDist = {};
  // Rules.
  unsigned char startGoal_L = {};
  unsigned char startGoal_R = {};
  unsigned char coach = {};
  unsigned char coachWReferee = {};
  unsigned char oldCoachHear = {};
  unsigned char backPasses = {};
  unsigned char forbidKickOff_Offside = {};
  // Ball.
  float ballAccelMax = {};
  float ballDecay = {};
  float ballRand = {};
  float ballSize = {};
  float ballSpeedMax = {};
  float ballWeight = {};
  float stoppedBallVel = {};
  // Catch.
  unsigned char catchProbability = {};
  unsigned char catchableArea_L = {};
  unsigned char catchableArea_W = {};
  unsigned char ckickMargin = {};
  // Stamina and effort.
  float dashPowerRate = {};
  float effortDec = {};
  float effortDecThr = {};
  float effortInc = {};
  float effortIncThr = {};
  float effortMin = {};
  float effortMax = {};
  float recoverDec = {};
  float recoverDecThr = {};
  float recoverMin = {};
  float staminaIncMax = {};
  float staminaMax = {};
  unsigned char effortInit = {};
  // Kick.
  float kickPowerRate = {};
  float kickableMargin = {};
  float kickRand = {};
  float kickRandFactor_L = {};
  float kickRandFactor_R = {};
  float kickableArea = {};
  // Moments and powers.
  float inertiaMoment = {};
  short maxMoment = {};
  short minMoment = {};
  short maxNeckang = {};
  short minNeckang = {};
  short maxNeckmoment = {};
  short minNeckmoment = {};
  short maxPower = {};
  short minPower = {};
  // Offside.
  float offsideActiveAreaSize = {};
  float offsideKickMargin = {};
  // Player.
  float playerDecay = {};
  float playerRand = {};
  float playerSize = {};
  float playerSpeedMax = {};
  unsigned char playerAccelMax = {};
  unsigned char playerWeight = {};
  unsigned char prandFactor_L = {};
  unsigned char prandFactor_R = {};
  // Vision.
  float quantizeStep = {};
  float quantizeStep_L = {};
  unsigned char visibleAngle = {};
  unsigned char visibleDistance = {};
  // Tackle.
  float tackleBackDist = {};
  float tackleDist = {};
  float tackleExponent = {};
  float tacklePowerRate = {};
  float tackleWidth = {};
  // Parameters the program does not use.
  float controlRadius = {};
  unsigned char pointToBan = {};
  unsigned char pointToDuration = {};
  short clangWinSize = {};
  short clangDefineWin = {};
  short clangMetaWin = {};
  short clangAdviceWin = {};
  short clangInfoWin = {};
  short clangDelWin = {};
  short clangRuleWin = {};
  short clangMessDelay = {};
  short clangMessPerCycle = {};
  float windDir = {};
  float windForce = {};
  float windRand = {};
  unsigned char windNone = {};
  unsigned char windRandom = {};
  unsigned char textLogging = {};
  unsigned char gameLogging = {};
  unsigned char gameLogVersion = {};
  unsigned char logTimes = {};
  unsigned char recordMessages = {};
  unsigned char sendComms = {};
  unsigned char keepaway = {};
  float keepawayLength = {};
  float keepawayWidth = {};
  short keepawayStart = {};
  unsigned char penBeforeSetupWait = {};
  unsigned char penSetupWait = {};
  unsigned char penReadyWait = {};
  unsigned char penTakenWait = {};
  unsigned char penNrKicks = {};
  unsigned char penMaxExtraKicks = {};
  float penDistX = {};
  unsigned char penRandomWinner = {};
  float penMaxGoalieDistX = {};
  unsigned char penAllowMultKicks = {};
  // -1 until the built-in values are set.
  signed char serverParamFlag = -1;
};

// The heterogeneous-player parameters and three values of the program's own.
class PlayerParam {
 public:
  unsigned char playerTypes = {};
  unsigned char ptMax = {};
  short randomSeed = {};
  short newStaminaIncMaxDeltaFactor = {};
  unsigned char subsMax = {};
  unsigned char dashPowerRateDeltaMax = {};
  unsigned char dashPowerRateDeltaMin = {};
  float effortMaxDeltaFactor = {};
  float effortMinDeltaFactor = {};
  unsigned char extraStaminaDeltaMax = {};
  unsigned char extraStaminaDeltaMin = {};
  unsigned char inertiaMomentDeltaFactor = {};
  float kickRandDeltaFactor = {};
  float kickableMarginDeltaMax = {};
  float newDashPowerRateDeltaMax = {};
  unsigned char kickableMarginDeltaMin = {};
  unsigned char newDashPowerRateDeltaMin = {};
  float playerDecayDeltaMax = {};
  signed char playerDecayDeltaMin = {};
  signed char playerSizeDeltaFactor = {};
  signed char playerSpeedMaxDeltaMax = {};
  unsigned char playerSpeedMaxDeltaMin = {};
  unsigned char staminaIncMaxDeltaFactor = {};
  signed char playerParamFlag = -1;

  // The dash power that just keeps top speed.
  float maxDashPowerMaxSpeed = {};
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
  unsigned char id = {};
  float staminaIncMax = {};
  float inertiaMoment = {};
  float kickRand = {};
  float extraStamina = {};
  float effortMax = {};
  float playerSpeedMax = {};
  float playerDecay = {};
  float dashPowerRate = {};
  float playerSize = {};
  float kickableMargin = {};
  float effortMin = {};
  float maxDashPowerMaxSpeed = {};
  float kickableArea = {};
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
  int teamCount = {};
  int oppTackleCount = {};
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
  char uniformNO = {};
  signed char playerTypeNO = -1;
  char myTeamName[TEAM_NAME_SIZE] = {0};
  char myOpponentTeamName[TEAM_NAME_SIZE] = {0};
  short myGoal = {};
  short opponentsGoal = {};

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
