/*
 * Turns decided actions into one datagram and keeps a copy of what was sent, so that its effect
 * can be worked out later. Builders fill a Command, the queueing methods put it in the primary or
 * the concurrent queue, and sendServerData writes both into one text and stores the commands by
 * kind in storageHash. After the next sense_body, setServerTime wipes the old confirmations and
 * both queues, setActionValid marks the kinds the server executed, and the effect methods then
 * read the stored parameters of marked kinds. That order matters: queueing or confirming before
 * setServerTime is undone by it.
 */
#include "ActionHandle.h"

#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "ConfigurationData.h"
#include "Logger.h"
#include "Netif.h"
#include "Utility.h"

namespace {
// One place of the message field belongs to its closing NUL.
const int SAY_MAX_CHARS = COMMAND_MESSAGE_SIZE - 1;
// Indexed by the enum value itself, so isLegalView has to pass first. The width word brings the
// blank after it and the quality word the closing bracket.
const char* const VIEW_WIDTH_WORDS[] = {"narrow ", "normal ", "wide "};
const char* const VIEW_QUALITY_WORDS[] = {"low)", "high)"};

bool isStorable(Actions action) { return action >= 0 && action < STORABLE_ACTIONS; }

// The kinds lastAction_ may remember. The reconnect and ear commands also travel as primary
// commands but do not count here, so the hole check keeps asking about the last body command.
bool isBodyAction(Actions action) {
  return action == DID_MOVE || action == DID_DASH || action == DID_KICK || action == DID_TURN ||
         action == DID_TACKLE || action == DID_CATCH;
}

bool isLegalView(const Command& cmd) {
  return cmd.viewWidth >= VW_NARROW && cmd.viewWidth <= VW_WIDE && cmd.viewQuality >= VQ_LOW &&
         cmd.viewQuality <= VQ_HIGH;
}

// One command's text, written into a fixed buffer. A text that does not fit
// is not written at all: a cut command would be refused by the server or,
// worse, read as another command. A number that is not finite would give
// "nan" or "inf" in the text, so it spoils the text too. printf would do the
// same work through far more of the C library, on every command.
class CommandText {
 public:
  // size counts the closing NUL and must be at least 1, since finish writes to out even when it
  // fails.
  CommandText(char* out, int size) : out_(out), size_(size) {}

  // s whole, or at most limit characters of it, as "%.Ns" writes them.
  CommandText& text(const char* s, int limit = INT_MAX) {
    // The limit is tested before the character is read, so a field filled to its last place needs
    // no NUL within the limit.
    for (int i = 0; i < limit && s[i]; i++) put(s[i]);
    return *this;
  }

  CommandText& number(int v) {
    if (v < 0) put('-');
    // The negation is done unsigned because the smallest int has no positive counterpart. For -5,
    // 0 minus the wrapped value gives 5.
    digits(v < 0 ? 0ull - static_cast<unsigned long long>(v) : static_cast<unsigned long long>(v));
    return *this;
  }

  // v as "%3.1f" writes it (never shorter than its three characters):
  // rounded on its exact binary value, a tie to the even tenth, and a minus
  // sign whenever v is negative, -0.0 and -0.04 included. Ten times a float
  // is exact in a double, so rounding that to a whole number is the same
  // rounding; from 1e14 on printf itself writes it.
  CommandText& tenths(float v) {
    if (!std::isfinite(v)) {
      fits_ = false;
      return *this;
    }
    if (std::fabs(v) >= 1e14f) {
      // The largest float has 39 digits before the point, so 64 places hold it with its sign and
      // one decimal.
      char wide[64];
      std::snprintf(wide, sizeof(wide), "%.1f", static_cast<double>(v));
      return text(wide, static_cast<int>(sizeof(wide)));
    }
    // 12.34 becomes 123.4 and then 123, written as 12, a point and 3. 0.25 becomes 2.5 and, as a
    // tie, goes to 2, giving 0.2.
    const double scaled = std::nearbyint(static_cast<double>(v) * 10.0);
    const auto count = static_cast<unsigned long long>(std::fabs(scaled));
    // The sign is taken from v because count has lost it: -0.04 rounds to a count of 0 and still
    // has to read -0.0.
    if (std::signbit(v)) put('-');
    digits(count / 10);
    put('.');
    put(static_cast<char>('0' + count % 10));
    return *this;
  }

