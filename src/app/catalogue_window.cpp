#include "app/catalogue_window.h"

#include <QNetworkProxyFactory>
#include <QPointer>

#include "app/catalogue_dialog.h"
#include "app/catalogue_store.h"
#include "app/download_queue.h"
#include "canvas/qt_text.h"
#include "view/main_window.h"

namespace {

void LookUp(MainWindow& window, DownloadQueue& lookups, const QString& designation) {
  const std::string name = std::string(kSbdbPrefix) + ToUtf8(designation);
  const Result<ResolvedSource> source = ResolveCatalogueSource(name);
  if (!source) {
    window.ShowStatus(QString::fromStdString(name + ": " + source.Reason()));
    return;
  }
  // Asked a moment ago: the answer kept then is as good.
  if (!AskedTooRecently(*source).empty()) {
    if (const Result<std::string> copy = DownloadedCatalogue(name)) {
      window.ShowCatalogue(QString::fromStdString(name), QString::fromStdString(*copy));
      return;
    }
    window.ShowStatus(QString::fromStdString(AskedTooRecently(*source)));
    return;
  }
  if (!lookups.Start({{*source, ConfiguredUrl(*source)}})) {
    window.ShowStatus(MainWindow::tr("Поиск в JPL SBDB уже идёт."));
    return;
  }
  window.ShowStatus(MainWindow::tr("Поиск «%1» в JPL SBDB…").arg(designation));
}

}  // namespace

void ConnectCatalogues(MainWindow& window) {
  QNetworkProxyFactory::setUseSystemConfiguration(true);
  auto* lookups = new DownloadQueue(&window);
  QObject::connect(
      lookups, &DownloadQueue::Ended, &window,
      [&window](const QString& name, int kind, const QString& message) {
        const auto ended = static_cast<DownloadOutcome::Kind>(kind);
        const Result<std::string> copy = DownloadedCatalogue(ToUtf8(name));
        if ((ended == DownloadOutcome::Kind::Updated || ended == DownloadOutcome::Kind::UpToDate) &&
            copy) {
          window.ShowCatalogue(name, QString::fromStdString(*copy));
        } else {
          window.ShowStatus(message);
        }
      });
  auto dialog = std::make_shared<QPointer<CatalogueDialog>>();
  CatalogueHooks hooks;
  hooks.openDialog = [&window, dialog] {
    if (dialog->isNull()) {
      *dialog = new CatalogueDialog(
          [&window](const QString& name, const QString& path) { window.ShowCatalogue(name, path); },
          &window);
      (*dialog)->setAttribute(Qt::WA_DeleteOnClose);
    }
    (*dialog)->show();
    (*dialog)->raise();
    (*dialog)->activateWindow();
  };
  hooks.localCopy = [](const QString& name) {
    const Result<std::string> copy = DownloadedCatalogue(ToUtf8(name));
    return copy ? QString::fromStdString(*copy) : QString();
  };
  hooks.lookUp = [&window, lookups](const QString& designation) {
    LookUp(window, *lookups, designation);
  };
  window.SetCatalogueHooks(std::move(hooks));
}
