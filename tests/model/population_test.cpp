#include "model/population.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "model/population_plot.h"
#include "model/synthetic_population.h"

namespace {

OrbitRow Ceres() {
  OrbitRow row;
  row.name = "(1) Ceres";
  row.designation = "1";
  row.perihelionDistanceAu = 2.7660512 * (1 - 0.0794013);
  row.eccentricity = 0.0794013;
  row.inclinationDeg = 10.5878;
  row.nodeDeg = 80.25221;
  row.argPerihelionDeg = 73.27343;
  row.referenceJd = 2460800.5;
  row.meanAnomalyDeg = 188.70269;
  return row;
}

// The legend and facts say from which epochs the bodies move: a row
// without one moves from its reference day.
TEST(Population, KeepsTheFirstAndLastEpochOfItsElements) {
  Population population;
  EXPECT_TRUE(std::isnan(population.FirstEpochJd()));
  for (const double epochJd : {2460600.5, 0.0, 2451000.5}) {
    OrbitRow row = Ceres();
    row.designation += std::to_string(epochJd);
    row.epochJd = epochJd;
    ASSERT_TRUE(population.Append(row));
  }
  EXPECT_EQ(population.FirstEpochJd(), 2451000.5);
  EXPECT_EQ(population.LastEpochJd(), Ceres().referenceJd);
}

TEST(Population, RejectsRowsThatDescribeNoOrbit) {
  Population population;
  const double nan = std::numeric_limits<double>::quiet_NaN();
  std::vector<OrbitRow> bad(5, Ceres());
  bad[0].perihelionDistanceAu = 0;
  bad[1].eccentricity = -0.1;
  bad[2].meanAnomalyDeg = nan;
  bad[3].referenceJd = std::numeric_limits<double>::infinity();
  bad[4].perihelionDistanceAu = nan;
  for (const OrbitRow& row : bad) EXPECT_FALSE(population.Append(row));
  EXPECT_EQ(population.Size(), 0u);
  EXPECT_TRUE(population.Append(Ceres()));
  EXPECT_EQ(population.Size(), 1u);
  EXPECT_EQ(population.PaddedSize(), Population::kPadding);
}

// A padding body or one past the end has no place: the answer says so
// rather than put it at the Sun.
TEST(Population, PositionOfAnUnknownBodyFails) {
  Population population;
  EXPECT_FALSE(population.PositionAu(0, 2460800.5));
  ASSERT_TRUE(population.Append(Ceres()));
  EXPECT_TRUE(population.PositionAu(0, 2460800.5));
  for (const std::size_t unknown : {std::size_t{1}, Population::kPadding - 1, Population::kPadding}) {
    const Result<EclipticAu> place = population.PositionAu(unknown, 2460800.5);
    ASSERT_FALSE(place) << unknown;
    EXPECT_EQ(place.Reason(), "no body has the index " + std::to_string(unknown) + " (1 bodies)");
  }
}

TEST(Population, KeepsNamesAndDesignationsInOneBuffer) {
  Population population;
  OrbitRow comet = Ceres();
  comet.kind = OrbitRowKind::Comet;
  comet.name = "C/2023 A3 (Tsuchinshan-ATLAS)";
  comet.designation = "C/2023 A3";
  OrbitRow other = Ceres();
  other.name = "Ceres";  // the designation "1" is not part of this name
  OrbitRow longName = Ceres();
  longName.name = std::string(254, 'x') + "Ж";  // 256 bytes: the last letter does not fit
  for (const OrbitRow& r : {Ceres(), comet, other, longName}) ASSERT_TRUE(population.Append(r));
  EXPECT_EQ(population.Name(0), "(1) Ceres");
  EXPECT_EQ(population.Designation(0), "1");
  EXPECT_EQ(population.Name(1), "C/2023 A3 (Tsuchinshan-ATLAS)");
  EXPECT_EQ(population.Designation(1), "C/2023 A3");
  EXPECT_EQ(population.Class(1), OrbitClass::Comet);
  EXPECT_EQ(population.Name(2), "Ceres");
  EXPECT_EQ(population.Designation(2), "1");
  EXPECT_EQ(population.Name(3), std::string(254, 'x'));
}

// Many bodies of every kind of name, past several blocks of bodies whose
// text is found from one kept start: each gets its own name and
// designation back, whether appended one by one or prepared in a batch.
TEST(Population, EachOfManyBodiesKeepsItsOwnNames) {
  std::vector<OrbitRow> rows;
  for (int i = 0; i < 53; ++i) {
    OrbitRow row = Ceres();
    row.designation = std::to_string(i * 37);
    switch (i % 4) {
      case 0: row.name = "(" + row.designation + ") " + std::string(static_cast<std::size_t>(i), 'a'); break;
      case 1: row.name = "Name " + std::to_string(i); break;  // the designation not in it
      case 2: row.name = row.designation; break;
      case 3: row.name = ""; break;
    }
    rows.push_back(row);
  }
  Population one, batch;
  for (const OrbitRow& r : rows) ASSERT_TRUE(one.Append(r));
  std::vector<Population::Prepared> prepared;
  std::string text;
  std::vector<std::uint32_t> starts, chosen;
  for (const OrbitRow& r : rows) {
    starts.push_back(static_cast<std::uint32_t>(text.size()));
    text += r.name + r.designation;
    chosen.push_back(static_cast<std::uint32_t>(prepared.size()));
    prepared.push_back(Population::Prepare(r).Value().body);
  }
  ASSERT_TRUE(batch.AppendPreparedBound(prepared, chosen, text, starts));
  for (const Population* p : {&one, &batch}) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
      EXPECT_EQ(p->Name(i), rows[i].name) << i;
      EXPECT_EQ(p->Designation(i), rows[i].designation) << i;
    }
  }
}

