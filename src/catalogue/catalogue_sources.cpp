#include "catalogue/catalogue_sources.h"

#include <ctime>

namespace {

bool IsUnreserved(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' || c == '_' || c == '~';
}

std::string Hex(std::string_view text) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string hex;
  for (const unsigned char c : text) {
    hex += kDigits[c >> 4];
    hex += kDigits[c & 15];
  }
  return hex;
}

// SBDB keys a body by its primary designation, without a comet's type
// letter or a periodic comet's name.
std::string_view PrimaryDesignation(std::string_view designation) {
  const std::size_t slash = designation.find('/');
  if (slash == std::string_view::npos) return designation;
  if (slash == 1) return designation.substr(2);  // C/2023 A3
  return designation.substr(0, slash);            // 1P/Halley
}

}  // namespace

const CatalogueSource* FindCatalogueSource(std::string_view name) {
  for (const CatalogueSource& source : kCatalogueSources) {
    if (source.name == name) return &source;
  }
  return nullptr;
}

std::string CatalogueSourceNames() {
  std::string names;
  for (const CatalogueSource& source : kCatalogueSources) names += std::string(source.name) + ", ";
  return names + "or sbdb:DESIGNATION";
}

std::string UrlForYear(std::string_view url, int year) {
  static constexpr std::string_view kYear = "{year}";
  std::string written(url);
  for (std::size_t at = written.find(kYear); at != std::string::npos; at = written.find(kYear, at)) {
    const std::string digits = std::to_string(year);
    written.replace(at, kYear.size(), digits);
    at += digits.size();
  }
  return written;
}

int CurrentYear() {
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  if (gmtime_r(&now, &utc) == nullptr) return 2026;
  return utc.tm_year + 1900;
}

Result<ResolvedSource> ResolveCatalogueSource(std::string_view name, int year) {
  if (const CatalogueSource* row = FindCatalogueSource(name)) {
    return Result<ResolvedSource>::Ok({std::string(row->name), UrlForYear(row->url, year),
                                       std::string(row->fileName), row->gzip, std::string(row->credit)});
  }
  if (name.substr(0, kSbdbPrefix.size()) == kSbdbPrefix) {
    const std::string_view designation = name.substr(kSbdbPrefix.size());
    if (designation.empty()) return Result<ResolvedSource>::Fail("'sbdb:' names no designation");
    if (designation.size() > kMaxDesignationBytes) {
      return Result<ResolvedSource>::Fail("the designation is longer than any (" +
                                          std::to_string(kMaxDesignationBytes) + " bytes at most)");
    }
    for (const unsigned char c : designation) {
      // No designation holds them; in a name typed they are a mistake.
      if (c < 0x20 || c == 0x7f || c == '"' || c == '\\' || c == '|') {
        return Result<ResolvedSource>::Fail("a designation holds no control character, quote, backslash or '|'");
      }
    }
    return Result<ResolvedSource>::Ok({std::string(name), SbdbLookupUrl(kSbdbUrl, designation),
                                       "sbdb-" + Hex(designation) + ".json", false, std::string(kJplCredit)});
  }
  return Result<ResolvedSource>::Fail("'" + std::string(name) + "' is no catalogue source (sources: " +
                                      CatalogueSourceNames() + ")");
}

std::string PercentEncoded(std::string_view text) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string encoded;
  for (const unsigned char c : text) {
    if (IsUnreserved(c)) {
      encoded += static_cast<char>(c);
    } else {
      encoded += '%';
      encoded += kDigits[c >> 4];
      encoded += kDigits[c & 15];
    }
  }
  return encoded;
}

std::string SbdbLookupUrl(std::string_view baseUrl, std::string_view designation) {
  return std::string(baseUrl) + "?sstr=" + PercentEncoded(PrimaryDesignation(designation)) + "&full-prec=1";
}
