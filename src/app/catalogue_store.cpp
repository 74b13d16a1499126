#include "app/catalogue_store.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <algorithm>

#include "canvas/qt_text.h"

namespace {

constexpr char kNoteSuffix[] = ".note";

QSettings UserSettings() {
  return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("orrery"),
                   QStringLiteral("orrery"));
}

std::string Text(const QSettings& settings, const char* key) {
  return ToUtf8(settings.value(QLatin1String(key)).toString());
}

}  // namespace

QString CatalogueFolder() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
         QStringLiteral("/orrery/catalogues");
}

QString CopyPath(const ResolvedSource& source) {
  return CatalogueFolder() + '/' + QString::fromStdString(source.fileName);
}

QString NotePath(const ResolvedSource& source) { return CopyPath(source) + QLatin1String(kNoteSuffix); }

std::optional<CopyNote> ReadCopyNote(const ResolvedSource& source) {
  const QString path = NotePath(source);
  if (!QFileInfo::exists(path)) return std::nullopt;
  const QSettings settings(path, QSettings::IniFormat);
  CopyNote note;
  note.name = Text(settings, "name");
  note.url = Text(settings, "url");
  note.etag = Text(settings, "etag");
  note.lastModified = Text(settings, "last-modified");
  note.downloaded = Text(settings, "downloaded");
  note.askedAt = settings.value(QStringLiteral("asked-at")).toLongLong();
  note.bytes = settings.value(QStringLiteral("bytes")).toLongLong();
  note.bodies = settings.value(QStringLiteral("bodies")).toULongLong();
  return note;
}

Status WriteCopyNote(const ResolvedSource& source, const CopyNote& note) {
  QSettings settings(NotePath(source), QSettings::IniFormat);
  settings.clear();
  settings.setValue(QStringLiteral("name"), QString::fromStdString(note.name));
  settings.setValue(QStringLiteral("url"), QString::fromStdString(note.url));
  settings.setValue(QStringLiteral("etag"), QString::fromStdString(note.etag));
  settings.setValue(QStringLiteral("last-modified"), QString::fromStdString(note.lastModified));
  settings.setValue(QStringLiteral("downloaded"), QString::fromStdString(note.downloaded));
  settings.setValue(QStringLiteral("asked-at"), static_cast<qlonglong>(note.askedAt));
  settings.setValue(QStringLiteral("bytes"), static_cast<qlonglong>(note.bytes));
  settings.setValue(QStringLiteral("bodies"), static_cast<qulonglong>(note.bodies));
  settings.sync();
  if (settings.status() != QSettings::NoError) {
    return Status::Fail("cannot write " + ToUtf8(NotePath(source)));
  }
  return Status::Ok();
}

std::vector<std::string> DownloadedSourceNames() {
  std::vector<std::string> names;
  for (const CatalogueSource& row : kCatalogueSources) {
    const Result<ResolvedSource> source = ResolveCatalogueSource(row.name);
    if (source && QFileInfo::exists(CopyPath(*source))) names.emplace_back(row.name);
  }
  std::vector<std::string> lookups;
  const QStringList notes =
      QDir(CatalogueFolder()).entryList({QStringLiteral("sbdb-*.json") + kNoteSuffix}, QDir::Files);
  for (const QString& file : notes) {
    const std::string name = ToUtf8(QSettings(CatalogueFolder() + '/' + file, QSettings::IniFormat)
                                        .value(QStringLiteral("name"))
                                        .toString());
    // The note names its source; only a name that leads back to this very
    // file counts, so an edited note cannot point anywhere else.
    const Result<ResolvedSource> source = ResolveCatalogueSource(name);
    if (source && NotePath(*source).endsWith('/' + file) && QFileInfo::exists(CopyPath(*source))) {
      lookups.push_back(name);
    }
  }
  std::sort(lookups.begin(), lookups.end());
  names.insert(names.end(), lookups.begin(), lookups.end());
  return names;
}

std::string ConfiguredUrl(const ResolvedSource& source) {
  const bool lookup = source.name.rfind(kSbdbPrefix, 0) == 0;
  const QString key = QStringLiteral("catalogues/%1/url")
                          .arg(lookup ? QStringLiteral("sbdb") : QString::fromStdString(source.name));
  const QString configured = UserSettings().value(key).toString();
  if (configured.isEmpty()) return source.url;
  if (!lookup) return UrlForYear(ToUtf8(configured), CurrentYear());
  return SbdbLookupUrl(ToUtf8(configured), source.name.substr(kSbdbPrefix.size()));
}

Result<std::string> DownloadedCatalogue(std::string_view name) {
  const Result<ResolvedSource> source = ResolveCatalogueSource(name);
  if (!source) return Result<std::string>::Fail(source.Reason());
  const QString path = CopyPath(*source);
  if (!QFileInfo::exists(path)) {
    return Result<std::string>::Fail("no local copy of '" + std::string(name) +
                                     "'; run: orrery update " + std::string(name));
  }
  return Result<std::string>::Ok(ToUtf8(path));
}
