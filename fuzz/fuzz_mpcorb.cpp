// The reader of MPCORB.DAT lines, plain or gzip-compressed (the whole reader, format recognition included) on arbitrary bytes: the line parser alone on every
// line, then the whole file reader. Besides crashes and sanitizer reports,
// every row handed on must hold usable elements. The same bytes cut into
// blocks of whole lines (as a large catalogue is loaded) must give the
// lines the line reader gives, each as long, cut or not, in the same order.

#include <cstddef>
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string_view>

#include "catalogue/line_blocks.h"
#include "catalogue/line_reader.h"
#include "catalogue/orbit_line_formats.h"
#include "orbit_fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  MemorySource source(bytes);
  LineReader lines(source);
  OrbitRow row;
  std::string_view line;
  while (lines.Next(line)) {
    if (ParseMpcorbLine(line, row)) CheckOrbitRow(row);
  }
  std::uint64_t rows = 0;
  const OrbitFileReport report = ReadOrbits(std::make_unique<MemorySource>(bytes), [&](const OrbitRow& r) {
    CheckOrbitRow(r);
    ++rows;
  });
  CheckReport(report, rows);

  MemorySource cutSource(bytes), lineSource(bytes);
  LineBlockCutter cutter(cutSource, LineBlockCutter::kMinBlockBytes + size % 2048);
  LineReader reference(lineSource);
  LineBlock block;
  while (cutter.Next(block)) {
    const std::string_view text = block.Text();
    const char* textEnd = text.data() + text.size();
    for (std::size_t start = 0; start < text.size();) {
      const char* lineEnd = FindLineEnd(text.data() + start, textEnd);
      const std::size_t end = lineEnd ? static_cast<std::size_t>(lineEnd - text.data()) : text.size();
      const std::string_view cut = text.substr(start, end - start);
      start = lineEnd ? static_cast<std::size_t>(AfterLineEnd(lineEnd, textEnd) - text.data()) : end;
      const bool tooLong = cut.size() > LineReader::kMaxLineBytes;
      if (!reference.Next(line) || reference.LastLineWasCut() != tooLong) std::abort();
      if (!tooLong && line != cut) std::abort();
    }
  }
  if (reference.Next(line)) std::abort();
  return 0;
}
