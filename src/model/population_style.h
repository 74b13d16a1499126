#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "model/orbit_class.h"

// What a population's points are coloured by.
enum class ColourBy : std::uint8_t {
  Class,      // the orbit classes, each in its colour
  NearEarth,  // NEOs and PHAs in warning colours, the rest dim
  Size,       // a ramp by H
  Discovery,  // a ramp by the year of the first observation
};
// "class", "neo", "size", "discovery".
std::string_view ColourByName(ColourBy by);
std::optional<ColourBy> ColourByNamed(std::string_view name);

// How a population is drawn: the colouring and which bodies are shown. The
// default shows every body by class.
struct PopulationStyle {
  static constexpr std::uint16_t kAllClasses = (1u << kOrbitClassCount) - 1;
  ColourBy colourBy = ColourBy::Class;
  std::uint16_t classes = kAllClasses;  // bit c: OrbitClass c shown
  double hMax = std::numeric_limits<double>::infinity();  // H at most this (bodies without H hidden when finite)
  bool known = false;  // only the bodies first observed by the shown year

  bool operator==(const PopulationStyle&) const = default;
};

// Which bodies a style shows in a year, as limits on the byte columns: the
// drawing, the mouse and the legend all ask this one test, so that nothing
// hidden is found or counted.
struct ShownBodies {
  std::uint16_t classes = PopulationStyle::kAllClasses;
  int magnitudeMax = 255;  // MagnitudeCode at most this (-1: none)
  int yearMax = 255;       // FirstYearCode at most this (0: only the bodies of no known year)

  bool Shows(std::uint8_t orbitClass, std::uint8_t magnitudeCode, std::uint8_t firstYearCode) const {
    return ((classes >> orbitClass) & 1u) != 0 && magnitudeCode <= magnitudeMax && firstYearCode <= yearMax;
  }
};
// `year` matters only with style.known.
ShownBodies ShownBodiesOf(const PopulationStyle& style, int year);

// The --only names of the classes ("atira", "aten", "apollo", "amor",
// "mars-crosser", "inner-belt", "middle-belt", "outer-belt", "hilda",
// "trojan", "centaur", "tno", "comet"), and the groups "neo" (Atira to
// Amor) and "belt" (the three parts of the main belt).
std::string_view OrbitClassToken(OrbitClass c);
// The class bits of a comma-separated list of names, any case; nullopt
// naming nothing or a name unknown (`unknown` then holds it).
std::optional<std::uint16_t> ClassesNamed(std::string_view list, std::string_view* unknown = nullptr);

// One step of a colouring's legend: the keys (the column's byte values)
// from `firstKey` to `lastKey` share its colour.
struct ColourStep {
  std::uint8_t firstKey, lastKey;
  std::uint32_t argb;  // 0xAARRGGBB
  std::string_view russian, english;
};
// The steps of a colouring other than by class (empty for Class), in key order.
std::span<const ColourStep> ColourSteps(ColourBy by);
// Every key's colour (ARGB) for a colouring: the class colours by class.
std::array<std::uint32_t, 256> KeyColours(ColourBy by);
