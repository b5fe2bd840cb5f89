/*
 * Packs short facts about the game into a string of printable characters for a say command and
 * unpacks the strings teammates send into the shared situation and world model. A writer checks
 * that its whole item fits, then appends a type code and fixed-width fields to the message;
 * transferToChar later turns the bits into characters. On hearing, processMsg loads each text into
 * a fresh bit buffer and calls one reader per type code until the end code, a cut item or the last
 * bit. Items carry no length, so writer and reader must agree on field order and widths.
 */
#include "BitAudio.h"

#include <cmath>
#include <cstring>

#include "ConfigurationData.h"
#include "Formations.h"
#include "Includes.h"
#include "Situation.h"
#include "Utility.h"
#include "WorldModel.h"

namespace {

const int BITS_PER_BUFFER_BYTE = 8;
// Keeps the bits one character can carry; with 6 bits per character the mask is 63.
const int CHARACTER_MASK = (1 << Bitsperbyte) - 1;
const int ALPHABET_SIZE = 1 << Bitsperbyte;
// A character's index is its value, and mapFromPrintableChar repeats this order by arithmetic:
// digits from 0, small letters from 10, capitals from 36, brackets 62 and 63. Change both
// together.
const char ALPHABET[] = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ()";
// Characters the writer never produces but the table gives values 64 to 71;
// in a 6-bit field they read as 0 to 7.
const char EXTRA_CHARACTERS[] = ".+-*/?<>";
// The subtraction drops the terminating zero of the literal.
const int EXTRA_COUNT = sizeof(EXTRA_CHARACTERS) - 1;
const char UNKNOWN_CHARACTER = '_';
const int UNKNOWN_VALUE = ALPHABET_SIZE + EXTRA_COUNT;  // reads as 8 in 6 bits

// Positions go in whole metres, sign and magnitude: bit 6 is the sign and the six bits below hold
// 0 to 63. POS_BITS must cover both masks.
const double POS_MAX = 63;
const unsigned char POS_SIGN = 0x40;
const unsigned char POS_MAGNITUDE = 0x3F;
// Velocities go in tenths with a sign bit above five magnitude bits, so a component is clipped to
// 2.7 either way.
const double VEL_MAX = 27;
const double VEL_SCALE = 10;
const unsigned char VEL_SIGN = 0x20;
const unsigned char VEL_MAGNITUDE = 0x1F;

// Shifts signed tenths from -2048..2047 to 0..4095, which fills exactly two 6-bit characters.
const int DUAL_OFFSET = 2048;
const double DUAL_SCALE = 10;

// Rounds up to whole bytes: 8 bits need 1 byte, 9 bits need 2.
int bytesFor(int bits) { return (bits + BITS_PER_BUFFER_BYTE - 1) / BITS_PER_BUFFER_BYTE; }

// Bits count from the low end of each byte, so bit 9 is the second lowest bit of bytes[1]. setBit
// uses the same order.
bool bitAt(const unsigned char* bytes, int p) {
  return (bytes[p / BITS_PER_BUFFER_BYTE] >> (p % BITS_PER_BUFFER_BYTE)) & 1;
}

// Can only turn a bit on, so the target bits must be zero beforehand.
void setBit(unsigned char* bytes, int p) {
  bytes[p / BITS_PER_BUFFER_BYTE] |= static_cast<unsigned char>(1 << (p % BITS_PER_BUFFER_BYTE));
}

const AudioDataMap alphabet{};

}  // namespace

// ---------------------------------------------------------------------------
// CParseBit

CParseBit::CParseBit() { clear(); }

CParseBit::CParseBit(const char* msg) {
  clear();
  loadFromChar(msg);
}

// The zeroed buffer is a precondition of add, which writes only the one bits.
int CParseBit::clear() {
  bufBitsLen = 0;
  curBufPos = 0;
  std::memset(buffer, 0, sizeof(buffer));
  return 1;
}

// Moves only the reading position; the stored bits and their count stay.
int CParseBit::rewind() {
  curBufPos = 0;
  return 1;
}

// The limit in bits: ten characters of 6 bits give 60.
int CParseBit::capacity() const {
  // A larger configured size would render more characters than a say
  // command holds.
  return min(static_cast<int>(configurationData.sayMsgSize), Max_Audio_Bytes) * Bitsperbyte;
}

// Appends the low n bits of s, all or nothing: on 0 the buffer is unchanged. s must hold
// bytesFor(n) bytes and may be null only for n = 0.
int CParseBit::add(unsigned char* s, int n) {
  if (n < 0 || bufBitsLen + n > capacity()) return 0;
  if (n == 0) return 1;
  if (!s) return 0;
  // This changes the caller's array: bits above n in its last byte are cleared. For n = 12, s[1]
  // is cut to its low four bits.
  if (n % BITS_PER_BUFFER_BYTE)
    s[n / BITS_PER_BUFFER_BYTE] &=
        static_cast<unsigned char>((1 << (n % BITS_PER_BUFFER_BYTE)) - 1);
  for (int k = 0; k < n; k++)
    if (bitAt(s, k)) setBit(buffer, bufBitsLen + k);
  bufBitsLen += n;
  return 1;
}

// Reads the next n bits into s and advances. When fewer than n are left it returns 0 with both s
// and the reading position untouched, so a caller can tell a cut field from a zero one.
int CParseBit::get(unsigned char* s, int n) {
  if (n < 0 || curBufPos < 0 || bufBitsLen - curBufPos < n) return 0;
  if (n == 0) return 1;
  if (!s) return 0;
  // Clears stale bits first, since setBit cannot turn one off.
  std::memset(s, 0, bytesFor(n));
  for (int k = 0; k < n; k++)
    if (bitAt(buffer, curBufPos + k)) setBit(s, k);
  curBufPos += n;
  return 1;
}

