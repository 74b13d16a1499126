#include "astro/helio_longitude.h"

#include <cmath>

#include "astro/constants.h"

#include "astro/outer_perturbations.h"
#include "astro/planet_elements.h"


double SolveKepler(double M_rad, double e) {
  // E = e sin E + M by fixed-point iteration from 0, at most 39 iterations.
  constexpr double kTolerance = 1e-7;  // radians
  constexpr int kMaxSteps = 39;
  double E = 0;
  for (int n = 1; n <= kMaxSteps; ++n) {
    const double next = e * std::sin(E) + M_rad;
    const bool converged = std::fabs(next - E) < kTolerance;
    E = next;
    if (converged) break;
  }
  return E;
}

double HelioLongitude(Planet planet, double jd) {
  const double T = (jd - kJ2000Jd) / kDaysPerJulianCentury;  // Julian centuries from J2000
  double dL = 0;                            // minutes of arc

  double e = 0, i = 0, node = 0, perihelion = 0, M = 0;
  PlanetElements(planet, T, e, i, node, perihelion, M);

  const double E = SolveKepler(M * kDegToRad, e);

  // True anomaly from tan(v/2) = sqrt((1+e)/(1-e)) tan(E/2), degrees.
  double v =
      2 * std::atan(std::sqrt(std::fabs((1 + e) / (1 - e))) * std::sin(E / 2) / std::cos(E / 2));
  v = v * kRadToDeg;

  // Project the argument of latitude onto the ecliptic; atan covers half a
  // turn, the sign of cos(u) picks the other half.
  const double u = v + perihelion - node;
  const double u_rad = u * kDegToRad;
  const double i_rad = i * kDegToRad;
  const double q = std::atan(std::sin(u_rad) * std::cos(i_rad) / std::cos(u_rad)) * kRadToDeg;
  double l = node + q;
  if (std::cos(u_rad) < 0) l = l + 180;
  if (l < 0) l = l + 360;

  // Precession of the equinox: 0.01396 degrees per Julian year after J2000.
  double lambda = (kJ2000Jd - jd) * 0.01396 / kDaysPerJulianYear + l;

  if (IsOuterPlanet(planet)) OuterPerturbations(planet, jd, dL);
  lambda = dL / 60 + lambda;
  return lambda;
}
