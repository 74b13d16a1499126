#include "drawing/position_layer.h"

#include "drawing/marker_hits.h"
#include "drawing/orbit_layer.h"

Rect MarkerRect(BodyKind kind, Point at) {
  if (kind == BodyKind::Planet) return {at.x - 3, at.y - 3, at.x + 4, at.y + 4};
  return {at.x - 4, at.y - 4, at.x + 4, at.y + 4};
}

void DrawMarker(Canvas& picture, std::size_t index, BodyKind kind, std::string_view label,
                Point at, bool withLabel) {
  picture.SetBrushColor(OrbitColor(index));
  const Rect marker = MarkerRect(kind, at);
  picture.Ellipse(marker.left, marker.top, marker.right, marker.bottom);
  if (!withLabel) return;
  picture.SetBrushStyle(BrushStyle::Clear);
  picture.TextOut(at.x - 6, at.y + 4, label);
}

void DrawPositionLayer(Canvas& picture, Canvas& orbitLayer, const PositionLayerInput& in,
                       std::span<const int> objects, const PositionModel& model,
                       std::vector<DrawnMarker>* drawn) {
  if (drawn != nullptr) drawn->clear();
  picture.CopyRect(in.area, orbitLayer, in.area);
  if (in.underMarkers) in.underMarkers();
  const BodySet& bodies = model.Bodies();
  std::size_t given = 0;
  for (const int index : objects) {
    if (!bodies.Contains(index)) continue;
    const auto i = static_cast<std::size_t>(index);
    const Place place = given < in.places.size() ? in.places[given++] : model.PlaceOf(i, in.frame);
    DrawMarker(picture, i, bodies.Kind(i), bodies.Label(i), place.pixel, in.labels);
    if (drawn != nullptr) drawn->push_back({index, MarkerRect(bodies.Kind(i), place.pixel), place});
  }
}
