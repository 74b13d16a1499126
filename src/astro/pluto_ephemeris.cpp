#include "astro/pluto_ephemeris.h"

#include <libnova/pluto.h>

#include <cmath>

#include "astro/constants.h"
#include "astro/mean_orbits.h"

HelioPosition PlutoPosition(double jd) {
  if (!(jd >= kPlutoSeriesFirstJd && jd < kPlutoSeriesLastJd)) {
    HelioPosition place = KeplerPosition(PlutoMeanOrbit(), jd);
    place.approximate = true;
    return place;
  }
  // The series gives longitude and latitude already referred to the
  // standard equinox of J2000, in degrees, with the distance in AU.
  ln_helio_posn polar{};
  ln_get_pluto_helio_coords(jd, &polar);
  const double l = polar.L * kDegToRad;
  const double b = polar.B * kDegToRad;
  return HelioPositionAt(polar.R * std::cos(b) * std::cos(l), polar.R * std::cos(b) * std::sin(l),
                         polar.R * std::sin(b));
}
