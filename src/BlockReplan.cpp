// Whether the block plan must be rebuilt this cycle: the fixed triggers, the
// back state of a player working round the opponent, and the races that tell
// a lost block.
#include <cmath>

#include "Block.h"
#include "ConfigurationData.h"
#include "Situation.h"
#include "Utility.h"
#include "WorldModel.h"

namespace {

AbsPosition myNext() { return worldModel.predictObjectsPosAfterNrCycles(SELF, 0, 1, 0); }

char myNumber() { return static_cast<char>(worldModel.getMyUniformNO()); }

// One of the two angles points towards our side and the other does not.
bool onOppositeSidesOf90(float a, float b) { return (std::fabs(a) <= 90) != (std::fabs(b) <= 90); }

bool sameSide(double a, double b) { return sign(static_cast<float>(a)) == sign(static_cast<float>(b)); }

}  // namespace

// The blocked opponent's count to a point with the receiver term first and
// the third rule on the sum.
int Block::oppRaceCycles(AbsPosition point, const InterceptionInfo& receiver) const {
  int cycles =
      worldModel.predictNrCyclesToPoint(OPPONENT, blockOppNO_, point, BLOCK_REACH_DIST, true);
  if (blockType_ == GIVER_OWNER) cycles += receiver.cycles;
  // The third is an integer division: 7 cycles and a receiver count of 3 make 10 + 3 = 13, while 2
  // cycles alone stay 2.
  return raisedByThird(cycles);
}

// The checks come first because they compare the old plan with the present situation, and
// blockOppNO_ must still name the opponent that plan was made for. Then setOppNO() and
// initParam(false) run whatever the result.
bool Block::isNecessaryUpdate(char oppNO) {
  const ConfigurationData& c = configurationData;
  const AbsPosition P = getImportantPoint();
  const AbsPosition next = myNext();
  const bool goalie = worldModel.amIGoalie();
  // True when a different opponent is to be blocked, he has been seen, and the stored update type
  // was SEE as well. A change of number resting on less than sight does not force a rebuild by
  // itself.
  const bool sameOppSeen = oppNO != blockOppNO_ && oppNoUpdateType_ == SEE &&
                           isUniformNumber(oppNO) &&
                           worldModel.getObjectsUpdateType(OPPONENT, oppNO) == SEE;
  // A plan from cycle 100 still stands in cycle 101 and is stale in 102, unless whenUpdate_ was
  // moved on in between.
  const bool stale = situation.getServerTime() - whenUpdate_ >= 2;

  // Asked on its own line so that the call is made even when an earlier condition is already true;
  // inside the expression below it could be skipped.
  const bool drop = dropsReplanned_.isNew(situation.dropsHeard);
  // The distance is measured from the point of the last rebuild, not of the last cycle, so many
  // small moves add up until they pass the limit. The starting value at -INFINIT counts as a large
  // move.
  bool result = sameOppSeen || drop || stale ||
                (!ballWithOpponent_ && P.dist(lastImportantPoint_) > BLOCK_REPLAN_POINT_MOVE);
  if (!result && !goalie) {
    const AbsPosition ball = worldModel.ballPosition();
    const AbsPosition opp = worldModel.getObjectsAbsPosition(OPPONENT, oppNO);
    // Three triggers for field players: a player working from behind who now stands close in front
    // of P before our goal, a ray that swung between our side and the other, and a ball in line
    // with his own body that the opponent has left.
    result = (c.ourPenaltyArea.isWithin(P) && std::fabs(P.y) < BLOCK_GOAL_FRONT_Y &&
              next.x <= P.x && next.dist(P) < BLOCK_CLOSE_DIST && isBack1_) ||
             onOppositeSidesOf90(getBlockRay(myNumber()).angle, blockRay_.angle) ||
             (Ray(next, worldModel.getMyBodyDir()).onRay(ball, DegreeNoise(BLOCK_BALL_ON_BODY_DEGREES)) &&
              isUniformNumber(oppNO) && opp.dist(ball) > BLOCK_OPP_OFF_BALL_DIST);
  }
  if (!result) {
    if (isBack1_)
      result = isNecessaryUpdateSpecial(oppNO);
    else if (goalie)
      result = isNecessaryUpdateNormalGoalie(oppNO);
    else
      result = isNecessaryUpdateNormalForAll(oppNO);
  }
  if (result) lastImportantPoint_ = P;
  setOppNO(oppNO);
  initParam(false);
  return result;
}

