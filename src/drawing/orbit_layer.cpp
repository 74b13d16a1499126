#include "drawing/orbit_layer.h"

#include <algorithm>
#include <cmath>

Rect BeltRect(double au, double scale, Point sun) {
  const double R = au * scale;
  return {RoundHalfEven(sun.x - R), RoundHalfEven(sun.y - R), RoundHalfEven(sun.x + R + 1),
          RoundHalfEven(sun.y + R + 1)};
}

std::vector<int> TickedIndices(const std::vector<bool>& ticked) {
  std::vector<int> indices;
  for (std::size_t i = 0; i < ticked.size(); ++i) {
    if (ticked[i]) indices.push_back(static_cast<int>(i));
  }
  return indices;
}

namespace {

void DrawField(Canvas& layer, const OrbitLayerInput& in) {
  layer.SetBrushColor(kBlack);
  layer.FillRect(in.area);
}

void DrawBeltsAndSun(Canvas& layer, const OrbitLayerInput& in) {
  if (in.belts) {
    layer.SetBrushStyle(BrushStyle::Clear);
    layer.SetPenColor(kRed);
    layer.SetPenStyle(PenStyle::Dotted);
    for (double au : kBeltRadiiAu) {
      const Rect r = BeltRect(au, in.scale, in.sun);
      layer.Ellipse(r.left, r.top, r.right, r.bottom);
    }
    layer.SetPenStyle(PenStyle::Solid);
  }

  layer.SetPenColor(kWhite);
  layer.SetPenStyle(PenStyle::Solid);
  layer.SetBrushColor(kYellow);
  const Rect sun = SunRect(in.sun);
  layer.Ellipse(sun.left, sun.top, sun.right, sun.bottom);
}

void DrawOrbits(Canvas& layer, const OrbitLayerInput& in, std::span<const int> objects,
                const PositionModel& model) {
  // Kept between calls: a redraw of the layer allocates nothing.
  thread_local std::vector<Point> vertices;
  for (const int index : objects) {
    if (!model.Bodies().Contains(index)) continue;
    const auto i = static_cast<std::size_t>(index);
    layer.SetPenColor(OrbitColor(i));
    model.OrbitPolyline(i, in.jd, in.scale, in.sun, vertices);
    for (std::size_t k = 0; k < vertices.size(); ++k) {
      if (k == 0) {
        layer.MoveTo(vertices[k].x, vertices[k].y);
      } else {
        layer.LineTo(vertices[k].x, vertices[k].y);
      }
    }
  }
}

}  // namespace

void DrawOrbitLayer(Canvas& layer, const OrbitLayerInput& in, std::span<const int> objects,
                    const PositionModel& model, std::span<const int> overSun,
                    const std::function<void()>& onField) {
  DrawField(layer, in);
  if (onField) onField();
  DrawOrbits(layer, in, objects, model);
  DrawBeltsAndSun(layer, in);
  DrawOrbits(layer, in, overSun, model);
}
