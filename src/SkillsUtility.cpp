/*
 * Turns a wanted effect over one cycle into dash, turn and kick values by inverting the motion
 * formulas, and estimates how soon a player meets a rolling ball. The dash functions reduce their
 * goal to an acceleration along a line, divide it by rate times effort and then apply stamina and
 * speed limits. The kick functions go from a travel to a first speed, to an acceleration and to a
 * power. The interception search moves the ball on cycle by cycle until the player can be there as
 * soon as it is. The dribble functions pick a direction, set a point ahead of the ball owner and
 * pull it into a box. Arguments are often mixed with the shared world model, so that must be up to
 * date before a call.
 */
#include "SkillsUtility.h"

#include <cmath>

#include "ActionHandle.h"
#include "ConfigurationData.h"
#include "PredictWorldModel.h"
#include "Situation.h"
#include "Utility.h"
#include "WorldModel.h"

namespace {

// Below the stamina floor every dash is a small one in the asked direction.
float floorRulePower(float power) { return power < 0 ? -FLOOR_DASH_POWER : FLOOR_DASH_POWER; }

// Power for an acceleration at the given effort. Without effort (a record
// not yet filled by a sense_body) no power gives any acceleration: ask for
// the most in that direction rather than dividing by zero.
float rawDashPower(float accelerate, float effort) {
  // Effort scales the rate, so a tired player needs more power for the same acceleration: at 0.006
  // per unit of power, 0.3 takes 50 at effort 1 but 62.5 at effort 0.8.
  float rate = configurationData.dashPowerRate * effort;
  if (rate <= 0) return accelerate == 0 ? 0.0f : sign(accelerate) * configurationData.maxPower;
  return accelerate / rate;
}

// Only the upper end is limited: a negative value, which asks for braking or for a dash the other
// way, passes unchanged.
float capAccel(float accelerate) {
  return min(accelerate, static_cast<float>(configurationData.playerAccelMax));
}

// The x of a vector in the frame of a body facing `dir`.
float alongBody(const AbsCoordinates& v, float dir) { return static_cast<float>(v.rotate(-dir).x); }

}  // namespace

// ---------------------------------------------------------------------------
// Dash

float getAdmissibellPower(float power, Stamina stamina) {
  const float maxPower = configurationData.maxPower;
  const float s = stamina.stamina;
  float p = power;
  // The power is limited first, so that the stamina tests below charge for a dash that can really
  // be sent.
  if (std::fabs(p) > maxPower) p = sign(p) * maxPower;
  if (p < 0) {
    // A backward dash takes two units of stamina for each unit of power, so only half of what lies
    // above the floor can be spent. With 100 units above it, -80 would cost 160 and is cut to -50,
    // while a forward 80 passes whole. Exactly at the floor the result is 0, not the small floor
    // dash.
    if (s < FLOOR_STAMINA)
      p = floorRulePower(p);
    else if (s + 2 * p <= FLOOR_STAMINA)
      p = -(s - FLOOR_STAMINA) / 2;
  } else {
    if (s < FLOOR_STAMINA)
      p = floorRulePower(p);
    else if (s - p <= FLOOR_STAMINA)
      p = s - FLOOR_STAMINA;
  }
  return p;
}

// The other overloads that take a flag end up here once they have worked out their acceleration.
// The signed result follows the sign of the acceleration, negative meaning backward.
float getPowerForDash(float accelerate, Stamina stamina, double myVelocity, bool flag) {
  const ConfigurationData& c = configurationData;
  float p;
  if (flag) {
    p = getAdmissibellPower(rawDashPower(capAccel(accelerate), stamina.effort), stamina);
  } else {
    // This power is what the acceleration really needs. It can lie beyond maxPower or cost more
    // stamina than there is, so a caller can see how far out of reach the wish is.
    p = rawDashPower(accelerate, stamina.effort);
    if (stamina.stamina < FLOOR_STAMINA) p = floorRulePower(p);
  }
  // Dividing by the decay gives back the speed the player had before it was slowed at the end of
  // the last cycle. This test comes last so that it holds for both branches. Being a min, it
  // leaves negative powers alone, and a player at top speed can still brake.
  if (myVelocity / c.playerDecay >= c.playerSpeedMax - TOP_SPEED_MARGIN)
    p = min(p, c.maxDashPowerMaxSpeed);
  return p;
}

float getPowerForDash(float distance, float currentVelocity, Stamina stamina, bool flag) {
  // The present speed already covers part of the distance in the coming cycle, so only the rest
  // has to come from the dash: 1.0 to go at speed 0.4 needs an acceleration of 0.6. A speed above
  // the distance gives a negative value, a braking dash.
  return getPowerForDash(distance - currentVelocity, stamina, currentVelocity, flag);
}

float getPowerForDash(AbsPosition relPoint, float bodyDir, AbsVelocity velocity, Stamina stamina,
                      bool flag) {
  // Position and velocity are both projected on the body axis, because a dash accelerates only
  // along it. The sideways part of either is dropped here, but the top-speed test still gets the
  // full speed.
  float accelerate = alongBody(relPoint, bodyDir) - alongBody(velocity, bodyDir);
  return getPowerForDash(accelerate, stamina, velocity.getMagnitude(), flag);
}

float getPowerForDash(AbsPosition myPos, AbsVelocity myVel, AbsPosition targetPos, float bodyDir,
                      Stamina stamina, bool flagBack) {
  // With flagBack the axis is turned round, so a target behind the body gives a positive
  // acceleration and the cap on it works the same way for both directions.
  const float dir = dirNormalize(flagBack ? bodyDir + 180 : bodyDir);
  float accelerate = capAccel(alongBody(targetPos - myPos, dir) - alongBody(myVel, dir));
  float p = rawDashPower(accelerate, stamina.effort);
  // The sign goes back on before the stamina is consulted, since only a negative power is charged
  // at the double backward cost.
  return getAdmissibellPower(flagBack ? -p : p, stamina);
}

float getPowerForDash(AbsPosition desiredPosition, AbsPosition myPosition, float currentVelocity,
                      Stamina stamina, bool flag) {
  // A length is never negative, so the acceleration falls below zero only when the player is
  // already faster than the whole distance.
  float accelerate = static_cast<float>((desiredPosition - myPosition).getMagnitude()) -
                     currentVelocity;
  return getPowerForDash(accelerate, stamina, currentVelocity, flag);
}

// Limits the power in place. Both limits look at the upper end only, so backward powers pass
// unchanged, and FAST leaves the request as it is.
void normalizeSpeed(Speed speed, float& dashPower) {
  switch (speed) {
    case SLOW:
      if (dashPower > SLOW_DASH_MAX) dashPower = SLOW_DASH_MAX;
      break;
    case NORMAL:
      // Above the knee the power still grows, but only by NORMAL_DASH_SLOPE for each unit, so
      // there is no jump at the knee. With a knee of 60 and a slope of 0.5, a request of 100 would
      // become 80.
      if (dashPower > NORMAL_DASH_KNEE)
        dashPower = NORMAL_DASH_KNEE + NORMAL_DASH_SLOPE * (dashPower - NORMAL_DASH_KNEE);
      break;
    case FAST:
      break;
  }
}

float getActualDashRate(Stamina stamina) { return configurationData.dashPowerRate * stamina.effort; }

float getActualDashRate() { return getActualDashRate(worldModel.getMyStamina2()); }

bool isCollisionAfterDash(int dashPower, AbsPosition absPosition, AbsVelocity absVelocity,
                          float dir) {
  // The prediction works through pointers to this copy and to the parameters taken by value, so
  // neither the caller's state nor the model's stamina changes.
  Stamina stamina = worldModel.getMyStamina2();
  worldModel.predictPlayerStateAfterDash(SELF, 0, static_cast<float>(dashPower), &absPosition,
                                         &absVelocity, &stamina, dir);
  AbsPosition coasted = worldModel.predictObjectsPosAfterNrCycles(SELF, 0, 1, 0.0f);
  return absPosition.dist(coasted) < configurationData.playerSize + configurationData.ballSize;
}

// ---------------------------------------------------------------------------
// Turn

