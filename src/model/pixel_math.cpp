#include "model/pixel_math.h"

#include <cmath>

std::int32_t RoundHalfEven(double x) {
  constexpr double kLimit = 268435456.0;  // 2^28
  if (std::isnan(x)) return 0;
  if (x > kLimit) return static_cast<std::int32_t>(kLimit);
  if (x < -kLimit) return -static_cast<std::int32_t>(kLimit);
  // The default floating-point environment rounds to nearest, ties to even.
  return static_cast<std::int32_t>(std::nearbyint(x));
}
