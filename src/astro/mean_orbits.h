#pragma once

#include "astro/kepler_orbit.h"
#include "astro/planet.h"

// The J2000 mean orbits of JPL's approximate elements (Standish, table 1,
// fitted over 1800-2050), fixed: the orbits drawn in true mode and the
// motion outside the series' spans.

// A planet's mean orbit.
KeplerElements PlanetMeanOrbit(Planet planet);

// Pluto's. Pluto's heliocentric osculating elements swing with the Sun's
// own motion about the barycentre; drawn from those of one epoch, its orbit
// would miss the series' places by up to 0.25 AU.
KeplerElements PlutoMeanOrbit();
