// A population load that runs out of memory, in the built program under an
// address-space limit: a message naming the file and the cause, status 1,
// and no picture left behind. (The same paths are covered in-process, for
// the sanitizers too, by the failing allocator of memory_exhaustion_test.)
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "program_run.h"

namespace {

// AddressSanitizer reserves far more address space than any limit here.
#if !defined(ORRERY_ADDRESS_SANITIZER)

// `count` distinct MPCORB rows with Ceres's elements.
void WritePopulation(const QString& path, int count) {
  QFile ceres(QStringLiteral(ORRERY_DATA_DIR "/mpcorb-ceres-pallas.dat"));
  ASSERT_TRUE(ceres.open(QIODevice::ReadOnly));
  const QByteArray line = ceres.readLine();
  const QByteArray letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
  QFile out(path);
  ASSERT_TRUE(out.open(QIODevice::WriteOnly));
  for (int k = 1; k <= count; ++k) {
    QByteArray row = line;
    const QByteArray number = k < 100000 ? QByteArray::number(k).rightJustified(5, '0')
                                         : letters[k / 10000 - 10] + QByteArray::number(k % 10000).rightJustified(4, '0');
    row.replace(0, 5, number);
    row.replace(166, 28, ("(" + QByteArray::number(k) + ") B").leftJustified(28, ' '));
    out.write(row);
  }
}

TEST(LoadMemoryProcess, APopulationBeyondTheMemoryLimitIsReportedWithItsFile) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  WritePopulation(dir.filePath("pop.dat"), 600000);
  int reported = 0;
  for (const rlim_t mebibytes : {236, 250, 270, 290, 320, 350, 380, 420}) {
    SCOPED_TRACE(mebibytes);
    const auto limited = [mebibytes](QProcess& p) {
      p.setChildProcessModifier([mebibytes] {
        const rlimit limit = {mebibytes << 20, mebibytes << 20};
        ::setrlimit(RLIMIT_AS, &limit);
      });
    };
    QFile::remove(dir.filePath("u.png"));
    const Outcome run = RunProgram({"render", "--elements", "pop.dat", "-o", "u.png"}, dir.path(),
                                   Environment(true), limited);
    if (run.status == 0) {
      EXPECT_TRUE(QFile::exists(dir.filePath("u.png")));
      continue;
    }
    if (run.err.contains("shared libraries")) continue;  // too little to start at all
    EXPECT_EQ(run.status, 1) << run.err.toStdString();
    const bool load = run.err == "orrery: pop.dat: not enough memory to hold its orbits\n" ||
                      run.err.startsWith("orrery: pop.dat: no reading thread could start");
    if (load) ++reported;
    EXPECT_TRUE(load || run.err.startsWith("orrery: not enough memory for a")) << run.err.toStdString();
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"pop.dat"});
  }
  EXPECT_GT(reported, 0);
}

#endif

}  // namespace
