#include "WorldModel.h"

#include <cstring>

#include "ActionHandle.h"
#include "ConfigurationData.h"
#include "Formations.h"

// ---------------------------------------------------------------------------
// Records

DynamicObjects::DynamicObjects()
    : objectType_(TEAMMATE), absPosition_(), relPosition_(0, 0), absVelocity_(),
      relVelocity_(0, 0), updateType_(HEAR), timeInfoChange_(0), timeInfoChangeUsingSee_(0),
      confidence_(0), velConfidence_(-1), flag_(0) {}

PlayerModel::PlayerModel()
    : playerTeam_(TEAMMATE_TEAM), uniformNO_(0), headDir_(0), bodyDir_(0), pointDir_(0),
      isPointedTo_(false), tackle_(false), timeTackle_(0), playerType_(0) {}

SelfModel::SelfModel()
    : viewQuality_(VQ_LOW), viewWidth_(VW_NARROW), focusTarget_(FOCUS_TARGET_L), kickCount_(0),
      dashCount_(0), turnCount_(0), sayCount_(0), turnNeckCount_(0), catchCount_(0),
      moveCount_(0), changeViewCount_(0), armMovable_(0), armExpires_(0), armTargetDist_(0),
      armTargetDir_(0), armCount_(0), focusTargetUniformNO_(0), focusCount_(0),
      tackleExpires_(0), tackleCount_(0), temporaryHeadDir_(0), temporaryRelVelocity_(0, 0),
      stamina_(0, 0, 1.0f), prevBodyDir_(0), prevHeadDir_(0) {
  objectType_ = SELF;
}

bool SelfModel::setCounter(short& counter, short value, Actions kind) {
  // Exactly one more means the one command of that kind we sent was done;
  // two more cannot be told apart from a lost and a repeated command.
  if (value == counter + 1) actionHandle.setActionValid(kind);
  counter = value;
  return true;
}

bool SelfModel::checkVelocityRanges() {
  float cap = configurationData.playerSpeedMax + configurationData.playerSpeedMaxDeltaMax;
  if (relVelocity_.dist > cap) relVelocity_.dist = cap;
  return true;
}

// ---------------------------------------------------------------------------
// Object table

DynamicObjectsModel::DynamicObjectsModel()
    : unknownPlayersNum_(-1), teammateGoalieNO_(0), opponentGoalieNO_(0) {
  for (int i = 0; i < MAX_TEAM_AGENTS; i++) {
    teammatePlayersModel_[i].objectType_ = TEAMMATE;
    opponentPlayersModel_[i].objectType_ = OPPONENT;
  }
  for (PlayerModel& p : unknownPlayersModel_) p.objectType_ = UNKNOWN;
}

const PlayerModel* DynamicObjectsModel::numberedPlayer(ObjectTypes type, char NO) const {
  switch (type) {
    case TEAMMATE:
      return NO >= 0 && NO < MAX_TEAM_AGENTS ? &teammatePlayersModel_[static_cast<int>(NO)]
                                             : nullptr;
    case OPPONENT:
      return NO >= 0 && NO < MAX_TEAM_AGENTS ? &opponentPlayersModel_[static_cast<int>(NO)]
                                             : nullptr;
    case UNKNOWN:
      return NO >= 0 && NO < MAX_ALL_AGENTS ? &unknownPlayersModel_[static_cast<int>(NO)]
                                            : nullptr;
    case SELF:
      return &selfModel_;
    default:
      return nullptr;
  }
}

const PlayerModel* DynamicObjectsModel::player(ObjectTypes type, char NO) const {
  if (type == TEAMMATE && NO == selfModel_.uniformNO_) return &selfModel_;
  return numberedPlayer(type, NO);
}

PlayerModel* DynamicObjectsModel::player(ObjectTypes type, char NO) {
  return const_cast<PlayerModel*>(static_cast<const DynamicObjectsModel*>(this)->player(type, NO));
}

const DynamicObjects* DynamicObjectsModel::object(ObjectTypes type, char NO) const {
  if (type == BALL) return &ballModel_;
  return player(type, NO);
}