  // Must be called before the buffer is used, since the NUL is written only here. A failed text
  // leaves an empty string, never a part of one.
  bool finish() {
    if (!fits_) {
      out_[0] = '\0';
      return false;
    }
    out_[length_] = '\0';
    return true;
  }

 private:
  void put(char c) {
    // Keeps one place free for the NUL: a size of 4 takes three characters. After the first
    // character that does not fit, fits_ stays false, so the whole text is given up.
    if (length_ + 1 < size_)
      out_[length_++] = c;
    else
      fits_ = false;
  }

  void digits(unsigned long long v) {
    // The digits come out lowest first and are written back in reverse. The largest 64-bit value
    // has 20 of them, and the loop runs once even for 0, which gives "0".
    char reversed[24];
    int n = 0;
    do {
      reversed[n++] = static_cast<char>('0' + v % 10);
      v /= 10;
    } while (v > 0);
    while (n > 0) put(reversed[--n]);
  }

  char* out_;
  int size_;
  int length_ = 0;
  bool fits_ = true;
};

// Appends part when it fits whole.
bool appendText(char* text, int& length, int size, const char* part) {
  int n = static_cast<int>(std::strlen(part));
  // The sum may reach size - 1 at most, because the copy below brings the NUL along. An empty part
  // counts as not appended, and a refused part leaves text as it was.
  if (n == 0 || length + n >= size) return false;
  std::memcpy(text + length, part, static_cast<size_t>(n) + 1);
  length += n;
  return true;
}

// Any other team gives null, on which the writers drop the command.
const char* teamWord(PlayerTeam team) {
  if (team == TEAMMATE_TEAM) return "our";
  if (team == OPPONENT_TEAM) return "opp";
  return nullptr;
}
}  // namespace

ActionHandle::ActionHandle()
    : lastAction_(DID_MOVE),
      serverTime_(0),
      holeCounter_(0),
      concurrentFlag_(false),
      sayFlag_(false),
      logTime_(0) {
  sayMessage_[0] = '\0';
}

// ---------------------------------------------------------------------------
// Builders

void ActionHandle::stamp(Command& cmd) const {
  // A new command is unconfirmed until setActionValid marks its stored copy. setOff is cleared
  // here too, so a caller that wants it sets it after building.
  cmd.isValid_ = false;
  cmd.time_ = serverTime_;
  cmd.setOff = false;
}

bool ActionHandle::createCommand(Actions action, float param1, float param2, Command& cmd) {
  if (action != DID_MOVE && action != DID_KICK) return false;
  cmd.action = action;
  cmd.x = param1;
  cmd.y = param2;
  stamp(cmd);
  return true;
}

bool ActionHandle::createCommand(Actions action, AbsPosition pos, Command& cmd) {
  return createCommand(action, static_cast<float>(pos.x), static_cast<float>(pos.y), cmd);
}

bool ActionHandle::createCommand(Actions action, float param, Command& cmd) {
  // The single number goes into the field that the text writers and the effect methods read for
  // that kind: power for dash and tackle, an angle for the others.
  if (action == DID_DASH || action == DID_TACKLE) {
    cmd.power = param;
  } else if (action == DID_TURN || action == DID_TURN_NECK || action == DID_CATCH) {
    cmd.dir = param;
  } else {
    return false;
  }
  cmd.action = action;
  stamp(cmd);
  return true;
}

bool ActionHandle::createCommand(Actions action, ViewWidth width, ViewQuality quality,
                                 Command& cmd) {
  // The view values are taken unchecked here; queueConcurrent refuses illegal ones.
  cmd.action = action;
  cmd.viewWidth = width;
  cmd.viewQuality = quality;
  stamp(cmd);
  return true;
}

bool ActionHandle::createCommand(Actions action, const char* message, Command& cmd) {
  cmd.action = action;
  // A longer text is cut without notice, which is why say measures it before building.
  copyBounded(cmd.message, sizeof(cmd.message), message);
  stamp(cmd);
  return true;
}

bool ActionHandle::createCommand(Actions action, PlayerTeam team, short uniformNO, Command& cmd) {
  cmd.action = action;
  cmd.teamName = team;
  cmd.uniformNO = uniformNO;
  stamp(cmd);
  return true;
}

bool ActionHandle::createCommand(Actions action, Command& cmd) {
  if (action != SENSE_BODY && action != SCORE) return false;
  cmd.action = action;
  stamp(cmd);
  return true;
}

