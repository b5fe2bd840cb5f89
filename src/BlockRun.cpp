// The block's run: the planned block with its corner rule and close play
// behind the opponent, the direct placement next to the ball holder, and
// the tackle that finishes a block.
#include <cmath>

#include "ActionHandle.h"
#include "Block.h"
#include "ConfigurationData.h"
#include "Formations.h"
#include "Situation.h"
#include "SkillsUtility.h"
#include "Utility.h"
#include "WorldModel.h"

namespace {

// Where we stand one cycle from now without a dash, so the points and races below start from the
// place the new command acts on.
AbsPosition myNext() { return worldModel.predictObjectsPosAfterNrCycles(SELF, 0, 1, 0); }

char myNumber() { return static_cast<char>(worldModel.getMyUniformNO()); }

float mySpeed() { return static_cast<float>(worldModel.getMyAbsVelocity().getMagnitude()); }

int signOf(double v) { return sign(static_cast<float>(v)); }

AbsPosition alongDirection(AbsPosition from, float dir, float dist) {
  return AbsPosition(from + RelCoordinates(dist, dir).polarToCartesian());
}

// P lies strictly between the two in y.
bool isBetweenInY(AbsPosition P, AbsPosition a, AbsPosition b) {
  return (a.y > P.y && P.y > b.y) || (a.y < P.y && P.y < b.y);
}

// A point by our goal line on P's side, at least a post's width out.
AbsPosition besideGoal(AbsPosition P) {
  // Half of P's distance from the middle, but no less than BLOCK_SEIS_LINE_MIN_Y: P.y = -30 gives
  // -15 when that minimum is smaller.
  return AbsCoordinates(BLOCK_SEIS_LINE_X,
                        signOf(P.y) * max(static_cast<float>(std::fabs(P.y) / 2),
                                          BLOCK_SEIS_LINE_MIN_Y));
}

}  // namespace

float Block::oppBodyOr(float fallback) const {
  if (worldModel.isPlayerBodyDirSetCorrect(OPPONENT, blockOppNO_))
    return worldModel.getPlayerBodyDir(OPPONENT, blockOppNO_);
  return fallback;
}

bool Block::run(char oppNO, Command& command, AbsPosition strategicPos) {
  // Only a successful run may leave its mark on the command.
  const Command handedIn = command;
  strategicPos_ = strategicPos;
  bool result = false;
  if (configurationData.fieldRect.isWithin(getImportantPoint()))
    result = runBlockOpponent(oppNO, command) || runSeisBall(oppNO, command);
  if (result)
    endBlock();
  else
    command = handedIn;
  lastBlockType_ = blockType_;
  // Stored after a failed run too. An unknown direction replaces the older one with INFINIT, so
  // the corner rule and the direct placement can fall back on the previous call's direction, but
  // on nothing older.
  lastOppBody_ = oppBodyOr(static_cast<float>(INFINIT));
  return result;
}

