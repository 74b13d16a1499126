#pragma once

#include <memory>
#include <string>
#include <vector>

// How writing an output ended: status 0 and no message when it was written;
// 2 when the name was refused, 1 when the system failed.
struct OutputStatus {
  int status = 0;
  std::string message;  // one line: "cannot write 'name': reason"
  std::string reason;   // the reason alone
  bool Failed() const { return status != 0; }
};

inline constexpr int kOutputFailed = 1;
inline constexpr int kOutputRefused = 2;

// One output file, written so that nothing the user had is lost or replaced
// by something else:
// - a regular file, new or existing, is written to a temporary file in the
//   same directory, which replaces it only once every byte is written and
//   flushed; on failure the temporary file is removed and the old file stays;
// - an existing file the user may not write (write-protected) is refused,
//   as the shell's `>` would;
// - a symbolic link is followed, and its final target is written;
// - a FIFO or a character device is opened and written directly;
// - "-" is standard output;
// - a directory, socket or any other kind of file is refused.
// The name is passed to the system byte for byte. Every failure names the
// path and the system's reason. Waiting for a FIFO's reader, or for a slow
// reader to take the bytes, ends as soon as the stop check says so.
class OutputTarget {
 public:
  enum class Kind { NewFile, RegularFile, Stream, StandardOutput };

  // Opens `path`; on failure gives nullptr and sets `error`.
  static std::unique_ptr<OutputTarget> Open(const std::string& path, OutputStatus& error);
  ~OutputTarget();  // removes an uncommitted temporary file
  OutputTarget(const OutputTarget&) = delete;
  OutputTarget& operator=(const OutputTarget&) = delete;

  // Appends bytes; false once a write has failed (the reason comes with
  // Commit or Abandon).
  bool Write(const void* data, std::size_t size);
  // Writes everything buffered, flushes it to the file and, for a regular
  // file, puts it in place of the old one (after syncing it to the disk when
  // `syncToDisk`, so that a delayed write error shows before the old file
  // goes). A reader that closed its pipe early (standard output or a FIFO)
  // counts as success: it has what it wanted.
  OutputStatus Commit(bool syncToDisk = true);
  // The error after a writer gave up: the system's reason when a write
  // failed, else `writerReason`. The temporary file, if any, is removed.
  OutputStatus Abandon(const std::string& writerReason);

 private:
  OutputTarget(std::string path, Kind kind, int descriptor, std::string temporary,
               std::string target, bool pipe);
  bool FlushBuffer();
  OutputStatus SystemFailure(int error);
  void RemoveTemporary();

  std::string path_;       // as given
  std::string target_;     // the file that finally receives the bytes
  std::string temporary_;  // empty unless written through a temporary file
  Kind kind_;
  int descriptor_;
  bool pipe_;           // a FIFO, pipe or socket: written in pieces it takes at once
  int writeError_ = 0;  // errno of the first failed write
  std::vector<char> buffer_;
};

// A write that waits (for a FIFO's reader, or for a full pipe to drain)
// asks `check` every little while and gives up when it says so. Null: wait
// for as long as it takes. Set while a stop signal is being caught.
void SetOutputStopCheck(bool (*check)());

// The system's reason for an errno value, as the C library words it.
std::string SystemErrorText(int error);
