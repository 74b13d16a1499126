#pragma once

#include <optional>

#include "astro/planet.h"
#include "model/magnitude_law.h"
#include "model/sky_view.h"

// How bright a body looks from the Earth: its visual (V) magnitude.

// A planet by Mallama and Hilton's formulas (Computing apparent planetary
// magnitudes for The Astronomical Almanac, Astronomy and Computing 25,
// 2018), from its heliocentric place and the Earth's (AU, J2000 ecliptic)
// on Julian Day jd. Mars without its rotation and orbital terms; Saturn's
// rings by the line of sight's tilt to them (their globe-only law where
// the rings' law was not fitted). None for the Earth itself.
std::optional<double> PlanetMagnitude(Planet planet, const SkyVector& place,
                                      const SkyVector& earth, double jd);

// An asteroid's by the IAU H, G system (Bowell et al. 1989).
double AsteroidMagnitude(double h, double g, double rAu, double deltaAu, double phaseDeg);

// A comet's total magnitude: M1 + 5 log10(delta) + K1 log10(r).
double CometMagnitude(double m1, double k1, double rAu, double deltaAu);

// A small body's magnitude by its law, seen as `view` says; none without a law.
std::optional<double> MagnitudeOfLaw(const MagnitudeLaw& law, const EarthView& view);

// Body `body`'s magnitude as seen from body `earth` at jd (TT), `view`
// being ViewFromEarth's answer for them: by its kind's law where the body
// has what the law needs, else none.
std::optional<double> MagnitudeSeen(const PositionModel& model, std::size_t body,
                                    std::size_t earth, double jd, const EarthView& view);
