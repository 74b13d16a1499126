#include "astro/calendar_text.h"

#include <charconv>
#include <cstdio>
#include <utility>

namespace {

// Reads 1..maxDigits decimal digits at text[pos]; advances pos past them.
bool ReadNumber(std::string_view text, std::size_t& pos, std::size_t maxDigits, std::int32_t& out) {
  std::size_t end = pos;
  while (end < text.size() && text[end] >= '0' && text[end] <= '9') ++end;
  if (end == pos || end - pos > maxDigits) return false;
  const auto [ptr, ec] = std::from_chars(text.data() + pos, text.data() + end, out);
  if (ec != std::errc() || ptr != text.data() + end) return false;
  pos = end;
  return true;
}

bool Expect(std::string_view text, std::size_t& pos, char c) {
  if (pos >= text.size() || text[pos] != c) return false;
  ++pos;
  return true;
}

constexpr std::size_t kMaxYearDigits = 6;
constexpr std::size_t kMaxMonthDayDigits = 2;

// Days since 1 January 1970 on the proleptic Gregorian calendar, the one
// the stepping follows (after H. Hinnant's days_from_civil).
std::int64_t DayNumber(const CalendarDate& d) {
  const std::int64_t y = std::int64_t{d.year} - (d.month <= 2 ? 1 : 0);
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const std::int64_t yearOfEra = y - era * 400;
  const std::int64_t month = d.month > 2 ? d.month - 3 : d.month + 9;
  const std::int64_t dayOfYear = (153 * month + 2) / 5 + d.day - 1;
  const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return era * 146097 + dayOfEra - 719468;
}

}  // namespace

std::int64_t DatesIn(const DateRange& range) {
  if (!range.Contains(range.from)) return 0;
  const std::int64_t days = DayNumber(range.to) - DayNumber(range.from);
  return days / range.step + 1;
}

Result<CalendarDate> ReadDate(std::string_view text) {
  const std::string quoted = "'" + std::string(text) + "'";
  const auto fail = [](std::string reason) { return Result<CalendarDate>::Fail(std::move(reason)); };
  std::size_t pos = 0;
  const bool negative = Expect(text, pos, '-');
  CalendarDate d;
  if (!ReadNumber(text, pos, kMaxYearDigits, d.year) || !Expect(text, pos, '-') ||
      !ReadNumber(text, pos, kMaxMonthDayDigits, d.month) || !Expect(text, pos, '-') ||
      !ReadNumber(text, pos, kMaxMonthDayDigits, d.day) || pos != text.size()) {
    return fail(quoted + " is not a date of the form YYYY-MM-DD");
  }
  if (negative) d.year = -d.year;
  if (d.year < kMinDateYear || d.year > kMaxDateYear) {
    return fail(quoted + " has a year outside " +
                                      std::to_string(kMinDateYear) + ".." +
                                      std::to_string(kMaxDateYear));
  }
  if (d.month < 1 || d.month > 12) {
    return fail(quoted + " does not exist: there is no month " +
                                      std::to_string(d.month));
  }
  if (d.day < 1 || d.day > DaysInMonth(d.year, d.month)) {
    return fail(quoted + " does not exist: that month has " +
                                      std::to_string(DaysInMonth(d.year, d.month)) + " days");
  }
  // The Gregorian reform went from 4 to 15 October 1582: the days between
  // never were, and a Julian Day for them would run backwards.
  if (d.year == 1582 && d.month == 10 && d.day > 4 && d.day < 15) {
    return fail(quoted +
                                      " does not exist: 4 October 1582 was followed by 15 October");
  }
  return Result<CalendarDate>::Ok(d);
}

std::string FormatDate(const CalendarDate& date) {
  // The year's magnitude as unsigned, so that no value negates out of range.
  const std::uint32_t magnitude = date.year < 0 ? 0u - static_cast<std::uint32_t>(date.year)
                                                : static_cast<std::uint32_t>(date.year);
  char buffer[48];
  std::snprintf(buffer, sizeof buffer, "%s%04u-%02d-%02d", date.year < 0 ? "-" : "", magnitude,
                static_cast<int>(date.month), static_cast<int>(date.day));
  return buffer;
}
