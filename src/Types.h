// Enumerations and small records passed between components.
#ifndef KESTADUN_TYPES_H
#define KESTADUN_TYPES_H

#include "Geometry.h"
#include "Includes.h"

typedef int Time;

// A uniform number of a player on the field: 1 to 11.
inline bool isUniformNumber(int no) { return no >= 1 && no < MAX_TEAM_AGENTS; }

enum ObjectTypes { TEAMMATE, OPPONENT, UNKNOWN, BALL, SELF, PLAYER, ETC_OBJECT };

enum PlayerTeam { TEAMMATE_TEAM, OPPONENT_TEAM, UNKNOWN_TEAM };

enum Actions {
  DID_MOVE, DID_DASH, DID_KICK, DID_TURN, DID_TURN_NECK, DID_TACKLE, DID_CHANGE_VIEW,
  DID_CATCH, DID_SAY, DID_POINT, DID_ATTENTION, SENSE_BODY, SCORE, RECONNECT, EAR,
  COMPRESSION, BYE, ETC, EMPTY
};

enum SkillsType {
  INTERCEPT, SEARCH_BALL, LOOK_AROUND, LOOK_AROUND_FOR_STOP_MATCH, TURNING_BODY_TOWARD_POINT,
  DRIBBLE, DRIBBLE_ALIGN_NECK_WITH_BODY, PASS, THROUGH_PASS, BACK_PASS, BACK_T_PASS,
  CATCH_INTENTION, GOTO_STRATEGIC_POSITION, MOVE_TO_DEFENSIVE_POSITION, TURN_TO_BALL_POINT,
  SHOOT, TURN, CLEAR, FREEZE, KEEP_HEAD_ANGLE, KEEP_HEAD_ANGLE_DASH, KEEP_HEAD_ANGLE_TURN,
  MARK, BLOCK, STAY_FOR_BALL, TURN_BODY_CORRECTLY, LOOK_AROUND_WITH_VIEW_WIDE, ALIGN_WITH_BALL,
  ETC_SKILLS
};

enum PlayMode {
  PM_BEFORE_KICK_OFF, PM_PLAY_ON, PM_TIME_OVER, PM_MY_KICK_OFF, PM_THEIR_KICK_OFF,
  PM_MY_KICK_IN, PM_THEIR_KICK_IN, PM_MY_FREE_KICK, PM_THEIR_FREE_KICK, PM_MY_CORNER_KICK,
  PM_THEIR_CORNER_KICK, PM_MY_GOAL_KICK, PM_THEIR_GOAL_KICK, PM_MY_GOAL, PM_THEIR_GOAL,
  PM_DROP_BALL, PM_MY_OFFSIDE, PM_THEIR_OFFSIDE, PM_MY_FOUL, PM_THEIR_FOUL,
  PM_MY_GOALIE_CATCH_BALL, PM_THEIR_GOALIE_CATCH_BALL, PM_MY_BACK_PASS, PM_THEIR_BACK_PASS,
  PM_TIME_UP_WITHOUT_A_TEAM, PM_TIME_UP, PM_MY_FREE_KICK_FAULT, PM_THEIR_FREE_KICK_FAULT,
  PM_HALF_TIME, PM_TIME_EXTENDED, PM_ETC
};

enum GameState {
  GS_BEFORE_KICK_OFF, GS_THEIR_PLACEKICK, GS_MY_PLACEKICK, GS_PLAYING, GS_STOP, GS_OTHER
};

enum PlayerPost {
  PT_ILLEGAL, PT_GOALKEEPER, PT_DEFENDER_SWEEPER, PT_DEFENDER_WING, PT_MIDFIELDER_CENTER,
  PT_MIDFIELDER_WING, PT_ATTACKER_WING, PT_ATTACKER
};

enum PlayerCategory { PC_ILLEGAL, PC_GOALKEEPER, PC_DEFENDER, PC_MIDFIELDER, PC_ATTACKER };

enum FormationType {
  FT_ILLEGAL, FT_INITIAL, FT_4222_OFFENSIVE_1, FT_4231_DEFENSIVE, FT_4222_OFFENSIVE,
  FT_4222_NORMAL, FT_4222_DEFENSIVE, FT_4231_NORMAL
};

