#include "model/perturbed_track_registry.h"

#include <algorithm>
#include <bit>

#include "astro/perturbed_tracks.h"

namespace {

std::uint64_t Bits(double value) { return std::bit_cast<std::uint64_t>(value); }

}  // namespace

PerturbedTrackRegistry& PerturbedTrackRegistry::Shared() {
  static PerturbedTrackRegistry registry;
  return registry;
}

std::shared_ptr<PerturbedTrack> PerturbedTrackRegistry::TrackOf(std::string_view designation,
                                                                const KeplerElements& elements,
                                                                double epochJd,
                                                                NonGravitational nonGravitational) {
  const KeplerElements& m = elements;
  const StartKey start{0,
                       Bits(m.semiMajorAxisAu),
                       Bits(m.eccentricity),
                       Bits(m.inclinationDeg),
                       Bits(m.nodeDeg),
                       Bits(m.argPerihelionDeg),
                       Bits(m.meanAnomalyDeg),
                       Bits(m.anchorJd),
                       Bits(m.meanMotionDegPerDay),
                       Bits(epochJd),
                       Bits(nonGravitational.a1),
                       Bits(nonGravitational.a2),
                       Bits(nonGravitational.a3)};
  return Find(designation, start,
              [&] { return MakePerturbedTrack(elements, epochJd, nonGravitational); });
}

std::shared_ptr<PerturbedTrack> PerturbedTrackRegistry::TrackOf(std::string_view designation,
                                                                const ConicElements& orbit,
                                                                double epochJd,
                                                                NonGravitational nonGravitational) {
  const StartKey start{1,
                       Bits(orbit.perihelionDistanceAu),
                       Bits(orbit.eccentricity),
                       Bits(orbit.inclinationDeg),
                       Bits(orbit.nodeDeg),
                       Bits(orbit.argPerihelionDeg),
                       Bits(orbit.meanAnomalyDeg),
                       Bits(orbit.referenceJd),
                       0,
                       Bits(epochJd),
                       Bits(nonGravitational.a1),
                       Bits(nonGravitational.a2),
                       Bits(nonGravitational.a3)};
  return Find(designation, start,
              [&] { return MakePerturbedTrack(orbit, epochJd, nonGravitational); });
}

template <typename Make>
std::shared_ptr<PerturbedTrack> PerturbedTrackRegistry::Find(std::string_view designation,
                                                             const StartKey& start,
                                                             const Make& make) {
  std::lock_guard lock(mutex_);
  std::weak_ptr<PerturbedTrack>& entry = tracks_[Key(std::string(designation), start)];
  std::shared_ptr<PerturbedTrack> track = entry.lock();
  if (track) {
    held_.remove(track);
  } else {
    track = make();
    entry = track;
  }
  held_.push_front(track);
  if (held_.size() > mostHeld_) {
    held_.resize(mostHeld_);
    ForgetExpired();
  }
  return track;
}

void PerturbedTrackRegistry::ForgetExpired() {
  std::erase_if(tracks_, [](const auto& entry) { return entry.second.expired(); });
}

std::size_t PerturbedTrackRegistry::Alive() {
  std::lock_guard lock(mutex_);
  ForgetExpired();
  return tracks_.size();
}
