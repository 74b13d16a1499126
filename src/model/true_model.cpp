#include "model/true_model.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "astro/mean_orbits.h"
#include "astro/perturbed_tracks.h"
#include "astro/planet_ephemeris.h"
#include "astro/pluto_ephemeris.h"
#include "catalogue/small_body_elements.h"
#include "model/conic_place.h"
#include "model/osculating_line.h"

namespace {

constexpr std::string_view kDescription =
    "true positions (ERFA for the planets, Meeus' series for Pluto; the other small bodies "
    "perturbed by the planets, integrated from JPL osculating elements over 1600-2500 with "
    "the comets' published non-gravitational forces, two-body motion outside; bodies of orbit "
    "files listed one by one perturbed likewise from their own epochs, populations two-body "
    "from their epochs; mean ecliptic and equinox of J2000)";

}  // namespace

Point PixelOfPoint(double xAu, double yAu, double scale, Point sun) {
  return {sun.x + RoundHalfEven(scale * xAu), sun.y - RoundHalfEven(scale * yAu)};
}

HelioPosition TrueModel::Position(std::size_t index, double jd) const {
  const BodySet& bodies = Bodies();
  switch (bodies.TheoryOf(index)) {
    case Theory::Planet:
      return PlanetPosition(bodies.PlanetOf(index), jd);
    case Theory::Pluto:
      return PlutoPosition(jd);
    case Theory::Conic:
    case Theory::Elements:
      break;
  }
  if (const std::shared_ptr<PerturbedTrack>& track = TrackOf(index)) {
    if (waiting_ == Waiting::Never) {
      if (const auto reached = PerturbedPositionIfReached(*track, jd)) return *reached;
      if (integrator_.Ask(track, jd)) return ProvisionalPerturbedPosition(*track, jd);
    }
    return PerturbedPosition(*track, jd);
  }
  if (bodies.TheoryOf(index) == Theory::Conic) return ConicPosition(bodies.Conic(index), jd);
  HelioPosition place = KeplerPosition(bodies.Elements(index), jd);
  place.approximate = bodies.ElementsApproximate(index) ||
                      !(std::fabs(jd - bodies.EpochJd(index)) <= kOsculationSpanDays);
  return place;
}

const std::shared_ptr<PerturbedTrack>& TrueModel::TrackOf(std::size_t index) const {
  std::lock_guard lock(cacheMutex_);
  const auto found = tracks_.find(index);
  if (found != tracks_.end()) return found->second;
  const BodySet& bodies = Bodies();
  std::shared_ptr<PerturbedTrack> track;
  if (bodies.TheoryOf(index) == Theory::Conic) {
    // A body from an orbit file, from its own epoch and outgassing.
    track = registry_->TrackOf(bodies.Designation(index), bodies.Conic(index), bodies.EpochJd(index),
                               bodies.NonGravitationalOf(index));
    return tracks_.emplace(index, std::move(track)).first->second;
  }
  // Otherwise only the built-in rows: the same designation and the same elements (a
  // body loaded from an orbit file keeps its two-body motion).
  for (const SmallBodyElements& row : SmallBodyTable()) {
    if (row.designation != bodies.Designation(index) || !row.fromJpl ||
        bodies.ElementsApproximate(index) || row.epochJd != bodies.EpochJd(index) ||
        row.semiMajorAxisAu != bodies.Elements(index).semiMajorAxisAu) {
      continue;
    }
    track = registry_->TrackOf(row.designation, bodies.Elements(index), row.epochJd,
                               {row.nonGravA1, row.nonGravA2, row.nonGravA3});
    break;
  }
  return tracks_.emplace(index, std::move(track)).first->second;
}

Place TrueModel::PlaceOf(std::size_t index, const PlacementFrame& frame) const {
  const HelioPosition p = Position(index, frame.jd);
  Place place;
  // An open orbit may carry a loaded body far out: its pixel is held.
  place.pixel = Bodies().TheoryOf(index) == Theory::Conic ? HeldPixel(p.xAu, p.yAu, frame.scale, frame.sun)
                                                          : PixelOfPoint(p.xAu, p.yAu, frame.scale, frame.sun);
  place.longitude = p.longitudeDeg;
  place.xAu = p.xAu;
  place.yAu = p.yAu;
  place.rAu = p.rAu;
  place.latitudeDeg = p.latitudeDeg;
  place.approximate = p.approximate;
  place.provisional = p.provisional;
  return place;
}

const std::vector<double>& TrueModel::OrbitXyAu(std::size_t index) const {
  std::lock_guard lock(cacheMutex_);
  const auto found = orbitsXyAu_.find(index);
  if (found != orbitsXyAu_.end()) return found->second;
  const BodySet& bodies = Bodies();
  KeplerElements orbit;
  switch (bodies.TheoryOf(index)) {
    case Theory::Planet:
      orbit = PlanetMeanOrbit(bodies.PlanetOf(index));
      break;
    case Theory::Pluto:
      // Its mean orbit: the osculating elements of one epoch would draw an
      // orbit the series' places miss (see PlutoMeanOrbit).
      orbit = PlutoMeanOrbit();
      break;
    case Theory::Elements:
    case Theory::Conic:  // drawn by ConicOrbitPolyline, never from here
      orbit = bodies.Elements(index);
      break;
  }
  std::vector<double> xy;
  xy.reserve(2 * kTrueOrbitVertices);
  for (int k = 0; k < kTrueOrbitVertices; ++k) {
    const HelioPosition p =
        OrbitPointAtEccentricAnomaly(orbit, 360.0 * k / (kTrueOrbitVertices - 1));
    xy.push_back(p.xAu);
    xy.push_back(p.yAu);
  }
  return orbitsXyAu_.emplace(index, std::move(xy)).first->second;
}

