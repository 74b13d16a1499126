#include "astro/julian_day.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "astro/calendar.h"

namespace {

constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

struct Date {
  std::int32_t year, month, day;
};

struct JulianDayCase {
  Date date;
  double expected;
};

TEST(JulianDay, MatchesWorkedValuesBitForBit) {
  const JulianDayCase cases[] = {
      {{2000, 1, 1}, 2451544.4583333335},
      {{1981, 5, 1}, 2444725.4583333335},
      {{2002, 2, 18}, 2452323.4583333335},
      {{1582, 10, 15}, 2299160.4583333335},  // first Gregorian date
      {{1582, 10, 4}, 2299159.4583333335},   // last Julian date
      {{1582, 10, 14}, 2299169.4583333335},  // gap days stay Julian
      {{1, 1, 1}, 1721423.4583333333},
      {{2017, 3, 0}, 2457812.4583333335},
      {{2002, 2, 31}, 2452336.4583333335},
      {{2017, 2, 9}, 2457793.4583333335},
      {{1500, 2, 28}, 2268990.4583333335},
      {{1500, 3, 1}, 2268992.4583333335},
      // Before the epoch the count goes on below zero, a day at a time.
      {{-4712, 1, 1}, -0.5416666666666666},
      {{-4712, 3, 1}, 59.458333333333336},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(JulianDay(c.date.year, c.date.month, c.date.day), c.expected)
        << c.date.year << "-" << c.date.month << "-" << c.date.day;
  }
}

// Each day of a year long before the epoch, leap day included, is one day
// after the one before it: no day repeats and none is skipped.
TEST(JulianDay, CountsOneDayADayBeforeTheEpoch) {
  for (std::int32_t year : {-100000, -99999, -4713, -4712}) {
    double previous = JulianDay(year, 1, 1) - 1;
    for (std::int32_t month = 1; month <= 12; ++month) {
      const std::int32_t days = month == 2 ? (year % 4 == 0 ? 29 : 28)
                                : (month == 4 || month == 6 || month == 9 || month == 11) ? 30
                                                                                          : 31;
      for (std::int32_t day = 1; day <= days; ++day) {
        const double jd = JulianDay(year, month, day);
        EXPECT_NEAR(jd - previous, 1, 1e-6) << year << "-" << month << "-" << day;
        previous = jd;
      }
    }
  }
}

TEST(JulianDay, OutOfRangeMonthsAndDaysRollOver) {
  const Date pairs[][2] = {
      {{2017, 13, 1}, {2018, 1, 1}},
      {{2017, 0, 1}, {2016, 12, 1}},
      {{2017, 3, 0}, {2017, 2, 28}},
      {{2002, 2, 31}, {2002, 3, 3}},
  };
  for (const auto& p : pairs) {
    EXPECT_EQ(JulianDay(p[0].year, p[0].month, p[0].day),
              JulianDay(p[1].year, p[1].month, p[1].day))
        << p[0].year << "-" << p[0].month << "-" << p[0].day;
  }
}

TEST(JulianDay, AnyInt32InputGivesAFiniteValue) {
  const std::int32_t values[] = {kMin, kMin + 1, -1, 0, 1, 2, 3, 12, 13, kMax - 1, kMax};
  for (const std::int32_t y : values) {
    for (const std::int32_t m : values) {
      for (const std::int32_t d : values) {
        EXPECT_TRUE(std::isfinite(JulianDay(y, m, d))) << y << "-" << m << "-" << d;
      }
    }
  }
}

// The key yyyymmdd of these years does not fit in 32 bits; a wrapped key
// would pick the wrong calendar.
TEST(JulianDay, FarYearsChooseTheCalendarByTheTrueKey) {
  // 400 Gregorian years have 146097 days, 400 Julian years 146100.
  EXPECT_EQ(JulianDay(300400, 3, 1) - JulianDay(300000, 3, 1), 146097.0);
  EXPECT_EQ(JulianDay(-300000, 3, 1) - JulianDay(-300400, 3, 1), 146100.0);
  EXPECT_EQ(JulianDay(kMax, 3, 1) - JulianDay(kMax - 400, 3, 1), 146097.0);
  EXPECT_EQ(JulianDay(kMin + 400, 3, 1) - JulianDay(kMin, 3, 1), 146100.0);
}

}  // namespace
