#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "Geometry.h"
#include "Includes.h"

namespace {

using Pt = AbsCoordinates;
using Poly = std::vector<Pt>;

Poly chain(const List& l) {
  Poly out;
  for (PNode* n = l.first(); n; n = n->pointer) out.push_back(n->point);
  return out;
}

void expectChain(const List& l, const Poly& want) {
  Poly got = chain(l);
  ASSERT_EQ(got.size(), want.size());
  EXPECT_EQ(l.size(), static_cast<int>(want.size()));
  for (size_t i = 0; i < want.size(); i++) {
    EXPECT_NEAR(got[i].x, want[i].x, 1e-6) << "node " << i;
    EXPECT_NEAR(got[i].y, want[i].y, 1e-6) << "node " << i;
  }
}

// Counter-clockwise boundary: down the left (west) chain, up the right one.
Poly boundary(const Convex& c) {
  Poly left = chain(c.leftPointList), right = chain(c.rightPointList);
  Poly out(left.begin(), left.end());
  for (size_t i = right.size() - 1; i-- > 1;) out.push_back(right[i]);
  return out;
}

double area(const Poly& p) {
  double s = 0;
  for (size_t i = 0; i < p.size(); i++) {
    const Pt& a = p[i];
    const Pt& b = p[(i + 1) % p.size()];
    s += a.x * b.y - b.x * a.y;
  }
  return s / 2;
}

// Reference intersection: Sutherland-Hodgman clipping of a counter-clockwise
// polygon by every edge of another counter-clockwise convex polygon.
Poly clip(const Poly& subject, const Poly& clipper) {
  Poly out = subject;
  for (size_t i = 0; i < clipper.size() && !out.empty(); i++) {
    Pt e1 = clipper[i], e2 = clipper[(i + 1) % clipper.size()];
    auto side = [&](const Pt& p) {
      return (e2.x - e1.x) * (p.y - e1.y) - (e2.y - e1.y) * (p.x - e1.x);
    };
    Poly in = out;
    out.clear();
    for (size_t j = 0; j < in.size(); j++) {
      Pt cur = in[j], prev = in[(j + in.size() - 1) % in.size()];
      double sc = side(cur), sp = side(prev);
      if ((sc >= 0) != (sp >= 0)) {
        double t = sp / (sp - sc);
        Pt x(0, 0);
        x.x = prev.x + t * (cur.x - prev.x);
        x.y = prev.y + t * (cur.y - prev.y);
        out.push_back(x);
      }
      if (sc >= 0) out.push_back(cur);
    }
  }
  Poly dedup;
  for (const Pt& p : out)
    if (dedup.empty() || std::hypot(p.x - dedup.back().x, p.y - dedup.back().y) > 1e-6)
      dedup.push_back(p);
  while (dedup.size() > 1 &&
         std::hypot(dedup.front().x - dedup.back().x, dedup.front().y - dedup.back().y) <= 1e-6)
    dedup.pop_back();
  return dedup;
}

double nearest(const Pt& p, const Poly& set) {
  double best = 1e9;
  for (const Pt& q : set) best = std::min(best, std::hypot(p.x - q.x, p.y - q.y));
  return best;
}

// How far p lies outside a counter-clockwise convex polygon (0 inside).
double outside(const Pt& p, const Poly& poly) {
  if (poly.size() < 3) return 1e9;
  bool in = true;
  double best = 1e9;
  for (size_t i = 0; i < poly.size(); i++) {
    Pt a = poly[i], b = poly[(i + 1) % poly.size()];
    double ex = b.x - a.x, ey = b.y - a.y, len2 = ex * ex + ey * ey;
    if ((ex * (p.y - a.y) - ey * (p.x - a.x)) < 0) in = false;
    double t = len2 > 0 ? std::max(0.0, std::min(1.0, ((p.x - a.x) * ex + (p.y - a.y) * ey) / len2)) : 0;
    best = std::min(best, std::hypot(p.x - a.x - t * ex, p.y - a.y - t * ey));
  }
  return in ? 0 : best;
}

double perimeter(const Poly& p) {
  double s = 0;
  for (size_t i = 0; i < p.size(); i++)
    s += std::hypot(p[(i + 1) % p.size()].x - p[i].x, p[(i + 1) % p.size()].y - p[i].y);
  return s;
}

Convex square(float x0, float y0, float x1, float y1) {
  Pt pts[4] = {Pt(x1, y1), Pt(x0, y1), Pt(x0, y0), Pt(x1, y0)};
  return Convex(pts, 4);
}

}  // namespace

