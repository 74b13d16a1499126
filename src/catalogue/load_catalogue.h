#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "catalogue/check_list.h"
#include "catalogue/orbit_data.h"

// Text to double with "." as decimal separator whatever the locale: optional
// blanks, sign, digits, "." digits, exponent. Converts the longest valid
// prefix; a line with no number gives 0, a number beyond the double range
// gives +-infinity, one below it (+-)0.
double CatalogueNumber(std::string_view text);

// Fills the check list with the names (planets and "Комета Энке" ticked),
// FarrBahnDat with the numbers, and sizes FarrChecked to objects + 1.
// A name line beginning with "[" ends the catalogue; number lines missing
// at the end of the text load as 0.
void LoadCatalogue(std::span<const std::string_view> liste, CheckList& CL1,
                   std::vector<tBahnDat>& FarrBahnDat, std::vector<std::int32_t>& FarrChecked);
