#pragma once

#include <cstdint>
#include <string_view>

// What a body is. A kind is a field of the body's row, never read from its
// name. The compiler points only at the switches (KindName below,
// LabelRankOf in drawing/overlays.cpp, the facts' word in
// view/facts_text.cpp); a new kind must also be added where it is tested
// with `==` or listed:
//  - drawing/position_layer.cpp, MarkerRect: its marker's size (anything but
//    a planet gets the large one);
//  - drawing/label_placement.h, LabelRank: where its labels stand among the
//    others when spots are contested;
//  - drawing/overlay_words.cpp, KindLegend, with the legend's word in
//    OverlayWords (drawing/overlay_words.h) and its translation
//    (view/overlay_text.cpp);
//  - model/built_in_model.cpp, BuiltInModel::Sketched: whether the built-in
//    model moves it by its own elements;
//  - model/loaded_bodies.h, LoadedKind: whether an orbit file's row can be
//    one;
//  - the class word in front of its names, if it has one:
//    model/name_matching.cpp (kClassPrefixes) and view/object_names.cpp
//    (kKinds, for the translation).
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
