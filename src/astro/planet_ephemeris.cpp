#include "astro/planet_ephemeris.h"

#include <erfa.h>
#include <erfam.h>

#include <array>
#include <cmath>

namespace {

// JPL "Keplerian Elements for Approximate Positions of the Major Planets"
// (E. M. Standish), table 1 (1800-2050), at J2000: a (AU), e, I, L, long.
// peri. and long. node (degrees), and the mean longitude's rate (degrees
// per Julian century). The Earth's row is the Earth-Moon barycentre's.
struct MeanOrbitRow {
  double a, e, inclination, meanLongitude, perihelionLongitude, node, meanLongitudeRate;
};
constexpr std::array<MeanOrbitRow, 8> kMeanOrbits = {{
    {0.38709927, 0.20563593, 7.00497902, 252.25032350, 77.45779628, 48.33076593, 149472.67411175},
    {0.72333566, 0.00677672, 3.39467605, 181.97909950, 131.60246718, 76.67984255, 58517.81538729},
    {1.00000261, 0.01671123, -0.00001531, 100.46457166, 102.93768193, 0.0, 35999.37244981},
    {1.52371034, 0.09339410, 1.84969142, -4.55343205, -23.94362959, 49.55953891, 19140.30268499},
    {5.20288700, 0.04838624, 1.30439695, 34.39644051, 14.72847983, 100.47390909, 3034.74612775},
    {9.53667594, 0.05386179, 2.48599187, 49.95424423, 92.59887831, 113.66242448, 1222.49362201},
    {19.18916464, 0.04725744, 0.77263783, 313.23810451, 170.95427630, 74.01692503, 428.48202785},
    {30.06992276, 0.00859048, 1.77004347, -55.12002969, 44.96476227, 131.78422574, 218.45945325},
}};

constexpr double kJ2000 = 2451545.0;
constexpr double kDaysPerCentury = 36525.0;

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

KeplerElements PlanetMeanOrbit(Planet planet) {
  const MeanOrbitRow& row = kMeanOrbits[static_cast<std::size_t>(planet)];
  KeplerElements orbit;
  orbit.semiMajorAxisAu = row.a;
  orbit.eccentricity = row.e;
  orbit.inclinationDeg = row.inclination;
  orbit.nodeDeg = row.node;
  orbit.argPerihelionDeg = row.perihelionLongitude - row.node;
  orbit.meanAnomalyDeg = row.meanLongitude - row.perihelionLongitude;
  orbit.anchorJd = kJ2000;
  orbit.meanMotionDegPerDay = row.meanLongitudeRate / kDaysPerCentury;
  return orbit;
}

HelioPosition PlanetPosition(Planet planet, double jd) {
  if (!(jd >= kPlanetTheoryFirstJd && jd <= kPlanetTheoryLastJd)) {
    HelioPosition place = KeplerPosition(PlanetMeanOrbit(planet), jd);
    place.approximate = true;
    return place;
  }
  // Two-part date for full precision: J2000 plus the days from it.
  const double days = jd - kJ2000;
  if (planet == Planet::Earth && jd >= kEarthSeriesFirstJd && jd < kEarthSeriesLastJd) {
    double heliocentric[2][3];
    double barycentric[2][3];
    eraEpv00(kJ2000, days, heliocentric, barycentric);
    return FromJ2000Equator(heliocentric[0]);
  }
  double pv[2][3];
  eraPlan94(kJ2000, days, ErfaPlanetNumber(planet), pv);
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
  const double days = jd - kJ2000;
  double pv[2][3];
  if (planet == Planet::Earth && jd >= kEarthSeriesFirstJd && jd < kEarthSeriesLastJd) {
    double barycentric[2][3];
    eraEpv00(kJ2000, days, pv, barycentric);
  } else {
    eraPlan94(kJ2000, days, ErfaPlanetNumber(planet), pv);
  }
  RotateToEcliptic(pv[0], state.position);
  RotateToEcliptic(pv[1], state.velocity);
  return state;
}
