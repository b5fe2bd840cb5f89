// Numeric helpers: angles, geometric series, inverse quantisation of what the
// server reports, small sorts and searches, and text-to-number readers.
#ifndef KESTADUN_UTILITY_H
#define KESTADUN_UTILITY_H

float dirNormalize(float dir);
float changeRangeAngle(float a);
int normalizeTo(float m);
int normalize(float m);
bool isWithin(float min, float max, float angle);
float degreeToRadian(float d);
float radianToDegree(float r);
int sign(float x);
float round1(float x, float q);
int abcFormula(double a, double b, double c, double* s1, double* s2);

// std::sin and std::cos, std::atan2 and std::pow, bit for bit, with the last
// arguments remembered: a decision asks for the same few angles and vectors
// hundreds of times, and a library call costs several look-ups.
void sinCos(double radians, double& sine, double& cosine);
double arcTan2(double y, double x);
double power(double base, double exponent);

double getSumGeomSeries(double first, double ratio, double length);
double getSumInfGeomSeries(double first, double ratio);
double getFirstGeomSeries(double sum, double ratio, double length);
double getFirstInfGeomSeries(double sum, double ratio);
double getLengthGeomSeries(double first, double ratio, double sum);

double invQuantizeMin(double v, double q);
double invQuantizeMax(double v, double q);
int getMinMaxDistQuantizeValue(double dist, double& minDist, double& maxDist, double quant1,
                               double quant2);
int getMinMaxDirChange(double dirChange, double& minDir, double& maxDir, double quant);
int getMinMaxDistChange(double distChange, double dist, double& minDistChange,
                        double& maxDistChange, double quantDistChange, double quant1,
                        double quant2);

const int SORT_TABLE_COLUMNS = 14;
int insertionSort(float* array, int counter);
int insertionSort(float table[][SORT_TABLE_COLUMNS], int rowCounter, int columnCounter,
                  int whichRow);
int search(float* array, int counter, float min, float max);

char* getInt(char* buffer, int& val);
int gotoFirstNonSpace(char** text);
int parseFirstInt(char** text);
double parseFirstDouble(char** text);

int opposit(double& v);

// What a sound server can report: a distance within the field's reach and a
// speed nothing on it exceeds. False for nan.
bool isPossibleSeenDist(float d);
bool isPossibleSpeed(float v);

// White space of the C locale, the only one the player runs in, without the
// C library's locale tables that std::isspace reads for every character.
inline bool isSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// Copies source into target: at most size - 1 characters and a NUL (a null
// source copies as empty). Written out here rather than through the C
// library, whose copy functions would each bring another page of its code
// into every cycle.
void copyBounded(char* target, int size, const char* source);

// Copies text into out (at most outSize - 1 characters and a NUL) with every
// character that is not printable shown as '?', so outside text stays one
// short line when it is reported.
void copyPrintable(const char* text, char* out, int outSize);

// The program's own min and max: on a tie, or when either is not a number,
// the second argument wins.
template <class T>
T min(T a, T b) {
  return a < b ? a : b;
}
template <class T>
T max(T a, T b) {
  return a > b ? a : b;
}
template <class T>
void swap(T& a, T& b) {
  T t = a;
  a = b;
  b = t;
}

#endif
