#include "BitAudio.h"

#include <cmath>
#include <cstring>

#include "ConfigurationData.h"
#include "Includes.h"
#include "Utility.h"

namespace {

const int BITS_PER_BUFFER_BYTE = 8;
const int CHARACTER_MASK = (1 << Bitsperbyte) - 1;
const int ALPHABET_SIZE = 1 << Bitsperbyte;
const char ALPHABET[] = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ()";
// Characters the writer never produces but the table gives values 64 to 71;
// in a 6-bit field they read as 0 to 7.
const char EXTRA_CHARACTERS[] = ".+-*/?<>";
const int EXTRA_COUNT = sizeof(EXTRA_CHARACTERS) - 1;
const char UNKNOWN_CHARACTER = '_';
const int UNKNOWN_VALUE = ALPHABET_SIZE + EXTRA_COUNT;  // reads as 8 in 6 bits

const double POS_MAX = 63;
const unsigned char POS_SIGN = 0x40;
const unsigned char POS_MAGNITUDE = 0x3F;
const double VEL_MAX = 27;
const double VEL_SCALE = 10;
const unsigned char VEL_SIGN = 0x20;
const unsigned char VEL_MAGNITUDE = 0x1F;

const int DUAL_OFFSET = 2048;
const double DUAL_SCALE = 10;

int bytesFor(int bits) { return (bits + BITS_PER_BUFFER_BYTE - 1) / BITS_PER_BUFFER_BYTE; }

bool bitAt(const unsigned char* bytes, int p) {
  return (bytes[p / BITS_PER_BUFFER_BYTE] >> (p % BITS_PER_BUFFER_BYTE)) & 1;
}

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

int CParseBit::clear() {
  bufBitsLen = 0;
  curBufPos = 0;
  std::memset(buffer, 0, sizeof(buffer));
  return 1;
}

int CParseBit::rewind() {
  curBufPos = 0;
  return 1;
}

int CParseBit::capacity() const {
  // A larger configured size would render more characters than a say
  // command holds.
  return min(static_cast<int>(configurationData.sayMsgSize), Max_Audio_Bytes) * Bitsperbyte;
}

int CParseBit::add(unsigned char* s, int n) {
  if (n < 0 || bufBitsLen + n > capacity()) return 0;
  if (n == 0) return 1;
  if (!s) return 0;
  if (n % BITS_PER_BUFFER_BYTE)
    s[n / BITS_PER_BUFFER_BYTE] &=
        static_cast<unsigned char>((1 << (n % BITS_PER_BUFFER_BYTE)) - 1);
  for (int k = 0; k < n; k++)
    if (bitAt(s, k)) setBit(buffer, bufBitsLen + k);
  bufBitsLen += n;
  return 1;
}

int CParseBit::get(unsigned char* s, int n) {
  if (n < 0 || curBufPos < 0 || bufBitsLen - curBufPos < n) return 0;
  if (n == 0) return 1;
  if (!s) return 0;
  std::memset(s, 0, bytesFor(n));
  for (int k = 0; k < n; k++)
    if (bitAt(buffer, curBufPos + k)) setBit(s, k);
  curBufPos += n;
  return 1;
}

int CParseBit::transferToChar(char* msg) {
  rewind();
  if (!msg) return 0;
  int count = 0;
  while (curBufPos < bufBitsLen) {
    int bits = min(Bitsperbyte, bufBitsLen - curBufPos);
    unsigned char v = 0;
    get(&v, bits);
    msg[count++] = alphabet.mapIntoPrintableChar(v);
  }
  if (count > 0) msg[count] = '\0';
  return count;
}

int CParseBit::loadFromChar(const char* msg) {
  clear();
  if (!msg) return 0;
  // Stopping once the buffer is full reads no further into a text of any
  // length than the message can hold.
  for (const char* c = msg; *c && bufBitsLen + Bitsperbyte <= capacity(); c++) {
    unsigned char v = static_cast<unsigned char>(alphabet.mapFromPrintableChar(*c));
    add(&v, Bitsperbyte);
  }
  return 1;
}

// ---------------------------------------------------------------------------
// AudioDataMap

unsigned char AudioDataMap::map(double v, double max) const {
  if (!(v > 0)) return 0;  // also a value that is not a number
  return static_cast<unsigned char>(std::round(min(v, max)));
}

unsigned char AudioDataMap::d2c_pos(double d) const {
  unsigned char c = map(std::fabs(d), POS_MAX);
  return d < 0 ? c | POS_SIGN : c;
}

float AudioDataMap::c2d_pos(unsigned char c) const {
  float d = c & POS_MAGNITUDE;
  return (c & POS_SIGN) ? -d : d;
}

unsigned char AudioDataMap::d2c_vel(double d) const {
  unsigned char c = map(std::fabs(VEL_SCALE * d), VEL_MAX);
  return d < 0 ? c | VEL_SIGN : c;
}

float AudioDataMap::c2d_vel(unsigned char c) const {
  float d = static_cast<float>((c & VEL_MAGNITUDE) / VEL_SCALE);
  return (c & VEL_SIGN) ? -d : d;
}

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
  if (ch) {
    const char* extra = std::strchr(EXTRA_CHARACTERS, ch);
    if (extra) return ALPHABET_SIZE + static_cast<int>(extra - EXTRA_CHARACTERS);
  }
  return UNKNOWN_VALUE;
}

bool AudioDataMap::sideSpeak(int NO, int time) const { return (NO - time) % 2 == 0; }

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

double AudioDataMap::dualByteDemap(const char* in) const {
  if (!in || !in[0]) return 0;
  int low = mapFromPrintableChar(in[0]) & CHARACTER_MASK;
  int high = mapFromPrintableChar(in[1]) & CHARACTER_MASK;
  return (high * ALPHABET_SIZE + low - DUAL_OFFSET) / DUAL_SCALE;
}
