#include "Perception.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "ActionHandle.h"
#include "ConfigurationData.h"
#include "Situation.h"
#include "Utility.h"
#include "WorldModel.h"

namespace {
int myNO() { return worldModel.getMyUniformNO(); }

bool kickable(ObjectTypes type, int no) { return worldModel.isBallKickable(type, static_cast<char>(no)); }

bool seenNow(ObjectTypes type, int no) {
  return worldModel.getObjectsConfidence(type, static_cast<char>(no)) == 0;
}

bool seenWithBall(ObjectTypes type, int no) { return seenNow(type, no) && kickable(type, no); }

bool isOpponentCode(int kicker) { return kicker > OPPONENT_NO_OFFSET; }

bool isOursCode(int kicker) { return kicker > 0 && kicker <= OPPONENT_NO_OFFSET; }

bool tackledNow(ObjectTypes type, char no) {
  return worldModel.isPlayerTackled(type, no) &&
         worldModel.getPlayerTimeTackle(type, no) == situation.getServerTime();
}

// Whether the ball lay in a player's tackle area: tackle_dist ahead of him,
// tackle_back_dist behind, tackle_width across. With his body not known,
// anywhere within tackle_dist.
bool inTackleArea(ObjectTypes type, char no, AbsPosition ball) {
  const AbsPosition p = worldModel.getObjectsAbsPosition(type, no);
  if (!worldModel.isPlayerBodyDirSetCorrect(type, no))
    return p.dist(ball) <= configurationData.tackleDist;
  return worldModel.tackleSuccess(ball, p, worldModel.getPlayerBodyDir(type, no)) > 0;
}

// A see prints a distance with its logarithm rounded in steps: the share of
// the distance that `steps` of such a step make.
float seenDistShare(float steps) { return std::exp(SEEN_MOVING_LOG_DIST_STEP * steps) - 1; }

// What a see's direction, in whole degrees, makes of a metre across.
float seenDirShare() { return degreeToRadian(SEEN_DIR_STEP / 2); }

// How far off a player's seen place may lie from the truth: a margin, and
// the see's rounding of his distance from me, which grows with it (a
// quarter of its step on the average, what the model's blend of several
// sees leaves of it).
float seenPlaceDoubt(AbsPosition player) {
  return KICK_SIGN_REACH_MARGIN + seenDistShare(0.25f) * worldModel.getMyAbsPosition().dist(player);
}

// A teammate out of my sight lately who may have reached the ball where it
// was, from where he was last seen at his top speed since; 0 none.
int unseenMateNear(AbsPosition ball) {
  for (int no = 1; no < MAX_TEAM_AGENTS; no++) {
    const char n = static_cast<char>(no);
    const int age = -worldModel.getObjectsConfidence(TEAMMATE, n);
    if (no == myNO() || age < -RECENTLY_SEEN_CONF || age > UNSEEN_MATE_MAX_AGE) continue;
    const AbsPosition p = worldModel.getObjectsAbsPosition(TEAMMATE, n);
    const MotionParams m = worldModel.getPlayerPointer(TEAMMATE, n)->motionParams();
    if (p.dist(ball) <= m.kickableArea + seenPlaceDoubt(p) + m.playerSpeedMax * static_cast<float>(age))
      return no;
  }
  return 0;
}

// Whether every teammate within his kick reach (the widest of the player
// types known) of the ball where it was stood within my visible distance,
// where a see shows every player, in sight or not.
bool mateWouldBeSensed(AbsPosition ball) {
  float widestReach = configurationData.kickableArea;
  for (const PlayerType& t : configurationData.player) widestReach = std::max(widestReach, t.kickableArea);
  return worldModel.getMyAbsPosition().dist(ball) + widestReach <= configurationData.visibleDistance;
}

// What one see can make of a place `dist` away (or of a velocity of that
// size, which the see gives the same way): the distance rounded in steps of
// its logarithm and the direction in whole degrees.
float seenPlaceError(float dist) { return dist * (seenDistShare(0.5f) + seenDirShare()); }

// What a see makes of a place `dist` away on the average: a quarter step
// of its distance's logarithm and half a degree across. (Its full error,
// twice that along the line of sight, would put down to both sides the
// kicks of ours that opponents 1-2 m beyond their reach watched, 20 m from
// me: a back pass when caught.)
float seenPlaceRounding(float dist) { return dist * (seenDistShare(0.25f) + seenDirShare()); }

// How near the ball a player must have stood to be taken for its toucher.
enum TouchReach {
  TACKLES_SEEN,      // only a tackle whose flag shows this cycle
  KICK_AS_SEEN,      // his kick reach as seen (a tackle may have failed)
  OWN_REACH,         // his own reach as seen, an opponent's tackle area too
  KICK_ROUNDED,      // his kick reach grown by what a see makes of where he
                     // stood on the average; his tackle area as seen
  REACH_WITH_DOUBT,  // his reach grown by the doubt about where he stood
};

// Whether a player seen lately may have touched the ball where it was. A
// tackle first seen this cycle was his command, so only its area counts (a
// failed one shows the flag too, and the velocity test is the caller's); a
// player seen still tackling since earlier could do nothing else. Otherwise
// a player reaches it with a kick of his own type; an opponent with a
// tackle too, which as a foul shows no flag: the ball in his tackle area
// (anywhere within its length with his body not known). A tackle at the
// edge of its length seldom succeeds, so only the doubt about where he
// stood, never the see's rounding alone, grows its area.
bool mayHaveTouched(ObjectTypes type, char no, AbsPosition ball, TouchReach reach) {
  if (tackledNow(type, no)) return reach != KICK_AS_SEEN && inTackleArea(type, no, ball);
  if (reach == TACKLES_SEEN || (seenNow(type, no) && worldModel.isPlayerTackled(type, no)))
    return false;
  const AbsPosition p = worldModel.getObjectsAbsPosition(type, no);
  const float d = p.dist(ball);
  const float doubt = reach == REACH_WITH_DOUBT ? seenPlaceDoubt(p) : 0;
  const float kickDoubt =
      reach == KICK_ROUNDED ? seenPlaceRounding(worldModel.getMyAbsPosition().dist(p)) : doubt;
  if (d <= worldModel.getPlayerPointer(type, no)->motionParams().kickableArea + kickDoubt) return true;
  if (type == TEAMMATE || reach == KICK_AS_SEEN) return false;
  if (!worldModel.isPlayerBodyDirSetCorrect(type, no))
    return d <= configurationData.tackleDist + doubt;
  return worldModel.tackleSuccess(ball, p, worldModel.getPlayerBodyDir(type, no), doubt) > 0;
}

// The nearest player of a side who may have touched the ball where it was,
// never the player himself; 0 none.
int nearestToucher(ObjectTypes type, AbsPosition ball, TouchReach reach) {
  int best = 0;
  float bestDist = INFINIT;
  for (int no = 1; no < MAX_TEAM_AGENTS; no++) {
    const char n = static_cast<char>(no);
    if (type == TEAMMATE && no == myNO()) continue;
    if (worldModel.getObjectsConfidence(type, n) < RECENTLY_SEEN_CONF) continue;
    const float d = worldModel.getObjectsAbsPosition(type, n).dist(ball);
    if (d < bestDist && mayHaveTouched(type, n, ball, reach)) {
      best = no;
      bestDist = d;
    }
  }
  return best;
}

// What one see can make of a velocity that did not change, for a ball `dist`
// away moving at `relSpeed` against me. The see prints the distance change
// as the rounded distance times its share of the true distance in steps of
// 2 %, the direction change in tenths of a degree, the direction in whole
// degrees, the distance with its logarithm rounded.
float seenVelocityError(float dist, float relSpeed) {
  const float perMetre = DIST_CHANGE_STEP / 2 + degreeToRadian(DIR_CHANGE_STEP / 2);
  return dist * perMetre + seenPlaceError(relSpeed);
}

AbsVelocity expectedVelocity(AbsVelocity velBefore, int gap) {
  return velBefore * static_cast<float>(std::pow(configurationData.ballDecay, gap));
}

// What the two sees and the server's noise on the ball's motion (ball_rand
// of its speed a step) allow the ball's velocity now to differ from its
// decay over `gap` cycles from the velocity it had where it was.
float velocityNoise(AbsPosition before, AbsVelocity velBefore, int gap) {
  const float decay = static_cast<float>(std::pow(configurationData.ballDecay, gap));
  const AbsVelocity expected = velBefore * decay;
  const AbsVelocity now = worldModel.getObjectsAbsVelocity(BALL, 0);
  const AbsPosition me = worldModel.getMyAbsPosition();
  const AbsVelocity myVel = worldModel.getMyAbsVelocity();
  const float errorNow = seenVelocityError(me.dist(worldModel.ballPosition()), (now - myVel).getMagnitude());
  const float errorBefore = seenVelocityError(me.dist(before), (velBefore - myVel).getMagnitude());
  const float motion = configurationData.ballRand * static_cast<float>(gap) * expected.getMagnitude();
  return errorNow + decay * errorBefore + motion;
}

// Whether the ball moves otherwise than that: a kick, a tackle or a
// collision.
bool ballVelocityChanged(AbsPosition before, AbsVelocity velBefore, int gap) {
  const AbsVelocity now = worldModel.getObjectsAbsVelocity(BALL, 0);
  return (now - expectedVelocity(velBefore, gap)).getMagnitude() > velocityNoise(before, velBefore, gap);
}

// How far off a place seen `dist` away may lie through my own doubt: my
// heading (degrees) across it, and the server's noise on my own motion.
float myPlaceDoubt(float dist, float headingDoubt) {
  const float speed = static_cast<float>(worldModel.getMyAbsVelocity().getMagnitude());
  return dist * degreeToRadian(headingDoubt) + configurationData.playerRand * speed;
}

// A turn sent since the cycle judged last that no sense_body has counted yet
// (it may have been done or not): the angle my heading may be off by, unless
// this see gave the heading from a field line.
float pendingTurn(Actions kind, short counted, short countedBefore, int judged) {
  const Command& c = actionHandle.getStoredCommand(kind);
  if (worldModel.isMyHeadingFromLine()) return 0;
  if (c.action != kind || c.time_ < judged || counted != countedBefore) return 0;
  if (kind == DID_TURN_NECK) return std::fabs(c.dir);
  const float speed = static_cast<float>(worldModel.getMyAbsVelocity().getMagnitude());
  return std::fabs(c.dir * actionHandle.turnRate(speed));
}

// Whether the ball seen now lies away from where its velocity would have
// carried it over `gap` cycles, beyond what the two sees and the server's
// noise allow. The velocity's own see error is carried along every cycle
// since it was seen: a ball believed where an older velocity put it (out of
// my sight a cycle) lies farther off with nobody touching it. A see that
// gives the ball's place without its velocity (a ball felt behind me) shows
// a touch only this way.
bool ballPlaceJumped(AbsPosition before, AbsVelocity velBefore, int gap, float headingDoubt) {
  if (worldModel.getObjectsConfidence(BALL, 0) != 0) return false;
  const double decay = configurationData.ballDecay;
  const float rolled = static_cast<float>(getSumGeomSeries(1, decay, gap));
  const float carried = static_cast<float>(getSumGeomSeries(1, decay, gap + situation.prevBallVelAge));
  const AbsPosition expected = before + velBefore * rolled;
  const AbsPosition me = worldModel.getMyAbsPosition();
  const AbsPosition now = worldModel.ballPosition();
  const float relSpeed = (velBefore - worldModel.getMyAbsVelocity()).getMagnitude();
  const float velocityError = seenVelocityError(me.dist(before), relSpeed) * carried;
  const float motion = configurationData.ballRand * carried * velBefore.getMagnitude();
  const float allowed =
      seenPlaceError(me.dist(now)) + seenPlaceError(me.dist(before)) + velocityError + motion;
  return now.dist(expected) > allowed + myPlaceDoubt(me.dist(now), headingDoubt) + BALL_PLACE_JUMP_MARGIN;
}

// Whether the ball's path since `before` passed a goal post: within the
// post's and the ball's size, with what the see makes of the ball's place.
bool ballPassedPost(AbsPosition before, AbsPosition rolledTo) {
  const AbsPosition now = worldModel.ballPosition();
  const float halfLength = static_cast<float>(std::fabs(configurationData.ourGoalPoint.x));
  const float postY = configurationData.goalWidth / 2 + GOAL_POST_RADIUS;
  const float reach = GOAL_POST_RADIUS + configurationData.ballSize +
                      seenPlaceError(worldModel.getMyAbsPosition().dist(now));
  for (float sx : {-1.0f, 1.0f}) {
    for (float sy : {-1.0f, 1.0f}) {
      const AbsCoordinates post(sx * (halfLength - GOAL_POST_RADIUS), sy * postY);
      for (AbsCoordinates end : {AbsCoordinates(now), AbsCoordinates(rolledTo)}) {
        const float d = before.dist(end) > 0 ? Segment(before, end).dist(post) : before.dist(post);
        if (d <= reach) return true;
      }
    }
  }
  return false;
}

// The player of a side the ball bounced off, 0 none: it lies at his size
// plus its own from him, with the velocity its roll would have had turned
// back and cut to the server's share, within what the sees allow. A ball
// too slow for a bounce to show beyond them bounced off nobody.
int bouncedOff(ObjectTypes type, AbsVelocity expected, float allowed) {
  const AbsPosition ball = worldModel.ballPosition();
  const AbsVelocity now = worldModel.getObjectsAbsVelocity(BALL, 0);
  const AbsVelocity bounce = expected * COLLISION_VELOCITY_SHARE;
  if ((expected - bounce).getMagnitude() <= allowed || (now - bounce).getMagnitude() > allowed) return 0;
  for (int no = 1; no < MAX_TEAM_AGENTS; no++) {
    const char n = static_cast<char>(no);
    if ((type == TEAMMATE && no == myNO()) || worldModel.getObjectsConfidence(type, n) < RECENTLY_SEEN_CONF)
      continue;
    const AbsPosition p = worldModel.getObjectsAbsPosition(type, n);
    const float size = worldModel.getPlayerPointer(type, n)->motionParams().playerSize + configurationData.ballSize;
    if (std::fabs(p.dist(ball) - size) <= seenPlaceDoubt(p)) return no;
  }
  return 0;
}

// Cycles to the ball, less a tenth of the distance: far players are seen
// less well, so their estimate is trusted less.
int raceCycles(const InterceptionInfo& inf, ObjectTypes type, int no) {
  float dist = worldModel.getObjectsRelPosition(type, static_cast<char>(no)).dist;
  return inf.cycles - static_cast<int>(std::trunc(0.1f * dist));
}
}  // namespace

