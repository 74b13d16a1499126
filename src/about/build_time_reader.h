#pragma once

#include <cstdint>
#include <filesystem>
#include <istream>

// The build time of a PE executable, in seconds since 1970-01-01 00:00:00
// (no time zone), or 0 when there is none. Normally the file header's
// TimeDateStamp; when that is the fixed value 0x2A425E19 that some linkers
// write, the MS-DOS date and time of the resource directory table instead.
// Once the header stamp is known, every later failure returns that stamp.
std::uint32_t ReadBuildTime(const std::filesystem::path& path);

// The same from a stream positioned anywhere; it is read from its start. The
// stream must not have exceptions enabled (an std::ios_base::failure would
// still be caught and end the read like any failed read).
std::uint32_t ReadBuildTime(std::istream& file);

// True when the file has a "PE\0\0" signature where the build-time reader
// looks for it: at e_lfanew after an "MZ" DOS header, otherwise at offset 0,
// with the 248 bytes of NT headers present.
bool IsPeFile(const std::filesystem::path& path);
