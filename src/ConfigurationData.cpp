/*
 * Fills the pitch geometry, the server and player type values and the flag positions with built-in
 * defaults, and reads opponent names from a text file. The constructor sets the server values
 * before it copies them into each player type, so that order must hold.
 * copyPlayerTypeToServerParam later goes the other way and makes one type's values the working
 * ones. Derived values such as the kickable area are stored, so code that changes their inputs has
 * to compute them again. Team names from the file are matched as parts of an opponent's full name.
 */
#include "ConfigurationData.h"

#include <cstdio>
#include <cstring>
#include <iostream>

#include "Utility.h"

namespace {
const int MAX_LINE_NUM = 4;
const float FLAG_LINE_Y = 39.0f;    // the rows of flags beyond the side lines
const float FLAG_LINE_X = 57.5f;    // the columns of flags beyond the goal lines
// The penalty-area flags stand on the area's corners: half its 40.32 m width.
const float PENALTY_FLAG_Y = 20.16f;
const char* const START_DEFENCE_SETTING = "startDefenceOpponentText";

// Drops the line end (and a carriage return) left by fgets.
void stripLineEnd(char* line) {
  size_t n = std::strlen(line);
  while (n > 0 && (line[n - 1] == '\n' || line[n - 1] == '\r')) line[--n] = '\0';
}

// Reads one line of any length into buf (truncated to size - 1 characters);
// false at the end of the file.
bool readTruncatedLine(std::FILE* file, char* buf, int size) {
  if (!std::fgets(buf, size, file)) return false;
  // No newline in buf means the line was cut or is the last one of the file. The rest is read away
  // so that the next call starts on a new line and not in the middle of this one.
  if (!std::strchr(buf, '\n')) {
    int c;
    while ((c = std::fgetc(file)) != EOF && c != '\n') {
    }
  }
  stripLineEnd(buf);
  return true;
}

// The dash power whose acceleration just makes up for the decay at top speed.
float topSpeedDashPower(float playerDecay, float playerSpeedMax, float effortMax,
                        float dashPowerRate) {
  // At top speed v a cycle loses (1 - decay) * v, and a dash adds power * effort * rate. The
  // built-in values give 0.6 * 1.2 / (1 * 0.006) = 120. The result is not limited to maxPower, and
  // effort and rate must not be zero.
  return (1 - playerDecay) * playerSpeedMax / (effortMax * dashPowerRate);
}
}  // namespace

// ---------------------------------------------------------------------------
// PlayerParam

void PlayerParam::setPlayerParamFixedValues() {
  playerTypes = 7;
  ptMax = 3;
  randomSeed = -1;
  subsMax = 3;
  newStaminaIncMaxDeltaFactor = -10000;
  extraStaminaDeltaMax = 100;
  inertiaMomentDeltaFactor = 25;
  effortMaxDeltaFactor = -0.002f;
  effortMinDeltaFactor = -0.002f;
  kickRandDeltaFactor = 0.5f;
  kickableMarginDeltaMax = 0.2f;
  newDashPowerRateDeltaMax = 0.002f;
  playerDecayDeltaMax = 0.2f;
  playerSizeDeltaFactor = -100;
  dashPowerRateDeltaMax = 0;
  dashPowerRateDeltaMin = 0;
  extraStaminaDeltaMin = 0;
  kickableMarginDeltaMin = 0;
  newDashPowerRateDeltaMin = 0;
  playerDecayDeltaMin = 0;
  playerSpeedMaxDeltaMax = 0;
  playerSpeedMaxDeltaMin = 0;
  staminaIncMaxDeltaFactor = 0;
  playerParamFlag = 1;
}

// ---------------------------------------------------------------------------
// AreaParam

