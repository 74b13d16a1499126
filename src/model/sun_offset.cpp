#include "model/sun_offset.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

double ClampedPixels(double v) {
  if (std::isnan(v)) return 0;
  return std::clamp(v, -kMaxSunOffsetPx, kMaxSunOffsetPx);
}

std::int32_t RoundHalfUp(double v) { return static_cast<std::int32_t>(std::floor(v + 0.5)); }

}  // namespace

SunOffset ClampedOffset(SunOffset offset) {
  return {ClampedPixels(offset.x), ClampedPixels(offset.y)};
}

Point SunPixel(Point centre, SunOffset offset) {
  const SunOffset o = ClampedOffset(offset);
  return {centre.x + RoundHalfUp(o.x), centre.y + RoundHalfUp(o.y)};
}

SunOffset ZoomedAbout(SunOffset offset, Point centre, Point pixel, double scale, double newScale) {
  const double ratio = newScale / scale;
  if (!(scale > 0) || !(newScale > 0) || !std::isfinite(ratio)) return offset;
  // The pixel's distance from the Sun grows by the ratio; the Sun moves so
  // that the pixel itself stays.
  const double px = static_cast<double>(pixel.x) - centre.x;
  const double py = static_cast<double>(pixel.y) - centre.y;
  return ClampedOffset({px - (px - offset.x) * ratio, py - (py - offset.y) * ratio});
}

SunOffset OffsetCentringPoint(double xAu, double yAu, double scale) {
  return ClampedOffset({-xAu * scale, yAu * scale});
}
