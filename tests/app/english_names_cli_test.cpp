// --objects takes the objects' English names beside the catalogue's own.
#include <gtest/gtest.h>

#include "app/catalogue_snapshot.h"
#include "app/object_selection.h"

namespace {

std::vector<int> Selected(std::string_view list) {
  const Result<std::vector<bool>> parsed = SelectObjects(list, LoadBuiltInCatalogue().names);
  EXPECT_TRUE(parsed) << list << ": " << parsed.Reason();
  std::vector<int> indices;
  const std::vector<bool> ticked = parsed ? *parsed : std::vector<bool>{};
  for (std::size_t i = 0; i < ticked.size(); ++i) {
    if (ticked[i]) indices.push_back(static_cast<int>(i));
  }
  return indices;
}

TEST(EnglishObjectNames, SelectTheSameObjectsAsTheCatalogueNames) {
  EXPECT_EQ(Selected("Comet Halley, Mercury,Dwarf pl. Pluto"), (std::vector<int>{0, 8, 16}));
  EXPECT_EQ(Selected("Comet Halley,Комета Галлея,16"), (std::vector<int>{16}));
  EXPECT_EQ(Selected("Asteroid 2001 FR85,Comet Churyumov-Gerasimenko"), (std::vector<int>{21, 35}));
  // In any case and without the class word, as the catalogue's names.
  EXPECT_EQ(Selected("comet halley,Halley,PLUTO"), (std::vector<int>{8, 16}));
  for (const char* bad : {"Comet Haley", "Plutoid", "Comet"}) {
    EXPECT_FALSE(SelectObjects(bad, LoadBuiltInCatalogue().names)) << bad;
  }
}

}  // namespace
