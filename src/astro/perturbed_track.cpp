#include "astro/perturbed_track.h"

#include <gsl/gsl_errno.h>
#include <gsl/gsl_odeiv2.h>

#include <algorithm>
#include <functional>
#include <cmath>

namespace {

// Local error per step: 1e-12 of the state (AU, AU per day) or 1e-12
// absolute, whichever is larger: an eccentric two-body orbit keeps its
// energy to 1e-10 over a century (1e-11 would lose 8e-10).
constexpr double kAbsoluteError = 1e-12;
constexpr double kRelativeError = 1e-12;
constexpr double kFirstStepDays = 0.5;
// A step shorter than this (about nine seconds) means the body is falling
// into the Sun or a planet: the integration is given up there.
constexpr double kShortestStepDays = 1e-4;
// Steps per turn of a caller that waits for a date: a millisecond or two,
// after which another integrating thread may take its turn.
constexpr int kStepsPerHold = 64;

struct SystemParams {
  const MotionModel* model;
  std::atomic<long long>* evaluations;
};

int Derivatives(double t, const double y[], double dydt[], void* params) {
  const auto* p = static_cast<const SystemParams*>(params);
  p->evaluations->fetch_add(1, std::memory_order_relaxed);
  MotionDerivatives(*p->model, t, y, dydt);
  for (int k = 0; k < 6; ++k) {
    if (!std::isfinite(dydt[k])) return GSL_EBADFUNC;
  }
  return GSL_SUCCESS;
}

}  // namespace

struct PerturbedTrack::Gsl {
  SystemParams params;
  gsl_odeiv2_system system;
  gsl_odeiv2_step* step;
  gsl_odeiv2_control* control;
  gsl_odeiv2_evolve* evolve;

  Gsl(const MotionModel* model, std::atomic<long long>* evaluations)
      : params{model, evaluations},
        system{Derivatives, nullptr, 6, &params},
        step(gsl_odeiv2_step_alloc(gsl_odeiv2_step_rk8pd, 6)),
        control(gsl_odeiv2_control_standard_new(kAbsoluteError, kRelativeError, 1, 0)),
        evolve(gsl_odeiv2_evolve_alloc(6)) {}
  ~Gsl() {
    gsl_odeiv2_evolve_free(evolve);
    gsl_odeiv2_control_free(control);
    gsl_odeiv2_step_free(step);
  }
  Gsl(const Gsl&) = delete;
  Gsl& operator=(const Gsl&) = delete;
};

PerturbedTrack::PerturbedTrack(const OrbitState& start, MotionModel model, double firstJd,
                               double lastJd)
    : model_(model),
      startJd_(start.jd),
      gsl_(std::make_unique<Gsl>(&model_, &evaluations_)),
      readerGsl_(std::make_unique<Gsl>(&model_, &evaluations_)) {
  // GSL's default handler aborts the program; failures are handled here.
  static const bool handlerOff = [] {
    gsl_set_error_handler_off();
    return true;
  }();
  (void)handlerOff;
  Checkpoint first{start.jd, {}, {}};
  for (int k = 0; k < 3; ++k) {
    first.y[k] = start.position[k];
    first.y[3 + k] = start.velocity[k];
  }
  // The start's acceleration waits for the first interpolation: making a
  // track reads no planet, so that a program that never integrates (the
  // built-in model) pays nothing for its tracks.
  Append(forward_, first);
  forward_.nextStep = kFirstStepDays;
  forward_.endJd = std::max(lastJd, start.jd);
  Append(backward_, first);
  backward_.nextStep = -kFirstStepDays;
  backward_.endJd = std::min(firstJd, start.jd);
}

PerturbedTrack::~PerturbedTrack() = default;

void PerturbedTrack::SetAcceleration(Checkpoint& point) {
  double dydt[6];
  MotionDerivatives(model_, point.jd, point.y, dydt);
  for (int k = 0; k < 3; ++k) point.acceleration[k] = dydt[3 + k];
}

bool PerturbedTrack::ChainReaches(const Chain& chain, double jd) const {
  const double last = chain.points.back().jd;
  const bool forward = &chain == &forward_;
  if (chain.failed || last == chain.endJd) return true;
  return forward ? last >= jd : last <= jd;
}

bool PerturbedTrack::Reached(double jd) const {
  std::lock_guard lock(mutex_);
  const Chain& chain = jd >= startJd_ ? forward_ : backward_;
  return ChainReaches(chain, jd);
}

