#include "astro/kepler_orbit.h"

#include <cmath>

#include "astro/angles.h"
#include "astro/constants.h"

namespace {

HelioPosition InEcliptic(const OrbitAxes& axes, double along, double across) {
  return HelioPositionAt(along * axes.p[0] + across * axes.q[0],
                         along * axes.p[1] + across * axes.q[1],
                         along * axes.p[2] + across * axes.q[2]);
}

OrbitAxes AxesOf(const KeplerElements& orbit) {
  return ::AxesOf(orbit.inclinationDeg, orbit.nodeDeg, orbit.argPerihelionDeg);
}

}  // namespace

OrbitAxes AxesOf(double inclinationDeg, double nodeDeg, double argPerihelionDeg) {
  const double ci = std::cos(inclinationDeg * kDegToRad);
  const double si = std::sin(inclinationDeg * kDegToRad);
  const double cn = std::cos(nodeDeg * kDegToRad);
  const double sn = std::sin(nodeDeg * kDegToRad);
  const double cw = std::cos(argPerihelionDeg * kDegToRad);
  const double sw = std::sin(argPerihelionDeg * kDegToRad);
  return {{cw * cn - sw * sn * ci, cw * sn + sw * cn * ci, sw * si},
          {-sw * cn - cw * sn * ci, -sw * sn + cw * cn * ci, cw * si}};
}

double MeanMotionDegPerDay(const KeplerElements& orbit) {
  if (orbit.meanMotionDegPerDay != 0) return orbit.meanMotionDegPerDay;
  const double a = orbit.semiMajorAxisAu;
  return kGaussianGravitation / (a * std::sqrt(a)) / kDegToRad;
}

double PeriodDays(const KeplerElements& orbit) { return 360 / MeanMotionDegPerDay(orbit); }

HelioPosition KeplerPosition(const KeplerElements& orbit, double jd) {
  // Whole turns are dropped in degrees before the conversion, so that a
  // date millions of years away still gives an angle, if a rough one.
  const double turns = MeanMotionDegPerDay(orbit) * (jd - orbit.anchorJd);
  const double M = std::fmod(orbit.meanAnomalyDeg + std::fmod(turns, 360.0), 360.0);
  const double e = orbit.eccentricity;
  const double a = orbit.semiMajorAxisAu;
  const double E = EccentricAnomaly(M * kDegToRad, e);
  return InEcliptic(AxesOf(orbit), a * (std::cos(E) - e), a * std::sqrt(1 - e * e) * std::sin(E));
}

HelioPosition OrbitPointAtEccentricAnomaly(const KeplerElements& orbit,
                                           double eccentricAnomalyDeg) {
  const double e = orbit.eccentricity;
  const double a = orbit.semiMajorAxisAu;
  const double E = eccentricAnomalyDeg * kDegToRad;
  return InEcliptic(AxesOf(orbit), a * (std::cos(E) - e), a * std::sqrt(1 - e * e) * std::sin(E));
}

HelioPosition ConicPosition(const ConicElements& orbit, double jd) {
  const double e = orbit.eccentricity;
  const double q = orbit.perihelionDistanceAu;
  const KeplerElements plane{q, e, orbit.inclinationDeg, orbit.nodeDeg, orbit.argPerihelionDeg,
                             0, orbit.referenceJd, 0};
  const double days = jd - orbit.referenceJd;
  double M = 0;
  if (e < 1) {
    // Whole turns are dropped in degrees, and the angle taken into
    // (-180, 180], so that the solver gets a tiny angle near perihelion.
    const double a = q / (1 - e);
    const double turnsDeg = kGaussianGravitation / (a * std::sqrt(a)) / kDegToRad * days;
    M = std::remainder(orbit.meanAnomalyDeg + std::remainder(turnsDeg, 360.0), 360.0) * kDegToRad;
  } else {
    M = orbit.meanAnomalyDeg * kDegToRad + ConicMeanMotionRadPerDay(q, e) * days;
  }
  const PlanePoint point = ConicPlanePoint(q, e, M);
  return InEcliptic(AxesOf(plane), point.x, point.y);
}

HelioPosition ConicPointAtTrueAnomaly(const ConicElements& orbit, double trueAnomalyDeg) {
  const double v = trueAnomalyDeg * kDegToRad;
  const double e = orbit.eccentricity;
  const double r = orbit.perihelionDistanceAu * (1 + e) / (1 + e * std::cos(v));
  const KeplerElements plane{1, 0, orbit.inclinationDeg, orbit.nodeDeg, orbit.argPerihelionDeg, 0, 0, 0};
  return InEcliptic(AxesOf(plane), r * std::cos(v), r * std::sin(v));
}
