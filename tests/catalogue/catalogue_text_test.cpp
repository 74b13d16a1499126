#include "catalogue/catalogue_text.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <string>
#include <string_view>

#include "catalogue/load_catalogue.h"

namespace {

TEST(CatalogueText, HoldsSixNonEmptyLinesPerObject) {
  const auto text = CatalogueText();
  ASSERT_EQ(text.size(), 216u);
  for (std::size_t i = 0; i < text.size(); ++i) {
    EXPECT_FALSE(text[i].empty()) << i;
    EXPECT_NE(text[i].front(), '[') << i;  // no end marker inside
  }
}

// Every number line is a complete decimal number; the C locale's strtod
// (the test runs under LC_ALL=C.UTF-8) is the reference reading.
TEST(CatalogueText, NumberLinesConvertCompletely) {
  const auto text = CatalogueText();
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (i % kLinesPerObject == 0) continue;
    const std::string line(text[i]);
    char* end = nullptr;
    const double reference = std::strtod(line.c_str(), &end);
    EXPECT_EQ(end, line.c_str() + line.size()) << i << " " << line;
    EXPECT_EQ(CatalogueNumber(text[i]), reference) << i << " " << line;
  }
}

// Planets have plain names; the others begin with "Кп. ", "Комета " or
// "Астероид ", which the position layer reads as the class.
TEST(CatalogueText, NamesCarryTheirClassPrefix) {
  const auto text = CatalogueText();
  for (int k = 0; k < kCatalogueObjects; ++k) {
    const std::string_view name = text[k * kLinesPerObject];
    const std::string_view prefix = k < 8 ? "" : k < 13 ? "Кп. " : k < 24 ? "Комета " : "Астероид ";
    EXPECT_TRUE(name.starts_with(prefix)) << k << " " << name;
    if (k < 8) {
      EXPECT_EQ(name.find(' '), std::string_view::npos) << name;
      for (const std::string_view letter : {"К", "А", "П"}) {
        EXPECT_FALSE(name.starts_with(letter)) << name;
      }
    }
  }
}

}  // namespace
