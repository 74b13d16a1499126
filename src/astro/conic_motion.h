#pragma once

// Two-body motion on a conic of any eccentricity, in the orbit plane: the
// one solver of Kepler's equation for the ellipse, its hyperbolic form and
// Barker's equation for the parabola. Everything that moves a body on its
// own elements in double comes here; only the vectorised population kernel
// keeps a float copy of the elliptic step, for speed.

// Eccentric anomaly E (radians) with E - e sin E = M, for any mean anomaly M
// (radians) and 0 <= e < 1, to 1e-12 radians. Newton's method started at M,
// or at pi for e > 0.8 where a start at M can overshoot, kept inside the
// bracket [0, 2 pi) where the root lies. The result lies in [0, 2 pi).
double EccentricAnomaly(double meanAnomalyRad, double eccentricity);

// The same for M in (-pi, pi], solved by its size (E(-M) = -E(M)): near
// perihelion of a long orbit M is tiny, and a wrap of a tiny negative angle
// to just under 2 pi would lose its digits. The result lies in [-pi, pi].
double SignedEccentricAnomaly(double meanAnomalyRad, double eccentricity);

// Hyperbolic anomaly H (radians) with e sinh H - H = M for e > 1, to 1e-12
// of max(1, |H|); |M| is held below 1e200 so that the place stays finite.
double HyperbolicAnomaly(double meanAnomalyRad, double eccentricity);

// Barker's equation s + s^3 / 3 = M for the parabola, s = tan(v / 2); |M|
// is held below 1e200 likewise.
double ParabolicTangent(double meanAnomalyRad);

// A point of the orbit plane, AU: x toward perihelion, y along the motion
// there.
struct PlanePoint {
  double x = 0;
  double y = 0;
};

// Where a body with perihelion distance q (AU) and eccentricity e >= 0 is
// at mean anomaly M (radians): for e < 1 the usual one, taken in (-pi, pi];
// for e > 1 the hyperbolic one, growing by k / a^1.5 a day with
// a = q / (e - 1); for e = 1 Barker's k (t - T) / sqrt(2 q^3).
PlanePoint ConicPlanePoint(double perihelionDistanceAu, double eccentricity, double meanAnomalyRad);

// How fast that mean anomaly grows, radians per day.
double ConicMeanMotionRadPerDay(double perihelionDistanceAu, double eccentricity);
