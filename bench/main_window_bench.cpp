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

// One animation step as the timer runs it with every object ticked: 1461
// calendar days, the three field texts read and written, JulianDay, the
// position layer, and the paint of the frame and the changed fields.
void AnimationStep(benchmark::State& state, AreaSize area) {
  MainWindow& form = BenchWindow(area);
  Select(form, Selection::All);
  SetFields(form, 1, 1, 2000, kMaxStep);
  DeliverPaints();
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

// Integrates every small body's whole path now, as the window's background
// thread does in its first seconds of true mode: the paths are shared by
// every model of the run, so a waiting model over the same bodies fills
// them, and a step from a checkpoint per body then remains.
void IntegrateWholePaths(const MainWindow& form) {
  const auto bodies = std::make_shared<BodySet>(form.DisplayState().Bodies());
  const auto model = MakePositionModel(ModelChoice::True, bodies);
  for (std::size_t i = 0; i < bodies->Size(); ++i) {
    model->PlaceOf(i, {kPerturbedFirstJd - 1, 1, {}});
    model->PlaceOf(i, {kPerturbedLastJd + 1, 1, {}});
  }
}

// The same step at the objects' true positions: ERFA for the planets,
// Pluto's series, the other small bodies on their integrated paths (every
// checkpoint made beforehand: a step from one per body), over the true
// orbit layer. The window goes back to the built-in model afterwards, so
// that the other benchmarks measure what they always have.
void AnimationStepPrecise(benchmark::State& state, AreaSize area) {
  MainWindow& form = BenchWindow(area);
  IntegrateWholePaths(form);
  Select(form, Selection::All);
  SetFields(form, 1, 1, 2000, kMaxStep);
  form.SetPrecise(true);
  DeliverPaints();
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
  if (form.DisplayState().Choice() != ModelChoice::True) {
    state.SkipWithError("true positions were not switched on");
  }
  form.SetPrecise(false);
  DeliverPaints();
}

// The same step with every overlay on: the date stamp, the scale bar, the
// legend, labels placed clear of one another and arrows to the objects
// beyond the picture. The window goes back to the plain picture afterwards.
void AnimationStepOverlays(benchmark::State& state, AreaSize area) {
  MainWindow& form = BenchWindow(area);
  Select(form, Selection::All);
  SetFields(form, 1, 1, 2000, kMaxStep);
  form.SetOverlayChoices({true, true, true, true, true});
  DeliverPaints();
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
  form.SetOverlayChoices({});
  DeliverPaints();
}

// RedrawAll with every object ticked: the date fields, the orbit layer
// (black field, 36 orbits of 360 segments, the belts, the Sun), the position
// layer and its paint.
void FullRedraw(benchmark::State& state, AreaSize area) {
  MainWindow& form = BenchWindow(area);
  SetFields(form, 9, 2, 2017, 1);
  Select(form, Selection::All);
  const std::uint64_t before = AllocationCount();
  for (auto _ : state) {
    form.RedrawAll();
    DeliverPaints();
  }
  CountAllocations(state, before);
}

// RedrawAll with every object ticked at their true positions: the orbit
// layer with 36 projected orbits of 720 segments, then the positions.
void FullRedrawPrecise(benchmark::State& state, AreaSize area) {
  MainWindow& form = BenchWindow(area);
  SetFields(form, 9, 2, 2017, 1);
  Select(form, Selection::All);
  form.SetPrecise(true);
  const std::uint64_t before = AllocationCount();
  for (auto _ : state) {
    form.RedrawAll();
    DeliverPaints();
  }
  CountAllocations(state, before);
  form.SetPrecise(false);
  DeliverPaints();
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
  benchmark::RegisterBenchmark(("AnimationStep/1461/all36" + suffix).c_str(), AnimationStep, area)
      ->Unit(unit);
  benchmark::RegisterBenchmark(("AnimationStep/1461/all36/precise" + suffix).c_str(),
                               AnimationStepPrecise, area)
      ->Unit(unit);
  benchmark::RegisterBenchmark(("AnimationStep/1461/all36/overlays" + suffix).c_str(),
                               AnimationStepOverlays, area)
      ->Unit(unit);
  benchmark::RegisterBenchmark(("FullRedraw/all36" + suffix).c_str(), FullRedraw, area)->Unit(unit);
  benchmark::RegisterBenchmark(("FullRedraw/all36/precise" + suffix).c_str(), FullRedrawPrecise,
                               area)
      ->Unit(unit);
  benchmark::RegisterBenchmark(("Pan/all36" + suffix).c_str(), Pan, area)->Unit(unit);
  benchmark::RegisterBenchmark(("WheelZoom/all36" + suffix).c_str(), WheelZoom, area)->Unit(unit);
  benchmark::RegisterBenchmark(("Present/" + AreaName(area)).c_str(), Present, area)->Unit(unit);
}
