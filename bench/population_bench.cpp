#include <benchmark/benchmark.h>

#include "bench/alloc_counter.h"

#include <memory>
#include <string>
#include <vector>

#include "bench/benchmarks.h"
#include "bench/bench_window.h"
#include "bench/population_floor.h"
#include "model/batch_threads.h"
#include "model/population.h"
#include "model/population_plot.h"
#include "model/synthetic_population.h"

namespace {

constexpr std::size_t kBodies = 1'400'000;
constexpr double kStepDays = 1.0;

std::shared_ptr<const Population> SharedLargePopulation() {
  static const std::shared_ptr<const Population> population = [] {
    const SyntheticPopulation synthetic(kBodies, 1);
    auto p = std::make_shared<Population>();
    p->Reserve(kBodies, kBodies * 20);
    for (std::size_t i = 0; i < kBodies; ++i) (void)p->Append(synthetic.Body(i).row);
    p->ShrinkToFit();
    return p;
  }();
  return population;
}

const Population& LargePopulation() { return *SharedLargePopulation(); }

struct Frame {
  std::vector<std::uint32_t> pixels =
      std::vector<std::uint32_t>(static_cast<std::size_t>(kDefaultViewArea.width) * kDefaultViewArea.height, 0xFF000000u);
  PixelFrame View() { return {pixels.data(), kDefaultViewArea.width, kDefaultViewArea.height, kDefaultViewArea.width}; }
};

// The sky as the default window shows it: the Sun in the middle, 60 px/AU
// (so the main belt, the Hildas and the Trojans are all on the picture).
constexpr PlotView kView{kDefaultViewArea.width / 2.0, kDefaultViewArea.height / 2.0, 60};

void PopulationStep(benchmark::State& state, bool withHitGrid, int threads) {
  const Population& population = LargePopulation();
  PopulationPlotter plotter(threads);
  PopulationHitGrid grid;
  Frame frame;
  double jd = kSyntheticEpochJd;
  plotter.Plot(population, jd, kView, frame.View(), withHitGrid ? &grid : nullptr);  // buffers sized once
  const std::uint64_t allocationsBefore = AllocationCount();
  std::uint64_t steps = 0;
  for (auto _ : state) {
    plotter.Plot(population, jd, kView, frame.View(), withHitGrid ? &grid : nullptr);
    benchmark::DoNotOptimize(frame.pixels.data());
    jd += kStepDays;
    ++steps;
  }
  state.counters["bytes_per_body"] = static_cast<double>(population.BytesUsed()) / population.Size();
  state.counters["allocations_per_step"] =
      static_cast<double>(AllocationCount() - allocationsBefore) / static_cast<double>(std::max<std::uint64_t>(steps, 1));
}

// The picture's step as the window and the renderer now draw it: each
// body's light added, then tone-mapped onto the frame's background.
void DensityStep(benchmark::State& state, const Population& population) {
  PopulationPlotter plotter(2);
  Frame frame;
  double jd = kSyntheticEpochJd;
  plotter.PlotDensity(population, jd, kView, frame.View());  // buffers sized once
  const std::uint64_t allocationsBefore = AllocationCount();
  std::uint64_t steps = 0;
  for (auto _ : state) {
    plotter.PlotDensity(population, jd, kView, frame.View());
    benchmark::DoNotOptimize(frame.pixels.data());
    jd += kStepDays;
    ++steps;
  }
  state.counters["bytes_per_body"] = static_cast<double>(population.BytesUsed()) / population.Size();
  state.counters["allocations_per_step"] =
      static_cast<double>(AllocationCount() - allocationsBefore) / static_cast<double>(std::max<std::uint64_t>(steps, 1));
}

// The LSST era's count of bodies, made once for the benchmarks that ask.
const Population& FiveMillion() {
  static const std::shared_ptr<const Population> population = [] {
    constexpr std::size_t kFive = 5'000'000;
    const SyntheticPopulation synthetic(kFive, 1);
    auto p = std::make_shared<Population>();
    p->Reserve(kFive, kFive * 20);
    for (std::size_t i = 0; i < kFive; ++i) (void)p->Append(synthetic.Body(i).row);
    p->ShrinkToFit();
    return p;
  }();
  return *population;
}

void PopulationPositions(benchmark::State& state) {
  const Population& population = LargePopulation();
  PopulationPlotter plotter(2);
  std::vector<float> x(population.Size()), y(population.Size()), z(population.Size());
  double jd = kSyntheticEpochJd;
  for (auto _ : state) {
    plotter.Positions(population, jd, x.data(), y.data(), z.data());
    benchmark::DoNotOptimize(x.data());
    jd += kStepDays;
  }
}

void PopulationFloor(benchmark::State& state, int threads) {
  const Population& population = LargePopulation();
  static const FloorColumns columns = FloorColumnsOf(population);
  BatchThreads team(threads);
  Frame frame;
  float days = static_cast<float>(kSyntheticEpochJd - Population::kEpochJd);
  const std::size_t total = population.PaddedSize() / 16;
  for (auto _ : state) {
    team.Run([&](int part) {
      const std::size_t begin = total * part / team.Size() * 16, end = total * (part + 1) / team.Size() * 16;
      PlotFloor(columns, begin, end, days, static_cast<float>(kView.sunX), static_cast<float>(kView.sunY),
                static_cast<float>(kView.scale), kDefaultViewArea.width, kDefaultViewArea.height, frame.pixels.data());
    });
    benchmark::DoNotOptimize(frame.pixels.data());
    days += static_cast<float>(kStepDays);
  }
}

// The window's animation step (1461 days) with every object ticked and the
// population shown: the orbit layer copied, the points plotted, the markers
// and labels drawn, the frame painted. The population goes away afterwards,
// so that every benchmark starts from the default view.
void WindowStepWithPopulation(benchmark::State& state) {
  MainWindow& form = BenchWindow(kDefaultViewArea);
  Select(form, Selection::All);
  SetFields(form, 1, 1, 2000, 1461);
  form.ShowPopulation(SharedLargePopulation());
  DeliverPaints();
  int steps = 0;
  for (auto _ : state) {
    form.AnimationStep();
    DeliverPaints();
    if (++steps == 256) {
      steps = 0;
      SetFields(form, 1, 1, 2000, 1461);
    }
  }
  form.ShowPopulation(nullptr);
  DeliverPaints();
}

// Bodies of the synthetic population made elliptic (e 0.5) or hyperbolic
// (e 1.5) with the same perihelia: the vectorised path against the scalar
// one, whose cost must grow with the count of bodies, not its square.
std::shared_ptr<const Population> OpenOrClosed(std::size_t count, double eccentricity) {
  const SyntheticPopulation synthetic(count, 2);
  auto p = std::make_shared<Population>();
  for (std::size_t i = 0; i < count; ++i) {
    OrbitRow row = synthetic.Body(i).row;
    row.eccentricity = eccentricity;
    (void)p->Append(row);
  }
  return p;
}

void ScalarPathStep(benchmark::State& state, std::size_t count, double eccentricity) {
  const std::shared_ptr<const Population> population = OpenOrClosed(count, eccentricity);
  PopulationPlotter plotter(2);
  Frame frame;
  double jd = kSyntheticEpochJd;
  for (auto _ : state) {
    plotter.Plot(*population, jd, kView, frame.View());
    benchmark::DoNotOptimize(frame.pixels.data());
    jd += kStepDays;
  }
}

}  // namespace

