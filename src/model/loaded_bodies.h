#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "astro/kepler_orbit.h"
#include "catalogue/orbit_file.h"
#include "catalogue/orbit_row.h"
#include "model/body_kind.h"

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
std::string ForEachLoadedBody(std::span<const std::string> paths,
                              const std::function<void(const LoadedBody&)>& each);

// The bodies the typed names mean, one per name in the order given, found
// in one pass over the files. A name no body answers to is an error.
struct LoadedSelection {
  std::vector<LoadedBody> bodies;  // index = index of the name
  std::string error;
};
LoadedSelection SelectLoadedBodies(std::span<const std::string> paths,
                                   std::span<const std::string> typedNames);
