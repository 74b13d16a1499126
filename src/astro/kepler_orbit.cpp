#include "astro/kepler_orbit.h"

#include <algorithm>
#include <cmath>

#include "astro/angles.h"
#include "astro/constants.h"

namespace {

HelioPosition InEcliptic(const OrbitAxes& axes, double along, double across) {
  return HelioPositionAt(along * axes.p[0] + across * axes.q[0],
                         along * axes.p[1] + across * axes.q[1],
                         along * axes.p[2] + across * axes.q[2]);
}

OrbitAxes AxesOf(const KeplerElements& orbit) {
  return ::AxesOf(orbit.inclinationDeg, orbit.nodeDeg, orbit.argPerihelionDeg);
}

}  // namespace

OrbitAxes AxesOf(double inclinationDeg, double nodeDeg, double argPerihelionDeg) {
  const double ci = std::cos(inclinationDeg * kDegToRad);
  const double si = std::sin(inclinationDeg * kDegToRad);
  const double cn = std::cos(nodeDeg * kDegToRad);
  const double sn = std::sin(nodeDeg * kDegToRad);
  const double cw = std::cos(argPerihelionDeg * kDegToRad);
  const double sw = std::sin(argPerihelionDeg * kDegToRad);
  return {{cw * cn - sw * sn * ci, cw * sn + sw * cn * ci, sw * si},
          {-sw * cn - cw * sn * ci, -sw * sn + cw * cn * ci, cw * si}};
}

double EccentricAnomaly(double meanAnomalyRad, double eccentricity) {
  constexpr double kTolerance = 1e-12;  // radians
  constexpr int kMaxSteps = 100;        // bisection alone would need about 45
  const double e = eccentricity;
  double M = RadiansInOneTurn(meanAnomalyRad);
  if (std::isnan(M)) M = 0;  // NaN stays out of the search
  if (e == 0) return M;

  // f(E) = E - e sin E - M rises monotonically, is <= 0 at 0 and > 0 at
  // 2 pi; a Newton step that leaves the bracket is replaced by bisection.
  double lo = 0;
  double hi = kTwoPi;
  double E = e > 0.8 ? kPi : M;
  for (int step = 0; step < kMaxSteps; ++step) {
    const double f = E - e * std::sin(E) - M;
    if (f == 0) return E;
    if (f > 0) {
      hi = E;
    } else {
      lo = E;
    }
    double next = E - f / (1 - e * std::cos(E));
    const bool newton = next > lo && next < hi;
    if (!newton) next = 0.5 * (lo + hi);
    // Once a Newton step is this small, the one just taken has left an
    // error of about its square.
    const bool converged = newton && std::fabs(next - E) < kTolerance;
    E = next;
    if (converged) break;
  }
  return E;
}

double MeanMotionDegPerDay(const KeplerElements& orbit) {
  if (orbit.meanMotionDegPerDay != 0) return orbit.meanMotionDegPerDay;
  const double a = orbit.semiMajorAxisAu;
  return kGaussianGravitation / (a * std::sqrt(a)) / kDegToRad;
}

double PeriodDays(const KeplerElements& orbit) { return 360 / MeanMotionDegPerDay(orbit); }

HelioPosition KeplerPosition(const KeplerElements& orbit, double jd) {
  // Whole turns are dropped in degrees before the conversion, so that a
  // date millions of years away still gives an angle, if a rough one.
  const double turns = MeanMotionDegPerDay(orbit) * (jd - orbit.anchorJd);
  const double M = std::fmod(orbit.meanAnomalyDeg + std::fmod(turns, 360.0), 360.0);
  const double e = orbit.eccentricity;
  const double a = orbit.semiMajorAxisAu;
  const double E = EccentricAnomaly(M * kDegToRad, e);
  return InEcliptic(AxesOf(orbit), a * (std::cos(E) - e), a * std::sqrt(1 - e * e) * std::sin(E));
}

HelioPosition OrbitPointAtEccentricAnomaly(const KeplerElements& orbit,
                                           double eccentricAnomalyDeg) {
  const double e = orbit.eccentricity;
  const double a = orbit.semiMajorAxisAu;
  const double E = eccentricAnomalyDeg * kDegToRad;
  return InEcliptic(AxesOf(orbit), a * (std::cos(E) - e), a * std::sqrt(1 - e * e) * std::sin(E));
}

