#include "catalogue/packed_designation.h"

#include "catalogue/orbit_fields.h"

namespace {

// 0-9, A-Z, a-z as 0..61; -1 otherwise.
int Base62Digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'Z') return c - 'A' + 10;
  if (c >= 'a' && c <= 'z') return c - 'a' + 36;
  return -1;
}

int Digit(char c) { return c >= '0' && c <= '9' ? c - '0' : -1; }

// I, J, K as 1800, 1900, 2000.
int CenturyOf(char c) {
  if (c == 'I') return 1800;
  if (c == 'J') return 1900;
  if (c == 'K') return 2000;
  return -1;
}

bool IsUpper(char c) { return c >= 'A' && c <= 'Z'; }

}  // namespace

std::optional<std::uint32_t> UnpackedNumber(std::string_view packed) {
  packed = TrimBlanks(packed);
  if (packed.size() != 5) return std::nullopt;
  if (packed[0] == '~') {
    std::uint32_t value = 0;
    for (const char c : packed.substr(1)) {
      const int d = Base62Digit(c);
      if (d < 0) return std::nullopt;
      value = value * 62 + static_cast<std::uint32_t>(d);
    }
    return 620000 + value;
  }
  const int lead = Base62Digit(packed[0]);
  if (lead < 0) return std::nullopt;
  std::uint32_t value = static_cast<std::uint32_t>(lead);
  for (const char c : packed.substr(1)) {
    const int d = Digit(c);
    if (d < 0) return std::nullopt;
    value = value * 10 + static_cast<std::uint32_t>(d);
  }
  if (value == 0) return std::nullopt;
  return value;
}

std::string UnpackedProvisional(std::string_view packed) {
  packed = TrimBlanks(packed);
  if (packed.size() != 7) return {};
  // Palomar-Leiden and Trojan surveys: "PLS2040", "T1S3138".
  if (packed[2] == 'S' && (packed.substr(0, 2) == "PL" || packed.substr(0, 2) == "T1" ||
                           packed.substr(0, 2) == "T2" || packed.substr(0, 2) == "T3")) {
    for (const char c : packed.substr(3)) {
      if (Digit(c) < 0) return {};
    }
    const std::string survey = packed[0] == 'P' ? "P-L" : std::string("T-") + packed[1];
    return std::string(packed.substr(3)) + " " + survey;
  }
  const int century = CenturyOf(packed[0]);
  const int tens = Digit(packed[1]);
  const int units = Digit(packed[2]);
  const char halfMonth = packed[3];
  const int cycleHigh = Base62Digit(packed[4]);
  const int cycleLow = Digit(packed[5]);
  const char last = packed[6];
  if (century < 0 || tens < 0 || units < 0 || !IsUpper(halfMonth) || halfMonth == 'I' ||
      halfMonth == 'Z' || cycleHigh < 0 || cycleLow < 0) {
    return {};
  }
  const int year = century + tens * 10 + units;
  const int cycle = cycleHigh * 10 + cycleLow;
  std::string text = std::to_string(year) + " " + halfMonth;
  if (IsUpper(last)) {
    // A minor planet's: the second letter, then how many times the
    // letters went round.
    text += last;
    if (cycle > 0) text += std::to_string(cycle);
    return text;
  }
  // A comet's: the order within the half-month, a fragment letter if any.
  if (cycle == 0) return {};
  text += std::to_string(cycle);
  if (last >= 'a' && last <= 'z') {
    text += '-';
    text += static_cast<char>(last - 'a' + 'A');
  } else if (last != '0') {
    return {};
  }
  return text;
}

std::optional<double> PackedDateJd(std::string_view packed) {
  packed = TrimBlanks(packed);
  if (packed.size() != 5) return std::nullopt;
  const int century = CenturyOf(packed[0]);
  const int tens = Digit(packed[1]);
  const int units = Digit(packed[2]);
  const int month = Base62Digit(packed[3]);
  const int day = Base62Digit(packed[4]);
  if (century < 0 || tens < 0 || units < 0 || month < 1 || month > 12 || day < 1 || day > 31) {
    return std::nullopt;
  }
  return JulianDayOfDate(century + tens * 10 + units, month, day);
}