// Renders the message from its first bit and leaves the reading position at the end. msg needs
// room for one character per started group of Bitsperbyte bits, plus the terminator.
int CParseBit::transferToChar(char* msg) {
  rewind();
  if (!msg) return 0;
  int count = 0;
  while (curBufPos < bufBitsLen) {
    // The last group may be short; its missing high bits read as zero. A message of 8 bits gives
    // two characters, the second carrying only 2 bits.
    int bits = min(Bitsperbyte, bufBitsLen - curBufPos);
    unsigned char v = 0;
    get(&v, bits);
    msg[count++] = alphabet.mapIntoPrintableChar(v);
  }
  // An empty message leaves msg as it was, without a terminator, so the returned count has to be
  // looked at before the text is used.
  if (count > 0) msg[count] = '\0';
  return count;
}

// Replaces the content and leaves reading at the first bit. The length becomes a multiple of
// Bitsperbyte, so padding can follow the last item: 8 written bits come back as 12.
int CParseBit::loadFromChar(const char* msg) {
  clear();
  if (!msg) return 0;
  // Stopping once the buffer is full reads no further into a text of any
  // length than the message can hold.
  for (const char* c = msg; *c && bufBitsLen + Bitsperbyte <= capacity(); c++) {
    // Table values of 64 and more still fit the byte here; add then keeps their low bits.
    unsigned char v = static_cast<unsigned char>(alphabet.mapFromPrintableChar(*c));
    add(&v, Bitsperbyte);
  }
  return 1;
}

// ---------------------------------------------------------------------------
// AudioDataMap

unsigned char AudioDataMap::map(double v, double max) const {
  if (!(v > 0)) return 0;  // also a value that is not a number
  // Rounds to the nearest whole number, halves upwards, after clipping to max; max must fit one
  // byte.
  return static_cast<unsigned char>(std::round(min(v, max)));
}

// Example: -12.4 rounds to 12 and becomes 0x4C with the sign bit, which c2d_pos reads as -12. A
// value of 70 is clipped to 63.
unsigned char AudioDataMap::d2c_pos(double d) const {
  unsigned char c = map(std::fabs(d), POS_MAX);
  return d < 0 ? c | POS_SIGN : c;
}

float AudioDataMap::c2d_pos(unsigned char c) const {
  float d = c & POS_MAGNITUDE;
  return (c & POS_SIGN) ? -d : d;
}

// Example: 1.26 becomes 12.6 tenths, is sent as 13 and heard as 1.3; -5 is clipped to 27 and sent
// as 0x3B.
unsigned char AudioDataMap::d2c_vel(double d) const {
  unsigned char c = map(std::fabs(VEL_SCALE * d), VEL_MAX);
  return d < 0 ? c | VEL_SIGN : c;
}

float AudioDataMap::c2d_vel(unsigned char c) const {
  float d = static_cast<float>((c & VEL_MAGNITUDE) / VEL_SCALE);
  return (c & VEL_SIGN) ? -d : d;
}

// Accepts any int; values outside both tables give the unknown character instead of an index past
// the end.
char AudioDataMap::mapIntoPrintableChar(int v) const {
  if (v >= 0 && v < ALPHABET_SIZE) return ALPHABET[v];
  if (v >= ALPHABET_SIZE && v < ALPHABET_SIZE + EXTRA_COUNT)
    return EXTRA_CHARACTERS[v - ALPHABET_SIZE];
  return UNKNOWN_CHARACTER;
}

int AudioDataMap::mapFromPrintableChar(char ch) const {
  if (ch >= '0' && ch <= '9') return ch - '0';
  if (ch >= 'a' && ch <= 'z') return ch - 'a' + 10;
  if (ch >= 'A' && ch <= 'Z') return ch - 'A' + 36;
  if (ch == '(') return 62;
  if (ch == ')') return 63;
  // strchr would also find the terminating zero, so a zero character is kept out of the search and
  // reads as unknown.
  if (ch) {
    const char* extra = std::strchr(EXTRA_CHARACTERS, ch);
    if (extra) return ALPHABET_SIZE + static_cast<int>(extra - EXTRA_CHARACTERS);
  }
  return UNKNOWN_VALUE;
}

// True when number and time are both even or both odd, so a given number gets every second cycle.
// A negative difference works too, as only a zero remainder is tested.
bool AudioDataMap::sideSpeak(int NO, int time) const { return (NO - time) % 2 == 0; }

// Writes exactly two characters, low one first, and no terminator. Example: 12.34 gives 123
// tenths, shifted to 2171 = 33 * 64 + 59, written as "Xx". The cast cuts towards zero, and a value
// that is not a number is sent as 0.
int AudioDataMap::dualByteMap(double value, char* out) const {
  if (!out) return 0;
  double tenths = value * DUAL_SCALE;
  // Two characters hold 12 bits: the value is clipped to what they can carry.
  if (!(tenths > -DUAL_OFFSET)) tenths = tenths < 0 ? -DUAL_OFFSET : 0;
  if (tenths > DUAL_OFFSET - 1) tenths = DUAL_OFFSET - 1;
  int a = static_cast<int>(tenths) + DUAL_OFFSET;
  out[0] = mapIntoPrintableChar(a % ALPHABET_SIZE);
  out[1] = mapIntoPrintableChar(a / ALPHABET_SIZE);
  return 1;
}

