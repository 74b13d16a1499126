#include "model/population_loading.h"

#include <sys/stat.h>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace {

constexpr std::size_t kBatchRows = 4096;
constexpr std::size_t kBatchesInFlight = 4;

// Batches of rows handed from the reading thread to the storing one; used
// batches go back to be filled again, so that their strings keep their
// buffers.
class BatchQueue {
 public:
  using Batch = std::vector<OrbitRow>;

  void Push(Batch batch) {
    std::unique_lock lock(mutex_);
    roomFree_.wait(lock, [&] { return full_.size() < kBatchesInFlight; });
    full_.push_back(std::move(batch));
    rowsReady_.notify_one();
  }
  void Finish() {
    std::lock_guard lock(mutex_);
    finished_ = true;
    rowsReady_.notify_one();
  }
  // False once everything pushed has been taken and Finish was called.
  bool Pop(Batch& batch) {
    std::unique_lock lock(mutex_);
    rowsReady_.wait(lock, [&] { return !full_.empty() || finished_; });
    if (full_.empty()) return false;
    batch = std::move(full_.front());
    full_.pop_front();
    roomFree_.notify_one();
    return true;
  }
  void GiveBack(Batch batch) {
    std::lock_guard lock(mutex_);
    empty_.push_back(std::move(batch));
  }
  Batch TakeEmpty() {
    std::lock_guard lock(mutex_);
    if (empty_.empty()) return {};
    Batch batch = std::move(empty_.back());
    empty_.pop_back();
    return batch;
  }

 private:
  std::mutex mutex_;
  std::condition_variable rowsReady_, roomFree_;
  std::deque<Batch> full_;
  std::vector<Batch> empty_;
  bool finished_ = false;
};

}  // namespace

PopulationLoad LoadPopulation(const std::string& path, Population& population, std::size_t keepBodies,
                              std::uint64_t firstOrdinal, const OrbitReadProgress& progress) {
  PopulationLoad load;
  // Room for the rows a plain MPCORB file of this size holds (about 203
  // bytes each), so that the columns need not double and copy as they grow.
  struct stat status = {};
  if (::stat(path.c_str(), &status) == 0 && status.st_size > 0) {
    const auto rows = static_cast<std::size_t>(status.st_size) / 200 + 16;
    population.Reserve(population.Size() + rows, rows * 16);
  }
  BatchQueue queue;
  std::thread storer([&] {
    BatchQueue::Batch batch;
    while (queue.Pop(batch)) {
      for (const OrbitRow& row : batch) population.Append(row);
      queue.GiveBack(std::move(batch));
    }
  });
  BatchQueue::Batch filling;
  std::size_t used = 0;
  std::uint64_t ordinal = firstOrdinal;
  load.report = ReadOrbitFile(
      path,
      [&](const OrbitRow& row) {
        if (load.firstBodies.size() < keepBodies) load.firstBodies.push_back(LoadedBodyOf(row, ordinal));
        ++ordinal;
        if (used == filling.size()) filling.emplace_back();
        filling[used++] = row;  // copies into the row's kept string buffers
        if (used == kBatchRows) {
          filling.resize(used);
          queue.Push(std::move(filling));
          filling = queue.TakeEmpty();
          used = 0;
        }
      },
      progress);
  filling.resize(used);
  if (used > 0) queue.Push(std::move(filling));
  queue.Finish();
  storer.join();
  population.ShrinkToFit();
  return load;
}
