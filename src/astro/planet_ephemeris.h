#pragma once

#include "astro/helio_position.h"
#include "astro/kepler_orbit.h"
#include "astro/planet.h"

// Where the planets really are: heliocentric places in the mean ecliptic
// and equinox of J2000.

// The span of the planetary theory (Simon et al. 1994, ERFA's eraPlan94):
// a thousand Julian years either side of J2000, from late December 999 to
// mid-January 3000; Julian Days (TT).
inline constexpr double kPlanetTheoryFirstJd = kJ2000Jd - 365250.0;
inline constexpr double kPlanetTheoryLastJd = kJ2000Jd + 365250.0;

// The planet's place at Julian Day jd (TT). Within the theory's span: ERFA,
// eraEpv00 for the Earth from 1900 to 2100 and eraPlan94 otherwise (for the
// Earth the Earth-Moon barycentre, at most 5000 km off). Outside it: two-body
// motion on the planet's J2000 mean orbit, marked approximate.
HelioPosition PlanetPosition(Planet planet, double jd);

// The planet's place and velocity (AU, AU per day) at Julian Day jd (TT),
// from the same theory as PlanetPosition: what the integration of the small
// bodies feels. Outside the theory's span the mean orbit's motion.
struct PlanetState {
  double position[3] = {0, 0, 0};
  double velocity[3] = {0, 0, 0};
};
PlanetState PlanetStateAt(Planet planet, double jd);

