#include "model/event_search.h"

#include <gsl/gsl_errno.h>
#include <gsl/gsl_min.h>
#include <gsl/gsl_roots.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <limits>
#include <memory>
#include <mutex>
#include <optional>
#include <span>

#include "astro/constants.h"
#include "model/sky_view.h"

namespace {

using TimeFunction = std::function<double(double)>;

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kMu = kGaussianGravitation * kGaussianGravitation;  // AU^3/day^2
// Refined to this (days, about a second): well inside the minute the
// tables print, with room for the flatness of a minimum.
constexpr double kRefineDays = 1e-5;
// Samples per shortest period involved: a body has one perihelion and one
// aphelion per period, a pair of bodies one approach per synodic period,
// so an event is never closer than a dozen samples to the next of its kind.
constexpr double kSamplesPerPeriod = 24;
// Where an angle seen from the Earth moves faster than this between two
// samples (a body passing close by), the stretch is sampled finer.
constexpr double kMaxAngleStepDeg = 30;
constexpr int kMaxSubdivisions = 24;
// Two events of one kind and body closer than this are one.
constexpr double kSameEventDays = 1e-3;
// Days either side for a velocity read from places.
constexpr double kVelocityDays = 0.01;

double Wrap180(double degrees) {
  double d = std::remainder(degrees, 360.0);
  if (d <= -180) d += 360;
  return d;
}

SkyVector Scaled(const SkyVector& v, double k) { return {v.x * k, v.y * k, v.z * k}; }
SkyVector Plus(const SkyVector& a, const SkyVector& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }

SkyVector VelocityOf(const PositionModel& model, std::size_t index, double jd) {
  return Scaled(Minus(HelioVector(model, index, jd + kVelocityDays),
                      HelioVector(model, index, jd - kVelocityDays)),
                0.5 / kVelocityDays);
}

// The osculating orbit's period and apsides, read from the model's places.
struct Motion {
  double periodDays = kInfinity;  // infinite for an open orbit
  double perihelionAu = 0;
  double aphelionAu = kInfinity;
};

Motion MotionOf(const PositionModel& model, std::size_t index, double jd) {
  const SkyVector r = HelioVector(model, index, jd);
  const SkyVector v = VelocityOf(model, index, jd);
  const double distance = Length(r);
  const SkyVector h = {r.y * v.z - r.z * v.y, r.z * v.x - r.x * v.z, r.x * v.y - r.y * v.x};
  const double p = Dot(h, h) / kMu;
  const double inverseA = 2 / distance - Dot(v, v) / kMu;
  Motion motion;
  const double e = std::sqrt(std::max(0.0, 1 - p * inverseA));
  motion.perihelionAu = p / (1 + e);
  if (inverseA > 0 && std::isfinite(inverseA)) {
    const double a = 1 / inverseA;
    motion.periodDays = kTwoPi * std::sqrt(a * a * a / kMu);
    motion.aphelionAu = a * (1 + e);
  }
  return motion;
}

double SynodicDays(double p1, double p2) {
  const double rate = std::fabs(1 / p1 - 1 / p2);
  return rate > 0 ? 1 / rate : kInfinity;
}

// The grid's step for the shortest of these periods (days); an open orbit
// has an infinite one.
double StepFor(std::initializer_list<double> periods) {
  double shortest = kInfinity;
  for (const double p : periods) shortest = std::min(shortest, p);
  if (!std::isfinite(shortest) || shortest <= 0) shortest = 3 * 365.25;
  return std::max(shortest / kSamplesPerPeriod, 1e-3);
}

struct GslCall {
  const TimeFunction* f;
  double origin;
  double sign;
};

double CallGsl(double x, void* params) {
  const auto* call = static_cast<const GslCall*>(params);
  return call->sign * (*call->f)(call->origin + x);
}

void QuietGsl() {
  static std::once_flag once;
  // GSL's default handler aborts; every status is checked here instead.
  std::call_once(once, [] { gsl_set_error_handler_off(); });
}

// The time of the minimum of f bracketed by a < m < b with f(m) below both
// ends.
double RefineMinimum(const TimeFunction& f, double a, double m, double b, double fa, double fm,
                     double fb) {
  GslCall call{&f, a, 1.0};
  gsl_function function{&CallGsl, &call};
  std::unique_ptr<gsl_min_fminimizer, decltype(&gsl_min_fminimizer_free)> minimizer(
      gsl_min_fminimizer_alloc(gsl_min_fminimizer_brent), &gsl_min_fminimizer_free);
  if (!minimizer ||
      gsl_min_fminimizer_set_with_values(minimizer.get(), &function, m - a, fm, 0, fa, b - a, fb) !=
          GSL_SUCCESS) {
    return m;
  }
  for (int i = 0; i < 200; ++i) {
    if (gsl_min_fminimizer_iterate(minimizer.get()) != GSL_SUCCESS) break;
    if (gsl_min_test_interval(gsl_min_fminimizer_x_lower(minimizer.get()),
                              gsl_min_fminimizer_x_upper(minimizer.get()), kRefineDays,
                              0) == GSL_SUCCESS) {
      break;
    }
  }
  return a + gsl_min_fminimizer_x_minimum(minimizer.get());
}

// The zero of f between a and b, where f changes sign.
double RefineRoot(const TimeFunction& f, double a, double b) {
  GslCall call{&f, a, 1.0};
  gsl_function function{&CallGsl, &call};
  std::unique_ptr<gsl_root_fsolver, decltype(&gsl_root_fsolver_free)> solver(
      gsl_root_fsolver_alloc(gsl_root_fsolver_brent), &gsl_root_fsolver_free);
  if (!solver || gsl_root_fsolver_set(solver.get(), &function, 0, b - a) != GSL_SUCCESS) {
    return 0.5 * (a + b);
  }
  for (int i = 0; i < 200; ++i) {
    if (gsl_root_fsolver_iterate(solver.get()) != GSL_SUCCESS) break;
    if (gsl_root_test_interval(gsl_root_fsolver_x_lower(solver.get()),
                               gsl_root_fsolver_x_upper(solver.get()), kRefineDays,
                               0) == GSL_SUCCESS) {
      break;
    }
  }
  return a + gsl_root_fsolver_root(solver.get());
}

// The grid over [first, last], one step beyond each end so that an event
// at either end is bracketed.
struct Grid {
  double start = 0;
  double step = 0;
  long long intervals = 0;
  double At(long long k) const { return start + static_cast<double>(k) * step; }
};

Grid GridOver(double first, double last, double step) {
  const double span = last - first;
  const long long n = std::max(1LL, static_cast<long long>(std::ceil(span / step)));
  Grid grid;
  grid.step = span > 0 ? span / static_cast<double>(n) : step;
  grid.start = first - grid.step;
  grid.intervals = (span > 0 ? n : 0) + 2;
  return grid;
}

// The local minima of f within [first, last].
std::vector<double> Minima(const TimeFunction& f, double first, double last, double step) {
  std::vector<double> found;
  const Grid grid = GridOver(first, last, step);
  double t0 = grid.At(0), t1 = grid.At(1);
  double f0 = f(t0), f1 = f(t1);
  for (long long k = 2; k <= grid.intervals; ++k) {
    const double t2 = grid.At(k);
    const double f2 = f(t2);
    if (f0 > f1 && f1 <= f2) {
      double t = t1;
      if (f1 < f2) {
        t = RefineMinimum(f, t0, t1, t2, f0, f1, f2);
      } else {
        // A flat pair: the minimum lies between them if anywhere.
        const double tm = 0.5 * (t1 + t2);
        const double fm = f(tm);
        if (fm < f1) t = RefineMinimum(f, t1, tm, t2, f1, fm, f2);
      }
      if (t >= first && t <= last) found.push_back(t);
    }
    t0 = t1;
    f0 = f1;
    t1 = t2;
    f1 = f2;
  }
  return found;
}

// The times within [first, last] where the angle g (degrees, wrapped to
// (-180, 180]) passes through 0, each once: a sign change between two
// samples near 0, never the jump from +180 to -180.
void AngleZerosBetween(const TimeFunction& g, double ta, double ga, double tb, double gb,
                       int depth, double first, double last, std::vector<double>& found) {
  if (std::fabs(Wrap180(gb - ga)) > kMaxAngleStepDeg && depth < kMaxSubdivisions) {
    const double tm = 0.5 * (ta + tb);
    const double gm = g(tm);
    AngleZerosBetween(g, ta, ga, tm, gm, depth + 1, first, last, found);
    AngleZerosBetween(g, tm, gm, tb, gb, depth + 1, first, last, found);
    return;
  }
  if ((ga < 0) == (gb < 0) || std::fabs(ga) >= 90 || std::fabs(gb) >= 90) return;
  const double t = gb == 0 ? tb : RefineRoot(g, ta, tb);
  if (t >= first && t <= last) found.push_back(t);
}

std::vector<double> AngleZeros(const TimeFunction& g, double first, double last, double step) {
  std::vector<double> found;
  const Grid grid = GridOver(first, last, step);
  double ta = grid.At(0);
  double ga = g(ta);
  for (long long k = 1; k <= grid.intervals; ++k) {
    const double tb = grid.At(k);
    const double gb = g(tb);
    AngleZerosBetween(g, ta, ga, tb, gb, 0, first, last, found);
    ta = tb;
    ga = gb;
  }
  return found;
}

// Directions from the Earth's centre as its observers see them at jd:
// after the light's travel time and the aberration of the Earth's motion.
struct Sighting {
  SkyVector body;  // unit vectors
  SkyVector sun;
  bool approximate = false;
};

SkyVector Aberrated(const SkyVector& direction, const SkyVector& earthVelocity) {
  const SkyVector u = Scaled(direction, 1 / Length(direction));
  const SkyVector beta = Scaled(earthVelocity, 1 / kLightAuPerDay);
  const SkyVector seen = Minus(Plus(u, beta), Scaled(u, Dot(u, beta)));
  return Scaled(seen, 1 / Length(seen));
}

Sighting SightingAt(const PositionModel& model, std::size_t body, std::size_t earth, double jd) {
  Sighting s;
  const SkyVector e = HelioVector(model, earth, jd, &s.approximate);
  const SkyVector velocity = VelocityOf(model, earth, jd);
  s.body = Aberrated(AstrometricVector(model, body, e, jd, &s.approximate), velocity);
  s.sun = Aberrated(Scaled(e, -1), velocity);
  return s;
}

// The body's ecliptic longitude less the Sun's, degrees (-180, 180].
double LongitudeFromSun(const Sighting& s) {
  return Wrap180((std::atan2(s.body.y, s.body.x) - std::atan2(s.sun.y, s.sun.x)) * kRadToDeg);
}

class Searcher {
 public:
  Searcher(const PositionModel& model, const EventSearch& search)
      : model_(model), search_(search), earth_(model.Bodies().IndexOfPlanet(Planet::Earth)) {
    QuietGsl();
    if (earth_) earthMotion_ = MotionOf(model, static_cast<std::size_t>(*earth_), search.firstJd);
  }

