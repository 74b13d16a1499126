#include "drawing/label_placement.h"

#include <algorithm>
#include <numeric>

namespace {

constexpr std::int32_t kGap = 1;  // pixels between a marker and a label beside it

}  // namespace

Rect LabelBox(const Rect& marker, TextSize text, LabelSide side) {
  const std::int32_t cx = (marker.left + marker.right) / 2;
  const std::int32_t cy = (marker.top + marker.bottom) / 2;
  std::int32_t left = 0;
  std::int32_t top = 0;
  switch (side) {
    case LabelSide::Below:  // where the plain picture writes it: (x - 6, y + 4)
      left = cx - 6;
      top = cy + 4;
      break;
    case LabelSide::Right:
      left = marker.right + kGap;
      top = cy - text.height / 2;
      break;
    case LabelSide::Above:
      left = cx - 6;
      top = marker.top - text.height;
      break;
    case LabelSide::Left:
      left = marker.left - kGap - text.width;
      top = cy - text.height / 2;
      break;
    case LabelSide::BelowRight:
      left = marker.right;
      top = marker.bottom;
      break;
    case LabelSide::AboveRight:
      left = marker.right;
      top = marker.top - text.height;
      break;
    case LabelSide::AboveLeft:
      left = marker.left - text.width;
      top = marker.top - text.height;
      break;
    case LabelSide::BelowLeft:
      left = marker.left - text.width;
      top = marker.bottom;
      break;
  }
  return {left, top, left + text.width, top + text.height};
}

std::optional<LabelSide> LabelPlacer::RememberedSide(int id) const {
  const auto it = std::lower_bound(previous_.begin(), previous_.end(), id,
                                   [](const auto& entry, int key) { return entry.first < key; });
  if (it == previous_.end() || it->first != id) return std::nullopt;
  return it->second;
}

bool LabelPlacer::IsFree(const Rect& box, const Rect& area) const {
  return Contains(area, box) && !markers_.Overlaps(box) && !labels_.Overlaps(box);
}

const std::vector<PlacedLabel>& LabelPlacer::Place(std::span<const LabelRequest> requests,
                                                   const Rect& area,
                                                   std::span<const Rect> obstacles) {
  placed_.clear();
  markers_.Reset(area);
  labels_.Reset(area);
  for (const LabelRequest& r : requests) markers_.Insert(r.marker);
  for (const Rect& r : obstacles) markers_.Insert(r);

  order_.resize(requests.size());
  std::iota(order_.begin(), order_.end(), 0u);
  std::stable_sort(order_.begin(), order_.end(), [&](std::uint32_t a, std::uint32_t b) {
    const LabelRequest& x = requests[a];
    const LabelRequest& y = requests[b];
    if (x.keep != y.keep) return x.keep;
    return x.rank < y.rank;
  });

  previous_.swap(sides_);
  sides_.clear();
  for (const std::uint32_t i : order_) {
    const LabelRequest& r = requests[i];
    const LabelSide first = RememberedSide(r.id).value_or(LabelSide::Below);

    bool found = false;
    LabelSide side = first;
    Rect box = LabelBox(r.marker, r.text, first);
    if (IsFree(box, area)) {
      found = true;
    } else {
      for (int s = 0; s < kLabelSideCount && !found; ++s) {
        const auto candidate = static_cast<LabelSide>(s);
        if (candidate == first) continue;
        box = LabelBox(r.marker, r.text, candidate);
        if (IsFree(box, area)) {
          side = candidate;
          found = true;
        }
      }
    }
    if (!found) {
      if (!r.keep) continue;  // fits nowhere near its marker: left out
      side = first;
      box = LabelBox(r.marker, r.text, first);
    }
    labels_.Insert(box);
    placed_.push_back({r.id, i, box, side});
    sides_.push_back({r.id, side});
  }
  std::sort(sides_.begin(), sides_.end(),
            [](const auto& a, const auto& b) { return a.first < b.first; });
  return placed_;
}