// ---------------------------------------------------------------------------
// Queueing

bool ActionHandle::sendPrimaryCommand(Command cmd) { return primaryQueue.addQueue(cmd); }

// Several primary commands may wait, but each sendServerData takes only the oldest. The rest stay
// for the next call unless setServerTime empties the queue first.
bool ActionHandle::setPrimaryAction(const Command& cmd) { return primaryQueue.addQueue(cmd); }

bool ActionHandle::queueConcurrent(const Command& cmd) {
  if (cmd.action == DID_CHANGE_VIEW && !isLegalView(cmd)) return false;
  return concurrentQueue.addQueue(cmd);
}

bool ActionHandle::sendConcurrentCommand(Command cmd) { return queueConcurrent(cmd); }

bool ActionHandle::setConcurrentAction(const Command& cmd) { return queueConcurrent(cmd); }

bool ActionHandle::say(const char* message) {
  // The length has to be tested on the caller's text, as the command built below holds only the
  // cut copy.
  if (!message || std::strlen(message) > static_cast<size_t>(SAY_MAX_CHARS)) return false;
  Command cmd;
  createCommand(DID_SAY, message, cmd);
  return queueConcurrent(cmd);
}

bool ActionHandle::attentionTo(PlayerTeam team, short uniformNO) {
  Command cmd;
  createCommand(DID_ATTENTION, team, uniformNO, cmd);
  return queueConcurrent(cmd);
}

bool ActionHandle::attentionToOff() {
  Command cmd;
  // Team and number are fillers: the writer looks at setOff first and then writes neither.
  createCommand(DID_ATTENTION, TEAMMATE_TEAM, 0, cmd);
  cmd.setOff = true;
  return queueConcurrent(cmd);
}

bool ActionHandle::turnNeck(float dir) {
  Command cmd;
  createCommand(DID_TURN_NECK, dir, cmd);
  return queueConcurrent(cmd);
}

bool ActionHandle::changeView(ViewQuality quality, ViewWidth width) {
  Command cmd;
  // The builder takes the width first, the reverse of this method's own order.
  createCommand(DID_CHANGE_VIEW, width, quality, cmd);
  return queueConcurrent(cmd);
}

bool ActionHandle::turn(float dir) {
  Command cmd;
  createCommand(DID_TURN, dir, cmd);
  return primaryQueue.addQueue(cmd);
}

bool ActionHandle::move(float x, float y) {
  Command cmd;
  createCommand(DID_MOVE, x, y, cmd);
  return primaryQueue.addQueue(cmd);
}

bool ActionHandle::move(AbsPosition pos) {
  return move(static_cast<float>(pos.x), static_cast<float>(pos.y));
}

// ---------------------------------------------------------------------------
// Cycle

void ActionHandle::setServerTime(int serverTime) {
  serverTime_ = serverTime;
  initializeStorageDS();
}

void ActionHandle::initializeStorageDS() {
  // Only the mark is cleared. The parameters stay in their slots, so setActionValid can confirm a
  // command sent in an earlier cycle.
  for (Command& cmd : storageHash) cmd.isValid_ = false;
  primaryQueue.initializeQueue();
  concurrentQueue.initializeQueue();
}

void ActionHandle::setActionValid(Actions action) {
  if (action >= 0 && action < STORED_COMMANDS) storageHash[action].isValid_ = true;
}

bool ActionHandle::isActionValid(Actions action) const {
  return action >= 0 && action < STORED_COMMANDS && storageHash[action].isValid_;
}

bool ActionHandle::isConfirmed(Actions action) const {
  // A kind can be marked valid though this player never sent it. Its slot then still holds EMPTY
  // and must not yield an effect.
  return isActionValid(action) && storageHash[action].action != EMPTY;
}

const Command& ActionHandle::getStoredCommand(Actions action) const {
  // A kind out of range reads the EMPTY slot. The reference points into the table, so the next
  // command sent of that kind changes what the caller sees.
  return storageHash[action >= 0 && action < STORED_COMMANDS ? action : EMPTY];
}

int ActionHandle::checkActionHandleHole() {
  // Needs the confirmations of the current sense_body, so it belongs after the setActionValid
  // calls. The flag was set by an earlier sendServerData and is used up here: a second call in the
  // same cycle could count a hole that the first did not.
  if (!isConfirmed(lastAction_) && !concurrentFlag_) holeCounter_++;
  concurrentFlag_ = false;
  return holeCounter_;
}

