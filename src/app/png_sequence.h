#pragma once

#include <QImage>
#include <algorithm>
#include <cstdint>
#include <deque>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "app/command_error.h"
#include "encode/png_encoder.h"
#include "threads/worker_pool.h"

// Writes a sequence of pictures as PNG files: each picture is encoded on a
// worker thread (at most two per thread in flight), and the calling thread
// writes the files in the order the pictures came, each through an
// OutputTarget (a regular file replaced only when complete, a FIFO or device
// written in place). The files are the same, byte for byte, whatever the
// number of threads.
class PngSequenceWriter {
 public:
  // threads <= 0: one per core. `syncEachFile`: each regular file is synced
  // to the disk before it replaces the old one (worth it for one picture;
  // for a long sequence it would cost more than the encoding).
  PngSequenceWriter(int threads, bool syncEachFile);
  ~PngSequenceWriter();  // drops the pictures not yet written

  // Takes a copy of the picture for the file `name` (bytes as given) and
  // writes the files that are due.
  CommandError Add(const QImage& picture, const std::string& name);
  // Writes every picture still in flight.
  CommandError Finish();

  // The files written so far, in order.
  const std::vector<std::string>& Written() const { return written_; }
  int Threads() const { return std::max(1, pool_->Threads()); }  // 1: encoded on the caller

 private:
  struct Pending {
    std::string name;
    QImage picture;  // the copy being encoded, reused once written
    std::future<std::vector<std::uint8_t>> png;
  };
  CommandError WriteFirst();
  // A copy of the picture in a buffer of a frame already written, if any:
  // reusing buffers spares the system the fresh zeroed memory of each frame.
  QImage CopyOf(const QImage& picture);

  std::vector<PngEncoder> encoders_;  // one per worker thread
  std::unique_ptr<WorkerPool> pool_;
  std::deque<Pending> pending_;
  std::size_t maxInFlight_ = 2;
  bool syncEachFile_ = false;
  std::vector<std::string> written_;
  std::vector<QImage> spareBuffers_;
};
