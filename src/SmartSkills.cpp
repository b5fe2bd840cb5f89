/*
 * Keeps the table of how many cycles each teammate, each opponent and we ourselves need to reach
 * the ball. setInterceptionInfo runs the whole update: our own entry first, then invalidation
 * after a change of the ball or a set play, then a refresh of every number, and last what was
 * heard. An entry is either estimated anew or counted down by one, so the update has to run once a
 * cycle. The tables live in the shared situation, and the find functions pick the fastest valid
 * entry from them.
 */
#include "SmartSkills.h"

#include <cmath>

#include "ConfigurationData.h"
#include "SkillsUtility.h"
#include "Situation.h"
#include "Utility.h"
#include "WorldModel.h"

namespace {

char no8(int no) { return static_cast<char>(no); }

int confidenceOf(ObjectTypes type, int no) { return worldModel.getObjectsConfidence(type, no8(no)); }

bool seenBySight(ObjectTypes type, int no) {
  return confidenceOf(type, no) == 0 && worldModel.getObjectsUpdateType(type, no8(no)) == SEE;
}

bool isOlderThan(const InterceptionInfo& inf, UpdateType kind, int maxAge) {
  // An entry exactly maxAge old still counts: with a maximum of 10, one from cycle 90 is good in
  // cycle 100 and too old in 101.
  return inf.updateType == kind && inf.time - situation.getTime() < -maxAge;
}

// The valid entry of numbers from..11 (skipping `skip`) with the fewest
// cycles; the first on a tie, 0 for none.
int fewestCycles(const InterceptionInfo* table, int from, int skip) {
  int best = 0;
  for (int no = from; no < MAX_TEAM_AGENTS; no++) {
    if (no == skip || !table[no].valid) continue;
    // Because 0 means that nobody was found, player numbers must start at 1.
    if (best == 0 || table[no].cycles < table[best].cycles) best = no;
  }
  return best;
}

// Whether the player of the number is farther than d from us; a number
// that names nobody is far.
bool fartherThan(ObjectTypes type, int no, float d) {
  if (!isUniformNumber(no)) return true;
  return worldModel.getObjectsAbsPosition(type, no8(no)).dist(worldModel.getMyAbsPosition()) > d;
}

}  // namespace

// The members only point into the shared situation and own nothing. Every Intercept object works
// on the same tables, and a write through one is seen by all.
Intercept::Intercept()
    : mostProbTeammateToBall(&situation.mostProbTeammateToBall),
      mostProbOpponentToBall(&situation.mostProbOpponentToBall),
      teammateInf(&situation.teammateInf[0]),
      opponentInf(&situation.opponentInf[0]),
      myInf(&situation.myInf) {}

bool Intercept::amIMostProbTeamateToBall() const {
  const int t = *mostProbTeammateToBall;
  // A tie goes to the teammate, because only strictly fewer cycles count for us. The stored number
  // must be current, since nothing is searched here.
  return t == 0 || myInf->cycles < teammateInf[t].cycles;
}

int Intercept::findMostProbTeammateToBall() const {
  // Number 1 is our goalkeeper, who does not race the field players.
  return fewestCycles(teammateInf, 2, worldModel.getMyUniformNO());
}

// Skipping 0 skips nobody, so the opponents' number 1 is in the race, unlike ours.
int Intercept::findMostProbOpponentToBall() const { return fewestCycles(opponentInf, 1, 0); }

bool Intercept::setMyWorldModelInfo(AbsPosition& pos, AbsVelocity& vel, float& body, float& head,
                                    Stamina& stamina) const {
  pos = worldModel.getMyAbsPosition();
  vel = worldModel.getMyAbsVelocity();
  body = worldModel.getMyBodyDir();
  head = worldModel.getMyHeadDir();
  stamina = worldModel.getMyStamina2();
  return true;
}

