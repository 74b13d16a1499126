#include <benchmark/benchmark.h>

#include <string>

#include "bench/alloc_counter.h"
#include "bench/bench_window.h"
#include "astro/perturbed_span.h"
#include "bench/benchmarks.h"
#include "model/position_model.h"
#include "view/drawing_area.h"

namespace {

// The longest animation step, days.
constexpr int kMaxStep = 1461;

// After this many steps of 1461 days (about a thousand years) the animation
// benchmark puts the date back, so every step is measured near the present
// epoch, as a user watches it.
constexpr int kStepsBeforeDateReset = 256;

void CountAllocations(benchmark::State& state, std::uint64_t before) {
  state.counters["allocs"] = benchmark::Counter(static_cast<double>(AllocationCount() - before),
                                                benchmark::Counter::kAvgIterations);
}

// RedrawPositions: a fresh copy of the orbit layer, the ticked objects' markers and
// labels, and the paint that shows the frame.
void PositionLayer(benchmark::State& state, AreaSize area, Selection selection) {
  MainWindow& form = BenchWindow(area);
  SetFields(form, 9, 2, 2017, 1);
  Select(form, selection);
  const std::uint64_t before = AllocationCount();
  for (auto _ : state) {
    form.RedrawPositions();
    DeliverPaints();
  }
  CountAllocations(state, before);
}

// Integrates every small body's whole path now, as the window's background
// thread does in its first seconds of true mode: the paths are shared by
// every model of the run, so a waiting model over the same bodies fills
// them, and a step from a checkpoint per body then remains.
void IntegrateWholePaths(const MainWindow& form) {
  const auto bodies = std::make_shared<BodySet>(form.ShownScene().Bodies());
  const auto model = MakePositionModel(ModelChoice::True, bodies);
  for (std::size_t i = 0; i < bodies->Size(); ++i) {
    model->PlaceOf(i, {kPerturbedFirstJd - 1, 1, {}});
    model->PlaceOf(i, {kPerturbedLastJd + 1, 1, {}});
  }
}

// Switches the window to `choice` (true positions with every checkpoint
// made beforehand: a step from one per body); false, with the error set,
// when the window did not take it.
bool UseModel(benchmark::State& state, MainWindow& form, ModelChoice choice) {
  if (choice == ModelChoice::True) IntegrateWholePaths(form);
  form.SetTruePositions(choice == ModelChoice::True);
  DeliverPaints();
  if (form.ShownScene().Choice() != choice) {
    state.SkipWithError("the window did not switch models");
    return false;
  }
  return true;
}

// The window goes back to the built-in model and the plain picture
// afterwards, so that every benchmark starts from the default view.
void RestoreDefaultView(MainWindow& form) {
  form.SetTruePositions(false);
  form.SetOverlayChoices({});
  DeliverPaints();
}

// Animation steps as the timer runs them with every object ticked: 1461
// calendar days, the three field texts read and written, JulianDay, the
// position layer, and the paint of the frame and the changed fields.
void StepLoop(benchmark::State& state, MainWindow& form) {
  const std::uint64_t before = AllocationCount();
  int steps = 0;
  for (auto _ : state) {
    form.AnimationStep();
    DeliverPaints();
    if (++steps == kStepsBeforeDateReset) {
      steps = 0;
      SetFields(form, 1, 1, 2000, kMaxStep);
    }
  }
  CountAllocations(state, before);
  if (form.Step() != kMaxStep) state.SkipWithError("the step field was not taken");
}

// One animation step in the model: the built-in theory, or the true
// positions (ERFA for the planets, Pluto's series, the other small bodies
// on their integrated paths) over the true orbit layer.
void AnimationStep(benchmark::State& state, AreaSize area, ModelChoice choice) {
  MainWindow& form = BenchWindow(area);
  Select(form, Selection::All);
  SetFields(form, 1, 1, 2000, kMaxStep);
  if (UseModel(state, form, choice)) StepLoop(state, form);
  RestoreDefaultView(form);
}

// The same step with every overlay on: the date stamp, the scale bar, the
// legend, labels placed clear of one another and arrows to the objects
// beyond the picture.
void AnimationStepOverlays(benchmark::State& state, AreaSize area) {
  MainWindow& form = BenchWindow(area);
  Select(form, Selection::All);
  SetFields(form, 1, 1, 2000, kMaxStep);
  form.SetOverlayChoices({true, true, true, true, true});
  DeliverPaints();
  StepLoop(state, form);
  RestoreDefaultView(form);
}

// RedrawAll with every object ticked in the model: the date fields, the
// orbit layer (black field, 36 orbits: of 360 segments built-in, 720
// projected ones at the true positions; the belts, the Sun), the position
// layer and its paint.
void FullRedraw(benchmark::State& state, AreaSize area, ModelChoice choice) {
  MainWindow& form = BenchWindow(area);
  SetFields(form, 9, 2, 2017, 1);
  Select(form, Selection::All);
  if (UseModel(state, form, choice)) {
    const std::uint64_t before = AllocationCount();
    for (auto _ : state) {
      form.RedrawAll();
      DeliverPaints();
    }
    CountAllocations(state, before);
  }
  RestoreDefaultView(form);
}

// One step of a drag with every object ticked: the Sun moves by a pixel and
// the whole picture follows (orbit layer, positions, the paint).
void Pan(benchmark::State& state, AreaSize area) {
  MainWindow& form = BenchWindow(area);
  SetFields(form, 9, 2, 2017, 1);
  Select(form, Selection::All);
  const std::uint64_t before = AllocationCount();
  int direction = 1;
  for (auto _ : state) {
    form.PanBy({direction, 0});
    DeliverPaints();
    direction = -direction;
  }
  CountAllocations(state, before);
  form.ResetZoom();
}

// One wheel notch about a point off the centre with every object ticked,
// in and out by turns: the full redraw at the new scale and Sun pixel.
void WheelZoom(benchmark::State& state, AreaSize area) {
  MainWindow& form = BenchWindow(area);
  SetFields(form, 9, 2, 2017, 1);
  Select(form, Selection::All);
  const QPoint cursor(area.width * 3 / 4, area.height / 4);
  const std::uint64_t before = AllocationCount();
  int notch = 1;
  for (auto _ : state) {
    form.WheelZoom(cursor, notch);
    DeliverPaints();
    notch = -notch;
  }
  CountAllocations(state, before);
  form.ResetZoom();
}

// Showing a finished frame alone: the paint box's paint into the window's
// backing store and its flush.
void Present(benchmark::State& state, AreaSize area) {
  MainWindow& form = BenchWindow(area);
  const std::uint64_t before = AllocationCount();
  for (auto _ : state) {
    form.Drawing().Present();
    DeliverPaints();
  }
  CountAllocations(state, before);
}

}  // namespace

