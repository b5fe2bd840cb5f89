#include "Utility.h"

#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "Includes.h"

namespace {
// Beyond this magnitude the subtract-360 loops would take too long (or never
// end, once 360 is below the float's resolution) and whole degrees would not
// fit an int; fmod gives the same angle class.
const float LOOP_LIMIT = 36000.0f;

float reduceHuge(float a) { return std::fabs(a) > LOOP_LIMIT ? std::fmod(a, 360.0f) : a; }

// Half away from zero, kept inside int for values no angle reaches.
int roundToInt(float m) {
  if (m >= 2147483648.0f) return INT32_MAX;
  if (m < -2147483648.0f) return INT32_MIN;
  return static_cast<int>(std::lround(m));
}

std::uint64_t bitsOf(double v) {
  std::uint64_t bits;
  std::memcpy(&bits, &v, sizeof bits);
  return bits;
}

// Results of a two-argument function kept by the arguments' exact bits, so
// 0 and -0 (whose sines differ) never share an entry. A remembered result is
// the one the function gave, so what the memo holds never changes an answer
// and nobody needs to clear it.
class ArgumentMemo {
 public:
  struct Entry {
    std::uint64_t x = 0;
    std::uint64_t y = 0;
    double first = 0;
    double second = 0;
    bool used = false;
  };

  // The entry for (x, y); whether it already holds their results is in hit.
  // On a miss the caller fills first and second.
  Entry& find(double x, double y, bool& hit) {
    const std::uint64_t bx = bitsOf(x);
    const std::uint64_t by = bitsOf(y);
    const std::uint64_t mixed = (bx ^ (by * 0xC2B2AE3D27D4EB4FULL)) * 0x9E3779B97F4A7C15ULL;
    Entry& e = entries_[mixed >> (64 - SLOT_BITS)];
    hit = e.used && e.x == bx && e.y == by;
    if (!hit) {
      e.x = bx;
      e.y = by;
      e.used = true;
    }
    return e;
  }

 private:
  static const int SLOT_BITS = 7;
  Entry entries_[1 << SLOT_BITS];
};

ArgumentMemo sinCosMemo;
ArgumentMemo arcTanMemo;
ArgumentMemo powerMemo;
}  // namespace

void sinCos(double radians, double& sine, double& cosine) {
  bool hit = false;
  ArgumentMemo::Entry& e = sinCosMemo.find(radians, 0.0, hit);
  if (!hit) {
    e.first = std::sin(radians);
    e.second = std::cos(radians);
  }
  sine = e.first;
  cosine = e.second;
}

double arcTan2(double y, double x) {
  bool hit = false;
  ArgumentMemo::Entry& e = arcTanMemo.find(y, x, hit);
  if (!hit) e.first = std::atan2(y, x);
  return e.first;
}

double power(double base, double exponent) {
  bool hit = false;
  ArgumentMemo::Entry& e = powerMemo.find(base, exponent, hit);
  if (!hit) e.first = std::pow(base, exponent);
  return e.first;
}

bool isPossibleSeenDist(float d) { return d >= 0 && d <= MAX_SEEN_DIST; }

bool isPossibleSpeed(float v) { return v >= 0 && v <= MAX_SEEN_SPEED; }

float dirNormalize(float dir) {
  if (!std::isfinite(dir)) return dir;
  dir = reduceHuge(dir);
  while (dir > 180.0f) dir -= 360.0f;
  while (dir <= -180.0f) dir += 360.0f;
  return dir;
}

float changeRangeAngle(float a) {
  if (!std::isfinite(a)) return a;
  // Only the subtracting loop can run long; a value below -360 stays negative.
  if (a > LOOP_LIMIT) a = std::fmod(a, 360.0f);
  a += 360.0f;
  while (a >= 360.0f) a -= 360.0f;
  return a;
}

int normalizeTo(float m) {
  if (!std::isfinite(m)) return 0;
  m = reduceHuge(m);
  if (m < 0) m += 360.0f;
  if (m >= 360.0f) m -= 360.0f;
  return roundToInt(m);
}

