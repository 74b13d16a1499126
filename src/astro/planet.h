#pragma once

#include <optional>
#include <string_view>

// The eight planets of the built-in theory.
enum class Planet { Mercury, Venus, Earth, Mars, Jupiter, Saturn, Uranus, Neptune };

inline constexpr Planet kAllPlanets[] = {Planet::Mercury, Planet::Venus,   Planet::Earth,
                                         Planet::Mars,    Planet::Jupiter, Planet::Saturn,
                                         Planet::Uranus,  Planet::Neptune};

// The planet a catalogue name (UTF-8, "Меркурий" .. "Нептун") stands for;
// nothing for any other name: an unknown planet has no theory.
std::optional<Planet> PlanetNamed(std::string_view name);

// Jupiter, Saturn, Uranus and Neptune take a long-period correction.
constexpr bool IsOuterPlanet(Planet p) {
  return p == Planet::Jupiter || p == Planet::Saturn || p == Planet::Uranus || p == Planet::Neptune;
}
