/*
 * Turns one server datagram into writes on the shared models worldModel, situation and
 * configurationData, plus the fixed objects and temporary world model handed in by pointer. run
 * copies the text into buffer1_, reads its first word and hands over to the parse method for that
 * kind. The parse methods move one shared cursor, buffer, through the small scan, read and seek
 * helpers, so the order of the reads is part of the logic. A see is split object by object into a
 * SeenObject and then stored by kind; it is stamped with the server time that the last sense_body
 * set. Parameter messages count only between a registration reply and the first see, sense_body or
 * hear.
 */
#include "Parse.h"

#include <algorithm>
#include <cctype>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "ConfigurationData.h"
#include "Situation.h"
#include "Synchronize.h"
#include "Utility.h"

namespace {

const int SEEN_KEY_SIZE = 16;      // room for the longest flag name, "f t l 10"
const int MAX_SEEN_VALUES = 7;     // a player's distance, direction, changes, body, head, pointing
const int WORD_SIZE = 32;          // longest keyword or referee text read as a word
const int MAX_SCORE = 127;

// Flag and goal names in Marker order.
const char* const FLAG_NAMES[FLAG_NUM] = {
    "f t 0",   "f t l 10", "f t l 20", "f t l 30", "f t l 40", "f t l 50", "f t r 10",
    "f t r 20", "f t r 30", "f t r 40", "f t r 50", "f b 0",    "f b l 10", "f b l 20",
    "f b l 30", "f b l 40", "f b l 50", "f b r 10", "f b r 20", "f b r 30", "f b r 40",
    "f b r 50", "f l 0",    "f l t",    "f l t 10", "f l t 20", "f l t 30", "f l b",
    "f l b 10", "f l b 20", "f l b 30", "f r 0",    "f r t",    "f r t 10", "f r t 20",
    "f r t 30", "f r b",    "f r b 10", "f r b 20", "f r b 30", "f p l t",  "f p l c",
    "f p l b",  "f p r t",  "f p r c",  "f p r b",  "f g l t",  "f g l b",  "f g r t",
    "f g r b",  "f c",      "f c t",    "f c b",    "g l",      "g r"};

// Line names in LineFlag order.
const char* const LINE_NAMES[] = {"l l", "l r", "l t", "l b"};
const int LINE_NAME_COUNT = 4;

// A referee word without a side, matched as a whole.
struct PlainMode {
  const char* text;
  PlayMode mode;
};

// refereeMode compares whole words here, so "time_up" does not catch "time_up_without_a_team" and
// the order of the rows does not matter.
const PlainMode PLAIN_MODES[] = {
    {"before_kick_off", PM_BEFORE_KICK_OFF}, {"play_on", PM_PLAY_ON},
    {"time_over", PM_TIME_OVER},             {"drop_ball", PM_DROP_BALL},
    {"time_up_without_a_team", PM_TIME_UP_WITHOUT_A_TEAM},
    {"time_up", PM_TIME_UP},                 {"half_time", PM_HALF_TIME},
    {"time_extended", PM_TIME_EXTENDED}};

// A mode that names a side with "_l" or "_r": MY when that side is ours.
struct SidedMode {
  const char* base;
  PlayMode mine;
  PlayMode theirs;
};

const SidedMode SIDED_MODES[] = {
    {"kick_off", PM_MY_KICK_OFF, PM_THEIR_KICK_OFF},
    {"kick_in", PM_MY_KICK_IN, PM_THEIR_KICK_IN},
    {"free_kick", PM_MY_FREE_KICK, PM_THEIR_FREE_KICK},
    // The current server's name for a free kick to that side.
    {"indirect_free_kick", PM_MY_FREE_KICK, PM_THEIR_FREE_KICK},
    {"corner_kick", PM_MY_CORNER_KICK, PM_THEIR_CORNER_KICK},
    {"goal_kick", PM_MY_GOAL_KICK, PM_THEIR_GOAL_KICK},
    {"offside", PM_MY_OFFSIDE, PM_THEIR_OFFSIDE},
    {"foul", PM_MY_FOUL, PM_THEIR_FOUL},
    // The current server's name for a tackle foul by that side.
    {"foul_charge", PM_MY_FOUL, PM_THEIR_FOUL},
    {"goalie_catch_ball", PM_MY_GOALIE_CATCH_BALL, PM_THEIR_GOALIE_CATCH_BALL},
    {"back_pass", PM_MY_BACK_PASS, PM_THEIR_BACK_PASS},
    {"free_kick_fault", PM_MY_FREE_KICK_FAULT, PM_THEIR_FREE_KICK_FAULT},
    // A keeper's catch outside his area: the current server moves the ball
    // and gives the other side a free kick after 30 cycles, like a free-kick
    // fault.
    {"catch_fault", PM_MY_FREE_KICK_FAULT, PM_THEIR_FREE_KICK_FAULT}};

// The cast is needed because isdigit is undefined for negative values, and a byte above 127 is
// negative where char is signed.
bool isDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// While the side is neither left nor right, both letters give false, so sided modes then read as
// theirs.
bool isOurSideLetter(char letter) {
  Side side = situation.getSide();
  return (letter == 'l' && side == SIDE_LEFT) || (letter == 'r' && side == SIDE_RIGHT);
}

// "base_l" or "base_r" exactly; gives the side letter.
bool matchSided(const char* word, const char* base, char& letter) {
  size_t n = std::strlen(base);
  // The tests run left to right and stop at the first failure, which keeps each index inside the
  // word. The strict ending keeps similar names apart: "free_kick_fault_l" passes "free_kick" and
  // the underscore, but the next letter is 'f', so it is refused here and matches its own row.
  if (std::strncmp(word, base, n) != 0 || word[n] != '_') return false;
  if ((word[n + 1] != 'l' && word[n + 1] != 'r') || word[n + 2] != '\0') return false;
  letter = word[n + 1];
  return true;
}

// "goal_l_N" or "goal_r_N" with N all digits and a small number.
bool matchGoal(const char* word, char& letter, int& score) {
  // "goal_kick_l" is refused at the sixth character, 'k'. "goal_l_12" passes and gives letter 'l'
  // and score 12.
  if (std::strncmp(word, "goal_", 5) != 0 || (word[5] != 'l' && word[5] != 'r') ||
      word[6] != '_' || !isDigit(word[7]))
    return false;
  int value = 0;
  for (const char* p = word + 7; *p; p++) {
    if (!isDigit(*p)) return false;
    value = value * 10 + (*p - '0');
    // Checked after each digit, so value stays at or below 1279 and cannot overflow however many
    // digits follow.
    if (value > MAX_SCORE) return false;
  }
  // The outputs are written only once the whole word has passed.
  letter = word[5];
  score = value;
  return true;
}

// The play mode a referee text names, the score of a goal stored on the way.
bool refereeMode(const char* word, PlayMode& mode) {
  for (const PlainMode& m : PLAIN_MODES)
    if (std::strcmp(word, m.text) == 0) {
      mode = m.mode;
      return true;
    }
  char letter;
  for (const SidedMode& m : SIDED_MODES)
    if (matchSided(word, m.base, letter)) {
      mode = isOurSideLetter(letter) ? m.mine : m.theirs;
      return true;
    }
  int score;
  if (matchGoal(word, letter, score)) {
    // The score is set from the text rather than counted up, so hearing the same goal twice does
    // no harm.
    if (isOurSideLetter(letter)) {
      mode = PM_MY_GOAL;
      configurationData.myGoal = static_cast<short>(score);
    } else {
      mode = PM_THEIR_GOAL;
      configurationData.opponentsGoal = static_cast<short>(score);
    }
    return true;
  }
  return false;
}

int clampInt(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }

short toShort(int v) { return static_cast<short>(clampInt(v, SHRT_MIN, SHRT_MAX)); }

// Holds at the limit instead of wrapping: where char is signed, 300 becomes 127 rather than 44.
char toChar(int v) { return static_cast<char>(clampInt(v, CHAR_MIN, CHAR_MAX)); }

// A direction read as a float, cut toward zero to whole degrees.
short wholeDegrees(float v) {
  // The test is written as a negation because any comparison with NaN is false. The bound lies one
  // below SHRT_MIN since -32768.5 still cuts to a valid -32768; 12.7 gives 12 and -12.7 gives -12.
  if (!(v > SHRT_MIN - 1.0f)) return SHRT_MIN;  // also NaN
  if (v > SHRT_MAX) return SHRT_MAX;
  return static_cast<short>(v);
}

// A word of digits only as a number; -1 for any other word.
int wordNumber(const char* word) {
  int value = 0;
  for (const char* p = word; *p; p++) {
    // The limit is tested before the multiplication, so value ends at 10009 at most. The result
    // may still be far too large for a uniform number; callers check that themselves.
    if (!isDigit(*p) || value > 1000) return -1;
    value = value * 10 + (*p - '0');
  }
  return *word ? value : -1;
}

// The terminating NUL counts as a word end, which is what stops readWord at the end of the
// datagram.
bool isWordEnd(char c) {
  return c == '\0' || c == '(' || c == ')' || c == '"' || isSpace(c);
}

}  // namespace

