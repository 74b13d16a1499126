#pragma once

#include "catalogue/orbit_elements.h"
#include "model/position_model.h"

// The built-in theory: every body on its catalogue orbit, a focal ellipse in
// the ecliptic plane. A planet lies on it in the direction of its
// heliocentric longitude from the planetary theory; Pluto in the direction
// of uniform motion about the Sun; every other body at the reflection,
// through the orbit's centre, of the point in the direction of uniform
// motion about the empty focus. Pixels are rounded where the picture has
// always rounded them, so the pictures stay pixel for pixel the same.
class BuiltInModel final : public PositionModel {
 public:
  using PositionModel::PositionModel;
  Place PlaceOf(std::size_t index, const PlacementFrame& frame) const override;
  void OrbitPolyline(std::size_t index, double jd, double scale, Point sun,
                     std::vector<Point>& vertices) const override;
  SunOffset CentringOffset(std::size_t index, double jd, double scale,
                           Point centre) const override;
  std::string_view Description() const override { return {}; }
  bool Sketched(std::size_t index) const override;
};

// Number of vertices of a built-in orbit polyline, one per degree of true
// anomaly; the last repeats the first.
inline constexpr int kOrbitVertices = 361;

// Julian Day of a perihelion epoch given as a decimal year (2013.8904 gives
// 25 November 2013).
double ReferenceDate(double epochYear);

// Subtracts whole turns from an angle above 360 degrees, leaving (0, 360];
// an angle of 360 or less, negative ones included, is returned unchanged.
double ReduceAngle(double degrees);

// The place on `orbit` of a body of the given theory (Theory::Planet with
// `planet`), for callers that hold one orbit rather than a set.
Place PlaceOnCatalogueOrbit(Theory theory, Planet planet, const OrbitElements& orbit,
                            const PlacementFrame& frame);

// A catalogue orbit as two-body elements: in the ecliptic plane, the
// perihelion in the stored direction, at perihelion on the stored reference
// date. Values no orbit can have are replaced, so that the motion stays
// finite.
KeplerElements ElementsFromCatalogueOrbit(const OrbitElements& orbit);
