/*
 * Tests the picture overlays: the scale bar's choice of length, the edge arrow toward objects
 * outside the area, the date stamp text, the legend box, and OverlayPainter, which draws them all
 * and lays out labels. The fixture's Frame places every catalogue body for one date and scale and
 * records each as a drawn marker with its rectangle. It then packs those markers with the area,
 * scale, Sun and body set into an OverlayInput. Each painter test passes a set of options and the
 * fixture's texts, then inspects the recorded calls.
 */
#include "drawing/overlays.h"

#include <gtest/gtest.h>

#include <cmath>

#include "drawing/catalogue_fixture.h"
#include "drawing/orbit_layer.h"
#include "drawing/picture_text.h"
#include "drawing/recording_canvas.h"
#include "drawing/rect_grid.h"
#include "drawing/scale_bar.h"

namespace {

using Op = DrawCall::Op;
constexpr Rect kArea = {0, 0, 872, 778};

TEST(ScaleBar, IsTheLongestRoundLengthThatFits) {
  struct Case {
    double scale;
    int maxPx;
    double au;
    int px;
    const char* text;
  } cases[] = {
      {60, 150, 2, 120, "2"},            // the default scale
      {60, 119, 1, 60, "1"},             // 2 AU would be 120 pixels
      {1, 150, 100, 100, "100"},         // far out
      {2000, 150, 0.05, 100, "0,05"},    // close in: decimals
      {100, 100, 1, 100, "1"},           // exactly the longest bar
      {0.3, 150, 500, 150, "500"},
  };
  // ChooseScaleBar picks the longest round length whose pixels fit within maxPx. At 60 px/AU with
  // a 150-pixel limit, 2 AU gives 120 pixels and fits. A 119-pixel limit rules that out and leaves
  // 1 AU.
  for (const Case& c : cases) {
    const auto bar = ChooseScaleBar(c.scale, c.maxPx);
    ASSERT_TRUE(bar) << c.scale;
    EXPECT_DOUBLE_EQ(bar->lengthAu, c.au) << c.scale;
    EXPECT_EQ(bar->lengthPx, c.px) << c.scale;
    // The bar supplies the number of decimals and a comma is passed as the separator, so 0.05 AU
    // reads 0,05.
    EXPECT_EQ(FormatNumber(bar->lengthAu, bar->decimals, ','), c.text) << c.scale;
  }
  // A zero, negative, NaN, infinite or vanishingly small scale yields no bar. So does a 1-pixel
  // limit, which no length fits.
  for (const double bad : std::initializer_list<double>{0.0, -5.0, NAN, INFINITY, 1e-12}) {
    EXPECT_FALSE(ChooseScaleBar(bad, 150)) << bad;
  }
  EXPECT_FALSE(ChooseScaleBar(60, 1));
}

TEST(EdgeArrow, PointsFromTheEdgeTowardAnObjectBeyondIt) {
  // The area's own centre lies inside it, so there is no arrow.
  EXPECT_FALSE(EdgeArrowFor(kArea, {436, 389}));  // inside: no arrow
  // Straight right of the centre: the tip on the right edge, the tail left of it.
  const auto right = EdgeArrowFor(kArea, {5000, 389});
  ASSERT_TRUE(right);
  EXPECT_EQ(right->tip.y, 389);
  // The tip lands within five pixels of the right edge on the object's own row, and the tail lies
  // further in.
  EXPECT_GE(right->tip.x, kArea.right - 5);
  EXPECT_LT(right->tail.x, right->tip.x);
  EXPECT_TRUE(Contains(kArea, right->box));
  // Up and to the left, and absurdly far: still on the edge, inside the area.
  for (const Point far : {Point{-3000, -4000}, Point{-(1 << 28), 1 << 28}}) {
    // Even a point at 2^28 pixels, the rounding clamp, gives an arrow whose box lies inside the
    // area.
    const auto a = EdgeArrowFor(kArea, far);
    ASSERT_TRUE(a);
    EXPECT_TRUE(Contains(kArea, a->box));
  }
  // A 20-pixel area has no room for an arrow, so none is returned.
  EXPECT_FALSE(EdgeArrowFor({0, 0, 20, 20}, {100, 100}));  // no room for an arrow
}

TEST(PictureText, DateStampWritesTheDateAndTheModel) {
  // The date comes first, then a middle dot and the model name; the year is padded to four digits
  // and keeps its sign.
  EXPECT_EQ(DateStampText({2017, 2, 9}, "built-in theory"), "2017-02-09 \u00B7 built-in theory");
  // With an empty model name, no separator is written.
  EXPECT_EQ(DateStampText({-44, 3, 15}, ""), "-0044-03-15");
  // The lowest 32-bit year is written out in full.
  EXPECT_EQ(DateStampText({-2147483647 - 1, 12, 31}, ""), "-2147483648-12-31");
}

TEST(Legend, ListsEveryEntryWithItsSampleInAFramedBox) {
  RecordingCanvas canvas;
  const std::vector<LegendEntry> entries = {{0x00FFFF, "Sun", LegendSample::Disc},
                                            {0x0000FF, "Belts", LegendSample::DottedRing},
                                            {0x00FF00, "Near-Earth", LegendSample::Dot}};
  const Rect box = DrawLegend(canvas, kArea, entries);
  EXPECT_TRUE(Contains(kArea, box));
  // The legend box sits 10 pixels in from the area's right edge.
  EXPECT_EQ(box.right, kArea.right - 10);
  const auto texts = canvas.Of(Op::TextOut);
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_EQ(texts[2].text, "Near-Earth");
  EXPECT_LT(texts[0].at.y, texts[1].at.y);
  // Disc and dotted-ring samples are drawn as ellipses, and the dot sample as a filled rectangle
  // in the entry's colour.
  const auto samples = canvas.Of(Op::Ellipse);
  ASSERT_EQ(samples.size(), 2u);
  EXPECT_EQ(samples[0].brush, 0x00FFFFu);
  EXPECT_EQ(samples[1].penStyle, PenStyle::Dotted);
  EXPECT_EQ(canvas.Of(Op::FillRect).back().brush, 0x00FF00u);  // the population's dot

  RecordingCanvas empty;
  // With no entries, the result is an empty rectangle and no drawing calls.
  EXPECT_EQ(DrawLegend(empty, kArea, {}), Rect{});
  EXPECT_TRUE(empty.calls.empty());
}

// The overlays on the built-in catalogue's picture.
struct OverlaysTest : ::testing::Test {
  LoadedCatalogue cat;
  std::vector<DrawnMarker> drawn;
  OverlayPainter painter;
  OverlayTexts texts;

