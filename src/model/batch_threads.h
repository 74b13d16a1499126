#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

// A fork-join team for batch work: Run() calls job(part) for every part
// 0..Size()-1 at once, part 0 on the calling thread and the others on
// threads kept waiting between runs (so a run costs a wake-up, not a thread
// start), and returns when all are done.
class BatchThreads {
 public:
  explicit BatchThreads(int threads = 0);  // 0: one per core; at least 1
  ~BatchThreads();
  BatchThreads(const BatchThreads&) = delete;
  BatchThreads& operator=(const BatchThreads&) = delete;

  int Size() const { return static_cast<int>(helpers_.size()) + 1; }
  void Run(const std::function<void(int part)>& job);

 private:
  void Help(int part);

  std::mutex mutex_;
  std::condition_variable wake_, done_;
  const std::function<void(int)>* job_ = nullptr;
  std::uint64_t generation_ = 0;
  int running_ = 0;
  bool closing_ = false;
  std::vector<std::thread> helpers_;
};
