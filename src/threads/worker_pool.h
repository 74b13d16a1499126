#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

// Threads kept waiting for work, so that work costs a wake-up rather than a
// thread start. Two kinds of work, which may be mixed:
//
// - Post(task) queues a task that one of the threads runs, in the order
//   posted. The task learns which thread runs it (0..Threads()-1), so that
//   it can use that thread's own tools (an encoder with its buffers)
//   without locking.
// - RunParts(job) calls job(part) for every part 0..Threads() at once, part
//   0 on the calling thread, and returns when all have ended. When parts
//   throw, it still waits for every other part before it throws (the first
//   exception), so that nothing a part uses goes while another runs.
//
// A thread that cannot start (no memory for its stack, too many threads)
// leaves a smaller pool, down to none: then Post runs the task at once on
// the caller as worker 0, and RunParts has part 0 only. Neither may be
// called from a task of the same pool.
class WorkerPool {
 public:
  explicit WorkerPool(int threads);  // tries to start that many (none for 0 or less)
  ~WorkerPool();                     // runs the tasks still queued (see DropQueued), then joins
  WorkerPool(const WorkerPool&) = delete;
  WorkerPool& operator=(const WorkerPool&) = delete;

  int Threads() const { return static_cast<int>(threads_.size()); }

  void Post(std::function<void(int worker)> task);
  // Tasks queued and not yet begun are dropped (their captures destroyed
  // under the pool's lock); those running go on. Allocates nothing.
  void DropQueued();

  // `job` is called by reference, never copied: a run allocates nothing.
  template <class Job>
  void RunParts(const Job& job) {
    RunJob(&job, [](const void* j, int part) { (*static_cast<const Job*>(j))(part); });
  }

 private:
  using Call = void (*)(const void* job, int part);
  void RunJob(const void* job, Call call);
  void Work(int worker);
  void RunPart(const void* job, Call call, int part);

  std::mutex mutex_;
  std::condition_variable wake_;                // on mutex_: a task queued, a run begun, or closing
  std::condition_variable partsEnded_;          // on mutex_: running_ fell to 0
  std::deque<std::function<void(int)>> queue_;  // guarded by mutex_
  // The current run, guarded by mutex_.
  const void* job_ = nullptr;
  Call call_ = nullptr;
  std::uint64_t generation_ = 0;    // runs begun; a thread takes part once in each
  int running_ = 0;                 // parts of the run still going on the threads
  std::exception_ptr partFailure_;  // the first a thread's part threw in this run
  bool closing_ = false;            // guarded by mutex_
  // Last, after everything the threads use: filled by the constructor and
  // read only by the pool's owner.
  std::vector<std::thread> threads_;
};
