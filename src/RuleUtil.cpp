// The rule values of the action simulator's candidates: zone change, forward
// gain, shot chance and crowding for passes; path safety and direction fit
// for dribbles.
#include <cmath>

#include "ConfigurationData.h"
#include "Formations.h"
#include "Simulator.h"
#include "Situation.h"
#include "SkillsUtility.h"
#include "Utility.h"
#include "WorldModel.h"

// An invalid rule adds neither value nor weight, so it leaves the mean as it is instead of pulling
// it towards 0.
void addToMean(const Rule& rule, float weight, float& valueSum, float& weightSum) {
  if (!rule.valid) return;
  weightSum += weight;
  valueSum += weight * rule.value;
}

SimpleRules::SimpleRules() {
  shootRule.set(SHOOT_RULE, 1);
  passXRule.set(PASS_X_RULE, 1);
  passYRule.set(PASS_Y_RULE, 1);
  areaRule.set(AREA_RULE, 1);
  changeAreaRule.set(CHANGE_AREA_RULE, 1);
  passConfRule.set(PASS_CONF, 1);
}

// Weighted mean of the valid rules: values 1 and 0.5 with rates 1 and 3 give 2.5 / 4 = 0.625. With
// no valid rule the weight sum stays 0 and the result is 0, which avoids the division.
float SimpleRules::gatherValues() const {
  float valueSum = 0, weightSum = 0;
  addToMean(changeAreaRule, changeAreaRule.rate, valueSum, weightSum);
  addToMean(passXRule, passXRule.rate, valueSum, weightSum);
  addToMean(shootRule, shootRule.rate, valueSum, weightSum);
  addToMean(selfAreaRule, selfAreaRule.rate, valueSum, weightSum);
  addToMean(passConfRule, passConfRule.rate, valueSum, weightSum);
  // A free target weighs more.
  addToMean(areaRule,
            areaRule.updateRateAndValue(areaRule.value > AREA_WEIGHT_VALUE, AREA_WEIGHT_FACTOR),
            valueSum, weightSum);
  return weightSum > 0 ? valueSum / weightSum : 0;
}

BallOwnerRule::BallOwnerRule() {
  dribbleXRule.set(DRIBBLE_X_RULE, 1);
  dribbleYRule.set(DRIBBLE_Y_RULE, 1);
  dribbleChangeAreaRule.set(CHANGE_AREA_RULE, 1);
  shootRule.set(SHOOT_RULE, 1);
  dribbleStartAreaRule.set(DRIBBLE_START_AREA_RULE, 1);
  dribblePlayerRule.set(DRIBBLE_PLAYER_RULE, 1);
  dribbleEndAreaRule.set(DRIBBLE_END_AREA_RULE, 1);
  dribbleBodyRule.set(DRIBBLE_BODY_RULE, 1);
  dribblePathSecureRule.set(DRIBBLE_PATH_SECURE_RULE, 1);
}

LocationType RuleUtil::getLocation(AbsPosition pos) const { return situation.getLocation(pos); }

// The return value is 1 even for an invalid rule, here and in the other update methods, so a
// caller has to read rule.valid.
int RuleUtil::updateChangeAreaValue(Rule& rule, AbsPosition targetPos, AbsPosition ballOwnerPos) {
  const LocationType from = getLocation(ballOwnerPos), to = getLocation(targetPos);
  // The table knows the zones only; a point in none says nothing.
  rule.valid = from <= LOC_6 && to <= LOC_6;
  rule.value = rule.valid ? situation.changeAreaValue[from][to] : 0;
  return 1;
}