// Reverses dualByteMap: "Xx" gives 33 * 64 + 59 - 2048 = 123, hence 12.3. The mask folds
// characters outside the alphabet into 6 bits. Null or empty text gives 0.
double AudioDataMap::dualByteDemap(const char* in) const {
  if (!in || !in[0]) return 0;
  int low = mapFromPrintableChar(in[0]) & CHARACTER_MASK;
  int high = mapFromPrintableChar(in[1]) & CHARACTER_MASK;
  return (high * ALPHABET_SIZE + low - DUAL_OFFSET) / DUAL_SCALE;
}

// ---------------------------------------------------------------------------
// CBitAuditory: the items

namespace {

// Field widths of the items.
const int POS_BITS = 7;
// One sign bit and five magnitude bits, matching VEL_SIGN and VEL_MAGNITUDE.
const int VEL_BITS = 6;
// Holds 0 to 15: the uniform numbers and NO_BALL_CONTROLLER, with a few values left that readers
// must refuse.
const int NUMBER_BITS = 4;
const int FLAG_BITS = 1;
const int CYCLE_BITS = 7;
const int ADVISE_KIND_BITS = 2;
// Enough for the 13 directions from -90 to 90 degrees in steps of 15, sent as 0 to 12.
const int ADVISE_DIRECTION_BITS = 4;
const int ADVISE_VALUE_BITS = 8;

// Whole items, type code included.
const int BALL_POS_ITEM_BITS =
    CAudio_type_bits + CAudio_accuracy_bits + 2 * POS_BITS + FLAG_BITS;
// These sums must match what the writers append: each writer tests the sum once with fits and then
// ignores the results of its addField calls. The full ball item is 12 bits longer than the
// position one.
const int BALL_FULL_ITEM_BITS = BALL_POS_ITEM_BITS + 2 * VEL_BITS;
const int BALL_CONTROL_ITEM_BITS = CAudio_type_bits + NUMBER_BITS;
const int PLAYER_POS_ITEM_BITS = CAudio_type_bits + 2 * POS_BITS;
const int INTERCEPT_ITEM_BITS = CAudio_type_bits + CYCLE_BITS + FLAG_BITS;
const int OFFSIDE_ITEM_BITS = CAudio_type_bits + POS_BITS + CAudio_accuracy_bits;
const int PASS_ITEM_BITS = CAudio_type_bits + NUMBER_BITS + 2 * POS_BITS;
// The part shared by every kind of advice; addAdviseBody adds the width of the body and of the
// value.
const int ADVISE_HEAD_BITS = CAudio_type_bits + ADVISE_KIND_BITS + NUMBER_BITS;

const int NO_BALL_CONTROLLER = 13;  // said when nobody, or nobody sure, has the ball
const int MAX_SAID_CYCLES = (1 << (CYCLE_BITS - 1)) - 1;  // 63
// Highest age said; ageOf reports anything older as this.
const int MAX_AGE = cAudioMaxAccuracy - 1;

// Where a heard ball or a heard controller stops counting for the speaker.
const float LAST_CONTROLLER_NEAR_BALL = 1.3f;
// The ball controller is not said for a ball about to be free, or one two
// cycles free this far away.
const float BALL_CONTROL_FAR_DIST = 10;
// The offside line is said only about an opponent this near.
const float OFFSIDE_SPEAK_DIST = 35;
const float WING_OFFSIDE_BODY_MAX = 80;
// A heard ball near and fresh enough is trusted less than our own eyes.
const float HEARD_BALL_NEAR_DIST = 30;
const float HEARD_BALL_TOO_NEAR_DIST = 2.7f;
const float OWN_BALL_DIST_SCALE = 15;
const float SPEAKER_BALL_DIST_SCALE = 10;
// A teammate we saw within the last cycle this near is not moved by hearing.
const float HEARD_PLAYER_NEAR_DIST = 30;
// A ball this far away takes a heard velocity even without its position.
const float HEARD_BALL_VEL_DIST = 35;
// A heard interception this far from our own estimate of the speaker's is
// not believed.
const int HEARD_INTERCEPT_MAX_DIFF = 35;
const float DRIBBLE_ADVICE_DIST = 10;
// The writer divides by this step and the reader multiplies by it, in degrees.
const float ADVICE_DIR_STEP = 15;
const float ADVICE_DIR_RANGE = 90;
const float ADVICE_VALUE_SCALE = 100;

// Positions from a teammate are believed only on the field.
bool isOnField(const AbsCoordinates& p) { return configurationData.fieldRect.isWithin(p); }

AbsPosition position(float x, float y) { return AbsPosition(AbsCoordinates(x, y)); }

}  // namespace

CBitAuditory::CBitAuditory()
    : rangeExp(6), recRangeExp(6), heardMySide(false), announceSide(false),
      pack_err_type(AudioPack_InValid_Num), pointForIntercept(), parse_time(0),
      attentionNumber(0), heardText_() {}

// Asked for a whole item before its first field is written, so that a full message never ends in
// half an item.
bool CBitAuditory::fits(int bits) const { return msg.getTotalBits() + bits <= msg.capacity(); }

// Splits value into two bytes, low one first, which limits width to 16. Bits above width are
// dropped silently: 300 in an 8-bit field would arrive as 44, so callers clip first.
int CBitAuditory::addField(CParseBit& bits, int value, int width) const {
  unsigned char field[2] = {static_cast<unsigned char>(value & 0xFF),
                            static_cast<unsigned char>((value >> 8) & 0xFF)};
  return bits.add(field, width);
}

