#pragma once

#include <cstdint>
#include <span>
#include <optional>
#include <utility>
#include <vector>

#include "drawing/canvas.h"
#include "drawing/rect_grid.h"

// Labels that never cover one another or a marker: each label tries a few
// spots around its marker and takes the first that is free; one that fits
// nowhere near its marker is left out.

// Who wins a contested spot: a lower rank is placed first.
enum class LabelRank : std::uint8_t { Sun, Planet, DwarfPlanet, Comet, Asteroid, Loaded };

// The spots around a marker, tried in this order. Below is where the plain
// picture puts every label.
enum class LabelSide : std::uint8_t {
  Below,
  Right,
  Above,
  Left,
  BelowRight,
  AboveRight,
  AboveLeft,
  BelowLeft
};
inline constexpr int kLabelSideCount = 8;

struct LabelRequest {
  int id = 0;         // the caller's key (a catalogue index); also keys the kept side
  Rect marker;        // the marker the label belongs to
  TextSize text;      // the label's text cell
  LabelRank rank = LabelRank::Loaded;
  bool keep = false;  // the selected or followed object: always labelled
};

struct PlacedLabel {
  int id = 0;
  std::uint32_t request = 0;  // its place in the requests
  Rect box;  // the text cell: TextOut at (box.left, box.top)
  LabelSide side = LabelSide::Below;
};

// The text cell of a label on one side of its marker.
Rect LabelBox(const Rect& marker, TextSize text, LabelSide side);

// Places labels frame after frame. It remembers the side each label took,
// and tries that side first next time, so that during an animation a label
// stays where it was while it fits there.
class LabelPlacer {
 public:
  // Places the requests inside `area`: labels to keep first, then by rank,
  // then in the order given. A label takes the first free spot that lies
  // inside the area and covers no marker (its own or another request's, or
  // an obstacle) and no label placed before it; a label to keep that finds
  // no free spot takes its remembered or Below spot all the same. The
  // result holds the placed labels in placing order and stays valid until
  // the next call.
  const std::vector<PlacedLabel>& Place(std::span<const LabelRequest> requests, const Rect& area,
                                        std::span<const Rect> obstacles = {});

  // Forgets the remembered sides (a new view: nothing to keep steady).
  void Forget() {
    sides_.clear();
    previous_.clear();
  }

 private:
  bool IsFree(const Rect& box, const Rect& area) const;
  std::optional<LabelSide> RememberedSide(int id) const;

  // The side each label took, by id (sorted), this time and the time before.
  std::vector<std::pair<int, LabelSide>> sides_;
  std::vector<std::pair<int, LabelSide>> previous_;
  std::vector<std::uint32_t> order_;
  std::vector<PlacedLabel> placed_;
  RectGrid markers_;
  RectGrid labels_;
};
