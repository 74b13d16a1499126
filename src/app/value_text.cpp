#include "app/value_text.h"

#include <charconv>

std::string Quoted(std::string_view text) { return "'" + std::string(text) + "'"; }

bool IsDigits(std::string_view text) {
  if (text.empty()) return false;
  for (const char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

Result<std::int64_t> ReadWholeInt(std::string_view text) {
  const std::string_view digits = text.starts_with('-') ? text.substr(1) : text;
  std::int64_t value = 0;
  const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (!IsDigits(digits) || ec != std::errc() || ptr != text.data() + text.size()) {
    return Result<std::int64_t>::Fail(Quoted(text) + " is not a whole number");
  }
  return Result<std::int64_t>::Ok(value);
}

std::string_view TrimSpacesAndTabs(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}
