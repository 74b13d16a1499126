#include "catalogue/orbit_file.h"

#include "catalogue/line_reader.h"
#include "catalogue/orbit_fields.h"
#include "catalogue/orbit_line_formats.h"
#include "catalogue/sbdb_json_reader.h"

namespace {

constexpr std::size_t kHeadBytes = 1 << 16;  // looked at to recognise the format
constexpr int kMpcorbHeaderSearchLines = 60;
constexpr std::uint64_t kProgressEveryLines = 8192;

// The lines of `head`, at most `count`, the last perhaps cut short.
std::vector<std::string_view> FirstLines(std::string_view head, std::size_t count) {
  std::vector<std::string_view> lines;
  if (head.substr(0, 3) == "\xEF\xBB\xBF") head.remove_prefix(3);
  while (!head.empty() && lines.size() < count) {
    const char* stop = head.data() + head.size();
    const char* end = FindLineEnd(head.data(), stop);
    lines.push_back(head.substr(0, end ? static_cast<std::size_t>(end - head.data()) : head.size()));
    if (end == nullptr) break;
    head.remove_prefix(static_cast<std::size_t>(AfterLineEnd(end, stop) - head.data()));
  }
  return lines;
}

bool IsDashLine(std::string_view line) {
  return line.size() >= 20 && line.find_first_not_of('-') == std::string_view::npos;
}

// The lines MPCORB.DAT's header takes: up to its line of dashes, if one
// comes before the first orbit.
std::uint64_t MpcorbHeaderLines(std::string_view head) {
  const auto lines = FirstLines(head, kMpcorbHeaderSearchLines);
  for (std::size_t k = 0; k < lines.size(); ++k) {
    if (LooksLikeMpcorbLine(lines[k])) return 0;
    if (IsDashLine(lines[k])) return k + 1;
  }
  return 0;
}

// Every line after the header; blank lines and, for XEphem, "#" comments
// are passed over.
void ReadLines(ByteSource& source, OrbitFileFormat format, std::uint64_t headerLines, bool compressed,
               RowCollector& rows, const OrbitReadProgress& progress, bool& cancelled) {
  LineReader reader(source);
  OrbitRow row;
  std::string problem;
  std::string_view line;
  while (reader.Next(line)) {
    const std::uint64_t number = reader.LineNumber();
    if (number % kProgressEveryLines == 0 && progress && !progress(source.ConsumedBytes())) {
      cancelled = true;
      return;
    }
    if (number <= headerLines) continue;
    const bool unended = !compressed && !reader.LastLineEnded();
    switch (ReadOrbitLine(line, reader.LastLineWasCut(), format, row, problem, unended)) {
      case OrbitLineKind::Row: rows.Accept(row); break;
      case OrbitLineKind::Bad: {
        NameAndDesignation names = LineNames(line, format);
        rows.Skip(number, std::move(problem), std::move(names.name), std::move(names.designation));
        break;
      }
      case OrbitLineKind::Blank: break;
    }
  }
}

// Spaces every three digits: 1398220 as "1 398 220".
std::string GroupedCount(std::uint64_t n) {
  const std::string digits = std::to_string(n);
  std::string grouped;
  for (std::size_t k = 0; k < digits.size(); ++k) {
    if (k > 0 && (digits.size() - k) % 3 == 0) grouped += ' ';
    grouped += digits[k];
  }
  return grouped;
}

}  // namespace

std::string_view OrbitFileFormatName(OrbitFileFormat format) {
  switch (format) {
    case OrbitFileFormat::Mpcorb: return "MPCORB";
    case OrbitFileFormat::CometEls: return "CometEls";
    case OrbitFileFormat::SbdbJson: return "SBDB JSON";
    case OrbitFileFormat::XephemEdb: return "XEphem .edb";
    case OrbitFileFormat::Unknown: break;
  }
  return "unknown";
}

OrbitFileFormat RecogniseOrbitFormat(std::string_view head) {
  std::string_view text = head;
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  const std::size_t first = text.find_first_not_of(" \t\r\n");
  if (first != std::string_view::npos && (text[first] == '{' || text[first] == '[')) {
    return OrbitFileFormat::SbdbJson;
  }
  for (const std::string_view line : FirstLines(head, 400)) {
    const std::string_view content = TrimBlanks(line);
    if (content.empty() || content.front() == '#') continue;
    if (LooksLikeMpcorbLine(line)) return OrbitFileFormat::Mpcorb;
    if (LooksLikeCometElsLine(line)) return OrbitFileFormat::CometEls;
    if (LooksLikeXephemLine(line)) return OrbitFileFormat::XephemEdb;
  }
  return OrbitFileFormat::Unknown;
}

OpenedOrbitSource OpenOrbitSource(std::unique_ptr<ByteSource> source) {
  OpenedOrbitSource opened;
  std::string magic = ReadUpTo(*source, 2);
  opened.compressed = LooksGzipped(magic);
  opened.plain = std::make_unique<PeekedSource>(std::move(magic), std::move(source));
  if (opened.compressed) opened.plain = std::make_unique<InflateSource>(std::move(opened.plain));
  opened.head = ReadUpTo(*opened.plain, kHeadBytes);
  if (opened.head.empty() && !opened.plain->Error().empty()) {
    opened.error = opened.plain->Error();
    return opened;
  }
  opened.format = RecogniseOrbitFormat(opened.head);
  opened.headerLines = opened.format == OrbitFileFormat::Mpcorb ? MpcorbHeaderLines(opened.head) : 0;
  return opened;
}

