// Coordinate types and plane geometry in field coordinates (metres, degrees).
#ifndef KESTADUN_GEOMETRY_H
#define KESTADUN_GEOMETRY_H

class RelCoordinates;

// A point or vector. Every operation that makes a new value goes through the
// float constructor, so results carry single precision although stored as
// doubles; the in-place operators keep double precision.
class AbsCoordinates {
 public:
  double x;
  double y;

  AbsCoordinates(float x_, float y_) : x(x_), y(y_) {}

  double getMagnitude() const;
  double getMagnitude2() const;
  float dist(AbsCoordinates p) const;
  float dist2(const AbsCoordinates& p) const;
  float angle() const;
  AbsCoordinates rotate(float deg) const;
  AbsCoordinates normalize() const;
  RelCoordinates cartesianToPolar() const;
  RelCoordinates absToRel(AbsCoordinates me, float headDir) const;
  bool isBetween(AbsCoordinates a, AbsCoordinates b) const;
  AbsCoordinates getAbsCoordinatesOnLineFraction(AbsCoordinates& p, double f) const;

  AbsCoordinates operator+(const AbsCoordinates& o) const;
  AbsCoordinates operator-(const AbsCoordinates& o) const;
  AbsCoordinates operator*(const float& f) const;
  AbsCoordinates operator/(const float& f) const;
  AbsCoordinates operator+=(const AbsCoordinates& o);
  AbsCoordinates operator-=(const AbsCoordinates& o);
  AbsCoordinates operator*=(const float& f);
  AbsCoordinates operator/=(const float& f);
  bool operator==(const AbsCoordinates& o) const { return x == o.x && y == o.y; }
  bool operator!=(const AbsCoordinates& o) const { return !(*this == o); }

 protected:
  struct Exact {};
  // Stores both doubles as given, without the single-precision rounding.
  AbsCoordinates(Exact, double x_, double y_) : x(x_), y(y_) {}
};

class AbsPosition : public AbsCoordinates {
 public:
  AbsPosition() : AbsCoordinates(0.0f, 0.0f) {}
  AbsPosition(AbsCoordinates c) : AbsCoordinates(Exact(), c.x, c.y) {}
  AbsPosition& operator=(const AbsCoordinates& c) {
    x = c.x;
    y = c.y;
    return *this;
  }
};

class AbsVelocity : public AbsCoordinates {
 public:
  AbsVelocity() : AbsCoordinates(0.0f, 0.0f) {}
  AbsVelocity(AbsCoordinates c) : AbsCoordinates(Exact(), c.x, c.y) {}
  AbsVelocity(double x_, double y_) : AbsCoordinates(Exact(), x_, y_) {}
  AbsVelocity& operator=(const AbsCoordinates& c) {
    x = c.x;
    y = c.y;
    return *this;
  }
};

// A polar value relative to the player's head (or to a vector origin).
class RelCoordinates {
 public:
  float dist;
  float dir;

  RelCoordinates() {}
  RelCoordinates(float dist_, float dir_) : dist(dist_), dir(dir_) {}
  RelCoordinates operator=(const RelCoordinates& o) {
    dist = o.dist;
    dir = o.dir;
    return *this;
  }
  RelCoordinates(const RelCoordinates& o) = default;

  AbsCoordinates polarToCartesian() const;
  AbsCoordinates relToAbs(AbsCoordinates me, float headDir) const;
};

class RelPosition : public RelCoordinates {
 public:
  RelPosition() {}
  RelPosition(RelCoordinates c) : RelCoordinates(c) {}
  RelPosition(float dist_, float dir_) : RelCoordinates(dist_, dir_) {}
  RelPosition& operator=(const RelCoordinates& o) {
    dist = o.dist;
    dir = o.dir;
    return *this;
  }
};

class RelVelocity : public RelCoordinates {
 public:
  RelVelocity() {}
  RelVelocity(RelCoordinates c) : RelCoordinates(c) {}
  RelVelocity(float dist_, float dir_) : RelCoordinates(dist_, dir_) {}
  RelVelocity& operator=(const RelCoordinates& o) {
    dist = o.dist;
    dir = o.dir;
    return *this;
  }
};

