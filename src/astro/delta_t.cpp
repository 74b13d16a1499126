#include "astro/delta_t.h"

#include <erfa.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <initializer_list>

#include "astro/calendar_text.h"
#include "astro/date_of_julian_day.h"

namespace {

constexpr double kSecondsPerDay = 86400.0;
// TT - TAI, fixed by definition.
constexpr double kTtMinusTai = 32.184;

double Poly(double t, std::initializer_list<double> c) {
  double sum = 0;
  double power = 1;
  for (const double k : c) {
    sum += k * power;
    power *= t;
  }
  return sum;
}

// Espenak and Meeus' ΔT, seconds, for a decimal year.
double EspenakMeeus(double y) {
  if (y < -500) {
    const double u = (y - 1820) / 100;
    return -20 + 32 * u * u;
  }
  if (y < 500) {
    return Poly(y / 100, {10583.6, -1014.41, 33.78311, -5.952053, -0.1798452, 0.022174192,
                          0.0090316521});
  }
  if (y < 1600) {
    return Poly((y - 1000) / 100, {1574.2, -556.01, 71.23472, 0.319781, -0.8503463,
                                   -0.005050998, 0.0083572073});
  }
  if (y < 1700) return Poly(y - 1600, {120, -0.9808, -0.01532, 1.0 / 7129});
  if (y < 1800) return Poly(y - 1700, {8.83, 0.1603, -0.0059285, 0.00013336, -1.0 / 1174000});
  if (y < 1860) {
    return Poly(y - 1800, {13.72, -0.332447, 0.0068612, 0.0041116, -0.00037436, 0.0000121272,
                           -0.0000001699, 0.000000000875});
  }
  if (y < 1900) {
    return Poly(y - 1860, {7.62, 0.5737, -0.251754, 0.01680668, -0.0004473624, 1.0 / 233174});
  }
  if (y < 1920) return Poly(y - 1900, {-2.79, 1.494119, -0.0598939, 0.0061966, -0.000197});
  if (y < 1941) return Poly(y - 1920, {21.20, 0.84493, -0.076100, 0.0020936});
  if (y < 1961) return Poly(y - 1950, {29.07, 0.407, -1.0 / 233, 1.0 / 2547});
  if (y < 1986) return Poly(y - 1975, {45.45, 1.067, -1.0 / 260, -1.0 / 718});
  if (y < 2005) {
    return Poly(y - 2000, {63.86, 0.3345, -0.060374, 0.0017275, 0.000651814, 0.00002373599});
  }
  if (y < 2050) return Poly(y - 2000, {62.92, 0.32217, 0.005589});
  const double u = (y - 1820) / 100;
  if (y < 2150) return -20 + 32 * u * u - 0.5628 * (2150 - y);
  return -20 + 32 * u * u;
}

}  // namespace

double DeltaTSeconds(double jd) {
  if (!std::isfinite(jd)) return 0;
  const double year = 2000.0 + (jd - 2451545.0) / 365.25;
  // The leap-second table: UTC, within 0.9 s of UT1, from 1972 on (before
  // that UTC ran at other rates, and the polynomials are as good).
  if (year >= 1972 && year < 2100) {
    int iy = 0, im = 0, id = 0;
    double fd = 0;
    double dat = 0;
    if (eraJd2cal(jd, 0, &iy, &im, &id, &fd) == 0 && eraDat(iy, im, id, fd, &dat) == 0) {
      return kTtMinusTai + dat;
    }
  }
  return EspenakMeeus(year);
}

double UniversalOfTerrestrial(double jdTt) { return jdTt - DeltaTSeconds(jdTt) / kSecondsPerDay; }

double TerrestrialOfUniversal(double jdUt) { return jdUt + DeltaTSeconds(jdUt) / kSecondsPerDay; }

std::string IsoMinute(double jd) {
  if (!std::isfinite(jd)) return {};
  // Whole minutes from the Julian Day epoch's midnight: a day number and
  // the minute of its day, exact in 64 bits for any date a command reads.
  const double minutes = std::round((jd + 0.5) * 1440.0);
  if (!(std::fabs(minutes) < 9e15)) return {};
  const auto total = static_cast<std::int64_t>(minutes);
  std::int64_t day = total / 1440;
  std::int64_t minute = total % 1440;
  if (minute < 0) {
    minute += 1440;
    --day;
  }
  // DateOfJulianDay reads JulianDay's instants: 1/24 day before midnight.
  const CalendarDate date = DateOfJulianDay(static_cast<double>(day) - 0.5 - 1.0 / 24);
  char time[8];
  std::snprintf(time, sizeof time, "T%02d:%02d", static_cast<int>(minute / 60),
                static_cast<int>(minute % 60));
  return FormatDate(date) + time;
}