// For a player working from behind, true asks for a new plan. Each doubtful case answers false, so
// he keeps running instead of changing direction whenever the geometry shifts a little.
bool Block::isNecessaryUpdateSpecial(char oppNO) {
  const Ray R = getBlockRay(myNumber());
  // He has got round: a new plan is made unless the race on the new ray would be lost.
  if (isNotBack(R)) return !isWorstCondition(R);
  char s = backState_;
  // s is a copy, so backState_ still holds the old state for the comparisons below.
  // changeBackState() can also return true with s unchanged, which for state 1 leads to the race
  // below.
  if (!changeBackState(R, s)) return false;
  if (backState_ == 1 || (backState_ == 2 && s == 1)) {
    const AbsPosition next = myNext();
    AbsPosition X;
    // Staying in or entering state 1 is worth a new plan when a run straight back reaches the ray
    // no later than he does; a run that never meets the ray keeps the old plan.
    if (!R.intersection(Ray(next, 180.0f), X)) return false;
    return oppRaceCycles(X, situation.oppInf(oppNO)) >= ownCyclesTo(X, BLOCK_REACH_DIST, true);
  }
  return !(backState_ == 3 && s == 1);
}

bool Block::isNecessaryUpdateNormalForAll(char oppNO) {
  return isNecessaryUpdateNormal(oppNO, false, replanForAll_);
}

bool Block::isNecessaryUpdateNormalGoalie(char oppNO) {
  return isNecessaryUpdateNormal(oppNO, true, replanGoalie_);
}

