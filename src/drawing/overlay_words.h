#pragma once

#include <span>
#include <string>
#include <utility>
#include <vector>

#include "astro/calendar.h"
#include "drawing/label_placement.h"
#include "drawing/legend.h"
#include "drawing/overlays.h"
#include "model/population_style.h"

// The words the overlays write, in the picture's language (UTF-8); the
// scene turns them into each frame's texts.
struct OverlayWords {
  std::string builtInModel;  // the date stamp's name of each position model
  std::string trueModel;
  std::string auUnit;
  char decimalSeparator = '.';
  std::string sun;  // the Sun's label and legend entry
  std::string planets, dwarfPlanets, comets, asteroids;
  std::string asteroidBelt, kuiperBelt;
  std::string title;  // a line at the top of the picture; empty for none
  // Entries after the built-in ones.
  std::vector<LegendEntry> moreLegend;
  // The legend's names of a population's orbit classes, in OrbitClass order
  // ("Кентавры"); a class without a name here is named by its English name.
  std::vector<std::string> orbitClasses;
  // The legend's words of the colour steps by their Russian source text
  // (ColourStep::russian); a step missing here is written in Russian.
  std::vector<std::pair<std::string, std::string>> colourSteps;
  std::string known;  // after the count of bodies known by the date: "известных"
  // Before a population's element epochs in the legend: "двухтельное движение от эпохи".
  std::string twoBodyFrom;
};

// The day (ISO) of the element epochs from firstJd to lastJd (Julian Days):
// "2024-10-17", or "1998-06-01…2024-10-17" when they differ; empty when
// there are none (NaN).
std::string EpochSpanText(double firstJd, double lastJd);

// The legend for a picture: the Sun, each kind of object among the ticked
// ones (in the colour of the first of them, with their count), the belts
// when shown, then the extra entries.
std::vector<LegendEntry> KindLegend(const OverlayWords& words, std::span<const int> ticked,
                                    const BodySet& bodies, bool belts);

// The legend entries of the orbit classes that `counts` (bodies shown per
// class, in OrbitClass order) holds, each a dot in the class's colour.
std::vector<LegendEntry> PopulationLegend(const OverlayWords& words,
                                          std::span<const std::size_t> counts);

// The legend entries of a colouring's steps (ColourSteps) that hold bodies,
// each with its count: `counts` by the colouring's key.
std::vector<LegendEntry> ColourStepLegend(const OverlayWords& words, ColourBy by,
                                          std::span<const std::size_t> counts);

// A count with its thousands apart: "1 132 450".
std::string GroupedCount(std::size_t count);

// The frame's texts: the date stamp for `date` and the model shown, and the
// rest as the words give them.
void FillOverlayTexts(OverlayTexts& texts, const OverlayWords& words, const CalendarDate& date,
                      bool trueModel);
