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
//
// The point (INFINIT, INFINIT) means "no intersection". A degenerate line
// (a = b = 0: built from two equal points or a zero-length ray) meets nothing
// and has no distance: its queries answer with that sentinel instead of
// dividing by zero.

enum PointSituation { LEFT, RIGHT, ON_LINE };
enum SegSide { LEFT_SIDE, RIGHT_SIDE, UNKNOWN_SIDE };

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

  bool isDegenerate() const { return a == 0 && b == 0; }
  float dist(AbsCoordinates p) const;
  float dist2(AbsCoordinates p) const;
  float angle() const;  // radians
  float getY(float x) const;
  float getX(float y) const;
  // Band of 0.0001 on a*x + b*y + c itself, not scaled to metres.
  PointSituation findPointPos(AbsCoordinates p) const;
  bool isPointOnLine(AbsCoordinates p) const;
  bool onLine(AbsCoordinates p, float allowance) const;
  bool sameSlope(Line l) const;
  AbsCoordinates intersectPoint(Line l) const;
  Line perpendicular(AbsCoordinates p) const;
  AbsCoordinates projectPoint(AbsCoordinates p) const;
  bool isBetween(AbsCoordinates p, Segment s) const;
  bool rayIntersection(Ray r, AbsCoordinates& point) const;
  // Only the first (result) points carry meaning.
  int getCircleIntersectionPoints(Circle c, AbsCoordinates* s1, AbsCoordinates* s2) const;
  AbsCoordinates getClosestPtIsBetween(AbsCoordinates p, Segment s) const;
  bool isPtCloserToPtOnLine(AbsCoordinates p1, AbsCoordinates p2, AbsCoordinates t) const;

 private:
  bool endsNear(const Segment& s) const;
  bool projectionWithin(AbsCoordinates q, const Segment& s) const;
};

// The two tolerances of Ray::onRay. They do not convert from a bare number:
// with plain double and float overloads a literal's type alone picked the test,
// so 10.0 meant metres and 10.0f degrees. A call now names what it means:
//   ray.onRay(p, DistanceNoise(0.02))  // within 2 cm of the ray's line
//   ray.onRay(p, DegreeNoise(10))      // within 10 degrees of its direction
struct DistanceNoise {
  explicit DistanceNoise(double metres_) : metres(metres_) {}
  double metres;
};
struct DegreeNoise {
  explicit DegreeNoise(float degrees_) : degrees(degrees_) {}
  float degrees;
};

// A half-line. direction is a unit vector when built from an angle and kept
// exactly as given (usually target - origin) when built from a vector.
class Ray {
 public:
  AbsCoordinates origin;
  AbsCoordinates direction;
  float angle;  // degrees

  Ray();
  Ray(AbsCoordinates origin_, float angle_);
  Ray(AbsCoordinates origin_, AbsCoordinates direction_);
  int setValues(AbsCoordinates origin_, float angle_);
  int setValues(AbsCoordinates origin_, AbsCoordinates direction_);

  // Distance test: the point lies within noise metres of the ray's line; a
  // point behind the origin passes too.
  bool onRay(AbsCoordinates p, DistanceNoise noise) const;
  // Direction test: the direction to the point differs from the ray's angle by
  // less than noise degrees; a point behind the origin fails.
  bool onRay(AbsCoordinates p, DegreeNoise noise) const;
  // A bare number must say which of the two it is.
  template <class T>
  bool onRay(AbsCoordinates p, T noise) const = delete;

  float allowedDirDiff(float distance) const;
  float allowedDirDiff(AbsCoordinates p) const;
  // degreeNoise 0 means allowedDirDiff(p).
  bool inRightDir(AbsCoordinates p, float degreeNoise) const;
  bool inOppositeDir(const AbsCoordinates& p, float degreeNoise) const;
  RelCoordinates getRelPointCoordinate(AbsCoordinates p) const;
  float strechDir(const AbsCoordinates& p) const;
  float distanceFromOrigin(AbsCoordinates p) const;
  bool intersection(Line l, AbsCoordinates& point) const;
  bool intersection(Ray r, AbsCoordinates& point) const;
  int circleIntersect(Circle c, AbsCoordinates& p1, AbsCoordinates& p2) const;
  // Whole degrees, rounded, in (-180, 180].
  int angleBetweenRayAndpoint(AbsCoordinates p) const;
  AbsCoordinates getClosestPoint(AbsCoordinates p) const;
  float getClosestPointParam(AbsCoordinates p) const;

