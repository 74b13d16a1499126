#include <gtest/gtest.h>

#include <memory>

#include "astro/julian_day.h"
#include "catalogue/small_body_elements.h"
#include "catalogue_indices.h"
#include "drawing/catalogue_fixture.h"
#include "model/perturbed_track_registry.h"
#include "model/true_model.h"
#include "picture/scene.h"

namespace {

// Switching to true positions (or loading a file) gives the scene a new
// model: a path the old one integrated is not integrated again.
TEST(SceneTracks, APathOutlivesTheModelsTheSceneReplaces) {
  const double jd = JulianDay(1620, 1, 1);  // a date no other test integrates to
  Scene scene;
  LoadedCatalogue cat;
  scene.SetBodies(cat.bodies);
  scene.SetPositionModel(ModelChoice::True);
  dynamic_cast<const TrueModel&>(scene.Model()).Position(kHalley, jd);
  scene.SetPositionModel(ModelChoice::BuiltIn);
  scene.SetPositionModel(ModelChoice::True);

  const SmallBodyElements& halley = *SmallBodyNamed("Комета Галлея");
  const auto track = PerturbedTrackRegistry::Shared().TrackOf(
      halley.designation, cat.bodies->Elements(kHalley), halley.epochJd,
      {halley.nonGravA1, halley.nonGravA2, halley.nonGravA3});
  EXPECT_TRUE(track->Reached(jd));
}

}  // namespace