  void Body(std::size_t body, std::vector<BodyEvent>& events) {
    const Motion motion = MotionOf(model_, body, search_.firstJd);
    if (Wants(EventFamily::Perihelion) || Wants(EventFamily::Aphelion)) Apsides(body, motion, events);
    const bool hasEarth = earth_ && static_cast<std::size_t>(*earth_) != body;
    if (hasEarth) SeenFromEarth(body, motion, events);
    const std::optional<std::size_t> other =
        search_.with ? search_.with
                     : (earth_ ? std::optional<std::size_t>(static_cast<std::size_t>(*earth_))
                               : std::nullopt);
    if (Wants(EventFamily::Approach) && other && *other != body &&
        model_.Bodies().Contains(static_cast<int>(*other))) {
      Approaches(body, *other, motion, events);
    }
  }

 private:
  bool Wants(EventFamily family) const { return (search_.families & FamilyBit(family)) != 0; }

  double Distance(std::size_t a, std::size_t b, double jd, bool* approximate = nullptr) const {
    return Length(Minus(HelioVector(model_, a, jd, approximate), HelioVector(model_, b, jd, approximate)));
  }

  void Add(std::vector<BodyEvent>& events, double jd, EventKind kind, std::size_t body,
           std::size_t other) const {
    BodyEvent event;
    event.jd = jd;
    event.kind = kind;
    event.body = body;
    event.other = other;
    bool approximate = false;
    const SkyVector place = HelioVector(model_, body, jd, &approximate);
    event.distanceAu = other == kTheSun ? Length(place)
                                        : Length(Minus(place, HelioVector(model_, other, jd, &approximate)));
    event.approximate = approximate;
    events.push_back(event);
  }

