#pragma once

#include <cstdint>

// When this program was built, in seconds since 1970-01-01 00:00:00 UTC:
// the time of configuring, or SOURCE_DATE_EPOCH for a reproducible build.
std::uint32_t RecordedBuildTime();
