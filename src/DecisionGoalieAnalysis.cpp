// The goalkeeper's share of the cycle's verdicts: when it intercepts (shots
// on our goal included), when it blocks the opponent about to get the ball,
// the stretch of field it guards and the opponent it defends against.
// opp and mate are the opponent and the teammate first to the ball.
#include <cmath>

#include "ConfigurationData.h"
#include "Decision.h"
#include "Situation.h"
#include "SmartSkills.h"
#include "Utility.h"
#include "WorldModel.h"

namespace {
AbsPosition playerPosition(ObjectTypes type, int no) {
  return worldModel.getObjectsAbsPosition(type, static_cast<char>(no));
}

bool isInOurArea(const AbsPosition& p) { return configurationData.ourPenaltyArea.isWithin(p); }

float goalDist(const AbsPosition& p) { return configurationData.ourGoal.dist(p); }

// Whether a point lies on the goal side of the side line from beside our
// goal outwards: its projection onto the line is not ahead of it.
bool isInsideSideLine(const AbsPosition& p, float side) {
  const float goalX = static_cast<float>(configurationData.ourGoalPoint.x);
  const Line line(Segment(AbsCoordinates(goalX, side * GOALIE_AREA_LINE_NEAR_Y),
                          AbsCoordinates(GOALIE_AREA_LINE_FAR_X, side * GOALIE_AREA_LINE_FAR_Y)));
  return line.projectPoint(p).x <= p.x;
}
}  // namespace

bool Decision::isShotOnOurGoal(bool shotSeen, bool& threat) {
  const AbsVelocity vel = worldModel.getObjectsAbsVelocity(BALL, 0);
  short direct = 0;
  threat = keepAwayFromMyGoal(worldModel.ballPosition(), vel, direct) && direct == GOAL_LINE_STRAIGHT;
  if (vel.getMagnitude() <= GOALIE_SHOT_MIN_SPEED || !threat) return false;
  if (shotSeen) return true;
  const int opp = situation.mostProbOpponentToBall;
  // The opponent first to the ball would meet it only beyond the field.
  return isUniformNumber(opp) && situation.oppInf(opp).cycles >= GOALIE_SHOT_OPP_CYCLES &&
         !configurationData.fieldRect.isWithin(situation.oppInf(opp).point);
}

void Decision::analyseInterceptModeForGoalie() {
  const int mate = situation.mostProbTeammateToBall;
  if (!interceptFlag || !isUniformNumber(mate)) {
    bool threat = false;
    if (isShotOnOurGoal(goalieInterceptShot_, threat)) {
      interceptFlag = true;
      goalieInterceptShot_ = true;
    } else if (!threat) {
      goalieInterceptShot_ = false;
    }
    return;
  }
  goalieInterceptShot_ = false;
  const int opp = situation.mostProbOpponentToBall;
  if (!isUniformNumber(opp)) return;
  const int cMe = situation.myInf.cycles;
  const int cOpp = situation.oppInf(opp).cycles;
  const float share = playerPosition(OPPONENT, opp).dist(worldModel.getMyAbsPosition()) /
                      VERDICT_DIST_PER_CYCLE;
  if (cOpp - cMe > GOALIE_CLEARLY_FIRST_CYCLES + share) return;
  if (cOpp < cMe + share || !configurationData.fieldRect.isWithin(situation.myInf.point))
    interceptFlag = false;
}

void Decision::analyseBlockModeForGoalie() {
  if (!worldModel.amIGoalie()) {
    analyseBlockModeForDeffender();
    return;
  }
  const bool lastBlockFlag = situation.judgeGameState() == GS_PLAYING && blockFlag;
  blockFlag = false;
  if (interceptFlag) {
    bool threat = false;
    if (isShotOnOurGoal(goalieBlockShot_, threat)) {
      goalieBlockShot_ = true;  // the shot is intercepted, not blocked
      return;
    }
  }
  goalieBlockShot_ = false;
  const int opp = situation.mostProbOpponentToBall;
  if (!isUniformNumber(opp)) return;
  const AbsPosition oppPos = playerPosition(OPPONENT, opp);
  const bool inMyArea = isPointInMyEffectiveArea(oppPos);
  if (!inMyArea && !lastBlockFlag) return;
  if (interceptFlag) {
    if (situation.lastSkillType == DRIBBLE) return;
    if (situation.ballFree && situation.oppInf(opp).cycles > situation.myInf.cycles) return;
    if (!inMyArea) {
      interceptFlag = false;
      return;
    }
  }
  if (goalieShouldBlock(lastBlockFlag)) {
    blockFlag = true;
    interceptFlag = false;
  }
}

bool Decision::goalieShouldBlock(bool lastBlockFlag) {
  const int opp = situation.mostProbOpponentToBall;
  const int mate = situation.mostProbTeammateToBall;
  const AbsPosition oppPos = playerPosition(OPPONENT, opp);
  // The deep, wide corner the sweeper leaves too.
  if (oppPos.x < SWEEPER_CORNER_X && std::fabs(oppPos.y) > SWEEPER_CORNER_Y) return false;
  if (!isUniformNumber(mate)) return true;
  if (situation.numMyBallController > 0) return false;
  if (situation.oppInf(opp).cycles >= situation.mateInf(mate).cycles) return false;
  if (goalieMateStandsOnBlockRay(mate, lastBlockFlag)) return false;
  if (lastBlockFlag && worldModel.getMyAbsPosition().dist(oppPos) <= GOALIE_BLOCK_KEEP_DIST)
    return isInOurArea(oppPos) && opp == getBlockOppNO();
  return goalieBlocksByRace(mate) || goalieBlocksNearGoal(mate, lastBlockFlag);
}

