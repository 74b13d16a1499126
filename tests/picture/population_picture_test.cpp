// A population as the picture shows it: density beneath the orbit layer.
#include <gtest/gtest.h>

#include <memory>

#include "astro/julian_day.h"
#include "drawing/catalogue_fixture.h"
#include "model/population.h"
#include "model/synthetic_population.h"
#include "picture/scene.h"

namespace {

std::shared_ptr<const Population> Belt(std::size_t count) {
  const SyntheticPopulation synthetic(count, 7);
  auto population = std::make_shared<Population>();
  for (std::size_t i = 0; i < count; ++i) EXPECT_TRUE(population->Append(synthetic.Body(i).row).IsOk());
  return population;
}

QImage Picture(const std::shared_ptr<const Population>& population) {
  LoadedCatalogue cat;
  cat.ticks.assign(cat.names.size(), true);
  Scene scene;
  scene.SetBodies(cat.bodies);
  scene.Resize(872, 778);
  scene.SetScale(120);
  if (population) scene.AddPopulation(population);
  scene.DrawOrbits(cat.ticks, true);
  scene.SetDisplayedDay(JulianDay(2025, 6, 1));
  scene.DrawPositions();
  return scene.Frame().copy();
}

// At 120 px/AU a dense belt lies over Mars's and Jupiter's orbits, the belt
// circles and many labels: every pixel the plain picture draws keeps its
// colour, and the points fill only the black between them.
TEST(PopulationPicture, OrbitLinesMarkersAndLabelsKeepTheirPixels) {
  const QImage plain = Picture(nullptr);
  const QImage shaded = Picture(Belt(200000));
  ASSERT_EQ(plain.size(), shaded.size());
  long drawn = 0, kept = 0, shadedBlack = 0;
  for (int y = 0; y < plain.height(); ++y) {
    for (int x = 0; x < plain.width(); ++x) {
      const QRgb before = plain.pixel(x, y);
      if (before == 0xFF000000u) {
        shadedBlack += shaded.pixel(x, y) != before;
        continue;
      }
      ++drawn;
      kept += shaded.pixel(x, y) == before;
    }
  }
  EXPECT_GT(drawn, 5000);
  EXPECT_EQ(kept, drawn);
  EXPECT_GT(shadedBlack, 20000);  // the points are there, beneath
}

}  // namespace
