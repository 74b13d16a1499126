#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/benchmarks.h"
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

}  // namespace

void RegisterTruePositionsBenchmarks() {
  benchmark::RegisterBenchmark("TruePosition/all36", TruePositionsOfAll)
      ->Unit(benchmark::kMicrosecond);
}
