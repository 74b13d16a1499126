#pragma once

#include "threads/thread_count.h"
#include "threads/worker_pool.h"

// A fork-join team for batch work: Run() calls job(part) for every part
// 0..Size()-1 at once, part 0 on the calling thread and the others on a
// WorkerPool's threads, and returns when all are done. When a part throws,
// Run() still waits for all the others, then throws that exception (the
// first, when several do). A team whose threads cannot all start is smaller.
class BatchThreads {
 public:
  explicit BatchThreads(int threads = 0) : pool_(ThreadCountOr(threads) - 1) {}  // 0: one per core

  int Size() const { return pool_.Threads() + 1; }
  // `job` is called by reference, never copied: a run allocates nothing.
  template <class Job>
  void Run(const Job& job) {
    pool_.RunParts(job);
  }

 private:
  WorkerPool pool_;
};
