#include "view/object_finder.h"

#include <QRegularExpression>

#include "canvas/qt_text.h"
#include "catalogue/english_names.h"
#include "catalogue/small_body_elements.h"
#include "view/object_names.h"

QString FoldedForFind(const QString& text) {
  QString folded = text.simplified().toCaseFolded();
  folded.replace(QChar(0x0451), QChar(0x0435));  // ё -> е
  return folded;
}

ObjectFinder::ObjectFinder(std::span<const std::string> names) {
  const std::span<const EnglishName> english = EnglishNames();
  for (std::size_t i = 0; i < names.size(); ++i) {
    const int index = static_cast<int>(i);
    const std::string& name = names[i];
    Add(ToQString(name), index);
    Add(ObjectDisplayName(name), index);
    Add(ToQString(ObjectLabel(name)), index);
    // The name without its kind: "Галлея" for "Комета Галлея".
    const std::size_t blank = name.find(' ');
    if (blank != std::string::npos) Add(ToQString(name.substr(blank + 1)), index);
    for (const EnglishName& e : english) {
      if (e.catalogueName != name) continue;
      const QString englishName = ToQString(e.english);
      Add(englishName, index);
      const qsizetype space = englishName.indexOf(QLatin1Char(' '));
      if (space > 0) Add(englishName.mid(space + 1), index);
    }
    if (const SmallBodyElements* row = SmallBodyNamed(name)) {
      // "1P/Halley" also as "1P" and "Halley"; "4 Vesta" also as "4" and "Vesta".
      const QString designation = ToQString(row->designation);
      Add(designation, index);
      const qsizetype slash = designation.indexOf(QLatin1Char('/'));
      if (slash > 0) {
        Add(designation.left(slash), index);
        Add(designation.mid(slash + 1), index);
      } else if (const qsizetype space = designation.indexOf(QLatin1Char(' ')); space > 0) {
        // A numbered minor planet ("4 Vesta"), not a provisional one ("2001 FR85").
        const QString number = designation.left(space);
        const QString rest = designation.mid(space + 1);
        bool numeric = false;
        number.toLongLong(&numeric);
        if (numeric && !rest.contains(QRegularExpression(QStringLiteral("\\d")))) {
          Add(number, index);
          Add(rest, index);
        }
      }
    }
  }
}

void ObjectFinder::Add(const QString& text, int index) {
  const QString folded = FoldedForFind(text);
  if (folded.isEmpty()) return;
  for (const Spelling& s : spellings_) {
    if (s.folded == folded && s.index == index) return;
  }
  spellings_.push_back({folded, index});
  shown_ << text.simplified();
}

std::optional<int> ObjectFinder::Find(const QString& typed) const {
  const QString folded = FoldedForFind(typed);
  if (folded.isEmpty()) return std::nullopt;
  std::optional<int> exact;
  for (const Spelling& s : spellings_) {
    if (s.folded != folded) continue;
    if (exact && *exact != s.index) return std::nullopt;  // two objects spelt alike
    exact = s.index;
  }
  if (exact) return exact;
  std::optional<int> prefixed;
  for (const Spelling& s : spellings_) {
    if (!s.folded.startsWith(folded)) continue;
    if (prefixed && *prefixed != s.index) return std::nullopt;
    prefixed = s.index;
  }
  return prefixed;
}