TEST(Population, FactsComeBackFromTheColumns) {
  Population population;
  ASSERT_TRUE(population.Append(Ceres()));
  EXPECT_NEAR(population.SemiMajorAxisAu(0), 2.7660512, 1e-6);
  EXPECT_NEAR(population.Eccentricity(0), 0.0794013, 1e-7);
  EXPECT_NEAR(population.InclinationDeg(0), 10.5878, 1e-4);
  // At its reference date the body is at mean anomaly 188.70269 degrees:
  // r = a (1 - e cos E).
  const EclipticAu p = population.PositionAu(0, 2460800.5).Value();
  const double m = 188.70269 * 3.14159265358979323846 / 180, e = 0.0794013;
  double ecc = m;
  for (int i = 0; i < 20; ++i) ecc -= (ecc - e * std::sin(ecc) - m) / (1 - e * std::cos(ecc));
  EXPECT_NEAR(std::sqrt(p.x * p.x + p.y * p.y + p.z * p.z), 2.7660512 * (1 - e * std::cos(ecc)), 1e-6);
}

TEST(Population, UnboundOrbitsTakeTheScalarPath) {
  Population population;
  OrbitRow parabola = Ceres();
  parabola.kind = OrbitRowKind::Comet;
  parabola.eccentricity = 1.0;
  parabola.perihelionDistanceAu = 0.5;
  parabola.meanAnomalyDeg = 0;
  OrbitRow hyperbola = parabola;
  hyperbola.eccentricity = 1.2;
  ASSERT_TRUE(population.Append(parabola));
  ASSERT_TRUE(population.Append(hyperbola));
  ASSERT_EQ(population.UnboundBodies().size(), 2u);
  for (std::size_t i = 0; i < 2; ++i) {
    // At perihelion time the distance is q; later it grows.
    const EclipticAu atPerihelion = population.PositionAu(i, parabola.referenceJd).Value();
    EXPECT_NEAR(std::hypot(atPerihelion.x, atPerihelion.y, atPerihelion.z), 0.5, 1e-12);
    const EclipticAu later = population.PositionAu(i, parabola.referenceJd + 100).Value();
    EXPECT_GT(std::hypot(later.x, later.y, later.z), 1.0);
  }
  // Parabola: r = q (1 + s^2) with s + s^3 / 3 = k t / sqrt(2 q^3).
  const EclipticAu p = population.PositionAu(0, parabola.referenceJd + 30).Value();
  const double w = 0.01720209895 * 30 / std::sqrt(2 * 0.125);
  double s = w;
  for (int i = 0; i < 50; ++i) s -= (s + s * s * s / 3 - w) / (1 + s * s);
  EXPECT_NEAR(std::hypot(p.x, p.y, p.z), 0.5 * (1 + s * s), 1e-12);
}

// Thousands of bodies of the scalar path among elliptic ones: each is
// placed on its own orbit, whether asked one by one, plotted or listed.
TEST(Population, ManyScalarBodiesAreEachPlacedOnTheirOwnOrbit) {
  constexpr std::array kEccentricities{0.3, 1.0, 1.5, 0.999};
  Population population;
  std::vector<double> perihelia;
  for (int k = 0; k < 4000; ++k) {
    OrbitRow row = Ceres();
    row.kind = OrbitRowKind::Comet;
    row.designation = std::to_string(k);
    row.perihelionDistanceAu = 0.5 + 0.001 * k;  // a distance of its own
    row.eccentricity = kEccentricities[k % 4];
    row.meanAnomalyDeg = 0;
    row.referenceJd = 2460000.5;  // at perihelion
    ASSERT_TRUE(population.Append(row));
    perihelia.push_back(row.perihelionDistanceAu);
  }
  ASSERT_EQ(population.UnboundBodies().size(), 3000u);
  for (std::size_t k = 1; k < population.UnboundBodies().size(); ++k) {
    EXPECT_LT(population.UnboundBodies()[k - 1].index, population.UnboundBodies()[k].index);
  }
  std::vector<float> x(population.Size()), y(population.Size()), z(population.Size());
  PopulationPlotter(2).Positions(population, 2460000.5, x.data(), y.data(), z.data());
  for (std::size_t i = 0; i < population.Size(); ++i) {
    const EclipticAu p = population.PositionAu(i, 2460000.5).Value();
    EXPECT_NEAR(std::hypot(p.x, p.y, p.z), perihelia[i], 1e-6 * perihelia[i]) << i;
    EXPECT_NEAR(std::hypot(x[i], y[i], z[i]), perihelia[i], 1e-5 * perihelia[i]) << i;
    EXPECT_NEAR(population.Eccentricity(i), kEccentricities[i % 4], 1e-7) << i;
  }
  EXPECT_TRUE(std::isinf(population.SemiMajorAxisAu(1)));
  EXPECT_NEAR(population.SemiMajorAxisAu(2), -0.502 / 0.5, 1e-12);
  EXPECT_NEAR(population.SemiMajorAxisAu(3), 0.503 / 0.001, 1e-6);
  EXPECT_NEAR(population.InclinationDeg(3), 10.5878, 1e-9);
}

TEST(Population, StaysUnderOneHundredBytesPerBody) {
  const SyntheticPopulation synthetic(50000, 3);
  Population population;
  for (std::size_t i = 0; i < synthetic.Size(); ++i) ASSERT_TRUE(population.Append(synthetic.Body(i).row));
  population.ShrinkToFit();
  const double perBody = static_cast<double>(population.BytesUsed()) / population.Size();
  EXPECT_LT(perBody, 100.0);
  RecordProperty("bytes_per_body", std::to_string(perBody));
}

}  // namespace
