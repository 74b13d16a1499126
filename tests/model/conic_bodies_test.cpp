// Bodies from orbit files in the body set: the built-in theory places them
// by two-body motion on their own conic elements, the true positions start
// from the same place at their epoch; both draw the elements' orbit.
#include <gtest/gtest.h>

#include <memory>

#include "model/built_in_bodies.h"
#include "model/built_in_model.h"
#include "model/conic_place.h"
#include "model/true_model.h"

namespace {

struct ConicCase {
  const char* what;
  ConicElements orbit;
};

// q, e, i, node, argument of perihelion, reference day, mean anomaly there.
const ConicCase kCases[] = {
    {"ellipse", {2.55, 0.0789, 10.6, 80.3, 73.4, 2460600.5, 145.0}},
    {"parabola", {0.39, 1.0, 121.0, 280.0, 310.0, 2460420.0, 0.0}},
    {"hyperbola", {1.36, 1.0001, 64.3, 318.1, 246.2, 2460604.5, 0.0}},
};

TEST(ConicBodies, BothModelsPlaceAndDrawThemByTheirElements) {
  for (const ConicCase& c : kCases) {
    auto bodies = std::make_shared<BodySet>(BuiltInBodySet());
    BodyRow row;
    row.name = c.what;
    row.designation = c.what;
    row.label = c.what;
    row.kind = BodyKind::Comet;
    row.theory = Theory::Conic;
    row.conic = c.orbit;
    row.epochJd = c.orbit.referenceJd;
    const std::size_t index = bodies->Add(row).Value();
    ASSERT_EQ(bodies->Conic(index).eccentricity, c.orbit.eccentricity);
    const BuiltInModel builtIn(bodies);
    const TrueModel exact(bodies);
    for (const double jd : {c.orbit.referenceJd, 2460300.5, 2460600.5, 2470000.5}) {
      const PlacementFrame frame = {jd, 60, {436, 389}};
      const Place a = builtIn.PlaceOf(index, frame);
      const Place b = exact.PlaceOf(index, frame);
      const HelioPosition p = ConicPosition(c.orbit, jd);
      EXPECT_EQ(a.xAu, p.xAu) << c.what;
      EXPECT_EQ(a.yAu, p.yAu) << c.what;
      EXPECT_EQ(a.rAu, p.rAu) << c.what;
      EXPECT_EQ(a.latitudeDeg, p.latitudeDeg) << c.what;
      // The planets' pull moves the true place off the two-body one, but
      // not at the epoch, where both are the elements' own.
      if (jd == c.orbit.referenceJd) {
        EXPECT_EQ(a.pixel, b.pixel) << c.what;
        EXPECT_NEAR(a.xAu, b.xAu, 1e-12) << c.what;
      }
      EXPECT_NEAR(a.xAu, b.xAu, 0.5) << c.what;
      EXPECT_FALSE(a.approximate || b.approximate) << c.what;
      // Centred in one move by either model.
      const Point centre = {300, 200};
      for (const PositionModel* model : {static_cast<const PositionModel*>(&builtIn),
                                         static_cast<const PositionModel*>(&exact)}) {
        const SunOffset offset = model->CentringOffset(index, jd, 60, centre);
        const Point sun = {centre.x + static_cast<int>(offset.x),
                           centre.y + static_cast<int>(offset.y)};
        EXPECT_EQ(model->PlaceOf(index, {jd, 60, sun}).pixel, centre) << c.what;
      }
    }
    std::vector<Point> fromBuiltIn, fromTrue;
    builtIn.OrbitPolyline(index, kJ2000Jd, 60, {436, 389}, fromBuiltIn);
    exact.OrbitPolyline(index, kJ2000Jd, 60, {436, 389}, fromTrue);
    EXPECT_EQ(fromBuiltIn, fromTrue) << c.what;
    ASSERT_EQ(fromBuiltIn.size(), static_cast<std::size_t>(kConicOrbitSteps + 1));
    // The ellipse closes; an open orbit does not.
    EXPECT_EQ(fromBuiltIn.front() == fromBuiltIn.back(), c.orbit.eccentricity < 1) << c.what;
  }
}

TEST(ConicBodies, AFarBodyKeepsItsPixelWithinTheCanvasRange) {
  // A hyperbola a century after perihelion, at the widest scale.
  const ConicElements orbit = {1.0, 3.0, 10, 20, 30, 2451545.0, 0};
  const Place place = ConicPlace(orbit, {2451545.0 + 36525 * 100, 500, {0, 0}});
  EXPECT_GT(place.rAu, 1e4);
  EXPECT_LE(std::abs(place.pixel.x), 1000001);
  EXPECT_LE(std::abs(place.pixel.y), 1000001);
}

}  // namespace

namespace {

// Two-body places are good near their epoch only: ten years for an
// asteroid, one revolution for a periodic comet, ten years for an open orbit.
TEST(ConicBodies, TwoBodyPlacesAreApproximateFarFromTheirEpoch) {
  struct Case {
    const char* what;
    BodyKind kind;
    ConicElements orbit;
    double years;
    bool approximate;
  };
  const ConicElements belt = {2.55, 0.0789, 10.6, 80.3, 73.4, 2460600.5, 145.0};
  const ConicElements encke = {0.34, 0.847, 11.8, 334.6, 186.5, 2460240.0, 0};  // 3.3 years round
  const ConicElements open = {1.36, 1.0001, 64.3, 318.1, 246.2, 2460604.5, 0};
  const Case cases[] = {
      {"asteroid, 9 years", BodyKind::Asteroid, belt, -9, false},
      {"asteroid, 11 years", BodyKind::Asteroid, belt, 11, true},
      {"comet, 3 years", BodyKind::Comet, encke, 3, false},
      {"comet, 4 years", BodyKind::Comet, encke, -4, true},
      {"open comet, 9 years", BodyKind::Comet, open, 9, false},
      {"open comet, 11 years", BodyKind::Comet, open, 11, true},
  };
  const double epoch = 2460600.5;
  for (const Case& c : cases) {
    EXPECT_EQ(TwoBodyApproximate(c.kind, c.orbit, epoch, epoch + c.years * 365.25), c.approximate) << c.what;
  }
}

}  // namespace
