#pragma once

#include <numbers>

// The numbers the astronomy shares, written once.

// Julian Day of the standard epoch J2000.0 (2000 January 1, 12:00 TT).
inline constexpr double kJ2000Jd = 2451545.0;
// Days in a Julian century, the unit of time of the planetary theories.
inline constexpr double kDaysPerJulianCentury = 36525.0;
// Days in a Julian year.
inline constexpr double kDaysPerJulianYear = 365.25;

// Gaussian gravitational constant: the mean motion, in radians per day, of
// a massless body at a = 1 AU.
inline constexpr double kGaussianGravitation = 0.01720209895;

inline constexpr double kPi = std::numbers::pi;
inline constexpr double kTwoPi = 2 * std::numbers::pi;
inline constexpr double kDegToRad = std::numbers::pi / 180;
inline constexpr double kRadToDeg = 180 / std::numbers::pi;
