#include "app/step_log.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>
#include <thread>

namespace {

double SecondsIn(const std::string& line) {
  std::smatch m;
  EXPECT_TRUE(std::regex_match(
      line, m, std::regex(R"(steps (\d+) seconds (\d+\.\d+) drag_redraws (\d+)\n)")))
      << line;
  return m.size() == 4 ? std::stod(m[2]) : -1;
}

}  // namespace

TEST(StepLog, IsAbsentWithoutTheVariable) {
  ::unsetenv("ORRERY_STEP_LOG");
  EXPECT_FALSE(StepLog::FromEnvironment());
  ::setenv("ORRERY_STEP_LOG", "", 1);
  EXPECT_FALSE(StepLog::FromEnvironment());
  ::setenv("ORRERY_STEP_LOG", "/tmp/some.log", 1);
  const auto log = StepLog::FromEnvironment();
  ASSERT_TRUE(log);
  EXPECT_EQ(log->Path(), "/tmp/some.log");
  ::unsetenv("ORRERY_STEP_LOG");
}

TEST(StepLog, CountsSecondsFromTheFirstAnimationStart) {
  StepLog log("unused");
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  EXPECT_GE(SecondsIn(log.Line(0)), 0.2);  // since start while never started
  log.AnimationStarted();
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  log.AnimationStarted();  // a restart keeps the first start
  const double seconds = SecondsIn(log.Line(42));
  EXPECT_GE(seconds, 0.05);
  EXPECT_LT(seconds, 0.2);
  EXPECT_EQ(log.Line(42).rfind("steps 42 seconds ", 0), 0u);
  EXPECT_TRUE(log.Line(42, 7).ends_with(" drag_redraws 7\n")) << log.Line(42, 7);
}

TEST(StepLog, WritesOneLineToItsFile) {
  const std::string path = ::testing::TempDir() + "step_log_test.log";
  { std::ofstream(path) << "an older, longer line that must go\n"; }
  StepLog log(path);
  EXPECT_TRUE(log.CheckPath().IsOk());
  const Status written = log.Write(7);
  ASSERT_TRUE(written.IsOk()) << written.Reason();
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  SecondsIn(text.str());
  EXPECT_EQ(text.str().rfind("steps 7 seconds ", 0), 0u);
  std::remove(path.c_str());
  EXPECT_EQ(StepLog("/nonexistent-dir/x.log").Write(1).Reason(),
            "cannot write the step log '/nonexistent-dir/x.log': No such file or directory");
}

TEST(StepLog, WritesADecimalPointInAnyLocale) {
  const char* const previous = std::setlocale(LC_ALL, nullptr);
  const std::string saved = previous ? previous : "C";
  if (std::setlocale(LC_ALL, "ru_RU.UTF-8") == nullptr) {
    GTEST_SKIP() << "ru_RU.UTF-8 is not installed (scripts/setup.sh makes it)";
  }
  StepLog log("unused");
  const std::string line = log.Line(3);
  std::setlocale(LC_ALL, saved.c_str());
  EXPECT_TRUE(std::regex_match(line, std::regex(R"(steps 3 seconds \d+\.\d{6} drag_redraws 0\n)")))
      << line;
}

TEST(StepLog, RefusesAnythingButARegularFileWithoutWaiting) {
  const std::string fifo = ::testing::TempDir() + "step_log_test.fifo";
  std::remove(fifo.c_str());
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const StepLog log(fifo);
  EXPECT_EQ(log.CheckPath().Reason(), "the step log '" + fifo + "' is not a regular file");
  // No reader: a blocking open would wait here for ever.
  EXPECT_EQ(log.Write(1).Reason(), "cannot write the step log '" + fifo + "': No such device or address");
  std::remove(fifo.c_str());
  EXPECT_NE(StepLog("/dev/null").Write(1).Reason().find("not a regular file"), std::string::npos);
  EXPECT_FALSE(StepLog(::testing::TempDir()).CheckPath().IsOk());
}
