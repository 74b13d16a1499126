#include "view/orbit_file_loading.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QProgressDialog>
#include <atomic>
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

QString LoadedSummary(const LoadedOrbitFile& file, std::uint64_t alreadyShown) {
  return QString::fromStdString(OrbitFileSummary(file.report, ToUtf8(file.fileName), alreadyShown));
}
