#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "base/result.h"
#include "catalogue/byte_source.h"
#include "catalogue/orbit_file_formats.h"
#include "catalogue/orbit_row.h"
#include "catalogue/orbit_row_checks.h"

// How a reading went.
struct OrbitFileReport {
  OrbitFileFormat format = OrbitFileFormat::Unknown;
  std::uint64_t rows = 0;        // good rows handed on, each designation once
  std::uint64_t skipped = 0;     // rows that could not be used
  std::vector<SkippedRow> firstSkipped;  // the first RowCollector::kReportedRows of them
  std::uint64_t duplicates = 0;  // rows whose designation came earlier, dropped
  bool cancelled = false;
  std::string error;  // why the file as a whole cannot be used; empty if it can
};

using OrbitRowSink = std::function<void(const OrbitRow&)>;
// Every row that could not be used, with the names it gives.
using OrbitSkipSink = std::function<void(const SkippedRow&)>;
// Asked now and then with the bytes of the file read so far; false cancels.
using OrbitReadProgress = std::function<bool(std::uint64_t consumedBytes)>;

// Reads every orbit in `source` (plain or gzip), handing each good row to
// `sink` as it is read. A file with no usable row, one that cannot be read
// to its end, or one in no known format, is an error.
OrbitFileReport ReadOrbits(std::unique_ptr<ByteSource> source, const OrbitRowSink& sink,
                           const OrbitReadProgress& progress = {}, const OrbitSkipSink& skipped = {});

// A source opened for reading orbits: its first bytes (uncompressed, kept
// aside to recognise the format), the rest of it, and what they show. A
// UTF-8 byte-order mark at the start is dropped here, so that no reader
// after this sees one.
struct OpenedOrbitSource {
  std::string head;                    // the first bytes; `plain` goes on after them
  std::unique_ptr<ByteSource> plain;   // inflated when the source is gzip
  OrbitFileFormat format = OrbitFileFormat::Unknown;
  std::uint64_t headerLines = 0;       // MPCORB.DAT's header lines, skipped
  bool compressed = false;             // gzip, whose own end shows a cut-off file
  std::string error;                   // the source could not be read at all
};
OpenedOrbitSource OpenOrbitSource(std::unique_ptr<ByteSource> source);

// ReadOrbits for a source already opened.
OrbitFileReport ReadOpenedOrbits(OpenedOrbitSource opened, const OrbitRowSink& sink,
                                 const OrbitReadProgress& progress = {}, const OrbitSkipSink& skipped = {});

// What one line of a line-based format holds: a row (in `row`), nothing
// (a blank line or a comment), or a bad row, failing with why. `line` is
// the line without its end ("\n", "\r\n" or "\r"); `cut` tells that it was
// longer than LineReader::kMaxLineBytes (then only the reason is given).
// `unended` marks the last line of an uncompressed file that has no line
// end: the file may have been cut off inside it, so it counts only as a
// whole row (through the last column the format's reader uses).
enum class OrbitLineKind : std::uint8_t { Row, Blank };
Result<OrbitLineKind> ReadOrbitLine(std::string_view line, bool cut, OrbitFileFormat format, OrbitRow& row,
                                    bool unended = false);

// The end of a reading: a failed source, or no usable row, is an error.
void ConcludeOrbitReport(OrbitFileReport& report, const std::string& sourceError);

// The same for a file on disk.
OrbitFileReport ReadOrbitFile(const std::string& path, const OrbitRowSink& sink,
                              const OrbitReadProgress& progress = {}, const OrbitSkipSink& skipped = {});

// The format of a file from its first bytes (already uncompressed, without
// a byte-order mark).
OrbitFileFormat RecogniseOrbitFormat(std::string_view head);

// "1 398 220 objects from MPCORB.DAT; 12 rows skipped (line 17: e = 1.3 is
// not an ellipse; …)" for a report of a usable file; with "; 4 already
// shown" when that many of its bodies were loaded before, from an earlier file.
std::string OrbitFileSummary(const OrbitFileReport& report, std::string_view fileName,
                             std::uint64_t alreadyShown = 0);

// "line 17: e = 1.3 is not an ellipse; line 20: …" — the reported bad rows.
std::string SkippedRowsText(const OrbitFileReport& report);
