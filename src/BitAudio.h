// The bit codec of the team messages: a bit buffer filled least significant
// bit first, the 64-character alphabet that carries 6 bits per character, and
// the quantisers that make positions and velocities short fields. Both ends
// of the say channel are this program, so writer and reader share the format.
#ifndef KESTADUN_BITAUDIO_H
#define KESTADUN_BITAUDIO_H

// The format.
const int Bitsperbyte = 6;           // bits carried by one character
const int Max_Audio_Bytes = 10;      // bytes of the bit buffer
const int CAudio_type_bits = 4;      // width of an item's type code
const int CAudio_accuracy_bits = 2;  // width of an age field
const int MAXAUDIOMESG = 8096;       // room of the rendered say text

// Item codes.
const int CAudio_end = 0;
const int CAudio_ball = 1;
const int CAudio_ball_control = 2;
const int CAudio_player_pos = 3;
const int CAudio_intercept = 4;
const int CAudio_advise = 5;
const int CAudio_offside = 6;
const int CAudio_pass = 7;

// Advice kinds.
const int CAction_Dribble = 0;
const int CAction_Pass = 1;
const int CAction_ThroughPass = 2;
const int CAction_BackPass = 3;

// One message being built or read. Bit p of the message is bit p mod 8 of
// byte p / 8; a field's least significant bit comes first.
class CParseBit {
 public:
  int curBufPos;  // read cursor in bits
  unsigned char buffer[Max_Audio_Bytes];
  int bufBitsLen;  // bits written

  CParseBit();
  // A heard text, loaded and ready to read.
  explicit CParseBit(const char* msg);

  int clear();
  int rewind();
  int getTotalBits() const { return bufBitsLen; }
  // Bits a message may hold: sayMsgSize characters, never more than the
  // characters a say command carries.
  int capacity() const;

  // Appends the low n bits of s (byte 0 holds bits 0-7). A field that does
  // not fit is refused whole (0). The last byte of s is masked in place.
  int add(unsigned char* s, int n);
  // Reads the next n bits into s; 0 and nothing changed when fewer remain.
  int get(unsigned char* s, int n);

  // One character per 6 bits and a NUL; an empty buffer writes nothing.
  // msg must hold capacity() / 6 + 1 characters.
  int transferToChar(char* msg);
  // Any text: characters past the capacity are dropped, unknown ones read
  // as the alphabet says.
  int loadFromChar(const char* msg);
};

// The quantisers and the alphabet; no state.
class AudioDataMap {
 public:
  // round(min(v, max)) half away from zero; values below 0 give 0.
  unsigned char map(double v, double max) const;
  float antimap(unsigned char c, float) const { return c; }

  // Whole metres up to 63 in bits 0-5, bit 6 the sign.
  unsigned char d2c_pos(double d) const;
  float c2d_pos(unsigned char c) const;
  // Tenths of a metre per cycle up to 27 in bits 0-4, bit 5 the sign.
  unsigned char d2c_vel(double d) const;
  float c2d_vel(unsigned char c) const;

  char mapIntoPrintableChar(int v) const;
  int mapFromPrintableChar(char ch) const;

  // Whether NO and time have the same parity.
  bool sideSpeak(int NO, int time) const;
  // A signed value in tenths as two characters, low six bits first.
  int dualByteMap(double value, char* out) const;
  double dualByteDemap(const char* in) const;
};

#endif