int normalize(float m) {
  if (!std::isfinite(m)) return 0;
  m = reduceHuge(m);
  if (m < 0) m += 360.0f;
  // The units digit of the whole part; fmod keeps the sign a % would give.
  if (std::fmod(std::trunc(m), 10.0f) > 4) m += 5.0f;
  if (m >= 360.0f) m -= 360.0f;
  return roundToInt(m);
}

bool isWithin(float min, float max, float angle) {
  // Wide enough that adding a turn never overflows.
  long long lo = normalizeTo(min);
  long long hi = normalizeTo(max);
  long long a = normalizeTo(angle);
  if (lo >= hi) {
    if (a < hi) a += 360;
    hi += 360;
  }
  return lo <= a && a <= hi;
}

float degreeToRadian(float d) { return static_cast<float>(d * PI / 180.0); }

float radianToDegree(float r) { return static_cast<float>(r * 180.0 / PI); }

int sign(float x) { return x < 0 ? -1 : 1; }

float round1(float x, float q) { return q * std::trunc(x / q + 0.5f * sign(x)); }

int abcFormula(double a, double b, double c, double* s1, double* s2) {
  double d = b * b - 4 * a * c;
  if (std::fabs(d) < 0.0001) {
    *s1 = -b / (2 * a);
    return 1;
  }
  if (d < 0) return 0;
  d = std::sqrt(d);
  *s1 = (-b + d) / (2 * a);
  *s2 = (-b - d) / (2 * a);
  return 2;
}

double getSumGeomSeries(double first, double ratio, double length) {
  return first * (1 - power(ratio, length)) / (1 - ratio);
}

double getSumInfGeomSeries(double first, double ratio) { return first / (1 - ratio); }

double getFirstGeomSeries(double sum, double ratio, double length) {
  return sum * (1 - ratio) / (1 - power(ratio, length));
}

double getFirstInfGeomSeries(double sum, double ratio) { return sum * (1 - ratio); }

double getLengthGeomSeries(double first, double ratio, double sum) {
  double t = (ratio - 1) * sum / first + 1;
  if (t <= 0) return -1;
  return std::log(t) / std::log(ratio);
}

double invQuantizeMin(double v, double q) { return q * (std::rint(v / q) - 0.5); }

double invQuantizeMax(double v, double q) { return q * (std::rint(v / q) + 0.5); }

int getMinMaxDistQuantizeValue(double dist, double& minDist, double& maxDist, double quant1,
                               double quant2) {
  minDist = std::exp(invQuantizeMin(std::log(invQuantizeMin(dist - 1e-10, quant2)), quant1));
  maxDist = std::exp(invQuantizeMax(std::log(invQuantizeMax(dist + 1e-10, quant2)), quant1));
  return 1;
}

int getMinMaxDirChange(double dirChange, double& minDir, double& maxDir, double quant) {
  minDir = invQuantizeMin(dirChange, quant);
  maxDir = invQuantizeMax(dirChange, quant);
  return 1;
}

int getMinMaxDistChange(double distChange, double dist, double& minDistChange,
                        double& maxDistChange, double quantDistChange, double quant1,
                        double quant2) {
  double minDist, maxDist;
  getMinMaxDistQuantizeValue(dist, minDist, maxDist, quant1, quant2);
  double r = distChange / dist;
  double lo = invQuantizeMin(r, quantDistChange);
  double hi = invQuantizeMax(r, quantDistChange);
  minDistChange = min(lo * minDist, lo * maxDist);
  maxDistChange = max(hi * minDist, hi * maxDist);
  return 1;
}

int insertionSort(float* array, int counter) {
  if (counter < 1) return 0;
  for (int i = 1; i < counter; i++) {
    float key = array[i];
    int j = i - 1;
    while (j >= 0 && array[j] > key) {
      array[j + 1] = array[j];
      j--;
    }
    array[j + 1] = key;
  }
  return 1;
}