TEST(ConvexBuild, SquareChainsFollowTheTieRules) {
  Pt pts[4] = {Pt(1, 1), Pt(-1, 1), Pt(-1, -1), Pt(1, -1)};
  Convex c(pts, 4);
  expectChain(c.rightPointList, {Pt(-1, 1), Pt(1, 1), Pt(1, -1)});
  expectChain(c.leftPointList, {Pt(-1, 1), Pt(-1, -1), Pt(1, -1)});
  EXPECT_FALSE(c.isEmpty());
  Pt avg = c.average();
  EXPECT_NEAR(avg.x, 0, 1e-6);
  EXPECT_NEAR(avg.y, 0, 1e-6);
}

TEST(ConvexBuild, VertexCountDecidesEmptiness) {
  Pt tri[3] = {Pt(0, 0), Pt(2, 0), Pt(1, 3)};
  Convex t(tri, 3);
  EXPECT_EQ(t.rightPointList.size() + t.leftPointList.size(), 5);
  EXPECT_FALSE(t.isEmpty());

  Pt two[2] = {Pt(0, 0), Pt(1, 1)};
  Convex d(two, 2);
  EXPECT_EQ(d.rightPointList.size() + d.leftPointList.size(), 4);
  EXPECT_TRUE(d.isEmpty());

  // One point or none gives an empty polygon and average has nothing to
  // divide by.
  Convex none(two, 1);
  EXPECT_TRUE(none.isEmpty());
  Pt avg = Convex().average();
  EXPECT_EQ(avg, Pt(INFINIT, INFINIT));
  EXPECT_TRUE(std::isfinite(none.average().x));
}

TEST(ConvexList, AppendPutsOnlyHigherPointsInFront) {
  List l;
  l.append(Pt(0, 1));
  l.append(Pt(5, 3));   // higher: new first node
  l.append(Pt(7, 3));   // same height as the first: tail
  l.append(Pt(1, -2));
  expectChain(l, {Pt(5, 3), Pt(0, 1), Pt(7, 3), Pt(1, -2)});
  EXPECT_TRUE(l.isInList(Pt(7, 3)));
  EXPECT_FALSE(l.isInList(Pt(7, 3.0001f)));

  List copy(l);
  l.delList(l.first()->pointer->pointer);  // cut after two nodes
  expectChain(l, {Pt(5, 3), Pt(0, 1)});
  expectChain(copy, {Pt(5, 3), Pt(0, 1), Pt(7, 3), Pt(1, -2)});
  copy = l;
  expectChain(copy, {Pt(5, 3), Pt(0, 1)});
  l.delList(l.first());
  EXPECT_TRUE(l.isEmpty());
  EXPECT_EQ(l.size(), 0);
}

TEST(ConvexBuild, FromAnUnorderedList) {
  List l;
  for (Pt p : {Pt(1, 0), Pt(0, 1), Pt(-1, 0), Pt(0, -1)}) l.append(p);
  Convex c(&l);
  EXPECT_TRUE(l.isEmpty());  // the list's nodes were taken over and freed
  expectChain(c.rightPointList, {Pt(0, 1), Pt(1, 0), Pt(0, -1)});
  expectChain(c.leftPointList, {Pt(0, 1), Pt(-1, 0), Pt(0, -1)});
  List one;
  one.append(Pt(3, 3));
  EXPECT_TRUE(Convex(&one).isEmpty());
}

