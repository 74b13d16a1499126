#include "view/orbit_file_loading.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QDir>
#include <QFileInfo>
#include <QStringList>
#include <QProgressDialog>
#include <algorithm>
#include <atomic>
#include <climits>
#include <thread>

#include "canvas/qt_text.h"
#include "model/population_loading.h"

namespace {

constexpr int kProgressAfterMs = 500;
constexpr int kPollMs = 30;

}  // namespace

LoadedOrbitFile LoadOrbitFile(QWidget* parent, const QString& path, std::uint64_t firstOrdinal) {
  LoadedOrbitFile loaded;
  loaded.fileName = QFileInfo(path).fileName();
  const std::string file = path.toStdString();
  std::atomic<bool> cancel{false};
  std::atomic<bool> done{false};
  std::atomic<std::uint64_t> consumed{0};
  const auto fileSize = static_cast<std::uint64_t>(std::max<qint64>(QFileInfo(path).size(), 1));

  std::thread worker([&] {
    auto population = std::make_shared<Population>();
    PopulationLoad load = LoadPopulation(file, *population, kMostListed + 1, firstOrdinal, [&](std::uint64_t bytes) {
      consumed = bytes;
      return !cancel.load();
    });
    loaded.report = std::move(load.report);
    if (load.firstBodies.size() > kMostListed) {
      loaded.population = std::move(population);
    } else {
      loaded.bodies = std::move(load.firstBodies);
    }
    done = true;
  });

  QElapsedTimer clock;
  clock.start();
  std::unique_ptr<QProgressDialog> progress;
  QEventLoop loop;
  while (!done) {
    if (!progress && clock.elapsed() > kProgressAfterMs) {
      progress = std::make_unique<QProgressDialog>(QCoreApplication::translate("MainWindow", "Чтение %1…").arg(loaded.fileName),
                                                   QCoreApplication::translate("MainWindow", "Отмена"), 0, 1000, parent);
      progress->setWindowModality(Qt::WindowModal);
      progress->setMinimumDuration(0);
      QObject::connect(progress.get(), &QProgressDialog::canceled, [&] { cancel = true; });
      progress->show();
    }
    if (progress) progress->setValue(static_cast<int>(std::min<std::uint64_t>(1000, consumed * 1000 / fileSize)));
    loop.processEvents(QEventLoop::AllEvents, kPollMs);
    std::this_thread::sleep_for(std::chrono::milliseconds(kPollMs / 3));
  }
  worker.join();
  return loaded;
}

namespace {

// Counts are ints for Qt's plural forms; a count beyond that is shown as
// the largest (no file of orbits comes near it).
int Count(std::uint64_t n) { return static_cast<int>(std::min<std::uint64_t>(n, INT_MAX)); }

QString Words(const char* text, std::uint64_t n) {
  return QCoreApplication::translate("MainWindow", text, nullptr, Count(n));
}

}  // namespace

QString LoadedSummary(const LoadedOrbitFile& file, std::uint64_t alreadyShown) {
  const OrbitFileReport& report = file.report;
  QString text = Words("%1: объектов — %Ln", report.rows).arg(file.fileName);
  if (alreadyShown > 0) text += Words(", из них уже показаны — %Ln", alreadyShown);
  if (report.skipped > 0) {
    QStringList reasons;
    for (const SkippedRow& row : report.firstSkipped) {
      reasons << QCoreApplication::translate("MainWindow", "строка %1: %2")
                     .arg(QString::number(row.line), QString::fromStdString(row.reason));
    }
    if (report.skipped > report.firstSkipped.size()) reasons << QStringLiteral("…");
    text += Words("; пропущено строк — %Ln (%1)", report.skipped).arg(reasons.join(QStringLiteral("; ")));
  }
  if (report.duplicates > 0) {
    text += Words("; повторных обозначений — %Ln, каждое оставлено один раз", report.duplicates);
  }
  return text;
}

QString LoadProblem(const QString& path, const std::string& reason) {
  return QCoreApplication::translate("MainWindow", "%1: файл орбит не прочитан (%2)")
      .arg(QDir::toNativeSeparators(path), QString::fromStdString(reason));
}
