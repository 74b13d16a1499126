#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "bench/benchmarks.h"
#include "drawing/label_placement.h"
#include "drawing/overlays.h"
#include "drawing/position_layer.h"
#include "model/built_in_bodies.h"
#include "model/position_model.h"

namespace {

constexpr Rect kArea = {0, 0, 872, 778};

// The 36 catalogue objects at the window's start scale on 1 January 2000,
// with their labels' widths at about 6 pixels a character: the inner
// system's crowd is where the placer works hardest.
std::vector<LabelRequest> CatalogueLabels() {
  const auto bodies = std::make_shared<BodySet>(BuiltInBodySet());
  const auto model = MakePositionModel(ModelChoice::BuiltIn, bodies);
  std::vector<LabelRequest> requests;
  const PlacementFrame frame = {2451544.5, 60, {436, 389}};
  for (std::size_t i = 0; i < bodies->Size(); ++i) {
    const Place place = model->PlaceOf(i, frame);
    const auto width = static_cast<std::int32_t>(6 * bodies->Label(i).size() / 2);  // Cyrillic: 2 bytes
    requests.push_back({static_cast<int>(i), MarkerRect(bodies->Kind(i), place.pixel), {width, 13},
                        LabelRankOf(bodies->Kind(i)), false});
  }
  return requests;
}

// 300 labels, most of them in a crowd around the centre.
std::vector<LabelRequest> CrowdLabels() {
  std::mt19937 random(300);
  std::normal_distribution<double> x(436, 150), y(389, 130);
  std::uniform_int_distribution<int> width(24, 90), rank(0, 5);
  std::vector<LabelRequest> requests;
  for (int i = 0; i < 300; ++i) {
    const int px = static_cast<int>(x(random)), py = static_cast<int>(y(random));
    requests.push_back({i, {px - 4, py - 4, px + 4, py + 4}, {width(random), 13},
                        static_cast<LabelRank>(rank(random)), i == 0});
  }
  return requests;
}

void PlaceLabels(benchmark::State& state, std::vector<LabelRequest> requests) {
  LabelPlacer placer;
  const std::vector<Rect> overlays = {{10, 10, 150, 25}, {700, 10, 862, 90}};
  std::size_t placed = 0;
  int frame = 0;
  for (auto _ : state) {
    // Each frame the markers move a pixel, as in an animation.
    const int shift = (++frame & 1) ? 1 : -1;
    for (LabelRequest& r : requests) {
      r.marker.left += shift;
      r.marker.right += shift;
    }
    placed = placer.Place(requests, kArea, overlays).size();
    benchmark::DoNotOptimize(placed);
  }
  state.counters["placed"] = static_cast<double>(placed);
}

}  // namespace

void RegisterLabelPlacementBenchmarks() {
  benchmark::RegisterBenchmark("LabelPlacement/36", PlaceLabels, CatalogueLabels())
      ->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("LabelPlacement/300", PlaceLabels, CrowdLabels())
      ->Unit(benchmark::kMicrosecond);
}
