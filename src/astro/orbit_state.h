#pragma once

#include <array>

#include "astro/kepler_orbit.h"

// A body's heliocentric state in the mean ecliptic and equinox of J2000:
// place (AU) and velocity (AU per day) at one Julian Day (TT).
struct OrbitState {
  double jd = 0;
  std::array<double, 3> position = {0, 0, 0};
  std::array<double, 3> velocity = {0, 0, 0};
};

// The Sun's gravitational parameter k^2, AU^3 per day^2.
inline constexpr double kSunGm = kGaussianGravitation * kGaussianGravitation;

// The state of two-body motion on the elements at Julian Day jd.
OrbitState KeplerState(const KeplerElements& orbit, double jd);

// The same for an orbit of any eccentricity (ellipse, parabola, hyperbola).
OrbitState ConicState(const ConicElements& orbit, double jd);

// The osculating ellipse of a state about the Sun, its mean anomaly given at
// the state's date. Unbound states (e >= 1), which none of the catalogue's
// bodies reaches, get e just below 1 and keep their perihelion distance.
KeplerElements OsculatingElements(const OrbitState& state);

// The osculating conic of a state about the Sun, of any eccentricity (an
// ellipse, a parabola or a hyperbola, as the state has it), and where on it
// the body is: what an orbit line through the body is drawn from.
struct OsculatingConic {
  double perihelionDistanceAu = 1;
  double eccentricity = 0;
  double inclinationDeg = 0;
  double nodeDeg = 0;
  double argPerihelionDeg = 0;
  double trueAnomalyDeg = 0;  // the body's, in (-180, 180]
};
OsculatingConic OsculatingConicOf(const OrbitState& state);
