// The headless commands with orbit files: bodies found by name, number or
// designation, every body streamed, and files that cannot be used.
#include <gtest/gtest.h>

#include <map>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "app/program_run.h"
#include "model/population_plot.h"

#include <sys/stat.h>

namespace {

const QString kData = QStringLiteral(ORRERY_DATA_DIR);

QStringList Lines(const QString& text) { return text.split('\n', Qt::SkipEmptyParts); }

}  // namespace

TEST(ElementsCli, PositionsFindLoadedBodiesByEveryKindOfName) {
  const Outcome run = RunProgram({"positions", "--elements", kData + "/mpcorb-ceres-pallas.dat", "--elements",
                                  kData + "/comets.txt", "--elements", kData + "/hand-made/numbers-bom-crlf.dat",
                                  "--objects", "Земля,(1) Ceres,2024 PT5,C/2023 A3,620061,(2) Pallas", "--date",
                                  "2025-01-01"},
                                 QDir::tempPath());
  ASSERT_EQ(run.status, 0) << run.err.toStdString();
  const QStringList lines = Lines(run.out);
  ASSERT_EQ(lines.size(), 7);
  EXPECT_TRUE(lines[0].endsWith("r_au\tlatitude_deg\taccuracy"));
  EXPECT_TRUE(lines[1].startsWith("2\tЗемля\tplanet\t"));
  // Built-in objects first; then the loaded ones in the order asked.
  const char* expected[] = {"36\t(1) Ceres\tasteroid", "47\t2024 PT5\tasteroid",
                            "40\tC/2023 A3 (Tsuchinshan-ATLAS)\tcomet", "45\t(620061) Hand-made tilde z\tasteroid",
                            "37\t(2) Pallas\tasteroid"};
  for (int k = 0; k < 5; ++k) EXPECT_TRUE(lines[k + 2].startsWith(expected[k])) << lines[k + 2].toStdString();
}

// "all" in any case, as without orbit files.
TEST(ElementsCli, AllStreamsEveryBodyWithDistanceAndLatitude) {
  const Outcome run = RunProgram({"positions", "--elements", kData + "/comets.txt", "--elements",
                                  kData + "/bright-2018.edb", "--objects", "All", "--format", "csv"},
                                 QDir::tempPath());
  ASSERT_EQ(run.status, 0) << run.err.toStdString();
  const QStringList lines = Lines(run.out);
  // 36 built-in objects, 4 comets, and Ceres from the .edb file: its
  // comets repeat those of comets.txt and are kept once.
  ASSERT_EQ(lines.size(), 1 + 36 + 5);
  EXPECT_TRUE(lines.last().startsWith("40,(1) Ceres,asteroid,"));
  const QStringList ceres = lines.last().split(',');
  EXPECT_GT(ceres[9].toDouble(), 2.5);  // r_au
  EXPECT_NE(ceres[10].toDouble(), 0.0);  // latitude_deg
}

TEST(ElementsCli, ListAndCentreOnALoadedBody) {
  const Outcome list = RunProgram({"list", "--elements", kData + "/sbdb-ceres.json"}, QDir::tempPath());
  ASSERT_EQ(list.status, 0) << list.err.toStdString();
  EXPECT_EQ(Lines(list.out).last(), "36\t(1) Ceres\tasteroid");
  const Outcome centred = RunProgram({"positions", "--elements", kData + "/comets.txt", "--objects", "C/2023 A3",
                                      "--centre", "C/2023 A3", "--date", "2024-10-01"},
                                     QDir::tempPath());
  ASSERT_EQ(centred.status, 0) << centred.err.toStdString();
  const QStringList row = Lines(centred.out).last().split('\t');
  EXPECT_EQ(row[7], "436");  // the centre of the default 872x778 picture
  EXPECT_EQ(row[8], "389");
}

TEST(ElementsCli, FilesThatCannotBeUsedAreBadInput) {
  QTemporaryDir dir;
  QFile empty(dir.filePath("empty.txt"));
  ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
  empty.close();
  struct Case {
    QStringList args;
    const char* message;
  };
  const QString missing = dir.filePath("no-such.dat");
  const Case cases[] = {
      {{"positions", "--elements", missing}, "No such file or directory"},
      {{"list", "--elements", empty.fileName()}, "not an orbit file this program reads"},
      {{"render", "--elements", empty.fileName(), "-o", dir.filePath("x.png")},
       "not an orbit file"},
      {{"positions", "--elements", kData + "/comets.txt", "--objects", "Nosuch"},
       "'Nosuch' is neither a built-in object nor a body of the orbit files"},
      {{"render", "--elements", kData + "/comets.txt", "--centre", "Nosuch", "-o",
        dir.filePath("y.png")},
       "'Nosuch' is neither"},
      // A mistyped name: the closest bodies of the files and of the catalogue.
      {{"positions", "--elements", kData + "/mpcorb-ceres-pallas.dat", "--objects", "Palas"},
       "'Palas' is neither a built-in object nor a body of the orbit files (closest: "},
      {{"render", "--elements", kData + "/mpcorb-ceres-pallas.dat", "--centre", "Cerse", "-o",
        dir.filePath("z.png")},
       "(1) Ceres"},
  };
  for (const Case& c : cases) {
    const Outcome run = RunProgram(c.args, dir.path());
    EXPECT_EQ(run.status, 2) << c.args.join(' ').toStdString();
    EXPECT_TRUE(run.err.contains(QString::fromUtf8(c.message))) << run.err.toStdString();
  }
  EXPECT_FALSE(QFile::exists(dir.filePath("x.png")));
}