bool Block::runBlockOpponent(char oppNO, Command& primaryCommand) {
  initializeInEvreyCycle(oppNO);
  bool update = isNecessaryUpdate(oppNO);
  const AbsPosition P = getImportantPoint();
  const Ray R = getBlockRay(myNumber());
  const bool isNotB = isNotBack(R);
  const bool ballWithOpp = currentBallWithOpponent();
  const AbsPosition next = myNext();
  const AbsPosition me = worldModel.getMyAbsPosition();

  // A wing defender beside a holder deep in our corner.
  if (isBlockOppNumber()) {
    const AbsPosition opp = worldModel.getObjectsAbsPosition(OPPONENT, blockOppNO_);
    if (opp.x <= BLOCK_CORNER_OPP_X && std::fabs(P.y) > BLOCK_CORNER_P_Y &&
        formations.getPlayerType(myNumber() - 1) == PT_DEFENDER_WING &&
        next.x >= P.x - BLOCK_CORNER_AHEAD_X &&
        std::fabs(next.y) - BLOCK_CORNER_WIDE_MARGIN < std::fabs(P.y) &&
        next.dist(P) >= BLOCK_CORNER_MIN_DIST && cornerOfField(blockOppNO_, primaryCommand, update)) {
      lastCommand_ = primaryCommand.action;
      return true;
    }
  }
  // Too close for a planned point while he has the ball; false makes run() go over to the direct
  // placement.
  if (next.dist(P) < BLOCK_CLOSE_DIST && ballWithOpp) return false;

  if (!ballWithOpp && worldModel.isPlayerTackled(OPPONENT, blockOppNO_, BLOCK_TACKLED_CYCLES)) {
    // His tackle freed the ball: go for it.
    blockPoint_ = situation.myInf.point;
    isBack1_ = false;
    update = true;
  } else {
    const bool bodyKnown = worldModel.isPlayerBodyDirSetCorrect(OPPONENT, blockOppNO_);
    if (bodyKnown && std::fabs(worldModel.getPlayerBodyDir(OPPONENT, blockOppNO_)) <= 90 &&
        me.dist(P) < BLOCK_BEHIND_DIST && ballWithOpp && !isNotB) {
      const Ray R2 = getBlockRay(myNumber());
      // Q lies on the line through P square to the block ray. For a ray at 180 degrees that line
      // is x = P.x, so next.x = -31 against P.x = -30 counts as the goal side and the close play
      // takes over.
      const AbsPosition Q = Line(R2).perpendicular(P).projectPoint(next);
      if (next.x <= Q.x) {
        isBack1_ = true;
        backState_ = 5;
        return runCloseSeisBall(primaryCommand);
      }
    }
    if (update) initialize(oppNO);
  }

  if (!isBlockOppNumber()) return false;
  // A kept point, or one with isBack1_ set, goes by the exact distance, and moveToPos is also told
  // whether the point is new or the last action was a turn. lastCommand_ is saved below for this
  // test in the next cycle.
  if (!isBack1_ && update)
    moveToPos(blockPoint_, BLOCK_MOVE_BACK_DIST, false, primaryCommand, FAST, BLOCK_RUN_DEGREES);
  else
    moveToPos(blockPoint_, BLOCK_MOVE_EXACT_DIST, false, primaryCommand,
              update || lastCommand_ == DID_TURN, FAST, BLOCK_RUN_DEGREES);
  lastCommand_ = primaryCommand.action;
  isOpponentCorner_ = false;
  return true;
}

