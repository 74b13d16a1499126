#pragma once

// Runs the built program as users run it: with its own environment, working
// directory and standard streams, and collects its exit status and output.

#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <vector>

// Set in a build under AddressSanitizer, whose shadow memory takes more
// address space than any limit a test puts on the program.
#if defined(__SANITIZE_ADDRESS__)
#define ORRERY_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ORRERY_ADDRESS_SANITIZER 1
#endif
#endif

struct Outcome {
  int status = -1;
  QString out;
  QString err;
  QByteArray outBytes;  // standard output as it came
};

inline constexpr int kTimeoutMs = 30000;

// A fresh, empty settings folder for each environment: a window the test
// starts never reads or writes the user's own settings, nor those an
// earlier test's window saved. The folders go when the test program ends.
inline QString FreshConfigFolder() {
  static std::vector<std::unique_ptr<QTemporaryDir>> folders;
  folders.push_back(std::make_unique<QTemporaryDir>());
  return folders.back()->path();
}

// The test's environment without any display or platform setting, and with
// the offscreen platform when asked.
inline QProcessEnvironment Environment(bool offscreen) {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("XDG_CONFIG_HOME", FreshConfigFolder());
  env.remove("QT_QPA_PLATFORM");
  env.remove("DISPLAY");
  env.remove("WAYLAND_DISPLAY");
  env.remove("XDG_SESSION_TYPE");
  env.remove("ORRERY_STEP_LOG");
  if (offscreen) env.insert("QT_QPA_PLATFORM", "offscreen");
  return env;
}

// `setup` may redirect the program's output or change its limits.
inline Outcome RunProgram(const QStringList& args, const QString& workDir,
                          const QProcessEnvironment& env = Environment(true),
                          const std::function<void(QProcess&)>& setup = {}) {
  QProcess p;
  p.setProcessEnvironment(env);
  p.setWorkingDirectory(workDir);
  if (setup) setup(p);
  p.start(QStringLiteral(ORRERY_EXECUTABLE), args);
  EXPECT_TRUE(p.waitForFinished(kTimeoutMs)) << args.join(' ').toStdString();
  EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
  const QByteArray out = p.readAllStandardOutput();
  return {p.exitCode(), QString::fromUtf8(out), QString::fromUtf8(p.readAllStandardError()), out};
}
