#include "encode/replacing_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// Longest part of the final name kept in the temporary one: with the dot and
// the random suffix it stays within the usual 255-byte name limit.
constexpr std::size_t kMaxKeptNameBytes = 200;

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
  const std::size_t slash = final_.rfind('/');
  const std::string folder = slash == std::string::npos ? "" : final_.substr(0, slash + 1);
  const std::string name = slash == std::string::npos ? final_ : final_.substr(slash + 1);
  // Hidden, and named after the file it becomes, for anyone who sees it.
  std::string pattern = folder + "." + name.substr(0, kMaxKeptNameBytes) + ".XXXXXX";
  std::vector<char> buffer(pattern.begin(), pattern.end());
  buffer.push_back('\0');
  descriptor_ = ::mkstemp(buffer.data());
  if (descriptor_ < 0) return SystemError();
  temporary_ = buffer.data();
  return {};
}

std::string ReplacingFile::Write(const void* data, std::size_t size) {
  if (descriptor_ < 0) return "no file open";
  const auto* bytes = static_cast<const char*>(data);
  while (size > 0) {
    const ssize_t n = ::write(descriptor_, bytes, size);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return SystemError();
    bytes += n;
    size -= static_cast<std::size_t>(n);
  }
  return {};
}

std::string ReplacingFile::Commit() {
  if (temporary_.empty()) return "no file open";
  bool done = true;
  if (descriptor_ >= 0) {
    done = ::fchmod(descriptor_, mode_) == 0;
    done = ::close(descriptor_) == 0 && done;
    descriptor_ = -1;
  } else {
    done = ::chmod(temporary_.c_str(), mode_) == 0;
  }
  done = done && std::rename(temporary_.c_str(), final_.c_str()) == 0;
  if (!done) {
    const std::string reason = SystemError();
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
