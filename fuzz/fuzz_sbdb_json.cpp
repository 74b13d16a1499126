// The reader of JPL Small-Body Database answers (JSON) on arbitrary bytes.
// Besides crashes and sanitizer reports, every row handed on must hold
// usable elements, and the report must add up.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "catalogue/sbdb_json_reader.h"
#include "orbit_fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  std::uint64_t rows = 0;
  RowCollector collector([&](const OrbitRow& row) {
    CheckOrbitRow(row);
    ++rows;
  });
  MemorySource source(bytes);
  // A text it cannot read is fine here; only what it hands on is checked.
  static_cast<void>(ReadSbdbJson(source, collector, [] { return true; }));
  if (collector.Rows() != rows) std::abort();
  // And through the whole reader, which must recognise it as JSON or not.
  rows = 0;
  const OrbitFileReport report = ReadOrbits(std::make_unique<MemorySource>(bytes), [&](const OrbitRow& row) {
    CheckOrbitRow(row);
    ++rows;
  });
  CheckReport(report, rows);
  return 0;
}
