#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "catalogue/orbit_data.h"
#include "drawing/canvas.h"
#include "drawing/pixel_math.h"

// Orbit colours; object b is drawn in entry b mod 15.
inline constexpr std::array<TColor, 15> OrbitColors = {
    0xF0F0F0, 0x00FF00, 0xFF0000, 0x0000FF, 0xFFFF00, 0xFF00FF, 0x00FFFF, 0xFF7FFF,
    0x7FFFFF, 0xFFFF7F, 0xFF7F00, 0xFF007F, 0xFF7F7F, 0x00FF7F, 0x7F7FFF};

// Radii of the dotted belt circles, AU, in drawing order: the asteroid belt's
// outer and inner edge, then the Kuiper belt's inner and outer edge.
inline constexpr std::array<double, 4> kBeltRadiiAu = {3.4, 2, 30, 50};

inline constexpr TColor kBlack = 0x000000;
inline constexpr TColor kWhite = 0xFFFFFF;
inline constexpr TColor kRed = 0x0000FF;
inline constexpr TColor kYellow = 0x00FFFF;

// Number of vertices of an orbit polyline; the last repeats the first.
inline constexpr int kOrbitVertices = 361;

// Vertex k (degrees of true anomaly, 0..360) of an orbit around the Sun's
// pixel (bx, hx) at `scale` pixels per AU.
Point OrbitVertex(const tBahnDat& orbit, int k, double scale, std::int32_t bx, std::int32_t hx);

// Bounding box of the belt circle of radius `au`, symmetric about the Sun.
Rect BeltRect(double au, double scale, std::int32_t bx, std::int32_t hx);

// The Sun's disc, 9 pixels across around (bx, hx).
constexpr Rect SunRect(std::int32_t bx, std::int32_t hx) {
  return {bx - 4, hx - 4, bx + 5, hx + 5};
}

// What the orbit layer is drawn from.
struct OrbitLayerInput {
  Rect area;            // the whole layer
  std::int32_t bx = 0;  // the Sun's pixel
  std::int32_t hx = 0;
  double scale = 0;   // pixels per AU
  bool belts = true;  // draw the dotted belt circles
};

// Records the ticked indices in FarrChecked (element 0 the count) and draws
// the black field, the ticked orbits in their colours (stored in col), the
// belts and the Sun.
void DrawOrbitLayer(Canvas& layer, const OrbitLayerInput& in, const std::vector<bool>& ticked,
                    std::vector<tBahnDat>& FarrBahnDat, std::vector<std::int32_t>& FarrChecked);
