#include "astro/date_of_julian_day.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "astro/julian_day.h"

namespace {

// Integer division rounding toward minus infinity, so that dates before the
// Julian Day epoch take the same path as later ones.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
  const std::int64_t q = a / b;
  return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}
std::int64_t FloorMod(std::int64_t a, std::int64_t b) { return a - FloorDiv(a, b) * b; }

// The first day of the Gregorian calendar, 15 October 1582, as a day number.
constexpr std::int64_t kFirstGregorianDay = 2299161;

// Far beyond any 32-bit year (about 7.8e11 days), yet small enough that the
// integer steps below stay inside 64 bits.
constexpr double kDayNumberLimit = 1e15;

// The date of a day number (the Julian Day at noon) in the calendars of a
// regular count: Richards' algorithm with floor division.
CalendarDate DateOfDayNumber(std::int64_t day) {
  std::int64_t f = day + 1401;
  if (day >= kFirstGregorianDay) f += FloorDiv(FloorDiv(4 * day + 274277, 146097) * 3, 4) - 38;
  const std::int64_t e = 4 * f + 3;
  const std::int64_t g = FloorDiv(FloorMod(e, 1461), 4);
  const std::int64_t h = 5 * g + 2;
  const std::int64_t d = FloorDiv(FloorMod(h, 153), 5) + 1;
  const std::int64_t m = FloorMod(FloorDiv(h, 153) + 2, 12) + 1;
  const std::int64_t y = FloorDiv(e, 1461) - 4716 + FloorDiv(12 + 2 - m, 12);
  constexpr std::int64_t kMin = std::numeric_limits<std::int32_t>::min();
  constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();
  return {static_cast<std::int32_t>(std::clamp(y, kMin, kMax)), static_cast<std::int32_t>(m),
          static_cast<std::int32_t>(d)};
}

// JulianDay gives 0h of a date less 1/24 day; adding 1/24 + 1/2 reaches the
// date's day number (noon) and rounding absorbs the last bits.
double DayNumberOf(double julianDay) {
  const double n = std::round(julianDay + (1.0 / 24 + 0.5));
  return std::isnan(n) ? 0 : std::clamp(n, -kDayNumberLimit, kDayNumberLimit);
}

}  // namespace

CalendarDate DateOfJulianDay(double julianDay) {
  const double n = DayNumberOf(julianDay);
  return DateOfDayNumber(static_cast<std::int64_t>(n));
}
