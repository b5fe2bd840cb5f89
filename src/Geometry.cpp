#include "Geometry.h"

#include <cmath>
#include <iostream>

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

float AbsCoordinates::angle() const { return radianToDegree(static_cast<float>(arcTan2(y, x))); }

AbsCoordinates AbsCoordinates::rotate(float deg) const {
  double sine = 0;
  double cosine = 0;
  sinCos(degreeToRadian(deg), sine, cosine);
  return AbsCoordinates(static_cast<float>(x * cosine - y * sine),
                        static_cast<float>(x * sine + y * cosine));
}

AbsCoordinates AbsCoordinates::normalize() const {
  if (x * x + y * y == 0) return AbsCoordinates(0.0f, 0.0f);
  float m = static_cast<float>(getMagnitude());
  return AbsCoordinates(static_cast<float>(x / m), static_cast<float>(y / m));
}

RelCoordinates AbsCoordinates::cartesianToPolar() const {
  return RelCoordinates(static_cast<float>(getMagnitude()),
                        radianToDegree(static_cast<float>(arcTan2(y, x))));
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
  double sine = 0;
  double cosine = 0;
  sinCos(degreeToRadian(dir), sine, cosine);
  return AbsCoordinates(static_cast<float>(dist * cosine), static_cast<float>(dist * sine));
}

