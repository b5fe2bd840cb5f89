/*
 * Puts the global model objects into a known state and edits them for a test through chained
 * setters. The constructor resets the globals and fills in defaults; each setter then writes
 * straight into them, so the code under test reads the result with no further step. The setters
 * without an object of their own work on the record that `current_` points to. Positions are set
 * in absolute terms, and the relative ones are derived again by refreshRelative() after a change.
 * Ages are stored as server cycles, which cycle() shifts along with the clock.
 */
#include "WorldState.h"

#include "ActionHandle.h"
#include "ConfigurationData.h"
#include "Formations.h"
#include "Situation.h"
#include "TestSupport.h"
#include "Utility.h"
#include "WorldModel.h"

namespace {
const int DEFAULT_OWN_NO = 7;

// The uniform number is used directly as the index, so it must lie within the team's array.
PlayerModel& record(PlayerTeam team, int no) {
  return team == TEAMMATE_TEAM ? worldModel.teammatePlayersModel_[no]
                               : worldModel.opponentPlayersModel_[no];
}

// Holds only for the exact value that forget() writes, so arithmetic must not touch the stamp of a
// forgotten object.
bool isForgotten(const DynamicObjects& o) { return o.confidence_ == MIN_INFINITY; }

// Gives position and velocity the same age.
void stamp(DynamicObjects& o, int s) {
  o.stampSeen(s);
  o.velConfidence_ = s;
}

// Leaves the old position in the record; the stamps alone mark the object as unknown.
void forget(DynamicObjects& o) {
  stamp(o, MIN_INFINITY);
  o.flag_ = 0;
}

// A player or the ball just seen, at rest.
void place(DynamicObjects& o, AbsCoordinates position) {
  // The relative position is not updated here, so callers refresh it after placing.
  o.absPosition_ = position;
  o.absVelocity_ = AbsVelocity();
  o.updateType_ = SEE;
  o.flag_ = 3;
  stamp(o, situation.getServerTime());
}
}  // namespace

// The order matters: the reset comes first, number() needs the formations already read, and self()
// comes last so that the own record is the one named when a test's chain begins.
WorldState::WorldState() : current_(&worldModel.selfModel_) {
  resetGlobalModels();
  formations = Formations();
  formations.initialize(sourcePath("formations.conf").c_str(), FT_INITIAL, DEFAULT_OWN_NO);
  situation.setSide(SIDE_LEFT);
  worldModel.setOurGoalieNO(1);
  worldModel.setTheirGoalieNO(1);
  for (int no = 1; no < MAX_TEAM_AGENTS; no++) {
    forget(worldModel.teammatePlayersModel_[no]);
    forget(worldModel.opponentPlayersModel_[no]);
    worldModel.teammatePlayersModel_[no].uniformNO_ = static_cast<char>(no);
    worldModel.opponentPlayersModel_[no].uniformNO_ = static_cast<char>(no);
    worldModel.opponentPlayersModel_[no].playerTeam_ = OPPONENT_TEAM;
  }
  for (PlayerModel& p : worldModel.unknownPlayersModel_) forget(p);
  number(DEFAULT_OWN_NO);
  stamina(configurationData.staminaMax, configurationData.effortMax, 1);
  worldModel.selfModel_.updateType_ = SEE;
  worldModel.setMyViewQuality(VQ_HIGH);
  place(worldModel.ballModel_, AbsCoordinates(0, 0));
  // This also refreshes the relative position of the ball placed just before.
  self(AbsCoordinates(0, 0));
}

// Keeps every known object's age while the clock moves. With the clock at 100, a teammate seen 3
// cycles ago carries 97; a move to 105 makes that 102, still 3 cycles ago. Forgotten objects are
// skipped, because a shifted stamp would no longer equal MIN_INFINITY and they would count as
// known.
void WorldState::restamp(int delta) {
  auto shift = [delta](DynamicObjects& o) {
    if (isForgotten(o)) return;
    o.stampSeen(o.confidence_ + delta);
    o.velConfidence_ += delta;
  };
  shift(worldModel.ballModel_);
  if (situation.offsideConfidence_ != MIN_INFINITY)
    situation.offsideConfidence_ += delta;
  for (int no = 1; no < MAX_TEAM_AGENTS; no++) {
    shift(worldModel.teammatePlayersModel_[no]);
    shift(worldModel.opponentPlayersModel_[no]);
  }
}

// The others are expressed in the frame of my position and head direction, so a change of my
// place, body or neck alters all of them. My own relative position is different: it is my absolute
// position in polar form.
void WorldState::refreshRelative() {
  SelfModel& me = worldModel.selfModel_;
  me.relPosition_ = me.absPosition_.cartesianToPolar();
  me.relVelocity_ = me.absVelocity_.absToRel(AbsCoordinates(0, 0), me.headDir_);
  auto relate = [&me](DynamicObjects& o) {
    o.relPosition_ = o.absPosition_.absToRel(me.absPosition_, me.headDir_);
  };
  relate(worldModel.ballModel_);
  for (int no = 1; no < MAX_TEAM_AGENTS; no++) {
    relate(worldModel.teammatePlayersModel_[no]);
    relate(worldModel.opponentPlayersModel_[no]);
  }
}

WorldState& WorldState::cycle(int serverCycle) {
  // Taken before the clock is overwritten; afterwards the difference would be zero and no stamp
  // would move.
  int delta = serverCycle - situation.getServerTime();
  situation.serverTime_ = serverCycle;
  actionHandle.setServerTime(serverCycle);
  worldModel.setTime(serverCycle);
  restamp(delta);
  return *this;
}