const AreaParam::Zone AreaParam::newZones_[] = {
    {&AreaParam::locationA1, FL_A1}, {&AreaParam::locationB1, FL_B1},
    {&AreaParam::locationC1, FL_C1}, {&AreaParam::locationD1, FL_D1},
    {&AreaParam::locationA2, FL_A2}, {&AreaParam::locationB2, FL_B2},
    {&AreaParam::locationC2, FL_C2}, {&AreaParam::locationD2, FL_D2},
    {&AreaParam::locationA3, FL_A3}, {&AreaParam::locationB3, FL_B3},
    {&AreaParam::locationC3, FL_C3}, {&AreaParam::locationD3, FL_D3},
};
// Together the rows cover x from -52.5 to 52.5 and y from -35 to 35. Neighbours share an edge and
// findZone takes the first row that accepts a point, so the order settles any tie.
const AreaParam::Zone AreaParam::oldZones_[] = {
    {&AreaParam::location1, FL_1},     {&AreaParam::location2, FL_2},
    {&AreaParam::location3_a, FL_3_a}, {&AreaParam::location3_b, FL_3_b},
    {&AreaParam::location4_a, FL_4_a}, {&AreaParam::location4_b, FL_4_b},
    {&AreaParam::location5_a, FL_5_a}, {&AreaParam::location5_b, FL_5_b},
    {&AreaParam::location6, FL_6},
};
// The counts come from the tables, so a new row is searched without further change.
const int AreaParam::newZoneCount_ = sizeof(newZones_) / sizeof(newZones_[0]);
const int AreaParam::oldZoneCount_ = sizeof(oldZones_) / sizeof(oldZones_[0]);

// Rectangles take the two x limits first, then the larger and the smaller y. The A to D zones form
// three columns and four rows that reach past the pitch, to x = 54.5 and y = 40, so a spot just
// outside still has a zone. penaltyX reads pitchLength and penaltyAreaLength, which must be
// declared ahead of it, since members are initialised in declaration order.
AreaParam::AreaParam()
    : maxFlag(FLAG_NUM),
      maxLine(MAX_LINE_NUM),
      pitchLength(105),
      pitchWidth(68),
      pitchMargin(5),
      goalWidth(14.02f),
      penaltyAreaLength(16.5f),
      penaltyAreaWidth(40.32f),
      penaltyX(pitchLength / 2 - penaltyAreaLength),
      unumFarLength(20),
      unumTooFarLength(40),
      teamFarLength(40),
      teamTooFarLength(60),
      fieldRect(-52.5f, 52.5f, 34, -34),
      theirFieldRect(0, 52.5f, 34, -34),
      ourFieldRect(-52.5f, 0, 34, -34),
      ourPenaltyArea(-52.5f, -36, 20.16f, -20.16f),
      theirPenaltyArea(36, 52.5f, 20.16f, -20.16f),
      ourGoalieBoxArea(-53, -46, 10, -10),
      theirGoalieBoxAera(0, 0, 0, 0),
      location1(-52.5f, -5, 35, -35),
      location1_a(-52.5f, -23.5f, 35, -35),
      location1_b(-23.5f, -5, 35, -35),
      location2(-5, 37, 15, -15),
      location2_a(-5, 16, 15, -15),
      location2_b(16, 37, 15, -15),
      location3_a(-5, 20, -15, -35),
      location3_b(-5, 20, 35, 15),
      location4_a(20, 35, -15, -35),
      location4_b(20, 35, 35, 15),
      location5_a(35, 52.5f, -15, -35),
      location5_b(35, 52.5f, 35, 15),
      location6(37, 52.5f, 15, -15),
      locationA1(-54.5f, -17.5f, -15, -40),
      locationB1(-54.5f, -17.5f, 0, -15),
      locationC1(-54.5f, -17.5f, 15, 0),
      locationD1(-54.5f, -17.5f, 40, 15),
      locationA2(-17.5f, 17.5f, -15, -40),
      locationB2(-17.5f, 17.5f, 0, -15),
      locationC2(-17.5f, 17.5f, 15, 0),
      locationD2(-17.5f, 17.5f, 40, 15),
      locationA3(17.5f, 54.5f, -15, -40),
      locationB3(17.5f, 54.5f, 0, -15),
      locationC3(17.5f, 54.5f, 15, 0),
      locationD3(17.5f, 54.5f, 40, 15),
      defenseArea(-53, -28, 25, -25),
      midFieldThird(-17.5f, 17.5f, 40, -40),
      attackingThird(17.5f, 53.5f, 35, -35),
      defendingThird(-53.5f, -17.5f, 35, -35),
      ourGoal(AbsCoordinates(-52.5f, 7.01f), AbsCoordinates(-52.5f, -7.01f)),
      theirGoal(AbsCoordinates(52.5f, 7.01f), AbsCoordinates(52.5f, -7.01f)),
      topLine(Segment(AbsCoordinates(52.5f, -34), AbsCoordinates(-52.5f, -34))),
      bottomLine(Segment(AbsCoordinates(52.5f, 34), AbsCoordinates(-52.5f, 34))),
      rightLine(Segment(AbsCoordinates(52.5f, 34), AbsCoordinates(52.5f, -34))),
      leftLine(Segment(AbsCoordinates(-52.5f, 34), AbsCoordinates(-52.5f, -34))),
      ourGoalPoint(AbsCoordinates(-52.5f, 0)),
      theirGoalPoint(AbsCoordinates(52.5f, 0)) {}

