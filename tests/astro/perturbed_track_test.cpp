#include "astro/perturbed_track.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <thread>
#include <vector>

#include "astro/constants.h"
#include "astro/orbit_state.h"
#include "astro/perturbed_span.h"
#include "astro/planet_ephemeris.h"
#include "astro/planet_table.h"

namespace {

constexpr double kYear = 365.25;

double Dot(const std::array<double, 3>& a, const std::array<double, 3>& b) {
  return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

std::array<double, 3> Cross(const std::array<double, 3>& a, const std::array<double, 3>& b) {
  return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

double Energy(const OrbitState& s) {
  return Dot(s.velocity, s.velocity) / 2 - kSunGm / std::sqrt(Dot(s.position, s.position));
}

double Distance(const std::array<double, 3>& a, const std::array<double, 3>& b) {
  return std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]);
}

// A comet-like orbit: eccentric, inclined, perihelion well inside 1 AU.
const KeplerElements kEccentric = ElementsWithPerihelionTime(0.4, 0.85, 30, 80, 120, kJ2000Jd + 50);

MotionModel WithPlanets() { return {&PlanetTable::Shared(), {}}; }

TEST(PerturbedTrack, TwoBodyOrbitKeepsEnergyAndAngularMomentumOverACentury) {
  const OrbitState start = KeplerState(kEccentric, kJ2000Jd);
  PerturbedTrack track(start, MotionModel{}, kJ2000Jd - 200 * kYear, kJ2000Jd + 200 * kYear);
  const std::array<double, 3> h0 = Cross(start.position, start.velocity);
  for (double years : {100.0, -100.0}) {
    const PerturbedTrack::Place end = track.StateAt(kJ2000Jd + years * kYear);
    ASSERT_FALSE(end.approximate);
    const std::array<double, 3> h1 = Cross(end.state.position, end.state.velocity);
    EXPECT_LT(std::fabs(Energy(end.state) / Energy(start) - 1), 1e-10) << years;
    EXPECT_LT(Distance(h1, h0) / std::sqrt(Dot(h0, h0)), 1e-10) << years;
    // And it is where Kepler's equation puts it.
    const OrbitState kepler = KeplerState(kEccentric, end.state.jd);
    EXPECT_LT(Distance(end.state.position, kepler.position), 1e-6) << years;
  }
}

TEST(PerturbedTrack, PlaceDependsOnTheDateAloneNotOnWhatWasAskedBefore) {
  const OrbitState start = KeplerState(kEccentric, kJ2000Jd);
  PerturbedTrack ascending(start, WithPlanets(), kPerturbedFirstJd, kPerturbedLastJd);
  PerturbedTrack scattered(start, WithPlanets(), kPerturbedFirstJd, kPerturbedLastJd);
  const std::vector<double> dates = {kJ2000Jd - 3000.3, kJ2000Jd - 10.5, kJ2000Jd + 0.25,
                                     kJ2000Jd + 777.7,  kJ2000Jd + 4000,  kJ2000Jd + 9000.9};
  // The far ends first, then the dates between, backwards.
  scattered.StateAt(kJ2000Jd + 20000);
  scattered.StateAt(kJ2000Jd - 20000);
  for (auto d = dates.rbegin(); d != dates.rend(); ++d) scattered.StateAt(*d);
  for (double jd : dates) {
    const OrbitState a = ascending.StateAt(jd).state;
    const OrbitState b = scattered.StateAt(jd).state;
    EXPECT_EQ(a.position, b.position) << jd;
    EXPECT_EQ(a.velocity, b.velocity) << jd;
  }
}

// A window reads a path while the background thread integrates it: the
// reads see whole steps only, and the steps are those of a quiet run.
TEST(PerturbedTrack, ReadsWhileAnotherThreadIntegratesSeeTheQuietRunsPlaces) {
  const OrbitState start = KeplerState(kEccentric, kJ2000Jd);
  PerturbedTrack quiet(start, WithPlanets(), kJ2000Jd - 60 * kYear, kJ2000Jd + 60 * kYear);
  PerturbedTrack busy(start, WithPlanets(), kJ2000Jd - 60 * kYear, kJ2000Jd + 60 * kYear);
  std::thread integrating([&] {
    for (double end : {kJ2000Jd + 61 * kYear, kJ2000Jd - 61 * kYear}) {
      while (!busy.ExtendToward(end, 8)) {
      }
    }
  });
  std::vector<double> dates;
  for (double years = -59.5; years < 60; years += 3.7) dates.push_back(kJ2000Jd + years * kYear);
  std::vector<PerturbedTrack::Place> read;
  for (int round = 0; round < 20; ++round) {
    for (double jd : dates) {
      if (const auto reached = busy.StateIfReached(jd)) read.push_back(*reached);
      (void)busy.ProvisionalStateAt(jd);
    }
  }
  for (double jd : dates) read.push_back(busy.StateAt(jd));
  integrating.join();
  for (const PerturbedTrack::Place& place : read) {
    const auto expected = quiet.StateAt(place.state.jd);
    const auto interpolated = quiet.StateIfReached(place.state.jd);
    ASSERT_TRUE(interpolated.has_value());
    // Either the interpolated or the one-step place, both from the same steps.
    const double off = std::min(Distance(place.state.position, expected.state.position),
                                Distance(place.state.position, interpolated->state.position));
    EXPECT_LT(off, 1e-12) << place.state.jd;
  }
}

TEST(PerturbedTrack, InterpolatedPlacesStayOnTheIntegratedPath) {
  // Encke-like: the shortest steps, at a perihelion of 0.33 AU.
  const KeplerElements encke = ElementsWithPerihelionTime(0.336, 0.848, 11.8, 334.6, 186.5,
                                                          kJ2000Jd + 300);
  PerturbedTrack track(KeplerState(encke, kJ2000Jd), WithPlanets(), kPerturbedFirstJd,
                       kPerturbedLastJd);
  EXPECT_FALSE(track.StateIfReached(kJ2000Jd + 2000).has_value());  // nothing integrated yet
  track.StateAt(kJ2000Jd + 2000);
  track.StateAt(kJ2000Jd - 2000);
  double worst = 0;
  for (double jd = kJ2000Jd - 1999.9; jd < kJ2000Jd + 2000; jd += 3.7) {
    const auto fast = track.StateIfReached(jd);
    ASSERT_TRUE(fast.has_value()) << jd;
    worst = std::max(worst, Distance(fast->state.position, track.StateAt(jd).state.position));
  }
  EXPECT_LT(worst, 1e-8);
}

TEST(PerturbedTrack, BeyondTheSpanKeepsTheEndStateTwoBodyMotionMarkedApproximate) {
  const double first = kJ2000Jd - 30 * kYear;
  const double last = kJ2000Jd + 30 * kYear;
  PerturbedTrack track(KeplerState(kEccentric, kJ2000Jd), WithPlanets(), first, last);
  const PerturbedTrack::Place atEnd = track.StateAt(last);
  EXPECT_FALSE(atEnd.approximate);
  for (double jd : {last + 0.01, first - 0.01}) {
    const PerturbedTrack::Place outside = track.StateAt(jd);
    EXPECT_TRUE(outside.approximate) << jd;
    const PerturbedTrack::Place inside = track.StateAt(jd > last ? last : first);
    // Continuous at the seam: a hundredth of a day moves it < 0.001 AU.
    EXPECT_LT(Distance(outside.state.position, inside.state.position), 1e-3) << jd;
  }
  const PerturbedTrack::Place far = track.StateAt(last + 1e6);
  EXPECT_TRUE(far.approximate);
  EXPECT_TRUE(std::isfinite(far.state.position[0]));
}

TEST(PerturbedTrack, AFallIntoTheSunEndsTheIntegrationAndLeavesFinitePlaces) {
  OrbitState start;
  start.jd = kJ2000Jd;
  start.position = {1, 0, 0};  // at rest: falls into the Sun in about 65 days
  PerturbedTrack track(start, MotionModel{}, kJ2000Jd - kYear, kJ2000Jd + kYear);
  EXPECT_FALSE(track.StateAt(kJ2000Jd + 10).approximate);
  const PerturbedTrack::Place after = track.StateAt(kJ2000Jd + 100);
  EXPECT_TRUE(after.approximate);
  for (double v : after.state.position) EXPECT_TRUE(std::isfinite(v));
}

TEST(OrbitState, OsculatingElementsGiveBackTheState) {
  const KeplerElements cases[] = {
      kEccentric,
      ElementsWithMeanAnomaly(2.77, 0.08, 10.6, 80.3, 73.5, 334.3, kJ2000Jd),   // Ceres-like
      ElementsWithMeanAnomaly(17.9, 0.967, 162.2, 59.1, 112.2, 274.8, kJ2000Jd),  // retrograde
      ElementsWithMeanAnomaly(1.0, 0.0, 0.0, 0.0, 0.0, 45.0, kJ2000Jd),          // circle in plane
  };
  for (const KeplerElements& orbit : cases) {
    const OrbitState s = KeplerState(orbit, kJ2000Jd + 123.4);
    const KeplerElements back = OsculatingElements(s);
    const OrbitState again = KeplerState(back, kJ2000Jd + 123.4 + 1000);
    const OrbitState expected = KeplerState(orbit, kJ2000Jd + 123.4 + 1000);
    EXPECT_LT(Distance(again.position, expected.position), 1e-9) << orbit.eccentricity;
  }
}

TEST(PlanetTable, InterpolatedPlanetsStayOnTheTheory) {
  const PlanetTable& table = PlanetTable::Shared();
  // Within a block, at a block's edge and near the span's ends.
  const double dates[] = {kJ2000Jd + 0.3, kJ2000Jd + 1234.567, table.FirstJd() + PlanetTable::kBlockDays,
                          kPerturbedFirstJd + 3.7, kPerturbedLastJd - 5.1};
  const double tolerance[] = {2e-4, 1e-5, 1e-5, 1e-5, 1e-7, 1e-7, 1e-7, 1e-7};
  std::array<std::array<double, 3>, 8> places;
  for (double jd : dates) {
    table.Positions(jd, places);
    for (std::size_t p = 0; p < 8; ++p) {
      const HelioPosition theory = PlanetPosition(kAllPlanets[p], jd);
      EXPECT_LT(Distance(places[p], {theory.xAu, theory.yAu, theory.zAu}), tolerance[p])
          << "planet " << p << " at " << jd;
    }
  }
}

}  // namespace