OrbitLineKind ReadOrbitLine(std::string_view line, bool cut, OrbitFileFormat format, OrbitRow& row,
                            std::string& problem, bool unended) {
  if (cut) {
    problem = "the line is longer than " + std::to_string(LineReader::kMaxLineBytes) + " characters";
    return OrbitLineKind::Bad;
  }
  const std::string_view content = TrimBlanks(line);
  if (content.empty()) return OrbitLineKind::Blank;
  if (format == OrbitFileFormat::XephemEdb && content.front() == '#') return OrbitLineKind::Blank;
  // The fixed-column formats' names end at these columns; a row cut short
  // before them would give a wrong name (or none). An XEphem row cut short
  // lacks a field or breaks a number, which its reader refuses anyway.
  const std::size_t wholeRow = format == OrbitFileFormat::Mpcorb     ? 194
                               : format == OrbitFileFormat::CometEls ? 158
                                                                     : 0;
  if (unended && line.size() < wholeRow) {
    problem = "the file ends inside this row, after " + std::to_string(line.size()) + " of its " +
              std::to_string(wholeRow) + " columns";
    return OrbitLineKind::Bad;
  }
  switch (format) {
    case OrbitFileFormat::Mpcorb: problem = ParseMpcorbLine(line, row); break;
    case OrbitFileFormat::CometEls: problem = ParseCometElsLine(line, row); break;
    case OrbitFileFormat::XephemEdb: problem = ParseXephemLine(line, row); break;
    default: problem = "not a line-based orbit format"; break;
  }
  return problem.empty() ? OrbitLineKind::Row : OrbitLineKind::Bad;
}

void ConcludeOrbitReport(OrbitFileReport& report, const std::string& sourceError) {
  if (report.cancelled) return;
  if (report.error.empty() && !sourceError.empty()) report.error = sourceError;
  if (report.error.empty() && report.rows == 0) {
    report.error = "no usable orbit in the file";
    if (!report.firstSkipped.empty()) report.error += " (" + SkippedRowsText(report) + ")";
  }
}

OrbitFileReport ReadOrbits(std::unique_ptr<ByteSource> source, const OrbitRowSink& sink,
                           const OrbitReadProgress& progress, const OrbitSkipSink& skipped) {
  return ReadOpenedOrbits(OpenOrbitSource(std::move(source)), sink, progress, skipped);
}

OrbitFileReport ReadOpenedOrbits(OpenedOrbitSource opened, const OrbitRowSink& sink,
                                 const OrbitReadProgress& progress, const OrbitSkipSink& skipped) {
  OrbitFileReport report;
  if (!opened.error.empty()) {
    report.error = std::move(opened.error);
    return report;
  }
  report.format = opened.format;
  PeekedSource whole(std::move(opened.head), std::move(opened.plain));

  RowCollector rows(sink, skipped);
  switch (report.format) {
    case OrbitFileFormat::Mpcorb:
    case OrbitFileFormat::CometEls:
    case OrbitFileFormat::XephemEdb:
      ReadLines(whole, report.format, opened.headerLines, opened.compressed, rows, progress, report.cancelled);
      break;
    case OrbitFileFormat::SbdbJson: {
      const std::function<bool()> keepGoing = [&] {
        if (progress && !progress(whole.ConsumedBytes())) report.cancelled = true;
        return !report.cancelled;
      };
      report.error = ReadSbdbJson(whole, rows, keepGoing);
      break;
    }
    case OrbitFileFormat::Unknown:
      report.error = "not an orbit file this program reads (MPCORB, CometEls, SBDB JSON or XEphem .edb)";
      return report;
  }
  report.rows = rows.Rows();
  report.skipped = rows.Skipped();
  report.duplicates = rows.Duplicates();
  report.firstSkipped = std::move(rows.FirstSkipped());
  ConcludeOrbitReport(report, whole.Error());
  return report;
}

OrbitFileReport ReadOrbitFile(const std::string& path, const OrbitRowSink& sink,
                              const OrbitReadProgress& progress, const OrbitSkipSink& skipped) {
  auto file = std::make_unique<FileSource>(path);
  if (!file->Error().empty()) {
    OrbitFileReport report;
    report.error = file->Error();
    return report;
  }
  return ReadOrbits(std::move(file), sink, progress, skipped);
}

std::string SkippedRowsText(const OrbitFileReport& report) {
  std::string text;
  for (const SkippedRow& row : report.firstSkipped) {
    if (!text.empty()) text += "; ";
    text += "line " + std::to_string(row.line) + ": " + row.reason;
  }
  if (report.skipped > report.firstSkipped.size()) text += "; …";
  return text;
}

std::string OrbitFileSummary(const OrbitFileReport& report, std::string_view fileName,
                             std::uint64_t alreadyShown) {
  std::string text = GroupedCount(report.rows) + (report.rows == 1 ? " object from " : " objects from ") +
                     std::string(fileName);
  if (report.skipped > 0) {
    text += "; " + GroupedCount(report.skipped) + (report.skipped == 1 ? " row skipped (" : " rows skipped (") +
            SkippedRowsText(report) + ")";
  }
  if (report.duplicates > 0) {
    text += "; " + GroupedCount(report.duplicates) +
            (report.duplicates == 1 ? " repeated designation kept once" : " repeated designations kept once");
  }
  if (alreadyShown > 0) text += "; " + GroupedCount(alreadyShown) + " already shown";
  return text;
}
