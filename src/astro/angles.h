#pragma once

// An angle brought into one turn, [0, 360) degrees or [0, 2 pi) radians.
// The remainder is exact (fmod keeps the sign of the angle, which a
// negative one then loses by adding a turn); a tiny negative angle, which
// rounds to a whole turn when the turn is added, becomes 0. NaN and
// infinities give NaN.
double DegreesInOneTurn(double degrees);
double RadiansInOneTurn(double radians);
