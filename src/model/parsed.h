#pragma once

#include <optional>
#include <string>
#include <utility>

// The outcome of reading one command-line value: the value, or a one-line
// reason why the text was refused.
template <class T>
struct Parsed {
  std::optional<T> value;
  std::string error;  // empty when value holds

  static Parsed Ok(T v) { return {std::move(v), {}}; }
  static Parsed Fail(std::string why) { return {std::nullopt, std::move(why)}; }
  explicit operator bool() const { return value.has_value(); }
};
