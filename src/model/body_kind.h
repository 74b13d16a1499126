#pragma once

#include <cstdint>
#include <string_view>

// What a body is. A kind is a field of the body's row, never read from its
// name. To add a kind: add it here and to KindName, then give it a marker
// size (drawing/position_layer.cpp, MarkerRect) and a word in the window's
// facts (view/facts_text.cpp); the compiler points at every switch left.
enum class BodyKind : std::uint8_t { Planet, DwarfPlanet, Comet, Asteroid };

// The kind's word in the tables of the command line: "planet", "dwarf",
// "comet", "asteroid".
constexpr std::string_view KindName(BodyKind kind) {
  switch (kind) {
    case BodyKind::Planet:
      return "planet";
    case BodyKind::DwarfPlanet:
      return "dwarf";
    case BodyKind::Comet:
      return "comet";
    case BodyKind::Asteroid:
      return "asteroid";
  }
  return "planet";
}

// The theory that places a body; each position model reads it its own way.
//  - Planet: the planetary theory of the body's planet (built-in: the mean
//    elements and Kepler's equation; true: ERFA).
//  - Pluto: built-in, uniform motion about the Sun on the catalogue orbit;
//    true, Meeus' series.
//  - Elements: built-in, uniform motion about the empty focus of the
//    catalogue orbit; true, two-body motion on the body's osculating
//    elements.
//  - Conic: a body from an orbit file, which no built-in theory knows: in
//    both models two-body motion on its own conic elements (any e).
enum class Theory : std::uint8_t { Planet, Pluto, Elements, Conic };
