#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/orbit_row.h"

// A row a reader could not use: where it was and why.
struct SkippedRow {
  std::uint64_t line = 0;
  std::string reason;
};

// What a reader gives the caller: each good row once, and the story of the
// others. Rows are handed on as they are read; nothing is kept per row but a
// 64-bit hash of its designation, to drop repeats.
class RowCollector {
 public:
  static constexpr std::size_t kReportedRows = 10;
  using Sink = std::function<void(const OrbitRow&)>;

  explicit RowCollector(Sink sink) : sink_(std::move(sink)) {}

  void Accept(const OrbitRow& row);
  void Skip(std::uint64_t line, std::string reason);

  std::uint64_t Rows() const { return rows_; }
  std::uint64_t Skipped() const { return skipped_; }
  std::uint64_t Duplicates() const { return duplicates_; }
  std::vector<SkippedRow>& FirstSkipped() { return firstSkipped_; }

 private:
  bool SeenBefore(std::string_view designation);

  Sink sink_;
  std::uint64_t rows_ = 0;
  std::uint64_t skipped_ = 0;
  std::uint64_t duplicates_ = 0;
  std::vector<SkippedRow> firstSkipped_;
  std::vector<std::uint64_t> seen_;  // open addressing; 0 is an empty slot
  std::size_t seenCount_ = 0;
};

// Why the elements cannot be used, or empty: q > 0, e >= 0, every number
// finite and the reference date within a few million years.
std::string ElementsProblem(const OrbitRow& row);
