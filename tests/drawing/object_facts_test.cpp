#include "drawing/object_facts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "astro/helio_longitude.h"
#include "astro/julian_day.h"
#include "drawing/catalogue_fixture.h"
#include "catalogue_indices.h"

namespace {

constexpr Point kSun = {436, 389};

struct ObjectFactsTest : ::testing::Test {
  LoadedCatalogue cat;

  Place PlaceOf(int index, const PlacementFrame& frame) const {
    return cat.builtIn->PlaceOf(static_cast<std::size_t>(index), frame);
  }
  ObjectFacts Facts(int index, const PlacementFrame& frame) const {
    return FactsFromPlaces(cat.bodies->Kind(static_cast<std::size_t>(index)), PlaceOf(index, frame),
                           PlaceOf(kEarth, frame), frame.jd);
  }
};

TEST_F(ObjectFactsTest, MarsOnNinthFebruary2017) {
  const PlacementFrame frame = {JulianDay(2017, 2, 9), 60, kSun};
  const ObjectFacts mars = Facts(kMars, frame);
  EXPECT_EQ(mars.kind, BodyKind::Planet);
  EXPECT_EQ(mars.jd, frame.jd);
  // The theory's longitude, brought into 0..360.
  const double l = HelioLongitude(Planet::Mars, frame.jd);
  EXPECT_NEAR(mars.longitudeDeg, std::fmod(std::fmod(l, 360) + 360, 360), 1e-9);
  // The distance from the Sun is the catalogue orbit's radius there.
  const OrbitElements& o = cat.orbits[kMars];
  const double p = o.semiMajorAxisAu - (o.semiMajorAxisAu * o.eccentricity) *
                                           (o.semiMajorAxisAu * o.eccentricity) / o.semiMajorAxisAu;
  const double r = p / (1 + o.eccentricity * std::cos((l - o.perihelionLongitudeDeg) * kDegToRad));
  EXPECT_NEAR(mars.sunDistanceAu, r, 1e-12);
  // The Earth's distance by the law of cosines from both radii and longitudes.
  const ObjectFacts earth = Facts(kEarth, frame);
  const double apart = (mars.longitudeDeg - earth.longitudeDeg) * kDegToRad;
  EXPECT_NEAR(mars.earthDistanceAu,
              std::sqrt(r * r + earth.sunDistanceAu * earth.sunDistanceAu -
                        2 * r * earth.sunDistanceAu * std::cos(apart)),
              1e-9);
  EXPECT_GT(mars.earthDistanceAu, 1.5);  // near conjunction then: behind the Sun
  EXPECT_EQ(earth.earthDistanceAu, 0.0);
}

TEST_F(ObjectFactsTest, FiguresAgreeWithTheDrawnMarkerForEveryObject) {
  // Longitude and distance read off the marker's pixel match the facts to
  // within the pixel's rounding, for every class of object. A small body's
  // pixel is the reflection through an orbit centre that was rounded and
  // halved, which costs up to two more pixels.
  for (const double jd : {JulianDay(2017, 2, 9), JulianDay(1850, 7, 1), JulianDay(2150, 1, 31)}) {
    for (const double scale : {60.0, 500.0}) {
      const PlacementFrame frame = {jd, scale, kSun};
      for (int i = 0; i < static_cast<int>(cat.names.size()); ++i) {
        const ObjectFacts facts = Facts(i, frame);
        const double tolerancePx =
            cat.bodies->TheoryOf(static_cast<std::size_t>(i)) == Theory::Elements ? 2.5 : 0.75;
        const Point pixel = PlaceOf(i, frame).pixel;
        const double dx = pixel.x - kSun.x;
        const double dy = kSun.y - pixel.y;
        const double radiusPx = std::hypot(dx, dy);
        const std::string what = cat.names[static_cast<std::size_t>(i)] + " at " +
                                 std::to_string(jd) + ", scale " + std::to_string(scale);
        EXPECT_NEAR(facts.sunDistanceAu * scale, radiusPx, tolerancePx) << what;
        ASSERT_GE(facts.longitudeDeg, 0) << what;
        ASSERT_LT(facts.longitudeDeg, 360) << what;
        const double seen = std::atan2(dy, dx);
        EXPECT_LE(
            std::abs(std::remainder(seen - facts.longitudeDeg * kDegToRad, 2 * M_PI)) * radiusPx,
            tolerancePx)
            << what;
      }
    }
  }
}

TEST(IndexOfPlanet, FindsTheEarthOrNothing) {
  LoadedCatalogue cat;
  EXPECT_EQ(cat.bodies->IndexOfPlanet(Planet::Earth), 2);
  BodySet withoutEarth;
  for (std::size_t i = 0; i < cat.bodies->Size(); ++i) {
    if (i == 2) continue;
    EXPECT_TRUE(withoutEarth.Add(cat.bodies->Row(i)).IsOk());
  }
  EXPECT_FALSE(withoutEarth.IndexOfPlanet(Planet::Earth).has_value());
}

}  // namespace

namespace {

// A body out of the ecliptic: the facts tell its true distances, not those
// of its shadow on the ecliptic plane.
TEST(ObjectFactsDistance, IsTheTrueDistanceOutOfThePlaneToo) {
  struct Case {
    double rAu, latitudeDeg, longitudeDeg;
  } cases[] = {{2, 30, 0}, {40, -17, 250}, {1, 0, 90}, {5, 89, 10}};
  Place earth;
  earth.xAu = 1;
  earth.rAu = 1;
  for (const Case& c : cases) {
    const double lat = c.latitudeDeg * std::numbers::pi / 180;
    const double lon = c.longitudeDeg * std::numbers::pi / 180;
    Place body;
    body.rAu = c.rAu;
    body.latitudeDeg = c.latitudeDeg;
    body.xAu = c.rAu * std::cos(lat) * std::cos(lon);
    body.yAu = c.rAu * std::cos(lat) * std::sin(lon);
    const ObjectFacts facts = FactsFromPlaces(BodyKind::Asteroid, body, earth, 2451545);
    EXPECT_NEAR(facts.sunDistanceAu, c.rAu, 1e-12) << c.latitudeDeg;
    const double z = c.rAu * std::sin(lat);
    EXPECT_NEAR(facts.earthDistanceAu, std::hypot(body.xAu - 1, body.yAu, z), 1e-12) << c.latitudeDeg;
  }
}

}  // namespace
