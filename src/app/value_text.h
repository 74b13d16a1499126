#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Small readers shared by the command-line values: the whole text must be
// the value.

// The text in single quotes, for messages.
std::string Quoted(std::string_view text);

// One or more ASCII digits and nothing else.
bool IsDigits(std::string_view text);

// The whole text as a decimal integer with an optional minus sign.
bool ReadWholeInt(std::string_view text, std::int64_t& out);

// The text without the spaces and tabs around it.
std::string_view TrimSpacesAndTabs(std::string_view text);
