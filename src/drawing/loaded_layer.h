#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "drawing/canvas.h"
#include "drawing/marker_hits.h"
#include "drawing/position_layer.h"
#include "model/loaded_bodies.h"

// Bodies from orbit files, drawn like the built-in small bodies: the orbit
// in the body's colour on the orbit layer (an open orbit out to a few times
// its perihelion distance), the marker and label on the picture, at the
// place the body's own elements give. Body k takes the colour and index
// firstIndex + k, after the catalogue's.

// More bodies than this are drawn as single pixels, without orbits or labels.
inline constexpr std::size_t kMostDrawnOneByOne = 300;

void DrawLoadedOrbits(Canvas& layer, const PlacementFrame& frame, std::span<const LoadedBody> bodies,
                      int firstIndex);

// When `drawn` is given each marker is appended to it.
void DrawLoadedMarkers(Canvas& picture, const PlacementFrame& frame, std::span<const LoadedBody> bodies,
                       int firstIndex, std::vector<DrawnMarker>* drawn = nullptr);

// The label under a loaded body's marker: "Ceres" for "(1) Ceres", the
// name itself otherwise.
std::string_view LoadedLabel(std::string_view name);
