// The integrated paths shared among position models: found again while
// anyone holds them or they are among the most recently used, let go
// otherwise, so loading file after file does not keep every path.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "catalogue/small_body_elements.h"
#include "model/built_in_bodies.h"
#include "model/perturbed_track_registry.h"
#include "model/true_model.h"

namespace {

// A body on a Ceres-like orbit, told apart by its number.
std::shared_ptr<PerturbedTrack> TrackOfBody(PerturbedTrackRegistry& registry, int number) {
  ConicElements orbit;
  orbit.perihelionDistanceAu = 2.55;
  orbit.eccentricity = 0.08;
  orbit.inclinationDeg = 10.6;
  orbit.nodeDeg = 80.3;
  orbit.argPerihelionDeg = 73.6;
  orbit.meanAnomalyDeg = 10.0 * number;
  orbit.referenceJd = 2460000.5;
  return registry.TrackOf("(" + std::to_string(number) + ")", orbit, 2460000.5, {});
}

TEST(PerturbedTrackRegistry, KeepsOnlyTheMostRecentlyUsedOnceNobodyHoldsThem) {
  PerturbedTrackRegistry registry(3);
  std::vector<std::weak_ptr<PerturbedTrack>> asked;
  for (int number = 0; number < 10; ++number) asked.push_back(TrackOfBody(registry, number));
  EXPECT_EQ(registry.Alive(), 3u);
  for (int number = 0; number < 10; ++number) {
    EXPECT_EQ(!asked[number].expired(), number >= 7) << number;
  }
}

TEST(PerturbedTrackRegistry, AskingAgainMakesATrackTheMostRecent) {
  PerturbedTrackRegistry registry(2);
  const std::weak_ptr<PerturbedTrack> first = TrackOfBody(registry, 1);
  const std::weak_ptr<PerturbedTrack> second = TrackOfBody(registry, 2);
  EXPECT_EQ(TrackOfBody(registry, 1), first.lock());
  TrackOfBody(registry, 3);
  EXPECT_FALSE(first.expired());
  EXPECT_TRUE(second.expired());
}

TEST(PerturbedTrackRegistry, ATrackSomeoneHoldsIsSharedBeyondTheBound) {
  PerturbedTrackRegistry registry(2);
  const std::shared_ptr<PerturbedTrack> held = TrackOfBody(registry, 0);
  for (int number = 1; number < 10; ++number) TrackOfBody(registry, number);
  EXPECT_EQ(registry.Alive(), 3u);
  EXPECT_EQ(TrackOfBody(registry, 0), held);
}

TEST(PerturbedTrackRegistry, OnlyTheSameBodyFromTheSameNumbersSharesATrack) {
  PerturbedTrackRegistry registry;
  ConicElements orbit;
  orbit.perihelionDistanceAu = 2.55;
  orbit.eccentricity = 0.08;
  orbit.referenceJd = 2460000.5;
  const auto track = registry.TrackOf("(1)", orbit, 2460000.5, {});
  EXPECT_EQ(registry.TrackOf("(1)", orbit, 2460000.5, {}), track);
  EXPECT_NE(registry.TrackOf("(2)", orbit, 2460000.5, {}), track);
  EXPECT_NE(registry.TrackOf("(1)", orbit, 2460100.5, {}), track);
  EXPECT_NE(registry.TrackOf("(1)", orbit, 2460000.5, {1e-9, 0, 0}), track);
  // Numbers a file could hold that equal nothing, themselves included.
  orbit.meanAnomalyDeg = std::nan("");
  const auto odd = registry.TrackOf("(1)", orbit, 2460000.5, {});
  EXPECT_EQ(registry.TrackOf("(1)", orbit, 2460000.5, {}), odd);
}

// The picture makes a new model on every switch to true positions and
// every file loaded: the new one reads the path the old one integrated.
TEST(PerturbedTrackRegistry, APathOutlivesTheModelThatIntegratedIt) {
  PerturbedTrackRegistry registry;
  const auto bodies = std::make_shared<const BodySet>(BuiltInBodySet());
  const SmallBodyElements& halley = *SmallBodyNamed("Комета Галлея");
  const std::size_t index = static_cast<std::size_t>(*bodies->IndexOfDesignation(halley.designation));
  constexpr double kJd = 2378496.5;  // 1800-01-01, far from the elements' epoch

  auto model = std::make_unique<TrueModel>(bodies, Waiting::ForTruePositions, registry);
  const HelioPosition before = model->Position(index, kJd);
  model.reset();

  const std::shared_ptr<PerturbedTrack> track =
      registry.TrackOf(halley.designation, bodies->Elements(index), halley.epochJd,
                       {halley.nonGravA1, halley.nonGravA2, halley.nonGravA3});
  ASSERT_TRUE(track->Reached(kJd));
  const long long evaluations = track->Evaluations();
  model = std::make_unique<TrueModel>(bodies, Waiting::ForTruePositions, registry);
  const HelioPosition after = model->Position(index, kJd);
  // One step from the nearest checkpoint, not the two centuries again.
  EXPECT_LT(track->Evaluations() - evaluations, evaluations / 100);
  EXPECT_EQ(after.xAu, before.xAu);
  EXPECT_EQ(after.yAu, before.yAu);
}

}  // namespace