TEST(ElementsCli, RenderDrawsLoadedBodies) {
  QTemporaryDir dir;
  const QString plain = dir.filePath("plain.png");
  const QString with = dir.filePath("with.png");
  ASSERT_EQ(RunProgram({"render", "--date", "2025-01-01", "-o", plain}, dir.path()).status, 0);
  const Outcome run = RunProgram({"render", "--date", "2025-01-01", "--elements", kData + "/comets.txt", "-o", with},
                                 dir.path());
  ASSERT_EQ(run.status, 0) << run.err.toStdString();
  QFile a(plain), b(with);
  ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
  EXPECT_NE(a.readAll(), b.readAll());
}

TEST(ElementsCli, RenderDrawsALargeFilesPointsIntoTheSvg) {
  // 400 rows of Ceres' elements spread along its orbit: too many to draw one
  // by one, so a population whose points the document holds.
  QTemporaryDir dir;
  QFile ceres(kData + "/mpcorb-ceres-pallas.dat");
  ASSERT_TRUE(ceres.open(QIODevice::ReadOnly));
  const QByteArray line = ceres.readLine();
  QFile rows(dir.filePath("many.dat"));
  ASSERT_TRUE(rows.open(QIODevice::WriteOnly));
  for (int k = 0; k < 400; ++k) {
    QByteArray row = line;
    row.replace(0, 5, QByteArray::number(k + 1).rightJustified(5, '0'));
    row.replace(26, 9, QByteArray::number(0.9 * k, 'f', 5).rightJustified(9, ' '));
    rows.write(row);
  }
  rows.close();
  // The points: runs of a row's pixels, each a rectangle of the class's path.
  const auto rects = [&](const QStringList& more) {
    const QString svg = dir.filePath("x.svg");
    const Outcome run =
        RunProgram(QStringList{"render", "--date", "2025-01-01", "-o", svg} + more, dir.path());
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    QFile file(svg);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    const QString document = QString::fromUtf8(file.readAll());
    return document.count(QStringLiteral("<rect")) +
           document.count(QRegularExpression(QStringLiteral("M-?[0-9.]+,-?[0-9.]+ L")));
  };
  const qsizetype plain = rects({});
  // Most points have a pixel of their own at 60 pixels per AU.
  EXPECT_GT(rects({"--elements", rows.fileName()}), plain + 300);
  // --objects picks the bodies drawn one by one: the population stays.
  const QStringList some = {"--objects", "Земля,Марс"};
  EXPECT_GT(rects(QStringList{"--elements", rows.fileName()} + some), rects(some) + 300);
  // The same points in a PNG: the middle main belt's hue, as a lone body
  // of the class shows, appears.
  const QString png = dir.filePath("x.png");
  ASSERT_EQ(RunProgram({"render", "--date", "2025-01-01", "--elements", rows.fileName(), "-o", png},
                       dir.path())
                .status,
            0);
  QImage picture(png);
  int points = 0;
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) points += picture.pixel(x, y) == ToneMapped(LightOf(0xFF40D0C0u));
  }
  EXPECT_GT(points, 300);
}

TEST(ElementsCli, ACometsNameAloneNamesIt) {
  const Outcome run = RunProgram({"positions", "--elements", kData + "/comets.txt", "--objects",
                                  "Hale-Bopp, howell ,Tsuchinshan-ATLAS", "--centre", "Howell", "--date", "2025-01-01"},
                                 QDir::tempPath());
  ASSERT_EQ(run.status, 0) << run.err.toStdString();
  const QStringList lines = Lines(run.out);
  ASSERT_EQ(lines.size(), 4);
  EXPECT_TRUE(lines[1].contains("C/1995 O1 (Hale-Bopp)"));
  EXPECT_TRUE(lines[2].contains("88P/Howell"));
  EXPECT_TRUE(lines[2].contains("\t436\t389\t"));  // centred on it
  EXPECT_TRUE(lines[3].contains("C/2023 A3 (Tsuchinshan-ATLAS)"));
}

namespace {

// comets.txt's Hale-Bopp and Howell, and between them three bad rows, one
// of them a comet whose e is negative.
QString FileWithBadRows(const QTemporaryDir& dir) {
  QFile comets(kData + "/comets.txt");
  EXPECT_TRUE(comets.open(QIODevice::ReadOnly));
  const QList<QByteArray> rows = comets.readAll().split('\n');
  QByteArray russell = rows[3];
  russell.replace(0, 5, "0089P");
  russell.replace(russell.indexOf("0.564331"), 8, "-0.56433");
  russell.replace(102, 11, "89P/Russell");
  const QString path = dir.filePath("bad-rows.txt");
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(rows[0] + "\nnot a row\n" + russell + "\nnor this\n" + rows[3] + "\n");
  return path;
}

}  // namespace

