#include "drawing/legend.h"

#include <algorithm>

namespace {

constexpr std::int32_t kMargin = 10;   // from the area's edges
constexpr std::int32_t kPadding = 5;   // inside the box
constexpr std::int32_t kSample = 9;    // a sample's width and height
constexpr std::int32_t kSpacing = 5;   // between a sample and its text
constexpr Color kFrame = 0x808080;      // grey
constexpr Color kBackground = 0x000000;

void DrawSample(Canvas& canvas, const LegendEntry& entry, std::int32_t left, std::int32_t top) {
  switch (entry.sample) {
    case LegendSample::Disc:
      canvas.SetPenColor(0x000000);
      canvas.SetPenStyle(PenStyle::Solid);
      canvas.SetBrushColor(entry.color);
      canvas.Ellipse(left, top, left + kSample, top + kSample);
      break;
    case LegendSample::DottedRing:
      canvas.SetPenColor(entry.color);
      canvas.SetPenStyle(PenStyle::Dotted);
      canvas.SetBrushStyle(BrushStyle::Clear);
      canvas.Ellipse(left, top, left + kSample, top + kSample);
      canvas.SetPenStyle(PenStyle::Solid);
      break;
    case LegendSample::Dot:
      canvas.SetBrushColor(entry.color);
      canvas.FillRect({left + kSample / 2 - 1, top + kSample / 2 - 1, left + kSample / 2 + 2,
                       top + kSample / 2 + 2});
      break;
  }
}

}  // namespace

Rect DrawLegend(Canvas& canvas, const Rect& area, std::span<const LegendEntry> entries) {
  if (entries.empty()) return {};
  std::int32_t textWidth = 0;
  std::int32_t rowHeight = kSample;
  for (const LegendEntry& e : entries) {
    const TextSize size = canvas.MeasureText(e.text);
    textWidth = std::max(textWidth, size.width);
    rowHeight = std::max(rowHeight, size.height);
  }
  const std::int32_t width = 2 * kPadding + kSample + kSpacing + textWidth;
  const std::int32_t height =
      2 * kPadding + rowHeight * static_cast<std::int32_t>(std::min<std::size_t>(entries.size(), 1000));
  const Rect box = {area.right - kMargin - width, area.top + kMargin, area.right - kMargin,
                    area.top + kMargin + height};

  canvas.SetBrushColor(kBackground);
  canvas.FillRect(box);
  canvas.SetPenColor(kFrame);
  canvas.SetPenStyle(PenStyle::Solid);
  canvas.MoveTo(box.left, box.top);
  canvas.LineTo(box.right - 1, box.top);
  canvas.LineTo(box.right - 1, box.bottom - 1);
  canvas.LineTo(box.left, box.bottom - 1);
  canvas.LineTo(box.left, box.top);

  std::int32_t top = box.top + kPadding;
  for (const LegendEntry& e : entries) {
    if (top + rowHeight > box.bottom) break;
    DrawSample(canvas, e, box.left + kPadding, top + (rowHeight - kSample) / 2);
    canvas.SetBrushStyle(BrushStyle::Clear);
    canvas.TextOut(box.left + kPadding + kSample + kSpacing, top, e.text);
    top += rowHeight;
  }
  return box;
}