DynamicObjects* DynamicObjectsModel::object(ObjectTypes type, char NO) {
  return const_cast<DynamicObjects*>(
      static_cast<const DynamicObjectsModel*>(this)->object(type, NO));
}

PlayerModel* DynamicObjectsModel::getPlayerPointer(ObjectTypes type, short NO) {
  if (type == SELF || NO < 0 || NO > 127) return nullptr;
  return const_cast<PlayerModel*>(numberedPlayer(type, static_cast<char>(NO)));
}

bool DynamicObjectsModel::setObjectsAbsPosition(ObjectTypes type, char NO, const AbsPosition& v) {
  return setObjectField(type, NO, &DynamicObjects::absPosition_, v);
}

bool DynamicObjectsModel::setObjectsAbsPosition(ObjectTypes type, char NO, float x, float y) {
  return setObjectsAbsPosition(type, NO, AbsPosition(AbsCoordinates(x, y)));
}

AbsPosition DynamicObjectsModel::getObjectsAbsPosition(ObjectTypes type, char NO) const {
  return objectField(type, NO, &DynamicObjects::absPosition_, AbsPosition());
}

bool DynamicObjectsModel::setObjectsAbsVelocity(ObjectTypes type, char NO, const AbsVelocity& v) {
  return setObjectField(type, NO, &DynamicObjects::absVelocity_, v);
}

bool DynamicObjectsModel::setObjectsAbsVelocity(ObjectTypes type, char NO, float x, float y) {
  return setObjectsAbsVelocity(type, NO, AbsVelocity(AbsCoordinates(x, y)));
}

AbsVelocity DynamicObjectsModel::getObjectsAbsVelocity(ObjectTypes type, char NO) const {
  return objectField(type, NO, &DynamicObjects::absVelocity_, AbsVelocity());
}

bool DynamicObjectsModel::setObjectsRelPosition(ObjectTypes type, char NO, const RelPosition& v) {
  return setObjectField(type, NO, &DynamicObjects::relPosition_, v);
}

bool DynamicObjectsModel::setObjectsRelPosition(ObjectTypes type, char NO, float x, float y) {
  return setObjectsRelPosition(type, NO, RelPosition(x, y));
}

RelPosition DynamicObjectsModel::getObjectsRelPosition(ObjectTypes type, char NO) const {
  return objectField(type, NO, &DynamicObjects::relPosition_, RelPosition(0, 0));
}

bool DynamicObjectsModel::setObjectsRelVelocity(ObjectTypes type, char NO, const RelVelocity& v) {
  return setObjectField(type, NO, &DynamicObjects::relVelocity_, v);
}

bool DynamicObjectsModel::setObjectsRelVelocity(ObjectTypes type, char NO, float x, float y) {
  return setObjectsRelVelocity(type, NO, RelVelocity(x, y));
}

RelVelocity DynamicObjectsModel::getObjectsRelVelocity(ObjectTypes type, char NO) const {
  return objectField(type, NO, &DynamicObjects::relVelocity_, RelVelocity(0, 0));
}

short DynamicObjectsModel::stampToConfidence(const DynamicObjects* o, short stamp) const {
  // The player always knows where it is.
  if (!o || o == &selfModel_) return 0;
  return static_cast<short>(stamp - situation.getServerTime());
}

bool DynamicObjectsModel::setObjectsConfidence(ObjectTypes type, char NO, short stamp) {
  return setObjectField(type, NO, &DynamicObjects::confidence_, stamp);
}

short DynamicObjectsModel::getObjectsConfidence(ObjectTypes type, char NO) const {
  const DynamicObjects* o = object(type, NO);
  return stampToConfidence(o, o ? o->confidence_ : 0);
}

bool DynamicObjectsModel::setObjectsVelConfidence(ObjectTypes type, char NO, short stamp) {
  return setObjectField(type, NO, &DynamicObjects::velConfidence_, stamp);
}

short DynamicObjectsModel::getObjectsVelConfidence(ObjectTypes type, char NO) const {
  const DynamicObjects* o = object(type, NO);
  return stampToConfidence(o, o ? o->velConfidence_ : 0);
}