bool Decision::goalieMateStandsOnBlockRay(int mateNO, bool lastBlockFlag) {
  const Ray ray = getBlockRay(static_cast<char>(mateNO));
  const AbsPosition matePos = playerPosition(TEAMMATE, mateNO);
  const AbsPosition oppPos = playerPosition(OPPONENT, situation.mostProbOpponentToBall);
  const float dist = worldModel.getMyAbsPosition().dist(oppPos);
  if (ray.inRightDir(matePos, 0) &&
      Line(ray).dist(matePos) < GOALIE_MATE_ON_RAY_SIZES * configurationData.playerSize)
    return true;
  const float noise =
      min(GOALIE_MATE_ON_RAY_MAX_DIR, GOALIE_MATE_ON_RAY_DIR_FACTOR * ray.allowedDirDiff(matePos));
  return ray.onRay(matePos, DegreeNoise(noise)) &&
         (dist > GOALIE_BLOCK_KEEP_DIST || !lastBlockFlag);
}

// Whether I get to the point to defend clearly before the teammate, or
// about with him while it is near me.
bool Decision::goalieBlocksByRace(int mateNO) {
  const int opp = situation.mostProbOpponentToBall;
  const bool theirs = situation.numTheirBallController > 0;
  const AbsPosition defended = theirs ? playerPosition(OPPONENT, opp) : situation.oppInf(opp).point;
  AbsPosition target = defended;
  const char mate = static_cast<char>(mateNO);
  if (worldModel.isPlayerBodyDirSetCorrect(TEAMMATE, mate)) {
    // Where the teammate's run along his body meets his block ray.
    const Ray run(playerPosition(TEAMMATE, mateNO), worldModel.getPlayerBodyDir(TEAMMATE, mate));
    AbsCoordinates crossing(0, 0);
    if (run.intersection(getBlockRay(mate), crossing) &&
        configurationData.fieldRect.isWithin(crossing))
      target = crossing;
  }
  const float reach = configurationData.kickableArea;
  const int mateCycles = worldModel.predictNrCyclesToPoint(TEAMMATE, mate, target, reach, true);
  const int myCycles = worldModel.predictNrCyclesToPoint(SELF, 0, target, reach, true);
  if (mateCycles > myCycles + GOALIE_BLOCK_RACE_CYCLES) return true;
  return mateCycles >= myCycles &&
         worldModel.getMyAbsPosition().dist(defended) < GOALIE_BLOCK_KEEP_DIST;
}

// Whether the opponent is near me and nearer me than any teammate, or
// close before our goal and nearer it than the teammate.
bool Decision::goalieBlocksNearGoal(int mateNO, bool lastBlockFlag) {
  const AbsPosition oppPos = playerPosition(OPPONENT, situation.mostProbOpponentToBall);
  const AbsPosition me = worldModel.getMyAbsPosition();
  const float toBall = me.dist(worldModel.ballPosition());
  const float toOpp = me.dist(oppPos);
  float mateToOpp = INFINIT;
  worldModel.getNearestObjectInSetToPoint(TEAMMATE_TEAM, oppPos, mateToOpp, true, VERY_GOOD_CONF,
                                          0);
  if (toBall < GOALIE_BLOCK_REACH && toOpp < GOALIE_BLOCK_REACH &&
      (toOpp < mateToOpp + TEAMMATE_CLOSER_SLACK ||
       (toOpp < GOALIE_BLOCK_KEEP_DIST && lastBlockFlag && isInOurArea(oppPos) &&
        goalDist(oppPos) < GOALIE_BLOCK_GOAL_DIST)))
    return true;
  const float mateGoalDist = goalDist(playerPosition(TEAMMATE, mateNO));
  if (oppPos.x < GOALIE_CHANNEL_X && std::fabs(oppPos.y) < GOALIE_CHANNEL_HALF_Y &&
      goalDist(oppPos) < mateGoalDist + GOALIE_CHANNEL_SLACK)
    return true;
  return oppPos.x < GOALIE_MOUTH_CHANNEL_X && std::fabs(oppPos.y) < GOALIE_MOUTH_CHANNEL_HALF_Y &&
         goalDist(oppPos) < mateGoalDist + GOALIE_MOUTH_CHANNEL_SLACK;
}

bool Decision::isPointInEffectiveAreaGoalKeeper(AbsPosition point) {
  if (!Circle(configurationData.ourGoalPoint, GOALIE_AREA_RADIUS).isInside(point)) return false;
  return isInsideSideLine(point, point.y >= 0 ? 1.0f : -1.0f);
}

int Decision::analyseInterceptModeForGoalie(bool& tempInterceptFlag) {
  tempInterceptFlag = false;
  goToOpponentInterceptPoint_ = false;
  float dist = INFINIT;
  const int nearest = worldModel.getNearestObjectInSetToPoint(OPPONENT_TEAM, worldModel.ballPosition(), dist,
                                                              true, VERY_GOOD_CONF, 0);
  if (situation.numTheirBallController > 0)
    opponentNO_ = situation.theirBallController[0];
  else
    opponentNO_ = isUniformNumber(nearest) && dist <= GOALIE_OPP_AT_BALL_DIST ? nearest : -1;
  flagGoToIntersect_ = false;
  return 1;
}