TEST(ElementsCli, SkippedRowsAreToldOnStandardError) {
  QTemporaryDir dir;
  const QString bad = FileWithBadRows(dir);
  const QString summary = "orrery: 2 objects from bad-rows.txt; 3 rows skipped (line 2: ";
  const QStringList commands[] = {
      {"positions", "--elements", bad},
      {"positions", "--elements", bad, "--objects", "Howell", "--date", "2025-01-01", "--to", "2025-01-03"},
      {"list", "--elements", bad},
      {"render", "--elements", bad, "-o", dir.filePath("x.png")},
      {"render", "--elements", bad, "--objects", "Hale-Bopp", "-o", dir.filePath("y.png")},
  };
  for (const QStringList& args : commands) {
    const Outcome run = RunProgram(args, dir.path());
    EXPECT_EQ(run.status, 0) << args.join(' ').toStdString() << run.err.toStdString();
    EXPECT_TRUE(run.err.startsWith(summary)) << args.join(' ').toStdString() << ": " << run.err.toStdString();
    EXPECT_TRUE(run.err.contains("line 3: e = -0.56433 is negative; line 4: ")) << run.err.toStdString();
  }
  // A body asked for whose row was skipped: why, not "unknown".
  for (const QStringList& args :
       {QStringList{"positions", "--elements", bad, "--objects", "89P"},
        QStringList{"render", "--elements", bad, "--centre", "Russell", "-o", dir.filePath("z.png")}}) {
    const Outcome run = RunProgram(args, dir.path());
    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(run.err.contains("' is on a row that was skipped (bad-rows.txt, line 3: e = -0.56433 is negative)"))
        << run.err.toStdString();
  }
}

TEST(ElementsCli, APipeIsReadOnceForEveryDate) {
  QTemporaryDir dir;
  const QString fifo = dir.filePath("comets.fifo");
  ASSERT_EQ(::mkfifo(fifo.toLocal8Bit().constData(), 0600), 0);
  struct Case {
    QStringList args;
    int lines;
  };
  const Case cases[] = {
      // 36 built-in objects and 4 comets on each of 3 dates, and the header.
      {{"positions", "--objects", "all", "--date", "2025-01-01", "--to", "2025-01-03"}, 1 + 3 * 40},
      {{"positions", "--objects", "Hale-Bopp", "--centre", "Howell", "--date", "2025-01-01", "--to", "2025-01-03"},
       1 + 3},
      {{"list"}, 1 + 36 + 4},
      {{"render", "--objects", "Howell", "--date", "2025-01-01", "--to", "2025-01-02", "-o",
        dir.filePath("f%d.png")},
       0},
  };
  for (const Case& c : cases) {
    // The file's bytes go into the pipe once; a second opening would wait for ever.
    QProcess writer;
    writer.start("sh", {"-c", "cat \"$0\" > \"$1\"", kData + "/comets.txt", fifo});
    ASSERT_TRUE(writer.waitForStarted());
    const Outcome run = RunProgram(QStringList{c.args.front(), "--elements", fifo} + c.args.mid(1), dir.path());
    EXPECT_EQ(run.status, 0) << c.args.join(' ').toStdString() << ": " << run.err.toStdString();
    EXPECT_EQ(Lines(run.out).size(), c.lines) << c.args.join(' ').toStdString();
    EXPECT_TRUE(writer.waitForFinished(5000));
  }
  EXPECT_TRUE(QFile::exists(dir.filePath("f1.png")));
}

// In the true positions a file's bodies move under the planets' pull from
// their own epoch: Pallas from a 2024 MPCORB row is where the program's own
// Pallas is in 1950 (two-body motion put it 4 degrees off), whether it is
// named or comes with every body of the file, and the row says its epoch.
TEST(ElementsCli, TruePositionsIntegrateTheFilesBodies) {
  const auto longitudes = [](const QStringList& objects) {
    const Outcome run = RunProgram({"positions", "--precise", "--elements", kData + "/mpcorb-ceres-pallas.dat",
                                    "--objects", objects.join(','), "--date", "1950-01-01"},
                                   QDir::tempPath());
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    std::map<QString, QStringList> rows;
    for (const QString& line : Lines(run.out)) {
      const QStringList f = line.split('\t');
      if (f.size() == 18) rows[f[1]] = f;
    }
    return rows;
  };
  auto named = longitudes({"Паллада", "(2) Pallas"});
  ASSERT_EQ(named.count("(2) Pallas"), 1u);
  const QStringList pallas = named["(2) Pallas"];
  EXPECT_NEAR(pallas[4].toDouble(), named[QString::fromUtf8("Астероид Паллада")][4].toDouble(), 0.01);
  EXPECT_EQ(pallas[11], "in-range");
  EXPECT_EQ(pallas[12], "2024-03-31");
  auto every = longitudes({"all"});
  EXPECT_EQ(every["(2) Pallas"], pallas);
}
