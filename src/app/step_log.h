#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

#include "base/result.h"

// Where a frame-rate measurement goes: the file named by ORRERY_STEP_LOG
// receives, at exit, one line "steps <N> seconds <T> drag_redraws <D>": the
// animation steps delivered, the wall-clock seconds since the animation
// first started (since program start when it never did) and the pictures
// redrawn for drags with the mouse, with a decimal point in any locale.
// Without the variable there is no log and nothing is measured. Only a
// regular file is written, and opening it never waits (a FIFO without a
// reader is refused at once).
class StepLog {
 public:
  // Reads the variable once; the clock starts here.
  static std::optional<StepLog> FromEnvironment();
  explicit StepLog(std::string path);

  // Marks the first start of the animation; later calls change nothing.
  void AnimationStarted();
  // The log line for `steps` steps at this moment.
  std::string Line(std::uint64_t steps, std::uint64_t dragRedraws = 0) const;
  // Fails when the path cannot be a step log (it names something other
  // than a regular file); checked before the window opens.
  Status CheckPath() const;
  // Writes the line to the file; fails naming the path and the system's
  // reason.
  Status Write(std::uint64_t steps, std::uint64_t dragRedraws = 0) const;
  const std::string& Path() const { return path_; }

 private:
  using Clock = std::chrono::steady_clock;
  std::string path_;
  Clock::time_point since_;
  bool animationStarted_ = false;
};
