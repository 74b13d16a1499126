#include "threads/worker_pool.h"

#include <utility>

WorkerPool::WorkerPool(int threads) {
  if (threads <= 0) return;
  // A thread that cannot start, or no room to keep them, leaves a smaller
  // pool; the threads stay numbered 0..Threads()-1.
  try {
    threads_.reserve(static_cast<std::size_t>(threads));
    for (int worker = 0; worker < threads; ++worker)
      threads_.emplace_back([this, worker] { Work(worker); });
  } catch (const std::exception&) {  // std::bad_alloc, std::system_error
  }
}

WorkerPool::~WorkerPool() {
  {
    std::lock_guard lock(mutex_);
    closing_ = true;
  }
  wake_.notify_all();
  for (std::thread& t : threads_) t.join();
}

void WorkerPool::Post(std::function<void(int worker)> task) {
  if (threads_.empty()) {
    task(0);
    return;
  }
  {
    std::lock_guard lock(mutex_);
    queue_.push_back(std::move(task));
  }
  wake_.notify_one();
}

void WorkerPool::DropQueued() {
  // Cleared in place: a deque to swap with would allocate, and this runs in
  // destructors, memory running out or not.
  std::lock_guard lock(mutex_);
  queue_.clear();
}

void WorkerPool::RunJob(const void* job, Call call) {
  if (threads_.empty()) {
    call(job, 0);
    return;
  }
  {
    std::lock_guard lock(mutex_);
    job_ = job;
    call_ = call;
    running_ = static_cast<int>(threads_.size());
    ++generation_;
  }
  wake_.notify_all();
  // The threads work on the caller's job: whatever part 0 does, this waits
  // for them before the job can go.
  std::exception_ptr failure;
  try {
    call(job, 0);
  } catch (...) {
    failure = std::current_exception();
  }
  std::unique_lock lock(mutex_);
  partsEnded_.wait(lock, [this] { return running_ == 0; });
  job_ = nullptr;
  if (!failure) failure = std::exchange(partFailure_, nullptr);
  partFailure_ = nullptr;
  lock.unlock();
  if (failure) std::rethrow_exception(failure);
}

void WorkerPool::RunPart(const void* job, Call call, int part) {
  std::exception_ptr failure;
  try {
    call(job, part);
  } catch (...) {
    failure = std::current_exception();
  }
  bool last;
  {
    std::lock_guard lock(mutex_);
    if (failure && !partFailure_) partFailure_ = failure;
    last = --running_ == 0;
  }
  if (last) partsEnded_.notify_one();
}

void WorkerPool::Work(int worker) {
  std::uint64_t seen = 0;  // the last run this thread took part in
  for (;;) {
    std::function<void(int)> task;
    const void* job = nullptr;
    Call call = nullptr;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [&] { return closing_ || !queue_.empty() || generation_ != seen; });
      if (generation_ != seen) {
        // A run first: its caller waits for every part.
        seen = generation_;
        job = job_;
        call = call_;
      } else if (!queue_.empty()) {
        task = std::move(queue_.front());
        queue_.pop_front();
      } else {
        return;  // closing, and nothing left to do
      }
    }
    if (call != nullptr) {
      RunPart(job, call, worker + 1);
    } else {
      task(worker);
    }
  }
}
