// Orbit files loaded into the window: bodies drawn one by one or as a
// population, the status line, and files that cannot be used.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "view/main_window.h"
#include "view/shown_window_fixture.h"

namespace {

const QString kData = QStringLiteral(ORRERY_DATA_DIR);

using OrbitFileWindowTest = ShownWindowTest;

// `count` MPCORB rows of Ceres' elements under numbers 1, 2, ...
QString WriteManyRows(const QTemporaryDir& dir, int count) {
  QFile ceres(kData + "/mpcorb-ceres-pallas.dat");
  EXPECT_TRUE(ceres.open(QIODevice::ReadOnly));
  const QByteArray line = ceres.readLine();
  QFile out(dir.filePath("many.dat"));
  EXPECT_TRUE(out.open(QIODevice::WriteOnly));
  for (int k = 1; k <= count; ++k) {
    QByteArray row = line;
    row.replace(0, 5, QByteArray::number(k).rightJustified(5, '0'));
    row.replace(166, 28, QByteArray(28, ' '));
    out.write(row);
  }
  return out.fileName();
}

}  // namespace

TEST_F(OrbitFileWindowTest, FewBodiesJoinThePictureAndTheLineSaysSo) {
  form.LoadOrbitFiles({kData + "/comets.txt", kData + "/hand-made/numbers-bom-crlf.dat"});
  EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
  EXPECT_EQ(form.LoadedBodyCount(), 10u);
  EXPECT_EQ(form.LoadStatus(),
            "6 objects from numbers-bom-crlf.dat; 2 rows skipped (line 15: e = 1.0000000 is not an ellipse; "
            "line 16: the epoch is missing); 1 repeated designation kept once");
  // Their markers can be hovered like the built-in objects'.
  bool found = false;
  for (const DrawnMarker& m : form.DisplayState().DrawnMarkers()) {
    if (form.DisplayState().NameOf(m.index) == "C/2023 A3 (Tsuchinshan-ATLAS)") found = true;
  }
  EXPECT_TRUE(found);
}

TEST_F(OrbitFileWindowTest, ABadFileIsReportedAndTheShownBodiesStay) {
  form.LoadOrbitFiles({kData + "/comets.txt"});
  QTemporaryDir dir;
  QFile empty(dir.filePath("empty.txt"));
  ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
  empty.close();
  form.LoadOrbitFiles({empty.fileName(), dir.filePath("missing.dat")});
  QCoreApplication::processEvents();
  // One message box for both.
  ASSERT_EQ(errors.size(), 1);
  EXPECT_TRUE(errors[0].contains("not an orbit file this program reads"));
  EXPECT_TRUE(errors[0].contains("No such file"));
  EXPECT_EQ(form.LoadedBodyCount(), 4u);
  EXPECT_EQ(form.LoadStatus(), "4 objects from comets.txt");
}

TEST_F(OrbitFileWindowTest, ALargeFileBecomesAPopulation) {
  QTemporaryDir dir;
  form.LoadOrbitFiles({WriteManyRows(dir, 400)});
  EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
  EXPECT_EQ(form.LoadedBodyCount(), 0u);
  EXPECT_EQ(form.PopulationBodyCount(), 400u);
  EXPECT_EQ(form.LoadStatus(), "400 objects from many.dat");
}