// Three ways in order: straight to P when he runs along the goal line, a cut when we already face
// his run, else a point offset from his forecast position. Each false return comes before
// blockPoint_ and the command are changed, so runBlockOpponent can go on with its normal plan.
bool Block::cornerOfField(char oppNO, Command& command, bool /*update*/) {
  const float known = worldModel.isPlayerBodyDirSetCorrect(OPPONENT, oppNO)
                          ? worldModel.getPlayerBodyDir(OPPONENT, oppNO)
                          : lastOppBody_;
  // Without any body direction of his there is no run to cut.
  if (known == INFINIT) return false;
  const AbsPosition P = getImportantPoint();
  const AbsPosition next = myNext();
  const float myBody = worldModel.getMyBodyDir();
  const Ray myRay(next, myBody);
  float dir = known;
  const float dirOpp = known;

  if (P.x < BLOCK_CORNER_DEEP_X && std::fabs(dir) == 90) {
    blockPoint_ = P;
    moveToPos(blockPoint_, BLOCK_REACH_DIST, false, command, FAST, BLOCK_RUN_DEGREES);
    return true;
  }

  Ray oppRay(P, dir);
  int own = 0, opp = raisedByThird(INFINIT);
  AbsPosition X;
  if (oppRay.intersection(myRay, X)) {
    own = ownCyclesTo(X, BLOCK_REACH_DIST, true);
    opp = raisedByThird(
        worldModel.predictNrCyclesToPoint(OPPONENT, oppNO, X, BLOCK_REACH_DIST, true));
  }
  dir = dirNormalize(dir - BLOCK_CORNER_LEAN * signOf(P.y - next.y));
  const float d = std::fabs(dirNormalize(myBody - dir));

  // Facing his run: cut it where he turns inside.
  if ((d <= BLOCK_CORNER_ALIGNED ||
       (d <= BLOCK_CORNER_NEAR_ALIGNED && own <= opp + BLOCK_CORNER_RACE_SLACK)) &&
      next.dist(P) <= BLOCK_CORNER_NEAR_DIST) {
    const float cut = P.x < BLOCK_CORNER_STEEP_X ? BLOCK_CORNER_STEEP_DIR : BLOCK_CORNER_FLAT_DIR;
    // The sign turns a cut between 0 and 180 degrees towards the middle: with P.y = 20 the angle
    // is -cut and y falls along the ray, with P.y = -20 it is +cut and y rises.
    oppRay.setValues(P, signOf(P.y) * -cut);
    if (!myRay.intersection(oppRay, X)) return false;
    blockPoint_ = X;
    moveToPos(blockPoint_, BLOCK_CORNER_MOVE_DIST, false, command, FAST, BLOCK_RUN_DEGREES);
    isOpponentCorner_ = true;
    return true;
  }
  if (signOf(P.y) != signOf(next.y)) return false;

  // Where he will be when we get inside him, and a step off his run.
  const AbsPosition T(AbsCoordinates(static_cast<float>(P.x),
                                     static_cast<float>(P.y - BLOCK_CORNER_INSIDE_Y * signOf(P.y))));
  int c = worldModel.predictNrCyclesToPoint(SELF, 0, T, BLOCK_CORNER_MOVE_DIST, true);
  // Integer division takes off a third, rounded down: 7 cycles become 5, 2 stay 2.
  c = c - c / 3;
  float a;
  // In the two lower cases dirOpp is subtracted here and comes back in through dir at the final
  // point, so his body direction cancels out and a fixed field direction, shifted by the lean,
  // remains. Only the first case turns relative to his run.
  if (P.x > next.x + BLOCK_CORNER_AHEAD_OFFSET_X)
    a = signOf(P.y) * BLOCK_CORNER_AHEAD_DIR;
  else if (next.dist(strategicPos_) <= BLOCK_CORNER_HOME_DIST)
    a = dirNormalize(-signOf(P.y) * BLOCK_CORNER_HOME_DIR - dirOpp);
  else
    a = dirNormalize(-signOf(P.y) * BLOCK_CORNER_AWAY_DIR - dirOpp);
  // Serves as cycles of forecast and as distance from the forecast position: c = 5 looks 4 cycles
  // ahead and goes 4 further. The lower limit keeps both at 1 when c is 1.
  const int length = max(c - 1, 1);
  float oppBody = 0;
  const float power = (c == 1 && !ballWontKick(oppBody)) ? 0.0f : BLOCK_OPP_FULL_DASH;
  const AbsPosition O = worldModel.predictObjectsPosAfterNrCycles(OPPONENT, oppNO, length, power);
  const AbsPosition point = alongDirection(O, dirNormalize(dir + a), static_cast<float>(length));
  // Holding the earlier point keeps small changes in the forecast from moving the target each
  // cycle. It must stem from this rule, lie near the new point and still be BLOCK_CORNER_KEEP_Y
  // further inside than P.
  const bool keepOld = isOpponentCorner_ && point.dist(blockPoint_) <= BLOCK_CORNER_KEEP_DIST &&
                       std::fabs(blockPoint_.y) + BLOCK_CORNER_KEEP_Y <= std::fabs(P.y);
  if (!keepOld) blockPoint_ = point;
  moveToPos(blockPoint_, BLOCK_MOVE_BACK_DIST, false, command, FAST, BLOCK_RUN_DEGREES);
  isOpponentCorner_ = true;
  return true;
}

bool Block::runCloseSeisBall(Command& primaryCommand) {
  if (useTackle(primaryCommand)) return true;
  const float oppBody = oppBodyOr(worldModel.getObjectsAbsVelocity(BALL, 0).angle());
  const float body = worldModel.getMyBodyDir();
  const AbsPosition P = getImportantPoint();
  const AbsPosition me = worldModel.getMyAbsPosition();
  // Facing against him is as good as facing with him, because the dash may go backward: body 0 and
  // oppBody 180 fail the first test, but the second gives 0 and no turn is spent.
  if (std::fabs(dirNormalize(body - oppBody)) > BLOCK_ON_RAY_DEGREES &&
      std::fabs(dirNormalize(body + 180 - oppBody)) > BLOCK_ON_RAY_DEGREES) {
    const float turn =
        dirNormalize(oppBody - body + BLOCK_CLOSE_TURN_LEAN * signOf(me.y - P.y));
    actionHandle.createCommand(DID_TURN, getDirForTurn(turn, mySpeed(), false), primaryCommand);
  } else {
    // Along his line, forward or backward, without turning.
    const AbsPosition target = Line(Ray(myNext(), body)).projectPoint(P);
    moveToPos(target, BLOCK_CLOSE_DASH_BACK, true, primaryCommand, false, FAST, BLOCK_RUN_DEGREES);
  }
  return true;
}

