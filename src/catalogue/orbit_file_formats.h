#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "base/result.h"
#include "catalogue/byte_source.h"
#include "catalogue/orbit_fields.h"
#include "catalogue/orbit_line_formats.h"
#include "catalogue/orbit_row_checks.h"
#include "catalogue/sbdb_json_reader.h"

// The orbit-file formats this program reads, recognised from the content.
enum class OrbitFileFormat : std::uint8_t { Unknown, Mpcorb, CometEls, SbdbJson, XephemEdb };

struct OrbitFileFormatRow {
  OrbitFileFormat format;
  std::string_view name;  // in messages: "MPCORB"
  // The extensions the open dialog offers it by, lower case, without the
  // dot, unused places empty; the content alone decides the format when
  // the file is read.
  std::array<std::string_view, 2> extensions;

  // A format read a line at a time: how a data line of it looks, how one is
  // read, and the names a bad one gives.
  bool (*looksLikeLine)(std::string_view line) = nullptr;
  Status (*readLine)(std::string_view line, OrbitRow& row) = nullptr;
  NameAndDesignation (*lineNames)(std::string_view line) = nullptr;
  // The last column of a whole row (its name), for a fixed-column format:
  // a last line cut off before it is no row; 0 where fields are not columns.
  std::size_t wholeRowColumns = 0;
  bool hashComments = false;  // lines starting with "#" are comments

  // A format read as a whole text: how its first bytes look, and its reader.
  bool (*looksLikeText)(std::string_view head) = nullptr;
  Status (*readText)(ByteSource& source, RowCollector& rows, const std::function<bool()>& keepGoing) = nullptr;

  bool IsLineBased() const { return readLine != nullptr; }
};

// The only list of the formats read. Adding a format is a row here and its
// reader. Recognising a file tries the whole-text sniffers first, then each
// line until one looks like a row of a line format, in this order.
inline constexpr OrbitFileFormatRow kOrbitFileFormats[] = {
    {.format = OrbitFileFormat::Mpcorb,
     .name = "MPCORB",
     .extensions = {"dat"},
     .looksLikeLine = LooksLikeMpcorbLine,
     .readLine = ParseMpcorbLine,
     .lineNames = MpcorbLineNames,
     .wholeRowColumns = ColumnOf(kMpcorbColumns, MpcorbField::Name).last},
    {.format = OrbitFileFormat::CometEls,
     .name = "CometEls",
     .extensions = {"txt"},
     .looksLikeLine = LooksLikeCometElsLine,
     .readLine = ParseCometElsLine,
     .lineNames = CometElsLineNames,
     .wholeRowColumns = ColumnOf(kCometElsColumns, CometElsField::Name).last},
    {.format = OrbitFileFormat::SbdbJson,
     .name = "SBDB JSON",
     .extensions = {"json"},
     .looksLikeText = LooksLikeJsonText,
     .readText = ReadSbdbJson},
    {.format = OrbitFileFormat::XephemEdb,
     .name = "XEphem .edb",
     .extensions = {"edb"},
     .looksLikeLine = LooksLikeXephemLine,
     .readLine = ParseXephemLine,
     .lineNames = XephemLineNames,
     .hashComments = true},
};

// Every row is read one way: a line at a time with all three of its
// functions, or as a whole text with both of its. Checked by the tests, not
// by a static_assert: a sanitizer build cannot compare function addresses
// at compile time.
constexpr bool ReadOneWay(const OrbitFileFormatRow& row) {
  const bool byLine = row.looksLikeLine && row.readLine && row.lineNames;
  const bool whole = row.looksLikeText && row.readText;
  const bool anyLine = row.looksLikeLine || row.readLine || row.lineNames;
  const bool anyWhole = row.looksLikeText || row.readText;
  return byLine ? !anyWhole : whole && !anyLine && row.wholeRowColumns == 0 && !row.hashComments;
}

// The format's row; null for Unknown.
const OrbitFileFormatRow* OrbitFileFormatRowOf(OrbitFileFormat format);

// "MPCORB", or "unknown".
std::string_view OrbitFileFormatName(OrbitFileFormat format);

// "MPCORB, CometEls, SBDB JSON or XEphem .edb", for messages.
std::string OrbitFileFormatList();

// The open dialog's patterns: every row's extensions and the compressed
// form, "*.dat *.txt *.json *.edb *.gz".
std::string OrbitFileDialogPatterns();
