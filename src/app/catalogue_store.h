#pragma once

#include <QString>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/result.h"
#include "catalogue/catalogue_sources.h"

// The folder downloaded catalogues live in: orrery/catalogues in the user's
// data folder ($XDG_DATA_HOME, by default ~/.local/share).
QString CatalogueFolder();

// The file of a source's local copy, and the note kept beside it.
QString CopyPath(const ResolvedSource& source);
QString NotePath(const ResolvedSource& source);

// What is known of a local copy, kept in the note beside it so that the
// next request can be conditional and the list need not read the file.
struct CopyNote {
  std::string name;          // the source name, as typed
  std::string url;           // where it came from
  std::string etag;          // the server's, or empty
  std::string lastModified;  // the server's Last-Modified, or empty
  std::string downloaded;    // UTC, "2026-12-14T08:30:00Z"; empty before the first copy
  std::int64_t askedAt = 0;  // seconds since 1970 of the last request, whatever came of it
  std::int64_t bytes = 0;
  std::uint64_t bodies = 0;
};

// The note of `source`, if any (a copy may still be missing: see `downloaded`).
std::optional<CopyNote> ReadCopyNote(const ResolvedSource& source);
Status WriteCopyNote(const ResolvedSource& source, const CopyNote& note);

// The sources with a local copy, table rows first, then SBDB lookups by name.
std::vector<std::string> DownloadedSourceNames();

// The URL to ask for `source`: the setting catalogues/<name>/url (for an
// SBDB lookup, catalogues/sbdb/url, the query's base) when set, else the table's.
std::string ConfiguredUrl(const ResolvedSource& source);

// The local copy of the source `name`, for --catalogue: its path, or why
// there is none ("... run: orrery update comets").
Result<std::string> DownloadedCatalogue(std::string_view name);