  void Apsides(std::size_t body, const Motion& motion, std::vector<BodyEvent>& events) const {
    const TimeFunction r = [&](double t) { return Length(HelioVector(model_, body, t)); };
    const TimeFunction minusR = [&](double t) { return -r(t); };
    const double step = StepFor({motion.periodDays});
    if (Wants(EventFamily::Perihelion)) {
      for (const double t : Minima(r, search_.firstJd, search_.lastJd, step)) {
        Add(events, t, EventKind::Perihelion, body, kTheSun);
      }
    }
    if (Wants(EventFamily::Aphelion) && std::isfinite(motion.periodDays)) {
      for (const double t : Minima(minusR, search_.firstJd, search_.lastJd, step)) {
        Add(events, t, EventKind::Aphelion, body, kTheSun);
      }
    }
  }

  void SeenFromEarth(std::size_t body, const Motion& motion, std::vector<BodyEvent>& events) const {
    const auto earth = static_cast<std::size_t>(*earth_);
    // A body whose whole orbit lies inside the Earth's: never in opposition,
    // two kinds of conjunction, and greatest elongations.
    const bool inner = motion.aphelionAu < earthMotion_.perihelionAu;
    const double step = StepFor({motion.periodDays, earthMotion_.periodDays,
                                 SynodicDays(motion.periodDays, earthMotion_.periodDays)});
    const TimeFunction fromSun = [&](double t) {
      return LongitudeFromSun(SightingAt(model_, body, earth, t));
    };
    if (Wants(EventFamily::Opposition) && !inner) {
      const TimeFunction opposite = [&](double t) { return Wrap180(fromSun(t) - 180); };
      for (const double t : AngleZeros(opposite, search_.firstJd, search_.lastJd, step)) {
        Add(events, t, EventKind::Opposition, body, earth);
      }
    }
    if (Wants(EventFamily::Conjunction)) {
      for (const double t : AngleZeros(fromSun, search_.firstJd, search_.lastJd, step)) {
        EventKind kind = EventKind::Conjunction;
        if (inner) {
          const double sunDistance = Length(HelioVector(model_, earth, t));
          kind = Distance(body, earth, t) < sunDistance ? EventKind::InferiorConjunction
                                                        : EventKind::SuperiorConjunction;
        }
        Add(events, t, kind, body, earth);
      }
    }
    if (Wants(EventFamily::Elongation) && inner) {
      const TimeFunction minusElongation = [&](double t) {
        const Sighting s = SightingAt(model_, body, earth, t);
        return -AngleBetweenDeg(s.body, s.sun);
      };
      for (const double t : Minima(minusElongation, search_.firstJd, search_.lastJd, step)) {
        const bool east = fromSun(t) > 0;
        Add(events, t, east ? EventKind::ElongationEast : EventKind::ElongationWest, body, earth);
      }
    }
  }

