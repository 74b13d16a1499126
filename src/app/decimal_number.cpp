#include "app/decimal_number.h"

#include <charconv>
#include <cmath>

bool ReadDecimal(std::string_view text, double& value) {
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value, std::chars_format::general);
  return !text.empty() && ec == std::errc() && ptr == end && std::isfinite(value);
}
