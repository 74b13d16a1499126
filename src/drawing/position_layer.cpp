#include "drawing/position_layer.h"

#include <algorithm>
#include <cmath>

#include "astro/helio_longitude.h"
#include "astro/julian_day.h"
#include "drawing/marker_hits.h"
#include "drawing/orbit_layer.h"

namespace {

// UTF-8 of the three capitals that begin every small body's name.
constexpr std::string_view kSmallBodyInitials[] = {"\u041A", "\u0410", "\u041F"};  // К А П
constexpr std::string_view kPlutoName = "\u041F\u043B\u0443\u0442\u043E\u043D";    // Плутон

constexpr std::size_t kMaxLabelChars = 255;

bool IsUtf8Continuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Point on the orbit in direction `angle` (degrees) from the Sun, in AU.
void OrbitPointAu(const OrbitElements& orbit, double angle, double& x, double& y) {
  const double p = SemiLatusRectum(orbit.semiMajorAxisAu, orbit.eccentricity);
  const double r =
      p / (1 + orbit.eccentricity * std::cos((angle - orbit.perihelionLongitudeDeg) * kDegToRad));
  x = r * std::cos(angle * kDegToRad);
  y = r * std::sin(angle * kDegToRad);
}

// Pixel of the point in direction `angle`; the radius is scaled before the
// division, as the orbit layer does.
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

Place PlacePlanet(Planet planet, const OrbitElements& orbit, const PlacementFrame& f) {
  Place place;
  place.longitude = HelioLongitude(planet, f.jd);
  place.pixel = OrbitPixel(orbit, place.longitude, f);
  OrbitPointAu(orbit, place.longitude, place.xAu, place.yAu);
  return place;
}

Place PlacePluto(const OrbitElements& orbit, const PlacementFrame& f) {
  Place place;
  place.longitude = ReduceAngle(MeanMotionAngle(orbit, f.jd) + orbit.perihelionLongitudeDeg);
  place.pixel = OrbitPixel(orbit, place.longitude, f);
  OrbitPointAu(orbit, place.longitude, place.xAu, place.yAu);
  return place;
}

Place PlaceSmallBody(const OrbitElements& orbit, const PlacementFrame& f) {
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

}  // namespace

BodyKind ClassifyName(std::string_view name) {
  for (std::string_view initial : kSmallBodyInitials) {
    if (name.starts_with(initial)) {
      return name.find(kPlutoName) != std::string_view::npos ? BodyKind::Pluto
                                                             : BodyKind::SmallBody;
    }
  }
  return BodyKind::Planet;
}

Body IdentifyBody(std::string_view name) {
  Body body;
  body.kind = ClassifyName(name);
  body.planet = PlanetNamed(name);
  body.label = LabelFor(name);
  return body;
}

std::string_view LabelFor(std::string_view name) {
  switch (ClassifyName(name)) {
    case BodyKind::Planet:
      return name;
    case BodyKind::Pluto:
      return kPlutoName;
    case BodyKind::SmallBody:
      break;
  }
  const std::size_t blank = name.find(' ');
  if (blank == std::string_view::npos) return name;
  std::string_view rest = name.substr(blank + 1);
  // Keep at most 255 characters, cutting only between UTF-8 sequences.
  std::size_t chars = 0;
  std::size_t end = 0;
  while (end < rest.size()) {
    if (!IsUtf8Continuation(static_cast<unsigned char>(rest[end]))) {
      if (chars == kMaxLabelChars) break;
      ++chars;
    }
    ++end;
  }
  return rest.substr(0, end);
}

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

Place PlaceObject(const Body& body, const OrbitElements& orbit, const PlacementFrame& frame) {
  switch (body.kind) {
    case BodyKind::Planet:
      return PlacePlanet(body.planet, orbit, frame);
    case BodyKind::Pluto:
      return PlacePluto(orbit, frame);
    case BodyKind::SmallBody:
      break;
  }
  return PlaceSmallBody(orbit, frame);
}

Rect MarkerRect(BodyKind kind, Point at) {
  if (kind == BodyKind::Planet) return {at.x - 3, at.y - 3, at.x + 4, at.y + 4};
  return {at.x - 4, at.y - 4, at.x + 4, at.y + 4};
}

void DrawPositionLayer(Canvas& picture, Canvas& orbitLayer, const PositionLayerInput& in,
                       std::span<const int> objects, std::span<const OrbitElements> orbits,
                       std::span<const Body> bodies, std::vector<DrawnMarker>* drawn) {
  if (drawn != nullptr) drawn->clear();
  picture.CopyRect(in.area, orbitLayer, in.area);
  for (const int index : objects) {
    const auto i = static_cast<std::size_t>(index);
    if (index < 0 || i >= orbits.size() || i >= bodies.size()) continue;
    const Body& body = bodies[i];
    picture.SetBrushColor(OrbitColor(i));
    const Place place = PlaceObject(body, orbits[i], in.frame);
    const Rect marker = MarkerRect(body.kind, place.pixel);
    picture.Ellipse(marker.left, marker.top, marker.right, marker.bottom);
    if (in.labels) {
      picture.SetBrushStyle(BrushStyle::Clear);
      picture.TextOut(place.pixel.x - 6, place.pixel.y + 4, body.label);
    }
    if (drawn != nullptr) drawn->push_back({index, marker, place});
  }
}

void DrawMarker(Canvas& picture, std::size_t index, const Body& body, Point at, bool label) {
  picture.SetBrushColor(OrbitColor(index));
  const Rect marker = MarkerRect(body.kind, at);
  picture.Ellipse(marker.left, marker.top, marker.right, marker.bottom);
  if (!label) return;
  picture.SetBrushStyle(BrushStyle::Clear);
  picture.TextOut(at.x - 6, at.y + 4, body.label);
}
