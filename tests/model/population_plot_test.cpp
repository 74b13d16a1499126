#include "model/population_plot.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "astro/kepler_orbit.h"
#include "model/population_kernels.h"
#include "model/population_layer.h"
#include "model/synthetic_population.h"

namespace {

Population Synthetic(std::size_t count, std::uint64_t seed) {
  const SyntheticPopulation synthetic(count, seed);
  Population population;
  for (std::size_t i = 0; i < count; ++i) EXPECT_TRUE(population.Append(synthetic.Body(i).row).IsOk());
  return population;
}

struct Frame {
  Frame(int w, int h) : width(w), height(h), pixels(static_cast<std::size_t>(w) * h, 0xFF000000u) {}
  PixelFrame View() { return {pixels.data(), width, height, width}; }
  int width, height;
  std::vector<std::uint32_t> pixels;
};

constexpr double kDates[] = {2451545.0, 2461000.5, 2433282.5, 2488069.5};

// The float path against the double solution, at dates decades apart.
TEST(PopulationPlotter, FloatPositionsFollowTheDoubleSolution) {
  const Population population = Synthetic(20000, 11);
  PopulationPlotter plotter(2);
  std::vector<float> x(population.Size()), y(population.Size()), z(population.Size());
  for (double jd : kDates) {
    plotter.Positions(population, jd, x.data(), y.data(), z.data());
    double worstBelt = 0, worstAll = 0;
    for (std::size_t i = 0; i < population.Size(); ++i) {
      const EclipticAu p = population.PositionAu(i, jd).Value();
      const double error = std::hypot(x[i] - p.x, y[i] - p.y, z[i] - p.z);
      worstAll = std::max(worstAll, error / population.SemiMajorAxisAu(i));
      if (population.Eccentricity(i) < 0.4) worstBelt = std::max(worstBelt, error);
    }
    EXPECT_LT(worstBelt, 2e-5) << "jd " << jd;  // AU: a thousandth of a pixel at 60 px/AU
    EXPECT_LT(worstAll, 2e-3) << "jd " << jd;   // of a, for e up to 0.95
  }
}

// Long ellipses near perihelion, where float loses cos E - e and the long
// axis: each point, drawn alone at 500 px/AU, lands on the pixel of the
// body's two-body place, or next to it.
TEST(PopulationPlotter, NearlyParabolicPointsLieOnTheTwoBodyPlace) {
  constexpr double kScale = 500;
  constexpr double kPerihelionJd = 2460400.5;
  for (const double e : {0.9, 0.95, 0.97, 0.98, 0.99, 0.999, 0.999999}) {
    for (const double q : {0.3, 1.0, 4.0, 12.0}) {
      OrbitRow row;
      row.kind = OrbitRowKind::Comet;
      row.name = "test";
      row.perihelionDistanceAu = q;
      row.eccentricity = e;
      row.inclinationDeg = 20;
      row.nodeDeg = 30;
      row.argPerihelionDeg = 40;
      row.referenceJd = kPerihelionJd;  // the mean anomaly 0 there
      Population population;
      ASSERT_TRUE(population.Append(row));
      const ConicElements orbit{q, e, 20, 30, 40, kPerihelionJd, 0};
      PopulationPlotter plotter(1);
      for (const double days : {-60.0, -3.0, 0.0, 0.7, 12.0, 150.0}) {
        const double jd = kPerihelionJd + days;
        const HelioPosition place = ConicPosition(orbit, jd);
        // The Sun put so that the two-body place is pixel (32, 32).
        const PlotView view{32 - place.xAu * kScale, 32 + place.yAu * kScale, kScale};
        Frame frame(64, 64);
        plotter.Plot(population, jd, view, frame.View());
        int drawn = 0;
        double worst = 0;
        for (int y = 0; y < 64; ++y) {
          for (int x = 0; x < 64; ++x) {
            if (frame.pixels[y * 64 + x] == 0xFF000000u) continue;
            ++drawn;
            worst = std::max(worst, std::hypot(x - 32.0, y - 32.0));
          }
        }
        EXPECT_EQ(drawn, 1) << "e " << e << " q " << q << " day " << days;
        EXPECT_LE(worst, 1.0) << "e " << e << " q " << q << " day " << days;
        const EclipticAu p = population.PositionAu(0, jd).Value();
        EXPECT_LT(std::hypot(p.x - place.xAu, p.y - place.yAu, p.z - place.zAu) * kScale, 0.01)
            << "e " << e << " q " << q << " day " << days;
      }
    }
  }
}

TEST(PopulationPlotter, ThePictureDoesNotDependOnTheNumberOfThreads) {
  const Population population = Synthetic(30000, 5);
  const PlotView view{436, 389, 120};
  Frame one(872, 778), two(872, 778), three(872, 778);
  PopulationPlotter(1).Plot(population, 2461000.5, view, one.View());
  PopulationPlotter(2).Plot(population, 2461000.5, view, two.View());
  PopulationPlotter plotter3(3);
  plotter3.Plot(population, 2461000.5, view, three.View());
  plotter3.Plot(population, 2461000.5, view, three.View());  // layers come back clean
  EXPECT_EQ(one.pixels, two.pixels);
  EXPECT_EQ(one.pixels, three.pixels);
}

TEST(PopulationPlotter, OneBodyLandsOnItsPixelInItsClassColour) {
  Population population;
  OrbitRow row;
  row.name = "test";
  row.perihelionDistanceAu = 2.0;  // circular, in the ecliptic, at longitude 90 degrees
  row.argPerihelionDeg = 90;
  row.referenceJd = Population::kEpochJd;
  ASSERT_TRUE(population.Append(row));
  OrbitRow parabola = row;
  parabola.kind = OrbitRowKind::Comet;
  parabola.eccentricity = 1;
  parabola.argPerihelionDeg = 180;  // perihelion 2 AU toward longitude 180
  ASSERT_TRUE(population.Append(parabola));
  Frame frame(100, 80);
  PopulationPlotter(2).Plot(population, Population::kEpochJd, {50, 40, 10}, frame.View());
  EXPECT_EQ(frame.pixels[20 * 100 + 50], OrbitClassLegends()[static_cast<int>(OrbitClass::InnerMainBelt)].argb);
  EXPECT_EQ(frame.pixels[40 * 100 + 30], OrbitClassLegends()[static_cast<int>(OrbitClass::Comet)].argb);
  int drawn = 0;
  for (std::uint32_t p : frame.pixels) drawn += p != 0xFF000000u;
  EXPECT_EQ(drawn, 2);
  // Off the frame: nothing drawn, nothing written out of bounds.
  Frame small(10, 10);
  PopulationPlotter(2).Plot(population, Population::kEpochJd, {5, 5, 100}, small.View());
  for (std::uint32_t p : small.pixels) EXPECT_EQ(p, 0xFF000000u);
}

// The pixels listed without a frame are those Plot paints, the last body
// listed on a pixel being the one whose colour shows there: crowded at a
// small scale, with hyperbolae drawn last.
TEST(PopulationPlotter, ListsThePixelsItPaintsInTheOrderItPaintsThem) {
  Population population = Synthetic(20000, 3);
  OrbitRow open = SyntheticPopulation(1, 4).Body(0).row;
  open.kind = OrbitRowKind::Comet;
  open.name = "open";
  for (int k = 0; k < 300; ++k) {
    open.eccentricity = 1.0 + 0.01 * k;
    open.perihelionDistanceAu = 0.5 + 0.01 * k;
    ASSERT_TRUE(population.Append(open));
  }
  const PlotView view{200, 150, 25};
  Frame frame(400, 300);
  PopulationPlotter plotter(3);
  plotter.Plot(population, 2461000.5, view, frame.View());
  std::vector<PlottedPixel> listed;
  plotter.PlottedPixels(population, 2461000.5, view, 400, 300, listed);
  std::vector<std::uint32_t> replayed(frame.pixels.size(), 0xFF000000u);
  for (const PlottedPixel& p : listed) {
    ASSERT_LT(p.offset, replayed.size());
    replayed[p.offset] = OrbitClassLegends()[p.key].argb;  // by class: the key is the class
  }
  EXPECT_EQ(replayed, frame.pixels);
  EXPECT_GT(listed.size(), 15000u);  // most bodies are on the picture, many sharing a pixel
}

TEST(PopulationHitGrid, FindsTheBodyDrawnUnderThePointerAndNothingFarAway) {
  const Population population = Synthetic(5000, 8);
  Frame frame(872, 778);
  const PlotView view{436, 389, 60};
  PopulationHitGrid grid;
  EXPECT_FALSE(grid.BodyAt(population, 400, 300, 4).has_value());  // not built yet
  PopulationPlotter(2).Plot(population, 2461000.5, view, frame.View(), &grid);
  int checked = 0;
  for (std::size_t i = 0; i < population.Size() && checked < 200; i += 25) {
    const EclipticAu p = population.PositionAu(i, 2461000.5).Value();
    const double x = std::floor(436 + p.x * 60 + 0.5), y = std::floor(389 - p.y * 60 + 0.5);
    if (x < 0 || x >= 872 || y < 0 || y >= 778) continue;
    const auto hit = grid.BodyAt(population, x, y, 3);
    ASSERT_TRUE(hit.has_value());
    // The body found is drawn on the same pixel or right next to it.
    const EclipticAu h = population.PositionAu(*hit, 2461000.5).Value();
    EXPECT_LE(std::hypot(436 + h.x * 60 - x, 389 - h.y * 60 - y), 3.6);
    ++checked;
  }
  EXPECT_GT(checked, 100);
  EXPECT_FALSE(grid.BodyAt(population, 5, 5, 3).has_value());  // the corner, 6 AU out, is empty
}

TEST(PopulationKernels, RunOnADispatchedTarget) {
  EXPECT_STRNE(PopulationKernelTarget(), "");
  RecordProperty("simd_target", PopulationKernelTarget());
}

}  // namespace