TEST(ConvexBuild, SectorCover) {
  Convex c;
  c.createConvex(Pt(0, 0), 10, -30, 30);
  // Chord at x = 10 cos 30, the line through the arc's middle at x = 10.
  const float cx = 8.660254f;
  Poly got = boundary(c);
  Poly want = {Pt(0, 0), Pt(cx, 5), Pt(10, 5), Pt(10, -5), Pt(cx, -5)};
  ASSERT_EQ(got.size(), want.size());
  for (const Pt& p : want) EXPECT_LT(nearest(p, got), 1e-5) << p.x << "," << p.y;
  EXPECT_GT(area(got), 0);
  for (float deg = -29; deg <= 29; deg += 2)
    for (float r : {1.0f, 5.0f, 9.99f})
      EXPECT_TRUE(c.isWithinRect(Pt(r * std::cos(deg * 0.0174533f), r * std::sin(deg * 0.0174533f))))
          << r << " at " << deg;
  EXPECT_FALSE(c.isWithinRect(Pt(5, 4)));  // outside the wedge

  // A sector through 180 has its middle there: the cover lies on the -x side.
  c.createConvex(Pt(1, 1), 10, 150, -150);
  EXPECT_TRUE(c.isWithinRect(Pt(-8, 1)));
  EXPECT_FALSE(c.isWithinRect(Pt(9, 1)));
  // A half-plane runs counter-clockwise from its first direction.
  c.createConvex(Pt(0, 0), 10, 180, 0);
  EXPECT_TRUE(c.isWithinRect(Pt(0.5f, -5)));
  EXPECT_FALSE(c.isWithinRect(Pt(0.5f, 5)));
  c.createConvex(Pt(0, 0), 10, 0, 180);
  EXPECT_TRUE(c.isWithinRect(Pt(0.5f, 5)));
  // Its centre is no vertex: the whole half-plane is covered up to it.
  c.createConvex(Pt(0.29f, 0.77f), 20, 0, 180);
  for (Pt p : {Pt(2, 1), Pt(3, 2), Pt(-2, 1), Pt(19, 1), Pt(-19, 20)})
    EXPECT_TRUE(c.isWithinRect(p)) << p.x << "," << p.y;
  EXPECT_FALSE(c.isWithinRect(Pt(2, 0.5f)));
  c.createConvex(Pt(0, 0), 10, 90, -90);
  EXPECT_TRUE(c.isWithinRect(Pt(-5, 0.5f)));
  EXPECT_FALSE(c.isWithinRect(Pt(5, 0.5f)));
  // No width: nothing to cover.
  c.createConvex(Pt(1, 1), 10, 20, 20);
  EXPECT_TRUE(c.isEmpty());
}

TEST(ConvexBuild, OtherWedgeForms) {
  Convex c;
  c.createConvex2(Pt(0, 0), 90, 10, 60);  // opens upwards, 30 degrees either side
  EXPECT_TRUE(c.isWithinRect(Pt(0, 5)));
  EXPECT_FALSE(c.isWithinRect(Pt(4, 5)));
  EXPECT_EQ(boundary(c).size(), 3u);
  c.createConvex3(Pt(0, 0), 10, 60, 120);
  EXPECT_EQ(boundary(c).size(), 4u);
  EXPECT_TRUE(c.isWithinRect(Pt(0, 9.9f)));  // past the chord, inside the middle point
  EXPECT_FALSE(c.isWithinRect(Pt(0, 10.1f)));
}

