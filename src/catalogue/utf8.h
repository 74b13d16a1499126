#pragma once

#include <string>
#include <string_view>

// The length of the valid UTF-8 sequence at the start of `text` and its
// code point, or 0 when it does not start with one (overlong forms,
// surrogates and values above U+10FFFF are not valid).
std::size_t DecodeUtf8(std::string_view text, char32_t& codePoint);

// Appends the UTF-8 bytes of a code point.
void AppendUtf8(std::string& out, char32_t codePoint);
