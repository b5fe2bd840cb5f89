// The own interception planner: dash-only plans forward and backward along
// the body, turn-then-dash plans, and the correction of a one-cycle dash so
// that we do not run into the ball. Everything works on value copies of the
// own and the ball's state.
#include <cmath>

#include "ActionHandle.h"
#include "ConfigurationData.h"
#include "Formations.h"
#include "Perception.h"
#include "PredictWorldModel.h"
#include "Situation.h"
#include "SkillsUtility.h"
#include "SmartSkills.h"
#include "Utility.h"
#include "WorldModel.h"

namespace {

bool amIWingDefender() {
  return formations.getPlayerType(worldModel.getMyUniformNO() - 1) == PT_DEFENDER_WING;
}

// The angle is unsigned, so callers can compare it with 90 to split ahead from behind. The
// normalizing handles the wrap: a body at 170 and a ball at -170 differ by -340, which comes out
// as 20.
float offBody(AbsPosition from, AbsPosition to, float bodyDir) {
  return std::fabs(dirNormalize((to - from).angle() - bodyDir));
}

// Where we coast to in one cycle from the given state.
AbsPosition coastOneCycle(AbsPosition pos, AbsVelocity vel) {
  // The pointer goes to this function's own copy of the velocity, so the caller's state stays as
  // it was.
  return worldModel.predictObjectsPosAfterNrCycles(SELF, 0, 1, &vel, pos, 0);
}

void dashCommand(float power, Command& command) {
  actionHandle.createCommand(DID_DASH, power, command);
}

// A turn of the moment, clamped to the largest moment either way.
void turnCommand(float moment, Command& command) {
  const float maxMoment = configurationData.maxMoment;
  actionHandle.createCommand(DID_TURN, sign(moment) * min(std::fabs(moment), maxMoment), command);
}

// The meeting points of a line with a circle, the nearer to `from` first.
int meetingPoints(const Line& line, const Circle& circle, AbsPosition from, AbsPosition& nearer,
                  AbsPosition& farther) {
  AbsCoordinates p1(0.0f, 0.0f), p2(0.0f, 0.0f);
  // The count decides which results mean anything: with fewer than two meetings `farther` is no
  // meeting point, and with none neither is. Callers must test the count first.
  int n = line.getCircleIntersectionPoints(circle, &p1, &p2);
  if (n == 2 && p2.dist(from) < p1.dist(from)) swap(p1, p2);
  nearer = p1;
  farther = p2;
  return n;
}

// A plan's record: where and when we meet the ball, facing its way (our back
// to it for a backward plan).
void setPlan(InterceptionInfo* my, int cycles, AbsPosition ball, AbsPosition from, bool backward) {
  // Leaves dist alone, so the caller sets it for a near miss. A backward plan turns the angle
  // round: a ball at 170 gives a body direction of -10.
  float angle = (ball - from).angle();
  my->cycles = cycles;
  my->point = ball;
  my->angle = backward ? dirNormalize(angle + 180) : angle;
  my->valid = true;
  my->isCloseBall = true;
}

}  // namespace

// Our goalkeeper may catch unless the catch would be a back pass. Where the
// record is in doubt a catch is worth its risk only for a shot into our
// goal: a back pass called gives them a free kick in our area, while any
// other ball he can as well play with his feet.
bool Intercept::mayCatch() const {
  if (!worldModel.amIGoalie() || perception.isCatchABackPass()) return false;
  return !perception.isCatchInDoubt() || isBallGoingIntoOurGoal();
}

// He meets the ball within his catch only where the referee lets him catch
// it: with the ball in our penalty area. Elsewhere he takes it with his feet
// like anyone else.
bool Intercept::reachesWithHands(AbsPosition meetingPoint) const {
  return mayCatch() && configurationData.ourPenaltyArea.isWithin(meetingPoint);
}

// A share of the kickable area rather than all of it, with a share of its own when the last skill
// was a dribble.
float Intercept::footDistance() const {
  const bool afterDribble = situation.lastSkillBeIntercept == DRIBBLE;
  return configurationData.kickableArea * (afterDribble ? DRIBBLE_CONTROL_SHARE : OWN_CONTROL_SHARE);
}

