#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "base/result.h"
#include "catalogue/orbit_row.h"

// A row a reader could not use: where it was and why, and the names it
// gives as far as they could be read (empty where not), so that a body the
// user asks for by name can be told to be on a bad row.
struct SkippedRow {
  std::uint64_t line = 0;
  std::string reason;
  std::string name;
  std::string designation;
};

// A 64-bit hash of a designation, the key by which repeats are recognised.
std::uint64_t DesignationHash(std::string_view designation);

// The designations seen so far, as their hashes (open addressing; never 0).
class DesignationSet {
 public:
  // Room for `count` designations without growing.
  void Reserve(std::size_t count);
  // True when the designation was not in the set (it is now).
  bool Insert(std::uint64_t hash);
  // Asks the processor for the slot a later Insert(hash) starts at, so that
  // a run of inserts does not wait for memory one by one.
  // (No test for an empty table here: g++ drops a prefetch behind one.)
  void Prefetch(std::uint64_t hash) const { __builtin_prefetch(table_ + (hash & mask_)); }

 private:
  void Rehash(std::size_t slots);

  static constexpr std::uint64_t kNoSlots[1] = {0};
  std::vector<std::uint64_t> slots_;  // 0 is an empty slot
  const std::uint64_t* table_ = kNoSlots;  // slots_.data(), never null
  std::size_t mask_ = 0;                   // slots_.size() - 1, or 0
  std::size_t count_ = 0;
};

// What a reader gives the caller: each good row once, and the story of the
// others. Rows are handed on as they are read; nothing is kept per row but a
// 64-bit hash of its designation, to drop repeats.
class RowCollector {
 public:
  static constexpr std::size_t kReportedRows = 10;
  using Sink = std::function<void(const OrbitRow&)>;
  // Every bad row, not only the first few.
  using SkipSink = std::function<void(const SkippedRow&)>;

  explicit RowCollector(Sink sink, SkipSink skipSink = {})
      : sink_(std::move(sink)), skipSink_(std::move(skipSink)) {}

  void Accept(const OrbitRow& row);
  void Skip(std::uint64_t line, std::string reason, std::string name = {}, std::string designation = {});

  std::uint64_t Rows() const { return rows_; }
  std::uint64_t Skipped() const { return skipped_; }
  std::uint64_t Duplicates() const { return duplicates_; }
  std::vector<SkippedRow>& FirstSkipped() { return firstSkipped_; }

 private:
  Sink sink_;
  SkipSink skipSink_;
  std::uint64_t rows_ = 0;
  std::uint64_t skipped_ = 0;
  std::uint64_t duplicates_ = 0;
  std::vector<SkippedRow> firstSkipped_;
  DesignationSet seen_;
};

// Whether the elements can be used, or why not: q > 0, e >= 0, every number
// finite, an orbit of finite size and motion (q and a within a million AU,
// e at most 10 000) and the reference date within a few million years.
Status CheckElements(const OrbitRow& row);
