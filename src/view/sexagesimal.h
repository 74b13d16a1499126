#pragma once

#include <cstdint>

// An angle or a time in whole units, minutes and seconds, rounded to the
// nearest second; the seconds' carry goes into the minutes and the units.
struct Sexagesimal {
  bool negative = false;  // never for a value that rounds to zero
  std::int64_t units = 0;
  int minutes = 0;
  int seconds = 0;
};
// A finite value of at most about 1e15 units.
Sexagesimal ToSexagesimal(double value);

// A right ascension (degrees, any) as hours in [0, 24): 24h 00m 00s after
// rounding is 0h 00m 00s.
Sexagesimal HoursOfRightAscension(double raDeg);