// The field player's and the goalkeeper's checks share their steps; the
// keeper judges "on the ray" more loosely and skips the body-line race.
bool Block::isNecessaryUpdateNormal(char oppNO, bool goalie, ReplanMemory& memory) {
  const ConfigurationData& c = configurationData;
  const Ray R = getBlockRay(myNumber());
  const AbsPosition P = getImportantPoint();
  const AbsPosition me = worldModel.getMyAbsPosition();
  const AbsPosition next = myNext();
  const float myBody = worldModel.getMyBodyDir();
  const Ray myRay(next, myBody);
  const AbsPosition opp = worldModel.getObjectsAbsPosition(OPPONENT, blockOppNO_);
  const bool bodyKnown = worldModel.isPlayerBodyDirSetCorrect(OPPONENT, blockOppNO_);
  const float body = worldModel.getPlayerBodyDir(OPPONENT, blockOppNO_);
  const DegreeNoise onRayAngle(BLOCK_ON_RAY_DEGREES);

  // The body direction the last body-line plan was made for; an unknown
  // one is not a direction and counts as unchanged.
  const bool lastBodyKnown = lastOppBody_ != INFINIT;
  // For a field player the direction is set afresh on each call. The keeper's stays as remembered
  // while useOppBody_ holds, so his turn is measured against an older direction.
  if (!goalie)
    memory.lastOppBodyDir = useOppBody_ ? (lastBodyKnown ? lastOppBody_ : body)
                                        : worldModel.getPlayerBodyDir(OPPONENT, oppNO);
  else if (!useOppBody_)
    memory.lastOppBodyDir = worldModel.getPlayerBodyDir(OPPONENT, oppNO);

  // A ball that has just sped up was played by him.
  const AbsVelocity ballVel = worldModel.getObjectsAbsVelocity(BALL, 0);
  // A free ball slows down, so a gain in speed means a kick. The flag comes from the previous call
  // and says that the opponent was near the ball then, which ties the kick to him.
  if (memory.isNecessaryCheckVel && ballVel.getMagnitude() > memory.lastBallVel.getMagnitude())
    ballWithOpponent_ = true;
  memory.lastBallVel = ballVel;
  // Set after the test above because it serves the next call; moving it up would judge the kick by
  // where he stands after it.
  memory.isNecessaryCheckVel =
      isUniformNumber(oppNO) && worldModel.getObjectsAbsPosition(OPPONENT, oppNO)
                                        .dist(worldModel.ballPosition()) <
                                    BLOCK_OPP_PLAYED_DIST;

  const bool onCurrentRay =
      goalie ? (std::fabs(opp.y) <= BLOCK_GOALIE_OPP_CENTRE_Y && R.onRay(next, onRayAngle)) ||
                   R.onRay(next, DistanceNoise(BLOCK_GOALIE_RAY_DIST))
             : R.onRay(next, onRayAngle);

  // Near him, or he is far from the ball: only a change of possession counts.
  bool pending = false;
  const bool near = opp.dist(next) < BLOCK_OPP_NEAR_DIST && (goalie || !myRay.inRightDir(P, 0));
  if (near || blockOppInf().cycles > BLOCK_OPP_FAR_CYCLES) {
    // ballWithOpponent_ may have been set a few lines above, so a kick just noticed counts in this
    // comparison. Without a change the later tests still apply, but the body-line race is skipped.
    if (ballWithOpponent_ != currentBallWithOpponent()) return true;
  } else if (!goalie && bodyKnown) {
    // His body line.
    const Ray oppRay(opp, body);
    // Standing on his body line with P not ahead of the own body asks for a new plan, unless the
    // race below shows that the present run meets that line in time.
    pending = oppRay.onRay(next, onRayAngle) && !myRay.inRightDir(P, 0);
    AbsPosition X;
    if (myRay.intersection(oppRay, X) && P.x < BLOCK_BODY_RACE_X && c.ourFieldRect.isWithin(X)) {
      const int own = ownCyclesTo(X, BLOCK_REACH_DIST, true);
      const int oppCycles = oppCyclesTo(X);
      // The present run cuts his line first, so the plan stays and the tests further down are
      // skipped. With P far out to the side the run may be up to the slack slower.
      if (own < oppCycles ||
          (own <= oppCycles + BLOCK_BODY_RACE_SLACK && std::fabs(P.y) > BLOCK_BODY_RACE_WIDE_Y))
        return false;
    }
  }
  if (pending) return true;

  // The plan's point against the new ray.
  const bool pointOnRay = R.onRay(blockPoint_, onRayAngle);
  const bool bodyOffRay =
      std::fabs(dirNormalize(myBody - blockRay_.angle)) > BLOCK_ON_RAY_DEGREES;
  // The player is about to arrive, but the point has left the new ray or his body is turned away
  // from the planned one. The keeper is measured from his present position, and his body counts
  // just while he is on the new ray.
  if (goalie ? me.dist(blockPoint_) < BLOCK_POINT_REACHED_DIST &&
                   (!pointOnRay || (onCurrentRay && bodyOffRay))
             : next.dist(blockPoint_) <= BLOCK_POINT_REACHED_DIST && (!pointOnRay || bodyOffRay))
    return true;
  if (useOppBody_ && bodyKnown &&
      std::fabs(dirNormalize(memory.lastOppBodyDir - body)) > BLOCK_OPP_TURNED_DEGREES) {
    memory.lastOppBodyDir = body;
    return true;
  }
  // isWorstCondition() is asked last because it works out trial runs; the cheaper tests before it
  // often settle the matter.
  if (!onCurrentRay && (!goalie || blockType1_ == BT1_GO_TO_IMPORTANT_POINT) &&
      isWorstCondition(R))
    return true;
  return onCurrentRay && !pointOnRay && blockPoint_.dist(P) > BLOCK_POINT_REACHED_DIST;
}

