// The events command as a user runs it: the table, an empty range, orbit
// files loaded as positions loads them, and the options it refuses.
#include <gtest/gtest.h>

#include <QDir>
#include <cmath>

#include "app/program_run.h"

namespace {

const QString kData = QStringLiteral(ORRERY_DATA_DIR);

QStringList Lines(const QString& text) { return text.split('\n', Qt::SkipEmptyParts); }

}  // namespace

TEST(EventsCli, MarsIn2003) {
  const Outcome run = RunProgram({"events", "--from", "2003-01-01", "--to", "2003-12-31",
                                  "--objects", "марс"},
                                 QDir::tempPath());
  ASSERT_EQ(run.status, 0) << run.err.toStdString();
  const QStringList lines = Lines(run.out);
  ASSERT_EQ(lines.size(), 4);
  EXPECT_EQ(lines[0], "jd\tdate\tkind\tname\tother\tdistance_au\taccuracy");
  const char* expected[] = {"\t2003-08-27T09:5", "\t2003-08-28T1", "\t2003-08-30T"};
  const char* kinds[] = {"\tapproach\tМарс\tЗемля\t0.3727", "\topposition\tМарс\tЗемля\t",
                         "\tperihelion\tМарс\tСолнце\t1.381"};
  for (int k = 0; k < 3; ++k) {
    EXPECT_TRUE(lines[k + 1].contains(expected[k])) << lines[k + 1].toStdString();
    EXPECT_TRUE(lines[k + 1].contains(kinds[k])) << lines[k + 1].toStdString();
    EXPECT_TRUE(lines[k + 1].endsWith("\tin-range"));
  }
}

TEST(EventsCli, AnEmptyRangeIsTheHeaderAlone) {
  const QStringList base = {"events", "--from", "2003-01-01", "--to", "2003-01-02",
                            "--objects", "Mars", "--kinds", "perihelion,aphelion"};
  const Outcome tsv = RunProgram(base, QDir::tempPath());
  ASSERT_EQ(tsv.status, 0) << tsv.err.toStdString();
  EXPECT_EQ(tsv.out, "jd\tdate\tkind\tname\tother\tdistance_au\taccuracy\n");
  const Outcome json = RunProgram(base + QStringList{"--format", "json"}, QDir::tempPath());
  ASSERT_EQ(json.status, 0) << json.err.toStdString();
  EXPECT_EQ(json.out, "[]\n");
}

TEST(EventsCli, LoadedBodiesAndTheOtherBodyOfAnApproach) {
  const Outcome run = RunProgram({"events", "--elements", kData + "/comets.txt", "--objects",
                                  "Марс,C/2023 A3", "--with", "C/2023 A3", "--kinds",
                                  "perihelion,approach", "--from", "2024-09-01", "--to",
                                  "2024-10-31", "--format", "csv"},
                                 QDir::tempPath());
  ASSERT_EQ(run.status, 0) << run.err.toStdString();
  const QStringList lines = Lines(run.out);
  ASSERT_EQ(lines.size(), 3) << run.out.toStdString();
  EXPECT_TRUE(lines[1].contains(",2024-09-27T") && lines[1].contains(",perihelion,C/2023 A3"))
      << lines[1].toStdString();
  EXPECT_TRUE(lines[2].contains(",2024-10-01T") && lines[2].contains(",approach,Марс,C/2023 A3"))
      << lines[2].toStdString();
}

