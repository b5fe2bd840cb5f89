// The with-ball steps the forward posts build their zone decisions from, and
// the dispatch by zone with the freeze of a still-moving ball that all four
// forward posts share.
#include <cmath>

#include "ActionHandle.h"
#include "ConfigurationData.h"
#include "Decision.h"
#include "Includes.h"
#include "OpponentGaps.h"
#include "Situation.h"
#include "SkillsUtility.h"
#include "Utility.h"
#include "WorldModel.h"

namespace {

AbsPosition point(float x, float y) { return AbsPosition(AbsCoordinates(x, y)); }

}  // namespace

// ---------------------------------------------------------------------------
// Dispatch and freeze

Decision::ZoneDecision Decision::zoneDecisionOf(const WithBallZones& zones, LocationType zone) {
  // The A and B variants share one entry, except in zone 2, where each has its own. A null result
  // means that no decision is made: playWithBallByZone then returns without touching the command.
  switch (zone) {
    case LOC_1A:
    case LOC_1B:
    case LOC_1:
      return zones.loc1;
    case LOC_2A:
      return zones.loc2A;
    case LOC_2B:
      return zones.loc2B;
    case LOC_3A:
    case LOC_3B:
      return zones.loc3;
    case LOC_4A:
    case LOC_4B:
      return zones.loc4;
    case LOC_5A:
    case LOC_5B:
      return zones.loc5;
    case LOC_6:
      return zones.loc6;
    default:
      return nullptr;
  }
}

void Decision::playWithBallByZone(const WithBallZones& zones) {
  // The ball still at the foot after our own pass: the kick is on its way.
  if (situation.lastSkillType == PASS || situation.lastSkillType == BACK_PASS) return;
  // With the ball at my feet the awaited pass is over. Left set, the flag would send me back to
  // the old pass point through followBallVerdicts once the ball is gone.
  if (situation.receiverPassFlag) situation.receiverPassFlag = false;
  const float dOpp = nearestOpponentDistance();
  ZoneDecision zoneDecision = zoneDecisionOf(zones, ourPlayersLocation(0));
  if (zoneDecision == nullptr) return;
  (this->*zoneDecision)();
  // Comes after the zone decision because it judges the skillType recorded there and may replace
  // the pass with a freeze.
  freezeBeforePass(dOpp);
}

bool Decision::freezeBeforePass(float dOpp) {
  if (skillType != PASS && skillType != BACK_PASS) return false;
  // Never two freezes in a row: the cycle after one lets the pass go, even if the ball still
  // moves.
  if (situation.lastSkillType == FREEZE) return false;
  const float ballSpeed = worldModel.getObjectsAbsVelocity(BALL, 0).getMagnitude();
  const float ballDist = worldModel.storedBallDistance();
  // Either a fast ball or one far from me calls for the freeze, but each only when the nearest
  // opponent leaves room for the lost cycle.
  const bool moving = (ballSpeed > FREEZE_PASS_BALL_SPEED && dOpp > FREEZE_PASS_FAST_OPP_DIST) ||
                      (ballDist > FREEZE_PASS_BALL_DIST && dOpp > FREEZE_PASS_FAR_OPP_DIST);
  if (!moving) return false;
  const float body = worldModel.getMyBodyDir();
  const AbsPosition toBall = worldModel.ballPosition() - worldModel.getMyAbsPosition();
  // The difference is wrapped: a ball at 170 degrees and a body at -170 differ by 20, not by 340.
  const bool ahead = std::fabs(dirNormalize(toBall.angle() - body)) < FREEZE_PASS_AHEAD_DEGREES;
  if (ahead && ballDist < FREEZE_PASS_STOP_DIST) {
    freezeBall(primaryCommand);
  } else {
    kickBallCloseToBody(body, primaryCommand, Command(), 1, ETC_SKILLS);
  }
  // This overwrites PASS on purpose of the next cycle: had PASS stayed recorded,
  // playWithBallByZone would take the kick as made and return at once.
  skillType = FREEZE;
  return true;
}

// ---------------------------------------------------------------------------
// The names the steps share

