#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>

#include "astro/kepler_orbit.h"
#include "astro/perturbed_track.h"

// The small bodies' integrated paths, shared by every position model that
// asks for the same body from the same elements: the picture makes a new
// model on every switch to true positions and every file loaded, and a
// path already integrated must not be integrated again.
//
// Bounded: the `mostHeld` tracks asked for most recently are kept alive
// here; any other lives only while some model still holds it (it is found
// again through a weak reference meanwhile) and goes with the last one.
// Tracks alive at once are thus at most `mostHeld` plus those the living
// models hold, however many files are loaded in a run.
//
// Thread-safe.
class PerturbedTrackRegistry {
 public:
  // Enough for the built-in bodies and a whole orbit file listed one by
  // one, as the background integrator fills them (BackgroundIntegrator).
  static constexpr std::size_t kMostHeldTracks = 400;

  explicit PerturbedTrackRegistry(std::size_t mostHeld = kMostHeldTracks) : mostHeld_(mostHeld) {}
  PerturbedTrackRegistry(const PerturbedTrackRegistry&) = delete;
  PerturbedTrackRegistry& operator=(const PerturbedTrackRegistry&) = delete;

  // The one the models of the program share.
  static PerturbedTrackRegistry& Shared();

  // The track of the body `designation` whose osculating elements at
  // epochJd are `elements`, with its non-gravitational parameters: the one
  // already made for the same body and numbers, else a new one.
  std::shared_ptr<PerturbedTrack> TrackOf(std::string_view designation,
                                          const KeplerElements& elements, double epochJd,
                                          NonGravitational nonGravitational);
  // The same for a body given by an orbit of any eccentricity, as orbit
  // files give it.
  std::shared_ptr<PerturbedTrack> TrackOf(std::string_view designation, const ConicElements& orbit,
                                          double epochJd, NonGravitational nonGravitational);

  // Tracks that can still be found: held here or by someone else.
  std::size_t Alive();

 private:
  // What a track starts from: the bits of its elements' numbers, its epoch
  // and its non-gravitational parameters, so that any two numbers compare
  // (a NaN too); elements of the two kinds never share a track.
  using StartKey = std::array<std::uint64_t, 13>;
  using Key = std::pair<std::string, StartKey>;

  template <typename Make>
  std::shared_ptr<PerturbedTrack> Find(std::string_view designation, const StartKey& start,
                                       const Make& make);
  // Drops the tracks nobody holds any more.
  void ForgetExpired();

  const std::size_t mostHeld_;
  std::mutex mutex_;
  std::map<Key, std::weak_ptr<PerturbedTrack>> tracks_;  // guarded by mutex_
  // The most recently asked for first, at most mostHeld_; guarded by mutex_.
  std::list<std::shared_ptr<PerturbedTrack>> held_;
};
