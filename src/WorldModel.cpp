/*
 * Holds the player's belief about itself, the ball and the other players, and answers questions
 * about it. An object table routes access by type and number to one record. For a see, a temporary
 * table finds the head direction and place from lines and flags (updateMyLocation), then the own
 * velocity, and then turns relative sightings into field positions (setAbsVariables); each step
 * needs the one before. setMyInfo carries the own pose into the lasting model, which the kick,
 * tackle, nearest-player and offside queries read. Ages are stored as server-cycle stamps and read
 * as differences from now.
 */
#include "WorldModel.h"

#include <cmath>
#include <cstring>

#include "ActionHandle.h"
#include "ConfigurationData.h"
#include "Formations.h"
#include "Logger.h"
#include "PredictWorldModel.h"
#include "Utility.h"

// ---------------------------------------------------------------------------
// Records

DynamicObjects::DynamicObjects()
    : objectType_(TEAMMATE), absPosition_(), relPosition_(0, 0), absVelocity_(),
      relVelocity_(0, 0), updateType_(HEAR), timeInfoChange_(0), timeInfoChangeUsingSee_(0),
      confidence_(START_STAMP), velConfidence_(-1), flag_(0) {}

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
  // The base constructor has marked the record TEAMMATE, and a base member cannot be set in this
  // initialiser list.
  objectType_ = SELF;
}

bool SelfModel::setCounter(short& counter, short value, Actions kind) {
  // Exactly one more means the one command of that kind we sent was done;
  // two more cannot be told apart from a lost and a repeated command.
  if (value == counter + 1) actionHandle.setActionValid(kind);
  // The server's count is taken over in every case, so after a gap the next comparison starts from
  // the right number.
  counter = value;
  return true;
}

bool SelfModel::checkVelocityRanges() {
  // The cap allows for the fastest player type, not only the default one. Only the length is cut;
  // the direction stays.
  float cap = configurationData.playerSpeedMax + configurationData.playerSpeedMaxDeltaMax;
  if (relVelocity_.dist > cap) relVelocity_.dist = cap;
  return true;
}

// ---------------------------------------------------------------------------
// Object table

DynamicObjectsModel::DynamicObjectsModel()
    : unknownPlayersNum_(-1), teammateGoalieNO_(0), opponentGoalieNO_(0) {
  // Entry 0 is set up as well: uniform numbers start at 1 and are used as the index without
  // subtracting.
  for (int i = 0; i < MAX_TEAM_AGENTS; i++) {
    teammatePlayersModel_[i].objectType_ = TEAMMATE;
    opponentPlayersModel_[i].objectType_ = OPPONENT;
  }
  for (PlayerModel& p : unknownPlayersModel_) p.objectType_ = UNKNOWN;
}

// Takes type and number literally, so the own number as TEAMMATE gives the teammate entry and not
// the own record; player adds that redirection. SELF ignores the number, and the ball or a number
// outside the table gives null.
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

// The own number as a teammate leads to the own record, so what is known of the player itself is
// not split over two entries. setPlayerType and getPlayerPointer go past this rule on purpose.
const PlayerModel* DynamicObjectsModel::player(ObjectTypes type, char NO) const {
  if (type == TEAMMATE && NO == selfModel_.uniformNO_) return &selfModel_;
  return numberedPlayer(type, NO);
}

