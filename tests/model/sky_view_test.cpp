#include "model/sky_view.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <string_view>

#include "astro/constants.h"
#include "astro/julian_day.h"
#include "model/built_in_bodies.h"
#include "model/magnitude.h"

namespace {

constexpr double kArcminute = 1.0 / 60;

std::shared_ptr<const PositionModel> TrueModelOfBuiltIns() {
  return MakePositionModel(ModelChoice::True, std::make_shared<const BodySet>(BuiltInBodySet()));
}

// Astrometric places from ERFA alone, on its own equator: eraPlan94 for the
// planet, eraEpv00 for the Earth, the light's travel time iterated.
TEST(SkyView, RightAscensionAndDeclinationMatchErfa) {
  const auto model = TrueModelOfBuiltIns();
  const auto earth = static_cast<std::size_t>(*model->Bodies().IndexOfPlanet(Planet::Earth));
  const struct {
    Planet planet;
    double jd;
    double raDeg, decDeg;
  } cases[] = {
      {Planet::Mars, 2451545.0, 330.524895, -13.180227},
      {Planet::Mars, 2455197.5, 142.320293, 18.801240},
      {Planet::Mars, 2460676.5, 124.743975, 23.625876},
      {Planet::Jupiter, 2451545.0, 23.862412, 8.594707},
      {Planet::Jupiter, 2455197.5, 328.788081, -13.655335},
      {Planet::Jupiter, 2460676.5, 71.505078, 21.741578},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.jd);
    const auto body = static_cast<std::size_t>(*model->Bodies().IndexOfPlanet(c.planet));
    const EarthView view = ViewFromEarth(*model, body, earth, c.jd);
    EXPECT_NEAR(std::remainder(view.raDeg - c.raDeg, 360.0) * std::cos(c.decDeg * kDegToRad), 0,
                kArcminute);
    EXPECT_NEAR(view.decDeg, c.decDeg, kArcminute);
    EXPECT_FALSE(view.approximate);
  }
}

// Magnitudes at oppositions and elongations as the almanacs give them.
TEST(SkyView, PlanetMagnitudesAsPublished) {
  const auto model = TrueModelOfBuiltIns();
  const auto earth = static_cast<std::size_t>(*model->Bodies().IndexOfPlanet(Planet::Earth));
  const struct {
    Planet planet;
    int year, month, day;
    double magnitude;
  } cases[] = {
      {Planet::Mars, 2003, 8, 28, -2.9},     // opposition
      {Planet::Jupiter, 2023, 11, 3, -2.9},  // opposition
      {Planet::Saturn, 2003, 12, 31, -0.5},  // opposition, rings wide open
      {Planet::Uranus, 2025, 11, 21, 5.6},   // opposition
      {Planet::Neptune, 2025, 9, 23, 7.8},   // opposition
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.year);
    const double jd = JulianDayAtMidnight(c.year, c.month, c.day);
    const auto body = static_cast<std::size_t>(*model->Bodies().IndexOfPlanet(c.planet));
    const auto magnitude =
        PlanetMagnitude(c.planet, HelioVector(*model, body, jd), HelioVector(*model, earth, jd), jd);
    ASSERT_TRUE(magnitude);
    EXPECT_NEAR(*magnitude, c.magnitude, 0.15);
  }
  EXPECT_FALSE(PlanetMagnitude(Planet::Earth, {1, 0, 0}, {1, 0, 0}, kJ2000Jd));
}

TEST(SkyView, SmallBodyLaws) {
  // At 1 AU from both the Sun and the Earth, seen full: the absolute magnitude.
  EXPECT_NEAR(AsteroidMagnitude(3.34, 0.12, 1, 1, 0), 3.34, 1e-12);
  // Phase darkens; distance dims by five magnitudes per factor ten.
  EXPECT_GT(AsteroidMagnitude(3.34, 0.12, 1, 1, 20), 3.34 + 0.5);
  EXPECT_NEAR(CometMagnitude(5, 10, 1, 10), 10, 1e-12);
  EXPECT_NEAR(CometMagnitude(5, 10, 10, 1), 15, 1e-12);
}

// The small bodies' magnitudes by their laws, against what the almanacs
// and observing guides printed; none for a body without H.
TEST(SkyView, SmallBodyMagnitudesAsPublished) {
  const auto model = TrueModelOfBuiltIns();
  const BodySet& bodies = model->Bodies();
  const auto earth = static_cast<std::size_t>(*bodies.IndexOfPlanet(Planet::Earth));
  const auto index = [&](std::string_view designation) {
    return static_cast<std::size_t>(*bodies.IndexOfDesignation(designation));
  };
  constexpr double kTolerance = 0.3;
  const struct {
    std::string_view designation;
    int year, month, day;
    double magnitude;
  } cases[] = {
      {"4 Vesta", 2018, 6, 19, 5.3},  // opposition (Sky & Telescope)
      {"4 Vesta", 2014, 4, 6, 5.8},   // a week before opposition, beside Ceres
      {"1 Ceres", 2014, 4, 6, 7.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.designation) + " " + std::to_string(c.year));
    const double jd = JulianDayAtMidnight(c.year, c.month, c.day);
    const EarthView view = ViewFromEarth(*model, index(c.designation), earth, jd);
    const auto magnitude = MagnitudeSeen(*model, index(c.designation), earth, jd, view);
    ASSERT_TRUE(magnitude);
    EXPECT_NEAR(*magnitude, c.magnitude, kTolerance);
  }
  const double jd = JulianDayAtMidnight(2018, 6, 19);
  // No published H; a built-in comet has no M1, K1.
  for (const std::string_view unknown : {"2001 FR85", "1P/Halley"}) {
    EXPECT_FALSE(MagnitudeSeen(*model, index(unknown), earth, jd,
                               ViewFromEarth(*model, index(unknown), earth, jd)))
        << unknown;
  }
  EXPECT_FALSE(MagnitudeSeen(*model, earth, earth, jd, {}));
  // Every other built-in asteroid and dwarf planet has its H.
  for (std::size_t i = 0; i < bodies.Size(); ++i) {
    if (bodies.Kind(i) != BodyKind::Asteroid || bodies.Designation(i) == "2001 FR85") continue;
    EXPECT_TRUE(MagnitudeSeen(*model, i, earth, jd, ViewFromEarth(*model, i, earth, jd)))
        << bodies.Designation(i);
  }
}

TEST(SkyView, MagnitudeLawsNeedTheirNumbers) {
  EarthView view;
  view.rAu = 1;
  view.deltaAu = 1;
  EXPECT_DOUBLE_EQ(*MagnitudeOfLaw(CometLaw(-2, 10), view), -2);
  // H without G takes the usual slope.
  EXPECT_DOUBLE_EQ(*MagnitudeOfLaw(AsteroidLaw(7, NAN), view), 7);
  EXPECT_EQ(AsteroidLaw(7, NAN).slope, kDefaultSlopeG);
  EXPECT_FALSE(MagnitudeOfLaw(AsteroidLaw(NAN, 0.2), view));
  EXPECT_FALSE(MagnitudeOfLaw(CometLaw(5, NAN), view));
  EXPECT_FALSE(MagnitudeOfLaw(CometLaw(NAN, 10), view));
  view.phaseDeg = 180;  // the lit side turned wholly away
  EXPECT_FALSE(MagnitudeOfLaw(AsteroidLaw(7, 0.15), view));
}

}  // namespace
