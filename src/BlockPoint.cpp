// Where a field player stands on or near the block ray: shortcuts first,
// then up to four candidate points raced against the blocked opponent.
#include <cmath>

#include "Block.h"
#include "ConfigurationData.h"
#include "Situation.h"
#include "SkillsUtility.h"
#include "Utility.h"
#include "WorldModel.h"

namespace {

AbsPosition alongDirection(AbsPosition from, float dir, float dist) {
  return AbsPosition(from + RelCoordinates(dist, dir).polarToCartesian());
}

}  // namespace

// The field player's search leaves blockType1 as it came in, so getBlockPoint() stores BT1_EMPTY
// for him.
bool Block::getCorrectBlockPoint(Ray blockRay, AbsPosition& blockPoint, BlockType1& blockType1) {
  if (worldModel.amIGoalie()) return getCorrectBlockPointGoalie(blockRay, blockPoint, blockType1);
  return getCorrectBlockPointForAll(blockRay, blockPoint);
}

bool Block::getCorrectBlockPoint(Ray blockRay, AbsPosition& blockPoint) {
  BlockType1 unused = BT1_EMPTY;
  return getCorrectBlockPoint(blockRay, blockPoint, unused);
}

void Block::comput(AbsPosition P, Ray blockRay, float& a, float& b, bool amIGolaie) {
  if (amIGolaie)
    computForGoalie(P, blockRay, a, b);
  else
    computForAll(P, blockRay, a, b);
}

// Gives the run that meets the ray at a point equally far from the player and from P. a is the
// angle at P between the ray and the way back to the player; turning by the same a from the
// direction to P makes the triangle isosceles. Example: ang = 170 and m = 20 give a = 180 - 150 =
// 30 and b = 50. The four cases do this for either sign of ang and m. b can leave the range of a
// direction, so the caller normalizes it.
void Block::computForAll(AbsPosition P, Ray blockRay, float& a, float& b) {
  const float ang = blockRay.angle;
  const float m = (P - worldModel.getMyAbsPosition()).angle();
  if (ang < 0 && m <= 0) {
    a = ang - m + 180;
    b = m - a;
  } else if (ang < 0) {
    a = m - ang - 180;
    b = m + a;
  } else if (m < 0) {
    a = ang - m - 180;
    b = m - a;
  } else {
    a = 180 - (ang - m);
    b = m + a;
  }
}

bool Block::ballWontKick(float& oppBody) {
  const AbsVelocity ballVel = worldModel.getObjectsAbsVelocity(BALL, 0);
  const bool known = worldModel.isPlayerBodyDirSetCorrect(OPPONENT, blockOppNO_);
  // With his body direction unknown the ball's own direction stands in, and the 90 degree test
  // below then passes by itself.
  oppBody = known ? worldModel.getPlayerBodyDir(OPPONENT, blockOppNO_) : ballVel.angle();
  if (ballVel.getMagnitude() < BLOCK_BALL_MIN_SPEED ||
      std::fabs(dirNormalize(oppBody - ballVel.angle())) > 90)
    return false;
  const Ray run(getImportantPoint(), oppBody);
  // The circle holds the places from which he could kick the ball after its next cycle. If his
  // running line misses it, he cannot simply run on.
  const Circle reach(worldModel.predictObjectsPosAfterNrCycles(BALL, 0, 1, 0),
                     configurationData.ServerParam::kickableArea);
  AbsCoordinates first(0, 0), second(0, 0);
  const int meets = run.circleIntersect(reach, first, second);
  if (meets == 0) return false;
  const AbsPosition opp = worldModel.getObjectsAbsPosition(OPPONENT, blockOppNO_);
  const AbsVelocity oppVel = worldModel.getObjectsAbsVelocity(OPPONENT, blockOppNO_);
  const Stamina fresh(OTHER_PLAYER_STAMINA, 1, 1);
  auto powerTo = [&](AbsCoordinates target) {
    return getPowerForDash(opp, oppVel, AbsPosition(target), oppBody, fresh, false);
  };
  const float maxPower = configurationData.maxPower;
  float power = powerTo(meets == 2 ? second : first);
  // When second is out of reach for one dash, first decides. If that needs less than full power, a
  // full dash carries him beyond first and short of second, so full power is used: with a maximum
  // of 100, needs of 130 and 60 give 100. If first needs more than the maximum too, the final test
  // refuses it.
  if (meets == 2 && power > maxPower) {
    power = powerTo(first);
    if (power < maxPower) power = maxPower;
  }
  return std::fabs(power) <= maxPower && power >= BLOCK_RUN_ONTO_MIN_POWER;
}

