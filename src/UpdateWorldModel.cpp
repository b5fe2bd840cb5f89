// The see merge: the objects of one localised see into the persistent
// object table, with the stamps every later confidence test reads.
#include <cmath>
#include <initializer_list>

#include "ConfigurationData.h"
#include "Utility.h"
#include "WorldModel.h"

namespace {

// The cycle a see describes: the current one for a see-driven cycle, the
// previous one for a see left over.
int seeStamp() {
  return situation.getServerTime() - (situation.isBlockedSenseProcess() ? 0 : 1);
}

// Zero for this cycle's stamp, negative for older ones: stamp 98 at cycle 100 gives -2, so greater
// means fresher.
int ageOf(int stamp) { return stamp - situation.getServerTime(); }

AbsVelocity halfSum(const AbsCoordinates& a, const AbsCoordinates& b) {
  return AbsVelocity((a.x + b.x) / 2, (a.y + b.y) / 2);
}

}  // namespace

// ---------------------------------------------------------------------------
// Record steps

RelVelocity DynamicObjects::calculateDynamicVelocity(bool flag, float distCh, float dirCh,
                                                     float dist) const {
  // In a see record relVelocity_ holds a distance change and a direction change in degrees, not a
  // polar velocity. With flag set the caller tries other values for them.
  if (!flag) {
    distCh = relVelocity_.dist;
    dirCh = relVelocity_.dir;
    dist = relPosition_.dist;
  }
  double sine = 0;
  double cosine = 0;
  sinCos(degreeToRadian(relPosition_.dir), sine, cosine);
  // The angle change becomes a sideways speed, then both parts are rotated by the object's
  // direction. At 10 m, 9 degrees give 1.57; with a distance change of 0.5, an object at direction
  // 90 gets (-1.57, 0.5).
  double w = degreeToRadian(dirCh) * dist;
  double vx = distCh * cosine - w * sine;
  double vy = distCh * sine + w * cosine;
  return AbsCoordinates(static_cast<float>(vx), static_cast<float>(vy)).cartesianToPolar();
}

// Averages prediction and observation when rounding could explain their gap, else keeps the
// observation. With velFlag the points are velocities. current and final may be the same object,
// as final is written last.
int DynamicObjects::findAvailabilityRanges(AbsCoordinates predict, AbsCoordinates* current,
                                           AbsCoordinates* final, AbsCoordinates my,
                                           bool velFlag) const {
  double q = velFlag ? 0.01 : SEEN_DIST_STEP;
  double minDist, maxDist;
  getMinMaxDistQuantizeValue(my.dist(*current), minDist, maxDist, q, q);
  float d2 = my.dist(predict);
  float e = predict.dist(*current);
  bool close = e <= (velFlag ? BLEND_VEL_DIST : BLEND_POS_DIST);
  // Points in one rounding ring can still lie in different directions, so their gap is limited to
  // BLEND_MAX_DIST as well.
  bool sameRing = minDist < d2 && d2 <= maxDist && e <= BLEND_MAX_DIST;
  *final = (close || sameRing) ? AbsCoordinates(halfSum(predict, *current)) : *current;
  return 1;
}

// Copies what the see gave, judged by flag_: above 1 position, above 2 velocity and facing, above
// 3 pointing. What the see lacked keeps its old value, flag_ included.
int PlayerModel::updateObjectsModel(PlayerModel* temp, AbsPosition myPosition,
                                    AbsVelocity myVelocity, float myHeadDir) {
  (void)myPosition;
  updateType_ = temp->updateType_;
  if (temp->flag_ > 1) {
    absPosition_ = temp->absPosition_;
    relPosition_ = temp->relPosition_;
  }
  if (temp->flag_ > 2) {
    RelVelocity v = temp->calculateDynamicVelocity(false, 0, 0, 0);
    absVelocity_ = v.relToAbs(myVelocity, myHeadDir);
    relVelocity_ = temp->relVelocity_;
    // Seen relative to our own head.
    bodyDir_ = dirNormalize(temp->bodyDir_ + myHeadDir);
    headDir_ = dirNormalize(temp->headDir_ + myHeadDir);
    flag_ = temp->flag_;
  }
  if (temp->flag_ > 3) {
    isPointedTo_ = temp->isPointedTo_;
    pointDir_ = temp->pointDir_;
    flag_ = temp->flag_;
  }
  // mergeUnknown relies on this: a player without a sure number leaves the tackle state alone.
  if (updateType_ != UNKNOWN_RECOGNITION) {
    tackle_ = temp->tackle_;
    int now = situation.getServerTime();
    if (!tackle_)
      timeTackle_ = TIME_TACKLE_NONE;
    else if (now - timeTackle_ > TACKLE_FIRST_SEEN_GAP)
      timeTackle_ = now;  // timed from its first sighting
  }
  return 1;
}

