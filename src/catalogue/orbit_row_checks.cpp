#include "catalogue/orbit_row_checks.h"

#include <cmath>

#include "astro/constants.h"

namespace {

std::uint64_t DesignationHash(std::string_view designation) {
  // FNV-1a, then a final mix so that near-identical designations spread.
  std::uint64_t h = 1469598103934665603ull;
  for (const char c : designation) {
    h ^= static_cast<unsigned char>(c);
    h *= 1099511628211ull;
  }
  h ^= h >> 33;
  h *= 0xff51afd7ed558ccdull;
  h ^= h >> 33;
  return h == 0 ? 1 : h;
}

}  // namespace

bool RowCollector::SeenBefore(std::string_view designation) {
  if ((seenCount_ + 1) * 4 > seen_.size() * 3) {
    std::vector<std::uint64_t> old(seen_.empty() ? 1024 : seen_.size() * 2, 0);
    old.swap(seen_);
    for (const std::uint64_t h : old) {
      if (h == 0) continue;
      std::size_t slot = h & (seen_.size() - 1);
      while (seen_[slot] != 0) slot = (slot + 1) & (seen_.size() - 1);
      seen_[slot] = h;
    }
  }
  const std::uint64_t h = DesignationHash(designation);
  std::size_t slot = h & (seen_.size() - 1);
  while (seen_[slot] != 0) {
    if (seen_[slot] == h) return true;
    slot = (slot + 1) & (seen_.size() - 1);
  }
  seen_[slot] = h;
  ++seenCount_;
  return false;
}

void RowCollector::Accept(const OrbitRow& row) {
  if (SeenBefore(row.designation)) {
    ++duplicates_;
    return;
  }
  ++rows_;
  if (sink_) sink_(row);
}

void RowCollector::Skip(std::uint64_t line, std::string reason) {
  ++skipped_;
  if (firstSkipped_.size() < kReportedRows) firstSkipped_.push_back({line, std::move(reason)});
}

std::string ElementsProblem(const OrbitRow& row) {
  for (const double v : {row.perihelionDistanceAu, row.eccentricity, row.inclinationDeg, row.nodeDeg,
                         row.argPerihelionDeg, row.referenceJd, row.meanAnomalyDeg}) {
    if (!std::isfinite(v)) return "a number is out of range";
  }
  if (row.eccentricity < 0) return "e is negative";
  if (!(row.perihelionDistanceAu > 0)) return "the perihelion distance is not positive";
  // A few million years either side of J2000, far beyond any published orbit.
  if (std::fabs(row.referenceJd - kJ2000Jd) > 2e9) return "the date is out of range";
  if (row.designation.empty()) return "the designation is missing";
  return {};
}
