#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>
#include <string>

#include "BitAudio.h"
#include "ConfigurationData.h"

namespace {

const AudioDataMap codec{};

// A field of n bits holding v.
bool addField(CParseBit& m, unsigned v, int n) {
  unsigned char bytes[4] = {static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8),
                            static_cast<unsigned char>(v >> 16),
                            static_cast<unsigned char>(v >> 24)};
  return m.add(bytes, n) == 1;
}

// The next n-bit field, or -1 when fewer bits are left.
long readField(CParseBit& m, int n) {
  // Stale bytes show whether the read clears the high bits of its last byte.
  unsigned char bytes[4] = {0xAA, 0xAA, 0xAA, 0xAA};
  if (!m.get(bytes, n)) return -1;
  long v = 0;
  for (int i = 0; i * 8 < n; i++) v |= static_cast<long>(bytes[i]) << (8 * i);
  return v;
}

std::string render(CParseBit& m) {
  char text[32];
  std::memset(text, 'X', sizeof(text));
  int n = m.transferToChar(text);
  return n ? std::string(text) : std::string();
}

class BitAudio : public ::testing::Test {
 protected:
  void SetUp() override { configurationData = ConfigurationData(); }
};

TEST_F(BitAudio, MessageExamplesRoundTrip) {
  // Type code 3, then x 12 and y -5 as positions.
  CParseBit m;
  ASSERT_TRUE(addField(m, 3, 4));
  ASSERT_TRUE(addField(m, codec.d2c_pos(12), 7));
  ASSERT_TRUE(addField(m, codec.d2c_pos(-5), 7));
  EXPECT_EQ(m.getTotalBits(), 18);
  EXPECT_EQ(render(m), "3zy");

  CParseBit heard("3zy");
  EXPECT_EQ(heard.getTotalBits(), 18);
  EXPECT_EQ(readField(heard, 4), 3);
  EXPECT_EQ(codec.c2d_pos(static_cast<unsigned char>(readField(heard, 7))), 12);
  EXPECT_EQ(codec.c2d_pos(static_cast<unsigned char>(readField(heard, 7))), -5);
  EXPECT_EQ(readField(heard, 1), -1);  // nothing beyond the text

  // Ball controller 13, then the speaker at (12, -5): 26 bits over five
  // characters, the last one padded.
  m.clear();
  addField(m, 2, 4);
  addField(m, 13, 4);
  addField(m, 3, 4);
  addField(m, codec.d2c_pos(12), 7);
  addField(m, codec.d2c_pos(-5), 7);
  EXPECT_EQ(render(m), "ifca2");
  CParseBit back("ifca2");
  EXPECT_EQ(back.getTotalBits(), 30);
  EXPECT_EQ(readField(back, 4), 2);
  EXPECT_EQ(readField(back, 4), 13);
  EXPECT_EQ(readField(back, 4), 3);
  EXPECT_EQ(readField(back, 7), 12);
  EXPECT_EQ(readField(back, 7), 0x45);
  EXPECT_EQ(readField(back, 4), 0);  // the padding reads as the end code
}

TEST_F(BitAudio, FieldsAreLeastSignificantBitFirst) {
  CParseBit m;
  addField(m, 0x5, 3);     // bits 0-2: 1 0 1
  addField(m, 0x2D3, 10);  // bits 3-12
  EXPECT_EQ(m.buffer[0], static_cast<unsigned char>(0x5 | (0x2D3 << 3)));
  EXPECT_EQ(m.buffer[1], static_cast<unsigned char>(0x2D3 >> 5));
  EXPECT_EQ(m.buffer[2], 0);
  EXPECT_EQ(readField(m, 3), 5);
  EXPECT_EQ(readField(m, 10), 0x2D3);

  // The caller's last byte is masked to the field's width; a read clears
  // the unused high bits of its last byte.
  unsigned char s[2] = {0xFF, 0xFF};
  m.clear();
  ASSERT_EQ(m.add(s, 11), 1);
  EXPECT_EQ(s[0], 0xFF);
  EXPECT_EQ(s[1], 0x07);
  EXPECT_EQ(readField(m, 11), 0x7FF);
  // 11 bits: two characters, the second holding 5 bits with its top bit 0.
  EXPECT_EQ(render(m), ")v");
}

