#include "app/argument_text.h"

#include <string_view>

#include "catalogue/utf8.h"

namespace {

constexpr char16_t kEscapedByteBase = 0xDC00;  // U+DC80..U+DCFF hold bytes 0x80..0xFF

}  // namespace

QString ArgumentText(const char* bytes) {
  QString text;
  std::string_view rest(bytes == nullptr ? "" : bytes);
  while (!rest.empty()) {
    char32_t c = 0;
    const std::size_t length = DecodeUtf8(rest, c);
    if (length == 0) {
      text += QChar(static_cast<char16_t>(kEscapedByteBase + static_cast<unsigned char>(rest[0])));
      rest.remove_prefix(1);
      continue;
    }
    const char32_t one[] = {c};
    text += QString::fromUcs4(one, 1);
    rest.remove_prefix(length);
  }
  return text;
}

std::string ArgumentBytes(const QString& text) {
  std::string out;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const char16_t unit = text.at(i).unicode();
    if (QChar::isHighSurrogate(unit) && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
      AppendUtf8(out, QChar::surrogateToUcs4(unit, text.at(i + 1).unicode()));
      ++i;
    } else if (unit >= kEscapedByteBase + 0x80 && unit <= kEscapedByteBase + 0xFF) {
      out += static_cast<char>(unit - kEscapedByteBase);
    } else {
      AppendUtf8(out, unit);  // a lone surrogate of other origin is written as it is
    }
  }
  return out;
}
