#include <gtest/gtest.h>

#include <QImage>
#include <memory>

#include "astro/julian_day.h"
#include "catalogue_indices.h"
#include "drawing/catalogue_fixture.h"
#include "picture/scene.h"

namespace {

QImage OrbitPixels(const Scene& scene) { return scene.OrbitLayer().Image().copy(); }

// The window's animation draws only the positions over the kept orbit
// layer; with true positions a perturbed comet's line moves with the date,
// so the kept layer must be the one a full redraw would draw there, and a
// step that moves no line by a pixel keeps it as it is.
TEST(SceneOrbitLines, AnimationStepsKeepTheLinesOfTheShownDate) {
  struct Case {
    double scale;
    double fromJd, toJd;
    bool moves;
  };
  const Case cases[] = {
      {500, JulianDay(1986, 2, 9), JulianDay(2024, 1, 1), true},
      {60, JulianDay(2017, 2, 9), JulianDay(2017, 2, 10), false},
      {500, JulianDay(2061, 7, 28), JulianDay(1910, 4, 20), true},
  };
  for (const Case& c : cases) {
    const auto drawn = [&c](double firstJd, double shownJd) {
      auto scene = std::make_unique<Scene>();
      LoadedCatalogue cat;
      cat.ticks.assign(cat.names.size(), false);
      cat.ticks[kHalley] = cat.ticks[kEncke] = true;
      scene->SetBodies(cat.bodies);
      scene->SetPositionModel(ModelChoice::True);
      scene->Resize(872, 778);
      scene->SetScale(c.scale);
      scene->SetDisplayedDay(firstJd);
      scene->DrawOrbits(cat.ticks, true);
      scene->DrawPositions();
      scene->SetDisplayedDay(shownJd);
      scene->DrawPositions();
      return OrbitPixels(*scene);
    };
    const QImage stepped = drawn(c.fromJd, c.toJd);
    const QImage before = drawn(c.fromJd, c.fromJd);
    EXPECT_EQ(stepped, c.moves ? drawn(c.toJd, c.toJd) : before) << c.scale << " " << c.toJd;
    EXPECT_EQ(stepped != before, c.moves) << c.scale << " " << c.toJd;
  }
}

}  // namespace