int ballVelocityAge() {
  const int age = -worldModel.getObjectsVelConfidence(BALL, 0);
  return age < 0 ? 0 : (age > KICK_SIGN_MAX_GAP ? KICK_SIGN_MAX_GAP : age);
}

void BallPerception::findMostProbOpponentToBall() {
  int best = 0;
  for (int no = 1; no < MAX_TEAM_AGENTS; no++) {
    const InterceptionInfo& inf = situation.opponentInf[no];
    if (inf.valid && (best == 0 || inf.cycles < situation.opponentInf[best].cycles)) best = no;
  }
  situation.mostProbOpponentToBall = best;
}

void BallPerception::findMostProbTeammateToBall() {
  int best = 0;
  for (int no = 1; no < MAX_TEAM_AGENTS; no++) {
    if (no == myNO()) continue;
    const InterceptionInfo& inf = situation.teammateInf[no];
    if (inf.valid && (best == 0 || inf.cycles < situation.teammateInf[best].cycles)) best = no;
  }
  if (best == 1 && situation.teammateInf[1].point.x > GOALIE_INTERCEPT_MAX_X) best = 0;
  situation.mostProbTeammateToBall = best;
}

bool BallPerception::amIMostProbTeamateToBall() const {
  int t = situation.mostProbTeammateToBall;
  return t == 0 || situation.myInf.cycles < situation.teammateInf[t].cycles;
}