// A wanted distance beyond the kickable area is the goalkeeper's catch: at a
// meeting point where his hands do not count he comes to kicking distance.
float Intercept::wantedDistanceAt(float desiredDist, AbsPosition meetingPoint) const {
  if (desiredDist <= configurationData.kickableArea || reachesWithHands(meetingPoint))
    return desiredDist;
  return footDistance();
}

// Record and command are replaced together, because myInf and primaryCommand must describe the
// same plan when the command is carried out.
void Intercept::commit(const InterceptionInfo& plan, const Command& command) {
  *myInf = plan;
  primaryCommand = command;
}

// Makes the dash-only plans first, then lets turn-then-dash plans with a growing number of cycles
// compete with them. True means the ball is ours or a plan arrives, and myInf and primaryCommand
// are set for it. False can still leave a near miss in both.
bool Intercept::simpleIntercept() {
  const ConfigurationData& c = configurationData;
  const bool afterDribble = situation.lastSkillBeIntercept == DRIBBLE;
  const bool goalie = worldModel.amIGoalie();
  const int horizon = afterDribble ? CLOSE_INTERCEPT_DRIBBLE_CYCLES : CLOSE_INTERCEPT_CYCLES;
  const AbsVelocity ballVel = ballVelocityForEstimates();
  const AbsPosition ballPos = worldModel.ballPosition();
  float desiredDist = footDistance();
  // The goalkeeper plans with his catch distance while play is on. wantedDistanceAt cuts it back
  // to kicking distance at each meeting point where his hands do not count.
  if (mayCatch() && situation.gameState == GS_PLAYING)
    desiredDist = c.catchableArea_L - GOALIE_CATCH_MARGIN;
  AbsPosition myPos;
  AbsVelocity myVel;
  float body, head;
  Stamina stamina;
  // These locals are the common start of all plans below. The planners take them by value, so one
  // plan's prediction cannot shift the start of the next.
  setMyWorldModelInfo(myPos, myVel, body, head, stamina);

  if (ballPos.dist(myPos) < wantedDistanceAt(desiredDist, ballPos)) {
    // The ball is ours already: nothing to do for it. (The builder leaves
    // a command unchanged for EMPTY, so the kind is set here.)
    primaryCommand = Command();
    primaryCommand.time_ = actionHandle.getServerTime();
    // Only these four fields are written here. The angle and dist keep what the record held
    // before.
    myInf->cycles = 0;
    myInf->point = ballPos;
    myInf->valid = true;
    myInf->isCloseBall = true;
    return true;
  }

  // One record for each kind of plan, and myTD for the best turn-then-dash miss. The comparisons
  // below rely on dist being INFINIT in a record that has seen no near miss.
  InterceptionInfo my1, my2, my3, myTD;
  Command command1, command2, command3, commandTD;
  // After a dribble, a player who is neither wing defender nor goalkeeper looks backward over half
  // the horizon at most, so a long backward run is no choice for him.
  const int backHorizon =
      afterDribble && !amIWingDefender() && !goalie ? min(CLOSE_INTERCEPT_CYCLES, horizon / 2) : horizon;
  const int forwardCycles = onlyForwardIntercept(command1, &my1, horizon, desiredDist, ballVel,
                                                 myPos, myVel, stamina, body, ballPos);
  const int backwardCycles = onlyBackwardIntercept(command2, &my2, backHorizon, desiredDist,
                                                   ballVel, myPos, myVel, stamina, body, ballPos);
  // Only one-cycle plans are corrected, since solveCollision looks one cycle ahead from the world
  // model's state. It edits the power in place and may do so even when it returns false, hence the
  // saved copy.
  if (backwardCycles == 1) {
    const Command planned = command2;
    if (!solveCollision(command2)) command2 = planned;
  }
  if (forwardCycles == 1) {
    const Command planned = command1;
    if (!solveCollision(command1)) command1 = planned;
  }

  // A quick forward plan goes out without a look at turning. On a tie with the backward plan,
  // forward wins.
  if (forwardCycles <= FORWARD_COMMIT_CYCLES && backwardCycles >= forwardCycles) {
    commit(my1, command1);
    return true;
  }
  // The turn plans below start at two cycles, so none of them can beat this one.
  if (backwardCycles == 1) {
    commit(my2, command2);
    return true;
  }

  // A second estimate of when we can be at the backward plan's meeting point. That point means
  // something only if the backward plan arrives, so the loop checks backwardCycles before it uses
  // this number.
  const int backPointCycles = worldModel.predictNrCyclesToPoint(
      SELF, 0, my2.point, c.kickableArea - BACK_POINT_REACH_MARGIN, true);
  const AbsVelocity modelBallVel = worldModel.getObjectsAbsVelocity(BALL, 0);
  const Line ballLine(Ray(ballPos, modelBallVel.angle()));
  // Turning is worth trying when we coast to a place well off the ball's line or the body points
  // away from the ball's course. Facing straight against the ball counts as a difference of 180,
  // so it passes too.
  const bool turnMayPay =
      ballLine.dist(coastOneCycle(myPos, myVel)) > TURN_DASH_LINE_DIST ||
      std::fabs(dirNormalize(body - modelBallVel.angle())) > TURN_DASH_DIR_DIFF;
  // Here i is both the horizon given to the turn plan and the time at which the finished dash
  // plans are due. With forward at 5 and no backward plan, turns are tried for 2, 3 and 4, and at
  // 5 the forward plan goes out: a turn must be strictly quicker than it.
  for (int i = 2; i <= horizon; i++) {
    if (i >= forwardCycles && backwardCycles >= forwardCycles) {
      commit(my1, command1);
      return true;
    }
    // The backward plan waits one cycle longer than the forward one: the test is i >
    // backwardCycles, so a turn plan with the same number of cycles is tried before it.
    if (i > backwardCycles || (i > backPointCycles && backwardCycles <= horizon)) {
      commit(my2, command2);
      return true;
    }
    // The dash plans above are still checked in every round; only the turn is left out.
    if (!turnMayPay) continue;
    if (turnDashIntercept(command3, &my3, i, desiredDist, backwardCycles, ballVel, myPos, myVel,
                          stamina, body, ballPos)) {
      commit(my3, command3);
      return true;
    }
    // my3 is reused from round to round and can still hold an earlier miss. The strict comparison
    // with myTD keeps such a miss from being copied again.
    if (my3.dist != INFINIT && my3.dist < c.kickableArea && my3.dist < myTD.dist) {
      myTD = my3;
      commandTD = command3;
    }
  }

  // No plan arrives: keep the closest near miss for the table to weigh.
  if (my1.dist != INFINIT && my1.dist <= my2.dist)
    commit(my1, command1);
  else if (my2.dist != INFINIT)
    commit(my2, command2);
  else if (myTD.dist != INFINIT)
    commit(myTD, commandTD);
  else
    myInf->dist = INFINIT;
  // A committed near miss has valid set just like an arriving plan, so this result and dist are
  // what tell them apart. Forward and backward misses go before a turn miss, even a closer one.
  // Without any miss only dist changes and primaryCommand stays.
  return false;
}