// ---------------------------------------------------------------------------
// Ball

int BallModel::updateObjectsModel(DynamicObjects* temp, AbsPosition myPosition,
                                  AbsVelocity myVelocity, AbsPosition systemNoise,
                                  float myHeadDir) {
  // Where we believed the ball, seen from where the see says we stand.
  RelCoordinates r = (absPosition_ + systemNoise).absToRel(myPosition, myHeadDir);
  updateType_ = temp->updateType_;
  float touching = configurationData.playerSize + configurationData.ballSize + COLLISION_DIST_MARGIN;
  // We believed the ball was touching us, it is seen close, and no velocity was seen. The normal
  // steps are skipped, as they could overwrite the rebound.
  if (r.dist < touching && temp->flag_ < 3 && temp->relPosition_.dist < COLLISION_SEEN_DIST) {
    updateBallForCollision(temp, myPosition, myVelocity, myHeadDir);
    situation.isCollision = true;
    return 1;
  }
  // Location goes first because the velocity step reads the new absPosition_ and relPosition_.
  updateBallLocation(temp, myPosition, myVelocity, myHeadDir);
  updateBallVelocity(temp, myPosition, myVelocity, systemNoise, myHeadDir);
  return 1;
}

int BallModel::updateBallForCollision(DynamicObjects* temp, AbsPosition myPosition,
                                      AbsVelocity myVelocity, float myHeadDir) {
  absPosition_ = temp->absPosition_;
  // Reverses the ball at a tenth of its speed: 1.5 becomes -0.15.
  absVelocity_ = absVelocity_ * -0.1f;
  relPosition_ = absPosition_.absToRel(myPosition, myHeadDir);
  relVelocity_ = absVelocity_.absToRel(myVelocity, myHeadDir);
  return 1;
}

int BallModel::updateBallLocation(DynamicObjects* temp, AbsPosition myPosition,
                                  AbsVelocity myVelocity, float myHeadDir) {
  (void)myVelocity;
  if (temp->flag_ == 1) {
    relPosition_.dir = temp->relPosition_.dir;
    return 1;
  }
  if (temp->flag_ <= 1) return 0;
  AbsCoordinates p = temp->absPosition_;
  // relPosition_ still holds the distance from before this see; a ball that was near takes the
  // seen position unblended.
  if (ageOf(velConfidence_) > VERY_GOOD_CONF && relPosition_.dist > configurationData.visibleDistance) {
    float d = (temp->absVelocity_ - absVelocity_).getMagnitude();
    float s = absVelocity_.getMagnitude();
    if (d >= BALL_VEL_CHANGE_MIN + (1 - configurationData.ballDecay) * s &&
        std::fabs(temp->absVelocity_.angle() - absVelocity_.angle()) <= BALL_VEL_ANGLE_MAX)
      findAvailabilityRanges(absPosition_, &p, &p, myPosition, false);
  }
  absPosition_ = p;
  temp->absPosition_ = p;
  relPosition_ = absPosition_.absToRel(myPosition, myHeadDir);
  return 1;
}

namespace {

// The box of relative velocities that the see's quantised changes allow.
struct VelocityBox {
  float minSpeed, maxSpeed, minDir, maxDir;

  explicit VelocityBox(const RelVelocity& first)
      : minSpeed(first.dist), maxSpeed(first.dist), minDir(first.dir), maxDir(first.dir) {}
  // The minimum never exceeds the maximum, so a value below one cannot be above the other.
  void add(const RelVelocity& v) {
    if (v.dist < minSpeed)
      minSpeed = v.dist;
    else if (v.dist > maxSpeed)
      maxSpeed = v.dist;
    if (v.dir < minDir)
      minDir = v.dir;
    else if (v.dir > maxDir)
      maxDir = v.dir;
  }
  bool holds(const RelVelocity& v) const {
    return minSpeed <= v.dist && v.dist <= maxSpeed && minDir <= v.dir && v.dir <= maxDir;
  }
};

}  // namespace

