#include "astro/conic_motion.h"

#include <algorithm>
#include <cmath>

#include "astro/angles.h"
#include "astro/constants.h"

namespace {

constexpr double kMeanAnomalyLimit = 1e200;

}  // namespace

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

double SignedEccentricAnomaly(double meanAnomalyRad, double eccentricity) {
  const double M = meanAnomalyRad;
  return M < 0 ? -EccentricAnomaly(-M, eccentricity) : EccentricAnomaly(M, eccentricity);
}

double HyperbolicAnomaly(double meanAnomalyRad, double eccentricity) {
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

double ParabolicTangent(double meanAnomalyRad) {
  // With W = 3 M and s = 2 sinh(phi), s^3 + 3 s = 2 sinh(3 phi) = W: a
  // closed form that keeps its digits for either sign.
  const double W = 3 * std::clamp(meanAnomalyRad, -kMeanAnomalyLimit, kMeanAnomalyLimit);
  return 2 * std::sinh(std::asinh(W / 2) / 3);
}

PlanePoint ConicPlanePoint(double perihelionDistanceAu, double eccentricity, double meanAnomalyRad) {
  const double q = perihelionDistanceAu;
  const double e = eccentricity;
  if (e < 1) {
    const double a = q / (1 - e);
    const double E = SignedEccentricAnomaly(meanAnomalyRad, e);
    return {a * (std::cos(E) - e), a * std::sqrt(1 - e * e) * std::sin(E)};
  }
  if (e > 1) {
    const double a = q / (e - 1);
    const double H = HyperbolicAnomaly(meanAnomalyRad, e);
    return {a * (e - std::cosh(H)), a * std::sqrt(e * e - 1) * std::sinh(H)};
  }
  const double s = ParabolicTangent(meanAnomalyRad);
  return {q * (1 - s * s), 2 * q * s};
}

double ConicMeanMotionRadPerDay(double perihelionDistanceAu, double eccentricity) {
  const double q = perihelionDistanceAu;
  const double e = eccentricity;
  if (e == 1) return kGaussianGravitation / std::sqrt(2 * q * q * q);
  const double a = q / std::fabs(1 - e);
  return kGaussianGravitation / (a * std::sqrt(a));
}
