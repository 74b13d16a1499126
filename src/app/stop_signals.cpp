#include "app/stop_signals.h"

#include <atomic>
#include <csignal>

#include "encode/output_target.h"

namespace {

// A signal handler can reach nothing but a flag of static storage.
std::atomic<int> caughtSignal{0};
static_assert(std::atomic<int>::is_always_lock_free);

extern "C" void NoteStopSignal(int signal) { caughtSignal.store(signal); }

bool StopCaught() { return caughtSignal.load() != 0; }

}  // namespace

StopSignals::StopSignals() {
  caughtSignal.store(0);
  struct sigaction action = {};
  action.sa_handler = NoteStopSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (std::size_t i = 0; i < std::size(kSignals); ++i) {
    sigaction(kSignals[i], &action, &previous_[i]);
  }
  SetOutputStopCheck(StopCaught);
}

StopSignals::~StopSignals() {
  SetOutputStopCheck(nullptr);
  for (std::size_t i = 0; i < std::size(kSignals); ++i) {
    sigaction(kSignals[i], &previous_[i], nullptr);
  }
}

int StopSignals::Caught() { return caughtSignal.load(); }
