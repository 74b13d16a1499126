#include "model/osculating_line.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "astro/constants.h"
#include "astro/kepler_orbit.h"

namespace {

// An open orbit is drawn out to this many perihelion distances, or 60 AU,
// as the loaded bodies' conics are.
constexpr double kOpenOrbitReach = 6;
constexpr double kOpenOrbitReachAu = 60;
// Halving stops here, whatever the scale: a line of a million pixels is
// not followed to a fraction of one.
constexpr int kDeepestHalving = 20;
// And here for the whole line: a huge scale gets a coarser line, not
// millions of vertices.
constexpr std::size_t kMostVertices = 1 << 16;
// The coarsest first cut: convex arcs of at most this many degrees, so that
// the midpoint test sees each arc's bend.
constexpr int kFirstArcs = 16;

struct Sample {
  double v;  // true anomaly, radians
  double x, y;
};

// The conic's points in the ecliptic plane by true anomaly.
class ConicPoints {
 public:
  explicit ConicPoints(const OsculatingConic& c)
      : p_((c.perihelionDistanceAu) * (1 + c.eccentricity)), e_(c.eccentricity) {
    const OrbitAxes axes = AxesOf(c.inclinationDeg, c.nodeDeg, c.argPerihelionDeg);
    px_ = axes.p[0];
    py_ = axes.p[1];
    qx_ = axes.q[0];
    qy_ = axes.q[1];
  }
  Sample At(double v) const {
    const double r = p_ / (1 + e_ * std::cos(v));
    const double along = r * std::cos(v), across = r * std::sin(v);
    return {v, along * px_ + across * qx_, along * py_ + across * qy_};
  }

 private:
  double p_, e_;
  double px_ = 0, py_ = 0, qx_ = 0, qy_ = 0;
};

// The largest true anomaly (radians) of an open orbit's line: out to the
// reach, or to the body when it is farther, short of the asymptote.
double OpenReach(const OsculatingConic& c) {
  const double e = c.eccentricity;
  const double q = c.perihelionDistanceAu;
  const double reach = std::max(kOpenOrbitReach * q, std::min(kOpenOrbitReachAu, 1e3 * q));
  const double toReach = std::acos(std::clamp((q * (1 + e) / reach - 1) / e, -1.0, 1.0));
  const double asymptote = std::acos(-1 / e);
  const double body = std::fabs(c.trueAnomalyDeg) * kDegToRad;
  return std::min(std::max(toReach, body), asymptote * (1 - 1e-9));
}

void Halve(const ConicPoints& points, const Sample& a, const Sample& b, double tolerance, int depth,
           std::vector<double>& xy) {
  const Sample m = points.At(0.5 * (a.v + b.v));
  const double off = std::hypot(m.x - 0.5 * (a.x + b.x), m.y - 0.5 * (a.y + b.y));
  if (depth < kDeepestHalving && off > tolerance && xy.size() < 2 * kMostVertices) {
    Halve(points, a, m, tolerance, depth + 1, xy);
    Halve(points, m, b, tolerance, depth + 1, xy);
    return;
  }
  xy.push_back(b.x);
  xy.push_back(b.y);
}

// Appends the arc from `from` to `to` true anomaly (radians), without its
// first point, in kFirstArcs pieces or fewer for a short arc.
void AppendArc(const ConicPoints& points, double from, double to, double tolerance, std::vector<double>& xy) {
  const int arcs = std::max(1, static_cast<int>(std::ceil(std::fabs(to - from) / (kTwoPi / kFirstArcs))));
  Sample a = points.At(from);
  for (int k = 1; k <= arcs; ++k) {
    const Sample b = points.At(k == arcs ? to : from + (to - from) * k / arcs);
    Halve(points, a, b, tolerance, 0, xy);
    a = b;
  }
}

}  // namespace

void OsculatingLineXyAu(const OsculatingConic& conic, double toleranceAu, std::vector<double>& xy) {
  xy.clear();
  const ConicPoints points(conic);
  const double body = conic.trueAnomalyDeg * kDegToRad;
  const double tolerance = std::max(toleranceAu, 0.0);
  if (conic.eccentricity < 1) {
    const Sample start = points.At(body);
    xy.push_back(start.x);
    xy.push_back(start.y);
    AppendArc(points, body, body + kTwoPi, tolerance, xy);
    // The last vertex repeats the first exactly: a closed curve.
    xy[xy.size() - 2] = start.x;
    xy[xy.size() - 1] = start.y;
    return;
  }
  const double reach = OpenReach(conic);
  const double bodyOnLine = std::clamp(body, -reach, reach);
  const Sample start = points.At(-reach);
  xy.push_back(start.x);
  xy.push_back(start.y);
  AppendArc(points, -reach, bodyOnLine, tolerance, xy);
  AppendArc(points, bodyOnLine, reach, tolerance, xy);
}

double OsculatingShiftAu(const OsculatingConic& from, const OsculatingConic& to) {
  constexpr int kProbes = 32;
  if ((from.eccentricity < 1) != (to.eccentricity < 1)) return std::numeric_limits<double>::infinity();
  const ConicPoints a(from), b(to);
  const double reach = to.eccentricity < 1 ? kPi : std::min(OpenReach(from), OpenReach(to));
  double worst = 0;
  for (int k = 0; k <= kProbes; ++k) {
    const double v = -reach + 2 * reach * k / kProbes;
    const Sample p = a.At(v), q = b.At(v);
    const double d = std::hypot(p.x - q.x, p.y - q.y);
    if (!(d <= worst)) worst = d;  // NaN counts as far
  }
  return worst;
}