  void Approaches(std::size_t body, std::size_t other, const Motion& motion,
                  std::vector<BodyEvent>& events) const {
    const Motion otherMotion = MotionOf(model_, other, search_.firstJd);
    const double step = StepFor({motion.periodDays, otherMotion.periodDays,
                                 SynodicDays(motion.periodDays, otherMotion.periodDays)});
    const TimeFunction distance = [&](double t) { return Distance(body, other, t); };
    for (const double t : Minima(distance, search_.firstJd, search_.lastJd, step)) {
      Add(events, t, EventKind::Approach, body, other);
    }
  }

  const PositionModel& model_;
  const EventSearch& search_;
  std::optional<int> earth_;
  Motion earthMotion_;
};

// Time order; one event where a grid edge or a flat stretch gave two.
void SortAndMerge(std::vector<BodyEvent>& events, std::span<const std::size_t> order) {
  const auto rank = [&](std::size_t body) {
    return std::find(order.begin(), order.end(), body) - order.begin();
  };
  std::stable_sort(events.begin(), events.end(), [&](const BodyEvent& a, const BodyEvent& b) {
    if (a.body != b.body) return rank(a.body) < rank(b.body);
    if (a.kind != b.kind) return a.kind < b.kind;
    return a.jd < b.jd;
  });
  const auto same = [](const BodyEvent& a, const BodyEvent& b) {
    return a.body == b.body && a.kind == b.kind && std::fabs(a.jd - b.jd) < kSameEventDays;
  };
  events.erase(std::unique(events.begin(), events.end(), same), events.end());
  std::stable_sort(events.begin(), events.end(), [&](const BodyEvent& a, const BodyEvent& b) {
    if (a.jd != b.jd) return a.jd < b.jd;
    return rank(a.body) < rank(b.body);
  });
}

}  // namespace

