#include "model/conic_place.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "model/true_model.h"

namespace {

// An open orbit is drawn out to this many perihelion distances, or 60 AU.
constexpr double kOpenOrbitReach = 6;
constexpr double kOpenOrbitReachAu = 60;

// The largest true anomaly (degrees) drawn of an orbit.
double DrawnTrueAnomalyDeg(const ConicElements& orbit) {
  const double e = orbit.eccentricity;
  if (e < 1) return 180;
  // r = q (1 + e) / (1 + e cos v) reaches `reach` at cos v = (q (1 + e) / reach - 1) / e.
  const double q = orbit.perihelionDistanceAu;
  const double reach = std::max(kOpenOrbitReach * q, std::min(kOpenOrbitReachAu, 1e3 * q));
  const double c = std::clamp((q * (1 + e) / reach - 1) / e, -1.0, 1.0);
  return std::acos(c) * 180 / std::numbers::pi;
}

}  // namespace

Point HeldPixel(double xAu, double yAu, double scale, Point sun) {
  const double limit = 1e6 / std::max(scale, 1e-9);
  return PixelOfPoint(std::clamp(xAu, -limit, limit), std::clamp(yAu, -limit, limit), scale, sun);
}

Place ConicPlace(const ConicElements& orbit, const PlacementFrame& frame) {
  const HelioPosition p = ConicPosition(orbit, frame.jd);
  Place place;
  place.pixel = HeldPixel(p.xAu, p.yAu, frame.scale, frame.sun);
  place.longitude = p.longitudeDeg;
  place.xAu = p.xAu;
  place.yAu = p.yAu;
  place.rAu = p.rAu;
  place.latitudeDeg = p.latitudeDeg;
  return place;
}

void ConicOrbitPolyline(const ConicElements& orbit, double scale, Point sun,
                        std::vector<Point>& vertices) {
  const double reach = DrawnTrueAnomalyDeg(orbit);
  vertices.resize(kConicOrbitSteps + 1);
  for (int step = 0; step <= kConicOrbitSteps; ++step) {
    const double v = -reach + 2 * reach * step / kConicOrbitSteps;
    const HelioPosition p = ConicPointAtTrueAnomaly(orbit, v);
    vertices[static_cast<std::size_t>(step)] = HeldPixel(p.xAu, p.yAu, scale, sun);
  }
}

SunOffset ConicCentringOffset(const ConicElements& orbit, double jd, double scale, Point centre) {
  const Point at = ConicPlace(orbit, {jd, scale, centre}).pixel;
  return ClampedOffset(
      {static_cast<double>(centre.x) - at.x, static_cast<double>(centre.y) - at.y});
}

double TwoBodySpanDays(BodyKind kind, const ConicElements& orbit) {
  constexpr double kTenYears = 10 * 365.25;
  const double e = orbit.eccentricity;
  if (kind != BodyKind::Comet || !(e < 1)) return kTenYears;
  const double a = orbit.perihelionDistanceAu / (1 - e);
  return 2 * std::numbers::pi * a * std::sqrt(a) / kGaussianGravitation;
}

bool TwoBodyApproximate(BodyKind kind, const ConicElements& orbit, double epochJd, double jd) {
  return !(std::fabs(jd - epochJd) <= TwoBodySpanDays(kind, orbit));
}