enum LocationType {
  LOC_1A, LOC_1B, LOC_2A, LOC_2B, LOC_3A, LOC_3B, LOC_4A, LOC_4B, LOC_5A, LOC_5B, LOC_6,
  LOC_1, LOC_2, LOC_ILLEGAL
};

// The twelve grid cells in the order they are searched, then the older zones.
enum FieldLocation {
  FL_A1, FL_B1, FL_C1, FL_D1, FL_A2, FL_B2, FL_C2, FL_D2, FL_A3, FL_B3, FL_C3, FL_D3,
  FL_1, FL_2, FL_3_a, FL_3_b, FL_4_a, FL_4_b, FL_5_a, FL_5_b, FL_6
};

enum OldNew { OLD, NEW };

enum Speed { SLOW, NORMAL, FAST };

enum SimulType { MYSELF_SIM, PLAY_WITH_BALL_FOR_OTHER_SIM, PLAY_WITHOUT_BALL_FOR_OTHER_SIM, ETC_SIM };

enum DribbleType {
  DT_OVER_3_CYCLES, DT_LESS_3_CYCLES_ALIGN, DT_LESS_3_CYCLES_NOT_ALIGN, DT_TD_KICK,
  DT_TD_TURN, DT_HOLD_BALL, DT_EMPTY
};

enum StraightArea {
  SA_LARGE_AREA, SA_NORMAL_AREA, SA_SMALL_AREA, SA_VERY_SMALL_AREA, SA_LARGE_AREA_RV,
  SA_SMALL_AREA_RV
};

enum UpdateType { HEAR, SEE, POINT_TO, STATE, UNKNOWN_RECOGNITION, ETC_TYPE };

enum ViewWidth { VW_NARROW, VW_NORMAL, VW_WIDE, VW_ILLEGAL };

enum ViewQuality { VQ_LOW, VQ_HIGH, VQ_ILLEGAL };

enum Side { SIDE_LEFT = 1, SIDE_RIGHT = -1 };

// A change of the ball's velocity that I did not make: none, one the signs
// put down to nobody (a teammate out of sight, or a late sight of my own
// kick), or one they put down to another player.
enum OtherTouch { OTHER_TOUCH_NONE, OTHER_TOUCH_UNNAMED, OTHER_TOUCH_NAMED };

// Flags and goals in the order a see names them; the positions are in the
// parameter store's flag table.
enum Marker {
  FLAG_T0, FLAG_TL10, FLAG_TL20, FLAG_TL30, FLAG_TL40, FLAG_TL50,
  FLAG_TR10, FLAG_TR20, FLAG_TR30, FLAG_TR40, FLAG_TR50,
  FLAG_B0, FLAG_BL10, FLAG_BL20, FLAG_BL30, FLAG_BL40, FLAG_BL50,
  FLAG_BR10, FLAG_BR20, FLAG_BR30, FLAG_BR40, FLAG_BR50,
  FLAG_L0, FLAG_LT, FLAG_LT10, FLAG_LT20, FLAG_LT30, FLAG_LB, FLAG_LB10, FLAG_LB20, FLAG_LB30,
  FLAG_R0, FLAG_RT, FLAG_RT10, FLAG_RT20, FLAG_RT30, FLAG_RB, FLAG_RB10, FLAG_RB20, FLAG_RB30,
  FLAG_PLT, FLAG_PLC, FLAG_PLB, FLAG_PRT, FLAG_PRC, FLAG_PRB,
  FLAG_GLT, FLAG_GLB, FLAG_GRT, FLAG_GRB,
  FLAG_C, FLAG_CT, FLAG_CB,
  GOAL_L, GOAL_R,
  OBJ_MARKER_BEHIND, NO_MARKER
};

enum LineFlag { LINE_LEFT, LINE_RIGHT, LINE_TOP, LINE_BOTTOM };

enum IMessageSender {
  IMS_SELF, IMS_REFEREE, IMS_ONLINE_COACH_LEFT, IMS_ONLINE_COACH_RIGHT, IMS_OPP, IMS_OUR
};

enum FocusTarget { FOCUS_TARGET_L, FOCUS_TARGET_R, FOCUS_TARGET_NONE };