float Decision::nearestOpponentDistance() const {
  // Started at INFINIT, so that a search which writes nothing reads as nobody near, which the
  // callers take as free space.
  float dist = INFINIT;
  worldModel.getNearestObjectInSetToPoint(OPPONENT_TEAM, worldModel.getMyAbsPosition(), dist, true,
                                          WITH_BALL_OPP_CONF, 0);
  return dist;
}

AbsPosition Decision::goalLineTarget() const {
  // Keeping my own y makes the dribble run parallel to the touchline: from (10, -20) the target
  // has y -20.
  return point(static_cast<float>(configurationData.theirGoalPoint.x),
               static_cast<float>(worldModel.getMyAbsPosition().y));
}

int Decision::mySideSign() const { return sign(static_cast<float>(worldModel.getMyAbsPosition().y)); }

bool Decision::bodyFacesBackwards() const { return isWithin(90, -90, worldModel.getMyBodyDir()); }

float Decision::ballToTheirGoalieDistance() const {
  const char goalie = static_cast<char>(worldModel.getTheirGoalieNO());
  return static_cast<float>(
      worldModel.ballPosition().dist(worldModel.getObjectsAbsPosition(OPPONENT, goalie)));
}

bool Decision::slotAbove(const BestActionMemory& slot, float threshold) {
  // The pointer is tested before the value is read, and a value equal to the threshold does not
  // pass. playBestAbove and playPassSlot rely on this test before they dereference the action.
  return slot.valid && slot.simBaseAction != nullptr && slot.simBaseAction->baseValue > threshold;
}

void Decision::playPassSlot(const BestActionMemory& slot) {
  const SimBaseAction& action = *slot.simBaseAction;
  if (action.skillType == THROUGH_PASS) throughPass(slot.NO, action.absPos, primaryCommand);
  else kickForPass(action.absPos, FAST_PASS, primaryCommand);
}

bool Decision::playBestAbove(const BestActionMemory& best, float threshold, SkillsType recorded) {
  if (!slotAbove(best, threshold)) return false;
  // The slot's own skill is executed but the caller's name for it is recorded, so a through pass
  // also counts as PASS where freezeBeforePass and playWithBallByZone look for one.
  exec(primaryCommand, best.simBaseAction->skillType);
  skillType = recorded;
  return true;
}

bool Decision::dribblePlanned(bool holdCounts) const {
  // A dribble that only holds the ball counts just when the caller asks for it.
  return dribbleValue && (holdCounts || getDribbleType() != DT_HOLD_BALL);
}

bool Decision::playPlannedDribble() {
  exec(primaryCommand, DRIBBLE);
  skillType = DRIBBLE;
  return true;
}

// ---------------------------------------------------------------------------
// The steps

void Decision::planDribble(AbsPosition target) {
  // Must come before the dribble tests of a zone decision. Without simulateSteps nothing is run,
  // and those tests read the dribble values as they stand.
  if (simulateSteps) Simulator::run(MYSELF_SIM, target, worldModel.getMyUniformNO());
}

bool Decision::turnAroundWithBall() {
  if (nearestOpponentDistance() <= TURN_AROUND_OPP_DIST || !bodyFacesBackwards() ||
      !dribblePlanned(false))
    return false;
  exec(primaryCommand, DRIBBLE);
  // Recorded as TURN although a dribble is executed, so the cycle does not count as DRIBBLE for
  // rules that look at the last skill.
  skillType = TURN;
  return true;
}

bool Decision::simulatedPass(float threshold) {
  // The simulation comes before the memory is read. A later memoryPass with a lower threshold
  // reuses its result, so it belongs after this step.
  simulateOwnAction(simulateSteps, PASS);
  return memoryPass(threshold);
}

bool Decision::memoryPass(float threshold) {
  return playBestAbove(situation.bestPassActionsMemory[0], threshold, PASS);
}

bool Decision::simulatedBackPass(float threshold, bool mustFaceBackwards, float minTargetX) {
  simulateOwnAction(simulateSteps, BACK_PASS);
  if (mustFaceBackwards && !bodyFacesBackwards()) return false;
  const SimBaseAction* best = situation.bestBackPassActionsMemory[0].simBaseAction;
  // A target exactly at minTargetX is refused too. An empty slot passes this line but is turned
  // down by slotAbove in memoryBackPass.
  if (best != nullptr && best->absPos.x <= minTargetX) return false;
  return memoryBackPass(threshold);
}

