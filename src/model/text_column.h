#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/result.h"

// Many short texts in one buffer: entry i is the bytes between the end of
// entry i - 1 and ends_[i]. A million names cost one allocation (amortised),
// not one each.
class TextColumn {
 public:
  void Reserve(std::size_t entries, std::size_t bytes) {
    ends_.reserve(entries);
    bytes_.reserve(bytes);
  }
  // Fails, adding nothing, when the buffer would pass 4 GiB (its ends are
  // 32-bit offsets).
  Status Append(std::string_view text);
  // Takes the last entry away (a row that could not be stored whole).
  void RemoveLast() {
    ends_.pop_back();
    bytes_.resize(ends_.empty() ? 0 : ends_.back());
  }
  std::string_view operator[](std::size_t i) const {
    const std::uint32_t begin = i == 0 ? 0 : ends_[i - 1];
    return std::string_view(bytes_).substr(begin, ends_[i] - begin);
  }
  std::size_t Size() const { return ends_.size(); }
  void Clear() {
    bytes_.clear();
    ends_.clear();
  }

 private:
  std::string bytes_;
  std::vector<std::uint32_t> ends_;
};