int BallPerception::getControllerNUM(PlayerTeam team) const {
  if (team == TEAMMATE_TEAM) return situation.numMyBallController;
  if (team == OPPONENT_TEAM) return situation.numTheirBallController;
  return -1;
}

TriForm BallPerception::isBallInMyControl() const { return kickable(SELF, 0) ? TRUE : FALSE; }

bool BallPerception::isCatchAfterMyKick() const {
  const Situation::KickRecord& r = situation.kickRecord;
  return r.last == myNO() && situation.getServerTime() - r.myKickCycle <= OWN_KICK_DOUBT_CYCLES;
}

// A teammate at the ball straight after my kick may have touched it in a
// cycle my sees merged with my kick or did not show: until the record names
// another touch, a catch is taken for a back pass.
bool BallPerception::isCatchABackPass() const {
  const Situation::KickRecord& r = situation.kickRecord;
  if (!isOursCode(r.last)) return false;
  if (r.last == myNO() && r.mateAtMyKick) return true;
  return !(r.last == myNO() && isOpponentCode(r.beforeLast));
}

// Straight after my own kick the ball is near me and often felt, not seen,
// and a teammate beside it may have touched it unseen: until the record
// names another kicker, a catch then is in doubt too.
bool BallPerception::isCatchInDoubt() const {
  return (situation.kickRecord.doubt || isCatchAfterMyKick()) && !isCatchABackPass();
}

