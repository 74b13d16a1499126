#pragma once

#include <array>

#include "astro/conic_motion.h"
#include "astro/constants.h"
#include "astro/helio_position.h"

// Two-body motion about the Sun on osculating elements referred to the mean
// ecliptic and equinox of J2000.


// An elliptic orbit and where on it the body is at one moment.
struct KeplerElements {
  double semiMajorAxisAu = 1;
  double eccentricity = 0;  // 0 <= e < 1
  double inclinationDeg = 0;
  double nodeDeg = 0;              // longitude of the ascending node
  double argPerihelionDeg = 0;     // argument of perihelion, from the node
  double meanAnomalyDeg = 0;       // at anchorJd
  double anchorJd = kJ2000Jd;      // Julian Day (TT) of that mean anomaly
  double meanMotionDegPerDay = 0;  // 0: the two-body value k / a^1.5
};

// Elements given with the mean anomaly at an epoch, as asteroids' are.
constexpr KeplerElements ElementsWithMeanAnomaly(double aAu, double e, double iDeg, double nodeDeg,
                                                 double argPerihelionDeg, double meanAnomalyDeg,
                                                 double epochJd) {
  return {aAu, e, iDeg, nodeDeg, argPerihelionDeg, meanAnomalyDeg, epochJd, 0};
}

// Elements given with the perihelion distance and a perihelion time, as
// comets' are.
constexpr KeplerElements ElementsWithPerihelionTime(double qAu, double e, double iDeg,
                                                    double nodeDeg, double argPerihelionDeg,
                                                    double perihelionJd) {
  return {qAu / (1 - e), e, iDeg, nodeDeg, argPerihelionDeg, 0, perihelionJd, 0};
}

double MeanMotionDegPerDay(const KeplerElements& orbit);
double PeriodDays(const KeplerElements& orbit);
inline double PerihelionDistanceAu(const KeplerElements& orbit) {
  return orbit.semiMajorAxisAu * (1 - orbit.eccentricity);
}

// The body's place at Julian Day jd (TT). Finite for every finite jd,
// however far from the anchor.
HelioPosition KeplerPosition(const KeplerElements& orbit, double jd);

// The point of the orbit at eccentric anomaly eccentricAnomalyDeg (degrees,
// 0 at perihelion), for drawing the orbit: equal steps in it keep the
// chords close to the curve at both ends of an eccentric orbit.
HelioPosition OrbitPointAtEccentricAnomaly(const KeplerElements& orbit, double eccentricAnomalyDeg);

// An orbit of any eccentricity, as orbit files give it: the perihelion
// distance, and the mean anomaly at a reference date. For e < 1 that is
// the usual mean anomaly; for e > 1 the hyperbolic one, growing by
// k / a^1.5 radians a day with a = q / (e - 1); for e = 1 Barker's
// k (t - T) / sqrt(2 q^3). Comets' elements give 0 at the perihelion time.
struct ConicElements {
  double perihelionDistanceAu = 1;
  double eccentricity = 0;  // >= 0
  double inclinationDeg = 0;
  double nodeDeg = 0;
  double argPerihelionDeg = 0;
  double referenceJd = kJ2000Jd;  // TT
  double meanAnomalyDeg = 0;       // at referenceJd
};

// The orbit plane's axes in the ecliptic frame: P toward the perihelion, Q
// 90 degrees ahead of it in the direction of motion.
struct OrbitAxes {
  std::array<double, 3> p;
  std::array<double, 3> q;
};
OrbitAxes AxesOf(double inclinationDeg, double nodeDeg, double argPerihelionDeg);

// The two-body place at jd (TT): Kepler's equation for the ellipse, its
// hyperbolic form for the hyperbola, Barker's equation for the parabola.
HelioPosition ConicPosition(const ConicElements& orbit, double jd);

// The point of the orbit at true anomaly trueAnomalyDeg (0 at perihelion),
// for drawing: r = q (1 + e) / (1 + e cos v). For an open orbit only
// |v| < acos(-1 / e) lies on it.
HelioPosition ConicPointAtTrueAnomaly(const ConicElements& orbit, double trueAnomalyDeg);
