#include "astro/mean_orbits.h"

#include <array>

#include "astro/constants.h"

namespace {

// JPL "Keplerian Elements for Approximate Positions of the Major Planets"
// (E. M. Standish), table 1 (1800-2050), at J2000: a (AU), e, I, L, long.
// peri. and long. node (degrees), and the mean longitude's rate (degrees
// per Julian century). The Earth's row is the Earth-Moon barycentre's;
// the rows follow `Planet`, then Pluto's.
struct MeanOrbitRow {
  double a, e, inclination, meanLongitude, perihelionLongitude, node, meanLongitudeRate;
};
constexpr std::array<MeanOrbitRow, 9> kMeanOrbits = {{
    {0.38709927, 0.20563593, 7.00497902, 252.25032350, 77.45779628, 48.33076593, 149472.67411175},
    {0.72333566, 0.00677672, 3.39467605, 181.97909950, 131.60246718, 76.67984255, 58517.81538729},
    {1.00000261, 0.01671123, -0.00001531, 100.46457166, 102.93768193, 0.0, 35999.37244981},
    {1.52371034, 0.09339410, 1.84969142, -4.55343205, -23.94362959, 49.55953891, 19140.30268499},
    {5.20288700, 0.04838624, 1.30439695, 34.39644051, 14.72847983, 100.47390909, 3034.74612775},
    {9.53667594, 0.05386179, 2.48599187, 49.95424423, 92.59887831, 113.66242448, 1222.49362201},
    {19.18916464, 0.04725744, 0.77263783, 313.23810451, 170.95427630, 74.01692503, 428.48202785},
    {30.06992276, 0.00859048, 1.77004347, -55.12002969, 44.96476227, 131.78422574, 218.45945325},
    {39.48211675, 0.24882730, 17.14001206, 238.92903833, 224.06891629, 110.30393684, 145.20780515},
}};
constexpr std::size_t kPlutoRow = 8;

KeplerElements MeanOrbitOf(const MeanOrbitRow& row) {
  KeplerElements orbit;
  orbit.semiMajorAxisAu = row.a;
  orbit.eccentricity = row.e;
  orbit.inclinationDeg = row.inclination;
  orbit.nodeDeg = row.node;
  orbit.argPerihelionDeg = row.perihelionLongitude - row.node;
  orbit.meanAnomalyDeg = row.meanLongitude - row.perihelionLongitude;
  orbit.anchorJd = kJ2000Jd;
  orbit.meanMotionDegPerDay = row.meanLongitudeRate / kDaysPerJulianCentury;
  return orbit;
}

}  // namespace

KeplerElements PlanetMeanOrbit(Planet planet) {
  return MeanOrbitOf(kMeanOrbits[static_cast<std::size_t>(planet)]);
}

KeplerElements PlutoMeanOrbit() { return MeanOrbitOf(kMeanOrbits[kPlutoRow]); }
