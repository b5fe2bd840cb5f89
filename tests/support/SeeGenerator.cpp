/*
 * Composes the text of a see message for a player at a given pose. makeSee and namedFlagsSeen
 * share forEachSeenFlag, so the text and the count rest on the same visibility test. That walk
 * turns the pose into the fixed server frame itself, while lines expects a pose already turned.
 * Distances are quantised before they reach object; directions stay exact until object rounds them
 * to whole degrees.
 */
#include "SeeGenerator.h"

#include <cmath>
#include <cstdio>

namespace {

const double DEG = 3.14159265358979323846 / 180.0;
const double VISIBLE_DISTANCE = 3.0;
const double HALF_LENGTH = 52.5;
const double HALF_WIDTH = 34.0;

// The server's landmarks in its fixed frame (left team's goal at -52.5,
// "top" is negative y).
struct Landmark {
  const char* name;
  double x, y;
  bool goal;
};

const Landmark LANDMARKS[] = {
    {"f c", 0, 0, false},        {"f c t", 0, -34, false},    {"f c b", 0, 34, false},
    {"f l t", -52.5, -34, false}, {"f l b", -52.5, 34, false}, {"f r t", 52.5, -34, false},
    {"f r b", 52.5, 34, false},  {"f p l t", -36, -20.16, false}, {"f p l c", -36, 0, false},
    {"f p l b", -36, 20.16, false}, {"f p r t", 36, -20.16, false}, {"f p r c", 36, 0, false},
    {"f p r b", 36, 20.16, false}, {"f g l t", -52.5, -7.01, false}, {"f g l b", -52.5, 7.01, false},
    {"f g r t", 52.5, -7.01, false}, {"f g r b", 52.5, 7.01, false}, {"g l", -52.5, 0, true},
    {"g r", 52.5, 0, true},      {"f t 0", 0, -39, false},    {"f t l 10", -10, -39, false},
    {"f t l 20", -20, -39, false}, {"f t l 30", -30, -39, false}, {"f t l 40", -40, -39, false},
    {"f t l 50", -50, -39, false}, {"f t r 10", 10, -39, false}, {"f t r 20", 20, -39, false},
    {"f t r 30", 30, -39, false}, {"f t r 40", 40, -39, false}, {"f t r 50", 50, -39, false},
    {"f b 0", 0, 39, false},     {"f b l 10", -10, 39, false}, {"f b l 20", -20, 39, false},
    {"f b l 30", -30, 39, false}, {"f b l 40", -40, 39, false}, {"f b l 50", -50, 39, false},
    {"f b r 10", 10, 39, false}, {"f b r 20", 20, 39, false}, {"f b r 30", 30, 39, false},
    {"f b r 40", 40, 39, false}, {"f b r 50", 50, 39, false}, {"f l 0", -57.5, 0, false},
    {"f l t 10", -57.5, -10, false}, {"f l t 20", -57.5, -20, false},
    {"f l t 30", -57.5, -30, false}, {"f l b 10", -57.5, 10, false},
    {"f l b 20", -57.5, 20, false}, {"f l b 30", -57.5, 30, false}, {"f r 0", 57.5, 0, false},
    {"f r t 10", 57.5, -10, false}, {"f r t 20", 57.5, -20, false},
    {"f r t 30", 57.5, -30, false}, {"f r b 10", 57.5, 10, false},
    {"f r b 20", 57.5, 20, false}, {"f r b 30", 57.5, 30, false}};

// Brings an angle into (-180, 180]: 190 becomes -170 and -180 becomes 180.
double normalise(double a) {
  while (a > 180) a -= 360;
  while (a <= -180) a += 360;
  return a;
}

double quantise(double v, double q) { return std::rint(v / q) * q; }

// Half the cone, as directions are measured to either side of the head; a width other than narrow
// or wide counts as 45.
double halfViewAngle(ViewWidth w) {
  switch (w) {
    case VW_NARROW: return 22.5;
    case VW_WIDE: return 90;
    default: return 45;
  }
}

// The right team's frame is turned by half a circle: (10, 5) with head 0 becomes (-10, -5) with
// head 180.
SeenPose toServerFrame(const SeenPose& p, Side side) {
  if (side != SIDE_RIGHT) return p;
  return SeenPose{-p.x, -p.y, normalise(p.head + 180)};
}

std::string number(double v) {
  char text[32];
  // Rounding a small negative angle gives -0.0, which would print as "-0"; values this near zero
  // are replaced by 0.0.
  std::snprintf(text, sizeof(text), "%.6g", std::fabs(v) < 5e-7 ? 0.0 : v);
  return text;
}

std::string object(const char* name, double dist, double dir, ViewQuality quality) {
  // In low quality the distance is left out and the direction alone follows the name.
  if (quality == VQ_LOW) return std::string("((") + name + ") " + number(std::rint(dir)) + ")";
  return std::string("((") + name + ") " + number(dist) + " " + number(std::rint(dir)) + ")";
}

// A field line the head ray crosses: its distance along the ray and the
// angle between ray and line that the server reports.
struct Boundary {
  const char* name;
  bool vertical;
  double at;        // x of a goal line, y of a side line
  double footDir;   // absolute direction of the perpendicular towards it
};

const Boundary BOUNDARIES[] = {{"l l", true, -HALF_LENGTH, 180},
                               {"l r", true, HALF_LENGTH, 0},
                               {"l t", false, -HALF_WIDTH, -90},
                               {"l b", false, HALF_WIDTH, 90}};

std::string lines(const SeenPose& p, ViewQuality quality) {
  std::string text;
  double cx = std::cos(p.head * DEG), cy = std::sin(p.head * DEG);
  for (const Boundary& b : BOUNDARIES) {
    double along = b.vertical ? cx : cy;
    // A ray parallel to the line never meets it; the tolerance also catches the cosine of 90
    // degrees, which comes out near 6e-17 rather than 0.
    if (std::fabs(along) < 1e-12) continue;
    double t = (b.at - (b.vertical ? p.x : p.y)) / along;
    if (t <= 0) continue;
    double other = b.vertical ? p.y + t * cy : p.x + t * cx;
    // Here the ray meets only the line's extension beyond a corner.
    if (std::fabs(other) > (b.vertical ? HALF_WIDTH : HALF_LENGTH)) continue;
    double foot = normalise(b.footDir - p.head);
    // The result lies in (-90, 90]: from the centre with head 30 the right line has foot -30 and
    // gives 60, with head -30 it has foot 30 and gives -60.
    double d = foot <= 0 ? foot + 90 : foot - 90;
    text += " " + object(b.name, quantiseFlagDistance(t), d, quality);
  }
  return text;
}

}  // namespace

