#pragma once

#include <cstddef>
#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "drawing/canvas.h"
#include "model/body_kind.h"
#include "model/position_model.h"

// The marker rectangle for a body of the given kind centred on `at`: 7
// pixels across for a planet, 8 for any other body.
Rect MarkerRect(BodyKind kind, Point at);

// A body's marker, filled in the colour of its place in the list, and
// (unless `withLabel` is false) its label, centred on `at`.
void DrawMarker(Canvas& picture, std::size_t index, BodyKind kind, std::string_view label,
                Point at, bool withLabel = true);

struct PositionLayerInput {
  Rect area;  // both layers' rectangle
  PlacementFrame frame;
  // False when the labels are placed afterwards, clear of one another
  // (label_placement.h): the layer then draws the markers alone.
  bool labels = true;
  // Drawn over the copied orbit layer and under the markers when given (a
  // loaded population's points).
  std::function<void()> underMarkers = nullptr;
  // The bodies' places as PositionModel::PlacesOf gives them for `frame`,
  // when the caller has them already; empty: asked of the model.
  std::span<const Place> places = {};
};

struct DrawnMarker;  // marker_hits.h

// Copies the orbit layer into the picture and draws, in the order given,
// each listed body's marker at the place the model gives it, in its orbit's
// colour, with its label. Indices outside the model's bodies are skipped.
// When `drawn` is given it is refilled with each drawn body's marker and
// place, in drawing order.
void DrawPositionLayer(Canvas& picture, Canvas& orbitLayer, const PositionLayerInput& in,
                       std::span<const int> objects, const PositionModel& model,
                       std::vector<DrawnMarker>* drawn = nullptr);