bool Block::useTackle(Command& primaryCommand) {
  if (worldModel.getObjectsConfidence(BALL, 0) != 0 ||
      worldModel.storedBallDistance() >= TACKLE_MAX_BALL_DIST ||
      worldModel.getMyTackleExpires() != 0 || worldModel.tackleSuccess(SELF, 0) <= BLOCK_TACKLE_MIN_PROB)
    return false;
  const float body = worldModel.getMyBodyDir();
  // In the soccer server a negative tackle power drives the ball against the body direction. Our
  // goal is at negative x, so a body of 150 degrees with negative power sends the ball at -30, up
  // the field. Bodies within 90 degrees of straight ahead use positive power, unless state_
  // reverses it.
  int power = -BLOCK_TACKLE_POWER;
  if (body >= 0 && body <= 90)
    power = state_ == 4 ? -BLOCK_TACKLE_POWER : BLOCK_TACKLE_POWER;
  else if (body >= -90 && body < 0)
    power = state_ == 3 ? -BLOCK_TACKLE_POWER : BLOCK_TACKLE_POWER;
  actionHandle.createCommand(DID_TACKLE, static_cast<float>(power), primaryCommand);
  return true;
}

bool Block::runSeisBall(char oppNO, Command& primaryCommand) {
  if (worldModel.amIGoalie()) return runSeisBallGoalie(oppNO, primaryCommand);
  initParam(false);
  setOppNO(oppNO);
  // A number that names no opponent has no record to place against.
  if (!isBlockOppNumber()) return false;
  const AbsPosition B = seisBallPoint(getImportantPoint(), myNext());
  moveToPos(B, BLOCK_REACH_DIST, false, primaryCommand, FAST, BLOCK_RUN_DEGREES);
  return true;
}

// A ladder of cases where the first match wins, so moving one changes what the later ones get to
// see. Each position has an answer, because the last resort returns a point in all its branches.
AbsPosition Block::seisBallPoint(AbsPosition P, AbsPosition next) {
  const AbsPosition ball = worldModel.predictObjectsPosAfterNrCycles(BALL, 0, 1, 0);
  const AbsPosition oppNext = worldModel.predictObjectsPosAfterNrCycles(OPPONENT, blockOppNO_, 1, 0);
  const Ray R = getBlockRay(myNumber());
  const Ray myRay(next, worldModel.getMyBodyDir());
  const bool bodyOpp = worldModel.isPlayerBodyDirSetCorrect(OPPONENT, blockOppNO_);
  // An unknown body is taken as running with the ball, as the skill does
  // elsewhere.
  const float lastBody = lastOppBody_ == INFINIT
                             ? static_cast<float>(worldModel.getObjectsAbsVelocity(BALL, 0).angle())
                             : lastOppBody_;
  const float dir = oppBodyOr(lastBody);
  const Line oppLine{Ray(P, dir)};
  // For a body at 180 the line square to his run is x = P.x, so we are in front when next.x < P.x.
  // With a body within 90 degrees of straight ahead, front is true wherever we stand.
  const bool front = oppLine.perpendicular(P).projectPoint(next).x > next.x || std::fabs(dir) <= 90;
  float oppBody = 0;
  // oppBody goes through ballWontKick here and is read by the body-line and straight-back cases
  // further down, so this call has to stay ahead of them.
  const bool notKick = ballWontKick(oppBody);
  const bool ballBetween = isBetweenInY(P, next, ball);
  const DegreeNoise onRayAngle(BLOCK_SEIS_DEGREES);
  AbsPosition X;

  // At P with a ball he runs onto: the ball.
  if (next.dist(P) < BLOCK_SEIS_AT_P && notKick) return ball;
  // In front of him.
  if (front && (std::fabs(R.angle) <= 90 ||
                (next.dist(P) < BLOCK_SEIS_NEAR_P &&
                 (ball.y >= BLOCK_SEIS_BALL_WIDE_Y || ball.x >= BLOCK_SEIS_BALL_FAR_X)))) {
    if (notKick && ballBetween) return ball;
    if (Ray(P, dir).intersection(myRay, X) &&
        ownCyclesTo(X, BLOCK_REACH_DIST, true) < BLOCK_SEIS_CLOSE_CYCLES &&
        oppNext.dist(X) <= configurationData.ServerParam::kickableArea)
      return X;
    return oppNext;
  }
  // On his body line.
  if (bodyOpp && Ray(P, oppBody).onRay(next, onRayAngle)) {
    if (std::fabs(P.y) >= BLOCK_WING_GOAL_Y || P.x >= BLOCK_DEEP_X) return oppNext;
    // One cycle late is still accepted: with 4 cycles for him, 5 for us pass and 6 do not. A lost
    // race leaves the decision to the later cases.
    if (R.intersection(myRay, X) && oppCyclesTo(X) + 1 >= ownCyclesTo(X, BLOCK_REACH_DIST, true))
      return X;
  }
  // On the block ray.
  if (R.onRay(next, onRayAngle)) return oppNext;
  // At P by the corner of our goal area.
  if (next.dist(P) < BLOCK_SEIS_AT_P && P.x <= BLOCK_SEIS_MOUTH_X &&
      std::fabs(P.y) > BLOCK_SEIS_MOUTH_Y)
    return (notKick && ballBetween) ? ball : oppNext;
  // Inside him deep in our half: cut across.
  if (P.x <= BLOCK_DEEP_X && P.x < next.x && std::fabs(next.y) < std::fabs(P.y) &&
      std::fabs(next.y - P.y) > BLOCK_SEIS_SIDE_GAP_Y && std::fabs(P.y) > BLOCK_SEIS_SIDE_Y &&
      R.intersection(Ray(next, 180.0f), X)) {
    const int own = ownCyclesTo(X, BLOCK_REACH_DIST, true);
    const int opp = oppCyclesTo(X);
    AbsPosition Y;
    // This crossing comes before the raced point X: Y, or P once we are almost at Y and P is deep
    // enough, is returned without comparing cycles. X counts only when our body line misses the
    // cut.
    if (Ray(P, -signOf(P.y) * BLOCK_SEIS_CUT_DIR).intersection(myRay, Y))
      return (next.dist(Y) <= BLOCK_SEIS_CUT_REACHED && P.x <= BLOCK_SEIS_GOAL_X) ? P : Y;
    if (opp >= own) return X;
  }
  // The raced candidates, then the plan's own search.
  AbsPosition B;
  if (seisBallCandidate(P, next, R, B)) return B;
  if (getCorrectBlockPoint(R, B)) return B;
  // Behind him, straight back.
  if (Ray(P, bodyOpp ? oppBody : R.angle).intersection(Ray(next, 180.0f), X) &&
      oppCyclesTo(X) >= ownCyclesTo(X, BLOCK_REACH_DIST, true))
    return X;
  return seisBallLastResort(P, next, R, front);
}