// One object of a see: its name split into what the parser needs, and up to
// seven numbers.
struct Parser::SeenObject {
  char kind = 0;                 // the first character of the name
  char key[SEEN_KEY_SIZE] = {0}; // the unquoted words of the name joined by blanks
  bool keyTooLong = false;
  // Points into the datagram's copy and is not terminated at the name's end, so it must be used
  // with teamLength and only until the next run overwrites the buffer.
  const char* team = nullptr;    // the quoted team name, inside buffer1_
  int teamLength = 0;
  bool hasNumber = false;
  int number = 0;
  bool goalie = false;
  // Filled in the order the numbers arrive; count tells how many are real, since the rest stay 0.
  float value[MAX_SEEN_VALUES] = {0};
  int count = 0;
  bool tackle = false;
};

Parser::Parser() : buffer(buffer1_), fixedObject_(nullptr), temporaryWorldModelPointer_(nullptr) {
  // An empty text gives the readers a valid end to stop at before the first run.
  buffer1_[0] = '\0';
  for (int i = 0; i < FLAG_NUM; i++) flagsByName_[i] = i;
  // Sorts marker indexes, not names. findFlag searches with the same strcmp order, so the two
  // comparisons must change together.
  std::sort(flagsByName_, flagsByName_ + FLAG_NUM, [](int a, int b) {
    return std::strcmp(FLAG_NAMES[a], FLAG_NAMES[b]) < 0;
  });
}

// The pointer is only kept, not owned: the object must outlive the parsing of sees. With null, a
// see stores no objects.
int Parser::setFixedObject(FixedObject* fixedObject) {
  fixedObject_ = fixedObject;
  return 1;
}

// Not owned either. sense_body also copies the view mode and head angle into this model when one
// is set.
int Parser::setTemporaryWorldModel(TemporaryWorldModel* model) {
  temporaryWorldModelPointer_ = model;
  return 1;
}

// ---------------------------------------------------------------------------
// Reading

void Parser::skipSpaces() {
  while (*buffer && isSpace(*buffer)) buffer++;
}

// The test keeps the cursor on the terminating NUL instead of past it.
void Parser::stepOne() {
  if (*buffer) buffer++;
}

// Looks ahead without moving. "-3", "+.5" and "7" are numbers; "-", "." and "tackle" are not.
bool Parser::atNumber() const {
  const char* p = buffer;
  if (*p == '-' || *p == '+') p++;
  if (*p == '.') p++;
  return isDigit(*p);
}

// On false neither value nor the cursor changes, so a caller can try another reading at the same
// place.
bool Parser::scanInt(int& value) {
  if (!atNumber()) return false;
  bool negative = *buffer == '-';
  if (*buffer == '-' || *buffer == '+') buffer++;
  long long v = 0;
  while (isDigit(*buffer)) {
    // Digits stop being added once v exceeds INT_MAX, which a long long holds with room to spare,
    // while the cursor still passes them. "99999999999" stops at 9999999999 and is then cut to
    // 2147483647.
    if (v <= INT_MAX) v = v * 10 + (*buffer - '0');
    buffer++;
  }
  // A fraction is not part of an integer, but is stepped over with it.
  if (*buffer == '.')
    for (buffer++; isDigit(*buffer);) buffer++;
  // Clamped before the sign is applied, so the negative limit is -2147483647. "12.7" gives 12 and
  // ".5" gives 0.
  if (v > INT_MAX) v = INT_MAX;
  value = static_cast<int>(negative ? -v : v);
  return true;
}

