// A long animation: every catalogue object ticked, the date and step fields
// changed now and then, resident memory watched. Run under LeakSanitizer
// as well (the sanitizer build), where nothing may be left unreleased.
//
// ORRERY_SOAK_STEPS overrides the number of steps (the sanitizer build runs
// a shorter soak).

#include <gtest/gtest.h>
#include <unistd.h>

#include <QCoreApplication>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "catalogue/catalogue_text.h"
#include "reliability/shown_window.h"
#include "view/object_list.h"

namespace reliability {
namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kAddressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kAddressSanitizer = true;
#else
constexpr bool kAddressSanitizer = false;
#endif
#else
constexpr bool kAddressSanitizer = false;
#endif

constexpr std::int64_t kDefaultSteps = 100'000;
constexpr std::int64_t kWarmUpSteps = 2'000;
constexpr std::int64_t kStepsPerFieldChange = 997;  // prime: cycles through the table unevenly
constexpr std::int64_t kStepsPerEventTurn = 50;     // paints and reports are delivered then
constexpr long kMaxGrowthBytes = 1024 * 1024;

// Resident set size in bytes, from /proc/self/statm (second field, pages).
long ResidentBytes() {
  std::ifstream statm("/proc/self/statm");
  long sizePages = 0;
  long residentPages = 0;
  statm >> sizePages >> residentPages;
  return residentPages * sysconf(_SC_PAGESIZE);
}

std::int64_t SoakSteps() {
  if (const char* text = std::getenv("ORRERY_SOAK_STEPS")) {
    const std::int64_t steps = std::strtoll(text, nullptr, 10);
    if (steps > kWarmUpSteps) return steps;
  }
  return kDefaultSteps;
}

// What a user might type while the animation runs: dates far and near,
// steps of every size and direction, a step that is no step, and now and
// then an empty day field, which fails that step and is then corrected.
struct FieldChange {
  FieldTexts fields;  // day, month, year, step
  bool emptyDayOnce;
};
const FieldChange kChanges[] = {
    {{"18", "2", "2002", "1461"}, false},
    {{"1", "3", "2000", "-1"}, false},
    {{"31", "12", "-4712", "-1461"}, true},
    {{"4", "10", "1582", "1"}, false},
    {{"29", "2", "2016", "abc"}, false},
    {{"2147483647", "12", "2147483647", "1461"}, false},
    {{"1", "1", "-2147483648", "-1461"}, false},
    {{"05", "03", "2017", "0"}, true},
    {{"15", "6", "123456", "99999"}, false},
    {{"9", "2", "2017", "-730"}, false},
};

TEST(Soak, LongAnimationOfAllObjectsKeepsMemoryFlat) {
  MainWindow form;
  int reports = 0;
  form.SetErrorSink([&reports](const QString&) { ++reports; });
  form.show();
  QCoreApplication::processEvents();
  for (int i = 0; i < kCatalogueObjects; ++i) form.Panel().Objects()->SetChecked(i, true);
  form.RedrawAll();  // as a click on the list: the orbit layer with all 36
  ASSERT_EQ(form.ShownScene().TickedObjects().size(), std::size_t{kCatalogueObjects});

  const std::int64_t steps = SoakSteps();
  std::int64_t failedSteps = 0;
  std::size_t change = 0;
  long afterWarmUp = 0;
  long peak = 0;
  const auto start = std::chrono::steady_clock::now();
  auto warmUpEnd = start;

  for (std::int64_t k = 0; k < steps; ++k) {
    if (k % kStepsPerFieldChange == 0) {
      const FieldChange& c = kChanges[change++ % std::size(kChanges)];
      form.Panel().DayField()->setText(c.emptyDayOnce ? QString() : c.fields[0]);
      form.Panel().MonthField()->setText(c.fields[1]);
      form.Panel().YearField()->setText(c.fields[2]);
      form.Panel().StepField()->setText(c.fields[3]);
      if (c.emptyDayOnce) {
        const std::uint64_t before = form.StepsDelivered();
        form.AnimationStep();
        failedSteps += form.StepsDelivered() == before ? 1 : 0;
        form.Panel().DayField()->setText(c.fields[0]);
      }
    }
    form.AnimationStep();
    if (k % kStepsPerEventTurn == 0) QCoreApplication::processEvents();
    if (k + 1 == kWarmUpSteps) {
      QCoreApplication::processEvents();
      afterWarmUp = ResidentBytes();
      warmUpEnd = std::chrono::steady_clock::now();
    }
    if (k >= kWarmUpSteps && k % 1000 == 0) peak = std::max(peak, ResidentBytes());
  }
  QCoreApplication::processEvents();
  const long atEnd = ResidentBytes();
  peak = std::max(peak, atEnd);
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - warmUpEnd).count();

  std::printf(
      "soak: %lld steps, %.3f ms per step after warm-up; resident %.2f MiB after warm-up, "
      "%.2f MiB at end (%+ld bytes), peak %.2f MiB; %lld failed steps, %d reports\n",
      static_cast<long long>(steps), 1000.0 * seconds / static_cast<double>(steps - kWarmUpSteps),
      afterWarmUp / 1048576.0, atEnd / 1048576.0, atEnd - afterWarmUp, peak / 1048576.0,
      static_cast<long long>(failedSteps), reports);

  EXPECT_EQ(form.StepsDelivered(), static_cast<std::uint64_t>(steps));
  EXPECT_GT(failedSteps, 0);
  EXPECT_EQ(reports, failedSteps) << "one report per failed step, each delivered before the next";
  // AddressSanitizer keeps freed blocks in quarantine, so resident memory
  // says nothing there; LeakSanitizer checks that build at exit instead.
  if (!kAddressSanitizer) {
    EXPECT_LT(peak - afterWarmUp, kMaxGrowthBytes);
  }
}

}  // namespace
}  // namespace reliability