// Races up to three points: where his run crosses our body line, and our projections onto his run
// and onto the block ray. The first two need a correct body direction of his. B is written only on
// success.
bool Block::seisBallCandidate(AbsPosition P, AbsPosition next, const Ray& R, AbsPosition& B) {
  enum { MD = 0, OD, BR, COUNT };
  BlockCandidate k[COUNT];
  bool tried[COUNT] = {false, false, false};
  const Ray myRay(next, worldModel.getMyBodyDir());
  if (worldModel.isPlayerBodyDirSetCorrect(OPPONENT, blockOppNO_)) {
    const Ray oppRay(P, worldModel.getPlayerBodyDir(OPPONENT, blockOppNO_));
    tried[MD] = oppRay.intersection(myRay, k[MD].point);
    k[OD].point = Line(oppRay).projectPoint(next);
    // A projection onto the full line can land behind P, where he is not heading; inRightDir keeps
    // such points out of the race.
    tried[OD] = oppRay.inRightDir(k[OD].point, 0);
  }
  k[BR].point = Line(R).projectPoint(next);
  tried[BR] = R.inRightDir(k[BR].point, 0);
  bool valid[COUNT];
  for (int i = 0; i < COUNT; i++) {
    if (tried[i]) {
      k[i].own = ownCyclesTo(k[i].point, BLOCK_REACH_DIST, true);
      k[i].opp = oppCyclesTo(k[i].point);
    }
    // Valid means we arrive no later than he does, by less than BLOCK_RACE_SPAN cycles: own 4 and
    // opp 6 pass for a span of 3. Untried points are ruled out first, as their cycles were not
    // computed.
    valid[i] = tried[i] && k[i].opp >= k[i].own && std::abs(k[i].opp - k[i].own) < BLOCK_RACE_SPAN;
  }
  int best = -1, bestOpp = INFINIT;
  for (int i : {MD, BR, OD})
    if (valid[i] && k[i].opp < bestOpp) {
      best = i;
      bestOpp = k[i].opp;
    }
  // With no valid point, this looser test can only let through opp = own - 1, such as 4 against 5.
  // Here the first in the list wins, not the earliest cut.
  if (best < 0)
    for (int i : {MD, OD, BR})
      if (tried[i] && k[i].own != INFINIT && k[i].opp + 1 >= k[i].own &&
          std::abs(k[i].opp - k[i].own) < BLOCK_RACE_SPAN) {
        best = i;
        break;
      }
  if (best < 0) return false;
  B = k[best].point;
  return true;
}