// Sets value only on success, and never to a negative number; signs are left to c2d_pos and
// c2d_vel.
bool CBitAuditory::getField(CParseBit& bits, int width, int& value) const {
  unsigned char field[2] = {0, 0};
  if (!bits.get(field, width)) return false;
  value = field[0] | (field[1] << 8);
  return true;
}

// Confidence counts down from 0 as information ages, so its negation is the age in cycles: 0 gives
// 0 and -3 gives 3. The limits keep the result within 0 to MAX_AGE.
int CBitAuditory::ageOf(ObjectTypes type, char NO) const {
  return max(0, min(-static_cast<int>(worldModel.getObjectsConfidence(type, NO)), MAX_AGE));
}

int CBitAuditory::addPosMsg(CParseBit& bits, AbsPosition pos) const {
  return addPosMsg(bits, pos.x, pos.y);
}

// x goes before y, as getPosData expects. Without a prior fits check a full message could take x
// and refuse y.
int CBitAuditory::addPosMsg(CParseBit& bits, double x, double y) const {
  if (!addField(bits, d2c_pos(x), POS_BITS)) return 0;
  return addField(bits, d2c_pos(y), POS_BITS);
}

int CBitAuditory::addVelMsg(CParseBit& bits, AbsVelocity vel) const {
  if (!addField(bits, d2c_vel(vel.x), VEL_BITS)) return 0;
  return addField(bits, d2c_vel(vel.y), VEL_BITS);
}

// pos changes only when both coordinates were read.
int CBitAuditory::getPosData(CParseBit& bits, AbsPosition& pos) const {
  int x, y;
  if (!getField(bits, POS_BITS, x) || !getField(bits, POS_BITS, y)) return 0;
  pos = position(c2d_pos(static_cast<unsigned char>(x)), c2d_pos(static_cast<unsigned char>(y)));
  return 1;
}

int CBitAuditory::getVelData(CParseBit& bits, AbsVelocity& vel) const {
  int x, y;
  if (!getField(bits, VEL_BITS, x) || !getField(bits, VEL_BITS, y)) return 0;
  vel = AbsVelocity(c2d_vel(static_cast<unsigned char>(x)), c2d_vel(static_cast<unsigned char>(y)));
  return 1;
}

// ---------------------------------------------------------------------------
// Writers

int CBitAuditory::InitSay() { return msg.clear(); }

// Says where the ball will be one cycle on. With the ball kickable my own command decides that,
// with a free ball its rolling does, and otherwise the present position is sent with zero
// velocity.
int CBitAuditory::sayBallFull(const Command& command) {
  if (!fits(BALL_FULL_ITEM_BITS)) return 0;
  AbsVelocity vel = worldModel.getObjectsAbsVelocity(BALL, 0);
  AbsPosition pos;
  if (worldModel.isBallKickable(SELF, 0)) {
    pos = worldModel.predictObjectsPosAfterCommand(BALL, 0, command, 1, vel);
  } else if (situation.ballFree) {
    pos = worldModel.ballModel_.predictPosAfterNrCycles(1, &vel);
  } else {
    // Someone holds the ball: it goes where he takes it, not where it rolls.
    pos = worldModel.ballPosition();
    vel = AbsVelocity();
  }
  addField(msg, CAudio_ball, CAudio_type_bits);
  addField(msg, ageOf(BALL, 0), CAudio_accuracy_bits);
  addPosMsg(msg, pos);
  // The flag announces that velocity follows; parseMsgBall relies on it to know how far to read.
  addField(msg, 1, FLAG_BITS);
  addVelMsg(msg, vel);
  return 1;
}

// Uses the same type code as sayBallFull, but flag 0 ends the item without velocity.
int CBitAuditory::sayBallPos(const Command& command) {
  if (!fits(BALL_POS_ITEM_BITS)) return 0;
  AbsPosition pos = worldModel.predictObjectsPosAfterCommand(BALL, 0, command, 1);
  addField(msg, CAudio_ball, CAudio_type_bits);
  addField(msg, ageOf(BALL, 0), CAudio_accuracy_bits);
  addPosMsg(msg, pos);
  addField(msg, 0, FLAG_BITS);
  return 1;
}

// Returns 1 also when it deliberately stays silent; 0 means only that the item did not fit.
int CBitAuditory::sayBallControl(bool amIBallController) {
  const int me = worldModel.getMyUniformNO();
  const bool kickable = worldModel.isBallKickable(SELF, 0);
  if (!kickable) {
    float ballDist = worldModel.believedBallDistance();
    if (situation.ballFreeCycles == 1 || situation.numTheirBallController > 0 ||
        (situation.ballFreeCycles == 2 && ballDist > BALL_CONTROL_FAR_DIST))
      return 1;
  }
  if (!fits(BALL_CONTROL_ITEM_BITS)) return 0;
  const int firstController = situation.myBallController[0];
  int no;
  if ((kickable || situation.myInf.cycles <= 1) && amIBallController)
    no = me;
  else if (kickable || firstController == me || situation.ballFree)
    no = NO_BALL_CONTROLLER;
  else
    no = firstController;
  // Overrides even my own number when the ball stays free for more than one cycle. The range test
  // matters as well: -1 cut to four bits would arrive as 15.
  if (situation.ballFreeCycles > 1 || no < 0 || no > NO_BALL_CONTROLLER) no = NO_BALL_CONTROLLER;
  addField(msg, CAudio_ball_control, CAudio_type_bits);
  addField(msg, no, NUMBER_BITS);
  return 1;
}

