#include "drawing/marker_hits.h"

#include <gtest/gtest.h>

#include <vector>

#include "drawing/orbit_layer.h"
#include "drawing/recording_canvas.h"

namespace {

DrawnMarker Marker(int index, BodyKind kind, Point at) {
  DrawnMarker m;
  m.index = index;
  m.marker = MarkerRect(kind, at);
  m.place.pixel = at;
  return m;
}

TEST(MarkerAt, HitsTheMarkerAndAFewPixelsAround) {
  // A planet's marker covers 97..103 both ways; a small body's 102..109 x.
  const std::vector<DrawnMarker> markers = {Marker(3, BodyKind::Planet, {100, 100}),
                                            Marker(23, BodyKind::Comet, {106, 100})};
  struct Case {
    Point at;
    int index;  // -1: nothing there
  };
  const Case cases[] = {
      {{100, 100}, 3},                     // the planet's centre
      {{94, 100}, 3},                      // three pixels left of its left edge
      {{93, 100}, -1},                     // four
      {{100, 106}, 3},                     // the bottom edge is exclusive: 103 + 3
      {{100, 107}, -1}, {{110, 100}, 23},  // inside the small body's marker only
      {{112, 100}, 23},                    // 108 + 3 + 1 is the first pixel past its margin
      {{112, 93}, 23},                     // its top edge 96 less 3
      {{112, 92}, -1},  {{102, 100}, 3},   // inside both: the planet's centre is nearer
      {{104, 100}, 23},                    // inside both: the small body's centre is nearer
      {{103, 100}, 23},                    // equally near: the later one, drawn on top
  };
  for (const Case& c : cases) {
    const DrawnMarker* hit = MarkerAt(markers, c.at);
    EXPECT_EQ(hit ? hit->index : -1, c.index) << c.at.x << "," << c.at.y;
  }
  EXPECT_EQ(MarkerAt({}, {100, 100}), nullptr);
}

TEST(MarkerAt, MarkersFarOutsideThePictureStaySafe) {
  const std::vector<DrawnMarker> markers = {
      Marker(8, BodyKind::DwarfPlanet, {268435456, -268435456})};  // the pixel limit
  EXPECT_EQ(MarkerAt(markers, {268435456, -268435456})->index, 8);
  EXPECT_EQ(MarkerAt(markers, {0, 0}), nullptr);
}

TEST(DrawSelectionRing, WhiteRingClearOfTheMarkerAndTheCanvasStateKept) {
  RecordingCanvas picture;
  picture.SetBrushColor(0x7FFFFF);
  picture.SetBrushStyle(BrushStyle::Clear);  // as the position layer leaves it
  DrawSelectionRing(picture, Rect{430, 346, 438, 354});
  ASSERT_EQ(picture.calls.size(), 1u);
  EXPECT_EQ(picture.calls[0].op, DrawCall::Op::Ellipse);
  EXPECT_EQ(picture.calls[0].rect, (Rect{427, 343, 441, 357}));
  EXPECT_EQ(picture.calls[0].pen, kWhite);
  EXPECT_EQ(picture.calls[0].brushStyle, BrushStyle::Clear);
  // The next frame's markers keep their black rim.
  EXPECT_EQ(picture.PenColor(), kBlack);
  EXPECT_EQ(picture.BrushColor(), 0x7FFFFFu);
  EXPECT_EQ(picture.BrushStyleNow(), BrushStyle::Clear);
}

}  // namespace