namespace {

// The layer builds its hit grid only when asked, for the picture last drawn,
// in logical pixels whatever the pixel ratio.
TEST(PopulationLayer, AnswersTheMouseForTheLastDrawingAtAnyPixelRatio) {
  auto population = std::make_shared<Population>();
  OrbitRow row;
  row.name = "(7) Test";
  row.designation = "7";
  row.perihelionDistanceAu = 2.0;
  row.argPerihelionDeg = 90;  // at longitude 90 degrees on the reference day
  row.referenceJd = Population::kEpochJd;
  ASSERT_TRUE(population->Append(row));
  for (double ratio : {1.0, 2.0}) {
    PopulationLayer layer(2);
    layer.SetPopulation(population);
    EXPECT_FALSE(layer.BodyAt(50, 20).has_value());  // nothing drawn yet
    Frame frame(static_cast<int>(100 * ratio), static_cast<int>(80 * ratio));
    layer.Draw(frame.View(), Population::kEpochJd, {50, 40, 10}, ratio);
    ASSERT_EQ(layer.BodyAt(51, 21), std::optional<std::size_t>(0)) << ratio;
    EXPECT_FALSE(layer.BodyAt(70, 60).has_value());
    const PopulationLayer::Facts facts = layer.FactsOf(0, {1, 0, 0});
    EXPECT_EQ(facts.name, "(7) Test");
    EXPECT_EQ(facts.designation, "7");
    EXPECT_NEAR(facts.sunDistanceAu, 2.0, 1e-6);
    EXPECT_NEAR(facts.earthDistanceAu, std::sqrt(5.0), 1e-6);
    layer.SetShown(false);
    EXPECT_FALSE(layer.BodyAt(51, 21).has_value());
  }
}

}  // namespace

