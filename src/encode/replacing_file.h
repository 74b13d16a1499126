#pragma once

#include <cstddef>
#include <string>

// A file written under a temporary name in its final folder and renamed to
// its final name only when complete: a reader never sees half a file, and a
// failed or interrupted write leaves nothing behind. Not synced to disk:
// the rename protects against half-written files, not against power loss.
class ReplacingFile {
 public:
  ReplacingFile() = default;
  ~ReplacingFile();  // removes the temporary file unless committed
  ReplacingFile(const ReplacingFile&) = delete;
  ReplacingFile& operator=(const ReplacingFile&) = delete;

  // Creates the temporary file beside `finalPath` (beside a symbolic link's
  // target, which is the file replaced); an empty text on success, else the
  // reason. An existing file the user may not write is refused.
  std::string Open(const std::string& finalPath);
  // The temporary file's name, for libraries that open it themselves.
  const std::string& TemporaryPath() const { return temporary_; }
  // Appends bytes; error text on failure.
  std::string Write(const void* data, std::size_t size);
  // Closes the file, gives it the permissions of the file it replaces (of a
  // newly created file when there was none) and renames it to its final name; error text on failure, when the temporary
  // file is removed at once.
  std::string Commit();
  // Removes the temporary file now.
  void Abandon();

 private:
  std::string final_;
  std::string temporary_;
  int descriptor_ = -1;
  unsigned mode_ = 0;  // the permissions the file gets
};
