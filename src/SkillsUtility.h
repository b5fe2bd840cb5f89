// The arithmetic the skills share: dash powers, turn moments and kick powers
// for a wanted one-cycle effect, first ball speeds for a travel, the kick that
// sends the ball to a point, and the estimate of how a player reaches a moving
// ball. Stateless: each answer comes from the arguments, the parameter store
// and, where said, the world model. For the player itself the plain server
// parameters count (the own type is copied into them when it changes).
#ifndef KESTADUN_SKILLSUTILITY_H
#define KESTADUN_SKILLSUTILITY_H

#include "Types.h"

// ---------------------------------------------------------------------------
// Dash

// The dash power the stamina admits: within maxPower, never below the stamina
// floor, and 10 (-10 backward) once below it. A backward dash costs double.
float getAdmissibellPower(float power, Stamina stamina);
// The dash power for an acceleration along the body at own speed myVelocity.
// flag: the acceleration is capped at playerAccelMax and the stamina admits
// the power; without it the power is raw (below the stamina floor the floor
// rule still holds). Near top speed no power exceeds the one that just keeps it.
float getPowerForDash(float accelerate, Stamina stamina, double myVelocity, bool flag);
// To cover distance along the body at currentVelocity.
float getPowerForDash(float distance, float currentVelocity, Stamina stamina, bool flag);
// Towards a point relative to the own position.
float getPowerForDash(AbsPosition relPoint, float bodyDir, AbsVelocity velocity, Stamina stamina,
                      bool flag);
// Towards targetPos, facing it (or backing up to it with flagBack); capped at
// playerAccelMax, admitted by the stamina, without the top-speed cap.
float getPowerForDash(AbsPosition myPos, AbsVelocity myVel, AbsPosition targetPos, float bodyDir,
                      Stamina stamina, bool flagBack);
// To cover the straight distance between the points; the direction is not
// considered.
float getPowerForDash(AbsPosition desiredPosition, AbsPosition myPosition, float currentVelocity,
                      Stamina stamina, bool flag);
// The urgency limit on a dash power.
void normalizeSpeed(Speed speed, float& dashPower);
// dashPowerRate times the effort (the own one when none is given).
float getActualDashRate(Stamina stamina);
float getActualDashRate();
// Whether a dash ends within playerSize + ballSize of where the own player
// coasts to in one cycle.
bool isCollisionAfterDash(int dashPower, AbsPosition absPosition, AbsVelocity absVelocity,
                          float dir);

// ---------------------------------------------------------------------------
// Turn

// The moment that turns the body by desiredDir at own speed `speed`; clamped
// to the moment range unless actualNeedDir asks for the real need.
float getDirForTurn(float desiredDir, double speed, bool actualNeedDir);
// The moment that faces the point from where the player coasts to next cycle.
float getDirForTurn(AbsPosition desiredPosition, float currentVelocity);
// The body turn a moment gives at own speed `speed`.
float getActualTurnAngle(float turnDir, double speed);
// Degrees within which a direction to a point d metres away counts as
// reached: `widest` far away, shrinking for near points, where a small offset
// is a wide angle.
float directionTolerance(float widest, float d);

// ---------------------------------------------------------------------------
// Kick

// The kick power rate of the ball where it lies now.
float getActualKickPowerRate();
// The kick power for a ball acceleration; clamped to the power range unless
// `actual`. A ball that cannot be kicked (rate 0 or less) gets maxPower.
float getKickPowerForAccelerate(float accelerate, bool actual);
// The first ball speed that leaves endVelocity after `distance`.
float getKickSpeedToTravel(double endVelocity, double distance);
double getFirstSpeedFromEndSpeed(double endSpeed, double cycles);
// The first speed that covers distance in `cycles`; INFINIT (unreachable)
// for a travel of less than one cycle.
double getFirstSpeedFromDist(double distance, double cycles);
double getEndSpeedFromFirstSpeed(double firstSpeed, double cycles);
// Fills a kick that makes the ball travel from ballP to endPosition in
// `cycle` cycles (flag: kick straight along the body); one out of reach goes
// with maxPower to the reachable point of the target ray nearest the target.
void getKickCommandForTravel(AbsPosition ballP, AbsPosition endPosition, AbsVelocity ballV,
                             Command& command, float bodyDir, int cycle, bool flag);
// Fills the kick that gives the ball firstVelocity; one out of reach goes
// with maxPower to the reachable point of the ray from ballP towards
// endPosition nearest endPosition.
void getKickCommandForVelocity(AbsPosition ballP, AbsPosition endPosition, AbsVelocity ballV,
                               AbsCoordinates firstVelocity, Command& command, float bodyDir);

// ---------------------------------------------------------------------------
// Interception estimate

// How player (objectTypes, NO) reaches the ball from the given start state;
// flagNext: from its state one cycle on. Always true.
bool getInterceptionInfo(InterceptionInfo& inf, AbsPosition startPosition,
                         AbsVelocity startVelocity, bool isBodyImportant, ObjectTypes objectTypes,
                         int NO, AbsPosition ballPosition, AbsVelocity ballVelocity,
                         bool flagNext);
// The same from the player's model state (two argument orders).
bool getInterceptionInfo(InterceptionInfo& inf, AbsVelocity ballVelocity, bool isBodyImportant,
                         ObjectTypes objectTypes, int NO, AbsPosition ballPosition,
                         bool flagNext);
bool getInterceptionInfo(InterceptionInfo& inf, bool isBodyImportant, ObjectTypes objectTypes,
                         int NO, AbsPosition ballPosition, AbsVelocity ballVelocity,
                         bool flagNext);
// The fewest cycles an opponent seen lately needs to that ball; INFINIT for none.
int getBallFreeCyclesInThisSituation(AbsPosition ballPosition, AbsVelocity ballVelocity);
// Whether no teammate seen lately is strictly nearer to the ball.
bool amINearestToBall();
// Whether the ball as it rolls now, untouched, crosses our goal line between
// the posts before it stops.
bool isBallGoingIntoOurGoal();

// ---------------------------------------------------------------------------
// Dribble points

// The direction player NO (me for my own number) wants to dribble in, in
// degrees: at their goal when near it, across in their corner zones, back
// infield along a touch line, else straight ahead; a running dribble keeps
// its line unless changeDirIfLastSkillDribble.
float getDesiredDribbleDir(int NO, bool changeDirIfLastSkillDribble);
// The point DRIBBLE_POINT_DIST ahead of ballOwnerPos in direction dir, pulled
// into the field; inField: it did not need pulling; aligin: my body is
// within DRIBBLE_ALIGN_DEGREES of the way to it.
AbsPosition calculateDribblePoint(bool& inField, bool& aligin, float dir, AbsPosition ballOwnerPos);
AbsPosition calculateDribblePoint(bool& inField, float dir, AbsPosition ballOwnerPos);
// The point a running dribble continues to, or else the one in the desired
// direction.
AbsPosition calculateDribblePoint(bool& inField, bool& aligin, AbsPosition ballOwnerPos,
                                  bool changeDirIfLastSkillDribble);
AbsPosition calculateDribblePoint(bool& inField, AbsPosition ballOwnerPos,
                                  bool changeDirIfLastSkillDribble);
// True when the point lies in the dribble box; otherwise moves it onto the
// box edge along the line from the owner (clamped into the box when the
// line does not get it there) and returns false.
bool normalizeDribblePos(AbsPosition& dribblePoint, AbsPosition ballOwnerPos);

#endif
