#include "astro/perturbed_tracks.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "astro/perturbed_span.h"

namespace {

struct Entry {
  KeplerElements elements;
  double epochJd;
  NonGravitational nonGravitational;
  std::shared_ptr<PerturbedTrack> track;
};

bool SameStart(const Entry& e, const KeplerElements& k, double epochJd,
               const NonGravitational& ng) {
  const KeplerElements& m = e.elements;
  return e.epochJd == epochJd && m.semiMajorAxisAu == k.semiMajorAxisAu &&
         m.eccentricity == k.eccentricity && m.inclinationDeg == k.inclinationDeg &&
         m.nodeDeg == k.nodeDeg && m.argPerihelionDeg == k.argPerihelionDeg &&
         m.meanAnomalyDeg == k.meanAnomalyDeg && m.anchorJd == k.anchorJd &&
         m.meanMotionDegPerDay == k.meanMotionDegPerDay &&
         e.nonGravitational.a1 == ng.a1 && e.nonGravitational.a2 == ng.a2 &&
         e.nonGravitational.a3 == ng.a3;
}

}  // namespace

std::shared_ptr<PerturbedTrack> SharedPerturbedTrack(std::string_view designation,
                                                     const KeplerElements& elements,
                                                     double epochJd,
                                                     NonGravitational nonGravitational) {
  static std::mutex mutex;
  static std::map<std::string, std::vector<Entry>, std::less<>> tracks;
  std::lock_guard lock(mutex);
  std::vector<Entry>& entries = tracks[std::string(designation)];
  for (const Entry& e : entries) {
    if (SameStart(e, elements, epochJd, nonGravitational)) return e.track;
  }
  // An epoch outside the span starts the integration at the span's edge.
  const double startJd = std::clamp(epochJd, kPerturbedFirstJd, kPerturbedLastJd);
  const MotionModel model{&PlanetTable::Shared(), nonGravitational};
  auto track = std::make_shared<PerturbedTrack>(KeplerState(elements, startJd), model,
                                                kPerturbedFirstJd, kPerturbedLastJd);
  entries.push_back({elements, epochJd, nonGravitational, track});
  return track;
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