bool BallPerception::anyPlayerSeenWithBall() const {
  for (int no = 1; no < MAX_TEAM_AGENTS; no++) {
    if (seenWithBall(TEAMMATE, no)) return true;
    if (seenWithBall(OPPONENT, no)) return true;
  }
  return false;
}

// The signs of who touched the ball between the cycle judged last and this
// one. My own kick is known from the kick counter, which a kick that missed
// the ball leaves alone; my tackle counts, as anyone's, only where the ball
// lay in its area and its velocity changed. A ball that bumped into me
// changed by my touch, which names no kicker. Any other change is a touch by
// someone else, read as the referee would count it with the see's own doubt:
// - a ball off a goal post with nobody near it touched nobody;
// - a ball bounced off a player marks only his side;
// - against one of ours within his own reach, an opponent within his kick
//   reach as seen kicked too (a contest, sure); one within his kick reach
//   grown by the see's average rounding, or his tackle area as seen, may
//   have (a contest in doubt);
// - otherwise an opponent within his own reach made it; one only within the
//   doubt about where he stood did, in doubt where one of ours stood within
//   that doubt too; one of ours within it with no opponent so near did.
BallPerception::KickSigns BallPerception::readKickSigns(int gap) const {
  const Situation::KickRecord& r = situation.kickRecord;
  const SelfModel& self = worldModel.selfModel_;
  const AbsPosition before = situation.prevBallPos;
  const float heading = SEEN_HEADING_DOUBT +
                        pendingTurn(DID_TURN, self.getTurnCount(), r.myTurns, r.cycle) +
                        pendingTurn(DID_TURN_NECK, self.getTurnNeckCount(), r.myNecks, r.cycle);
  const bool changed = gap > 0 && gap <= KICK_SIGN_MAX_GAP &&
                       (ballVelocityChanged(before, situation.prevBallVel, gap) ||
                        ballPlaceJumped(before, situation.prevBallVel, gap, heading));
  const bool myTackle =
      self.getTackleCount() != r.myTackles && changed &&
      worldModel.tackleSuccess(before, worldModel.getMyAbsPosition(), worldModel.getMyBodyDir()) > 0;
  KickSigns s;
  if (gap > 0 && (self.getKickCount() != r.myKicks || myTackle)) {
    s.ours = myNO();
    s.theirs = changed ? nearestToucher(OPPONENT, before, TACKLES_SEEN) : 0;
  } else if (changed && !situation.isCollision) {
    s.byOther = true;
    if (readBounce(gap, s)) return s;
    s.ours = nearestToucher(TEAMMATE, before, OWN_REACH);
    const int oursMaybe = s.ours != 0 ? s.ours : nearestToucher(TEAMMATE, before, REACH_WITH_DOUBT);
    if (s.ours != 0) {
      s.theirs = nearestToucher(OPPONENT, before, KICK_AS_SEEN);
      s.contestSure = s.theirs != 0;
      if (s.theirs == 0) s.theirs = nearestToucher(OPPONENT, before, KICK_ROUNDED);
    } else {
      s.theirs = nearestToucher(OPPONENT, before, OWN_REACH);
      s.oursMayHave = s.theirs == 0 && oursMaybe != 0;
      if (s.theirs == 0) s.theirs = nearestToucher(OPPONENT, before, REACH_WITH_DOUBT);
      if (s.theirs == 0) s.ours = oursMaybe;
    }
    // Nobody seen near: one of ours out of my sight lately who may have got
    // there made it (a catch of it is a back pass); else a ball off a post
    // touched nobody. Where any teammate within his kick reach of the ball
    // would have stood within my sensing, none of ours made it.
    if (s.ours == 0 && s.theirs == 0) s.ours = unseenMateNear(before);
    if (s.ours == 0 && s.theirs == 0) {
      const float rolled = static_cast<float>(getSumGeomSeries(1, configurationData.ballDecay, gap));
      s.byOther = !ballPassedPost(before, before + situation.prevBallVel * rolled);
      s.oursRuledOut = s.byOther && mateWouldBeSensed(before);
    }
  }
  s.byOther = s.byOther || s.theirs != 0;
  return s;
}

