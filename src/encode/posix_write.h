#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// The system calls every writer of the program shares: writing all of a
// buffer, and a file written under a temporary name and renamed in place of
// its final name once complete. Failures give the errno.

// How a write waits and when it gives up. The default suits a blocking
// descriptor: an interrupted or partial write is resumed, and any other
// failure (EAGAIN among them) ends it.
struct WritePacing {
  // Most bytes one write is given.
  std::size_t piece = SIZE_MAX;
  // Waits until the descriptor takes bytes; 0, or the errno to end with.
  // Called after EAGAIN, and before every piece when `waitBeforeEachPiece`.
  // Null: EAGAIN is a failure.
  int (*waitWritable)(int fd) = nullptr;
  bool waitBeforeEachPiece = false;
  // Asked after an interrupted write: true ends it with EINTR.
  bool (*stopRequested)() = nullptr;
};

// Writes all of `size` bytes; 0, or the errno of the failure.
int WriteAll(int fd, const void* data, std::size_t size, const WritePacing& pacing = {});

// A new, empty file beside `target` (hidden, named after it), created
// exclusively with the permissions of any new file of the user's. Gives the
// descriptor, with its name in `temporary`, or -1 with errno set.
int CreateTemporaryBeside(const std::string& target, std::string& temporary);

// Closes `fd` (after syncing it to the disk when `syncToDisk`, so that a
// delayed write error shows before the old file goes) and renames
// `temporary` to `target`. 0, or the errno; the temporary file stays for the
// caller to remove.
int PutInPlace(int fd, const std::string& temporary, const std::string& target, bool syncToDisk);
