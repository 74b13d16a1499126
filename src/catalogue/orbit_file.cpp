#include "catalogue/orbit_file.h"

#include "catalogue/line_reader.h"
#include "catalogue/orbit_fields.h"
#include "catalogue/utf8.h"

namespace {

constexpr std::size_t kHeadBytes = 1 << 16;  // looked at to recognise the format
constexpr int kMpcorbHeaderSearchLines = 60;
constexpr std::uint64_t kProgressEveryLines = 8192;

// The lines of `head`, at most `count`, the last perhaps cut short.
std::vector<std::string_view> FirstLines(std::string_view head, std::size_t count) {
  std::vector<std::string_view> lines;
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
  std::string_view line;
  while (reader.Next(line)) {
    const std::uint64_t number = reader.LineNumber();
    if (number % kProgressEveryLines == 0 && progress && !progress(source.ConsumedBytes())) {
      cancelled = true;
      return;
    }
    if (number <= headerLines) continue;
    const bool unended = !compressed && !reader.LastLineEnded();
    Result<OrbitLineKind> read = ReadOrbitLine(line, reader.LastLineWasCut(), format, row, unended);
    if (!read) {
      NameAndDesignation names = OrbitFileFormatRowOf(format)->lineNames(line);
      rows.Skip(number, read.Reason(), std::move(names.name), std::move(names.designation));
    } else if (*read == OrbitLineKind::Row) {
      rows.Accept(row);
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

const OrbitFileFormatRow* OrbitFileFormatRowOf(OrbitFileFormat format) {
  for (const OrbitFileFormatRow& row : kOrbitFileFormats) {
    if (row.format == format) return &row;
  }
  return nullptr;
}

std::string_view OrbitFileFormatName(OrbitFileFormat format) {
  const OrbitFileFormatRow* row = OrbitFileFormatRowOf(format);
  return row ? row->name : "unknown";
}

std::string OrbitFileFormatList() {
  std::string list;
  const std::size_t count = std::size(kOrbitFileFormats);
  for (std::size_t k = 0; k < count; ++k) {
    if (k > 0) list += k + 1 == count ? " or " : ", ";
    list += kOrbitFileFormats[k].name;
  }
  return list;
}

std::string OrbitFileDialogPatterns() {
  std::string patterns;
  for (const OrbitFileFormatRow& row : kOrbitFileFormats) {
    for (const std::string_view extension : row.extensions) {
      if (!extension.empty()) patterns += "*." + std::string(extension) + " ";
    }
  }
  // Any of them gzip-compressed, whatever it was called before.
  return patterns + "*.gz";
}

OrbitFileFormat RecogniseOrbitFormat(std::string_view head) {
  for (const OrbitFileFormatRow& format : kOrbitFileFormats) {
    if (format.looksLikeText && format.looksLikeText(head)) return format.format;
  }
  for (const std::string_view line : FirstLines(head, 400)) {
    const std::string_view content = TrimBlanks(line);
    if (content.empty() || content.front() == '#') continue;
    for (const OrbitFileFormatRow& format : kOrbitFileFormats) {
      if (format.looksLikeLine && format.looksLikeLine(line)) return format.format;
    }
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
  opened.head.erase(0, opened.head.size() - WithoutByteOrderMark(opened.head).size());
  opened.format = RecogniseOrbitFormat(opened.head);
  opened.headerLines = opened.format == OrbitFileFormat::Mpcorb ? MpcorbHeaderLines(opened.head) : 0;
  return opened;
}

Result<OrbitLineKind> ReadOrbitLine(std::string_view line, bool cut, OrbitFileFormat format, OrbitRow& row,
                                    bool unended) {
  using Read = Result<OrbitLineKind>;
  if (cut) return Read::Fail("the line is longer than " + std::to_string(LineReader::kMaxLineBytes) + " characters");
  const std::string_view content = TrimBlanks(line);
  if (content.empty()) return Read::Ok(OrbitLineKind::Blank);
  const OrbitFileFormatRow* reader = OrbitFileFormatRowOf(format);
  if (reader && reader->hashComments && content.front() == '#') return Read::Ok(OrbitLineKind::Blank);
  // A fixed-column row cut short before its name would give a wrong name
  // (or none). A row of fields cut short lacks a field or breaks a number,
  // which its reader refuses anyway.
  const std::size_t wholeRow = reader ? reader->wholeRowColumns : 0;
  if (unended && line.size() < wholeRow) {
    return Read::Fail("the file ends inside this row, after " + std::to_string(line.size()) + " of its " +
                      std::to_string(wholeRow) + " columns");
  }
  if (reader == nullptr || !reader->IsLineBased()) return Read::Fail("not a line-based orbit format");
  if (Status parsed = reader->readLine(line, row); !parsed) return Read::Fail(parsed.Error());
  return Read::Ok(OrbitLineKind::Row);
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

  const OrbitFileFormatRow* reader = OrbitFileFormatRowOf(report.format);
  if (reader == nullptr) {
    report.error = "not an orbit file this program reads (" + OrbitFileFormatList() + ")";
    return report;
  }
  RowCollector rows(sink, skipped);
  if (reader->IsLineBased()) {
    ReadLines(whole, report.format, opened.headerLines, opened.compressed, rows, progress, report.cancelled);
  } else {
    const std::function<bool()> keepGoing = [&] {
      if (progress && !progress(whole.ConsumedBytes())) report.cancelled = true;
      return !report.cancelled;
    };
    if (Status read = reader->readText(whole, rows, keepGoing); !read) report.error = read.Reason();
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
