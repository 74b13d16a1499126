#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "drawing/canvas.h"

// A bar of a round length in AU (1, 2 or 5 times a power of ten) that tells
// the picture's scale.
struct ScaleBar {
  double lengthAu = 0;
  std::int32_t lengthPx = 0;
  int decimals = 0;  // digits after the point that write lengthAu exactly
};

// The longest round length whose bar is at most `maxPx` pixels long at
// `pixelsPerAu`; nullopt for a scale that is not a positive finite number
// or a bar that would be shorter than 2 pixels or longer than 10^9 AU.
std::optional<ScaleBar> ChooseScaleBar(double pixelsPerAu, std::int32_t maxPx);

// A number with `decimals` digits after the separator ("0,05", "2", "1000").
std::string FormatNumber(double value, int decimals, char decimalSeparator);

// Draws the bar in the lower right corner of `area` with its text above it,
// in `color`, and returns the rectangle it covers.
Rect DrawScaleBar(Canvas& canvas, const Rect& area, const ScaleBar& bar, std::string_view text,
                  Color color);
