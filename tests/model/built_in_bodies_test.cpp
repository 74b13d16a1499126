#include "model/built_in_bodies.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "catalogue/catalogue_text.h"
#include "catalogue_indices.h"
#include "catalogue/english_names.h"
#include "catalogue/load_catalogue.h"
#include "catalogue/name_list.h"
#include "catalogue/small_body_elements.h"

namespace {

bool SameDouble(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// The rows hold the catalogue's names and numbers exactly as its text reads.
TEST(BuiltInBodies, AreTheCatalogueTextRowForRow) {
  NameList list;
  std::vector<OrbitElements> orbits;
  LoadCatalogue(CatalogueText(), list, orbits);
  const auto rows = BuiltInBodies();
  ASSERT_EQ(rows.size(), list.names.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const BuiltInBody& row = rows[i];
    EXPECT_EQ(row.name, list.names[i]) << i;
    EXPECT_TRUE(SameDouble(row.orbit.perihelionLongitudeDeg, orbits[i].perihelionLongitudeDeg))
        << row.name;
    EXPECT_TRUE(SameDouble(row.orbit.semiMajorAxisAu, orbits[i].semiMajorAxisAu)) << row.name;
    EXPECT_TRUE(SameDouble(row.orbit.eccentricity, orbits[i].eccentricity)) << row.name;
    EXPECT_TRUE(SameDouble(row.orbit.perihelionEpochYear, orbits[i].perihelionEpochYear))
        << row.name;
    EXPECT_TRUE(SameDouble(row.orbit.periodYears, orbits[i].periodYears)) << row.name;
    EXPECT_EQ(row.tickedAtStart, static_cast<bool>(list.ticks[i])) << row.name;
    EXPECT_EQ(row.english, EnglishNames()[i].english) << row.name;
  }
}

TEST(BuiltInBodies, KindsAndTheoriesAreFieldsInListOrder) {
  const auto rows = BuiltInBodies();
  ASSERT_EQ(rows.size(), 36u);
  const Planet planets[] = {Planet::Mercury, Planet::Venus,  Planet::Earth,  Planet::Mars,
                            Planet::Jupiter, Planet::Saturn, Planet::Uranus, Planet::Neptune};
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const BuiltInBody& row = rows[i];
    const BodyKind kind = i < 8    ? BodyKind::Planet
                          : i < 13 ? BodyKind::DwarfPlanet
                          : i < 24 ? BodyKind::Comet
                                   : BodyKind::Asteroid;
    EXPECT_EQ(row.kind, kind) << row.name;
    if (i < 8) {
      EXPECT_EQ(row.theory, Theory::Planet) << row.name;
      EXPECT_EQ(row.planet, planets[i]) << row.name;
      EXPECT_EQ(row.label, row.name);
      EXPECT_TRUE(row.designation.empty());
    } else {
      EXPECT_EQ(row.theory, i == 8 ? Theory::Pluto : Theory::Elements) << row.name;
      // Every small body's designation names its row of osculating elements.
      const auto table = SmallBodyTable();
      const bool found = std::any_of(table.begin(), table.end(), [&](const SmallBodyElements& e) {
        return e.designation == row.designation;
      });
      EXPECT_TRUE(found) << row.name;
      // The label is the end of the name.
      EXPECT_TRUE(row.name.ends_with(row.label)) << row.name;
      EXPECT_LT(row.label.size(), row.name.size()) << row.name;
    }
  }
  EXPECT_EQ(rows[8].label, "Плутон");
  EXPECT_EQ(rows[23].label, "Энке");
  EXPECT_EQ(rows[35].label, "2001 FR85");
}

TEST(BuiltInBodySet, TicksThePlanetsAndEnckeAndCarriesTheElements) {
  const BodySet set = BuiltInBodySet();
  ASSERT_EQ(set.Size(), 36u);
  for (std::size_t i = 0; i < set.Size(); ++i) {
    EXPECT_EQ(set.TickedAtStart(i), i < 8 || set.Designation(i) == "2P/Encke") << set.Name(i);
  }
  // Halley's published elements; 2001 FR85 has none, so it is approximate.
  EXPECT_EQ(set.Designation(kHalley), "1P/Halley");
  EXPECT_NEAR(set.Elements(kHalley).eccentricity, 0.96792, 1e-5);
  EXPECT_FALSE(set.ElementsApproximate(kHalley));
  EXPECT_TRUE(set.ElementsApproximate(kFr85));
  EXPECT_EQ(set.IndexOfPlanet(Planet::Earth), kEarth);
}

TEST(BuiltInBodySet, TheTestsIndicesNameTheirObjects) {
  const BodySet set = BuiltInBodySet();
  const struct {
    int index;
    const char* name;
  } named[] = {
      {kMercury, "Меркурий"}, {kEarth, "Земля"},           {kMars, "Марс"},
      {kSaturn, "Сатурн"},    {kNeptune, "Нептун"},        {kPluto, "Кп. Плутон"},
      {kSedna, "Кп. Седна"},  {kCeres, "Кп. Церера"},      {kHalley, "Комета Галлея"},
      {kEncke, "Комета Энке"}, {kVesta, "Астероид Веста"}, {kFr85, "Астероид 2001 FR85"},
  };
  for (const auto& [index, name] : named) EXPECT_EQ(set.Name(index), name) << index;
  EXPECT_EQ(set.Kind(kPlanets - 1), BodyKind::Planet);
  EXPECT_NE(set.Kind(kPlanets), BodyKind::Planet);
}

}  // namespace
