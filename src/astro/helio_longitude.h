#pragma once

#include <string_view>

// Eccentric anomaly (radians) for mean anomaly M_rad (radians) and
// eccentricity e, by fixed-point iteration from 0 (at most 39 steps).
double SolveKepler(double M_rad, double e);

// Heliocentric ecliptic longitude of a planet (UTF-8 catalogue name) at
// Julian Day jd, in degrees, not reduced to [0, 360). Any name other than the
// eight planets, "Pluto" included, is computed as "Венера".
double HelioLongitude(std::string_view name, double jd);