// ---------------------------------------------------------------------------
// Datagram

bool ActionHandle::writePrimaryText(const Command& cmd, char* out, int size) {
  // A move to -10, 0 reads "(move -10.0 0.0)". Kinds that are not primary give false and no text.
  CommandText t(out, size);
  switch (cmd.action) {
    case DID_MOVE: t.text("(move ").tenths(cmd.x).text(" ").tenths(cmd.y).text(")"); break;
    case DID_DASH: t.text("(dash ").tenths(cmd.power).text(")"); break;
    case DID_KICK: t.text("(kick ").tenths(cmd.power).text(" ").tenths(cmd.dir).text(")"); break;
    case DID_TURN: t.text("(turn ").tenths(cmd.dir).text(")"); break;
    case DID_TACKLE: t.text("(tackle ").tenths(cmd.power).text(")"); break;
    case DID_CATCH: t.text("(catch ").tenths(cmd.dir).text(")"); break;
    case RECONNECT:
      t.text("(reconnect ").text(cmd.message, SAY_MAX_CHARS).text(" ").number(cmd.uniformNO);
      t.text(")");
      break;
    case EAR: {
      const char* team = teamWord(cmd.teamName);
      if (!team) return false;
      t.text("(ear (").text(cmd.setOff ? "off" : "on").text(" ").text(team).text(" ");
      t.text(cmd.message, SAY_MAX_CHARS).text("))");
      break;
    }
    default: return false;
  }
  return t.finish();
}

bool ActionHandle::writeConcurrentText(const Command& cmd, char* out, int size) {
  CommandText t(out, size);
  switch (cmd.action) {
    case DID_TURN_NECK: t.text("(turn_neck ").tenths(cmd.dir).text(")"); break;
    case DID_CHANGE_VIEW:
      // Tested again because the two values index the word tables directly.
      if (!isLegalView(cmd)) return false;
      t.text("(change_view ").text(VIEW_WIDTH_WORDS[cmd.viewWidth]);
      t.text(VIEW_QUALITY_WORDS[cmd.viewQuality]);
      break;
    case DID_POINT:
      if (cmd.setOff)
        t.text("(pointto off)");
      else
        t.text("(pointto ").tenths(cmd.distance).text(" ").tenths(cmd.dir).text(")");
      break;
    case DID_ATTENTION: {
      if (cmd.setOff) {
        t.text("(attentionto off)");
        break;
      }
      const char* team = teamWord(cmd.teamName);
      if (!team) return false;
      t.text("(attentionto ").text(team).text(" ").number(cmd.uniformNO).text(")");
      break;
    }
    case SENSE_BODY: t.text("(sense_body)"); break;
    case SCORE: t.text("(score)"); break;
    default: return false;
  }
  return t.finish();
}

void ActionHandle::store(const Command& cmd) {
  // Keeps just the latest command of each kind. The copy arrives with the cleared mark from stamp,
  // so it replaces a confirmed command with an unconfirmed one.
  if (isStorable(cmd.action)) storageHash[cmd.action] = cmd;
}

void ActionHandle::logCommnadForAnalyze(const Command& cmd) const {
  analyzeLogger.logAnalyze(ANALYZE_LEVEL, "command ( %d , %d )", static_cast<int>(serverTime_),
                           static_cast<int>(cmd.action));
}

bool ActionHandle::sendServerData() {
  if (primaryQueue.isEmpty()) return false;
  char text[DATAGRAM_SIZE];
  char part[COMMAND_TEXT_SIZE];
  int length = 0;
  text[0] = '\0';

  // Taken even when its text cannot be written, so one bad command does not block the queue.
  const Command primary = primaryQueue.delQueue();
  logCommnadForAnalyze(primary);
  if (writePrimaryText(primary, part, sizeof(part))) appendText(text, length, sizeof(text), part);
  if (isBodyAction(primary.action)) lastAction_ = primary.action;
  store(primary);

  // Empties the whole queue, so a concurrent command that does not fit is dropped and not carried
  // into the next datagram.
  while (!concurrentQueue.isEmpty()) {
    const Command cmd = concurrentQueue.delQueue();
    logCommnadForAnalyze(cmd);
    if (cmd.action == DID_SAY) {
      // The say goes last, whatever its place in the queue.
      CommandText say(sayMessage_, sizeof(sayMessage_));
      // The text waits in sayMessage_ until the loop ends. With two says queued the later one
      // replaces the earlier, and neither reaches storageHash.
      sayFlag_ = say.text("(say ").text(cmd.message, SAY_MAX_CHARS).text(")").finish();
      continue;
    }
    // The flag is raised only for text that really went into the datagram, as
    // checkActionHandleHole takes it as proof that something was sent.
    if (writeConcurrentText(cmd, part, sizeof(part)) && appendText(text, length, sizeof(text), part))
      concurrentFlag_ = true;
    store(cmd);
  }
  if (sayFlag_) {
    sayFlag_ = false;
    if (appendText(text, length, sizeof(text), sayMessage_)) concurrentFlag_ = true;
  }

  connection.sendMessage(text);
  logTime_ = serverTime_;
  return true;
}

