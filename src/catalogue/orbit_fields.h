#pragma once

#include <optional>
#include <string>
#include <string_view>

// Small pieces shared by the orbit-file readers: fixed columns, numbers
// written any way the catalogues write them, calendar dates.

std::string_view TrimBlanks(std::string_view text);

// Columns first..last (1-based, inclusive) of a line, blanks trimmed; empty
// where the line is shorter.
std::string_view Columns(std::string_view line, std::size_t first, std::size_t last);

// A finite decimal number, whatever the locale: optional sign, digits with
// or without a leading zero (".07"), optional exponent, nothing else.
std::optional<double> DecimalNumber(std::string_view text);

// Julian Day (TT) of a date on the program's calendars (JulianDayAtMidnight:
// Julian before 15 October 1582), the day with its fraction (day 1.0 is 0h
// of the 1st). Empty for a month outside 1..12, a day
// outside [1, 32) or a year beyond +-1 000 000.
std::optional<double> JulianDayOfDate(long year, int month, double day);

// A readable name as a catalogue writes it ("1 Ceres", "(1) Ceres",
// "     1 Ceres (A801 AA)", "C/1995 O1 (Hale-Bopp)", "88P/Howell",
// "2007 TA418") as the name shown and the designation it stands for:
// {"(1) Ceres", "1"}, {"C/1995 O1 (Hale-Bopp)", "C/1995 O1"}, {"88P/Howell", "88P"}.
struct NameAndDesignation {
  std::string name;
  std::string designation;
};
NameAndDesignation SplitReadableName(std::string_view readable);

// True for a designation of the comet kind: "C/1995 O1", "1P", "88P/Howell".
bool LooksLikeComet(std::string_view nameOrDesignation);
