#include "model/built_in_model.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "astro/constants.h"
#include "astro/helio_longitude.h"
#include "astro/julian_day.h"
#include "model/conic_place.h"

namespace {

// Point on the orbit in direction `angle` (degrees) from the Sun, in AU.
void OrbitPointAu(const OrbitElements& orbit, double angle, double& x, double& y) {
  const double p = SemiLatusRectum(orbit.semiMajorAxisAu, orbit.eccentricity);
  const double r =
      p / (1 + orbit.eccentricity * std::cos((angle - orbit.perihelionLongitudeDeg) * kDegToRad));
  x = r * std::cos(angle * kDegToRad);
  y = r * std::sin(angle * kDegToRad);
}

// Pixel of the point in direction `angle`; the radius is scaled before the
// division, as the orbit polyline does.
Point OrbitPixel(const OrbitElements& orbit, double angle, const PlacementFrame& f,
                 double denominator) {
  const double r =
      (f.scale * SemiLatusRectum(orbit.semiMajorAxisAu, orbit.eccentricity)) / denominator;
  return {f.sun.x + RoundHalfEven(r * std::cos(angle * kDegToRad)),
          f.sun.y - RoundHalfEven(r * std::sin(angle * kDegToRad))};
}

Point OrbitPixel(const OrbitElements& orbit, double angle, const PlacementFrame& f) {
  return OrbitPixel(
      orbit, angle, f,
      1 + orbit.eccentricity * std::cos((angle - orbit.perihelionLongitudeDeg) * kDegToRad));
}

// Angle of uniform motion since the reference date, degrees per period.
double MeanMotionAngle(const OrbitElements& orbit, double jd) {
  const double delta = jd - ReferenceDate(orbit.perihelionEpochYear);
  return (360 * delta / 365.25) / orbit.periodYears;
}

Place PlaceAtAngle(const OrbitElements& orbit, double angle, const PlacementFrame& f) {
  Place place;
  place.longitude = angle;
  place.pixel = OrbitPixel(orbit, angle, f);
  OrbitPointAu(orbit, angle, place.xAu, place.yAu);
  return place;
}

Place PlaceAboutEmptyFocus(const OrbitElements& orbit, const PlacementFrame& f) {
  const double e = orbit.eccentricity;
  const Point perihelion = OrbitPixel(orbit, orbit.perihelionLongitudeDeg, f, 1 + e);
  const Point aphelion =
      OrbitPixel(orbit, orbit.perihelionLongitudeDeg + 180, f, 1 + e * std::cos(180 * kDegToRad));
  const Point centre = {Half(perihelion.x + aphelion.x), Half(perihelion.y + aphelion.y)};

  const double w = ReduceAngle(MeanMotionAngle(orbit, f.jd) + (orbit.perihelionLongitudeDeg + 180));
  const Point seen = OrbitPixel(orbit, w, f);

  Place place;
  place.pixel = {2 * centre.x - seen.x, 2 * centre.y - seen.y};

  // The same reflection without pixel rounding, for the numeric output.
  double px, py, ax, ay, sx, sy;
  OrbitPointAu(orbit, orbit.perihelionLongitudeDeg, px, py);
  OrbitPointAu(orbit, orbit.perihelionLongitudeDeg + 180, ax, ay);
  OrbitPointAu(orbit, w, sx, sy);
  place.xAu = (px + ax) - sx;
  place.yAu = (py + ay) - sy;
  place.longitude = std::atan2(place.yAu, place.xAu) / kDegToRad;
  return place;
}

// cos(k degrees) for every vertex, computed once.
const std::array<double, kOrbitVertices>& VertexCosines() {
  static const std::array<double, kOrbitVertices> table = [] {
    std::array<double, kOrbitVertices> t{};
    for (int k = 0; k < kOrbitVertices; ++k) t[k] = std::cos(k * kDegToRad);
    return t;
  }();
  return table;
}

}  // namespace

double ReferenceDate(double epochYear) {
  const double fraction = epochYear - std::trunc(epochYear);
  const double m = fraction * 365.25 / 30;
  const double dayPart = (m - std::trunc(m)) * 30;
  // The epoch's year must fit a calendar year; catalogue epochs are small.
  const double year = std::clamp(std::trunc(epochYear), -2147483648.0, 2147483647.0);
  return JulianDay(static_cast<std::int32_t>(year), RoundHalfEven(m), RoundHalfEven(dayPart));
}

double ReduceAngle(double degrees) {
  if (!(degrees > 360)) return degrees;
  // Repeated subtraction of 360 is exact here, so the remainder equals it.
  const double r = std::fmod(degrees, 360.0);
  return r == 0 ? 360.0 : r;
}

