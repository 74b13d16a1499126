#include "astro/angles.h"

#include <cmath>

#include "astro/constants.h"

namespace {

double InOneTurn(double angle, double turn) {
  double r = std::fmod(angle, turn);
  if (r < 0) r += turn;
  return r >= turn ? 0.0 : r;
}

}  // namespace

double DegreesInOneTurn(double degrees) { return InOneTurn(degrees, 360.0); }

double RadiansInOneTurn(double radians) { return InOneTurn(radians, kTwoPi); }