int RuleUtil::updatePassXValue(Rule& rule, AbsPosition ballOwnerPos, AbsPosition targetPos,
                               SkillsType skillType) {
  rule.valid = true;
  rule.value = 0;
  if (isBackPassKind(skillType)) {
    // 1 for a pass straight across, falling to 0 for the run's deepest one.
    const float d = targetPos.x - ballOwnerPos.x;
    const float deepest = situation.passMinX;
    // With deepest = -20, a pass 5 back gives 1 - 5 / 20 = 0.75, and one 20 or more back gives 0.
    // A run without a backward pass has no scale to divide by and yields 1.
    rule.value = deepest < 0 ? 1 - sign(d) * min(std::fabs(d), std::fabs(deepest)) / deepest : 1;
    return 1;
  }
  const float d = targetPos.x - ballOwnerPos.x + PASS_NOISE;
  const float farthest = situation.passMaxX;
  // Signed share of the run's farthest forward pass, held within -1 and 1: 10 of 20 gives 0.5.
  // Without a forward pass the value stays 0 but still counts, as the rule is valid.
  if (farthest > 0) rule.value = sign(d) * min(std::fabs(d), farthest) / farthest;
  return 1;
}

int RuleUtil::updatePassYValue(Rule& rule) {
  rule.valid = false;
  rule.value = 0;
  return 1;
}

// Takes the better of two shots: from where the receiver stands once the ball has reached the
// target, and from the interception point. A good chance counts as a full 1; a poor one is stored
// but left invalid, so it cannot lower the mean.
int RuleUtil::updateShootValue(Rule& rule, int NO, AbsPosition targetPos) {
  const char no = static_cast<char>(NO);
  const AbsPosition receiver = worldModel.getObjectsAbsPosition(TEAMMATE, no);
  rule.valid = false;
  rule.value = 0;
  if (receiver.dist(configurationData.theirGoalPoint) > SHOOT_RULE_GOAL_DIST) return 1;
  const AbsPosition ball = worldModel.ballPosition();
  const AbsVelocity kick = (targetPos - ball).normalize() * SHOOT_RULE_BALL_SPEED;
  InterceptionInfo inf;
  getInterceptionInfo(inf, kick, true, TEAMMATE, NO, ball, false);
  const int nBall = worldModel.predictNrCyclesToPoint(BALL, 0, targetPos,
                                                      configurationData.kickableArea, ball, kick,
                                                      worldModel.getMyStamina2(), true);
  const float p = max(simulateShootTowardGoalProb(receiver, nBall),
                      simulateShootTowardGoalProb(inf.point, inf.cycles));
  if (p > SHOOT_RULE_MIN_PROB) {
    rule.value = 1;
    rule.valid = true;
  } else {
    rule.value = p;
  }
  return 1;
}

// Mean chance over cycles 0 to n, assuming it changes by the same factor q each cycle from a0 to
// an. For a0 = 0.4, an = 0.1 and n = 2, q is 0.5, the terms are 0.4, 0.2 and 0.1, and the mean is
// 0.7 / 3, about 0.23.
float RuleUtil::simulateShootTowardGoalProb(AbsPosition pos, int n) {
  // Never there, or without a chance now, the mean has nothing to average.
  if (n < 0 || n >= INFINIT) return 0;
  const float a0 = shootTowardGoalProb(pos, theirGoalieForShot(), pos);
  if (!(a0 > 0)) return 0;
  // There now: the only term is the chance now, as for a keeper who stays
  // where he is.
  if (n == 0) return a0;
  const float an = shootTowardGoalProb(pos, simulateGoaliePosition(pos, n), pos);
  const double q = std::pow(an / a0, 1.0 / n);
  // A keeper who stays where he is leaves every term at a0: that is the mean
  // (the closed form divides by zero there).
  if (q == 1) return a0;
  return static_cast<float>(a0 * (1 - std::pow(q, n + 1)) / (1 - q) / (n + 1));
}