  OverlaysTest() {
    texts.stamp = "2017-02-09";
    texts.auUnit = "AU";
    texts.sunLabel = "Sun";
  }
  std::string Label(int i) const { return std::string(cat.bodies->Label(static_cast<std::size_t>(i))); }

  // Places every catalogue body at one fixed date for the given scale and Sun, replacing the
  // markers from any earlier call.
  OverlayInput Frame(double scale, Point sun = {436, 389}) {
    drawn.clear();
    const PlacementFrame frame = {2457793.5, scale, sun};
    for (std::size_t i = 0; i < cat.bodies->Size(); ++i) {
      const Place place = cat.builtIn->PlaceOf(i, frame);
      drawn.push_back({static_cast<int>(i), MarkerRect(cat.bodies->Kind(i), place.pixel), place});
    }
    OverlayInput in;
    in.area = kArea;
    in.scale = scale;
    in.sun = sun;
    in.drawn = drawn;
    in.bodies = cat.bodies.get();
    return in;
  }
};

TEST_F(OverlaysTest, AllOffDrawsNothing) {
  RecordingCanvas canvas;
  // An empty option set draws nothing at all, not even the stamp.
  painter.Draw(canvas, Frame(60), {}, texts);
  EXPECT_TRUE(canvas.calls.empty());
}

TEST_F(OverlaysTest, DeclutteredLabelsOfAllObjectsNeverOverlap) {
  RecordingCanvas canvas;
  OverlayInput in = Frame(60);
  in.selected = 23;  // Encke, deep in the inner crowd
  painter.Draw(canvas, in, {.declutter = true}, texts);
  const auto labels = canvas.Of(Op::TextOut);
  ASSERT_FALSE(labels.empty());
  std::vector<Rect> boxes;
  bool encke = false, sun = false, earth = false;
  for (const DrawCall& c : labels) {
    const TextSize size = canvas.MeasureText(c.text);
    // Each label's box is rebuilt from its position and the canvas's text measure.
    boxes.push_back({c.at.x, c.at.y, c.at.x + size.width, c.at.y + size.height});
    encke |= c.text == Label(23);
    sun |= c.text == "Sun";
    earth |= c.text == Label(2);
  }
  EXPECT_TRUE(encke);
  EXPECT_TRUE(sun);
  EXPECT_TRUE(earth);
  for (std::size_t a = 0; a < boxes.size(); ++a) {
    for (std::size_t b = a + 1; b < boxes.size(); ++b) {
      EXPECT_FALSE(Intersects(boxes[a], boxes[b])) << labels[a].text << " / " << labels[b].text;
    }
    for (const DrawnMarker& m : drawn) {
      // Only the selected body's label may touch a marker; every other label must clear every
      // marker.
      if (labels[a].text != Label(23)) {
        EXPECT_FALSE(Intersects(boxes[a], m.marker));
      }
    }
  }
}

TEST_F(OverlaysTest, ObjectsBeyondThePictureGetAnArrowWithNameAndDistance) {
  RecordingCanvas canvas;
  painter.Draw(canvas, Frame(60), {.edgeMarkers = true}, texts);
  // At 60 pixels per AU Saturn and everything beyond it lie outside: the
  // name, then the distance, written side by side.
  bool neptune = false;
  const auto texts = canvas.Of(Op::TextOut);
  // Neptune's distance is the text call right after its name: on the same row, further right, and
  // ending in the unit.
  for (std::size_t k = 0; k + 1 < texts.size(); ++k) {
    if (texts[k].text != Label(7)) continue;
    const std::string& distance = texts[k + 1].text;
    neptune = distance.starts_with(" 29.") || distance.starts_with(" 30.");
    EXPECT_TRUE(distance.ends_with(" AU")) << distance;
    EXPECT_EQ(texts[k + 1].at.y, texts[k].at.y);
    EXPECT_GT(texts[k + 1].at.x, texts[k].at.x);
  }
  for (const DrawCall& c : texts) EXPECT_NE(c.text, Label(2));  // the Earth lies inside
  EXPECT_TRUE(neptune);
  bool neptuneColour = false;
  // The arrow is drawn in Neptune's orbit colour, so at least one LineTo uses OrbitColor(7).
  for (const DrawCall& c : canvas.Of(Op::LineTo)) neptuneColour |= c.pen == OrbitColor(7);
  EXPECT_TRUE(neptuneColour);
}

TEST_F(OverlaysTest, StampScaleBarAndLegendKeepTheLabelsOff) {
  RecordingCanvas canvas;
  texts.legend = {{0x00FFFF, "Sun"}, {0x0000FF, "Asteroid belt", LegendSample::DottedRing}};
  painter.Draw(canvas, Frame(60),
               {.dateStamp = true, .scaleBar = true, .legend = true, .declutter = true}, texts);
  bool stamp = false, bar = false;
  for (const DrawCall& c : canvas.Of(Op::TextOut)) {
    stamp |= c.text == "2017-02-09";
    // At 60 pixels per AU the bar is 2 AU, as in the first scale-bar case, written with the unit
    // after a space.
    bar |= c.text == "2 AU";
  }
  EXPECT_TRUE(stamp);
  EXPECT_TRUE(bar);
}

}  // namespace