// The item holds neither number nor type, and the reader takes it as the speaker's own position.
// The last parameter has no effect.
int CBitAuditory::sayPlayerPos(ObjectTypes type, unsigned char NO, const Command& command, bool) {
  if (!fits(PLAYER_POS_ITEM_BITS)) return 0;
  AbsPosition pos = worldModel.predictObjectsPosAfterCommand(type, static_cast<char>(NO), command, 1);
  addField(msg, CAudio_player_pos, CAudio_type_bits);
  addPosMsg(msg, pos);
  return 1;
}

int CBitAuditory::sayIntercept(short cycle, bool race) {
  if (!fits(INTERCEPT_ITEM_BITS)) return 0;
  addField(msg, CAudio_intercept, CAudio_type_bits);
  // Clipped to 0..63: 80 cycles are said as 63 and a negative count as 0.
  addField(msg, max(0, min(static_cast<int>(cycle), MAX_SAID_CYCLES)), CYCLE_BITS);
  addField(msg, race ? 1 : 0, FLAG_BITS);
  return 1;
}

// Says the x of an opponent near their goal line and how old that knowledge is. Returns 0 when no
// suitable opponent is found, as well as when the item does not fit.
int CBitAuditory::sayOffside() {
  float d;
  int opp = worldModel.getNearestObjectInSetToLineForAttacker(
      OPPONENT_TEAM, configurationData.rightLine, d, false, GOOD_CONF, 0);
  if (opp == 0) return 0;
  const int me = worldModel.getMyUniformNO();
  // A wing midfielder facing across or back does not see the line it would say.
  if (formations.getPlayerType(me - 1) == PT_MIDFIELDER_WING &&
      std::fabs(worldModel.getMyBodyDir()) > WING_OFFSIDE_BODY_MAX)
    return 0;
  const AbsPosition mine = worldModel.getMyAbsPosition();
  auto far = [&mine](int no) {
    return mine.dist(worldModel.getObjectsAbsPosition(OPPONENT, static_cast<char>(no))) >
           OFFSIDE_SPEAK_DIST;
  };
  // A first opponent who is too far away gets one more search, with his number passed along; if
  // that one is far too, nothing is said.
  if (far(opp)) {
    opp = worldModel.getNearestObjectInSetToLineForAttacker(
        OPPONENT_TEAM, configurationData.rightLine, d, false, GOOD_CONF, static_cast<short>(opp));
    if (opp == 0 || far(opp)) return 0;
  }
  if (!fits(OFFSIDE_ITEM_BITS)) return 0;
  float x = static_cast<float>(worldModel.getObjectsAbsPosition(OPPONENT, static_cast<char>(opp)).x);
  addField(msg, CAudio_offside, CAudio_type_bits);
  // The offside line cannot lie in our opponents' attacking half, so an opponent at x = -5 is said
  // as 0.
  addField(msg, d2c_pos(max(0.0f, x)), POS_BITS);
  addField(msg, ageOf(OPPONENT, static_cast<char>(opp)), CAudio_accuracy_bits);
  return 1;
}

// NO is the receiver. The target comes from situation.passToPPoint, which has to be set before
// this call.
int CBitAuditory::sayPass(unsigned char NO) {
  if (!isUniformNumber(NO) || !fits(PASS_ITEM_BITS)) return 0;
  addField(msg, CAudio_pass, CAudio_type_bits);
  addField(msg, NO, NUMBER_BITS);
  addPosMsg(msg, situation.passToPPoint);
  return 1;
}

int CBitAuditory::sayAdvise() {
  const BestActionMemory& best = situation.bestActionsMemory[0];
  // addAdviseBody dereferences the action, so the null test has to come first.
  if (!best.simBaseAction || !best.valid || !isUniformNumber(best.ballOwner)) return 0;
  return addAdviseBody(best);
}

// Fixes kind and body width before writing anything, so an unsupported skill or a full message
// leaves msg unchanged. The order is head, then direction or point, then the receiver for a
// through pass, then the value.
int CBitAuditory::addAdviseBody(const BestActionMemory& best) {
  const SimBaseAction& action = *best.simBaseAction;
  int kind, bodyBits;
  switch (action.skillType) {
    case DRIBBLE:
      kind = CAction_Dribble;
      bodyBits = ADVISE_DIRECTION_BITS;
      break;
    case PASS:
      kind = CAction_Pass;
      bodyBits = 2 * POS_BITS;
      break;
    case THROUGH_PASS:
      kind = CAction_ThroughPass;
      bodyBits = 2 * POS_BITS + NUMBER_BITS;
      break;
    // Both skills share one code, so the listener receives either as BACK_PASS.
    case BACK_PASS:
    case BACK_T_PASS:
      kind = CAction_BackPass;
      bodyBits = 2 * POS_BITS;
      break;
    default:
      // A bare code would make the reader take the next item's bits as advice.
      return 0;
  }
  if (kind == CAction_ThroughPass && !isUniformNumber(best.NO)) return 0;
  if (!fits(ADVISE_HEAD_BITS + bodyBits + ADVISE_VALUE_BITS)) return 0;
  addField(msg, CAudio_advise, CAudio_type_bits);
  addField(msg, kind, ADVISE_KIND_BITS);
  addField(msg, best.ballOwner, NUMBER_BITS);
  if (kind == CAction_Dribble) {
    AbsPosition owner = worldModel.getObjectsAbsPosition(TEAMMATE, static_cast<char>(best.ballOwner));
    float a = (action.absPos - owner).angle();
    // The direction is a field angle from the ball owner. Example: 40 degrees gives (40 + 90) / 15
    // = 8.67, sent as 9 and read as 45. Anything beyond 90 degrees is said as 90.
    float clipped = min(max(a, -ADVICE_DIR_RANGE), ADVICE_DIR_RANGE);
    addField(msg, static_cast<int>(std::round((clipped + ADVICE_DIR_RANGE) / ADVICE_DIR_STEP)),
             ADVISE_DIRECTION_BITS);
  } else {
    addPosMsg(msg, action.absPos);
    if (kind == CAction_ThroughPass) addField(msg, best.NO, NUMBER_BITS);
  }
  // Sent in hundredths: 0.734 goes as 73. Negative values become 0 and those above 2.55 become
  // 255.
  int value = static_cast<int>(std::round(action.value * ADVICE_VALUE_SCALE));
  addField(msg, max(0, min(value, (1 << ADVISE_VALUE_BITS) - 1)), ADVISE_VALUE_BITS);
  return 1;
}

