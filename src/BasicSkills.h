// The one-cycle skills that move the body without touching the ball: face or
// turn the back to a point, dash or back up to it, move while watching the
// ball, head for the strategic position, take up the body direction for a
// restart and align a marker's body. Each writes at most one body command
// into the Command handed to it and keeps no state. BasicSkills is the empty
// base of every skill class and of the decision.
#ifndef KESTADUN_BASICSKILLS_H
#define KESTADUN_BASICSKILLS_H

#include "Types.h"

class BasicSkills {
 public:
  BasicSkills() {}

  // Face the point from where the player coasts to in `cycle` cycles; false
  // (command EMPTY) when no turn is needed.
  bool turnToPoint(AbsPosition desiredPosition, Command& command, int cycle);
  // The same with the back to the point.
  bool turnBackToPoint(AbsPosition desiredPosition, Command& command, int cycle);
  // A dash along the body towards the point (backward for a point behind).
  bool dashToPoint(AbsPosition position, Command& command, Speed speed);
  // Reach the point: dash when it lies on the body line (or a near point
  // behind, closer than distanceBack), else turn to it; with moveBack back up
  // to it. False when nothing was written (the point is reached).
  bool moveToPos(AbsPosition desiredPosition, double distanceBack, bool moveBack,
                 Command& command, Speed speed, float degreeNoise);
  // As above when flagTurn, else only dashToPoint.
  bool moveToPos(AbsPosition desiredPosition, double distanceBack, bool moveBack,
                 Command& command, bool flagTurn, Speed speed, float degreeNoise);
  // Turn when the point is farther than `distance` and off the body line,
  // else dash fast.
  bool moveToPos(AbsPosition desiredPosition, float distance, Command& command);
  // Move to targetPoint while keeping focusePoint within view; always true,
  // the command tells whether something was written.
  bool focusAndMove(AbsPosition focusePoint, AbsPosition targetPoint, Command& command,
                    Speed speed);
  bool gotoStrategicPosition(AbsPosition position, Command& command, Speed speed, bool isFocus,
                             bool mustFocus);
  // True (no command) when the body already faces the way wanted for the
  // restart; else a turn towards it and false.
  bool isBodyDirSuitableForStartGame(Command& command);
  // A defender's body between the marked opponent and the ball.
  bool turnBodyCorrectly(Command& command, int markedOppNO);

  // A dash whose acceleration aims at the wanted speed along the body.
  bool runForSpeed(float speed, Command& command);
  // A dash that stops the own motion.
  bool freezeMySelf(Command& command);

  // Shooting model (ShootingModel.cpp): the best chance of scoring from
  // myPosition with the ball at ballPosition against their goalkeeper at
  // goaliePosition, 0 from farther than SHOOT_MAX_DIST; the target goes to
  // tgPoint ((INFINIT, INFINIT) for none).
  float shootTowardGoalProb(AbsPosition& tgPoint, AbsPosition myPosition,
                            AbsPosition goaliePosition, AbsPosition ballPosition);
  float shootTowardGoalProb(AbsPosition myPosition, AbsPosition goaliePosition,
                            AbsPosition ballPosition);
  // Their goalkeeper's position for the shooting model (opponent 1 until a
  // see names him).
  static AbsPosition theirGoalieForShot();
  // Whether the chance of the current situation reaches the threshold; the
  // target goes to tgPoint.
  bool shootTowardGoal(AbsPosition& tgPoint, float shootThersholdProb);

  // Ball skills (BallSkills.cpp), for a kickable ball (a near one for the
  // tackle). Each writes one kick or tackle into the command.
  //
  // A kick that sends the ball to endPosition, arriving with endSpeed; one
  // beyond a single kick goes with maxPower to the reachable point of the
  // line to the target nearest it. True.
  bool kickForPass(AbsPosition endPosition, float endSpeed, Command& command);
  // The same over several kicks when one is not enough: the ball is first
  // stopped or re-placed beside the body. True.
  bool kickTo(AbsPosition endPosition, float endSpeed, Command& command);
  // A kick that gives the ball the wanted velocity, or as near as one kick
  // gets it. True.
  bool acceleratingTheBallToACertainvelocity(AbsVelocity desiredBallVelocity, Command& command);
  // A full-power shot towards endPosition when it leaves the ball at least
  // minSpeed along that line: false. Otherwise the ball is re-placed beside
  // the body for a shot next cycle: true.
  bool kickForShoot(AbsPosition endPosition, float minSpeed, Command& command);
  // Re-places the ball beside the body at field direction angle, around where
  // the player will be after nextCommand has acted for `cycle` cycles. True
  // when the ball stays clear of the body; false when every try collides
  // (with DRIBBLE the second try stays in the command).
  bool kickBallCloseToBody(float angle, Command& primaryCommand, Command nextCommand, int cycle,
                           SkillsType skillType);
  // Stops the ball as far as one kick can. True.
  bool freezeBall(Command& command);
  // A clearing kick away from our goal.
  void clear(Command& command);
  // A pass into the run of teammate receiverNO to targetPos. True.
  bool throughPass(int receiverNO, AbsCoordinates targetPos, Command& command);
  // A tackle when the ball is near, seen now and likely won; with checkCon
  // only when the game calls for one. True when a tackle was written.
  bool canTackle(Command& command, bool checkCon);