bool PerturbedTrack::Extend(Chain& chain, double jd, int maxSteps) {
  for (int steps = 0;; ++steps) {
    Checkpoint next;
    double h = 0;
    double endJd = 0;
    {
      std::lock_guard lock(mutex_);
      if (ChainReaches(chain, jd)) return true;
      if (steps == maxSteps) return false;
      next = chain.points.back();
      h = chain.nextStep;
      endJd = chain.endJd;
    }
    // The step runs unlocked: only this thread adds to the chain.
    const double lastJd = next.jd;
    double t = lastJd;
    // A fresh start of the evolution from the kept state and step: the same
    // step a single long run would have taken.
    gsl_odeiv2_evolve_reset(gsl_->evolve);
    const int status = gsl_odeiv2_evolve_apply(gsl_->evolve, gsl_->control, gsl_->step,
                                               &gsl_->system, &t, endJd, &h, next.y);
    bool finite = std::isfinite(t) && std::isfinite(h);
    for (double v : next.y) finite = finite && std::isfinite(v);
    const bool failed = status != GSL_SUCCESS || !finite || t == lastJd ||
                        (std::fabs(h) < kShortestStepDays && t != endJd);
    if (!failed) {
      next.jd = t;
      SetAcceleration(next);
    }
    std::lock_guard lock(mutex_);
    if (failed) {
      chain.failed = true;
      return true;
    }
    Append(chain, next);
    chain.nextStep = h;
  }
}

PerturbedTrack::Place PerturbedTrack::TwoBodyFrom(const Checkpoint& point, double jd) {
  OrbitState state;
  state.jd = point.jd;
  for (int k = 0; k < 3; ++k) {
    state.position[k] = point.y[k];
    state.velocity[k] = point.y[3 + k];
  }
  Place place;
  place.state = KeplerState(OsculatingElements(state), jd);
  place.approximate = true;
  return place;
}

void PerturbedTrack::Append(Chain& chain, const Checkpoint& point) {
  if (chain.points.size() % kMarkStride == 0) chain.markJds.push_back(point.jd);
  chain.points.push_back(point);
}

std::size_t PerturbedTrack::CheckpointBefore(const Chain& chain, bool forward, double jd) {
  const std::deque<Checkpoint>& points = chain.points;
  const std::vector<double>& marks = chain.markJds;
  // The stretch of points between the last mark not beyond jd and the
  // next; jd is never before the chain's start (ChainFor).
  const auto mark = forward ? std::upper_bound(marks.begin(), marks.end(), jd, std::less<double>())
                            : std::upper_bound(marks.begin(), marks.end(), jd, std::greater<double>());
  const std::size_t first = static_cast<std::size_t>(std::max<std::ptrdiff_t>(mark - marks.begin() - 1, 0)) * kMarkStride;
  const auto from = points.begin() + static_cast<std::ptrdiff_t>(first);
  const auto to = points.begin() + static_cast<std::ptrdiff_t>(std::min(first + kMarkStride, points.size()));
  const auto beyond =
      forward ? std::upper_bound(from, to, jd, [](double d, const Checkpoint& c) { return d < c.jd; })
              : std::upper_bound(from, to, jd, [](double d, const Checkpoint& c) { return d > c.jd; });
  return static_cast<std::size_t>(beyond - points.begin()) - 1;
}