void Intercept::initializeInterceptionInfo() {
  for (int no = 1; no < MAX_TEAM_AGENTS - 1; no++) {
    teammateInf[no].valid = false;
    opponentInf[no].valid = false;
  }
}

AbsVelocity Intercept::ballVelocityForEstimates() const {
  const AbsVelocity model = worldModel.getObjectsAbsVelocity(BALL, 0);
  // Only a goalkeeper facing a controlled ball gets past this line. For him the model's velocity
  // counts just when he cannot kick the ball and its likely holder is far away; otherwise the
  // default velocity is used.
  if (!worldModel.amIGoalie() || situation.ballFree) return model;
  if (!worldModel.isBallKickable(SELF, 0)) {
    if (situation.numMyBallController > 0 &&
        fartherThan(TEAMMATE, *mostProbTeammateToBall, GOALIE_HOLDER_NEAR))
      return model;
    if (situation.numTheirBallController > 0 &&
        fartherThan(OPPONENT, *mostProbOpponentToBall, GOALIE_HOLDER_NEAR))
      return model;
  }
  return AbsVelocity();
}

// The plain difference of the two directions: a ball whose direction
// crosses +-180 counts as turned.
bool Intercept::ballChangedDirection() {
  const AbsVelocity v = worldModel.getObjectsAbsVelocity(BALL, 0);
  const float dir = v.angle();
  // The first call has nothing to compare with, so it stores the present direction and reports no
  // change.
  if (!situation.lastBallVelDirKnown) {
    situation.lastBallVelDir = dir;
    situation.lastBallVelDirKnown = true;
  }
  // The speed test keeps a nearly resting ball, whose direction means little, from counting as
  // turned.
  const bool changed = std::fabs(dir - situation.lastBallVelDir) > BALL_TURNED_ANGLE &&
                       v.getMagnitude() > BALL_TURNED_MIN_SPEED;
  situation.lastBallVelDir = dir;
  return changed;
}

// Entries are only marked invalid: the countdown still reads their values.
void Intercept::invalidateForNewBall(bool initialize) {
  if (!initialize) return;
  const bool controlled = !situation.ballFree;
  // The first controller of each side keeps his entry. With no controller the number is 0, which
  // the loop never meets, so all entries are dropped.
  const int ours = controlled && situation.numMyBallController > 0 ? situation.myBallController[0] : 0;
  const int theirs =
      controlled && situation.numTheirBallController > 0 ? situation.theirBallController[0] : 0;
  for (int no = 1; no < MAX_TEAM_AGENTS; no++) {
    if (no != ours) teammateInf[no].valid = false;
    if (no != theirs) opponentInf[no].valid = false;
  }
}

void Intercept::invalidateOnSetPlay() {
  const bool setPlay = situation.isBallInOurPossesion() || situation.isBallInTheirPossesion() ||
                       situation.getPlayMode() == PM_DROP_BALL;
  if (!setPlay) {
    situation.playModeFlag = false;
    return;
  }
  // The flag makes this happen only in the first cycle of a set play. Without it, each later cycle
  // would throw away the estimates made since.
  if (!situation.playModeFlag) {
    for (int no = 1; no < MAX_TEAM_AGENTS; no++) {
      teammateInf[no].valid = false;
      opponentInf[no].valid = false;
    }
  }
  situation.playModeFlag = true;
}