// The keeper first shifts sideways at his own x towards the shooter's side, no farther than
// GOALIE_POST_Y, and spends only the cycles left over coming out towards pos. Position, velocity
// and body direction carry over from the first move to the second.
AbsPosition RuleUtil::simulateGoaliePosition(AbsPosition pos, int n) const {
  const char goalie = static_cast<char>(worldModel.getTheirGoalieNO());
  AbsPosition at = worldModel.getObjectsAbsPosition(OPPONENT, goalie);
  AbsVelocity vel = worldModel.getObjectsAbsVelocity(OPPONENT, goalie);
  float body = worldModel.getPlayerBodyDir(OPPONENT, goalie);
  const float reach = configurationData.catchableArea_L;
  const AbsPosition first = AbsCoordinates(
      at.x, sign(pos.y) * min(static_cast<float>(std::fabs(pos.y)), GOALIE_POST_Y));
  int cycles = 0;
  if (worldModel.predictObjectsStateAfterNrCyclesToPoint(OPPONENT, goalie, first, reach, n, at, vel,
                                                         body, cycles, true) &&
      cycles < n) {
    int more = 0;
    worldModel.predictObjectsStateAfterNrCyclesToPoint(OPPONENT, goalie, pos, reach, n - cycles, at,
                                                       vel, body, more, false);
  }
  return at;
}

int RuleUtil::updateAreaValue(Rule& rule, AbsPosition ballOwnerPos, AbsPosition targetPos,
                              int conf) {
  // Passes beyond the last band keep its radius.
  int band = static_cast<int>(ballOwnerPos.dist(targetPos) / AREA_BAND_DIST);
  band = max(0, min(band, AREA_SIZE_BANDS - 1));
  // Half the diagonal of a square with this side: a side of 10 gives a radius of about 7.07.
  const float r = static_cast<float>(situation.areaMaxSize[band] * std::sqrt(2.0) / 2);
  rule.value = 1;
  rule.valid = true;
  for (int i = 1; i < MAX_TEAM_AGENTS; i++) {
    const char no = static_cast<char>(i);
    if (worldModel.getObjectsConfidence(OPPONENT, no) < conf) continue;
    const float e = worldModel.getObjectsAbsPosition(OPPONENT, no).dist(targetPos);
    // Opponents multiply: two at half the radius leave 0.25, and one on the target leaves 0. At
    // the edge the factor is 1, so the value does not jump there.
    if (e <= r) rule.value *= e / r;
  }
  return 1;
}

int RuleUtil::updatePassConfRule(Rule& rule, int conf) {
  rule.value = conf >= PASS_CONF_FRESH ? 1.0f : conf >= PASS_CONF_OLD ? PASS_CONF_OLD_VALUE : 0;
  // Left invalid, so addToMean passes over the value just stored.
  rule.valid = false;
  return 1;
}

// The running minimum s goes into each check and scales its result, so several opponents near the
// path compound. The loop ends early at 0, which nothing can lower further.
int RuleUtil::updateDribblePathSecureValue(Rule& rule, int NO, float dir, SimulType simulType) {
  float s = 1;
  for (int i = 1; i < MAX_TEAM_AGENTS && s > 0; i++)
    s = min(s, calculateSecurePathRelOpponentIth(NO, i, dir, simulType, s));
  rule.value = min(1.0f, s);
  rule.valid = true;
  return 1;
}

float RuleUtil::calculateSecurePathRelOpponentIth(int NO, int i, float dir, SimulType, float s) {
  const char no = static_cast<char>(i);
  const float secureThr = DRIBBLE_SECURE_SHARE * s;
  if (worldModel.getObjectsConfidence(OPPONENT, no) <= VERY_GOOD_CONF) return 1;
  const AbsPosition now = worldModel.getObjectsAbsPosition(OPPONENT, no);
  const AbsPosition next =
      worldModel.predictObjectsPosAfterNrCycles(OPPONENT, no, 1, configurationData.maxPower);
  // The worse of the opponent's position now and after one cycle at full power decides.
  return min(computeSecure(now, dir, s, secureThr, NO), computeSecure(next, dir, s, secureThr, NO));
}

