#include "astro/orbit_state.h"

#include <algorithm>
#include <cmath>

#include "astro/angles.h"
#include "astro/constants.h"

namespace {

double Dot(const std::array<double, 3>& a, const std::array<double, 3>& b) {
  return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

std::array<double, 3> Cross(const std::array<double, 3>& a, const std::array<double, 3>& b) {
  return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

double Degrees0To360(double rad) { return DegreesInOneTurn(rad * kRadToDeg); }

}  // namespace

OrbitState KeplerState(const KeplerElements& orbit, double jd) {
  const double a = orbit.semiMajorAxisAu;
  const double e = orbit.eccentricity;
  const double n = MeanMotionDegPerDay(orbit) * kDegToRad;
  const double turns = MeanMotionDegPerDay(orbit) * (jd - orbit.anchorJd);
  const double M = std::fmod(orbit.meanAnomalyDeg + std::fmod(turns, 360.0), 360.0);
  const double E = EccentricAnomaly(M * kDegToRad, e);
  const double cosE = std::cos(E);
  const double sinE = std::sin(E);
  const double root = std::sqrt(1 - e * e);
  const double along = a * (cosE - e);
  const double across = a * root * sinE;
  const double rate = n / (1 - e * cosE);  // dE/dt
  const double alongRate = -a * sinE * rate;
  const double acrossRate = a * root * cosE * rate;

  const auto [p, q] = AxesOf(orbit.inclinationDeg, orbit.nodeDeg, orbit.argPerihelionDeg);

  OrbitState state;
  state.jd = jd;
  for (int k = 0; k < 3; ++k) {
    state.position[k] = along * p[k] + across * q[k];
    state.velocity[k] = alongRate * p[k] + acrossRate * q[k];
  }
  return state;
}

OrbitState ConicState(const ConicElements& orbit, double jd) {
  const HelioPosition place = ConicPosition(orbit, jd);
  const std::array<double, 3> r = {place.xAu, place.yAu, place.zAu};
  const auto [p, q] = AxesOf(orbit.inclinationDeg, orbit.nodeDeg, orbit.argPerihelionDeg);
  // The true anomaly from the place in the orbit plane; the velocity then
  // follows from the semi-latus rectum alone, the same formula for every e.
  const double v = std::atan2(Dot(r, q), Dot(r, p));
  const double e = orbit.eccentricity;
  const double speed = std::sqrt(kSunGm / (orbit.perihelionDistanceAu * (1 + e)));
  const double along = -speed * std::sin(v);
  const double across = speed * (e + std::cos(v));
  OrbitState state;
  state.jd = jd;
  for (int k = 0; k < 3; ++k) {
    state.position[k] = r[k];
    state.velocity[k] = along * p[k] + across * q[k];
  }
  return state;
}

namespace {

// What the osculating elements and the osculating conic both start from.
struct OrbitVectors {
  double rLen;                // distance from the Sun
  std::array<double, 3> h;    // angular momentum per unit mass: r x v
  double hLen;
  std::array<double, 3> eVec;  // (v x h) / mu - r / |r|, pointing to the perihelion
  double e;
};

OrbitVectors OrbitVectorsOf(const OrbitState& state) {
  const std::array<double, 3>& r = state.position;
  const std::array<double, 3>& v = state.velocity;
  OrbitVectors o;
  o.rLen = std::sqrt(Dot(r, r));
  o.h = Cross(r, v);
  o.hLen = std::sqrt(Dot(o.h, o.h));
  const std::array<double, 3> vh = Cross(v, o.h);
  for (int k = 0; k < 3; ++k) o.eVec[k] = vh[k] / kSunGm - r[k] / o.rLen;
  o.e = std::sqrt(Dot(o.eVec, o.eVec));
  return o;
}

}  // namespace

KeplerElements OsculatingElements(const OrbitState& state) {
  constexpr double kLargestEccentricity = 0.999999;
  const std::array<double, 3>& r = state.position;
  const OrbitVectors vectors = OrbitVectorsOf(state);
  const double rLen = vectors.rLen;
  const std::array<double, 3>& h = vectors.h;
  const double hLen = vectors.hLen;
  const std::array<double, 3>& eVec = vectors.eVec;
  double e = vectors.e;

  KeplerElements orbit;
  orbit.anchorJd = state.jd;
  if (!(hLen > 0 && rLen > 0) || !std::isfinite(hLen) || !std::isfinite(e)) {
    // A fall straight at the Sun (or no state at all): a needle-thin
    // ellipse along the body's direction, the body at its far end, so that
    // every place stays finite.
    orbit.eccentricity = kLargestEccentricity;
    orbit.semiMajorAxisAu = std::isfinite(rLen) && rLen > 0 ? rLen / (1 + kLargestEccentricity) : 1;
    orbit.argPerihelionDeg = Degrees0To360(std::atan2(r[1], r[0]) + kPi);
    orbit.meanAnomalyDeg = 180;
    return orbit;
  }
  orbit.inclinationDeg = std::acos(std::clamp(h[2] / hLen, -1.0, 1.0)) * kRadToDeg;
  const double nodeX = -h[1];  // the node line: z-axis x h
  const double nodeY = h[0];
  const double nodeLen = std::hypot(nodeX, nodeY);
  const double node = nodeLen > 0 ? std::atan2(nodeY, nodeX) : 0;
  orbit.nodeDeg = Degrees0To360(node);

  // Angles in the orbit plane from the node line: u of the body, the
  // argument of perihelion; with no node line (i = 0) from the x axis.
  const std::array<double, 3> nodeDir = {std::cos(node), std::sin(node), 0};
  const std::array<double, 3> inPlane = Cross(h, nodeDir);  // 90 degrees ahead, |h| long
  const auto angleOf = [&](const std::array<double, 3>& w) {
    return std::atan2(Dot(w, inPlane) / hLen, Dot(w, nodeDir));
  };
  const double u = angleOf(r);
  const double omega = e > 1e-12 ? angleOf(eVec) : 0;
  const double trueAnomaly = u - omega;

  const double q = hLen * hLen / kSunGm / (1 + e);  // perihelion distance
  if (!(e < kLargestEccentricity)) e = kLargestEccentricity;
  orbit.eccentricity = e;
  orbit.semiMajorAxisAu = q / (1 - e);
  orbit.argPerihelionDeg = Degrees0To360(omega);
  // Mean anomaly from the true one through the eccentric anomaly.
  const double E = 2 * std::atan2(std::sqrt(1 - e) * std::sin(trueAnomaly / 2),
                                  std::sqrt(1 + e) * std::cos(trueAnomaly / 2));
  orbit.meanAnomalyDeg = Degrees0To360(E - e * std::sin(E));
  return orbit;
}

OsculatingConic OsculatingConicOf(const OrbitState& state) {
  const std::array<double, 3>& r = state.position;
  const OrbitVectors vectors = OrbitVectorsOf(state);
  const double rLen = vectors.rLen;
  const std::array<double, 3>& h = vectors.h;
  const double hLen = vectors.hLen;
  const std::array<double, 3>& eVec = vectors.eVec;
  const double e = vectors.e;
  OsculatingConic conic;
  if (!(hLen > 0 && rLen > 0) || !std::isfinite(hLen) || !std::isfinite(e) || !std::isfinite(rLen)) {
    // No plane to draw in (a fall straight at the Sun, or no state): a
    // circle in the ecliptic through the body still passes through it.
    conic.perihelionDistanceAu = std::isfinite(rLen) && rLen > 0 ? rLen : 1;
    conic.argPerihelionDeg = Degrees0To360(std::atan2(r[1], r[0]));
    return conic;
  }
  conic.inclinationDeg = std::acos(std::clamp(h[2] / hLen, -1.0, 1.0)) * kRadToDeg;
  const double nodeX = -h[1];
  const double nodeY = h[0];
  const double node = std::hypot(nodeX, nodeY) > 0 ? std::atan2(nodeY, nodeX) : 0;
  conic.nodeDeg = Degrees0To360(node);
  const std::array<double, 3> nodeDir = {std::cos(node), std::sin(node), 0};
  const std::array<double, 3> inPlane = Cross(h, nodeDir);
  const auto angleOf = [&](const std::array<double, 3>& w) {
    return std::atan2(Dot(w, inPlane) / hLen, Dot(w, nodeDir));
  };
  const double omega = e > 1e-12 ? angleOf(eVec) : 0;
  conic.eccentricity = e;
  conic.perihelionDistanceAu = hLen * hLen / kSunGm / (1 + e);
  conic.argPerihelionDeg = Degrees0To360(omega);
  conic.trueAnomalyDeg = std::remainder((angleOf(r) - omega) * kRadToDeg, 360.0);
  return conic;
}
