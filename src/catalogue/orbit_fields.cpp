#include "catalogue/orbit_fields.h"

#include <cmath>
#include <cstdint>

#include "astro/julian_day.h"
#include "base/decimal_text.h"

std::string_view TrimBlanks(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

std::string_view Columns(std::string_view line, std::size_t first, std::size_t last) {
  if (line.size() < first) return {};
  return TrimBlanks(line.substr(first - 1, last - first + 1));
}

namespace {

// The common case of a catalogue's numbers, "-12.3456" with at most 15
// digits and no exponent, without the general parser: the digits as an
// integer (exact below 2^53) divided by a power of ten (exact up to 1e22)
// round once, exactly as the general parser rounds the decimal itself.
// False for anything else.
bool PlainDecimal(std::string_view text, double& value) {
  static constexpr double kPowersOfTen[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7,
                                            1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
  std::size_t k = 0;
  const bool negative = !text.empty() && text[0] == '-';
  if (negative) ++k;
  std::uint64_t digits = 0;
  int count = 0, fraction = -1;
  for (; k < text.size(); ++k) {
    const char c = text[k];
    if (c >= '0' && c <= '9') {
      if (++count > 15) return false;
      digits = digits * 10 + static_cast<std::uint64_t>(c - '0');
      if (fraction >= 0) ++fraction;
    } else if (c == '.' && fraction < 0) {
      fraction = 0;
    } else {
      return false;
    }
  }
  if (count == 0) return false;
  const double magnitude = static_cast<double>(digits) / kPowersOfTen[fraction > 0 ? fraction : 0];
  value = negative ? -magnitude : magnitude;
  return true;
}

}  // namespace

std::optional<double> DecimalNumber(std::string_view text) {
  text = TrimBlanks(text);
  if (double plain = 0; PlainDecimal(text, plain)) return plain;
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  const Result<double> value = ReadDecimal(text);
  if (!value) return std::nullopt;
  return *value;
}

std::optional<double> JulianDayOfDate(long year, int month, double day) {
  if (month < 1 || month > 12 || !(day >= 1 && day < 32) || year < -1000000 || year > 1000000) {
    return std::nullopt;
  }
  // The whole day picks the calendar and is exact; its fraction rounds once.
  const double whole = std::floor(day);
  return JulianDayAtMidnight(static_cast<std::int32_t>(year), month, static_cast<std::int32_t>(whole)) +
         (day - whole);
}

namespace {

bool AllDigits(std::string_view s) {
  if (s.empty()) return false;
  for (const char c : s) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

bool IsUpper(char c) { return c >= 'A' && c <= 'Z'; }

// "2007 TA418", "1995 XA", "2040 P-L", "3138 T-1".
bool LooksProvisional(std::string_view s) {
  if (s.size() < 7 || !AllDigits(s.substr(0, 4)) || s[4] != ' ') return false;
  const std::string_view code = s.substr(5);
  if (code == "P-L" || code == "T-1" || code == "T-2" || code == "T-3") return true;
  return code.size() >= 2 && IsUpper(code[0]) && IsUpper(code[1]) && (code.size() == 2 || AllDigits(code.substr(2)));
}

// The part before a trailing " (...)".
std::string_view WithoutParenthesisedTail(std::string_view s) {
  if (!s.empty() && s.back() == ')') {
    const std::size_t open = s.rfind(" (");
    if (open != std::string_view::npos) return TrimBlanks(s.substr(0, open));
  }
  return s;
}

}  // namespace

bool LooksLikeComet(std::string_view s) {
  s = TrimBlanks(s);
  const std::size_t slash = s.find('/');
  const std::string_view prefix = slash == std::string_view::npos ? s : s.substr(0, slash);
  if (prefix.empty()) return false;
  const char type = prefix.back();
  if (type != 'P' && type != 'C' && type != 'D' && type != 'X' && type != 'I' && type != 'A') {
    return false;
  }
  if (prefix.size() == 1) return slash != std::string_view::npos;
  return AllDigits(prefix.substr(0, prefix.size() - 1));
}

NameAndDesignation SplitReadableName(std::string_view readable) {
  const std::string_view s = TrimBlanks(readable);
  if (s.empty()) return {};
  if (LooksProvisional(s)) return {std::string(s), std::string(s)};
  // "(1) Ceres", "(2019 JD121)"
  if (s.front() == '(') {
    const std::size_t close = s.find(')');
    if (close != std::string_view::npos) {
      const std::string_view inside = s.substr(1, close - 1);
      if (AllDigits(inside)) return {std::string(s), std::string(inside)};
      if (close + 1 == s.size()) return {std::string(inside), std::string(inside)};
    }
    return {std::string(s), std::string(s)};
  }
  // "C/1995 O1 (Hale-Bopp)", "88P/Howell", "P/2010 A2-B (LINEAR)"
  if (LooksLikeComet(s)) {
    const std::size_t slash = s.find('/');
    if (slash == std::string_view::npos) return {std::string(s), std::string(s)};
    const std::string_view prefix = s.substr(0, slash);
    if (prefix.size() > 1) return {std::string(s), std::string(prefix)};
    return {std::string(s), std::string(WithoutParenthesisedTail(s))};
  }
  // "1 Ceres", "     1 Ceres (A801 AA)", "876218 (2007 TE344)"
  const std::size_t space = s.find(' ');
  if (space != std::string_view::npos && AllDigits(s.substr(0, space))) {
    const std::string_view number = s.substr(0, space);
    std::string_view rest = TrimBlanks(s.substr(space + 1));
    if (rest.size() > 2 && rest.front() == '(' && rest.back() == ')') {
      rest = rest.substr(1, rest.size() - 2);
    } else {
      rest = WithoutParenthesisedTail(rest);
    }
    return {"(" + std::string(number) + ") " + std::string(rest), std::string(number)};
  }
  if (AllDigits(s)) return {"(" + std::string(s) + ")", std::string(s)};
  return {std::string(s), std::string(s)};
}
