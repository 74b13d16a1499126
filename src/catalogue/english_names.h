#pragma once

#include <span>
#include <string_view>

// The English names astronomers use for the catalogue's objects, beside the
// catalogue's own (Russian) names: for reading names typed in English.
struct EnglishName {
  std::string_view catalogueName;  // UTF-8, as in the catalogue text
  std::string_view english;
};

// One entry per catalogue object, in catalogue order.
std::span<const EnglishName> EnglishNames();
