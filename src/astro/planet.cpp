#include "astro/planet.h"

#include <array>
#include <utility>

std::optional<Planet> PlanetNamed(std::string_view name) {
  static constexpr std::array<std::pair<std::string_view, Planet>, 8> kNames = {{
      {"Меркурий", Planet::Mercury},
      {"Венера", Planet::Venus},
      {"Земля", Planet::Earth},
      {"Марс", Planet::Mars},
      {"Юпитер", Planet::Jupiter},
      {"Сатурн", Planet::Saturn},
      {"Уран", Planet::Uranus},
      {"Нептун", Planet::Neptune},
  }};
  for (const auto& [candidate, planet] : kNames) {
    if (name == candidate) return planet;
  }
  return std::nullopt;
}
