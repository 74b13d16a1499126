// The main window's orbit files: asked for (Ctrl+O), dropped on the window
// or named on the command line, read, and told of on the status line.

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLocale>
#include <QMimeData>
#include <QUrl>

#include "view/main_window.h"
#include "view/object_rows.h"
#include "view/orbit_file_loading.h"
#include "view/status_line.h"

void MainWindow::OpenOrbitFile() {
  const QString path = openNameChooser_();
  if (!path.isEmpty()) LoadOrbitFiles({path});
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
  if (event->mimeData()->hasUrls()) event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event) {
  QStringList paths;
  for (const QUrl& url : event->mimeData()->urls()) {
    if (url.isLocalFile()) paths << url.toLocalFile();
  }
  if (paths.isEmpty()) return;
  event->acceptProposedAction();
  LoadOrbitFiles(paths);
}

QString MainWindow::LoadStatus() const { return status_->Text(); }

void MainWindow::LoadOrbitFiles(const QStringList& paths) {
  ShowStatus({});  // the last load's news is old now
  QStringList problems;  // one message for all the files that failed
  for (const QString& path : paths) {
    const std::uint64_t already = LoadedBodyCount() + PopulationBodyCount();
    LoadedOrbitFile file = LoadOrbitFile(this, path, already);
    if (file.report.cancelled) continue;
    if (!file.report.error.empty()) {
      problems << LoadProblem(path, file.report.error);
      continue;
    }
    std::uint64_t alreadyShown = 0;
    if (file.population) {
      const QString name =
          tr("%1 (%2 тел)")
              .arg(file.fileName,
                   QLocale().toString(static_cast<qulonglong>(file.population->Size())));
      rows_->AddPopulation(std::move(file.population), name);
    } else {
      alreadyShown = file.bodies.size() - AddLoadedBodies(file.bodies);
    }
    ShowStatus(LoadedSummary(file, alreadyShown));
  }
  if (!problems.isEmpty()) ReportError(problems.join(QLatin1Char('\n')));
  RedrawAll();
}
