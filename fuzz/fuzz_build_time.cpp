// The build-time reader on arbitrary bytes, held in memory as the file.
//
// The reader promises the same answer whether the stream reports a failed
// read through its state or through an exception, so both are run and must
// agree; any crash, sanitizer report or disagreement is a finding.

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "about/build_time_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);

  std::istringstream quiet(bytes, std::ios::binary);
  const std::uint32_t fromState = ReadBuildTime(quiet);

  std::istringstream throwing(bytes, std::ios::binary);
  throwing.exceptions(std::ios::failbit | std::ios::badbit);
  const std::uint32_t fromExceptions = ReadBuildTime(throwing);

  if (fromState != fromExceptions) __builtin_trap();

  // A stream positioned somewhere else is read from its start all the same.
  std::istringstream moved(bytes, std::ios::binary);
  moved.seekg(static_cast<std::streamoff>(size / 2));
  if (ReadBuildTime(moved) != fromState) __builtin_trap();
  return 0;
}
