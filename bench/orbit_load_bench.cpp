// Loading a whole minor-planet catalogue: 1.4 million synthetic MPCORB rows
// read, checked and stored in population columns, against reading the same
// file and counting its lines in the same run.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/stat.h>

#include "bench/benchmarks.h"
#include "catalogue/byte_source.h"
#include "catalogue/orbit_file.h"
#include "model/population.h"
#include "model/population_loading.h"

namespace {

constexpr std::size_t kBodies = 1'400'000;
constexpr int kSeed = 2026;

// The synthetic file, written once per machine by orrery-make-population.
const std::string& PopulationFile() {
  static const std::string path = [] {
    const std::string file = "/tmp/orrery-synthetic-" + std::to_string(kBodies) + "-" + std::to_string(kSeed) + ".dat";
    struct stat status = {};
    if (::stat(file.c_str(), &status) != 0 || status.st_size == 0) {
      const std::string command = std::string(ORRERY_MAKE_POPULATION) + " " + std::to_string(kBodies) + " " +
                                  std::to_string(kSeed) + " > " + file + ".part && mv " + file + ".part " + file;
      if (std::system(command.c_str()) != 0) std::fprintf(stderr, "could not write %s\n", file.c_str());
    }
    return file;
  }();
  return path;
}

void ReadAndCountLines(benchmark::State& state) {
  const std::string& path = PopulationFile();
  std::vector<char> buffer(1 << 16);
  for (auto _ : state) {
    FileSource file(path);
    std::uint64_t lines = 0;
    for (std::size_t n; (n = file.Read(buffer.data(), buffer.size())) > 0;) {
      for (const char* p = buffer.data(); (p = static_cast<const char*>(std::memchr(p, '\n', buffer.data() + n - p)));
           ++p) {
        ++lines;
      }
    }
    benchmark::DoNotOptimize(lines);
  }
}

void OrbitLoad(benchmark::State& state) {
  const std::string& path = PopulationFile();
  double bytesPerBody = 0;
  std::size_t bodies = 0;
  for (auto _ : state) {
    Population population;
    const OrbitFileReport report = LoadPopulation(path, population).report;
    if (!report.error.empty()) state.SkipWithError(report.error.c_str());
    bodies = population.Size();
    bytesPerBody = static_cast<double>(population.BytesUsed()) / static_cast<double>(std::max<std::size_t>(bodies, 1));
  }
  state.counters["bodies"] = static_cast<double>(bodies);
  state.counters["bytes_per_body"] = bytesPerBody;
}

}  // namespace

std::string OrbitLoadName() { return "OrbitLoad/" + std::to_string(kBodies); }
std::string ReadAndCountLinesName() { return "ReadAndCountLines/" + std::to_string(kBodies); }

void RegisterOrbitLoadBenchmarks() {
  benchmark::RegisterBenchmark(ReadAndCountLinesName().c_str(), ReadAndCountLines)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark(OrbitLoadName().c_str(), OrbitLoad)->Unit(benchmark::kMillisecond);
}
