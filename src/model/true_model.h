#pragma once

#include <memory>
#include <unordered_map>

#include "astro/helio_position.h"
#include "astro/perturbed_track.h"
#include "model/position_model.h"

// The true positions: the planets by ERFA, Pluto by Meeus' series, the
// built-in small bodies with published elements on their paths integrated
// under the planets' pull from 1600 to 2500 (astro/perturbed_tracks.h),
// every other body by two-body motion on its osculating elements. The marker lies
// on the place projected onto the ecliptic (x = r cos b cos l,
// y = r cos b sin l); the drawn orbits are the planets' and Pluto's fixed
// J2000 mean orbits and the other bodies' elements, projected.
class TrueModel final : public PositionModel {
 public:
  using PositionModel::PositionModel;
  Place PlaceOf(std::size_t index, const PlacementFrame& frame) const override;
  void OrbitPolyline(std::size_t index, double scale, Point sun,
                     std::vector<Point>& vertices) const override;
  SunOffset CentringOffset(std::size_t index, double jd, double scale,
                           Point centre) const override;
  std::string_view Description() const override;

  // Body `index`'s heliocentric place at Julian Day jd (TT).
  HelioPosition Position(std::size_t index, double jd) const;

 private:
  // The drawn orbit of a body in AU (x, y pairs), made the first time it is
  // drawn: only the ticked bodies' orbits are ever made.
  const std::vector<double>& OrbitXyAu(std::size_t index) const;
  mutable std::unordered_map<std::size_t, std::vector<double>> orbitsXyAu_;
  // The path under the planets' pull of a built-in small body with
  // published elements (null for any other body: two-body motion), found
  // the first time the body is placed; shared by every model of the run.
  PerturbedTrack* TrackOf(std::size_t index) const;
  mutable std::unordered_map<std::size_t, std::shared_ptr<PerturbedTrack>> tracks_;
};

// Vertices of a drawn true orbit: equal steps of half a degree in eccentric
// anomaly, the last repeating the first. Half a degree keeps Sedna's chords
// within a third of a pixel of its curve at 60 pixels per AU.
inline constexpr int kTrueOrbitVertices = 721;

// Two-body motion on osculating elements is taken as good within this many
// days of the elements' epoch (50 Julian years); further away the planets'
// pull has moved the real orbit, and the place is marked approximate.
inline constexpr double kOsculationSpanDays = 50 * 365.25;

// The pixel of the ecliptic point (xAu, yAu) at `scale` pixels per AU.
Point PixelOfPoint(double xAu, double yAu, double scale, Point sun);
