#include <benchmark/benchmark.h>

#include <string>

#include "bench/alloc_counter.h"
#include "bench/bench_window.h"
#include "bench/benchmarks.h"

namespace {

// One copy of the orbit layer into the foreground, on the window's own
// layers (device pixels), as the position layer's first step does: the cost
// every frame must pay, and the unit the other frame figures are given in.
void FrameCopy(benchmark::State& state, AreaSize area) {
  const Scene& scene = BenchWindow(area).ShownScene();
  ImageCanvas& foreground = scene.Picture();
  // Without the wanted screen every figure at this size would be measured
  // on another frame: the baseline is refused, and their ratios with it.
  if (foreground.Width() != area.width || foreground.Height() != area.height ||
      foreground.PixelRatio() != area.pixelRatio) {
    state.SkipWithError("the window's frame is not of the wanted size and pixel ratio");
    return;
  }
  ImageCanvas& orbitLayer = scene.OrbitLayer();
  const std::uint64_t before = AllocationCount();
  for (auto _ : state) {
    foreground.CopyRect(scene.Area(), orbitLayer, scene.Area());
    benchmark::ClobberMemory();
  }
  state.counters["allocs"] = benchmark::Counter(static_cast<double>(AllocationCount() - before),
                                                benchmark::Counter::kAvgIterations);
  const double bytes = static_cast<double>(foreground.Image().sizeInBytes());
  state.SetBytesProcessed(static_cast<std::int64_t>(bytes) * state.iterations());
  // The one-memcpy path needs an unshared foreground; anything else is a fault.
  state.SetLabel(foreground.Image().isDetached() ? "memcpy" : "shared image: painter path");
}

}  // namespace

std::string FrameCopyName(AreaSize area) { return "FrameCopy/" + AreaName(area); }

void RegisterFrameCopy(AreaSize area) {
  benchmark::RegisterBenchmark(FrameCopyName(area).c_str(), FrameCopy, area)
      ->Unit(benchmark::kMicrosecond);
}