// Gathers the digits as one whole number and tracks the decimal point in exponent: "12.5" becomes
// 125 with exponent -1, "5e-05" becomes 5 with exponent -5. Like scanInt, it changes nothing when
// no number stands at the cursor.
bool Parser::scanFloat(float& value) {
  if (!atNumber()) return false;
  bool negative = *buffer == '-';
  if (*buffer == '-' || *buffer == '+') buffer++;
  // Digits beyond what a double holds only scale the value.
  const uint64_t MANTISSA_LIMIT = 100000000000000000ULL;
  uint64_t mantissa = 0;
  int exponent = 0;
  for (; isDigit(*buffer); buffer++) {
    // Below the limit one more digit still fits in 64 bits. Past it, a digit before the point only
    // raises the exponent, and one after the point is dropped.
    if (mantissa < MANTISSA_LIMIT)
      mantissa = mantissa * 10 + static_cast<uint64_t>(*buffer - '0');
    else
      exponent++;
  }
  if (*buffer == '.') {
    for (buffer++; isDigit(*buffer); buffer++) {
      if (mantissa >= MANTISSA_LIMIT) continue;
      mantissa = mantissa * 10 + static_cast<uint64_t>(*buffer - '0');
      exponent--;
    }
  }
  // The server prints values below 0.0001 as "5e-05".
  const char* e = buffer;
  if (*e == 'e' || *e == 'E') {
    e++;
    bool down = *e == '-';
    if (*e == '-' || *e == '+') e++;
    // The cursor moves over the 'e' only when digits follow it; otherwise the number ends before
    // the 'e'.
    if (isDigit(*e)) {
      // Capped so that a long run of digits cannot overflow n; the remaining digits are still
      // passed.
      int n = 0;
      for (; isDigit(*e); e++)
        if (n < 10000) n = n * 10 + (*e - '0');
      exponent += down ? -n : n;
      buffer = const_cast<char*>(e);
    }
  }
  double v = static_cast<double>(mantissa);
  // Zero stays zero at any exponent ("0e999" is no overflow).
  if (mantissa == 0) exponent = 0;
  if (exponent < 0)
    v /= power(10.0, -exponent);
  else if (exponent > 0)
    v *= power(10.0, exponent);
  // Converting a double beyond float's range is undefined, so "1e60" is held at FLT_MAX. The
  // negated test catches NaN as well.
  if (!(v <= FLT_MAX)) v = FLT_MAX;
  float f = static_cast<float>(v);
  value = negative ? -f : f;
  return true;
}

// Without a number at the cursor this returns 0 and still moves one character.
int Parser::getInt() {
  int v = 0;
  scanInt(v);
  stepOne();
  return v;
}

short Parser::getShort() { return toShort(getInt()); }

char Parser::getChar() { return toChar(getInt()); }

float Parser::getFloat() {
  float v = 0;
  scanFloat(v);
  stepOne();
  return v;
}

// Text beyond size - 1 characters is dropped silently, but the cursor still passes all of it, so
// whatever follows is read from the right place.
int Parser::getString(char* out, int size) {
  if (*buffer != '"') return -1;
  buffer++;
  int n = 0;
  for (; *buffer && *buffer != '"'; buffer++)
    if (n < size - 1) out[n++] = *buffer;
  if (size > 0) out[n] = '\0';
  if (*buffer == '"') {
    buffer++;
    stepOne();
  }
  return 0;
}

int Parser::readWord(char* out, int size) {
  int n = 0;
  for (; !isWordEnd(*buffer); buffer++, n++)
    if (n < size - 1) out[n] = *buffer;
  // Emptied rather than cut, so the start of a long word cannot pass for a keyword. With size 16,
  // a word of 15 characters fits and one of 16 gives an empty out.
  out[n < size ? n : 0] = '\0';
  return n;
}

// Searches forward from the cursor through the whole rest of the datagram, not just the current
// group. A miss leaves the cursor where it was, so an absent group does not spoil the search for
// later ones; a key already passed is not found again.
bool Parser::seek(const char* key) {
  char* found = std::strstr(buffer, key);
  if (!found) return false;
  buffer = found + std::strlen(key);
  return true;
}

// If the key is there but no number follows, this returns false with value unchanged and the
// cursor already past the key.
bool Parser::seekInt(const char* key, int& value) {
  if (!seek(key)) return false;
  skipSpaces();
  return scanInt(value);
}

bool Parser::seekFloat(const char* key, float& value) {
  if (!seek(key)) return false;
  skipSpaces();
  return scanFloat(value);
}

// ---------------------------------------------------------------------------
// Dispatch

int Parser::run(const char* text) {
  // A null text is treated as an empty one and ends as ETC_MSG; a datagram that does not fit is
  // cut at the buffer's size.
  int n = 0;
  if (text)
    for (; n < PARSE_BUFFER_SIZE - 1 && text[n]; n++) buffer1_[n] = text[n];
  buffer1_[n] = '\0';
  buffer = buffer1_;
  if (*buffer != '(') return ETC_MSG;
  buffer++;
  // The kind is the whole first word, so "(score ...)" is no server_param
  // and "(player_type" is no hear.
  char kind[WORD_SIZE];
  readWord(kind, sizeof(kind));
  skipSpaces();
  // ETC_MSG doubles as "not handled here". A message that parseSenseData knows but turns down,
  // such as a repeated sense_body, therefore also reaches parseConfigurationData, which has no
  // such kind and returns ETC_MSG again.
  int result = parseSenseData(kind);
  return result != ETC_MSG ? result : parseConfigurationData(kind);
}