float getDirForTurn(float desiredDir, double speed, bool actualNeedDir) {
  const ConfigurationData& c = configurationData;
  // A moving body turns by less than the moment, by the factor 1 + inertiaMoment * speed, so the
  // moment is raised by it. With an inertia of 5 and a speed of 0.4 the factor is 3, and a turn of
  // 30 degrees needs a moment of 90. The angle is normalized first so that the shorter way round
  // is taken.
  float m = static_cast<float>(dirNormalize(desiredDir) * (1 + c.inertiaMoment * speed));
  // A clamped moment turns only part of the way. A caller that must know whether one turn is
  // enough asks for the unclamped value and compares it with the range.
  if (!actualNeedDir) {
    if (m >= c.maxMoment)
      m = c.maxMoment;
    else if (m <= c.minMoment)
      m = c.minMoment;
  }
  return m;
}

float getDirForTurn(AbsPosition desiredPosition, float currentVelocity) {
  // The player keeps rolling during the cycle of the turn, so the angle is measured from where he
  // will be. For a near point the angle from the present place could be well off.
  AbsPosition next = worldModel.predictObjectsPosAfterNrCycles(SELF, 0, 1, 0.0f);
  float angle = dirNormalize((desiredPosition - next).angle() - worldModel.getMyBodyDir());
  return getDirForTurn(angle, currentVelocity, false);
}

// The inverse of the unclamped getDirForTurn at the same speed: with the factor 3 from above, a
// moment of 90 turns the body by 30 degrees.
float getActualTurnAngle(float turnDir, double speed) {
  return static_cast<float>(turnDir / (1 + configurationData.inertiaMoment * speed));
}

float directionTolerance(float widest, float d) {
  // At distance 0 the exponential is 1 and the result is widest minus the span. It fades with
  // distance and the result nears `widest`. A `widest` smaller than the span therefore gives a
  // negative tolerance close by.
  return static_cast<float>(widest -
                            DIRECTION_TOLERANCE_SPAN * std::exp(-DIRECTION_TOLERANCE_RATE * d));
}

// ---------------------------------------------------------------------------
// Kick

float getActualKickPowerRate() {
  // Ball, body direction and effort all come from the model. The kick functions below take their
  // own ballP, but the power they compute still rests on the rate for the model's ball.
  RelCoordinates ball =
      (worldModel.ballPosition() - worldModel.getMyAbsPosition()).cartesianToPolar();
  return actionHandle.kickRate(ball.dir - worldModel.getMyBodyDir(), ball.dist,
                               worldModel.getMyEffort());
}

float getKickPowerForAccelerate(float accelerate, bool actual) {
  const ConfigurationData& c = configurationData;
  float rate = getActualKickPowerRate();
  // Outside the kickable area no power moves the ball.
  if (rate <= 0) return c.maxPower;
  float p = accelerate / rate;
  // With `actual` a power above maxPower is passed on, and getKickCommandForVelocity relies on
  // that to notice a kick out of reach.
  if (!actual) p = max(static_cast<float>(c.minPower), min(p, static_cast<float>(c.maxPower)));
  return p;
}

float getKickSpeedToTravel(double endVelocity, double distance) {
  const double decay = configurationData.ballDecay;
  // An end speed this small counts as rolling to a stop. The formula below divides by the end
  // speed, so it cannot serve this case.
  if (endVelocity < STOP_END_SPEED) return static_cast<float>(getFirstInfGeomSeries(distance, decay));
  const float r = static_cast<float>(1 / decay);
  // Looking back from the end, the speeds grow by r each cycle, and n solves endVelocity * (r^n -
  // 1) / (r - 1) = distance. With a decay of 0.94, an end speed of 1 and a distance of 10, n is
  // 7.98, which is rounded to 8 cycles and gives a first speed of 1.64.
  double n = std::log(1 + (r - 1) * distance / endVelocity) / std::log(r);
  int cycles = static_cast<int>(std::nearbyint(n));
  return static_cast<float>(getFirstSpeedFromEndSpeed(endVelocity, cycles));
}

double getFirstSpeedFromEndSpeed(double endSpeed, double cycles) {
  // Each cycle multiplies the speed by the decay, so going back n cycles divides by it n times.
  // getEndSpeedFromFirstSpeed is the inverse.
  return endSpeed * std::pow(1 / configurationData.ballDecay, cycles);
}

