#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/result.h"

// Where fresh orbit elements come from, one row per source: the name the
// user types (`orrery update comets`, `--catalogue comets`), where it is
// published, the file it is kept in (the only place a stored file's name
// comes from), whether it comes gzip-compressed (then it is kept inflated),
// its format and the credit its publisher asks for.
struct CatalogueSource {
  std::string_view name;
  std::string_view url;
  std::string_view fileName;
  bool gzip = false;
  std::string_view format;
  std::string_view what;
  std::string_view credit;
};

inline constexpr std::string_view kMpcCredit =
    "Orbits: IAU Minor Planet Center (minorplanetcenter.net); for personal use, not for redistribution";
inline constexpr std::string_view kJplCredit =
    "Orbits: JPL Small-Body Database (ssd.jpl.nasa.gov), courtesy NASA/JPL-Caltech";

inline constexpr CatalogueSource kCatalogueSources[] = {
    {"mpcorb", "https://minorplanetcenter.net/iau/MPCORB/MPCORB.DAT.gz", "MPCORB.DAT", true, "MPCORB",
     "every numbered and unnumbered minor planet (about 1.4 million; 70 MB packed, 300 MB kept)", kMpcCredit},
    {"nea", "https://minorplanetcenter.net/iau/MPCORB/NEA.txt", "NEA.txt", false, "MPCORB",
     "the near-Earth asteroids", kMpcCredit},
    {"comets", "https://minorplanetcenter.net/iau/MPCORB/CometEls.txt", "CometEls.txt", false, "CometEls",
     "every comet with an orbit", kMpcCredit},
    {"distant", "https://minorplanetcenter.net/iau/MPCORB/Distant.txt", "Distant.txt", false, "MPCORB",
     "the distant objects: centaurs, trans-Neptunian and scattered-disk objects", kMpcCredit},
    // A new list each year, under the year's folder: {year} is this year (UTC).
    {"bright", "https://minorplanetcenter.net/iau/Ephemerides/Bright/{year}/Soft00Bright.txt", "Soft00Bright.txt",
     false, "MPCORB", "this year's bright minor planets at opposition", kMpcCredit},
};

// A table URL for `year`: its "{year}" written out.
std::string UrlForYear(std::string_view url, int year);
// This year, UTC.
int CurrentYear();

// One object looked up in JPL's Small-Body Database: `sbdb:DESIGNATION`.
inline constexpr std::string_view kSbdbPrefix = "sbdb:";
inline constexpr std::string_view kSbdbUrl = "https://ssd-api.jpl.nasa.gov/sbdb.api";
// Longer designations do not exist; a longer text is a mistake.
inline constexpr std::size_t kMaxDesignationBytes = 64;

// The row of a source name, exactly as the table spells it.
const CatalogueSource* FindCatalogueSource(std::string_view name);

// A source as one update or load uses it: a table row, or an SBDB lookup
// made into one (its file name built from the designation's bytes in hex,
// so no text of the user's becomes a path).
struct ResolvedSource {
  std::string name;      // as typed: "comets", "sbdb:1P"
  std::string url;       // the table's (an SBDB lookup's query for the designation)
  std::string fileName;  // a plain file name, never a path
  bool gzip = false;
  std::string credit;
};

// `name` as a source, or why it is none (the sources are listed then);
// a yearly source's URL is the one of `year`.
Result<ResolvedSource> ResolveCatalogueSource(std::string_view name, int year = CurrentYear());

// "%20" for a space and so on: every byte but A-Z a-z 0-9 - . _ ~ escaped.
std::string PercentEncoded(std::string_view text);

// The SBDB API's question for one object at `baseUrl`, with its elements
// in full precision, searched by its primary designation ("C/2023 A3" and
// "1P/Halley" are asked as "2023 A3" and "1P"). Every byte of it but the
// unreserved ones is percent-encoded, so it can neither end the query
// value nor reach the path.
std::string SbdbLookupUrl(std::string_view baseUrl, std::string_view designation);

// "mpcorb, nea, comets, distant, bright or sbdb:DESIGNATION"
std::string CatalogueSourceNames();