bool DynamicObjectsModel::setObjectsTimeInfoChange(ObjectTypes type, char NO, short v) {
  return setObjectField(type, NO, &DynamicObjects::timeInfoChange_, v);
}

short DynamicObjectsModel::getObjectsTimeInfoChange(ObjectTypes type, char NO) const {
  return objectField(type, NO, &DynamicObjects::timeInfoChange_, static_cast<short>(0));
}

bool DynamicObjectsModel::setObjectsTimeInfoChangeUsingSee(ObjectTypes type, char NO,
                                                           short cycle) {
  setObjectField(type, NO, &DynamicObjects::timeInfoChange_, cycle);
  return setObjectField(type, NO, &DynamicObjects::timeInfoChangeUsingSee_, cycle);
}

short DynamicObjectsModel::getObjectsTimeInfoChangeUsingSee(ObjectTypes type, char NO) const {
  return objectField(type, NO, &DynamicObjects::timeInfoChangeUsingSee_, static_cast<short>(0));
}

bool DynamicObjectsModel::setObjectsFlag(ObjectTypes type, char NO, char v) {
  return setObjectField(type, NO, &DynamicObjects::flag_, v);
}

char DynamicObjectsModel::getObjectsFlag(ObjectTypes type, char NO) const {
  return objectField(type, NO, &DynamicObjects::flag_, static_cast<char>(0));
}

bool DynamicObjectsModel::setObjectsUpdateType(ObjectTypes type, char NO, UpdateType v) {
  return setObjectField(type, NO, &DynamicObjects::updateType_, v);
}

UpdateType DynamicObjectsModel::getObjectsUpdateType(ObjectTypes type, char NO) const {
  return objectField(type, NO, &DynamicObjects::updateType_, HEAR);
}

bool DynamicObjectsModel::setPlayerType(ObjectTypes type, char NO, int playerType) {
  // The parser writes the own type twice, into the teammate entry and the
  // own record, so here TEAMMATE is taken literally.
  if (PlayerModel* p = const_cast<PlayerModel*>(numberedPlayer(type, NO)))
    p->playerType_ = playerType;
  return true;
}

int DynamicObjectsModel::getPlayerType(ObjectTypes type, char NO) const {
  return playerField(type, NO, &PlayerModel::playerType_, 0);
}

bool DynamicObjectsModel::setPlayerHeadDir(ObjectTypes type, char NO, float dir) {
  return setPlayerField(type, NO, &PlayerModel::headDir_, dir);
}

float DynamicObjectsModel::getPlayerHeadDir(ObjectTypes type, char NO) const {
  const PlayerModel* p = player(type, NO);
  return p ? p->getHeadDir() : 0.0f;
}

bool DynamicObjectsModel::setPlayerBodyDir(ObjectTypes type, char NO, float dir) {
  return setPlayerField(type, NO, &PlayerModel::bodyDir_, dir);
}

float DynamicObjectsModel::getPlayerBodyDir(ObjectTypes type, char NO) const {
  const PlayerModel* p = player(type, NO);
  return p ? p->getBodyDir() : 0.0f;
}

bool DynamicObjectsModel::setPlayerPointDir(ObjectTypes type, char NO, float dir) {
  return setPlayerField(type, NO, &PlayerModel::pointDir_, dir);
}

float DynamicObjectsModel::getPlayerPointDir(ObjectTypes type, char NO) const {
  return playerField(type, NO, &PlayerModel::pointDir_, 0.0f);
}

bool DynamicObjectsModel::setPlayerPointedTo(ObjectTypes type, char NO, bool b) {
  return setPlayerField(type, NO, &PlayerModel::isPointedTo_, b);
}

bool DynamicObjectsModel::isPlayerPointedTo(ObjectTypes type, char NO) const {
  return playerField(type, NO, &PlayerModel::isPointedTo_, false);
}

bool DynamicObjectsModel::setPlayerTackled(ObjectTypes type, char NO, bool b) {
  return setPlayerField(type, NO, &PlayerModel::tackle_, b);
}

