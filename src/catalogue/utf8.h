#pragma once

#include <string>
#include <string_view>

// The length of the valid UTF-8 sequence at the start of `text` and its
// code point, or 0 when it does not start with one (overlong forms,
// surrogates and values above U+10FFFF are not valid).
std::size_t DecodeUtf8(std::string_view text, char32_t& codePoint);

// Appends the UTF-8 bytes of a code point.
void AppendUtf8(std::string& out, char32_t codePoint);

// The text without the UTF-8 byte-order mark that some editors put at the
// start of a file. Dropped once, where a file is opened, so that no reader
// after has to know of it.
std::string_view WithoutByteOrderMark(std::string_view text);
