#pragma once

#include <array>

#include "astro/planet_table.h"

// The forces on a small body: the Sun, the eight planets and, for a comet,
// the push of its outgassing.

// Marsden, Sekanina and Yeomans' (1973) non-gravitational acceleration:
// g(r) (A1 radial + A2 transverse + A3 normal), A1..A3 in AU per day^2, g
// the standard water-ice sublimation law (1 at 1 AU). All zero: none.
struct NonGravitational {
  double a1 = 0;
  double a2 = 0;
  double a3 = 0;
  bool Any() const { return a1 != 0 || a2 != 0 || a3 != 0; }
};

// What pulls the body: the planets of the table (none with nullptr: pure
// two-body motion) and its non-gravitational parameters.
struct MotionModel {
  const PlanetTable* planets = nullptr;
  NonGravitational nonGravitational;
};

// The Sun's mass over each planet's (with its moons; the Earth's with the
// Moon), IAU 2009 / DE430 values, in the order of kAllPlanets.
inline constexpr std::array<double, 8> kSunOverPlanetMass = {
    6023597.400017, 408523.719, 328900.559708565, 3098703.59,
    1047.348644,    3497.9018,  22902.98,         19412.26};

// The sublimation law g(r) at heliocentric distance r (AU).
double SublimationLaw(double rAu);

// The time derivative of the state y = (x, y, z, vx, vy, vz) at Julian Day
// jd: heliocentric, so each planet adds its direct pull and takes away the
// pull it gives the Sun.
void MotionDerivatives(const MotionModel& model, double jd, const double y[6], double dydt[6]);
