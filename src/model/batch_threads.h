#pragma once

#include <condition_variable>
#include <cstdint>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

// A fork-join team for batch work: Run() calls job(part) for every part
// 0..Size()-1 at once, part 0 on the calling thread and the others on
// threads kept waiting between runs (so a run costs a wake-up, not a thread
// start), and returns when all are done. When a part throws, Run() still
// waits for all the others, then throws that exception (the first, when
// several do).
class BatchThreads {
 public:
  explicit BatchThreads(int threads = 0);  // 0: one per core; at least 1
  ~BatchThreads();
  BatchThreads(const BatchThreads&) = delete;
  BatchThreads& operator=(const BatchThreads&) = delete;

  int Size() const { return static_cast<int>(helpers_.size()) + 1; }
  // `job` is called by reference, never copied: a run allocates nothing.
  template <class Job>
  void Run(const Job& job) {
    RunJob(&job, [](const void* j, int part) { (*static_cast<const Job*>(j))(part); });
  }

 private:
  using Call = void (*)(const void* job, int part);
  void RunJob(const void* job, Call call);
  void Help(int part);

  std::mutex mutex_;
  std::condition_variable wake_, done_;
  const void* job_ = nullptr;
  Call call_ = nullptr;
  std::uint64_t generation_ = 0;
  int running_ = 0;
  std::exception_ptr helperFailure_;  // the first a helper threw in this run
  bool closing_ = false;
  std::vector<std::thread> helpers_;
};
