// The skill classes that plan with the ball.
#ifndef KESTADUN_SMART_SKILLS_H
#define KESTADUN_SMART_SKILLS_H

#include <iosfwd>

#include "BasicSkills.h"
#include "Types.h"

// Who reaches the ball where and when: the own plan and the table of every
// player's way to the ball. Every object of this class is bound to the one
// table in the situation, so the decision and the dribble and simulation
// objects read and write the same entries.
class Intercept : public virtual BasicSkills {
 public:
  Intercept();

  // The refresh of the whole table for this cycle, once per decision, after
  // the heard messages were decoded and before the ball perception reads
  // it. Leaves the own plan's command in primaryCommand. Always true.
  bool setInterceptionInfo();
  // Whether no teammate is first to the ball or we are strictly faster.
  bool amIMostProbTeamateToBall() const;
  // The valid entry with the fewest cycles (teammates 2..11 without us,
  // opponents 1..11); 0 for none, the first on a tie.
  int findMostProbTeammateToBall() const;
  int findMostProbOpponentToBall() const;
  bool setMyWorldModelInfo(AbsPosition& pos, AbsVelocity& vel, float& body, float& head,
                           Stamina& stamina) const;
  // Marks the entries of teammates and opponents 1 to 10 not valid.
  void initializeInterceptionInfo();
  // Whether I, our goalkeeper, may catch the ball now: never a back pass,
  // and in doubt only a shot into our goal.
  bool mayCatch() const;

  // Own interception planner. simpleIntercept: true when a plan is committed
  // into myInf and primaryCommand; false leaves the best near miss there (or
  // myInf->dist INFINIT for none).
  bool simpleIntercept();
  // Dash-only plans along the body (forward) or against it (backward): the
  // cycles of the arrival or INFINIT; *my gets the arrival or the best near
  // miss and command the plan's first dash. The forms without a command
  // write it into a scratch command.
  int onlyForwardIntercept(Command& command, InterceptionInfo* my, int maxCycleCloseIntercept,
                           float desiredDist, AbsVelocity ballVel, AbsPosition myPos,
                           AbsVelocity myVel, Stamina myStamina, float myBodyDir,
                           AbsPosition ballPos);
  int onlyForwardIntercept(InterceptionInfo* my, int maxCycleCloseIntercept, float desiredDist,
                           AbsVelocity ballVel, AbsPosition myPos, AbsVelocity myVel,
                           Stamina myStamina, float myBodyDir, AbsPosition ballPos);
  int onlyBackwardIntercept(Command& command, InterceptionInfo* my, int maxCycleCloseIntercept,
                            float desiredDist, AbsVelocity ballVel, AbsPosition myPos,
                            AbsVelocity myVel, Stamina myStamina, float myBodyDir,
                            AbsPosition ballPos);
  int onlyBackwardIntercept(InterceptionInfo* my, int maxCycleCloseIntercept, float desiredDist,
                            AbsVelocity ballVel, AbsPosition myPos, AbsVelocity myVel,
                            Stamina myStamina, float myBodyDir, AbsPosition ballPos);
  // Turn (once or twice), then dash, towards where the ball is after
  // maxCycleCloseIntercept cycles; true when it arrives within them.
  bool turnDashIntercept(Command& command, InterceptionInfo* my, int maxCycleCloseIntercept,
                         float desiredDist, int backwardCycles, AbsVelocity ballVel,
                         AbsPosition myPos, AbsVelocity myVel, Stamina myStamina,
                         float myBodyDir, AbsPosition ballPos);
  bool turnDashForwardIntercept(Command& command, InterceptionInfo* my, int maxCycleCloseIntercept,
                                float desiredDist, AbsPosition interceptPt, AbsPosition myPos,
                                AbsVelocity myVel, Stamina myStamina, float myBodyDir,
                                AbsPosition ballPos, AbsVelocity ballVel);
  bool turnDashBackwardIntercept(Command& command, InterceptionInfo* my,
                                 int maxCycleCloseIntercept, float desiredDist,
                                 AbsPosition interceptPt, AbsPosition myPos, AbsVelocity myVel,
                                 Stamina myStamina, float myBodyDir, AbsPosition ballPos,
                                 AbsVelocity ballVel);
  // Corrects a one-cycle dash so that we end within reach of the ball
  // without running into it; true when the ball stays within reach.
  bool solveCollision(Command& command);