bool DynamicObjectsModel::isPlayerTackled(ObjectTypes type, char NO) const {
  return playerField(type, NO, &PlayerModel::tackle_, false);
}

bool DynamicObjectsModel::isPlayerTackled(ObjectTypes type, char NO, int expireThr) const {
  const PlayerModel* p = player(type, NO);
  return p ? situation.getServerTime() - p->timeTackle_ < expireThr : false;
}

int DynamicObjectsModel::getPlayerTimeTackle(ObjectTypes type, char NO) const {
  return playerField(type, NO, &PlayerModel::timeTackle_, 0);
}

bool DynamicObjectsModel::setPlayerTeam(ObjectTypes type, char NO, PlayerTeam team) {
  return setPlayerField(type, NO, &PlayerModel::playerTeam_, team);
}

PlayerTeam DynamicObjectsModel::getPlayerTeam(ObjectTypes type, char NO) const {
  return playerField(type, NO, &PlayerModel::playerTeam_, TEAMMATE_TEAM);
}

bool DynamicObjectsModel::setMyAbsPosition(double x, double y) {
  selfModel_.absPosition_.x = x;
  selfModel_.absPosition_.y = y;
  return true;
}

int DynamicObjectsModel::getMyViewWidth() const {
  float factor;
  switch (selfModel_.viewWidth_) {
    case VW_NARROW: factor = 0.5f; break;
    case VW_NORMAL: factor = 1.0f; break;
    case VW_WIDE: factor = 2.0f; break;
    default: return 0;
  }
  return static_cast<int>(configurationData.visibleAngle * factor);
}

int DynamicObjectsModel::getMyViewFrequency(ViewWidth width, ViewQuality quality,
                                            bool given) const {
  if (!given) {
    width = selfModel_.viewWidth_;
    quality = selfModel_.viewQuality_;
  }
  return situation.calculateViewFrequency(width, quality);
}

// ---------------------------------------------------------------------------
// The global belief

WorldModel::WorldModel() : myPredictedPos_(), time_(0), aurialNO_(0), systemNoise_() {}

int WorldModel::initialize() {
  teammateGoalieNO_ = 0;
  opponentGoalieNO_ = 0;
  unknownPlayersNum_ = -1;
  time_ = 0;
  selfModel_.headDir_ = 0;
  ballModel_.flag_ = 0;
  cleanOldAurial();
  teammateGoalieNO_ = 1;
  opponentGoalieNO_ = 1;
  for (int no = 1; no < MAX_TEAM_AGENTS; no++) {
    PlayerModel& mate = teammatePlayersModel_[no];
    mate.flag_ = 0;
    mate.tackle_ = false;
    mate.isPointedTo_ = false;
    mate.confidence_ = 0;
    mate.absPosition_ = formations.getHomePositionForPlayerNO(no);
    mate.relPosition_ = mate.absPosition_.absToRel(selfModel_.absPosition_, selfModel_.headDir_);
    mate.absVelocity_ = AbsVelocity();
    // Opponents are unknown until seen; 16 tells them apart from any see
    // detail until the first sense_body clears it.
    PlayerModel& opp = opponentPlayersModel_[no];
    opp.flag_ = 16;
    opp.absVelocity_ = AbsVelocity();
    opp.absPosition_ = AbsPosition();
    opp.tackle_ = false;
  }
  for (PlayerModel& p : unknownPlayersModel_) p.flag_ = 0;
  ballModel_.flag_ = 0;
  return 1;
}

int WorldModel::initializeDuringMatch() {
  for (int no = 1; no < MAX_TEAM_AGENTS; no++) {
    teammatePlayersModel_[no].flag_ = 0;
    opponentPlayersModel_[no].flag_ = 0;
  }
  for (PlayerModel& p : unknownPlayersModel_) p.flag_ = 0;
  cleanOldAurial();
  return 1;
}

// ---------------------------------------------------------------------------
// Heard slots

Aurial* WorldModel::slot(short no) {
  return no >= 0 && no < AURIAL_MODEL_MAX ? &aurialModel_[no] : nullptr;
}

