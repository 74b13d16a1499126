#include "view/object_finder.h"

#include <gtest/gtest.h>

#include <QString>

#include "model/built_in_bodies.h"

namespace {

// The window compared names by Qt's own folding before the command line's
// rule took its place; every code point must still fold as Qt folds it, in
// a name between blanks and letters of other scripts.
QString QtFolded(const QString& text) {
  QString folded = text.simplified().toCaseFolded();
  folded.replace(QChar(0x0451), QChar(0x0435));
  return folded;
}

TEST(FoldedForFind, FoldsEveryCodePointAsQtDoes) {
  int differing = 0;
  for (char32_t c = 1; c <= 0x10FFFF; ++c) {
    if (c >= 0xD800 && c <= 0xDFFF) continue;
    const QString text = QStringLiteral(" Ё") + QString::fromUcs4(&c, 1) + QStringLiteral("Zz  ");
    if (FoldedForFind(text) != QtFolded(text) && ++differing <= 5) {
      ADD_FAILURE() << "U+" << std::hex << static_cast<unsigned>(c);
    }
  }
  EXPECT_EQ(differing, 0);
}

TEST(ObjectFinder, FindsByAnyCaseBlanksAndYo) {
  const ObjectFinder finder(BuiltInBodySet());
  const auto earth = finder.Find(QStringLiteral("Земля"));
  ASSERT_TRUE(earth);
  struct Case {
    const char* typed;
    bool found;
  };
  for (const Case& c : {Case{"ЗЕМЛЯ", true}, Case{"\u00a0земля\t", true}, Case{"EARTH", true},
                        Case{"зем", true}, Case{"земляк", false}}) {
    const auto found = finder.Find(QString::fromUtf8(c.typed));
    EXPECT_EQ(found.has_value(), c.found) << c.typed;
    if (c.found && found) EXPECT_EQ(*found, *earth) << c.typed;
  }
}

}  // namespace
