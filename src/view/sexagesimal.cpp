#include "view/sexagesimal.h"

#include <cmath>

Sexagesimal ToSexagesimal(double value) {
  // Rounded once, in seconds, so that 59.9996 seconds carries into a minute.
  const double total = std::round(std::fabs(value) * 3600.0);
  Sexagesimal s;
  s.negative = value < 0 && total > 0;
  s.units = static_cast<std::int64_t>(std::floor(total / 3600.0));
  const double rest = total - static_cast<double>(s.units) * 3600.0;
  s.minutes = static_cast<int>(rest / 60.0);
  s.seconds = static_cast<int>(rest - s.minutes * 60.0);
  return s;
}

Sexagesimal HoursOfRightAscension(double raDeg) {
  double hours = std::fmod(raDeg / 15.0, 24.0);
  if (hours < 0) hours += 24.0;
  Sexagesimal s = ToSexagesimal(hours);
  if (s.units >= 24) s.units -= 24;
  return s;
}
