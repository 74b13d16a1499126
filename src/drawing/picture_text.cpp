#include "drawing/picture_text.h"

#include <cstdio>
#include <cstdlib>

namespace {

constexpr std::int32_t kMargin = 8;  // from the area's edges
constexpr std::int32_t kPadding = 2;

}  // namespace

std::string DateStampText(const CalendarDate& date, std::string_view model) {
  char text[48];
  const long long year = date.year;
  std::snprintf(text, sizeof text, "%s%04lld-%02d-%02d", year < 0 ? "-" : "", std::llabs(year),
                static_cast<int>(date.month), static_cast<int>(date.day));
  std::string out = text;
  if (!model.empty()) {
    out += " \u00B7 ";
    out += model;
  }
  return out;
}

Rect DrawCornerText(Canvas& canvas, const Rect& area, Corner corner, std::string_view text) {
  const TextSize size = canvas.MeasureText(text);
  std::int32_t left = area.left + kMargin;
  std::int32_t top = area.top + kMargin;
  switch (corner) {
    case Corner::TopLeft:
      break;
    case Corner::TopCentre:
      left = (area.left + area.right - size.width) / 2;
      break;
    case Corner::BottomLeft:
      top = area.bottom - kMargin - size.height;
      break;
  }
  const Rect band = {left - kPadding, top - kPadding, left + size.width + kPadding,
                     top + size.height + kPadding};
  canvas.SetBrushColor(0x000000);
  canvas.FillRect(band);
  canvas.SetBrushStyle(BrushStyle::Clear);
  canvas.TextOut(left, top, text);
  return band;
}