// The tables hold pointers to members, so each rectangle is read from this object. The point (0,
// -20) ends at A2 in the new scheme and at 3_a in the old one; a point in no zone gives null,
// which both callers replace.
const AreaParam::Zone* AreaParam::findZone(const AbsPosition& pos, OldNew scheme) const {
  const Zone* zones = scheme == NEW ? newZones_ : oldZones_;
  int count = scheme == NEW ? newZoneCount_ : oldZoneCount_;
  for (int i = 0; i < count; i++)
    if ((this->*zones[i].rect).isWithin(pos)) return &zones[i];
  return nullptr;
}

FieldLocation AreaParam::getLocationEnum(AbsPosition pos, OldNew scheme) const {
  const Zone* zone = findZone(pos, scheme);
  // A point outside all zones gets A1 in both schemes, for example (60, 0), and the caller cannot
  // tell it from a point really in A1. getLocationRectangle falls back to the same zone, so the
  // two answers agree.
  return zone ? zone->location : FL_A1;
}

Rectangle AreaParam::getLocationRectangle(AbsPosition pos, OldNew scheme) const {
  const Zone* zone = findZone(pos, scheme);
  return zone ? this->*zone->rect : locationA1;
}

// ---------------------------------------------------------------------------
// PlayerConf

int PlayerConf::playerConfInitialize() {
  std::FILE* file = std::fopen(playerConfPath, "r");
  if (!file) {
    std::cerr << "(readValues::readValues) Could not open file '" << playerConfPath << "'"
              << std::endl;
    return 0;
  }
  // Reset only once the file is open, so a failed open keeps the earlier list.
  // startDefenceOpponentText is not reset here and changes only when its setting line is read.
  teamCount = 0;
  int section = 0;
  char line[PLAYER_CONF_LINE_SIZE];
  while (section >= 0 && readTruncatedLine(file, line, sizeof(line))) readLine(line, section);
  std::fclose(file);
  return 1;
}

// section: 0 before any section, 1 or 2 inside one, -1 after "End".
void PlayerConf::readLine(const char* line, int& section) {
  // A '#' anywhere drops the whole line, not just the part behind it. The section marks are also
  // found anywhere in a line and are tested ahead of the names, so a listed name must not contain
  // one.
  if (std::strchr(line, '#')) return;
  if (std::strstr(line, "Part 1")) {
    section = 1;
  } else if (std::strstr(line, "Part 2")) {
    section = 2;
  } else if (std::strstr(line, "End")) {
    section = -1;
  } else if (section == 1 && teamCount < OPP_TEAM_NAMES && line[0] != '\0') {
    // An empty name would be a part of every team name.
    copyBounded(oppTeamName[teamCount], OPP_TEAM_NAME_SIZE, line);
    teamCount++;
  } else if (section == 2) {
    readSetting(line);
  }
}