TEST(ConvexSweep, HighestCandidateAndTieRules) {
  Convex c;
  auto at = [](float y) { return Pt(0, y); };
  struct {
    float y1, y2, y3, y4;
    int want;
  } cases[] = {
      {5, 3, 4, 2, 1}, {5, 3, 6, 2, 3}, {5, 3, 2, 7, 4}, {5, 3, 2, 5, 4},  // y1 ties y4: 4
      {3, 5, 4, 2, 2}, {3, 5, 6, 2, 3}, {3, 5, 5, 2, 3},                   // y2 ties y3: 3
      {3, 5, 2, 4, 2}, {3, 4, 2, 5, 4}, {3, 3, 3, 3, 4},
      // No height stands for a missing vertex: these are all real.
      {-1000, -1000, -1000, -1000, 4}, {-1500, -1200, -3000, -1100, 4},
      {-1200, -1500, -3000, -3100, 1},
  };
  for (auto& k : cases)
    EXPECT_EQ(c.extractMax(at(k.y1), at(k.y2), at(k.y3), at(k.y4)), k.want)
        << k.y1 << " " << k.y2 << " " << k.y3 << " " << k.y4;
  PNode n1(Pt(0, 9)), n3(Pt(0, 1));
  EXPECT_EQ(c.checkMax(&n1, nullptr, &n3, nullptr, true, false, true, false), 1);
  EXPECT_EQ(c.checkMax(&n1, nullptr, &n3, nullptr, false, false, true, false), 3);
  EXPECT_EQ(c.checkMax(&n1, nullptr, &n3, nullptr, false, false, false, false), -1);
  // Far below the field an absent candidate still never ranks above a vertex.
  PNode low1(Pt(0, -1200)), low2(Pt(0, -1500)), low4(Pt(0, -1000));
  EXPECT_EQ(c.checkMax(&low1, &low2, &n3, nullptr, true, true, false, false), 1);
  EXPECT_EQ(c.checkMax(&low1, &low2, &n3, nullptr, false, true, false, false), 2);
  EXPECT_EQ(c.checkMax(nullptr, &low2, &n3, &low4, true, true, false, true), 4);
  EXPECT_EQ(c.checkMax(&low1, &low2, &n3, &low4, false, false, false, false), -1);
}

TEST(ConvexContainment, EdgesAndCornersCountAsOutside) {
  Convex c = square(-1, -1, 1, 1);
  struct Case {
    Pt p;
    bool inside;
  } cases[] = {
      {Pt(0, 0), true},           {Pt(0.9f, -0.9f), true},  {Pt(1, 1), false},
      {Pt(-1, -1), false},        {Pt(1, 0), false},        {Pt(0, -1), false},
      {Pt(0.99995f, 0), false},   // within 0.1 mm of an edge
      {Pt(1.5f, 0), false},       {Pt(0, 1.5f), false},     {Pt(0, -1.5f), false},
  };
  for (const Case& k : cases)
    EXPECT_EQ(c.isWithinRect(k.p), k.inside) << k.p.x << "," << k.p.y;
}

TEST(ConvexContainment, BandIsInMetresOnShortEdges) {
  // A sliver whose long sides are 4 mm apart: the unscaled band of the line
  // test would reach about 2.5 cm here and swallow the whole polygon.
  Pt pts[4] = {Pt(0, 0), Pt(0.004f, 0), Pt(0.004f, 0.004f), Pt(0, 0.004f)};
  Convex c(pts, 4);
  EXPECT_TRUE(c.isWithinRect(Pt(0.002f, 0.002f)));
  EXPECT_TRUE(c.isWithinRect(Pt(0.0002f, 0.002f)));
  EXPECT_FALSE(c.isWithinRect(Pt(0.00005f, 0.002f)));  // within 0.1 mm of the side
  // Line tests stay unscaled: the same point is on the line of the 4 mm edge.
  EXPECT_TRUE(Line(Segment(Pt(0, 0), Pt(0.004f, 0))).isPointOnLine(Pt(0.002f, 0.002f)));
}

