#include "view/object_finder.h"

#include <QRegularExpression>

#include "canvas/qt_text.h"
#include "model/name_matching.h"
#include "picture/object_names.h"

QString FoldedForFind(const QString& text) { return ToQString(FoldedName(ToUtf8(text))); }

ObjectFinder::ObjectFinder(const BodySet& bodies) {
  for (std::size_t i = 0; i < bodies.Size(); ++i) {
    const int index = static_cast<int>(i);
    const std::string_view name = bodies.Name(i);
    Add(ToQString(name), index);
    Add(ObjectDisplayName(name), index);
    Add(ToQString(bodies.Label(i)), index);
    // The name without its kind: "Галлея" for "Комета Галлея".
    const std::size_t blank = name.find(' ');
    if (blank != std::string_view::npos) Add(ToQString(name.substr(blank + 1)), index);
    // A loaded comet's name alone: "Hale-Bopp" for "C/1995 O1 (Hale-Bopp)".
    for (const std::string_view own : OwnNameSpellings(name, bodies.Designation(i))) Add(ToQString(own), index);
    const QString english = ToQString(bodies.English(i));
    Add(english, index);
    const qsizetype space = english.indexOf(QLatin1Char(' '));
    if (space > 0) Add(english.mid(space + 1), index);
    // "1P/Halley" also as "1P" and "Halley"; "4 Vesta" also as "4" and "Vesta".
    const QString designation = ToQString(bodies.Designation(i));
    Add(designation, index);
    const qsizetype slash = designation.indexOf(QLatin1Char('/'));
    if (slash > 0) {
      Add(designation.left(slash), index);
      Add(designation.mid(slash + 1), index);
    } else if (const qsizetype gap = designation.indexOf(QLatin1Char(' ')); gap > 0) {
      // A numbered minor planet ("4 Vesta"), not a provisional one ("2001 FR85").
      const QString number = designation.left(gap);
      const QString rest = designation.mid(gap + 1);
      bool numeric = false;
      number.toLongLong(&numeric);
      if (numeric && !rest.contains(QRegularExpression(QStringLiteral("\\d")))) {
        Add(number, index);
        Add(rest, index);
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