// For each cycle i it takes the ball's place B, finds the point P of the run line nearest to it,
// and plays i dashes towards P. The first i that arrives is returned, INFINIT if none does. Go by
// the return value: an arriving plan can still carry the dist of an earlier miss.
int Intercept::dashOnlyPlan(Command& command, InterceptionInfo* my, int horizon, float desiredDist,
                            AbsVelocity ballVel, AbsPosition myPos, AbsVelocity myVel,
                            Stamina myStamina, float myBodyDir, AbsPosition ballPos, bool backward) {
  const ConfigurationData& c = configurationData;
  const float runDir = backward ? dirNormalize(myBodyDir + 180) : myBodyDir;
  // The line starts where our speed carries us in the next cycle, not where we stand, because
  // dashes along the body add to that drift.
  const Line runLine(Ray(coastOneCycle(myPos, myVel), runDir));

  // Only the forward plan can answer 0. The backward plan returns at least 1.
  if (!backward && ballPos.dist(myPos) <= wantedDistanceAt(desiredDist, ballPos)) {
    dashCommand(0, command);
    setPlan(my, 0, ballPos, myPos, false);
    return 0;
  }

  for (int i = 1; i <= horizon; i++) {
    // coastBall gets a pointer to the velocity, so each cycle starts from a fresh copy and counts
    // i from the same beginning.
    AbsVelocity v = ballVel;
    const AbsPosition B = coastBall(ballPos, &v, i);
    // Each B belongs to exactly one of the two plans. At 120 degrees off the body `ahead` is
    // false, so the forward plan skips it and the backward plan goes on; exactly 90 counts as
    // ahead.
    const bool ahead = offBody(myPos, B, myBodyDir) <= 90;
    if (ahead == backward) continue;
    const float wanted = wantedDistanceAt(desiredDist, B);
    const bool hands = reachesWithHands(B);
    const float d = runLine.dist(B);
    if (d > max(c.kickableArea, wanted)) continue;
    // Farther from the run line than the wanted distance no point of it is
    // near enough: only near misses can come of this cycle.
    const bool canArrive = d <= wanted;
    // Half the chord that the circle of the wanted distance around B cuts from the run line. With
    // wanted 1.0 and d 0.6 it is 0.8: within 0.8 of P on the line we are within 1.0 of the ball.
    const float tempDist = canArrive ? std::sqrt(wanted * wanted - d * d) : 0.0f;
    const AbsPosition P = runLine.projectPoint(B);

    // P differs for every i, so the run is played again from the start, on copies that the
    // prediction may change.
    AbsPosition pos = myPos;
    AbsVelocity vel = myVel;
    Stamina stamina = myStamina;
    float firstPower = 0, previousPower = 0;
    for (int j = 0; j < i; j++) {
      const float power = getPowerForDash(pos, vel, P, myBodyDir, stamina, backward);
      if (j == 0) firstPower = power;
      worldModel.predictPlayerStateAfterDash(SELF, 0, power, &pos, &vel, &stamina, myBodyDir);
      // Being near P before the last dash counts as well. The plan is still dated i, since the
      // ball gets to B only then.
      if (canArrive && pos.dist(P) < tempDist) {
        // A second dash that brakes: one dash covering both cycles' way,
        // and the second cycle coasts.
        if (i == 2 && j == 1 && (power < 0) != (previousPower < 0)) {
          // One dash and one coasting cycle cover (velocity + push) * (1 + decay). Solved for the
          // push, a way of 1.4 with decay 0.4 and velocity 0.2 needs 1.4 / 1.4 - 0.2 = 0.8. The
          // rate then turns it into power, with the sign of the first dash.
          const AbsCoordinates needed = (pos - myPos) / (1 + c.playerDecay) - myVel;
          firstPower = sign(previousPower) * static_cast<float>(needed.getMagnitude()) / c.dashPowerRate;
        }
        dashCommand(firstPower, command);
        setPlan(my, i, B, myPos, backward);
        return i;
      }
      // A near miss is within the kickable area, or within the catch where hands count, but not as
      // close as wanted. The closest over all cycles is kept, and a miss already in the caller's
      // record has to be beaten too.
      const float dist = pos.dist(B);
      const bool withinReach = backward ? dist < c.kickableArea : dist <= c.kickableArea;
      if (dist < my->dist && (withinReach || (hands && dist < c.catchableArea_L))) {
        dashCommand(firstPower, command);
        setPlan(my, i, B, myPos, backward);
        my->dist = dist;
      }
      previousPower = power;
    }
  }
  return INFINIT;
}