int insertionSort(float table[][SORT_TABLE_COLUMNS], int rowCounter, int columnCounter,
                  int whichRow) {
  const int key = whichRow - 1;
  if (columnCounter > SORT_TABLE_COLUMNS) columnCounter = SORT_TABLE_COLUMNS;
  if (key < 0 || key >= rowCounter) return 1;
  // Each new column sinks by swaps with its left neighbour while that one's key
  // is strictly larger: whole columns move, equal keys keep their order, and
  // no buffer limits the number of rows.
  for (int i = 1; i < columnCounter; i++)
    for (int j = i; j > 0 && table[key][j - 1] > table[key][j]; j--)
      for (int r = 0; r < rowCounter; r++) swap(table[r][j - 1], table[r][j]);
  return 1;
}

int search(float* array, int counter, float min, float max) {
  for (int i = 0; i < counter; i++)
    if (min < array[i] && array[i] < max) return i;
  return -1;
}

char* getInt(char* buffer, int& val) {
  bool negative = false;
  if (*buffer == '-') {
    negative = true;
    buffer++;
  }
  long long v = 0;
  while (std::isdigit(static_cast<unsigned char>(*buffer))) {
    if (v < INT32_MAX) v = v * 10 + (*buffer - '0');
    buffer++;
  }
  if (v > INT32_MAX) v = INT32_MAX;
  val = static_cast<int>(negative ? -v : v);
  // The terminator is skipped, but never the end of the text.
  return *buffer ? buffer + 1 : buffer;
}

int gotoFirstNonSpace(char** text) {
  while (**text && isSpace(**text)) (*text)++;
  return **text;
}

int parseFirstInt(char** text) {
  char* p = *text;
  while (*p && !std::isdigit(static_cast<unsigned char>(*p)) && *p != '-') p++;
  bool negative = false;
  if (*p == '-') {
    negative = true;
    p++;
  }
  long long v = 0;
  while (std::isdigit(static_cast<unsigned char>(*p))) {
    if (v < INT32_MAX) v = v * 10 + (*p - '0');
    p++;
  }
  if (v > INT32_MAX) v = INT32_MAX;
  *text = p;
  return static_cast<int>(negative ? -v : v);
}

double parseFirstDouble(char** text) {
  char* p = *text;
  while (*p && !std::isdigit(static_cast<unsigned char>(*p)) && *p != '-' && *p != '.') {
    if ((std::strncmp(p, "NaN", 3) == 0 || std::strncmp(p, "nan", 3) == 0) && std::strlen(p) >= 4) {
      *text = p + 3;
      return MIN_INFINITY;
    }
    p++;
  }
  double s = 1;
  if (*p == '-') {
    s = -1;
    p++;
  }
  double v = 0;
  while (std::isdigit(static_cast<unsigned char>(*p))) {
    v = v * 10 + (*p - '0');
    p++;
  }
  if (*p == '.') {
    p++;
    double scale = 0.1;
    while (std::isdigit(static_cast<unsigned char>(*p))) {
      v += (*p - '0') * scale;
      scale /= 10;
      p++;
    }
  }
  if (*p == 'e' && (p[1] == '+' || p[1] == '-') &&
      std::isdigit(static_cast<unsigned char>(p[2]))) {
    bool down = p[1] == '-';
    p += 2;
    int n = 0;
    while (std::isdigit(static_cast<unsigned char>(*p))) {
      if (n < 400) n = n * 10 + (*p - '0');
      p++;
    }
    v = down ? v / std::pow(10.0, n) : v * std::pow(10.0, n);
  }
  *text = p;
  return v != 0 ? s * v : v;
}

int opposit(double& v) {
  v = -v;
  return 1;
}

void copyBounded(char* target, int size, const char* source) {
  if (size <= 0) return;
  int n = 0;
  if (source)
    for (; n < size - 1 && source[n]; n++) target[n] = source[n];
  target[n] = '\0';
}

void copyPrintable(const char* text, char* out, int outSize) {
  if (outSize < 1) return;
  int n = 0;
  for (; text && text[n] && n < outSize - 1; n++)
    out[n] = std::isprint(static_cast<unsigned char>(text[n])) ? text[n] : '?';
  out[n] = '\0';
}
