#include "catalogue/orbit_row_checks.h"

#include <charconv>
#include <cmath>

#include "astro/constants.h"
#include "catalogue/large_memory.h"

namespace {

// The shortest text that reads back as `value`: "1e+300", "0.5".
std::string ShortNumber(double value) {
  char text[32];
  const auto result = std::to_chars(text, text + sizeof text, value);
  return std::string(text, result.ptr);
}

}  // namespace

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

void DesignationSet::Rehash(std::size_t slots) {
  std::vector<std::uint64_t> old;
  old.reserve(slots);
  AdviseLargeBuffer(old.data(), slots * sizeof(std::uint64_t));
  old.assign(slots, 0);
  old.swap(slots_);
  table_ = slots_.data();
  mask_ = slots_.size() - 1;
  for (const std::uint64_t h : old) {
    if (h == 0) continue;
    std::size_t slot = h & (slots_.size() - 1);
    while (slots_[slot] != 0) slot = (slot + 1) & (slots_.size() - 1);
    slots_[slot] = h;
  }
}

void DesignationSet::Reserve(std::size_t count) {
  std::size_t slots = slots_.empty() ? 1024 : slots_.size();
  while (count * 4 > slots * 3) slots *= 2;
  if (slots != slots_.size()) Rehash(slots);
}

bool DesignationSet::Insert(std::uint64_t hash) {
  // Kept at most three quarters full.
  if ((count_ + 1) * 4 > slots_.size() * 3) Rehash(slots_.empty() ? 1024 : slots_.size() * 2);
  std::size_t slot = hash & (slots_.size() - 1);
  while (slots_[slot] != 0) {
    if (slots_[slot] == hash) return false;
    slot = (slot + 1) & (slots_.size() - 1);
  }
  slots_[slot] = hash;
  ++count_;
  return true;
}

void RowCollector::Accept(const OrbitRow& row) {
  if (!seen_.Insert(DesignationHash(row.designation))) {
    ++duplicates_;
    return;
  }
  ++rows_;
  if (sink_) sink_(row);
}

void RowCollector::Skip(std::uint64_t line, std::string reason, std::string name, std::string designation) {
  ++skipped_;
  SkippedRow row{line, std::move(reason), std::move(name), std::move(designation)};
  if (skipSink_) skipSink_(row);
  if (firstSkipped_.size() < kReportedRows) firstSkipped_.push_back(std::move(row));
}

Status CheckElements(const OrbitRow& row) {
  for (const double v : {row.perihelionDistanceAu, row.eccentricity, row.inclinationDeg, row.nodeDeg,
                         row.argPerihelionDeg, row.referenceJd, row.meanAnomalyDeg}) {
    if (!std::isfinite(v)) return Status::Fail("a number is out of range");
  }
  if (row.eccentricity < 0) return Status::Fail("e is negative");
  if (!(row.perihelionDistanceAu > 0)) return Status::Fail("the perihelion distance is not positive");
  // Past these bounds the motion overflows or stalls (a mean motion of
  // infinity or nothing), and no body that the Sun holds comes near them.
  constexpr double kMostAu = 1e6, kLeastAu = 1e-8, kMostEccentricity = 1e4;
  const double q = row.perihelionDistanceAu, e = row.eccentricity;
  if (e > kMostEccentricity) return Status::Fail("e = " + ShortNumber(e) + " gives no finite orbit");
  if (q > kMostAu || q < kLeastAu) return Status::Fail("q = " + ShortNumber(q) + " AU gives no finite orbit");
  if (e < 1 && q / (1 - e) > kMostAu) return Status::Fail("a = " + ShortNumber(q / (1 - e)) + " AU gives no finite orbit");
  // A few million years either side of J2000, far beyond any published orbit.
  if (std::fabs(row.referenceJd - kJ2000Jd) > 2e9) return Status::Fail("the date is out of range");
  if (row.designation.empty()) return Status::Fail("the designation is missing");
  return Status::Ok();
}