int Parser::parseSenseData(const char* kind) {
  if (std::strcmp(kind, "see") == 0) return parseSeeData();
  if (std::strcmp(kind, "sense_body") == 0) return parseBodySenseData();
  if (std::strcmp(kind, "hear") == 0) return parseHearData();
  if (std::strcmp(kind, "change_player_type") == 0) return parseChangeTypeData();
  return ETC_MSG;
}

int Parser::parseConfigurationData(const char* kind) {
  if (std::strcmp(kind, "init") == 0) return parseInit();
  // An error is told apart so that a refused registration can be seen.
  if (std::strcmp(kind, "reconnect") == 0) return parseReconnect();
  if (std::strcmp(kind, "error") == 0) return ERROR_MSG;
  if (std::strcmp(kind, "server_param") == 0) return parseServerParam();
  if (std::strcmp(kind, "player_param") == 0) return parsePlayerParam();
  if (std::strcmp(kind, "player_type") == 0) return parsePlayerType();
  return ETC_MSG;
}

// ---------------------------------------------------------------------------
// See

int Parser::parseSeeData() {
  playBegins();
  situation.setSeeTime();
  int cycle;
  // Read only to step past it; the objects are stamped with the situation's server time instead.
  scanInt(cycle);
  // With no place to store objects, the see still closes the parameters and sets the see time.
  if (!fixedObject_ || !temporaryWorldModelPointer_) return SEE_MSG;
  // The store methods append at markerNO, lineNO and the unknown player count, so both targets are
  // initialized before the first object.
  temporaryWorldModelPointer_->initialize();
  fixedObject_->initialize();
  fixedObject_->time = situation.getServerTime();
  SeenObject object;
  while (readSeenObject(object)) {
    switch (object.kind) {
      case 'b':
      case 'B':
        storeBall(object);
        break;
      case 'f':
      case 'F':
      case 'g':
      case 'G':
        storeMarker(object);
        break;
      case 'p':
      case 'P':
        storePlayer(object);
        break;
      case 'l':
        storeLine(object);
        break;
      default:
        // An unknown kind ends the reading; the objects stored before it stay.
        return SEE_MSG;
    }
  }
  return SEE_MSG;
}

// Expects "((name) numbers)" and returns false where no such object starts, which is how the loop
// over a see ends at its closing parenthesis.
bool Parser::readSeenObject(SeenObject& object) {
  skipSpaces();
  if (*buffer != '(') return false;
  buffer++;
  skipSpaces();
  if (*buffer != '(') return false;
  buffer++;
  // The caller reuses one object, so values, team and marks of the previous one must be wiped
  // here.
  object = SeenObject();
  readSeenName(object);
  for (skipSpaces(); atNumber(); skipSpaces()) {
    float v;
    scanFloat(v);
    // Numbers beyond the seventh are read past but not kept.
    if (object.count < MAX_SEEN_VALUES) object.value[object.count++] = v;
  }
  // A tackle mark may follow the numbers.
  for (; *buffer && *buffer != ')' && *buffer != '('; buffer++)
    if (*buffer == 't') object.tackle = true;
  // The loop above also stops at '(' so that an object lacking its closing parenthesis does not
  // swallow the next one.
  if (*buffer == ')') buffer++;
  return true;
}

// Walks the name word by word. For p "A" 7 goalie it gives kind 'p', team A, number 7, goalie set
// and key "p 7 goalie"; for a flag the key is the name as the tables spell it. Blanks, quotes and
// parentheses are dealt with before readWord, so each round moves the cursor.
void Parser::readSeenName(SeenObject& object) {
  object.kind = *buffer;
  int keyLength = 0;
  bool first = true;
  for (skipSpaces(); *buffer && *buffer != ')' && *buffer != '('; skipSpaces()) {
    if (*buffer == '"') {
      // A team name; without its closing quote it runs to the end.
      object.team = ++buffer;
      while (*buffer && *buffer != '"') buffer++;
      object.teamLength = static_cast<int>(buffer - object.team);
      if (*buffer == '"') buffer++;
      continue;
    }
    char word[SEEN_KEY_SIZE];
    int n = readWord(word, sizeof(word));
    if (n >= SEEN_KEY_SIZE) object.keyTooLong = true;
    if (!first && object.team) {
      if (std::strcmp(word, "goalie") == 0) {
        object.goalie = true;
      } else {
        // Anything else after the team is the uniform number, checked later.
        object.hasNumber = true;
        // A word that is no number gives -1 with hasNumber set, so placePlayer drops the player
        // instead of storing it as one without a number.
        object.number = wordNumber(word);
      }
    }
    // Leaves room for the joining blank and the NUL: after 8 characters a word of 6 still fits,
    // one of 7 does not. It also keeps an overlong word, whose copy is empty, from being copied by
    // its full length.
    if (keyLength + n + 1 < SEEN_KEY_SIZE) {
      if (!first) object.key[keyLength++] = ' ';
      std::memcpy(object.key + keyLength, word, static_cast<size_t>(n));
      keyLength += n;
      object.key[keyLength] = '\0';
    } else {
      object.keyTooLong = true;
    }
    first = false;
  }
  if (*buffer == ')') buffer++;
  // A shortened key could equal a real flag name, so it is cleared and matches none.
  if (object.keyTooLong) object.key[0] = '\0';
}

// The flag records how much was seen: 1 for direction only, 2 with distance, 3 with the changes of
// both.
void Parser::storeBall(const SeenObject& o) {
  if (o.count == 0) return;
  TemporaryWorldModel& t = *temporaryWorldModelPointer_;
  t.setObjectsFlag(BALL, 0, 1);
  t.setObjectsTimeInfoChangeUsingSee(BALL, 0, situation.getServerTime());
  // A lone number is the direction, not the distance, so the distance is stored as UNKNOWN_DIST.
  if (o.count == 1) {
    t.setObjectsRelPosition(BALL, 0, UNKNOWN_DIST, o.value[0]);
  } else {
    t.setObjectsRelPosition(BALL, 0, o.value[0], o.value[1]);
    t.setObjectsFlag(BALL, 0, 2);
    // The two changes count only as a pair; a third number without a fourth is ignored.
    if (o.count >= 4) {
      t.setObjectsRelVelocity(BALL, 0, o.value[2], o.value[3]);
      t.setObjectsFlag(BALL, 0, 3);
    }
  }
  t.setObjectsUpdateType(BALL, 0, SEE);
}

