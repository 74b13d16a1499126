#include "astro/planet_elements.h"

#include <gtest/gtest.h>

#include <cmath>

#include "astro/planet.h"

namespace {

constexpr double kTol = 1e-9;  // degrees, or no unit for e

struct Elements {
  double e, i, node, perihelion, M;
};

Elements Compute(std::string_view name, double T) {
  Elements out{-1, -1, -1, -1, -1};
  PlanetElements(PlanetNamed(name).value(), T, out.e, out.i, out.node, out.perihelion, out.M);
  return out;
}

// JPL's "Keplerian elements for approximate positions of the major planets"
// (E. M. Standish, table 1, valid 1800-2050) at J2000: e, i, node, longitude
// of perihelion, mean longitude; the Earth's row is the Earth-Moon
// barycentre's. The theory here comes from other mean elements of date, so
// they agree only to the tolerances below; a slip in a table digit or a
// swapped column would not.
struct ReferenceRow {
  std::string_view name;
  double e, i, node, perihelion, meanLongitude;
};
constexpr ReferenceRow kStandish[] = {
    {"Меркурий", 0.20563593, 7.00497902, 48.33076593, 77.45779628, 252.25032350},
    {"Венера", 0.00677672, 3.39467605, 76.67984255, 131.60246718, 181.97909950},
    {"Земля", 0.01671123, 0, 0, 102.93768193, 100.46457166},
    {"Марс", 0.09339410, 1.84969142, 49.55953891, 336.05637041, 355.44656795},
    {"Юпитер", 0.04838624, 1.30439695, 100.47390909, 14.72847983, 34.39644051},
    {"Сатурн", 0.05386179, 2.48599187, 113.66242448, 92.59887831, 49.95424423},
    {"Уран", 0.04725744, 0.77263783, 74.01692503, 170.95427630, 313.23810451},
    {"Нептун", 0.00859048, 1.77004347, 131.78422574, 44.96476227, 304.87997031},
};

double AngleDifference(double a, double b) { return std::remainder(a - b, 360.0); }

TEST(PlanetElements, AtJ2000AgreeWithJplsApproximateElements) {
  for (const ReferenceRow& row : kStandish) {
    const Elements got = Compute(row.name, 0.0);
    EXPECT_NEAR(got.e, row.e, 0.002) << row.name;
    EXPECT_NEAR(got.i, row.i, 0.05) << row.name;
    EXPECT_NEAR(AngleDifference(got.node, row.node), 0, 0.1) << row.name;
    EXPECT_NEAR(AngleDifference(got.perihelion, row.perihelion), 0, 3.5) << row.name;
    EXPECT_NEAR(AngleDifference(got.M + got.perihelion, row.meanLongitude), 0, 1.0) << row.name;
  }
}

TEST(PlanetElements, QuarterCenturyMatchesWorkedValues) {
  EXPECT_NEAR(Compute("Меркурий", 0.25).M, 102.923725, kTol);
  const Elements earth = Compute("Земля", 0.25);
  EXPECT_NEAR(earth.M, 357.291675, kTol);
  EXPECT_NEAR(earth.e, 0.01669811075, kTol);
  EXPECT_NEAR(earth.perihelion, 103.367229725, kTol);
  // Outer planet: k * T + M0 = 758.6725375 + 20.0202, reduced by 720.
  EXPECT_NEAR(Compute("Юпитер", 0.25).M, 58.6927375, kTol);
}

TEST(PlanetElements, NegativeMeanAnomalyIsBroughtIntoRange) {
  // M_raw = -35641.5212, trunc(M_raw / 360) = -99.
  EXPECT_NEAR(Compute("Земля", -1.0).M, 358.4788, kTol);
  for (const double T : {-1.0, -3.7, -25.0, 0.3, 17.0}) {
    for (const std::string_view name :
         {"Земля", "Меркурий", "Венера", "Марс", "Юпитер", "Сатурн", "Уран", "Нептун"}) {
      const double M = Compute(name, T).M;
      EXPECT_GE(M, 0.0) << name << " T=" << T;
      EXPECT_LT(M, 360.0) << name << " T=" << T;
    }
  }
}

TEST(PlanetElements, EarthLiesInTheEclipticForEveryT) {
  for (const double T : {0.0, 0.25, -1.0, 1e6, -1e300}) {
    const Elements earth = Compute("Земля", T);
    EXPECT_EQ(earth.i, 0.0) << T;
    EXPECT_EQ(earth.node, 0.0) << T;
  }
}

TEST(PlanetNamed, UnknownNamesAreNoPlanet) {
  for (const std::string_view name :
       {"земля", "ЗЕМЛЯ", "Кп. Плутон", "Комета Энке", "", "Pluto", "Земля ", "Земл", "Sun"}) {
    EXPECT_EQ(PlanetNamed(name), std::nullopt) << name;
  }
  EXPECT_EQ(PlanetNamed("Земля"), Planet::Earth);
  EXPECT_EQ(PlanetNamed("Нептун"), Planet::Neptune);
}

}  // namespace
