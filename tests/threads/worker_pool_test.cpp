#include "threads/worker_pool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "threads/thread_count.h"

namespace {

TEST(ThreadCount, AskedCountWinsElseOnePerCore) {
  EXPECT_GE(DefaultThreadCount(), 1);
  EXPECT_EQ(ThreadCountOr(3), 3);
  EXPECT_EQ(ThreadCountOr(0), DefaultThreadCount());
  EXPECT_EQ(ThreadCountOr(-2), DefaultThreadCount());
}

// Every task posted runs once, on a thread of the pool that says which it
// is, and the destructor lets the queued ones finish first.
TEST(WorkerPool, RunsEveryTaskPostedOnceBeforeItGoes) {
  for (const int threads : {0, 1, 3}) {
    SCOPED_TRACE(threads);
    std::vector<std::atomic<int>> runs(200);
    std::atomic<int> badWorker{0};
    std::thread::id caller = std::this_thread::get_id();
    std::atomic<int> onCaller{0};
    {
      WorkerPool pool(threads);
      ASSERT_EQ(pool.Threads(), threads);
      for (std::size_t k = 0; k < runs.size(); ++k) {
        pool.Post([&, k, limit = std::max(threads, 1)](int worker) {
          if (worker < 0 || worker >= limit) ++badWorker;
          if (std::this_thread::get_id() == caller) ++onCaller;
          ++runs[k];
        });
      }
    }
    for (const std::atomic<int>& r : runs) EXPECT_EQ(r, 1);
    EXPECT_EQ(badWorker, 0);
    // A pool without threads does the work on the caller, at once.
    EXPECT_EQ(onCaller, threads == 0 ? 200 : 0);
  }
}

// Runs and queued tasks on the same threads: every run still has each part
// exactly once, however busy the threads were with tasks when it began.
TEST(WorkerPool, RunsGetEveryPartOnceBetweenQueuedTasks) {
  std::atomic<int> tasks{0};
  {
    WorkerPool pool(3);
    for (int round = 0; round < 50; ++round) {
      for (int k = 0; k < 4; ++k) {
        pool.Post([&](int) {
          std::this_thread::yield();
          ++tasks;
        });
      }
      std::vector<std::atomic<int>> parts(4);
      pool.RunParts([&](int part) { ++parts[static_cast<std::size_t>(part)]; });
      for (const std::atomic<int>& p : parts) ASSERT_EQ(p, 1) << round;
    }
  }
  // Nor is any task lost to the runs.
  EXPECT_EQ(tasks, 200);
}

TEST(WorkerPool, DroppedTasksNeverRunThoseRunningEnd) {
  std::mutex mutex;
  std::condition_variable changed;
  bool started = false, release = false;
  std::atomic<int> later{0};
  std::atomic<bool> firstEnded{false};
  {
    WorkerPool pool(1);
    pool.Post([&](int) {
      std::unique_lock lock(mutex);
      started = true;
      changed.notify_all();
      changed.wait(lock, [&] { return release; });
      firstEnded = true;
    });
    {
      std::unique_lock lock(mutex);
      changed.wait(lock, [&] { return started; });
    }
    for (int k = 0; k < 5; ++k) pool.Post([&](int) { ++later; });
    pool.DropQueued();
    {
      std::lock_guard lock(mutex);
      release = true;
    }
    changed.notify_all();
  }
  EXPECT_TRUE(firstEnded);
  EXPECT_EQ(later, 0);
}

}  // namespace
