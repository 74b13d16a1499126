#include "model/body_traits.h"

#include <cmath>

std::uint8_t MagnitudeCode(double h) {
  if (!std::isfinite(h)) return kUnknownMagnitude;
  const double code = std::nearbyint((h + 10) * 4);
  if (code < 0) return 0;
  if (code > 254) return 254;
  return static_cast<std::uint8_t>(code);
}

int MagnitudeCodeAtMost(double h) {
  if (std::isnan(h)) return -1;
  if (h >= 53.5) return 254;
  const double code = std::floor((h + 10) * 4 + 1e-9);
  return code < 0 ? -1 : static_cast<int>(code);
}

std::uint8_t FirstYearCode(int year) {
  if (year == 0) return 0;
  const int code = year - kFirstYearBase;
  if (code < 1) return 1;
  if (code > 255) return 255;
  return static_cast<std::uint8_t>(code);
}

int YearOfFirstYearCode(std::uint8_t code) { return code == 0 ? 0 : kFirstYearBase + code; }

namespace {

bool Digits(std::string_view s) {
  if (s.empty()) return false;
  for (const char c : s) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

}  // namespace

int FirstYearOf(const OrbitRow& row) {
  if (row.firstObservedYear != 0) return row.firstObservedYear;
  std::string_view d = row.designation;
  // A comet's "C/", "P/" or "D/" before the year.
  if (d.size() > 2 && d[1] == '/') d.remove_prefix(2);
  if (d.size() >= 7 && Digits(d.substr(0, 4)) && d[4] == ' ' && d[5] >= 'A' && d[5] <= 'Z') {
    const int year = (d[0] - '0') * 1000 + (d[1] - '0') * 100 + (d[2] - '0') * 10 + (d[3] - '0');
    if (year >= 1800 && year < 2100) return year;
  }
  return 0;
}