// A change that matches a bounce off a player: his side touched the ball,
// which names no kicker. An opponent within his kick reach as seen who
// kicked against one of ours bounced, or the other way round, is both sides
// in one cycle. True when it was read so.
bool BallPerception::readBounce(int gap, KickSigns& s) const {
  const AbsPosition before = situation.prevBallPos;
  const AbsVelocity expected = expectedVelocity(situation.prevBallVel, gap);
  const float allowed = velocityNoise(before, situation.prevBallVel, gap);
  const int ours = bouncedOff(TEAMMATE, expected, allowed);
  const int theirs = ours != 0 ? 0 : bouncedOff(OPPONENT, expected, allowed);
  if (ours == 0 && theirs == 0) return false;
  s.bounced = true;
  if (ours != 0) s.theirs = nearestToucher(OPPONENT, before, KICK_AS_SEEN);
  else s.ours = nearestToucher(TEAMMATE, before, OWN_REACH);
  s.contestSure = s.ours != 0 || s.theirs != 0;
  // Against a bounce off one of ours his stopping kick looks the same.
  s.oursMayHave = ours != 0;
  if (s.contestSure) s.ours = s.theirs = 0;
  return true;
}

// The referee's record, kept as it keeps it: a new kicker pushes the last
// one back, the same kicker again changes nothing, both sides in one cycle
// empty it. Where one of ours may have touched it but not surely alone
// (with an opponent who may have too but not surely, or an opponent only
// within the doubt about where he was seen with one of ours as near, or a
// bounce off one of ours), or a change names nobody seen near the ball (a
// teammate out of my sight may have made it), the record is in doubt until
// a touch it can put down to one side. The cycle's touches were taken under
// the play mode seen before, so a stop of play (a drop ball among them,
// though play goes on at once) empties the record after them.
void BallPerception::updateKickRecord() {
  Situation::KickRecord& r = situation.kickRecord;
  const int now = situation.getServerTime();
  r.otherTouch = OTHER_TOUCH_NONE;
  if (now != r.cycle) {
    const KickSigns s = readKickSigns(r.cycle == MIN_INFINITY ? 0 : now - r.cycle);
    const int kicker = s.theirs != 0 ? s.theirs + OPPONENT_NO_OFFSET : s.ours;
    // A bounce off a player is his touch, though it names no kicker.
    if (s.byOther)
      r.otherTouch = kicker != 0 || s.bounced ? OTHER_TOUCH_NAMED : OTHER_TOUCH_UNNAMED;
    if ((s.ours != 0 && s.theirs != 0) || (s.bounced && s.contestSure)) {
      r.last = r.beforeLast = 0;
      r.doubt = !s.contestSure;
    } else if (s.bounced) {
      r.doubt = r.doubt || s.oursMayHave;
    } else if (kicker != 0) {
      if (kicker != r.last) {
        r.beforeLast = r.last;
        r.last = kicker;
      }
      // My own kick leaves the doubt about the touch before it, which now
      // decides whether my catch is lawful.
      if (kicker != myNO()) r.doubt = s.theirs != 0 && s.oursMayHave;
      else r.myKickCycle = now;
      if (kicker == myNO()) r.mateAtMyKick = false;
    } else if (s.byOther) {
      r.doubt = r.doubt || !s.oursRuledOut;
    }
    // Only the keeper's catch reads it.
    if (worldModel.amIGoalie() && isCatchAfterMyKick() &&
        (nearestToucher(TEAMMATE, situation.prevBallPos, REACH_WITH_DOUBT) != 0 ||
         nearestToucher(TEAMMATE, worldModel.ballPosition(), REACH_WITH_DOUBT) != 0))
      r.mateAtMyKick = true;
    r.cycle = now;
    r.myKicks = worldModel.selfModel_.getKickCount();
    r.myTackles = worldModel.selfModel_.getTackleCount();
    r.myTurns = worldModel.selfModel_.getTurnCount();
    r.myNecks = worldModel.selfModel_.getTurnNeckCount();
  }
  if (situation.stopsHeard != r.stopsSeen) {
    r.last = r.beforeLast = 0;
    r.doubt = false;
  }
  r.stopsSeen = situation.stopsHeard;
}

