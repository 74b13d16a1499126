#include "astro/perturbed_worker.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "astro/perturbed_span.h"

namespace {

constexpr int kStepsPerTurn = 64;

class Worker {
 public:
  void Ask(const std::shared_ptr<PerturbedTrack>& track, double jd) {
    {
      std::lock_guard lock(mutex_);
      // One request per track, for the latest date: a window asks on every
      // frame.
      bool queued = false;
      for (Job& job : requests_) {
        if (job.first == track) {
          job.second = jd;
          queued = true;
        }
      }
      if (!queued) requests_.emplace_back(track, jd);
      bool known = false;
      for (const auto& t : known_) known = known || t == track;
      if (!known) {
        known_.push_back(track);
        fills_.emplace_back(track, kPerturbedLastJd + 1);
        fills_.emplace_back(track, kPerturbedFirstJd - 1);
      }
      if (!started_) {
        // Never joined: the thread lives as long as the program, and the
        // objects it uses are never destroyed.
        std::thread([this] { Run(); }).detach();
        started_ = true;
      }
    }
    wake_.notify_one();
  }

  bool Pending() {
    std::lock_guard lock(mutex_);
    return !requests_.empty();
  }

 private:
  using Job = std::pair<std::shared_ptr<PerturbedTrack>, double>;

  void Run() {
    for (;;) {
      Job job;
      bool asked = false;
      {
        std::unique_lock lock(mutex_);
        wake_.wait(lock, [this] { return !requests_.empty() || !fills_.empty(); });
        asked = !requests_.empty();
        job = asked ? requests_.front() : fills_.front();
      }
      // A turn of a few steps, then back for newer requests.
      const bool done = job.first->ExtendToward(job.second, kStepsPerTurn);
      if (done) {
        std::lock_guard lock(mutex_);
        std::deque<Job>& queue = asked ? requests_ : fills_;
        if (!queue.empty() && queue.front() == job) queue.pop_front();
      }
    }
  }

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<Job> requests_;
  std::deque<Job> fills_;
  std::vector<std::shared_ptr<PerturbedTrack>> known_;
  bool started_ = false;
};

Worker& TheWorker() {
  static Worker* worker = new Worker;  // outlives every static destructor
  return *worker;
}

}  // namespace

void IntegrateInBackground(const std::shared_ptr<PerturbedTrack>& track, double jd) {
  TheWorker().Ask(track, jd);
}

bool BackgroundIntegrationPending() { return TheWorker().Pending(); }
