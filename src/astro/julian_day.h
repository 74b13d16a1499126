#pragma once

#include <cstdint>

// Julian Day (days) of a calendar date, 1/24 day before 0h UT of that date.
// Julian calendar before 15 October 1582, Gregorian from then on; years are
// astronomical (0 is 1 BC). Out-of-range months and days go through the
// formula as they are: (2017, 13, 1) is 1 January 2018.
double JulianDay(std::int32_t year, std::int32_t month, std::int32_t day);

// Repairs a date whose day has just been moved by +1 or -1 (proleptic
// Gregorian leap rule). Values that no rule matches pass unchanged.
// Note the argument order: day, month, year.
// A step whose year would leave the 32-bit range leaves the date as given.
void NormaliseDate(std::int32_t& day, std::int32_t& month, std::int32_t& year);

// Moves the date one day forward (delta > 0) or back (delta < 0) and repairs
// it with NormaliseDate. A day already at the 32-bit limit in the direction
// of the step is left as it is; a step that would take the year out of the
// 32-bit range leaves the whole date as it was.
void StepDay(std::int32_t& day, std::int32_t& month, std::int32_t& year, int delta);
