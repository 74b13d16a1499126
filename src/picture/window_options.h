#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "astro/calendar.h"
#include "model/population_style.h"

// Settings given to the window (on the command line): each, when present,
// replaces what the window's first show set.
struct WindowOptions {
  std::optional<CalendarDate> date;
  std::optional<std::vector<bool>> ticked;  // index = catalogue index
  std::optional<double> scale;              // pixels per AU
  bool noBelts = false;
  std::optional<std::int32_t> step;  // the step field, days
  bool animate = false;              // start the animation once shown
  bool truePositions = false;              // tick "Точные положения"
  std::optional<PopulationStyle> population;  // the populations' colouring and filters
  bool Any() const { return date || ticked || scale || noBelts || step || animate || truePositions || population; }
};
