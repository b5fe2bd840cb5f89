// The single decision object, run by the decision gate at most once a cycle:
// it sets up the cycle, runs the role decision of the player's post and
// closes the cycle (commands queued, datagram sent, memory stored).
#ifndef KESTADUN_DECISION_H
#define KESTADUN_DECISION_H

#include "Block.h"
#include "KickTakerRecord.h"
#include "Mark.h"
#include "Simulator.h"
#include "SimulatorSituation.h"
#include "StrategicPos.h"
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
  // The taker record from this cycle's counters and the signs of another
  // player's touch; the guard that keeps a taker who has dashed off the ball.
  void updateKickTaker();
  void leaveBallIfTaker();
  void leaveBallToNearerMate();
  bool clearOfBall(const Command& first, const Command& second, int cycles) const;
  void keepOutOfBallPath();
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
  int passReceiverPlayerNO = {};
  float passReceiverPlayerProb = {};
  int numOfMoveForGoalie_ = {};
  int catchTime_ = {};  // server cycle of the goalkeeper's last catch
  float goalieDistFromGoal_ = {};
  int opponentNO_ = {};  // the goalkeeper's dangerous opponent, -1 for none
  bool interceptFlag = false;
  bool stayForBallFlag = false;
  bool positioning = false;
  bool blockFlag = false;
  Command primaryCommand;  // the cycle's command; Intercept::primaryCommand is the planner's
  SkillsType skillType = ETC_SKILLS;
  KickTakerRecord kickTaker;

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
  // The candidate list and the chances by number, fresh for this cycle's
  // play with the ball.
  void refreshPassCandidates();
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
    float maxX = {};
    Time time = {};  // last own cycle the reference ball point was near the line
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
  int countOfWait = {};
  int countOfWaitForFindPassReciver = {};
  HeardCount dropsForgotten_;  // drop balls whose ball has been forgotten

  // The fallback decision of a number without a post.
  void decisionForStop();
  void decisionForPlaying();
  void decisionForTheirPlaceKick();
  // The fallback's last two rules: to the strategic position when farther
  // than the ball's distance / 45 + margin, else face the ball.
  void goToPositionOrFaceBall(AbsPosition strategicPos, float margin);
  // The marking allowance's parts: the wide ball near our goal line with my
  // partner at it, and whether opponent C lies where I may take him.
  bool isWideBallWithMyPartner() const;
  bool isMarkZoneAllowed(int oppNO) const;
  int fallbackLoggedCycle = -1;  // server cycle last written to the analysis log

  // The forward posts' role frame.
  typedef void (Decision::*RoleStep)();
  void midFielderCenterDecisionForStop();
  void midFielderWingDecisionForStop();
  void attackerWingDecisionForStop();
  void attackerDecisionForStop();
  void midFielderCenterDecisionForPlaying();
  void midFielderWingDecisionForPlaying();
  void attackerWingDecisionForPlaying();
  void attackerDecisionForPlaying();
  void midFielderCenterDecisionForMyPlaceKick();
  void midFielderWingDecisionForMyPlaceKick();
  void attackerWingDecisionForMyPlaceKick();
  void attackerDecisionForMyPlaceKick();
  void midFielderCenterFormationDecision();
  void midFielderWingFormationDecision();
  void attackerWingFormationDecision();
  void attackerFormationDecision();
  // The branch of the game state; before kick-off and in any other state
  // nothing is decided.
  struct RoleSteps {
    RoleStep myPlaceKick, playing, stop, theirPlaceKick;
  };
  void dispatchOnGameState(GameState state, const RoleSteps& steps);
  // Steps the playing chains share. Each rule answers whether it took the
  // cycle's command.
  void moveHomeOrLookAround();
  bool searchLostBall();
  // With a poor view: turn to the ball or dash on; the first angle is taken
  // from the head with headReference, else from the body.
  bool keepHeadOnBall(bool headReference);
  // Intercept (when intercept says so), wait on the ball's path or run to
  // the pass point a teammate announced.
  bool followBallVerdicts(bool intercept);
  bool blockWhenAllowed(int oppNO, AbsPosition strategicPos);
  // The search turn goes out before the close; the close then sends only the
  // commands that came after it.
  void sendAtOnce();
  // Preparation of a forward post's playing cycle: formation, strategic
  // position (none for a null position) and the verdicts.
  void prepareForwardPlaying(RoleStep formation, ForwardPosition position);
  void forwardPlayingRules(int blockedOppNO, RoleStep withBall, RoleStep withoutBall,
                           bool headReference, bool blockWithMemory);
  // The wing attacker's block: runs at the opponent once close, else to a
  // point just goal-side of where he will be.
  void wingAttackerBlock(int blockedOppNO);
  bool wingAttackerBlockStarted = false;
  AbsPosition wingAttackerBlockPos;
  Time wingAttackerBlockTime = {};     // own cycle the block last ran
  Time wingAttackerRealBlockTime = {};  // own cycle of the last block made

  // The shared with-ball steps and the central midfielder's and attacker's
  // zone decisions.
  // A step returns true when it is taken: it wrote primaryCommand and
  // recorded skillType, and the zone decision ends. A step that is not taken
  // leaves both as they were, but the simulations it ran stay in effect.
  // While simulateSteps is false the steps run no simulation and play on the
  // best-action memories and the dribble plan as they stand.
  bool simulateSteps = true;
  // Absolute directions in degrees, handed to the gap search as they stand.
  struct GapSector {
    float min;
    float max;
  };
  // One post's zone decisions by zone group, for the shared dispatch.
  typedef void (Decision::*ZoneDecision)();
  struct WithBallZones {
    ZoneDecision loc1, loc2A, loc2B, loc3, loc4, loc5, loc6;
  };
  // The forward posts' play with the ball: nothing right after a pass, the
  // announced pass forgotten, the zone decision of my zone, then the freeze.
  void playWithBallByZone(const WithBallZones& zones);
  // The zone decision of a zone, null for a zone without one.
  static ZoneDecision zoneDecisionOf(const WithBallZones& zones, LocationType zone);
  // Stops or gathers a still-moving ball in place of the pass just chosen; true when it did.
  bool freezeBeforePass(float dOpp);
  // dOpp: my distance to the nearest opponent seen within 5 cycles, their goalkeeper included; INFINIT for none.
  float nearestOpponentDistance() const;
  // G: the point of their goal line level with me.
  AbsPosition goalLineTarget() const;
  // s: the sign of my y, +1 on the axis.
  int mySideSign() const;
  // Whether my body, rounded to whole degrees, points within [90, 270].
  bool bodyFacesBackwards() const;
  // dG: the ball's distance to their goalkeeper.
  float ballToTheirGoalieDistance() const;
  // Runs the dribble simulation towards target; replaces the dribble plan. Never taken.
  void planDribble(AbsPosition target);
  // Turns a backward body round by the planned dribble when nobody is near; records TURN.
  bool turnAroundWithBall();
  // A fresh pass simulation, its best pass played above threshold; records PASS.
  bool simulatedPass(float threshold);
  // The latest pass simulation's best pass played above threshold; records PASS.
  bool memoryPass(float threshold);
  // A fresh back-pass simulation, its best played above threshold (optionally only facing backwards, or only to a target beyond minTargetX); records BACK_PASS.
  bool simulatedBackPass(float threshold, bool mustFaceBackwards = false,
                         float minTargetX = -INFINIT);
  // The latest back-pass simulation's best played above threshold; records BACK_PASS.
  bool memoryBackPass(float threshold);
  // The planned dribble unless it only holds the ball; records DRIBBLE.
  bool plannedDribble();
  // The planned dribble, a hold included; records DRIBBLE.
  bool anyDribble();
  // The planned hold while the hold counter is at least minHoldDuration; records DRIBBLE.
  bool holdDribble(float minHoldDuration);
  // The planned dribble early in a dribble run not begun by a dribble; records DRIBBLE.
  bool continuedDribble();
  // The planned dribble when the area round me is free; records DRIBBLE.
  bool straightDribble(StraightArea area);
  // The best or second-best simulated pass when it goes to an unmarked receiverNO; records PASS.
  bool throughBallTo(int receiverNO);
  // Near their offside line with a dribble planned: the through ball to receiverNO, else the dribble.
  bool offsideRun(int receiverNO);
  // The clear's sector by my position: the touch line's side, our goal line's side, else ahead.
  GapSector positionSector() const;
  // The clear's sector on my side of the field (plus) or across it.
  GapSector sideSector(bool plus) const;
  // The clear's sector between my directions to a and b.
  GapSector segmentSector(AbsCoordinates a, AbsCoordinates b) const;
  // A full-power kick into the widest opponent gap in sector, seen from me or from a point; records SHOOT.
  bool widestGapClear(GapSector sector, float power = WITH_BALL_CLEAR_POWER);
  bool widestGapClear(GapSector sector, AbsPosition from, float power = WITH_BALL_CLEAR_POWER);
  // The clear's kind, power and direction overwritten by a pass to target; records SHOOT.
  bool depthPass(GapSector sector, AbsPosition target, float endSpeed);
  // The clear overwritten by a kick to 10 m ahead of me along x; records SHOOT.
  bool forwardKick(GapSector sector);
  // A kick that sends the ball 3 m ahead of the body in 4 cycles; records SHOOT.
  bool kickAhead();
  // The generic shot test at shootProb.
  bool shotTest(float shootProb);
  // The shot at the corner of their goal their goalkeeper reaches later; unless final, only when he reaches it behind the line or the shot must first re-place the ball.
  bool cornerShot(bool final);
  // Plays the pass of a simulator slot: a pass to its target or a through pass to its receiver.
  void playPassSlot(const BestActionMemory& slot);
  // Whether a simulator slot holds an action above threshold.
  static bool slotAbove(const BestActionMemory& slot, float threshold);
  // Executes the best action of a simulator memory above threshold and records the skill.
  bool playBestAbove(const BestActionMemory& best, float threshold, SkillsType recorded);
  // Executes the planned dribble and records DRIBBLE; always taken.
  bool playPlannedDribble();
  // Whether the plan is a dribble (and, unless holds count, not a mere hold).
  bool dribblePlanned(bool holdCounts) const;
  // The zone decisions the central midfielder and the attacker share: near
  // their goal (with the through-ball receiver), and beside it (with the
  // dribble target and the depth pass's point).
  void nearTheirGoalWithBall(int throughReceiverNO);
  void besideTheirGoalWithBall(AbsPosition dribbleTarget, AbsPosition depthTarget);
  // The openings the central midfielder and the attacker share in our half
  // (the dribble plan, the turn, a pass, the plan) and in the wide zones
  // before their goal (a shot, passes, the plan, a straight dribble); true
  // when a step was taken.
  bool ownHalfWithBallOpening();
  bool wideAttackWithBallOpening();
  // The attacker's hold or passes: a planned hold while its counter is above
  // the limit, else the remembered pass and a fresh back pass.
  bool attackerHoldOrPasses();
  // The central midfielder's zone decisions, by zone group.
  void midFielderCenterLocation1DecisionWithBall();
  void midFielderCenterLocation2_A_DecisionWithBall();
  void midFielderCenterLocation2_B_DecisionWithBall();
  void midFielderCenterLocation3DecisionWithBall();
  void midFielderCenterLocation4DecisionWithBall();
  void midFielderCenterLocation5DecisionWithBall();
  void midFielderCenterLocation6DecisionWithBall();
  // The attacker's zone decisions, by zone group.
  void attackerLocation1DecisionWithBall();
  void attackerLocation2_A_DecisionWithBall();
  void attackerLocation2_B_DecisionWithBall();
  void attackerLocation3DecisionWithBall();
  void attackerLocation4DecisionWithBall();
  void attackerLocation5DecisionWithBall();
  void attackerLocation6DecisionWithBall();

  // The wing posts' with-ball zone decisions.
  // The wing attacker's zone decisions; zones 5 and 6 serve the wing
  // midfielder too.
  void attackerWingLocation1DecisionWithBall();
  void attackerWingLocation2_A_DecisionWithBall();
  void attackerWingLocation2_B_DecisionWithBall();
  void attackerWingLocation3DecisionWithBall();
  void attackerWingLocation4DecisionWithBall();
  void attackerWingLocation5DecisionWithBall();
  void attackerWingLocation6DecisionWithBall();
  // The wing midfielder's own zone decisions.
  void midFielderWingLocation1DecisionWithBall();
  void midFielderWingLocation2_A_DecisionWithBall();
  void midFielderWingLocation2_B_DecisionWithBall();
  void midFielderWingLocation3DecisionWithBall();
  void midFielderWingLocation4DecisionWithBall();
  // C: the point of their goal line at most 3 m off the goal's centre, on my side.
  AbsPosition wingDribbleTarget() const;
  // The point of their goal line 27 m out on the far side.
  AbsPosition farGoalLineTarget() const;
  // After a hold past the limit, or with no plan: the remembered pass, then a
  // fresh back pass; otherwise, if asked, any planned dribble.
  bool wingPassesAfterLongHold(bool otherwiseAnyDribble);
  // The clear's sector towards the far touch line between x 20 and 36.
  GapSector wingTouchLineSector() const;
  // Plans the dribble towards target and plays it whatever the plan; always taken.
  bool goalLineRun(AbsPosition target);
  // The best simulated pass, from near the goal line back to 10 or 11 in
  // front of their goal with room round its target; records BACK_PASS.
  bool cutBackPass();
  // The central midfielder's strategic position of this cycle.
  AbsPosition centerMidfielderPoint();
  // The clear into the widest gap seen from a point, kicked softer.
  void softClear(GapSector sector, AbsPosition from);

  // Own set pieces and the place-kick taker.
  int findBallAttackerINMyPlaceKick();
  // The taker by the formation, the keeper's ball and the grid cell, before
  // any hand-over to the nearest of us.
  int placeKickTakerBySlot();
  bool isOurGoalKickTaken() const;
  int handOverPlaceKick(int NO);
  int nearestFieldPlayerToBall() const;
  // Whether I take a support position at taker NO's kick.
  bool isPlaceKickSupport(int NO) const;
  AbsPosition placeKickPosition(int takerNO) const;
  AbsPosition placeKickFieldPosition(int takerNO) const;
  AbsPosition placeKickBoxPosition() const;
  void keepAwayFromPlaceKickBall(AbsPosition& position) const;
  void placeKickHighViewQuality(AbsPosition position, bool intercept);
  // A number outside 1..11 stands at the ball: nobody to wait for.
  AbsPosition placeKickPlayerPosition(int NO) const;
  AbsPosition namedMatePosition(int NO) const;
  bool isBallKickableByMate(int NO) const;
  // Server cycles since our place kick began, -1 when none is stamped.
  int serverCyclesSinceMyPlaceKick() const;
  // The place-kick situation between calls: my own cycle at the last call,
  // the ball then, the taker at the last reset and whether he set off.
  bool placeKickCalled_ = false;
  Time placeKickTime_ = {};
  AbsPosition placeKickBallPos_ = AbsCoordinates(0, 0);
  int placeKickTakerNO_ = {};
  bool placeKickGetBall_ = false;

  // The taker family: one play, told apart by the late and early kicks.
  enum PlaceKickTakerStyle { MPK_TAKER_PLAIN, MPK_TAKER_WING_ATTACKER, MPK_TAKER_ATTACKER };
  void defenderWingPlayWithBallInMPK();
  void defenderSweeperPlayWithBallInMPK();
  void midFielderCenterPlayWithBallInMPK();
  void midFielderWingPlayWithBallInMPK();
  void attackerWingPlayWithBallInMPK();
  void attackerPlayWithBallInMPK();
  void takePlaceKick(PlaceKickTakerStyle style);
  bool takePlaceKickByCounter(PlaceKickTakerStyle style);
  // A simulated pass (or back pass) above the threshold, kicked.
  bool simulatedKickInMPK(SkillsType kind, float threshold);
  void turnForRestartOrWait();
  // The goalkeeper taker's receivers and pass-line tests.
  int whichNOIsSuitableForPass(char* tNO, int count);
  bool calculateIsSuitableForPass(char tNO);
  int numOfOpponentInMyRay(Ray myRay, float& minD, char& NO1, char& NO2, bool flagDistNoDir);
  int numOfOpponentInMyRay(Ray myRay, char& NO1, char& NO2, bool flagDistNoDir);
  bool isOpponentOnMyRay(const Ray& myRay, char NO, bool flagDistNoDir) const;
  bool goalieTakerCalled_ = false;
  Time goalieTakerTime_ = {};  // my own cycle at its last call that ended without a kick
  AbsPosition goalieTakerBallPos_ = AbsCoordinates(0, 0);

  // The goalkeeper's play and its analysis.
  // The role frame's decisions by game state.
  int goalieDecisionForStop();
  int goalieDecisionForPlaying();
  int goalieDecisionForMyPlaceKick();
  int goalieDecisionForTheirPlacekick();
  // The ball near: pass, clear, catch, intercept or freeze.
  int goalieDecisionForPlayByBallStrategy();
  // The sequence after our catch: the moves with the ball, the receiver, the
  // kick; never a command that carries the held ball out of our area.
  int goalieDecisionWhenCatchBall();
  int goalieHoldOrRelease();
  void keepHeldBallInArea();
  bool heldBallInArea(const Command& command) const;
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
  // Shared pieces of the play with the ball and after the catch.
  void goaliePassTo(int teammateNO);
  void goalieClear(float gapDistance);
  // A pass to the best candidate above passProb, else the clear.
  void goaliePassOrClear(float passProb, float gapDistance);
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
  int goaliePassNO_ = {};
  // A shot on our goal recognised in the previous cycle, by each analysis.
  bool goalieInterceptShot_ = false;
  bool goalieBlockShot_ = false;
  // Set by the opponent choice; nothing reads them.
  bool flagGoToIntersect_ = false;
  bool goToOpponentInterceptPoint_ = false;

  // The wing defender's and the sweeper's decisions.
  void defenderWingDecisionForStop();
  void defenderWingDecisionForPlaying();
  void defenderWingDecisionForMyPlaceKick();
  void defenderWingPlayWithBall();
  void defenderWingLocation1DecisionWithBall();
  void defenderWingLocation2DecisionWithBall();
  void defenderWingLocation3DecisionWithBall();
  bool defenderWingStartDefence();
  void defenderSweeperDecisionForStop();
  void defenderSweeperDecisionForPlaying();
  void defenderSweeperDecisionForMyPlaceKick();
  void defenderSweeperPlayWithBall();
  void defenderSweeperLocation1DecisionWithBall();
  void defenderSweeperLocation2DecisionWithBall();
  void defenderSweeperLocation3DecisionWithBall();
  bool defenderSweeperStartDefence();
  // The server cycle each frame last wrote its analysis record for.
  int defenderWingRecordTime = -1;
  int defenderSweeperRecordTime = -1;
  // Shared steps of the two posts. A step that returns bool is taken when
  // true: it wrote the primary command or recorded the skill.
  typedef void (Decision::*DefenderStep)();
  void defenderFrame(int& recordTime, DefenderStep myPlaceKick, DefenderStep playing,
                     DefenderStep stop, DefenderStep theirPlaceKick);
  void defenderGoalKickPlayOn();
  // Back to the point when off it by more than the ball distance over 45
  // plus margin.
  bool defenderReturnIfFar(AbsPosition mySPPosition, float margin, Speed speed, bool isFocus);
  bool defenderIntercept();
  // The tackle, the intercept when allowed and the heard pass to me.
  bool defenderTackleInterceptOrHeardPass(bool mayIntercept);
  // The chain's last two rules: back to the point, else face the nearest opponent.
  void defenderBackOrFaceOpponent(AbsPosition mySPPosition);
  bool defenderHeldBackByOpponent() const;
  // +1 for numbers 2 and 3 (the +y side), -1 for 4 and 5: the strategic
  // positions' side rules are written for +1 and mirrored by it.
  static float defenderSideOf(short no);
  Speed sweeperReturnSpeed(AbsPosition mySPPosition) const;
  void defenderPlayWithBall(DefenderStep zone1, DefenderStep zone2, DefenderStep zone3);
  // Zone steps: the smaller distance of the opponents nearest to me and to
  // the ball, room to turn out of a backward body, the passes to the first
  // candidate with a good enough confidence (the first `anywhere` of them
  // need not stand ahead of me), the dribble ahead and the clears.
  float defenderZoneOppDist() const;
  bool defenderMayTurnWithBall(float dist) const;
  bool defenderPassToFirst(const int* candidates, int count, int anywhere);
  // The dribble straight up field, planned into the command.
  bool defenderDribbleUpField();
  bool defenderDribbleAhead(bool allowed);
  void defenderCornerClear();

  // Positioning at their place kick.
  // One procedure for every post, told apart by a style of the post.
  struct TheirKickStyle;
  // The style of a post; a post without one of its own gets the wing defender's.
  static const TheirKickStyle& theirKickStyle(PlayerPost post);
  void theirPlaceKickPositioning(const TheirKickStyle& style);
  // The formation of the place kick; false ends the cycle without a command.
  bool theirKickFormation(const TheirKickStyle& style);
  AbsPosition theirKickOwnPosition(PlayerPost post);
  void theirKickKeepAway(const TheirKickStyle& style, AbsPosition& target, AbsPosition ball);
  // The move towards the target round the ball; false when already there.
  bool theirKickMove(const TheirKickStyle& style, AbsPosition target, AbsPosition ball);
  bool theirKickPathCrosses(const TheirKickStyle& style, AbsPosition from, AbsPosition target,
                            AbsPosition ball) const;
  void theirKickDetour(const TheirKickStyle& style, AbsPosition& target, AbsPosition from,
                       AbsPosition ball) const;
  void theirKickLookAtBall(const TheirKickStyle& style, bool moved, AbsPosition ball);
};

#endif