bool BallPerception::anyListedControllerStillHasBall() const {
  for (int k = 0; k < situation.numMyBallController && k < MAX_TEAM_AGENTS; k++) {
    int no = situation.myBallController[k];
    if (no == myNO()) {
      if (kickable(SELF, 0)) return true;
    } else if (no > 0 && no < MAX_TEAM_AGENTS && seenWithBall(TEAMMATE, no)) {
      return true;
    }
  }
  for (int k = 0; k < situation.numTheirBallController && k < MAX_TEAM_AGENTS; k++) {
    int no = situation.theirBallController[k];
    if (no > 0 && no < MAX_TEAM_AGENTS && seenWithBall(OPPONENT, no))
      return true;
  }
  return false;
}

void BallPerception::initializeBallSituation() {
  updateKickRecord();
  if (situation.ballFree) {
    if (anyPlayerSeenWithBall()) situation.ballFree = false;
  } else if (seenNow(BALL, 0)) {
    situation.ballFree = !anyListedControllerStillHasBall();
  }
}

void BallPerception::listControllers() {
  situation.numMyBallController = 0;
  situation.numTheirBallController = 0;
  for (int no = 1; no < MAX_TEAM_AGENTS; no++) {
    const InterceptionInfo& theirs = situation.opponentInf[no];
    if (theirs.valid && theirs.cycles == 0)
      situation.theirBallController[situation.numTheirBallController++] = static_cast<short>(no);
    if (no == myNO()) continue;
    const InterceptionInfo& ours = situation.teammateInf[no];
    if (ours.valid && ours.cycles == 0)
      situation.myBallController[situation.numMyBallController++] = static_cast<short>(no);
  }
  if (kickable(SELF, 0) && situation.numMyBallController < MAX_TEAM_AGENTS)
    situation.myBallController[situation.numMyBallController++] = static_cast<short>(myNO());
}