 private:
  float offAngle(AbsCoordinates p) const;
};

class Segment {
 public:
  AbsCoordinates point1;
  AbsCoordinates point2;
  SegSide side;  // the end left open by intersect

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
  float angle() const;  // radians, from point1 towards point2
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
  double getArea() const;
  double getCircumference() const;
  // Crossing points with another circle: 0 (apart, nested or concentric),
  // 1 (touching, p1 only) or 2.
  int getIntersectionPoints(Circle other, AbsCoordinates* p1, AbsCoordinates* p2) const;
  double getIntersectionArea(Circle other) const;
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
  // The rectangle widened by `margin` on every side.
  Rectangle grown(float margin) const {
    return Rectangle(leftX - margin, rightX + margin, topY + margin, bottomY - margin);
  }
  AbsCoordinates topLeftCorner() const { return AbsCoordinates(leftX, topY); }
  AbsCoordinates topRightCorner() const { return AbsCoordinates(rightX, topY); }
  AbsCoordinates bottomLeftCorner() const { return AbsCoordinates(leftX, bottomY); }
  AbsCoordinates bottomRightCorner() const { return AbsCoordinates(rightX, bottomY); }
  AbsCoordinates center() const {
    return AbsCoordinates((leftX + rightX) / 2, (bottomY + topY) / 2);
  }
  // n mod 5: 0 top left, 1 top right, 2 bottom right, 3 bottom left, 4 centre.
  AbsCoordinates getPoint(int n) const;
  Line topEdge() const;
  Line bottomEdge() const;
  Line leftEdge() const;
  Line rightEdge() const;
  Line nearestHEdgeLine(AbsCoordinates p) const;
  Line nearestVEdgeLine(AbsCoordinates p) const;
  Line nearestEdgeLine(AbsCoordinates p) const;
  bool rayIntersection(Ray ray, AbsCoordinates& point) const;
};

// ---------------------------------------------------------------------------
// Convex polygons, stored as two chains running from the top vertex (largest
// y) down to the bottom vertex: the right chain holds the vertices right of
// the line from top to bottom, the left chain those left of it.

class PNode {
 public:
  AbsCoordinates point;
  PNode* pointer;  // next node down the chain

  PNode() : point(0.0f, 0.0f), pointer(nullptr) {}
  explicit PNode(AbsCoordinates p) : point(p), pointer(nullptr) {}
};

// A singly linked chain of vertices. It owns its nodes: copies are deep and
// the destructor frees them, so a chain left on the stack cannot leak.
class List {
 public:
  PNode* root_;
  short pointNums_;

  List() : root_(nullptr), pointNums_(0) {}
  List(const List& o);
  List& operator=(const List& o);
  ~List();

  // A point higher than the first node becomes the first; any other goes to
  // the tail.
  int append(AbsCoordinates p);
  // Keeps the chain running down: p goes after every point at least as high.
  int insertByHeight(AbsCoordinates p);
  PNode* first() const { return root_; }
  int size() const { return pointNums_; }
  int setSize(int n) {
    pointNums_ = static_cast<short>(n);
    return 1;
  }
  bool isInList(AbsCoordinates p) const;
  bool isEmpty() const { return root_ == nullptr; }
  // Frees from `from` to the end; from the first node (or null) the list
  // becomes empty, from a later node it is cut there.
  int delList(PNode* from);
  // Forgets the nodes without freeing them.
  int setRootNull() {
    root_ = nullptr;
    pointNums_ = 0;
    return 1;
  }
};

class Convex {
 public:
  List rightPointList;
  List leftPointList;
  bool rightCheck;
  bool leftCheck;  // set during a merge once the first of the two chains ended

  Convex() : rightCheck(false), leftCheck(false) {}
  Convex(AbsCoordinates* points, short n);
  // Builds from an unordered point list and frees the list's nodes.
  explicit Convex(List* list);
  Convex(const Convex& o);
  Convex& operator=(const Convex& o);
  ~Convex() { delConvex(); }

