#include "drawing/label_placement.h"

#include <gtest/gtest.h>

#include <random>

#include "drawing/rect_grid.h"

namespace {

constexpr Rect kArea = {0, 0, 400, 300};
constexpr TextSize kText = {40, 13};

Rect MarkerAt(int x, int y) { return {x - 3, y - 3, x + 4, y + 4}; }

LabelRequest Request(int id, int x, int y, LabelRank rank = LabelRank::Planet, bool keep = false) {
  return {id, MarkerAt(x, y), kText, rank, keep};
}

const PlacedLabel* Find(const std::vector<PlacedLabel>& placed, int id) {
  for (const PlacedLabel& p : placed) {
    if (p.id == id) return &p;
  }
  return nullptr;
}

// What every placement must hold: no label covers another label or any
// marker, and every label lies inside the area (labels to keep excepted).
void ExpectClear(const std::vector<PlacedLabel>& placed, const std::vector<LabelRequest>& requests) {
  for (std::size_t a = 0; a < placed.size(); ++a) {
    const LabelRequest& own = requests[placed[a].request];
    if (own.keep) continue;
    EXPECT_TRUE(Contains(kArea, placed[a].box)) << "label " << placed[a].id;
    for (std::size_t b = 0; b < placed.size(); ++b) {
      if (a != b) {
        EXPECT_FALSE(Intersects(placed[a].box, placed[b].box)) << placed[a].id;
      }
    }
    for (const LabelRequest& r : requests) {
      EXPECT_FALSE(Intersects(placed[a].box, r.marker)) << placed[a].id << " over " << r.id;
    }
  }
}

TEST(LabelPlacement, AloneALabelSitsWhereThePlainPictureWritesIt) {
  LabelPlacer placer;
  const std::vector<LabelRequest> requests = {Request(3, 100, 100)};
  const auto& placed = placer.Place(requests, kArea);
  ASSERT_EQ(placed.size(), 1u);
  EXPECT_EQ(placed[0].side, LabelSide::Below);
  EXPECT_EQ(placed[0].box.left, 100 - 6);
  EXPECT_EQ(placed[0].box.top, 100 + 4);
}

TEST(LabelPlacement, ACrowdNeverOverlapsAndHigherRanksWin) {
  LabelPlacer placer;
  // An asteroid drawn first right on top of a planet: the planet, placed
  // first by rank, keeps the spot below; the asteroid moves or goes.
  std::vector<LabelRequest> requests = {Request(20, 100, 100, LabelRank::Asteroid),
                                        Request(1, 102, 101, LabelRank::Planet)};
  const auto& placed = placer.Place(requests, kArea);
  ASSERT_NE(Find(placed, 1), nullptr);
  EXPECT_EQ(Find(placed, 1)->side, LabelSide::Below);
  ExpectClear(placed, requests);

  // A random blob of 300 markers in a small field: whatever is placed is clear.
  std::mt19937 random(7);
  std::uniform_int_distribution<int> x(150, 250), y(100, 200), rank(0, 5);
  requests.clear();
  for (int id = 0; id < 300; ++id) {
    requests.push_back(Request(id, x(random), y(random), static_cast<LabelRank>(rank(random))));
  }
  const auto& crowd = placer.Place(requests, kArea);
  EXPECT_LT(crowd.size(), requests.size());  // some fit nowhere and are left out
  EXPECT_GT(crowd.size(), 5u);
  ExpectClear(crowd, requests);
}

TEST(LabelPlacement, ObstaclesAndTheAreaEdgeAreAvoided) {
  LabelPlacer placer;
  const std::vector<Rect> legend = {{80, 100, 200, 140}};
  // Below is under the legend; at the right edge the label cannot go right.
  const std::vector<LabelRequest> requests = {Request(1, 100, 95), Request(2, 395, 50)};
  const auto& placed = placer.Place(requests, kArea, legend);
  ASSERT_EQ(placed.size(), 2u);
  EXPECT_FALSE(Intersects(Find(placed, 1)->box, legend[0]));
  EXPECT_TRUE(Contains(kArea, Find(placed, 2)->box));
  EXPECT_NE(Find(placed, 2)->side, LabelSide::Right);
}

TEST(LabelPlacement, TheSelectedObjectAlwaysKeepsItsLabel) {
  LabelPlacer placer;
  // Ten planets around a comet leave it no free spot; as the selected
  // object it is labelled all the same, and placed before the planets.
  std::vector<LabelRequest> requests;
  for (int k = 0; k < 10; ++k) requests.push_back(Request(k, 190 + 4 * k, 150 + (k % 3) * 5));
  requests.push_back(Request(42, 200, 152, LabelRank::Comet, true));
  const auto& placed = placer.Place(requests, kArea);
  ASSERT_NE(Find(placed, 42), nullptr);
  EXPECT_EQ(placed.front().id, 42);

  requests.back().keep = false;
  EXPECT_EQ(Find(placer.Place(requests, kArea), 42), nullptr);
}

TEST(LabelPlacement, DuringAnAnimationALabelKeepsItsSideWhileItFits) {
  LabelPlacer placer;
  // Frame 1: a neighbour below pushes label 1 off its first spot.
  std::vector<LabelRequest> frame = {Request(2, 100, 118, LabelRank::Sun), Request(1, 100, 100)};
  const LabelSide first = Find(placer.Place(frame, kArea), 1)->side;
  ASSERT_NE(first, LabelSide::Below);
  // Frame 2: the neighbour has gone; label 1 stays on its side all the same.
  frame = {Request(1, 101, 100)};
  EXPECT_EQ(Find(placer.Place(frame, kArea), 1)->side, first);
  // After Forget it takes the first spot again.
  placer.Forget();
  EXPECT_EQ(Find(placer.Place(frame, kArea), 1)->side, LabelSide::Below);
}

TEST(LabelPlacement, FarCoordinatesAndEmptyInputAreHarmless) {
  LabelPlacer placer;
  EXPECT_TRUE(placer.Place({}, kArea).empty());
  const std::vector<LabelRequest> far = {Request(1, 1 << 28, -(1 << 28)),
                                         Request(2, -(1 << 28), 1 << 28, LabelRank::Planet, true)};
  const auto& placed = placer.Place(far, kArea);
  ASSERT_EQ(placed.size(), 1u);  // only the one to keep
  EXPECT_EQ(placed[0].id, 2);
}

}  // namespace