bool Decision::memoryBackPass(float threshold) {
  return playBestAbove(situation.bestBackPassActionsMemory[0], threshold, BACK_PASS);
}

bool Decision::plannedDribble() { return dribblePlanned(false) && playPlannedDribble(); }

bool Decision::anyDribble() { return dribblePlanned(true) && playPlannedDribble(); }

bool Decision::holdDribble(float minHoldDuration) {
  // A hold of exactly the minimum counts here, whereas offsideRun and attackerHoldOrPasses need
  // more than their limit.
  return dribbleValue && getDribbleType() == DT_HOLD_BALL &&
         situation.holdBallDuration >= minHoldDuration && playPlannedDribble();
}

bool Decision::continuedDribble() {
  return dribbleValue && situation.dribbleDuration > CONTINUED_DRIBBLE_LIMIT &&
         situation.lastSkillBeIntercept != DRIBBLE && playPlannedDribble();
}

bool Decision::straightDribble(StraightArea area) {
  return dribbleValue && isStraightDribblePermission(area) && playPlannedDribble();
}

bool Decision::throughBallTo(int receiverNO) {
  // A number outside the team names nobody to pass to.
  if (!isUniformNumber(receiverNO)) return false;
  const AbsPosition receiver =
      worldModel.getObjectsAbsPosition(TEAMMATE, static_cast<char>(receiverNO));
  float markerDist = INFINIT;
  worldModel.getNearestObjectInSetToPoint(OPPONENT_TEAM, receiver, markerDist, true,
                                          THROUGH_BALL_OPP_CONF, 0);
  // Both refusals come before the simulation, so a marked receiver costs none. A receiver with an
  // opponent exactly at the free distance counts as marked.
  if (markerDist <= THROUGH_BALL_FREE_DIST || isStraightDribblePermission(SA_VERY_SMALL_AREA))
    return false;
  simulateOwnAction(simulateSteps, PASS);
  // The receiver is fixed, so every slot is searched and not just the first. The first one in
  // memory order that fits is played.
  for (const BestActionMemory& slot : situation.bestPassActionsMemory) {
    if (slotAbove(slot, THROUGH_BALL_VALUE) && slot.NO == receiverNO) {
      playPassSlot(slot);
      skillType = PASS;
      return true;
    }
  }
  return false;
}

bool Decision::offsideRun(int receiverNO) {
  const bool nearTheirLine =
      worldModel.getMyAbsPosition().x > situation.getOffSideX() - OFFSIDE_RUN_MARGIN;
  // A dribble that holds the ball counts as going on only after more than HOLD_BALL_LIMIT. Past
  // the next test the step always acts, since the planned dribble follows when no through ball is
  // found.
  const bool stillDribbling =
      getDribbleType() != DT_HOLD_BALL || situation.holdBallDuration > HOLD_BALL_LIMIT;
  if (!nearTheirLine || !dribbleValue || !stillDribbling) return false;
  return throughBallTo(receiverNO) || playPlannedDribble();
}

Decision::GapSector Decision::positionSector() const {
  const AbsPosition me = worldModel.getMyAbsPosition();
  // The order matters: the wide tests come first, then those deep in our half. (10, -25) gives -90
  // to 0, (-40, 5) gives 0 to 90, and (-40, 0) fits none and gets -60 to 60.
  if (me.y > 20) return {0, 90};
  if (me.y < -20) return {-90, 0};
  if (me.x < -33 && me.y > 0) return {0, 90};
  if (me.x < -33 && me.y < 0) return {-90, 0};
  return {-60, 60};
}

Decision::GapSector Decision::sideSector(bool plus) const {
  // With plus the sector takes the sign of my y, without it the opposite one. A y of exactly 0 is
  // treated like a negative y.
  const bool left = worldModel.getMyAbsPosition().y > 0;
  return left == plus ? GapSector{0, 90} : GapSector{-90, 0};
}

