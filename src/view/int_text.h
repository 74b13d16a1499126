#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Text of a date or step field to a 32-bit integer: optional leading blanks,
// an optional sign, then decimal digits, or hexadecimal digits after "$",
// "x" or "0x". Nothing may follow and the value must fit 32 bits (hexadecimal
// up to FFFFFFFF, read as two's complement). Anything else gives nullopt.
std::optional<std::int32_t> TextToInt(std::string_view text);

// Decimal text without leading zeros or plus sign.
std::string IntToText(std::int32_t value);
