#pragma once

#include "astro/helio_position.h"
#include "astro/kepler_orbit.h"

// Julian Days (TT) of 1885-01-01 and 2100-01-01: the span of Meeus'
// periodic series for Pluto (Astronomical Algorithms, chapter 37).
inline constexpr double kPlutoSeriesFirstJd = 2409542.5;
inline constexpr double kPlutoSeriesLastJd = 2488069.5;

// Pluto's heliocentric place at Julian Day jd (TT), mean ecliptic and
// equinox of J2000: Meeus' series (libnova) within its span, and two-body
// motion on its mean orbit outside it, marked approximate.
HelioPosition PlutoPosition(double jd);