TEST(EventsCli, RefusesBadOptionsWithTheReason) {
  const struct {
    QStringList arguments;
    const char* message;
  } cases[] = {
      {{"--from", "2003-01-01"}, "--from DATE --to DATE"},
      {{"--from", "2003-01-01", "--to", "2002-01-01"}, "lies before --from"},
      {{"--from", "2003-02-30", "--to", "2004-01-01"}, "--from:"},
      {{"--from", "2003-01-01", "--to", "2004-01-01", "--kinds", "eclipse"}, "'eclipse' is not one of"},
      {{"--from", "2003-01-01", "--to", "2004-01-01", "--with", "Вулкан"}, "--with:"},
      {{"--from", "2003-01-01", "--to", "2004-01-01", "--objects", "Вулкан"}, "--objects:"},
      {{"--from", "2003-01-01", "--to", "2004-01-01", "--format", "xml"}, "--format:"},
      {{"--from", "2003-01-01", "--to", "2004-01-01", "--date", "2003-01-01"}, "date"},
      {{"--from", "0-01-01", "--to", "20000-01-01"}, "at most 10000 years"},
      {{"--from", "2003-01-01", "--to", "2004-01-01", "--elements", "/nonexistent/orbits.txt"},
       "orbits.txt"},
  };
  for (const auto& c : cases) {
    const Outcome run = RunProgram(QStringList{"events"} + c.arguments, QDir::tempPath());
    SCOPED_TRACE(c.arguments.join(' ').toStdString());
    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(run.out.isEmpty());
    EXPECT_TRUE(run.err.contains(QString::fromUtf8(c.message))) << run.err.toStdString();
  }
}

// The view from the Earth follows accuracy and the epoch; the Earth itself has none.
TEST(EventsCli, PrecisePositionsAddTheViewFromTheEarth) {
  const Outcome run = RunProgram({"positions", "--precise", "--date", "2003-08-29", "--objects",
                                  "Земля,Марс", "--format", "csv"},
                                 QDir::tempPath());
  ASSERT_EQ(run.status, 0) << run.err.toStdString();
  const QStringList lines = Lines(run.out);
  ASSERT_EQ(lines.size(), 4);
  EXPECT_TRUE(lines[1].endsWith(",accuracy,epoch,ra_deg,dec_deg,delta_au,elongation_deg,magnitude"));
  EXPECT_TRUE(lines[2].endsWith(",in-range,,,,,,")) << lines[2].toStdString();
  const QStringList mars = lines[3].split(',');
  ASSERT_EQ(mars.size(), 18);
  EXPECT_NEAR(mars[15].toDouble(), 0.3729, 1e-3);  // delta_au
  EXPECT_GT(mars[16].toDouble(), 170);             // elongation_deg: near opposition
  EXPECT_NEAR(mars[17].toDouble(), -2.9, 0.1);     // magnitude
}

// The small bodies' magnitudes from what their files and rows publish.
TEST(EventsCli, SmallBodyMagnitudesComeFromTheirLaws) {
  const Outcome run = RunProgram({"positions", "--precise", "--date", "2024-10-12", "--elements",
                                  kData + "/mpcorb-ceres-pallas.dat", "--elements", kData + "/comets.txt",
                                  "--objects", "(1) Ceres,Церера,C/2023 A3,Астероид 2001 FR85", "--format", "csv"},
                                 QDir::tempPath());
  ASSERT_EQ(run.status, 0) << run.err.toStdString();
  const QStringList lines = Lines(run.out);
  ASSERT_EQ(lines.size(), 6);
  // The catalogue's objects first, then the files' bodies.
  const QStringList ceres = lines[2].split(','), unknownH = lines[3].split(',');
  const QStringList loadedCeres = lines[4].split(','), comet = lines[5].split(',');
  ASSERT_EQ(ceres[1], "Кп. Церера");
  ASSERT_EQ(unknownH[1], "Астероид 2001 FR85");
  ASSERT_EQ(loadedCeres[1], "(1) Ceres");
  ASSERT_EQ(comet[1], "C/2023 A3 (Tsuchinshan-ATLAS)");
  constexpr int kR = 9, kDelta = 15, kMagnitude = 17;
  // By MPCORB's H and G and by the built-in row's, Ceres looks the same.
  EXPECT_NEAR(loadedCeres[kMagnitude].toDouble(), ceres[kMagnitude].toDouble(), 0.1);
  EXPECT_EQ(unknownH[kMagnitude], QString()) << "no H, no magnitude";
  // CometEls' "6.5  3.2": M1 = 6.5 and 2.5 x 3.2 on log10(r).
  EXPECT_NEAR(comet[kMagnitude].toDouble(),
              6.5 + 5 * std::log10(comet[kDelta].toDouble()) + 8.0 * std::log10(comet[kR].toDouble()), 1e-6)
      << lines[5].toStdString();
}
