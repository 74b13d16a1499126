#include "astro/planet_table.h"

#include <algorithm>
#include <cmath>

#include "astro/perturbed_span.h"
#include "astro/planet_ephemeris.h"

namespace {

// Grid steps (days): cubic Hermite interpolation keeps Jupiter within 1e-8
// AU of the theory and Mercury within 1e-4 AU; Mercury's pull is ten million
// times weaker than the Sun's, so such an error moves no body noticeably.
constexpr std::array<double, 8> kStepDays = {8, 8, 8, 16, 32, 64, 128, 128};

}  // namespace

struct PlanetTable::Block {
  double firstJd = 0;
  // Per planet, per node: x, y, z, vx, vy, vz.
  std::array<std::vector<double>, 8> values;
};

PlanetTable::PlanetTable(double firstJd, double lastJd)
    : firstJd_(firstJd),
      lastJd_(std::max(lastJd, firstJd + 1)),
      blockCount_(static_cast<std::size_t>(std::ceil((lastJd_ - firstJd_) / kBlockDays))),
      blocks_(std::make_unique<std::atomic<const Block*>[]>(blockCount_)) {
  for (std::size_t b = 0; b < blockCount_; ++b) blocks_[b].store(nullptr);
}

PlanetTable::~PlanetTable() {
  for (std::size_t b = 0; b < blockCount_; ++b) delete blocks_[b].load();
}

const PlanetTable::Block& PlanetTable::BlockAt(std::size_t index) const {
  const Block* block = blocks_[index].load(std::memory_order_acquire);
  if (block != nullptr) return *block;
  std::lock_guard lock(buildMutex_);
  block = blocks_[index].load(std::memory_order_acquire);
  if (block != nullptr) return *block;
  auto made = std::make_unique<Block>();
  made->firstJd = firstJd_ + static_cast<double>(index) * kBlockDays;
  std::size_t bytes = sizeof(Block);
  for (std::size_t p = 0; p < made->values.size(); ++p) {
    const auto nodes = static_cast<std::size_t>(kBlockDays / kStepDays[p]) + 1;
    std::vector<double>& values = made->values[p];
    values.resize(6 * nodes);
    const Planet planet = kAllPlanets[p];
    for (std::size_t n = 0; n < nodes; ++n) {
      const double jd = made->firstJd + static_cast<double>(n) * kStepDays[p];
      const PlanetState s = PlanetStateAt(planet, jd);
      for (int k = 0; k < 3; ++k) {
        values[6 * n + k] = s.position[k];
        values[6 * n + 3 + k] = s.velocity[k];
      }
      if (IsOuterPlanet(planet)) {
        // The theory's velocities of the outer planets leave out the
        // derivative of its periodic terms (up to 1e-6 AU/day for Saturn);
        // the places' own rate keeps the curve on them.
        constexpr double kHalfSpan = 0.5;
        const PlanetState before = PlanetStateAt(planet, jd - kHalfSpan);
        const PlanetState after = PlanetStateAt(planet, jd + kHalfSpan);
        for (int k = 0; k < 3; ++k) {
          values[6 * n + 3 + k] = (after.position[k] - before.position[k]) / (2 * kHalfSpan);
        }
      }
    }
    bytes += values.size() * sizeof(double);
  }
  bytes_ += bytes;
  block = made.release();
  blocks_[index].store(block, std::memory_order_release);
  return *block;
}

void PlanetTable::Positions(double jd, std::array<std::array<double, 3>, 8>& out) const {
  const double days = std::clamp(jd, firstJd_, lastJd_) - firstJd_;
  const auto index =
      std::min(static_cast<std::size_t>(days / kBlockDays), blockCount_ - 1);
  const Block& block = BlockAt(index);
  const double inBlock = std::min(days - static_cast<double>(index) * kBlockDays, kBlockDays);
  for (std::size_t p = 0; p < out.size(); ++p) {
    const double step = kStepDays[p];
    const double x = inBlock / step;
    const std::size_t last = block.values[p].size() / 6 - 1;
    const std::size_t n = std::min(static_cast<std::size_t>(x), last - 1);
    const double s = x - static_cast<double>(n);
    const double s2 = s * s;
    const double s3 = s2 * s;
    const double h00 = 2 * s3 - 3 * s2 + 1;
    const double h10 = (s3 - 2 * s2 + s) * step;
    const double h01 = -2 * s3 + 3 * s2;
    const double h11 = (s3 - s2) * step;
    const double* a = &block.values[p][6 * n];
    const double* b = a + 6;
    for (int k = 0; k < 3; ++k) {
      out[p][k] = h00 * a[k] + h10 * a[3 + k] + h01 * b[k] + h11 * b[3 + k];
    }
  }
}

std::size_t PlanetTable::MemoryBytes() const { return bytes_.load(); }

const PlanetTable& PlanetTable::Shared() {
  // Never destroyed: a background integration may still read it at exit.
  static const PlanetTable* table = new PlanetTable(kPerturbedFirstJd - 32, kPerturbedLastJd + 32);
  return *table;
}
