#pragma once

#include <cstdint>

// A colour as 0x00BBGGRR (red in the low byte).
using TColor = std::uint32_t;

// Orbit data of one catalogue object.
struct tBahnDat {
  double bdkn = 0;   // longitude of perihelion, degrees
  double bda = 0;    // semi-major axis, AU
  double bdex = 0;   // eccentricity, 0 <= e < 1
  double bdlpe = 0;  // a perihelion epoch as a decimal year (0 for planets)
  double bdum = 0;   // period, years of 365.25 days (0 for planets)
  TColor col = 0;    // colour the orbit was last drawn in
};
