#include "drawing/rect_grid.h"

#include <algorithm>

void RectGrid::Reset(const Rect& area) {
  area_ = area;
  const std::int64_t width = std::max<std::int64_t>(1, std::int64_t{area.right} - area.left);
  const std::int64_t height = std::max<std::int64_t>(1, std::int64_t{area.bottom} - area.top);
  // A huge area gets coarser cells rather than millions of them.
  columns_ = static_cast<std::int32_t>(std::clamp<std::int64_t>((width + kCell - 1) / kCell, 1, 256));
  rows_ = static_cast<std::int32_t>(std::clamp<std::int64_t>((height + kCell - 1) / kCell, 1, 256));
  const auto cells = static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_);
  if (cells_.size() < cells) cells_.resize(cells);
  for (auto& cell : cells_) cell.clear();
  rects_.clear();
}

RectGrid::CellRange RectGrid::CellsOf(const Rect& r) const {
  const std::int64_t width = std::max<std::int64_t>(1, std::int64_t{area_.right} - area_.left);
  const std::int64_t height = std::max<std::int64_t>(1, std::int64_t{area_.bottom} - area_.top);
  auto column = [&](std::int64_t x) {
    return static_cast<std::int32_t>(
        std::clamp<std::int64_t>((x - area_.left) * columns_ / width, 0, columns_ - 1));
  };
  auto row = [&](std::int64_t y) {
    return static_cast<std::int32_t>(
        std::clamp<std::int64_t>((y - area_.top) * rows_ / height, 0, rows_ - 1));
  };
  return {column(r.left), column(std::int64_t{r.right} - 1), row(r.top),
          row(std::int64_t{r.bottom} - 1)};
}

void RectGrid::Insert(const Rect& r) {
  if (r.right <= r.left || r.bottom <= r.top) return;  // covers no pixel
  const auto index = static_cast<std::uint32_t>(rects_.size());
  rects_.push_back(r);
  const CellRange c = CellsOf(r);
  for (std::int32_t y = c.firstRow; y <= c.lastRow; ++y) {
    for (std::int32_t x = c.firstColumn; x <= c.lastColumn; ++x) {
      cells_[static_cast<std::size_t>(y) * static_cast<std::size_t>(columns_) +
             static_cast<std::size_t>(x)]
          .push_back(index);
    }
  }
}

bool RectGrid::Overlaps(const Rect& r) const {
  if (r.right <= r.left || r.bottom <= r.top) return false;
  const CellRange c = CellsOf(r);
  for (std::int32_t y = c.firstRow; y <= c.lastRow; ++y) {
    for (std::int32_t x = c.firstColumn; x <= c.lastColumn; ++x) {
      for (const std::uint32_t i : cells_[static_cast<std::size_t>(y) *
                                              static_cast<std::size_t>(columns_) +
                                          static_cast<std::size_t>(x)]) {
        if (Intersects(rects_[i], r)) return true;
      }
    }
  }
  return false;
}
