#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "astro/kepler_orbit.h"
#include "catalogue/orbit_file.h"
#include "catalogue/orbit_row.h"
#include "model/body_kind.h"
#include "model/body_set.h"

// A file of up to this many bodies joins the object list body by body, each
// with its orbit, marker and label; a larger one is shown as a population.
inline constexpr std::size_t kMostListed = 300;

// A body from an orbit file, moved by its own elements (two-body motion in
// the J2000 ecliptic, every eccentricity) whatever the view's model.
struct LoadedBody {
  std::string name;         // "(1) Ceres", "C/2023 A3 (Tsuchinshan-ATLAS)"
  std::string designation;  // "1", "C/2023 A3"
  OrbitRowKind kind = OrbitRowKind::Asteroid;
  ConicElements orbit;
  int mpcOrbitType = -1;
  std::uint64_t ordinal = 0;  // its place among the bodies of all files read, from 0
};

// A loaded body's kind: a comet or, for every other row, an asteroid.
inline BodyKind LoadedKind(const LoadedBody& body) {
  return body.kind == OrbitRowKind::Comet ? BodyKind::Comet : BodyKind::Asteroid;
}

LoadedBody LoadedBodyOf(const OrbitRow& row, std::uint64_t ordinal);

// The label under a loaded body's marker: "Ceres" for "(1) Ceres", the
// name itself otherwise.
std::string_view LoadedLabel(std::string_view name);

// The body as a row of a BodySet (Theory::Conic, ticked at start); its texts
// are views into `body`.
BodyRow LoadedBodyRow(const LoadedBody& body);

// Appends the bodies to the set in order, each designation once: a body
// whose designation the set already holds is left out. Gives how many were
// added.
std::size_t AddLoadedBodies(BodySet& set, std::span<const LoadedBody> bodies);
ConicElements ConicOf(const OrbitRow& row);

// Where the body is at Julian Day jd (TT).
HelioPosition LoadedBodyPosition(const LoadedBody& body, double jd);

// Whether `typed` names the body: its readable name ("(1) Ceres"), the name
// without the number ("Ceres"), or its designation ("1", "2024 PT5",
// "C/2023 A3"), in any case and spacing.
bool NamesBody(std::string_view typed, std::string_view name, std::string_view designation);

// Reads the files in order and hands on every body, each designation once
// over all the files. The first file that cannot be used ends the reading;
// its path and reason come back ("MPCORB.DAT: the gzip stream ends ...").
// `goOn`, when given, is asked now and then; once it says false the reading
// stops there, without an error (a reader of the output that went away).
std::string ForEachLoadedBody(std::span<const std::string> paths,
                              const std::function<void(const LoadedBody&)>& each,
                              const std::function<bool()>& goOn = {});

// The bodies the typed names mean, one per name in the order given, found
// in one pass over the files. A name no body answers to is an error.
struct LoadedSelection {
  std::vector<LoadedBody> bodies;  // index = index of the name
  std::string error;
  std::optional<std::size_t> unknownName;  // the index of the name no body answers to
};
LoadedSelection SelectLoadedBodies(std::span<const std::string> paths,
                                   std::span<const std::string> typedNames);
