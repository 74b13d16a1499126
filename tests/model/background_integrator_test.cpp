#include "model/background_integrator.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <memory>
#include <thread>
#include <vector>

#include "astro/constants.h"
#include "astro/orbit_state.h"
#include "astro/perturbed_span.h"
#include "astro/planet_table.h"

namespace {

constexpr double kYear = 365.25;

// A main-belt orbit over the whole span, under the planets' pull: seconds of
// work to carry to either end.
std::shared_ptr<PerturbedTrack> BeltTrack(double anomalyDeg = 0) {
  KeplerElements k;
  k.semiMajorAxisAu = 2.7;
  k.eccentricity = 0.1;
  k.inclinationDeg = 5;
  k.meanAnomalyDeg = anomalyDeg;
  return std::make_shared<PerturbedTrack>(KeplerState(k, kJ2000Jd),
                                          MotionModel{&PlanetTable::Shared(), {}},
                                          kPerturbedFirstJd, kPerturbedLastJd);
}

TEST(BackgroundIntegrator, SaysWhenTheDatesAskedForAreReached) {
  const auto track = BeltTrack();
  const double jd = kJ2000Jd + 3 * kYear;
  BackgroundIntegrator integrator;
  ASSERT_TRUE(integrator.Ask(track, jd));
  std::promise<std::thread::id> told;
  integrator.WhenDone([&] { told.set_value(std::this_thread::get_id()); });
  auto answer = told.get_future();
  ASSERT_EQ(answer.wait_for(std::chrono::seconds(60)), std::future_status::ready);
  EXPECT_NE(answer.get(), std::this_thread::get_id());
  EXPECT_TRUE(track->Reached(jd));
  EXPECT_FALSE(integrator.Pending());

  // Nothing left to wait for: told at once, on the caller.
  bool atOnce = false;
  integrator.WhenDone([&] { atOnce = true; });
  EXPECT_TRUE(atOnce);
}

// The owner's end stops the thread: the track grows no more and is no
// longer held, although its span's ends were far from reached.
TEST(BackgroundIntegrator, StopsAndLetsGoOfItsTracksWhenDestroyed) {
  const auto track = BeltTrack();
  {
    BackgroundIntegrator integrator;
    ASSERT_TRUE(integrator.Ask(track, kPerturbedFirstJd));
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  EXPECT_EQ(track.use_count(), 1);
  const std::size_t checkpoints = track->Checkpoints();
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_EQ(track->Checkpoints(), checkpoints);
  EXPECT_FALSE(track->Reached(kPerturbedFirstJd));
}

// A window that shows ever more bodies does not make the span fills pile up:
// beyond the bound the oldest are given up.
TEST(BackgroundIntegrator, KeepsABoundedNumberOfTracksToFill) {
  std::vector<std::shared_ptr<PerturbedTrack>> tracks;
  const std::size_t count = BackgroundIntegrator::kMostFilledTracks + 20;
  BackgroundIntegrator integrator;
  for (std::size_t k = 0; k < count; ++k) {
    tracks.push_back(BeltTrack(static_cast<double>(k)));
    ASSERT_TRUE(integrator.Ask(tracks.back(), kJ2000Jd));  // reached at once
  }
  std::promise<void> told;
  integrator.WhenDone([&] { told.set_value(); });
  ASSERT_EQ(told.get_future().wait_for(std::chrono::seconds(60)), std::future_status::ready);
  std::size_t held = 0;
  for (const auto& track : tracks) held += track.use_count() > 1 ? 1 : 0;
  // The bound, and at most the one being carried by the thread meanwhile.
  EXPECT_LE(held, BackgroundIntegrator::kMostFilledTracks + 1);
  EXPECT_GE(held, BackgroundIntegrator::kMostFilledTracks - 1);
}

}  // namespace
