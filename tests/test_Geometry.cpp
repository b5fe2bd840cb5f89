/*
 * Pins down the numeric results and edge cases of the plane geometry types: lines held as ax + by
 * + c = 0, rays, segments, circles and rectangles. Most tests build small shapes whose answers can
 * be worked out by hand, often in a table that a loop runs through the same checks. Queries that
 * hand results back through parameters are often given preset values first, so a test can tell
 * whether they were written. Degenerate shapes, such as zero-length segments and rays, must give
 * fixed answers instead of dividing by zero. No state passes from one test to the next.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <type_traits>
#include <utility>

#include "Geometry.h"
#include "Includes.h"

namespace {

using Pt = AbsCoordinates;
// The answer for "no such point". Tests compare with it exactly or within a tiny tolerance, so a
// query must return this very value and not merely something large.
const Pt NONE(INFINIT, INFINIT);

// The tolerance is inclusive, so passing 0 demands exact equality. Tests use that where stored
// values must come back unrounded.
void expectPoint(const Pt& got, double x, double y, double tol = 1e-5) {
  EXPECT_NEAR(got.x, x, tol);
  EXPECT_NEAR(got.y, y, tol);
}

bool finite(const Pt& p) { return std::isfinite(p.x) && std::isfinite(p.y); }

// Takes a plain function pointer, so only lambdas that capture nothing can be passed. Objects they
// use must therefore be static or global.
std::string captured(void (*f)()) {
  testing::internal::CaptureStdout();
  f();
  return testing::internal::GetCapturedStdout();
}

// Whether ray.onRay(point, noise) compiles for a noise of type N.
template <class N, class = void>
struct OnRayTakes : std::false_type {};
// Chosen only when the onRay call is well formed. Otherwise substitution fails silently and the
// primary template answers false, so an unsupported noise type gives a value to test instead of a
// compile error.
template <class N>
struct OnRayTakes<N, std::void_t<decltype(std::declval<const Ray&>().onRay(
                         std::declval<Pt>(), std::declval<N>()))>> : std::true_type {};

}  // namespace

// Segments and rays give a = -dy, b = dx without any change of sign: origin (1, 2) with direction
// (0, 3) gives -3x + 3 = 0, so a stays negative. Only the slope form is turned round: y = -2x + 3
// becomes 2x + y - 3 = 0.
TEST(Line, ConstructorsNormaliseAsDocumented) {
  struct {
    Line line;
    double a, b, c;
  } cases[] = {
      {Line(Segment(Pt(0, 0), Pt(1, 1))), -1, 1, 0},
      {Line(2.0, Pt(1, 1)), 2, -1, -1},
      {Line(-2.0, Pt(1, 1)), 2, 1, -3},  // negated so that a >= 0
      {Line(Ray(Pt(1, 2), Pt(0, 3))), -3, 0, 3},
  };
  for (auto& k : cases) {
    EXPECT_DOUBLE_EQ(k.line.a, k.a);
    EXPECT_DOUBLE_EQ(k.line.b, k.b);
    EXPECT_DOUBLE_EQ(k.line.c, k.c);
  }
}

TEST(Line, SideTestKeepsItsUnscaledBand) {
  Line diag(Segment(Pt(0, 0), Pt(1, 1)));
  // The side follows the sign of ax + by + c. Here a = -1 and b = 1, so (1, 0) gives -1, which is
  // LEFT, and (0, 1) gives +1, which is RIGHT.
  EXPECT_EQ(diag.findPointPos(Pt(1, 0)), LEFT);
  EXPECT_EQ(diag.findPointPos(Pt(0, 1)), RIGHT);
  EXPECT_EQ(diag.findPointPos(Pt(2, 2)), ON_LINE);
  EXPECT_EQ(diag.findPointPos(Pt(0.00005f, 0)), ON_LINE);
  // On a 1 mm segment's line the band reaches 10 cm from it.
  Line tiny(Segment(Pt(0, 0), Pt(0.001f, 0)));
  // The value tested is not divided by the length of (a, b). With b = 0.001, a point 0.05 away
  // gives 0.00005 and counts as on the line, while 0.2 away gives 0.0002 and does not. Scaling the
  // coefficients would change both answers.
  EXPECT_TRUE(tiny.isPointOnLine(Pt(0, 0.05f)));
  EXPECT_FALSE(tiny.isPointOnLine(Pt(0, 0.2f)));
}

TEST(Line, MetricQueries) {
  Line xAxis(0.0f, 1.0f, 0.0f);
  Line yAxis(Segment(Pt(0, 0), Pt(0, 1)));
  EXPECT_FLOAT_EQ(xAxis.angle(), 0);
  EXPECT_FLOAT_EQ(yAxis.angle(), static_cast<float>(M_PI / 2));
  // Unlike the side test, distance is scaled: a = -4, b = 3 gives -16 - 9 = -25 at (4, -3), and
  // dividing by the length 5 leaves 5. The squared distance is then 25.
  EXPECT_FLOAT_EQ(Line(Segment(Pt(0, 0), Pt(3, 4))).dist(Pt(4, -3)), 5);
  EXPECT_FLOAT_EQ(Line(Segment(Pt(0, 0), Pt(3, 4))).dist2(Pt(4, -3)), 25);
  EXPECT_TRUE(xAxis.onLine(Pt(7, 0.99f), 1));
  EXPECT_FALSE(xAxis.onLine(Pt(7, 1), 1));  // strict
  Line slope(1.0, Pt(0, 1));                // y = x + 1
  EXPECT_FLOAT_EQ(slope.getY(2), 3);
  EXPECT_FLOAT_EQ(slope.getX(3), 2);
  // A level line has no single x for a given y, and a vertical one no single y for a given x. Both
  // answer 0 instead of dividing by zero, so callers cannot tell this from a real 0.
  EXPECT_FLOAT_EQ(xAxis.getX(5), 0);  // a = 0
  EXPECT_FLOAT_EQ(yAxis.getY(5), 0);  // b = 0
}

TEST(Line, IntersectionAndProjection) {
  Line xAxis(0.0f, 1.0f, 0.0f);
  Line slope(1.0, Pt(0, 1));
  expectPoint(xAxis.intersectPoint(slope), -1, 0);
  // The second line is y = 2 with coefficients twice as large, so parallel lines must be
  // recognised whatever their scale. A line met with itself counts as parallel too.
  EXPECT_EQ(xAxis.intersectPoint(Line(0.0f, 2.0f, -4.0f)), NONE);  // parallel
  EXPECT_EQ(xAxis.intersectPoint(xAxis), NONE);
  // Kept in double precision, not rounded to float.
  Pt third = Line(Segment(Pt(0, 0), Pt(3, 1))).intersectPoint(Line(1.0f, 0.0f, -1.0f));
  // This comparison allows only a few units in the last place of a double. One third rounded to
  // float is off by about 1e-8 and would fail.
  EXPECT_DOUBLE_EQ(third.y, 1.0 / 3.0);
  expectPoint(xAxis.projectPoint(Pt(3, 4)), 3, 0);
  expectPoint(slope.projectPoint(Pt(0, 0)), -0.5, 0.5);
  Line perp = slope.perpendicular(Pt(2, 3));
  EXPECT_EQ(perp.findPointPos(Pt(2, 3)), ON_LINE);
  // The normals (a, b) of perpendicular lines have a dot product of zero.
  EXPECT_DOUBLE_EQ(perp.a * slope.a + perp.b * slope.b, 0);
}

TEST(Line, BetweenTestsAndTheirNotice) {
  // Static because the lambdas handed to captured() below cannot capture locals.
  static const Line xAxis(0.0f, 1.0f, 0.0f);
  static const Segment onIt(Pt(0, 0), Pt(10, 0));
  static const Segment offIt(Pt(0, 5), Pt(10, 5));
  // The point is projected onto the line before the test, so its height above the axis does not
  // matter. The ends count as between: x = 10 passes and x = 12 does not.
  EXPECT_TRUE(xAxis.isBetween(Pt(5, 3), onIt));
  EXPECT_TRUE(xAxis.isBetween(Pt(10, -3), onIt));
  EXPECT_FALSE(xAxis.isBetween(Pt(12, 1), onIt));
  expectPoint(xAxis.getClosestPtIsBetween(Pt(5, 3), onIt), 5, 0);
  expectPoint(xAxis.getClosestPtIsBetween(Pt(12, 1), onIt), 10, 0);
  expectPoint(xAxis.getClosestPtIsBetween(Pt(-2, 1), onIt), 0, 0);
  // Compares how far the projections of the first two points lie from the third: 1 against 4 here,
  // and 4 against 1 in the next check.
  EXPECT_TRUE(xAxis.isPtCloserToPtOnLine(Pt(1, 5), Pt(4, -5), Pt(0, 0)));
  EXPECT_FALSE(xAxis.isPtCloserToPtOnLine(Pt(4, 5), Pt(1, -5), Pt(0, 0)));

  EXPECT_EQ(captured([] { xAxis.isBetween(Pt(1, 1), onIt); }), "");
  // The notice is printed only when the segment's ends are off the line, here 5 above it. The
  // match is exact, so a trailing newline or any change of wording breaks it.
  EXPECT_EQ(captured([] { xAxis.isBetween(Pt(1, 1), offIt); }),
            "passed in points that weren't on line");
  EXPECT_EQ(captured([] { xAxis.getClosestPtIsBetween(Pt(1, 1), offIt); }),
            "InBetween: passed in points that weren't on line");
}

TEST(Line, RayAndCircleIntersections) {
  Line xAxis(0.0f, 1.0f, 0.0f);
  Pt p(0, 0);
  EXPECT_TRUE(xAxis.rayIntersection(Ray(Pt(5, 5), -90.0f), p));
  expectPoint(p, 5, 0);
  p = Pt(0, 0);
  EXPECT_FALSE(xAxis.rayIntersection(Ray(Pt(5, 5), 90.0f), p));  // behind
  // The ray points away, so the answer is false, yet the point where the lines cross has been
  // written over the reset value. Callers must go by the return value and not by p.
  expectPoint(p, 5, 0);
  EXPECT_FALSE(xAxis.rayIntersection(Ray(Pt(5, 5), 0.0f), p));  // parallel

  Circle unit(Pt(0, 0), 1);
  Pt s1(0, 0), s2(0, 0);
  struct {
    Line line;
    int n;
    // Points beyond the expected count are fillers and are not compared. The order of two
    // crossings is fixed: the larger y first on the vertical line, the larger x first on the
    // slanted one.
    double x1, y1, x2, y2;
  } cases[] = {
      {Line(1.0f, 0.0f, 0.0f), 2, 0, 1, 0, -1},  // vertical through the centre
      {Line(1.0f, 0.0f, -1.0f), 1, 1, 0, 0, 0},  // vertical tangent
      {Line(0.0f, 1.0f, -1.0f), 1, 0, 1, 0, 0},  // horizontal tangent
      {Line(Segment(Pt(-1, -1), Pt(1, 1))), 2, 0.70710677, 0.70710677, -0.70710677, -0.70710677},
      {Line(1.0f, 0.0f, -2.0f), 0, 0, 0, 0, 0},
  };
  for (auto& k : cases) {
    int n = k.line.getCircleIntersectionPoints(unit, &s1, &s2);
    // A wrong count ends the whole test here, before coordinates that may not have been written
    // are compared.
    ASSERT_EQ(n, k.n);
    if (n >= 1) expectPoint(s1, k.x1, k.y1, 1e-3);
    if (n == 2) expectPoint(s2, k.x2, k.y2, 1e-5);
  }
}

TEST(Line, DegenerateLinesAnswerNone) {
  Line point(Segment(Pt(3, 4), Pt(3, 4)));
  Line fromStillRay(Ray(Pt(3, 4), Pt(0, 0)));
  for (const Line& l : {point, fromStillRay}) {
    EXPECT_TRUE(l.isDegenerate());
    // With a = b = 0 there is no direction to measure from. A huge distance makes "is it near"
    // tests fail, even for the very point the line was built from.
    EXPECT_EQ(l.dist(Pt(0, 0)), INFINIT);
    EXPECT_EQ(l.dist2(Pt(0, 0)), INFINIT);
    EXPECT_FALSE(l.onLine(Pt(3, 4), 1));
    EXPECT_FLOAT_EQ(l.getX(1), 0);
    EXPECT_FLOAT_EQ(l.getY(1), 0);
    EXPECT_EQ(l.intersectPoint(Line(1.0f, 1.0f, 0.0f)), NONE);
    EXPECT_EQ(Line(1.0f, 1.0f, 0.0f).intersectPoint(l), NONE);
    EXPECT_EQ(l.projectPoint(Pt(1, 1)), NONE);
    Pt s1(7, 7), s2(7, 7);
    EXPECT_EQ(l.getCircleIntersectionPoints(Circle(Pt(3, 4), 2), &s1, &s2), 0);
    EXPECT_FALSE(l.rayIntersection(Ray(Pt(0, 0), 45.0f), s1));
    // One capture spans both calls, so the check below needs a notice from at least one of them.
    // GoogleTest permits a single stdout capture at a time, so this one must be closed before the
    // next pass of the loop opens another.
    testing::internal::CaptureStdout();
    EXPECT_FALSE(l.isBetween(Pt(1, 1), Segment(Pt(0, 0), Pt(2, 2))));
    EXPECT_TRUE(finite(l.getClosestPtIsBetween(Pt(1, 1), Segment(Pt(0, 0), Pt(2, 2)))));
    EXPECT_FALSE(testing::internal::GetCapturedStdout().empty());
  }
  // A level segment 0.05 mm long has a = 0 and a tiny b: it is not vertical,
  // and the crossing must not divide by a.
  Line shortLevel(Segment(Pt(0, 0.5f), Pt(0.00005f, 0.5f)));
  Pt s1(0, 0), s2(0, 0);
  ASSERT_EQ(shortLevel.getCircleIntersectionPoints(Circle(Pt(0, 0), 1), &s1, &s2), 2);
  // At y = 0.5 on the unit circle, x is the square root of 1 - 0.25, about 0.866, with the
  // positive crossing first.
  expectPoint(s1, 0.8660254, 0.5, 1e-3);
  expectPoint(s2, -0.8660254, 0.5, 1e-3);
}

TEST(Ray, ConstructionKeepsVectorsAsGiven) {
  Ray byAngle(Pt(1, 1), 90.0f);
  expectPoint(byAngle.direction, 0, 1);
  EXPECT_FLOAT_EQ(byAngle.angle, 90);
  Ray byVector(Pt(1, 1), Pt(0, -4));
  // A direction given as a vector keeps its length of 4, whereas one built from an angle has
  // length 1. Code that needs a unit vector cannot assume it has one.
  expectPoint(byVector.direction, 0, -4, 0);
  EXPECT_FLOAT_EQ(byVector.angle, -90);
  Ray r;
  expectPoint(r.direction, 1, 0, 0);
  EXPECT_EQ(r.setValues(Pt(2, 2), 180.0f), 1);
  expectPoint(r.direction, -1, 0);
  EXPECT_EQ(r.setValues(Pt(2, 2), Pt(3, 3)), 1);
  expectPoint(r.direction, 3, 3, 0);
  EXPECT_NEAR(r.angle, 45, 1e-4);
}

TEST(Ray, OnRayNamesItsNoise) {
  // Checked at compile time, so a conversion that lets a bare number through stops the build
  // instead of failing one test.
  static_assert(OnRayTakes<DistanceNoise>::value && OnRayTakes<DegreeNoise>::value, "");
  static_assert(!OnRayTakes<double>::value && !OnRayTakes<float>::value &&
                    !OnRayTakes<int>::value,
                "a bare number must not pick one of the two tests");
  Ray r(Pt(0, 0), 0.0f);
  struct {
    Pt p;
    bool byDistance;  // within 2 cm of the line
    bool byDegrees;   // within 10 degrees of the direction
  } cases[] = {
      {Pt(-5, 0), true, false},  // behind the origin
      {Pt(5, 0.01f), true, true},   {Pt(5, 0.03f), false, true},
      {Pt(5, 0.8f), false, true},   {Pt(5, 1), false, false},  // 11.3 degrees
      {Pt(-5, 0.01f), true, false},
  };
  // The distance test uses the endless line, so (-5, 0) behind the origin passes it. The degree
  // test uses the direction, so it rejects that point but accepts (5, 0.8), which is 0.8 off the
  // line yet only 9.1 degrees away.
  for (auto& k : cases) {
    EXPECT_EQ(r.onRay(k.p, DistanceNoise(0.02)), k.byDistance) << k.p.x << "," << k.p.y;
    EXPECT_EQ(r.onRay(k.p, DegreeNoise(10)), k.byDegrees) << k.p.x << "," << k.p.y;
  }
}

TEST(Ray, DirectionTests) {
  Ray r(Pt(0, 0), 0.0f);
  EXPECT_FLOAT_EQ(r.allowedDirDiff(0.0f), 10);
  EXPECT_NEAR(r.allowedDirDiff(10.0f), 14.3233, 1e-4);
  // (6, 8) is 10 from the origin, so the point overload must agree with the distance overload
  // above.
  EXPECT_NEAR(r.allowedDirDiff(Pt(6, 8)), 14.3233, 1e-4);
  struct {
    Pt p;
    float noise;
    // These are not opposites: a point too far off the axis is neither ahead nor behind. A noise
    // of 0 selects the limit that grows with distance, so (5, 1.1) at 12.4 degrees passes with 0
    // and fails with an explicit 12.
    bool ahead, behind;
  } cases[] = {
      {Pt(5, 0), 0, true, false},
      {Pt(-5, 0), 0, false, true},
      {Pt(5, 1.1f), 0, true, false},    // 12.4 degrees, allowed 13.2 at 5 m
      {Pt(0.5f, 0.2f), 0, false, false},  // 21.8 degrees, allowed 10.5 near the origin
      {Pt(5, 1.1f), 12, false, false},
      {Pt(-5, 1.1f), 13, false, true},
  };
  for (auto& k : cases) {
    EXPECT_EQ(r.inRightDir(k.p, k.noise), k.ahead) << k.p.x << "," << k.p.y;
    EXPECT_EQ(r.inOppositeDir(k.p, k.noise), k.behind) << k.p.x << "," << k.p.y;
  }
  // The absolute value is taken before normalising.
  Ray up(Pt(0, 0), 170.0f);
  // The point lies at -170 degrees, so it differs from the ray by 340 in size, which normalises to
  // -20. Normalising first would give +20.
  EXPECT_NEAR(up.strechDir(Pt(-10, -1.7632698f)), -20, 1e-3);
  // Measured from the origin, wherever it stands.
  EXPECT_NEAR(Ray(Pt(3, 2), 170.0f).strechDir(Pt(-7, 0.2367302f)), -20, 1e-3);
  EXPECT_EQ(r.angleBetweenRayAndpoint(Pt(1, 1)), 45);
  EXPECT_EQ(r.angleBetweenRayAndpoint(Pt(-1, -1)), -135);
  // The point is at about -179.9994 degrees, and the answer must be exactly 180, not -180.
  EXPECT_EQ(r.angleBetweenRayAndpoint(Pt(-1, -0.00001f)), 180);
}

TEST(Ray, RelativeQueries) {
  Ray r(Pt(1, 1), 90.0f);
  RelCoordinates rel = r.getRelPointCoordinate(Pt(1, 3));
  EXPECT_NEAR(rel.dist, 2, 1e-6);
  EXPECT_NEAR(rel.dir, 0, 1e-4);
  rel = r.getRelPointCoordinate(Pt(3, 1));
  // Directions are relative to the ray: the point lies at 0 degrees from the origin and the ray
  // faces 90, which leaves -90.
  EXPECT_NEAR(rel.dir, -90, 1e-4);
  EXPECT_FLOAT_EQ(r.distanceFromOrigin(Pt(4, 5)), 5);

  Ray x(Pt(0, 0), 0.0f);
  expectPoint(x.getClosestPoint(Pt(5, 3)), 5, 0);
  expectPoint(x.getClosestPoint(Pt(-5, 3)), 0, 0);
  EXPECT_NEAR(x.getClosestPointParam(Pt(5, 3)), 5, 1e-4);
  // The closest point stops at the origin, but the parameter does not: it goes negative for points
  // behind.
  EXPECT_NEAR(x.getClosestPointParam(Pt(-5, 3)), -5, 1e-4);
}

TEST(Ray, Intersections) {
  Pt p(0, 0);
  Ray a(Pt(0, 0), 45.0f);
  EXPECT_TRUE(a.intersection(Ray(Pt(4, 0), 135.0f), p));
  expectPoint(p, 2, 2, 1e-4);
  // The lines meet at (2, 2), behind the second origin.
  p = Pt(0, 0);
  EXPECT_FALSE(a.intersection(Ray(Pt(4, 0), Pt(1, -1)), p));
  expectPoint(p, 2, 2, 1e-4);
  EXPECT_FALSE(a.intersection(Ray(Pt(1, 0), 45.0f), p));  // parallel
  // Straight back from two heights: each ray's line keeps the direction only
  // to the float rounding of its origin (here a slope of 0 against 5e-7),
  // which must not make them meet 47,000 km away.
  p = Pt(0, 0);
  EXPECT_FALSE(Ray(Pt(-40, -30), 180.0f).intersection(Ray(Pt(-38, -7.5f), 180.0f), p));
  EXPECT_FALSE(Ray(Pt(-45, 6), 180.0f).intersection(Ray(Pt(-44.8f, 3), 180.0f), p));
  // A small but real angle still meets: 0.01 degrees over 2 m, 11.5 km out.
  EXPECT_TRUE(Ray(Pt(0, 0), 0.0f).intersection(Ray(Pt(0, 2), -0.01f), p));
  // The height of 2 divided by the tangent of 0.01 degrees is about 11459.2. The wide tolerance
  // leaves room for float rounding at such a shallow angle.
  expectPoint(p, 11459.2f, 0, 1);
  EXPECT_TRUE(a.intersection(Line(0.0f, 1.0f, -3.0f), p));
  expectPoint(p, 3, 3, 1e-4);

  Circle unit(Pt(0, 0), 1);
  Pt p1(0, 0), p2(0, 0);
  EXPECT_EQ(Ray(Pt(-5, 0), 0.0f).circleIntersect(unit, p1, p2), 2);
  // Crossings behind the origin pass the distance test too.
  EXPECT_EQ(Ray(Pt(5, 0), 0.0f).circleIntersect(unit, p1, p2), 2);
  EXPECT_EQ(Ray(Pt(-5, 1), 0.0f).circleIntersect(unit, p1, p2), 1);
  expectPoint(p1, 0, 1, 1e-3);
  EXPECT_EQ(Ray(Pt(-5, 2), 0.0f).circleIntersect(unit, p1, p2), 0);
}

TEST(Ray, ZeroLengthRayMeetsNothing) {
  Ray still(Pt(1, 1), Pt(0, 0));
  Pt p(7, 7), p2(7, 7);
  EXPECT_FALSE(still.intersection(Ray(Pt(0, 0), 45.0f), p));
  EXPECT_FALSE(Ray(Pt(0, 0), 45.0f).intersection(still, p));
  EXPECT_FALSE(still.intersection(Line(1.0f, 0.0f, 0.0f), p));
  // The circle surrounds the ray's origin, but without a direction there is no line to cross it.
  EXPECT_EQ(still.circleIntersect(Circle(Pt(1, 1), 3), p, p2), 0);
  EXPECT_EQ(still.getClosestPoint(Pt(5, 5)), Pt(1, 1));
  EXPECT_TRUE(std::isfinite(still.getClosestPointParam(Pt(5, 5))));
  EXPECT_TRUE(still.onRay(Pt(1, 1), DistanceNoise(0.02)));
}

// A one-sided segment counts a crossing from one side only. The same meeting at (1, 0) is kept for
// RIGHT_SIDE and dropped for LEFT_SIDE, and swapping that segment's ends reverses the outcome. The
// flag also counts when it sits on the segment that makes the call. Merely touching an end is a
// crossing, but collinear overlap is not.
TEST(Segment, Crossings) {
  struct {
    Segment s1, s2;
    Pt want;
  } cases[] = {
      {Segment(Pt(0, 0), Pt(2, 2)), Segment(Pt(0, 2), Pt(2, 0)), Pt(1, 1)},
      {Segment(Pt(0, 0), Pt(2, 0)), Segment(Pt(1, 0), Pt(1, 2)), Pt(1, 0)},
      {Segment(Pt(0, 0), Pt(2, 0)), Segment(Pt(1, 0), Pt(1, 2), LEFT_SIDE), NONE},
      {Segment(Pt(0, 0), Pt(2, 0)), Segment(Pt(1, 0), Pt(1, 2), RIGHT_SIDE), Pt(1, 0)},
      {Segment(Pt(0, 0), Pt(2, 0)), Segment(Pt(1, 2), Pt(1, 0), RIGHT_SIDE), NONE},
      {Segment(Pt(1, 0), Pt(1, 2), LEFT_SIDE), Segment(Pt(0, 0), Pt(2, 0)), NONE},
      {Segment(Pt(0, 0), Pt(2, 0)), Segment(Pt(1, 0), Pt(3, 0)), NONE},  // collinear
      {Segment(Pt(0, 0), Pt(1, 1)), Segment(Pt(3, 0), Pt(2, 1)), NONE},  // lines meet outside
      {Segment(Pt(0, 0), Pt(2, 0)), Segment(Pt(0, 1), Pt(2, 1)), NONE},  // parallel
      {Segment(Pt(1, 1), Pt(1, 1)), Segment(Pt(0, 0), Pt(2, 2)), NONE},  // zero length
  };
  for (auto& k : cases) {
    Pt got = k.s1.intersect(k.s2);
    EXPECT_NEAR(got.x, k.want.x, 1e-6) << k.s1.point1.x << "," << k.s1.point1.y;
    EXPECT_NEAR(got.y, k.want.y, 1e-6) << k.s1.point1.x << "," << k.s1.point1.y;
  }
}

TEST(Segment, PointQueries) {
  Segment s(Pt(0, 10), Pt(10, 0));
  struct {
    Pt p;
    // Passing true skips the test against the line and leaves only the extent test. That is why
    // (5, 5.1) passes then, while (100, 5) still fails on x.
    bool on, onSkippingLine, yOn;
  } cases[] = {
      {Pt(5, 5), true, true, true},     {Pt(0, 10), true, true, true},
      {Pt(10, 0), true, true, true},    {Pt(11, -1), false, false, false},
      {Pt(5, 5.1f), false, true, false}, {Pt(100, 5), false, false, false},
  };
  for (auto& k : cases) {
    EXPECT_EQ(s.isPointOnSegment(k.p, false), k.on) << k.p.x << "," << k.p.y;
    EXPECT_EQ(s.isPointOnSegment(k.p, true), k.onSkippingLine) << k.p.x << "," << k.p.y;
    EXPECT_EQ(s.isPointYOnSegment(k.p, false), k.yOn) << k.p.x << "," << k.p.y;
  }
  EXPECT_TRUE(s.isPointYOnSegment(Pt(100, 5), true));  // x is not looked at

  Segment base(Pt(0, 0), Pt(10, 0));
  EXPECT_FLOAT_EQ(base.dist(Pt(5, 5)), 5);
  // Past an end, the distance is to that end and not to the endless line, which would give 0 here
  // and 4 for the next point.
  EXPECT_FLOAT_EQ(base.dist(Pt(12, 0)), 2);
  EXPECT_FLOAT_EQ(base.dist(Pt(-3, 4)), 5);
  EXPECT_FLOAT_EQ(Segment(Pt(1, 1), Pt(1, 1)).dist(Pt(4, 5)), 5);  // zero length
  expectPoint(base.center(), 5, 0);
  EXPECT_FLOAT_EQ(Segment(Pt(0, 0), Pt(0, 1)).angle(), static_cast<float>(M_PI / 2));
  // The angle follows the order of the ends, so running from (1, 1) back to (0, 0) gives -135
  // degrees in radians.
  EXPECT_FLOAT_EQ(Segment(Pt(1, 1), Pt(0, 0)).angle(), static_cast<float>(-3 * M_PI / 4));
}

TEST(Circle, Queries) {
  Circle c(Pt(0, 0), 1);
  EXPECT_TRUE(c.isInside(Pt(0.5f, 0.5f)));
  EXPECT_FALSE(c.isInside(Pt(1, 0)));  // strict
  float y1 = 7, y2 = 7;
  EXPECT_FALSE(c.getYForX(2, y1, y2));
  // The preset 7s must survive: when no point of the circle has this x, the outputs are left
  // alone.
  EXPECT_EQ(y1, 7);
  EXPECT_EQ(y2, 7);
  EXPECT_TRUE(c.getYForX(0, y1, y2));
  EXPECT_FLOAT_EQ(y1, 1);
  EXPECT_FLOAT_EQ(y2, -1);
  Circle off(Pt(2, 3), 5);
  float x1 = 0, x2 = 0;
  EXPECT_TRUE(off.getXForY(7, x1, x2));
  // y = 7 is 4 above the centre, so the half chord is 3 and x is 2 + 3, then 2 - 3. The larger
  // root comes first.
  EXPECT_FLOAT_EQ(x1, 5);
  EXPECT_FLOAT_EQ(x2, -1);
  EXPECT_NEAR(Circle(Pt(0, 0), 2).getArea(), 12.566372, 1e-6);
  EXPECT_NEAR(Circle(Pt(0, 0), 2).getCircumference(), 12.566372, 1e-6);
  EXPECT_EQ(c.setCircle(Pt(1, 1), 2), 1);
  EXPECT_TRUE(c.isInside(Pt(2.9f, 1)));
}

TEST(Circle, TwoCircles) {
  Circle unit(Pt(0, 0), 1);
  Pt p1(0, 0), p2(0, 0);
  ASSERT_EQ(unit.getIntersectionPoints(Circle(Pt(1, 0), 1), &p1, &p2), 2);
  // The sign is taken from the result itself, so either crossing may come first. The second must
  // then be its mirror image.
  expectPoint(p1, 0.5, std::copysign(0.8660254, p1.y));
  expectPoint(p2, 0.5, -p1.y);
  // Centres one above the other: the chord lies across, halfway up.
  ASSERT_EQ(unit.getIntersectionPoints(Circle(Pt(0, 1), 1), &p1, &p2), 2);
  expectPoint(p1, std::copysign(0.8660254, p1.x), 0.5);
  expectPoint(p2, -p1.x, 0.5);
  ASSERT_EQ(unit.getIntersectionPoints(Circle(Pt(2, 0), 1), &p1, &p2), 1);
  expectPoint(p1, 1, 0);
  EXPECT_EQ(unit.getIntersectionPoints(Circle(Pt(3, 0), 1), &p1, &p2), 0);
  EXPECT_EQ(unit.getIntersectionPoints(Circle(Pt(0.2f, 0), 3), &p1, &p2), 0);  // nested
  EXPECT_EQ(unit.getIntersectionPoints(Circle(Pt(0, 0), 1), &p1, &p2), 0);     // same

  // Lens area from its textbook formula, for a chord on either side of the
  // small circle's centre.
  auto lens = [](double r1, double r2, double d) {
    // Valid only for circles that really cross: d must not be 0, and the arccosine arguments must
    // stay within -1 to 1. Nested and separate pairs are therefore checked against plain values
    // below.
    return r1 * r1 * std::acos((d * d + r1 * r1 - r2 * r2) / (2 * d * r1)) +
           r2 * r2 * std::acos((d * d + r2 * r2 - r1 * r1) / (2 * d * r2)) -
           0.5 * std::sqrt((-d + r1 + r2) * (d + r1 - r2) * (d - r1 + r2) * (d + r1 + r2));
  };
  Circle big(Pt(0, 0), 2);
  EXPECT_NEAR(big.getIntersectionArea(Circle(Pt(2, 0), 1)), lens(2, 1, 2), 1e-6);
  // At distance 1.5 the small circle's arccosine argument is -0.25, against +0.25 at distance 2,
  // so the chord has moved past the small centre.
  EXPECT_NEAR(big.getIntersectionArea(Circle(Pt(0, 1.5f), 1)), lens(2, 1, 1.5), 1e-6);
  EXPECT_NEAR(unit.getIntersectionArea(Circle(Pt(1, 0), 1)), lens(1, 1, 1), 1e-6);
  EXPECT_EQ(unit.getIntersectionArea(Circle(Pt(2.5f, 0), 1)), 0);
  // 0.5 + 1 is less than 2, so the small circle lies wholly inside and the overlap is its full
  // area, whichever circle asks.
  EXPECT_NEAR(big.getIntersectionArea(Circle(Pt(0.5f, 0), 1)), PI, 1e-9);
  EXPECT_NEAR(Circle(Pt(0.5f, 0), 1).getIntersectionArea(big), PI, 1e-9);
  // One circle on another: the whole of it, no chord to divide by.
  EXPECT_NEAR(unit.getIntersectionArea(unit), PI, 1e-9);
}

TEST(Rectangle, EdgesSwappedAndInclusive) {
  // The arguments are left, right, top and bottom, given here in reverse. The constructor must
  // sort them so that left is the smaller x and top the larger y, since the containment checks
  // depend on it.
  Rectangle r(10, -10, -5, 5);
  EXPECT_FLOAT_EQ(r.getLeftX(), -10);
  EXPECT_FLOAT_EQ(r.getRightX(), 10);
  EXPECT_FLOAT_EQ(r.getTopY(), 5);
  EXPECT_FLOAT_EQ(r.getBottomY(), -5);
  for (Pt corner : {r.topLeftCorner(), r.topRightCorner(), r.bottomLeftCorner(),
                    r.bottomRightCorner()})
    EXPECT_TRUE(r.isWithin(corner)) << corner.x << "," << corner.y;
  EXPECT_FALSE(r.isWithin(Pt(10.01f, 0)));
  EXPECT_FALSE(r.isWithin(Pt(0, -5.01f)));
  EXPECT_FALSE(r.isWithin(Pt(-10.01f, 0)));
  EXPECT_FALSE(r.isWithin(Pt(0, 5.01f)));
  Rectangle q(Pt(3, -1), Pt(-2, 4));
  // Any two opposite corners will do: the smaller x and the larger y are picked out separately.
  EXPECT_EQ(q.topLeftCorner(), Pt(-2, 4));
  EXPECT_EQ(q.bottomRightCorner(), Pt(3, -1));
  expectPoint(q.center(), 0.5, 1.5);
  EXPECT_EQ(q.setRectanglePoints(Pt(0, 0), Pt(1, 1)), 1);
  EXPECT_EQ(q.topRightCorner(), Pt(1, 1));
}

TEST(Rectangle, Extras) {
  Rectangle r(-10, 10, 5, -5);
  EXPECT_EQ(r.getPoint(0), r.topLeftCorner());
  EXPECT_EQ(r.getPoint(2), r.bottomRightCorner());
  EXPECT_EQ(r.getPoint(4), r.center());
  EXPECT_EQ(r.getPoint(6), r.topRightCorner());
  // An index past either end still gives a point: 6 names a corner, and -1 gives the centre, as 4
  // does.
  EXPECT_EQ(r.getPoint(-1), r.center());
  EXPECT_EQ(r.topEdge().findPointPos(Pt(3, 5)), ON_LINE);
  EXPECT_EQ(r.bottomEdge().findPointPos(Pt(-3, -5)), ON_LINE);
  Pt nearRight(9, 1);
  EXPECT_FLOAT_EQ(r.nearestVEdgeLine(nearRight).dist(nearRight), 1);
  EXPECT_FLOAT_EQ(r.nearestHEdgeLine(nearRight).dist(nearRight), 4);
  // The right edge is 1 away and the top 4, so the vertical edge wins. The next check has a
  // horizontal edge win.
  EXPECT_FLOAT_EQ(r.nearestEdgeLine(nearRight).dist(nearRight), 1);
  EXPECT_FLOAT_EQ(r.nearestEdgeLine(Pt(0, -4.5f)).dist(Pt(0, -4.5f)), 0.5f);

  Pt p(0, 0);
  EXPECT_TRUE(r.rayIntersection(Ray(Pt(0, 0), 0.0f), p));
  expectPoint(p, 10, 0);
  EXPECT_TRUE(r.rayIntersection(Ray(Pt(0, 0), 90.0f), p));
  expectPoint(p, 0, 5);
  // From outside, the ray crosses both the left and the right edge, and the crossing nearer its
  // origin must be reported.
  EXPECT_TRUE(r.rayIntersection(Ray(Pt(-20, 0), 0.0f), p));
  expectPoint(p, -10, 0);
  EXPECT_FALSE(r.rayIntersection(Ray(Pt(-20, 0), 180.0f), p));
  EXPECT_FALSE(r.rayIntersection(Ray(Pt(0, 20), 0.0f), p));

  // Grown by a margin on every side.
  const Rectangle g = r.grown(0.5f);
  // The margin moves each edge outwards, so the width and the height both grow by twice 0.5.
  EXPECT_FLOAT_EQ(g.getLeftX(), -10.5f);
  EXPECT_FLOAT_EQ(g.getRightX(), 10.5f);
  EXPECT_FLOAT_EQ(g.getTopY(), 5.5f);
  EXPECT_FLOAT_EQ(g.getBottomY(), -5.5f);
}
