#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "astro/kepler_orbit.h"
#include "astro/perturbed_motion.h"
#include "base/result.h"
#include "catalogue/orbit_file.h"
#include "catalogue/orbit_row.h"
#include "model/body_kind.h"
#include "model/body_set.h"
#include "model/magnitude_law.h"

// A file of up to this many bodies joins the object list body by body, each
// with its orbit, marker and label; a larger one is shown as a population.
inline constexpr std::size_t kMostListed = 300;

// A body from an orbit file: two-body motion on its own elements (J2000
// ecliptic, every eccentricity) in the built-in theory and in populations,
// integrated under the planets' pull from its epoch in true positions.
struct LoadedBody {
  std::string name;         // "(1) Ceres", "C/2023 A3 (Tsuchinshan-ATLAS)"
  std::string designation;  // "1", "C/2023 A3"
  OrbitRowKind kind = OrbitRowKind::Asteroid;
  ConicElements orbit;
  double epochJd = 0;  // when the elements osculate (the reference date where the file gives none)
  NonGravitational nonGravitational;
  int mpcOrbitType = -1;
  std::uint64_t ordinal = 0;  // its place among the bodies of all files read, from 0
  MagnitudeLaw magnitudeLaw;  // from the file's H and G, or a comet's M1 and K1
};

// A loaded body's kind: a comet or, for every other row, an asteroid.
inline BodyKind LoadedKind(const LoadedBody& body) {
  return body.kind == OrbitRowKind::Comet ? BodyKind::Comet : BodyKind::Asteroid;
}

LoadedBody LoadedBodyOf(const OrbitRow& row, std::uint64_t ordinal);

// The label under a loaded body's marker: "Ceres" for "(1) Ceres", the
// name itself otherwise.
std::string_view LoadedLabel(std::string_view name);

// The body as a row of a BodySet (Theory::Conic, ticked at start); its texts
// are views into `body`.
BodyRow LoadedBodyRow(const LoadedBody& body);

// Appends the bodies to the set in order, each designation once: a body
// whose designation the set already holds is left out; stops once the
// set's texts are full (4 GiB). Gives how many were added.
std::size_t AddLoadedBodies(BodySet& set, std::span<const LoadedBody> bodies);
ConicElements ConicOf(const OrbitRow& row);

// Where the body is at Julian Day jd (TT).
HelioPosition LoadedBodyPosition(const LoadedBody& body, double jd);

// Whether `typed` names the body: its readable name ("(1) Ceres"), the name
// without the number ("Ceres"), its designation ("1", "2024 PT5",
// "C/2023 A3") or a comet's name alone ("Tsuchinshan-ATLAS", "Howell"), in
// any case and spacing.
bool NamesBody(std::string_view typed, std::string_view name, std::string_view designation);

// The file name of a path: "MPCORB.DAT" for "/data/MPCORB.DAT".
std::string_view LoadedFileName(std::string_view path);

// How the reading of one file went, for the summary of its rows left out.
struct LoadedFileReport {
  std::string fileName;
  OrbitFileReport report;
};

// Every bad row of a file, with the names it gives.
using LoadedSkipSink = std::function<void(std::string_view fileName, const SkippedRow& row)>;

// Reads the files in order, each once, and hands on every body, each
// designation once over all the files. The first file that cannot be used
// ends the reading with its path and reason ("MPCORB.DAT: the gzip stream
// ends ..."). `reports` receives each file's report as it is read.
// `goOn`, when given, is asked now and then; once it says false the reading
// stops there, without an error (a reader of the output that went away).
Status ForEachLoadedBody(std::span<const std::string> paths, const std::function<void(const LoadedBody&)>& each,
                         std::vector<LoadedFileReport>* reports = nullptr, const LoadedSkipSink& skipped = {},
                         const std::function<bool()>& goOn = {});

// The bodies the typed names mean, one per name in the order given. A name
// no body answers to is an error.
struct LoadedSelection {
  std::vector<LoadedBody> bodies;  // index = index of the name
  std::string error;
  std::optional<std::size_t> unknownName;  // the index of the name no body answers to
  bool onSkippedRow = false;               // that name is on a bad row of a file
  // For an unknown name: the spellings of the files' bodies nearest to it
  // (spelling, the body's name), for suggestions.
  std::vector<std::pair<std::string, std::string>> nearSpellings;
};

// Finds the typed names among the bodies offered to it, while the files are
// read once for whatever else the command needs: the bodies named, a bad
// row that a name meant, and the spellings near a name not yet found.
class LoadedNameFinder {
 public:
  explicit LoadedNameFinder(std::span<const std::string> typedNames);
  void Offer(const LoadedBody& body);
  void OfferSkipped(std::string_view fileName, const SkippedRow& row);
  LoadedSelection Result() const;

 private:
  static constexpr std::size_t kMostNear = 16;
  struct Wanted {
    std::string typed;
    std::string folded;  // FoldedName
    std::size_t limit = 0;
    std::optional<LoadedBody> found;
    std::string skippedAs;  // "comets.txt, line 8: e = 1.0000000 is not an ellipse"
    std::vector<std::pair<std::size_t, std::pair<std::string, std::string>>> near;  // edits, spelling, name
  };
  std::vector<Wanted> wanted_;
};

// The bodies the typed names mean, found in one pass over the files.
LoadedSelection SelectLoadedBodies(std::span<const std::string> paths,
                                   std::span<const std::string> typedNames);