  // This cycle's command for the own plan, after the table refresh: a plan
  // marked close hands out the planner's command, a generic estimate a turn
  // towards the meeting point or a dash to it. True: command is a copy of
  // primaryCommand. False: no plan, nothing written. Our goalkeeper goes
  // through interceptGoale and always gets true with primaryCommand as it is.
  bool intercept(Command& command);
  // Our goalkeeper's form: a meeting point outside our penalty area is
  // moved onto the ball's path inside it, and the keeper turns to the front
  // or the back or dashes either way. Anyone else is handed to intercept.
  bool interceptGoale(Command& command);

  int* mostProbTeammateToBall;
  int* mostProbOpponentToBall;
  InterceptionInfo* teammateInf;  // element 0 of the table's teammate entries
  InterceptionInfo* opponentInf;
  InterceptionInfo* myInf;
  Command primaryCommand;  // carries out the own plan

 private:
  // The ball velocity every estimate of this cycle uses: our goalkeeper
  // beside the most probable players of a controlled ball treats it as
  // standing.
  AbsVelocity ballVelocityForEstimates() const;
  bool ballChangedDirection();
  void invalidateForNewBall(bool initialize);
  void invalidateOnSetPlay();
  void refreshTeammate(int no, bool initialize, const AbsVelocity& ballVel);
  void refreshOpponent(int no, bool initialize, const AbsVelocity& ballVel);
  bool opponentAtBallContradicted(int no) const;
  void applyHeardController();
  void applyHeardInterception();
  void invalidateAtBall(InterceptionInfo* table);

  void commit(const InterceptionInfo& plan, const Command& command);
  bool reachesWithHands(AbsPosition meetingPoint) const;
  // The share of the kickable area a plan wants the ball within.
  float footDistance() const;
  float wantedDistanceAt(float desiredDist, AbsPosition meetingPoint) const;
  // The goalkeeper's meeting point where the ball's path cuts his body line
  // or our goal mouth, when he gets there first, or at the post where the
  // cut lies wide of it in our area; myInf's angle follows.
  void replanGoalieMeetingPoint();
  int dashOnlyPlan(Command& command, InterceptionInfo* my, int horizon, float desiredDist,
                   AbsVelocity ballVel, AbsPosition myPos, AbsVelocity myVel, Stamina myStamina,
                   float myBodyDir, AbsPosition ballPos, bool backward);
  bool turnThenDash(Command& command, InterceptionInfo* my, int horizon, float desiredDist,
                    AbsPosition target, AbsPosition myPos, AbsVelocity myVel, Stamina myStamina,
                    float myBodyDir, AbsPosition ballPos, AbsVelocity ballVel, bool backward);
};

// Whether an object at source moving with objectVelocity threatens our goal.
// True when its path crosses our goal line ahead of it (direct
// GOAL_LINE_STRAIGHT when the crossing lies within GOAL_LINE_TEST_HALF_Y of
// the middle, else 0) or, failing that, when it moves more sideways than
// along the field towards the middle (direct GOAL_LINE_DRIFT). Else false,
// direct 0.
bool keepAwayFromMyGoal(AbsPosition source, AbsVelocity objectVelocity, short& direct);

// Moves the player who holds the ball towards a target point, one command a
// cycle, while keeping the ball out of every opponent's reach: a turn with the
// ball, a dash while the ball runs ahead, a dribble kick, a feint or a
// shielding kick. The reach model (can an opponent get or tackle the ball at a
// point next cycle, is a ball point safe over the coming cycles) is asked by
// every tactic.
class Dribble : public Intercept {
 public:
  Dribble();

  // Plans this cycle's command towards absPosition; true when a tactic
  // planned one and the ball stays in the field next cycle. The first form
  // copies the plan into com whatever the result.
  bool run(Command& com, AbsPosition absPosition, bool turnDah);
  bool run(AbsPosition absPosition, bool flagTurnDash);
  Command getDribbleCommand() const { return command_; }
  int getDribbleOpponentNO() const { return opponentNO_; }
  DribbleType getDribbleType() const { return dribbleType_; }
  void setDribbleReturnValue(bool out) { dribbleValue = out; }