WorldState& WorldState::ownCycle(int time) {
  situation.time_.time = time;
  return *this;
}

WorldState& WorldState::side(Side s) {
  situation.setSide(s);
  configurationData.updateMarkerLocation(s);
  return *this;
}

WorldState& WorldState::self(AbsCoordinates position) {
  current_ = &worldModel.selfModel_;
  return at(position);
}

WorldState& WorldState::number(int uniformNO) {
  worldModel.setMyUniformNO(static_cast<short>(uniformNO));
  configurationData.uniformNO = static_cast<char>(uniformNO);
  formations.setPlayerInFormation(uniformNO);
  return *this;
}

// Takes the own number as it is now, so number() has to come earlier in the chain.
WorldState& WorldState::goalie() {
  worldModel.setOurGoalieNO(worldModel.getMyUniformNO());
  return *this;
}

// The angle is remembered, so a later body() turns the head along with the body.
WorldState& WorldState::neck(float angle) {
  neck_ = angle;
  worldModel.setMyHeadDir(dirNormalize(worldModel.getMyBodyDir() + angle));
  refreshRelative();
  return *this;
}

WorldState& WorldState::stamina(float s, float effort, float recovery) {
  worldModel.selfModel_.setStamina(Stamina(s, effort, recovery));
  return *this;
}

WorldState& WorldState::playerType(int t) {
  worldModel.setPlayerType(SELF, 0, t);
  situation.myPlayerType = t;
  configurationData.copyPlayerTypeToServerParam(t);
  return *this;
}

// place() puts the ball at rest, so the velocity is written after it.
WorldState& WorldState::ball(AbsCoordinates position, AbsCoordinates velocity) {
  current_ = &worldModel.ballModel_;
  place(worldModel.ballModel_, position);
  return vel(velocity);
}

WorldState& WorldState::teammate(int no, AbsCoordinates position) {
  // The own number addresses the own record, as in the object table.
  if (no == worldModel.getMyUniformNO()) return self(position);
  current_ = &record(TEAMMATE_TEAM, no);
  place(*current_, position);
  refreshRelative();
  return *this;
}

WorldState& WorldState::opponent(int no, AbsCoordinates position) {
  current_ = &record(OPPONENT_TEAM, no);
  place(*current_, position);
  refreshRelative();
  return *this;
}

// Only names the number: it places nobody, and the object named last stays the same.
WorldState& WorldState::theirGoalie(int no) {
  worldModel.setTheirGoalieNO(static_cast<short>(no));
  return *this;
}

// Moves the object without renewing its stamps, so a forgotten player stays forgotten.
WorldState& WorldState::at(AbsCoordinates position) {
  current_->absPosition_ = position;
  refreshRelative();
  return *this;
}

WorldState& WorldState::vel(AbsCoordinates velocity) {
  current_->absVelocity_ = velocity;
  refreshRelative();
  return *this;
}

WorldState& WorldState::body(float dir) {
  if (current_ == &worldModel.selfModel_) {
    worldModel.setMyBodyDir(dir);
    worldModel.setMyHeadDir(dirNormalize(dir + neck_));
  } else if (current_ != &worldModel.ballModel_) {
    // `current_` points to the own record, the ball or a player from record(); with the first two
    // ruled out, the cast holds.
    PlayerModel* p = static_cast<PlayerModel*>(current_);
    p->bodyDir_ = dir;
    p->headDir_ = dir;
  }
  refreshRelative();
  return *this;
}

WorldState& WorldState::seen(int cyclesAgo) {
  if (current_ != &worldModel.selfModel_)
    stamp(*current_, situation.getServerTime() - cyclesAgo);
  return *this;
}

WorldState& WorldState::forgotten() {
  if (current_ != &worldModel.selfModel_) forget(*current_);
  return *this;
}

WorldState& WorldState::updated(UpdateType kind, char seeDetail) {
  current_->updateType_ = kind;
  current_->flag_ = seeDetail;
  return *this;
}

WorldState& WorldState::type(int playerType) {
  if (current_ == &worldModel.selfModel_) return this->playerType(playerType);
  if (current_ != &worldModel.ballModel_) static_cast<PlayerModel*>(current_)->playerType_ = playerType;
  return *this;
}

// The tackle time is a plain server cycle that restamp() does not shift, so call this after
// cycle().
WorldState& WorldState::tackled(int cyclesAgo) {
  if (current_ != &worldModel.selfModel_ && current_ != &worldModel.ballModel_) {
    PlayerModel* p = static_cast<PlayerModel*>(current_);
    p->tackle_ = true;
    p->timeTackle_ = situation.getServerTime() - cyclesAgo;
  }
  return *this;
}

WorldState& WorldState::playMode(PlayMode mode) {
  situation.setPlayMode(mode);
  // The game state is judged from the mode just set, hence second.
  situation.judgeGameState();
  return *this;
}

WorldState& WorldState::formation(FormationType t) {
  formations.setFormation(t);
  return *this;
}

WorldState& WorldState::offsideLine(float x) {
  const float halfWidth = configurationData.pitchWidth / 2;
  situation.setOffsideSegment(Segment(AbsCoordinates(x, -halfWidth), AbsCoordinates(x, halfWidth)));
  situation.setOffsideConfidence(situation.getServerTime());
  return *this;
}

// The stored direction is kept. Call it last: a setter that refreshes relative positions would
// compute the distance anew from the absolute one.
void ballLastSeenAt(float dist) {
  const RelPosition r = worldModel.getObjectsRelPosition(BALL, 0);
  worldModel.setObjectsRelPosition(BALL, 0, dist, r.dir);
  worldModel.setObjectsUpdateType(BALL, 0, HEAR);
}
