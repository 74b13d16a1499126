#pragma once

#include <vector>

#include "astro/orbit_state.h"

// An orbit line drawn from the osculating conic of a body's state, so that
// it passes through the body's place on that date.

// The line in the ecliptic plane (x, y pairs in AU; `xy` is refilled), with
// no chord farther than `toleranceAu` from the curve: an ellipse closed,
// starting and ending at the body's point; an open orbit from one side to
// the other out to a few perihelion distances (or to the body, if it is
// farther), with the body's point among the vertices.
void OsculatingLineXyAu(const OsculatingConic& conic, double toleranceAu, std::vector<double>& xy);

// How far apart two conics' lines lie, AU: the largest distance between
// their points at the same true anomalies (a bound, never too small, on
// how far a drawn line would move from one to the other).
double OsculatingShiftAu(const OsculatingConic& from, const OsculatingConic& to);
