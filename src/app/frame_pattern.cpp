#include "app/frame_pattern.h"

#include "app/value_text.h"

Result<FramePattern> FramePattern::Parse(std::string_view pattern) {
  FramePattern result;
  bool haveField = false;
  std::string* out = &result.before_;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] != '%') {
      out->push_back(pattern[i]);
      continue;
    }
    if (i + 1 < pattern.size() && pattern[i + 1] == '%') {
      out->push_back('%');
      ++i;
      continue;
    }
    // "%d" or "%0Nd".
    std::size_t j = i + 1;
    int width = 0;
    if (j < pattern.size() && pattern[j] == '0') {
      ++j;
      if (j < pattern.size() && pattern[j] >= '1' && pattern[j] <= '9') {
        width = pattern[j] - '0';
        ++j;
      } else {
        j = pattern.size();  // malformed
      }
    }
    if (j >= pattern.size() || pattern[j] != 'd') {
      return Result<FramePattern>::Fail(Quoted(pattern) +
                                        ": a frame number is written %d or %0Nd (N 1..9)");
    }
    if (haveField) {
      return Result<FramePattern>::Fail(Quoted(pattern) + " has more than one frame-number field");
    }
    haveField = true;
    result.width_ = width;
    out = &result.after_;
    i = j;
  }
  if (!haveField) {
    return Result<FramePattern>::Fail(Quoted(pattern) +
                                      " needs a frame-number field such as %04d for a date range");
  }
  return Result<FramePattern>::Ok(std::move(result));
}

std::string FramePattern::Name(std::uint64_t frame) const {
  std::string digits = std::to_string(frame);
  if (digits.size() < static_cast<std::size_t>(width_)) {
    digits.insert(0, static_cast<std::size_t>(width_) - digits.size(), '0');
  }
  return before_ + digits + after_;
}

bool HasFrameField(std::string_view name) {
  for (std::size_t i = 0; i < name.size(); ++i) {
    if (name[i] != '%') continue;
    if (i + 1 < name.size() && name[i + 1] == '%') {
      ++i;
      continue;
    }
    return true;
  }
  return false;
}

std::string LiteralName(std::string_view name) {
  std::string literal;
  for (std::size_t i = 0; i < name.size(); ++i) {
    literal.push_back(name[i]);
    if (name[i] == '%' && i + 1 < name.size() && name[i + 1] == '%') ++i;
  }
  return literal;
}