namespace {

// n bodies on one circular orbit: all on one pixel at any date.
Population Crowd(std::size_t n) {
  OrbitRow row;
  row.name = "crowd";
  row.perihelionDistanceAu = 2.7;  // the middle of the belt
  row.argPerihelionDeg = 90;
  row.referenceJd = Population::kEpochJd;
  Population population;
  for (std::size_t i = 0; i < n; ++i) EXPECT_TRUE(population.Append(row).IsOk());
  return population;
}

int Brightest(std::uint32_t argb) {
  return std::max({static_cast<int>((argb >> 16) & 0xFF), static_cast<int>((argb >> 8) & 0xFF),
                   static_cast<int>(argb & 0xFF)});
}

std::uint32_t DensityPixel(std::size_t bodies, int threads = 2) {
  Frame frame(100, 80);
  PopulationPlotter(threads).PlotDensity(Crowd(bodies), Population::kEpochJd, {50, 40, 10}, frame.View());
  int drawn = 0;
  for (std::uint32_t p : frame.pixels) drawn += p != kDensityBackground;
  EXPECT_EQ(drawn, bodies > 0 ? 1 : 0);
  return frame.pixels[13 * 100 + 50];
}

}  // namespace

TEST(PopulationDensity, ALoneBodyIsSeenInItsClassHue) {
  const std::uint32_t lone = DensityPixel(1);
  EXPECT_GE(Brightest(lone), 100);
  const std::uint32_t colour = OrbitClassLegends()[static_cast<int>(OrbitClass::MiddleMainBelt)].argb;
  // The same hue: each channel in proportion to the class colour's.
  for (int shift : {16, 8, 0}) {
    const double share = ((colour >> shift) & 0xFF) / static_cast<double>(Brightest(colour));
    const double got = ((lone >> shift) & 0xFF) / static_cast<double>(Brightest(lone));
    EXPECT_NEAR(got, share, 0.1) << shift;
  }
}