// ---------------------------------------------------------------------------
// Readers

int CBitAuditory::processMsg(short attenNO) {
  // Reset on each call; a pass announced to another teammate sets it again in hearPass, the last
  // one heard winning.
  attentionNumber = 0;
  const int me = worldModel.getMyUniformNO();
  bool heardAttended = false;
  for (short slot = 0; slot < AURIAL_MODEL_MAX; slot++) {
    if (worldModel.isAurialProcess(slot) || worldModel.getIMessageSender(slot) != IMS_OUR) continue;
    const int speaker = worldModel.getAurialUniformNO(slot);
    // Anyone may register with our team name: a speaker who cannot be a
    // teammate, or who claims to be me, tells nothing.
    if (isUniformNumber(speaker) && speaker != me) {
      worldModel.getAurialMessage(slot, heardText_);
      processMsg(heardText_, static_cast<short>(speaker));
      if (speaker == attenNO) heardAttended = true;
    }
    // Marked even when the speaker was refused, so the same message is not looked at again next
    // time.
    worldModel.setAurialProcess(slot, true);
  }
  // The teammate we listened to said nothing: what we think of his way to
  // the ball is no longer confirmed by him.
  if (isUniformNumber(attenNO) && attenNO != me && !heardAttended)
    situation.teammateInf[attenNO].valid = false;
  return 1;
}

// False for null text, an impossible speaker or a cut item. Items read before the cut have already
// taken effect and are not undone.
bool CBitAuditory::processMsg(const char* text, short NO) {
  if (!text || !isUniformNumber(NO)) return false;
  situation.sayNO = NO;
  const char no = static_cast<char>(NO);
  // Ball and speaker are looked up before the items are read, because a ball or player item in
  // this text may move them.
  const AbsPosition ball = worldModel.ballPosition();
  bool lastControllerNearOrUnseen = false;
  if (NO == situation.lastBallControllerPlayer)
    lastControllerNearOrUnseen =
        worldModel.getObjectsAbsPosition(TEAMMATE, no).dist(ball) <= LAST_CONTROLLER_NEAR_BALL ||
        worldModel.getObjectsConfidence(TEAMMATE, no) != 0;

  CParseBit bits(text);
  bool interceptHeard = false;
  bool whole = true;
  int code;
  // Ends at the end code or when too few bits remain for another type code.
  while (getField(bits, CAudio_type_bits, code) && code != CAudio_end) {
    bool read = true;
    switch (code) {
      case CAudio_ball: read = parseMsgBall(bits, NO); break;
      case CAudio_ball_control: read = parseMsgBallControl(bits); break;
      case CAudio_player_pos: read = parseMsgPlayerPos(bits, NO); break;
      case CAudio_intercept:
        read = parseMsgIntercept(bits, NO);
        // Counts an interception item that was read completely, even if hearInterceptionData did
        // not believe it.
        interceptHeard = interceptHeard || read;
        break;
      case CAudio_advise: read = parseMsgAdvise(bits); break;
      case CAudio_offside: read = parseMsgOffside(bits); break;
      case CAudio_pass:
        read = parseMsgPass(bits);
        // A pass announced by someone not seen with the ball at his feet
        // means his heard interception is stale.
        if (read && !(worldModel.isBallKickable(TEAMMATE, no) &&
                      worldModel.getObjectsConfidence(TEAMMATE, no) == 0 &&
                      worldModel.getObjectsUpdateType(TEAMMATE, no) == SEE)) {
          situation.hearInfNO = 0;
          situation.hearInfDisableNO = NO;
        }
        break;
      default: break;  // codes without fields
    }
    // With no lengths in the stream, nothing tells where the next item would begin, so reading
    // cannot resume.
    if (!read) {
      // A cut item: the text ends inside it.
      whole = false;
      break;
    }
  }

  // A speaker silent about intercepting withdraws the heard interception, whoever it named. This
  // is skipped for our goalkeeper, a speaker who can kick, a last controller near the ball or not
  // seen now, and while ballFree and haveBeenBallFree differ.
  if (!interceptHeard && !worldModel.amIGoalie() && !worldModel.isBallKickable(TEAMMATE, no) &&
      !lastControllerNearOrUnseen && situation.ballFree == situation.haveBeenBallFree) {
    situation.hearInfNO = 0;
    situation.hearInfDisableNO = NO;
  }
  return whole;
}

