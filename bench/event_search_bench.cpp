#include <benchmark/benchmark.h>

#include <memory>

#include "astro/julian_day.h"
#include "model/built_in_bodies.h"
#include "model/event_search.h"
#include "threads/thread_count.h"

namespace {

std::shared_ptr<const PositionModel> TrueModelOfBuiltIns() {
  return MakePositionModel(ModelChoice::True, std::make_shared<const BodySet>(BuiltInBodySet()));
}

// Every kind of event of the Earth, Mars, Jupiter and Saturn over 30 years, a body per core,
// as `orrery events --from 2000-01-01 --to 2029-12-31` finds them.
void EventsOfFourPlanets(benchmark::State& state) {
  const auto model = TrueModelOfBuiltIns();
  EventSearch search;
  search.firstJd = JulianDayAtMidnight(2000, 1, 1);
  search.lastJd = JulianDayAtMidnight(2030, 1, 1);
  for (const Planet planet : {Planet::Earth, Planet::Mars, Planet::Jupiter, Planet::Saturn}) {
    search.bodies.push_back(static_cast<std::size_t>(*model->Bodies().IndexOfPlanet(planet)));
  }
  std::size_t events = 0;
  WorkerPool pool(DefaultThreadCount() - 1);
  for (auto _ : state) events = FindEvents(*model, search, &pool).size();
  state.counters["events"] = static_cast<double>(events);
}
BENCHMARK(EventsOfFourPlanets)->Unit(benchmark::kMillisecond)->UseRealTime();

// Halley's next perihelion from 2024, once its path has been integrated
// that far (the first, untimed search integrates it).
void HalleyNextPerihelion(benchmark::State& state) {
  const auto model = TrueModelOfBuiltIns();
  const auto halley = static_cast<std::size_t>(*model->Bodies().IndexOfDesignation("1P/Halley"));
  const double from = JulianDayAtMidnight(2024, 1, 1);
  benchmark::DoNotOptimize(NextEvent(*model, halley, from, true, FamilyBit(EventFamily::Perihelion)));
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        NextEvent(*model, halley, from, true, FamilyBit(EventFamily::Perihelion)));
  }
}
BENCHMARK(HalleyNextPerihelion)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
