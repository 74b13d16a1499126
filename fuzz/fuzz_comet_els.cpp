// The reader of CometEls.txt lines on arbitrary bytes: the line parser alone on every
// line, then the whole file reader. Besides crashes and sanitizer reports,
// every row handed on must hold usable elements.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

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
    if (ParseCometElsLine(line, row)) CheckOrbitRow(row);
  }
  std::uint64_t rows = 0;
  const OrbitFileReport report = ReadOrbits(std::make_unique<MemorySource>(bytes), [&](const OrbitRow& r) {
    CheckOrbitRow(r);
    ++rows;
  });
  CheckReport(report, rows);
  return 0;
}