void Intercept::refreshTeammate(int no, bool initialize, const AbsVelocity& ballVel) {
  InterceptionInfo& inf = teammateInf[no];
  const int c = confidenceOf(TEAMMATE, no);
  const bool me = no == worldModel.getMyUniformNO();
  // A teammate seen without the ball cannot be at it now.
  if (isOlderThan(inf, HEAR, INF_MAX_AGE) || inf.cycles < 0 ||
      (c == 0 && !worldModel.isBallKickable(TEAMMATE, no8(no)) && inf.cycles == 0))
    inf.valid = false;

  // A new ball asks for a new estimate, except for a teammate not seen now whose valid entry
  // already puts him at the ball. Otherwise our own entry, a poor view and a valid heard entry all
  // keep what is there, so a message outlives our own guesses. What remains depends on how fresh
  // the sighting is.
  bool compute;
  if (initialize && c >= TEAMMATE_REESTIMATE_CONF && (c >= 0 || !inf.valid || inf.cycles != 0 || me))
    compute = true;
  else if (me || worldModel.getMyViewQuality() == VQ_LOW || (inf.valid && inf.updateType == HEAR))
    compute = false;
  else
    compute = situation.isBlockedSenseProcess() ? c >= 0 : c >= BEST_CONF;

  if (compute) {
    getInterceptionInfo(inf, ballVel, true, TEAMMATE, no, worldModel.ballPosition(),
                        false);
    inf.updateType = SEE;
    // The type and time start the ageing: isOlderThan compares them at the next updates, with
    // separate checks for seen and heard entries.
    inf.time = situation.getTime();
  } else if (!me && inf.valid && inf.cycles > 0) {
    // One cycle has passed, so a player who needed 5 now needs 4. The count stops at 0, which
    // means he is at the ball.
    inf.cycles--;
  }
  if (isOlderThan(inf, SEE, INF_MAX_AGE) || inf.cycles < 0) inf.valid = false;
}

void Intercept::refreshOpponent(int no, bool initialize, const AbsVelocity& ballVel) {
  InterceptionInfo& inf = opponentInf[no];
  const int c = confidenceOf(OPPONENT, no);
  const bool fresh = situation.isBlockedSenseProcess() ? c >= 0 : c >= BEST_CONF;
  // A poor view blocks only the routine estimate; after a change of the ball the estimate is made
  // even then.
  const bool compute =
      (initialize && c >= OPPONENT_REESTIMATE_CONF && (c >= 0 || !inf.valid || inf.cycles != 0)) ||
      (fresh && worldModel.getMyViewQuality() != VQ_LOW);
  if (compute) {
    getInterceptionInfo(inf, ballVel, true, OPPONENT, no, worldModel.ballPosition(),
                        false);
    inf.updateType = SEE;
    inf.time = situation.getTime();
  } else if (inf.valid && inf.cycles > 0) {
    inf.cycles--;
  }
  // Both checks follow the estimate, so they can also reject an entry just computed in this call.
  if (inf.cycles == 0 && opponentAtBallContradicted(no)) inf.valid = false;
  if (c < GOOD_CONF) inf.valid = false;
}

// An opponent said to be at the ball while we see the ball and not him
// there: near us the ball shows who has it; farther away, a ball well inside
// our view with him unseen.
bool Intercept::opponentAtBallContradicted(int no) const {
  // Without a fresh view of the ball nothing can speak against the claim.
  if (confidenceOf(BALL, 0) != 0) return false;
  const AbsPosition me = worldModel.getMyAbsPosition();
  const AbsPosition ball = worldModel.ballPosition();
  const bool oppSeen = confidenceOf(OPPONENT, no) == 0;
  if (ball.dist(me) < BALL_AT_ME_DIST)
    return !oppSeen || worldModel.getObjectsAbsPosition(OPPONENT, no8(no)).dist(ball) > OPP_AT_BALL_DIST;
  if (worldModel.getObjectsUpdateType(BALL, 0) != SEE || oppSeen) return false;
  const float leftEdge = dirNormalize(worldModel.getMyHeadDir() - worldModel.getMyViewWidth() / 2.0f);
  return Line(Ray(me, leftEdge)).dist(ball) > configurationData.kickableArea;
}

void Intercept::invalidateAtBall(InterceptionInfo* table) {
  for (int no = 0; no < MAX_TEAM_AGENTS; no++)
    if (table[no].cycles == 0) table[no].valid = false;
}

