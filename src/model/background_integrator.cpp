#include "model/background_integrator.h"

#include <algorithm>
#include <exception>

#include "astro/perturbed_span.h"

namespace {

constexpr int kStepsPerTurn = 64;

}  // namespace

BackgroundIntegrator::~BackgroundIntegrator() {
  {
    std::lock_guard lock(mutex_);
    closing_ = true;
  }
  wake_.notify_all();
  if (thread_.joinable()) thread_.join();
}

bool BackgroundIntegrator::Ask(const std::shared_ptr<PerturbedTrack>& track, double jd) {
  {
    std::lock_guard lock(mutex_);
    if (!thread_.joinable()) {
      try {
        thread_ = std::thread([this] { Run(); });
      } catch (const std::exception&) {  // std::system_error, std::bad_alloc
        return false;
      }
    }
    // One request per track, for the latest date: a window asks on every
    // frame.
    const auto asked = std::find_if(requests_.begin(), requests_.end(),
                                    [&](const Job& j) { return j.first == track; });
    if (asked != requests_.end()) {
      asked->second = jd;
    } else {
      requests_.emplace_back(track, jd);
    }
    const bool filling =
        std::any_of(fills_.begin(), fills_.end(), [&](const Job& j) { return j.first == track; });
    if (!filling) {
      if (fills_.size() >= 2 * kMostFilledTracks) fills_.erase(fills_.begin(), fills_.begin() + 2);
      fills_.emplace_back(track, kPerturbedLastJd + 1);
      fills_.emplace_back(track, kPerturbedFirstJd - 1);
    }
  }
  wake_.notify_one();
  return true;
}

bool BackgroundIntegrator::Pending() {
  std::lock_guard lock(mutex_);
  return !requests_.empty();
}

void BackgroundIntegrator::WhenDone(std::function<void()> done) {
  {
    std::lock_guard lock(mutex_);
    if (!requests_.empty()) {
      whenDone_ = std::move(done);
      return;
    }
  }
  done();
}

void BackgroundIntegrator::Run() {
  for (;;) {
    Job job;
    bool asked = false;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return closing_ || !requests_.empty() || !fills_.empty(); });
      if (closing_) return;
      asked = !requests_.empty();
      job = asked ? requests_.front() : fills_.front();
    }
    // A turn of a few steps, then back for newer requests (or a close).
    if (!job.first->ExtendToward(job.second, kStepsPerTurn)) continue;
    std::function<void()> done;
    {
      std::lock_guard lock(mutex_);
      std::deque<Job>& queue = asked ? requests_ : fills_;
      // Unless a newer date was asked for meanwhile.
      if (!queue.empty() && queue.front() == job) queue.pop_front();
      if (requests_.empty()) done = std::exchange(whenDone_, nullptr);
    }
    if (done) done();
  }
}