const Aurial* WorldModel::slot(short no) const {
  return no >= 0 && no < AURIAL_MODEL_MAX ? &aurialModel_[no] : nullptr;
}

bool WorldModel::setAurialMessage(short no, const char* message) {
  if (Aurial* a = slot(no)) {
    std::strncpy(a->message_, message, SAY_MSG_SIZE - 1);
    a->message_[SAY_MSG_SIZE - 1] = '\0';
  }
  return true;
}

bool WorldModel::getAurialMessage(short no, char* out) const {
  if (const Aurial* a = slot(no)) std::memcpy(out, a->message_, std::strlen(a->message_) + 1);
  return true;
}

bool WorldModel::setIMessageSender(short no, IMessageSender s) {
  return setSlotField(no, &Aurial::iMessageSender_, s);
}

IMessageSender WorldModel::getIMessageSender(short no) const {
  return slotField(no, &Aurial::iMessageSender_, IMS_SELF);
}

bool WorldModel::setAurialUniformNO(short no, char uniformNO) {
  return setSlotField(no, &Aurial::uniformNO_, uniformNO);
}

char WorldModel::getAurialUniformNO(short no) const {
  return slotField(no, &Aurial::uniformNO_, static_cast<char>(0));
}

bool WorldModel::setAurialDir(short no, float dir) { return setSlotField(no, &Aurial::dir_, dir); }

float WorldModel::getAurialDir(short no) const { return slotField(no, &Aurial::dir_, 0.0f); }

bool WorldModel::setAurialFlag(short no, char flag) {
  return setSlotField(no, &Aurial::aurialFlag_, flag);
}

char WorldModel::getAurialFlag(short no) const {
  return slotField(no, &Aurial::aurialFlag_, static_cast<char>(0));
}

bool WorldModel::setAurialTime(short no, int time) {
  return setSlotField(no, &Aurial::time_, time);
}

int WorldModel::getAurialTime(short no) const { return slotField(no, &Aurial::time_, 0); }

bool WorldModel::setAurialProcess(short no, bool process) {
  return setSlotField(no, &Aurial::process_, process);
}

bool WorldModel::isAurialProcess(short no) const { return slotField(no, &Aurial::process_, true); }

short WorldModel::getFreeAurialNO() const {
  short oldest = 0;
  for (short no = 0; no < AURIAL_MODEL_MAX; no++) {
    if (aurialModel_[no].process_) return no;
    if (aurialModel_[no].time_ < aurialModel_[oldest].time_) oldest = no;
  }
  // All busy: the message that has waited longest gives way.
  return oldest;
}

int WorldModel::cleanOldAurial() {
  for (Aurial& a : aurialModel_)
    if (situation.getTime() - a.time_ > 3 && !a.process_) a.process_ = true;
  return 1;
}

// ---------------------------------------------------------------------------
// The scratch table of one see

TemporaryWorldModel::TemporaryWorldModel()
    : fixedObjectCounter_(-1), fixedObject_(nullptr),
      point_{AbsCoordinates(0.0f, 0.0f), AbsCoordinates(0.0f, 0.0f), AbsCoordinates(0.0f, 0.0f),
             AbsCoordinates(0.0f, 0.0f)},
      selfDir_(0) {}

int TemporaryWorldModel::initialize() {
  unknownPlayersNum_ = -1;
  ballModel_.flag_ = 0;
  selfModel_.headDir_ = 0;
  for (int no = 1; no < MAX_TEAM_AGENTS; no++) {
    PlayerModel& mate = teammatePlayersModel_[no];
    mate.flag_ = 0;
    mate.tackle_ = false;
    mate.isPointedTo_ = false;
    mate.confidence_ = 0;
    mate.velConfidence_ = 0;
    PlayerModel& opp = opponentPlayersModel_[no];
    opp.flag_ = 0;
    opp.tackle_ = false;
    opp.isPointedTo_ = false;
  }
  for (PlayerModel& p : unknownPlayersModel_) p.flag_ = 0;
  return 1;
}
