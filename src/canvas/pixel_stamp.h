#pragma once

#include <QFont>
#include <QRectF>
#include <QString>
#include <cstdint>
#include <vector>

#include "canvas/solid_line.h"

// The pixels that one small drawing operation paints, found once by drawing
// it with QPainter on a scratch image and then replayed as plain pixel
// writes: the same pixels for a fraction of a painter call's cost. Labels and
// markers are drawn this way on every animation step.
struct PixelStamp {
  struct Offset {
    std::int16_t dx;
    std::int16_t dy;
  };
  std::vector<Offset> ink;   // glyph or outline pixels, relative to the anchor
  std::vector<Offset> fill;  // an ellipse's interior
  // The offsets' bounds, inclusive: a stamp wholly inside the surface is
  // painted without a test per pixel.
  std::int16_t minDx = 0, minDy = 0, maxDx = 0, maxDy = 0;

  // Paints the stamp with its anchor at (x, y), clipped to the surface.
  void Paint(const PixelSurface& surface, std::int32_t x, std::int32_t y, std::uint32_t inkValue,
             const std::uint32_t* fillValue) const;
};

// Largest ellipse box, in pixels, kept as a stamp.
inline constexpr int kMaxStampedEllipse = 32;

// Stamps are recorded at a pixel ratio: sizes and fonts are given in logical
// pixels, the offsets come out in device pixels (ratio times as many).

// Aliased text in `font`, anchored at the top-left of its cell.
PixelStamp TextStamp(const QFont& font, const QString& text, double pixelRatio = 1.0);

// An aliased ellipse with a one-device-pixel pen and a solid brush inscribed
// in a width x height box (logical pixels), anchored at the box's top-left.
PixelStamp EllipseStamp(int width, int height, double pixelRatio = 1.0);

// The rectangle QPainter is given for the ellipse inscribed in a box of
// width x height logical pixels at (x, y): an aliased outline covers one
// device pixel more than the rectangle's extent.
QRectF EllipseRect(double x, double y, double width, double height, double pixelRatio);
