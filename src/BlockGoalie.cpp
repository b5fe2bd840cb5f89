// The goalkeeper's block point, and the plan's block point or the point the
// player must get back to when no block point exists.
#include <cmath>

#include "Block.h"
#include "ConfigurationData.h"
#include "Formations.h"
#include "Situation.h"
#include "Utility.h"
#include "WorldModel.h"

// Yields in b the direction to run and in a half the angle between the direction to P and the one
// to defensivePositionForGoalie_. With both on the same side of zero, the larger one less |a| is
// their bisector: m = 170 and n = 150 give a = 10, c = 170 and b = 160. With m = -20 and n = 30
// the count starts from n: a = -25 and b = 30 - 25 = 5.
void Block::computForGoalie(AbsPosition P, Ray /*blockRay*/, float& a, float& b) {
  const AbsPosition me = worldModel.getMyAbsPosition();
  const float m = (P - me).angle();
  const float n = (defensivePositionForGoalie_ - me).angle();
  a = dirNormalize(m - n) / 2;
  const float c = (sign(m) == sign(n)) ? sign(m) * max(std::fabs(m), std::fabs(n)) : n;
  b = c - sign(c) * std::fabs(a);
}

// Returns at the first case that holds, so the order of the steps is also the order of preference.
// On false blockPoint may hold a rejected candidate, because steps 4 and 5 write it before their
// races; getBlockPoint() then replaces it with the defensive position.
bool Block::getCorrectBlockPointGoalie(Ray blockRay, AbsPosition& blockPoint,
                                       BlockType1& blockType1) {
  const ConfigurationData& c = configurationData;
  const AbsPosition P = getImportantPoint();
  const AbsPosition me = worldModel.getMyAbsPosition();
  const AbsPosition next = worldModel.predictObjectsPosAfterNrCycles(SELF, 0, 1, 0);
  const AbsPosition opp = worldModel.getObjectsAbsPosition(OPPONENT, blockOppNO_);
  const InterceptionInfo& inf = blockOppInf();
  // A plan of one of the first two kinds keeps its kind when the keeper carries on along his own
  // body; BT1_GO_FORWARD and BT1_EMPTY both come out as BT1_GO_FORWARD.
  const BlockType1 kept = (blockType1_ == BT1_GO_TO_IMPORTANT_POINT ||
                           blockType1_ == BT1_TO_DEFENSIVE_POINT)
                              ? blockType1_
                              : BT1_GO_FORWARD;
  const DegreeNoise onRayAngle(BLOCK_ON_RAY_DEGREES);

  // 1.
  const bool isOnBlockRay =
      (std::fabs(opp.y) <= BLOCK_GOALIE_OPP_CENTRE_Y && blockRay.onRay(me, onRayAngle)) ||
      blockRay.onRay(next, DistanceNoise(BLOCK_GOALIE_RAY_DIST));

  // 2. and 3. Standing on his body line or on the block ray, or reaching it
  // along the own body.
  auto standOrReach = [&](const Ray& ray, AbsPosition standPoint) {
    if (isStandingOnRay(ray, next)) {
      blockPoint = standPoint;
      blockType1 = BT1_GO_TO_IMPORTANT_POINT;
      return true;
    }
    // Being within the angle is not enough, since the same angle spans more width farther out. The
    // keeper must also meet the ray along his body line in time, and that meeting point becomes
    // the block point.
    if (ray.onRay(next, onRayAngle) && reachesRayAlongBody(ray, next, blockPoint)) {
      blockType1 = kept;
      return true;
    }
    return false;
  };
  if (opp.dist(next) < BLOCK_CLOSE_DIST && ballWithOpponent_ &&
      worldModel.isPlayerBodyDirSetCorrect(OPPONENT, blockOppNO_) &&
      standOrReach(Ray(opp, worldModel.getPlayerBodyDir(OPPONENT, blockOppNO_)), opp))
    return true;
  if (isOnBlockRay && standOrReach(blockRay, P)) return true;

  // 4. The angle rule's point against the body line's point.
  auto ownTo = [&](AbsPosition point) { return ownCyclesTo(point, BLOCK_REACH_DIST, true); };
  // The third is added to his run from the interception point but not to the cycles until he has
  // the ball: a run of 6 with inf.cycles 3 counts 6 + 2 + 3 = 11.
  auto oppTo = [&](AbsPosition point) {
    return raisedByThird(oppCyclesFrom(inf.point, point)) + inf.cycles;
  };
  float a = 0, b = 0;
  comput(P, blockRay, a, b, true);
  const Ray myRay(me, dirNormalize(b));
  if (myRay.intersection(blockRay, blockPoint)) {
    const AbsPosition blockPos1 = blockPoint;
    // out1 and out2 are true for a point inside the field. The body line's point is considered
    // just when the angle rule's ray has met the block ray.
    const bool out1 = c.fieldRect.isWithin(blockPos1);
    AbsPosition blockPos2;
    const bool out2 = !isBack1_ &&
                      Ray(next, worldModel.getMyBodyDir()).intersection(blockRay, blockPos2) &&
                      c.fieldRect.isWithin(blockPos2);
    const int own1 = out1 ? ownTo(blockPos1) : INFINIT, opp1 = out1 ? oppTo(blockPos1) : -INFINIT;
    const int own2 = out2 ? ownTo(blockPos2) : INFINIT, opp2 = out2 ? oppTo(blockPos2) : -INFINIT;
    const int m2 = BLOCK_FALLBACK_MARGIN;
    // The body line's point needs no turn first, so it is preferred even to a won angle rule's
    // point, unless that one is reached by us or by him more than m2 cycles earlier.
    if (out2 && opp2 >= own2 &&
        (!out1 || opp1 < own1 || (own1 >= own2 - m2 && opp1 >= opp2 - m2))) {
      blockPoint = blockPos2;
      blockType1 = kept;
      return true;
    }
    // blockPoint still holds blockPos1 here, as the other candidate was written to its own
    // variable.
    if (out1 && opp1 >= own1) {
      blockType1 = BT1_GO_TO_IMPORTANT_POINT;
      return true;
    }
  }

  // 5. Straight onto the ray from the right side of P.
  if (isOnZoneSide(P, blockRay)) {
    blockPoint = Line(blockRay).projectPoint(me);
    if (c.fieldRect.isWithin(blockPoint)) {
      int oppCycles = oppCyclesFrom(inf.point, blockPoint) + inf.cycles;
      // With the ball at his feet the third covers the whole sum: 3 + 6 counts 12, otherwise 9.
      // The race below must be won outright, while step 4 also accepts a tie.
      if (ballWithOpponent_) oppCycles = raisedByThird(oppCycles);
      if (ownTo(blockPoint) < oppCycles) {
        blockType1 = BT1_TO_DEFENSIVE_POINT;
        return true;
      }
    }
  }
  return false;
}