// Writes the new state to the parameter and leaves backState_ alone. True means a new state or, in
// two cases of state 1, the same state with a reason to plan again. State 4 is left just through
// isNotBack().
bool Block::changeBackState(Ray blockRay, char& backState) {
  if (isNotBack(blockRay)) {
    backState = 0;
    return true;
  }
  const AbsPosition P = getImportantPoint();
  if (P.x < BLOCK_DEEP_X && std::fabs(P.y) < BLOCK_GOAL_FRONT_Y && backState_ != 4) {
    backState = 4;
    return true;
  }
  const AbsPosition me = worldModel.getMyAbsPosition();
  const AbsPosition next = myNext();
  const Ray back(next, dirNormalize(180 + BLOCK_GOAL_RAY_TURN * sign(static_cast<float>(me.y - P.y))));
  // The foot of P on the slanted way back is not ahead of P, so that run passes behind him rather
  // than in front.
  const bool pastHim = Line(back).projectPoint(P).x <= P.x;
  const bool wider = std::fabs(P.y) >= std::fabs(next.y);
  if (!sameSide(P.y, next.y)) {
    // A player who crossed to the other side of the axis goes over to state 3 from states 1 and 2;
    // for the others the crossing changes nothing.
    if (backState_ != 1 && backState_ != 2) return false;
    backState = 3;
    return true;
  }
  if ((backState_ == 3 || backState_ == 2) && wider && pastHim) {
    backState = 1;
    return true;
  }
  if (backState_ == 1) {
    AbsPosition X;
    // The state stays 1 here, but the run back reaches the ray no later than he does, so a new
    // plan could use that point.
    if (blockRay.intersection(back, X) &&
        oppRaceCycles(X, blockOppInf()) >= ownCyclesTo(X, BLOCK_REACH_DIST, true))
      return true;
    // He is wider than the player and faces towards our goal side, which is again a reason to plan
    // anew without a new state.
    if (std::fabs(P.y) > std::fabs(next.y) && std::fabs(next.y - P.y) > BLOCK_BACK_SIDE_GAP_Y &&
        worldModel.isPlayerBodyDirSetCorrect(OPPONENT, blockOppNO_) &&
        std::fabs(worldModel.getPlayerBodyDir(OPPONENT, blockOppNO_)) > BLOCK_OPP_FACING_BACK)
      return true;
    if (!pastHim || std::fabs(P.y) < std::fabs(next.y)) {
      backState = 2;
      return true;
    }
    return false;
  }
  if (backState_ == 3 && std::fabs(P.y) < std::fabs(next.y)) {
    backState = 2;
    return true;
  }
  return false;
}

// Close to an opponent with the ball, being able to reach a block point is not enough: the player
// must already stand on the ray. Elsewhere a found point will do. The search works on a copy, so
// the plan's blockPoint_ survives the question.
bool Block::isNotBack(Ray blockRay) {
  const AbsPosition P = getImportantPoint();
  if (worldModel.getMyAbsPosition().dist(P) < BLOCK_CLOSE_DIST && currentBallWithOpponent())
    return isStandingOnRay(getBlockRay(myNumber()), myNext());
  AbsPosition point = blockPoint_;
  return getCorrectBlockPoint(blockRay, point);
}

// Own cycles to B after the trial command, against his from O.
bool Block::losesRaceAfter(const Command& trial, AbsPosition B, AbsPosition O,
                           bool oppBodyImportant) const {
  AbsPosition pos = worldModel.getMyAbsPosition();
  AbsVelocity vel = worldModel.getMyAbsVelocity();
  Stamina stamina = worldModel.getMyStamina2();
  float body = worldModel.getMyBodyDir(), head = 0;
  // The prediction moves the own state one cycle on, and the callers pass an O that is also one
  // cycle on, so both counts start at the same moment. A tie is not a lost race.
  worldModel.predictPlayerStateAfterCommand(SELF, 0, trial, pos, vel, stamina, body, head, 1);
  const int own = worldModel.predictNrCyclesToPoint(SELF, 0, B, BLOCK_REACH_DIST, pos, vel, stamina,
                                                    true);
  const int opp = raisedByThird(worldModel.predictNrCyclesToPoint(
      OPPONENT, blockOppNO_, B, BLOCK_REACH_DIST, O, oppBodyImportant));
  return opp < own;
}

