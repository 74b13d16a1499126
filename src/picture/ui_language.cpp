#include "picture/ui_language.h"

#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

namespace {

const QString kSourceLanguage = QStringLiteral("ru");
const QString kTranslations = QStringLiteral(":/i18n");

QString TranslationFile(const QString& language) {
  return QStringLiteral("orrery_%1.qm").arg(language);
}

// "en" of "en-GB", "en_GB" or "en".
QString LanguageOf(const QString& uiLanguage) {
  return uiLanguage.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0).toLower();
}

}  // namespace

QString TranslationLanguage(const QStringList& uiLanguages) {
  const QDir translations(kTranslations);
  for (const QString& uiLanguage : uiLanguages) {
    const QString language = LanguageOf(uiLanguage);
    if (language == kSourceLanguage) return {};
    if (!language.isEmpty() && translations.exists(TranslationFile(language))) return language;
  }
  return {};
}

bool LoadTranslation(QTranslator& translator, const QStringList& uiLanguages) {
  const QString language = TranslationLanguage(uiLanguages);
  return !language.isEmpty() && translator.load(TranslationFile(language), kTranslations);
}

bool LoadQtTranslation(QTranslator& translator, const QStringList& uiLanguages) {
  QString language = TranslationLanguage(uiLanguages);
  if (language.isEmpty()) language = kSourceLanguage;
  return translator.load(QStringLiteral("qtbase_") + language,
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}
