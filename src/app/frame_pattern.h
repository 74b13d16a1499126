#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/result.h"

// An output name with one frame-number field, printf style: "%d" or "%0Nd"
// (N = 1..9 digits of zero padding); "%%" is a literal percent sign.
class FramePattern {
 public:
  static Result<FramePattern> Parse(std::string_view pattern);
  std::string Name(std::uint64_t frame) const;  // frames count from 0

 private:
  std::string before_;
  std::string after_;
  int width_ = 0;  // zero-padded digits
};

// Whether a name holds a "%" field at all (literal "%%" aside).
bool HasFrameField(std::string_view name);

// A name without a frame-number field as it is written: each "%%" becomes
// "%", as in a frame pattern.
std::string LiteralName(std::string_view name);
