#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

// Why something failed: a one-line reason and, for a row of a file, its line
// number (1-based; 0 when the failure belongs to no line).
struct Failure {
  std::string reason;
  std::int64_t line = 0;
};

// The value of what can fail, or the reason it failed. Marked [[nodiscard]]
// so that no caller drops a failure on the floor; a failing call never
// answers with a zero, an empty text or a default value instead.
template <class T>
class [[nodiscard]] Result {
 public:
  static Result Ok(T value) { return Result(std::move(value)); }
  static Result Fail(std::string reason, std::int64_t line = 0) {
    return Result(Failure{std::move(reason), line});
  }
  static Result Fail(Failure failure) { return Result(std::move(failure)); }

  bool IsOk() const { return value_.has_value(); }
  explicit operator bool() const { return IsOk(); }

  // Only when IsOk().
  T& Value() & { return *value_; }
  const T& Value() const& { return *value_; }
  T&& Value() && { return std::move(*value_); }
  T* operator->() { return &*value_; }
  const T* operator->() const { return &*value_; }
  T& operator*() & { return *value_; }
  const T& operator*() const& { return *value_; }

  // Only when !IsOk().
  const Failure& Error() const { return failure_; }
  const std::string& Reason() const { return failure_.reason; }

 private:
  explicit Result(T value) : value_(std::move(value)) {}
  explicit Result(Failure failure) : failure_(std::move(failure)) {}

  std::optional<T> value_;
  Failure failure_;
};

// What can fail and gives nothing back when it succeeds.
template <>
class [[nodiscard]] Result<void> {
 public:
  static Result Ok() { return Result(); }
  static Result Fail(std::string reason, std::int64_t line = 0) {
    Result result;
    result.failed_ = true;
    result.failure_ = Failure{std::move(reason), line};
    return result;
  }
  static Result Fail(Failure failure) { return Fail(std::move(failure.reason), failure.line); }

  bool IsOk() const { return !failed_; }
  explicit operator bool() const { return IsOk(); }
  const Failure& Error() const { return failure_; }
  const std::string& Reason() const { return failure_.reason; }

 private:
  Result() = default;
  bool failed_ = false;
  Failure failure_;
};

using Status = Result<void>;
