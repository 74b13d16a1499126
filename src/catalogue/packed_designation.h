#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The Minor Planet Center's packed forms.

// A packed number: "00001" is 1; a letter then four digits counts the
// ten-thousands from 10 ("A0001" is 100001, "z9999" is 619999); "~" then
// four base-62 digits counts on from 620000 ("~0000", "~000z" is 620061).
std::optional<std::uint32_t> UnpackedNumber(std::string_view packed);

// A packed provisional designation: "K07Tf8A" is "2007 TA418", "J95X00A" is
// "1995 XA", "PLS2040" is "2040 P-L", "T1S3138" is "3138 T-1". A comet's
// ("J95O010", "K19Y04b") gives "1995 O1", "2019 Y4-B". Empty if not one.
std::string UnpackedProvisional(std::string_view packed);

// A packed date: "K205V" is 2020 May 31. The Julian Day (TT) of its 0h.
std::optional<double> PackedDateJd(std::string_view packed);
