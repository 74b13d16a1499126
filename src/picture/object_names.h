#pragma once

#include <QString>
#include <string>
#include <string_view>

// The catalogue's objects as the user sees them: their catalogue names (the
// Russian ones) through the installed translation. Without a translation
// everything is the catalogue's own text.

// The name shown in the object list ("Комета Галлея", or "Comet Halley").
QString ObjectDisplayName(std::string_view catalogueName);

// The label drawn under the object's marker, given its catalogue name and
// its catalogue label, in the shown language: the label itself when it
// has a translation of its own ("Плутон"); the whole shown name when the
// label is the whole name (the planets); otherwise the shown name without
// the translated word the catalogue writes before the label ("Галлея", or
// "Halley"). UTF-8.
std::string ObjectLabel(std::string_view catalogueName, std::string_view catalogueLabel);
