#include <benchmark/benchmark.h>

#include <cstdint>

#include "astro/julian_day.h"
#include "bench/benchmarks.h"

namespace {

void JulianDayOfDate(benchmark::State& state) {
  std::int32_t day = 9, month = 2, year = 2017;
  for (auto _ : state) {
    benchmark::DoNotOptimize(day);
    benchmark::DoNotOptimize(JulianDay(year, month, day));
    day = day % 28 + 1;
  }
}

// One day of the animation's inner loop: the day moved on, then repaired.
void NormaliseDateStep(benchmark::State& state) {
  std::int32_t day = 1, month = 1, year = 2000;
  for (auto _ : state) {
    ++day;
    NormaliseDate(day, month, year);
    benchmark::DoNotOptimize(day);
  }
  benchmark::DoNotOptimize(year);
}

}  // namespace

void RegisterJulianDayBenchmarks() {
  benchmark::RegisterBenchmark("JulianDay", JulianDayOfDate);
  benchmark::RegisterBenchmark("NormaliseDate", NormaliseDateStep);
}
