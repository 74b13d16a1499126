#include "model/batch_threads.h"

#include <algorithm>

BatchThreads::BatchThreads(int threads) {
  if (threads <= 0) threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  for (int part = 1; part < threads; ++part) helpers_.emplace_back([this, part] { Help(part); });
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
  call(job, 0);
  std::unique_lock lock(mutex_);
  done_.wait(lock, [this] { return running_ == 0; });
  job_ = nullptr;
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
    call(job, part);
    bool last;
    {
      std::lock_guard lock(mutex_);
      last = --running_ == 0;
    }
    if (last) done_.notify_one();
  }
}
