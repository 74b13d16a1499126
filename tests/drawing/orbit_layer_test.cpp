/*
 * Checks the orbit layer through a recording canvas: the belt and Sun rectangles, the ascending
 * order of ticked indices, each orbit's closed 360-segment polyline and its colour, and the full
 * sequence of drawing calls with the pen and brush left behind. The fixture's Draw turns the
 * catalogue's tick list into indices and hands them, with a view input, to DrawOrbitLayer. Each
 * test therefore sets ticks first, then reads the recorded calls back by operation.
 */
#include "drawing/orbit_layer.h"

#include <gtest/gtest.h>

#include "drawing/catalogue_fixture.h"
#include "drawing/recording_canvas.h"
#include "catalogue_indices.h"

namespace {

using Op = DrawCall::Op;

constexpr Rect kArea = {0, 0, 872, 778};
// The Sun sits at the area's exact middle: 872 / 2 = 436 and 778 / 2 = 389.
constexpr Point kSun = {436, 389};
// The default view: 60 pixels per AU, the Sun in the middle, belts drawn.
constexpr OrbitLayerInput kDefaultView = {kArea, kSun, 60.0, true};

struct OrbitLayerTest : ::testing::Test {
  LoadedCatalogue cat;
  RecordingCanvas canvas;

  void Draw(const OrbitLayerInput& in = kDefaultView) {
    DrawOrbitLayer(canvas, in, TickedIndices(cat.ticks), *cat.builtIn);
  }
};

TEST(OrbitGeometry, BeltAndSunRectanglesAtTheDesignCentre) {
  // A belt's box spans the radius in pixels on each side of the Sun, with right and bottom one
  // past: 3.4 AU × 60 = 204, so 436 − 204 = 232 and 436 + 204 + 1 = 641.
  EXPECT_EQ(BeltRect(3.4, 60, kSun), (Rect{232, 185, 641, 594}));
  EXPECT_EQ(BeltRect(2, 60, kSun), (Rect{316, 269, 557, 510}));
  EXPECT_EQ(BeltRect(30, 60, kSun), (Rect{-1364, -1411, 2237, 2190}));
  EXPECT_EQ(BeltRect(50, 60, kSun), (Rect{-2564, -2611, 3437, 3390}));
  // The Sun's disc reaches 4 pixels left and up and 5 right and down of its centre: 436 − 4 = 432
  // and 436 + 5 = 441.
  EXPECT_EQ(SunRect(kSun), (Rect{432, 385, 441, 394}));
}

TEST(OrbitSelection, TickedIndicesAscendInCatalogueOrder) {
  EXPECT_EQ(TickedIndices({true, false, false, true, true}), (std::vector<int>{0, 3, 4}));
  EXPECT_TRUE(TickedIndices({false, false}).empty());
  EXPECT_TRUE(TickedIndices({}).empty());
}

TEST(OrbitGeometry, SemiLatusRectumOfEarth) {
  // The semi-latus rectum is a(1 − e²): 1 − 0.016719² = 1 − 0.000279524961.
  EXPECT_NEAR(SemiLatusRectum(1, 0.016719), 0.999720475039, 1e-12);
}

TEST_F(OrbitLayerTest, EarthPolylineStartsAndClosesAtItsPerihelionSide) {
  cat.TickOnly({kEarth});
  Draw();
  const auto moves = canvas.Of(Op::MoveTo);
  const auto lines = canvas.Of(Op::LineTo);
  ASSERT_EQ(moves.size(), 1u);
  // A closed orbit is one MoveTo and 360 LineTo, and the last LineTo returns to the starting
  // point.
  ASSERT_EQ(lines.size(), 360u);
  EXPECT_EQ(moves[0].at, (Point{423, 332}));
  EXPECT_EQ(lines[0].at, (Point{422, 332}));
  EXPECT_EQ(lines[1].at, (Point{421, 332}));
  EXPECT_EQ(lines[359].at, (Point{423, 332}));
  EXPECT_EQ(moves[0].pen, 0xFF0000u);  // blue
}

TEST_F(OrbitLayerTest, DrawingOrderAndStatesOfTheDefaultPicture) {
  cat.TickOnly({0, 1, 2, 3, 4, 5, 6, 7, 23});
  Draw();
  ASSERT_FALSE(canvas.calls.empty());
  const DrawCall& clear = canvas.calls.front();
  EXPECT_EQ(clear.op, Op::FillRect);
  EXPECT_EQ(clear.rect, kArea);
  EXPECT_EQ(clear.brush, kBlack);
  EXPECT_EQ(clear.brushStyle, BrushStyle::Solid);

  // Orbits in ascending catalogue order, each a MoveTo and 360 LineTo.
  std::vector<Color> orbitPens;
  for (const DrawCall& c : canvas.Of(Op::MoveTo)) orbitPens.push_back(c.pen);
  // The pens follow the ticked indices in order; index 23 takes 0x7FFFFF, the same colour as index
  // 8.
  const std::vector<Color> expected = {0xF0F0F0, 0x00FF00, 0xFF0000, 0x0000FF, 0xFFFF00,
                                       0xFF00FF, 0x00FFFF, 0xFF7FFF, 0x7FFFFF};
  EXPECT_EQ(orbitPens, expected);
  EXPECT_EQ(canvas.Of(Op::LineTo).size(), 9u * 360u);

  // Then four dotted red belts with a clear brush, then the Sun.
  const auto ellipses = canvas.Of(Op::Ellipse);
  ASSERT_EQ(ellipses.size(), 5u);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(ellipses[i].pen, kRed);
    EXPECT_EQ(ellipses[i].penStyle, PenStyle::Dotted);
    EXPECT_EQ(ellipses[i].brushStyle, BrushStyle::Clear);
  }
  const DrawCall& sun = ellipses[4];
  EXPECT_EQ(sun.rect, (Rect{432, 385, 441, 394}));
  EXPECT_EQ(sun.pen, kWhite);
  EXPECT_EQ(sun.penStyle, PenStyle::Solid);
  EXPECT_EQ(sun.brush, kYellow);
  EXPECT_EQ(sun.brushStyle, BrushStyle::Solid);
  // The Sun is the last call, so it is drawn over any orbit or belt that crosses the middle.
  EXPECT_EQ(canvas.calls.back().op, Op::Ellipse);

