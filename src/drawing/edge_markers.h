#pragma once

#include <optional>

#include "drawing/canvas.h"
#include "model/pixel_math.h"

// A small arrow at the edge of the picture that points toward an object
// beyond it.
struct EdgeArrow {
  Point tip;   // on the edge, inset a few pixels
  Point tail;  // toward the area's centre
  Rect box;    // the pixels the arrow covers
};

// The arrow for `target` when it lies outside `area` (shrunk by a few
// pixels); nullopt when it lies inside, or the area is too small to hold
// an arrow.
std::optional<EdgeArrow> EdgeArrowFor(const Rect& area, Point target);

// Draws the arrow in `color`: a shaft and a filled head.
void DrawEdgeArrow(Canvas& canvas, const EdgeArrow& arrow, Color color);
