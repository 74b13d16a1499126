#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

#include "app/parsed.h"

// A calendar date as the date fields hold it (astronomical years: 0 is 1 BC).
struct CalendarDate {
  std::int32_t year = 0;
  std::int32_t month = 1;
  std::int32_t day = 1;
  // Calendar order, which the day-by-day stepping follows monotonically.
  friend auto operator<=>(const CalendarDate&, const CalendarDate&) = default;
};

// Years a command accepts: far inside the range where the date key
// 10000·year + 100·month + day fits 32 bits, even after a long range.
inline constexpr std::int32_t kMinDateYear = -200000;
inline constexpr std::int32_t kMaxDateYear = 200000;

// Days in a month by the leap rule that the animation steps with: Gregorian
// for every year (1500 has no 29 February), so every accepted date is one the
// animation can reach. month must be 1..12.
std::int32_t DaysInMonth(std::int32_t year, std::int32_t month);

// "YYYY-MM-DD" or "-YYYY-MM-DD" (1 to 6 year digits, 1 or 2 month and day
// digits). Refuses malformed text, years outside kMinDateYear..kMaxDateYear
// and days that do not exist ("2017-02-30").
Parsed<CalendarDate> ParseDate(std::string_view text);

// "2017-02-09", "-0044-03-15": at least four year digits.
std::string FormatDate(const CalendarDate& date);

// The date `days` days later (earlier when negative), moved one day at a time
// exactly as an animation step moves the date fields.
CalendarDate StepDate(CalendarDate date, std::int32_t days);

// Julian Day (days) of the date, as the window computes it from its fields.
double JulianDayOf(const CalendarDate& date);

// The dates of a range: from `from`, `step` days at a time (moved as
// StepDate moves them), as long as the date has not passed `to`. A single
// date is the range from it to itself.
struct DateRange {
  CalendarDate from;
  CalendarDate to;
  std::int32_t step = 1;  // days, never 0
  bool Contains(const CalendarDate& d) const { return step > 0 ? d <= to : d >= to; }
};
