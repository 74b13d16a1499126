#include "astro/date_of_julian_day.h"

#include <gtest/gtest.h>

#include <cmath>

#include "astro/julian_day.h"

void PrintTo(const CalendarDate& d, std::ostream* os) {
  *os << d.year << "-" << d.month << "-" << d.day;
}

namespace {

TEST(DateOfJulianDay, ReturnsTheDateJulianDayWasComputedFrom) {
  // Every day of both calendars, across the switch in 1582 and far back
  // before the epoch of the day count (year -4712), including 29 February
  // of Julian leap years such as 1500. 5 to 14 October 1582 were skipped
  // by the switch, so there only the day is checked.
  for (std::int32_t year :
       {-100000, -4713, -4712, -1, 0, 4, 1500, 1582, 1600, 1900, 2000, 2017, 2100, 100000}) {
    for (std::int32_t month = 1; month <= 12; ++month) {
      for (std::int32_t day = 1; day <= 31; ++day) {
        const CalendarDate date = DateOfJulianDay(JulianDay(year, month, day));
        // A day past the month's end is the next month's date (31 April is 1
        // May); compare through JulianDay, which maps both alike.
        EXPECT_EQ(JulianDay(date.year, date.month, date.day), JulianDay(year, month, day))
            << year << "-" << month << "-" << day;
        const bool skipped = year == 1582 && month == 10 && day > 4 && day < 15;
        if (day <= 28 && !skipped) {
          EXPECT_EQ(date, (CalendarDate{year, month, day})) << year << "-" << month << "-" << day;
        }
      }
    }
  }
}

TEST(DateOfJulianDay, NamesTheDayAFieldDateIsDrawnFor) {
  struct Case {
    CalendarDate fields;
    CalendarDate drawn;
  };
  const Case cases[] = {
      {{2017, 2, 9}, {2017, 2, 9}},
      {{2002, 2, 31}, {2002, 3, 3}},     // the fields pass through unrepaired
      {{2017, 13, 1}, {2018, 1, 1}},     // month 13 is January of the next year
      {{1500, 2, 29}, {1500, 2, 29}},    // a Julian leap day
      {{1582, 10, 4}, {1582, 10, 4}},    // the last Julian day
      {{1582, 10, 15}, {1582, 10, 15}},  // the first Gregorian day
      {{1582, 10, 10}, {1582, 10, 20}},  // a day the switch skipped is read as Julian
      {{-44, 3, 15}, {-44, 3, 15}},
      {{2000000000, 6, 1}, {2000000000, 6, 1}},
      {{-2000000000, 6, 1}, {-2000000000, 6, 1}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DateOfJulianDay(JulianDay(c.fields.year, c.fields.month, c.fields.day)), c.drawn)
        << c.fields.year << "-" << c.fields.month << "-" << c.fields.day;
  }
}

TEST(DateOfJulianDay, AnyDoubleGivesADate) {
  for (double jd : {0.0, -1e300, 1e300, std::nan(""), 2457793.4583333335}) {
    const CalendarDate date = DateOfJulianDay(jd);
    EXPECT_GE(date.month, 1) << jd;
    EXPECT_LE(date.month, 12) << jd;
    EXPECT_GE(date.day, 1) << jd;
    EXPECT_LE(date.day, 31) << jd;
  }
}

}  // namespace
