#include "model/synthetic_population.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "model/orbit_class.h"

namespace {

TEST(SyntheticPopulation, TheSameSeedGivesTheSameBodies) {
  const SyntheticPopulation a(1000, 42), b(1000, 42), c(1000, 43);
  int differ = 0;
  for (std::size_t i = 0; i < 1000; i += 37) {
    EXPECT_EQ(a.Body(i).row.name, b.Body(i).row.name);
    EXPECT_EQ(a.Body(i).row.meanAnomalyDeg, b.Body(i).row.meanAnomalyDeg);
    differ += a.Body(i).row.meanAnomalyDeg != c.Body(i).row.meanAnomalyDeg;
  }
  EXPECT_GT(differ, 20);
  EXPECT_EQ(a.Body(0).row.name.rfind("(1) ", 0), 0u);
  EXPECT_EQ(a.Body(999).number, 0u);
}

TEST(SyntheticPopulation, HasTheBeltsGapsAndGroups) {
  const SyntheticPopulation population(60000, 1);
  std::size_t counts[kOrbitClassCount] = {};
  int inGaps = 0, trojansNearL4OrL5 = 0, trojans = 0;
  // Jupiter's mean longitude at the epoch, degrees.
  const double jupiter = 34.39644 + 0.08308682 * (kSyntheticEpochJd - 2451545.0);
  for (std::size_t i = 0; i < population.Size(); ++i) {
    const OrbitRow row = population.Body(i).row;
    const OrbitClass c = ClassifyOrbit(row);
    ++counts[static_cast<std::size_t>(c)];
    const double a = row.perihelionDistanceAu / (1 - row.eccentricity);
    if (c >= OrbitClass::InnerMainBelt && c <= OrbitClass::OuterMainBelt) {
      inGaps += std::abs(a - 2.502) < 0.01 || std::abs(a - 2.825) < 0.007 || std::abs(a - 3.279) < 0.02;
    }
    if (c == OrbitClass::JupiterTrojan) {
      ++trojans;
      const double longitude = row.nodeDeg + row.argPerihelionDeg + row.meanAnomalyDeg;
      const double fromJupiter = std::remainder(longitude - jupiter, 360.0);
      trojansNearL4OrL5 += std::abs(std::abs(fromJupiter) - 60) < 30;
    }
  }
  EXPECT_EQ(inGaps, 0);
  EXPECT_GT(trojans, 400);
  EXPECT_GT(trojansNearL4OrL5, trojans * 9 / 10);
  for (OrbitClass c : {OrbitClass::Atira, OrbitClass::Aten, OrbitClass::Apollo, OrbitClass::Amor,
                       OrbitClass::MarsCrosser, OrbitClass::Hilda, OrbitClass::Centaur,
                       OrbitClass::TransNeptunian}) {
    EXPECT_GT(counts[static_cast<std::size_t>(c)], 5u) << static_cast<int>(c);
  }
  EXPECT_GT(counts[static_cast<std::size_t>(OrbitClass::InnerMainBelt)], 15000u);
  EXPECT_EQ(counts[static_cast<std::size_t>(OrbitClass::Comet)], 0u);
}

TEST(SyntheticPopulation, EveryRowIsAnEllipseOfItsOwnClass) {
  // Seed 2026 once gave two Atens with e < 0 (bodies 345894 and 1206435,
  // a just below 1 AU), rows no reader takes; sweep the near-Earth bodies.
  const SyntheticPopulation population(1400000, 2026);
  std::vector<std::size_t> bodies = {345894, 1206435};
  for (std::size_t i = 0; i < 300000; ++i) bodies.push_back(i);
  std::size_t neos = 0;
  for (const std::size_t i : bodies) {
    const OrbitRow row = population.Body(i).row;
    ASSERT_GE(row.eccentricity, 0.0) << i;
    ASSERT_LT(row.eccentricity, 1.0) << i;
    ASSERT_GT(row.perihelionDistanceAu, 0.0) << i;
    const double a = row.perihelionDistanceAu / (1 - row.eccentricity);
    const double aphelion = a * (1 + row.eccentricity);
    switch (ClassifyOrbit(row)) {
      case OrbitClass::Atira:
        EXPECT_LT(aphelion, 0.983) << i;
        ++neos;
        break;
      case OrbitClass::Aten:
        EXPECT_LT(a, 1.0) << i;
        EXPECT_GE(aphelion, 0.983) << i;
        ++neos;
        break;
      default:
        break;
    }
  }
  EXPECT_GT(neos, 50u);
}

}  // namespace