// ---------------------------------------------------------------------------
// Rates and effects

float ActionHandle::dashRate(float effort) const { return configurationData.dashPowerRate * effort; }

float ActionHandle::turnRate(float speed) const {
  // Speed makes turning harder: with an inertia moment of 5 and a speed of 0.4 the rate is 1/3, so
  // a turn of 90 turns the body by 30.
  return 1.0f / (configurationData.inertiaMoment * speed + 1.0f);
}

float ActionHandle::kickRate(float ballDir, float ballDist, float) const {
  const ConfigurationData& c = configurationData;
  // The angle loses its fraction before it is brought into the normal range, so 45.9 counts as 45.
  float dir = dirNormalize(std::trunc(ballDir));
  // A ball straight ahead and touching the player gets the full rate. Up to a quarter is lost by
  // angle and a quarter by distance: at 90 degrees and half the margin the factor is 1 - 0.125 -
  // 0.125 = 0.75.
  return c.kickPowerRate * (1 - 0.25f * std::fabs(dir) / 180 -
                            0.25f * (ballDist - c.playerSize - c.ballSize) / c.kickableMargin);
}

float ActionHandle::tackleSuccessProb(AbsCoordinates playerToBall, float tackleDist) const {
  // Also keeps the division below from a zero distance.
  if (tackleDist <= 0) return 0;
  const double e = configurationData.tackleExponent;
  // With exponent 6, a ball at half the distance and y = 0 gives 1 - 1/64, about 0.98. The result
  // is not clamped: at the full distance and the full half width it is -1.
  return static_cast<float>(1 - (std::pow(playerToBall.x / tackleDist, e) +
                                 std::pow(std::fabs(playerToBall.y) / TACKLE_HALF_WIDTH, e)));
}

AbsCoordinates ActionHandle::getMoveEffect() const {
  // The out-of-range pair means no confirmed move, because 0, 0 is itself a place a player can
  // move to.
  if (!isConfirmed(DID_MOVE)) return AbsCoordinates(OUT_OF_RANGE, OUT_OF_RANGE);
  return AbsCoordinates(storageHash[DID_MOVE].x, storageHash[DID_MOVE].y);
}

float ActionHandle::getDashEffect(float effort) const {
  return isConfirmed(DID_DASH) ? dashRate(effort) * storageHash[DID_DASH].power : 0;
}

float ActionHandle::getTurnEffect(float speed) const {
  return isConfirmed(DID_TURN) ? turnRate(speed) * storageHash[DID_TURN].dir : 0;
}

float ActionHandle::getTurnNeckEffect() const {
  return isConfirmed(DID_TURN_NECK) ? storageHash[DID_TURN_NECK].dir : 0;
}

RelCoordinates ActionHandle::getKickEffect(float ballDir, float ballDist, float effort) const {
  if (!isConfirmed(DID_KICK)) return RelCoordinates(0, 0);
  const Command& kick = storageHash[DID_KICK];
  // The cap applies to the product: a rate of 0.027 at power 100 asks for 2.7 and gets
  // ballAccelMax if that is smaller.
  float accel = min(kickRate(ballDir, ballDist, effort) * kick.power,
                    configurationData.ballAccelMax);
  return RelCoordinates(accel, kick.dir);
}

float ActionHandle::getTackleEffect() const {
  if (!isConfirmed(DID_TACKLE)) return 0;
  return min(configurationData.tacklePowerRate * storageHash[DID_TACKLE].power,
             configurationData.ballAccelMax);
}
