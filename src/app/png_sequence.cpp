#include "app/png_sequence.h"

#include <algorithm>
#include <cstring>

#include "encode/output_target.h"
#include "picture/picture_file.h"
#include "threads/thread_count.h"

namespace {

// Frames in flight per worker thread: one being encoded, one waiting, so
// that no worker idles while the main thread draws the next.
constexpr std::size_t kFramesPerThread = 2;

}  // namespace

PngSequenceWriter::PngSequenceWriter(int threads, bool syncEachFile)
    : encoders_(static_cast<std::size_t>(ThreadCountOr(threads))),
      pool_(std::make_unique<WorkerPool>(ThreadCountOr(threads))),
      maxInFlight_(kFramesPerThread * static_cast<std::size_t>(ThreadCountOr(threads))),
      syncEachFile_(syncEachFile) {}

PngSequenceWriter::~PngSequenceWriter() {
  // The pool's threads finish their tasks, which use the encoders and the
  // promises, before either goes.
  pool_.reset();
}

QImage PngSequenceWriter::CopyOf(const QImage& picture) {
  while (!spareBuffers_.empty()) {
    QImage buffer = std::move(spareBuffers_.back());
    spareBuffers_.pop_back();
    if (buffer.size() == picture.size() && buffer.format() == picture.format() &&
        buffer.bytesPerLine() == picture.bytesPerLine()) {
      std::memcpy(buffer.bits(), picture.constBits(),
                  static_cast<std::size_t>(picture.sizeInBytes()));
      return buffer;
    }
  }
  return picture.copy();
}

CommandError PngSequenceWriter::Add(const QImage& picture, const std::string& name) {
  auto promise = std::make_shared<std::promise<std::vector<std::uint8_t>>>();
  QImage copy = CopyOf(picture);
  pending_.push_back({name, copy, promise->get_future()});
  pool_->Post([this, promise, copy](int worker) mutable {
    std::vector<std::uint8_t> png =
        encoders_[static_cast<std::size_t>(worker)].Encode(PixelsOf(copy));
    copy = QImage();  // the buffer is the main thread's again
    promise->set_value(std::move(png));
  });
  // Write what is due: everything beyond the limit, and whatever is done.
  while (!pending_.empty() &&
         (pending_.size() >= maxInFlight_ ||
          pending_.front().png.wait_for(std::chrono::seconds(0)) == std::future_status::ready)) {
    if (CommandError error = WriteFirst(); error.Failed()) return error;
  }
  return {};
}

CommandError PngSequenceWriter::Finish() {
  while (!pending_.empty()) {
    if (CommandError error = WriteFirst(); error.Failed()) return error;
  }
  return {};
}

CommandError PngSequenceWriter::WriteFirst() {
  Pending next = std::move(pending_.front());
  pending_.pop_front();
  const std::vector<std::uint8_t> png = next.png.get();
  spareBuffers_.push_back(std::move(next.picture));
  OutputStatus error;
  const std::unique_ptr<OutputTarget> file = OutputTarget::Open(next.name, error);
  if (!file) return {error.status, error.message};
  if (png.empty()) error = file->Abandon("the PNG encoder failed");
  if (!error.Failed()) {
    file->Write(png.data(), png.size());
    error = file->Commit(syncEachFile_);
  }
  if (error.Failed()) return {error.status, error.message};
  written_.push_back(next.name);
  return {};
}
