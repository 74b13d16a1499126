#pragma once

#include <cstdint>

// Julian Day (days) of a calendar date, 1/24 day before 0h UT of that date.
// Julian calendar before 15 October 1582, Gregorian from then on; years are
// astronomical (0 is 1 BC). Out-of-range months and days go through the
// formula as they are: (2017, 13, 1) is 1 January 2018.
double JulianDay(std::int32_t year, std::int32_t month, std::int32_t day);

// Julian Day of 0h of the date by the same calendars: the half day that
// JulianDay's hour is taken from, exact for every 32-bit input.
double JulianDayAtMidnight(std::int32_t year, std::int32_t month, std::int32_t day);
