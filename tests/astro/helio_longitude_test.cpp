#include "astro/helio_longitude.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string_view>

#include "astro/planet.h"

namespace {

constexpr double kLongitudeTol = 1e-7;  // degrees; worked values have 7 places
constexpr double kAnomalyTol = 1e-7;    // radians

struct LongitudeCase {
  std::string_view name;
  double jd;
  double expected;  // degrees
};

TEST(HelioLongitude, MatchesWorkedValues) {
  const LongitudeCase cases[] = {
      {"Меркурий", 2451545.0, 253.7835086},
      {"Венера", 2451545.0, 182.6076294},
      {"Земля", 2451545.0, 100.3821454},
      {"Марс", 2451545.0, 359.4319360},  // Omega + q < 0, 360 added
      {"Юпитер", 2451545.0, 36.2986485},
      {"Сатурн", 2451545.0, 45.7231327},
      {"Уран", 2451545.0, 316.4171409},
      {"Нептун", 2451545.0, 303.9271935},
      // Not reduced into [0, 360): above 360 and below 0 are returned as is.
      {"Сатурн", 2450930.5, 383.8526105},
      {"Юпитер", 2442595.5, 370.5275268},
      {"Земля", 2471533.5, -0.5486118},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(HelioLongitude(PlanetNamed(c.name).value(), c.jd), c.expected, kLongitudeTol)
        << c.name << " " << c.jd;
  }
}

struct KeplerCase {
  double M_rad;
  double e;
  double expected;  // radians
};

TEST(SolveKepler, MatchesWorkedValues) {
  const KeplerCase cases[] = {
      {0.0, 0.5, 0.0},
      {1.234, 0.0, 1.234},
      {5e-8, 0.0, 5e-8},
      {19.373 * std::numbers::pi / 180, 0.09340062, 0.3720787},  // Mars, T=0
      {0.1, 0.99, 0.8316597},                                    // no convergence: E_39 is returned
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(SolveKepler(c.M_rad, c.e), c.expected, kAnomalyTol) << c.M_rad << " " << c.e;
  }
  EXPECT_EQ(SolveKepler(0.0, 0.5), 0.0);
  EXPECT_EQ(SolveKepler(1.234, 0.0), 1.234);
}

TEST(SolveKepler, ConvergedAnomalySatisfiesKeplersEquation) {
  for (const double e : {0.0068, 0.0934, 0.2056}) {
    for (double M = 0.05; M < 2 * std::numbers::pi; M += 0.5) {
      const double E = SolveKepler(M, e);
      EXPECT_NEAR(E - e * std::sin(E), M, 1e-7) << M << " " << e;
    }
  }
}

}  // namespace
