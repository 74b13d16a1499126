/*
 * Tests the position layer, which copies the finished orbit picture and draws each ticked object's
 * marker and label over it. It also tests the helpers that date epochs, reduce angles and round
 * pixels. The fixture draws the orbit layer into orbits first, because DrawPositionLayer starts by
 * copying from that canvas into foreground. Both layers use the same ticked indices and the
 * default 60-pixels-per-AU view. The tests check exact markers and labels, that planets sit on
 * their own drawn orbits at their theory's longitude, and how the helpers treat edge inputs.
 */
#include "drawing/position_layer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "astro/helio_longitude.h"
#include "astro/julian_day.h"
#include "astro/planet.h"
#include "drawing/catalogue_fixture.h"
#include "drawing/orbit_layer.h"
#include "drawing/recording_canvas.h"
#include "model/built_in_model.h"
#include "catalogue_indices.h"

namespace {

using Op = DrawCall::Op;

constexpr Rect kArea = {0, 0, 872, 778};
const double k9Feb2017 = JulianDay(2017, 2, 9);

constexpr Point kSun = {436, 389};

// The default view: 60 pixels per AU about the Sun in the area's middle.
PlacementFrame DefaultViewFrame(double jd) { return {jd, 60.0, kSun}; }

struct PositionLayerTest : ::testing::Test {
  LoadedCatalogue cat;
  RecordingCanvas orbits;
  RecordingCanvas foreground;

