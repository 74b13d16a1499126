#include "model/sky_view.h"

#include <algorithm>
#include <cmath>

#include "astro/angles.h"
#include "astro/constants.h"

namespace {

// The obliquity the true model's frame was turned by (IAU 1976, J2000), so
// that the equator here is ERFA's again.
constexpr double kObliquityRad = 84381.448 / 3600.0 * kDegToRad;

}  // namespace

double Length(const SkyVector& v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }
double Dot(const SkyVector& a, const SkyVector& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
SkyVector Minus(const SkyVector& a, const SkyVector& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }

double AngleBetweenDeg(const SkyVector& a, const SkyVector& b) {
  // atan2 of the cross and dot products keeps its precision near 0 and 180.
  const SkyVector c = {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  return std::atan2(Length(c), Dot(a, b)) * kRadToDeg;
}

SkyVector HelioVector(const PositionModel& model, std::size_t index, double jd, bool* approximate) {
  const Place p = model.PlaceOf(index, {jd, 1.0, {0, 0}});
  if (approximate != nullptr && p.approximate) *approximate = true;
  return {p.xAu, p.yAu, p.rAu * std::sin(p.latitudeDeg * kDegToRad)};
}

SkyVector AstrometricVector(const PositionModel& model, std::size_t body, const SkyVector& earth,
                            double jd, bool* approximate) {
  SkyVector seen = Minus(HelioVector(model, body, jd, approximate), earth);
  // Two rounds bring the travel time within microseconds for anything in
  // the solar system.
  for (int round = 0; round < 2; ++round) {
    const double travel = Length(seen) / kLightAuPerDay;
    seen = Minus(HelioVector(model, body, jd - travel, approximate), earth);
  }
  return seen;
}

EarthView ViewOf(const PlaceAt& place, const SkyVector& e, double jd) {
  EarthView view;
  const SkyVector b = place(jd, &view.approximate);
  const SkyVector geometric = Minus(b, e);
  SkyVector seen = geometric;
  for (int round = 0; round < 2; ++round) {
    seen = Minus(place(jd - Length(seen) / kLightAuPerDay, &view.approximate), e);
  }
  const double c = std::cos(kObliquityRad);
  const double s = std::sin(kObliquityRad);
  const double x = seen.x;
  const double y = c * seen.y - s * seen.z;
  const double z = s * seen.y + c * seen.z;
  view.raDeg = DegreesInOneTurn(std::atan2(y, x) * kRadToDeg);
  view.decDeg = std::atan2(z, std::hypot(x, y)) * kRadToDeg;
  view.deltaAu = Length(geometric);
  view.rAu = Length(b);
  view.elongationDeg = AngleBetweenDeg({-e.x, -e.y, -e.z}, seen);
  view.phaseDeg = AngleBetweenDeg({-b.x, -b.y, -b.z}, {-geometric.x, -geometric.y, -geometric.z});
  return view;
}

EarthView ViewFromEarth(const PositionModel& model, std::size_t body, std::size_t earth, double jd) {
  bool approximate = false;
  const SkyVector e = HelioVector(model, earth, jd, &approximate);
  EarthView view = ViewOf(
      [&](double t, bool* flag) { return HelioVector(model, body, t, flag); }, e, jd);
  view.approximate = view.approximate || approximate;
  return view;
}
