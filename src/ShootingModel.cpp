#include "ShootingModel.h"

#include <cmath>

#include "BasicSkills.h"
#include "ConfigurationData.h"
#include "Utility.h"
#include "WorldModel.h"

float shootDeviation(float dist) {
  // The formula runs away towards its range and gives no error at all at
  // the foot, so the distance is held below the range and the error above 0
  // (a distance that is not a number counts as 0).
  const double d = min(max(static_cast<double>(dist), 0.0), SHOOT_DEVIATION_MAX_DIST);
  const double sigma = -SHOOT_DEVIATION_SCALE * std::log(1 - d / SHOOT_DEVIATION_RANGE);
  return static_cast<float>(max(sigma, SHOOT_DEVIATION_MIN));
}

namespace {

AbsPosition noTarget() { return AbsPosition(AbsCoordinates(INFINIT, INFINIT)); }

// The chance that the ball gets past their goalkeeper: the wider the angle
// between the shot and the line to him, and the farther he is from the ball,
// the less he reaches it.
double passGoalieProb(const Line& shot, AbsPosition ball, AbsPosition goalie) {
  Line toGoalie{Segment(ball, goalie)};
  // A goalkeeper on the ball stands in the way of every shot.
  float a = 0;
  if (!toGoalie.isDegenerate()) {
    a = std::fabs(dirNormalize(radianToDegree(shot.angle() - toGoalie.angle())));
    if (a > 90) a = 180 - a;
  }
  double g = ball.dist(goalie);
  double z = SHOOT_GOALIE_ANGLE_WEIGHT * a + SHOOT_GOALIE_DIST_WEIGHT * g - SHOOT_GOALIE_OFFSET;
  return 1 / (1 + std::exp(-SHOOT_GOALIE_SLOPE * z));
}

// The chance that the direction error keeps the ball on the inside of one
// post: the margin to the post across the shot line against the error over
// the distance to that point.
double insidePostProb(const Line& shot, AbsPosition post, AbsPosition shooter) {
  AbsPosition foot = shot.projectPoint(post);
  double margin = foot.dist(post);
  return std::erf(margin / (std::sqrt(2.0) * shootDeviation(shooter.dist(foot))));
}

}  // namespace

float BasicSkills::shootTowardGoalProb(AbsPosition& tgPoint, AbsPosition myPosition,
                                       AbsPosition goaliePosition, AbsPosition ballPosition) {
  tgPoint = noTarget();
  if (myPosition.dist(configurationData.theirGoalPoint) > SHOOT_MAX_DIST) return 0;
  const float goalX = configurationData.pitchLength / 2;
  const float halfWidth = configurationData.goalWidth / 2;
  const AbsPosition topPost(AbsCoordinates(goalX, halfWidth));
  const AbsPosition bottomPost(AbsCoordinates(goalX, -halfWidth));
  double best = 0;
  for (int k = 1; k <= SHOOT_TARGETS; k++) {
    AbsPosition candidate(AbsCoordinates(goalX, -halfWidth + SHOOT_TARGET_STEP * k));
    Line shot{Segment(ballPosition, candidate)};
    // A ball already on the candidate has no shot line to rate.
    if (shot.isDegenerate()) continue;
    double inGoal = 0.5 * (insidePostProb(shot, topPost, myPosition) +
                           insidePostProb(shot, bottomPost, myPosition));
    double p = passGoalieProb(shot, ballPosition, goaliePosition) * inGoal;
    if (p > best) {
      best = p;
      tgPoint = candidate;
    }
  }
  return static_cast<float>(best);
}

float BasicSkills::shootTowardGoalProb(AbsPosition myPosition, AbsPosition goaliePosition,
                                       AbsPosition ballPosition) {
  AbsPosition target;
  return shootTowardGoalProb(target, myPosition, goaliePosition, ballPosition);
}

AbsPosition BasicSkills::theirGoalieForShot() {
  const char goalie = static_cast<char>(worldModel.getTheirGoalieNO());
  return worldModel.getObjectsAbsPosition(OPPONENT, goalie);
}

bool BasicSkills::shootTowardGoal(AbsPosition& tgPoint, float shootThersholdProb) {
  float p = shootTowardGoalProb(tgPoint, worldModel.getMyAbsPosition(), theirGoalieForShot(),
                                worldModel.ballPosition());
  // Without a target there is nothing to shoot at, whatever the threshold.
  return tgPoint != noTarget() && p >= shootThersholdProb;
}
