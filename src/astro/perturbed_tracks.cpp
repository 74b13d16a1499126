#include "astro/perturbed_tracks.h"

#include <algorithm>
#include <functional>

#include "astro/perturbed_span.h"

namespace {

// `stateAt` gives the body's two-body state at a date.
std::shared_ptr<PerturbedTrack> TrackFrom(double epochJd, NonGravitational nonGravitational,
                                          const std::function<OrbitState(double)>& stateAt) {
  // An epoch outside the span starts the integration at the span's edge.
  const double startJd = std::clamp(epochJd, kPerturbedFirstJd, kPerturbedLastJd);
  const MotionModel model{&PlanetTable::Shared(), nonGravitational};
  return std::make_shared<PerturbedTrack>(stateAt(startJd), model, kPerturbedFirstJd,
                                          kPerturbedLastJd);
}

}  // namespace

std::shared_ptr<PerturbedTrack> MakePerturbedTrack(const KeplerElements& elements, double epochJd,
                                                   NonGravitational nonGravitational) {
  return TrackFrom(epochJd, nonGravitational,
                   [&](double jd) { return KeplerState(elements, jd); });
}

std::shared_ptr<PerturbedTrack> MakePerturbedTrack(const ConicElements& orbit, double epochJd,
                                                   NonGravitational nonGravitational) {
  return TrackFrom(epochJd, nonGravitational, [&](double jd) { return ConicState(orbit, jd); });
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
