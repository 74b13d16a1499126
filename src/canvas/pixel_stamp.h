#pragma once

#include <QFont>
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

  // Paints the stamp with its anchor at (x, y), clipped to the surface.
  void Paint(const PixelSurface& surface, std::int32_t x, std::int32_t y, std::uint32_t inkValue,
             const std::uint32_t* fillValue) const;
};

// Largest ellipse box, in pixels, kept as a stamp.
inline constexpr int kMaxStampedEllipse = 32;

// Aliased text in `font`, anchored at the top-left of its cell.
PixelStamp TextStamp(const QFont& font, const QString& text);

// An aliased ellipse with a one-pixel pen and a solid brush inscribed in a
// width x height box, anchored at the box's top-left.
PixelStamp EllipseStamp(int width, int height);
