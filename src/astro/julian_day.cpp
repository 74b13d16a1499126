#include "astro/julian_day.h"

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <limits>

double JulianDayAtMidnight(std::int32_t year, std::int32_t month, std::int32_t day) {
  // Date key yyyymmdd; 64-bit so that years beyond +-214748 choose their
  // calendar by the true key instead of a wrapped one.
  const std::int64_t key = std::int64_t{10000} * year + std::int64_t{100} * month + day;

  // The year begins in March so that the leap day ends it. Doubles hold
  // these sums exactly for every 32-bit input.
  double Y = 0;
  double M = 0;
  if (month > 2) {
    Y = static_cast<double>(year) + 4712;
    M = static_cast<double>(month) + 1;
  } else {
    Y = static_cast<double>(year) + 4711;
    M = static_cast<double>(month) + 13;
  }

  // Julian calendar before 15 October 1582, Gregorian from that day on.
  double B = -63.5;
  if (key >= 15821015) {
    const double A = std::trunc((Y + 88) / 100);
    B = std::trunc(0.25 * A) - A - 25.5;
  }

  // Every term is whole or half-whole and exact. The year term rounds down:
  // before March of year -4712 (Y below 0) rounding toward zero would count
  // a day too many and repeat or skip days.
  return std::floor(365.25 * Y) + std::trunc(30.6001 * M) + day + B;
}

double JulianDay(std::int32_t year, std::int32_t month, std::int32_t day) {
  // The 1/24 day (one hour) comes off the exact midnight, so the result
  // rounds only once.
  return JulianDayAtMidnight(year, month, day) - 1.0 / 24;
}