AbsCoordinates RelCoordinates::relToAbs(AbsCoordinates me, float headDir) const {
  // The summed direction is cut toward zero to a whole degree before it is
  // normalised; the server's directions are whole degrees too.
  float sum = dir + headDir;
  float whole = std::isfinite(sum) ? std::trunc(sum) : 0.0f;
  if (whole > 32767.0f || whole < -32768.0f) whole = std::fmod(whole, 360.0f);
  float d = dirNormalize(static_cast<float>(static_cast<short>(whole)));
  double sine = 0;
  double cosine = 0;
  sinCos(degreeToRadian(d), sine, cosine);
  float ox = static_cast<float>(cosine * dist);
  float oy = static_cast<float>(sine * dist);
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

Line::Line(Ray r) : Line(Segment(r.origin, r.origin + r.direction)) {}

// ---------------------------------------------------------------------------
// Line queries

namespace {

AbsCoordinates noIntersection() { return AbsCoordinates(INFINIT, INFINIT); }

bool isNoIntersection(const AbsCoordinates& p) { return p == noIntersection(); }

// The length of a line's normal (a, b): what a*x + b*y + c is scaled by.
double normalLength(const Line& l) { return std::sqrt(l.a * l.a + l.b * l.b); }

// Where two lines meet; false for parallel, degenerate or numerically
// unusable pairs, with p the sentinel.
bool meet(const Line& l1, const Line& l2, AbsCoordinates& p) {
  p = noIntersection();
  if (l1.sameSlope(l2)) return false;
  const double det = l2.b * l1.a - l1.b * l2.a;
  if (std::fabs(det) <= PARALLEL_SINE * normalLength(l1) * normalLength(l2))
    return false;
  double f = 1 / det;
  double x = (l1.b * l2.c - l2.b * l1.c) * f;
  double y = (l2.a * l1.c - l1.a * l2.c) * f;
  if (!std::isfinite(x) || !std::isfinite(y)) return false;
  p.x = x;  // kept in double precision
  p.y = y;
  return true;
}

}  // namespace

float Line::dist(AbsCoordinates p) const {
  if (isDegenerate()) return INFINIT;
  return static_cast<float>(std::fabs(a * p.x + b * p.y + c) / std::sqrt(a * a + b * b));
}

float Line::dist2(AbsCoordinates p) const {
  if (isDegenerate()) return INFINIT;
  double v = a * p.x + b * p.y + c;
  return static_cast<float>(v * v / (a * a + b * b));
}

float Line::angle() const { return static_cast<float>(arcTan2(-a, b)); }

float Line::getY(float x) const {
  if (b == 0) return 0;
  return static_cast<float>((-a * x - c) / b);
}

float Line::getX(float y) const {
  if (a == 0) return 0;
  return static_cast<float>((-b * y - c) / a);
}

PointSituation Line::findPointPos(AbsCoordinates p) const {
  double v = a * p.x + b * p.y + c;
  if (v > EPSILON) return RIGHT;
  if (v < -EPSILON) return LEFT;
  return ON_LINE;
}

bool Line::isPointOnLine(AbsCoordinates p) const { return findPointPos(p) == ON_LINE; }

bool Line::onLine(AbsCoordinates p, float allowance) const {
  return dist2(p) < allowance * allowance;
}

bool Line::sameSlope(Line l) const {
  return (b == 0 && l.b == 0) || a * l.b == b * l.a;
}

AbsCoordinates Line::intersectPoint(Line l) const {
  AbsCoordinates p = noIntersection();
  meet(*this, l, p);
  return p;
}

Line Line::perpendicular(AbsCoordinates p) const {
  return Line(static_cast<float>(b), static_cast<float>(-a),
              static_cast<float>(a * p.y - b * p.x));
}

AbsCoordinates Line::projectPoint(AbsCoordinates p) const {
  return intersectPoint(perpendicular(p));
}

bool Line::endsNear(const Segment& s) const {
  return onLine(s.point1, 1.0f) && onLine(s.point2, 1.0f);
}

bool Line::projectionWithin(AbsCoordinates q, const Segment& s) const {
  float len2 = s.point1.dist2(s.point2);
  return q.dist2(s.point1) <= len2 && len2 >= q.dist2(s.point2);
}

bool Line::isBetween(AbsCoordinates p, Segment s) const {
  if (!endsNear(s)) std::cout << "passed in points that weren't on line";
  return projectionWithin(projectPoint(p), s);
}

AbsCoordinates Line::getClosestPtIsBetween(AbsCoordinates p, Segment s) const {
  if (!endsNear(s)) std::cout << "InBetween: passed in points that weren't on line";
  AbsCoordinates q = projectPoint(p);
  if (projectionWithin(q, s)) return q;
  return p.dist2(s.point1) < p.dist2(s.point2) ? s.point1 : s.point2;
}

bool Line::isPtCloserToPtOnLine(AbsCoordinates p1, AbsCoordinates p2, AbsCoordinates t) const {
  return projectPoint(p2).dist2(t) > projectPoint(p1).dist2(t);
}

bool Line::rayIntersection(Ray r, AbsCoordinates& point) const {
  AbsCoordinates p = noIntersection();
  if (!meet(*this, Line(r), p)) return false;
  point = p;
  return r.inRightDir(point, 0);
}

int Line::getCircleIntersectionPoints(Circle circle, AbsCoordinates* s1,
                                      AbsCoordinates* s2) const {
  if (isDegenerate()) return 0;
  double cx = circle.center.x, cy = circle.center.y, r = circle.radius;
  double u1 = 0, u2 = 0;
  int n;
  // The near-vertical form needs a to dominate: a tiny b on a line that is
  // itself tiny (a short segment) is not vertical.
  if (std::fabs(b) < 0.0001 && std::fabs(b) < std::fabs(a)) {
    double x = -c / a;
    n = abcFormula(1, -2 * cy, cy * cy + (x - cx) * (x - cx) - r * r, &u1, &u2);
    *s1 = AbsCoordinates(static_cast<float>(x), static_cast<float>(u1));
    if (n == 2) *s2 = AbsCoordinates(static_cast<float>(x), static_cast<float>(u2));
    return n;
  }
  double m = -a / b, k = -c / b;
  n = abcFormula(m * m + 1, 2 * (m * k - cx - cy * m), cx * cx + k * k - 2 * k * cy + cy * cy - r * r,
                 &u1, &u2);
  *s1 = AbsCoordinates(static_cast<float>(u1), static_cast<float>(k + m * u1));
  if (n == 2) *s2 = AbsCoordinates(static_cast<float>(u2), static_cast<float>(k + m * u2));
  return n;
}

// ---------------------------------------------------------------------------
// Ray

Ray::Ray() : origin(0.0f, 0.0f), direction(1.0f, 0.0f), angle(0) {}

Ray::Ray(AbsCoordinates origin_, float angle_) : origin(0.0f, 0.0f), direction(0.0f, 0.0f), angle(0) {
  setValues(origin_, angle_);
}

Ray::Ray(AbsCoordinates origin_, AbsCoordinates direction_)
    : origin(0.0f, 0.0f), direction(0.0f, 0.0f), angle(0) {
  setValues(origin_, direction_);
}

int Ray::setValues(AbsCoordinates origin_, float angle_) {
  origin = origin_;
  direction = RelCoordinates(1, angle_).polarToCartesian();
  angle = angle_;
  return 1;
}

int Ray::setValues(AbsCoordinates origin_, AbsCoordinates direction_) {
  origin = origin_;
  direction = direction_;
  angle = direction_.angle();
  return 1;
}

float Ray::offAngle(AbsCoordinates p) const { return dirNormalize((p - origin).angle() - angle); }

bool Ray::onRay(AbsCoordinates p, DistanceNoise noise) const {
  double off = (p - origin).getMagnitude() * std::fabs(std::sin(degreeToRadian(offAngle(p))));
  return off < noise.metres;
}

bool Ray::onRay(AbsCoordinates p, DegreeNoise noise) const {
  return std::fabs(offAngle(p)) < noise.degrees;
}

float Ray::allowedDirDiff(float distance) const {
  return static_cast<float>(15 - 5 * std::exp(-0.2 * distance));
}

float Ray::allowedDirDiff(AbsCoordinates p) const { return allowedDirDiff(distanceFromOrigin(p)); }

bool Ray::inRightDir(AbsCoordinates p, float degreeNoise) const {
  if (degreeNoise == 0) degreeNoise = allowedDirDiff(p);
  return std::fabs(offAngle(p)) <= degreeNoise;
}

bool Ray::inOppositeDir(const AbsCoordinates& p, float degreeNoise) const {
  if (degreeNoise == 0) degreeNoise = allowedDirDiff(p);
  return std::fabs(dirNormalize((p - origin).angle() - angle + 180)) < degreeNoise;
}

RelCoordinates Ray::getRelPointCoordinate(AbsCoordinates p) const {
  return p.absToRel(origin, angle);
}

float Ray::strechDir(const AbsCoordinates& p) const {
  return dirNormalize(std::fabs((p - origin).angle() - angle));
}

float Ray::distanceFromOrigin(AbsCoordinates p) const {
  return static_cast<float>((p - origin).getMagnitude());
}

bool Ray::intersection(Line l, AbsCoordinates& point) const { return l.rayIntersection(*this, point); }

bool Ray::intersection(Ray r, AbsCoordinates& point) const {
  AbsCoordinates p = noIntersection();
  if (!meet(Line(*this), Line(r), p)) return false;
  point = p;
  return inRightDir(point, 0) && r.inRightDir(point, 0);
}

int Ray::circleIntersect(Circle c, AbsCoordinates& p1, AbsCoordinates& p2) const {
  int n = Line(*this).getCircleIntersectionPoints(c, &p1, &p2);
  const DistanceNoise near(0.02);
  if (n == 2 && onRay(p1, near) && onRay(p2, near)) return 2;
  if (n > 0 && onRay(p1, near)) return 1;
  if (n > 0 && onRay(p2, near)) {
    p1 = p2;
    return 1;
  }
  return 0;
}

int Ray::angleBetweenRayAndpoint(AbsCoordinates p) const {
  // Rounded, not cut: with the program's PI a diagonal comes out a hair
  // below 45.
  int d = static_cast<int>(std::lround(offAngle(p)));
  return d <= -180 ? d + 360 : d;
}

AbsCoordinates Ray::getClosestPoint(AbsCoordinates p) const {
  if (direction.x == 0 && direction.y == 0) return origin;
  AbsCoordinates q = Line(*this).projectPoint(p);
  double ahead = (q.x - origin.x) * direction.x + (q.y - origin.y) * direction.y;
  return ahead >= 0 ? q : origin;
}

float Ray::getClosestPointParam(AbsCoordinates p) const {
  return static_cast<float>(distanceFromOrigin(p) * std::cos(degreeToRadian(offAngle(p))));
}

// ---------------------------------------------------------------------------
// Segment

AbsCoordinates Segment::center() const { return (point1 + point2) / 2; }

float Segment::angle() const {
  return static_cast<float>(arcTan2(point2.y - point1.y, point2.x - point1.x));
}

namespace {

bool inRange(double v, double e1, double e2) { return min(e1, e2) <= v && v <= max(e1, e2); }

// Beyond the range by more than the rounding allowance.
bool outside(double v, double e1, double e2) {
  return v < min(e1, e2) - RANGE || v > max(e1, e2) + RANGE;
}

}  // namespace

bool Segment::isPointOnSegment(AbsCoordinates p, bool onLine) const {
  if (!onLine && !Line(*this).isPointOnLine(p)) return false;
  return inRange(p.x, point1.x, point2.x) && inRange(p.y, point1.y, point2.y);
}

bool Segment::isPointYOnSegment(AbsCoordinates p, bool onLine) const {
  if (!onLine && !Line(*this).isPointOnLine(p)) return false;
  return inRange(p.y, point1.y, point2.y);
}

float Segment::dist(AbsCoordinates p) const {
  Line l(*this);
  if (isPointOnSegment(l.projectPoint(p), true)) return l.dist(p);
  return min(point1.dist(p), point2.dist(p));
}

AbsCoordinates Segment::intersect(Segment s) const {
  AbsCoordinates p = Line(*this).intersectPoint(Line(s));
  if (outside(p.x, point1.x, point2.x) || outside(p.x, s.point1.x, s.point2.x))
    p = noIntersection();
  if (outside(p.y, point1.y, point2.y) || outside(p.y, s.point1.y, s.point2.y))
    p = noIntersection();
  if ((s.side == LEFT_SIDE && p == s.point1) || (side == LEFT_SIDE && p == point1))
    p = noIntersection();
  if ((s.side == RIGHT_SIDE && p == s.point2) || (side == RIGHT_SIDE && p == point2))
    p = noIntersection();
  return p;
}

// ---------------------------------------------------------------------------
// Circle

bool Circle::isInside(AbsCoordinates p) const { return center.dist(p) < radius; }

namespace {

// The two ends of the chord at distance offset from the centre, measured
// along one axis from the centre's coordinate mid on the other.
bool chordEnds(double radius, double offset, double mid, float& plus, float& minus) {
  double d = radius * radius - offset * offset;
  if (d < 0) return false;
  plus = static_cast<float>(mid + std::sqrt(d));
  minus = static_cast<float>(mid - std::sqrt(d));
  return true;
}

}  // namespace

bool Circle::getYForX(float x, float& y1, float& y2) const {
  return chordEnds(radius, x - center.x, center.y, y1, y2);
}

bool Circle::getXForY(float y, float& x1, float& x2) const {
  return chordEnds(radius, y - center.y, center.x, x1, x2);
}

double Circle::getArea() const { return PI * radius * radius; }

double Circle::getCircumference() const { return 2 * PI * radius; }

int Circle::getIntersectionPoints(Circle other, AbsCoordinates* p1, AbsCoordinates* p2) const {
  double dx = other.center.x - center.x, dy = other.center.y - center.y;
  double d = std::sqrt(dx * dx + dy * dy);
  if (d == 0 || d > radius + other.radius || d < std::fabs(radius - other.radius)) return 0;
  // Foot of the common chord on the line of centres, and the chord's half.
  double along = (radius * radius - other.radius * other.radius + d * d) / (2 * d);
  double h2 = radius * radius - along * along;
  double h = h2 > 0 ? std::sqrt(h2) : 0;
  double fx = center.x + along * dx / d, fy = center.y + along * dy / d;
  *p1 = AbsCoordinates(static_cast<float>(fx - h * dy / d), static_cast<float>(fy + h * dx / d));
  if (h < EPSILON) return 1;
  *p2 = AbsCoordinates(static_cast<float>(fx + h * dy / d), static_cast<float>(fy - h * dx / d));
  return 2;
}

namespace {

// Area cut off a circle of radius r by a chord at signed distance along from
// its centre (negative: the chord lies beyond the centre).
double circularSegment(double r, double along) {
  double t = max(-1.0, min(1.0, along / r));
  return r * r * std::acos(t) - along * std::sqrt(max(0.0, r * r - along * along));
}

}  // namespace

double Circle::getIntersectionArea(Circle other) const {
  double d = center.dist(other.center);
  double r1 = radius, r2 = other.radius;
  if (d >= r1 + r2) return 0;
  if (d <= std::fabs(r1 - r2)) return PI * sqr(min(r1, r2));
  double along1 = (d * d + r1 * r1 - r2 * r2) / (2 * d);
  return circularSegment(r1, along1) + circularSegment(r2, d - along1);
}

// ---------------------------------------------------------------------------
// Rectangle extras

AbsCoordinates Rectangle::getPoint(int n) const {
  switch ((n % 5 + 5) % 5) {
    case 0:
      return topLeftCorner();
    case 1:
      return topRightCorner();
    case 2:
      return bottomRightCorner();
    case 3:
      return bottomLeftCorner();
    default:
      return center();
  }
}

Line Rectangle::topEdge() const { return Line(0.0f, 1.0f, -topY); }

Line Rectangle::bottomEdge() const { return Line(0.0f, 1.0f, -bottomY); }

Line Rectangle::leftEdge() const { return Line(1.0f, 0.0f, -leftX); }

Line Rectangle::rightEdge() const { return Line(1.0f, 0.0f, -rightX); }

Line Rectangle::nearestHEdgeLine(AbsCoordinates p) const {
  return std::fabs(topY - p.y) < std::fabs(p.y - bottomY) ? topEdge() : bottomEdge();
}

Line Rectangle::nearestVEdgeLine(AbsCoordinates p) const {
  return std::fabs(p.x - leftX) < std::fabs(rightX - p.x) ? leftEdge() : rightEdge();
}

Line Rectangle::nearestEdgeLine(AbsCoordinates p) const {
  Line h = nearestHEdgeLine(p), v = nearestVEdgeLine(p);
  return h.dist(p) < v.dist(p) ? h : v;
}

bool Rectangle::rayIntersection(Ray ray, AbsCoordinates& point) const {
  const Line edges[4] = {topEdge(), bottomEdge(), leftEdge(), rightEdge()};
  for (const Line& edge : edges) {
    AbsCoordinates p = noIntersection();
    if (!ray.intersection(edge, p)) continue;
    // The crossing is computed in double; allow its rounding off the border.
    if (leftX - EPSILON <= p.x && p.x <= rightX + EPSILON && bottomY - EPSILON <= p.y &&
        p.y <= topY + EPSILON) {
      point = p;
      return true;
    }
  }
  return false;
}

// ---------------------------------------------------------------------------
// List

namespace {

// The chains are built and freed many times a cycle (each see and each look
// sector scored), so freed nodes wait on a free list for the next chain: it
// grows to the most nodes ever alive at once and then the cycle allocates
// nothing. Under AddressSanitizer every node is its own allocation, so a
// node used after its chain was freed is still caught.
#if defined(__SANITIZE_ADDRESS__)
const bool POOL_NODES = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
const bool POOL_NODES = false;
#else
const bool POOL_NODES = true;
#endif
#else
const bool POOL_NODES = true;
#endif

PNode* freeNodes = nullptr;

PNode* takeNode(AbsCoordinates p) {
  if (!POOL_NODES || !freeNodes) return new PNode(p);
  PNode* n = freeNodes;
  freeNodes = n->pointer;
  n->point = p;
  n->pointer = nullptr;
  return n;
}

void giveNode(PNode* n) {
  if (!POOL_NODES) {
    delete n;
    return;
  }
  n->pointer = freeNodes;
  freeNodes = n;
}

}  // namespace

List::List(const List& o) : root_(nullptr), pointNums_(0) {
  for (PNode* n = o.root_; n; n = n->pointer) append(n->point);
}

List& List::operator=(const List& o) {
  if (this == &o) return *this;
  delList(root_);
  for (PNode* n = o.root_; n; n = n->pointer) append(n->point);
  return *this;
}

List::~List() { delList(root_); }

int List::append(AbsCoordinates p) {
  PNode* node = takeNode(p);
  if (!root_) {
    root_ = node;
  } else if (p.y > root_->point.y) {
    node->pointer = root_;
    root_ = node;
  } else {
    PNode* tail = root_;
    while (tail->pointer) tail = tail->pointer;
    tail->pointer = node;
  }
  pointNums_++;
  return 1;
}

int List::insertByHeight(AbsCoordinates p) {
  PNode* node = takeNode(p);
  PNode** at = &root_;
  while (*at && (*at)->point.y >= p.y) at = &(*at)->pointer;
  node->pointer = *at;
  *at = node;
  pointNums_++;
  return 1;
}

bool List::isInList(AbsCoordinates p) const {
  for (PNode* n = root_; n; n = n->pointer)
    if (n->point == p) return true;
  return false;
}

namespace {

void freeChain(PNode* n) {
  while (n) {
    PNode* next = n->pointer;
    giveNode(n);
    n = next;
  }
}

}  // namespace

int List::delList(PNode* from) {
  if (!from || from == root_) {
    freeChain(root_);
    root_ = nullptr;
    pointNums_ = 0;
    return 1;
  }
  short kept = 1;
  PNode* before = root_;
  while (before && before->pointer != from) {
    before = before->pointer;
    kept++;
  }
  if (before) {
    // Cut here so the earlier nodes stay reachable and nothing dangles.
    before->pointer = nullptr;
    pointNums_ = kept;
  }
  freeChain(from);
  return 1;
}

// ---------------------------------------------------------------------------
// Convex

namespace {

// Side of p against an edge, measured in metres from the edge's line: the
// value a*x + b*y + c grows with the edge's length, so an unscaled band
// would widen to centimetres on an edge a few millimetres long.
PointSituation sideOfLine(const Line& l, double len, AbsCoordinates p) {
  if (len == 0) return ON_LINE;
  double v = (l.a * p.x + l.b * p.y + l.c) / len;
  if (v > EPSILON) return RIGHT;
  if (v < -EPSILON) return LEFT;
  return ON_LINE;
}

PointSituation sideOfEdge(const Segment& edge, AbsCoordinates p) {
  Line l(edge);
  return sideOfLine(l, normalLength(l), p);
}

// Within the band of the edge segment itself, ends included.
bool onEdgeSegment(const Segment& edge, AbsCoordinates p) {
  double ex = edge.point2.x - edge.point1.x, ey = edge.point2.y - edge.point1.y;
  double px = p.x - edge.point1.x, py = p.y - edge.point1.y;
  double len2 = ex * ex + ey * ey;
  double t = len2 > 0 ? max(0.0, min(1.0, (px * ex + py * ey) / len2)) : 0.0;
  double dx = px - t * ex, dy = py - t * ey;
  return dx * dx + dy * dy <= EPSILON * EPSILON;
}

AbsCoordinates pointAt(AbsCoordinates center, float dist, float deg) {
  float r = degreeToRadian(deg);
  return center + AbsCoordinates(static_cast<float>(dist * std::cos(r)),
                                 static_cast<float>(dist * std::sin(r)));
}

// Mid direction of a sector; a sector running through 180 has its middle
// there, not at 0. A half-plane has no middle by its ends alone: it runs
// counter-clockwise from minAngle, so one from 180 to 0 faces -90.
float midDirection(float minAngle, float maxAngle) {
  if (dirNormalize(maxAngle - minAngle) == 180) return dirNormalize(minAngle + 90);
  float mid = (maxAngle > -180 && maxAngle < 0 && minAngle > 0 && minAngle <= 180)
                  ? (minAngle + maxAngle + 360) / 2
                  : (minAngle + maxAngle) / 2;
  return dirNormalize(mid);
}

// The edge from a chain node to its successor.
Segment edgeFrom(const PNode* n, SegSide side) { return Segment(n->point, n->pointer->point, side); }

bool nearChain(const List& chain, AbsCoordinates p) {
  for (const PNode* n = chain.first(); n; n = n->pointer)
    if (n->point.dist2(p) <= EPSILON * EPSILON) return true;
  return false;
}

int nodeCount(const List& l) {
  int n = 0;
  for (PNode* p = l.first(); p; p = p->pointer) n++;
  return n;
}

}  // namespace

Convex::Convex(AbsCoordinates* points, short n) : rightCheck(false), leftCheck(false) {
  createConvex(points, n);
}

Convex::Convex(List* list) : rightCheck(false), leftCheck(false) {
  splitList(list);
  if (list) list->delList(list->first());
}

Convex::Convex(const Convex& o)
    : rightPointList(o.rightPointList), leftPointList(o.leftPointList), rightCheck(false),
      leftCheck(false) {}

Convex& Convex::operator=(const Convex& o) {
  if (this == &o) return *this;
  rightPointList = o.rightPointList;
  leftPointList = o.leftPointList;
  rightCheck = false;
  leftCheck = false;
  return *this;
}

int Convex::delConvex() {
  rightPointList.delList(rightPointList.first());
  leftPointList.delList(leftPointList.first());
  return 1;
}

int Convex::createConvex(AbsCoordinates* points, short n) {
  delConvex();
  rightCheck = false;
  leftCheck = false;
  if (!points || n < 2) return 0;
  for (int i = 0; i < n; i++) {
    int best = i;
    for (int j = i + 1; j < n; j++)
      if (points[j].y > points[best].y) best = j;
    if (best != i) swap(points[i], points[best]);
  }
  // The top is the left one of a level pair, the bottom the right one.
  if (points[0].y == points[1].y && points[0].x > points[1].x) swap(points[0], points[1]);
  if (points[n - 2].y == points[n - 1].y && points[n - 2].x > points[n - 1].x)
    swap(points[n - 2], points[n - 1]);
  Segment spine(points[0], points[n - 1]);
  rightPointList.append(points[0]);
  leftPointList.append(points[0]);
  for (int i = 1; i < n - 1; i++) addToChain(spine, points[i]);
  if (!rightPointList.isInList(points[n - 1])) rightPointList.append(points[n - 1]);
  if (!leftPointList.isInList(points[n - 1])) leftPointList.append(points[n - 1]);
  return 1;
}

int Convex::addToChain(const Segment& spine, AbsCoordinates p) {
  // A point within the band of the top-bottom line has no reliable side: on
  // the wrong chain it would dent the polygon, so it is left out (the
  // polygon loses at most a band's width). A point next to one already
  // taken would only make an edge too short to have a direction.
  PointSituation s = sideOfEdge(spine, p);
  if (s == ON_LINE || p.dist2(spine.point2) <= EPSILON * EPSILON) return 0;
  List& chain = s == RIGHT ? rightPointList : leftPointList;
  if (nearChain(chain, p)) return 0;
  return chain.append(p);
}

int Convex::createConvex(AbsCoordinates center, float dist, float minAngle, float maxAngle) {
  AbsCoordinates pts[5] = {center, pointAt(center, dist, minAngle), pointAt(center, dist, maxAngle),
                           pointAt(center, dist, midDirection(minAngle, maxAngle)), center};
  AbsCoordinates mid = pts[3];
  Line chord(Segment(pts[1], pts[2]));
  if (chord.isDegenerate()) return createConvex(pts, 2);  // no width: nothing to cover
  Line side1 = chord.perpendicular(pts[1]);
  Line side2 = chord.perpendicular(pts[2]);
  Line tangent = side1.perpendicular(mid);
  pts[3] = side1.intersectPoint(tangent);
  pts[4] = side2.intersectPoint(tangent);
  // A half-plane's centre lies on its chord: as a fifth vertex level with two
  // others it would put three points on one bottom or top and bend a chain.
  if (chord.dist(center) < EPSILON) return createConvex(pts + 1, 4);
  return createConvex(pts, 5);
}

int Convex::createConvex2(AbsCoordinates center, float baseDir, float radius, float angle) {
  AbsCoordinates pts[3] = {center, pointAt(center, radius, dirNormalize(baseDir - angle / 2)),
                           pointAt(center, radius, dirNormalize(baseDir + angle / 2))};
  return createConvex(pts, 3);
}

int Convex::createConvex3(AbsCoordinates center, float radius, float minAngle, float maxAngle) {
  AbsCoordinates pts[4] = {center, pointAt(center, radius, minAngle),
                           pointAt(center, radius, midDirection(minAngle, maxAngle)),
                           pointAt(center, radius, maxAngle)};
  return createConvex(pts, 4);
}

int Convex::splitList(List* list) {
  delConvex();
  rightCheck = false;
  leftCheck = false;
  if (!list || nodeCount(*list) < 2) return 0;
  PNode* top = list->first();
  if (top->pointer->point.y == top->point.y && top->pointer->point.x > top->point.x)
    top = top->pointer;
  PNode* prev = list->first();
  while (prev->pointer->pointer) prev = prev->pointer;
  PNode* last = prev->pointer;
  AbsCoordinates bottom = last->point;
  if (prev->point.y < last->point.y ||
      (prev->point.y == last->point.y && prev->point.x > last->point.x))
    bottom = prev->point;
  Segment spine(top->point, bottom);
  rightPointList.append(top->point);
  leftPointList.append(top->point);
  // A crossing can fall on or next to a collected vertex; each spot is kept
  // once.
  for (PNode* n = list->first(); n; n = n->pointer)
    if (n != top) addToChain(spine, n->point);
  rightPointList.append(bottom);
  leftPointList.append(bottom);
  return 1;
}

bool Convex::isInsideConvex(AbsCoordinates p, Segment rightEdge, Segment leftEdge) const {
  return sideOfEdge(rightEdge, p) == LEFT && sideOfEdge(leftEdge, p) == RIGHT;
}

bool Convex::isWithinEdges(AbsCoordinates p, Segment rightEdge, Segment leftEdge) const {
  // On an edge's line counts only on the edge itself: a level edge's line
  // runs on past the polygon's side.
  return (sideOfEdge(rightEdge, p) == LEFT || onEdgeSegment(rightEdge, p)) &&
         (sideOfEdge(leftEdge, p) == RIGHT || onEdgeSegment(leftEdge, p));
}

bool Convex::isOnLine(AbsCoordinates p, Segment rightEdge, Segment leftEdge) const {
  return sideOfEdge(rightEdge, p) == ON_LINE || sideOfEdge(leftEdge, p) == ON_LINE;
}

bool Convex::isOnEdge(AbsCoordinates p, Segment rightEdge, Segment leftEdge) const {
  return onEdgeSegment(rightEdge, p) || onEdgeSegment(leftEdge, p);
}

namespace {

// The first edge of a chain, from the top, whose y range holds y.
const PNode* edgeAtHeight(const List& chain, double y) {
  for (const PNode* n = chain.first(); n && n->pointer; n = n->pointer)
    if (n->point.y >= y && y >= n->pointer->point.y) return n;
  return nullptr;
}

// Farther than the band from an edge's box is off the edge: the grid tests
// every cell corner against every edge, and most are far off.
bool outsideEdgeBox(AbsCoordinates a, AbsCoordinates b, AbsCoordinates p) {
  const double px = p.x, py = p.y;
  return px < min(a.x, b.x) - EPSILON || px > max(a.x, b.x) + EPSILON ||
         py < min(a.y, b.y) - EPSILON || py > max(a.y, b.y) + EPSILON;
}

bool onChain(const List& chain, AbsCoordinates p) {
  for (const PNode* n = chain.first(); n && n->pointer; n = n->pointer) {
    if (outsideEdgeBox(n->point, n->pointer->point, p)) continue;
    if (onEdgeSegment(edgeFrom(n, UNKNOWN_SIDE), p)) return true;
  }
  return false;
}

}  // namespace

ConvexRows::ConvexRows(const Convex& c) : convex_(c) {
  rightCount_ = addChain(c.rightPointList, rightFirst_);
  leftCount_ = addChain(c.leftPointList, leftFirst_);
  prepared_ = rightCount_ >= 0 && leftCount_ >= 0;
}

// The chain's edges from the top, each with its line and its widened box;
// -1 when they do not fit.
int ConvexRows::addChain(const List& chain, int& first) {
  first = edgeCount_;
  for (const PNode* n = chain.first(); n && n->pointer; n = n->pointer) {
    if (edgeCount_ - first == MAX_EDGES) return -1;
    Edge& e = edges_[edgeCount_++];
    const AbsCoordinates a = n->point, b = n->pointer->point;
    e.segment = edgeFrom(n, UNKNOWN_SIDE);
    e.line = Line(e.segment);
    e.length = normalLength(e.line);
    e.minX = min(a.x, b.x) - EPSILON;
    e.maxX = max(a.x, b.x) + EPSILON;
    e.minY = min(a.y, b.y) - EPSILON;
    e.maxY = max(a.y, b.y) + EPSILON;
  }
  return edgeCount_ - first;
}

const ConvexRows::Edge* ConvexRows::rightChain(int& count) const {
  count = prepared_ ? rightCount_ : 0;
  return edges_ + rightFirst_;
}

const ConvexRows::Edge* ConvexRows::leftChain(int& count) const {
  count = prepared_ ? leftCount_ : 0;
  return edges_ + leftFirst_;
}

void ConvexRows::atHeight(double y, Row& row) const {
  row.y = y;
  row.right = row.left = -1;
  row.nearCount = 0;
  if (!prepared_) return;
  // The side edges are found as edgeAtHeight finds them: the first from the
  // top whose ends bracket y.
  auto sideEdge = [&](int first, int count) {
    for (int k = first; k < first + count; k++)
      if (edges_[k].segment.point1.y >= y && y >= edges_[k].segment.point2.y)
        return static_cast<signed char>(k);
    return static_cast<signed char>(-1);
  };
  row.right = sideEdge(rightFirst_, rightCount_);
  row.left = sideEdge(leftFirst_, leftCount_);
  for (int k = 0; k < edgeCount_; k++)
    if (!(y < edges_[k].minY || y > edges_[k].maxY)) row.near[row.nearCount++] = static_cast<signed char>(k);
}

bool ConvexRows::isWithinRect(const Row& row, AbsCoordinates p) const {
  if (!prepared_) return convex_.isWithinRect(p);
  if (row.right < 0 || row.left < 0) return false;
  const Edge& right = edges_[row.right];
  const Edge& left = edges_[row.left];
  if (sideOfLine(right.line, right.length, p) != LEFT || sideOfLine(left.line, left.length, p) != RIGHT)
    return false;
  for (int i = 0; i < row.nearCount; i++) {
    const Edge& e = edges_[row.near[i]];
    if (p.x < e.minX || p.x > e.maxX) continue;
    if (onEdgeSegment(e.segment, p)) return false;
  }
  return true;
}

bool Convex::isWithinRect(AbsCoordinates p) const {
  const PNode* left = edgeAtHeight(leftPointList, p.y);
  if (!left) return false;
  const PNode* right = edgeAtHeight(rightPointList, p.y);
  if (!right) return false;
  if (!isInsideConvex(p, edgeFrom(right, RIGHT_SIDE), edgeFrom(left, LEFT_SIDE))) return false;
  // At the height of a level bottom edge the search above finds the side
  // edges, which would let a point on that edge count as inside.
  return !onChain(rightPointList, p) && !onChain(leftPointList, p);
}

AbsCoordinates Convex::average() const {
  int count = rightPointList.size() + leftPointList.size() - 2;
  if (count <= 0 || !rightPointList.first() || !leftPointList.first())
    return AbsCoordinates(INFINIT, INFINIT);
  AbsCoordinates sum(0.0f, 0.0f);
  for (PNode* n = leftPointList.first(); n && n->pointer; n = n->pointer) sum += n->point;
  for (PNode* n = rightPointList.first()->pointer; n; n = n->pointer) sum += n->point;
  return sum / static_cast<float>(count);
}

namespace {
// The highest of four candidates, null ones absent: on equal y the later
// candidate wins. 1 to 4, or -1 when all are absent. No y stands for an
// absent one, since a far flag puts real vertices at any height.
int highestOf(const AbsCoordinates* const (&p)[4]) {
  int best = -1;
  for (int i = 0; i < 4; i++)
    if (p[i] && (best < 0 || p[i]->y >= p[best]->y)) best = i;
  return best < 0 ? -1 : best + 1;
}
}  // namespace

int Convex::extractMax(AbsCoordinates p1, AbsCoordinates p2, AbsCoordinates p3,
                       AbsCoordinates p4) const {
  const AbsCoordinates* const all[4] = {&p1, &p2, &p3, &p4};
  return highestOf(all);
}

int Convex::checkMax(PNode* p1, PNode* p2, PNode* p3, PNode* p4, bool bool1, bool bool2,
                     bool bool3, bool bool4) const {
  auto present = [](PNode* p, bool active) { return active && p ? &p->point : nullptr; };
  const AbsCoordinates* const candidates[4] = {present(p1, bool1), present(p2, bool2),
                                               present(p3, bool3), present(p4, bool4)};
  return highestOf(candidates);
}

namespace {

// One chain's place in the merge sweep.
struct Walk {
  PNode* node;
  bool active;
  Segment edge;
};

// Moves both chains of a polygon down to the edges that reach below y;
// false when a chain ends above it.
bool descendTo(Walk* walks, double y) {
  for (int i = 0; i < 2; i++) {
    while (walks[i].node->pointer && walks[i].node->pointer->point.y > y)
      walks[i].node = walks[i].node->pointer;
    if (!walks[i].node->pointer) return false;
  }
  return true;
}

bool hasEdges(const Convex& c) {
  return c.rightPointList.first() && c.rightPointList.first()->pointer &&
         c.leftPointList.first() && c.leftPointList.first()->pointer;
}

void addCrossings(List& found, AbsCoordinates viaRight, AbsCoordinates viaLeft) {
  bool right = !isNoIntersection(viaRight), left = !isNoIntersection(viaLeft);
  if (right && left && viaLeft.y > viaRight.y) {
    found.insertByHeight(viaLeft);
    found.insertByHeight(viaRight);
    return;
  }
  if (right) found.insertByHeight(viaRight);
  if (left) found.insertByHeight(viaLeft);
}

}  // namespace

Convex Convex::mergeConvex(Convex other) {
  Convex* poly[2] = {this, &other};
  leftCheck = false;
  other.leftCheck = false;
  if (isEmpty() || other.isEmpty() || !hasEdges(*this) || !hasEdges(other)) return Convex();
  // walk[0..1]: this polygon's right and left chain, walk[2..3]: other's.
  Walk walk[4];
  for (int i = 0; i < 4; i++) {
    const List& chain = i % 2 == 0 ? poly[i / 2]->rightPointList : poly[i / 2]->leftPointList;
    walk[i].node = chain.first();
    walk[i].active = true;
  }
  double topA = walk[0].node->point.y, topB = walk[2].node->point.y;
  bool aHigher = topA >= topB, bHigher = topB >= topA;
  if (aHigher && !descendTo(walk, topB)) return Convex();
  if (bHigher && !descendTo(walk + 2, topA)) return Convex();
  for (int i = 0; i < 4; i++) walk[i].edge = edgeFrom(walk[i].node, i % 2 == 0 ? RIGHT_SIDE : LEFT_SIDE);

  // The sweep meets a crossing when the first of its two edges ends: the
  // crossings of an edge that ends level with another chain's next vertex
  // may lie below that chain's own. The points are kept in height order, so
  // the chains built from them run down.
  List found;
  // Vertices join when they are not outside the other polygon: one just inside
  // an edge (within the band) has no crossing to stand in for it, and
  // dropping it would cut its whole corner off the result.
  if (bHigher && isWithinEdges(walk[0].node->point, walk[2].edge, walk[3].edge))
    found.insertByHeight(walk[0].node->point);
  if (aHigher && isWithinEdges(walk[2].node->point, walk[0].edge, walk[1].edge))
    found.insertByHeight(walk[2].node->point);

  for (;;) {
    int k = checkMax(walk[0].node->pointer, walk[1].node->pointer, walk[2].node->pointer,
                     walk[3].node->pointer, walk[0].active, walk[1].active, walk[2].active,
                     walk[3].active);
    if (k < 0) {
      // The other polygon's bottom touching this one's last edges.
      if (isOnEdge(walk[2].node->point, walk[0].edge, walk[1].edge))
        found.insertByHeight(walk[2].node->point);
      break;
    }
    Walk& w = walk[k - 1];
    int x = (k - 1) / 2;
    Walk& yRight = walk[2 * (1 - x)];
    Walk& yLeft = walk[2 * (1 - x) + 1];
    AbsCoordinates viaRight = noIntersection(), viaLeft = noIntersection();
    if (yRight.active) viaRight = yRight.edge.intersect(w.edge);
    if (yLeft.active) viaLeft = yLeft.edge.intersect(w.edge);
    addCrossings(found, viaRight, viaLeft);

    w.node = w.node->pointer;
    AbsCoordinates v = w.node->point;
    if (w.node->pointer) {
      if (isWithinEdges(v, yRight.edge, yLeft.edge)) found.insertByHeight(v);
      w.edge = edgeFrom(w.node, w.edge.side);
      continue;
    }
    w.active = false;
    if (!poly[x]->leftCheck) {
      poly[x]->leftCheck = true;
      continue;
    }
    if (isWithinEdges(v, yRight.edge, yLeft.edge)) found.insertByHeight(v);
  }
  return Convex(&found);
}