void BallPerception::setFirstToBall() {
  const int o = situation.mostProbOpponentToBall;
  const int t = situation.mostProbTeammateToBall;
  const int m = situation.myInf.cycles;
  const int co = o ? raceCycles(situation.opponentInf[o], OPPONENT, o) : 0;
  const int ct = t ? raceCycles(situation.teammateInf[t], TEAMMATE, t) : 0;

  enum { ME, MATE, THEM } winner = ME;
  if (o == 0 && t != 0) {
    winner = ct < m ? MATE : ME;
  } else if (o != 0 && t == 0) {
    winner = co < m ? THEM : ME;
  } else if (o != 0 && t != 0) {
    if (ct < m)
      winner = co < ct ? THEM : MATE;
    else
      winner = co < m ? THEM : ME;
  }

  switch (winner) {
    case ME:
      situation.mostProbBallController = static_cast<short>(myNO());
      situation.ballFreeCycles = static_cast<short>(m);
      situation.ballFree = !kickable(SELF, 0);
      break;
    case MATE:
      situation.mostProbBallController = static_cast<short>(t);
      situation.ballFreeCycles = static_cast<short>(ct > 0 ? ct : 0);
      situation.ballFree = situation.teammateInf[t].cycles != 0 && !kickable(TEAMMATE, t);
      break;
    case THEM:
      situation.mostProbBallController = static_cast<short>(o + OPPONENT_NO_OFFSET);
      situation.ballFreeCycles = static_cast<short>(co > 0 ? co : 0);
      situation.ballFree = situation.opponentInf[o].cycles != 0 && !kickable(OPPONENT, o);
      break;
  }
}

void BallPerception::setTeamControl() {
  if (situation.ballFree) return;
  situation.ballFreeCycles = 0;
  if (situation.numTheirBallController == 0 &&
      situation.mostProbBallController <= OPPONENT_NO_OFFSET)
    situation.teamController = 1.0f;
  else if (situation.numMyBallController > 0 || kickable(SELF, 0))
    situation.teamController = 0.5f;
  else
    situation.teamController = 0.0f;
}

void BallPerception::determineBallSituation() {
  findMostProbOpponentToBall();
  findMostProbTeammateToBall();
  listControllers();
  setFirstToBall();
  setTeamControl();
  situation.effectiveBallPos = worldModel.ballPosition();

  if (situation.numTheirBallController > 0)
    situation.ballControllerTeam = OPPONENT_TEAM;
  else if (situation.numMyBallController > 0)
    situation.ballControllerTeam = TEAMMATE_TEAM;
  // A teammate's message that named the controller settles it for us; a
  // cycle in which no message named one leaves the team as seen.
  if (situation.hearBallController != 0 &&
      situation.hearBallController == situation.hearInfDisableNO)
    situation.ballControllerTeam = TEAMMATE_TEAM;
  situation.hearBallController = 0;
}