  void Draw(std::initializer_list<int> ticked, double jd) {
    cat.TickOnly(ticked);
    const std::vector<int> objects = TickedIndices(cat.ticks);
    DrawOrbitLayer(orbits, {kArea, kSun, 60.0, true}, objects, *cat.builtIn);
    // The orbits canvas is the source of the position layer's copy, so it must be drawn before
    // this call.
    DrawPositionLayer(foreground, orbits, {kArea, DefaultViewFrame(jd)}, objects, *cat.builtIn);
  }
};

TEST_F(PositionLayerTest, EnckeOnNinthFebruary2017) {
  Draw({kEncke}, k9Feb2017);
  ASSERT_EQ(foreground.calls.size(), 3u);
  EXPECT_EQ(foreground.calls[0].op, Op::CopyRect);
  EXPECT_EQ(foreground.calls[0].rect, kArea);

  const DrawCall& marker = foreground.calls[1];
  EXPECT_EQ(marker.op, Op::Ellipse);
  // This marker is 8 pixels across, and its brush is 0x7FFFFF, the colour index 23 takes in the
  // orbit layer.
  EXPECT_EQ(marker.rect, (Rect{430, 346, 438, 354}));
  EXPECT_EQ(marker.brush, 0x7FFFFFu);
  EXPECT_EQ(marker.brushStyle, BrushStyle::Solid);
  EXPECT_EQ(marker.pen, kBlack);  // the foreground's pen is never set

  const DrawCall& label = foreground.calls[2];
  EXPECT_EQ(label.op, Op::TextOut);
  // The label starts 2 pixels left of the marker, at its bottom edge, with a clear brush so only
  // the glyphs show.
  EXPECT_EQ(label.at, (Point{428, 354}));
  EXPECT_EQ(label.text, "Энке");
  EXPECT_EQ(label.brushStyle, BrushStyle::Clear);
}

TEST_F(PositionLayerTest, PlutoBelowTheVisibleArea) {
  const Place pluto = cat.builtIn->PlaceOf(kPluto, DefaultViewFrame(k9Feb2017));
  // Pluto's row, 2306, is far below the area's bottom at 778, yet its marker and label are still
  // drawn.
  EXPECT_EQ(pluto.pixel, (Point{578, 2306}));
  EXPECT_NEAR(pluto.longitude, 274.240, 5e-4);

  Draw({kPluto}, k9Feb2017);
  const auto ellipses = foreground.Of(Op::Ellipse);
  ASSERT_EQ(ellipses.size(), 1u);
  // The marker reaches 4 pixels each way around the pixel: 578 − 4 = 574 and 578 + 4 = 582.
  EXPECT_EQ(ellipses[0].rect, (Rect{574, 2302, 582, 2310}));
  EXPECT_EQ(foreground.Of(Op::TextOut)[0].text, "Плутон");
}

// Distance in pixels from p to the segment a-b.
double DistanceToSegment(Point p, Point a, Point b) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double length2 = dx * dx + dy * dy;
  // Projects p onto the line, then clamps t to 0..1 so the nearest point stays on the segment; a
  // zero-length segment measures the distance to a.
  double t = length2 == 0 ? 0 : ((p.x - a.x) * dx + (p.y - a.y) * dy) / length2;
  t = std::clamp(t, 0.0, 1.0);
  return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

TEST_F(PositionLayerTest, EveryPlanetMarkerSitsOnItsDrawnOrbitAtItsLongitude) {
  for (const double jd : {k9Feb2017, JulianDay(1900, 6, 1), JulianDay(2300, 12, 31)}) {
    for (int planet = 0; planet < 8; ++planet) {
      orbits.calls.clear();
      foreground.calls.clear();
      Draw({planet}, jd);
      const auto ellipses = foreground.Of(Op::Ellipse);
      ASSERT_EQ(ellipses.size(), 1u);
      const Rect marker = ellipses[0].rect;
      ASSERT_EQ(marker.right - marker.left, 7);  // planets: 7 pixels across
      // A 7-pixel marker's centre lies 3 pixels in from its left and top edges.
      const Point centre = {marker.left + 3, marker.top + 3};

      // On the polyline the orbit layer drew, within one pixel.
      std::vector<Point> vertices = {orbits.Of(Op::MoveTo).at(0).at};
      for (const DrawCall& c : orbits.Of(Op::LineTo)) vertices.push_back(c.at);
      double nearest = 1e9;
      for (std::size_t k = 1; k < vertices.size(); ++k) {
        nearest = std::min(nearest, DistanceToSegment(centre, vertices[k - 1], vertices[k]));
      }
      EXPECT_LE(nearest, 1.0) << cat.names[planet] << " at " << jd;

      // In the direction of the planet's heliocentric longitude.
      const double longitude = HelioLongitude(cat.bodies->PlanetOf(planet), jd);
      // Screen y grows downward, so it is flipped to get the angle counter-clockwise from the +x
      // axis.
      const double seen = std::atan2(kSun.y - centre.y, centre.x - kSun.x);
      const double radius = std::hypot(centre.x - kSun.x, centre.y - kSun.y);
      // remainder folds the difference into −π..π; multiplied by the radius, it becomes a distance
      // in pixels along the orbit.
      const double off = std::remainder(seen - longitude * kDegToRad, 2 * M_PI);
      EXPECT_LE(std::abs(off) * radius, 1.0) << cat.names[planet] << " at " << jd;

      // Planet labels sit 6 pixels left of the centre and 4 pixels below it.
      EXPECT_EQ(foreground.Of(Op::TextOut).at(0).at, (Point{centre.x - 6, centre.y + 4}));
    }
  }
}

TEST_F(PositionLayerTest, NothingTickedCopiesTheOrbitLayerOnly) {
  Draw({}, k9Feb2017);
  ASSERT_EQ(foreground.calls.size(), 1u);
  EXPECT_EQ(foreground.calls[0].op, Op::CopyRect);
}

TEST_F(PositionLayerTest, AtTheEpochASmallBodySitsAtItsPerihelionPoint) {
  // Δ = 0: the point in direction w is the aphelion, reflected onto the
  // perihelion (one pixel off where the sums are odd).
  const OrbitElements& encke = cat.orbits[kEncke];
  const Place at =
      cat.builtIn->PlaceOf(kEncke, DefaultViewFrame(ReferenceDate(encke.perihelionEpochYear)));
  EXPECT_LE(std::abs(at.pixel.x - 416), 1);
  EXPECT_LE(std::abs(at.pixel.y - 391), 1);
}

TEST(ReferenceDate, EpochsAsDecimalYears) {
  EXPECT_EQ(ReferenceDate(2013.8904), JulianDay(2013, 11, 25));
  EXPECT_EQ(ReferenceDate(1981.4125), JulianDay(1981, 5, 1));
  // A whole negative year maps to JulianDay with month and day both zero.
  EXPECT_EQ(ReferenceDate(-9932), JulianDay(-9932, 0, 0));
  // The 2017 frame falls 1172 days after the 2013.8904 epoch.
  EXPECT_EQ(JulianDay(2017, 2, 9) - ReferenceDate(2013.8904), 1172.0);
}

TEST(ReduceAngle, RemovesWholeTurnsAboveThreeHundredSixty) {
  struct Case {
    double in, out;
  };
  // Only angles above 360 lose whole turns: 360 and 720 both end at 360, negatives are untouched,
  // and 716.587 drops one turn to 356.587.
  const Case cases[] = {{720.5, 0.5}, {360, 360},     {720, 360}, {361, 1},
                        {-10, -10},   {-1000, -1000}, {0, 0},     {716.587, 716.587 - 360}};
  for (const Case& c : cases) EXPECT_EQ(ReduceAngle(c.in), c.out) << c.in;
}

TEST(ReduceAngle, EqualsRepeatedSubtraction) {
  for (double a = 361.0; a < 40000.0; a += 97.3125) {
    double slow = a;
    while (slow > 360) slow -= 360;
    EXPECT_EQ(ReduceAngle(a), slow) << a;
  }
  // Even 1e15 degrees comes out finite.
  EXPECT_TRUE(std::isfinite(ReduceAngle(1e15)));
}

TEST(RoundHalfEven, TiesGoToTheEvenNeighbour) {
  struct Case {
    double in;
    std::int32_t out;
  };
  // Ties go to the even integer, results are clamped to ±268435456, and NaN gives 0.
  const Case cases[] = {{0.5, 0},         {1.5, 2},    {2.5, 2},          {-0.5, 0},
                        {-1.5, -2},       {2.4999, 2}, {1e12, 268435456}, {-1e12, -268435456},
                        {std::nan(""), 0}};
  for (const Case& c : cases) EXPECT_EQ(RoundHalfEven(c.in), c.out) << c.in;
  // Half rounds toward zero: −3 gives −1, not −2.
  EXPECT_EQ(Half(-3), -1);
  EXPECT_EQ(Half(3), 1);
}

}  // namespace
