// The action simulator and the dribble path planner it rests on: candidate
// passes, through passes, back passes and dribbles rated each cycle.
#ifndef KESTADUN_SIMULATOR_H
#define KESTADUN_SIMULATOR_H

#include "SmartSkills.h"
#include "Types.h"

enum RuleTypes {
  SHOOT_RULE, DRIBBLE_START_AREA_RULE, DRIBBLE_PLAYER_RULE, DRIBBLE_END_AREA_RULE,
  DRIBBLE_BODY_RULE, DRIBBLE_PATH_SECURE_RULE, DRIBBLE_X_RULE, DRIBBLE_Y_RULE, PASS_X_RULE,
  PASS_Y_RULE, AREA_RULE, PASS_CONF, CHANGE_AREA_RULE
};

// One rule value of a candidate; only valid rules enter the mean.
struct Rule {
  RuleTypes ruleType = SHOOT_RULE;
  bool valid = false;
  float value = {};
  int rate = {};  // weight in the mean
  LocationType locationType = LOC_ILLEGAL;

  void set(RuleTypes type, int weight) {
    ruleType = type;
    rate = weight;
  }
  // The rule's weight, multiplied by factor when change holds.
  float updateRateAndValue(bool change, float factor) const {
    return change ? rate * factor : static_cast<float>(rate);
  }
};

// Adds a valid rule to a running weighted mean.
void addToMean(const Rule& rule, float weight, float& valueSum, float& weightSum);

class SimpleRules {
 public:
  SimpleRules();
  // The weighted mean of the valid rules, 0 when none is valid.
  float gatherValues() const;

  Rule shootRule, passXRule, passYRule, areaRule, selfAreaRule, changeAreaRule, passConfRule;
};

class BallOwnerRule {
 public:
  BallOwnerRule();
  // A dribble's value is its base value alone.
  float gatherValues() const { return 1; }

  Rule dribbleXRule, dribbleYRule, dribbleChangeAreaRule, shootRule, dribbleStartAreaRule,
      dribblePlayerRule, dribbleEndAreaRule, dribbleBodyRule, dribblePathSecureRule;
};

// The rule functions; each candidate has its own pass and dribble parts, so
// the features a rule computes stay with the candidate.
class RuleUtil : public Pass, public Dribble {
 public:
  int updateChangeAreaValue(Rule& rule, AbsPosition targetPos, AbsPosition ballOwnerPos);
  int updatePassXValue(Rule& rule, AbsPosition ballOwnerPos, AbsPosition targetPos,
                       SkillsType skillType);
  int updatePassYValue(Rule& rule);
  int updateShootValue(Rule& rule, int NO, AbsPosition targetPos);
  int updateAreaValue(Rule& rule, AbsPosition ballOwnerPos, AbsPosition targetPos, int conf);
  int updatePassConfRule(Rule& rule, int conf);
  int updateDribblePathSecureValue(Rule& rule, int NO, float dir, SimulType simulType);
  int updateDribbleBodyValue(Rule& rule, float dribbleDir, int NO);
  int updateDribblePlayerValue(Rule& rule, int NO);
  int updateDribbleXValue(Rule& rule);
  int updateDribbleYValue(Rule& rule);
  int updateDribbleStartAreaRuleValue(Rule& rule);
  int updateDribbleEndAreaValue(Rule& rule);
  LocationType getLocation(AbsPosition pos) const;

  // The chance of a shot from pos over the n cycles the goalkeeper has to
  // come out: the mean of the chances while he closes in.
  float simulateShootTowardGoalProb(AbsPosition pos, int n);
  AbsPosition simulateGoaliePosition(AbsPosition pos, int n) const;

  float calculateSecurePathRelOpponentIth(int NO, int i, float dir, SimulType simulType, float s);
  float computeSecure(AbsPosition oppPos, float dir, float s, float secureThr, int NO);
  bool compute(AbsPosition myPos, AbsPosition oppPos, float dir, AbsPosition& blockPos) const;
};

// One pass candidate of a receiver.
class SimplePlayerAction : public SimBaseAction, public SimpleRules, public RuleUtil {
 public:
  SimplePlayerAction();
  int initialize(SkillsType skill, AbsPosition point);
  int updateBase(int NO, int ballOwnerNO);
  int updateBaseValue(int NO, int ballOwnerNO);
  int updateRulesValues(int NO, int ballOwnerNO);
  int updateValue(int NO, int ballOwnerNO);
  // The thresholds: a base value below SIM_MIN_BASE_VALUE, or a rule mean
  // below SIM_MIN_RULE_MEAN, drops the candidate; otherwise the mean scales
  // the base value.
  bool keepBase();
  int applyMean(float mean);
  float actionValueInLoc() const;

  int valid = {};
};

// One dribble candidate of the ball owner.
class BallOwnerAction : public SimBaseAction, public BallOwnerRule, public RuleUtil {
 public:
  BallOwnerAction();
  int initialize(SkillsType skill, AbsPosition point);
  int updateBase(int NO, SimulType simulType);
  int updateBaseValue(int NO, SimulType simulType);
  int updateValue();
  float actionValueInLoc() const;

