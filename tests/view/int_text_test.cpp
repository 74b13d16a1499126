#include "view/int_text.h"

#include <gtest/gtest.h>

namespace {

TEST(TextToInt, AcceptsWhatTheFieldsMayHold) {
  struct Case {
    const char* text;
    std::int32_t value;
  };
  const Case cases[] = {
      {"0", 0},
      {"18", 18},
      {"05", 5},
      {"  7", 7},
      {"+12", 12},
      {"-1", -1},
      {"-0", 0},
      {"2147483647", 2147483647},
      {"-2147483648", INT32_MIN},
      {"$10", 16},
      {"x1F", 31},
      {"0x1f", 31},
      {"0X10", 16},
      {"-$10", -16},
      {"$FFFFFFFF", -1},
      {"$80000000", INT32_MIN},
      {"000000000000000000042", 42},
  };
  for (const Case& c : cases) {
    const auto v = TextToInt(c.text);
    ASSERT_TRUE(v.has_value()) << c.text;
    EXPECT_EQ(*v, c.value) << c.text;
  }
}

TEST(TextToInt, RefusesEverythingElse) {
  const char* cases[] = {"",
                         " ",
                         "x",
                         "abc",
                         "1.5",
                         "1 ",
                         "1a",
                         "--1",
                         "+-1",
                         "2147483648",
                         "-2147483649",
                         "$100000000",
                         "99999999999999999999999",
                         "$",
                         "0x",
                         "$-1",
                         "\t1",
                         "1e3",
                         "١"};
  for (const char* text : cases) EXPECT_FALSE(TextToInt(text).has_value()) << text;
}

}  // namespace
