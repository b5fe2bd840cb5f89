#include "Geometry.h"

#include <cmath>

#include "Includes.h"
#include "Utility.h"

// ---------------------------------------------------------------------------
// AbsCoordinates

double AbsCoordinates::getMagnitude() const { return std::sqrt(x * x + y * y); }

double AbsCoordinates::getMagnitude2() const { return x * x + y * y; }

float AbsCoordinates::dist(AbsCoordinates p) const {
  return static_cast<float>((*this - p).getMagnitude());
}

float AbsCoordinates::dist2(const AbsCoordinates& p) const {
  return static_cast<float>((*this - p).getMagnitude2());
}

float AbsCoordinates::angle() const { return radianToDegree(static_cast<float>(std::atan2(y, x))); }

AbsCoordinates AbsCoordinates::rotate(float deg) const {
  double a = degreeToRadian(deg);
  return AbsCoordinates(static_cast<float>(x * std::cos(a) - y * std::sin(a)),
                        static_cast<float>(x * std::sin(a) + y * std::cos(a)));
}

AbsCoordinates AbsCoordinates::normalize() const {
  if (x * x + y * y == 0) return AbsCoordinates(0.0f, 0.0f);
  float m = static_cast<float>(getMagnitude());
  return AbsCoordinates(static_cast<float>(x / m), static_cast<float>(y / m));
}

RelCoordinates AbsCoordinates::cartesianToPolar() const {
  return RelCoordinates(static_cast<float>(getMagnitude()),
                        radianToDegree(static_cast<float>(std::atan2(y, x))));
}

RelCoordinates AbsCoordinates::absToRel(AbsCoordinates me, float headDir) const {
  float dx = static_cast<float>(x - me.x);
  float dy = static_cast<float>(y - me.y);
  double t;
  if (dx != 0)
    t = std::atan(static_cast<double>(dy / dx));
  else if (dy == 0)
    t = 0;
  else
    t = sign(dy) * PI / 2;
  if (dx < 0) t += PI;
  float dir = dirNormalize(radianToDegree(static_cast<float>(t)) - headDir);
  float d = static_cast<float>(std::sqrt(static_cast<double>(dx) * dx + static_cast<double>(dy) * dy));
  return RelCoordinates(d, dir);
}

bool AbsCoordinates::isBetween(AbsCoordinates a, AbsCoordinates b) const {
  float ab = a.dist(b);
  return dist(a) < ab && dist(b) < ab;
}

AbsCoordinates AbsCoordinates::getAbsCoordinatesOnLineFraction(AbsCoordinates& p, double f) const {
  return *this * static_cast<float>(1 - f) + p * static_cast<float>(f);
}

AbsCoordinates AbsCoordinates::operator+(const AbsCoordinates& o) const {
  return AbsCoordinates(static_cast<float>(x + o.x), static_cast<float>(y + o.y));
}

AbsCoordinates AbsCoordinates::operator-(const AbsCoordinates& o) const {
  return AbsCoordinates(static_cast<float>(x - o.x), static_cast<float>(y - o.y));
}

AbsCoordinates AbsCoordinates::operator*(const float& f) const {
  return AbsCoordinates(static_cast<float>(x * f), static_cast<float>(y * f));
}

AbsCoordinates AbsCoordinates::operator/(const float& f) const {
  return AbsCoordinates(static_cast<float>(x / f), static_cast<float>(y / f));
}

AbsCoordinates AbsCoordinates::operator+=(const AbsCoordinates& o) {
  x += o.x;
  y += o.y;
  return *this;
}

AbsCoordinates AbsCoordinates::operator-=(const AbsCoordinates& o) {
  x -= o.x;
  y -= o.y;
  return *this;
}

AbsCoordinates AbsCoordinates::operator*=(const float& f) {
  x *= f;
  y *= f;
  return *this;
}

AbsCoordinates AbsCoordinates::operator/=(const float& f) {
  x /= f;
  y /= f;
  return *this;
}

// ---------------------------------------------------------------------------
// RelCoordinates

// The trigonometry runs in double and each product is rounded once, on the
// way into the result.
AbsCoordinates RelCoordinates::polarToCartesian() const {
  double r = degreeToRadian(dir);
  return AbsCoordinates(static_cast<float>(dist * std::cos(r)),
                        static_cast<float>(dist * std::sin(r)));
}

AbsCoordinates RelCoordinates::relToAbs(AbsCoordinates me, float headDir) const {
  // The summed direction is cut toward zero to a whole degree before it is
  // normalised; the server's directions are whole degrees too.
  float sum = dir + headDir;
  float whole = std::isfinite(sum) ? std::trunc(sum) : 0.0f;
  if (whole > 32767.0f || whole < -32768.0f) whole = std::fmod(whole, 360.0f);
  float d = dirNormalize(static_cast<float>(static_cast<short>(whole)));
  double r = degreeToRadian(d);
  float ox = static_cast<float>(std::cos(r) * dist);
  float oy = static_cast<float>(std::sin(r) * dist);
  return AbsCoordinates(static_cast<float>(me.x + ox), static_cast<float>(me.y + oy));
}

// ---------------------------------------------------------------------------
// Rectangle

Rectangle::Rectangle(float left, float right, float top, float bottom) {
  if (left >= right) swap(left, right);
  if (bottom >= top) swap(top, bottom);
  leftX = left;
  rightX = right;
  topY = top;
  bottomY = bottom;
}

int Rectangle::setRectanglePoints(AbsCoordinates p1, AbsCoordinates p2) {
  leftX = static_cast<float>(min(p1.x, p2.x));
  rightX = static_cast<float>(max(p1.x, p2.x));
  topY = static_cast<float>(max(p1.y, p2.y));
  bottomY = static_cast<float>(min(p1.y, p2.y));
  return 1;
}

// ---------------------------------------------------------------------------
// Line constructors

Line::Line(float a_, float b_, float c_) : a(a_), b(b_), c(c_) {}

Line::Line(Segment s) {
  double x1 = s.point1.x, y1 = s.point1.y, x2 = s.point2.x, y2 = s.point2.y;
  a = -(y2 - y1);
  b = x2 - x1;
  c = -y1 * b + (y2 - y1) * x1;
}

Line::Line(double m, AbsCoordinates p) {
  a = -m;
  b = 1;
  c = m * p.x - p.y;
  if (-m < 0) {
    a = -a;
    b = -b;
    c = -c;
  }
}