TEST(ConvexMerge, OverlappingSquares) {
  Convex a = square(0, 0, 1, 1);
  Convex b = square(0.5f, 0.5f, 1.5f, 1.5f);
  Convex m = a.mergeConvex(b);
  expectChain(m.rightPointList, {Pt(1, 1), Pt(1, 0.5f)});
  expectChain(m.leftPointList, {Pt(1, 1), Pt(0.5f, 1), Pt(0.5f, 0.5f), Pt(1, 0.5f)});
  ASSERT_FALSE(m.isEmpty());
  Pt avg = m.average();
  EXPECT_NEAR(avg.x, 0.75, 1e-6);
  EXPECT_NEAR(avg.y, 0.75, 1e-6);
  // The operands are untouched.
  EXPECT_EQ(chain(a.rightPointList).size(), 3u);
  EXPECT_EQ(chain(b.leftPointList).size(), 3u);
}

TEST(ConvexMerge, SharedTopsAndEdges) {
  Pt t1[3] = {Pt(0, 0), Pt(2, 0.5f), Pt(0.7f, 3)}, t2[3] = {Pt(0, 0), Pt(2, 0.5f), Pt(0.7f, 3)};
  // Level tops at y 4, and a level bottom edge at y 3 ending where the first
  // triangle's right edge ends: the overlap runs from (2, 3) to (8/3, 3),
  // (2.8, 3.4) where the two right edges cross, and (2, 11/3): 0.293 below
  // y 3.4 and 0.107 above it, 0.4 in all.
  Pt ta[3] = {Pt(4, 3), Pt(1, 4), Pt(0, 3)}, tb[3] = {Pt(2, 1), Pt(3, 4), Pt(2, 4)};
  Pt ta2[3] = {Pt(4, 3), Pt(1, 4), Pt(0, 3)}, tb2[3] = {Pt(2, 1), Pt(3, 4), Pt(2, 4)};
  struct {
    Convex a, b;
    double area;  // 0: empty
    const char* what;
  } cases[] = {
      {square(0, 0, 1, 1), square(0, 0, 1, 1), 1, "itself"},
      {Convex(t1, 3), Convex(t2, 3), 2.825, "a triangle with itself"},
      {square(0, 0, 1, 1), square(0.5f, 0, 1.5f, 1), 0.5, "level with it"},
      {square(0, 0, 2, 2), square(0.5f, 0.5f, 1.5f, 2), 1.5, "inside, same top"},
      {square(0, 0, 1, 1), square(1, 0, 2, 1), 0, "sharing an edge"},
      {square(0, 0, 1, 1), square(1, 1, 2, 2), 0, "sharing a corner"},
      {Convex(ta, 3), Convex(tb, 3), 0.4, "a level bottom edge level with the other chain's end"},
      {Convex(tb2, 3), Convex(ta2, 3), 0.4, "and the other way round"},
  };
  for (auto& k : cases) {
    Convex m = k.a.mergeConvex(k.b);
    EXPECT_EQ(m.isEmpty(), k.area == 0) << k.what;
    if (!m.isEmpty()) {
      EXPECT_NEAR(area(boundary(m)), k.area, 1e-6) << k.what;
    }
  }
}

TEST(ConvexMerge, RegionsFarBelowTheFieldMergeLikeAnyOther) {
  // A flag reported kilometres away puts its region's corners there.
  Pt tall[3] = {Pt(0, 0), Pt(-10, -2000), Pt(10, -2000)};
  struct {
    Convex a, b;
    double area, x, y;  // of the intersection, worked out from the corners
    const char* what;
  } cases[] = {
      {square(0, -1100, 2, -1098), square(1, -1099, 3, -1097), 1, 1.5, -1098.5,
       "two squares below -1000"},
      // At y = -1100 the triangle is 11 m wide: the 2 x 100 m box lies inside.
      {Convex(tall, 3), square(-1, -1200, 1, -1100), 200, 0, -1150, "a square inside a tall region"},
      {square(-1, -1200, 1, -1100), Convex(tall, 3), 200, 0, -1150, "and the other way round"},
  };
  for (auto& k : cases) {
    Convex m = k.a.mergeConvex(k.b);
    ASSERT_FALSE(m.isEmpty()) << k.what;
    EXPECT_NEAR(area(boundary(m)), k.area, 1e-3) << k.what;
    Pt avg = m.average();
    EXPECT_NEAR(avg.x, k.x, 1e-3) << k.what;
    EXPECT_NEAR(avg.y, k.y, 1e-3) << k.what;
  }
}

