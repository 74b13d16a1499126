#include "astro/planet_ephemeris.h"

#include <erfa.h>
#include <erfam.h>

#include <array>
#include <cmath>

#include "astro/constants.h"
#include "astro/mean_orbits.h"

namespace {


// Julian Days (TT) of 1900-01-01 and 2100-01-01, where eraEpv00 is fitted.
constexpr double kEarthSeriesFirstJd = 2415020.5;
constexpr double kEarthSeriesLastJd = 2488069.5;

// ERFA's planet numbers: 1 Mercury ... 3 Earth-Moon barycentre ... 8 Neptune.
int ErfaPlanetNumber(Planet planet) { return static_cast<int>(planet) + 1; }

// ERFA gives places on the J2000 mean equator (eraEpv00 on the ICRS axes,
// 0.02 arcseconds away); eraPlan94 turns its ecliptic elements to it by the
// IAU 1976 obliquity, which this turns back.
HelioPosition FromJ2000Equator(const double p[3]) {
  const double eps = 84381.448 * ERFA_DAS2R;
  const double c = std::cos(eps);
  const double s = std::sin(eps);
  return HelioPositionAt(p[0], c * p[1] + s * p[2], -s * p[1] + c * p[2]);
}

void RotateToEcliptic(const double p[3], double out[3]) {
  const double eps = 84381.448 * ERFA_DAS2R;
  const double c = std::cos(eps);
  const double s = std::sin(eps);
  out[0] = p[0];
  out[1] = c * p[1] + s * p[2];
  out[2] = -s * p[1] + c * p[2];
}

}  // namespace

HelioPosition PlanetPosition(Planet planet, double jd) {
  if (!(jd >= kPlanetTheoryFirstJd && jd <= kPlanetTheoryLastJd)) {
    HelioPosition place = KeplerPosition(PlanetMeanOrbit(planet), jd);
    place.approximate = true;
    return place;
  }
  // Two-part date for full precision: J2000 plus the days from it.
  const double days = jd - kJ2000Jd;
  if (planet == Planet::Earth && jd >= kEarthSeriesFirstJd && jd < kEarthSeriesLastJd) {
    double heliocentric[2][3];
    double barycentric[2][3];
    eraEpv00(kJ2000Jd, days, heliocentric, barycentric);
    return FromJ2000Equator(heliocentric[0]);
  }
  double pv[2][3];
  eraPlan94(kJ2000Jd, days, ErfaPlanetNumber(planet), pv);
  return FromJ2000Equator(pv[0]);
}

PlanetState PlanetStateAt(Planet planet, double jd) {
  PlanetState state;
  if (!(jd >= kPlanetTheoryFirstJd && jd <= kPlanetTheoryLastJd)) {
    // A central difference of the mean orbit's places, a tenth of a day apart.
    const HelioPosition here = PlanetPosition(planet, jd);
    const HelioPosition before = PlanetPosition(planet, jd - 0.05);
    const HelioPosition after = PlanetPosition(planet, jd + 0.05);
    state.position[0] = here.xAu;
    state.position[1] = here.yAu;
    state.position[2] = here.zAu;
    state.velocity[0] = (after.xAu - before.xAu) / 0.1;
    state.velocity[1] = (after.yAu - before.yAu) / 0.1;
    state.velocity[2] = (after.zAu - before.zAu) / 0.1;
    return state;
  }
  const double days = jd - kJ2000Jd;
  double pv[2][3];
  if (planet == Planet::Earth && jd >= kEarthSeriesFirstJd && jd < kEarthSeriesLastJd) {
    double barycentric[2][3];
    eraEpv00(kJ2000Jd, days, pv, barycentric);
  } else {
    eraPlan94(kJ2000Jd, days, ErfaPlanetNumber(planet), pv);
  }
  RotateToEcliptic(pv[0], state.position);
  RotateToEcliptic(pv[1], state.velocity);
  return state;
}
