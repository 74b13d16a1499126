#include "astro/outer_perturbations.h"

#include <gtest/gtest.h>

#include <string_view>

#include "astro/constants.h"
#include "astro/planet.h"

namespace {

constexpr double kWorkedTol = 1e-4;  // minutes of arc, worked values
constexpr double kPeriodTol = 1e-9;  // minutes of arc, rounding only

struct SeriesCase {
  std::string_view name;
  double atZero;   // JD 2438000.5, theta = 0
  double atJ2000;  // JD 2451545.0
};

constexpr SeriesCase kCases[] = {
    {"Юпитер", 0.9, -4.5208},
    {"Сатурн", -11.4, 11.3927},
    {"Уран", -48.9, -49.5238},
    {"Нептун", 34.2, 34.3280},
};

double Perturbation(std::string_view name, double jd) {
  double dL = 0;
  OuterPerturbations(PlanetNamed(name).value(), jd, dL);
  return dL;
}

TEST(OuterPerturbations, MatchesWorkedValues) {
  for (const auto& c : kCases) {
    EXPECT_NEAR(Perturbation(c.name, 2438000.5), c.atZero, kWorkedTol) << c.name;
    EXPECT_NEAR(Perturbation(c.name, 2451545.0), c.atJ2000, kWorkedTol) << c.name;
  }
}

TEST(OuterPerturbations, RepeatsEvery19200Days) {
  for (const auto& c : kCases) {
    for (const double jd : {2438000.5, 2451545.0, 2460000.25, 2400000.0}) {
      EXPECT_NEAR(Perturbation(c.name, jd), Perturbation(c.name, jd + 19200), kPeriodTol)
          << c.name << " " << jd;
    }
  }
}

TEST(OuterPerturbations, TheInnerPlanetsLeaveDeltaUntouched) {
  for (const Planet planet : {Planet::Mercury, Planet::Venus, Planet::Earth, Planet::Mars}) {
    double dL = 123.25;
    OuterPerturbations(planet, kJ2000Jd, dL);
    EXPECT_EQ(dL, 123.25) << static_cast<int>(planet);
  }
}

}  // namespace