// Reads every field before judging any, so that a disbelieved report still leaves the reading
// position at the next item. A point off the field discards the velocity too.
bool CBitAuditory::parseMsgBall(CParseBit& bits, short NO) {
  int age, flag;
  AbsPosition pos;
  if (!getField(bits, CAudio_accuracy_bits, age) || !getPosData(bits, pos) ||
      !getField(bits, FLAG_BITS, flag))
    return false;
  AbsVelocity vel;
  const bool withVelocity = flag == 1;
  if (withVelocity && !parseMsgBallFull(bits, vel)) return false;
  if (!isOnField(pos)) return true;
  const bool accepted = hearBallConfidende(age, NO);
  if (accepted) hearBallPos(pos);
  // A distant ball may take the heard velocity while keeping our own position for it.
  if (withVelocity && (accepted || worldModel.believedBallDistance() >= HEARD_BALL_VEL_DIST))
    hearBallVel(vel);
  return true;
}

bool CBitAuditory::parseMsgBallFull(CParseBit& bits, AbsVelocity& vel) {
  return getVelData(bits, vel) == 1;
}

// Decides whether the heard position replaces ours and, if so, also stamps the ball's confidence.
// The setter takes a time, the getter gives a negative age: at time 100 a report of age 2 is
// stamped 98 and compared as -2.
bool CBitAuditory::hearBallConfidende(int age, short NO) {
  const int now = situation.getServerTime();
  const int stamp = now - age;
  if (situation.ballLost) {
    worldModel.setObjectsConfidence(BALL, 0, stamp);
    return true;
  }
  const AbsPosition ball = worldModel.ballPosition();
  const float myDist = worldModel.believedBallDistance();
  const int conf = worldModel.getObjectsConfidence(BALL, 0);
  if (myDist < HEARD_BALL_NEAR_DIST && conf >= VERY_GOOD_CONF &&
      (situation.ballFree || conf == 0 || myDist < HEARD_BALL_TOO_NEAR_DIST))
    return false;
  // A strictly fresher report wins: our -5 loses to a heard -2.
  if (conf < -age) {
    worldModel.setObjectsConfidence(BALL, 0, stamp);
    return true;
  }
  const float speakerDist = worldModel.getObjectsAbsPosition(TEAMMATE, static_cast<char>(NO)).dist(ball);
  // At equal age the speaker must be clearly nearer. With him 10 from the ball, 10 / 10 + 1 = 2,
  // so we must be more than 30 away.
  if (conf == -age && myDist / OWN_BALL_DIST_SCALE > speakerDist / SPEAKER_BALL_DIST_SCALE + 1) {
    worldModel.setObjectsConfidence(BALL, 0, stamp);
    return true;
  }
  return false;
}

bool CBitAuditory::hearBallPos(AbsPosition pos) {
  worldModel.setObjectsAbsPosition(BALL, 0, pos);
  worldModel.setObjectsUpdateType(BALL, 0, HEAR);
  return true;
}

bool CBitAuditory::hearBallVel(AbsVelocity vel) {
  worldModel.setObjectsAbsVelocity(BALL, 0, vel);
  return true;
}

// As with the other readers, the result says whether the bits were complete, not whether the
// content was believed.
bool CBitAuditory::parseMsgBallControl(CParseBit& bits) {
  int no;
  if (!getField(bits, NUMBER_BITS, no)) return false;
  hearBallControl(no);
  return true;
}

// Of the values four bits allow, 12, 14 and 15 are refused and the previous controller stays.
bool CBitAuditory::hearBallControl(int NO) {
  // Only what a writer can say: none (0), a teammate, or "nobody sure".
  if (NO != NO_BALL_CONTROLLER && NO != 0 && !isUniformNumber(NO)) return false;
  situation.hearBallController = NO;
  return true;
}

bool CBitAuditory::parseMsgPlayerPos(CParseBit& bits, short NO) {
  AbsPosition pos;
  if (!getPosData(bits, pos)) return false;
  hearPlayerPos(pos, TEAMMATE, NO);
  return true;
}

bool CBitAuditory::hearPlayerPos(AbsPosition pos, ObjectTypes type, short NO) {
  if (!isOnField(pos) || !isUniformNumber(NO)) return false;
  const char no = static_cast<char>(NO);
  // Computed from my present position and head direction, so the relative position stored agrees
  // with the absolute one.
  const RelPosition rel = pos.absToRel(worldModel.getMyAbsPosition(), worldModel.getMyHeadDir());
  if (type == OPPONENT) {
    worldModel.setObjectsAbsPosition(OPPONENT, no, pos);
    worldModel.setObjectsRelPosition(OPPONENT, no, rel);
    worldModel.setObjectsConfidence(OPPONENT, no, situation.getServerTime());
    return true;
  }
  if (type != TEAMMATE || NO == worldModel.getMyUniformNO()) return false;
  const int conf = worldModel.getObjectsConfidence(TEAMMATE, no);
  const UpdateType kind = worldModel.getObjectsUpdateType(TEAMMATE, no);
  const bool seen = kind == SEE || kind == UNKNOWN_RECOGNITION;
  // Our own recent, near sight is better than a whole-metre report.
  if (conf >= BEST_CONF && seen &&
      worldModel.getMyAbsPosition().dist(worldModel.getObjectsAbsPosition(TEAMMATE, no)) <=
          HEARD_PLAYER_NEAR_DIST)
    return false;
  worldModel.setObjectsAbsPosition(TEAMMATE, no, pos);
  worldModel.setObjectsRelPosition(TEAMMATE, no, rel);
  // A teammate seen recently keeps his confidence and update type, and only his position moves.
  // Otherwise the entry is restamped as heard now.
  if (conf < VERY_GOOD_CONF || !seen) {
    worldModel.setObjectsConfidence(TEAMMATE, no, situation.getServerTime());
    worldModel.setObjectsUpdateType(TEAMMATE, no, HEAR);
  }
  return true;
}

