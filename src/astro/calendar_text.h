#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "astro/calendar.h"
#include "base/result.h"

// Dates as text, and ranges of dates.

// Years a date may have: far inside the range where the date key
// 10000·year + 100·month + day fits 32 bits, even after a long range.
inline constexpr std::int32_t kMinDateYear = -200000;
inline constexpr std::int32_t kMaxDateYear = 200000;

// "YYYY-MM-DD" or "-YYYY-MM-DD" (1 to 6 year digits, 1 or 2 month and day
// digits). Refuses malformed text, years outside kMinDateYear..kMaxDateYear
// and days that do not exist ("2017-02-30"), with the reason.
Result<CalendarDate> ReadDate(std::string_view text);

// "2017-02-09", "-0044-03-15": at least four year digits.
std::string FormatDate(const CalendarDate& date);

// The dates of a range: from `from`, `step` days at a time (moved as
// StepDate moves them), as long as the date has not passed `to`. A single
// date is the range from it to itself.
struct DateRange {
  CalendarDate from;
  CalendarDate to;
  std::int32_t step = 1;  // days, never 0
  bool Contains(const CalendarDate& d) const { return step > 0 ? d <= to : d >= to; }
};

// How many dates the range holds: the number of frames a render of it
// writes.
std::int64_t DatesIn(const DateRange& range);