  bool valid = false;
};

// A possible receiver with his direct, through and back pass candidates.
class SimplePlayer : public BaseSimPlayar {
 public:
  SimplePlayer();
  int createPlayer(SimulType simul, int no, int ballOwnerNO);
  int createActions();
  int clearActions();
  int updateBase(SkillsType skillType);
  int updateValues(SkillsType skillType);
  int getBestValue(SkillsType skillType);

  int simplePlayerPassActionNUM_ = {};
  int simplePlayerBackPassActionNUM_ = {};
  int ballOwnerNO_ = {};
  SimplePlayerAction simplePlayerPassAction[SIM_PASS_ACTIONS];
  SimplePlayerAction simplePlayerBackPassAction[SIM_PASS_ACTIONS];

 private:
  void addAction(SkillsType skill, AbsPosition point);
  // The list of a pass kind: the back-pass list for BACK_PASS and
  // BACK_T_PASS, the pass list otherwise.
  SimplePlayerAction* list(SkillsType skillType, int& count);
};

// The ball owner with his dribble candidates.
class BallOwnerPlayer : public BaseSimPlayar {
 public:
  BallOwnerPlayer();
  int createPlayer(SimulType simul, int no);
  int createActions();
  int updateBase();
  int updateValues();
  int getBestValue();

  BallOwnerAction ballOwnerAction[SIM_DRIBBLE_ACTIONS];
  int ballOwnerActionNum_ = {};
};

// A grid of integers addressed relative to a centre point.
class Matrix {
 public:
  Matrix();
  // The cell at the rounded offsets from centre, 1 beyond maxSize (or the grid).
  int getData(float i, float j, int maxSize, AbsPosition centre) const;
  int setData(float i, float j, int maxSize, AbsPosition centre, int data);

  int matrix_[MATRIX_SIZE][MATRIX_SIZE];
  int a = {}, b = {};

 private:
  bool cell(float i, float j, int maxSize, AbsPosition centre, int& row, int& col) const;
};

// Where the dribble really goes each cycle: straight to the wanted point
// while the way is free, bent away from the nearest opponent when one
// threatens the line, and on a fresh line once he has fallen behind.
class DribbleSimulator : public Dribble {
 public:
  DribbleSimulator();

  int runDribbelSimulator2(SimulType simulType, AbsPosition dribblePos, int ballOwnerNO);
  bool continuingPathIsSuccessful2(int myNO, float dir);
  int getPathInDangerState2(int myNO, SimulType simulType, float dir);
  bool endOfDanger2(int myNO);
  int continuingPath(int myNO, SimulType simulType);
  int continuingPath(int myNO, SimulType simulType, AbsPosition dbPos);
  int initPath(int myNO, SimulType simulType, AbsPosition dribblePos);

  bool importantPlayer[MAX_TEAM_AGENTS] = {};
  int timeDanger = {};
  SimBaseAction dribbelAction;

 private:
  void setDribbleAction(AbsPosition point);
  // The dribble opponent's position, false when there is none.
  bool dribbleOpponentPosition(AbsPosition& position) const;
};

// Rates what the ball owner can do with the ball and keeps the best of each
// kind in the situation's memory; exec turns the chosen kind into a command.
class Simulator : public DribbleSimulator {
 public:
  Simulator();

  using Dribble::initialize;
  using Dribble::run;
  int run(SimulType simulType, SkillsType skillType, int NO, int ballOwnerNO);
  int run(SimulType simulType, AbsPosition dribblePos, int NO);
  int exec(Command& command, SkillsType skillType);

  int initialize(SkillsType skillType);
  int selectPlayers();
  int createPlayers(SkillsType skillType);
  int updateBase(SkillsType skillType);
  int updateValues(SkillsType skillType);
  int getBestValues(SkillsType skillType);

  BallOwnerPlayer ballOwnerPlayer_;
  SimplePlayer simplePlayer_[SIM_RECEIVERS];
  SimulType simulType_ = MYSELF_SIM;
  int simPlayerNO_ = {};
  int ballOwnerNO_ = {};
  bool createPassAndBack_ = false;
  // The own cycle of the latest run; a new cycle rebuilds the pass lists.
  int runTime_ = MIN_INFINITY;

 private:
  bool isDribbleRun(SkillsType skillType) const;
  // Whether receiver i takes part in the pass steps of this run.
  bool isReceiver(int i) const;
  // One step of a run: over the selected receivers' lists of the kind, or
  // over the dribble list.
  template <class PassStep, class DribbleStep>
  int step(SkillsType skillType, PassStep passStep, DribbleStep dribbleStep);
};

// Pass kinds: those of the pass list and those of the back-pass list.
bool isPassKind(SkillsType skillType);
bool isBackPassKind(SkillsType skillType);

#endif