int Intercept::onlyForwardIntercept(Command& command, InterceptionInfo* my,
                                    int maxCycleCloseIntercept, float desiredDist,
                                    AbsVelocity ballVel, AbsPosition myPos, AbsVelocity myVel,
                                    Stamina myStamina, float myBodyDir, AbsPosition ballPos) {
  return dashOnlyPlan(command, my, maxCycleCloseIntercept, desiredDist, ballVel, myPos, myVel,
                      myStamina, myBodyDir, ballPos, false);
}

// For plans that begin with a turn: the dash comes later, so its command is dropped and only the
// record and the cycles matter.
int Intercept::onlyForwardIntercept(InterceptionInfo* my, int maxCycleCloseIntercept,
                                    float desiredDist, AbsVelocity ballVel, AbsPosition myPos,
                                    AbsVelocity myVel, Stamina myStamina, float myBodyDir,
                                    AbsPosition ballPos) {
  Command scratch;
  return dashOnlyPlan(scratch, my, maxCycleCloseIntercept, desiredDist, ballVel, myPos, myVel,
                      myStamina, myBodyDir, ballPos, false);
}

int Intercept::onlyBackwardIntercept(Command& command, InterceptionInfo* my,
                                     int maxCycleCloseIntercept, float desiredDist,
                                     AbsVelocity ballVel, AbsPosition myPos, AbsVelocity myVel,
                                     Stamina myStamina, float myBodyDir, AbsPosition ballPos) {
  return dashOnlyPlan(command, my, maxCycleCloseIntercept, desiredDist, ballVel, myPos, myVel,
                      myStamina, myBodyDir, ballPos, true);
}