TEST(ConvexMerge, DisjointPolygonsGiveEmpty) {
  Convex a = square(0, 0, 1, 1);
  struct {
    Convex other;
    const char* what;
  } cases[] = {
      {square(0, 2, 1, 3), "above"},
      {square(0, -3, 1, -2), "below"},
      {square(2, 0, 3, 1), "beside"},
      {square(-3, 0.2f, -2, 0.8f), "beside, inside the y range"},
  };
  for (auto& k : cases) {
    EXPECT_TRUE(a.mergeConvex(k.other).isEmpty()) << k.what;
    EXPECT_TRUE(k.other.mergeConvex(a).isEmpty()) << k.what;
  }
}

TEST(ConvexMerge, NestedPolygonGivesTheInnerOne) {
  Convex outer = square(-2, -2, 2, 2);
  Pt tri[3] = {Pt(0, 1), Pt(-1, -1), Pt(1, -0.5f)};
  Convex inner(tri, 3);
  for (Convex m : {outer.mergeConvex(inner), inner.mergeConvex(outer)}) {
    Poly got = boundary(m);
    ASSERT_EQ(got.size(), 3u);
    for (const Pt& p : got) EXPECT_LT(nearest(p, {tri[0], tri[1], tri[2]}), 1e-6);
  }
}

TEST(ConvexMerge, VertexJustInsideAnEdgeIsKept) {
  // The triangle lies inside the square with one corner 0.05 mm from its
  // right edge: no edges cross, so that corner must come from the vertex.
  Convex outer = square(0, 0, 2, 2);
  Pt tri[3] = {Pt(1.99995f, 1), Pt(0.5f, 1.8f), Pt(0.5f, 0.2f)};
  Poly want(tri, tri + 3);
  Convex inner(tri, 3);
  for (Convex m : {outer.mergeConvex(inner), inner.mergeConvex(outer)}) {
    ASSERT_FALSE(m.isEmpty());
    EXPECT_NEAR(area(boundary(m)), area(clip(want, boundary(outer))), 1e-6);
  }
}

TEST(ConvexMerge, BottomVertexFarFromTheEdgeDoesNotJoin) {
  // The second polygon ends at (3, -4): on the line of the triangle's last
  // right edge, (0, 2)-(1, 0), but 3.6 m beyond its end.
  Pt a[3] = {Pt(0, 2), Pt(-1, 0), Pt(1, 0)};
  Pt b[3] = {Pt(0.2f, 1.5f), Pt(0.2f, 0.5f), Pt(3, -4)};
  Convex ca(a, 3), cb(b, 3);
  Poly got = boundary(ca.mergeConvex(cb));
  ASSERT_GE(got.size(), 3u);
  for (const Pt& p : got) EXPECT_GE(p.y, -1e-6) << p.x << "," << p.y;
}

