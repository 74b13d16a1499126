#include "astro/perturbed_tracks.h"

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "astro/perturbed_span.h"

namespace {

// What a track starts from: the numbers of its elements, its epoch and its
// non-gravitational parameters, compared exactly; elements of the two
// kinds never share a track.
using StartKey = std::array<double, 13>;

struct Entry {
  StartKey start;
  std::shared_ptr<PerturbedTrack> track;
};

// The body's track from `start`, made the first time; `stateAt` gives its
// two-body state at a date.
std::shared_ptr<PerturbedTrack> SharedTrack(std::string_view designation, const StartKey& start,
                                            double epochJd, NonGravitational nonGravitational,
                                            const std::function<OrbitState(double)>& stateAt) {
  static std::mutex mutex;
  static std::map<std::string, std::vector<Entry>, std::less<>> tracks;
  std::lock_guard lock(mutex);
  std::vector<Entry>& entries = tracks[std::string(designation)];
  for (const Entry& e : entries) {
    if (e.start == start) return e.track;
  }
  // An epoch outside the span starts the integration at the span's edge.
  const double startJd = std::clamp(epochJd, kPerturbedFirstJd, kPerturbedLastJd);
  const MotionModel model{&PlanetTable::Shared(), nonGravitational};
  auto track =
      std::make_shared<PerturbedTrack>(stateAt(startJd), model, kPerturbedFirstJd, kPerturbedLastJd);
  entries.push_back({start, track});
  return track;
}

}  // namespace

std::shared_ptr<PerturbedTrack> SharedPerturbedTrack(std::string_view designation,
                                                     const KeplerElements& elements,
                                                     double epochJd,
                                                     NonGravitational nonGravitational) {
  const KeplerElements& m = elements;
  const StartKey start{0,
                       m.semiMajorAxisAu,
                       m.eccentricity,
                       m.inclinationDeg,
                       m.nodeDeg,
                       m.argPerihelionDeg,
                       m.meanAnomalyDeg,
                       m.anchorJd,
                       m.meanMotionDegPerDay,
                       epochJd,
                       nonGravitational.a1,
                       nonGravitational.a2,
                       nonGravitational.a3};
  return SharedTrack(designation, start, epochJd, nonGravitational,
                     [&](double jd) { return KeplerState(elements, jd); });
}

std::shared_ptr<PerturbedTrack> SharedPerturbedTrack(std::string_view designation,
                                                     const ConicElements& orbit, double epochJd,
                                                     NonGravitational nonGravitational) {
  const StartKey start{1,
                       orbit.perihelionDistanceAu,
                       orbit.eccentricity,
                       orbit.inclinationDeg,
                       orbit.nodeDeg,
                       orbit.argPerihelionDeg,
                       orbit.meanAnomalyDeg,
                       orbit.referenceJd,
                       0,
                       epochJd,
                       nonGravitational.a1,
                       nonGravitational.a2,
                       nonGravitational.a3};
  return SharedTrack(designation, start, epochJd, nonGravitational,
                     [&](double jd) { return ConicState(orbit, jd); });
}

HelioPosition PerturbedPosition(PerturbedTrack& track, double jd) {
  const PerturbedTrack::Place place = track.StateAt(jd);
  const auto& r = place.state.position;
  return HelioPositionAt(r[0], r[1], r[2], place.approximate);
}

std::optional<HelioPosition> PerturbedPositionIfReached(PerturbedTrack& track, double jd) {
  const auto reached = track.StateIfReached(jd);
  if (!reached) return std::nullopt;
  const auto& r = reached->state.position;
  return HelioPositionAt(r[0], r[1], r[2], reached->approximate);
}

HelioPosition ProvisionalPerturbedPosition(PerturbedTrack& track, double jd) {
  const auto& r = track.ProvisionalStateAt(jd).state.position;
  HelioPosition place = HelioPositionAt(r[0], r[1], r[2], true);
  place.provisional = true;
  return place;
}