Place PlaceOnCatalogueOrbit(Theory theory, Planet planet, const OrbitElements& orbit,
                            const PlacementFrame& frame) {
  Place place;
  switch (theory) {
    case Theory::Planet:
      place = PlaceAtAngle(orbit, HelioLongitude(planet, frame.jd), frame);
      break;
    case Theory::Pluto:
      place = PlaceAtAngle(
          orbit, ReduceAngle(MeanMotionAngle(orbit, frame.jd) + orbit.perihelionLongitudeDeg),
          frame);
      break;
    case Theory::Elements:
      place = PlaceAboutEmptyFocus(orbit, frame);
      break;
    case Theory::Conic:
      // No catalogue orbit: BuiltInModel places these by their conic elements.
      break;
  }
  place.rAu = std::hypot(place.xAu, place.yAu);
  return place;
}

KeplerElements ElementsFromCatalogueOrbit(const OrbitElements& builtIn) {
  constexpr double kLargestEccentricity = 0.999;
  KeplerElements orbit;
  const double a = builtIn.semiMajorAxisAu;
  double e = builtIn.eccentricity;
  if (!(e >= 0)) e = 0;  // negative, or NaN
  if (e > kLargestEccentricity) e = kLargestEccentricity;
  orbit.semiMajorAxisAu = std::isfinite(a) && a > 0 ? a : 1;
  orbit.eccentricity = e;
  orbit.argPerihelionDeg =
      std::isfinite(builtIn.perihelionLongitudeDeg) ? builtIn.perihelionLongitudeDeg : 0;
  const double epochYear = builtIn.perihelionEpochYear;
  orbit.anchorJd = std::isfinite(epochYear) ? ReferenceDate(epochYear) : kJ2000Jd;
  return orbit;
}

Place BuiltInModel::PlaceOf(std::size_t index, const PlacementFrame& frame) const {
  const BodySet& bodies = Bodies();
  if (bodies.TheoryOf(index) == Theory::Conic) return ConicPlace(bodies.Conic(index), frame);
  return PlaceOnCatalogueOrbit(bodies.TheoryOf(index), bodies.PlanetOf(index),
                               bodies.CatalogueOrbit(index), frame);
}

void BuiltInModel::OrbitPolyline(std::size_t index, double /*jd*/, double scale, Point sun,
                                 std::vector<Point>& vertices) const {
  if (Bodies().TheoryOf(index) == Theory::Conic) {
    ConicOrbitPolyline(Bodies().Conic(index), scale, sun, vertices);
    return;
  }
  const OrbitElements& orbit = Bodies().CatalogueOrbit(index);
  const double scaledP = scale * SemiLatusRectum(orbit.semiMajorAxisAu, orbit.eccentricity);
  vertices.resize(kOrbitVertices);
  for (int k = 0; k < kOrbitVertices; ++k) {
    const double r = scaledP / (1 + orbit.eccentricity * VertexCosines()[k]);
    const double theta = (k + orbit.perihelionLongitudeDeg) * kDegToRad;
    vertices[static_cast<std::size_t>(k)] = {sun.x + RoundHalfEven(r * std::cos(theta)),
                                             sun.y - RoundHalfEven(r * std::sin(theta))};
  }
}

SunOffset BuiltInModel::CentringOffset(std::size_t index, double jd, double scale,
                                       Point centre) const {
  if (Bodies().TheoryOf(index) == Theory::Conic) {
    return ConicCentringOffset(Bodies().Conic(index), jd, scale, centre);
  }
  // A marker moves with the Sun pixel for pixel, except that a small body's
  // orbit centre is halved with truncation, which can leave it one pixel
  // off after the first move; a second move settles it.
  constexpr auto kLimit = static_cast<std::int64_t>(kMaxSunOffsetPx);
  std::int64_t x = 0;  // whole pixels
  std::int64_t y = 0;
  for (int move = 0; move < 3; ++move) {
    const Point sun = {centre.x + static_cast<std::int32_t>(x),
                       centre.y + static_cast<std::int32_t>(y)};
    const Point at = PlaceOf(index, {jd, scale, sun}).pixel;
    if (at == centre) break;
    x = std::clamp<std::int64_t>(x + centre.x - at.x, -kLimit, kLimit);
    y = std::clamp<std::int64_t>(y + centre.y - at.y, -kLimit, kLimit);
  }
  return {static_cast<double>(x), static_cast<double>(y)};
}

bool BuiltInModel::Sketched(std::size_t index) const {
  // A body from an orbit file moves by its own elements here too.
  const BodyKind kind = Bodies().Kind(index);
  return Bodies().TheoryOf(index) == Theory::Elements &&
         (kind == BodyKind::Comet || kind == BodyKind::Asteroid);
}
