#pragma once

#include <span>
#include <string>

#include "drawing/canvas.h"

// The legend: a column of entries, each a small sample in a colour and a
// text, in a box in the upper right corner of the picture. Callers make
// the entries (object kinds, belts, population classes), so the legend
// draws whatever list it is given.
enum class LegendSample : std::uint8_t {
  Disc,        // a filled circle like a marker
  DottedRing,  // a dotted circle like a belt
  Dot          // a single point like a body of a population
};

struct LegendEntry {
  Color color = 0xFFFFFF;
  std::string text;  // UTF-8
  LegendSample sample = LegendSample::Disc;
};

// Draws the entries in the upper right corner of `area` and returns the
// box's rectangle; an empty list draws nothing and gives an empty rectangle.
Rect DrawLegend(Canvas& canvas, const Rect& area, std::span<const LegendEntry> entries);
