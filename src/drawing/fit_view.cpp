#include "drawing/fit_view.h"

#include <algorithm>
#include <cmath>

std::optional<FittedView> FitPoints(std::span<const PlaneXy> points, int width, int height,
                                    int marginPx, double maxScale, std::optional<PlaneXy> centre) {
  const double halfWidth = width / 2.0 - marginPx;
  const double halfHeight = height / 2.0 - marginPx;
  if (!(halfWidth > 0) || !(halfHeight > 0) || !(maxScale > 0)) return std::nullopt;
  double minX = INFINITY, maxX = -INFINITY, minY = INFINITY, maxY = -INFINITY;
  for (const PlaneXy& p : points) {
    if (!std::isfinite(p.xAu) || !std::isfinite(p.yAu)) continue;
    minX = std::min(minX, p.xAu);
    maxX = std::max(maxX, p.xAu);
    minY = std::min(minY, p.yAu);
    maxY = std::max(maxY, p.yAu);
  }
  if (!(minX <= maxX)) return std::nullopt;
  FittedView view;
  view.centre = centre.value_or(PlaneXy{(minX + maxX) / 2, (minY + maxY) / 2});
  // The farthest reach from the centre along each axis.
  const double reachX = std::max(std::abs(maxX - view.centre.xAu), std::abs(minX - view.centre.xAu));
  const double reachY = std::max(std::abs(maxY - view.centre.yAu), std::abs(minY - view.centre.yAu));
  double scale = maxScale;
  if (reachX > 0) scale = std::min(scale, halfWidth / reachX);
  if (reachY > 0) scale = std::min(scale, halfHeight / reachY);
  if (!(scale > 0) || !std::isfinite(scale)) return std::nullopt;
  view.scale = scale;
  return view;
}
