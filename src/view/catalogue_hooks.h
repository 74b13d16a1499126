#pragma once

#include <QString>
#include <functional>

// What the window asks of the downloaded catalogues, which the application
// keeps (their folder, the downloads): without these the window offers
// none of it.
struct CatalogueHooks {
  // Opens the "Каталоги…" dialog.
  std::function<void()> openDialog;
  // The local copy of the catalogue `name` ("comets", "sbdb:1P"), or an
  // empty text when there is none.
  std::function<QString(const QString& name)> localCopy;
  // Looks a designation up in JPL's Small-Body Database, keeps the answer
  // as a catalogue of one body and shows it (ShowCatalogue).
  std::function<void(const QString& designation)> lookUp;
};

// The catalogues shown (their names), read again at the next start.
inline constexpr char kShownCataloguesKey[] = "files/catalogues";
