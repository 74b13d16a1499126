#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "catalogue/orbit_row.h"

// The orbit classes a population is coloured by.
enum class OrbitClass : std::uint8_t {
  Atira,           // the whole orbit inside the Earth's (Q < 0.983 AU)
  Aten,            // a < 1 AU, Q >= 0.983 AU
  Apollo,          // a >= 1 AU, q < 1.017 AU
  Amor,            // 1.017 <= q < 1.3 AU
  MarsCrosser,     // 1.3 <= q < 1.666 AU
  InnerMainBelt,   // a < 2.5 AU (the 3:1 gap)
  MiddleMainBelt,  // 2.5 <= a < 2.82 AU (the 5:2 gap)
  OuterMainBelt,   // 2.82 <= a < 4.6 AU, Hildas aside
  Hilda,           // 3.7 <= a < 4.2 AU, e < 0.3 (the 3:2 resonance with Jupiter)
  JupiterTrojan,   // 4.6 <= a < 5.5 AU, e < 0.3 (Jupiter's period)
  Centaur,         // between Jupiter and Neptune
  TransNeptunian,  // a >= 30.07 AU
  Comet,           // comet rows, and unbound orbits
};
inline constexpr std::size_t kOrbitClassCount = 13;

// The class of one orbit: the MPC orbit-type bits where the row has them and
// they name a class, otherwise the semi-major axis, eccentricity and
// perihelion distance.
OrbitClass ClassifyOrbit(const OrbitRow& row);

// One line of the population legend.
struct OrbitClassLegend {
  OrbitClass orbitClass;
  std::uint32_t argb;        // the points' colour, 0xAARRGGBB as a QImage::Format_ARGB32 pixel
  std::string_view russian;  // the class name shown in the window, UTF-8
  std::string_view english;
};

// Every class in enum order, with its colour and names.
const std::array<OrbitClassLegend, kOrbitClassCount>& OrbitClassLegends();
