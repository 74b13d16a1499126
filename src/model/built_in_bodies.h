#pragma once

#include <span>
#include <string_view>

#include "astro/planet.h"
#include "catalogue/orbit_elements.h"
#include "model/body_kind.h"
#include "model/body_set.h"

// The built-in catalogue: 36 objects in list order, the eight planets, five
// dwarf planets, eleven comets and twelve asteroids. Each row says what the
// object is and what places it; nothing is read from its name.
struct BuiltInBody {
  std::string_view name;         // UTF-8, as the list shows it
  std::string_view english;      // as astronomers write it in English
  std::string_view designation;  // the key of its row of osculating elements; empty for planets
  std::string_view label;        // drawn under the marker
  BodyKind kind = BodyKind::Asteroid;
  Theory theory = Theory::Elements;
  Planet planet = Planet::Mercury;  // for Theory::Planet
  bool tickedAtStart = false;
  OrbitElements orbit;
};

inline constexpr int kBuiltInBodies = 36;

std::span<const BuiltInBody> BuiltInBodies();

// The built-in catalogue as a body set: each small body with its osculating
// elements from the elements table (catalogue/small_body_elements.h).
BodySet BuiltInBodySet();