  // Frame: the cycle's set-up and the order of the tactics.
  void initialize(AbsPosition targetPosition);
  bool runNormal();
  bool runSpecial();
  // After the ball bumped into us: a dash that keeps us beside it.
  void correctCollision();

  // Reach model. oppBlock: an opponent whose body is unknown faces me rather
  // than the ball.
  bool canOpponentGetBall(AbsPosition ballNextPosition, float desiredDistance, bool oppBlock);
  bool canOpponentIthGetBall(char i, AbsPosition ballNextPosition, float desiredDistance,
                             bool oppBlock);
  bool canOpponentIthGetBallDist(char i, AbsPosition ballNextPosition, float desiredDistance,
                                 bool oppBlock);
  double tackleSuccessWithDashMax(AbsPosition ballNextPosition, char opponentNO, bool oppBlock);
  void getOpponentState(int i, float& bodyDir, AbsVelocity& absVelocity, AbsVelocity& tempAbsVel,
                        Stamina& stamina, bool oppBlock);
  void getOpponentState(int i, float& bodyDir, AbsVelocity& absVelocity, Stamina& stamina,
                        bool oppBlock);
  bool isPointSafe(AbsPosition ballNextPosition, AbsVelocity ballNextVelocity, bool flagTurnDash,
                   int conf, bool next);
  int calculateMyCycles(AbsPosition ballNextPosition, AbsVelocity ballNextVelocity,
                        bool flagTurnDash, bool next);
  int calculateNoiseCycles(bool flagTurnDash, char i, AbsVelocity ballNextVelocity);

  // Running with the ball.
  bool runWithBall1(bool turnDash);
  bool runWithBall1Normal();
  bool runWithBall1Special();
  bool findBestDashCommand();
  bool isDashGood();
  bool isBallVelGood(bool turnDash);
  bool isBallVelGoodNormal();
  bool isBallVelGoodSpecial();
  bool ballLostInBack(Command command);
  // Quadrant around the body: 1 front at positive directions, 2 front at
  // negative ones, 3 and 4 behind; -10000 straight behind.
  int findObjectState(AbsPosition absPosition, bool flagNext);

  // Dribble kicks.
  bool findBestKickForRunWithBall(DribbleType& dribbleType, bool turnDash);
  int findBestCycleForDribble(bool flagTurnDash);
  int calculateMaxDribbleCycles(bool flagTurnDash);
  void kickToBestPosition(AbsPosition targetPosition, int cycles, bool flag, bool yFlag,
                          AbsPosition myNextIth, float dist);

  // Turning with the ball, misleading and holding.
  bool turnWithBall(AbsPosition targetPoint, bool turnDash);
  bool turnWithBallNormal(AbsPosition targetPoint);
  bool turnWithBallSpecial(AbsPosition targetPoint);
  bool mislead();
  bool misleadPlayer();
  bool findNextStateOfBall(int ballState, int opponentState);
  bool findAmbiushBallPosition(int ballState, int opponentState);
  bool findBestKickForBestPositionInState(int state, int ballState, int opponentState);
  bool findSafeBallPosition(int opponentState);
  void findNumOfOpponentNearMe(int& oppNum, int& oppNO1, int& oppNO2);
  bool canOpponentJumpOffMe();
  AbsPosition findHoldBallPoint(float& minTackleSucc, float tackleThr);
  AbsPosition findHoldBallPoint(float& minTackleSucc, int oppNo, float tackleThr);

  SkillsType skill = DRIBBLE;
  bool dribbleValue = false;
  float dribbleAngle_ = {};  // degrees, from me to the clamped target
  // The cycle of the last turn with the ball, or a turn marker.
  int time_ = DRIBBLE_TURN_UNSET;
  int kickTime_ = {};
  int opponentNO_ = {};  // the watched opponent, 0 for none
  Command command_;
  Command nextCommand_;
  AbsPosition ballNextPosition_;
  AbsPosition myNextPosition_;
  AbsPosition targetPoint_;
  AbsPosition oppNextPosWithDashMax_;
  DribbleType dribbleType_ = DT_EMPTY;
  DribbleType lastDribbleType_ = DT_EMPTY;
  int lastKickTime_ = {};  // reserved
  int dribbleCycles_ = {};
  // The server cycle of the previous initialize; MIN_INFINITY before the first.
  int initTime_ = MIN_INFINITY;
  // The server cycle of the latest successful mislead.
  int misleadTime_ = {};

