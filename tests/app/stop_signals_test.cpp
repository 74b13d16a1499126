#include "app/stop_signals.h"

#include <gtest/gtest.h>

#include <csignal>

TEST(StopSignals, NoteStopSignalsInsteadOfEndingTheProgram) {
  for (int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) {
    const StopSignals stop;
    EXPECT_EQ(StopSignals::Caught(), 0);
    std::raise(signal);  // would end the test program without the handler
    EXPECT_EQ(StopSignals::Caught(), signal);
  }
}
