#include "threads/thread_count.h"

#include <algorithm>
#include <thread>

int DefaultThreadCount() {
  // hardware_concurrency() may answer 0 when it cannot tell.
  return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

int ThreadCountOr(int asked) { return asked > 0 ? asked : DefaultThreadCount(); }
