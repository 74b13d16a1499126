#include "base/decimal_text.h"

#include <gtest/gtest.h>

#include <string_view>

namespace {

TEST(ReadDecimal, TakesAWholeFiniteDecimalNumber) {
  const struct {
    std::string_view text;
    double value;
  } cases[] = {{"1.5", 1.5}, {"-2", -2}, {"0", 0}, {"1e2", 100}, {"1E+2", 100}, {"1e-2", 0.01},
               {".5", 0.5},  {"5.", 5},  {"-0.25e1", -2.5}};
  for (const auto& c : cases) {
    const Result<double> read = ReadDecimal(c.text);
    ASSERT_TRUE(read) << c.text << ": " << read.Reason();
    EXPECT_EQ(*read, c.value) << c.text;
  }
}

// Blanks, a "+" and the like are for the callers that allow them to strip.
TEST(ReadDecimal, RefusesAnythingElseWithTheText) {
  for (const std::string_view text : {"", " 1", "1 ", "+1", "1,5", "0x10", "inf", "-inf", "nan", "NAN", "1e",
                                      "--1", "1e999", "-1e999", "1.2.3", "e5", "."}) {
    const Result<double> read = ReadDecimal(text);
    EXPECT_FALSE(read) << text;
    if (!read) {
      EXPECT_EQ(read.Reason(), "'" + std::string(text) + "' is not a decimal number");
    }
  }
}

}  // namespace
