// The bit codec of the team messages: a bit buffer filled least significant
// bit first, the 64-character alphabet that carries 6 bits per character, and
// the quantisers that make positions and velocities short fields. Both ends
// of the say channel are this program, so writer and reader share the format.
#ifndef KESTADUN_BITAUDIO_H
#define KESTADUN_BITAUDIO_H

#include "Types.h"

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

// Ages an item can carry: 2 to the power of the age field's width.
const int cAudioMaxAccuracy = 1 << CAudio_accuracy_bits;

struct BestActionMemory;

enum Audio_Pack_Err { AudioPack_InValid_Num = 0, AudioPack_Inaccurate, AudioPack_Oversize };

// The team message as typed items: one writer per item appends to `msg`, and
// the reader decodes every teammate message heard since the last decision
// into the world model and the situation. A heard text may come from any
// process that registered with our team name, cut or garbled: an item is
// applied only when every field of it was read and its values make sense.
class CBitAuditory : public AudioDataMap {
 public:
  CBitAuditory();

  int rangeExp, recRangeExp;
  bool heardMySide, announceSide;
  CParseBit msg;  // the message being built
  Audio_Pack_Err pack_err_type;
  AbsPosition pointForIntercept;
  int parse_time;
  // The teammate a heard pass item named as receiver, when not me; 0 when
  // none was heard in this decision.
  short attentionNumber;

  // Writers. Each writes its whole item or nothing; 1 when written.
  int InitSay();
  int sayBallFull(const Command& command);
  int sayBallPos(const Command& command);
  // 1 also when the controller is better left unsaid.
  int sayBallControl(bool amIBallController);
  int sayPlayerPos(ObjectTypes type, unsigned char NO, const Command& command, bool flag);
  int sayIntercept(short cycle, bool race);
  int sayOffside();
  int sayPass(unsigned char NO);
  int sayAdvise();

  // Field operations on any buffer.
  int addPosMsg(CParseBit& bits, AbsPosition pos) const;
  int addPosMsg(CParseBit& bits, double x, double y) const;
  int addVelMsg(CParseBit& bits, AbsVelocity vel) const;
  int getPosData(CParseBit& bits, AbsPosition& pos) const;
  int getVelData(CParseBit& bits, AbsVelocity& vel) const;

  // Readers. attenNO is the teammate attended to in the previous cycle.
  int processMsg(short attenNO);
  // One text from teammate NO; true when at least one item was applied.
  bool processMsg(const char* text, short NO);

  // Each reads its item's fields after the type code; false, with nothing
  // changed, when the item is cut short.
  bool parseMsgBall(CParseBit& bits, short NO);
  bool parseMsgBallFull(CParseBit& bits, AbsVelocity& vel);
  bool parseMsgBallControl(CParseBit& bits);
  bool parseMsgPlayerPos(CParseBit& bits, short NO);
  bool parseMsgIntercept(CParseBit& bits, short NO);
  bool parseMsgAdvise(CParseBit& bits);
  bool parseMsgOffside(CParseBit& bits);
  bool parseMsgPass(CParseBit& bits);

  // What an item changes in the models.
  bool hearBallConfidende(int age, short NO);
  bool hearBallPos(AbsPosition pos);
  bool hearBallVel(AbsVelocity vel);
  bool hearPlayerPos(AbsPosition pos, ObjectTypes type, short NO);
  bool hearInterceptionData(short NO, int cycles, bool race);
  bool hearBallControl(int NO);
  bool hearOffside(float x, int c);
  bool hearPass(int NO);

 private:
  // Whether an item of `bits` bits still fits after what was written.
  bool fits(int bits) const;
  int addField(CParseBit& bits, int value, int width) const;
  bool getField(CParseBit& bits, int width, int& value) const;
  // min(-confidence, 3) of an object.
  int ageOf(ObjectTypes type, char NO) const;
  int addAdviseBody(const BestActionMemory& best);
  // The advice body after its kind; the advisee first.
  bool readAdviseBody(CParseBit& bits, int kind);

  char heardText_[SAY_MSG_SIZE];
};

#endif
