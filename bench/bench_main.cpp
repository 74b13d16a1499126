// The benchmark program: the animation frame, the full redraw and the
// astronomy behind them, with the frame figures given as multiples of one
// copy of the orbit layer measured in the same run.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "bench/benchmarks.h"
#include "bench/ratio_reporter.h"

namespace {

// Limits, as multiples of one frame copy at the same size.
constexpr double kAnimationStepLimit = 5;
// The same step with 300 bodies of an orbit file in the true positions.
constexpr double kLoadedStepLimit = 8;
constexpr double kFullRedrawLimit = 25;
// A PNG sequence's cost per frame, as a multiple of one default Qt PNG
// encode of the same picture.
constexpr double kPngSequenceLimit = 0.45;
// The population step, as a multiple of its plain vectorised floor; the
// picture's density step as a multiple of the plain step and of the floor.
constexpr double kPopulationStepLimit = 1.3;
constexpr double kDensityStepLimit = 1.2;
constexpr double kDensityFloorLimit = 1.3;
constexpr double kScalarPathGrowthLimit = 5.0;  // linear: 4
// Loading a catalogue, as a multiple of reading it and counting its lines.
constexpr double kOrbitLoadLimit = 10;

std::string SizeSuffix(AreaSize area) {
  return area.width == kDefaultViewArea.width && area.height == kDefaultViewArea.height &&
                 area.pixelRatio == 1
             ? std::string()
             : "/" + AreaName(area);
}

std::vector<Ratio> RatiosAt(AreaSize area) {
  const std::string base = FrameCopyName(area);
  const std::string s = SizeSuffix(area);
  return {
      {"Present/" + AreaName(area), base, 0},
      {"PositionLayer/default" + s, base, 0},
      {"PositionLayer/all36" + s, base, 0},
      {"AnimationStep/1461/all36" + s, base, kAnimationStepLimit},
      {"AnimationStep/1461/all36/precise" + s, base, kAnimationStepLimit},
      {"AnimationStep/1461/all36/overlays" + s, base, kAnimationStepLimit},
      {"FullRedraw/all36" + s, base, kFullRedrawLimit},
      {"FullRedraw/all36/precise" + s, base, kFullRedrawLimit},
      {"Pan/all36" + s, base, kFullRedrawLimit},
      {"WheelZoom/all36" + s, base, kFullRedrawLimit},
  };
}

}  // namespace

int main(int argc, char** argv) {
  // No display needed: the window draws into an off-screen backing store
  // unless a platform is chosen explicitly.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  PrepareHiDpiScreen();
  QApplication app(argc, argv);

  const AreaSize areas[] = {kDefaultViewArea, kArea4K, kDefaultViewArea2x};
  for (AreaSize area : areas) {
    RegisterFrameCopy(area);
    RegisterWindowBenchmarks(area, SizeSuffix(area));
  }
  RegisterPngSequenceBenchmarks(kDefaultViewArea);
  RegisterHelioLongitudeBenchmarks();
  RegisterTruePositionsBenchmarks();
  RegisterJulianDayBenchmarks();
  RegisterPopulationBenchmarks();
  RegisterOrbitLoadBenchmarks();
  RegisterLabelPlacementBenchmarks();
  RegisterLoadedBodiesBenchmarks();

  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  ReleaseBenchWindows();

  std::vector<Ratio> ratios;
  for (AreaSize area : areas) {
    for (Ratio& r : RatiosAt(area)) ratios.push_back(std::move(r));
  }
  // Wall clock: the sequence's work runs on every core, not on the
  // benchmark's thread alone.
  ratios.push_back(
      {PngSequenceName(kDefaultViewArea), QtPngEncodeName(kDefaultViewArea), kPngSequenceLimit, true});
  // Wall clock: both run on both cores.
  ratios.push_back({PopulationStepName(), PopulationFloorName(), kPopulationStepLimit, true});
  ratios.push_back({PopulationDensityName(1'400'000), PopulationStepName(), kDensityStepLimit, true});
  ratios.push_back({PopulationDensityName(1'400'000), PopulationFloorName(), kDensityFloorLimit, true});
  // Five million bodies against the floor's 1.4 million: the step's wall
  // time is in the table above (its budget: the 20 ms step).
  ratios.push_back({PopulationDensityName(5'000'000), PopulationFloorName(), 0, true});
  // Four times the hyperbolae cost four times the time, not sixteen; and
  // what they cost against as many ellipses.
  ratios.push_back({PopulationOpenName(100'000), PopulationOpenName(25'000), kScalarPathGrowthLimit, true});
  ratios.push_back({PopulationOpenName(100'000), PopulationClosedName(100'000), 0, true});
  ratios.push_back({OrbitLoadName(), ReadAndCountLinesName(), kOrbitLoadLimit, true});
  ratios.push_back({LoadedStepName(), FrameCopyName(kDefaultViewArea), kLoadedStepLimit});
  const int missed = PrintRatios(reporter, ratios);
  std::printf("\nCores: %u. Targets missed: %d.\n", std::thread::hardware_concurrency(), missed);
  std::fflush(stdout);
  benchmark::Shutdown();
  return 0;
}
