// An SVG document of a loaded population is made without a buffer of the
// picture's size: at the largest size it fits where such a buffer would not.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "app/program_run.h"

namespace {

const QString kData = QStringLiteral(ORRERY_DATA_DIR);

// 400 rows of Ceres' elements spread along its orbit: a population.
QString SpreadCeres(const QTemporaryDir& dir) {
  QFile ceres(kData + "/mpcorb-ceres-pallas.dat");
  if (!ceres.open(QIODevice::ReadOnly)) return {};
  const QByteArray line = ceres.readLine();
  QFile rows(dir.filePath("many.dat"));
  if (!rows.open(QIODevice::WriteOnly)) return {};
  for (int k = 0; k < 400; ++k) {
    QByteArray row = line;
    row.replace(0, 5, QByteArray::number(k + 1).rightJustified(5, '0'));
    row.replace(26, 9, QByteArray::number(0.9 * k, 'f', 5).rightJustified(9, ' '));
    rows.write(row);
  }
  return rows.fileName();
}

// The points of the population: one rectangle each in a path.
qsizetype PointShapes(const QString& document) {
  return document.count(QRegularExpression(QStringLiteral("M-?[0-9.]+,-?[0-9.]+ L")));
}

// The document shows what the picture shows: the filters hide bodies, the
// colouring colours them.
TEST(PopulationSvgProcess, FiltersAndColouringApplyToTheDocument) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString rows = SpreadCeres(dir);
  ASSERT_FALSE(rows.isEmpty());
  const auto render = [&](const QStringList& style) {
    QStringList args = {"render", "--date", "2025-01-01", "--size", "800x800", "--scale", "120",
                        "--elements", rows, "-o", "belt.svg"};
    args += style;
    const Outcome run = RunProgram(args, dir.path());
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    QFile document(dir.filePath("belt.svg"));
    return document.open(QIODevice::ReadOnly) ? QString::fromUtf8(document.readAll()) : QString();
  };
  const QString byClass = render({});
  const QString hidden = render({"--only", "tno"});
  const QString bySize = render({"--colour-by", "size"});
  EXPECT_GT(PointShapes(byClass), 300);
  EXPECT_LT(PointShapes(hidden), 20) << "Ceres' orbit is not a TNO's";
  EXPECT_EQ(PointShapes(bySize), PointShapes(byClass));
  EXPECT_NE(bySize, byClass) << "coloured by H, not by class";
}

// AddressSanitizer reserves far more address space than any limit here.
#if !defined(ORRERY_ADDRESS_SANITIZER)
TEST(PopulationSvgProcess, ALargeDocumentOfManyPointsNeedsNoPictureSizedBuffer) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString rows = SpreadCeres(dir);
  ASSERT_FALSE(rows.isEmpty());
  // A 16384 x 16384 raster of 32-bit pixels alone is 1 GiB.
  const auto limited = [](QProcess& p) {
    p.setChildProcessModifier([] {
      constexpr rlim_t kAddressSpace = rlim_t{768} << 20;
      const rlimit limit = {kAddressSpace, kAddressSpace};
      ::setrlimit(RLIMIT_AS, &limit);
    });
  };
  const Outcome run = RunProgram({"render", "--date", "2025-01-01", "--size", "16384x16384", "--scale", "500",
                                  "--elements", rows, "-o", "huge.svg"},
                                 dir.path(), Environment(true), limited);
  ASSERT_EQ(run.status, 0) << run.err.toStdString();
  EXPECT_EQ(run.err, "");
  QFile document(dir.filePath("huge.svg"));
  ASSERT_TRUE(document.open(QIODevice::ReadOnly));
  const QString text = QString::fromUtf8(document.readAll());
  EXPECT_TRUE(text.contains("width=\"16384\""));
  // The points, one rectangle each at 500 pixels per AU, in a path.
  EXPECT_GT(PointShapes(text), 300);
}
#endif

}  // namespace