  // The room a defender's post leaves an opponent, by the strategic x of
  // uniform number NO; without a number our own (OpponentGaps.cpp).
  float getDefenderFreeSpace(short NO);
  float getDefenderFreeSpace();

  // Goalkeeper (GoalieSkills.cpp). Where to stand: the point of the
  // goalkeeper's line, goalieDistFromGoal in front of our goal line, that
  // halves the angle under which the ball (or the opponent about to play it)
  // sees our goal, with the body direction to hold there (GOALIE_NO_BODY_DIR
  // for none). opponentNO: the opponent guarded against, -1 for the ball
  // itself. Always true.
  bool getGoalieDefensivePosition(int opponentNO, float& goalieDistFromGoal, float& bodyDir,
                                  AbsPosition& defensivePosition, char lastBlockOppNO,
                                  bool inBlock);
  // The goalkeeper's line for the reference point importantPoint.
  float calculateGoalieDistFromGoal(bool inBlock, AbsPosition importantPoint,
                                    char lastBlockOppNO);
  // A far reference point leaves a goalkeeper on his line where he is; true
  // when it does (bodyDir is GOALIE_NO_BODY_DIR otherwise).
  bool getDefensivePositionFar(AbsPosition position, float goalieDistFromGoal, float& bodyDir,
                               AbsPosition& defensivePosition);
  // The variant of the position rule; only the angle-halving one exists: 1.
  int calculateFlagPos(char opponentNO, float goalieDistFromGoal);
  AbsPosition getDefensivePosition1(float distanceFromGoalLine, float& bodyDir, bool inBlock);
  // How far sideways (|y|) the defensive point may lie.
  float calculateMaxYFromGoalPoint(float distanceFromGoalLine, AbsPosition predictBallPosition);
  // Where the ball's path crosses the line through myPosition along bodyDir,
  // |y| at most GOALIE_LINE_HALF_Y; (-INFINIT, -INFINIT) for none.
  AbsPosition cutBallPath(AbsPosition myPosition, float bodyDir);

  // Move to (or stand at) the defensive position watching the ball, facing
  // bodyDir once within distFromDesiredPoint of it. True when a move was
  // written; false when it only turned or did nothing. focusPoint gets the
  // ball point watched, (GOALIE_NO_FOCUS, GOALIE_NO_FOCUS) without a move.
  bool moveToDefensivePosition(AbsPosition defensivePosition, float bodyDir,
                               float goalieDistFromGoal, AbsCoordinates distFromDesiredPoint,
                               Command& primaryCommand, AbsPosition& focusPoint);
  // One dash or turn towards targetPoint along the body line, forwards or
  // backwards, keeping focusePoint in view; false (EMPTY) when none fits.
  bool focusAndMoveGoalie(AbsPosition focusePoint, AbsPosition targetPoint,
                          Command& primaryCommand, Speed speed);
  // The move after a catch; false, nothing written, within distance of the
  // point on both axes.
  bool moveToPos(AbsPosition desiredPosition, AbsCoordinates distance, Command& primaryCommand,
                 Speed speed);
  // A catch towards the ball; always true.
  bool catchTheBall(Command& primaryCommand);
  // A catch aimed at the edge of the catchable area; always true. It holds
  // the ball from my place up to edgeCatchReach(), a little farther than
  // the area's length.
  bool catchTheBall2(Command& primaryCommand);

 private:
  bool turnByAngle(float relativeAngle, Command& command);
  float restartBodyDir() const;
  float markerBodyDir(int markedOppNO) const;
  bool placeBallBeside(AbsPosition center, float radius, float angle, int cycle, Command& command);
  bool replaceBallForKick(Command& command);
  bool isTackleCalledFor() const;
  float tacklePower() const;
};

// Whether the own position (one cycle on, coasting, with next) lies strictly
// within the tolerance of point on both axes.
bool amIInThisPoint(AbsPosition point, float tolerance, bool next);
bool amIInThisPoint(AbsPosition point, AbsCoordinates tolerance, bool next);

// How far from me the edge catch holds the ball: the server refuses a catch
// of a ball outside its area, and bans the next catches all the same.
float edgeCatchReach();

#endif
