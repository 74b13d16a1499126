#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "astro/perturbed_span.h"
#include "astro/perturbed_track.h"
#include "bench/benchmarks.h"
#include "catalogue/small_body_elements.h"
#include "model/built_in_bodies.h"
#include "model/true_model.h"

namespace {

// The astronomy of one true-mode animation step: every catalogue object's
// place, a step of 1461 days on each call.
void TruePositionsOfAll(benchmark::State& state) {
  const TrueModel model(std::make_shared<BodySet>(BuiltInBodySet()));
  double jd = 2451544.5;
  int steps = 0;
  for (auto _ : state) {
    for (std::size_t i = 0; i < model.Bodies().Size(); ++i) {
      benchmark::DoNotOptimize(model.Position(i, jd));
    }
    jd += 1461;
    if (++steps == 256) {
      steps = 0;
      jd = 2451544.5;
    }
  }
}

// Fresh tracks of every integrated small body (the true model's: built-in
// rows with JPL elements), not the shared ones, so that each iteration
// integrates from nothing.
std::vector<std::unique_ptr<PerturbedTrack>> FreshTracks() {
  const BodySet bodies = BuiltInBodySet();
  std::vector<std::unique_ptr<PerturbedTrack>> tracks;
  for (std::size_t i = 0; i < bodies.Size(); ++i) {
    if (bodies.TheoryOf(i) != Theory::Elements) continue;
    for (const SmallBodyElements& row : SmallBodyTable()) {
      if (row.designation != bodies.Designation(i) || !row.fromJpl) continue;
      const MotionModel model{&PlanetTable::Shared(),
                              {row.nonGravA1, row.nonGravA2, row.nonGravA3}};
      const double startJd = std::clamp(row.epochJd, kPerturbedFirstJd, kPerturbedLastJd);
      tracks.push_back(std::make_unique<PerturbedTrack>(KeplerState(bodies.Elements(i), startJd),
                                                        model, kPerturbedFirstJd,
                                                        kPerturbedLastJd));
      break;
    }
  }
  return tracks;
}

void ReportCache(benchmark::State& state,
                 const std::vector<std::unique_ptr<PerturbedTrack>>& tracks) {
  double steps = 0;
  double evaluations = 0;
  double bytes = 0;
  for (const auto& t : tracks) {
    steps += static_cast<double>(t->Checkpoints());
    evaluations += static_cast<double>(t->Evaluations());
    bytes += static_cast<double>(t->MemoryBytes());
  }
  state.counters["bodies"] = static_cast<double>(tracks.size());
  state.counters["steps"] = steps;
  state.counters["evaluations"] = evaluations;
  state.counters["checkpointMiB"] = bytes / (1 << 20);
  state.counters["planetTableMiB"] =
      static_cast<double>(PlanetTable::Shared().MemoryBytes()) / (1 << 20);
}

// A jump of a thousand years, 2000 to 3000, with nothing integrated yet:
// every small body's path from its epoch to the span's end in 2500, then
// two-body motion. The window shows provisional places meanwhile; a
// command waits this long.
void JumpThousandYears(benchmark::State& state) {
  const double from = 2451544.5;           // 2000-01-01
  const double to = from + 1000 * 365.25;  // 3000
  std::vector<std::unique_ptr<PerturbedTrack>> tracks;
  for (auto _ : state) {
    state.PauseTiming();
    tracks = FreshTracks();
    for (const auto& t : tracks) benchmark::DoNotOptimize(t->StateAt(from));
    state.ResumeTiming();
    for (const auto& t : tracks) benchmark::DoNotOptimize(t->StateAt(to));
  }
  ReportCache(state, tracks);
}

// Every path over the whole span, 1600 to 2500, from nothing: what the
// window's background thread does once, and the memory it then holds.
void WholeSpan(benchmark::State& state) {
  std::vector<std::unique_ptr<PerturbedTrack>> tracks;
  for (auto _ : state) {
    tracks = FreshTracks();
    for (const auto& t : tracks) {
      benchmark::DoNotOptimize(t->StateAt(kPerturbedFirstJd));
      benchmark::DoNotOptimize(t->StateAt(kPerturbedLastJd));
    }
  }
  ReportCache(state, tracks);
}

}  // namespace

void RegisterTruePositionsBenchmarks() {
  benchmark::RegisterBenchmark("PerturbedPaths/jump2000to3000", JumpThousandYears)
      ->Unit(benchmark::kMillisecond)
      ->Iterations(1)
      ->UseRealTime();
  benchmark::RegisterBenchmark("PerturbedPaths/wholeSpan", WholeSpan)
      ->Unit(benchmark::kMillisecond)
      ->Iterations(1)
      ->UseRealTime();
  benchmark::RegisterBenchmark("TruePosition/all36", TruePositionsOfAll)
      ->Unit(benchmark::kMicrosecond);
}
