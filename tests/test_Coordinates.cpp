/*
 * Pins down the arithmetic of the coordinate types and two small records, mostly through tables of
 * inputs and worked results. A recurring theme is rounding: some operations return values cut to
 * float precision while others keep full doubles, so many checks compare doubles exactly and only
 * trigonometric results get a tolerance. Absolute points become distance and direction relative to
 * a position and heading, and back again. The tests share no state, so their order does not
 * matter.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Geometry.h"
#include "Types.h"

namespace {
// Going through float and back drops the extra bits of a double, so an exact comparison with the
// result shows whether a value was rounded.
double asFloat(double v) { return static_cast<double>(static_cast<float>(v)); }
}  // namespace

TEST(AbsCoordinates, NewValuesAreRoundedToFloatInPlaceOperatorsAreNot) {
  const AbsCoordinates a(0.1f, 0.2f);
  const AbsCoordinates b(0.2f, 0.1f);
  const double exactX = static_cast<double>(0.1f) + static_cast<double>(0.2f);
  const double exactY = static_cast<double>(0.2f) + static_cast<double>(0.1f);
  ASSERT_NE(exactX, asFloat(exactX));  // the case tells the two apart

  AbsCoordinates sum = a + b;
  EXPECT_EQ(sum.x, asFloat(exactX));
  EXPECT_EQ(sum.y, asFloat(exactY));

  // The compound operators must keep the full double sum, so the result is compared with exactX
  // itself, which the assertion above has shown to differ from its float form.
  AbsCoordinates c = a;
  AbsCoordinates returned = (c += b);
  EXPECT_EQ(c.x, exactX);
  EXPECT_EQ(c.y, exactY);
  EXPECT_EQ(returned, c);

  AbsCoordinates d = a;
  d -= b;
  EXPECT_EQ(d.x, static_cast<double>(0.1f) - static_cast<double>(0.2f));
  AbsCoordinates e = a;
  e *= 3;
  EXPECT_EQ(e.x, static_cast<double>(0.1f) * 3);
  EXPECT_EQ((a * 3).x, asFloat(static_cast<double>(0.1f) * 3));
  AbsCoordinates f = a;
  f /= 3;
  EXPECT_EQ(f.y, static_cast<double>(0.2f) / 3);
  EXPECT_EQ((a / 3).y, asFloat(static_cast<double>(0.2f) / 3));
}

TEST(AbsCoordinates, DerivedTypesCopyWithoutRounding) {
  AbsCoordinates c(0.1f, 0.2f);
  // Adding in place leaves a sum that no float can hold, so a copy that rounded would fail the
  // exact comparisons below.
  c += AbsCoordinates(0.2f, 0.1f);
  AbsPosition p(c);
  EXPECT_EQ(p.x, c.x);
  EXPECT_EQ(p.y, c.y);
  AbsVelocity v(0.1, 0.3);
  EXPECT_EQ(v.x, 0.1);
  EXPECT_EQ(v.y, 0.3);
  // Exact comparison: the float 0.1 is not the double 0.1.
  EXPECT_NE(AbsCoordinates(0.1f, 0.3f), v);
  EXPECT_EQ(AbsPosition(), AbsCoordinates(0, 0));
}

TEST(AbsCoordinates, EqualOnlyWhenBothCoordinatesAre) {
  const AbsCoordinates p(1, 2);
  EXPECT_TRUE(p == AbsCoordinates(1, 2));
  EXPECT_FALSE(p == AbsCoordinates(1, 3));
  EXPECT_FALSE(p == AbsCoordinates(0, 2));
  EXPECT_FALSE(p != AbsCoordinates(1, 2));
  EXPECT_TRUE(p != AbsCoordinates(1, 3));
  EXPECT_TRUE(p != AbsCoordinates(0, 2));
}

TEST(AbsCoordinates, MagnitudeDistanceAngleRotation) {
  const AbsCoordinates p(3, 4);
  EXPECT_DOUBLE_EQ(p.getMagnitude(), 5);
  EXPECT_DOUBLE_EQ(p.getMagnitude2(), 25);
  // The difference is (3, 4), giving 5 and, squared, 25.
  EXPECT_FLOAT_EQ(AbsCoordinates(4, 6).dist(AbsCoordinates(1, 2)), 5);
  EXPECT_FLOAT_EQ(AbsCoordinates(4, 6).dist2(AbsCoordinates(1, 2)), 25);

  struct AngleCase {
    float x, y, angle;
  };
  // The negative x axis must come out as 180, not -180.
  const AngleCase angles[] = {{1, 0, 0}, {0, 1, 90}, {0, -1, -90}, {-1, 0, 180}, {1, 1, 45}};
  for (const AngleCase& c : angles)
    EXPECT_NEAR(AbsCoordinates(c.x, c.y).angle(), c.angle, 1e-4) << c.x << " " << c.y;

  // Positive degrees turn counter-clockwise.
  AbsCoordinates r = AbsCoordinates(1, 0).rotate(90);
  EXPECT_NEAR(r.x, 0, 1e-6);
  EXPECT_NEAR(r.y, 1, 1e-6);
  r = AbsCoordinates(0, 2).rotate(-90);
  EXPECT_NEAR(r.x, 2, 1e-6);
  EXPECT_NEAR(r.y, 0, 1e-6);
  EXPECT_EQ(r.x, asFloat(r.x));
}

TEST(AbsCoordinates, NormalizeLeavesTheReceiverAndZeroAlone) {
  const AbsCoordinates p(3, 4);
  AbsCoordinates n = p.normalize();
  EXPECT_DOUBLE_EQ(n.x, asFloat(0.6));
  EXPECT_DOUBLE_EQ(n.y, asFloat(0.8));
  EXPECT_EQ(p, AbsCoordinates(3, 4));
  // A zero vector has no length to divide by; it must come back as zero, since a NaN would compare
  // unequal.
  EXPECT_EQ(AbsCoordinates(0, 0).normalize(), AbsCoordinates(0, 0));
}

TEST(AbsCoordinates, IsBetweenIsStrictOnBothDistances) {
  // The limit is |ab| = 4. The point (2, 3) is 3.61 from both ends and passes, (2, 3.5) is 4.03
  // away and fails, and a itself fails because its distance to b is exactly 4.
  const AbsCoordinates a(0, 0), b(4, 0);
  EXPECT_TRUE(AbsCoordinates(2, 0).isBetween(a, b));
  // Not a segment test: any point closer than |ab| to both ends counts.
  EXPECT_TRUE(AbsCoordinates(2, 3).isBetween(a, b));
  EXPECT_FALSE(AbsCoordinates(0, 0).isBetween(a, b));
  EXPECT_FALSE(AbsCoordinates(2, 3.5f).isBetween(a, b));
  EXPECT_FALSE(AbsCoordinates(5, 0).isBetween(a, b));
}

TEST(AbsCoordinates, PointAtAFractionOfTheWay) {
  AbsCoordinates end(10, 20);
  AbsCoordinates p = AbsCoordinates(0, 0).getAbsCoordinatesOnLineFraction(end, 0.25);
  EXPECT_DOUBLE_EQ(p.x, 2.5);
  EXPECT_DOUBLE_EQ(p.y, 5);
  // A fraction of 1 must land on the end point exactly, with no error left from the start point.
  p = AbsCoordinates(2, 2).getAbsCoordinatesOnLineFraction(end, 1);
  EXPECT_EQ(p, end);
}

TEST(AbsCoordinates, AbsToRelFromMyPositionAndHead) {
  struct Case {
    float px, py, meX, meY, head;
    float dist, dir;
  };
  const Case cases[] = {
      {0, -3, 0, 0, 0, 3, -90},         // straight below me
      {5, 7, 5, 2, 0, 5, 90},           // straight above
      {-1, 1, 0, 0, 0, 1.4142136f, 135},
      {-1, -1, 0, 0, 0, 1.4142136f, -135},
      {11, 11, 10, 10, 45, 1.4142136f, 0},
      {-4, 0, 0, 0, 90, 4, 90},
      {2, 2, 2, 2, 30, 0, -30},         // a point equal to me
      {2, 2, 2, 2, 180, 0, 180},
  };
  for (const Case& c : cases) {
    // The direction is the angle of the difference minus the head angle: (-4, 0) lies at 180, less
    // 90 gives 90. For coincident points the angle counts as 0, so head 30 gives -30, while head
    // 180 gives 180 rather than -180.
    RelCoordinates r = AbsCoordinates(c.px, c.py).absToRel(AbsCoordinates(c.meX, c.meY), c.head);
    EXPECT_NEAR(r.dist, c.dist, 1e-5) << c.px << " " << c.py << " head " << c.head;
    EXPECT_NEAR(r.dir, c.dir, 1e-4) << c.px << " " << c.py << " head " << c.head;
  }
}

TEST(RelCoordinates, RelToAbsCutsTheDirectionToAWholeDegree) {
  struct Case {
    float dist, dir, head;
    // The whole degree expected after adding dir and head. The cut goes towards zero, so -30.7
    // gives -30, and it comes before wrapping: 170.5 + 20 = 190.5 becomes 190, which is -170,
    // whereas wrapping first would give -169.
    float usedDegrees;
  };
  const Case cases[] = {
      {10, 10.9f, 0, 10}, {10, -30.7f, 0, -30}, {10, 170.5f, 20, -170}, {10, 0.5f, 0.4f, 0},
      {10, -0.9f, 0, 0},
  };
  const AbsCoordinates me(1, -2);
  for (const Case& c : cases) {
    AbsCoordinates p = RelCoordinates(c.dist, c.dir).relToAbs(me, c.head);
    const double r = c.usedDegrees * 3.141593 / 180;
    EXPECT_NEAR(p.x, 1 + c.dist * std::cos(r), 1e-4) << c.dir << " " << c.head;
    EXPECT_NEAR(p.y, -2 + c.dist * std::sin(r), 1e-4) << c.dir << " " << c.head;
    EXPECT_EQ(p.x, asFloat(p.x));
  }
}

TEST(RelCoordinates, PolarAndCartesianForms) {
  AbsCoordinates p = RelCoordinates(2, 90).polarToCartesian();
  EXPECT_NEAR(p.x, 0, 1e-6);
  EXPECT_NEAR(p.y, 2, 1e-6);
  EXPECT_EQ(p.y, asFloat(p.y));
  RelCoordinates r = AbsCoordinates(0, -2).cartesianToPolar();
  EXPECT_FLOAT_EQ(r.dist, 2);
  EXPECT_NEAR(r.dir, -90, 1e-4);
  RelPosition copy(r);
  EXPECT_EQ(copy.dist, r.dist);
  EXPECT_EQ(copy.dir, r.dir);
}

TEST(Records, TimeDataCarriesWholeHundredsTruncating) {
  struct Case {
    int time, ms, outTime, outMs;
  };
  // Hundreds in ms move into time by truncating division: 250 adds 2 and leaves 50. For -130 the
  // quotient is -1, leaving -30, so a negative remainder stays negative instead of borrowing
  // another cycle.
  const Case cases[] = {{3, 250, 5, 50}, {3, 99, 3, 99}, {3, 100, 4, 0}, {3, -130, 2, -30}};
  for (const Case& c : cases) {
    TimeData t;
    t.time = c.time;
    t.milliSecond = c.ms;
    EXPECT_EQ(t.normalize(), 1);
    EXPECT_EQ(t.time, c.outTime) << c.ms;
    EXPECT_EQ(t.milliSecond, c.outMs) << c.ms;
  }
}

TEST(Records, InterceptionInfoSetKeepsRapidnessAndUpdateKind) {
  InterceptionInfo none;
  EXPECT_FLOAT_EQ(none.dist, INFINIT);
  EXPECT_FALSE(none.valid);
  EXPECT_FALSE(none.isCloseBall);
  EXPECT_EQ(none.point, AbsCoordinates(0, 0));

  InterceptionInfo plan;
  plan.point = AbsCoordinates(3, 4);
  plan.cycles = 7;
  plan.angle = 30;
  plan.isCloseBall = true;
  plan.valid = true;
  plan.dist = 5;
  plan.time = 12;
  plan.rapidness = 1.2f;
  plan.updateType = SEE;

  InterceptionInfo target;
  // These two fields start out different from the plan's, so the last two checks would show it if
  // set() overwrote them.
  target.rapidness = 0.8f;
  target.updateType = HEAR;
  target.set(plan);
  EXPECT_EQ(target.point, plan.point);
  EXPECT_EQ(target.cycles, 7);
  EXPECT_FLOAT_EQ(target.angle, 30);
  EXPECT_TRUE(target.isCloseBall);
  EXPECT_TRUE(target.valid);
  EXPECT_FLOAT_EQ(target.dist, 5);
  EXPECT_EQ(target.time, 12);
  EXPECT_FLOAT_EQ(target.rapidness, 0.8f);
  EXPECT_EQ(target.updateType, HEAR);
}
