#include "model/name_matching.h"

#include <gtest/gtest.h>

#include "model/built_in_bodies.h"

namespace {

class ObjectNamesTest : public ::testing::Test {
 protected:
  std::vector<std::string> names = BuiltInBodySet().Names();
  std::vector<NameSpelling> spellings = CatalogueSpellings(names);
  Parsed<int> Match(std::string_view typed) {
    return MatchObjectName(typed, spellings, names);
  }
};

TEST_F(ObjectNamesTest, MatchesAnyCaseWithOrWithoutTheClassWord) {
  struct Case {
    const char* typed;
    int index;
  };
  const Case cases[] = {
      {"Земля", 2},
      {"земля", 2},
      {"ЗЕМЛЯ", 2},
      {"Плутон", 8},
      {"плутон", 8},
      {"кп. плутон", 8},
      {"Кп.  Плутон", 8},
      {"Галлея", 16},
      {"комета галлея", 16},
      {"энке", 23},
      {"Брорзена", 14},
      {"брорзена2", 15},
      {"Чурюмова-Герасименко", 21},
      {"2001 fr85", 35},
      {"астероид 2001 FR85", 35},
      {"Веста", 26},
      {"церера", 11},
  };
  for (const Case& c : cases) {
    const Parsed<int> matched = Match(c.typed);
    ASSERT_TRUE(matched) << c.typed << ": " << matched.error;
    EXPECT_EQ(*matched.value, c.index) << c.typed;
  }
}

TEST_F(ObjectNamesTest, UnknownNamesSuggestTheClosestCatalogueNames) {
  struct Case {
    const char* typed;
    const char* suggests;  // nullptr: nothing close enough
  };
  const Case cases[] = {
      {"Плутн", "(closest: Кп. Плутон)"},
      {"Галей", "(closest: Комета Галлея)"},
      {"юпитр", "(closest: Юпитер)"},
      {"Pluto", nullptr},
      {"Луна", nullptr},
  };
  for (const Case& c : cases) {
    const Parsed<int> matched = Match(c.typed);
    ASSERT_FALSE(matched) << c.typed;
    EXPECT_EQ(matched.error.rfind("unknown object '" + std::string(c.typed) + "'", 0), 0u)
        << matched.error;
    if (c.suggests != nullptr) {
      EXPECT_NE(matched.error.find(c.suggests), std::string::npos) << matched.error;
    } else {
      EXPECT_EQ(matched.error.find("closest"), std::string::npos) << matched.error;
    }
    EXPECT_NE(matched.error.find("list command"), std::string::npos) << matched.error;
  }
}

TEST_F(ObjectNamesTest, AddedSpellingsMatchAndAmbiguityIsRefused) {
  spellings.push_back({"Pluto", 8});
  spellings.push_back({"Earth", 2});
  EXPECT_EQ(*Match("pluto").value, 8);
  EXPECT_EQ(*Match("EARTH").value, 2);
  spellings.push_back({"earth", 3});
  const Parsed<int> ambiguous = Match("Earth ");
  ASSERT_FALSE(ambiguous);
  EXPECT_NE(ambiguous.error.find("Земля, Марс"), std::string::npos) << ambiguous.error;
  EXPECT_EQ(*Match("Earth").value, 2);  // a spelling equal as written wins
}

TEST(FoldedName, LowersLatinAndCyrillicAndTidiesBlanks) {
  EXPECT_EQ(FoldedName("  Кп.   ПЛУТОН "), "кп. плутон");
  EXPECT_EQ(FoldedName("ЁЖ Ѐ"), "еж ѐ");
  EXPECT_EQ(FoldedName("Halley ÉÇ"), "halley éç");
}

TEST(EditDistance, CountsCodePointEdits) {
  EXPECT_EQ(EditDistance("плутон", "плутн"), 1u);
  EXPECT_EQ(EditDistance("", "марс"), 4u);
  EXPECT_EQ(EditDistance("марс", "мрас"), 2u);
  EXPECT_EQ(EditDistance("kitten", "sitting"), 3u);
}

}  // namespace

TEST(OwnNameSpellings, ACometsOrAMinorPlanetsNameAlone) {
  struct Case {
    const char* name;
    const char* designation;
    std::vector<std::string_view> spellings;
  };
  const Case cases[] = {
      {"C/1995 O1 (Hale-Bopp)", "C/1995 O1", {"Hale-Bopp"}},
      {"C/2023 A3 (Tsuchinshan-ATLAS)", "C/2023 A3", {"Tsuchinshan-ATLAS"}},
      {"88P/Howell", "88P", {"Howell"}},
      {"(1) Ceres", "1", {"Ceres"}},
      {"P/2024 P6", "P/2024 P6", {}},
      {"2024 PT5", "2024 PT5", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(OwnNameSpellings(c.name, c.designation), c.spellings) << c.name;
}
