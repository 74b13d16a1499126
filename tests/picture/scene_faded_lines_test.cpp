#include <gtest/gtest.h>

#include <QImage>
#include <memory>
#include <vector>

#include "astro/julian_day.h"
#include "catalogue/orbit_line_formats.h"
#include "catalogue_indices.h"
#include "drawing/catalogue_fixture.h"
#include "model/loaded_bodies.h"
#include "picture/scene.h"
#include "orbit_line_rows.h"

namespace {

// The canvas's 0x00BBGGRR as the image's opaque pixel.
QRgb PixelOf(Color c) { return qRgb(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

// How many of the line's vertices show `expected` on the orbit layer, of
// those inside the picture.
struct VertexCount {
  int inside = 0;
  int matching = 0;
};
VertexCount VerticesIn(const QImage& image, const std::vector<Point>& vertices, Color expected) {
  VertexCount count;
  // The last vertex of a closed line repeats the first, which a segment
  // starting there paints.
  for (std::size_t k = 0; k + 1 < vertices.size(); ++k) {
    const Point& p = vertices[k];
    if (p.x < 0 || p.y < 0 || p.x >= image.width() || p.y >= image.height()) continue;
    ++count.inside;
    if (image.pixel(p.x, p.y) == PixelOf(expected)) ++count.matching;
  }
  return count;
}

// With true positions a loaded body on a date outside the span its path is
// integrated over is only approximately placed: its line is drawn faded,
// while a body placed in range (the Earth) keeps its colour. An animation
// step across the span's end changes the kept layer's pen too.
TEST(SceneFadedLines, AnApproximatelyPlacedBodysLineIsFaded) {
  struct Case {
    double firstJd, shownJd;
    bool faded;
  };
  const Case cases[] = {
      {JulianDay(2024, 1, 1), JulianDay(2024, 1, 1), false},
      {JulianDay(2600, 1, 1), JulianDay(2600, 1, 1), true},
      {JulianDay(2499, 1, 1), JulianDay(2503, 1, 1), true},  // one step out of the span
      {JulianDay(2600, 1, 1), JulianDay(2024, 1, 1), false},
  };
  OrbitRow row;
  ASSERT_TRUE(ParseMpcorbLine(NumberedMpcorbRow(1001, 10), row));
  const std::vector<LoadedBody> loaded = {LoadedBodyOf(row, 0)};
  for (const Case& c : cases) {
    Scene scene;
    LoadedCatalogue cat;
    scene.SetBodies(cat.bodies);
    ASSERT_EQ(scene.AddLoadedBodies(loaded), 1u);
    const auto body = static_cast<std::size_t>(scene.BuiltInCount());
    std::vector<bool> ticks(body + 1, false);
    ticks[kEarth] = ticks[body] = true;
    scene.SetPositionModel(ModelChoice::True);
    scene.Resize(872, 778);
    scene.SetScale(60);
    scene.SetDisplayedDay(c.firstJd);
    scene.DrawOrbits(ticks, true);
    scene.DrawPositions();
    scene.SetDisplayedDay(c.shownJd);
    scene.DrawPositions();
    ASSERT_EQ(scene.PlaceOf(static_cast<int>(body))->approximate, c.faded) << c.shownJd;

    const QImage& layer = scene.OrbitLayer().Image();
    std::vector<Point> vertices;
    scene.Model().OrbitPolyline(body, c.shownJd, scene.Scale(), scene.SunPixel(), vertices);
    const VertexCount line =
        VerticesIn(layer, vertices, c.faded ? FadedOrbitColor(body) : OrbitColor(body));
    EXPECT_GT(line.inside, 100) << c.shownJd;
    EXPECT_EQ(line.matching, line.inside) << c.shownJd;

    scene.Model().OrbitPolyline(kEarth, c.shownJd, scene.Scale(), scene.SunPixel(), vertices);
    const VertexCount earth = VerticesIn(layer, vertices, OrbitColor(kEarth));
    EXPECT_GT(earth.inside, 100);
    EXPECT_EQ(earth.matching, earth.inside) << c.shownJd;
  }
}

}  // namespace