bool CBitAuditory::parseMsgIntercept(CParseBit& bits, short NO) {
  int cycles, race;
  if (!getField(bits, CYCLE_BITS, cycles) || !getField(bits, FLAG_BITS, race)) return false;
  hearInterceptionData(NO, cycles, race == 1);
  return true;
}

bool CBitAuditory::hearInterceptionData(short NO, int cycles, bool race) {
  // Recorded before the tests, so the race flag is kept even when the cycle count is refused.
  situation.hearRace = race;
  if (!situation.ballFree || !situation.haveBeenBallFree || !isUniformNumber(NO)) return false;
  const InterceptionInfo& known = situation.teammateInf[NO];
  // Against our valid estimate of 10 cycles, a heard 45 is still taken and 46 is not.
  if (known.valid && std::abs(known.cycles - cycles) > HEARD_INTERCEPT_MAX_DIFF) return false;
  situation.hearInf.cycles = cycles;
  situation.hearInf.valid = true;
  situation.hearInf.updateType = HEAR;
  situation.hearInf.time = situation.getTime();
  situation.hearInfNO = NO;
  return true;
}

bool CBitAuditory::parseMsgAdvise(CParseBit& bits) {
  int kind;
  if (!getField(bits, ADVISE_KIND_BITS, kind)) return false;
  return readAdviseBody(bits, kind);
}

// Reads the whole body before any test, as the fields after the advisee depend on kind. Returning
// true for useless advice lets the following items be read.
bool CBitAuditory::readAdviseBody(CParseBit& bits, int kind) {
  int advisee, direction = 0, receiver = 0, value;
  AbsPosition point;
  if (!getField(bits, NUMBER_BITS, advisee)) return false;
  if (kind == CAction_Dribble) {
    if (!getField(bits, ADVISE_DIRECTION_BITS, direction)) return false;
  } else {
    if (!getPosData(bits, point)) return false;
    if (kind == CAction_ThroughPass && !getField(bits, NUMBER_BITS, receiver)) return false;
  }
  if (!getField(bits, ADVISE_VALUE_BITS, value)) return false;

  // Advice to pass off the field, or through to nobody, is garbled.
  if (kind != CAction_Dribble && !isOnField(point)) return true;
  if (kind == CAction_ThroughPass && !isUniformNumber(receiver)) return true;
  HearAdiseMemory& heard = situation.hearAdiseMemory[0];
  // Earlier advice is wiped even when the new advice is meant for another player.
  heard.initialize();
  if (advisee != worldModel.getMyUniformNO()) return true;
  // Indexed by the received code, so the order must follow the CAction_ values; two bits cannot
  // exceed the four entries.
  static const SkillsType skills[] = {DRIBBLE, PASS, THROUGH_PASS, BACK_PASS};
  heard.valid = true;
  heard.time = situation.getTime();
  heard.simBaseAction.skillType = skills[kind];
  if (kind == CAction_Dribble) {
    // Undoes the writer's steps: 9 * 15 - 90 = 45 degrees. The target is then set 10 from my own
    // position in that direction.
    float dir = direction * ADVICE_DIR_STEP - ADVICE_DIR_RANGE;
    heard.simBaseAction.absPos =
        worldModel.getMyAbsPosition() + RelCoordinates(DRIBBLE_ADVICE_DIST, dir).polarToCartesian();
  } else {
    heard.simBaseAction.absPos = point;
  }
  if (kind == CAction_ThroughPass) heard.NO = receiver;
  heard.simBaseAction.value = value / ADVICE_VALUE_SCALE;
  return true;
}

bool CBitAuditory::parseMsgOffside(CParseBit& bits) {
  int x, age;
  if (!getField(bits, POS_BITS, x) || !getField(bits, CAudio_accuracy_bits, age)) return false;
  // Counts one cycle more than the age said: age 0 is handed on as confidence -1.
  hearOffside(c2d_pos(static_cast<unsigned char>(x)), -(age + 1));
  return true;
}

bool CBitAuditory::hearOffside(float x, int c) {
  if (!isOnField(AbsCoordinates(x, 0))) return false;
  const int m = situation.getOffsideConfidence();
  const int now = situation.getServerTime();
  // An older line of ours gives way. With m = -4, c = -2 and x = 30, the line is set to 28, pulled
  // back by one metre per cycle of age, and stamped two cycles ago.
  if (m < c) {
    situation.setHearOffsideX(x + c);
    situation.setOffsideConfidence(now - min(std::abs(c), std::abs(m)));
    return true;
  }
  // At equal age only a line at least as far forward as ours is taken.
  if (m == c && x >= situation.getOffSideX()) {
    situation.setHearOffsideX(x + c);
    situation.setOffsideConfidence(now - 1);
    return true;
  }
  return false;
}

bool CBitAuditory::parseMsgPass(CParseBit& bits) {
  int receiver;
  AbsPosition point;
  if (!getField(bits, NUMBER_BITS, receiver) || !getPosData(bits, point)) return false;
  // A point off the field is dropped, but the receiver is still handled.
  if (isOnField(point)) situation.passPoint = point;
  hearPass(receiver);
  return true;
}

// A pass to me raises the receiver flag with its time; a pass to another teammate makes him the
// one to listen to.
bool CBitAuditory::hearPass(int NO) {
  if (!isUniformNumber(NO)) return false;
  if (NO == worldModel.getMyUniformNO()) {
    situation.receiverPassFlag = true;
    situation.receiverPassFlagTime = situation.getTime();
  } else {
    attentionNumber = static_cast<short>(NO);
  }
  return true;
}