Decision::GapSector Decision::segmentSector(AbsCoordinates a, AbsCoordinates b) const {
  const AbsPosition me = worldModel.getMyAbsPosition();
  // Directions are cut to whole degrees towards zero, then ordered: 30.8 and -12.6 give the sector
  // -12 to 30.
  const float dirA = std::trunc(radianToDegree(Segment(me, a).angle()));
  const float dirB = std::trunc(radianToDegree(Segment(me, b).angle()));
  return {min(dirA, dirB), max(dirA, dirB)};
}

bool Decision::widestGapClear(GapSector sector, float power) {
  return widestGapClear(sector, worldModel.getMyAbsPosition(), power);
}

bool Decision::widestGapClear(GapSector sector, AbsPosition from, float power) {
  float widest = 0;
  const float dir =
      getDirectionOfWidestAngleBetweenOpponent(from, sector.min, sector.max, CLEAR_GAP_DIST, &widest);
  // The gap's direction is absolute and a kick is relative to the body: 40 with a body at -30
  // gives 70. The gap's width is not tested, so a kick always results.
  actionHandle.createCommand(DID_KICK, power, dirNormalize(dir - worldModel.getMyBodyDir()),
                             primaryCommand);
  skillType = SHOOT;
  return true;
}

bool Decision::depthPass(GapSector sector, AbsPosition target, float endSpeed) {
  widestGapClear(sector);
  // The kick replaces the clear's; the clear's validity and stamp stay.
  Command kick = primaryCommand;
  // Worked out on a copy that starts as the clear, so any of the three fields the pass does not
  // write keeps the clear's value. The skill stays SHOOT, and freezeBeforePass leaves it alone.
  kickForPass(target, endSpeed, kick);
  primaryCommand.action = kick.action;
  primaryCommand.power = kick.power;
  primaryCommand.dir = kick.dir;
  return true;
}

bool Decision::forwardKick(GapSector sector) {
  widestGapClear(sector);
  Command kick = primaryCommand;
  // The target lies along the field's x axis whatever way the body faces; kickAhead is the one
  // that follows the body.
  kickTo(worldModel.getMyAbsPosition() + AbsCoordinates(FORWARD_KICK_DIST, 0), FORWARD_KICK_SPEED,
         kick);
  primaryCommand.action = kick.action;
  primaryCommand.power = kick.power;
  primaryCommand.dir = kick.dir;
  return true;
}

bool Decision::kickAhead() {
  const float body = worldModel.getMyBodyDir();
  const AbsPosition ahead =
      worldModel.getMyAbsPosition() + AbsCoordinates(KICK_AHEAD_DIST, 0).rotate(body);
  getKickCommandForTravel(worldModel.ballPosition(), ahead,
                          worldModel.getObjectsAbsVelocity(BALL, 0), primaryCommand, body,
                          KICK_AHEAD_CYCLES, false);
  skillType = SHOOT;
  return true;
}

bool Decision::shotTest(float shootProb) { return firstDecisionForAll(shootProb); }

bool Decision::cornerShot(bool final) {
  const int goalie = worldModel.getTheirGoalieNO();
  // The goalkeeper's side of the goal: the first option aims at the corner on his side, the second
  // at the other.
  const float g = static_cast<float>(
      sign(static_cast<float>(worldModel.getObjectsAbsPosition(OPPONENT, static_cast<char>(goalie)).y)));
  struct Option {
    AbsPosition target;
    Command kick;
    bool replaces;  // the kick only re-places the ball for a shot next cycle
    InterceptionInfo goalie;
  };
  Option options[2] = {{point(CORNER_SHOT_X, g * CORNER_SHOT_Y), Command(), false, InterceptionInfo()},
                       {point(CORNER_SHOT_X, -g * CORNER_SHOT_Y), Command(), false, InterceptionInfo()}};
  // Each corner's kick is played one cycle ahead, and the goalkeeper's interception is measured
  // from there. The corner that costs him more cycles wins: 7 against 6 takes the one on his side,
  // 6 against 6 the other.
  for (Option& o : options) {
    o.replaces = kickForShoot(o.target, SHOT_FREE_SPEED, o.kick);
    AbsVelocity ballVel;
    const AbsPosition ballPos = worldModel.predictObjectsPosAfterCommand(BALL, 0, o.kick, 1, ballVel);
    getInterceptionInfo(o.goalie, ballVel, true, OPPONENT, goalie, ballPos, false);
  }
  // The far corner on a tie.
  const Option& chosen = options[1].goalie.cycles >= options[0].goalie.cycles ? options[1] : options[0];
  // Unless this is the last resort, the shot needs a late enough interception or a kick that only
  // re-places the ball. A refusal changes nothing, as both kicks were worked out in the options.
  if (!final && !(chosen.goalie.point.x > CORNER_SHOT_LATE_X || chosen.replaces)) return false;
  primaryCommand = chosen.kick;
  skillType = SHOOT;
  return true;
}

