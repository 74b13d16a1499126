#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "astro/julian_day.h"
#include "drawing/catalogue_fixture.h"
#include "drawing/orbit_layer.h"
#include "drawing/position_layer.h"
#include "drawing/recording_canvas.h"
#include "model/built_in_model.h"
#include "model/true_model.h"
#include "catalogue_indices.h"

namespace {

using Op = DrawCall::Op;

constexpr Rect kArea = {0, 0, 872, 778};
constexpr Point kSun = {436, 389};
constexpr double kScale = 60;

struct TrueModelTest : ::testing::Test {
  LoadedCatalogue cat;
  TrueModel model{cat.bodies};
  RecordingCanvas orbitLayer;
  RecordingCanvas picture;

  void Draw(const std::vector<int>& objects, double jd, double scale = kScale) {
    orbitLayer.calls.clear();
    picture.calls.clear();
    DrawOrbitLayer(orbitLayer, {kArea, kSun, scale, true, jd}, objects, model);
    DrawPositionLayer(picture, orbitLayer, {kArea, {jd, scale, kSun}}, objects, model);
  }
};

// Distance in pixels from p to the segment a-b.
double DistanceToSegment(Point p, Point a, Point b) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double length2 = dx * dx + dy * dy;
  double t = length2 == 0 ? 0 : ((p.x - a.x) * dx + (p.y - a.y) * dy) / length2;
  t = std::clamp(t, 0.0, 1.0);
  return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

// Distance in pixels from p to the polyline the orbit layer drew.
double DistanceToDrawnOrbit(Point p, const RecordingCanvas& layer) {
  std::vector<Point> vertices = {layer.Of(Op::MoveTo).at(0).at};
  for (const DrawCall& c : layer.Of(Op::LineTo)) vertices.push_back(c.at);
  double nearest = 1e9;
  for (std::size_t k = 1; k < vertices.size(); ++k) {
    nearest = std::min(nearest, DistanceToSegment(p, vertices[k - 1], vertices[k]));
  }
  return nearest;
}

double AngleBetweenDeg(double a, double b) {
  const double d = std::fmod(std::fabs(a - b), 360.0);
  return std::min(d, 360 - d);
}

TEST_F(TrueModelTest, HalleyBehindTheSunOnItsPerihelionIn1986) {
  // 1986-02-09: in the built-in model Halley sits near the Earth, at 137.5
  // degrees; in fact it was on the far side of the Sun.
  const double jd = JulianDay(1986, 2, 9);
  const HelioPosition halley = model.Position(kHalley, jd);
  EXPECT_GT(halley.longitudeDeg, 300);
  EXPECT_LT(halley.longitudeDeg, 310);
  EXPECT_NEAR(halley.rAu, 0.587, 0.02);
  EXPECT_FALSE(halley.approximate);
  const HelioPosition earth = model.Position(kEarth, jd);
  EXPECT_GT(AngleBetweenDeg(halley.longitudeDeg, earth.longitudeDeg), 150);
}

TEST_F(TrueModelTest, CeresWhereJplsHorizonsPutsIt) {
  // JPL Horizons, 1 Ceres, geometric heliocentric ecliptic J2000 vectors
  // (the astroquery project's recorded Horizons answers): 2022-06-10 0h TDB,
  // two months from the elements' epoch, and 2000-01-01 0h TDB, 22 years
  // from it, where Jupiter's pull has moved Ceres a little off its
  // two-body path.
  struct Case {
    double jd, x, y, z, toleranceAu;
  };
  const Case cases[] = {
      {2459740.5, -0.8354726583796999, 2.455132459520164, 0.2314862198331841, 0.001},
      {2451544.5, -2.377530254715913, 0.8007773098011088, 0.4628376171505864, 0.05},
  };
  for (const Case& c : cases) {
    const HelioPosition p = model.Position(kCeres, c.jd);
    EXPECT_NEAR(p.xAu, c.x, c.toleranceAu) << c.jd;
    EXPECT_NEAR(p.yAu, c.y, c.toleranceAu) << c.jd;
    EXPECT_NEAR(p.zAu, c.z, c.toleranceAu) << c.jd;
  }
}

TEST_F(TrueModelTest, MarkerAtTheProjectedPlaceAtTheCurrentScale) {
  const double jd = JulianDay(2017, 2, 9);
  for (const double scale : {60.0, 7.5, 500.0}) {
    for (const int i : {kEarth, kPluto, kEncke}) {
      const Place place = model.PlaceOf(i, {jd, scale, kSun});
      const HelioPosition p = model.Position(i, jd);
      const double l = p.longitudeDeg * std::numbers::pi / 180;
      const double b = p.latitudeDeg * std::numbers::pi / 180;
      EXPECT_EQ(place.pixel.x, kSun.x + RoundHalfEven(scale * p.rAu * std::cos(b) * std::cos(l)));
      EXPECT_EQ(place.pixel.y, kSun.y - RoundHalfEven(scale * p.rAu * std::cos(b) * std::sin(l)));
    }
  }
}

TEST_F(TrueModelTest, SmallBodyMarkersSitOnTheirDrawnOrbitsNearTheEpoch) {
  std::vector<double> worst(cat.names.size(), 0);
  for (int i = kPluto; i < static_cast<int>(cat.names.size()); ++i) {
    // Pluto over two centuries; the others within two years of their
    // elements' epoch, before the planets' pull moves them off the orbit of
    // those elements, which is the one drawn.
    const bool pluto = i == kPluto;
    const double epoch = model.Bodies().EpochJd(static_cast<std::size_t>(i));
    const double first = pluto ? JulianDay(1890, 3, 1) : epoch - 730;
    const double last = pluto ? JulianDay(2090, 3, 1) : epoch + 730;
    for (double jd = first; jd <= last; jd += (last - first) / 28) {
      Draw({i}, jd);
      const Rect marker = picture.Of(Op::Ellipse).at(0).rect;
      const Point centre = {marker.left + 4, marker.top + 4};
      worst[i] = std::max(worst[i], DistanceToDrawnOrbit(centre, orbitLayer));
    }
    // Pluto's series wanders a little about its mean orbit; the others
    // move on the orbit drawn, off it only by rounding.
    EXPECT_LE(worst[i], pluto ? 2 : 1.2) << cat.names[i];
  }
}

// A perturbed comet's line is its osculating orbit on the shown date, so
// its marker stays on it through close approaches to Jupiter and far from
// the elements' epoch.
TEST_F(TrueModelTest, PerturbedCometMarkersSitOnTheirOwnLinesAtEveryDate) {
  constexpr int kChuryumov = 21;  // "Комета Чурюмова-Герасименко"
  constexpr double kCloseScale = 500;
  struct Case {
    int object;
    int year, month, day;
  };
  const Case cases[] = {
      {kHalley, 1800, 1, 1},    {kHalley, 1835, 11, 16}, {kHalley, 1910, 4, 20},  {kHalley, 1986, 2, 9},
      {kHalley, 2024, 1, 1},    {kHalley, 2061, 7, 28},  {kHalley, 2200, 12, 31}, {kEncke, 1800, 1, 1},
      {kEncke, 1900, 6, 1},     {kEncke, 2017, 2, 9},    {kEncke, 2150, 3, 1},    {kEncke, 2200, 12, 31},
      {kChuryumov, 1800, 1, 1}, {kChuryumov, 1960, 1, 1}, {kChuryumov, 2015, 8, 13}, {kChuryumov, 2100, 1, 1},
      {kChuryumov, 2200, 12, 31},
  };
  for (const Case& c : cases) {
    Draw({c.object}, JulianDay(c.year, c.month, c.day), kCloseScale);
    const Rect marker = picture.Of(Op::Ellipse).at(0).rect;
    const Point centre = {marker.left + 4, marker.top + 4};
    EXPECT_LE(DistanceToDrawnOrbit(centre, orbitLayer), 1.0) << cat.names[c.object] << " " << c.year;
  }
}

TEST_F(TrueModelTest, PlanetMarkersSitNearTheirFixedOrbits) {
  for (int planet = 0; planet < 8; ++planet) {
    for (int year = 1900; year <= 2100; year += 9) {
      Draw({planet}, JulianDay(year, 7, 1));
      const Rect marker = picture.Of(Op::Ellipse).at(0).rect;
      ASSERT_EQ(marker.right - marker.left, 7);  // planets keep their 7-pixel marker
      const Point centre = {marker.left + 3, marker.top + 3};
      EXPECT_LE(DistanceToDrawnOrbit(centre, orbitLayer), 2) << cat.names[planet] << " " << year;
    }
  }
}

TEST_F(TrueModelTest, OnlyTheOrbitsDifferFromTheBuiltInLayers) {
  // Field, belts, Sun, colours, markers' shapes and labels: as always.
  const std::vector<int> objects = {0, 2, kSaturn, kPluto, kHalley, kEncke};
  Draw(objects, JulianDay(2017, 2, 9));
  RecordingCanvas builtIn;
  DrawOrbitLayer(builtIn, {kArea, kSun, kScale, true}, objects, *cat.builtIn);
  const auto withoutVertices = [](const RecordingCanvas& c) {
    std::vector<DrawCall> rest;
    for (const DrawCall& call : c.calls) {
      if (call.op != Op::MoveTo && call.op != Op::LineTo) rest.push_back(call);
    }
    return rest;
  };
  const auto a = withoutVertices(orbitLayer), b = withoutVertices(builtIn);
  ASSERT_EQ(a.size(), b.size());
  for (std::size_t k = 0; k < a.size(); ++k) {
    EXPECT_EQ(a[k].op, b[k].op) << k;
    EXPECT_EQ(a[k].rect, b[k].rect) << k;
    EXPECT_EQ(a[k].pen, b[k].pen) << k;
    EXPECT_EQ(a[k].penStyle, b[k].penStyle) << k;
    EXPECT_EQ(a[k].brush, b[k].brush) << k;
    EXPECT_EQ(a[k].brushStyle, b[k].brushStyle) << k;
  }
  // One closed polyline per object, in the object's colour.
  const auto moves = orbitLayer.Of(Op::MoveTo);
  ASSERT_EQ(moves.size(), objects.size());
  // The planets' and Pluto's fixed orbits in equal steps; the comets'
  // osculating ones as finely as the scale needs.
  std::vector<std::vector<Point>> lines;
  for (const DrawCall& call : orbitLayer.calls) {
    if (call.op == Op::MoveTo) lines.push_back({call.at});
    if (call.op == Op::LineTo) lines.back().push_back(call.at);
  }
  ASSERT_EQ(lines.size(), objects.size());
  for (std::size_t k = 0; k < objects.size(); ++k) {
    EXPECT_EQ(moves[k].pen, OrbitColor(static_cast<std::size_t>(objects[k])));
    EXPECT_EQ(lines[k].front(), lines[k].back()) << k;
    if (objects[k] <= kPluto) {
      EXPECT_EQ(lines[k].size(), static_cast<std::size_t>(kTrueOrbitVertices)) << k;
    }
  }

  ASSERT_EQ(picture.calls.size(), 1 + 2 * objects.size());
  EXPECT_EQ(picture.calls[0].op, Op::CopyRect);
  for (std::size_t k = 0; k < objects.size(); ++k) {
    const DrawCall& marker = picture.calls[1 + 2 * k];
    const DrawCall& label = picture.calls[2 + 2 * k];
    const auto i = static_cast<std::size_t>(objects[k]);
    EXPECT_EQ(marker.brush, OrbitColor(i));
    EXPECT_EQ(marker.rect.right - marker.rect.left,
              cat.bodies->Kind(i) == BodyKind::Planet ? 7 : 8);
    EXPECT_EQ(label.text, cat.bodies->Label(i));
    EXPECT_EQ(label.brushStyle, BrushStyle::Clear);
  }
}

TEST_F(TrueModelTest, ApproximateOutsideTheSpanOfEachTheory) {
  struct Case {
    int object;
    double jd;
    bool approximate;
  };
  const Case cases[] = {
      {kEarth, JulianDay(2017, 2, 9), false},  {kEarth, JulianDay(999, 12, 1), true},
      {kSaturn, JulianDay(3000, 1, 31), true}, {kPluto, JulianDay(2099, 12, 31), false},
      {kPluto, JulianDay(1884, 12, 31), true}, {kCeres, JulianDay(2050, 1, 1), false},
      {kCeres, JulianDay(2080, 1, 1), false},  {kHalley, JulianDay(1986, 2, 9), false},
      // The small bodies' paths are integrated from 1600 to 2500.
      {kHalley, JulianDay(1600, 1, 2), false}, {kHalley, JulianDay(1599, 12, 30), true},
      {kEncke, JulianDay(2017, 2, 9), false},  {kEncke, JulianDay(2500, 12, 30), false},
      {kEncke, JulianDay(2501, 1, 2), true},   {kFr85, JulianDay(2002, 4, 6), true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(model.Position(c.object, c.jd).approximate, c.approximate)
        << cat.names[c.object] << " " << c.jd;
  }
}

TEST_F(TrueModelTest, EveryObjectStaysFiniteAtEveryDateAUserCanType) {
  const double dates[] = {JulianDay(-2147483647, 1, 1), JulianDay(-4713, 1, 1), JulianDay(1, 1, 1),
                          JulianDay(2147483647, 12, 31)};
  for (const double jd : dates) {
    std::vector<int> all(cat.names.size());
    for (std::size_t i = 0; i < all.size(); ++i) all[i] = static_cast<int>(i);
    Draw(all, jd, 500);
    for (std::size_t i = 0; i < cat.names.size(); ++i) {
      const HelioPosition p = model.Position(i, jd);
      EXPECT_TRUE(std::isfinite(p.xAu) && std::isfinite(p.yAu) && std::isfinite(p.zAu))
          << cat.names[i] << " " << jd;
      EXPECT_TRUE(p.approximate) << cat.names[i] << " " << jd;
    }
    EXPECT_EQ(picture.Of(Op::Ellipse).size(), cat.names.size());
  }
}

TEST(TrueModel, BodyWithoutPublishedElementsKeepsItsCatalogueOrbitInTheEcliptic) {
  OrbitElements builtIn;
  builtIn.perihelionLongitudeDeg = 40;
  builtIn.semiMajorAxisAu = 3;
  builtIn.eccentricity = 0.5;
  builtIn.perihelionEpochYear = 2001.5;
  builtIn.periodYears = 5.2;
  BodyRow row;
  row.name = "Комета Неизвестная";
  row.kind = BodyKind::Comet;
  row.catalogueOrbit = builtIn;
  row.elements = ElementsFromCatalogueOrbit(builtIn);
  row.epochJd = row.elements.anchorJd;
  row.elementsApproximate = true;
  auto bodies = std::make_shared<BodySet>();
  EXPECT_TRUE(bodies->Add(row).IsOk());
  const TrueModel model(bodies);
  // At its perihelion on the reference date, in the stored direction.
  const HelioPosition p = model.Position(0, ReferenceDate(2001.5));
  EXPECT_NEAR(p.rAu, 1.5, 1e-9);
  EXPECT_NEAR(p.longitudeDeg, 40, 1e-9);
  EXPECT_EQ(p.zAu, 0);
  EXPECT_TRUE(p.approximate);

  // Numbers no orbit can have still give finite places.
  for (const double bad : {-1.0, 0.0, 5.0, std::nan(""), HUGE_VAL}) {
    OrbitElements odd = builtIn;
    odd.semiMajorAxisAu = bad;
    odd.eccentricity = bad;
    odd.perihelionLongitudeDeg = bad;
    odd.perihelionEpochYear = bad;
    const HelioPosition q = KeplerPosition(ElementsFromCatalogueOrbit(odd), 2451545.0);
    EXPECT_TRUE(std::isfinite(q.xAu) && std::isfinite(q.yAu)) << bad;
  }
}

}  // namespace
