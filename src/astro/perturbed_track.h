#pragma once

#include <atomic>
#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "astro/orbit_state.h"
#include "astro/perturbed_motion.h"

// One small body's path under a motion model, integrated from its start
// state with GSL's adaptive Runge-Kutta-Prince-Dormand (8, 9) method and
// remembered: every accepted step is kept as a checkpoint, so that a date
// already reached costs one step from the checkpoint before it, and only
// dates beyond the reach of the kept steps integrate further.
//
// The steps are the same whichever dates are asked first: each direction is
// one chain of steps from the start toward the span's end, so a place
// depends on the date alone, never on what the cache held.
//
// Thread-safe: one body's track may be read from several threads.
class PerturbedTrack {
 public:
  // Integrates within [firstJd, lastJd] (which must hold start.jd); outside
  // it the body keeps the two-body motion of its state at the nearer end.
  PerturbedTrack(const OrbitState& start, MotionModel model, double firstJd, double lastJd);
  ~PerturbedTrack();
  PerturbedTrack(const PerturbedTrack&) = delete;
  PerturbedTrack& operator=(const PerturbedTrack&) = delete;

  struct Place {
    OrbitState state;
    // Outside the span, or beyond a point where the integration failed:
    // two-body motion from the last good state.
    bool approximate = false;
  };
  Place StateAt(double jd);

  // The place if it needs no further integration, else nothing: for a
  // caller that must not wait. Read from the two checkpoints around jd by
  // quintic Hermite interpolation of place, velocity and acceleration (no
  // integration step at all; within 1e-8 AU of StateAt).
  std::optional<Place> StateIfReached(double jd);
  // Meanwhile: two-body motion from the farthest checkpoint toward jd,
  // marked approximate.
  Place ProvisionalStateAt(double jd);

  // Integrates at most `maxSteps` further toward jd; true once jd is
  // reached (or the integration has ended). Other threads may read the
  // track between calls.
  bool ExtendToward(double jd, int maxSteps);

  // Whether jd can be answered without integrating further.
  bool Reached(double jd) const;

  // What the cache holds and what it cost.
  std::size_t Checkpoints() const;
  std::size_t MemoryBytes() const;
  long long Evaluations() const;  // of the equations of motion

 private:
  struct Checkpoint {
    double jd;
    double y[6];
    double acceleration[3];
  };
  struct Chain {
    // points[0] is the start; a deque grows without copying or spare room.
    std::deque<Checkpoint> points;
    // The dates of every kMarkStride-th point, from points[0]: a search
    // for a date reads these few, close together, and then one stretch of
    // the points, not points scattered over the whole chain.
    std::vector<double> markJds;
    double nextStep = 0;   // the step size the integrator proposed after the last point
    double endJd = 0;      // the span's end in this direction
    bool failed = false;   // the integrator gave up before endJd
  };
  struct Gsl;

  bool ChainReaches(const Chain& chain, double jd) const;
  Chain& ChainFor(double jd) { return jd >= startJd_ ? forward_ : backward_; }
  // Integrates at most maxSteps toward jd; true when the chain reaches it.
  // Called with extendMutex_ held and mutex_ free.
  bool Extend(Chain& chain, double jd, int maxSteps);
  Place FromChain(const Chain& chain, double jd);
  Place InterpolatedFromChain(const Chain& chain, double jd);
  // The index of the last checkpoint not beyond jd, counted from the start.
  static std::size_t CheckpointBefore(const Chain& chain, bool forward, double jd);
  static void Append(Chain& chain, const Checkpoint& point);
  static constexpr std::size_t kMarkStride = 32;
  void SetAcceleration(Checkpoint& point);
  static Place TwoBodyFrom(const Checkpoint& point, double jd);

  MotionModel model_;
  double startJd_;  // where both chains begin
  // Guards the chains, and is held only to read them or to add a step: a
  // reader never waits for an integration, which runs outside it.
  mutable std::mutex mutex_;
  // One integrating thread at a time; it alone uses gsl_.
  std::mutex extendMutex_;
  Chain forward_;
  Chain backward_;
  std::unique_ptr<Gsl> gsl_;
  // The single step from a checkpoint that StateAt takes, under mutex_.
  std::unique_ptr<Gsl> readerGsl_;
  std::atomic<long long> evaluations_ = 0;
  bool startAccelerationSet_ = false;
};
