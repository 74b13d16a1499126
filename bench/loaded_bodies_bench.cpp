#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <future>
#include <memory>
#include <string>

#include <QDir>
#include <QTemporaryDir>

#include "astro/perturbed_span.h"
#include "bench/bench_window.h"
#include "bench/benchmarks.h"
#include "model/loaded_bodies.h"
#include "model/perturbed_track_registry.h"
#include "model/position_model.h"
#include "model/true_model.h"
#include "tests/orbit_line_rows.h"

namespace {

constexpr int kLoaded = 300;
constexpr int kMaxStep = 1461;

// Ceres's row as 300 bodies spread round its orbit, `shift` degrees on.
std::vector<LoadedBody> SpreadBodies(double shift) {
  std::vector<LoadedBody> bodies;
  for (int k = 0; k < kLoaded; ++k) {
    OrbitRow row;
    if (!ParseMpcorbLine(NumberedMpcorbRow(1000 + k, std::fmod(1.2 * k + shift, 360.0)), row)) continue;
    bodies.push_back(LoadedBodyOf(row, static_cast<std::uint64_t>(k)));
  }
  return bodies;
}

// The window's animation step with all 36 objects and a file of 300 bodies
// ticked in the true positions, once every path is integrated (its
// checkpoints made): the cost a user sees after the first seconds. The
// loaded bodies stay in the window: registered last.
void AnimationStepLoaded(benchmark::State& state) {
  MainWindow& form = BenchWindow(kDefaultViewArea);
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("loaded300.dat"));
  if (std::FILE* file = std::fopen(path.toLocal8Bit().constData(), "w")) {
    for (int k = 0; k < kLoaded; ++k) {
      std::fprintf(file, "%s\n", NumberedMpcorbRow(1000 + k, 1.2 * k).c_str());
    }
    std::fclose(file);
  }
  form.LoadOrbitFiles({path});
  Select(form, Selection::All);
  SetFields(form, 1, 1, 2000, kMaxStep);
  if (form.LoadedBodyCount() != kLoaded) {
    state.SkipWithError("the file's bodies were not listed");
    return;
  }
  const auto bodies = std::make_shared<BodySet>(form.ShownScene().Bodies());
  const auto model = MakePositionModel(ModelChoice::True, bodies);
  for (std::size_t i = 0; i < bodies->Size(); ++i) {
    model->PlaceOf(i, {kPerturbedFirstJd - 1, 1, {}});
    model->PlaceOf(i, {kPerturbedLastJd + 1, 1, {}});
  }
  form.SetTruePositions(true);
  DeliverPaints();
  int steps = 0;
  for (auto _ : state) {
    form.AnimationStep();
    DeliverPaints();
    if (++steps == 256) {
      steps = 0;
      SetFields(form, 1, 1, 2000, kMaxStep);
    }
  }
  form.SetTruePositions(false);
  DeliverPaints();
}

// From 300 bodies just loaded (no path integrated yet) to the exact places
// of a date 100 years from their epoch: the provisional places at once,
// then the wait for the window's background thread.
void FirstExactPictureLoaded(benchmark::State& state) {
  const std::vector<LoadedBody> loaded = SpreadBodies(0.5);
  auto bodies = std::make_shared<BodySet>();
  AddLoadedBodies(*bodies, loaded);
  const double jd = loaded.front().epochJd + 100 * 365.25;
  for (auto _ : state) {
    // A registry of its own each time: the shared one would hand every
    // repetition the paths an earlier one integrated, and the wait would
    // end before it began.
    PerturbedTrackRegistry fresh;
    const auto start = std::chrono::steady_clock::now();
    std::size_t provisional = 0;
    {
      const TrueModel model(bodies, Waiting::Never, fresh);
      for (std::size_t i = 0; i < bodies->Size(); ++i) {
        provisional += model.PlaceOf(i, {jd, 60, {436, 389}}).provisional ? 1 : 0;
      }
      std::promise<void> exact;
      model.WhenExactPlaces([&] { exact.set_value(); });
      exact.get_future().wait();
      state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    if (provisional != bodies->Size()) state.SkipWithError("places were exact before any integration");
  }
}

}  // namespace

std::string LoadedStepName() { return "AnimationStep/1461/all36/precise/loaded300"; }

void RegisterLoadedBodiesBenchmarks() {
  benchmark::RegisterBenchmark("FirstExactPicture/loaded300/100years", FirstExactPictureLoaded)
      ->UseManualTime()
      ->Iterations(3)
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark(LoadedStepName().c_str(), AnimationStepLoaded)->Unit(benchmark::kMicrosecond);
}