int Intercept::onlyBackwardIntercept(InterceptionInfo* my, int maxCycleCloseIntercept,
                                     float desiredDist, AbsVelocity ballVel, AbsPosition myPos,
                                     AbsVelocity myVel, Stamina myStamina, float myBodyDir,
                                     AbsPosition ballPos) {
  Command scratch;
  return dashOnlyPlan(scratch, my, maxCycleCloseIntercept, desiredDist, ballVel, myPos, myVel,
                      myStamina, myBodyDir, ballPos, true);
}

// Tries to turn the front to the ball's place at the horizon, and the back only if that fails and
// the place lies behind us. A true result means a plan that arrives within the horizon.
bool Intercept::turnDashIntercept(Command& command, InterceptionInfo* my, int maxCycleCloseIntercept,
                                  float desiredDist, int backwardCycles, AbsVelocity ballVel,
                                  AbsPosition myPos, AbsVelocity myVel, Stamina myStamina,
                                  float myBodyDir, AbsPosition ballPos) {
  const AbsPosition target =
      worldModel.predictObjectsPosAfterNrCycles(BALL, 0, maxCycleCloseIntercept, 0.0f);
  const float off = offBody(myPos, target, myBodyDir);
  // With so small an angle the dash-only plans do the work. The record is left untouched.
  if (off < TURN_DASH_MIN_TURN) return false;
  bool out = turnDashForwardIntercept(command, my, maxCycleCloseIntercept, desiredDist, target,
                                      myPos, myVel, myStamina, myBodyDir, ballPos, ballVel);
  if (out || off <= 90) return out;

  // Kept apart so that the forward try's near miss survives unless the backward one is better.
  InterceptionInfo back;
  Command backCommand;
  const int horizon =
      amIWingDefender() ? maxCycleCloseIntercept - WING_BACK_TURN_SHORTEN : maxCycleCloseIntercept;
  const bool arrives = turnDashBackwardIntercept(backCommand, &back, horizon, desiredDist, target,
                                                 myPos, myVel, myStamina, myBodyDir, ballPos, ballVel);
  // A turn has to beat the plain backward run strictly: with backwardCycles 4, an arrival in 4 is
  // not enough. A closer miss is taken over as well, but then the result stays false.
  if ((arrives && back.cycles < backwardCycles) || back.dist < my->dist) {
    *my = back;
    command = backCommand;
    out = arrives && back.cycles < backwardCycles;
  }
  return out;
}