// ---------------------------------------------------------------------------
// Lines, rays, segments, circles and rectangles.

enum PointSituation { LEFT = 0, RIGHT, ON_LINE };
enum SegSide { LEFT_SIDE = 0, RIGHT_SIDE, UNKNOWN_SIDE };

class Segment;
class Ray;
class Circle;

class Line {
 public:
  double a;
  double b;
  double c;

  Line(float a_, float b_, float c_);
  Line(Segment s);
  Line(double m, AbsCoordinates p);
  Line(Ray r);

  float dist(AbsCoordinates p) const;
  float dist2(AbsCoordinates p) const;
  float angle() const;
  float getY(float x) const;
  float getX(float y) const;
  PointSituation findPointPos(AbsCoordinates p) const;
  bool isPointOnLine(AbsCoordinates p) const;
  bool onLine(AbsCoordinates p, float allowance) const;
  bool sameSlope(Line l) const;
  AbsCoordinates intersectPoint(Line l) const;
  Line perpendicular(AbsCoordinates p) const;
  AbsCoordinates projectPoint(AbsCoordinates p) const;
  bool isBetween(AbsCoordinates p, Segment s) const;
  bool rayIntersection(Ray r, AbsCoordinates& point) const;
  int getCircleIntersectionPoints(Circle c, AbsCoordinates* s1, AbsCoordinates* s2) const;
};

class Segment {
 public:
  AbsCoordinates point1;
  AbsCoordinates point2;
  SegSide side;

  Segment() : point1(0.0f, 0.0f), point2(0.0f, 0.0f), side(UNKNOWN_SIDE) {}
  Segment(AbsCoordinates p1, AbsCoordinates p2) : point1(p1), point2(p2), side(UNKNOWN_SIDE) {}
  Segment(AbsCoordinates p1, AbsCoordinates p2, SegSide s) : point1(p1), point2(p2), side(s) {}
  int newSet(AbsCoordinates p1, AbsCoordinates p2, SegSide s) {
    point1 = p1;
    point2 = p2;
    side = s;
    return 1;
  }

  AbsCoordinates center() const;
  float angle() const;
  bool isPointOnSegment(AbsCoordinates p, bool onLine) const;
  bool isPointYOnSegment(AbsCoordinates p, bool onLine) const;
  float dist(AbsCoordinates p) const;
  AbsCoordinates intersect(Segment s) const;
};

class Circle {
 public:
  AbsCoordinates center;
  double radius;

  Circle(AbsCoordinates c, double r) : center(c), radius(r) {}
  int setCircle(AbsCoordinates c, double r) {
    center = c;
    radius = r;
    return 1;
  }
  bool isInside(AbsCoordinates p) const;
  bool getYForX(float x, float& y1, float& y2) const;
  bool getXForY(float y, float& x1, float& x2) const;
};

// An axis-parallel rectangle; topY is the larger y.
class Rectangle {
 public:
  float leftX;
  float rightX;
  float topY;
  float bottomY;

  Rectangle() {}
  Rectangle(float left, float right, float top, float bottom);
  Rectangle(AbsCoordinates p1, AbsCoordinates p2) { setRectanglePoints(p1, p2); }
  int setRectanglePoints(AbsCoordinates p1, AbsCoordinates p2);

  float getLeftX() const { return leftX; }
  float getRightX() const { return rightX; }
  float getTopY() const { return topY; }
  float getBottomY() const { return bottomY; }
  bool isWithin(const AbsCoordinates& p) const {
    return leftX <= p.x && p.x <= rightX && bottomY <= p.y && p.y <= topY;
  }
  AbsCoordinates topLeftCorner() const { return AbsCoordinates(leftX, topY); }
  AbsCoordinates topRightCorner() const { return AbsCoordinates(rightX, topY); }
  AbsCoordinates bottomLeftCorner() const { return AbsCoordinates(leftX, bottomY); }
  AbsCoordinates bottomRightCorner() const { return AbsCoordinates(rightX, bottomY); }
  AbsCoordinates center() const {
    return AbsCoordinates((leftX + rightX) / 2, (bottomY + topY) / 2);
  }
};

#endif
