#include "drawing/canvas.h"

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
