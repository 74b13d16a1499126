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

void FadedLines(std::span<const int> objects, std::span<const Place> places, const BodySet& bodies,
                std::vector<int>& faded) {
  faded.clear();
  std::size_t k = 0;
  for (const int index : objects) {
    if (!bodies.Contains(index)) continue;  // PlacesOf skipped it too
    if (k == places.size()) break;
    const Place& place = places[k++];
    if (place.approximate && !place.provisional) faded.push_back(index);
  }
  std::sort(faded.begin(), faded.end());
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

enum class Lines { Fixed, Moving };

double LineJd(const OrbitLayerInput& in, int index) {
  const auto found = std::lower_bound(in.lineDates.begin(), in.lineDates.end(), index,
                                      [](const LineDate& d, int i) { return d.index < i; });
  return found != in.lineDates.end() && found->index == index ? found->jd : in.jd;
}

void DrawOrbits(Canvas& layer, const OrbitLayerInput& in, std::span<const int> objects,
                const PositionModel& model, Lines lines) {
  // Kept between calls: a redraw of the layer allocates nothing.
  thread_local std::vector<Point> vertices;
  for (const int index : objects) {
    if (!model.Bodies().Contains(index)) continue;
    const auto i = static_cast<std::size_t>(index);
    const bool moving = model.OrbitMoves(i);
    if (moving != (lines == Lines::Moving)) continue;
    const bool faded = std::binary_search(in.faded.begin(), in.faded.end(), index);
    layer.SetPenColor(faded ? FadedOrbitColor(i) : OrbitColor(i));
    model.OrbitPolyline(i, moving ? LineJd(in, index) : in.jd, in.scale, in.sun, vertices);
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

void DrawFixedOrbitLayer(Canvas& layer, const OrbitLayerInput& in, std::span<const int> objects,
                         const PositionModel& model, std::span<const int> overSun,
                         const std::function<void()>& onField) {
  DrawField(layer, in);
  if (onField) onField();
  DrawOrbits(layer, in, objects, model, Lines::Fixed);
  DrawBeltsAndSun(layer, in);
  DrawOrbits(layer, in, overSun, model, Lines::Fixed);
}

void DrawMovingOrbits(Canvas& layer, const OrbitLayerInput& in, std::span<const int> objects,
                      const PositionModel& model, std::span<const int> overSun) {
  DrawOrbits(layer, in, objects, model, Lines::Moving);
  DrawOrbits(layer, in, overSun, model, Lines::Moving);
}

void DrawOrbitLayer(Canvas& layer, const OrbitLayerInput& in, std::span<const int> objects,
                    const PositionModel& model, std::span<const int> overSun,
                    const std::function<void()>& onField) {
  DrawFixedOrbitLayer(layer, in, objects, model, overSun, onField);
  DrawMovingOrbits(layer, in, objects, model, overSun);
}
