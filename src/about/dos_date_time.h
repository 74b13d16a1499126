#pragma once

#include <cstdint>

// Converts an MS-DOS date word (bits 15-9 year - 1980, 8-5 month, 4-0 day)
// and time word (bits 15-11 hour, 10-5 minute, 4-0 second / 2) to a file
// time: 100-nanosecond intervals since 1601-01-01 00:00:00, no time zone.
// Returns false, leaving fileTime untouched, when the fields do not form a
// real date and time: month 0 or above 12, day 0 or past the month's end,
// hour above 23, minute above 59, second / 2 above 29.
bool DosDateTimeToFileTime(std::uint16_t date, std::uint16_t time, std::uint64_t& fileTime);
