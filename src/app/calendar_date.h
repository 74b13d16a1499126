#pragma once

#include <string>
#include <string_view>

#include "model/parsed.h"
#include "astro/calendar_text.h"

// A date on the command line: ReadDate's reading, as a command value.
inline Parsed<CalendarDate> ParseDate(std::string_view text) {
  std::string why;
  std::optional<CalendarDate> date = ReadDate(text, why);
  return date ? Parsed<CalendarDate>::Ok(*date) : Parsed<CalendarDate>::Fail(std::move(why));
}
