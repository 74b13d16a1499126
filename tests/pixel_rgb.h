#pragma once

#include <QColor>
#include <QImage>
#include <QRect>

#include "drawing/color.h"

// The pixel an image holds for a drawing colour: 0x00BBGGRR turned into an
// opaque 0xAARRGGBB, written out here rather than through the canvas's own
// conversion, so that a fault in that shows.
inline QRgb Rgb(Color c) { return qRgb(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

// Colours the canvas tests draw with.
inline constexpr Color kRedT = 0x0000FF;
inline constexpr Color kWhiteT = 0xFFFFFF;
inline constexpr Color kBlackT = 0x000000;

// The smallest rectangle holding every pixel that differs from `background`.
inline QRect PaintedBox(const QImage& image, QRgb background) {
  QRect box;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (image.pixel(x, y) != background) box |= QRect(x, y, 1, 1);
    }
  }
  return box;
}
