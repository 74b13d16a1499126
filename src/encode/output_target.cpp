#include "encode/output_target.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

#include "encode/posix_write.h"

namespace {

constexpr std::size_t kBufferBytes = 1 << 16;
constexpr int kMaxLinkHops = 40;  // as the kernel allows before ELOOP

// How often a wait for a reader looks whether it should give up.
constexpr int kWaitSliceMs = 50;

std::atomic<bool (*)()> stopCheck{nullptr};

bool StopRequested() {
  bool (*check)() = stopCheck.load();
  return check != nullptr && check();
}

std::string Quoted(const std::string& path) { return "'" + path + "'"; }

OutputStatus Failure(int status, const std::string& path, std::string reason) {
  return {status, "cannot write " + Quoted(path) + ": " + reason, std::move(reason)};
}

std::string DirectoryOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// Follows symbolic links by hand to the name that finally receives the
// bytes, for a name that does not exist yet. Gives 0, or the errno that
// stopped it.
int FollowLinks(std::string& path, struct stat& status, bool& exists) {
  for (int hop = 0; hop <= kMaxLinkHops; ++hop) {
    if (::lstat(path.c_str(), &status) != 0) {
      if (errno != ENOENT) return errno;
      exists = false;
      return 0;
    }
    if (!S_ISLNK(status.st_mode)) {
      exists = true;
      return 0;
    }
    std::string link(static_cast<std::size_t>(status.st_size > 0 ? status.st_size : 255) + 1, '\0');
    const ssize_t n = ::readlink(path.c_str(), link.data(), link.size());
    if (n < 0) return errno;
    link.resize(static_cast<std::size_t>(n));
    path = link.starts_with('/') ? link : DirectoryOf(path) + "/" + link;
  }
  return ELOOP;
}

// Why a kind of file is refused, or nullptr when it can be written.
const char* RefusedKind(mode_t mode) {
  if (S_ISREG(mode) || S_ISFIFO(mode) || S_ISCHR(mode)) return nullptr;
  if (S_ISDIR(mode)) return "it is a directory";
  if (S_ISSOCK(mode)) return "it is a socket";
  if (S_ISBLK(mode)) return "it is a block device";
  return "it is neither a regular file, a FIFO nor a character device";
}

// Waits until `fd` takes bytes, or a stop is asked for. Gives 0 or EINTR.
int WaitWritable(int fd) {
  while (!StopRequested()) {
    pollfd watched = {fd, POLLOUT, 0};
    // A signal ends the poll at once; one that came to another thread is
    // seen within a slice.
    if (::poll(&watched, 1, kWaitSliceMs) > 0) return 0;
  }
  return EINTR;
}

// Writes all of `size` bytes, resuming after interruptions and partial
// writes, and giving up when a stop is asked for. A pipe (`pipe`) is written
// in pieces it takes without blocking, so that a stop is heard while a slow
// reader keeps it full. Gives 0, or the errno of the failure.
int WriteAll(int fd, const char* data, std::size_t size, bool pipe) {
  WritePacing pacing;
  pacing.waitWritable = WaitWritable;
  pacing.stopRequested = StopRequested;
  if (pipe) {
    pacing.waitBeforeEachPiece = true;
    pacing.piece = PIPE_BUF;  // a writable pipe takes this much at once
  }
  return ::WriteAll(fd, data, size, pacing);
}

// Opens a FIFO or a device for writing in place. Opening a FIFO waits for
// its reader: here without blocking, so that a stop is heard meanwhile.
// Gives the descriptor, or -1 with errno set.
int OpenInPlace(const std::string& path) {
  for (;;) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd >= 0) return fd;
    if (errno != ENXIO && errno != EINTR) return -1;  // ENXIO: a FIFO with no reader yet
    if (StopRequested()) {
      errno = EINTR;
      return -1;
    }
    if (errno == ENXIO) ::usleep(kWaitSliceMs * 1000);
  }
}

bool IsPipe(int fd) {
  struct stat status = {};
  return ::fstat(fd, &status) == 0 && (S_ISFIFO(status.st_mode) || S_ISSOCK(status.st_mode));
}

}  // namespace

void SetOutputStopCheck(bool (*check)()) { stopCheck.store(check); }

std::string SystemErrorText(int error) {
  char buffer[256] = {};
  // The GNU strerror_r gives a pointer to the text, maybe not into buffer.
  return ::strerror_r(error, buffer, sizeof buffer);
}

