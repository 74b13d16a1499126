#include "drawing/overlay_words.h"

#include <array>
#include <cmath>

#include "astro/calendar_text.h"
#include "astro/date_of_julian_day.h"

#include "drawing/orbit_layer.h"
#include "drawing/picture_text.h"
#include "model/orbit_class.h"

std::vector<LegendEntry> KindLegend(const OverlayWords& words, std::span<const int> ticked,
                                    const BodySet& bodies, bool belts) {
  std::vector<LegendEntry> legend;
  legend.push_back({kYellow, words.sun, LegendSample::Disc});
  const std::array<std::pair<LabelRank, const std::string*>, 4> kinds = {{
      {LabelRank::Planet, &words.planets},
      {LabelRank::DwarfPlanet, &words.dwarfPlanets},
      {LabelRank::Comet, &words.comets},
      {LabelRank::Asteroid, &words.asteroids},
  }};
  for (const auto& [rank, name] : kinds) {
    int count = 0;
    Color color = 0;
    for (const int index : ticked) {
      const auto i = static_cast<std::size_t>(index);
      if (!bodies.Contains(index) || LabelRankOf(bodies.Kind(i)) != rank) continue;
      if (count++ == 0) color = OrbitColor(i);
    }
    if (count > 0) legend.push_back({color, *name + " (" + std::to_string(count) + ")"});
  }
  if (belts) {
    legend.push_back({kRed, words.asteroidBelt, LegendSample::DottedRing});
    legend.push_back({kRed, words.kuiperBelt, LegendSample::DottedRing});
  }
  legend.insert(legend.end(), words.moreLegend.begin(), words.moreLegend.end());
  return legend;
}

std::vector<LegendEntry> PopulationLegend(const OverlayWords& words,
                                          std::span<const std::size_t> counts) {
  std::vector<LegendEntry> legend;
  for (const OrbitClassLegend& c : OrbitClassLegends()) {
    const auto k = static_cast<std::size_t>(c.orbitClass);
    if (k >= counts.size() || counts[k] == 0) continue;
    // The points' ARGB colour as the canvas's 0x00BBGGRR.
    const Color color = ((c.argb >> 16) & 0xFF) | (c.argb & 0xFF00) | ((c.argb & 0xFF) << 16);
    legend.push_back(
        {color, k < words.orbitClasses.size() ? words.orbitClasses[k] : std::string(c.english),
         LegendSample::Dot});
  }
  return legend;
}

std::vector<LegendEntry> ColourStepLegend(const OverlayWords& words, ColourBy by,
                                          std::span<const std::size_t> counts) {
  std::vector<LegendEntry> legend;
  for (const ColourStep& step : ColourSteps(by)) {
    std::size_t count = 0;
    for (int key = step.firstKey; key <= step.lastKey; ++key) {
      if (static_cast<std::size_t>(key) < counts.size()) count += counts[static_cast<std::size_t>(key)];
    }
    if (count == 0) continue;
    std::string name(step.russian);
    for (const auto& [russian, shown] : words.colourSteps) {
      if (russian == step.russian) name = shown;
    }
    const Color color = ((step.argb >> 16) & 0xFF) | (step.argb & 0xFF00) | ((step.argb & 0xFF) << 16);
    legend.push_back({color, name + " (" + GroupedCount(count) + ")", LegendSample::Dot});
  }
  return legend;
}

std::string EpochSpanText(double firstJd, double lastJd) {
  if (!std::isfinite(firstJd) || !std::isfinite(lastJd)) return {};
  // The calendar day whose 0h an epoch follows: a date's Julian Day stands
  // for 23:00 of the day before (julian_day.h).
  const auto day = [](double jd) { return FormatDate(DateOfJulianDay(std::floor(jd - 0.5) + 0.5 - 1.0 / 24)); };
  const std::string first = day(firstJd), last = day(lastJd);
  return first == last ? first : first + "\u2026" + last;
}

std::string GroupedCount(std::size_t count) {
  std::string digits = std::to_string(count);
  for (std::size_t k = digits.size(); k > 3; k -= 3) digits.insert(k - 3, 1, ' ');
  return digits;
}

void FillOverlayTexts(OverlayTexts& texts, const OverlayWords& words, const CalendarDate& date,
                      bool trueModel) {
  texts.stamp = DateStampText(date, trueModel ? words.trueModel : words.builtInModel);
  texts.title = words.title;
  texts.auUnit = words.auUnit;
  texts.decimalSeparator = words.decimalSeparator;
  texts.sunLabel = words.sun;
}
