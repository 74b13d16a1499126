// Memory running out in the middle of a population load or a batch run,
// made to happen at every point in turn by an allocator that fails on
// demand. This executable has its own operator new for that, so these tests
// live apart from the others.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <stdexcept>
#include <string>
#include <thread>

#include "catalogue/line_blocks.h"
#include "orbit_line_rows.h"
#include "model/batch_threads.h"
#include "model/population_loading.h"

namespace {

std::atomic<long> gFailIn{0};     // the allocation, counted from 1, that fails; 0: none does
std::atomic<long> gAllocated{0};  // allocations made, on every thread

void* Allocate(std::size_t size) {
  gAllocated.fetch_add(1, std::memory_order_relaxed);
  if (gFailIn.load(std::memory_order_relaxed) > 0 && gFailIn.fetch_sub(1) == 1) return nullptr;
  return std::malloc(size == 0 ? 1 : size);
}

}  // namespace

// Memory from these is given back with free(): the sanitizers see malloc and
// free pairs throughout.
void* operator new(std::size_t size) {
  if (void* p = Allocate(size)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }

namespace {

// The allocation `nth` from now fails, once; the others go on as usual.
class FailingAllocation {
 public:
  explicit FailingAllocation(long nth) { gFailIn = nth; }
  ~FailingAllocation() { gFailIn = 0; }
  FailingAllocation(const FailingAllocation&) = delete;
  FailingAllocation& operator=(const FailingAllocation&) = delete;
};

// Ceres's MPCORB row, numbered and named anew for each body.
std::string MpcorbRows(int count) {
  std::string text;
  for (int k = 1; k <= count; ++k) {
    text += NumberedMpcorbRow(k, 102.95074) + (k % 7 == 0 ? "\nnot a row\n" : "\n");
  }
  return text;
}

// Hale-Bopp's CometEls row under many designations: read row by row.
std::string CometRows(int count) {
  std::string text;
  for (int k = 0; k < count; ++k) {
    std::string line(kHaleBoppCometElsRow);
    char field[16];
    std::snprintf(field, sizeof field, "J95O%03d", k % 1000);
    PutField(line, kCometElsColumns, CometElsField::Provisional, field);
    text += line + "\n";
  }
  return text;
}

struct Case {
  const char* what;
  std::string text;
};

TEST(MemoryExhaustion, APopulationLoadEndsWithItsReasonWhereverMemoryRunsOut) {
  for (const Case& c : {Case{"MPCORB in blocks on three threads", MpcorbRows(400)},
                        Case{"CometEls row by row", CometRows(9000)}}) {
    SCOPED_TRACE(c.what);
    PopulationLoadOptions options;
    options.blockBytes = LineBlockCutter::kMinBlockBytes;
    options.threads = 3;
    options.expectedRows = 100;
    Population whole;
    auto source = std::make_unique<MemorySource>(c.text);
    const long before = gAllocated;
    const PopulationLoad expected = LoadPopulation(std::move(source), whole, 5, 0, {}, options);
    const long allocations = gAllocated - before;
    ASSERT_EQ(expected.report.error, "");
    ASSERT_FALSE(expected.outOfResources);
    ASSERT_GT(whole.Size(), 50u);

    // Every point for the first few hundred allocations (threads starting,
    // the first blocks), then spread over the rest.
    int failed = 0;
    for (long nth = 1; nth <= allocations + 8; nth += nth < 300 ? 1 : allocations / 200 + 1) {
      Population population;
      PopulationLoad result;
      source = std::make_unique<MemorySource>(c.text);
      {
        const FailingAllocation failing(nth);
        result = LoadPopulation(std::move(source), population, 5, 0, {}, options);
      }
      if (result.outOfResources) {
        ++failed;
        EXPECT_EQ(result.report.error, "not enough memory to hold its orbits") << nth;
        EXPECT_EQ(population.Size(), 0u) << nth;
      } else {
        // The allocation that failed was one a reading can do without (a
        // thread fewer, a guess at the room needed), or none was made.
        EXPECT_EQ(result.report.error, "") << nth;
        EXPECT_EQ(result.report.rows, expected.report.rows) << nth;
        EXPECT_EQ(population.Size(), whole.Size()) << nth;
      }
    }
    EXPECT_GT(failed, 100) << allocations;
  }
}

TEST(MemoryExhaustion, ABatchRunThrowsOnlyOnceEveryPartHasEnded) {
  BatchThreads team(4);
  ASSERT_EQ(team.Size(), 4);
  for (const int thrower : {0, 2}) {
    SCOPED_TRACE("part " + std::to_string(thrower) + " throws");
    std::atomic<int> ended{0};
    const auto job = [&](int part) {
      if (part == thrower) throw std::bad_alloc();
      // The others take longer than the one that throws.
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
      ++ended;
    };
    EXPECT_THROW(team.Run(job), std::bad_alloc);
    EXPECT_EQ(ended, 3);
  }
  // The team goes on working after.
  std::atomic<int> parts{0};
  team.Run([&](int) { ++parts; });
  EXPECT_EQ(parts, 4);
}

TEST(MemoryExhaustion, ATeamWhoseThreadsCannotStartIsSmaller) {
  for (long nth = 1; nth <= 6; ++nth) {
    std::unique_ptr<BatchThreads> team;
    {
      const FailingAllocation failing(nth);
      try {
        team = std::make_unique<BatchThreads>(4);
      } catch (const std::bad_alloc&) {
        continue;  // the team itself
      }
    }
    ASSERT_GE(team->Size(), 1);
    std::atomic<int> parts{0};
    team->Run([&](int) { ++parts; });
    EXPECT_EQ(parts, team->Size()) << nth;
  }
}

}  // namespace
