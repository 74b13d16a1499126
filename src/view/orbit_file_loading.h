#pragma once

#include <QString>
#include <memory>
#include <string>
#include <vector>

#include "catalogue/orbit_file.h"
#include "model/loaded_bodies.h"
#include "model/population.h"

class QWidget;

// A file of orbits as the window takes it: a few bodies one by one, or a
// large file as one population drawn as points.
struct LoadedOrbitFile {
  QString fileName;  // without its folder, for the status line
  OrbitFileReport report;
  std::vector<LoadedBody> bodies;          // when there are at most kMostListed
  std::shared_ptr<Population> population;  // when there are more
};

// Reads the file on a worker thread while the window's events go on. When
// the reading takes longer than about half a second a progress dialog shows,
// whose Cancel button stops it (report.cancelled). `firstOrdinal` numbers
// the bodies after those already loaded.
LoadedOrbitFile LoadOrbitFile(QWidget* parent, const QString& path, std::uint64_t firstOrdinal);

// The status line in the window's language: "MPCORB.DAT: объектов —
// 1 398 220; пропущено строк — 12 (строка 40: …)".
QString LoadedSummary(const LoadedOrbitFile& file, std::uint64_t alreadyShown = 0);
// A file that could not be used, for the error box: its path and why.
QString LoadProblem(const QString& path, const std::string& reason);