std::unique_ptr<OutputTarget> OutputTarget::Open(const std::string& path, OutputStatus& error) {
  const auto fail = [&](int status, std::string why) {
    error = Failure(status, path, std::move(why));
    return nullptr;
  };
  if (path == "-") {
    return std::unique_ptr<OutputTarget>(new OutputTarget(
        path, Kind::StandardOutput, STDOUT_FILENO, {}, path, IsPipe(STDOUT_FILENO)));
  }
  // The kernel follows the links (also those of /proc, such as
  // /dev/stdout) to what the name stands for now.
  std::string target = path;
  struct stat status = {};
  bool exists = ::stat(path.c_str(), &status) == 0;
  if (!exists && errno != ENOENT) return fail(kOutputFailed, SystemErrorText(errno));
  if (exists) {
    if (const char* why = RefusedKind(status.st_mode)) {
      struct stat link = {};
      const bool isLink = ::lstat(path.c_str(), &link) == 0 && S_ISLNK(link.st_mode);
      char* resolved = isLink ? ::realpath(path.c_str(), nullptr) : nullptr;
      const std::string named = resolved != nullptr ? resolved : "";
      std::free(resolved);
      return fail(kOutputRefused,
                  named.empty() ? why : why + (" (the target " + Quoted(named) + ")"));
    }
    if (!S_ISREG(status.st_mode)) {
      // A FIFO or a device: written in place, never created, truncated or removed.
      const int fd = OpenInPlace(path);
      if (fd < 0) return fail(kOutputFailed, SystemErrorText(errno));
      struct stat opened = {};
      if (::fstat(fd, &opened) != 0 || !(S_ISFIFO(opened.st_mode) || S_ISCHR(opened.st_mode))) {
        ::close(fd);  // it changed under us: write nothing rather than the wrong thing
        return fail(kOutputFailed, "the file changed while it was being opened");
      }
      // A device is written as it expects, blocking; our own FIFO end stays
      // non-blocking, so that a full pipe never holds up a stop.
      if (S_ISCHR(opened.st_mode)) ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
      return std::unique_ptr<OutputTarget>(
          new OutputTarget(path, Kind::Stream, fd, {}, path, S_ISFIFO(opened.st_mode)));
    }
    // A regular file is replaced where it really is, so that a link to it stays a link.
    char* resolved = ::realpath(path.c_str(), nullptr);
    if (resolved == nullptr) return fail(kOutputFailed, SystemErrorText(errno));
    target = resolved;
    std::free(resolved);
    // A file its owner made read-only is kept, as the shell's `>` keeps it.
    if (::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0 && errno == EACCES) {
      return fail(kOutputFailed, "it is write-protected");
    }
  } else {
    // A new file, maybe at the end of a dangling link: made where the link points.
    struct stat ignored = {};
    if (const int e = FollowLinks(target, ignored, exists); e != 0) {
      return fail(kOutputFailed, SystemErrorText(e));
    }
    if (exists) return fail(kOutputFailed, "the file appeared while it was being opened");
  }

  std::string temporary;
  const int fd = CreateTemporaryBeside(target, temporary);
  if (fd < 0) return fail(kOutputFailed, SystemErrorText(errno));
  if (exists) {
    // The new content keeps the old file's permissions and, where allowed, its owner.
    [[maybe_unused]] const int chmodResult = ::fchmod(fd, status.st_mode & 07777);
    if (status.st_uid != ::geteuid() || status.st_gid != ::getegid()) {
      [[maybe_unused]] const int chownResult = ::fchown(fd, status.st_uid, status.st_gid);
    }
  }
  return std::unique_ptr<OutputTarget>(new OutputTarget(
      path, exists ? Kind::RegularFile : Kind::NewFile, fd, std::move(temporary), target, false));
}

OutputTarget::OutputTarget(std::string path, Kind kind, int descriptor, std::string temporary,
                           std::string target, bool pipe)
    : path_(std::move(path)),
      target_(std::move(target)),
      temporary_(std::move(temporary)),
      kind_(kind),
      descriptor_(descriptor),
      pipe_(pipe) {
  buffer_.reserve(kBufferBytes);
}

OutputTarget::~OutputTarget() {
  if (descriptor_ >= 0 && kind_ != Kind::StandardOutput) ::close(descriptor_);
  RemoveTemporary();
}

bool OutputTarget::Write(const void* bytes, std::size_t size) {
  if (writeError_ != 0 || descriptor_ < 0) return false;
  const auto* data = static_cast<const char*>(bytes);
  if (buffer_.size() + size > kBufferBytes && !FlushBuffer()) return false;
  if (size >= kBufferBytes) {
    writeError_ = WriteAll(descriptor_, data, size, pipe_);
    return writeError_ == 0;
  }
  buffer_.insert(buffer_.end(), data, data + size);
  return true;
}

bool OutputTarget::FlushBuffer() {
  if (writeError_ == 0 && !buffer_.empty()) {
    writeError_ = WriteAll(descriptor_, buffer_.data(), buffer_.size(), pipe_);
  }
  buffer_.clear();
  return writeError_ == 0;
}

OutputStatus OutputTarget::Commit(bool syncToDisk) {
  if (descriptor_ < 0) return SystemFailure(EBADF);
  if (!FlushBuffer()) return SystemFailure(writeError_);
  if (kind_ == Kind::StandardOutput) return {};
  const int fd = descriptor_;
  descriptor_ = -1;
  if (temporary_.empty()) {  // a FIFO or a device, written in place
    if (::close(fd) != 0 && errno != EINTR) return SystemFailure(errno);
    return {};
  }
  // fsync makes a delayed write error (a full disk, a network file system)
  // show here, before the old file is replaced.
  if (const int e = PutInPlace(fd, temporary_, target_, syncToDisk); e != 0) {
    return SystemFailure(e);
  }
  temporary_.clear();
  return {};
}

OutputStatus OutputTarget::Abandon(const std::string& writerReason) {
  if (writeError_ != 0) return SystemFailure(writeError_);
  RemoveTemporary();
  return Failure(kOutputFailed, path_, writerReason);
}

OutputStatus OutputTarget::SystemFailure(int error) {
  RemoveTemporary();
  // A reader that stopped reading has what it wanted.
  if ((kind_ == Kind::StandardOutput || kind_ == Kind::Stream) && error == EPIPE) return {};
  return Failure(kOutputFailed, path_, SystemErrorText(error));
}

void OutputTarget::RemoveTemporary() {
  if (temporary_.empty()) return;
  ::unlink(temporary_.c_str());
  temporary_.clear();
}