// Seen changes give the velocity directly; without them a near ball's comes from its displacement.
// Failing both, a sighted ball keeps its velocity and only the relative form is renewed.
int BallModel::updateBallVelocity(DynamicObjects* temp, AbsPosition myPosition,
                                  AbsVelocity myVelocity, AbsPosition systemNoise,
                                  float myHeadDir) {
  (void)myPosition;
  AbsVelocity v = absVelocity_;
  if (temp->flag_ >= 3) {
    double minDir, maxDir, minDC, maxDC;
    getMinMaxDirChange(temp->relVelocity_.dir, minDir, maxDir, DIR_CHANGE_STEP);
    // Distance change is rounded as a fraction of distance, so its bounds depend on the distance
    // range too.
    getMinMaxDistChange(temp->relVelocity_.dist, relPosition_.dist, minDC, maxDC, DIST_CHANGE_STEP,
                        SEEN_DIST_STEP, SEEN_DIST_STEP);
    float d = relPosition_.dist;
    auto candidate = [temp, d](double dc, double dd) {
      return temp->calculateDynamicVelocity(true, static_cast<float>(dc), static_cast<float>(dd), d);
    };
    VelocityBox box(candidate(minDC, minDir));
    box.add(candidate(minDC, maxDir));
    box.add(candidate(maxDC, maxDir));
    box.add(candidate(maxDC, minDir));
    AbsVelocity seen = temp->calculateDynamicVelocity(false, 0, 0, 0).relToAbs(myVelocity, myHeadDir);
    // A prediction inside the box fits the rounded see, so it is averaged with the seen velocity:
    // 1.0 and 1.2 give 1.1. Outside the box the seen velocity replaces it.
    v = box.holds(relVelocity_) ? halfSum(absVelocity_, seen) : seen;
  } else {
    // A ball felt outside the view cone is reported up to the visible
    // distance inclusive, and one felt at 2.86 to 3 m is reported at 3.
    bool nearBall = temp->relPosition_.dist <= configurationData.visibleDistance &&
                    ageOf(confidence_) > VERY_GOOD_CONF;
    if (nearBall) {
      // The last displacement, freed of the localisation correction and
      // decayed one step.
      v = (absPosition_ - (prevAbsPosition_ + systemNoise)) * configurationData.ballDecay;
      if (v.getMagnitude() > DISPLACEMENT_BLEND_SPEED) {
        AbsCoordinates blended = v;
        findAvailabilityRanges(absVelocity_, &blended, &blended, myVelocity, true);
        v = blended;
      }
      if (situation.gameState != GS_PLAYING) v = AbsVelocity();
      velConfidence_ = situation.getServerTime();
    } else if (temp->flag_ == 0) {
      return 0;
    }
  }
  absVelocity_ = v;
  relVelocity_ = v.absToRel(myVelocity, myHeadDir);
  return 1;
}

// Stamps go before the update, because the location and velocity steps test the ages of
// velConfidence_ and confidence_ and would otherwise judge the previous sighting.
int WorldModel::mergeBall(DynamicObjectsModel* temp, int stamp, GameState gameState) {
  BallModel* seen = temp->getBallPointer();
  if (gameState == GS_THEIR_PLACEKICK || gameState == GS_MY_PLACEKICK) {
    // A ball waiting for a set play lies still, seen or not.
    ballModel_.absVelocity_ = AbsVelocity();
    ballModel_.velConfidence_ = stamp;
    if (seen->flag_ > 0) {
      ballModel_.timeInfoChangeUsingSee_ = stamp;
      ballModel_.timeInfoChange_ = stamp;
      ballModel_.confidence_ = stamp;
      ballModel_.updateObjectsModel(seen, getMyAbsPosition(), getMyAbsVelocity(), systemNoise_,
                                    getMyHeadDir());
    }
    return 1;
  }
  if (seen->flag_ > 0) {
    if (seen->flag_ > 1) {
      ballModel_.timeInfoChangeUsingSee_ = stamp;
      ballModel_.timeInfoChange_ = stamp;
    }
    if (seen->flag_ > 2) ballModel_.velConfidence_ = stamp;
    ballModel_.confidence_ = stamp;
  }
  ballModel_.updateObjectsModel(seen, getMyAbsPosition(), getMyAbsVelocity(), systemNoise_,
                                getMyHeadDir());
  ballModel_.timeInfoChange_ = stamp;
  return 1;
}