 private:
  AbsPosition myCoastedPosition() const;
  AbsPosition ballCoastedPosition() const;
  // The ball's distance and direction relative to a body facing bodyDir.
  void ballFromBody(float bodyDir, float& dist, float& dir) const;
  float ballLateralDistance() const;
  bool hasOpponent() const { return isUniformNumber(opponentNO_); }
  float opponentDistance() const;
  bool opponentCounts(int i, int tackleCycles) const;
  AbsPosition ballAfter(const Command& command, AbsVelocity& velocity) const;
  AbsPosition ballAfter(const Command& command) const;
  void makeDash(float power, Command& command) const;
  // Where opponent i stands after one dash of full power forward or
  // backward from start.
  AbsPosition opponentAfterFullDash(char i, bool forward, AbsPosition start, AbsVelocity velocity,
                                    Stamina stamina, float bodyDir) const;
  // Whether the short kick of kind dt in command_ keeps the ball from the
  // opponents; ballNextPosition_ becomes the ball after it.
  bool shortKickAccepted(DribbleType dt, bool turnDash);
  bool turnNowWanted(float diff, float thr, int t) const;
  bool edgeAsksForTurn() const;
  // Whether the forward run from that state meets the ball rolled one cycle
  // on within 9 cycles.
  bool canCatchBallAgain(int horizon, AbsPosition me, AbsVelocity velocity, Stamina stamina,
                         float body);
};


// Rates a pass from a sender point to a receiver point: the features of the
// pair (who stands near the pass line, seen from either end, how far and in
// which direction the ball goes) feed a fixed decision tree whose leaf is the
// chance that the pass arrives.
class Pass : public virtual BasicSkills {
 public:
  Pass();
  // List lengths and crowd counters back to 0; list entries keep what the
  // last evaluation left, as the tree reads them.
  int initialize();

  // Features of the pair; 0 and nothing touched when a THROUGH_PASS point
  // is not secure.
  int passDataGrabber(AbsPosition senderPoint, AbsPosition receiverPoint, int senderNO,
                      int receiverNO, int pointConf, SkillsType skillType);
  // Distance and direction of the stored pair, then the tree's chance.
  float successProbEvaluation();
  // The ray lists, closest to the ray's direction first; 1 when not empty.
  int teammatesFromPasserEvaluation();
  int opponentsFromPasserEvaluation();
  int playersFromRecieverEvaluation(PlayerTeam playerTeam);
  // The 96 crowd counters.
  int playersStatistics();

  // Teammates I can pass to directly with at least the given chance.
  int receiversRecognition(float passThersholdProb);
  // The maxPassPoints points from the receiver (me for 0) to endPoint.
  void throughPassPoints(AbsPosition* vector, AbsPosition endPoint, int receiverNO);
  // For every teammate the best secure through-pass point, listed when its
  // chance reaches the threshold.
  int throughPassPointRecognition(float passThersholdProb);
  bool throughPassPointSecure(AbsPosition point, int teammateNO);
  // How fresh my view around the point is: 0 seen this cycle, negative older.
  int getPassPointConfidence(AbsPosition targetPoint) const;
  // The chance the teammate fastest to the ball can pass to me; 0 without one.
  float getMyPassConfidence();
  // The best direct-pass candidate (the first of equal chances); 0 and
  // playerNO 0 when there is none.
  float extractMaxPassProb(int& playerNO) const;

  // The stored pair's features: labelled lines, and one comma-separated row
  // in which entries beyond a list's length read "?,?,".
  void logData(std::ostream& os) const;
  void logData2(std::ostream& os) const;