Marker Parser::findFlag(const char* name) const {
  // A bare capital letter is a marker whose name was not made out, so it has no entry in the
  // table.
  if ((name[0] == 'F' || name[0] == 'G') && name[1] == '\0') return OBJ_MARKER_BEHIND;
  const int* end = flagsByName_ + FLAG_NUM;
  const int* at = std::lower_bound(flagsByName_, end, name, [](int flag, const char* n) {
    return std::strcmp(FLAG_NAMES[flag], n) < 0;
  });
  // lower_bound gives the first name not less than the one sought, which may be a different name
  // or the end, so equality is checked. The index found is the Marker value itself, which is why
  // FLAG_NAMES must keep Marker order.
  return at != end && std::strcmp(FLAG_NAMES[*at], name) == 0 ? static_cast<Marker>(*at)
                                                              : NO_MARKER;
}

void Parser::storeMarker(const SeenObject& o) {
  Marker marker = findFlag(o.key);
  // Tested before markerNO is raised, so refused markers leave no gap and the array is not
  // overrun.
  if (marker == NO_MARKER || o.count == 0 || fixedObject_->markerNO >= FLAG_NUM) return;
  Markers& m = fixedObject_->marker[static_cast<int>(fixedObject_->markerNO++)];
  m.marker = marker;
  if (o.count == 1) {
    m.dir = wholeDegrees(o.value[0]);
    m.dist = UNKNOWN_DIST;
    m.markerFlag = 1;
    return;
  }
  m.dist = o.value[0];
  m.dir = wholeDegrees(o.value[1]);
  m.markerFlag = 2;
  if (o.count >= 4) {
    m.distChange = o.value[2];
    m.dirChange = o.value[3];
    m.markerFlag = 3;
  }
}

// Works like storeMarker, but a line carries no changes, so its flag stops at 2. The position in
// LINE_NAMES becomes the LineFlag.
void Parser::storeLine(const SeenObject& o) {
  int line = 0;
  while (line < LINE_NAME_COUNT && std::strcmp(o.key, LINE_NAMES[line]) != 0) line++;
  if (line == LINE_NAME_COUNT || o.count == 0 || fixedObject_->lineNO >= LINE_NUM) return;
  Lines& l = fixedObject_->line[static_cast<int>(fixedObject_->lineNO++)];
  l.line = static_cast<LineFlag>(line);
  if (o.count == 1) {
    l.dir = wholeDegrees(o.value[0]);
    l.dist = UNKNOWN_DIST;
    l.lineFlag = 1;
  } else {
    l.dist = o.value[0];
    l.dir = wholeDegrees(o.value[1]);
    l.lineFlag = 2;
  }
}

// Chooses where a seen player is stored: by uniform number under TEAMMATE or OPPONENT, or under
// UNKNOWN at the next running number. When it returns false, nothing has been written.
bool Parser::placePlayer(const SeenObject& o, ObjectTypes& type, char& NO) {
  TemporaryWorldModel& t = *temporaryWorldModelPointer_;
  const char* ourName = configurationData.myTeamName;
  // The lengths are compared first because the seen name has no terminator; this also keeps a name
  // that merely begins with ours from counting as ours.
  bool ours = o.team && static_cast<size_t>(o.teamLength) == std::strlen(ourName) &&
              std::memcmp(o.team, ourName, static_cast<size_t>(o.teamLength)) == 0;
  if (o.hasNumber) {
    // The number is used as an index by the setters below, so it must be checked first.
    if (!o.team || !isUniformNumber(o.number)) return false;
    type = ours ? TEAMMATE : OPPONENT;
    NO = static_cast<char>(o.number);
    if (o.goalie) ours ? t.setOurGoalieNO(NO) : t.setTheirGoalieNO(NO);
    t.setObjectsTimeInfoChangeUsingSee(type, NO, situation.getServerTime());
  } else {
    // The see holds room for so many players without a number; more are
    // dropped.
    if (t.getUnknownPlayersNum() + 1 >= MAX_ALL_AGENTS) return false;
    t.incUnknownPlayersNum();
    type = UNKNOWN;
    // Read after the increment, so NO is the new count and earlier unknown players keep their
    // places.
    NO = t.getUnknownPlayersNum();
    t.setPlayerTeam(UNKNOWN, NO, !o.team ? UNKNOWN_TEAM : (ours ? TEAMMATE_TEAM : OPPONENT_TEAM));
  }
  t.setObjectsUpdateType(type, NO, SEE);
  // The opponent's name is learned from any team name that is not ours, cut to the size of its
  // field.
  if (o.team && !ours) {
    int n = min(o.teamLength, static_cast<int>(sizeof(configurationData.myOpponentTeamName)) - 1);
    std::memcpy(configurationData.myOpponentTeamName, o.team, static_cast<size_t>(n));
    configurationData.myOpponentTeamName[n] = '\0';
  }
  return true;
}

// The meaning of the numbers depends on their count and on the type. A numbered player has
// distance, direction, their two changes, body, head and pointing; an unknown one has pointing as
// the third number. So "5 10 45" for an unknown player gives distance 5, direction 10, pointing 45
// and flag 4.
void Parser::storePlayer(const SeenObject& o) {
  ObjectTypes type;
  char NO;
  if (o.count == 0 || !placePlayer(o, type, NO)) return;
  TemporaryWorldModel& t = *temporaryWorldModelPointer_;
  const float* v = o.value;
  float dist = v[0];
  float dir = v[1];
  char flag = 2;
  bool pointed = false;
  if (o.count == 1) {
    dist = UNKNOWN_DIST;
    dir = wholeDegrees(v[0]);
    flag = 1;
  } else if (type == UNKNOWN) {
    if (o.count >= 3) {
      pointed = true;
      t.setPlayerPointDir(type, NO, v[2]);
      flag = 4;
    }
  } else {
    // The changes are stored without raising the flag, which moves to 3 only when body and head
    // are there too.
    if (o.count >= 4) t.setObjectsRelVelocity(type, NO, v[2], v[3]);
    if (o.count >= 6) {
      t.setPlayerBodyDir(type, NO, v[4]);
      t.setPlayerHeadDir(type, NO, v[5]);
      flag = 3;
    }
    if (o.count >= 7) {
      pointed = true;
      t.setPlayerPointDir(type, NO, v[6]);
      flag = 4;
    }
  }
  // Set in both cases, so a player who does not point is marked as such.
  t.setPlayerPointedTo(type, NO, pointed);
  t.setObjectsFlag(type, NO, flag);
  t.setPlayerTackled(type, NO, o.tackle);
  t.setObjectsRelPosition(type, NO, dist, dir);
}

