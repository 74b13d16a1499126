#include "encode/posix_write.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <random>

namespace {

constexpr int kTemporaryAttempts = 100;
// Longest part of the final name kept in the temporary one: with the dot and
// the suffix it stays within the usual 255-byte name limit.
constexpr std::size_t kKeptNameBytes = 200;

std::string DirectoryOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string BaseOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

int WriteAll(int fd, const void* data, std::size_t size, const WritePacing& pacing) {
  const auto* bytes = static_cast<const char*>(data);
  while (size > 0) {
    if (pacing.waitBeforeEachPiece && pacing.waitWritable != nullptr) {
      if (const int e = pacing.waitWritable(fd); e != 0) return e;
    }
    const ssize_t n = ::write(fd, bytes, std::min(size, pacing.piece));
    if (n < 0) {
      if (errno == EAGAIN && pacing.waitWritable != nullptr) {
        if (const int e = pacing.waitWritable(fd); e != 0) return e;
        continue;
      }
      if (errno != EINTR) return errno;
      if (pacing.stopRequested != nullptr && pacing.stopRequested()) return EINTR;
      continue;
    }
    bytes += n;
    size -= static_cast<std::size_t>(n);
  }
  return 0;
}

int CreateTemporaryBeside(const std::string& target, std::string& temporary) {
  static std::atomic<unsigned> counter{0};
  std::random_device random;
  // The base name is cut short so that the longest target name still leaves
  // room for the suffix.
  const std::string stem =
      DirectoryOf(target) + "/." + BaseOf(target).substr(0, kKeptNameBytes) + ".";
  for (int attempt = 0; attempt < kTemporaryAttempts; ++attempt) {
    temporary = stem + std::to_string(::getpid()) + "-" + std::to_string(counter++) + "-" +
                std::to_string(random() % 1000000) + ".part";
    // 0666 less the umask, as any new file of the user's.
    const int fd =
        ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  errno = EEXIST;
  return -1;
}

int PutInPlace(int fd, const std::string& temporary, const std::string& target, bool syncToDisk) {
  if (syncToDisk && ::fsync(fd) != 0) {
    const int e = errno;
    ::close(fd);
    return e;
  }
  if (::close(fd) != 0 && errno != EINTR) return errno;
  if (::rename(temporary.c_str(), target.c_str()) != 0) return errno;
  return 0;
}
