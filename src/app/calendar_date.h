#pragma once

#include <string_view>

#include "base/result.h"
#include "astro/calendar_text.h"

// A date on the command line: ReadDate's reading, as a command value.
inline Result<CalendarDate> ParseDate(std::string_view text) { return ReadDate(text); }
