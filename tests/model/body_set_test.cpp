#include "model/body_set.h"

#include <gtest/gtest.h>

#include <string>

#include "catalogue/name_list.h"
#include "model/built_in_model.h"
#include "model/position_model.h"
#include "model/true_model.h"

namespace {

BodyRow Row(std::string_view name, BodyKind kind, bool ticked = false) {
  BodyRow row;
  row.name = name;
  row.label = name;
  row.kind = kind;
  row.tickedAtStart = ticked;
  return row;
}

TEST(BodySet, HoldsManyBodiesInColumns) {
  BodySet set;
  constexpr int kBodies = 100000;
  std::vector<std::string> names;
  for (int i = 0; i < kBodies; ++i) names.push_back("(" + std::to_string(i) + ")");
  set.Reserve(kBodies, 10 * kBodies);
  for (int i = 0; i < kBodies; ++i) {
    EXPECT_TRUE(set.Add(Row(names[static_cast<std::size_t>(i)], i % 2 ? BodyKind::Comet : BodyKind::Asteroid)).IsOk());
  }
  ASSERT_EQ(set.Size(), static_cast<std::size_t>(kBodies));
  for (const int i : {0, 1, 9, 10, 99999}) {
    const auto k = static_cast<std::size_t>(i);
    EXPECT_EQ(set.Name(k), names[k]);
    EXPECT_EQ(set.Kind(k), i % 2 ? BodyKind::Comet : BodyKind::Asteroid);
  }
  EXPECT_TRUE(set.Contains(kBodies - 1));
  EXPECT_FALSE(set.Contains(kBodies));
  EXPECT_FALSE(set.Contains(-1));
}

// Ticks are fields of the rows: a row put in front moves no tick.
TEST(FillCheckList, TicksTheRowsThatSaySo) {
  BodySet set;
  EXPECT_TRUE(set.Add(Row("new", BodyKind::Asteroid)).IsOk());
  EXPECT_TRUE(set.Add(Row("Земля", BodyKind::Planet, true)).IsOk());
  EXPECT_TRUE(set.Add(Row("Комета Энке", BodyKind::Comet, true)).IsOk());
  EXPECT_TRUE(set.Add(Row("Комета Галлея", BodyKind::Comet)).IsOk());
  NameList list;
  list.Append("old");
  FillCheckList(set, list);
  EXPECT_EQ(list.names, (std::vector<std::string>{"new", "Земля", "Комета Энке", "Комета Галлея"}));
  EXPECT_EQ(list.ticks, (std::vector<bool>{false, true, true, false}));
  EXPECT_EQ(list.refusedTicks, 0);
}

TEST(BodySet, LabelsCanBeReplaced) {
  BodySet set;
  EXPECT_TRUE(set.Add(Row("Комета Галлея", BodyKind::Comet)).IsOk());
  EXPECT_TRUE(set.Add(Row("Земля", BodyKind::Planet)).IsOk());
  const std::string labels[] = {"Halley"};
  EXPECT_TRUE(set.SetLabels(labels).IsOk());
  EXPECT_EQ(set.Label(0), "Halley");
  EXPECT_EQ(set.Label(1), "Земля");  // beyond the given labels: kept
  EXPECT_EQ(set.Name(0), "Комета Галлея");
}

// A name says nothing about a body: a Latin-named asteroid is no planet, and
// what places it is its theory field.
TEST(PositionModels, PlaceByTheRowNotTheName) {
  auto set = std::make_shared<BodySet>();
  BodyRow asteroid = Row("Pluto", BodyKind::Asteroid);
  asteroid.theory = Theory::Elements;
  asteroid.catalogueOrbit = {100, 2.5, 0.1, 2000.0, 3.95};
  asteroid.elements = ElementsFromCatalogueOrbit(asteroid.catalogueOrbit);
  asteroid.epochJd = asteroid.elements.anchorJd;
  EXPECT_TRUE(set->Add(asteroid).IsOk());
  BodyRow mars = Row("Венера", BodyKind::Planet);  // named wrongly on purpose
  mars.theory = Theory::Planet;
  mars.planet = Planet::Mars;
  mars.catalogueOrbit = {336, 1.52369, 0.0934, 0, 0};
  EXPECT_TRUE(set->Add(mars).IsOk());
  const double jd = 2457793.5;
  for (const ModelChoice choice : {ModelChoice::BuiltIn, ModelChoice::True}) {
    const auto model = MakePositionModel(choice, set);
    const Place p = model->PlaceOf(1, {jd, 60, {0, 0}});
    EXPECT_NEAR(p.rAu, 1.5, 0.2);  // Mars, not Venus at 0.72 AU
    const Place q = model->PlaceOf(0, {jd, 60, {0, 0}});
    EXPECT_NEAR(q.rAu, 2.5, 0.3);
  }
  EXPECT_TRUE(MakePositionModel(ModelChoice::BuiltIn, set)->Description().empty());
  EXPECT_FALSE(MakePositionModel(ModelChoice::True, set)->Description().empty());
}

}  // namespace