// ---------------------------------------------------------------------------
// Zone decisions the central midfielder and the attacker share

void Decision::nearTheirGoalWithBall(int throughReceiverNO) {
  const float dG = ballToTheirGoalieDistance();
  // At exactly this distance neither the dribbles nor the early corner shot below are open, as
  // both comparisons are strict.
  const bool goalieOff = dG > GOALIE_NEAR_BALL_DIST;
  // The bar for a shot falls from 0.8 through 0.75 to 0.7 as the better alternatives are used up.
  if (shotTest(0.8f)) return;
  if (throughBallTo(throughReceiverNO)) return;
  // Wide of the goal the dribble heads for its centre, near it straight on.
  const bool wide = std::fabs(worldModel.getMyAbsPosition().y) >= GOAL_AXIS_NEAR_Y;
  // Planned before the first dribble test, and shared by all the dribbles that follow.
  planDribble(wide ? point(static_cast<float>(configurationData.theirGoalPoint.x), 0)
                   : goalLineTarget());
  if (goalieOff && plannedDribble()) return;
  if (dG < GOALIE_NEAR_BALL_DIST && cornerShot(false)) return;
  if (shotTest(0.75f)) return;
  if (straightDribble(SA_SMALL_AREA)) return;
  if (simulatedPass(0.75f)) return;
  if (simulatedBackPass(0.7f, false, NEAR_GOAL_BACK_PASS_MIN_X)) return;
  if (goalieOff && holdDribble(HOLD_BALL_LIMIT)) return;
  if (shotTest(0.7f)) return;
  // The final corner shot cannot refuse, so this decision always ends with an action.
  cornerShot(true);
}

void Decision::besideTheirGoalWithBall(AbsPosition dribbleTarget, AbsPosition depthTarget) {
  const int s = mySideSign();
  if (shotTest(0.7f)) return;
  if (simulatedPass(0.75f)) return;
  planDribble(dribbleTarget);
  if (plannedDribble()) return;
  // Takes up the pass simulated above with a lower bar: one valued 0.7 fails at 0.75, gives way to
  // the dribble and is played here.
  if (memoryPass(0.65f)) return;
  if (simulatedBackPass(0.7f)) return;
  if (holdDribble(HOLD_BALL_LIMIT)) return;
  // The sign mirrors the segment to the other side of the field: at y -10 it runs from (35, 35) to
  // (50, 35).
  depthPass(segmentSector(AbsCoordinates(35, -35.0f * s), AbsCoordinates(50, -35.0f * s)),
            depthTarget, NORMAL_PASS);
}

bool Decision::ownHalfWithBallOpening() {
  // Planned first, because both the turn and the dribble read the plan. False means that none of
  // the three acted and the caller must go on.
  planDribble(goalLineTarget());
  return turnAroundWithBall() || simulatedPass(0.75f) || plannedDribble();
}

bool Decision::wideAttackWithBallOpening() {
  if (shotTest(0.85f) || simulatedPass(0.8f)) return true;
  planDribble(goalLineTarget());
  // The pass was simulated in the opening test: one valued 0.75 misses 0.8 there, and is played
  // here if no straight dribble comes first.
  return straightDribble(SA_SMALL_AREA) || memoryPass(0.7f);
}

bool Decision::attackerHoldOrPasses() {
  // After too long a hold the dribble is always played, and no pass is looked at.
  if (dribbleValue && situation.holdBallDuration > HOLD_BALL_LIMIT) return anyDribble();
  // Reads the pass memory without simulating, so a pass must have been simulated earlier in the
  // cycle for it to be current.
  return memoryPass(0.65f) || simulatedBackPass(0.7f);
}