bool Intercept::turnDashForwardIntercept(Command& command, InterceptionInfo* my,
                                         int maxCycleCloseIntercept, float desiredDist,
                                         AbsPosition interceptPt, AbsPosition myPos,
                                         AbsVelocity myVel, Stamina myStamina, float myBodyDir,
                                         AbsPosition ballPos, AbsVelocity ballVel) {
  return turnThenDash(command, my, maxCycleCloseIntercept, desiredDist, interceptPt, myPos, myVel,
                      myStamina, myBodyDir, ballPos, ballVel, false);
}

bool Intercept::turnDashBackwardIntercept(Command& command, InterceptionInfo* my,
                                          int maxCycleCloseIntercept, float desiredDist,
                                          AbsPosition interceptPt, AbsPosition myPos,
                                          AbsVelocity myVel, Stamina myStamina, float myBodyDir,
                                          AbsPosition ballPos, AbsVelocity ballVel) {
  return turnThenDash(command, my, maxCycleCloseIntercept, desiredDist, interceptPt, myPos, myVel,
                      myStamina, myBodyDir, ballPos, ballVel, true);
}

// Predicts our state after the turn, plans dashes from there and adds the turn cycles to the
// result. The command is the first turn, or the first dash if there is nothing to turn.
bool Intercept::turnThenDash(Command& command, InterceptionInfo* my, int horizon,
                             float desiredDist, AbsPosition target, AbsPosition myPos,
                             AbsVelocity myVel, Stamina myStamina, float myBodyDir,
                             AbsPosition ballPos, AbsVelocity ballVel, bool backward) {
  const ConfigurationData& c = configurationData;
  auto facing = [backward](float body) { return backward ? dirNormalize(body + 180) : body; };
  // For a backward plan the back is what must point at the target: with the body at 0 and the
  // target at 170, the back faces 180 and the need is -10.
  auto turnNeed = [&](AbsPosition from, float body) {
    return dirNormalize((target - from).angle() - facing(body));
  };

  // The moment may come out above maxMoment here, and that is how a turn too large for one cycle
  // shows below.
  float moment = getDirForTurn(turnNeed(myPos, myBodyDir), myVel.getMagnitude(), true);
  // Nothing to turn: no turn cycle, so the plan is the dash-only one from
  // where we stand, and its first dash goes out.
  if (moment == 0) {
    Command dash = command;  // kept with the near miss when none is closer
    const bool arrives = dashOnlyPlan(dash, my, horizon, desiredDist, ballVel, myPos, myVel,
                                      myStamina, myBodyDir, ballPos, backward) <= horizon;
    if (arrives || my->dist <= c.kickableArea)
      command = dash;
    else
      my->dist = INFINIT;
    return arrives;
  }
  int extraCycles = 1;
  if (std::fabs(moment) > c.maxMoment) {
    extraCycles = 2;
    moment = sign(moment) * c.maxMoment;
  }
  const float firstMoment = moment;

  AbsPosition pos = myPos;
  AbsVelocity vel = myVel;
  float body = myBodyDir;
  Stamina stamina = myStamina;
  worldModel.predictPlayerStateAfterTurn(SELF, 0, moment, &pos, &vel, &body, &stamina);
  // The ball one cycle on, while we turn.
  AbsVelocity nextBallVel = ballVel;
  const AbsPosition nextBall = coastBall(ballPos, &nextBallVel, 1);
  // The lambda captures by reference, so a second call plans from the state after the second turn.
  auto dashPlan = [&]() {
    return backward ? onlyBackwardIntercept(my, horizon, desiredDist, nextBallVel, pos, vel,
                                            stamina, body, nextBall)
                    : onlyForwardIntercept(my, horizon, desiredDist, nextBallVel, pos, vel,
                                           stamina, body, nextBall);
  };

  int cycles = dashPlan();
  // INFINIT must stay as it is, being the mark for no plan. Otherwise the turn costs one cycle:
  // with horizon 5 a dash plan of 4 just fits and one of 5 does not.
  if (cycles != INFINIT) cycles++;
  if (cycles <= horizon) {
    turnCommand(firstMoment, command);
    // The dash planner counted from the end of the turn; the record has to count from now.
    my->cycles = cycles;
    return true;
  }

  if (extraCycles == 2) {
    // Worked out anew from the predicted state, because the first turn has changed our body
    // direction and speed.
    moment = getDirForTurn(turnNeed(pos, body), vel.getMagnitude(), false);
    worldModel.predictPlayerStateAfterTurn(SELF, 0, moment, &pos, &vel, &body, &stamina);
    const int more = dashPlan();
    if (more != INFINIT && more + 2 <= horizon) {
      turnCommand(firstMoment, command);
      my->cycles = more + 2;
      return true;
    }
  }

  // A miss that only the goalkeeper's catch could reach is dropped here. INFINIT marks the record
  // as empty, so simpleIntercept passes over it.
  if (my->dist > c.kickableArea) {
    my->dist = INFINIT;
  } else {
    turnCommand(moment, command);
    my->cycles += extraCycles;
  }
  return false;
}