float RuleUtil::computeSecure(AbsPosition oppPos, float dir, float s, float secureThr, int NO) {
  AbsPosition block;
  const AbsPosition me = worldModel.getObjectsAbsPosition(TEAMMATE, static_cast<char>(NO));
  if (!compute(me, oppPos, dir, block)) return 1;
  const float d = oppPos.dist(block);
  const float span = max(DRIBBLE_SECURE_MIN_SPAN, 2 * situation.distNearestOpponentToMe);
  if (d < 1) return d * secureThr;
  // Rises linearly from secureThr at d = 1 to s at d = span, joining the branches on both sides.
  // Getting here means 1 <= d < span, so the divisor is positive. With s = 1, secureThr = 0.6 and
  // span = 5, d = 3 gives 0.8.
  if (d < span) return secureThr + (s - secureThr) * (d - 1) / (span - 1);
  return s;
}

bool RuleUtil::compute(AbsPosition myPos, AbsPosition oppPos, float dir,
                       AbsPosition& blockPos) const {
  if (std::fabs(dirNormalize((oppPos - myPos).angle() - dir)) >= 90) return false;
  const Ray path(myPos, dir);
  if (path.onRay(oppPos, DistanceNoise(DRIBBLE_RAY_TOLERANCE))) {
    blockPos = (myPos + oppPos) / 2;
    return true;
  }
  // Where the opponent and I are equally far: the first point of the path
  // he reaches no later than I do.
  const Segment between(oppPos, myPos);
  // Example: from (0, 0) along direction 0 with an opponent at (6, 3), the bisector crosses the
  // path at (3.75, 0), which is 3.75 from both.
  const Line bisector = Line(between).perpendicular(between.center());
  AbsPosition meet;
  if (!path.intersection(bisector, meet)) return false;
  blockPos = meet;
  return true;
}

int RuleUtil::updateDribbleBodyValue(Rule& rule, float dribbleDir, int NO) {
  float dist = INFINIT;
  worldModel.getNearestObjectInSetToPoint(OPPONENT_TEAM, worldModel.getMyAbsPosition(), dist, true,
                                          GOOD_CONF, 0);
  const float desired = getDesiredDribbleDir(NO, dist < DRIBBLE_NEAR_OPP_CHANGE_DIST);
  const float a = std::fabs(dirNormalize(desired - dribbleDir));
  float v;
  if (a < DIRECTION_FIT_FULL) v = 1;
  else if (a <= 90) v = 1 - (a - DIRECTION_FIT_FULL) / DIRECTION_FIT_SPAN;
  else v = (90 - a) / 90;
  // Maps a perfect fit to 1 and the opposite direction to 1 - 2 * DIRECTION_FIT_SHARE, so the
  // share sets how much direction matters.
  rule.value = DIRECTION_FIT_SHARE * v + (1 - DIRECTION_FIT_SHARE);
  rule.valid = true;
  return 1;
}

int RuleUtil::updateDribblePlayerValue(Rule& rule, int NO) {
  const PlayerPost post = formations.getPlayerType(NO - 1);
  const int postIndex = static_cast<int>(post);
  // A post outside the table scores 0 yet stays valid, so it does not drop out as an invalid rule
  // would.
  rule.value = postIndex >= 0 && postIndex < MAX_PLAYER_TYPES ? situation.dribbleBaseValue[postIndex] : 0;
  rule.valid = true;
  return 1;
}

namespace {
// Clears only the flag; rule.value keeps whatever it held before.
int notValid(Rule& rule) {
  rule.valid = false;
  return 1;
}
}  // namespace

int RuleUtil::updateDribbleXValue(Rule& rule) { return notValid(rule); }
int RuleUtil::updateDribbleYValue(Rule& rule) { return notValid(rule); }
int RuleUtil::updateDribbleStartAreaRuleValue(Rule& rule) { return notValid(rule); }
int RuleUtil::updateDribbleEndAreaValue(Rule& rule) { return notValid(rule); }
