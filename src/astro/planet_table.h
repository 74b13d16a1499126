#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <memory>
#include <mutex>
#include <vector>

#include "astro/planet.h"

// The eight planets' places tabulated with their velocities on a grid of
// dates fine enough for each planet, and read back by cubic Hermite
// interpolation: the integration of the small bodies asks for the planets
// at every stage of every step, far more often than the planetary theory
// could be evaluated, and every body shares the one table. The table is
// made in blocks of about eleven years, each the first time a date in it is
// asked for.
class PlanetTable {
 public:
  // Covers [firstJd, lastJd] (Julian Days, TT), from PlanetStateAt.
  PlanetTable(double firstJd, double lastJd);
  ~PlanetTable();
  PlanetTable(const PlanetTable&) = delete;
  PlanetTable& operator=(const PlanetTable&) = delete;

  double FirstJd() const { return firstJd_; }
  double LastJd() const { return lastJd_; }

  // The planets' heliocentric places (AU, ecliptic J2000) at jd, in the
  // order of kAllPlanets; dates outside the table take its nearest end.
  // Thread-safe.
  void Positions(double jd, std::array<std::array<double, 3>, 8>& out) const;

  // The memory of the blocks made so far.
  std::size_t MemoryBytes() const;

  // The table over the span the true model integrates, with a month's
  // margin either side, shared by every thread.
  static const PlanetTable& Shared();

  // Days per block: a multiple of every planet's grid step.
  static constexpr double kBlockDays = 4096;

 private:
  struct Block;
  const Block& BlockAt(std::size_t index) const;

  double firstJd_;
  double lastJd_;
  std::size_t blockCount_;
  mutable std::mutex buildMutex_;
  mutable std::unique_ptr<std::atomic<const Block*>[]> blocks_;
  mutable std::atomic<std::size_t> bytes_{0};
};
