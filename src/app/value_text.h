#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/result.h"

// Small readers shared by the command-line values: the whole text must be
// the value.

// The text in single quotes, for messages.
std::string Quoted(std::string_view text);

// One or more ASCII digits and nothing else.
bool IsDigits(std::string_view text);

// The whole text as a decimal integer with an optional minus sign.
Result<std::int64_t> ReadWholeInt(std::string_view text);

// The text without the spaces and tabs around it.
std::string_view TrimSpacesAndTabs(std::string_view text);
