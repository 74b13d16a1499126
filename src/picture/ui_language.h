#pragma once

#include <QString>
#include <QStringList>

class QTranslator;

// The window speaks Russian, its own language, and every language that has a
// translation built into the program (translations/orrery_<language>.ts).

// The language whose translation the window uses for the user's interface
// languages, most wanted first (as QLocale::uiLanguages() gives them, e.g.
// "en-GB"): the first of them that is Russian or has a translation decides.
// Empty for Russian, and when none of them has a translation.
QString TranslationLanguage(const QStringList& uiLanguages);

// Loads the translation chosen for `uiLanguages` into `translator`; false
// when the window stays Russian.
bool LoadTranslation(QTranslator& translator, const QStringList& uiLanguages);

// Loads Qt's own translation (its dialogs' and buttons' texts, from the
// system's Qt translations) for the language the window speaks, Russian
// included; false when there is none.
bool LoadQtTranslation(QTranslator& translator, const QStringList& uiLanguages);