TEST_F(BitAudio, CapacityRefusesWholeFields) {
  CParseBit m;
  for (int i = 0; i < 10; i++) ASSERT_TRUE(addField(m, 63, 6));
  EXPECT_EQ(m.getTotalBits(), 60);
  EXPECT_EQ(render(m), "))))))))))");
  unsigned char before[Max_Audio_Bytes];
  std::memcpy(before, m.buffer, sizeof(before));
  EXPECT_FALSE(addField(m, 1, 1));  // the 61st bit
  EXPECT_EQ(m.getTotalBits(), 60);
  EXPECT_EQ(std::memcmp(before, m.buffer, sizeof(before)), 0);

  // A field that does not fit is dropped whole; a smaller one still goes in.
  m.clear();
  for (int i = 0; i < 8; i++) addField(m, 0, 7);
  EXPECT_EQ(m.getTotalBits(), 56);
  EXPECT_FALSE(addField(m, 0x7F, 7));
  EXPECT_TRUE(addField(m, 0xF, 4));
  EXPECT_EQ(m.getTotalBits(), 60);
  EXPECT_EQ(m.buffer[7], 0x0F);
  EXPECT_TRUE(addField(m, 0, 0));  // an empty field always fits

  // A larger configured message size still renders no more than a say holds.
  configurationData.sayMsgSize = 40;
  m.clear();
  int fields = 0;
  while (addField(m, 63, 6)) fields++;
  EXPECT_EQ(fields, 10);
  configurationData.sayMsgSize = 2;
  m.clear();
  EXPECT_TRUE(addField(m, 0xFFF, 12));
  EXPECT_FALSE(addField(m, 1, 1));
}

TEST_F(BitAudio, ReadPastTheEndChangesNothing) {
  CParseBit m;
  addField(m, 0x15, 5);
  EXPECT_EQ(readField(m, 3), 5);
  unsigned char s = 0x99;
  EXPECT_EQ(m.get(&s, 3), 0);
  EXPECT_EQ(s, 0x99);
  EXPECT_EQ(m.curBufPos, 3);
  EXPECT_EQ(readField(m, 2), 2);
  m.rewind();
  EXPECT_EQ(readField(m, 5), 0x15);
}

TEST_F(BitAudio, EmptyBufferRendersNothing) {
  CParseBit m;
  char text[4] = {'X', 'X', 'X', 'X'};
  EXPECT_EQ(m.transferToChar(text), 0);
  EXPECT_EQ(std::string(text, 4), "XXXX");  // not even a NUL

  CParseBit fromEmpty("");
  EXPECT_EQ(fromEmpty.getTotalBits(), 0);
  EXPECT_EQ(readField(fromEmpty, 4), -1);
}

TEST_F(BitAudio, Alphabet) {
  for (int v = 0; v < 64; v++)
    EXPECT_EQ(codec.mapFromPrintableChar(codec.mapIntoPrintableChar(v)), v);
  EXPECT_EQ(codec.mapIntoPrintableChar(0), '0');
  EXPECT_EQ(codec.mapIntoPrintableChar(10), 'a');
  EXPECT_EQ(codec.mapIntoPrintableChar(35), 'z');
  EXPECT_EQ(codec.mapIntoPrintableChar(36), 'A');
  EXPECT_EQ(codec.mapIntoPrintableChar(61), 'Z');
  EXPECT_EQ(codec.mapIntoPrintableChar(62), '(');
  EXPECT_EQ(codec.mapIntoPrintableChar(63), ')');
  const char* extra = ".+-*/?<>";
  for (int i = 0; i < 8; i++) {
    EXPECT_EQ(codec.mapIntoPrintableChar(64 + i), extra[i]);
    EXPECT_EQ(codec.mapFromPrintableChar(extra[i]), 64 + i);
  }
  for (int v : {72, 100, -1}) EXPECT_EQ(codec.mapIntoPrintableChar(v), '_');
  for (char c : {'_', ' ', '~', '"', static_cast<char>(0xC3)})
    EXPECT_EQ(codec.mapFromPrintableChar(c), 72) << static_cast<int>(c);
}

