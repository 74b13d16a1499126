#include "model/name_matching.h"

#include <gtest/gtest.h>

#include <utility>

#include "model/built_in_bodies.h"

namespace {

class ObjectNamesTest : public ::testing::Test {
 protected:
  std::vector<std::string> names = BuiltInBodySet().Names();
  std::vector<NameSpelling> spellings = CatalogueSpellings(names);
  Result<int> Match(std::string_view typed) {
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
    const Result<int> matched = Match(c.typed);
    ASSERT_TRUE(matched) << c.typed << ": " << matched.Reason();
    EXPECT_EQ(*matched, c.index) << c.typed;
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
    const Result<int> matched = Match(c.typed);
    ASSERT_FALSE(matched) << c.typed;
    EXPECT_EQ(matched.Reason().rfind("unknown object '" + std::string(c.typed) + "'", 0), 0u)
        << matched.Reason();
    if (c.suggests != nullptr) {
      EXPECT_NE(matched.Reason().find(c.suggests), std::string::npos) << matched.Reason();
    } else {
      EXPECT_EQ(matched.Reason().find("closest"), std::string::npos) << matched.Reason();
    }
    EXPECT_NE(matched.Reason().find("list command"), std::string::npos) << matched.Reason();
  }
}

TEST_F(ObjectNamesTest, AddedSpellingsMatchAndAmbiguityIsRefused) {
  spellings.push_back({"Pluto", 8});
  spellings.push_back({"Earth", 2});
  EXPECT_EQ(Match("pluto").Value(), 8);
  EXPECT_EQ(Match("EARTH").Value(), 2);
  spellings.push_back({"earth", 3});
  const Result<int> ambiguous = Match("Earth ");
  ASSERT_FALSE(ambiguous);
  EXPECT_NE(ambiguous.Reason().find("Земля, Марс"), std::string::npos) << ambiguous.Reason();
  EXPECT_EQ(Match("Earth").Value(), 2);  // a spelling equal as written wins
}

TEST(FoldedName, FoldsEveryScriptAndTidiesBlanks) {
  const std::pair<const char*, const char*> cases[] = {
      {"  Кп.   ПЛУТОН ", "кп. плутон"},
      {"ЁЖ Ѐ", "еж ѐ"},
      {"Halley ÉÇ", "halley éç"},
      {"ŠTEINS Ωμέγα", "šteins ωμέγα"},   // beyond Latin-1 and Cyrillic
      {"ß µ", "ß μ"},                      // simple folding: one code point each
      {"\nHale\u00a0\u2003-\tBopp\r\n", "hale - bopp"},  // every white space is a blank
  };
  for (const auto& [typed, folded] : cases) EXPECT_EQ(FoldedName(typed), folded) << typed;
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
