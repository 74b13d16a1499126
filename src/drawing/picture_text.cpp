#include "drawing/picture_text.h"

#include <cstdio>
#include <algorithm>
#include <cstdlib>

#include "drawing/overlay_places.h"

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

std::vector<std::string> WrapAtSeparators(std::string_view text, std::string_view separator,
                                          std::int32_t maxWidth,
                                          const std::function<std::int32_t(std::string_view)>& measure) {
  std::vector<std::string> lines;
  std::string line;
  std::size_t from = 0;
  while (from <= text.size()) {
    const std::size_t at = separator.empty() ? std::string_view::npos : text.find(separator, from);
    const std::string_view part = text.substr(from, at == std::string_view::npos ? text.npos : at - from);
    if (line.empty()) {
      line = part;
    } else {
      std::string longer = line;
      longer += separator;
      longer += part;
      if (measure(longer) <= maxWidth) {
        line = std::move(longer);
      } else {
        lines.push_back(std::move(line));
        line = part;
      }
    }
    if (at == std::string_view::npos) break;
    from = at + separator.size();
  }
  if (!line.empty() || lines.empty()) lines.push_back(std::move(line));
  return lines;
}

std::int32_t CaptionWidth(const Rect& area) {
  return std::max<std::int32_t>(80, area.right - area.left - 2 * kOverlayMarginPx - kScaleBarRoomPx);
}

Rect DrawBottomLeftLines(Canvas& canvas, const Rect& area, std::span<const std::string> lines) {
  Rect covered = {area.left, area.bottom, area.left, area.bottom};
  Rect rest = area;
  for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
    const Rect band = DrawCornerText(canvas, rest, Corner::BottomLeft, *line);
    covered = {std::min(covered.left, band.left), std::min(covered.top, band.top),
               std::max(covered.right, band.right), std::max(covered.bottom, band.bottom)};
    // The next line's band meets this one's: the margin it keeps below is
    // taken back.
    rest.bottom = band.top + kMargin - kPadding;
  }
  return covered;
}
