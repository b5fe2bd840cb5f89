/*
 * Checks the exact results of the angle, rounding, quadratic, geometric series, quantisation,
 * sorting, parsing, remembered maths and string copy helpers. Most tests run a small table of
 * inputs through one helper and stream the input into the message, so a failing row names itself.
 * They share no fixture and build their own data, so they can run in any order. Many expectations
 * sit on edges such as ties, negative zero, NaN and empty input, where a simpler rewrite of a
 * helper would change the answer.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <vector>

#include "Geometry.h"
#include "Includes.h"
#include "Utility.h"

namespace {
struct AngleCase {
  float in;
  float out;
};

struct IntAngleCase {
  float in;
  int out;
};
}  // namespace

TEST(DirNormalize, BringsAnglesIntoHalfOpenRange) {
  // The range excludes -180 and includes 180, so -180 comes back as 180. 1e9 is 280 past a whole
  // number of turns, and 280 - 360 gives -80.
  const AngleCase cases[] = {{180, 180}, {-180, 180}, {540, 180}, {-539, -179},
                             {190, -170}, {0, 0},     {-181, 179}, {1e9f, -80}};
  for (const AngleCase& c : cases) EXPECT_FLOAT_EQ(dirNormalize(c.in), c.out) << c.in;
}

TEST(ChangeRangeAngle, AddsOneTurnThenReducesBelow360) {
  // Below -360 one added turn is not enough and the value stays negative.
  const AngleCase cases[] = {{-360, 0},  {-10, 350},       {0, 0},          {720, 0},
                             {359.5f, 359.5f}, {-400, -40}, {-40000, -39640}, {36370, 10}};
  for (const AngleCase& c : cases) EXPECT_FLOAT_EQ(changeRangeAngle(c.in), c.out) << c.in;
}

TEST(NormalizeTo, WholeDegreeAfterOneTurnAtMost) {
  // -0.4 becomes 359.6, which rounds to 360 and is not reduced again.
  const IntAngleCase cases[] = {{-0.4f, 360}, {359.4f, 359}, {359.5f, 360}, {10.5f, 11},
                                {-10.5f, 350}, {720, 360},    {-370, -10}, {370, 10},
                                {360, 0}};
  // Only one turn is added or removed: 720 gives 360 and -370 gives -10. 360 itself becomes 0, yet
  // 359.5 rounds up to 360, so callers can meet both 0 and 360.
  for (const IntAngleCase& c : cases) EXPECT_EQ(normalizeTo(c.in), c.out) << c.in;
}

TEST(Normalize, UnitsFiveToNineGoUpToTheNextSector) {
  // The units digit is judged before rounding: 4.6 has units 4 and only rounds to 5, while 5 gets
  // 5 added and becomes 10. 357 goes to 362 and wraps to 2.
  const IntAngleCase cases[] = {{17, 22}, {14.9f, 15}, {357, 2}, {-3, 2}, {5, 10}, {4.6f, 5},
                                {0.49999f, 0}};
  for (const IntAngleCase& c : cases) EXPECT_EQ(normalize(c.in), c.out) << c.in;
  // Dividing the result by 10 gives the nearest ten-degree sector: 17 becomes 22 and so sector 2,
  // 14.9 becomes 15 and stays in sector 1.
  EXPECT_EQ(normalize(17) / 10, 2);
  EXPECT_EQ(normalize(14.9f) / 10, 1);
}

TEST(IsWithin, ArcFromMinToMaxCounterClockwise) {
  struct Case {
    float min, max, angle;
    bool within;
  };
  // An arc may pass zero, as 300 to 60 does, and both ends belong to it. Equal ends mean the full
  // circle, so 200 lies within 10 to 10. Angles count as whole degrees: 9.5 rounds to 10 and is
  // inside, 9.4 rounds to 9 and is not.
  const Case cases[] = {
      {300, 60, 30, true},   {300, 60, 100, false}, {10, 10, 200, true}, {10, 20, 20, true},
      {10, 20, 9.4f, false}, {10, 20, 9.5f, true},  {350, 10, 5, true},  {350, 10, 355, true},
      {350, 10, 11, false},  {-10, 10, 0, true},    {-10, 10, 180, false}};
  for (const Case& c : cases)
    EXPECT_EQ(isWithin(c.min, c.max, c.angle), c.within) << c.min << " " << c.max << " " << c.angle;
}

TEST(AngleUnits, ConversionsUseTheSevenDigitPi) {
  EXPECT_FLOAT_EQ(degreeToRadian(180), static_cast<float>(3.141593));
  EXPECT_FLOAT_EQ(radianToDegree(static_cast<float>(3.141593)), 180);
  EXPECT_EQ(sign(0), 1);
  EXPECT_EQ(sign(-0.0f), 1);
  EXPECT_EQ(sign(-1e-9f), -1);
}

TEST(Round1, NearestMultipleWithHalvesAwayFromZero) {
  struct Case {
    float x, q, out;
  };
  // The quotient is rounded and multiplied back: 7 / 5 = 1.4 gives 1 step, so 5, while 7.5 / 5 =
  // 1.5 gives 2 steps, so 10.
  const Case cases[] = {{2.5f, 1, 3}, {-2.5f, 1, -3}, {0.26f, 0.1f, 0.3f}, {2.4f, 1, 2},
                        {-0.24f, 0.1f, -0.2f}, {7, 5, 5}, {7.5f, 5, 10}};
  for (const Case& c : cases) EXPECT_FLOAT_EQ(round1(c.x, c.q), c.out) << c.x << " " << c.q;
}

TEST(AbcFormula, CountsSolutionsAndTouchesOnlyThoseFound) {
  // 99 is no root of the equations below, so a variable that still holds it was not written.
  double s1 = 99, s2 = 99;
  EXPECT_EQ(abcFormula(1, 2, 1, &s1, &s2), 1);
  EXPECT_DOUBLE_EQ(s1, -1);
  EXPECT_DOUBLE_EQ(s2, 99);

  s1 = s2 = 99;
  EXPECT_EQ(abcFormula(1, 0, 1, &s1, &s2), 0);
  EXPECT_DOUBLE_EQ(s1, 99);
  EXPECT_DOUBLE_EQ(s2, 99);

  // The discriminant is 9 - 8 = 1, so the roots are (3 + 1) / 2 and (3 - 1) / 2. The larger one
  // comes first.
  EXPECT_EQ(abcFormula(1, -3, 2, &s1, &s2), 2);
  EXPECT_DOUBLE_EQ(s1, 2);
  EXPECT_DOUBLE_EQ(s2, 1);

  // A discriminant inside the dead band counts as one touching solution.
  EXPECT_EQ(abcFormula(1, 2, 1.00001, &s1, &s2), 1);
  // 4 - 4.00004 is slightly negative, but it is taken as zero and the root is -2 / 2.
  EXPECT_DOUBLE_EQ(s1, -1);
}

TEST(GeometricSeries, SumFirstAndLengthAgree) {
  EXPECT_DOUBLE_EQ(getSumGeomSeries(1, 0.5, 3), 1.75);
  EXPECT_DOUBLE_EQ(getSumInfGeomSeries(1, 0.5), 2);
  EXPECT_DOUBLE_EQ(getFirstGeomSeries(1.75, 0.5, 3), 1);
  EXPECT_DOUBLE_EQ(getFirstInfGeomSeries(2, 0.5), 1);
  // The length solves the sum formula for the exponent: 1 - 1.75 * 0.5 = 0.125, which is 0.5 to
  // the power 3.
  EXPECT_NEAR(getLengthGeomSeries(1, 0.5, 1.75), 3, 1e-12);
  // A real number of terms, not rounded.
  EXPECT_NEAR(getLengthGeomSeries(2, 0.94, 10), std::log(1 - 0.06 * 5) / std::log(0.94), 1e-12);
  // The sum of the infinite series or more cannot be reached.
  EXPECT_EQ(getLengthGeomSeries(1, 0.5, 2), -1);
  // Here 1 - 2.5 * 0.5 is negative and has no logarithm; for a sum of 2 it is exactly 0. Both
  // report -1 instead of a length.
  EXPECT_EQ(getLengthGeomSeries(1, 0.5, 2.5), -1);
}

TEST(InverseQuantisation, IntervalOfTrueValues) {
  // rint rounds half to even: 2.5 steps is 2, not 3.
  EXPECT_DOUBLE_EQ(invQuantizeMin(1.25, 0.5), 0.75);
  // 2 steps plus and minus half a step, times 0.5, give 1.25 and 0.75.
  EXPECT_DOUBLE_EQ(invQuantizeMax(1.25, 0.5), 1.25);

  double lo = 0, hi = 0;
  // Two roundings are undone, first of the distance and then of its logarithm. 10 stands for 9.95
  // to 10.05; both logarithms round to 23 steps of 0.1, so the bounds are exp(2.25) and exp(2.35).
  EXPECT_EQ(getMinMaxDistQuantizeValue(10.0, lo, hi, 0.1, 0.1), 1);
  EXPECT_NEAR(lo, 9.4877, 1e-3);
  EXPECT_NEAR(hi, 10.4856, 1e-3);

  EXPECT_EQ(getMinMaxDirChange(1.0, lo, hi, 0.1), 1);
  EXPECT_NEAR(lo, 0.95, 1e-12);
  EXPECT_NEAR(hi, 1.05, 1e-12);

  // A negative change: the bounds come from the far and the near end of the
  // distance interval respectively.
  EXPECT_EQ(getMinMaxDistChange(-1.0, 10.0, lo, hi, 0.02, 0.1, 0.1), 1);
  // The ratio -1 / 10 is -5 steps of 0.02, so half a step either way gives -0.11 to -0.09. The
  // lowest product takes the far distance, the highest the near one.
  EXPECT_NEAR(lo, -0.11 * 10.4856, 1e-3);
  EXPECT_NEAR(hi, -0.09 * 9.4877, 1e-3);
}

TEST(InsertionSort, SortsAPrefixAscendingAndStably) {
  float a[] = {3, 1, 2};
  // Only the first two elements are sorted, so the 2 at the end must stay where it is. The return
  // value is 1 here and 0 for an empty array.
  EXPECT_EQ(insertionSort(a, 2), 1);
  EXPECT_FLOAT_EQ(a[0], 1);
  EXPECT_FLOAT_EQ(a[1], 3);
  EXPECT_FLOAT_EQ(a[2], 2);
  EXPECT_EQ(insertionSort(a, 3), 1);
  EXPECT_FLOAT_EQ(a[1], 2);
  EXPECT_FLOAT_EQ(a[2], 3);
  EXPECT_EQ(insertionSort(a, 0), 0);

  // 0 and -0 are equal keys, so they keep their order.
  float z[] = {0.0f, -0.0f, -1};
  insertionSort(z, 3);
  EXPECT_FLOAT_EQ(z[0], -1);
  // Comparing values cannot tell 0 from -0, so the sign bit shows which of the two came first.
  EXPECT_FALSE(std::signbit(z[1]));
  EXPECT_TRUE(std::signbit(z[2]));
}

TEST(InsertionSort, ColumnsMoveWholeByTheKeyRow) {
  // 16 rows: more rows than a row has columns.
  const int rows = 16;
  float table[rows][SORT_TABLE_COLUMNS] = {};
  const float keys[] = {5, 2, 5, 1, 0};
  for (int c = 0; c < 5; c++) {
    table[1][c] = keys[c];
    table[0][c] = static_cast<float>(c);       // where the column started
    table[rows - 1][c] = static_cast<float>(c);
  }
  // The key row is counted from one: 2 means table[1]. The first four keys 5, 2, 5, 1 sort to
  // columns 3, 1, 0, 2, with the two fives in their old order.
  EXPECT_EQ(insertionSort(table, rows, 4, 2), 1);
  const float order[] = {3, 1, 0, 2, 4};  // column 4 lies beyond the four sorted, 0 or not
  for (int c = 0; c < 5; c++) {
    EXPECT_FLOAT_EQ(table[0][c], order[c]) << c;
    EXPECT_FLOAT_EQ(table[rows - 1][c], order[c]) << c;
    EXPECT_FLOAT_EQ(table[1][c], keys[static_cast<int>(order[c])]) << c;
  }
  // A row past the counted ones is not part of the table and stays.
  float part[3][SORT_TABLE_COLUMNS] = {{2, 1}, {0, 1}, {7, 8}};
  insertionSort(part, 2, 2, 1);
  EXPECT_FLOAT_EQ(part[0][0], 1);
  EXPECT_FLOAT_EQ(part[1][0], 1);
  EXPECT_FLOAT_EQ(part[2][0], 7);
  EXPECT_FLOAT_EQ(part[2][1], 8);
}

TEST(Search, FirstIndexStrictlyInsideTheBounds) {
  float a[] = {2, 5, 3, 4};
  // A value equal to a bound does not count: the 2 at index 0 is passed over and the 5 at index 1
  // is found.
  EXPECT_EQ(search(a, 4, 2, 6), 1);
  EXPECT_EQ(search(a, 4, 2.5f, 4), 2);
  EXPECT_EQ(search(a, 4, 5, 9), -1);
  EXPECT_EQ(search(a, 1, 1, 9), 0);
  EXPECT_EQ(search(a, 0, 1, 9), -1);
}

TEST(NumberReaders, GetIntReadsASignedNumberAndSkipsItsTerminator) {
  char text[] = "-12 7)";
  int v = 0;
  char* p = getInt(text, v);
  // One character after the number is skipped, so the pointer is already on the 7 and the next
  // call can start there.
  EXPECT_EQ(v, -12);
  EXPECT_EQ(*p, '7');
  p = getInt(p, v);
  EXPECT_EQ(v, 7);
  EXPECT_EQ(*p, '\0');
  // The end of the text is not skipped, and a huge number does not wrap.
  char tail[] = "4294967297";
  p = getInt(tail, v);
  EXPECT_EQ(*p, '\0');
  // 4294967297 is 2^32 + 1 and would wrap to 1 in 32 bits; the result stops at the largest int
  // instead.
  EXPECT_EQ(v, std::numeric_limits<int>::max());
}

TEST(NumberReaders, GotoFirstNonSpace) {
  char text[] = " \t\n x";
  char* p = text;
  EXPECT_EQ(gotoFirstNonSpace(&p), 'x');
  EXPECT_EQ(p, text + 4);
  char blank[] = "   ";
  p = blank;
  EXPECT_EQ(gotoFirstNonSpace(&p), 0);
}

TEST(NumberReaders, ParseFirstIntSkipsToTheFirstNumber) {
  struct Case {
    const char* text;
    int value;
    int end;  // where the pointer stops
  };
  // The pointer stops right behind the last digit and does not skip the next character, unlike
  // getInt. Without a number the result is 0 and the text is used up.
  const Case cases[] = {{"abc-12x", -12, 6}, {"(a 42)", 42, 5}, {"none", 0, 4}, {"7", 7, 1}};
  for (const Case& c : cases) {
    char buf[32];
    std::snprintf(buf, sizeof(buf), "%s", c.text);
    char* p = buf;
    EXPECT_EQ(parseFirstInt(&p), c.value) << c.text;
    EXPECT_EQ(p - buf, c.end) << c.text;
  }
}

TEST(NumberReaders, ParseFirstDouble) {
  struct Case {
    const char* text;
    double value;
    char stop;  // the character the pointer stops at
  };
  // An exponent is read only with a sign and a digit: "2e5" and "1e+" stop at the e and keep the
  // value before it. A second decimal point also ends the number.
  const Case cases[] = {
      {"a -1.5e+2,", -150, ','},   {" .5)", 0.5, ')'},        {"abc NaNx", MIN_INFINITY, 'x'},
      {"(x 5e-05)", 5e-05, ')'},   {"2e5 ", 2, 'e'},          {"0.25e", 0.25, 'e'},
      {"12.5.7", 12.5, '.'},       {"(NaN", 0, '\0'},         {"1e+)", 1, 'e'},
      {"(kick 3.00001)", 3.00001, ')'}};
  for (const Case& c : cases) {
    char buf[32];
    std::snprintf(buf, sizeof(buf), "%s", c.text);
    char* p = buf;
    EXPECT_NEAR(parseFirstDouble(&p), c.value, 1e-12) << c.text;
    EXPECT_EQ(*p, c.stop) << c.text;
  }
  // The sign is applied to a non-zero value only.
  char zero[] = "-0.0 ";
  char* p = zero;
  EXPECT_FALSE(std::signbit(parseFirstDouble(&p)));
}

TEST(MinMax, SecondArgumentWinsTiesAndNotANumber) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // Equal zeros differ only in their sign bit, so it reveals which argument was returned. A
  // comparison with NaN is false, which likewise selects the second argument.
  EXPECT_TRUE(std::signbit(min(0.0, -0.0)));
  EXPECT_FALSE(std::signbit(min(-0.0, 0.0)));
  EXPECT_TRUE(std::signbit(max(0.0, -0.0)));
  EXPECT_FALSE(std::signbit(max(-0.0, 0.0)));
  EXPECT_EQ(min(nan, 1.0), 1.0);
  EXPECT_TRUE(std::isnan(min(1.0, nan)));
  EXPECT_EQ(max(nan, 1.0), 1.0);
  EXPECT_EQ(min(2, 3), 2);
  EXPECT_EQ(max(2.0f, 3.0f), 3.0f);

  double v = 0;
  EXPECT_EQ(opposit(v), 1);
  // Negating 0.0 yields -0.0, whereas subtracting it from zero would give a positive zero.
  EXPECT_TRUE(std::signbit(v));
}

// Every angle helper ends for any input: huge values are brought to their
// angle class, infinities and NaN come back unchanged (or as 0 where the
// result is a whole degree).
TEST(AngleHelpers, EndForHugeInfiniteAndNanInput) {
  const float inf = std::numeric_limits<float>::infinity();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // At 1e30 neighbouring floats lie much further apart than 360, so a loop that takes off one turn
  // at a time would never change the value. 3e9 does not fit a 32-bit int.
  for (float v : {1e30f, -1e30f, 3e9f, -3e9f, 1e7f, 36001.0f, -36001.0f}) {
    float d = dirNormalize(v);
    EXPECT_TRUE(d > -180 && d <= 180) << v;
    // The rule adds 360 once: only values from -360 up land in [0, 360),
    // lower ones stay negative, but the call still ends.
    float c = changeRangeAngle(v);
    if (v >= -360) {
      EXPECT_TRUE(c >= 0 && c < 360) << v;
    } else {
      EXPECT_TRUE(std::isfinite(c) && c < 0) << v;
    }
    EXPECT_GE(normalizeTo(v), 0) << v;
    EXPECT_LE(normalizeTo(v), 360) << v;
    EXPECT_GE(normalize(v), 0) << v;
    EXPECT_LE(normalize(v), 365) << v;
    // The answer does not matter here; the call only has to return.
    isWithin(v, -v, v);
    AbsCoordinates p = RelCoordinates(1, v).relToAbs(AbsCoordinates(0, 0), v);
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y)) << v;
  }
  // 1e6 degrees is 280 degrees on from whole turns.
  EXPECT_FLOAT_EQ(dirNormalize(1e6f), -80);
  EXPECT_FLOAT_EQ(changeRangeAngle(1e6f), 280);
  EXPECT_EQ(normalizeTo(1e6f), 280);
  // 1000007 is 287 past whole turns, and its units digit 7 adds 5.
  EXPECT_EQ(normalize(1e6f + 7), 292);
  EXPECT_TRUE(isWithin(270, 290, 1e6f));
  // Moderate values keep their documented one-step behaviour.
  EXPECT_FLOAT_EQ(changeRangeAngle(-400), -40);
  EXPECT_EQ(normalizeTo(800), 440);

  EXPECT_EQ(dirNormalize(inf), inf);
  EXPECT_EQ(dirNormalize(-inf), -inf);
  EXPECT_TRUE(std::isnan(dirNormalize(nan)));
  EXPECT_EQ(changeRangeAngle(inf), inf);
  EXPECT_TRUE(std::isnan(changeRangeAngle(nan)));
  for (float v : {inf, -inf, nan}) {
    // Converting an infinity or NaN to int is undefined in C++, so whole-degree results need a
    // fixed value, 0.
    EXPECT_EQ(normalizeTo(v), 0);
    EXPECT_EQ(normalize(v), 0);
    isWithin(v, 10, 20);
    isWithin(10, 20, v);
    AbsCoordinates p = RelCoordinates(2, v).relToAbs(AbsCoordinates(1, 1), 0);
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
  }
}

namespace {
// Comparing bytes lets a NaN match itself and keeps 0 apart from -0; == would do the opposite in
// both cases.
bool sameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// Arguments that come back, that differ only in the sign of zero, that are
// not numbers, and enough of them to share the memory's places.
std::vector<double> rememberedArguments() {
  std::vector<double> v = {0.0, -0.0, 1.0, -1.0, 0.5, std::numeric_limits<double>::quiet_NaN(),
                           std::numeric_limits<double>::infinity(), 1e-300, 3.0};
  // The factor runs through -1, 0 and 1, and the exponent from -4 to 4, which mixes signs, zeros
  // and magnitudes.
  for (int i = 0; i < 700; i++) v.push_back(std::ldexp(1.0 + i * 0.013, i % 9 - 4) * (i % 3 - 1));
  return v;
}
}  // namespace

TEST(RememberedMaths, GivesTheLibraryResultBitForBit) {
  const std::vector<double> args = rememberedArguments();
  // Later passes ask again for arguments already computed, so remembered results are compared as
  // well as fresh ones.
  for (int pass = 0; pass < 3; pass++) {
    for (size_t i = 0; i < args.size(); i++) {
      const double a = args[i];
      // Adding the pass number pairs the same first argument with a different second one in each
      // pass.
      const double b = args[(i * 7 + pass) % args.size()];
      double s = 0;
      double c = 0;
      sinCos(a, s, c);
      EXPECT_TRUE(sameBits(s, std::sin(a)) && sameBits(c, std::cos(a))) << a;
      EXPECT_TRUE(sameBits(arcTan2(a, b), std::atan2(a, b))) << a << " " << b;
      // The base is made non-negative because a negative one with a fractional exponent gives only
      // NaN.
      EXPECT_TRUE(sameBits(power(std::fabs(a), b), std::pow(std::fabs(a), b))) << a << " " << b;
    }
  }
}

TEST(RememberedMaths, TheSignOfZeroIsPartOfTheArgument) {
  double s = 1;
  double c = 0;
  sinCos(0.0, s, c);
  // The order matters: 0.0 is asked first, so a memory that compared arguments with == would
  // return its positive sine for -0.0.
  sinCos(-0.0, s, c);
  EXPECT_TRUE(std::signbit(s));
  EXPECT_EQ(arcTan2(0.0, -1.0), static_cast<double>(std::atan2(0.0, -1.0)));
  EXPECT_TRUE(std::signbit(arcTan2(-0.0, -1.0)));
  EXPECT_TRUE(std::signbit(arcTan2(0.0, -0.0)) == false && arcTan2(0.0, -0.0) > 3.14);
  EXPECT_EQ(arcTan2(0.0, 0.0), 0.0);
  EXPECT_EQ(power(-0.0, -1.0), -std::numeric_limits<double>::infinity());
}

TEST(IsSpace, TheCLocalesWhiteSpace) {
  // std::isspace gets the int, since a negative char value other than EOF is undefined there,
  // while isSpace must cope with the char itself.
  for (int c = 0; c < 256; c++)
    EXPECT_EQ(isSpace(static_cast<char>(c)), std::isspace(c) != 0) << c;
}

TEST(CopyBounded, AtMostSizeLessOneCharactersAndANul) {
  struct CopyCase {
    const char* source;
    int size;
    const char* copied;
  };
  const CopyCase cases[] = {{"abc", 4, "abc"}, {"abcd", 4, "abc"}, {"abc", 1, ""},
                            {"", 5, ""},       {nullptr, 5, ""},   {"ab", 10, "ab"}};
  for (const CopyCase& c : cases) {
    char out[12];
    // The filler makes a write past the given size visible. The buffer must stay longer than the
    // largest size in the table, 10, because out[c.size] is read.
    std::memset(out, 'x', sizeof(out));
    copyBounded(out, c.size, c.source);
    EXPECT_STREQ(out, c.copied) << c.size;
    EXPECT_EQ(out[c.size], 'x') << "wrote past its room: " << c.size;
  }
  char untouched[2] = {'x', 'x'};
  // With no room at all, not even the terminating NUL may be written.
  copyBounded(untouched, 0, "abc");
  EXPECT_EQ(untouched[0], 'x');
}