// A setting line of "Part 2": its name, blanks, its value up to the next
// blank. Unknown names are passed over.
void PlayerConf::readSetting(const char* line) {
  line += std::strspn(line, " \t");
  const size_t nameLength = std::strcspn(line, " \t");
  // Comparing the lengths as well makes this an exact match; strncmp alone would accept a
  // shortened name such as "start".
  if (nameLength != std::strlen(START_DEFENCE_SETTING) ||
      std::strncmp(line, START_DEFENCE_SETTING, nameLength) != 0)
    return;
  const char* value = line + nameLength;
  value += std::strspn(value, " \t");
  // A name without a value gives length 0 and so an empty text, which switches holdsDefenceBack
  // off. One place is kept for the end mark: with a size of 32, a value of 40 characters is cut to
  // 31.
  const size_t valueLength = std::strcspn(value, " \t");
  const size_t kept = valueLength < static_cast<size_t>(OPP_TEAM_NAME_SIZE - 1)
                          ? valueLength
                          : static_cast<size_t>(OPP_TEAM_NAME_SIZE - 1);
  std::memcpy(startDefenceOpponentText, value, kept);
  startDefenceOpponentText[kept] = '\0';
}

bool PlayerConf::holdsDefenceBack(const char* teamName) const {
  // strstr finds an empty text in any name, so without the first test an unset text would match
  // all teams.
  return startDefenceOpponentText[0] != '\0' && std::strstr(teamName, startDefenceOpponentText);
}

bool PlayerConf::isListedOpponent(const char* teamName) const {
  // The search is case-sensitive and finds a listed name anywhere in the full one: "abc" matches
  // "xabc2" but not "ABC".
  for (int i = 0; i < teamCount && i < OPP_TEAM_NAMES; i++)
    if (oppTeamName[i][0] != '\0' && std::strstr(teamName, oppTeamName[i])) return true;
  return false;
}

bool PlayerConf::checkOppCanTackle() {
  // The count has to exceed the limit, not just reach it. Once set, the flag is not cleared here,
  // so later calls go on returning true.
  if (oppTackleCount > OPP_TACKLE_COUNT_LIMIT) oppCanTackle = true;
  return oppCanTackle;
}

// ---------------------------------------------------------------------------
// ConfigurationData

ConfigurationData::ConfigurationData() {
  copyBounded(myTeamName, TEAM_NAME_SIZE, TEAM_NAME);
  serverParamFlag = -1;
  playerParamFlag = -1;
  effortMax = 1;
  for (PlayerType& type : player) type.playerFlag = -1;
  uniformNO = 0;
  updateMarkerLocation(SIDE_LEFT);
  // Has to run before setDefaultPlayerTypes(), which copies the server values and adds ballSize to
  // each type's kickable area.
  update();
  setDefaultPlayerTypes();
}

