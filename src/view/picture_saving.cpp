#include "view/picture_saving.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStringList>
#include <string>

#include "canvas/qt_text.h"
#include "encode/file_format.h"
#include "picture/picture_file.h"
#include "picture/scene.h"

QString PictureSaving::AskName() const {
  QFileDialog dialog(dialogParent_, tr("Сохранить картинку"), folder_);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  // One filter a format the window saves; a name typed without an extension
  // takes the chosen filter's.
  QStringList filters;
  QStringList suffixes;
  for (const FileFormatRow& row : kFileFormats) {
    if (row.dialogFilter.empty()) continue;
    filters << QCoreApplication::translate("MainWindow", std::string(row.dialogFilter).c_str());
    suffixes << QString::fromUtf8(row.extension.data(), static_cast<qsizetype>(row.extension.size()));
  }
  dialog.setNameFilters(filters);
  dialog.setDefaultSuffix(suffixes.value(0));
  QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                   [&dialog, filters, suffixes](const QString& filter) {
                     const qsizetype chosen = filters.indexOf(filter);
                     if (chosen >= 0) dialog.setDefaultSuffix(suffixes.at(chosen));
                   });
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().constFirst();
}

QString PictureSaving::Save(const Scene& scene, const QString& factsShown, const QString& path) {
  const QString shown = QDir::toNativeSeparators(path);
  const FileFormatRow* format = FormatRowWithExtension(ToUtf8(path));
  if (format == nullptr || format->dialogFilter.empty()) {
    const std::string saved =
        ExtensionList([](const FileFormatRow& row) { return !row.dialogFilter.empty(); });
    return tr("Картинку можно сохранить только в файл с расширением %1, не как «%2».")
        .arg(ToQString(saved), shown);
  }
  // A save is the user's own request: its error is reported at once.
  // The file keeps what is shown: the overlays are in the picture, and the
  // facts line, a widget over it, is written into the file too.
  const QString reason = SavePicture(scene, path, ToUtf8(factsShown));
  if (!reason.isEmpty()) return tr("Не удалось сохранить «%1»: %2").arg(shown, reason);
  folder_ = QFileInfo(path).absolutePath();
  return {};
}