// With actual true the outcome is stored as the plan's state; with false, as in
// isWorstCondition(), isBack1_, backState_ and blockType1_ stay as they were.
bool Block::getBlockPoint(Ray blockRay, AbsPosition& blockPoint, bool actual) {
  const ConfigurationData& c = configurationData;
  char backState = -1;
  BlockType1 type = BT1_EMPTY;

  // 1. A block point on the ray.
  if (getCorrectBlockPoint(blockRay, blockPoint, type)) {
    if (actual) {
      isBack1_ = false;
      backState_ = 0;
      blockType1_ = type;
    }
    return true;
  }

  // 2. The goalkeeper falls back to his defensive position.
  if (worldModel.amIGoalie()) {
    blockPoint = defensivePositionForGoalie_;
    // The member is moved in a trial call too, so the second trial run in isWorstCondition() then
    // heads for the defensive position.
    blockPoint_ = defensivePositionForGoalie_;
    if (actual) blockType1_ = BT1_TO_DEFENSIVE_POINT;
    return false;
  }

  const AbsPosition P = getImportantPoint();
  const AbsPosition me = worldModel.getMyAbsPosition();
  const AbsPosition next = worldModel.predictObjectsPosAfterNrCycles(SELF, 0, 1, 0);
  bool result = false;

  if (P.x < BLOCK_DEEP_X && std::fabs(P.y) <= BLOCK_MOUTH_Y) {
    // 3. The goal mouth: the point farthest from our goalkeeper.
    const float keeperY = static_cast<float>(worldModel.getObjectsAbsPosition(TEAMMATE, 1).y);
    const AbsPosition mouth[] = {AbsCoordinates(BLOCK_MOUTH_X, -BLOCK_MOUTH_SIDE_Y),
                                 AbsCoordinates(BLOCK_MOUTH_X, 0),
                                 AbsCoordinates(BLOCK_MOUTH_X, BLOCK_MOUTH_SIDE_Y)};
    // With the keeper at y = 1 and side points at S > 1, the gaps are S + 1, 1 and S - 1, so the
    // first point wins. Equal outer gaps, a keeper at y = 0, lead to the last case, where the side
    // of P decides. result stays false in this branch although blockPoint is filled.
    float gap[3];
    for (int i = 0; i < 3; i++) gap[i] = static_cast<float>(std::fabs(mouth[i].y - keeperY));
    if (gap[0] > gap[1] && gap[0] > gap[2])
      blockPoint = mouth[0];
    else if (gap[2] > gap[0] && gap[2] > gap[1])
      blockPoint = mouth[2];
    else if (gap[1] < gap[0] && gap[1] < gap[2])
      blockPoint = P.y < 0 ? mouth[0] : mouth[2];
    backState = 4;
  } else {
    // 4. The running direction back past the opponent.
    const char own = static_cast<char>(worldModel.getMyUniformNO());
    const Ray R = getBlockRay(own);
    const PlayerPost post = formations.getPlayerType(own - 1);
    const float w = (post == PT_DEFENDER_SWEEPER || post == PT_DEFENDER_WING)
                        ? BLOCK_BACK_DEFENDER_TURN
                        : BLOCK_BACK_WIDE_TURN;
    const int side = sign(static_cast<float>(me.y - P.y));
    // The run goes back and leans towards P. If w were 20, a player at a greater y than P would
    // get 180 + 20 = 200, normalized to -160: x and y both fall.
    const float dir = dirNormalize(180 + w * side);
    const Line L(Ray(next, dir));
    const AbsPosition opp = worldModel.getObjectsAbsPosition(OPPONENT, blockOppNO_);
    // O is level with him, so only rounding can put it behind him; the
    // comparison allows for that, or the two sides of the field would differ.
    const AbsPosition O = Line(Ray(next, 180.0f)).projectPoint(opp);
    const InterceptionInfo& inf = blockOppInf();

    // 5. Back state and running direction.
    float runDir = dir;
    if (sign(static_cast<float>(P.y)) == sign(static_cast<float>(next.y))) {
      // State 1 is the run past him: the player is at least as near the field's axis as P, and P's
      // foot on the running line is not ahead of P. Otherwise state 2 sends him to a point in our
      // goal first.
      if (std::fabs(next.y) <= std::fabs(P.y) && L.projectPoint(P).x <= P.x) {
        backState = 1;
      } else if (!worldModel.isBallKickable(OPPONENT, blockOppNO_) &&
                 inf.cycles > BLOCK_BACK_OPP_CYCLES && std::fabs(next.y) <= std::fabs(opp.y) &&
                 O.x <= opp.x + EPSILON) {
        backState = 1;
      } else {
        backState = 2;
        AbsPosition target = c.ourGoalPoint;
        if (post == PT_DEFENDER_WING || post == PT_MIDFIELDER_WING)
          target = goalSideTarget(own, true);
        else if ((post == PT_DEFENDER_SWEEPER || post == PT_MIDFIELDER_CENTER) &&
                 std::fabs(P.y) < 2)
          target = goalSideTarget(own, false);
        runDir = (target - next).angle();
      }
    } else {
      backState = 3;
      runDir = (c.ourGoalPoint - next).angle();
    }

    // 6. Where the run must stop.
    Ray myRay(me, runDir);
    const float goalX = c.ourGoalPoint.x;
    // A run towards our side stops at our goal line, other runs at a line parallel to the x axis
    // on the side they head for. It is fixed before step 7 may turn myRay, so it belongs to the
    // first direction.
    const Line stopLine =
        std::fabs(myRay.angle) > 90
            ? Line(Ray(AbsCoordinates(goalX, -PITCH_WIDTH), 90.0f))
            : Line(Ray(AbsCoordinates(goalX, myRay.angle >= 0 ? BLOCK_STOP_LINE_Y
                                                               : -BLOCK_STOP_LINE_Y),
                       180.0f));

    // 7. The race on the new ray.
    auto oppTo = [&](AbsPosition point) {
      return oppCyclesTo(point) + (blockType_ == GIVER_OWNER ? inf.cycles : 0);
    };
    // Either race counts only a meeting point on our half; the turned run
    // may meet the ray far behind our goal line.
    auto meetsOnOurHalf = [&](const Ray& run) {
      return R.intersection(run, blockPoint) && c.ourFieldRect.isWithin(blockPoint);
    };
    if (meetsOnOurHalf(myRay)) {
      result = ownCyclesTo(blockPoint, BLOCK_REACH_DIST, true) <= oppTo(blockPoint);
    } else if (backState == 1) {
      myRay.setValues(me, dirNormalize(180 - BLOCK_BACK_DEFENDER_TURN * side));
      if (meetsOnOurHalf(myRay))
        result = ownCyclesTo(blockPoint, BLOCK_REACH_DIST, true) <= oppTo(blockPoint) + 1;
    }

    // 8. A point to run to whatever the race.
    if (!result && backState == 1 && P.x > BLOCK_BACK_FAR_X && P.x < BLOCK_BACK_NEAR_X &&
        std::fabs(P.y - next.y) > BLOCK_BACK_GAP_Y && std::fabs(R.angle) != 90 &&
        R.intersection(Ray(next, 180.0f), blockPoint))
      result = true;
    // A lost race changes which point is chosen, not the answer: this branch ends with result true
    // in every case.
    if (!result) {
      const Ray cornerRay(next, dirNormalize(180 + BLOCK_BACK_CORNER_TURN * side));
      // K lies half as far out as P, on the same side and at least BLOCK_BACK_CORNER_MIN_Y from
      // the axis: P.y = -30 gives y = -15 if that minimum is smaller.
      const AbsPosition K(AbsCoordinates(
          BLOCK_BACK_FAR_X,
          sign(static_cast<float>(P.y)) *
              max(static_cast<float>(std::fabs(P.y) / 2), BLOCK_BACK_CORNER_MIN_Y)));
      AbsPosition X;
      if (R.angle == 180 && cornerRay.intersection(stopLine, X))
        blockPoint = X;
      else if (backState == 1 && (state_ == 3 || state_ == 4))
        blockPoint = K;
      else if (std::fabs(R.angle) <= 90)
        blockPoint = P;
      else
        R.intersection(stopLine, blockPoint);
      result = true;
    }
  }

  // 9.
  if (actual) {
    isBack1_ = true;
    backState_ = backState;
  }
  return result;
}