// ---------------------------------------------------------------------------
// Sense_body

namespace {
// Pairs a key of the sense_body with the setter that takes its count.
struct CounterField {
  const char* key;
  bool (DynamicObjectsModel::*set)(short);
};

// The trailing blank keeps "(turn " from matching "(turn_neck ". As seek only moves forward, the
// rows must stand in the order in which the message carries them.
const CounterField COUNTERS[] = {
    {"(kick ", &DynamicObjectsModel::setMyKickCount},
    {"(dash ", &DynamicObjectsModel::setMyDashCount},
    {"(turn ", &DynamicObjectsModel::setMyTurnCount},
    {"(say ", &DynamicObjectsModel::setMySayCount},
    {"(turn_neck ", &DynamicObjectsModel::setMyTurnNeckCount},
    {"(catch ", &DynamicObjectsModel::setMyCatchCount},
    {"(move ", &DynamicObjectsModel::setMyMoveCount},
    {"(change_view ", &DynamicObjectsModel::setMyChangeViewCount}};
}  // namespace

bool Parser::isCopyOfLastSenseBody(long long nowUs) const {
  // The step is in milliseconds, so times 500 gives half of it in microseconds: a step of 100 with
  // factor 1 gives 50000. A factor below 1 counts as 1, or the window would be empty.
  const long long halfStepUs =
      static_cast<long long>(configurationData.simulatorStep) * 500 *
      (configurationData.slowDownFactor < 1 ? 1 : configurationData.slowDownFactor);
  const long long sinceUs = nowUs - lastSenseBodyUs_;
  // An emptied copy matches nothing, and a clock that has gone backwards is not taken for a
  // repeat.
  return lastSenseBody_[0] != '\0' && sinceUs >= 0 && sinceUs < halfStepUs &&
         std::strcmp(buffer1_, lastSenseBody_) == 0;
}

int Parser::parseBodySenseData() {
  playBegins();
  const long long nowUs = clockNowUs();
  // Must come before any write to the models, since the lines below start a new cycle.
  if (isCopyOfLastSenseBody(nowUs)) return ETC_MSG;
  const size_t length = std::strlen(buffer1_);
  if (length < sizeof(lastSenseBody_)) {
    std::memcpy(lastSenseBody_, buffer1_, length + 1);
    lastSenseBodyUs_ = nowUs;
  } else {
    // A text too long to keep clears the copy, so the next message is not compared with an older
    // one.
    lastSenseBody_[0] = '\0';
  }
  int cycle = 0;
  scanInt(cycle);
  // A missing number leaves cycle at 0; anything else is forced into the valid range before it
  // becomes the time.
  cycle = clampInt(cycle, 0, MAX_SERVER_CYCLE);
  worldModel.initializeDuringMatch();
  // This is the time that the following sees stamp on their objects.
  situation.setServerTime(cycle);
  worldModel.setTime(cycle);
  worldModel.setAurialNO(0);

  char quality[WORD_SIZE], width[WORD_SIZE];
  // Without a readable view mode the rest of the message is left, though the new time already
  // stands.
  if (!seek("(view_mode ")) return ETC_MSG;
  skipSpaces();
  readWord(quality, sizeof(quality));
  skipSpaces();
  readWord(width, sizeof(width));
  ViewQuality q;
  if (std::strcmp(quality, "high") == 0)
    q = VQ_HIGH;
  else if (std::strcmp(quality, "low") == 0)
    q = VQ_LOW;
  else
    return ETC_MSG;
  ViewWidth w;
  if (std::strcmp(width, "wide") == 0)
    w = VW_WIDE;
  else if (std::strcmp(width, "narrow") == 0)
    w = VW_NARROW;
  else if (std::strcmp(width, "normal") == 0)
    w = VW_NORMAL;
  else
    return ETC_MSG;
  worldModel.setMyViewQuality(q);
  worldModel.setMyViewWidth(w);
  if (temporaryWorldModelPointer_) {
    temporaryWorldModelPointer_->setMyViewQuality(q);
    temporaryWorldModelPointer_->setMyViewWidth(w);
  }

  // The rest is read as far as the datagram goes; a group cut short is left.
  float a, b;
  int n, m;
  // A stamina, effort or speed no player has is corrupt: the last sound one
  // stays.
  if (seekFloat("(stamina ", a) && (skipSpaces(), scanFloat(b))) {
    if (SENSED_STAMINA_RANGE.holds(a)) worldModel.setMyStamina(a);
    if (EFFORT_RANGE.holds(b)) worldModel.setMyEffort(b);
  }
  // Speed and direction are taken together: if either is missing or the speed is impossible, the
  // stored velocity stays.
  if (seekFloat("(speed ", a) && (skipSpaces(), scanFloat(b)) && isPossibleSpeed(a))
    worldModel.setMyTemporaryRelVelocity(RelVelocity(a, b));
  if (seekInt("(head_angle ", n)) {
    worldModel.setMyTemporaryHeadDir(toShort(n));
    if (temporaryWorldModelPointer_) temporaryWorldModelPointer_->setMyTemporaryHeadDir(toShort(n));
  }
  for (const CounterField& c : COUNTERS)
    if (seekInt(c.key, n)) (worldModel.*c.set)(toShort(n));
  // "(expires ", "(target " and "(count " occur in more than one group, so the group's own name is
  // sought first.
  if (seek("(arm ")) {
    if (seekInt("(movable ", n)) worldModel.setMyArmMovable(toChar(n));
    if (seekInt("(expires ", n)) worldModel.setMyArmExpires(toChar(n));
    if (seekFloat("(target ", a) && (skipSpaces(), scanInt(m))) {
      worldModel.setMyArmTargetDist(a);
      worldModel.setMyArmTargetDir(toShort(m));
    }
    if (seekInt("(count ", n)) worldModel.setMyArmCount(toShort(n));
  }
  if (seek("(focus ")) {
    if (seek("(target ")) {
      skipSpaces();
      char side[WORD_SIZE];
      readWord(side, sizeof(side));
      skipSpaces();
      if (std::strcmp(side, "none") == 0) {
        worldModel.setMyFocusTarget(FOCUS_TARGET_NONE);
      } else if ((std::strcmp(side, "l") == 0 || std::strcmp(side, "r") == 0) && scanInt(n)) {
        worldModel.setMyFocusTarget(side[0] == 'l' ? FOCUS_TARGET_L : FOCUS_TARGET_R);
        worldModel.setMyFocusTargetUniformNO(toChar(n));
      }
    }
    if (seekInt("(count ", n)) worldModel.setMyFocusCount(toShort(n));
  }
  if (seek("(tackle ")) {
    if (seekInt("(expires ", n)) worldModel.setMyTackleExpires(toChar(n));
    if (seekInt("(count ", n)) worldModel.setMyTackleCount(toShort(n));
  }
  // Needs both width and quality, so it is reached only when both were understood.
  situation.setViewFrequency(worldModel.getMyViewFrequency(w, q, false));
  return SENSE_MSG;
}