// ---------------------------------------------------------------------------
// Players

int WorldModel::mergeNumberedPlayers(PlayerModel* records, PlayerModel* seen, int stamp) {
  for (int no = 1; no < MAX_TEAM_AGENTS; no++) {
    if (seen[no].flag_ <= 1) continue;  // direction only: not where it is
    records[no].stampSeen(stamp);
    records[no].updateObjectsModel(&seen[no], getMyAbsPosition(), getMyAbsVelocity(),
                                   getMyHeadDir());
    if (records[no].flag_ > 2) records[no].velConfidence_ = stamp;
  }
  return 1;
}

// matched means the sighting was recognised as this record's player; otherwise a newcomer takes
// over the slot.
int WorldModel::mergeUnknown(PlayerModel* record, PlayerModel* seen, int stamp, bool matched) {
  // The last sighting's age and position are saved before being overwritten; the displacement
  // below needs both.
  int previousAge = ageOf(record->confidence_);
  AbsPosition previous = record->absPosition_;
  record->updateType_ = UNKNOWN_RECOGNITION;
  // The update copies updateType_ from the sighting, so marking the record alone would be undone
  // there.
  seen->updateType_ = UNKNOWN_RECOGNITION;
  record->stampSeen(stamp);
  record->updateObjectsModel(seen, getMyAbsPosition(), getMyAbsVelocity(), getMyHeadDir());
  if (!matched) {
    // Whoever held the slot before is someone else: no displacement.
    record->absVelocity_ = AbsVelocity();
    return 1;
  }
  if (previousAge == RECOGNITION_CONF_NEWEST &&
      seen->relPosition_.dist <= configurationData.visibleDistance) {
    // The displacement, less the localisation correction, is decayed one step: 0.5 m at a decay of
    // 0.4 gives 0.2.
    AbsVelocity v = (record->absPosition_ - previous - systemNoise_) * configurationData.playerDecay;
    record->absVelocity_ = v;
    record->flag_ = 3;
    // A small displacement says little about facing, so a slow player's body direction is left
    // alone.
    if (v.getMagnitude() > MOVING_PLAYER_SPEED) record->bodyDir_ = v.angle();
  }
  return 1;
}

namespace {

// The nearest record of `records` (numbers 1..11, `skip` left out) within
// the recognition window of ages; best and number are kept unless beaten.
void nearestRecent(PlayerModel* records, int skip, const AbsPosition& p, float& best, int& number,
                   bool& found) {
  for (int no = 1; no < MAX_TEAM_AGENTS; no++) {
    if (no == skip) continue;
    int age = ageOf(records[no].confidence_);
    // Both ends count: a record fresher than RECOGNITION_CONF_NEWEST is left out as well as one
    // too old.
    if (age < RECOGNITION_CONF_OLDEST || age > RECOGNITION_CONF_NEWEST) continue;
    float d = records[no].absPosition_.dist(p);
    // A tie keeps the earlier record, so an opponent, searched first, beats a teammate at equal
    // distance.
    if (d < best) {
      best = d;
      number = no;
      found = true;
    }
  }
}

}  // namespace