  // The chance the stored pair's pass succeeds, in [0.0325, 0.9795699].
  float decisionTreeStructure() const;
  // Its sub-trees, each called from the one place where it hangs.
  float subTree1() const;
  float subTree2() const;
  float subTree3() const;
  float subTree4() const;
  float subTree5() const;
  float subTree6() const;
  float subTree7() const;
  float subTree8() const;
  float subTree9() const;
  float subTree10() const;
  float subTree11() const;
  float subTree12() const;
  float subTree13() const;
  float subTree14() const;
  float subTree15() const;
  float subTree16() const;
  float subTree17() const;
  float subTree18() const;
  float subTree19() const;
  float subTree20() const;
  float subTree21() const;
  float subTree22() const;
  float subTree23() const;
  float subTree24() const;
  float subTree25() const;
  float subTree26() const;
  float subTree27() const;
  float subTree28() const;
  float subTree29() const;
  float subTree30() const;
  float subTree31() const;
  float subTree32() const;
  float subTree33() const;
  float subTree34() const;
  float subTree35() const;
  float subTree36() const;

  float slowPass, quickPass;
  // Row 0 the receiver's uniform number, row 1 the chance.
  float receiversAndProbs[2][MAX_TEAM_AGENTS] = {};
  float receiversAndProbsThrough[2][MAX_TEAM_AGENTS] = {};
  AbsPosition receiversThroughPoint[MAX_TEAM_AGENTS];  // by uniform number - 1
  int receiversNum = {}, throughPassReceiversNum = {};

  float senderReceiverDist_ = {};  // metres
  float passAngle_ = {};          // field direction of the pass, degrees
  AbsPosition senderPoint_, receiverPoint_;
  int senderNO_ = {}, receiverNO_ = {};
  int pointConf_ = {};  // age of the view of the receiver point: 0 now, negative older

  // Players seen from the passer ray (sender towards receiver) and from the
  // receiver ray (back towards the sender), closest to the ray's direction
  // first: dist from the origin, dir relative to the ray.
  RelPosition teammatesFromPasser[PASS_TEAMMATE_ENTRIES];
  int teammateFromPasserNOs[PASS_TEAMMATE_ENTRIES] = {};
  int teammatesFromPasserNO = {};
  RelPosition opponentsFromPasser[PASS_OPPONENT_ENTRIES];
  int opponentFromPasserNOs[PASS_OPPONENT_ENTRIES] = {};
  int opponentsFromPasserNO = {};
  RelPosition teammatesFromReciever[PASS_TEAMMATE_ENTRIES];
  int teammateFromRecieverNOs[PASS_TEAMMATE_ENTRIES] = {};
  int teammatesFromRecieverNO = {};
  RelPosition opponentsFromReciever[PASS_OPPONENT_ENTRIES];
  int opponentFromRecieverNOs[PASS_OPPONENT_ENTRIES] = {};
  int opponentsFromRecieverNO = {};

