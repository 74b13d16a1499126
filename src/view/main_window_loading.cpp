// The main window's orbit files: asked for (Ctrl+O), dropped on the window
// or named on the command line, read, and told of on the status line.

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QSettings>
#include <QLocale>
#include <QMimeData>
#include <QUrl>

#include "view/main_window.h"
#include "view/object_rows.h"
#include "view/orbit_file_loading.h"
#include "view/status_line.h"
#include "view/view_settings.h"

void MainWindow::OpenOrbitFile() {
  const QString path = openNameChooser_();
  if (!path.isEmpty()) LoadOrbitFiles({path}, true);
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
  LoadOrbitFiles(paths, true);
}

QString MainWindow::LoadStatus() const { return status_->Text(); }

void MainWindow::LoadRememberedFiles() {
  if (!settings_) return;
  const QStringList stored = settings_->value(QLatin1String(kRememberedFilesKey)).toStringList();
  QStringList present;
  QStringList gone;
  for (const QString& path : stored) (QFileInfo(path).isFile() ? present : gone) << path;
  // The catalogues shown last time, by name: each one's copy as it is now.
  QStringList catalogues;
  QStringList cataloguesGone;
  shownCatalogues_.clear();
  if (catalogueHooks_.localCopy) {
    for (const QString& name : settings_->value(QLatin1String(kShownCataloguesKey)).toStringList()) {
      const QString path = catalogueHooks_.localCopy(name);
      if (path.isEmpty() || !QFileInfo(path).isFile()) {
        cataloguesGone << name;
      } else if (!shownCatalogues_.contains(name)) {
        shownCatalogues_ << name;
        catalogues << path;
      }
    }
  }
  rememberedFiles_.clear();
  if (!present.isEmpty()) LoadOrbitFiles(present, true);
  if (!catalogues.isEmpty()) {
    const QString filesSaid = present.isEmpty() ? QString() : LoadStatus();
    LoadOrbitFiles(catalogues, false);
    if (!filesSaid.isEmpty()) ShowStatus(filesSaid + QLatin1Char('\n') + LoadStatus());
  }
  QStringList notes;
  if (!gone.isEmpty()) {
    notes << tr("Файл %1 больше не найден: пропущен", nullptr, static_cast<int>(gone.size()))
                 .arg(gone.join(QStringLiteral(", ")));
  }
  if (!cataloguesGone.isEmpty()) {
    notes << tr("Каталог %1 больше не найден: пропущен", nullptr, static_cast<int>(cataloguesGone.size()))
                 .arg(cataloguesGone.join(QStringLiteral(", ")));
  }
  if (notes.isEmpty()) return;
  const QString note = notes.join(QLatin1Char('\n'));
  ShowStatus(LoadStatus().isEmpty() ? note : LoadStatus() + QLatin1Char('\n') + note);
}

void MainWindow::LoadOrbitFiles(const QStringList& paths, bool remember) {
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
    const QString absolute = QFileInfo(path).absoluteFilePath();
    if (remember && !rememberedFiles_.contains(absolute)) rememberedFiles_ << absolute;
  }
  if (!problems.isEmpty()) ReportError(problems.join(QLatin1Char('\n')));
  RedrawAll();
}
