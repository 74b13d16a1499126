#include "astro/planet_ephemeris.h"

#include <gtest/gtest.h>
#include <libnova/earth.h>
#include <libnova/jupiter.h>
#include <libnova/mars.h>
#include <libnova/mercury.h>
#include <libnova/neptune.h>
#include <libnova/saturn.h>
#include <libnova/uranus.h>
#include <libnova/venus.h>

#include <cmath>

#include "astro/constants.h"
#include "astro/mean_orbits.h"

namespace {

constexpr double kArcsec = kDegToRad / 3600;

using LibnovaTheory = void (*)(double, ln_helio_posn*);

LibnovaTheory Vsop87Of(Planet planet) {
  switch (planet) {
    case Planet::Mercury:
      return ln_get_mercury_helio_coords;
    case Planet::Venus:
      return ln_get_venus_helio_coords;
    case Planet::Earth:
      return ln_get_earth_helio_coords;
    case Planet::Mars:
      return ln_get_mars_helio_coords;
    case Planet::Jupiter:
      return ln_get_jupiter_helio_coords;
    case Planet::Saturn:
      return ln_get_saturn_helio_coords;
    case Planet::Uranus:
      return ln_get_uranus_helio_coords;
    case Planet::Neptune:
      break;
  }
  return ln_get_neptune_helio_coords;
}

struct EclipticAngles {
  double longitudeDeg;
  double latitudeDeg;
};

// Ecliptic coordinates of the equinox of the date taken to J2000 by the
// rigorous precession of ecliptic coordinates (Meeus, Astronomical
// Algorithms, eq. 21.5 and 21.6).
EclipticAngles OfDateToJ2000(double longitudeDeg, double latitudeDeg, double jd) {
  const double T = (jd - kJ2000Jd) / 36525;  // the starting epoch: the date
  const double t = (kJ2000Jd - jd) / 36525;  // to J2000
  const double eta = ((47.0029 - 0.06603 * T + 0.000598 * T * T) * t +
                      (-0.03302 + 0.000598 * T) * t * t + 0.000060 * t * t * t) *
                     kArcsec;
  const double Pi =
      174.876384 * kDegToRad +
      (3289.4789 * T + 0.60622 * T * T - (869.8089 + 0.50491 * T) * t + 0.03536 * t * t) * kArcsec;
  const double p = ((5029.0966 + 2.22226 * T - 0.000042 * T * T) * t +
                    (1.11113 - 0.000042 * T) * t * t - 0.000006 * t * t * t) *
                   kArcsec;
  const double l0 = longitudeDeg * kDegToRad;
  const double b0 = latitudeDeg * kDegToRad;
  const double A = std::cos(eta) * std::cos(b0) * std::sin(Pi - l0) - std::sin(eta) * std::sin(b0);
  const double B = std::cos(b0) * std::cos(Pi - l0);
  const double C = std::cos(eta) * std::sin(b0) + std::sin(eta) * std::cos(b0) * std::sin(Pi - l0);
  const double l = p + Pi - std::atan2(A, B);
  return {l / kDegToRad, std::asin(C) / kDegToRad};
}

// Angle between two directions given by longitude and latitude, arcminutes.
double SeparationArcmin(double l1, double b1, double l2, double b2) {
  l1 *= kDegToRad, b1 *= kDegToRad, l2 *= kDegToRad, b2 *= kDegToRad;
  const double x = std::cos(b1) * std::cos(l1) - std::cos(b2) * std::cos(l2);
  const double y = std::cos(b1) * std::sin(l1) - std::cos(b2) * std::sin(l2);
  const double z = std::sin(b1) - std::sin(b2);
  return 2 * std::asin(std::sqrt(x * x + y * y + z * z) / 2) / kDegToRad * 60;
}

TEST(Vsop87OfLibnova, IsReferredToTheEquinoxOfJ2000) {
  // Meeus' example 32.a gives Venus for 1992-12-20.0 TD from VSOP87 in the
  // ecliptic and equinox of the date: L = 26.11428, B = -2.62070 degrees.
  // libnova 0.16 returns that place already precessed to J2000, so its
  // places are compared below without further precession.
  constexpr double jd = 2448976.5;
  ln_helio_posn venus{};
  ln_get_venus_helio_coords(jd, &venus);
  const EclipticAngles j2000 = OfDateToJ2000(26.11428, -2.62070, jd);
  EXPECT_LT(SeparationArcmin(venus.L, venus.B, j2000.longitudeDeg, j2000.latitudeDeg), 1.0 / 60);
  EXPECT_GT(SeparationArcmin(venus.L, venus.B, 26.11428, -2.62070), 5);
}

TEST(PlanetPosition, AgreesWithLibnovasVsop87From1800To2200) {
  constexpr double kFirst = 2378496.5;  // 1800-01-01
  constexpr double kLast = 2524593.5;   // 2200-01-01
  constexpr double kLimitArcmin = 2;
  for (const Planet planet : kAllPlanets) {
    double worst = 0;
    for (double jd = kFirst; jd <= kLast; jd += 173.3) {
      ln_helio_posn vsop{};
      Vsop87Of(planet)(jd, &vsop);
      const HelioPosition ours = PlanetPosition(planet, jd);
      const double off = SeparationArcmin(ours.longitudeDeg, ours.latitudeDeg, vsop.L, vsop.B);
      worst = std::max(worst, off);
      ASSERT_LT(off, kLimitArcmin) << "planet " << static_cast<int>(planet) << " jd " << jd;
      ASSERT_NEAR(ours.rAu, vsop.R, 1e-3 * vsop.R) << "planet " << static_cast<int>(planet);
      ASSERT_FALSE(ours.approximate);
    }
    RecordProperty("worst_arcmin_planet_" + std::to_string(static_cast<int>(planet)),
                   std::to_string(worst));
  }
}

TEST(PlanetPosition, MatchesVsop87CheckValuesInTheJ2000Ecliptic) {
  // Check values printed with the VSOP87 files (Bretagnon & Francou 1988,
  // VSOP87A: heliocentric rectangular, dynamical ecliptic and equinox J2000)
  // for JD 2451545.0; ERFA is good to a few arcseconds there.
  struct Case {
    Planet planet;
    double x, y, z;
  };
  const Case cases[] = {
      {Planet::Mercury, -0.1300934115, -0.4472876716, -0.0245983802},
  };
  for (const Case& c : cases) {
    const HelioPosition p = PlanetPosition(c.planet, kJ2000Jd);
    const double r = std::hypot(c.x, c.y, c.z);
    EXPECT_NEAR(p.xAu, c.x, 1e-4 * r);
    EXPECT_NEAR(p.yAu, c.y, 1e-4 * r);
    EXPECT_NEAR(p.zAu, c.z, 1e-4 * r);
  }
}

TEST(PlanetPosition, OutsideTheTheorysSpanFollowsTheMeanOrbitApproximately) {
  for (const Planet planet : kAllPlanets) {
    for (const double jd : {kPlanetTheoryFirstJd - 1, kPlanetTheoryLastJd + 1, -7.8e11, 7.8e11}) {
      const HelioPosition p = PlanetPosition(planet, jd);
      EXPECT_TRUE(p.approximate);
      EXPECT_TRUE(std::isfinite(p.xAu) && std::isfinite(p.yAu) && std::isfinite(p.zAu));
      // On the drawn orbit: its distance is the mean orbit's at its direction.
      const KeplerElements orbit = PlanetMeanOrbit(planet);
      EXPECT_GE(p.rAu, PerihelionDistanceAu(orbit) * (1 - 1e-9));
      EXPECT_LE(p.rAu, orbit.semiMajorAxisAu * (1 + orbit.eccentricity) * (1 + 1e-9));
    }
    // Just inside the span the theory answers, and close to the mean orbit.
    const HelioPosition inside = PlanetPosition(planet, kPlanetTheoryLastJd);
    const HelioPosition outside = PlanetPosition(planet, kPlanetTheoryLastJd + 1);
    EXPECT_FALSE(inside.approximate);
    EXPECT_LT(SeparationArcmin(inside.longitudeDeg, inside.latitudeDeg, outside.longitudeDeg,
                               outside.latitudeDeg),
              5 * 60)  // Saturn's jump, the largest, is 4 degrees
        << static_cast<int>(planet);
  }
}

TEST(PlanetMeanOrbit, PlanetsStayNearTheirFixedOrbits) {
  // The drawn J2000 mean orbit stays within a few percent of the distance the
  // theory gives, in the direction the theory gives, across the span the
  // mean elements are made for (1800-2050).
  for (const Planet planet : kAllPlanets) {
    const KeplerElements orbit = PlanetMeanOrbit(planet);
    for (double jd = 2378496.5; jd < 2469807.5; jd += 331) {
      const HelioPosition p = PlanetPosition(planet, jd);
      const double l = p.longitudeDeg * kDegToRad;
      // The orbit's distance in direction l, from the ellipse's equation in
      // the ecliptic-plane projection (inclinations are small).
      const double varpi = (orbit.nodeDeg + orbit.argPerihelionDeg) * kDegToRad;
      const double e = orbit.eccentricity;
      const double onOrbit = orbit.semiMajorAxisAu * (1 - e * e) / (1 + e * std::cos(l - varpi));
      EXPECT_NEAR(p.rAu * std::cos(p.latitudeDeg * kDegToRad), onOrbit, 0.02 * onOrbit)
          << static_cast<int>(planet) << " " << jd;
    }
  }
}

}  // namespace