std::shared_ptr<PerturbedTrack> TrueModel::PerturbedTrackOf(std::size_t index) const {
  if (Bodies().TheoryOf(index) != Theory::Elements) return nullptr;
  return TrackOf(index);
}

TrueModel::Osculating TrueModel::OsculatingAt(std::size_t index, PerturbedTrack& track, double jd) const {
  {
    std::lock_guard lock(linesMutex_);
    LineCache& cache = lines_[index];
    for (int k = 0; k < cache.conicsKept; ++k) {
      if (cache.conics[k].jd != jd || cache.conics[k].provisional) continue;
      cache.nextConic = 1 - k;  // the other one goes first
      return cache.conics[k];
    }
  }
  // The state chosen as Position chooses it, so that the line passes
  // through the place the marker is drawn at.
  Osculating found;
  found.jd = jd;
  std::optional<PerturbedTrack::Place> place;
  // Once reached, the state of one step from the checkpoint (not the
  // interpolated one): the window then draws the commands' very line.
  if (waiting_ == Waiting::Never && !track.Reached(jd)) {
    if (integrator_.Ask(TrackOf(index), jd)) {
      place = track.ProvisionalStateAt(jd);
      found.provisional = true;
    }
  }
  if (!place) place = track.StateAt(jd);
  found.conic = OsculatingConicOf(place->state);
  std::lock_guard lock(linesMutex_);
  LineCache& cache = lines_[index];
  cache.conics[cache.nextConic] = found;
  cache.nextConic = 1 - cache.nextConic;
  cache.conicsKept = std::min(cache.conicsKept + 1, 2);
  return found;
}

double TrueModel::OrbitShiftAu(std::size_t index, double fromJd, double toJd) const {
  const std::shared_ptr<PerturbedTrack> track = PerturbedTrackOf(index);
  if (!track) return 0;
  if (fromJd == toJd) {
    // A line drawn from a provisional state is not kept: it moves to the
    // exact one once the path reaches the date.
    std::lock_guard lock(linesMutex_);
    const LineCache& cache = lines_[index];
    return cache.lineJd == fromJd && !cache.lineMade ? std::numeric_limits<double>::infinity() : 0;
  }
  const Osculating from = OsculatingAt(index, *track, fromJd);
  const Osculating to = OsculatingAt(index, *track, toJd);
  return OsculatingShiftAu(from.conic, to.conic);
}

bool TrueModel::OrbitMoves(std::size_t index) const { return PerturbedTrackOf(index) != nullptr; }

void TrueModel::OrbitPolyline(std::size_t index, double jd, double scale, Point sun,
                              std::vector<Point>& vertices) const {
  if (const std::shared_ptr<PerturbedTrack> track = PerturbedTrackOf(index)) {
    const double tolerance = kOsculatingLineTolerancePx / std::max(scale, 1e-9);
    std::unique_lock lock(linesMutex_);
    LineCache* cache = &lines_[index];
    if (!cache->lineMade || cache->lineJd != jd || cache->lineToleranceAu != tolerance) {
      lock.unlock();
      const Osculating osculating = OsculatingAt(index, *track, jd);
      std::vector<double> xy;
      OsculatingLineXyAu(osculating.conic, tolerance, xy);
      lock.lock();
      cache = &lines_[index];
      // A line of a provisional state is drawn but not kept: the exact
      // state replaces it once reached.
      cache->lineMade = !osculating.provisional;
      cache->lineJd = jd;
      cache->lineToleranceAu = tolerance;
      cache->lineXyAu = std::move(xy);
    }
    const std::vector<double>& xy = cache->lineXyAu;
    vertices.resize(xy.size() / 2);
    for (std::size_t k = 0; k < vertices.size(); ++k) {
      vertices[k] = PixelOfPoint(xy[2 * k], xy[2 * k + 1], scale, sun);
    }
    return;
  }
  if (Bodies().TheoryOf(index) == Theory::Conic) {
    ConicOrbitPolyline(Bodies().Conic(index), scale, sun, vertices);
    return;
  }
  const std::vector<double>& xy = OrbitXyAu(index);
  vertices.resize(xy.size() / 2);
  for (std::size_t k = 0; k < vertices.size(); ++k) {
    vertices[k] = PixelOfPoint(xy[2 * k], xy[2 * k + 1], scale, sun);
  }
}

SunOffset TrueModel::CentringOffset(std::size_t index, double jd, double scale,
                                    Point centre) const {
  // True places move with the Sun pixel for pixel: one move centres them.
  const Point at = PlaceOf(index, {jd, scale, centre}).pixel;
  return ClampedOffset(
      {static_cast<double>(centre.x) - at.x, static_cast<double>(centre.y) - at.y});
}

std::string_view TrueModel::Description() const { return kDescription; }

void TrueModel::WhenExactPlaces(std::function<void()> done) const { integrator_.WhenDone(std::move(done)); }