double HyperbolicAnomaly(double meanAnomalyRad, double eccentricity) {
  constexpr double kMeanAnomalyLimit = 1e200;
  constexpr int kMaxSteps = 200;
  const double e = eccentricity;
  double M = meanAnomalyRad;
  if (std::isnan(M) || !(e > 1)) return 0;
  M = std::clamp(M, -kMeanAnomalyLimit, kMeanAnomalyLimit);
  const double sign = M < 0 ? -1 : 1;
  M = std::fabs(M);
  if (M == 0) return 0;
  // e sinh H - H rises from 0 and lies between (e - 1) sinh H and e sinh H,
  // which brackets the root; Newton's steps that leave it are bisected.
  double lo = std::asinh(M / e);
  double hi = std::asinh(M / (e - 1));
  double H = std::log(2 * M / e + 1.8);
  if (!(H > lo && H < hi)) H = 0.5 * (lo + hi);
  for (int step = 0; step < kMaxSteps; ++step) {
    const double f = e * std::sinh(H) - H - M;
    if (f == 0) break;
    if (f > 0) {
      hi = H;
    } else {
      lo = H;
    }
    double next = H - f / (e * std::cosh(H) - 1);
    const bool newton = next > lo && next < hi;
    if (!newton) next = 0.5 * (lo + hi);
    const bool converged = std::fabs(next - H) < 1e-12 * std::max(1.0, std::fabs(H));
    H = next;
    if (converged || hi - lo < 1e-15 * std::max(1.0, H)) break;
  }
  return sign * H;
}

HelioPosition ConicPosition(const ConicElements& orbit, double jd) {
  const double e = orbit.eccentricity;
  const double q = orbit.perihelionDistanceAu;
  const KeplerElements plane{q, e, orbit.inclinationDeg, orbit.nodeDeg, orbit.argPerihelionDeg,
                             0, orbit.referenceJd, 0};
  const double days = jd - orbit.referenceJd;
  if (e < 1) {
    // The mean anomaly is taken into (-180, 180] degrees and solved by its
    // size: near perihelion of a long orbit it is tiny, and wrapping a tiny
    // negative angle to just under 360 degrees would lose its digits.
    const double a = q / (1 - e);
    const double turnsDeg = kGaussianGravitation / (a * std::sqrt(a)) / kDegToRad * days;
    const double M = std::remainder(orbit.meanAnomalyDeg + std::remainder(turnsDeg, 360.0), 360.0) * kDegToRad;
    const double E = M < 0 ? -EccentricAnomaly(-M, e) : EccentricAnomaly(M, e);
    return InEcliptic(AxesOf(plane), a * (std::cos(E) - e), a * std::sqrt(1 - e * e) * std::sin(E));
  }
  if (e > 1) {
    const double a = q / (e - 1);
    const double M = orbit.meanAnomalyDeg * kDegToRad + kGaussianGravitation / (a * std::sqrt(a)) * days;
    const double H = HyperbolicAnomaly(M, e);
    return InEcliptic(AxesOf(plane), a * (e - std::cosh(H)), a * std::sqrt(e * e - 1) * std::sinh(H));
  }
  // Barker: s + s^3 / 3 = M with s = tan(v / 2); with W = 3 M and
  // s = 2 sinh(phi), s^3 + 3 s = 2 sinh(3 phi) = W.
  const double M = orbit.meanAnomalyDeg * kDegToRad + kGaussianGravitation / std::sqrt(2 * q * q * q) * days;
  const double W = 3 * std::clamp(M, -1e200, 1e200);
  const double s = 2 * std::sinh(std::asinh(W / 2) / 3);
  return InEcliptic(AxesOf(plane), q * (1 - s * s), 2 * q * s);
}

HelioPosition ConicPointAtTrueAnomaly(const ConicElements& orbit, double trueAnomalyDeg) {
  const double v = trueAnomalyDeg * kDegToRad;
  const double e = orbit.eccentricity;
  const double r = orbit.perihelionDistanceAu * (1 + e) / (1 + e * std::cos(v));
  const KeplerElements plane{1, 0, orbit.inclinationDeg, orbit.nodeDeg, orbit.argPerihelionDeg, 0, 0, 0};
  return InEcliptic(AxesOf(plane), r * std::cos(v), r * std::sin(v));
}
