#include "encode/replacing_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "encode/posix_write.h"

namespace {

std::string SystemError() { return std::strerror(errno); }

// The permissions open() would give a new file: 0666 less the umask.
mode_t NewFileMode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

// Links followed no further than the kernel would before ELOOP.
constexpr int kMaxLinkHops = 40;

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? "." : path.substr(0, slash == 0 ? 1 : slash);
}

// The name that finally receives the bytes: a symbolic link is followed to
// its target (also one that does not exist yet), so that the link stays.
std::string FinalName(const std::string& path) {
  std::string name = path;
  for (int hop = 0; hop < kMaxLinkHops; ++hop) {
    struct stat status = {};
    if (::lstat(name.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) return name;
    std::vector<char> link(static_cast<std::size_t>(status.st_size > 0 ? status.st_size : 255) + 1);
    const ssize_t n = ::readlink(name.c_str(), link.data(), link.size());
    if (n < 0) return name;
    const std::string to(link.data(), static_cast<std::size_t>(n));
    name = to.starts_with('/') ? to : FolderOf(name) + "/" + to;
  }
  return name;
}

}  // namespace

ReplacingFile::~ReplacingFile() { Abandon(); }

std::string ReplacingFile::Open(const std::string& finalPath) {
  Abandon();
  final_ = FinalName(finalPath);
  mode_ = NewFileMode();
  struct stat status = {};
  if (::stat(final_.c_str(), &status) == 0) {
    // A file its owner made read-only is kept, as the shell's `>` keeps it.
    if (::faccessat(AT_FDCWD, final_.c_str(), W_OK, AT_EACCESS) != 0 && errno == EACCES) {
      return "it is write-protected";
    }
    mode_ = status.st_mode & 07777;  // the new content keeps the old file's permissions
  }
  descriptor_ = CreateTemporaryBeside(final_, temporary_);
  if (descriptor_ < 0) {
    const std::string reason = SystemError();
    temporary_.clear();
    return reason;
  }
  return {};
}

std::string ReplacingFile::Write(const void* data, std::size_t size) {
  if (descriptor_ < 0) return "no file open";
  if (const int e = WriteAll(descriptor_, data, size); e != 0) return std::strerror(e);
  return {};
}

std::string ReplacingFile::Commit() {
  if (temporary_.empty()) return "no file open";
  int error = 0;
  if (descriptor_ >= 0) {
    // Abandon closes the descriptor of a file that cannot take its mode.
    error = ::fchmod(descriptor_, mode_) == 0 ? 0 : errno;
    if (error == 0) {
      error = PutInPlace(descriptor_, temporary_, final_, false);
      descriptor_ = -1;
    }
  } else if (::chmod(temporary_.c_str(), mode_) != 0) {
    error = errno;
  } else if (::rename(temporary_.c_str(), final_.c_str()) != 0) {
    error = errno;
  }
  if (error != 0) {
    const std::string reason = std::strerror(error);
    Abandon();  // a failed file leaves nothing behind, not even for a while
    return reason;
  }
  temporary_.clear();
  return {};
}

void ReplacingFile::Abandon() {
  if (descriptor_ >= 0) ::close(descriptor_);
  descriptor_ = -1;
  if (!temporary_.empty()) ::unlink(temporary_.c_str());
  temporary_.clear();
}