int WorldModel::unknownRecognition(DynamicObjectsModel* temp) {
  int stamp = seeStamp();
  // The number is the last unknown player's index: 0 means one player, a negative value none.
  for (int i = 0; i <= temp->getUnknownPlayersNum() && i < MAX_ALL_AGENTS; i++) {
    PlayerModel c = temp->unknownPlayersModel_[i];
    float best = INFINITY;
    PlayerTeam team = UNKNOWN_TEAM;
    int number = 0;
    bool found = false;
    if (c.playerTeam_ != TEAMMATE_TEAM) {
      nearestRecent(opponentPlayersModel_, 0, c.absPosition_, best, number, found);
      if (found) team = OPPONENT_TEAM;
    }
    if (c.playerTeam_ != OPPONENT_TEAM) {
      // best carries over while found starts again, so the team changes only for a nearer
      // teammate: an opponent at 3 m yields to one at 2 m, not at 4 m.
      found = false;
      nearestRecent(teammatePlayersModel_, getMyUniformNO(), c.absPosition_, best, number, found);
      if (found) team = TEAMMATE_TEAM;
    }
    float reach = maxTraveledDist(team, number);
    // A match must lie within both the fixed tolerance and the player's possible travel plus a
    // margin; without a candidate best stays infinite.
    if (team != UNKNOWN_TEAM && best < configurationData.tolerance &&
        best < reach + RECOGNITION_RUN_MARGIN) {
      PlayerModel* records = team == OPPONENT_TEAM ? opponentPlayersModel_ : teammatePlayersModel_;
      mergeUnknown(&records[number], &c, stamp, true);
      continue;
    }
    if (c.playerTeam_ != UNKNOWN_TEAM) {
      int slot = getEmptySpaceForSet(c.playerTeam_);
      PlayerModel* records =
          c.playerTeam_ == OPPONENT_TEAM ? opponentPlayersModel_ : teammatePlayersModel_;
      if (slot != -1) mergeUnknown(&records[slot], &c, stamp, false);
      continue;
    }
    // A player of either team: someone new when close enough that the see
    // must be right, or too far from anyone known.
    if (c.relPosition_.dist > configurationData.visibleDistance &&
        best <= reach + RECOGNITION_FAR_MARGIN)
      continue;
    int slot = getEmptySpaceForSet(OPPONENT_TEAM);
    if (slot == -1) continue;
    // The update skips an unknown player's tackle state, so the slot's former value is cleared
    // here.
    opponentPlayersModel_[slot].tackle_ = false;
    mergeUnknown(&opponentPlayersModel_[slot], &c, stamp, false);
  }
  return 1;
}

// Forgets players believed near that this see did not confirm. Their positions stay; only
// confidence_ is lost.
int WorldModel::cleanUnknowns() {
  // The limit is the age of this see's own stamp. At cycle 100 a see-driven cycle drops a near
  // record stamped 99; a see left over keeps it.
  int limit = situation.isBlockedSenseProcess() ? 0 : -1;
  float near = configurationData.visibleDistance;
  for (int no = 1; no < MAX_TEAM_AGENTS; no++) {
    for (PlayerModel* p : {&teammatePlayersModel_[no], &opponentPlayersModel_[no]})
      if (ageOf(p->confidence_) < limit && p->relPosition_.dist < near)
        p->confidence_ = MIN_INFINITY;
  }
  return 1;
}

int WorldModel::resetAtStop() {
  // Read before initialize() and put back after it, so a stop keeps our own directions.
  float head = getMyHeadDir();
  float body = getMyBodyDir();
  initialize();
  // The cleared records hold no sighting: forgotten, not fresh.
  for (int no = 1; no < MAX_TEAM_AGENTS; no++) {
    teammatePlayersModel_[no].confidence_ = MIN_INFINITY;
    opponentPlayersModel_[no].confidence_ = MIN_INFINITY;
  }
  setMyHeadDir(head);
  setMyBodyDir(body);
  return 1;
}

// ---------------------------------------------------------------------------
// One see

int WorldModel::update(DynamicObjectsModel* temp) {
  int stamp = seeStamp();
  GameState gameState = situation.judgeGameState();
  // A stop clears the model and ignores the seen ball, yet seen players are still merged
  // afterwards.
  if (gameState == GS_STOP)
    resetAtStop();
  else
    mergeBall(temp, stamp, gameState);
  // Numbered players go first so that recognition works with their new positions and stamps.
  mergeNumberedPlayers(teammatePlayersModel_, temp->teammatePlayersModel_, stamp);
  mergeNumberedPlayers(opponentPlayersModel_, temp->opponentPlayersModel_, stamp);
  // Cleaning comes last, since it drops near records that the merges before it left unstamped.
  if (getMyViewQuality() == VQ_HIGH && temp->getUnknownPlayersNum() >= 0) {
    unknownRecognition(temp);
    cleanUnknowns();
  }
  return 1;
}