// The polygon tests work to a band of 0.1 mm, so results may differ from
// the exact intersection by that much, never more.
TEST(ConvexMerge, AgreesWithReferenceClipperOnRandomPairs) {
  const double tol = 2e-4;
  std::mt19937 rng(20240611);
  std::uniform_real_distribution<double> unit(0, 1);
  // Counter-clockwise vertices on a random ellipse; half the polygons get a
  // side of a few millimetres or less, as the localisation quadrilaterals have.
  auto randomPolygon = [&]() {
    int n = 3 + static_cast<int>(unit(rng) * 8);
    double cx = unit(rng) * 4 - 2, cy = unit(rng) * 4 - 2;
    double rx = 0.3 + unit(rng) * 3, ry = 0.3 + unit(rng) * 3, rot = unit(rng) * 6.283;
    std::vector<double> ang;
    for (int i = 0; i < n; i++) ang.push_back(unit(rng) * 6.283185);
    if (unit(rng) < 0.5) ang[1] = ang[0] + 0.001 + unit(rng) * 0.003;
    std::sort(ang.begin(), ang.end());
    Poly out;
    for (double t : ang) {
      double ex = rx * std::cos(t), ey = ry * std::sin(t);
      out.push_back(Pt(static_cast<float>(cx + ex * std::cos(rot) - ey * std::sin(rot)),
                       static_cast<float>(cy + ex * std::sin(rot) + ey * std::cos(rot))));
    }
    return out;
  };
  int compared = 0;
  for (int iter = 0; iter < 20000 && !testing::Test::HasFailure(); iter++) {
    Poly pa = randomPolygon(), pb = randomPolygon();
    Poly sa = pa, sb = pb;  // createConvex reorders its array
    Convex a(sa.data(), static_cast<short>(sa.size())), b(sb.data(), static_cast<short>(sb.size()));
    Poly ref = clip(pa, pb);
    double refArea = ref.size() >= 3 ? area(ref) : 0;
    Convex m = a.mergeConvex(b);
    Poly got = m.isEmpty() ? Poly() : boundary(m);
    for (const Pt& p : got) {
      EXPECT_LT(outside(p, pa), tol) << "iteration " << iter << ": vertex outside the first";
      EXPECT_LT(outside(p, pb), tol) << "iteration " << iter << ": vertex outside the second";
    }
    double slack = tol * perimeter(ref) + 1e-9;
    EXPECT_NEAR(got.size() >= 3 ? area(got) : 0, refArea, slack) << "iteration " << iter;
    if (refArea <= slack) continue;  // a sliver thinner than the band
    compared++;
    for (const Pt& p : ref) EXPECT_LT(outside(p, got), tol) << "iteration " << iter;
  }
  EXPECT_GT(compared, 10000);  // the pairs mostly overlap
}

// Run under the sanitizer build: rebuilding, copying, assigning and merging
// must neither leak nor free a node twice.
TEST(ConvexOwnership, RepeatedBuildMergeAndCopy) {
  std::mt19937 rng(7);
  std::uniform_real_distribution<float> u(-3, 3);
  Convex kept = square(-1, -1, 1, 1);
  for (int i = 0; i < 3000; i++) {
    Pt pts[6] = {Pt(u(rng), u(rng)), Pt(u(rng), u(rng)), Pt(u(rng), u(rng)),
                 Pt(u(rng), u(rng)), Pt(u(rng), u(rng)), Pt(u(rng), u(rng))};
    Convex c;
    c.createConvex(Pt(u(rng), u(rng)), 4, u(rng) * 60, u(rng) * 60);
    c.createConvex(pts, 3);  // rebuilt over the sector's nodes
    Convex copy(c);
    copy = kept;
    copy = copy;
    Convex merged = kept.mergeConvex(c);
    kept = merged.isEmpty() ? square(-1, -1, 1, 1) : merged;
    List list;
    for (const Pt& p : pts) list.append(p);
    Convex fromList(&list);
    fromList = c.mergeConvex(fromList);
  }
  // Copies are deep: changing one leaves the other alone.
  Convex a = square(0, 0, 1, 1);
  Convex b(a);
  Convex d;
  d = a;
  b.rightPointList.first()->point = Pt(9, 9);
  d.leftPointList.first()->pointer->point = Pt(8, 8);
  expectChain(a.rightPointList, {Pt(0, 1), Pt(1, 1), Pt(1, 0)});
  expectChain(a.leftPointList, {Pt(0, 1), Pt(0, 0), Pt(1, 0)});
  a = a;
  expectChain(a.rightPointList, {Pt(0, 1), Pt(1, 1), Pt(1, 0)});
}

namespace {
// Every point of a grid over the polygon's box, at the given step, tested
// row by row against the polygon's own test.
void expectRowsAgree(const Convex& c, double x0, double x1, double y0, double y1, double step) {
  const ConvexRows rows(c);
  ConvexRows::Row row;
  for (double y = y0; y <= y1; y += step) {
    const Pt probe(0, static_cast<float>(y));
    rows.atHeight(probe.y, row);
    for (double x = x0; x <= x1; x += step) {
      const Pt p(static_cast<float>(x), static_cast<float>(y));
      ASSERT_EQ(rows.isWithinRect(row, p), c.isWithinRect(p)) << p.x << "," << p.y;
    }
  }
}
}  // namespace

