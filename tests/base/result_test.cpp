#include "base/result.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

Result<int> HalfOf(int n) {
  if (n % 2 != 0) return Result<int>::Fail("odd: " + std::to_string(n), 7);
  return Result<int>::Ok(n / 2);
}

TEST(Result, CarriesTheValueOrTheReasonWithItsLine) {
  const Result<int> half = HalfOf(10);
  ASSERT_TRUE(half.IsOk());
  EXPECT_EQ(*half, 5);

  const Result<int> odd = HalfOf(3);
  ASSERT_FALSE(odd);
  EXPECT_EQ(odd.Reason(), "odd: 3");
  EXPECT_EQ(odd.Error().line, 7);
}

TEST(Result, MovesAValueThatCannotBeCopied) {
  Result<std::unique_ptr<int>> boxed = Result<std::unique_ptr<int>>::Ok(std::make_unique<int>(4));
  ASSERT_TRUE(boxed);
  const std::unique_ptr<int> taken = std::move(boxed).Value();
  EXPECT_EQ(*taken, 4);
}

TEST(Result, StatusSaysOkOrWhy) {
  EXPECT_TRUE(Status::Ok().IsOk());
  const Status failed = Status::Fail("disk full");
  EXPECT_FALSE(failed);
  EXPECT_EQ(failed.Reason(), "disk full");
  EXPECT_EQ(failed.Error().line, 0);
}

}  // namespace
