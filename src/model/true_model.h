#pragma once

#include <array>
#include <functional>
#include <memory>
#include <mutex>
#include <unordered_map>

#include "astro/helio_position.h"
#include "astro/orbit_state.h"
#include "astro/perturbed_track.h"
#include "model/background_integrator.h"
#include "model/perturbed_track_registry.h"
#include "model/position_model.h"

// The true positions: the planets by ERFA, Pluto by Meeus' series, the
// built-in small bodies with published elements and the bodies of orbit
// files on their paths integrated under the planets' pull from 1600 to 2500
// (astro/perturbed_tracks.h; shared among models by PerturbedTrackRegistry),
// every other body by two-body motion on its osculating elements. The
// marker lies on the place projected onto the ecliptic (x = r cos b cos l,
// y = r cos b sin l); the drawn orbits are the planets' and Pluto's fixed
// J2000 mean orbits, a perturbed body's osculating orbit on the drawn date
// (through its marker), and the other bodies' elements, projected.
//
// With Waiting::Never a small body whose path is not yet integrated to the
// date is placed provisionally (two-body motion from the farthest point
// reached, marked provisional and approximate) while the model's own
// background thread integrates it; once reached, its place is read between
// the kept checkpoints without any integration step.
class TrueModel final : public PositionModel {
 public:
  // The paths come from `tracks`, which must outlive the model.
  explicit TrueModel(std::shared_ptr<const BodySet> bodies,
                     Waiting waiting = Waiting::ForTruePositions,
                     PerturbedTrackRegistry& tracks = PerturbedTrackRegistry::Shared())
      : PositionModel(std::move(bodies)), waiting_(waiting), registry_(&tracks) {}
  Place PlaceOf(std::size_t index, const PlacementFrame& frame) const override;
  void OrbitPolyline(std::size_t index, double jd, double scale, Point sun,
                     std::vector<Point>& vertices) const override;
  double OrbitShiftAu(std::size_t index, double fromJd, double toJd) const override;
  bool OrbitMoves(std::size_t index) const override;
  SunOffset CentringOffset(std::size_t index, double jd, double scale,
                           Point centre) const override;
  std::string_view Description() const override;
  void WhenExactPlaces(std::function<void()> done) const override;

  // Body `index`'s heliocentric place at Julian Day jd (TT).
  HelioPosition Position(std::size_t index, double jd) const;

 private:
  Waiting waiting_;
  PerturbedTrackRegistry* registry_;
  // The caches below are filled lazily from whichever thread asks first;
  // the mutex guards the maps. Entries are never changed or removed once
  // made, and an unordered_map's elements stay where they are as it grows,
  // so a reference handed out stays valid without the lock.
  mutable std::mutex cacheMutex_;
  // The drawn orbit of a body in AU (x, y pairs), made the first time it is
  // drawn: only the ticked bodies' orbits are ever made.
  const std::vector<double>& OrbitXyAu(std::size_t index) const;
  mutable std::unordered_map<std::size_t, std::vector<double>> orbitsXyAu_;
  // The path under the planets' pull of a built-in small body with
  // published elements or of a body from an orbit file (null for any other
  // body: two-body motion), found in the registry the first time the body
  // is placed and held while the model lives.
  const std::shared_ptr<PerturbedTrack>& TrackOf(std::size_t index) const;
  mutable std::unordered_map<std::size_t, std::shared_ptr<PerturbedTrack>> tracks_;
  // The track of a body moved under the planets' pull, null for one on
  // fixed elements: such a body's orbit line is osculating.
  std::shared_ptr<PerturbedTrack> PerturbedTrackOf(std::size_t index) const;
  // The osculating conic a perturbed body's line is drawn from, of the same
  // state its place is read from (a provisional one too, not kept).
  struct Osculating {
    double jd = 0;
    OsculatingConic conic;
    bool provisional = false;
  };
  Osculating OsculatingAt(std::size_t index, PerturbedTrack& track, double jd) const;
  // Per perturbed body its last two conics and its last line (AU, for one
  // date and tolerance): an animation asks for the same date and scale
  // again for each redraw, and for the shift between the drawn date and
  // the next.
  struct LineCache {
    std::array<Osculating, 2> conics;
    int nextConic = 0;
    int conicsKept = 0;
    double lineJd = 0;
    double lineToleranceAu = 0;
    bool lineMade = false;
    std::vector<double> lineXyAu;
  };
  mutable std::mutex linesMutex_;
  mutable std::unordered_map<std::size_t, LineCache> lines_;
  // Last: its thread, which uses the tracks, is joined before they go.
  mutable BackgroundIntegrator integrator_;
};

// A perturbed body's osculating line keeps every chord within this many
// pixels of the curve.
inline constexpr double kOsculatingLineTolerancePx = 0.25;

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