double quantiseFlagDistance(double d) {
  if (d <= 0) return 0;
  // The logarithm goes to steps of 0.01, then the distance to steps of 0.1: 50 has the logarithm
  // 3.912, taken as 3.91, which gives 49.899 and so 49.9.
  return quantise(std::exp(quantise(std::log(d), 0.01)), 0.1);
}

namespace {

template <class Visit>
void forEachSeenFlag(const SeenPose& own, const SeeOptions& o, Visit visit) {
  SeenPose p = toServerFrame(own, o.side);
  double half = halfViewAngle(o.width);
  for (const Landmark& m : LANDMARKS) {
    double dx = m.x - p.x, dy = m.y - p.y;
    double d = std::hypot(dx, dy);
    double dir = d > 0 ? normalise(std::atan2(dy, dx) / DEG - p.head) : 0;
    bool inCone = std::fabs(dir) <= half;
    // A flag outside the cone still counts within 3 m, but is passed on as not named: makeSee
    // prints it as G or F and namedFlagsSeen adds nothing for it.
    if (!inCone && d > VISIBLE_DISTANCE) continue;
    visit(m, inCone, quantiseFlagDistance(d), dir);
  }
}

}  // namespace

std::string makeSee(const SeenPose& own, const SeeOptions& o) {
  std::string text = "(see " + std::to_string(o.cycle);
  forEachSeenFlag(own, o, [&](const Landmark& m, bool named, double dist, double dir) {
    const char* name = named ? m.name : (m.goal ? "G" : "F");
    text += " " + object(name, dist, dir, o.quality);
  });
  text += lines(toServerFrame(own, o.side), o.quality);
  return text + ")";
}

int namedFlagsSeen(const SeenPose& own, const SeeOptions& o) {
  int n = 0;
  forEachSeenFlag(own, o, [&n](const Landmark&, bool named, double, double) { n += named; });
  return n;
}
