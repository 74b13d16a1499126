#include "model/text_column.h"

#include <gtest/gtest.h>

namespace {

// A row that cannot be stored whole is taken back from the columns it
// reached, so that every column keeps one entry a body.
TEST(TextColumn, TakesBackItsLastEntry) {
  TextColumn column;
  ASSERT_TRUE(column.Append("Церера"));
  ASSERT_TRUE(column.Append("Паллада"));
  column.RemoveLast();
  ASSERT_EQ(column.Size(), 1u);
  EXPECT_EQ(column[0], "Церера");
  ASSERT_TRUE(column.Append("Юнона"));
  EXPECT_EQ(column[1], "Юнона");
  column.RemoveLast();
  column.RemoveLast();
  EXPECT_EQ(column.Size(), 0u);
  ASSERT_TRUE(column.Append("Веста"));
  EXPECT_EQ(column[0], "Веста");
}

}  // namespace