// ---------------------------------------------------------------------------
// Hear

int Parser::parseHearData() {
  playBegins();
  int cycle;
  scanInt(cycle);
  skipSpaces();
  float dir = 0;
  // Only a heard voice with a direction has a number here. At a word such as "referee" scanFloat
  // fails without moving, so the same position can then be read as the sender.
  bool hasDir = scanFloat(dir);
  skipSpaces();
  char sender[WORD_SIZE];
  readWord(sender, sizeof(sender));
  skipSpaces();
  if (!hasDir && std::strcmp(sender, "referee") == 0) {
    parseRefereeMessage();
    return REFEREE_MSG;
  }
  short slot = worldModel.getFreeAurialNO();
  char flag = hasDir ? AURIAL_FLAG_DIRECTED : AURIAL_FLAG_PLAIN;
  if (std::strcmp(sender, "our") == 0) {
    int speaker = 0;
    // A number out of range drops the message; a missing one is accepted and leaves speaker at 0.
    if (scanInt(speaker) && !isUniformNumber(speaker)) return PLAYER_MSG;
    skipSpaces();
    char text[HEARD_TEXT_MAX_CHARS + 1];
    // Tested before the slot is touched, so a message without quoted text leaves the slot as it
    // was.
    if (getString(text, sizeof(text)) != 0) return PLAYER_MSG;
    if (hasDir) worldModel.setAurialDir(slot, dir);
    worldModel.setAurialFlag(slot, AURIAL_FLAG_PLAIN);
    worldModel.setIMessageSender(slot, IMS_OUR);
    worldModel.setAurialUniformNO(slot, static_cast<char>(speaker));
    worldModel.setAurialMessage(slot, text);
    // Marks the message as not yet processed, which the test further down uses to keep other
    // voices out of the slot.
    worldModel.setAurialProcess(slot, false);
    worldModel.setAurialTime(slot, situation.getTime());
    return PLAYER_MSG;
  }
  if (std::strcmp(sender, "coach") == 0) parseCoachInformation();
  // Others leave only where they were heard, and never in a slot that still
  // holds a teammate's message.
  if (worldModel.isAurialProcess(slot)) {
    if (hasDir) worldModel.setAurialDir(slot, dir);
    worldModel.setAurialFlag(slot, flag);
  }
  return PLAYER_MSG;
}

int Parser::parseCoachInformation() {
  // One character is room for the terminator alone: getString steps over the coach's text and
  // keeps none of it.
  char skipped[1];
  getString(skipped, sizeof(skipped));
  return COACH_MSG;
}

int Parser::parseRefereeMessage() {
  // Saved before the mode changes. A word that names no mode leaves the play mode alone, and the
  // previous mode then equals the current one.
  situation.setPrevPlayMode(situation.getPlayMode());
  skipSpaces();
  char word[WORD_SIZE];
  readWord(word, sizeof(word));
  PlayMode mode;
  if (refereeMode(word, mode)) situation.setPlayMode(mode);
  return 1;
}

// ---------------------------------------------------------------------------
// Registration and parameters

bool Parser::readSide(Side& side) {
  // On false, side is untouched. The blanks after the letter are skipped, so the next reader
  // starts at the number or the play mode.
  char word[WORD_SIZE];
  readWord(word, sizeof(word));
  skipSpaces();
  if (std::strcmp(word, "l") == 0)
    side = SIDE_LEFT;
  else if (std::strcmp(word, "r") == 0)
    side = SIDE_RIGHT;
  else
    return false;
  return true;
}

void Parser::takeSide(Side side) {
  // The marker locations depend on the side, so the two are set together.
  situation.setSide(side);
  configurationData.updateMarkerLocation(side);
}

bool Parser::takeReply() {
  if (replyTaken_) return false;
  // Nothing clears this again, so a Parser accepts one reply in its lifetime.
  replyTaken_ = true;
  parametersOpen_ = true;
  return true;
}

int Parser::parseInit() {
  Side s;
  if (!readSide(s)) return ETC_MSG;
  int no;
  // takeReply stands last so that a malformed init does not use up the one reply.
  if (!scanInt(no) || !isUniformNumber(no) || !takeReply()) return ETC_MSG;
  takeSide(s);
  worldModel.setMyUniformNO(static_cast<short>(no));
  configurationData.uniformNO = static_cast<char>(no);
  parseRefereeMessage();
  return INIT_MSG;
}

// A process that rejoins knows neither its side nor the play mode: the
// reply tells both, as the init reply does (without a number). Left to
// later messages, the player took the match for not yet kicked off and
// sent moves in play.
int Parser::parseReconnect() {
  // Taken before the side is read, unlike in parseInit: a reply with an unreadable side still
  // opens the parameters and counts as registration.
  if (!takeReply()) return ETC_MSG;
  Side s;
  if (!readSide(s)) return INIT_MSG;
  takeSide(s);
  parseRefereeMessage();
  return INIT_MSG;
}

