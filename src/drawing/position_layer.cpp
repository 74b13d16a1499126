#include "drawing/position_layer.h"

#include <algorithm>
#include <cmath>

#include "astro/helio_longitude.h"
#include "astro/julian_day.h"

namespace {

// UTF-8 of the three capitals that begin every small body's name.
constexpr std::string_view kSmallBodyInitials[] = {"\u041A", "\u0410", "\u041F"};  // К А П
constexpr std::string_view kPlutoName = "\u041F\u043B\u0443\u0442\u043E\u043D";    // Плутон

constexpr std::size_t kMaxLabelChars = 255;

bool IsUtf8Continuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Point on the orbit in direction `angle` (degrees) from the Sun, in AU.
void OrbitPointAu(const tBahnDat& orbit, double angle, double& x, double& y) {
  const double p = SemiLatusRectum(orbit.bda, orbit.bdex);
  const double r = p / (1 + orbit.bdex * std::cos((angle - orbit.bdkn) * kDegToRad));
  x = r * std::cos(angle * kDegToRad);
  y = r * std::sin(angle * kDegToRad);
}

// Pixel of the point in direction `angle`; the radius is scaled before the
// division, as the orbit layer does.
Point OrbitPixel(const tBahnDat& orbit, double angle, const PlacementFrame& f, double denominator) {
  const double r = (f.scale * SemiLatusRectum(orbit.bda, orbit.bdex)) / denominator;
  return {f.bx + RoundHalfEven(r * std::cos(angle * kDegToRad)),
          f.hx - RoundHalfEven(r * std::sin(angle * kDegToRad))};
}

Point OrbitPixel(const tBahnDat& orbit, double angle, const PlacementFrame& f) {
  return OrbitPixel(orbit, angle, f, 1 + orbit.bdex * std::cos((angle - orbit.bdkn) * kDegToRad));
}

// Angle of uniform motion since the reference date, degrees per period.
double MeanMotionAngle(const tBahnDat& orbit, double jd) {
  const double delta = jd - ReferenceDate(orbit.bdlpe);
  return (360 * delta / 365.25) / orbit.bdum;
}

Place PlacePlanet(std::string_view name, const tBahnDat& orbit, const PlacementFrame& f) {
  Place place;
  place.longitude = HelioLongitude(name, f.jd);
  place.pixel = OrbitPixel(orbit, place.longitude, f);
  OrbitPointAu(orbit, place.longitude, place.xAu, place.yAu);
  return place;
}

Place PlacePluto(const tBahnDat& orbit, const PlacementFrame& f) {
  Place place;
  place.longitude = ReduceAngle(MeanMotionAngle(orbit, f.jd) + orbit.bdkn);
  place.pixel = OrbitPixel(orbit, place.longitude, f);
  OrbitPointAu(orbit, place.longitude, place.xAu, place.yAu);
  return place;
}

Place PlaceSmallBody(const tBahnDat& orbit, const PlacementFrame& f) {
  const double e = orbit.bdex;
  const Point perihelion = OrbitPixel(orbit, orbit.bdkn, f, 1 + e);
  const Point aphelion = OrbitPixel(orbit, orbit.bdkn + 180, f, 1 + e * std::cos(180 * kDegToRad));
  const Point centre = {Half(perihelion.x + aphelion.x), Half(perihelion.y + aphelion.y)};

  const double w = ReduceAngle(MeanMotionAngle(orbit, f.jd) + (orbit.bdkn + 180));
  const Point seen = OrbitPixel(orbit, w, f);

  Place place;
  place.pixel = {2 * centre.x - seen.x, 2 * centre.y - seen.y};

  // The same reflection without pixel rounding, for the numeric output.
  double px, py, ax, ay, sx, sy;
  OrbitPointAu(orbit, orbit.bdkn, px, py);
  OrbitPointAu(orbit, orbit.bdkn + 180, ax, ay);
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

Place PlaceObject(std::string_view name, const tBahnDat& orbit, const PlacementFrame& frame) {
  switch (ClassifyName(name)) {
    case BodyKind::Planet:
      return PlacePlanet(name, orbit, frame);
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

void DrawPositionLayer(Canvas& foreground, Canvas& orbitLayer, const PositionLayerInput& in,
                       std::span<const std::int32_t> FarrChecked,
                       std::span<const tBahnDat> FarrBahnDat, std::span<const std::string> names) {
  foreground.CopyRect(in.area, orbitLayer, in.area);
  if (FarrChecked.empty()) return;
  const std::int32_t n = FarrChecked[0];
  for (std::int32_t j = 1; j <= n && static_cast<std::size_t>(j) < FarrChecked.size(); ++j) {
    const std::int32_t b = FarrChecked[j];
    if (b < 0 || static_cast<std::size_t>(b) >= FarrBahnDat.size() ||
        static_cast<std::size_t>(b) >= names.size()) {
      continue;
    }
    const tBahnDat& orbit = FarrBahnDat[b];
    const std::string& name = names[b];
    foreground.SetBrushColor(orbit.col);
    const Place place = PlaceObject(name, orbit, in.frame);
    const Rect marker = MarkerRect(ClassifyName(name), place.pixel);
    foreground.Ellipse(marker.left, marker.top, marker.right, marker.bottom);
    foreground.SetBrushStyle(BrushStyle::bsClear);
    foreground.TextOut(place.pixel.x - 6, place.pixel.y + 4, LabelFor(name));
  }
}
