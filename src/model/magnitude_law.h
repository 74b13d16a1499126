#pragma once

#include <cmath>
#include <cstdint>

// How a small body's brightness follows from its distances, where its
// source publishes the numbers: an asteroid's H and G (the IAU H, G
// system), a comet's total magnitude law m = M1 + 5 log10(delta) +
// K1 log10(r). A body without them has no magnitude.
struct MagnitudeLaw {
  enum class Kind : std::uint8_t { None, Asteroid, Comet };
  Kind kind = Kind::None;
  double absolute = 0;  // H or M1
  double slope = 0;     // G or K1
};

// The slope an asteroid's H is used with where its source gives no G: the
// value the H, G system was fitted around and the catalogues assume.
inline constexpr double kDefaultSlopeG = 0.15;

// An asteroid's law from H and G (NaN: not given); none without H.
inline MagnitudeLaw AsteroidLaw(double h, double g) {
  if (!std::isfinite(h)) return {};
  return {MagnitudeLaw::Kind::Asteroid, h, std::isfinite(g) ? g : kDefaultSlopeG};
}
// A comet's law from M1 and K1; none without both.
inline MagnitudeLaw CometLaw(double m1, double k1) {
  if (!std::isfinite(m1) || !std::isfinite(k1)) return {};
  return {MagnitudeLaw::Kind::Comet, m1, k1};
}