// The perpendicular through P splits the field in two, and Q is the player's foot on it. In zones
// 1 and 2 he must not be ahead of Q in x; in zones 3 and 4 he must be at Q's height or on the
// lower y side for P.y >= 0, the higher y side for P.y < 0.
bool Block::isOnZoneSide(AbsPosition P, Ray blockRay) {
  const AbsPosition me = worldModel.getMyAbsPosition();
  const Line checkLine = Line(blockRay).perpendicular(P);
  const AbsPosition Q = checkLine.projectPoint(me);
  const char zone = findBlockState(false);
  const bool s12 = me.x <= Q.x && (zone == 1 || zone == 2);
  const bool s3 = zone == 3 && P.y >= 0 && me.y <= Q.y;
  const bool s4 = zone == 4 && P.y < 0 && me.y >= Q.y;
  return s12 || s3 || s4;
}

// Steps 2 to 5 return at once when they hold, before the fuller race of steps 7 to 10. blockPoint
// can be overwritten even when the result is false, so a caller that needs its old point passes a
// copy, as isNotBack() does. Step 2 also sets useOppBody_ in trial searches, and no step here
// clears it.
bool Block::getCorrectBlockPointForAll(Ray blockRay, AbsPosition& blockPoint) {
  const ConfigurationData& c = configurationData;
  const AbsPosition ballNow = worldModel.ballPosition();
  const AbsPosition ball = worldModel.predictObjectsPosAfterNrCycles(BALL, 0, 1, 0);
  const AbsPosition me = worldModel.getMyAbsPosition();
  const AbsPosition next = worldModel.predictObjectsPosAfterNrCycles(SELF, 0, 1, 0);
  const AbsPosition opp = worldModel.getObjectsAbsPosition(OPPONENT, blockOppNO_);
  const AbsPosition oppNext = worldModel.predictObjectsPosAfterNrCycles(OPPONENT, blockOppNO_, 1, 0);
  const float ang = blockRay.angle;
  const float myBody = worldModel.getMyBodyDir();
  const bool bodyKnown = worldModel.isPlayerBodyDirSetCorrect(OPPONENT, blockOppNO_);
  const InterceptionInfo& inf = blockOppInf();
  const Ray myRay(next, myBody);

  // 1. A ball he runs onto close to us is the point itself.
  AbsPosition P = getImportantPoint();
  float oppBody = 0;
  const bool notKick = ballWontKick(oppBody);
  // From here on P may be the ball's next position instead of the important point; blockRay keeps
  // its origin.
  if (next.dist(ball) < BLOCK_BALL_NEAR_DIST && notKick) P = ball;
  // True when the ray points towards our side or the player is not ahead of P. Steps 7 to 9 use it
  // to refuse points on a ray leading upfield for a player who is already ahead.
  const bool forward = std::fabs(ang) > 90 || next.x <= P.x;

  // 2. His body line, while the ball stayed with him.
  if (ballWithOpponent_ && bodyKnown && std::fabs(ang) > 90) {
    const Ray oppRay(opp, worldModel.getPlayerBodyDir(OPPONENT, blockOppNO_));
    AbsPosition X;
    if (isStandingOnRay(oppRay, next)) {
      // Already in his way: the target is his place one cycle on, so the player closes in along
      // the line.
      blockPoint = oppNext;
      useOppBody_ = true;
      return true;
    } else if (oppRay.onRay(next, DegreeNoise(BLOCK_ON_RAY_DEGREES))) {
      if (reachesRayAlongBody(oppRay, next, blockPoint)) {
        useOppBody_ = true;
        return true;
      }
    } else if (std::fabs(opp.y) > BLOCK_SIDE_OPP_Y && opp.x > BLOCK_SIDE_OPP_X &&
               oppRay.intersection(myRay, X) && c.ourFieldRect.isWithin(X)) {
      const int own = ownCyclesTo(X, BLOCK_REACH_DIST, false);
      const int oppCycles = oppCyclesTo(X);
      const float gap = opp.dist(next);
      // At close range the race must be at least tied; farther off two cycles behind are still
      // accepted. Own 7 against his 5 is refused near him and taken at a distance.
      if ((oppCycles >= own && gap < BLOCK_CLOSE_DIST) ||
          (oppCycles + 2 >= own && gap > BLOCK_CLOSE_DIST)) {
        blockPoint = X;
        return true;
      }
    }
  }

  // 3. Already on the ray.
  if (blockRay.onRay(next, DegreeNoise(BLOCK_ON_RAY_DEGREES))) {
    if (isStandingOnRay(blockRay, next)) {
      blockPoint = P;
      return true;
    } else if (reachesRayAlongBody(blockRay, next, blockPoint)) {
      return true;
    }
  }

  // 4. Cut the ball's path before the opponents get it.
  if (blockType_ == GIVER_OWNER) {
    const Ray ballRay(ballNow, worldModel.getObjectsAbsVelocity(BALL, 0));
    const InterceptionInfo& likelyInf = situation.oppInf(situation.mostProbOpponentToBall);
    AbsPosition X;
    // The point must lie on the player's present course, be reached no later than the likeliest
    // opponent gets the ball, and come before his interception point on the ball's path. Otherwise
    // the ball would be gone or already his.
    if (ballRay.intersection(myRay, X) && c.fieldRect.isWithin(X) &&
        ownCyclesTo(X, BLOCK_REACH_DIST, true) <= likelyInf.cycles &&
        X.dist(ballNow) < likelyInf.point.dist(ballNow)) {
      blockPoint = X;
      return true;
    }
  }

  // 5. Level with P in front of our goal: step onto the ray.
  if (P.x <= BLOCK_GOAL_MOUTH_X && std::fabs(next.x - P.x) < BLOCK_LEVEL_X &&
      std::fabs(next.y) < std::fabs(P.y) && std::fabs(next.y - P.y) >= BLOCK_SHORTCUT_MIN_Y) {
    // The distance along the ray grows with the sideways gap, which leaves a player farther off
    // more room to arrive in front of P.
    blockPoint = alongDirection(P, ang, std::fabs(next.y - P.y) / BLOCK_SHORTCUT_SHARE);
    return true;
  }

  // 6.
  float a = 0, b = 0;
  comput(P, blockRay, a, b, worldModel.amIGoalie());

  // The race with the receiver term and the third rule.
  auto race = [&](BlockCandidate& k) {
    k.own = ownCyclesTo(k.point, BLOCK_REACH_DIST, true);
    int cycles = worldModel.predictNrCyclesToPoint(OPPONENT, blockOppNO_, k.point,
                                                   BLOCK_REACH_DIST, true);
    if (blockType_ == GIVER_OWNER) cycles += inf.cycles;
    k.opp = raisedByThird(cycles);
  };

  // 7. Square to the side, or straight along x.
  BlockCandidate point90;
  bool out90 = false;
  Ray ray90(next, P.y < me.y ? -90.0f : 90.0f);
  AbsPosition X;
  if (blockRay.intersection(ray90, X) && c.ourFieldRect.isWithin(X)) {
    point90.point = X;
    // Close to P the sideways point is found but not raced, so out90 stays false and the steps
    // below decide. The run along x is not tried then either, as it belongs to the case where no
    // sideways point was found.
    if (me.dist(P) >= BLOCK_CLOSE_DIST) {
      race(point90);
      // Besides winning, the point must be clear of his next position. The upper limit on the lead
      // drops points that he would reach far later than we do.
      out90 = point90.opp >= point90.own && oppNext.dist(X) > BLOCK_OPP_CLEAR_DIST &&
              point90.opp - point90.own < BLOCK_RACE_SPAN;
    }
  } else {
    ray90.setValues(next, me.x < P.x ? 0.0f : 180.0f);
    if (blockRay.intersection(ray90, X) && c.ourFieldRect.isWithin(X) && forward) {
      point90.point = X;
      race(point90);
      out90 = point90.opp >= point90.own && oppNext.dist(X) > BLOCK_OPP_CLEAR_DIST;
    }
  }

  // 8. Along the own body.
  BlockCandidate pointM;
  bool outM = false;
  if (Ray(me, myBody).intersection(blockRay, X) && c.ourFieldRect.isWithin(X) && forward) {
    pointM.point = X;
    race(pointM);
    outM = pointM.opp >= pointM.own;
  }

  // 9. Straight onto the ray from the right side of P.
  BlockCandidate pointP;
  bool outP = false;
  bool out1 = false;
  if (isOnZoneSide(P, blockRay)) {
    pointP.point = Line(blockRay).projectPoint(me);
    out1 = c.fieldRect.isWithin(pointP.point) && blockRay.inRightDir(pointP.point, 0) && forward;
    if (out1) {
      pointP.own = ownCyclesTo(pointP.point, BLOCK_REACH_DIST, true);
      pointP.opp = raisedByThird(inf.cycles + oppCyclesFrom(pointP.point, pointP.point));
    }
    const int own = pointP.own, oppCycles = pointP.opp;
    // In front of our goal a race lost by one cycle is still taken: own 6 against his 5 passes
    // when deep holds.
    const bool deep = c.ourPenaltyArea.isWithin(P) && std::fabs(P.y) < BLOCK_GOAL_FRONT_Y &&
                      next.x <= P.x && next.dist(P) < BLOCK_CLOSE_DIST;
    outP = (deep && out1 && oppCycles + 1 >= own) || (out1 && oppCycles >= own) ||
           (std::fabs(ang) == 90 && oppCycles + BLOCK_SIDE_RACE_SLACK >= own &&
            std::abs(oppCycles - own) < BLOCK_RACE_SPAN);
  }

  // 10. Along the angle rule's direction.
  BlockCandidate blockPos1;
  bool outT = false;
  // The angle was worked out from the present position, while the run starts from the position one
  // cycle on.
  const Ray ruleRay(next, dirNormalize(b));
  if (ruleRay.intersection(blockRay, blockPoint) &&
      (std::fabs(ang) > 90 || next.x >= P.x || P.x <= BLOCK_RULE_RAY_X)) {
    blockPos1.point = blockPoint;
    // out1 now speaks of this point instead of step 9's foot. If the rule's ray gives no point,
    // the old value remains, but blockPos1 then has its extremes and chooseBlockFallback() cannot
    // pick it.
    out1 = c.fieldRect.isWithin(blockPos1.point);
    if (out1) {
      blockPos1.own = ownCyclesTo(blockPos1.point, BLOCK_REACH_DIST, true);
      // The receiver's cycles are added to the finished count and get no third, unlike in race().
      blockPos1.opp = oppCyclesTo(blockPos1.point) + inf.cycles;
    }
    outT = out1 && blockPos1.opp >= blockPos1.own;
  }

  // 11. The choice, then 12. the fall-backs.
  BlockCandidate candidates[BC_COUNT];
  candidates[BC_POINT_90] = point90;
  candidates[BC_POINT_M] = pointM;
  candidates[BC_POINT_P] = pointP;
  candidates[BC_BLOCK_POS_1] = blockPos1;
  const bool set[BC_COUNT] = {out90, outM, outP, outT};
  const int best = chooseBlockCandidate(candidates, set, P);
  if (best >= 0) {
    blockPoint = candidates[best].point;
    return true;
  }
  return chooseBlockFallback(pointM, outM, blockPos1, outT, out1, ang, blockPoint);
}