PerturbedTrack::Place PerturbedTrack::InterpolatedFromChain(const Chain& chain, double jd) {
  const std::deque<Checkpoint>& points = chain.points;
  const bool forward = &chain == &forward_;
  const double last = points.back().jd;
  if (forward ? jd > last : jd < last) return TwoBodyFrom(points.back(), jd);
  const std::size_t i = CheckpointBefore(chain, forward, jd);
  if (!startAccelerationSet_) {
    SetAcceleration(forward_.points.front());
    SetAcceleration(backward_.points.front());
    startAccelerationSet_ = true;
  }
  Place place;
  place.state.jd = jd;
  const Checkpoint& a = points[i];
  if (i + 1 == points.size() || jd == a.jd) {
    for (int k = 0; k < 3; ++k) {
      place.state.position[k] = a.y[k];
      place.state.velocity[k] = a.y[3 + k];
    }
    return place;
  }
  const Checkpoint& b = points[i + 1];
  const double h = b.jd - a.jd;
  const double s = (jd - a.jd) / h;
  const double s2 = s * s, s3 = s2 * s, s4 = s3 * s, s5 = s4 * s;
  // Quintic Hermite basis: places, velocities and accelerations at both ends.
  const double p0 = 1 - 10 * s3 + 15 * s4 - 6 * s5;
  const double v0 = (s - 6 * s3 + 8 * s4 - 3 * s5) * h;
  const double a0 = (s2 - 3 * s3 + 3 * s4 - s5) / 2 * h * h;
  const double a1 = (s3 - 2 * s4 + s5) / 2 * h * h;
  const double v1 = (-4 * s3 + 7 * s4 - 3 * s5) * h;
  const double p1 = 10 * s3 - 15 * s4 + 6 * s5;
  // and their rates, per day
  const double dp0 = (-30 * s2 + 60 * s3 - 30 * s4) / h;
  const double dv0 = 1 - 18 * s2 + 32 * s3 - 15 * s4;
  const double da0 = (2 * s - 9 * s2 + 12 * s3 - 5 * s4) / 2 * h;
  const double da1 = (3 * s2 - 8 * s3 + 5 * s4) / 2 * h;
  const double dv1 = -12 * s2 + 28 * s3 - 15 * s4;
  const double dp1 = -dp0;
  for (int k = 0; k < 3; ++k) {
    place.state.position[k] = p0 * a.y[k] + v0 * a.y[3 + k] + a0 * a.acceleration[k] +
                              a1 * b.acceleration[k] + v1 * b.y[3 + k] + p1 * b.y[k];
    place.state.velocity[k] = dp0 * a.y[k] + dv0 * a.y[3 + k] + da0 * a.acceleration[k] +
                              da1 * b.acceleration[k] + dv1 * b.y[3 + k] + dp1 * b.y[k];
  }
  return place;
}

PerturbedTrack::Place PerturbedTrack::FromChain(const Chain& chain, double jd) {
  const std::deque<Checkpoint>& points = chain.points;
  const bool forward = &chain == &forward_;
  const double last = points.back().jd;
  if (forward ? jd > last : jd < last) return TwoBodyFrom(points.back(), jd);
  const Checkpoint& from = points[CheckpointBefore(chain, forward, jd)];
  Place place;
  place.state.jd = jd;
  double y[6];
  std::copy(std::begin(from.y), std::end(from.y), y);
  if (jd != from.jd) {
    // One step, shorter than the accepted one that follows the checkpoint.
    double error[6];
    gsl_odeiv2_step_reset(readerGsl_->step);
    const int status =
        gsl_odeiv2_step_apply(readerGsl_->step, from.jd, jd - from.jd, y, error, nullptr,
                              nullptr, &readerGsl_->system);
    if (status != GSL_SUCCESS) return TwoBodyFrom(from, jd);
  }
  for (int k = 0; k < 3; ++k) {
    place.state.position[k] = y[k];
    place.state.velocity[k] = y[3 + k];
  }
  return place;
}

PerturbedTrack::Place PerturbedTrack::StateAt(double jd) {
  for (;;) {
    {
      std::lock_guard lock(mutex_);
      Chain& chain = ChainFor(jd);
      // Beyond the span's end, or past a failure: the two-body
      // continuation, approximate.
      if (ChainReaches(chain, jd)) return FromChain(chain, jd);
    }
    ExtendToward(jd, kStepsPerHold);
  }
}

std::optional<PerturbedTrack::Place> PerturbedTrack::StateIfReached(double jd) {
  std::lock_guard lock(mutex_);
  Chain& chain = ChainFor(jd);
  if (!ChainReaches(chain, jd)) return std::nullopt;
  return InterpolatedFromChain(chain, jd);
}

PerturbedTrack::Place PerturbedTrack::ProvisionalStateAt(double jd) {
  std::lock_guard lock(mutex_);
  return TwoBodyFrom(ChainFor(jd).points.back(), jd);
}

bool PerturbedTrack::ExtendToward(double jd, int maxSteps) {
  std::lock_guard extending(extendMutex_);
  return Extend(ChainFor(jd), jd, maxSteps);
}

std::size_t PerturbedTrack::Checkpoints() const {
  std::lock_guard lock(mutex_);
  return forward_.points.size() + backward_.points.size();
}

std::size_t PerturbedTrack::MemoryBytes() const {
  std::lock_guard lock(mutex_);
  return sizeof(*this) + (forward_.points.size() + backward_.points.size()) * sizeof(Checkpoint);
}

long long PerturbedTrack::Evaluations() const {
  return evaluations_.load(std::memory_order_relaxed);
}
