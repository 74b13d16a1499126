#include <benchmark/benchmark.h>

#include <array>
#include <string>
#include <string_view>

#include "astro/helio_longitude.h"
#include "bench/benchmarks.h"

namespace {

struct Planet {
  const char* label;      // benchmark name
  std::string_view name;  // catalogue name, the theory's key
};

constexpr std::array<Planet, 8> kPlanets = {{
    {"Mercury", "Меркурий"},
    {"Venus", "Венера"},
    {"Earth", "Земля"},
    {"Mars", "Марс"},
    {"Jupiter", "Юпитер"},
    {"Saturn", "Сатурн"},
    {"Uranus", "Уран"},
    {"Neptune", "Нептун"},
}};

// 9 February 2017, the date the examples use; each call moves one day on so
// Kepler's equation sees a new mean anomaly.
constexpr double kStartJd = 2457793.4583333335;

void HelioLongitudeOf(benchmark::State& state, std::string_view name) {
  double jd = kStartJd;
  for (auto _ : state) {
    benchmark::DoNotOptimize(HelioLongitude(name, jd));
    jd += 1;
  }
}

}  // namespace

void RegisterHelioLongitudeBenchmarks() {
  for (const Planet& p : kPlanets) {
    benchmark::RegisterBenchmark((std::string("HelioLongitude/") + p.label).c_str(),
                                 HelioLongitudeOf, p.name);
  }
}
