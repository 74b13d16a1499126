#include "model/batch_threads.h"

#include <algorithm>
#include <exception>
#include <utility>

BatchThreads::BatchThreads(int threads) {
  if (threads <= 0) threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  // A helper that cannot start (no memory, too many threads) leaves a
  // smaller team; the parts stay numbered 0..Size()-1.
  try {
    helpers_.reserve(static_cast<std::size_t>(threads - 1));
    for (int part = 1; part < threads; ++part) helpers_.emplace_back([this, part] { Help(part); });
  } catch (const std::exception&) {
  }
}

BatchThreads::~BatchThreads() {
  {
    std::lock_guard lock(mutex_);
    closing_ = true;
  }
  wake_.notify_all();
  for (std::thread& t : helpers_) t.join();
}

void BatchThreads::RunJob(const void* job, Call call) {
  if (helpers_.empty()) {
    call(job, 0);
    return;
  }
  {
    std::lock_guard lock(mutex_);
    job_ = job;
    call_ = call;
    running_ = static_cast<int>(helpers_.size());
    ++generation_;
  }
  wake_.notify_all();
  // The helpers work on the caller's job: whatever part 0 does, this waits
  // for them before the job can go.
  std::exception_ptr failure;
  try {
    call(job, 0);
  } catch (...) {
    failure = std::current_exception();
  }
  std::unique_lock lock(mutex_);
  done_.wait(lock, [this] { return running_ == 0; });
  job_ = nullptr;
  if (!failure) failure = std::exchange(helperFailure_, nullptr);
  helperFailure_ = nullptr;
  lock.unlock();
  if (failure) std::rethrow_exception(failure);
}

void BatchThreads::Help(int part) {
  std::uint64_t seen = 0;
  for (;;) {
    const void* job;
    Call call;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [&] { return closing_ || generation_ != seen; });
      if (closing_) return;
      seen = generation_;
      job = job_;
      call = call_;
    }
    std::exception_ptr failure;
    try {
      call(job, part);
    } catch (...) {
      failure = std::current_exception();
    }
    bool last;
    {
      std::lock_guard lock(mutex_);
      if (failure && !helperFailure_) helperFailure_ = failure;
      last = --running_ == 0;
    }
    if (last) done_.notify_one();
  }
}
