#include "drawing/position_layer.h"

#include <gtest/gtest.h>

#include <cmath>

#include "astro/helio_longitude.h"
#include "astro/julian_day.h"
#include "drawing/catalogue_fixture.h"
#include "drawing/orbit_layer.h"
#include "drawing/recording_canvas.h"

namespace {

using Op = DrawCall::Op;

constexpr Rect kArea = {0, 0, 872, 778};
constexpr int kPluto = 8;
constexpr int kEncke = 23;
const double k9Feb2017 = JulianDay(2017, 2, 9);

PlacementFrame DesignFrame(double jd) { return {jd, 60.0, 436, 389}; }

struct PositionLayerTest : ::testing::Test {
  LoadedCatalogue cat;
  RecordingCanvas orbits;
  RecordingCanvas foreground;

  void Draw(std::initializer_list<int> ticked, double jd) {
    cat.TickOnly(ticked);
    DrawOrbitLayer(orbits, {kArea, 436, 389, 60.0, true}, cat.ticks, cat.FarrBahnDat,
                   cat.FarrChecked);
    DrawPositionLayer(foreground, orbits, {kArea, DesignFrame(jd)}, cat.FarrChecked,
                      cat.FarrBahnDat, cat.names);
  }
};

TEST_F(PositionLayerTest, EnckeOnNinthFebruary2017) {
  Draw({kEncke}, k9Feb2017);
  ASSERT_EQ(foreground.calls.size(), 3u);
  EXPECT_EQ(foreground.calls[0].op, Op::CopyRect);
  EXPECT_EQ(foreground.calls[0].rect, kArea);

  const DrawCall& marker = foreground.calls[1];
  EXPECT_EQ(marker.op, Op::Ellipse);
  EXPECT_EQ(marker.rect, (Rect{430, 346, 438, 354}));
  EXPECT_EQ(marker.brush, 0x7FFFFFu);
  EXPECT_EQ(marker.brushStyle, BrushStyle::bsSolid);
  EXPECT_EQ(marker.pen, kBlack);  // the foreground's pen is never set

  const DrawCall& label = foreground.calls[2];
  EXPECT_EQ(label.op, Op::TextOut);
  EXPECT_EQ(label.at, (Point{428, 354}));
  EXPECT_EQ(label.text, "Энке");
  EXPECT_EQ(label.brushStyle, BrushStyle::bsClear);
}

TEST_F(PositionLayerTest, PlutoBelowTheVisibleArea) {
  const Place pluto =
      PlaceObject(cat.names[kPluto], cat.FarrBahnDat[kPluto], DesignFrame(k9Feb2017));
  EXPECT_EQ(pluto.pixel, (Point{578, 2306}));
  EXPECT_NEAR(pluto.longitude, 274.240, 5e-4);

  Draw({kPluto}, k9Feb2017);
  const auto ellipses = foreground.Of(Op::Ellipse);
  ASSERT_EQ(ellipses.size(), 1u);
  EXPECT_EQ(ellipses[0].rect, (Rect{574, 2302, 582, 2310}));
  EXPECT_EQ(foreground.Of(Op::TextOut)[0].text, "Плутон");
}

TEST_F(PositionLayerTest, PlanetMarkerIsCentredOnItsOrbitAtItsLongitude) {
  constexpr int kEarth = 2;
  Draw({kEarth}, k9Feb2017);
  const double L = HelioLongitude("Земля", k9Feb2017);
  const tBahnDat& earth = cat.FarrBahnDat[kEarth];
  const double r = 60.0 * SemiLatusRectum(earth.bda, earth.bdex) /
                   (1 + earth.bdex * std::cos((L - earth.bdkn) * kDegToRad));
  const Point expected = {436 + RoundHalfEven(r * std::cos(L * kDegToRad)),
                          389 - RoundHalfEven(r * std::sin(L * kDegToRad))};
  const auto ellipses = foreground.Of(Op::Ellipse);
  ASSERT_EQ(ellipses.size(), 1u);
  EXPECT_EQ(ellipses[0].rect,
            (Rect{expected.x - 3, expected.y - 3, expected.x + 4, expected.y + 4}));
  const auto labels = foreground.Of(Op::TextOut);
  EXPECT_EQ(labels[0].text, "Земля");
  EXPECT_EQ(labels[0].at, (Point{expected.x - 6, expected.y + 4}));
}

TEST_F(PositionLayerTest, NothingTickedCopiesTheOrbitLayerOnly) {
  Draw({}, k9Feb2017);
  ASSERT_EQ(foreground.calls.size(), 1u);
  EXPECT_EQ(foreground.calls[0].op, Op::CopyRect);
}

TEST_F(PositionLayerTest, AtTheEpochASmallBodySitsAtItsPerihelionPoint) {
  // Δ = 0: the point in direction w is the aphelion, reflected onto the
  // perihelion (one pixel off where the sums are odd).
  const tBahnDat& encke = cat.FarrBahnDat[kEncke];
  const Place at = PlaceObject(cat.names[kEncke], encke, DesignFrame(ReferenceDate(encke.bdlpe)));
  EXPECT_LE(std::abs(at.pixel.x - 416), 1);
  EXPECT_LE(std::abs(at.pixel.y - 391), 1);
}

TEST(ReferenceDate, EpochsAsDecimalYears) {
  EXPECT_EQ(ReferenceDate(2013.8904), JulianDay(2013, 11, 25));
  EXPECT_EQ(ReferenceDate(1981.4125), JulianDay(1981, 5, 1));
  EXPECT_EQ(ReferenceDate(-9932), JulianDay(-9932, 0, 0));
  EXPECT_EQ(JulianDay(2017, 2, 9) - ReferenceDate(2013.8904), 1172.0);
}

TEST(ReduceAngle, RemovesWholeTurnsAboveThreeHundredSixty) {
  struct Case {
    double in, out;
  };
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
  EXPECT_TRUE(std::isfinite(ReduceAngle(1e15)));
}

TEST(Labels, NamesAndTheirLabels) {
  struct Case {
    const char* name;
    const char* label;
    BodyKind kind;
  };
  const Case cases[] = {
      {"Земля", "Земля", BodyKind::Planet},
      {"Кп. Плутон", "Плутон", BodyKind::Pluto},
      {"Кп. Седна", "Седна", BodyKind::SmallBody},
      {"Астероид 2001 FR85", "2001 FR85", BodyKind::SmallBody},
      {"Комета Джакобини-Циннер", "Джакобини-Циннер", BodyKind::SmallBody},
      {"Комета", "Комета", BodyKind::SmallBody},
      {"Плутон", "Плутон", BodyKind::Pluto},
      {"Pluto", "Pluto", BodyKind::Planet},
      {"", "", BodyKind::Planet},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LabelFor(c.name), c.label) << c.name;
    EXPECT_EQ(ClassifyName(c.name), c.kind) << c.name;
  }
}

TEST(Labels, LongLabelsStopAfter255Characters) {
  std::string name = "Астероид ";
  for (int i = 0; i < 300; ++i) name += "ж";
  EXPECT_EQ(LabelFor(name).size(), 255u * 2);  // two bytes per Cyrillic letter
}

TEST(RoundHalfEven, TiesGoToTheEvenNeighbour) {
  struct Case {
    double in;
    std::int32_t out;
  };
  const Case cases[] = {{0.5, 0},         {1.5, 2},    {2.5, 2},          {-0.5, 0},
                        {-1.5, -2},       {2.4999, 2}, {1e12, 268435456}, {-1e12, -268435456},
                        {std::nan(""), 0}};
  for (const Case& c : cases) EXPECT_EQ(RoundHalfEven(c.in), c.out) << c.in;
  EXPECT_EQ(Half(-3), -1);
  EXPECT_EQ(Half(3), 1);
}

}  // namespace