enum ContactRequirementType { SPACE_CRT, SKILL_CRT, OBJECT_CRT, POINT_CRT, ETC_CRT };

enum ContactType { RECIEVE_DATA_CT, TRANSMIT_DATA_CT, ETC_CT };

// What Parser::run read.
enum ServerMessage {
  SEE_MSG, SENSE_MSG, PLAYER_MSG, COACH_MSG, REFEREE_MSG, ERROR_MSG, INIT_MSG,
  SERVER_PARAM_MSG, PLAYER_PARAM_MSG, PLAYER_TYPE_MSG, SCORE_MSG, FULLSTATE_MSG,
  CHANGE_PLAYER_TYPE_MSG, ETC_MSG
};

// One player's stamina state.
struct Stamina {
  float stamina;
  float effort;
  float recovery;
  Stamina() : recovery(1.0f) {}
  Stamina(float stamina_, float effort_, float recovery_)
      : stamina(stamina_), effort(effort_), recovery(recovery_) {}
};

// The player's own clock: cycles counted from sense_body messages, with the
// milliseconds into the cycle in 10 ms steps.
struct TimeData {
  int time = {};
  int milliSecond = {};
  int normalize();
};

// One player's way to the ball.
struct InterceptionInfo {
  union {
    float rapidness;
    float dashPower;
  };
  AbsPosition point;
  int cycles;
  float angle;
  bool isCloseBall;
  bool valid;
  float dist;
  UpdateType updateType;
  int time;
  InterceptionInfo();
  // Copies the plan; keeps this record's rapidness and update kind.
  void set(const InterceptionInfo& other);
};

// A candidate action of the action simulator.
struct SimBaseAction {
  AbsPosition absPos;
  SkillsType skillType;
  float value;
  float baseValue;
};

// Whom a simulation is for.
struct BaseSimPlayar {
  int NO;
  SimulType simulType;
};

// An action advised by a teammate and heard.
struct HearAdiseMemory {
  SimBaseAction simBaseAction;
  int NO;
  int time;
  bool valid;
  void initialize();
};

// A look or talk request queued by a decision.
struct ContactRequirement {
  Rectangle space;
  AbsPosition absPosition;
  union {
    SkillsType skillType;
    ObjectTypes objectType;
  };
  int NO;
  Time time;
  Time validty;
  ContactRequirementType type;
  ContactType contactType;
  bool isSuggestion;
  bool isValid;
  ContactRequirement() : absPosition() {}
};

// One server command. EMPTY means no command.
struct Command {
  Actions action = EMPTY;
  char message[COMMAND_MESSAGE_SIZE] = {0};
  union {
    float x;
    float power;
    ViewWidth viewWidth;
    PlayerTeam teamName;
    float distance;
  };
  // The "off" form of point-to and attention, kept apart from the team value
  // so a team of 1 can never read as "off".
  bool setOff = false;
  union {
    float y;
    float dir;
    ViewQuality viewQuality;
    short uniformNO;
  };
  bool isValid_ = false;
  int time_ = {};  // the server cycle it was made in

  Command() : x(0), y(0) {}
  Actions getAction() const { return action; }
  const char* getMessage() const { return message; }
  void setValid(bool valid) { isValid_ = valid; }
};

// One flag or goal of the latest see, as seen from the head.
struct Markers {
  Marker marker = NO_MARKER;
  short dir = {};
  float dist = {};
  float distChange = {};
  float dirChange = {};
  char markerFlag = {};  // how many values were read: 1 direction, 2 distance too, 3 changes too
  char isNearGoal = {};
};

// One field line of the latest see.
struct Lines {
  LineFlag line = LINE_LEFT;
  short dir = {};
  float dist = {};
  float distChange = {};
  float dirChange = {};
  char lineFlag = {};  // 0 until a line was ever written here
};

// The flags, goals and lines of the latest see. Only the counts are reset
// per see; the entries keep their content until overwritten.
struct FixedObject {
  Markers marker[FLAG_NUM];
  Lines line[LINE_NUM];
  char markerNO = {};
  char lineNO = {};
  int time = {};
  int initialize() {
    markerNO = 0;
    lineNO = 0;
    return 1;
  }
};

#endif