// Counts a dense belt pixel holds, from the default scale's few hundred to
// a zoomed-out picture's thousands: each four times as many is brighter,
// and none reaches white or a clipped channel.
TEST(PopulationDensity, FourTimesTheBodiesIsBrighterButNotSaturated) {
  int previous = 0;
  for (const std::size_t n : {1u, 4u, 16u, 64u, 256u, 1024u}) {
    const int brightest = Brightest(DensityPixel(n));
    EXPECT_GT(brightest, previous + 8) << n;
    EXPECT_LT(brightest, 250) << n;
    previous = brightest;
  }
}

// Far more bodies on one pixel than a light word's lanes could sum without
// carrying, on one thread or shared by two: the pixel stays fully lit in
// its class's hue, never wrapped into a dark or wrongly coloured one.
TEST(PopulationDensity, AVeryCrowdedPixelStaysFullyLit) {
  const std::uint32_t full = DensityPixel(kDensityFullCount, 1);
  EXPECT_GT(Brightest(full), Brightest(DensityPixel(1024)));
  for (const int threads : {1, 2}) EXPECT_EQ(DensityPixel(72000, threads), full) << threads;
}

TEST(PopulationDensity, DrawsOnlyOnTheBackgroundAndAloneNeedsNoThreads) {
  Frame one(100, 80), two(100, 80);
  const std::uint32_t line = 0xFF00FF00u;
  for (Frame* f : {&one, &two}) {
    for (int x = 0; x < 100; ++x) f->pixels[13 * 100 + x] = line;  // an orbit line through the crowd
  }
  const Population crowd = Crowd(50);
  PopulationPlotter(1).PlotDensity(crowd, Population::kEpochJd, {50, 40, 10}, one.View());
  PopulationPlotter(3).PlotDensity(crowd, Population::kEpochJd, {50, 40, 10}, two.View());
  EXPECT_EQ(one.pixels[13 * 100 + 50], line);
  EXPECT_EQ(one.pixels, two.pixels);
}
