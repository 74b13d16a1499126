#include "astro/angles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "astro/constants.h"

TEST(Angles, EveryAngleComesIntoOneTurn) {
  struct Case {
    double degrees;
    double inOneTurn;
  };
  const Case cases[] = {
      {372.875, 12.875}, {-68.40625, 291.59375},
      {0.0, 0.0},        {360.0, 0.0},
      {-360.0, 0.0},     {720.5, 0.5},
      {-1e-300, 0.0},    {359.75, 359.75},
      {-0.0, 0.0},       {1e300, std::fmod(1e300, 360.0)},
      {-90, 270},        {725, 5},
      {-1e-20, 0},       {-720, 0},
      {1e6 + 0.25, 280.25},
  };
  for (const Case& c : cases) {
    const double n = DegreesInOneTurn(c.degrees);
    EXPECT_EQ(n, c.inOneTurn) << c.degrees;
    EXPECT_TRUE(n >= 0.0 && n < 360.0) << c.degrees;
  }
  constexpr double kInfinity = std::numeric_limits<double>::infinity();
  for (const double odd : {std::nan(""), kInfinity, -kInfinity}) {
    EXPECT_TRUE(std::isnan(DegreesInOneTurn(odd))) << odd;
    EXPECT_TRUE(std::isnan(RadiansInOneTurn(odd))) << odd;
  }
  EXPECT_EQ(RadiansInOneTurn(-1e-300), 0.0);
  EXPECT_EQ(RadiansInOneTurn(kTwoPi), 0.0);
  EXPECT_EQ(RadiansInOneTurn(-kPi), std::fmod(-kPi, kTwoPi) + kTwoPi);
  EXPECT_EQ(RadiansInOneTurn(3 * kTwoPi + 1), std::fmod(3 * kTwoPi + 1, kTwoPi));
}
