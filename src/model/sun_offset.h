#pragma once

#include "model/pixel_math.h"

// Where the picture puts the Sun: the drawing area's centre moved by an
// offset in pixels (+x right, +y down). The offset is kept in doubles, so
// that zooming in and back out about one point brings the picture back
// exactly; the Sun's pixel is the centre plus the offset rounded.
struct SunOffset {
  double x = 0;  // pixels
  double y = 0;
  friend bool operator==(const SunOffset&, const SunOffset&) = default;
};

// The largest offset either way, pixels: far beyond the largest orbit at the
// largest scale (about 486,000 pixels), and small enough that every drawn
// coordinate stays well inside 32 bits.
inline constexpr double kMaxSunOffsetPx = 16777216.0;  // 2^24

// The offset within +-kMaxSunOffsetPx on each axis; NaN becomes 0.
SunOffset ClampedOffset(SunOffset offset);

// The Sun's pixel: `centre` plus the offset rounded half up, so that moving
// the offset by whole pixels moves the Sun by exactly as many.
Point SunPixel(Point centre, SunOffset offset);

// The offset after the scale changes from `scale` to `newScale` (pixels per
// AU) such that the point of the picture at `pixel` stays there. Unchanged
// when either scale is not above 0.
SunOffset ZoomedAbout(SunOffset offset, Point centre, Point pixel, double scale, double newScale);

// The offset that puts the point (xAu, yAu) of the ecliptic plane (AU, +y
// toward 90 degrees) at the centre.
SunOffset OffsetCentringPoint(double xAu, double yAu, double scale);
