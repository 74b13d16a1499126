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
    const std::size_t end = head.find('\n');
    std::string_view line = head.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    if (end == std::string_view::npos) break;
    head.remove_prefix(end + 1);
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

using LineParser = std::string (*)(std::string_view, OrbitRow&);

// Every line after the header through `parse`; blank lines and, for XEphem,
// "#" comments are passed over.
void ReadLines(ByteSource& source, LineParser parse, std::uint64_t headerLines, bool hashComments,
               RowCollector& rows, const OrbitReadProgress& progress, bool& cancelled) {
  LineReader reader(source);
  OrbitRow row;
  std::string_view line;
  while (reader.Next(line)) {
    const std::uint64_t number = reader.LineNumber();
    if (number % kProgressEveryLines == 0 && progress && !progress(source.ConsumedBytes())) {
      cancelled = true;
      return;
    }
    if (number <= headerLines) continue;
    if (reader.LastLineWasCut()) {
      rows.Skip(number, "the line is longer than " + std::to_string(LineReader::kMaxLineBytes) +
                            " characters");
      continue;
    }
    const std::string_view content = TrimBlanks(line);
    if (content.empty()) continue;
    if (hashComments && content.front() == '#') continue;
    std::string problem = parse(line, row);
    if (problem.empty()) {
      rows.Accept(row);
    } else {
      rows.Skip(number, std::move(problem));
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

OrbitFileReport ReadOrbits(std::unique_ptr<ByteSource> source, const OrbitRowSink& sink,
                           const OrbitReadProgress& progress) {
  OrbitFileReport report;
  std::unique_ptr<ByteSource> plain = Uncompressed(std::move(source));
  std::string head = ReadUpTo(*plain, kHeadBytes);
  if (head.empty() && !plain->Error().empty()) {
    report.error = plain->Error();
    return report;
  }
  report.format = RecogniseOrbitFormat(head);
  const std::uint64_t headerLines = report.format == OrbitFileFormat::Mpcorb ? MpcorbHeaderLines(head) : 0;
  PeekedSource whole(std::move(head), std::move(plain));

  RowCollector rows(sink);
  switch (report.format) {
    case OrbitFileFormat::Mpcorb:
      ReadLines(whole, ParseMpcorbLine, headerLines, false, rows, progress, report.cancelled);
      break;
    case OrbitFileFormat::CometEls:
      ReadLines(whole, ParseCometElsLine, 0, false, rows, progress, report.cancelled);
      break;
    case OrbitFileFormat::XephemEdb:
      ReadLines(whole, ParseXephemLine, 0, true, rows, progress, report.cancelled);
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
  if (report.cancelled) return report;
  if (report.error.empty() && !whole.Error().empty()) report.error = whole.Error();
  if (report.error.empty() && report.rows == 0) {
    report.error = "no usable orbit in the file";
    if (!report.firstSkipped.empty()) report.error += " (" + SkippedRowsText(report) + ")";
  }
  return report;
}

OrbitFileReport ReadOrbitFile(const std::string& path, const OrbitRowSink& sink,
                              const OrbitReadProgress& progress) {
  auto file = std::make_unique<FileSource>(path);
  if (!file->Error().empty()) {
    OrbitFileReport report;
    report.error = file->Error();
    return report;
  }
  return ReadOrbits(std::move(file), sink, progress);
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

std::string OrbitFileSummary(const OrbitFileReport& report, std::string_view fileName) {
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
  return text;
}