AbsPosition Block::seisBallLastResort(AbsPosition P, AbsPosition next, const Ray& R, bool front) {
  const AbsPosition opp = worldModel.getObjectsAbsPosition(OPPONENT, blockOppNO_);
  const AbsPosition centre;
  // P on the centre spot gives no direction towards it, so no meeting point.
  AbsPosition B;
  const bool meets = P.dist(centre) > 0 && Ray(next, 180.0f).intersection(Ray(P, centre - P), B);
  const bool ahead = opp.x > BLOCK_SEIS_OPP_FAR_X && std::fabs(R.angle) > 90;
  if (ahead) return meets ? B : besideGoal(P);
  const bool deep = !front && opp.x < BLOCK_SEIS_OPP_FAR_X;
  // Both branches fall back to our goal line. If we are wider than he is, the y comes from P; if
  // he is wider, we keep our own y and go straight back.
  if (deep && std::fabs(opp.y) > BLOCK_SEIS_OPP_WIDE_Y && std::fabs(opp.y) < std::fabs(next.y))
    return besideGoal(P);
  if (deep && std::fabs(opp.y) > std::fabs(next.y))
    return AbsCoordinates(BLOCK_SEIS_LINE_X, static_cast<float>(next.y));
  const AbsPosition fast =
      worldModel.predictObjectsPosAfterNrCycles(OPPONENT, blockOppNO_, 1, BLOCK_OPP_FULL_DASH);
  // The distance is measured from us: his full-dash position is the target unless it is already
  // close to us, and then P is.
  return fast.dist(next) > BLOCK_SEIS_OPP_MOVED ? fast : P;
}

bool Block::runSeisBallGoalie(char oppNO, Command& primaryCommand) {
  initParam(false);
  setOppNO(oppNO);
  if (!isBlockOppNumber()) return false;
  const AbsPosition P = getImportantPoint();
  const AbsPosition next = myNext();
  const float myBody = worldModel.getMyBodyDir();
  AbsPosition B;
  bool found = false;
  // A point found outside the field counts as not found.
  auto searched = [&](const Ray& ray) {
    return getBlockPoint(ray, B, true) && configurationData.fieldRect.isWithin(B);
  };
  if (P.x + BLOCK_GOALIE_AHEAD_X > next.x) {
    const Ray R = getBlockRay(myNumber());
    float oppBody = 0;
    found = ballWontKick(oppBody) && next.dist(P) < BLOCK_GOALIE_SEIS_NEAR &&
            std::fabs(myBody - oppBody) < BLOCK_GOALIE_ALIGNED &&
            R.intersection(Ray(next, myBody), B);
    if (!found) found = searched(R);
  }
  if (!found) found = searched(getBlockRay(myNumber()));
  if (!found) return false;
  blockPoint_ = B;
  moveToPos(blockPoint_, BLOCK_MOVE_EXACT_DIST, false, primaryCommand, FAST, 0);
  return true;
}

bool Block::runNearOpponent(char oppNO, AbsPosition blockPoint, Command& command) {
  // A number that names no opponent has no body to run along.
  if (!isUniformNumber(oppNO)) return false;
  const AbsPosition P = getImportantPoint();
  const AbsPosition next = myNext();
  const AbsPosition nearPost(AbsCoordinates(configurationData.ourGoalPoint.x,
                                            BLOCK_NEAR_POST_Y * signOf(P.y)));
  const float dir = worldModel.isPlayerBodyDirSetCorrect(OPPONENT, oppNO)
                        ? worldModel.getPlayerBodyDir(OPPONENT, oppNO)
                        : static_cast<float>((nearPost - P).angle());
  AbsPosition X;
  // The crossing serves as a test only: our path parallel to his run must meet a ray from P
  // towards our side, or the command stays untouched.
  if (!Ray(P, static_cast<float>(signOf(next.y - P.y) * BLOCK_NEAR_SIDE_DIR))
           .intersection(Ray(next, dir), X))
    return false;
  const float body = worldModel.getMyBodyDir();
  // Turn until parallel to his run, dash from then on.
  if (std::fabs(dirNormalize(body - dir)) > BLOCK_NEAR_ALIGNED)
    actionHandle.createCommand(DID_TURN, getDirForTurn(dir - body, mySpeed(), false), command);
  else
    dashToPoint(blockPoint, command, FAST);
  return true;
}