double getFirstSpeedFromDist(double distance, double cycles) {
  // No speed covers a distance in no time.
  if (cycles < 1) return distance > 0 ? INFINIT : 0;
  return getFirstGeomSeries(distance, configurationData.ballDecay, cycles);
}

double getEndSpeedFromFirstSpeed(double firstSpeed, double cycles) {
  return firstSpeed * std::pow(configurationData.ballDecay, cycles);
}

void getKickCommandForVelocity(AbsPosition ballP, AbsPosition endPosition, AbsVelocity ballV,
                               AbsCoordinates firstVelocity, Command& command, float bodyDir) {
  const ConfigurationData& c = configurationData;
  command.action = DID_KICK;
  // The ball keeps its own velocity, so the kick has to supply only the difference to the wanted
  // one.
  AbsCoordinates accel = firstVelocity - ballV;
  command.power = getKickPowerForAccelerate(static_cast<float>(accel.getMagnitude()), true);
  if (command.power > c.maxPower) {
    command.power = c.maxPower;
    // The farthest a full kick can shift the ball in this cycle. KICK_REACH_SAFETY keeps the
    // chosen point a little inside that limit, while the power sent is still the maximum.
    const float reach = getActualKickPowerRate() * c.maxPower - KICK_REACH_SAFETY;
    const Ray ray(ballP, (endPosition - ballP).angle());
    AbsCoordinates p1(0, 0), p2(0, 0);
    // Unkicked, the ball would be at ballP + ballV after one cycle, so the points a full kick can
    // bring it to lie on a circle round that place. Where the circle cuts the target's line, the
    // ball is on course despite its old velocity. Without a cut, the direction of the wanted
    // acceleration stays.
    int n = reach > 0 ? Line(ray).getCircleIntersectionPoints(Circle(ballP + ballV, reach), &p1, &p2)
                      : 0;
    if (n != 0) {
      // Of two reachable points on the target's line, the one nearer the target.
      const DistanceNoise near(KICK_RAY_NOISE);
      bool takeSecond = n == 2 && ray.onRay(p1, near) && ray.onRay(p2, near) &&
                        p2.dist(endPosition) < p1.dist(endPosition);
      // The chosen point is turned back into an acceleration by taking off what the ball does
      // alone. From (0, 0) with velocity (0, 1) and a reach of 2, the point (1.73, 0) gives (1.73,
      // -1), whose length is again 2.
      accel = (takeSecond ? p2 : p1) - ballP - ballV;
    }
  }
  // Kick directions are relative to the body, while all vectors up to here are in field
  // directions.
  command.dir = dirNormalize(accel.angle() - bodyDir);
}

void getKickCommandForTravel(AbsPosition ballP, AbsPosition endPosition, AbsVelocity ballV,
                             Command& command, float bodyDir, int cycle, bool flag) {
  const RelCoordinates rel = (endPosition - ballP).cartesianToPolar();
  // A travel of no cycles asks for more speed than any kick gives (INFINIT),
  // so it is kicked as one out of reach: the most power along the wanted
  // direction.
  const float speed = static_cast<float>(getFirstSpeedFromDist(rel.dist, cycle));
  // With the flag only the direction changes to the body's; the speed is still the one for the
  // distance to endPosition.
  getKickCommandForVelocity(ballP, endPosition, ballV,
                            RelCoordinates(speed, flag ? bodyDir : rel.dir).polarToCartesian(),
                            command, bodyDir);
}

// ---------------------------------------------------------------------------
// Interception estimate