  // Crowd counters: players of a team within D metres and A degrees
  // (both strict) of one ray; All is Our plus Opp.
  short int passerOurDistLessThan24AngLessThan24NO, passerOurDistLessThan24AngLessThan12NO,
      passerOurDistLessThan24AngLessThan8NO, passerOurDistLessThan24AngLessThan4NO;
  short int passerOurDistLessThan12AngLessThan24NO, passerOurDistLessThan12AngLessThan12NO,
      passerOurDistLessThan12AngLessThan8NO, passerOurDistLessThan12AngLessThan4NO;
  short int passerOurDistLessThan8AngLessThan24NO, passerOurDistLessThan8AngLessThan12NO,
      passerOurDistLessThan8AngLessThan8NO, passerOurDistLessThan8AngLessThan4NO;
  short int passerOurDistLessThan4AngLessThan24NO, passerOurDistLessThan4AngLessThan12NO,
      passerOurDistLessThan4AngLessThan8NO, passerOurDistLessThan4AngLessThan4NO;
  short int passerOppDistLessThan24AngLessThan24NO, passerOppDistLessThan24AngLessThan12NO,
      passerOppDistLessThan24AngLessThan8NO, passerOppDistLessThan24AngLessThan4NO;
  short int passerOppDistLessThan12AngLessThan24NO, passerOppDistLessThan12AngLessThan12NO,
      passerOppDistLessThan12AngLessThan8NO, passerOppDistLessThan12AngLessThan4NO;
  short int passerOppDistLessThan8AngLessThan24NO, passerOppDistLessThan8AngLessThan12NO,
      passerOppDistLessThan8AngLessThan8NO, passerOppDistLessThan8AngLessThan4NO;
  short int passerOppDistLessThan4AngLessThan24NO, passerOppDistLessThan4AngLessThan12NO,
      passerOppDistLessThan4AngLessThan8NO, passerOppDistLessThan4AngLessThan4NO;
  short int passerAllDistLessThan24AngLessThan24NO, passerAllDistLessThan24AngLessThan12NO,
      passerAllDistLessThan24AngLessThan8NO, passerAllDistLessThan24AngLessThan4NO;
  short int passerAllDistLessThan12AngLessThan24NO, passerAllDistLessThan12AngLessThan12NO,
      passerAllDistLessThan12AngLessThan8NO, passerAllDistLessThan12AngLessThan4NO;
  short int passerAllDistLessThan8AngLessThan24NO, passerAllDistLessThan8AngLessThan12NO,
      passerAllDistLessThan8AngLessThan8NO, passerAllDistLessThan8AngLessThan4NO;
  short int passerAllDistLessThan4AngLessThan24NO, passerAllDistLessThan4AngLessThan12NO,
      passerAllDistLessThan4AngLessThan8NO, passerAllDistLessThan4AngLessThan4NO;
  short int rciverOurDistLessThan24AngLessThan24NO, rciverOurDistLessThan24AngLessThan12NO,
      rciverOurDistLessThan24AngLessThan8NO, rciverOurDistLessThan24AngLessThan4NO;
  short int rciverOurDistLessThan12AngLessThan24NO, rciverOurDistLessThan12AngLessThan12NO,
      rciverOurDistLessThan12AngLessThan8NO, rciverOurDistLessThan12AngLessThan4NO;
  short int rciverOurDistLessThan8AngLessThan24NO, rciverOurDistLessThan8AngLessThan12NO,
      rciverOurDistLessThan8AngLessThan8NO, rciverOurDistLessThan8AngLessThan4NO;
  short int rciverOurDistLessThan4AngLessThan24NO, rciverOurDistLessThan4AngLessThan12NO,
      rciverOurDistLessThan4AngLessThan8NO, rciverOurDistLessThan4AngLessThan4NO;
  short int rciverOppDistLessThan24AngLessThan24NO, rciverOppDistLessThan24AngLessThan12NO,
      rciverOppDistLessThan24AngLessThan8NO, rciverOppDistLessThan24AngLessThan4NO;
  short int rciverOppDistLessThan12AngLessThan24NO, rciverOppDistLessThan12AngLessThan12NO,
      rciverOppDistLessThan12AngLessThan8NO, rciverOppDistLessThan12AngLessThan4NO;
  short int rciverOppDistLessThan8AngLessThan24NO, rciverOppDistLessThan8AngLessThan12NO,
      rciverOppDistLessThan8AngLessThan8NO, rciverOppDistLessThan8AngLessThan4NO;
  short int rciverOppDistLessThan4AngLessThan24NO, rciverOppDistLessThan4AngLessThan12NO,
      rciverOppDistLessThan4AngLessThan8NO, rciverOppDistLessThan4AngLessThan4NO;
  short int rciverAllDistLessThan24AngLessThan24NO, rciverAllDistLessThan24AngLessThan12NO,
      rciverAllDistLessThan24AngLessThan8NO, rciverAllDistLessThan24AngLessThan4NO;
  short int rciverAllDistLessThan12AngLessThan24NO, rciverAllDistLessThan12AngLessThan12NO,
      rciverAllDistLessThan12AngLessThan8NO, rciverAllDistLessThan12AngLessThan4NO;
  short int rciverAllDistLessThan8AngLessThan24NO, rciverAllDistLessThan8AngLessThan12NO,
      rciverAllDistLessThan8AngLessThan8NO, rciverAllDistLessThan8AngLessThan4NO;
  short int rciverAllDistLessThan4AngLessThan24NO, rciverAllDistLessThan4AngLessThan12NO,
      rciverAllDistLessThan4AngLessThan8NO, rciverAllDistLessThan4AngLessThan4NO;

 private:
  // One ray list of a team: its entries, numbers and length, at most
  // capacity of them.
  int rayListEvaluation(AbsPosition origin, AbsPosition towards, PlayerTeam team,
                        RelPosition* list, int* numbers, int capacity) const;
  bool entersRayLists(PlayerTeam team, int no) const;
  bool entersCounters(PlayerTeam team, int no) const;
  void countOnRay(const Ray& ray, int side, PlayerTeam team, AbsPosition position);
};

#endif
