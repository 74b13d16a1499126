#include "drawing/true_layers.h"

namespace {

void DrawProjectedOrbit(Canvas& layer, const TrueBody& body, const OrbitLayerInput& in) {
  const std::vector<double>& xy = body.orbitXyAu;
  for (std::size_t k = 0; k + 1 < xy.size(); k += 2) {
    const Point p = TruePixel(xy[k], xy[k + 1], in.scale, in.sun);
    if (k == 0) {
      layer.MoveTo(p.x, p.y);
    } else {
      layer.LineTo(p.x, p.y);
    }
  }
}

}  // namespace

void DrawTrueOrbitLayer(Canvas& layer, const OrbitLayerInput& in, std::span<const int> objects,
                        std::span<const TrueBody> bodies) {
  DrawField(layer, in);
  for (const int index : objects) {
    const auto i = static_cast<std::size_t>(index);
    if (index < 0 || i >= bodies.size()) continue;
    layer.SetPenColor(OrbitColor(i));
    DrawProjectedOrbit(layer, bodies[i], in);
  }
  DrawBeltsAndSun(layer, in);
}

void DrawTruePositionLayer(Canvas& picture, Canvas& orbitLayer, const PositionLayerInput& in,
                           std::span<const int> objects, std::span<const TrueBody> trueBodies,
                           std::span<const Body> bodies, std::vector<DrawnMarker>* drawn) {
  if (drawn != nullptr) drawn->clear();
  picture.CopyRect(in.area, orbitLayer, in.area);
  for (const int index : objects) {
    const auto i = static_cast<std::size_t>(index);
    if (index < 0 || i >= trueBodies.size() || i >= bodies.size()) continue;
    const TruePlace place = PlaceTrue(trueBodies[i], in.frame);
    DrawMarker(picture, i, bodies[i], place.pixel, in.labels);
    if (drawn != nullptr)
      drawn->push_back({index, MarkerRect(bodies[i].kind, place.pixel), AsPlace(place)});
  }
}