namespace {

const PlayerType& typeOf(ObjectTypes objectTypes, int NO) {
  // A type number outside the table, such as one for a player whose type is not known, falls back
  // to type 0, so the index stays in range.
  int t = worldModel.getPlayerType(objectTypes, static_cast<char>(NO));
  return configurationData.player[t >= 0 && t < HETERO_PLAYER_TYPES_MAX ? t : 0];
}

// How near the player must come to the ball to have it.
float controlRadius(ObjectTypes objectTypes, int NO) {
  const ConfigurationData& c = configurationData;
  // The radii lean to caution: our own is a share of the real kickable area, while a field
  // opponent gets the largest one of all types, whatever his own is.
  if (objectTypes == SELF) return OWN_CONTROL_SHARE * c.kickableArea;
  if (objectTypes == OPPONENT)
    return NO == worldModel.getTheirGoalieNO() ? static_cast<float>(c.catchableArea_L)
                                               : c.maxKickableArea;
  return typeOf(objectTypes, NO).kickableArea;
}

float topSpeed(ObjectTypes objectTypes, int NO) {
  return objectTypes == SELF ? configurationData.playerSpeedMax
                             : typeOf(objectTypes, NO).playerSpeedMax;
}

// The ball at the player's feet: nothing to run for.
void underControl(InterceptionInfo& inf, AbsPosition from, AbsPosition ballPosition) {
  inf.angle = (ballPosition - from).angle();
  inf.point = ballPosition;
  inf.cycles = 0;
  inf.rapidness = 0;
  inf.valid = true;
}

// A ball position remembered for the own player at the horizon.
struct Candidate {
  // A stored cycle is a cycle count of 1 or more in practice, so -1 can mark an empty record.
  AbsPosition point;
  int cycle = -1;
  bool isSet() const { return cycle != -1; }
};

}  // namespace

bool getInterceptionInfo(InterceptionInfo& inf, AbsPosition startPosition,
                         AbsVelocity startVelocity, bool isBodyImportant, ObjectTypes objectTypes,
                         int NO, AbsPosition ballPosition, AbsVelocity ballVelocity,
                         bool flagNext) {
  const ConfigurationData& c = configurationData;
  const char no = static_cast<char>(NO);
  const bool self = objectTypes == SELF;
  float R = controlRadius(objectTypes, NO);
  // Only our own stamina is known. Others are given a fixed amount and the full effort of their
  // type.
  Stamina stamina = self ? worldModel.getMyStamina2()
                         : Stamina(OTHER_PLAYER_STAMINA, typeOf(objectTypes, NO).effortMax, 1);
  const float ownControl = c.kickableArea - NEXT_KICKABLE_MARGIN;

  if (!flagNext) {
    // Our own limit is tighter than the real area and that of others is wider, so in doubt the
    // others have the ball and we do not.
    float limit = self ? ownControl : R + OTHER_KICKABLE_MARGIN;
    if (startPosition.dist(ballPosition) < limit) {
      underControl(inf, startPosition, ballPosition);
      return true;
    }
  } else {
    // Only the player is moved on by one cycle, so with flagNext the caller must pass the ball as
    // it will be then. We are taken to coast and regain stamina, the others to dash at maxPower.
    if (self) {
      startPosition =
          worldModel.predictObjectsPosAfterNrCycles(SELF, 0, 1, &startVelocity, startPosition, 0);
      stamina.stamina = min(stamina.stamina + stamina.recovery * c.staminaIncMax, c.staminaMax);
    } else {
      startPosition = worldModel.predictObjectsPosAfterNrCycles(objectTypes, no, 1, &startVelocity,
                                                                startPosition, c.maxPower);
    }
    if (startPosition.dist(ballPosition) < (self ? ownControl : R)) {
      underControl(inf, startPosition, ballPosition);
      return true;
    }
  }

  const float bodyDir = worldModel.getPlayerBodyDir(objectTypes, no);
  const Line bodyLine(Ray(startPosition, bodyDir));
  const AbsPosition modelPosition = worldModel.getObjectsAbsPosition(objectTypes, no);
  const bool goalie = self && worldModel.amIGoalie();
  Candidate atTime, justBefore;
  AbsPosition ball = ballPosition;
  bool turn = false;
  int n = 0;
  int i = 1;
  // Looks for the first i at which the player reaches the ball's place of cycle i in no more than
  // i cycles. It also ends when the ball has almost stopped, as later places would hardly differ,
  // or when i reaches INTERCEPT_MAX_CYCLES.
  for (;; i++) {
    // The ball is rolled from its start on every pass, so the velocity has to be fresh each time.
    // Reusing the slowed one would apply the decay twice.
    AbsVelocity ballVel = ballVelocity;
    ball = coastBall(ballPosition, &ballVel, i);
    if (goalie && c.ourPenaltyArea.isWithin(ball))
      R = static_cast<float>(c.catchableArea_L) - GOALIE_CATCH_MARGIN;
    n = worldModel.predictNrCyclesToPoint(objectTypes, no, ball, R, startPosition, startVelocity,
                                          stamina, isBodyImportant);
    float offBody = dirNormalize((ball - modelPosition).angle() - bodyDir);
    // A turn is needed when the ball is behind the body or when running straight on would pass it
    // by more than R.
    turn = std::fabs(offBody) > 90 || bodyLine.dist(ball) > R;
    if (self) {
      // Remembers the first place reached just in time and the first missed by one cycle, as
      // fallbacks for our own player if the horizon is hit.
      if (i == n && !atTime.isSet()) atTime = {ball, n};
      if (i == n - 1 && !justBefore.isSet()) justBefore = {ball, n};
    }
    if (i >= n || i > INTERCEPT_MAX_CYCLES - 1 || ballVel.getMagnitude() <= INTERCEPT_STOPPED_SPEED)
      break;
  }

  AbsPosition point = ball;
  const bool beyondHorizon = i > INTERCEPT_MAX_CYCLES - 1;
  if (beyondHorizon) {
    if (justBefore.isSet()) {
      point = justBefore.point;
      n = justBefore.cycle;
    } else if (atTime.isSet()) {
      AbsVelocity v = startVelocity;
      AbsPosition coasted =
          worldModel.predictObjectsPosAfterNrCycles(SELF, 0, i, &v, startPosition, 0);
      if (coasted.dist(atTime.point) < INTERCEPT_FALLBACK_DIST) {
        point = atTime.point;
        n = atTime.cycle;
      }
    }
  }
  inf.angle = turn ? (point - startPosition).angle() : bodyDir;
  inf.point = point;
  // The meeting waits for whichever is later. If the ball stops at i = 4 and the player needs 9
  // cycles to it, the answer is 9.
  inf.cycles = max(n, i);
  inf.rapidness = topSpeed(objectTypes, NO);
  // The return value says nothing about success: a search that hit the horizon still fills every
  // field here, and only this flag tells it apart.
  inf.valid = !beyondHorizon;
  return true;
}

