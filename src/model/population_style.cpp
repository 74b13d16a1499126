#include "model/population_style.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

#include "model/body_traits.h"

namespace {

constexpr std::string_view kColourByNames[] = {"class", "neo", "size", "discovery"};

constexpr std::string_view kClassTokens[kOrbitClassCount] = {
    "atira", "aten", "apollo", "amor", "mars-crosser", "inner-belt", "middle-belt",
    "outer-belt", "hilda", "trojan", "centaur", "tno", "comet"};

// Keys: the flags column (kNearEarthBit 1, kHazardousBit 2).
constexpr ColourStep kNearEarthSteps[] = {
    {0, 0, 0xFF3A4050, "Прочие", "Others"},
    {1, 1, 0xFFFFA030, "Сближающиеся с Землёй (q < 1,3 а.е.)", "Near-Earth (q < 1.3 AU)"},
    {2, 3, 0xFFFF2020, "Потенциально опасные", "Potentially hazardous"},
};

// Keys: H in quarter magnitudes from -10 (body_traits.h); bright, large
// bodies warm, faint small ones blue.
constexpr ColourStep kSizeSteps[] = {
    {0, 79, 0xFFFFF4B0, "H < 10", "H < 10"},
    {80, 91, 0xFFFFC860, "H 10–13", "H 10–13"},
    {92, 103, 0xFFFF8848, "H 13–16", "H 13–16"},
    {104, 115, 0xFFD05898, "H 16–19", "H 16–19"},
    {116, 254, 0xFF6070FF, "H ≥ 19", "H ≥ 19"},
    {255, 255, 0xFF707070, "H неизвестна", "H unknown"},
};

// Keys: years since 1780, 0 unknown.
constexpr ColourStep kDiscoverySteps[] = {
    {0, 0, 0xFF707070, "Год неизвестен", "Year unknown"},
    {1, 119, 0xFFFF4040, "До 1900", "Before 1900"},
    {120, 199, 0xFFFF9040, "1900–1979", "1900–1979"},
    {200, 219, 0xFFFFE040, "1980–1999", "1980–1999"},
    {220, 229, 0xFF60E060, "2000–2009", "2000–2009"},
    {230, 239, 0xFF40C0FF, "2010–2019", "2010–2019"},
    {240, 255, 0xFFC090FF, "С 2020", "Since 2020"},
};

std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

}  // namespace

std::string_view ColourByName(ColourBy by) { return kColourByNames[static_cast<std::size_t>(by)]; }

std::optional<ColourBy> ColourByNamed(std::string_view name) {
  const std::string lower = Lower(name);
  for (std::size_t k = 0; k < std::size(kColourByNames); ++k) {
    if (lower == kColourByNames[k]) return static_cast<ColourBy>(k);
  }
  return std::nullopt;
}

ShownBodies ShownBodiesOf(const PopulationStyle& style, int year) {
  ShownBodies shown;
  shown.classes = style.classes;
  // No limit keeps the bodies of unknown H (code 255) too; any finite one drops them.
  shown.magnitudeMax = std::isinf(style.hMax) && style.hMax > 0 ? 255 : MagnitudeCodeAtMost(style.hMax);
  shown.yearMax = style.known ? std::clamp(year - kFirstYearBase, 0, 255) : 255;
  return shown;
}

std::string_view OrbitClassToken(OrbitClass c) { return kClassTokens[static_cast<std::size_t>(c)]; }

std::optional<std::uint16_t> ClassesNamed(std::string_view list, std::string_view* unknown) {
  std::uint16_t bits = 0;
  while (true) {
    const std::size_t comma = list.find(',');
    const std::string_view item = list.substr(0, comma);
    std::string_view trimmed = item;
    while (!trimmed.empty() && trimmed.front() == ' ') trimmed.remove_prefix(1);
    while (!trimmed.empty() && trimmed.back() == ' ') trimmed.remove_suffix(1);
    const std::string name = Lower(trimmed);
    std::uint16_t found = 0;
    if (name == "neo") {
      found = 0b1111;  // Atira, Aten, Apollo, Amor
    } else if (name == "belt") {
      found = 0b111 << static_cast<int>(OrbitClass::InnerMainBelt);
    } else {
      for (std::size_t k = 0; k < kOrbitClassCount; ++k) {
        if (name == kClassTokens[k]) found = static_cast<std::uint16_t>(1u << k);
      }
    }
    if (found == 0) {
      if (unknown) *unknown = item;
      return std::nullopt;
    }
    bits |= found;
    if (comma == std::string_view::npos) break;
    list.remove_prefix(comma + 1);
  }
  return bits;
}

std::span<const ColourStep> ColourSteps(ColourBy by) {
  switch (by) {
    case ColourBy::Class: return {};
    case ColourBy::NearEarth: return kNearEarthSteps;
    case ColourBy::Size: return kSizeSteps;
    case ColourBy::Discovery: return kDiscoverySteps;
  }
  return {};
}

std::array<std::uint32_t, 256> KeyColours(ColourBy by) {
  std::array<std::uint32_t, 256> colours{};
  if (by == ColourBy::Class) {
    for (const OrbitClassLegend& l : OrbitClassLegends()) colours[static_cast<std::size_t>(l.orbitClass)] = l.argb;
    return colours;
  }
  for (const ColourStep& step : ColourSteps(by)) {
    for (int key = step.firstKey; key <= step.lastKey; ++key) colours[static_cast<std::size_t>(key)] = step.argb;
  }
  return colours;
}
