#include "astro/planet_elements.h"

#include <gtest/gtest.h>

#include <string_view>

namespace {

constexpr double kTol = 1e-9;  // degrees, or no unit for e

struct Elements {
  double e, i, node, perihelion, M;
};

Elements Compute(std::string_view name, double T) {
  Elements out{-1, -1, -1, -1, -1};
  PlanetElements(name, T, out.e, out.i, out.node, out.perihelion, out.M);
  return out;
}

struct ConstantCase {
  std::string_view name;
  Elements expected;
};

TEST(PlanetElements, AtEpochGiveTheConstantColumns) {
  const ConstantCase cases[] = {
      {"Земля", {0.01670862, 0, 0, 102.937348, 357.5291}},
      {"Меркурий", {0.205632, 7.004986, 48.330893, 77.456119, 174.7948}},
      {"Венера", {0.00677188, 3.394662, 76.67992, 131.563707, 50.4161}},
      {"Марс", {0.09340062, 1.849726, 49.558093, 336.060234, 19.373}},
      {"Юпитер", {0.048495, 1.3033, 100.464, 14.3313, 20.0202}},
      {"Сатурн", {0.055509, 2.4889, 113.666, 93.0568, 317.0207}},
      {"Уран", {0.046296, 0.7732, 74.006, 173.0052, 141.0499}},
      {"Нептун", {0.008988, 1.77, 131.784, 48.1237, 256.225}},
  };
  for (const auto& c : cases) {
    const Elements got = Compute(c.name, 0.0);
    EXPECT_EQ(got.e, c.expected.e) << c.name;
    EXPECT_EQ(got.i, c.expected.i) << c.name;
    EXPECT_EQ(got.node, c.expected.node) << c.name;
    EXPECT_EQ(got.perihelion, c.expected.perihelion) << c.name;
    EXPECT_EQ(got.M, c.expected.M) << c.name;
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

TEST(PlanetElements, UnknownNameWritesOnlyMAsZero) {
  for (const std::string_view name :
       {"земля", "ЗЕМЛЯ", "Кп. Плутон", "Комета Энке", "", "Pluto", "Земля ", "Земл"}) {
    const Elements got = Compute(name, 0.25);
    EXPECT_EQ(got.e, -1.0) << name;
    EXPECT_EQ(got.i, -1.0) << name;
    EXPECT_EQ(got.node, -1.0) << name;
    EXPECT_EQ(got.perihelion, -1.0) << name;
    EXPECT_EQ(got.M, 0.0) << name;
  }
}

}  // namespace
