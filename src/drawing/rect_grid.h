#pragma once

#include <cstdint>
#include <vector>

#include "drawing/canvas.h"

// Rectangles filed by the square cells of a grid over an area, so that
// "does this box touch any of them?" looks at a few cells instead of every
// rectangle. Rectangles outside the area are filed in its border cells.
// Storage is kept between uses: refilling it each frame allocates nothing
// once it has grown.
class RectGrid {
 public:
  // Empties the grid and lays its cells over `area`.
  void Reset(const Rect& area);
  void Insert(const Rect& r);
  // True when `r` overlaps (shares at least one pixel with) a filed rectangle.
  bool Overlaps(const Rect& r) const;

 private:
  static constexpr std::int32_t kCell = 64;  // pixels
  struct CellRange {
    std::int32_t firstColumn, lastColumn, firstRow, lastRow;
  };
  CellRange CellsOf(const Rect& r) const;

  Rect area_;
  std::int32_t columns_ = 1;
  std::int32_t rows_ = 1;
  std::vector<std::vector<std::uint32_t>> cells_;  // indices into rects_
  std::vector<Rect> rects_;
};

// True when the two rectangles share at least one pixel.
constexpr bool Intersects(const Rect& a, const Rect& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// True when `inner` lies wholly inside `outer`.
constexpr bool Contains(const Rect& outer, const Rect& inner) {
  return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
         inner.bottom <= outer.bottom;
}
