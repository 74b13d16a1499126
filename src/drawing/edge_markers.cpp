#include "drawing/edge_markers.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kInset = 3;    // pixels between the tip and the edge
constexpr double kLength = 14;  // tip to tail
constexpr double kHead = 7;     // length of the head
constexpr double kHalfHead = 4;

Point Rounded(double x, double y) { return {RoundHalfEven(x), RoundHalfEven(y)}; }

}  // namespace

std::optional<EdgeArrow> EdgeArrowFor(const Rect& area, Point target) {
  const double halfWidth = (static_cast<double>(area.right) - area.left) / 2 - kInset;
  const double halfHeight = (static_cast<double>(area.bottom) - area.top) / 2 - kInset;
  if (halfWidth < kLength || halfHeight < kLength) return std::nullopt;
  const double cx = (static_cast<double>(area.left) + area.right) / 2;
  const double cy = (static_cast<double>(area.top) + area.bottom) / 2;
  const double dx = target.x + 0.5 - cx;
  const double dy = target.y + 0.5 - cy;
  if (std::abs(dx) <= halfWidth && std::abs(dy) <= halfHeight) return std::nullopt;
  // The ray from the centre leaves the inset rectangle where the first of
  // its two coordinates reaches the rectangle's half size.
  const double t = std::min(dx != 0 ? halfWidth / std::abs(dx) : INFINITY,
                            dy != 0 ? halfHeight / std::abs(dy) : INFINITY);
  const double length = std::hypot(dx, dy);
  const double ux = dx / length;
  const double uy = dy / length;
  const double tipX = cx + dx * t;
  const double tipY = cy + dy * t;
  EdgeArrow arrow;
  arrow.tip = Rounded(tipX, tipY);
  arrow.tail = Rounded(tipX - ux * kLength, tipY - uy * kLength);
  const auto left = std::min(arrow.tip.x, arrow.tail.x) - static_cast<std::int32_t>(kHalfHead);
  const auto top = std::min(arrow.tip.y, arrow.tail.y) - static_cast<std::int32_t>(kHalfHead);
  const auto right = std::max(arrow.tip.x, arrow.tail.x) + static_cast<std::int32_t>(kHalfHead) + 1;
  const auto bottom =
      std::max(arrow.tip.y, arrow.tail.y) + static_cast<std::int32_t>(kHalfHead) + 1;
  arrow.box = {std::max(left, area.left), std::max(top, area.top), std::min(right, area.right),
               std::min(bottom, area.bottom)};
  return arrow;
}

void DrawEdgeArrow(Canvas& canvas, const EdgeArrow& arrow, Color color) {
  canvas.SetPenColor(color);
  canvas.SetPenStyle(PenStyle::Solid);
  const double dx = arrow.tip.x - arrow.tail.x;
  const double dy = arrow.tip.y - arrow.tail.y;
  const double length = std::max(1.0, std::hypot(dx, dy));
  const double ux = dx / length;
  const double uy = dy / length;
  canvas.MoveTo(arrow.tail.x, arrow.tail.y);
  canvas.LineTo(arrow.tip.x, arrow.tip.y);
  // The head as a fan of lines from the tip across its base: solid on a
  // raster, a few strokes in a vector file.
  const double baseX = arrow.tip.x - ux * kHead;
  const double baseY = arrow.tip.y - uy * kHead;
  for (int k = -4; k <= 4; ++k) {
    const double s = kHalfHead * k / 4.0;
    const Point end = Rounded(baseX - uy * s, baseY + ux * s);
    canvas.MoveTo(arrow.tip.x, arrow.tip.y);
    canvas.LineTo(end.x, end.y);
  }
}
