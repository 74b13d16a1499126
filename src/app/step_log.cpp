#include "app/step_log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdlib>

#include "app/command_error.h"
#include "encode/posix_write.h"

namespace {

constexpr const char* kVariable = "ORRERY_STEP_LOG";
constexpr int kSecondsDecimals = 6;

std::string Quoted(const std::string& path) { return "'" + path + "'"; }

}  // namespace

std::optional<StepLog> StepLog::FromEnvironment() {
  const char* path = std::getenv(kVariable);
  if (path == nullptr || *path == '\0') return std::nullopt;
  return StepLog(path);
}

StepLog::StepLog(std::string path) : path_(std::move(path)), since_(Clock::now()) {}

void StepLog::AnimationStarted() {
  if (animationStarted_) return;
  animationStarted_ = true;
  since_ = Clock::now();
}

std::string StepLog::Line(std::uint64_t steps, std::uint64_t dragRedraws) const {
  const double seconds = std::chrono::duration<double>(Clock::now() - since_).count();
  // to_chars writes a decimal point whatever the locale says.
  char buffer[64];
  const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, seconds,
                                       std::chars_format::fixed, kSecondsDecimals);
  return "steps " + std::to_string(steps) + " seconds " +
         (ec == std::errc() ? std::string(buffer, end) : std::string("0.000000")) +
         " drag_redraws " + std::to_string(dragRedraws) + "\n";
}

Status StepLog::CheckPath() const {
  struct stat status = {};
  if (::stat(path_.c_str(), &status) == 0 && !S_ISREG(status.st_mode)) {
    return Status::Fail("the step log " + Quoted(path_) + " is not a regular file");
  }
  return Status::Ok();
}

Status StepLog::Write(std::uint64_t steps, std::uint64_t dragRedraws) const {
  const std::string failed = "cannot write the step log " + Quoted(path_) + ": ";
  // Without O_NONBLOCK a FIFO with no reader would hold the program at exit.
  const int fd =
      ::open(path_.c_str(), O_WRONLY | O_CREAT | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0666);
  if (fd < 0) return Status::Fail(failed + SystemReason(errno));
  struct stat status = {};
  if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
    ::close(fd);
    return Status::Fail(failed + "it is not a regular file");
  }
  const std::string line = Line(steps, dragRedraws);
  int error = ::ftruncate(fd, 0) == 0 ? 0 : errno;
  if (error == 0) error = WriteAll(fd, line.data(), line.size());
  if (::close(fd) != 0 && error == 0 && errno != EINTR) error = errno;
  return error == 0 ? Status::Ok() : Status::Fail(failed + SystemReason(error));
}
