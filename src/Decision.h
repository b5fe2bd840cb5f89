// The single decision object, run by the decision gate at most once a cycle:
// it sets up the cycle, runs the role decision of the player's post and
// closes the cycle (commands queued, datagram sent, memory stored).
#ifndef KESTADUN_DECISION_H
#define KESTADUN_DECISION_H

#include "Block.h"
#include "Mark.h"
#include "Simulator.h"
#include "StrategicPosition.h"
#include "Types.h"

// Every skill a decision uses is a member of one of the bases, so a decision
// calls a skill on itself; the interception planner's command and the table
// binding live in the Intercept part of the simulator.
class Decision : public Mark, public Block, public StrategicPosition, public Simulator {
 public:
  Decision();

  // The cycle frame: set-up, the role decision of the post, close.
  int run();
  int initializeDecision();
  void initializeSendData();
  int setNearestOppToMe();
  void checkRaceIntercept();
  void setAdvisor();
  // The advisor tests before the team talk's choice of the owner's advisor.
  bool mayAdvise() const;
  void expireReceiverPassFlag();
  void updateSeeBallInPlayStop();
  int endOfDecision();
  int sendData();
  void saveDataInToMemory();
  int logPreDecisionInfo();
  void formationDecision();
  int playModeTest();
  // Runs the role decision of the post the current formation gives my
  // number and returns that post (PT_ILLEGAL for the fallback decision).
  PlayerPost runRoleDecision();

  // Role decisions, one per post, and the fallback for a number without one.
  int goalieDecision();
  void defenderSweeperDecision();
  void defenderWingDecision();
  void midFielderCenterDecision();
  void midFielderWingDecision();
  void attackerWingDecision();
  void attackerDecision();
  void decisionForAll();

  // Intercept, stay and block verdicts of the cycle set-up, and the parts of
  // the field each number or post guards.
  int analyseInterceptAndBlockMode();
  int analyseInterceptModeForAll();
  int analyseInterceptModeForDeffender();
  int analyseBlockModeForDeffender();
  int analyseInterceptModeForMidFielder();
  bool isPointInMyEffectiveArea(AbsPosition point);
  bool isPointInEffectiveAreaSweeper(AbsPosition point);
  bool isPointInEffectiveAreaWing2(AbsPosition point);
  bool isPointInEffectiveAreaWing3(AbsPosition point);
  bool isPointInEffectiveAreaWing6(AbsPosition point);
  bool isPointInEffectiveAreaWing7(AbsPosition point);
  bool isPointInEffectiveAreaWing8(AbsPosition point);
  bool isPointInEffectiveAreaWing9(AbsPosition point);
  bool isPointInEffectiveAreaCenter(AbsPosition point);

  // The goalkeeper's share of the verdicts and its memory reset.
  void analyseInterceptModeForGoalie();
  void analyseBlockModeForGoalie();
  bool isPointInEffectiveAreaGoalKeeper(AbsPosition point);
  void setGoalieMemory();

  // Own set pieces: whether I take the kick, the field player's whole
  // place-kick play, and the takers'.
  int analyseInterceptAndPosModeForMyPlaceKick();
  void decisionForMyPlaceKick();
  void playWithBallInMPK();
  int goaliePlayWithBallInMPK();

  // The goalkeeper's own intercept analysis of its play.
  int analyseInterceptModeForGoalie(bool& tempInterceptFlag);

  // The fallback post's marking allowance, which the sweeper shares.
  bool haveMarkAllow(AbsPosition mySPPosition, int& markedOppNO);

  // Positioning at their place kick, by post.
  void defenderWingDecisionForTheirPlaceKick();
  void defenderSweeperDecisionForTheirPlaceKick();
  void midFielderCenterDecisionForTheirPlaceKick();
  void midFielderWingDecisionForTheirPlaceKick();
  void attackerWingDecisionForTheirPlaceKick();
  void attackerDecisionForTheirPlaceKick();

  // The forward posts' play with the ball, each by the zone of my position.
  void midFielderCenterPlayWithBall();
  void attackerPlayWithBall();
  void midFielderWingPlayWithBall();
  void attackerWingPlayWithBall();

  // State of the frame and the verdicts; uniform-number arrays have slot 0
  // unused.
  float passConfForPlayers[MAX_TEAM_AGENTS] = {};
  float throughPassConfForPlayers[MAX_TEAM_AGENTS] = {};
  int passReceiverPlayerNO = 0;
  float passReceiverPlayerProb = 0;
  int numOfMoveForGoalie_ = 0;
  short catchTime_ = 0;  // server cycle of the goalkeeper's last catch
  float goalieDistFromGoal_ = 0;
  int opponentNO_ = 0;  // the goalkeeper's dangerous opponent, -1 for none
  bool interceptFlag = false;
  bool stayForBallFlag = false;
  bool positioning = false;
  bool blockFlag = false;
  Command primaryCommand;  // the cycle's command; Intercept::primaryCommand is the planner's
  SkillsType skillType = ETC_SKILLS;