bool Block::isWorstCondition(Ray blockRay) {
  if (worldModel.amIGoalie() && isWorstConditionGoalie(blockRay)) return true;
  const AbsVelocity ballVel = worldModel.getObjectsAbsVelocity(BALL, 0);
  const float body = worldModel.getPlayerBodyDir(OPPONENT, blockOppNO_);
  // A slow ball moving where he faces is treated like a ball at his feet. In both cases a proper
  // block point must exist, or the block counts as lost; otherwise the points of getBlockPoint()
  // for a player from behind serve too.
  const bool rollingAlong = ballVel.getMagnitude() < BLOCK_ROLLING_MAX_SPEED &&
                            std::fabs(dirNormalize(ballVel.angle() - body)) < BLOCK_ON_RAY_DEGREES;
  AbsPosition B = blockPoint_;
  if (!ballWithOpponent_ && !rollingAlong)
    getBlockPoint(blockRay, B, false);
  else if (!getCorrectBlockPoint(blockRay, B))
    return true;

  // He is assumed to make a full dash in this cycle, the quickest start he can have.
  const AbsPosition O = worldModel.predictObjectsPosAfterNrCycles(OPPONENT, blockOppNO_, 1,
                                                                  configurationData.maxPower);
  Command trial;
  moveToPos(B, BLOCK_MOVE_EXACT_DIST, false, trial, FAST, BLOCK_RUN_DEGREES);
  if (losesRaceAfter(trial, B, O, false)) return true;
  // The second trial follows the present plan but is still raced to B, so the block also counts as
  // lost when one more cycle on the old course would bring the player to the new point too late.
  moveToPos(blockPoint_, BLOCK_MOVE_EXACT_DIST, false, trial, FAST, BLOCK_RUN_DEGREES);
  return losesRaceAfter(trial, B, O, true);
}

bool Block::isWorstConditionGoalie(Ray blockRay) {
  if (!worldModel.amIGoalie()) return false;
  const AbsPosition P = getImportantPoint();
  const AbsPosition me = worldModel.getMyAbsPosition();
  const AbsPosition next = myNext();
  const AbsPosition& d = defensivePositionForGoalie_;
  const float depth = static_cast<float>(std::fabs(P.x - configurationData.ourGoalPoint.x));
  // The tolerance in degrees grows with the distance of P from our goal line and never falls below
  // one plus the slack.
  const float noise = max(1.0f, depth / BLOCK_GOALIE_TURN_SHARE) + BLOCK_GOALIE_TURN_SLACK;
  // The keeper should face along the ray towards P, so its direction is reversed first: a ray of
  // 170 asks for a body at -10, and a body at -4 is 6 degrees off.
  if (std::fabs(dirNormalize(dirNormalize(blockRay.angle + 180) - worldModel.getMyBodyDir())) >
      noise)
    return true;
  // P lies outside the goal's width on his side, and he has already moved out well past his
  // defensive position.
  if (sameSide(P.y, next.y) && std::fabs(P.y) > std::fabs(next.y) &&
      std::fabs(P.y) >= GOALIE_LINE_HALF_Y && std::fabs(next.y) > std::fabs(d.y) &&
      std::fabs(next.y - d.y) > BLOCK_GOALIE_OFF_LINE_DIST)
    return true;
  Command trial;
  moveToPos(blockPoint_, BLOCK_MOVE_EXACT_DIST, false, trial, false, FAST, 0);
  // Just a dash changes the distance compared below; for a turn or another command there is
  // nothing to judge.
  if (trial.action != DID_DASH) return false;
  const AbsPosition after = worldModel.predictObjectsPosAfterCommand(SELF, 0, trial, 1);
  const double d1 = std::fabs(d.y - me.y);
  const double d2 = std::fabs(d.y - after.y);
  // Being off the defensive position in y is not enough: the trial dash must also carry him
  // clearly farther away from it.
  return d1 > BLOCK_GOALIE_OFF_POINT && d2 > d1 + BLOCK_GOALIE_OFF_GROWTH;
}
