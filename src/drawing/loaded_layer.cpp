#include "drawing/loaded_layer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "drawing/orbit_layer.h"
#include "model/true_model.h"

namespace {

constexpr int kLoadedOrbitVertices = 180;
// An open orbit is drawn out to this many perihelion distances, or 60 AU.
constexpr double kOpenOrbitReach = 6;
constexpr double kOpenOrbitReachAu = 60;

// The largest true anomaly (degrees) drawn of an orbit.
double DrawnTrueAnomalyDeg(const ConicElements& orbit) {
  const double e = orbit.eccentricity;
  if (e < 1) return 180;
  // r = q (1 + e) / (1 + e cos v) reaches `reach` at cos v = (q (1 + e) / reach - 1) / e.
  const double q = orbit.perihelionDistanceAu;
  const double reach = std::max(kOpenOrbitReach * q, std::min(kOpenOrbitReachAu, 1e3 * q));
  const double c = std::clamp((q * (1 + e) / reach - 1) / e, -1.0, 1.0);
  return std::acos(c) * 180 / std::numbers::pi;
}

}  // namespace

std::string_view LoadedLabel(std::string_view name) {
  if (!name.empty() && name.front() == '(') {
    const std::size_t close = name.find(") ");
    if (close != std::string_view::npos && close + 2 < name.size()) return name.substr(close + 2);
  }
  return name;
}

void DrawLoadedOrbits(Canvas& layer, const PlacementFrame& frame, std::span<const LoadedBody> bodies,
                      int firstIndex) {
  if (bodies.size() > kMostDrawnOneByOne) return;
  layer.SetPenStyle(PenStyle::Solid);
  for (std::size_t k = 0; k < bodies.size(); ++k) {
    const ConicElements& orbit = bodies[k].orbit;
    layer.SetPenColor(OrbitColor(static_cast<std::size_t>(firstIndex) + k));
    const double reach = DrawnTrueAnomalyDeg(orbit);
    for (int step = 0; step <= kLoadedOrbitVertices; ++step) {
      const double v = -reach + 2 * reach * step / kLoadedOrbitVertices;
      const HelioPosition p = ConicPointAtTrueAnomaly(orbit, v);
      // Far points of a wide scale would overflow the pixel type.
      const double limit = 1e6 / std::max(frame.scale, 1e-9);
      const Point at = PixelOfPoint(std::clamp(p.xAu, -limit, limit), std::clamp(p.yAu, -limit, limit),
                                 frame.scale, frame.sun);
      if (step == 0) {
        layer.MoveTo(at.x, at.y);
      } else {
        layer.LineTo(at.x, at.y);
      }
    }
  }
}

void DrawLoadedMarkers(Canvas& picture, const PlacementFrame& frame, std::span<const LoadedBody> bodies,
                       int firstIndex, std::vector<DrawnMarker>* drawn) {
  for (std::size_t k = 0; k < bodies.size(); ++k) {
    const HelioPosition p = LoadedBodyPosition(bodies[k], frame.jd);
    const double limit = 1e6 / std::max(frame.scale, 1e-9);
    const Point at = PixelOfPoint(std::clamp(p.xAu, -limit, limit), std::clamp(p.yAu, -limit, limit),
                               frame.scale, frame.sun);
    if (bodies.size() > kMostDrawnOneByOne) {
      // A crowd: one pixel each, no label.
      picture.SetBrushStyle(BrushStyle::Solid);
      picture.SetBrushColor(OrbitColor(static_cast<std::size_t>(firstIndex) + k));
      picture.FillRect({at.x, at.y, at.x + 1, at.y + 1});
      continue;
    }
    const BodyKind kind = LoadedKind(bodies[k]);
    picture.SetBrushStyle(BrushStyle::Solid);
    DrawMarker(picture, static_cast<std::size_t>(firstIndex) + k, kind, LoadedLabel(bodies[k].name), at);
    if (drawn != nullptr) {
      Place place;
      place.pixel = at;
      place.longitude = p.longitudeDeg;
      place.xAu = p.xAu;
      place.yAu = p.yAu;
      place.rAu = p.rAu;
      place.latitudeDeg = p.latitudeDeg;
      drawn->push_back({firstIndex + static_cast<int>(k), MarkerRect(kind, at), place});
    }
  }
}
