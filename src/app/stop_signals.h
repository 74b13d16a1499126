#pragma once

#include <csignal>
#include <iterator>

// While an object of this class lives, SIGINT (Ctrl-C), SIGTERM, SIGHUP (a
// closed terminal) and SIGQUIT no longer end the program: they are noted,
// and a long run that asks Caught() between frames stops cleanly, keeping
// what it finished and removing what it had not. A write waiting for a
// FIFO's reader or a full pipe gives up at once. The previous handlers
// return when the object goes. One at a time.
class StopSignals {
 public:
  StopSignals();
  ~StopSignals();
  StopSignals(const StopSignals&) = delete;
  StopSignals& operator=(const StopSignals&) = delete;

  // The signal caught, or 0.
  static int Caught();

 private:
  static constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};
  struct sigaction previous_[std::size(kSignals)] = {};
};