int chooseBlockCandidate(const BlockCandidate candidates[BC_COUNT], const bool set[BC_COUNT],
                         AbsPosition P) {
  int best = -1;
  if (P.x <= BLOCK_DEEP_X && P.y < BLOCK_CHOICE_BY_DIST_Y) {
    for (int i = 0; i < BC_COUNT; i++)
      if (set[i] && (best < 0 || candidates[i].point.dist(P) < candidates[best].point.dist(P)))
        best = i;
    return best;
  }
  int bestOpp = INFINIT;
  for (int i = 0; i < BC_COUNT; i++) {
    const int o = candidates[i].opp;
    // The strict comparison keeps the earlier candidate on a tie: counts of 12, 9 and 9 for the
    // first, second and fourth choose the second. A count of INFINIT raised by its third exceeds
    // the start value, so a set candidate can still lose here and leave the choice to
    // chooseBlockFallback().
    if (set[i] && (i == 0 ? o <= bestOpp : o < bestOpp)) {
      best = i;
      bestOpp = o;
    }
  }
  return best;
}

bool chooseBlockFallback(const BlockCandidate& pointM, bool outM, const BlockCandidate& blockPos1,
                         bool outT, bool out1, float rayAngle, AbsPosition& blockPoint) {
  const int m2 = BLOCK_FALLBACK_MARGIN;
  if (outT && outM && pointM.own <= blockPos1.own) {
    blockPoint = pointM.point;
    return true;
  }
  // The body-line point needs no turn first, so it also wins when the angle rule's point is at
  // most m2 cycles earlier for us and for him.
  if (outM && (!out1 || blockPos1.opp < blockPos1.own ||
               (blockPos1.own >= pointM.own - m2 && blockPos1.opp >= pointM.opp - m2))) {
    blockPoint = pointM.point;
    return true;
  }
  if (outT) {
    if (blockPos1.opp < BLOCK_NEAR_OPP_CYCLES)
      blockPoint = blockPos1.point;
    else
      blockPoint = alongDirection(blockPos1.point, dirNormalize(rayAngle - 180),
                                  static_cast<float>((blockPos1.own - blockPos1.opp + 2) / 2));
    return true;
  }
  // A short run is worth trying even when it is lost by one cycle: with a limit above 3, own 3
  // against his 2 still passes.
  if (out1 && blockPos1.own < BLOCK_NEAR_OWN_CYCLES && blockPos1.opp + 1 >= blockPos1.own) {
    blockPoint = blockPos1.point;
    return true;
  }
  return false;
}
