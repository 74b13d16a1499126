#include "astro/julian_day.h"

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <limits>

double JulianDay(std::int32_t year, std::int32_t month, std::int32_t day) {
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

  // Every term before the last is whole or half-whole and exact; the 1/24
  // day (one hour) comes off last so that the result rounds only once.
  return std::trunc(365.25 * Y) + std::trunc(30.6001 * M) + day + B - 1.0 / 24;
}

namespace {

// Proleptic Gregorian rule with truncating remainders: -4 and -400 are leap
// years, -1 and -100 are not.
bool IsLeapYear(std::int64_t y) { return y % 4 == 0 && !(y % 100 == 0 && y % 400 != 0); }

bool IsOneOf(std::int64_t value, std::initializer_list<int> set) {
  for (const int v : set) {
    if (value == v) return true;
  }
  return false;
}

// Applies the seven rules; false (date untouched) when the year would leave
// the 32-bit range.
bool Normalise(std::int32_t& day, std::int32_t& month, std::int32_t& year) {
  // 64-bit working copies: the year can step past the 32-bit range.
  std::int64_t d = day;
  std::int64_t m = month;
  std::int64_t y = year;

  // Overflow of the month, then of February, then of the year.
  if (d == 32 && IsOneOf(m, {1, 3, 5, 7, 8, 10, 12})) {
    m = m + 1;
    d = 1;
  } else if (d == 31 && IsOneOf(m, {4, 6, 9, 11})) {
    m = m + 1;
    d = 1;
  }
  if (m == 2) {
    if (IsLeapYear(y) ? d == 30 : d == 29) {
      m = 3;
      d = 1;
    }
  }
  if (m == 13) {
    y = y + 1;
    m = 1;
  }

  // Underflow: day 0 becomes the last day of the month before; 0 January
  // passes through month 0 into 31 December of the year before.
  if (d == 0 && IsOneOf(m, {1, 2, 4, 6, 8, 9, 11})) {
    m = m - 1;
    d = 31;
  }
  if (d == 0 && IsOneOf(m, {5, 7, 10, 12})) {
    m = m - 1;
    d = 30;
  }
  if (m == 3 && d == 0) {
    m = 2;
    d = IsLeapYear(y) ? 29 : 28;
  }
  if (m == 0) {
    y = y - 1;
    m = 12;
    d = 31;
  }

  // A year outside the 32-bit range has no representation: keep the date.
  if (y < std::numeric_limits<std::int32_t>::min() ||
      y > std::numeric_limits<std::int32_t>::max()) {
    return false;
  }
  day = static_cast<std::int32_t>(d);
  month = static_cast<std::int32_t>(m);
  year = static_cast<std::int32_t>(y);
  return true;
}

}  // namespace

void NormaliseDate(std::int32_t& day, std::int32_t& month, std::int32_t& year) {
  Normalise(day, month, year);
}

void StepDay(std::int32_t& day, std::int32_t& month, std::int32_t& year, int delta) {
  std::int32_t d = day;
  if (delta > 0 && d < std::numeric_limits<std::int32_t>::max()) {
    d = d + 1;
  } else if (delta < 0 && d > std::numeric_limits<std::int32_t>::min()) {
    d = d - 1;
  }
  std::int32_t m = month;
  std::int32_t y = year;
  // At the ends of the 32-bit year range the date stays where it was.
  if (!Normalise(d, m, y)) return;
  day = d;
  month = m;
  year = y;
}