bool getInterceptionInfo(InterceptionInfo& inf, AbsVelocity ballVelocity, bool isBodyImportant,
                         ObjectTypes objectTypes, int NO, AbsPosition ballPosition,
                         bool flagNext) {
  const char no = static_cast<char>(NO);
  return getInterceptionInfo(inf, worldModel.getObjectsAbsPosition(objectTypes, no),
                             worldModel.getObjectsAbsVelocity(objectTypes, no), isBodyImportant,
                             objectTypes, NO, ballPosition, ballVelocity, flagNext);
}

bool getInterceptionInfo(InterceptionInfo& inf, bool isBodyImportant, ObjectTypes objectTypes,
                         int NO, AbsPosition ballPosition, AbsVelocity ballVelocity,
                         bool flagNext) {
  return getInterceptionInfo(inf, ballVelocity, isBodyImportant, objectTypes, NO, ballPosition,
                             flagNext);
}

bool isBallGoingIntoOurGoal() {
  const ConfigurationData& c = configurationData;
  const AbsPosition ball = worldModel.ballPosition();
  const AbsVelocity vel = worldModel.getObjectsAbsVelocity(BALL, 0);
  if (vel.x >= 0) return false;
  const double toLine = (c.ourGoalPoint.x - ball.x) / vel.x;  // in velocities
  // The decay shrinks both parts of the velocity alike, so the path is a straight line and the
  // crossing point needs no decay. With the line at -52.5, a ball at x = -40 and vel.x = -1,
  // toLine is 12.5; at a decay of 0.94, 12.5 * 0.06 = 0.75 is below 1 and the ball gets there. At
  // vel.x = -0.5 it is 1.5 and the ball stops short.
  const double crossingY = ball.y + vel.y * toLine;
  // Untouched it rolls v / (1 - decay) in all: toLine velocities' way is
  // covered before it stops while toLine * (1 - decay) < 1.
  const bool reachesLine = toLine * (1 - c.ballDecay) < 1;
  return std::fabs(crossingY) <= c.goalWidth / 2 + c.ballSize && reachesLine;
}

