#pragma once

#include <cstdint>

// Number of heap allocations (malloc, calloc, realloc, operator new) made by
// the whole process so far, Qt's included. The benchmarks report it per
// iteration to show that a frame reuses its bitmaps, fonts and painters.
std::uint64_t AllocationCount();