TEST_F(BitAudio, ForeignCharactersReadAsTheirLowSixBits) {
  struct {
    const char* text;
    long first;
  } cases[] = {{"_", 8}, {".", 0}, {"+", 1}, {">", 7}, {"~", 8}, {"\xff", 8}, {"Z", 61}};
  for (const auto& c : cases) {
    CParseBit m(c.text);
    EXPECT_EQ(m.getTotalBits(), 6) << c.text;
    EXPECT_EQ(readField(m, 6), c.first) << c.text;
  }
}

TEST_F(BitAudio, LongTextsAreCutToTheCapacity) {
  CParseBit m("0123456789z");
  EXPECT_EQ(m.getTotalBits(), 60);
  for (int v = 0; v < 10; v++) EXPECT_EQ(readField(m, 6), v);
  EXPECT_EQ(readField(m, 1), -1);  // the eleventh character is not there

  std::string huge(5000, ')');
  CParseBit big(huge.c_str());
  EXPECT_EQ(big.getTotalBits(), 60);
  EXPECT_EQ(render(big), "))))))))))");
}

TEST_F(BitAudio, AnyTextDecodesWithinTheBuffer) {
  // Whatever a process on our team says: random bytes, random lengths.
  std::mt19937 rng(7);
  std::uniform_int_distribution<int> byte(1, 255), len(0, 40), width(1, 12);
  for (int round = 0; round < 2000; round++) {
    std::string text(len(rng), ' ');
    for (char& c : text) c = static_cast<char>(byte(rng));
    CParseBit m(text.c_str());
    int expected = 6 * std::min<int>(static_cast<int>(text.size()), 10);
    ASSERT_EQ(m.getTotalBits(), expected);
    int read = 0;
    for (int n = width(rng); readField(m, n) >= 0; n = width(rng)) read += n;
    ASSERT_LE(read, expected);
    ASSERT_GT(read + 12, expected);  // stops only when the next field did not fit
    for (int i = expected / 8 + (expected % 8 != 0); i < Max_Audio_Bytes; i++) {
      ASSERT_EQ(m.buffer[i], 0) << text;
    }
  }
}

TEST_F(BitAudio, Quantisers) {
  struct {
    double d;
    int pos;
  } positions[] = {{63.4, 63},   {-70, 0x40 | 63}, {12.5, 13}, {-12.5, 0x40 | 13},
                   {-0.4, 0x40}, {0, 0},           {100, 63},  {NAN, 0}};
  for (const auto& p : positions) EXPECT_EQ(codec.d2c_pos(p.d), p.pos) << p.d;
  EXPECT_EQ(codec.c2d_pos(0x40), 0);  // a negative value rounded to 0 reads as 0
  EXPECT_EQ(codec.c2d_pos(0x40 | 63), -63);
  EXPECT_EQ(codec.c2d_pos(0x45), -5);

  struct {
    double d;
    int vel;
  } velocities[] = {{-0.26, 0x20 | 3}, {0.3, 3},  {5.0, 27}, {-5.0, 0x20 | 27},
                    {0.04, 0},         {0.05, 1}, {2.7, 27}};
  for (const auto& v : velocities) EXPECT_EQ(codec.d2c_vel(v.d), v.vel) << v.d;
  EXPECT_FLOAT_EQ(codec.c2d_vel(0x20 | 3), -0.3f);
  EXPECT_FLOAT_EQ(codec.c2d_vel(27), 2.7f);

  EXPECT_EQ(codec.map(2.5, 63), 3);
  EXPECT_EQ(codec.map(-3, 63), 0);
  EXPECT_EQ(codec.map(300, 27), 27);
  EXPECT_EQ(codec.antimap(42, 0), 42);
}

TEST_F(BitAudio, UnusedHelpers) {
  EXPECT_TRUE(codec.sideSpeak(3, 5));
  EXPECT_FALSE(codec.sideSpeak(3, 4));
  EXPECT_TRUE(codec.sideSpeak(-1, 1));
  char two[2];
  for (double v : {12.3, -12.3, 0.0, 204.7, -204.8}) {
    codec.dualByteMap(v, two);
    EXPECT_NEAR(codec.dualByteDemap(two), v, 0.1 + 1e-9) << v;
  }
  codec.dualByteMap(1e9, two);  // beyond two characters: clipped
  EXPECT_NEAR(codec.dualByteDemap(two), 204.7, 1e-9);
}

}  // namespace