  // Pass receiver choice: our players' zones, the zone weights of a pass, the
  // receiver with the best weighted chance and the chances by uniform number.
  // Mine for 0 or my own number.
  LocationType ourPlayersLocation(int teammateNO);
  float locationBasedPassProb(LocationType myLoc, LocationType playerLoc);
  float receiverPlayerInLoc_1(LocationType playerLoc);
  float receiverPlayerInLoc_2(LocationType playerLoc);
  float receiverPlayerInLoc_3(LocationType playerLoc);
  float receiverPlayerInLoc_4(LocationType playerLoc);
  float receiverPlayerInLoc_5(LocationType playerLoc);
  float receiverPlayerInLoc_6(LocationType playerLoc);
  // Zeroes in the candidate list the receivers it finds unreachable.
  bool findBestPassReceiver(float passThersholdProb, bool backPass);
  void getPassConfForPlayers();
  bool isTeammateInValidLocation(int teammateNO);
  bool findBestThroughPassReceiver(float passThersholdProb);
  bool defenderWingFindBestThroughPassReceiver(float passThersholdProb);
  bool defenderSweeperFindBestThroughPassReceiver(float passThersholdProb);
  void getThroughPassConfForPlayers();
  // The posts' own receiver choices: forward receivers 2 m ahead, no line or
  // direction test, the wing attacker's weights for every post.
  float attackerWingLocationBasedPassProb(LocationType myLoc, LocationType playerLoc);
  bool midFielderWingFindBestPassReceiver(float passThersholdProb, bool backPass);
  bool midFielderCenterFindBestPassReceiver(float passThersholdProb, bool backPass);
  bool defenderWingFindBestPassReceiver(float passThersholdProb, bool backPass);
  bool defenderSweeperFindBestPassReceiver(float passThersholdProb, bool backPass);
  bool attackerWingFindBestPassReceiver(float passThersholdProb, bool backPass,
                                        bool insidePenaltyArea);
  bool attackerFindBestPassReceiver(float passThersholdProb, bool backPass,
                                    bool insidePenaltyArea);

  // Generic play with the ball: the shot test, the straight-dribble
  // permission, the fallback post's play and the zone decisions.
  bool firstDecisionForAll(float shootProb);
  bool isStraightDribblePermission(StraightArea area);
  void playWithBallForAll();
  // The pass, dribble, back-pass and weaker-pass steps of the play with the
  // ball; without simulate they play on the memories as they stand.
  void playSimulatedActions(bool simulate);
  void simulateOwnAction(bool simulate, SkillsType kind);
  void location1Decision();
  void location2Decision();
  void location3Decision();
  void location4Decision();
  void location5Decision();
  void location6Decision();
  // Forward strategic positions and play without the ball: each position
  // function also tells how urgently to get there, how near counts as there
  // and whether the player may stand and rest once there.
  AbsPosition getStrategicPositionForMidFielderCenter(Speed& speed, float& noiseX, float& noiseY,
                                                      bool& stopFlag);
  AbsPosition getStrategicPositionForAttacker(Speed& speed, float& noiseX, float& noiseY,
                                              bool& stopFlag);
  AbsPosition getStrategicPositionForAttackerWing(Speed& speed, float& noiseX, float& noiseY,
                                                  bool& stopFlag);
  void midFielderCenterPlayWithoutBall();
  void attackerPlayWithoutBall();
  void attackerWingPlayWithoutBall_1();
  // The wing attacker's memory between cycles: the defensive run against
  // their ball, the ball seen deep in our half, the ball on its far side.
  bool wingAttackerDefenseFlag = false;
  bool wingAttackerBallInDefenseAreaFlag = false;
  bool wingAttackerBallAttrFlag = false;

  // Wing midfielder positioning: the cycle's strategic position, the play
  // without the ball by zone, and the positioning point with its hysteresis.
  void analyseMidFielderWingSPPosition();
  void midFielderWingPlayWithoutBall();
  void midFielderWingLocation1DecisionWithoutBall();
  void midFielderWingLocation2DecisionWithoutBall();
  void midFielderWingLocation3DecisionWithoutBall();
  void midFielderWingLocation4DecisionWithoutBall();
  void midFielderWingLocation5DecisionWithoutBall();
  void midFielderWingLocation6DecisionWithoutBall();
  AbsPosition getStrategicPositionForMidFielderWing();
  void normalizeStrategicPositionForMidFielderWing(AbsPosition& SPosition);
  // The hysteresis: on the way to the remembered target, and that target.
  bool wingMidOnTheWay = false;
  AbsPosition wingMidLastSPosition = AbsCoordinates(INFINIT, INFINIT);