int getBallFreeCyclesInThisSituation(AbsPosition ballPosition, AbsVelocity ballVelocity) {
  int fewest = INFINIT;
  for (int no = 1; no < MAX_TEAM_AGENTS; no++) {
    if (worldModel.getObjectsConfidence(OPPONENT, static_cast<char>(no)) < RECENTLY_SEEN_CONF)
      continue;
    InterceptionInfo inf;
    getInterceptionInfo(inf, true, OPPONENT, no, ballPosition, ballVelocity, false);
    // The cycles count even when the estimate is marked invalid, so an opponent beyond the horizon
    // still lowers the result from INFINIT.
    fewest = min(fewest, inf.cycles);
  }
  return fewest;
}

bool amINearestToBall() {
  const AbsPosition ball = worldModel.ballPosition();
  // The circle round the ball passes through us, so a teammate inside it is nearer to the ball
  // than we are.
  const Circle mine(ball, worldModel.getMyAbsPosition().dist(ball));
  for (int no = 1; no < MAX_TEAM_AGENTS; no++) {
    const char n = static_cast<char>(no);
    if (worldModel.getObjectsConfidence(TEAMMATE, n) >= RECENTLY_SEEN_CONF &&
        mine.isInside(worldModel.getObjectsAbsPosition(TEAMMATE, n)))
      return false;
  }
  return true;
}

// ---------------------------------------------------------------------------
// Dribble points

namespace {

float signOf(float v) { return static_cast<float>(sign(v)); }

// The box edge a point beyond it is pulled onto; false inside the box.
bool dribbleBoxEdge(AbsPosition p, Line& edge) {
  // A Line(a, b, c) stands for a*x + b*y + c = 0, so (0, 1, DRIBBLE_BOX_Y) is the edge y =
  // -DRIBBLE_BOX_Y. The y edges are tested first: a point beyond a corner is reported for y, and
  // its x edge shows up only on a later call.
  if (p.y < -DRIBBLE_BOX_Y) edge = Line(0, 1, DRIBBLE_BOX_Y);
  else if (p.y > DRIBBLE_BOX_Y) edge = Line(0, 1, -DRIBBLE_BOX_Y);
  else if (p.x < -DRIBBLE_BOX_X) edge = Line(1, 0, DRIBBLE_BOX_X);
  else if (p.x > DRIBBLE_BOX_X) edge = Line(1, 0, -DRIBBLE_BOX_X);
  else return false;
  return true;
}

AbsPosition pointAhead(AbsPosition from, float dist, float dir) {
  return RelCoordinates(dist, 0).relToAbs(from, dir);
}

bool isAligned(AbsPosition point, AbsPosition ballOwnerPos) {
  const float toPoint = (point - ballOwnerPos).angle();
  // The difference is normalized so that directions on both sides of 180 compare well: 179 against
  // -179 gives 358, which becomes -2.
  return std::fabs(dirNormalize(worldModel.getMyBodyDir() - toPoint)) <= DRIBBLE_ALIGN_DEGREES;
}

}  // namespace

float getDesiredDribbleDir(int NO, bool changeDirIfLastSkillDribble) {
  const AbsPosition P = worldModel.getObjectsAbsPosition(TEAMMATE, static_cast<char>(NO));
  const AbsPosition me = worldModel.getMyAbsPosition();
  // Decides whether the stored dribbleAngle is kept. The goal, deep corner and touch line rules
  // are tested before it is used, so they turn even a running dribble.
  const bool continuing = situation.lastSkillBeIntercept == DRIBBLE && !changeDirIfLastSkillDribble;
  if (std::fabs(P.y) < DRIBBLE_GOAL_CENTRE_Y &&
      P.dist(configurationData.theirGoalPoint) < DRIBBLE_GOAL_NEAR_DIST)
    return (configurationData.theirGoalPoint - P).angle();
  const LocationType zone = situation.getLocation(P);
  if (zone == LOC_5A || zone == LOC_5B || zone == LOC_6) {
    // The minus sign with the sign of y points back to the middle: the angle is negative on the
    // side of positive y and positive on the other.
    if (me.x > DRIBBLE_CORNER_DEEP_X) return -DRIBBLE_CORNER_DEEP_DIR * signOf(P.y);
    if (continuing) return situation.dribbleAngle;
    return -DRIBBLE_CORNER_DIR * signOf(P.y);
  }
  if (std::fabs(me.y) > DRIBBLE_TOUCH_LINE_Y)
    return std::fabs(me.x) < DRIBBLE_TOUCH_LINE_END_X ? -DRIBBLE_TOUCH_LINE_DIR * signOf(P.y)
                                                       : -DRIBBLE_TOUCH_LINE_END_DIR * signOf(P.y);
  if (continuing) return situation.dribbleAngle;
  return 0;
}

