// A video's quality as the user asks for it: the default keeps the
// population video small, the levels order the sizes, and a picture
// refuses the option.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include "app/program_run.h"

namespace {

// 300 000 made-up bodies: a belt of noise-like points that change every
// frame, the hardest kind of picture for the encoder.
QString Population(const QTemporaryDir& dir) {
  const QString path = dir.filePath(QStringLiteral("belt.dat"));
  QProcess tool;
  tool.setStandardOutputFile(path);
  tool.start(QStringLiteral(ORRERY_MAKE_POPULATION), {QStringLiteral("300000"), QStringLiteral("1")});
  EXPECT_TRUE(tool.waitForFinished(120000));
  EXPECT_EQ(tool.exitCode(), 0);
  return path;
}

qint64 VideoBytes(const QTemporaryDir& dir, const QString& population, const QStringList& more) {
  const QString video = dir.filePath(QStringLiteral("clip.mp4"));
  QFile::remove(video);
  const Outcome run = RunProgram(QStringList{"render", "--elements", population, "--date", "2025-01-01", "--to",
                                             "2025-02-19", "--step", "1", "--size", "1280x720",
                                             "--stamp", "--legend", "-o", video} +
                                     more,
                                 dir.path());
  EXPECT_EQ(run.status, 0) << run.err.toStdString();
  return QFileInfo(video).size();
}

TEST(VideoQualityProcess, TheDefaultStaysSmallAndTheLevelsOrderTheSizes) {
  QTemporaryDir dir;
  const QString population = Population(dir);
  // 50 frames, 2 seconds: within 2 MB a second, 40 MB for 20 seconds.
  const qint64 byDefault = VideoBytes(dir, population, {});
  EXPECT_GT(byDefault, 0);
  EXPECT_LE(byDefault, 4'000'000);
  EXPECT_EQ(VideoBytes(dir, population, {"--quality", "medium"}), byDefault);
  const qint64 low = VideoBytes(dir, population, {"--quality", "low"});
  const qint64 high = VideoBytes(dir, population, {"--quality", "high"});
  EXPECT_LT(low, byDefault);
  EXPECT_GT(high, byDefault);
}

TEST(VideoQualityProcess, APictureOrABadLevelIsRefused) {
  QTemporaryDir dir;
  struct Case {
    QStringList args;
    const char* message;
  };
  const Case cases[] = {
      {{"-o", "x.png", "--quality", "high"}, "--quality: only a video"},
      {{"-o", "x.svg", "--quality", "20"}, "--quality: only a video"},
      {{"-o", "x.mp4", "--to", "2025-01-02", "--quality", "52"}, "--quality: "},
      {{"-o", "x.webm", "--to", "2025-01-02", "--quality", "best"}, "--quality: "},
  };
  for (const Case& c : cases) {
    const Outcome run = RunProgram(QStringList{"render", "--date", "2025-01-01"} + c.args, dir.path());
    EXPECT_EQ(run.status, 2) << c.args.join(' ').toStdString();
    EXPECT_TRUE(run.err.contains(QString::fromUtf8(c.message))) << run.err.toStdString();
  }
  EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
}

}  // namespace