  // Shared steps of the forward positions and the play without the ball.
  AbsPosition myFormationPosition(FormationType type);
  void forwardUrgency(bool attackerTable, float looseNoise, Speed& speed, float& noiseX,
                      float& noiseY, bool& stopFlag) const;
  bool forwardBandBlend(AbsPosition ball, AbsPosition& position);
  void forwardFinish(AbsPosition& position) const;
  bool mateNear(int NO, float distance) const;
  typedef AbsPosition (Decision::*ForwardPosition)(Speed&, float&, float&, bool&);
  void forwardPlayWithoutBall(ForwardPosition strategicPosition, float widenBallX,
                              float bestStamina, bool turnOnlyFarOff);
  float ballDirFromBody() const;
  // The wing midfielder's run to the point when it is farther than the
  // ball distance / 45 + noise, else its turn to a ball far off the body.
  void wingMidRunOrTurn(AbsPosition point, float noise, bool slowWhenTired, float slowMinBallX,
                        Speed speed, bool mustFocus);
  // Defenders' strategic positions: the line limit by ball x with its
  // hysteresis, the partner adjustments and the step-up and fall-back.
  struct DefenderLineState {
    float maxX = 0;
    Time time = 0;  // last own cycle the reference ball point was near the line
    bool started = false;
  };
  AbsPosition getStrategicPositionForDefenderWing();
  AbsPosition getStrategicPositionForDefenderSweeper();
  DefenderLineState defenderWingLine;
  DefenderLineState defenderSweeperLine;
  // Their shared steps.
  void startDefenderLine(DefenderLineState& line);
  AbsPosition defenderReferenceBall() const;
  bool defenderAdjusts(DefenderLineState& line, const AbsPosition& ballPos,
                       const AbsPosition& position, short firstNO, short secondNO);
  void adjustWingDefender(AbsPosition& position, const AbsPosition& ballPos,
                          const AbsPosition& ballPos1, float maxX);
  void adjustSweeper(AbsPosition& position, const AbsPosition& ballPos, float maxX);
  AbsPosition defenderStepUpOrFallBack(const AbsPosition& position, const AbsPosition& ballPos,
                                       bool wing) const;
  int countOfWait = 0;
  int countOfWaitForFindPassReciver = 0;

  // The fallback decision of a number without a post.
  // (members of this topic follow)

  // The forward posts' role frame.
  // (members of this topic follow)

  // The shared with-ball steps and the central midfielder's and attacker's zone decisions.
  // (members of this topic follow)

  // The wing posts' with-ball zone decisions.
  // (members of this topic follow)

  // Own set pieces and the place-kick taker.
  // (members of this topic follow)

  // The goalkeeper's play and its analysis.
  // (members of this topic follow)
  // The role frame's decisions by game state.
  int goalieDecisionForStop();
  int goalieDecisionForPlaying();
  int goalieDecisionForMyPlaceKick();
  int goalieDecisionForTheirPlacekick();
  // The ball near: pass, clear, catch, intercept or freeze.
  int goalieDecisionForPlayByBallStrategy();
  // The sequence after our catch: the moves with the ball, the receiver, the kick.
  int goalieDecisionWhenCatchBall();
  // A defender 2..5 seen this cycle and free of opponents, 0 for none.
  int findBestPassReciverInGoalieCatchBall();
  // Intercept, block or move to the defensive position; true when a
  // movement was written.
  bool decisionForMoveGoalie();
  bool goalieDecisionForMoveToDefensivePosition();
  // The half-sizes of the box within which the keeper counts as arrived.
  AbsCoordinates getNoiseForMoveToDefPos();
  // The shared opening of the keeper's chains: the search for a lost ball or,
  // with a low view quality, the keep-head-angle step. True when one applied.
  bool goalieLooksForBall();
  void goalieKeepHeadAngle();
  // Shared pieces of the play with the ball and after the catch.
  void goaliePassTo(int teammateNO);
  void goalieClear(float gapDistance);
  void goalieKickToward(float direction);
  void goalieTurnSideways();
  // The shot test of both analyses; shotSeen is the analysis' own memory
  // and threat is set when the ball's path meets our goal mouth.
  bool isShotOnOurGoal(bool shotSeen, bool& threat);
  // Whether the keeper blocks the most probable opponent, from the steps
  // after the intercept hand-over of its block decision.
  bool goalieShouldBlock(bool lastBlockFlag);
  bool goalieMateStandsOnBlockRay(int mateNO, bool lastBlockFlag);
  bool goalieBlocksByRace(int mateNO);
  bool goalieBlocksNearGoal(int mateNO, bool lastBlockFlag);
  // The receiver chosen after a catch, kept until it is passed to or dropped.
  int goaliePassNO_ = 0;
  // A shot on our goal recognised in the previous cycle, by each analysis.
  bool goalieInterceptShot_ = false;
  bool goalieBlockShot_ = false;
  // Set by the opponent choice; nothing reads them.
  bool flagGoToIntersect_ = false;
  bool goToOpponentInterceptPoint_ = false;

  // The wing defender's and the sweeper's decisions.
  // (members of this topic follow)

  // Positioning at their place kick.
  // (members of this topic follow)
};

#endif
