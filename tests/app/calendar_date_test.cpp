#include "app/calendar_date.h"

#include <gtest/gtest.h>

TEST(ParseDate, AcceptsExistingDatesAndNegativeYears) {
  struct Case {
    const char* text;
    CalendarDate date;
  };
  const Case cases[] = {
      {"2017-02-09", {2017, 2, 9}},       {"2017-2-9", {2017, 2, 9}},
      {"2016-02-29", {2016, 2, 29}},      {"2000-02-29", {2000, 2, 29}},
      {"0000-01-01", {0, 1, 1}},          {"-0044-03-15", {-44, 3, 15}},
      {"-4-02-29", {-4, 2, 29}},          {"1582-10-04", {1582, 10, 4}},
      {"1582-10-15", {1582, 10, 15}},
      {"200000-12-31", {200000, 12, 31}}, {"-200000-01-01", {-200000, 1, 1}},
  };
  for (const Case& c : cases) {
    const Result<CalendarDate> parsed = ParseDate(c.text);
    ASSERT_TRUE(parsed) << c.text << ": " << parsed.Reason();
    EXPECT_EQ(*parsed, c.date) << c.text;
  }
}

TEST(ParseDate, RefusesMalformedAndImpossibleDatesWithAReason) {
  struct Case {
    const char* text;
    const char* reason;  // a piece of the message
  };
  const Case cases[] = {
      {"2017-02-30", "that month has 28 days"},
      {"2017-04-31", "that month has 30 days"},
      {"1900-02-29", "that month has 28 days"},
      // The animation's calendar is Gregorian for every year.
      {"1500-02-29", "that month has 28 days"},
      {"-100-02-29", "that month has 28 days"},
      // The days the calendar reform skipped.
      {"1582-10-05", "does not exist: 4 October 1582 was followed by 15 October"},
      {"1582-10-14", "does not exist: 4 October 1582 was followed by 15 October"},
      {"2017-13-01", "no month 13"},
      {"2017-00-10", "no month 0"},
      {"2017-01-00", "that month has 31 days"},
      {"200001-01-01", "year outside"},
      {"", "not a date"},
      {"2017/02/09", "not a date"},
      {"2017-02-09x", "not a date"},
      {" 2017-02-09", "not a date"},
      {"+2017-02-09", "not a date"},
      {"2017-002-09", "not a date"},
      {"1234567-01-01", "not a date"},
      {"--2017-01-01", "not a date"},
      {"2017-02", "not a date"},
  };
  for (const Case& c : cases) {
    const Result<CalendarDate> parsed = ParseDate(c.text);
    EXPECT_FALSE(parsed) << c.text;
    EXPECT_NE(parsed.Reason().find(c.reason), std::string::npos) << c.text << ": " << parsed.Reason();
    EXPECT_EQ(parsed.Reason().find('\n'), std::string::npos);
  }
}

TEST(FormatDate, WritesFourYearDigitsAndASign) {
  EXPECT_EQ(FormatDate({2017, 2, 9}), "2017-02-09");
  EXPECT_EQ(FormatDate({-44, 3, 15}), "-0044-03-15");
  EXPECT_EQ(FormatDate({123456, 12, 1}), "123456-12-01");
  EXPECT_EQ(FormatDate({INT32_MIN, 1, 1}), "-2147483648-01-01");
}

TEST(DateRange, ContainsTheDatesUpToItsEndInTheStepsDirection) {
  const DateRange forward = {{2017, 2, 9}, {2017, 3, 1}, 10};
  EXPECT_TRUE(forward.Contains({2017, 3, 1}));
  EXPECT_FALSE(forward.Contains({2017, 3, 2}));
  const DateRange backward = {{2017, 3, 1}, {2017, 2, 9}, -10};
  EXPECT_TRUE(backward.Contains({2017, 2, 9}));
  EXPECT_FALSE(backward.Contains({2017, 2, 8}));
}

// The count agrees with stepping through the range as render does: across
// leap days, the years that the Gregorian rule makes common, the calendar
// change of 1582, year 0, either direction and steps that overshoot `to`.
TEST(DatesIn, CountsTheDatesTheStepsReach) {
  const DateRange ranges[] = {
      {{2017, 2, 9}, {2017, 2, 9}, 1},     {{2017, 2, 9}, {2017, 2, 9}, -5},
      {{2016, 2, 27}, {2016, 3, 1}, 1},    {{1899, 12, 1}, {1900, 3, 31}, 3},
      {{1582, 10, 1}, {1582, 10, 20}, 1},  {{-1, 12, 25}, {1, 1, 5}, 2},
      {{-101, 1, 1}, {-99, 1, 1}, 7},      {{2024, 3, 1}, {2020, 2, 28}, -1},
      {{2000, 1, 1}, {2010, 1, 1}, 1461},  {{2000, 1, 1}, {2003, 12, 31}, 1461},
      {{2000, 1, 1}, {1980, 1, 1}, -1000}, {{2017, 2, 9}, {2017, 2, 8}, 1},
  };
  for (const DateRange& range : ranges) {
    std::int64_t stepped = 0;
    for (CalendarDate d = range.from; range.Contains(d); d = StepDate(d, range.step)) ++stepped;
    EXPECT_EQ(DatesIn(range), stepped)
        << FormatDate(range.from) << " to " << FormatDate(range.to) << " by " << range.step;
  }
}