void Intercept::applyHeardController() {
  const int h = situation.hearBallController;
  if (isUniformNumber(h)) {
    // A teammate we see well without the ball is not its controller, unless
    // he said so himself from far away.
    const bool doubted =
        seenBySight(TEAMMATE, h) && !worldModel.isBallKickable(TEAMMATE, no8(h)) &&
        (h != situation.sayNO || !fartherThan(TEAMMATE, h, HEARD_HOLDER_NEAR));
    if (doubted) return;
    // The HEAR mark shields the entry from routine estimates in refreshTeammate until it gets too
    // old. Opponents said to be at the ball are dropped, since the teammate has it now.
    InterceptionInfo& inf = teammateInf[h];
    inf.valid = true;
    inf.cycles = 0;
    inf.time = situation.getTime();
    inf.updateType = HEAR;
    invalidateAtBall(opponentInf);
  } else if (h == NO_TEAMMATE_CONTROLLER_CODE) {
    // The report that no teammate has the ball is believed only by the higher numbers, and only
    // while they do not see the ball themselves. It then ends the claims of both sides.
    if (worldModel.getMyUniformNO() > HEARD_NO_CONTROLLER_MIN_NO && !seenBySight(BALL, 0)) {
      invalidateAtBall(teammateInf);
      invalidateAtBall(opponentInf);
    }
  }
}

// Only numbers of the field name a teammate's entry: a heard message with
// any other number changes nothing.
void Intercept::applyHeardInterception() {
  // The copy comes before the disabling, so when both name the same number the entry ends up
  // invalid.
  if (isUniformNumber(situation.hearInfNO)) teammateInf[situation.hearInfNO] = situation.hearInf;
  if (isUniformNumber(situation.hearInfDisableNO)) teammateInf[situation.hearInfDisableNO].valid = false;
}

bool Intercept::setInterceptionInfo() {
  const ConfigurationData& c = configurationData;
  const AbsVelocity ballVel = ballVelocityForEstimates();
  const AbsPosition ballPos = worldModel.ballPosition();

  if (!simpleIntercept()) {
    // The planner's near miss against the generic estimate: a near miss well
    // within reach beats a slow estimate.
    const bool kept = myInf->dist != INFINIT;
    // The copy has to be made before the estimate, which writes its result into *myInf.
    const InterceptionInfo nearMiss = *myInf;
    getInterceptionInfo(*myInf, ballVel, true, SELF, 0, ballPos, false);
    // The near miss wins in two cases: a slow estimate with the miss inside the reach by the
    // margin, or an estimate so slow that the distance no longer matters. A ball within reach of
    // the hands is tried with the larger catch radius.
    auto beats = [&](float reach) {
      return kept && ((myInf->cycles > NEAR_MISS_ESTIMATE_CYCLES && nearMiss.dist < reach - NEAR_MISS_MARGIN) ||
                      myInf->cycles > NEAR_MISS_ESTIMATE_MAX);
    };
    if (beats(c.kickableArea) || (reachesWithHands(nearMiss.point) && beats(c.catchableArea_L)))
      myInf->set(nearMiss);
    else
      myInf->isCloseBall = false;
  }

  // Called on its own rather than inside the condition below, where it could be skipped: it must
  // store the ball's direction on every update.
  const bool changed = ballChangedDirection();
  // False only while the ball was free before, is still free and has not turned. Under control it
  // is true in every cycle.
  const bool initialize = !(situation.ballFree && situation.haveBeenBallFree && !changed);
  // Both invalidations must precede the loop, because the refresh decides by the valid flags what
  // to compute and what to count down.
  invalidateForNewBall(initialize);
  invalidateOnSetPlay();
  for (int no = 1; no < MAX_TEAM_AGENTS; no++) {
    refreshTeammate(no, initialize, ballVel);
    refreshOpponent(no, initialize, ballVel);
  }
  // Heard news comes last so that it overrides the estimates just made; a heard interception also
  // replaces the entry of a heard controller.
  applyHeardController();
  applyHeardInterception();
  return true;
}
