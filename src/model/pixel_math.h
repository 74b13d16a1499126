#pragma once

#include <cstdint>

#include "astro/constants.h"

// Pixel arithmetic shared by the orbit and position layers.

struct Point {
  std::int32_t x = 0;
  std::int32_t y = 0;
  friend bool operator==(const Point&, const Point&) = default;
};

// Nearest integer, ties to the even neighbour. Results are clamped to
// +-2^28 pixels (NaN gives 0): far beyond any surface, yet small enough that
// sums of a few coordinates stay inside 32 bits.
std::int32_t RoundHalfEven(double x);

// k / 2 truncated toward zero (half(-3) = -1).
constexpr std::int32_t Half(std::int32_t k) { return k / 2; }

// Semi-latus rectum in AU, in the form a - (a e)^2 / a, which rounds
// differently from a (1 - e^2).
inline double SemiLatusRectum(double a, double e) {
  const double q = a * e;
  return a - q * q / a;
}