  int delConvex();
  // Reorders points; the old nodes are freed first.
  int createConvex(AbsCoordinates* points, short n);
  // Five-point cover of a circular sector between two directions.
  int createConvex(AbsCoordinates center, float dist, float minAngle, float maxAngle);
  // Triangle of the centre and the two points at radius, angle/2 either side
  // of baseDir.
  int createConvex2(AbsCoordinates center, float baseDir, float radius, float angle);
  // Wedge of the centre and the points at radius along the two directions and
  // their mid direction.
  int createConvex3(AbsCoordinates center, float radius, float minAngle, float maxAngle);
  int splitList(List* list);

  bool isEmpty() const { return rightPointList.size() + leftPointList.size() < 5; }
  // Strictly inside; a point on an edge or within 0.1 mm of its line is out.
  bool isWithinRect(AbsCoordinates p) const;
  // The polygon's side tests are measured in metres from the edge (band
  // 0.0001 m), so short edges do not widen the band.
  bool isInsideConvex(AbsCoordinates p, Segment rightEdge, Segment leftEdge) const;
  // Inside, or on one of the two edges within the band.
  bool isWithinEdges(AbsCoordinates p, Segment rightEdge, Segment leftEdge) const;
  bool isOnLine(AbsCoordinates p, Segment rightEdge, Segment leftEdge) const;
  // Like isOnLine, but on the edge segments themselves, not their lines.
  bool isOnEdge(AbsCoordinates p, Segment rightEdge, Segment leftEdge) const;
  Convex mergeConvex(Convex other);
  // Mean of the distinct vertices; (INFINIT, INFINIT) when there are none.
  AbsCoordinates average() const;
  // Which of the four chains' next vertices is highest (1 to 4, ties to the
  // later one); a node whose flag is false, or a null node, never ranks: -1
  // when none is left.
  int checkMax(PNode* p1, PNode* p2, PNode* p3, PNode* p4, bool bool1, bool bool2, bool bool3,
               bool bool4) const;
  // The same for four points that are all there.
  int extractMax(AbsCoordinates p1, AbsCoordinates p2, AbsCoordinates p3,
                 AbsCoordinates p4) const;

 private:
  // Puts a middle point on the chain of its side of the top-bottom line.
  int addToChain(const Segment& spine, AbsCoordinates p);
};

// A convex polygon prepared for testing many points row by row, as the
// seen-time grid tests the cell corners of a view wedge: each edge's line is
// built once, and at a row's height only the edges that reach it are looked
// at. isWithinRect answers exactly as Convex::isWithinRect does.
class ConvexRows {
 public:
  static const int MAX_EDGES = 8;  // per chain; a larger polygon is tested as it is

  // The edges that matter at one height.
  struct Row {
    double y = {};
    signed char right = -1, left = -1;  // the side edges at this height, -1 for none
    signed char near[2 * MAX_EDGES];    // edges whose box reaches this height
    int nearCount = {};
  };

  struct Edge {
    Segment segment;  // from the upper end to the lower one
    Line line;
    double length;  // of the line's normal, which the side test divides by
    double minX, maxX, minY, maxY;  // the edge's box widened by the band
    Edge() : line(0.0f, 0.0f, 0.0f), length(0), minX(0), maxX(0), minY(0), maxY(0) {}
  };

  explicit ConvexRows(const Convex& c);
  // False when a chain has more edges than fit: then only isWithinRect
  // answers, by the polygon itself.
  bool prepared() const { return prepared_; }
  // A chain's edges from the top.
  const Edge* rightChain(int& count) const;
  const Edge* leftChain(int& count) const;
  void atHeight(double y, Row& row) const;
  // Whether p, a point at the row's height, lies strictly inside.
  bool isWithinRect(const Row& row, AbsCoordinates p) const;

 private:
  int addChain(const List& chain, int& first);

  const Convex& convex_;
  bool prepared_ = false;
  Edge edges_[2 * MAX_EDGES];
  int edgeCount_ = {};
  int rightFirst_ = {}, rightCount_ = {}, leftFirst_ = {}, leftCount_ = {};
};

#endif
