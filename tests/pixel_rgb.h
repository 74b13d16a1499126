#pragma once

#include <QColor>

#include "drawing/color.h"

// The pixel an image holds for a drawing colour: 0x00BBGGRR turned into an
// opaque 0xAARRGGBB, written out here rather than through the canvas's own
// conversion, so that a fault in that shows.
inline QRgb Rgb(Color c) { return qRgb(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }
