#include "drawing/orbit_layer.h"

#include <algorithm>
#include <cmath>

namespace {

// cos(k degrees) for every vertex, computed once.
const std::array<double, kOrbitVertices>& VertexCosines() {
  static const std::array<double, kOrbitVertices> table = [] {
    std::array<double, kOrbitVertices> t{};
    for (int k = 0; k < kOrbitVertices; ++k) t[k] = std::cos(k * kDegToRad);
    return t;
  }();
  return table;
}

// Vertex k with the orbit's scaled semi-latus rectum (pixels) precomputed.
Point Vertex(const tBahnDat& orbit, double scaledP, int k, std::int32_t bx, std::int32_t hx) {
  const double r = scaledP / (1 + orbit.bdex * VertexCosines()[k]);
  const double theta = (k + orbit.bdkn) * kDegToRad;
  return {bx + RoundHalfEven(r * std::cos(theta)), hx - RoundHalfEven(r * std::sin(theta))};
}

}  // namespace

Point OrbitVertex(const tBahnDat& orbit, int k, double scale, std::int32_t bx, std::int32_t hx) {
  return Vertex(orbit, scale * SemiLatusRectum(orbit.bda, orbit.bdex), k, bx, hx);
}

Rect BeltRect(double au, double scale, std::int32_t bx, std::int32_t hx) {
  const double R = au * scale;
  return {RoundHalfEven(bx - R), RoundHalfEven(hx - R), RoundHalfEven(bx + R + 1),
          RoundHalfEven(hx + R + 1)};
}

namespace {

void RecordSelection(const std::vector<bool>& ticked, std::vector<std::int32_t>& FarrChecked) {
  if (FarrChecked.empty()) FarrChecked.resize(1);
  const std::size_t capacity = FarrChecked.size() - 1;
  std::int32_t n = 0;
  for (std::size_t i = 0; i < ticked.size() && static_cast<std::size_t>(n) < capacity; ++i) {
    if (ticked[i]) FarrChecked[++n] = static_cast<std::int32_t>(i);
  }
  FarrChecked[0] = n;
}

void DrawOrbit(Canvas& layer, const tBahnDat& orbit, const OrbitLayerInput& in) {
  const double scaledP = in.scale * SemiLatusRectum(orbit.bda, orbit.bdex);
  const Point first = Vertex(orbit, scaledP, 0, in.bx, in.hx);
  layer.MoveTo(first.x, first.y);
  for (int k = 1; k < kOrbitVertices; ++k) {
    const Point v = Vertex(orbit, scaledP, k, in.bx, in.hx);
    layer.LineTo(v.x, v.y);
  }
}

}  // namespace

void DrawOrbitLayer(Canvas& layer, const OrbitLayerInput& in, const std::vector<bool>& ticked,
                    std::vector<tBahnDat>& FarrBahnDat, std::vector<std::int32_t>& FarrChecked) {
  layer.SetBrushColor(kBlack);
  layer.FillRect(in.area);

  RecordSelection(ticked, FarrChecked);
  for (std::int32_t j = 1; j <= FarrChecked[0]; ++j) {
    const std::int32_t b = FarrChecked[j];
    if (b < 0 || static_cast<std::size_t>(b) >= FarrBahnDat.size()) continue;
    const TColor c = OrbitColors[static_cast<std::size_t>(b) % OrbitColors.size()];
    layer.SetPenColor(c);
    FarrBahnDat[b].col = c;
    DrawOrbit(layer, FarrBahnDat[b], in);
  }

  if (in.belts) {
    layer.SetBrushStyle(BrushStyle::bsClear);
    layer.SetPenColor(kRed);
    layer.SetPenStyle(PenStyle::psDot);
    for (double au : kBeltRadiiAu) {
      const Rect r = BeltRect(au, in.scale, in.bx, in.hx);
      layer.Ellipse(r.left, r.top, r.right, r.bottom);
    }
    layer.SetPenStyle(PenStyle::psSolid);
  }

  layer.SetPenColor(kWhite);
  layer.SetPenStyle(PenStyle::psSolid);
  layer.SetBrushColor(kYellow);
  const Rect sun = SunRect(in.bx, in.hx);
  layer.Ellipse(sun.left, sun.top, sun.right, sun.bottom);
}
