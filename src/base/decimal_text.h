#pragma once

#include <charconv>
#include <cmath>
#include <string>
#include <string_view>
#include <system_error>

#include "base/result.h"

// The one reading of a decimal number, for the command line and the orbit
// files alike: the whole text as a finite number, with an optional minus
// sign, a fraction and an exponent ("1.5", "-2", "1e2", "1e-2", "1e+2"); no
// blanks, leading "+", hexadecimal, "inf" or "nan". Readers that allow more
// (blanks around, a "+") strip it before. from_chars reads the C locale's
// format whatever LC_NUMERIC says.
inline Result<double> ReadDecimal(std::string_view text) {
  const auto refused = [text] {
    return Result<double>::Fail("'" + std::string(text) + "' is not a decimal number");
  };
  // from_chars alone would also take "inf", "nan" and "nan(...)".
  for (const char c : text) {
    const bool allowed = (c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+' || c == 'e' || c == 'E';
    if (!allowed) return refused();
  }
  double value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value, std::chars_format::general);
  if (text.empty() || ec != std::errc() || ptr != end || !std::isfinite(value)) return refused();
  return Result<double>::Ok(value);
}