void RegisterWindowBenchmarks(AreaSize area, const std::string& suffix) {
  const auto unit = benchmark::kMicrosecond;
  benchmark::RegisterBenchmark(("PositionLayer/default" + suffix).c_str(), PositionLayer, area,
                               Selection::Default)
      ->Unit(unit);
  benchmark::RegisterBenchmark(("PositionLayer/all36" + suffix).c_str(), PositionLayer, area,
                               Selection::All)
      ->Unit(unit);
  for (const auto& [choice, model] :
       {std::pair{ModelChoice::BuiltIn, ""}, std::pair{ModelChoice::True, "/precise"}}) {
    benchmark::RegisterBenchmark(("AnimationStep/1461/all36" + std::string(model) + suffix).c_str(),
                                 AnimationStep, area, choice)
        ->Unit(unit);
  }
  benchmark::RegisterBenchmark(("AnimationStep/1461/all36/overlays" + suffix).c_str(),
                               AnimationStepOverlays, area)
      ->Unit(unit);
  for (const auto& [choice, model] :
       {std::pair{ModelChoice::BuiltIn, ""}, std::pair{ModelChoice::True, "/precise"}}) {
    benchmark::RegisterBenchmark(("FullRedraw/all36" + std::string(model) + suffix).c_str(),
                                 FullRedraw, area, choice)
        ->Unit(unit);
  }
  benchmark::RegisterBenchmark(("Pan/all36" + suffix).c_str(), Pan, area)->Unit(unit);
  benchmark::RegisterBenchmark(("WheelZoom/all36" + suffix).c_str(), WheelZoom, area)->Unit(unit);
  benchmark::RegisterBenchmark(("Present/" + AreaName(area)).c_str(), Present, area)->Unit(unit);
}
