#include "view/orbit_file_loading.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QDir>
#include <QFileInfo>
#include <QStringList>
#include <QProgressDialog>
#include <QTimer>
#include <QVariant>
#include <algorithm>
#include <atomic>
#include <climits>
#include <new>
#include <system_error>
#include <thread>

#include "canvas/qt_text.h"
#include "model/population_loading.h"

namespace {

constexpr int kProgressAfterMs = 500;
constexpr int kProgressStepMs = 30;
// Set on a window whose close came during a load: the files after it are
// not read.
constexpr const char* kClosingAfterLoad = "orreryClosingAfterLoad";

// While a file loads, its window takes no input (a second load, a click
// on the picture), only a close request: that cancels the load, and the
// window closes once the reading has stopped. (A modal progress dialog
// would make the window ignore the close request.)
class LoadingWindowGuard final : public QObject {
 public:
  LoadingWindowGuard(QWidget* window, std::atomic<bool>& cancel) : window_(window), cancel_(cancel) {
    QCoreApplication::instance()->installEventFilter(this);
  }
  bool CloseRequested() const { return closeRequested_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
      case QEvent::Close:
        if (watched != window_) return false;
        closeRequested_ = true;
        cancel_ = true;
        event->ignore();
        return true;
      case QEvent::ShortcutOverride:
        // Accepted, it keeps a key from any shortcut of the window, and the
        // key press that follows is dropped below.
        if (!InWindow(watched)) return false;
        event->accept();
        return true;
      case QEvent::KeyPress:
      case QEvent::KeyRelease:
      case QEvent::Shortcut:
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
      case QEvent::Wheel:
      case QEvent::ContextMenu:
      case QEvent::DragEnter:
      case QEvent::DragMove:
      case QEvent::Drop:
      case QEvent::TouchBegin:
      case QEvent::TouchUpdate:
      case QEvent::TouchEnd:
        return InWindow(watched);
      default:
        return false;
    }
  }

 private:
  // A widget of the window, or an object (a shortcut) that belongs to one.
  bool InWindow(QObject* object) const {
    for (; object != nullptr; object = object->parent()) {
      if (const auto* widget = qobject_cast<const QWidget*>(object)) return widget->window() == window_;
    }
    return false;
  }

  QWidget* window_;
  std::atomic<bool>& cancel_;
  bool closeRequested_ = false;
};

}  // namespace

LoadedOrbitFile LoadOrbitFile(QWidget* parent, const QString& path, std::uint64_t firstOrdinal) {
  LoadedOrbitFile loaded;
  loaded.fileName = QFileInfo(path).fileName();
  QWidget* window = parent != nullptr ? parent->window() : nullptr;
  if (window != nullptr && window->property(kClosingAfterLoad).toBool()) {
    loaded.report.cancelled = true;
    return loaded;
  }
  const std::string file = path.toStdString();
  std::atomic<bool> cancel{false};
  std::atomic<bool> done{false};
  std::atomic<std::uint64_t> consumed{0};
  const auto fileSize = static_cast<std::uint64_t>(std::max<qint64>(QFileInfo(path).size(), 1));

  // Before the worker, which posts its end to it.
  QEventLoop loop;
  std::thread worker;
  try {
    worker = std::thread([&] {
      try {
        auto population = std::make_shared<Population>();
        PopulationLoad load =
            LoadPopulation(file, *population, kMostListed + 1, firstOrdinal, [&](std::uint64_t bytes) {
              consumed = bytes;
              return !cancel.load();
            });
        loaded.report = std::move(load.report);
        if (load.firstBodies.size() > kMostListed) {
          loaded.population = std::move(population);
        } else {
          loaded.bodies = std::move(load.firstBodies);
        }
      } catch (const std::bad_alloc&) {
        loaded.population.reset();
        loaded.bodies = {};
        loaded.report = {};
        loaded.report.error = "not enough memory to hold its orbits";
      }
      done = true;
      // Handled by the loop below, even when it posts before the loop runs.
      QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
  } catch (const std::system_error& e) {
    loaded.report.error =
        std::string("no reading thread could start, for want of memory or threads (") + e.what() + ")";
    return loaded;
  }

  LoadingWindowGuard guard(window, cancel);
  QElapsedTimer clock;
  clock.start();
  std::unique_ptr<QProgressDialog> progress;
  // Only the progress bar is brought up to date on a timer; the end of the
  // reading stops the loop by itself.
  QTimer progressStep;
  progressStep.setInterval(kProgressStepMs);
  QObject::connect(&progressStep, &QTimer::timeout, [&] {
    if (!progress && !cancel && clock.elapsed() > kProgressAfterMs) {
      progress = std::make_unique<QProgressDialog>(QCoreApplication::translate("MainWindow", "Чтение %1…").arg(loaded.fileName),
                                                   QCoreApplication::translate("MainWindow", "Отмена"), 0, 1000, parent);
      // Not modal: the guard keeps the window from input, and lets its
      // close request through.
      progress->setWindowModality(Qt::NonModal);
      progress->setMinimumDuration(0);
      QObject::connect(progress.get(), &QProgressDialog::canceled, [&] { cancel = true; });
      progress->show();
    }
    if (progress) progress->setValue(static_cast<int>(std::min<std::uint64_t>(1000, consumed * 1000 / fileSize)));
  });
  progressStep.start();
  if (!done) loop.exec();
  progressStep.stop();
  worker.join();
  if (guard.CloseRequested()) {
    loaded.report.cancelled = true;
    window->setProperty(kClosingAfterLoad, true);
    QMetaObject::invokeMethod(window, &QWidget::close, Qt::QueuedConnection);
  }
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
