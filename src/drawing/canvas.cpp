#include "drawing/canvas.h"

#include <algorithm>
#include <cmath>

TextSize Canvas::MeasureText(std::string_view text) {
  std::int32_t characters = 0;
  for (const char c : text) {
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++characters;
  }
  return {6 * characters, 13};
}

void Canvas::FillRects(std::span<const Rect> rects) {
  for (const Rect& r : rects) FillRect(r);
}

void Canvas::FillRectsOverBlack(std::span<const Rect> rects, double opacity) {
  const Color kept = BrushColor();
  const auto scaled = [&](int shift) {
    return static_cast<Color>(std::lround(((kept >> shift) & 0xFFu) * std::clamp(opacity, 0.0, 1.0))) << shift;
  };
  SetBrushColor(scaled(16) | scaled(8) | scaled(0));
  FillRects(rects);
  SetBrushColor(kept);
}