int ConfigurationData::update() {
  catchBanCycle = 5;
  coachPort = 6001;
  dropBallTime = 200;
  freeFormSendPeriod = 20;
  freeFormWaitPeriod = 600;
  goalieMaxMoves = 2;
  halfTime = 30;
  maxGoalKicks = 3;
  offlineCoachPort = 6002;
  port = 6000;
  tackleCycles = 10;

  recvStep = 10;
  sendStep = 150;
  sendViStep = 100;
  senseBodyStep = 100;
  simulatorStep = 100;
  slowDownFactor = 1;
  synchMicroSleep = 1;

  hearDecay = 1;
  hearInc = 1;
  hearMax = 1;
  sayMsgSize = 10;

  startGoal_L = 0;
  startGoal_R = 0;
  coach = 0;
  coachWReferee = 0;
  oldCoachHear = 0;
  backPasses = 1;
  forbidKickOff_Offside = 1;

  ballAccelMax = 2.7f;
  ballDecay = 0.94f;
  ballRand = 0.05f;
  ballSize = 0.085f;
  ballSpeedMax = 2.7f;
  ballWeight = 0.2f;
  stoppedBallVel = 0.01f;

  catchProbability = 1;
  catchableArea_L = 2;
  catchableArea_W = 1;
  ckickMargin = 1;

  dashPowerRate = 0.006f;
  effortDec = 0.005f;
  effortDecThr = 0.3f;
  effortInc = 0.01f;
  effortIncThr = 0.6f;
  effortMin = 0.6f;
  effortMax = 1;
  recoverDec = 0.002f;
  recoverDecThr = 0.3f;
  recoverMin = 0.5f;
  staminaIncMax = 45;
  staminaMax = 4000;
  effortInit = 1;

  kickPowerRate = 0.027f;
  kickableMargin = 0.7f;
  kickRand = 0;
  kickRandFactor_L = 1;
  kickRandFactor_R = 1;

  inertiaMoment = 5;
  maxMoment = 180;
  minMoment = -180;
  maxNeckang = 90;
  minNeckang = -90;
  maxNeckmoment = 180;
  minNeckmoment = -180;
  maxPower = 100;
  minPower = -100;

  offsideActiveAreaSize = 2.5f;
  offsideKickMargin = 9.15f;

  playerDecay = 0.4f;
  playerRand = 0.1f;
  playerSize = 0.3f;
  playerSpeedMax = 1.2f;
  playerAccelMax = 1;
  playerWeight = 60;
  prandFactor_L = 1;
  prandFactor_R = 1;

  quantizeStep = 0.1f;
  quantizeStep_L = 0.01f;
  visibleAngle = 90;
  visibleDistance = 3;

  tackleBackDist = 0.5f;
  tackleDist = 2;
  tackleExponent = 6;
  tacklePowerRate = 0.027f;
  tackleWidth = 1;

  serverParamFlag = 1;
  // Both derived values come last because they read the fields set above: 0.7 + 0.085 + 0.3 gives
  // a kickable area of 1.085.
  setKickableArea();
  maxDashPowerMaxSpeed = topSpeedDashPower(playerDecay, playerSpeedMax, effortMax, dashPowerRate);
  return 1;
}

int ConfigurationData::initialize() { return updateMarkerLocation(SIDE_LEFT); }

int ConfigurationData::setKickableArea() {
  kickableArea = kickableMargin + ballSize + playerSize;
  return 1;
}

bool ConfigurationData::setKickableAreaAndMaxPowerForDash(int type) {
  if (type < 0 || type >= HETERO_PLAYER_TYPES_MAX) return false;
  PlayerType& t = player[type];
  // The ball size is common to all types, while margin and player size are the type's own.
  t.kickableArea = t.kickableMargin + ballSize + t.playerSize;
  t.maxDashPowerMaxSpeed =
      topSpeedDashPower(t.playerDecay, t.playerSpeedMax, t.effortMax, t.dashPowerRate);
  return true;
}

bool ConfigurationData::copyPlayerTypeToServerParam(int type) {
  if (type < 0 || type >= HETERO_PLAYER_TYPES_MAX) return false;
  const PlayerType& t = player[type];
  staminaIncMax = t.staminaIncMax;
  inertiaMoment = t.inertiaMoment;
  kickRand = t.kickRand;
  playerSpeedMax = t.playerSpeedMax;
  playerDecay = t.playerDecay;
  dashPowerRate = t.dashPowerRate;
  playerSize = t.playerSize;
  kickableMargin = t.kickableMargin;
  effortMin = t.effortMin;
  // Must follow the copies of player size and margin, since it reads the working members and not
  // t.
  setKickableArea();
  // The dash arithmetic reads the top-speed power from here: it must follow
  // the own type, or every dash of a non-default type is sized for the
  // default one.
  maxDashPowerMaxSpeed =
      topSpeedDashPower(t.playerDecay, t.playerSpeedMax, t.effortMax, t.dashPowerRate);
  return true;
}

// The default type is the one the built-in server values describe.
void ConfigurationData::setDefaultPlayerTypes() {
  for (int i = 0; i < HETERO_PLAYER_TYPES_MAX; i++) {
    PlayerType& t = player[i];
    t.id = static_cast<unsigned char>(i);
    t.staminaIncMax = staminaIncMax;
    t.inertiaMoment = inertiaMoment;
    t.kickRand = kickRand;
    t.extraStamina = 0;
    t.effortMax = effortMax;
    t.playerSpeedMax = playerSpeedMax;
    t.playerDecay = playerDecay;
    t.dashPowerRate = dashPowerRate;
    t.playerSize = playerSize;
    t.kickableMargin = kickableMargin;
    t.effortMin = effortMin;
    t.playerFlag = -1;
    setKickableAreaAndMaxPowerForDash(i);
  }
}

int ConfigurationData::updateMarkerLocation(Side side) {
  // The right side turns the pitch by half a turn: both coordinates change sign, so FLAG_RT goes
  // from (52.5, -34) to (-52.5, 34). The goal of the given side thus lies at negative x in either
  // case.
  const float s = side == SIDE_RIGHT ? -1.0f : 1.0f;
  auto put = [this, s](int marker, float x, float y) {
    markerLocation[marker] = AbsCoordinates(s * x, s * y);
  };
  put(FLAG_T0, 0, -FLAG_LINE_Y);
  put(FLAG_B0, 0, FLAG_LINE_Y);
  for (int i = 1; i <= 5; i++) {
    float x = 10.0f * i;
    // Relies on the five markers of a row having consecutive numbers in steps of ten metres: i = 3
    // gives x = -30 and FLAG_TL10 + 2. The rows of three below count the same way.
    put(FLAG_TL10 + i - 1, -x, -FLAG_LINE_Y);
    put(FLAG_TR10 + i - 1, x, -FLAG_LINE_Y);
    put(FLAG_BL10 + i - 1, -x, FLAG_LINE_Y);
    put(FLAG_BR10 + i - 1, x, FLAG_LINE_Y);
  }
  put(FLAG_L0, -FLAG_LINE_X, 0);
  put(FLAG_R0, FLAG_LINE_X, 0);
  for (int i = 1; i <= 3; i++) {
    float y = 10.0f * i;
    put(FLAG_LT10 + i - 1, -FLAG_LINE_X, -y);
    put(FLAG_LB10 + i - 1, -FLAG_LINE_X, y);
    put(FLAG_RT10 + i - 1, FLAG_LINE_X, -y);
    put(FLAG_RB10 + i - 1, FLAG_LINE_X, y);
  }
  put(FLAG_LT, -52.5f, -34);
  put(FLAG_LB, -52.5f, 34);
  put(FLAG_RT, 52.5f, -34);
  put(FLAG_RB, 52.5f, 34);
  put(FLAG_PLT, -36, -PENALTY_FLAG_Y);
  put(FLAG_PLC, -36, 0);
  put(FLAG_PLB, -36, PENALTY_FLAG_Y);
  put(FLAG_PRT, 36, -PENALTY_FLAG_Y);
  put(FLAG_PRC, 36, 0);
  put(FLAG_PRB, 36, PENALTY_FLAG_Y);
  put(FLAG_GLT, -52.5f, -7.01f);
  put(FLAG_GLB, -52.5f, 7.01f);
  put(FLAG_GRT, 52.5f, -7.01f);
  put(FLAG_GRB, 52.5f, 7.01f);
  put(FLAG_C, 0, 0);
  put(FLAG_CT, 0, -34);
  put(FLAG_CB, 0, 34);
  put(GOAL_L, -52.5f, 0);
  put(GOAL_R, 52.5f, 0);
  return 1;
}

bool ConfigurationData::updatePlayerConf() {
  // A listed name sets the flag at once, whatever the tackle count says. Nothing here clears it,
  // so it stays set even if the opponent's name changes later.
  if (isListedOpponent(myOpponentTeamName)) oppCanTackle = true;
  return checkOppCanTackle();
}
