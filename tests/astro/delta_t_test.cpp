#include "astro/delta_t.h"

#include <gtest/gtest.h>

#include "astro/julian_day.h"

namespace {

constexpr double kSecond = 1.0 / 86400;

TEST(DeltaT, LeapSecondsWhereTheTableReachesAndPolynomialsBeyond) {
  const struct {
    int year, month, day;
    double seconds, tolerance;
  } cases[] = {
      {2003, 8, 28, 64.184, 1e-9},   // TAI - UTC = 32 s
      {2018, 7, 27, 69.184, 1e-9},   // 37 s
      {1910, 4, 20, 10.4, 1.0},      // Espenak and Meeus: about 10.5 s
      {1700, 1, 1, 8.8, 0.1},
      {2061, 7, 28, 117, 1},         // a prediction: the polynomials' trend
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.year);
    EXPECT_NEAR(DeltaTSeconds(JulianDayAtMidnight(c.year, c.month, c.day)), c.seconds, c.tolerance);
  }
}

TEST(DeltaT, TheTwoScalesGoBothWays) {
  const double ut = JulianDayAtMidnight(2020, 10, 13) + 23.0 / 24;
  EXPECT_NEAR(TerrestrialOfUniversal(ut) - ut, 69.184 * kSecond, 1e-9);
  EXPECT_NEAR(UniversalOfTerrestrial(TerrestrialOfUniversal(ut)), ut, 1e-9);
}

TEST(IsoMinute, RoundsToTheMinuteAcrossDaysAndCalendars) {
  EXPECT_EQ(IsoMinute(JulianDayAtMidnight(2003, 8, 28) + (17 * 60 + 56) / 1440.0), "2003-08-28T17:56");
  // 29.7 seconds before midnight rounds to the next day.
  EXPECT_EQ(IsoMinute(JulianDayAtMidnight(2004, 1, 1) - 29.7 * kSecond), "2004-01-01T00:00");
  EXPECT_EQ(IsoMinute(JulianDayAtMidnight(1582, 10, 4) + 0.5), "1582-10-04T12:00");
  EXPECT_EQ(IsoMinute(JulianDayAtMidnight(-44, 3, 15)), "-0044-03-15T00:00");
  EXPECT_EQ(IsoMinute(1e300), "");
}

}  // namespace
