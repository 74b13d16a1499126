#include "catalogue/english_names.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "catalogue/catalogue_text.h"

namespace {

// The kind written in front of each English name, as the catalogue writes
// "Кп.", "Комета" and "Астероид" in front of its own: the window's labels
// drop it.
std::string KindOf(int index) {
  if (index < 8) return "";
  if (index < 13) return "Dwarf pl. ";
  if (index < 24) return "Comet ";
  return "Asteroid ";
}

TEST(EnglishNames, OneUniqueNamePerCatalogueObjectInOrderOfItsKind) {
  ASSERT_EQ(EnglishNames().size(), static_cast<std::size_t>(kCatalogueObjects));
  std::set<std::string_view> english;
  std::set<std::string_view> catalogue;
  for (int i = 0; i < kCatalogueObjects; ++i) {
    const EnglishName& name = EnglishNames()[static_cast<std::size_t>(i)];
    EXPECT_EQ(name.catalogueName, CatalogueText()[static_cast<std::size_t>(i * kLinesPerObject)]);
    catalogue.insert(name.catalogueName);
    EXPECT_TRUE(english.insert(name.english).second) << name.english;
    const std::string kind = KindOf(i);
    if (kind.empty()) {
      EXPECT_EQ(name.english.find(' '), std::string_view::npos) << name.english;
    } else {
      EXPECT_TRUE(name.english.starts_with(kind) && name.english.size() > kind.size())
          << name.english;
    }
  }
  // No English name is also a catalogue name, so a typed name means one object.
  for (std::string_view name : english) EXPECT_EQ(catalogue.count(name), 0u) << name;
}

}  // namespace
