#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>

#include "astro/perturbed_track.h"

// A thread that integrates tracks for a model that must not wait for a long
// integration: it reaches the dates asked for first, and when idle carries
// each track it has been given to both ends of its span, after which every
// date costs only a step from a checkpoint. Its owner's destructor stops it
// after the current turn of a few steps and joins it.
class BackgroundIntegrator {
 public:
  BackgroundIntegrator() = default;
  ~BackgroundIntegrator();
  BackgroundIntegrator(const BackgroundIntegrator&) = delete;
  BackgroundIntegrator& operator=(const BackgroundIntegrator&) = delete;

  // Asks for `track` to be integrated to jd (and later to its span's ends).
  // False when the thread could not start: the caller integrates itself.
  bool Ask(const std::shared_ptr<PerturbedTrack>& track, double jd);
  // Whether dates asked for are not yet reached.
  bool Pending();
  // `done` is called once every date asked for is reached: from the
  // integrating thread, or at once from the caller when none is left. A
  // later call replaces a `done` not yet called.
  void WhenDone(std::function<void()> done);

  // Tracks whose span ends are still to be filled are at most this many;
  // beyond, the oldest are given up (a date asked for still integrates).
  // Enough for the built-in bodies and a whole orbit file listed one by one.
  static constexpr std::size_t kMostFilledTracks = 400;

 private:
  using Job = std::pair<std::shared_ptr<PerturbedTrack>, double>;
  void Run();

  std::mutex mutex_;
  std::condition_variable wake_;  // on mutex_: work to do, or closing
  // All guarded by mutex_.
  std::deque<Job> requests_;        // one per track, for the latest date asked
  std::deque<Job> fills_;           // a track's two span ends, in the order given
  std::function<void()> whenDone_;  // called once requests_ has emptied
  bool closing_ = false;
  // Started by the first Ask; last, so that it is joined before the rest goes.
  std::thread thread_;
};
