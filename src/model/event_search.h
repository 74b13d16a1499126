#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "model/position_model.h"
#include "threads/worker_pool.h"

// When a body passes its perihelion or aphelion, stands in opposition or
// conjunction with the Sun, reaches its greatest elongation, or comes
// closest to another body: found from the places a position model gives
// (the true positions: the built-in theory only sketches where bodies are).
//
// Each kind is an extreme or a zero of a function of time. The function is
// sampled on a grid a small fraction of the shortest orbital or synodic
// period involved, finer where the angle seen from the Earth moves fast, so
// that no two events fall between neighbouring samples; each bracket is
// then refined by GSL (Brent's minimiser and root finder) to about a second.

enum class EventKind : std::uint8_t {
  Perihelion,
  Aphelion,
  Opposition,
  Conjunction,          // of a body outside the Earth's orbit
  InferiorConjunction,  // of a body inside it: between the Earth and the Sun
  SuperiorConjunction,  //   beyond the Sun
  ElongationEast,       // greatest, evening sky
  ElongationWest,       // greatest, morning sky
  Approach,             // the closest distance to another body
};

// "perihelion", "inferior-conjunction", "elongation-east", ...
std::string_view EventKindName(EventKind kind);

// What a search may be asked for, as a user names it: "conjunction" means
// every kind of conjunction, "elongation" both greatest elongations.
enum class EventFamily : std::uint8_t {
  Perihelion,
  Aphelion,
  Opposition,
  Conjunction,
  Elongation,
  Approach,
};
inline constexpr std::size_t kEventFamilies = 6;
std::string_view EventFamilyName(EventFamily family);
EventFamily FamilyOf(EventKind kind);

// A set of families as bits (bit n = EventFamily n).
using EventFamilies = std::uint32_t;
inline constexpr EventFamilies kAllEventFamilies = (1u << kEventFamilies) - 1;
inline constexpr EventFamilies FamilyBit(EventFamily family) {
  return 1u << static_cast<unsigned>(family);
}

inline constexpr std::size_t kTheSun = static_cast<std::size_t>(-1);

struct BodyEvent {
  double jd = 0;  // TT
  EventKind kind = EventKind::Perihelion;
  std::size_t body = 0;        // index in the model's bodies
  std::size_t other = kTheSun;  // the Sun for the apsides, the Earth for the
                                // view from it, the other body of an approach
  double distanceAu = 0;  // from the Sun for the apsides, else from `other`
  bool approximate = false;  // a place it rests on is approximate
};

struct EventSearch {
  double firstJd = 0;  // TT, both ends included
  double lastJd = 0;
  std::vector<std::size_t> bodies;
  EventFamilies families = kAllEventFamilies;
  // The other body of an approach; the Earth when not given.
  std::optional<std::size_t> with;
};

// The events in time order (ties in the order of `bodies`). Kinds seen from
// the Earth need the Earth among the model's bodies and are left out for
// the Earth itself; an approach needs two different bodies.
// With a pool the bodies are searched on its threads and the caller's.
std::vector<BodyEvent> FindEvents(const PositionModel& model, const EventSearch& search,
                                  WorkerPool* pool = nullptr);

// The first event of the body after jd (forward) or the last before it, of
// the given families, looked for within `horizonDays`; none if there is none.
std::optional<BodyEvent> NextEvent(const PositionModel& model, std::size_t body, double jd,
                                   bool forward, EventFamilies families = kAllEventFamilies,
                                   double horizonDays = 200 * 365.25);
