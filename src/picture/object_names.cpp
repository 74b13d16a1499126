#include "picture/object_names.h"

#include <QCoreApplication>

#include "canvas/qt_text.h"

namespace {

// Every catalogue name, so that the translation tools collect them; the
// names are looked up by their catalogue text.
[[maybe_unused]] constexpr const char* kObjectNames[] = {
    QT_TRANSLATE_NOOP("ObjectName", "Меркурий"),
    QT_TRANSLATE_NOOP("ObjectName", "Венера"),
    QT_TRANSLATE_NOOP("ObjectName", "Земля"),
    QT_TRANSLATE_NOOP("ObjectName", "Марс"),
    QT_TRANSLATE_NOOP("ObjectName", "Юпитер"),
    QT_TRANSLATE_NOOP("ObjectName", "Сатурн"),
    QT_TRANSLATE_NOOP("ObjectName", "Уран"),
    QT_TRANSLATE_NOOP("ObjectName", "Нептун"),
    QT_TRANSLATE_NOOP("ObjectName", "Кп. Плутон"),
    QT_TRANSLATE_NOOP("ObjectName", "Кп. Седна"),
    QT_TRANSLATE_NOOP("ObjectName", "Кп. Хаумеа"),
    QT_TRANSLATE_NOOP("ObjectName", "Кп. Церера"),
    QT_TRANSLATE_NOOP("ObjectName", "Кп. Эрида"),
    QT_TRANSLATE_NOOP("ObjectName", "Комета Бела"),
    QT_TRANSLATE_NOOP("ObjectName", "Комета Брорзена"),
    QT_TRANSLATE_NOOP("ObjectName", "Комета Брорзена2"),
    QT_TRANSLATE_NOOP("ObjectName", "Комета Галлея"),
    QT_TRANSLATE_NOOP("ObjectName", "Комета Гершель"),
    QT_TRANSLATE_NOOP("ObjectName", "Комета Джакобини-Циннер"),
    QT_TRANSLATE_NOOP("ObjectName", "Комета Когоутека"),
    QT_TRANSLATE_NOOP("ObjectName", "Комета Темпеля"),
    QT_TRANSLATE_NOOP("ObjectName", "Комета Чурюмова-Герасименко"),
    QT_TRANSLATE_NOOP("ObjectName", "Комета Швассмана-Вахмана"),
    QT_TRANSLATE_NOOP("ObjectName", "Комета Энке"),
    QT_TRANSLATE_NOOP("ObjectName", "Астероид Аполлон"),
    QT_TRANSLATE_NOOP("ObjectName", "Астероид Атон"),
    QT_TRANSLATE_NOOP("ObjectName", "Астероид Веста"),
    QT_TRANSLATE_NOOP("ObjectName", "Астероид Давида"),
    QT_TRANSLATE_NOOP("ObjectName", "Астероид Икар"),
    QT_TRANSLATE_NOOP("ObjectName", "Астероид Кеплер"),
    QT_TRANSLATE_NOOP("ObjectName", "Астероид Керстин"),
    QT_TRANSLATE_NOOP("ObjectName", "Астероид Паллада"),
    QT_TRANSLATE_NOOP("ObjectName", "Астероид Хатхор"),
    QT_TRANSLATE_NOOP("ObjectName", "Астероид Эрос"),
    QT_TRANSLATE_NOOP("ObjectName", "Астероид Юнона"),
    QT_TRANSLATE_NOOP("ObjectName", "Астероид 2001 FR85"),
};

// The kinds written in front of the small bodies' names, and Pluto's label.
[[maybe_unused]] constexpr const char* kKinds[] = {
    QT_TRANSLATE_NOOP("ObjectKind", "Кп."),
    QT_TRANSLATE_NOOP("ObjectKind", "Комета"),
    QT_TRANSLATE_NOOP("ObjectKind", "Астероид"),
};
[[maybe_unused]] constexpr char kPlutoLabel[] = QT_TRANSLATE_NOOP("ObjectLabel", "Плутон");

QString Translated(const char* context, std::string_view text) {
  const std::string source(text);
  return QCoreApplication::translate(context, source.c_str());
}

}  // namespace

QString ObjectDisplayName(std::string_view catalogueName) {
  return Translated("ObjectName", catalogueName);
}

std::string ObjectLabel(std::string_view catalogueName, std::string_view catalogueLabel) {
  const QString shown = ObjectDisplayName(catalogueName);
  // Untranslated, the label is the catalogue's own, to the last character.
  if (shown == ToQString(catalogueName)) return std::string(catalogueLabel);
  if (catalogueLabel == catalogueName) return ToUtf8(shown);
  const QString ownLabel = Translated("ObjectLabel", catalogueLabel);
  if (ownLabel != ToQString(catalogueLabel)) return ToUtf8(ownLabel);
  // The word in front of the label in the catalogue name, as translated.
  std::string_view kind = catalogueName;
  if (kind.ends_with(catalogueLabel)) kind.remove_suffix(catalogueLabel.size());
  while (kind.ends_with(' ')) kind.remove_suffix(1);
  const QString shownKind = Translated("ObjectKind", kind) + QLatin1Char(' ');
  if (shown.startsWith(shownKind) && shown.size() > shownKind.size()) {
    return ToUtf8(shown.mid(shownKind.size()));
  }
  return ToUtf8(shown);
}
