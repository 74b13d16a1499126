// The window closed while an orbit file loads.
#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include "view/shown_window_fixture.h"

namespace {

const QString kData = QStringLiteral(ORRERY_DATA_DIR);

using ClosingDuringLoadTest = ShownWindowTest;

// An MPCORB row, then 64 GB of nothing (a sparse file): a load that takes
// a minute or more when nothing stops it.
QString WriteSlowFile(const QTemporaryDir& dir) {
  QFile ceres(kData + "/mpcorb-ceres-pallas.dat");
  EXPECT_TRUE(ceres.open(QIODevice::ReadOnly));
  const QByteArray row = ceres.readLine();
  const QString path = dir.filePath(QStringLiteral("slow.dat"));
  QFile out(path);
  EXPECT_TRUE(out.open(QIODevice::WriteOnly));
  out.write(row);
  EXPECT_TRUE(out.resize(qint64{64} << 30));
  return path;
}

}  // namespace

TEST_F(ClosingDuringLoadTest, ACloseRequestCancelsTheLoadAndClosesTheWindow) {
  QTemporaryDir dir;
  const QString slow = WriteSlowFile(dir);
  // Before and after the progress dialog shows.
  for (const int closeAfterMs : {150, 900}) {
    SCOPED_TRACE(closeAfterMs);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    QTimer::singleShot(closeAfterMs, &form, [this] { form.close(); });
    QElapsedTimer clock;
    clock.start();
    // The second file is not read once the window is to close.
    form.LoadOrbitFiles({slow, kData + "/comets.txt"});
    // Far less than reading the whole file, with room for a busy machine
    // and a sanitizer build.
    EXPECT_LT(clock.elapsed(), closeAfterMs + 20000);
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    EXPECT_EQ(form.LoadedBodyCount(), 0u);
    EXPECT_TRUE(form.isVisible());  // until the load has stopped
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_FALSE(form.isVisible());
    form.setProperty("orreryClosingAfterLoad", QVariant());
  }
}