bool Parser::inRange(const char* message, int id, const char* name, float value,
                     const ValueRange& range) const {
  if (range.holds(value)) return true;
  char what[WORD_SIZE] = "";
  // A negative id means the message has none, and the output then names only the message and the
  // field.
  if (id >= 0) std::snprintf(what, sizeof(what), " %d", id);
  std::fprintf(stderr, "player %d : refused %s%s %s %g, outside %g to %g\n",
               worldModel.getMyUniformNO(), message, what, name, value, range.lowest,
               range.highest);
  return false;
}

int Parser::parseServerParam() {
  if (!parametersOpen_) return ETC_MSG;
  int factor;
  // Without the entry the step is set to 100 and the slow down factor stays as it was.
  if (!seekInt("(slow_down_factor ", factor)) {
    configurationData.simulatorStep = 100;
    return SERVER_PARAM_MSG;
  }
  // Every step is multiplied by the factor: 0 would stop the clock.
  if (!inRange("server_param", -1, "slow_down_factor", static_cast<float>(factor),
               SLOW_DOWN_FACTOR_RANGE))
    return SERVER_PARAM_MSG;
  configurationData.slowDownFactor = static_cast<unsigned char>(factor);
  std::printf("player %d : slow down changed to %d\n", worldModel.getMyUniformNO(), factor);
  std::fflush(stdout);
  return SERVER_PARAM_MSG;
}

int Parser::parsePlayerParam() {
  if (!parametersOpen_) return ETC_MSG;
  // Nothing is read from the message; its arrival only triggers the fixed values.
  configurationData.setPlayerParamFixedValues();
  return PLAYER_PARAM_MSG;
}

namespace {
// Ties a name in the message to its PlayerType member and the range it must lie in, so one row is
// enough to read and check a further value.
struct TypeField {
  const char* name;
  float PlayerType::*field;
  const ValueRange* range;
};

const TypeField TYPE_FIELDS[] = {
    {"player_speed_max", &PlayerType::playerSpeedMax, &TYPE_SPEED_MAX_RANGE},
    {"stamina_inc_max", &PlayerType::staminaIncMax, &TYPE_STAMINA_INC_RANGE},
    {"player_decay", &PlayerType::playerDecay, &TYPE_DECAY_RANGE},
    {"inertia_moment", &PlayerType::inertiaMoment, &TYPE_INERTIA_RANGE},
    {"dash_power_rate", &PlayerType::dashPowerRate, &TYPE_DASH_RATE_RANGE},
    {"player_size", &PlayerType::playerSize, &TYPE_SIZE_RANGE},
    {"kickable_margin", &PlayerType::kickableMargin, &TYPE_KICKABLE_MARGIN_RANGE},
    {"kick_rand", &PlayerType::kickRand, &TYPE_KICK_RAND_RANGE},
    {"extra_stamina", &PlayerType::extraStamina, &TYPE_EXTRA_STAMINA_RANGE},
    {"effort_max", &PlayerType::effortMax, &EFFORT_RANGE},
    {"effort_min", &PlayerType::effortMin, &EFFORT_RANGE}};

const ValueRange TYPE_ID_RANGE = {0.0f, HETERO_PLAYER_TYPES_MAX - 1.0f};
}  // namespace

int Parser::parsePlayerType() {
  if (!parametersOpen_) return ETC_MSG;
  // Each field is sought again from here, so their order in the message does not matter.
  char* start = buffer;
  int id;
  // Stored at the server's id, so a later change finds it whatever the
  // order; an id beyond the table, a type cut short or one with a value out
  // of its range is left out, and that id keeps the default type.
  if (!seekInt("(id ", id) ||
      !inRange("player_type", -1, "id", static_cast<float>(id), TYPE_ID_RANGE))
    return PLAYER_TYPE_MSG;
  // Works on a copy, so a type refused halfway leaves the table's entry whole.
  PlayerType type = configurationData.player[id];
  bool sound = true;
  for (const TypeField& f : TYPE_FIELDS) {
    buffer = start;
    char key[WORD_SIZE];
    std::snprintf(key, sizeof(key), "(%s ", f.name);
    if (!seekFloat(key, type.*f.field)) return PLAYER_TYPE_MSG;
    // inRange is called before sound is looked at, so each value out of range is reported, not
    // just the first.
    sound = inRange("player_type", id, f.name, type.*f.field, *f.range) && sound;
  }
  if (!sound) return PLAYER_TYPE_MSG;
  type.id = static_cast<unsigned char>(id);
  type.playerFlag = 1;
  configurationData.player[id] = type;
  if (id > configurationData.playerTypeNO) configurationData.playerTypeNO = static_cast<char>(id);
  // Gets only the id, so the entry must be in the table by now.
  configurationData.setKickableAreaAndMaxPowerForDash(id);
  return PLAYER_TYPE_MSG;
}

int Parser::parseChangeTypeData() {
  int no, type;
  if (!scanInt(no)) return ETC_MSG;
  skipSpaces();
  // Without a type (an opponent's change) there is nothing to store.
  if (!scanInt(type)) return ETC_MSG;
  // Both numbers become indexes below, so they are checked before anything is written.
  if (!isUniformNumber(no) || type < 0 || type >= HETERO_PLAYER_TYPES_MAX) return ETC_MSG;
  worldModel.setPlayerType(TEAMMATE, static_cast<char>(no), type);
  configurationData.setKickableAreaAndMaxPowerForDash(type);
  // For another teammate the stored type is enough. Our own change must also reach the situation,
  // the SELF entry and the server parameters copied from the type.
  if (no != worldModel.getMyUniformNO()) return CHANGE_PLAYER_TYPE_MSG;
  situation.myPlayerType = type;
  worldModel.setPlayerType(SELF, 0, type);
  configurationData.copyPlayerTypeToServerParam(type);
  return CHANGE_PLAYER_TYPE_MSG;
}