AbsPosition calculateDribblePoint(bool& inField, bool& aligin, float dir,
                                  AbsPosition ballOwnerPos) {
  AbsPosition point = pointAhead(ballOwnerPos, DRIBBLE_POINT_DIST, dir);
  inField = normalizeDribblePos(point, ballOwnerPos);
  aligin = isAligned(point, ballOwnerPos);
  return point;
}

AbsPosition calculateDribblePoint(bool& inField, float dir, AbsPosition ballOwnerPos) {
  bool aligin;
  return calculateDribblePoint(inField, aligin, dir, ballOwnerPos);
}

AbsPosition calculateDribblePoint(bool& inField, bool& aligin, AbsPosition ballOwnerPos,
                                  bool changeDirIfLastSkillDribble) {
  // Starting far outside the field lets one test serve two cases: no dribble to continue, and a
  // continued one that would leave the field. Both fall back to the desired direction.
  AbsPosition point = AbsCoordinates(INFINIT, INFINIT);
  if (!changeDirIfLastSkillDribble && situation.lastSkillType == DRIBBLE)
    point = pointAhead(ballOwnerPos, DRIBBLE_CONTINUE_DIST, situation.dribbleAngle);
  if (!configurationData.fieldRect.isWithin(point))
    point = pointAhead(ballOwnerPos, DRIBBLE_POINT_DIST,
                       getDesiredDribbleDir(worldModel.getMyUniformNO(), changeDirIfLastSkillDribble));
  inField = normalizeDribblePos(point, ballOwnerPos);
  aligin = isAligned(point, ballOwnerPos);
  return point;
}

AbsPosition calculateDribblePoint(bool& inField, AbsPosition ballOwnerPos,
                                  bool changeDirIfLastSkillDribble) {
  bool aligin;
  return calculateDribblePoint(inField, aligin, ballOwnerPos, changeDirIfLastSkillDribble);
}

bool normalizeDribblePos(AbsPosition& dribblePoint, AbsPosition ballOwnerPos) {
  Line edge(0, 0, 0);
  if (!dribbleBoxEdge(dribblePoint, edge)) return true;
  // An owner outside the box may look along a line that never reaches the
  // edge; after a few pulls the point is clamped instead.
  for (int pull = 0; pull < DRIBBLE_POINT_MAX_PULLS; pull++) {
    // The result starts as the point itself, so it has a defined value whatever the intersection
    // finds.
    AbsCoordinates meet = dribblePoint;
    Ray(ballOwnerPos, dribblePoint - ballOwnerPos).intersection(edge, meet);
    dribblePoint = meet;
    // The second test also loads the edge for the next pull, so a point beyond a corner can be
    // brought in over two edges. Any pull means false, even when the point ends up well placed.
    if (configurationData.fieldRect.isWithin(dribblePoint) || !dribbleBoxEdge(dribblePoint, edge))
      return false;
  }
  // x and y are clamped separately, so here the point may leave the line from the owner.
  dribblePoint = AbsCoordinates(max(-DRIBBLE_BOX_X, min(static_cast<float>(dribblePoint.x), DRIBBLE_BOX_X)),
                                max(-DRIBBLE_BOX_Y, min(static_cast<float>(dribblePoint.y), DRIBBLE_BOX_Y)));
  return false;
}
