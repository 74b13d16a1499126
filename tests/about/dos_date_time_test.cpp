#include "about/dos_date_time.h"

#include <gtest/gtest.h>

namespace {

constexpr std::uint64_t kUnixEpochFileTime =
    116444736000000000u;  // 1970-01-01 in 100 ns since 1601
constexpr std::uint64_t kUnitsPerSecond = 10000000u;

constexpr std::uint16_t DosDate(int year, int month, int day) {
  return static_cast<std::uint16_t>((year - 1980) << 9 | month << 5 | day);
}

constexpr std::uint16_t DosTime(int hour, int minute, int second) {
  return static_cast<std::uint16_t>(hour << 11 | minute << 5 | second / 2);
}

TEST(DosDateTimeToFileTime, ValidFieldsGiveExactSeconds) {
  struct Case {
    std::uint16_t date;
    std::uint16_t time;
    std::uint64_t secondsSince1970;
  };
  const Case cases[] = {
      {0x4A49, 0x740C, 1486650744},                           // 2017-02-09 14:32:24
      {DosDate(1980, 1, 1), DosTime(0, 0, 0), 315532800},     // the first DOS time
      {DosDate(2000, 2, 29), DosTime(0, 0, 0), 951782400},    // leap century
      {DosDate(2016, 2, 29), DosTime(12, 0, 0), 1456747200},  // leap year
      {DosDate(1992, 6, 19), DosTime(22, 22, 16), 708992536},
      {0xFF9F, 0xBF7D, 4354819198},  // 2107-12-31 23:59:58, the last
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.secondsSince1970);
    std::uint64_t fileTime = 0;
    ASSERT_TRUE(DosDateTimeToFileTime(c.date, c.time, fileTime));
    EXPECT_EQ(fileTime, kUnixEpochFileTime + c.secondsSince1970 * kUnitsPerSecond);
  }
}

TEST(DosDateTimeToFileTime, RefusesFieldsThatAreNoDateOrTime) {
  struct Case {
    const char* name;
    std::uint16_t date;
    std::uint16_t time;
  };
  const Case cases[] = {
      {"month 0", DosDate(2017, 0, 9), DosTime(14, 32, 24)},
      {"month 13", DosDate(2017, 13, 9), DosTime(14, 32, 24)},
      {"month 15", DosDate(2017, 15, 9), DosTime(14, 32, 24)},
      {"day 0", DosDate(2017, 2, 0), DosTime(14, 32, 24)},
      {"31 April", DosDate(2017, 4, 31), DosTime(14, 32, 24)},
      {"30 February of a leap year", DosDate(2016, 2, 30), DosTime(0, 0, 0)},
      {"29 February of a common year", DosDate(2017, 2, 29), DosTime(0, 0, 0)},
      {"29 February 2100, a century", DosDate(2100, 2, 29), DosTime(0, 0, 0)},
      {"hour 24", DosDate(2017, 2, 9), DosTime(24, 0, 0)},
      {"hour 31", DosDate(2017, 2, 9), DosTime(31, 0, 0)},
      {"minute 60", DosDate(2017, 2, 9), DosTime(14, 60, 0)},
      {"minute 63", DosDate(2017, 2, 9), DosTime(14, 63, 0)},
      {"seconds/2 of 30", DosDate(2017, 2, 9), DosTime(14, 32, 60)},
      {"seconds/2 of 31", DosDate(2017, 2, 9), DosTime(14, 32, 62)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::uint64_t fileTime = 12345;
    EXPECT_FALSE(DosDateTimeToFileTime(c.date, c.time, fileTime));
    EXPECT_EQ(fileTime, 12345u) << "a refused conversion leaves the output alone";
  }
}

TEST(DosDateTimeToFileTime, EveryDayOfEveryYearIsOneDayAfterTheLast) {
  // Walks 1980..2107 day by day: catches a wrong month length or leap rule
  // anywhere, since an accepted day must follow its predecessor by 86400 s.
  std::uint64_t previous = 0;
  int accepted = 0;
  for (int year = 1980; year <= 2107; ++year) {
    for (int month = 1; month <= 12; ++month) {
      for (int day = 1; day <= 31; ++day) {
        std::uint64_t fileTime = 0;
        if (!DosDateTimeToFileTime(DosDate(year, month, day), 0, fileTime)) {
          continue;
        }
        if (accepted > 0) {
          ASSERT_EQ(fileTime - previous, 86400u * kUnitsPerSecond)
              << year << '-' << month << '-' << day;
        }
        previous = fileTime;
        ++accepted;
      }
    }
  }
  // 128 years, 31 of them leap (1980..2104 by fours, 2100 excluded).
  EXPECT_EQ(accepted, 128 * 365 + 31);
}

}  // namespace