TEST(ConvexRows, AnswersAsThePolygonOnEveryCellCorner) {
  // View wedges as the seen-time grid builds them, with corners on their
  // vertices, on their edges' lines and beyond the ends of level edges.
  struct {
    Pt centre;
    float radius, from, to;
  } wedges[] = {
      {Pt(0, 0), 15, -30, 30},   {Pt(0, 0), 10, 0, 90},       {Pt(0.5f, -0.25f), 15, 80, 90},
      {Pt(3, 2), 20, 150, -150}, {Pt(0, 0), 10, 180, 0},      {Pt(0, 0), 10, 0, 180},
      {Pt(-7, 4), 15, -100, -90}, {Pt(10, -3), 20, 45, 135}, {Pt(0, 0), 5, 90, -90},
  };
  for (const auto& w : wedges) {
    Convex c;
    c.createConvex(w.centre, w.radius, w.from, w.to);
    SCOPED_TRACE(testing::Message() << "wedge " << w.from << " to " << w.to);
    // Prepared, or the rows would only be compared with the polygon itself.
    EXPECT_TRUE(ConvexRows(c).prepared());
    const double r = w.radius + 2;
    expectRowsAgree(c, std::floor(w.centre.x - r), w.centre.x + r, std::floor(w.centre.y - r),
                    w.centre.y + r, 1.0);
  }
  // A square's level top and bottom edges, and a fine grid that lands
  // within the band of its sides.
  EXPECT_TRUE(ConvexRows(square(-1, -1, 1, 1)).prepared());
  expectRowsAgree(square(-1, -1, 1, 1), -2, 2, -2, 2, 0.25);
  expectRowsAgree(square(-1, -1, 1, 1), 0.9999, 1.0001, -0.5, 0.5, 0.00002);
}

TEST(ConvexRows, ChainsOfExactlyTheRoomArePreparedOneMoreEdgeIsNot) {
  // Regular polygons with a vertex on top and one at the bottom: 2n
  // vertices give two chains of n edges.
  for (int perChain : {ConvexRows::MAX_EDGES, ConvexRows::MAX_EDGES + 1}) {
    SCOPED_TRACE(perChain);
    std::vector<Pt> pts;
    for (int k = 0; k < 2 * perChain; k++) {
      const float a = 3.14159265f / 2 + 3.14159265f * k / perChain;
      pts.push_back(Pt(5 * std::cos(a), 5 * std::sin(a)));
    }
    Convex c(pts.data(), static_cast<short>(pts.size()));
    ASSERT_EQ(c.rightPointList.size(), perChain + 1) << "premise";
    ASSERT_EQ(c.leftPointList.size(), perChain + 1) << "premise";
    const ConvexRows rows(c);
    EXPECT_EQ(rows.prepared(), perChain == ConvexRows::MAX_EDGES);
    expectRowsAgree(c, -6, 6, -6, 6, 0.5);
  }
}

TEST(ConvexRows, APolygonWithMoreEdgesThanFitIsTestedAsItIs) {
  // A near-circle of many vertices overflows the prepared chains.
  std::vector<Pt> pts;
  for (int k = 0; k < 4 * ConvexRows::MAX_EDGES; k++) {
    const float a = 2 * 3.14159265f * k / (4 * ConvexRows::MAX_EDGES);
    pts.push_back(Pt(5 * std::cos(a), 5 * std::sin(a)));
  }
  Convex c(pts.data(), static_cast<short>(pts.size()));
  const ConvexRows rows(c);
  EXPECT_FALSE(rows.prepared());
  expectRowsAgree(c, -6, 6, -6, 6, 0.5);
}