  // The canvas is left with a white solid pen and a yellow brush.
  EXPECT_EQ(canvas.PenColor(), kWhite);
  EXPECT_EQ(canvas.PenStyleNow(), PenStyle::Solid);
  EXPECT_EQ(canvas.BrushColor(), kYellow);
}

TEST_F(OrbitLayerTest, ColoursWrapAfterFifteenEntries) {
  cat.TickOnly({8, 15, 23});
  Draw();
  const auto moves = canvas.Of(Op::MoveTo);
  ASSERT_EQ(moves.size(), 3u);
  // The colours cycle every fifteen entries: 15 mod 15 = 0 takes index 0's 0xF0F0F0, and 23 mod 15
  // = 8 takes index 8's 0x7FFFFF.
  EXPECT_EQ(moves[0].pen, 0x7FFFFFu);
  EXPECT_EQ(moves[1].pen, 0xF0F0F0u);
  EXPECT_EQ(moves[2].pen, 0x7FFFFFu);
  EXPECT_EQ(OrbitColor(23), 0x7FFFFFu);
}

TEST_F(OrbitLayerTest, NothingTickedLeavesFieldBeltsAndSun) {
  cat.TickOnly({});
  Draw();
  EXPECT_TRUE(canvas.Of(Op::LineTo).empty());
  EXPECT_EQ(canvas.Of(Op::Ellipse).size(), 5u);
}

TEST_F(OrbitLayerTest, IndicesOutsideTheCatalogueAreSkipped) {
  // Negative indices and indices past the catalogue's end are dropped without drawing, so only the
  // Earth's polyline remains.
  const std::vector<int> objects = {-1, kEarth, 36, 1000};
  DrawOrbitLayer(canvas, kDefaultView, objects, *cat.builtIn);
  EXPECT_EQ(canvas.Of(Op::MoveTo).size(), 1u);
}

TEST_F(OrbitLayerTest, WithoutBeltsOnlyTheSunIsAnEllipse) {
  cat.TickOnly({kEarth});
  OrbitLayerInput in = kDefaultView;
  in.belts = false;
  Draw(in);
  const auto ellipses = canvas.Of(Op::Ellipse);
  ASSERT_EQ(ellipses.size(), 1u);
  EXPECT_EQ(ellipses[0].pen, kWhite);
  EXPECT_EQ(ellipses[0].penStyle, PenStyle::Solid);
}

TEST_F(OrbitLayerTest, LargestScaleKeepsEveryVertexFarInsideThirtyTwoBits) {
  cat.ticks.assign(cat.names.size(), true);
  OrbitLayerInput in = kDefaultView;
  in.scale = 500;
  Draw(in);
  for (const DrawCall& c : canvas.Of(Op::LineTo)) {
    // At 500 pixels per AU, with every object ticked, all vertices stay within a million pixels of
    // the origin.
    EXPECT_LT(std::abs(c.at.x), 1'000'000);
    EXPECT_LT(std::abs(c.at.y), 1'000'000);
  }
}

}  // namespace