std::string PopulationOpenName(std::size_t count) { return "PopulationStep/hyperbolic/" + std::to_string(count); }
std::string PopulationClosedName(std::size_t count) { return "PopulationStep/elliptic/" + std::to_string(count); }

void RegisterPopulationBenchmarks() {
  for (const std::size_t count : {std::size_t{25'000}, std::size_t{100'000}}) {
    benchmark::RegisterBenchmark(PopulationOpenName(count).c_str(), ScalarPathStep, count, 1.5)
        ->Unit(benchmark::kMillisecond)->UseRealTime();
  }
  benchmark::RegisterBenchmark(PopulationClosedName(100'000).c_str(), ScalarPathStep, 100'000, 0.5)
      ->Unit(benchmark::kMillisecond)->UseRealTime();
  benchmark::RegisterBenchmark(PopulationFloorName().c_str(), PopulationFloor, 2)
      ->Unit(benchmark::kMillisecond)->UseRealTime();
  benchmark::RegisterBenchmark("PopulationFloor/1400000/1thread", PopulationFloor, 1)
      ->Unit(benchmark::kMillisecond)->UseRealTime();
  benchmark::RegisterBenchmark(PopulationStepName().c_str(), PopulationStep, false, 2)
      ->Unit(benchmark::kMillisecond)->UseRealTime();
  benchmark::RegisterBenchmark("PopulationStep/1400000/1thread", PopulationStep, false, 1)
      ->Unit(benchmark::kMillisecond)->UseRealTime();
  benchmark::RegisterBenchmark("PopulationStep/1400000/hitgrid", PopulationStep, true, 2)
      ->Unit(benchmark::kMillisecond)->UseRealTime();
  benchmark::RegisterBenchmark(PopulationDensityName(kBodies).c_str(),
                               [](benchmark::State& state) { DensityStep(state, LargePopulation()); })
      ->Unit(benchmark::kMillisecond)->UseRealTime();
  benchmark::RegisterBenchmark(PopulationDensityName(5'000'000).c_str(),
                               [](benchmark::State& state) { DensityStep(state, FiveMillion()); })
      ->Unit(benchmark::kMillisecond)->UseRealTime();
  benchmark::RegisterBenchmark("PopulationPositions/1400000", PopulationPositions)
      ->Unit(benchmark::kMillisecond)->UseRealTime();
  benchmark::RegisterBenchmark("AnimationStep/1461/all36/population1400000", WindowStepWithPopulation)
      ->Unit(benchmark::kMillisecond)->UseRealTime();
}

std::string PopulationFloorName() { return "PopulationFloor/1400000"; }
std::string PopulationStepName() { return "PopulationStep/1400000"; }
std::string PopulationDensityName(std::size_t count) { return "PopulationStep/" + std::to_string(count) + "/density"; }