PlayerModel* DynamicObjectsModel::player(ObjectTypes type, char NO) {
  // Casting const away is sound because this overload runs only on a table that is not const; both
  // overloads thus share one lookup rule.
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
  // The range is checked before the number shrinks to a char: 257 would otherwise become 1 and
  // reach a wrong player.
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

// Turns a stamp into a confidence: 0 for this cycle, more negative with age. A stamp of 120 at
// server time 125 reads -5. A missing record also reads 0, so callers must not take 0 as proof
// that the object exists.
int DynamicObjectsModel::stampToConfidence(const DynamicObjects* o, int stamp) const {
  // The player always knows where it is.
  if (!o || o == &selfModel_) return 0;
  return stamp - situation.getServerTime();
}

// Takes a server cycle, whereas getObjectsConfidence returns an age: writing back a value read
// there would store a wrong stamp.
bool DynamicObjectsModel::setObjectsConfidence(ObjectTypes type, char NO, int stamp) {
  return setObjectField(type, NO, &DynamicObjects::confidence_, stamp);
}

int DynamicObjectsModel::getObjectsConfidence(ObjectTypes type, char NO) const {
  const DynamicObjects* o = object(type, NO);
  // The 0 only stands in for a null record, which stampToConfidence answers before it looks at the
  // stamp.
  return stampToConfidence(o, o ? o->confidence_ : 0);
}

bool DynamicObjectsModel::setObjectsVelConfidence(ObjectTypes type, char NO, int stamp) {
  return setObjectField(type, NO, &DynamicObjects::velConfidence_, stamp);
}

int DynamicObjectsModel::getObjectsVelConfidence(ObjectTypes type, char NO) const {
  const DynamicObjects* o = object(type, NO);
  return stampToConfidence(o, o ? o->velConfidence_ : 0);
}

bool DynamicObjectsModel::setObjectsTimeInfoChange(ObjectTypes type, char NO, int v) {
  return setObjectField(type, NO, &DynamicObjects::timeInfoChange_, v);
}

int DynamicObjectsModel::getObjectsTimeInfoChange(ObjectTypes type, char NO) const {
  return objectField(type, NO, &DynamicObjects::timeInfoChange_, 0);
}

bool DynamicObjectsModel::setObjectsTimeInfoChangeUsingSee(ObjectTypes type, char NO,
                                                           int cycle) {
  // A see is also a change of information, so the general stamp moves along;
  // setObjectsTimeInfoChange moves the general one alone.
  setObjectField(type, NO, &DynamicObjects::timeInfoChange_, cycle);
  return setObjectField(type, NO, &DynamicObjects::timeInfoChangeUsingSee_, cycle);
}

int DynamicObjectsModel::getObjectsTimeInfoChangeUsingSee(ObjectTypes type, char NO) const {
  return objectField(type, NO, &DynamicObjects::timeInfoChangeUsingSee_, 0);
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
  // Goes by the time of the tackle and not by the tackle_ mark. A tackle at 300 with a threshold
  // of 10 counts up to server time 309 and no longer at 310.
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
  // With a visibleAngle of 90 the three widths give 45, 90 and 180 degrees. An unknown width has
  // returned 0 before this.
  return static_cast<int>(configurationData.visibleAngle * factor);
}

int DynamicObjectsModel::getMyViewFrequency(ViewWidth width, ViewQuality quality,
                                            bool given) const {
  // The width and quality passed in count only when given is true; otherwise the current view is
  // used.
  if (!given) {
    width = selfModel_.viewWidth_;
    quality = selfModel_.viewQuality_;
  }
  return situation.calculateViewFrequency(width, quality);
}

// ---------------------------------------------------------------------------
// The global belief

WorldModel::WorldModel() : myPredictedPos_(), time_(0), aurialNO_(0), systemNoise_() {}

// Sets up the belief before anything is seen. Teammates are placed at their home positions with
// START_STAMP as their stamp, so queries have a place to work with while the confidence shows that
// it does not come from a see.
int WorldModel::initialize() {
  teammateGoalieNO_ = 0;
  opponentGoalieNO_ = 0;
  unknownPlayersNum_ = -1;
  time_ = 0;
  selfModel_.headDir_ = 0;
  ballModel_.flag_ = 0;
  cleanOldAurial();
  teammateGoalieNO_ = 1;
  // Not named yet: opponent 1 stands for him until a see names him.
  opponentGoalieNO_ = 0;
  for (int no = 1; no < MAX_TEAM_AGENTS; no++) {
    PlayerModel& mate = teammatePlayersModel_[no];
    mate.flag_ = 0;
    mate.tackle_ = false;
    mate.isPointedTo_ = false;
    mate.confidence_ = START_STAMP;
    // The formation counts players from 0 here, the table from 1.
    mate.absPosition_ = formations.getHomePositionForPlayerNO(no - 1);
    // Uses the head direction that was reset to 0 above, so the reset has to come first.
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

// Clears only the marks of the last see and old messages. Positions, stamps and goalkeeper numbers
// survive, unlike in initialize.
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
  // Gives null for a slot number outside the table; the accessors below then leave everything as
  // it is.
  return no >= 0 && no < AURIAL_MODEL_MAX ? &aurialModel_[no] : nullptr;
}

const Aurial* WorldModel::slot(short no) const {
  return no >= 0 && no < AURIAL_MODEL_MAX ? &aurialModel_[no] : nullptr;
}

bool WorldModel::setAurialMessage(short no, const char* message) {
  if (Aurial* a = slot(no)) {
    copyBounded(a->message_, SAY_MSG_SIZE, message);
  }
  return true;
}

bool WorldModel::getAurialMessage(short no, char* out) const {
  // Copies the text with its NUL, so out needs room for SAY_MSG_SIZE characters. For a slot that
  // does not exist out is not touched although the result is still true, so the caller should set
  // it beforehand.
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

// A true process mark means that the message is dealt with and getFreeAurialNO may give the slot
// away. A writer of a new message has to set it to false to keep the slot.
bool WorldModel::setAurialProcess(short no, bool process) {
  return setSlotField(no, &Aurial::process_, process);
}

bool WorldModel::isAurialProcess(short no) const { return slotField(no, &Aurial::process_, true); }

short WorldModel::getFreeAurialNO() const {
  short oldest = 0;
  for (short no = 0; no < AURIAL_MODEL_MAX; no++) {
    if (aurialModel_[no].process_) return no;
    // Remembers the slot with the smallest time as the fallback; among equal times the lowest slot
    // number stays.
    if (aurialModel_[no].time_ < aurialModel_[oldest].time_) oldest = no;
  }
  // All busy: the message that has waited longest gives way.
  return oldest;
}

// Releases messages that nobody has handled after more than three cycles. One from cycle 100 is
// still kept at 103 and released at 104. The text stays in the slot until it is overwritten.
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
      selfDir_(0), usedFlagsNO_(0) {}

// Prepares the table for the next see. Flag 0 marks an object as not shown, and setAbsVariables
// skips it, so the old positions can stay in place without harm.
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

// ---------------------------------------------------------------------------
// Self-localisation

namespace {

bool isRightSide() { return situation.getSide() == SIDE_RIGHT; }

// The server's fixed frame is ours turned by 180 degrees for the right side.
AbsCoordinates toServerFrame(AbsCoordinates p) {
  // A half turn is its own inverse, so the same function also leads back to our frame. On the
  // right side (30, -10) becomes (-30, 10), and a second call restores it.
  return isRightSide() ? AbsCoordinates(static_cast<float>(-p.x), static_cast<float>(-p.y)) : p;
}

float headToServerFrame(float head) { return isRightSide() ? dirNormalize(head + 180) : head; }

// The head direction (server frame) that makes a field line appear at the
// seen direction d: d is the angle between the line of sight and the line.
float headFromLine(LineFlag line, float d) {
  float v;
  // A player facing the right line squarely sees it at 90 or -90, and both give v = 0, a head
  // direction of 0. Seen at 60, v is -30 and the head is at 30. The result can leave the half-turn
  // range, so the caller normalises it.
  switch (line) {
    case LINE_LEFT: v = d < 0 ? d - 90 : d + 90; break;
    case LINE_RIGHT: v = d < 0 ? d + 90 : d - 90; break;
    case LINE_TOP: v = d < 0 ? d + 180 : d; break;
    default: v = d < 0 ? d : d - 180; break;
  }
  return -v;
}

// The square of the predicted position.
int buildSquare(Convex& square, AbsCoordinates centre) {
  // The sides run parallel to the axes, so turning the frame by 180 degrees means turning only the
  // centre.
  const float h = PREDICTED_SQUARE_HALF;
  AbsCoordinates corners[4] = {
      AbsCoordinates(static_cast<float>(centre.x - h), static_cast<float>(centre.y - h)),
      AbsCoordinates(static_cast<float>(centre.x + h), static_cast<float>(centre.y - h)),
      AbsCoordinates(static_cast<float>(centre.x + h), static_cast<float>(centre.y + h)),
      AbsCoordinates(static_cast<float>(centre.x - h), static_cast<float>(centre.y + h))};
  return square.createConvex(corners, 4);
}

// The part of `region` that `piece` also covers; an empty overlap leaves
// the region as it was.
void narrow(Convex& region, const Convex& piece) {
  // Landmarks that contradict each other would leave no place at all. Keeping the region lets
  // those taken earlier win, so the order of the calls matters.
  Convex merged = region.mergeConvex(piece);
  if (!merged.isEmpty()) region = merged;
}

}  // namespace

const Lines* TemporaryWorldModel::headLine() const {
  if (!fixedObject_) return nullptr;
  const Lines* chosen = nullptr;
  // Lines with an impossible distance are passed over; if none is left the result is null. The
  // first of two equally far lines is kept.
  for (int i = 0; i < fixedObject_->lineNO && i < LINE_NUM; i++) {
    const Lines& l = fixedObject_->line[i];
    if (!isPossibleSeenDist(l.dist)) continue;
    // Of two lines the farther one is taken.
    if (!chosen || l.dist > chosen->dist) chosen = &l;
  }
  return chosen;
}

// Uses the same choice as computeSelfDir, so true means that the head direction really comes from
// this see. setMyInfo relies on that.
bool TemporaryWorldModel::anyLineIsVisible() const { return headLine() != nullptr; }

// Stores the area around the predicted position in our frame. It has to be set before
// updateMyLocation, which reads only its centre and builds the square again in the server frame.
int TemporaryWorldModel::createPredictedConvex(float x, float y) {
  buildSquare(predictedConvex_, AbsCoordinates(x, y));
  return 1;
}

// Keeps the head direction twice: selfDir_ in the server frame for the flag geometry, and the own
// head direction in our frame. It returns -1 when no line was seen and both come from the current
// belief.
int TemporaryWorldModel::computeSelfDir() {
  const Lines* line = headLine();
  if (!line) {
    // A line kept from an older see would turn everything by however far
    // the head has turned since; the current belief is better.
    float head = worldModel.getMyHeadDir();
    selfDir_ = static_cast<short>(std::lround(headToServerFrame(head)));
    setMyHeadDir(head);
    return -1;
  }
  // On the right side, the right line seen at 60 gives a selfDir_ of 30, and our own head
  // direction becomes 30 + 180, normalised to -150.
  selfDir_ = static_cast<short>(dirNormalize(headFromLine(line->line, line->dir)));
  setMyHeadDir(isRightSide() ? dirNormalize(selfDir_ + 180.0f) : selfDir_);
  return 0;
}

// Demands a named landmark, since only those have a known place, and at least a distance and a
// direction from the see.
bool TemporaryWorldModel::isUsableFlag(const Markers& m) const {
  // A corrupt see may report a landmark farther than the field allows or at
  // a negative distance: a region 100 km long places nobody.
  return m.marker < OBJ_MARKER_BEHIND && m.markerFlag >= 2 && isPossibleSeenDist(m.dist);
}

// One step of a selection sort: brings the nearest usable flag among the entries from `from` on to
// that position. With distances 20, 5 (unusable) and 12, the order 0, 1, 2 becomes 2, 1, 0 and
// after the next step 2, 0, 1. The steps must be called with rising `from`, as updateMyLocation
// does.
int TemporaryWorldModel::computeMinDist(short from, short* order) {
  // Unusable flags sort behind every usable one, so the scan can stop at
  // the first of them.
  int n = fixedObject_->markerNO;
  short best = from;
  for (short i = static_cast<short>(from + 1); i < n; i++) {
    const Markers& candidate = fixedObject_->marker[order[i]];
    const Markers& current = fixedObject_->marker[order[best]];
    bool usable = isUsableFlag(candidate), currentUsable = isUsableFlag(current);
    if ((usable && !currentUsable) || (usable == currentUsable && candidate.dist < current.dist))
      best = i;
  }
  swap(order[from], order[best]);
  return 1;
}

// Builds the area where the player can stand if the flag at (x, y) appears at this distance and
// direction. The server rounds a distance twice, on a logarithmic scale and then in fixed steps;
// both roundings are undone with half a step to either side, which gives the nearest and the
// farthest true distance. The corners are left in point_.
int TemporaryWorldModel::createTrapzoid(float dist, float dir, float x, float y) {
  const float halfStep = SEEN_DIST_STEP / 2;
  const float logHalfStep = SEEN_LOG_DIST_STEP / 2;
  // The line of sight in the server frame, so selfDir_ must already be computed.
  float a = dirNormalize(selfDir_ + dir);
  // Standing on a flag the server reports 0: the nearest possible distance
  // is then 0, not the logarithm of nothing.
  float nearDist = 0;
  if (dist > halfStep)
    nearDist = static_cast<float>(
        std::exp(round1(std::log(dist - halfStep), SEEN_LOG_DIST_STEP) - logHalfStep));
  float farDist = static_cast<float>(
      std::exp(round1(std::log(dist + halfStep), SEEN_LOG_DIST_STEP) + logHalfStep));
  // Walks from the flag against the line of sight to the player. A flag at (52.5, 0) seen in
  // direction 0 from 10 away puts the player at (42.5, 0).
  auto back = [x, y](float r, float deg) {
    double sine = 0;
    double cosine = 0;
    sinCos(degreeToRadian(deg), sine, cosine);
    return AbsCoordinates(AbsVelocity(x - r * cosine, y - r * sine));
  };
  point_[0] = back(nearDist, a - SEEN_DIR_TOLERANCE);
  point_[1] = back(nearDist, a + SEEN_DIR_TOLERANCE);
  Line side1(Segment(point_[0], back(farDist, a - SEEN_DIR_TOLERANCE)));
  Line side2(Segment(point_[1], back(farDist, a + SEEN_DIR_TOLERANCE)));
  // Across the direction a, touching the outer arc.
  AbsCoordinates m = back(farDist, a);
  double sine = 0;
  double cosine = 0;
  sinCos(degreeToRadian(a), sine, cosine);
  // The far edge is the tangent at m, at right angles to a. It meets the sides a little beyond
  // farDist, so no possible place near the outer arc is cut off.
  Line outer(Segment(m, AbsCoordinates(AbsVelocity(m.x - sine, m.y + cosine))));
  point_[2] = outer.intersectPoint(side1);
  point_[3] = outer.intersectPoint(side2);
  return 1;
}

// Cuts the areas of all usable flags with one another, nearest first, because a near flag has the
// smallest area. The predicted square trims what is left, and its average is the own position. The
// result is 0 on every path: getUsedFlagsNO tells whether a place was found, and without one the
// position is not written.
int TemporaryWorldModel::updateMyLocation() {
  fixedObjectCounter_ = -1;
  usedFlagsNO_ = 0;
  if (!fixedObject_) return 0;
  // Comes before the marker checks, so the head direction is updated even when no flag places the
  // player.
  computeSelfDir();
  int n = fixedObject_->markerNO;
  if (n <= 0) return 0;
  // Holds an index for each marker of the see, so markerNO must not exceed FLAG_NUM.
  short order[FLAG_NUM];
  for (short i = 0; i < n; i++) order[i] = i;
  Convex region;
  for (short k = 0; k < n; k++) {
    computeMinDist(k, order);
    const Markers& m = fixedObject_->marker[order[k]];
    // computeMinDist puts usable flags first, so the first unusable one ends the list.
    if (!isUsableFlag(m)) break;
    fixedObjectCounter_ = k;
    AbsCoordinates flag = toServerFrame(configurationData.markerLocation[m.marker]);
    createTrapzoid(m.dist, m.dir, static_cast<float>(flag.x), static_cast<float>(flag.y));
    AbsCoordinates corners[4] = {point_[0], point_[1], point_[2], point_[3]};
    Convex piece(corners, 4);
    if (piece.isEmpty()) continue;
    if (usedFlagsNO_ == 0)
      region = piece;
    else
      narrow(region, piece);
    // Counts every flag that gave an area, also one whose overlap with the region was empty.
    // setMyInfo compares this number with its minimum.
    usedFlagsNO_++;
  }
  if (usedFlagsNO_ == 0) return 0;
  // The prediction comes last: it can narrow what the flags allow, but when the two do not overlap
  // the flags decide.
  if (!predictedConvex_.isEmpty()) {
    Convex square;
    buildSquare(square, toServerFrame(predictedConvex_.average()));
    narrow(region, square);
  }
  // Everything so far was in the server frame; the same half turn brings the result back to ours.
  AbsCoordinates p = toServerFrame(region.average());
  setMyAbsPosition(p.x, p.y);
  setMyRelPosition(p.cartesianToPolar());
  return 0;
}

// Uses the second velocity while the processing of sense_body is blocked. The head direction turns
// it into a field velocity, so updateMyLocation has to run first.
int TemporaryWorldModel::updateMyVelocity(RelVelocity relVelocity, RelVelocity tempRelVelocity) {
  RelVelocity v = situation.isBlockedSenseProcess() ? tempRelVelocity : relVelocity;
  setMyRelVelocity(v);
  setMyAbsVelocity(v.relToAbs(AbsCoordinates(0.0f, 0.0f), getMyHeadDir()));
  return 1;
}

int TemporaryWorldModel::setAbsVariables() { return setAbsVariables(getMyAbsPosition()); }

void TemporaryWorldModel::discardImpossibleObjects() {
  // From flag 3 on a named object's changes give its velocity.
  auto check = [](DynamicObjects& o, bool named) {
    // Clearing the flag takes the object out of this see. It also ends the check, because the
    // speed test below needs a flag above 2.
    if (o.flag_ > 1 && !isPossibleSeenDist(o.relPosition_.dist)) o.flag_ = 0;
    // Falling back to 2 keeps the position but stops the changes from being used as a velocity.
    // Nameless players are not tested for speed.
    if (named && o.flag_ > 2 && !isPossibleSpeed(o.calculateDynamicVelocity(false, 0, 0, 0).dist))
      o.flag_ = 2;
  };
  check(ballModel_, true);
  for (int no = 0; no < MAX_TEAM_AGENTS; no++) {
    check(teammatePlayersModel_[no], true);
    check(opponentPlayersModel_[no], true);
  }
  for (PlayerModel& p : unknownPlayersModel_) check(p, false);
}

// Converts what the see showed from the head's view to field positions. It needs the head
// direction and, for the ball's velocity, the own velocity, so it comes after updateMyLocation and
// updateMyVelocity. Sightings with impossible values are removed first so that they do not place
// anything.
int TemporaryWorldModel::setAbsVariables(AbsPosition myPos) {
  discardImpossibleObjects();
  float h = getMyHeadDir();
  if (ballModel_.flag_ != 0) {
    ballModel_.absPosition_ = ballModel_.relPosition_.relToAbs(myPos, h);
    // The ball's velocity is seen relative to the moving player, so the own velocity is passed in
    // as the origin.
    if (ballModel_.flag_ > 2)
      ballModel_.absVelocity_ = ballModel_.relVelocity_.relToAbs(getMyAbsVelocity(), h);
  }
  auto place = [&myPos, h](PlayerModel& p) {
    if (p.flag_ > 0) p.absPosition_ = p.relPosition_.relToAbs(myPos, h);
  };
  for (int no = 0; no < MAX_TEAM_AGENTS; no++) {
    place(teammatePlayersModel_[no]);
    place(opponentPlayersModel_[no]);
  }
  for (PlayerModel& p : unknownPlayersModel_) place(p);
  return 1;
}

// Lists the indices of the markers that came with changes as well as a distance and direction. out
// needs room for markerNO entries; only as many as the returned count are written.
int TemporaryWorldModel::computeVelocityDataMark(short* out) const {
  int count = 0;
  if (!fixedObject_) return 0;
  for (short i = 0; i < fixedObject_->markerNO; i++)
    if (fixedObject_->marker[i].markerFlag > 2) out[count++] = i;
  return count;
}

// Takes the own pose from the see's table into the lasting model. The position is taken only from
// a high-quality see with enough flags, otherwise the predicted one is used; the result tells
// which.
bool WorldModel::setMyInfo(TemporaryWorldModel* temp, int fixedObjectNO) {
  // Nameless flags are counted in the see but placed nobody.
  int flags = min(fixedObjectNO, static_cast<int>(temp->getUsedFlagsNO()));
  bool taken = getMyViewQuality() != VQ_LOW && flags >= MIN_LOCALISATION_FLAGS;
  if (taken) {
    // What the see corrects in the prediction. When the prediction itself is used there is nothing
    // to compare, so it becomes zero.
    systemNoise_ = temp->getMyAbsPosition() - myPredictedPos_;
    selfModel_.absPosition_ = temp->getMyAbsPosition();
  } else {
    systemNoise_ = AbsPosition();
    selfModel_.absPosition_ = myPredictedPos_;
  }
  float head = temp->getMyHeadDir();
  // The neck angle must be read before the head direction is overwritten below. A see left over
  // from the previous cycle fits the angle between the believed head and body; for a new one the
  // temporary head direction serves as the neck angle.
  float neck = situation.isRemainSeeFromPreviousCycle() ? getMyHeadDir() - getMyBodyDir()
                                                        : getMyTemporaryHeadDir();
  // The see shows the head, not the body: a head at 50 with the neck at 20 gives a body direction
  // of 30.
  temp->setMyBodyDir(dirNormalize(head - neck));
  // Without a line the table's head direction is only a copy of the belief, so there is nothing
  // new to take over.
  if (temp->anyLineIsVisible()) {
    setMyHeadDir(head);
    setMyBodyDir(temp->getMyBodyDir());
  }
  // While sense_body is blocked, the velocity prepared by updateMyVelocity has to be carried over
  // here.
  if (situation.isBlockedSenseProcess()) {
    setMyAbsVelocity(temp->getMyAbsVelocity());
    setMyRelVelocity(getMyTemporaryRelVelocity());
  }
  // A see that does not show their goalkeeper with his number leaves what
  // an earlier one told.
  if (temp->isTheirGoalieKnown()) setTheirGoalieNO(temp->getTheirGoalieNO());
  return taken;
}

// ---------------------------------------------------------------------------
// Trust and aging

bool DynamicObjectsModel::isObjectVisible(ObjectTypes type, char NO) const {
  // A stamp from this server cycle counts as visible, and the own player at all times. Nameless
  // players fall under the default and are never visible.
  switch (type) {
    case SELF: return true;
    case TEAMMATE:
    case OPPONENT:
    case BALL: return getObjectsConfidence(type, NO) == 0;
    default: return false;
  }
}

// The farthest a player can have run since its last stamp: five cycles at a top speed of 1.0 give
// 5. A team that is neither ours nor theirs gets INFINIT, as nothing limits it.
float DynamicObjectsModel::maxTraveledDist(PlayerTeam team, int uniformNO) const {
  ObjectTypes type;
  if (team == TEAMMATE_TEAM)
    type = TEAMMATE;
  else if (team == OPPONENT_TEAM)
    type = OPPONENT;
  else
    return INFINIT;
  return std::abs(getObjectsConfidence(type, static_cast<char>(uniformNO))) *
         configurationData.playerSpeedMax;
}

// Finds the uniform number whose belief is the least up to date. The first one below
// THERSHOLD_CONF is returned at once, otherwise the oldest: of -2, -7 and -4 the second. The
// result is -1 when all were stamped this cycle or the team is unknown.
int DynamicObjectsModel::getEmptySpaceForSet(PlayerTeam team) const {
  // Their goalkeeper keeps number 1 to himself.
  int first;
  ObjectTypes type;
  if (team == OPPONENT_TEAM) {
    first = 2;
    type = OPPONENT;
  } else if (team == TEAMMATE_TEAM) {
    first = 1;
    type = TEAMMATE;
  } else {
    return -1;
  }
  int best = -1;
  int bestConf = 0;
  for (int no = first; no < MAX_TEAM_AGENTS; no++) {
    // The own entry would read confidence 0 and must not be given to someone else.
    if (type == TEAMMATE && no == getMyUniformNO()) continue;
    int conf = getObjectsConfidence(type, static_cast<char>(no));
    if (conf < THERSHOLD_CONF) return no;
    if (conf < bestConf) {
      bestConf = conf;
      best = no;
    }
  }
  return best;
}

// ---------------------------------------------------------------------------
// Ball contact

namespace {

bool isOwnRecord(ObjectTypes type, char NO, short myNO) {
  return type == SELF || (type == TEAMMATE && NO == myNO);
}

}  // namespace

// Compares the distance between the centres with kickableArea. Types that are not players give
// false.
bool WorldModel::isBallKickable(ObjectTypes type, char NO) const {
  float area = configurationData.kickableArea;
  if (type != TEAMMATE && type != OPPONENT && type != UNKNOWN && type != SELF) return false;
  // Others' positions are less sure than our own: give them the margin.
  if (!isOwnRecord(type, NO, getMyUniformNO()) && type != UNKNOWN) area += OTHER_KICKABLE_MARGIN;
  return getObjectsAbsPosition(type, NO).dist(ballModel_.absPosition_) < area;
}

// Rolls the ball on for one cycle without a kick and leaves the players where they are, so it
// answers for a player that does not move.
bool WorldModel::willBeBallKickable(ObjectTypes type, char NO) const {
  AbsVelocity v = ballModel_.absVelocity_;
  AbsPosition next = coastBall(ballModel_.absPosition_, &v, 1);
  bool other = !isOwnRecord(type, NO, getMyUniformNO()) &&
               (type == TEAMMATE || type == OPPONENT || type == UNKNOWN);
  if (other) return getObjectsAbsPosition(type, NO).dist(next) < configurationData.kickableArea;
  // For the player itself the area is made smaller, so a ball that would only just be in reach
  // next cycle does not count.
  return getMyAbsPosition().dist(next) < configurationData.kickableArea - NEXT_KICKABLE_MARGIN;
}

bool WorldModel::isPointInKickableArea(AbsPosition desiredPoint,
                                       AbsPosition playerAbsPosition) const {
  return desiredPoint.dist(playerAbsPosition) <= configurationData.kickableArea;
}

bool WorldModel::isPointInCatchableArea(AbsCoordinates desiredPoint,
                                        AbsPosition playerAbsPosition) const {
  return Circle(playerAbsPosition, configurationData.catchableArea_L).isInside(desiredPoint);
}

// Demands both the right penalty area and the goalkeeper's reach. For SELF the own position is
// used whether or not the player is the goalkeeper, so the caller has to know that.
bool WorldModel::isBallCatchable(ObjectTypes type) const {
  AbsPosition ball = ballModel_.absPosition_;
  switch (type) {
    case TEAMMATE:
      return isBallInOurPenaltyArea() &&
             isPointInCatchableArea(ball, getObjectsAbsPosition(TEAMMATE, static_cast<char>(teammateGoalieNO_)));
    case OPPONENT:
      return isBallInTheirPenaltyArea() &&
             isPointInCatchableArea(ball, getObjectsAbsPosition(OPPONENT, static_cast<char>(getTheirGoalieNO())));
    case SELF: return isBallInOurPenaltyArea() && isPointInCatchableArea(ball, getMyAbsPosition());
    default: return false;
  }
}

bool WorldModel::isBallInOurPenaltyArea() const {
  return configurationData.ourPenaltyArea.isWithin(ballModel_.absPosition_);
}

bool WorldModel::isBallInTheirPenaltyArea() const {
  return configurationData.theirPenaltyArea.isWithin(ballModel_.absPosition_);
}

// Judges only by the age of the ball's stamp. VisualProcess::isBallLost also looks at the grid and
// the distance, so the two can differ in the same cycle.
bool WorldModel::isBallLost() const { return getObjectsConfidence(BALL, 0) < GOOD_CONF; }

// Turns the ball into the player's body frame, x ahead and y sideways, and adds a failure share
// for each axis. A ball straight ahead at exactly the reach gives a share of 1 and a result of 0;
// at half the reach the share is 0.5 raised to the exponent. The margin stretches both axes.
double WorldModel::tackleSuccess(AbsPosition ball, AbsPosition position, float body,
                                 float margin) const {
  AbsCoordinates r = (ball - position).rotate(-body);
  double reach = (r.x > 0 ? configurationData.tackleDist : configurationData.tackleBackDist) + margin;
  double fail = std::pow(std::fabs(r.x) / reach, TACKLE_FAIL_EXPONENT) +
                std::pow(std::fabs(r.y) / (configurationData.tackleWidth + margin), TACKLE_FAIL_EXPONENT);
  // Not cut to the range 0 to 1: a ball out of reach gives a negative value, so callers should
  // compare it and not use it as a probability as it stands.
  return 1 - fail;
}

double WorldModel::tackleSuccess(ObjectTypes type, char NO) const {
  return tackleSuccess(ballModel_.absPosition_, getObjectsAbsPosition(type, NO),
                       getPlayerBodyDir(type, NO));
}

bool WorldModel::isPlayerBodyDirSetCorrect(ObjectTypes type, char NO) const {
  if (getObjectsFlag(type, NO) <= 2) return false;
  UpdateType kind = getObjectsUpdateType(type, NO);
  // A body direction that came with a see counts as it is; one from a recognised nameless player
  // counts only while that player is moving.
  return kind == SEE ||
         (kind == UNKNOWN_RECOGNITION && getObjectsAbsVelocity(type, NO).getMagnitude() > 0.1);
}

// ---------------------------------------------------------------------------
// Nearest players

template <class Measure>
int WorldModel::nearestInSet(PlayerTeam teamSet, float& dist, bool useGoalie, int conf, int NO,
                             Measure measure) const {
  // Common search behind the nearest-player queries. It returns the uniform number, or 0 with dist
  // at INFINIT when nobody fits. For an unknown team it returns 0 and leaves dist as it was.
  ObjectTypes type;
  short goalie;
  if (teamSet == TEAMMATE_TEAM) {
    type = TEAMMATE;
    goalie = getOurGoalieNO();
  } else if (teamSet == OPPONENT_TEAM) {
    type = OPPONENT;
    goalie = getTheirGoalieNO();
  } else {
    return 0;
  }
  dist = INFINIT;
  int best = 0;
  for (int no = 1; no < MAX_TEAM_AGENTS; no++) {
    char n = static_cast<char>(no);
    // A NO of 0 leaves nobody out, because uniform numbers start at 1.
    if ((!useGoalie && no == goalie) || no == NO) continue;
    // The own player is never its own nearest teammate.
    if (type == TEAMMATE && no == getMyUniformNO()) continue;
    // conf is the lowest confidence accepted: -5 lets in players stamped up to five cycles ago.
    if (getObjectsConfidence(type, n) < conf || !measure.accepts(no)) continue;
    float d = measure.of(getObjectsAbsPosition(type, n));
    // Only a strictly smaller distance wins, so of two equally near players the lower number is
    // kept.
    if (d < dist) {
      dist = d;
      best = no;
    }
  }
  return best;
}

namespace {

// The measures handed to nearestInSet: accepts can refuse a number before its position is used,
// and of gives the distance to be made smallest.
struct ToPoint {
  AbsPosition point;
  bool accepts(int) const { return true; }
  float of(const AbsPosition& p) const { return p.dist(point); }
};

struct ToLine {
  Line line;
  bool accepts(int) const { return true; }
  float of(const AbsPosition& p) const { return line.dist(p); }
};

// Only opponents seen in detail: their positions are the ones to trust.
struct ToLineSeenInDetail {
  Line line;
  const WorldModel* world;
  bool accepts(int no) const { return world->getObjectsFlag(OPPONENT, static_cast<char>(no)) > 2; }
  float of(const AbsPosition& p) const { return line.dist(p); }
};

}  // namespace

int WorldModel::getNearestObjectInSetToPoint(PlayerTeam teamSet, AbsPosition desiredPoint,
                                             float& dist, bool useGoalie, int conf,
                                             int NO) const {
  return nearestInSet(teamSet, dist, useGoalie, conf, NO, ToPoint{desiredPoint});
}

int WorldModel::getNearestObjectInSetToLine(PlayerTeam teamSet, Line desiredLine, float& dist,
                                            bool useGoalie, int conf, short NO) const {
  return nearestInSet(teamSet, dist, useGoalie, conf, NO, ToLine{desiredLine});
}

int WorldModel::getNearestObjectInSetToLineForAttacker(PlayerTeam teamSet, Line desiredLine,
                                                       float& dist, bool useGoalie, int conf,
                                                       short NO) const {
  if (useGoalie) {
    // Made for the outfield line; with the goalkeeper it finds nobody.
    if (teamSet == TEAMMATE_TEAM || teamSet == OPPONENT_TEAM) dist = INFINIT;
    return 0;
  }
  return nearestInSet(teamSet, dist, useGoalie, conf, NO, ToLineSeenInDetail{desiredLine, this});
}

int WorldModel::getNearestObjInFormationToPoint(AbsPosition targetPoint, float& dist,
                                                bool useGoalie) const {
  // Searches the places the formation gives for the current ball, not where the players are
  // believed to be. The own number takes part, unlike in nearestInSet.
  dist = INFINIT;
  int best = 0;
  for (int no = 1; no < MAX_TEAM_AGENTS; no++) {
    if (!useGoalie && no == getOurGoalieNO()) continue;
    AbsPosition s = formations.getStrategicPosition(no, ballModel_.absPosition_, FORMATION_MAX_X);
    float d = s.dist(targetPoint);
    if (d < dist) {
      dist = d;
      best = no;
    }
  }
  return best;
}

// ---------------------------------------------------------------------------
// Offside lines and positions

bool WorldModel::createOffsideSegment() {
  // Sets two lines for the situation: theirs, which our attackers must respect, and then the one
  // our own last defender makes. The first is built from what is seen, what was believed before
  // and what a teammate said.
  const float halfWidth = configurationData.pitchWidth / 2;
  float ballX = static_cast<float>(ballModel_.absPosition_.x);
  float d;
  int opp = getNearestObjectInSetToLineForAttacker(OPPONENT_TEAM, configurationData.rightLine, d,
                                                   false, GOOD_CONF, 0);
  AbsPosition holder = getObjectsAbsPosition(OPPONENT, static_cast<char>(opp));
  // A player level with or behind the ball is not offside, so the line never lies behind the ball.
  float x = max(static_cast<float>(holder.x), ballX);
  float previous = situation.getOffSideX() + 2;
  float line;
  int now = situation.getServerTime();
  // A defender found far behind the earlier line may only mean that the real last one was out of
  // view. Such a line is not taken, and the earlier one stays.
  if (x >= previous - OFFSIDE_PUSH_BACK) {
    line = x;
    situation.setOffsideHolderOppNO(opp);
    situation.setOffsideUpdateType(SEE);
    situation.setOffsideConfidence(now);
  } else {
    line = previous;
    // A line that has gone unconfirmed for too long moves back by one step each time, so a wrong
    // one does not last.
    if (situation.getOffsideConfidence() < OFFSIDE_STALE_CONF) line = previous - OFFSIDE_DECAY;
  }
  if (situation.getFlagHearOffsideX()) {
    float heard = situation.getHearOffsideX();
    // A heard line farther forward replaces the own one and counts as fresh.
    if (heard > line) {
      line = heard;
      situation.setOffsideUpdateType(HEAR);
      situation.setOffsideConfidence(now);
    }
    // Has an effect only when the heard line lies farther back, since after the replacement above
    // the difference is 0. With 30 believed and 20 heard, the line moves back by
    // OFFSIDE_HEARD_PULL times 10.
    line -= OFFSIDE_HEARD_PULL * std::fabs(heard - line);
  }
  line = max(line, OFFSIDE_MIN_X);
  situation.setOffsideSegment(Segment(AbsCoordinates(line, static_cast<float>(holder.y)),
                                      AbsCoordinates(line, halfWidth)));

  FormationType remembered = formations.getFormation();
  // getStrategicPosition below must answer for this formation. It is a global setting, so any new
  // return before the end has to restore the remembered one.
  formations.setFormation(FT_4222_NORMAL);
  int mate = getNearestObjectInSetToLine(TEAMMATE_TEAM, configurationData.leftLine, d, false,
                                         GOOD_CONF, 0);
  // With no teammate fresh enough the origin stands in, and the limit below replaces it when the
  // defender's place is farther back.
  AbsPosition last = mate ? getObjectsAbsPosition(TEAMMATE, static_cast<char>(mate)) : AbsPosition();
  // Our line is never put in front of where the last defender belongs, even if the rearmost
  // teammate seen stands higher up.
  AbsPosition cap = getStrategicPosition(LAST_LINE_DEFENDER_NO);
  if (last.x > cap.x) last = cap;
  float myLine = min(static_cast<float>(last.x), ballX);
  situation.setMyOffsideSegment(Segment(AbsCoordinates(myLine, static_cast<float>(last.y)),
                                        AbsCoordinates(myLine, halfWidth)));
  formations.setFormation(remembered);
  return true;
}

bool WorldModel::maybeInOffside() const {
  float myX = static_cast<float>(getMyAbsPosition().x);
  if (myX < 0) return false;
  // In doubt the answer is offside: an old line gives true, as does another defender now being the
  // last one.
  if (situation.getOffsideConfidence() < OFFSIDE_UNTRUSTED_CONF) return true;
  int holder = situation.getOffsideHolderOppNO();
  if (holder == 0) return false;
  float d;
  int last = getNearestObjectInSetToLine(OPPONENT_TEAM, configurationData.rightLine, d, false,
                                         VERY_GOOD_CONF, 0);
  // The line was built on this defender, so if somebody else is nearest to the goal line now its
  // place no longer tells where the line is.
  if (last != holder) return true;
  float holderX = static_cast<float>(getObjectsAbsPosition(OPPONENT, static_cast<char>(holder)).x);
  return myX > max(holderX, static_cast<float>(ballModel_.absPosition_.x));
}

// The later rules override the earlier ones: the offside line, the edge of the area at their goal
// kick, the limit before the kick-off or for a negative line, and last a place behind the ball
// while our own offside is being punished.
float WorldModel::calculateMaxAllowableXPos() const {
  float x = situation.getOffSideX();
  if (situation.isGoalKickMode() && !situation.isOurGoalKickMode())
    x = min(x, configurationData.penaltyX - SET_PLAY_BALL_BACK);
  if (situation.isBeforeKickOff() || x < 0) x = BEFORE_KICK_OFF_MAX_X;
  if (situation.isOurOffsideMode())
    x = static_cast<float>(ballModel_.absPosition_.x) - OWN_OFFSIDE_BALL_BACK;
  return x;
}

// Gives the formation's place for a player, with 0 meaning the player itself, and never farther
// forward than calculateMaxAllowableXPos allows.
AbsPosition WorldModel::getStrategicPosition(char NO) const {
  AbsPosition ball = ballModel_.absPosition_;
  bool theirGoalKick = situation.isGoalKickMode() && !situation.isOurGoalKickMode();
  bool theirFreeKick = situation.isFreeKickMode() && !situation.isOurFreeKickMode();
  // For set plays deep in their half the formation is shown a ball in front of the penalty area,
  // so the team does not move up into it. With penaltyX at 36, a free kick of theirs at 45 counts
  // as 36 less SET_PLAY_BALL_BACK; y is kept.
  if (theirGoalKick || (theirFreeKick && ball.x > configurationData.penaltyX))
    ball.x = configurationData.penaltyX - SET_PLAY_BALL_BACK;
  int no = NO == 0 ? getMyUniformNO() : NO;
  return formations.getStrategicPosition(no, ball, calculateMaxAllowableXPos());
}

// Settles who goes first without talking: the higher post value wins, and for equal posts the
// lower number, so 9 goes before 10. Two players who assume the same formation reach opposite
// answers. A number that is no uniform number gives way.
bool WorldModel::haveIPriority(short NO) const {
  if (!isUniformNumber(NO)) return true;
  int mine = formations.getPlayerType(getMyUniformNO() - 1);
  int theirs = formations.getPlayerType(NO - 1);
  if (mine != theirs) return mine > theirs;
  return getMyUniformNO() < NO;
}

int WorldModel::logPlayersModel(PlayerTeam team, int level, int minConf) const {
  if (team != TEAMMATE_TEAM && team != OPPONENT_TEAM) return 0;
  const ObjectTypes type = team == TEAMMATE_TEAM ? TEAMMATE : OPPONENT;
  for (char no = 1; no < MAX_TEAM_AGENTS; no++) {
    const int conf = getObjectsConfidence(type, no);
    // The own entry reads confidence 0, so it is logged for every minConf up to 0.
    if (conf < minConf) continue;
    const AbsPosition p = getObjectsAbsPosition(type, no);
    logger.log(level, "File(%s:%u): %s %d %d ( %f , %f ) conf %d", __FILE__, __LINE__, "player",
               static_cast<int>(team), static_cast<int>(no), p.x, p.y, static_cast<int>(conf));
  }
  return 1;
}