std::string_view EventKindName(EventKind kind) {
  switch (kind) {
    case EventKind::Perihelion: return "perihelion";
    case EventKind::Aphelion: return "aphelion";
    case EventKind::Opposition: return "opposition";
    case EventKind::Conjunction: return "conjunction";
    case EventKind::InferiorConjunction: return "inferior-conjunction";
    case EventKind::SuperiorConjunction: return "superior-conjunction";
    case EventKind::ElongationEast: return "elongation-east";
    case EventKind::ElongationWest: return "elongation-west";
    case EventKind::Approach: return "approach";
  }
  return "";
}

std::string_view EventFamilyName(EventFamily family) {
  switch (family) {
    case EventFamily::Perihelion: return "perihelion";
    case EventFamily::Aphelion: return "aphelion";
    case EventFamily::Opposition: return "opposition";
    case EventFamily::Conjunction: return "conjunction";
    case EventFamily::Elongation: return "elongation";
    case EventFamily::Approach: return "approach";
  }
  return "";
}

EventFamily FamilyOf(EventKind kind) {
  switch (kind) {
    case EventKind::Perihelion: return EventFamily::Perihelion;
    case EventKind::Aphelion: return EventFamily::Aphelion;
    case EventKind::Opposition: return EventFamily::Opposition;
    case EventKind::Conjunction:
    case EventKind::InferiorConjunction:
    case EventKind::SuperiorConjunction: return EventFamily::Conjunction;
    case EventKind::ElongationEast:
    case EventKind::ElongationWest: return EventFamily::Elongation;
    case EventKind::Approach: return EventFamily::Approach;
  }
  return EventFamily::Perihelion;
}

std::vector<BodyEvent> FindEvents(const PositionModel& model, const EventSearch& search,
                                  WorkerPool* pool) {
  std::vector<BodyEvent> events;
  if (!(search.firstJd <= search.lastJd) || !std::isfinite(search.firstJd) ||
      !std::isfinite(search.lastJd)) {
    return events;
  }
  // Each part takes the next body not yet taken, into its own list.
  const int parts = pool != nullptr ? pool->Threads() + 1 : 1;
  std::vector<std::vector<BodyEvent>> found(static_cast<std::size_t>(parts));
  std::atomic<std::size_t> next{0};
  const auto part = [&](int p) {
    Searcher searcher(model, search);
    for (std::size_t k = next++; k < search.bodies.size(); k = next++) {
      const std::size_t body = search.bodies[k];
      if (model.Bodies().Contains(static_cast<int>(body))) {
        searcher.Body(body, found[static_cast<std::size_t>(p)]);
      }
    }
  };
  if (pool != nullptr && search.bodies.size() > 1) {
    pool->RunParts(part);
  } else {
    part(0);
  }
  for (const std::vector<BodyEvent>& list : found) events.insert(events.end(), list.begin(), list.end());
  SortAndMerge(events, search.bodies);
  return events;
}

std::optional<BodyEvent> NextEvent(const PositionModel& model, std::size_t body, double jd,
                                   bool forward, EventFamilies families, double horizonDays) {
  // Windows that double until one holds an event: a near event costs a
  // short search. An event within a minute of jd is the one shown now.
  constexpr double kNow = 1.0 / 1440;
  for (double window = 32; ; window *= 2) {
    const double reach = std::min(window, horizonDays);
    EventSearch search;
    search.firstJd = forward ? jd : jd - reach;
    search.lastJd = forward ? jd + reach : jd;
    search.bodies = {body};
    search.families = families;
    const std::vector<BodyEvent> events = FindEvents(model, search);
    if (forward) {
      for (const BodyEvent& e : events) {
        if (e.jd > jd + kNow) return e;
      }
    } else {
      for (auto e = events.rbegin(); e != events.rend(); ++e) {
        if (e->jd < jd - kNow) return *e;
      }
    }
    if (reach >= horizonDays) return std::nullopt;
  }
}