// Changes nothing but the power of a one-cycle dash. False means no fitting power was found or the
// planned dash ends too far from the ball, and the caller then goes back to its own copy.
bool Intercept::solveCollision(Command& command) {
  const ConfigurationData& c = configurationData;
  const AbsPosition myPos = worldModel.getMyAbsPosition();
  const AbsVelocity myVel = worldModel.getMyAbsVelocity();
  const float body = worldModel.getMyBodyDir();
  const Stamina stamina = worldModel.getMyStamina2();
  const AbsPosition ballPos = worldModel.ballPosition();
  const AbsVelocity ballVel = worldModel.getObjectsAbsVelocity(BALL, 0);

  AbsVelocity v = ballVel;
  const AbsPosition next = coastBall(ballPos, &v, 1);
  const float margin = offBody(myPos, ballPos, body) <= 90 ? COLLISION_FRONT_MARGIN : COLLISION_SIDE_MARGIN;
  // The faster the ball, the smaller the circle we must end in. With a kickable area of 1.0, a
  // margin of 0.1 and a speed share of 0.3, r is 0.7.
  const float r = c.kickableArea -
                  max(margin, COLLISION_BALL_SPEED_SHARE * static_cast<float>(ballVel.getMagnitude()));
  const Circle reach(next, r);
  const Circle collision(next, COLLISION_CIRCLE_RADIUS);
  const AbsPosition drift = coastOneCycle(myPos, myVel);
  // A single dash ends on this line, whatever its power, so its meetings with the two circles are
  // the places worth aiming at.
  const Line bodyLine(Ray(drift, body));
  AbsPosition point1, point2;
  const int n = meetingPoints(bodyLine, collision, drift, point1, point2);
  // The end of the dash as planned. It is not predicted again after the power changes, so the
  // final test judges the original dash.
  const AbsPosition M = worldModel.predictObjectsPosAfterCommand(SELF, 0, command, 1);
  auto powerTo = [&](AbsPosition p) { return getPowerForDash(myPos, myVel, p, body, stamina, false); };

  // A dash that ends within reach but clear of the collision circle is left as it is.
  if (reach.isInside(M)) {
    // Stop short of the ball instead of bumping into it.
    if (collision.isInside(M) && n >= 1) command.power = powerTo(point1);
  } else {
    AbsPosition point3, point4;
    const int m = meetingPoints(bodyLine, reach, drift, point3, point4);
    const float none = -INFINIT;
    // A missing meeting point stands as -INFINIT, which is also where best starts, so it can never
    // be chosen.
    float candidates[4] = {n >= 1 ? powerTo(point1) : none, n >= 2 ? powerTo(point2) : none,
                           m >= 1 ? powerTo(point3) : none, m >= 2 ? powerTo(point4) : none};
    // Takes the strongest power below the planned one, so the correction does not dash harder.
    // With 80 planned and 95, 60 and 30 on offer, it is 60.
    float best = none;
    for (float p : candidates)
      if (p < command.power) best = max(best, p);
    if (best == none) return false;
    command.power = best;
  }
  // Always true when the planned dash ended inside the reach circle. Outside it, the slack decides
  // how large a miss may still be corrected.
  return M.dist(next) < r + COLLISION_REACH_SLACK;
}
