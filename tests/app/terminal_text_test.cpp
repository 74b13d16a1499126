#include "app/terminal_text.h"

#include <gtest/gtest.h>

#include "catalogue/utf8.h"

TEST(EscapeControls, ShowsControlsAndBrokenUtf8AsEscapes) {
  struct Case {
    std::string text;
    const char* shown;
  };
  const Case cases[] = {
      {"plain 'Земля' 100%", "plain 'Земля' 100%"},
      {"\x1b[2J\x07", "\\x1B[2J\\x07"},
      {"a\tb\nc\rd\x7f", "a\\tb\\nc\\rd\\x7F"},
      {"\xc2\x9b"
       "31m",
       "\\xC2\\x9B31m"},                    // C1 control sequence introducer
      {"x\xff.png", "x\\xFF.png"},          // not UTF-8
      {"\xd0", "\\xD0"},                    // cut short
      {"\xc0\xaf", "\\xC0\\xAF"},           // overlong "/"
      {"\xed\xa0\x80", "\\xED\\xA0\\x80"},  // a surrogate
      {std::string("a\0b", 3), "a\\x00b"},
  };
  for (const Case& c : cases) EXPECT_EQ(EscapeControls(c.text), c.shown);
}

TEST(Utf8, DecodesWhatItEncodes) {
  for (const char32_t c : {U'A', U'\u00E9', U'\u0416', U'\u20AC', U'\U0001F600', U'\U0010FFFF'}) {
    std::string bytes;
    AppendUtf8(bytes, c);
    char32_t decoded = 0;
    EXPECT_EQ(DecodeUtf8(bytes, decoded), bytes.size());
    EXPECT_EQ(decoded, c);
  }
  char32_t ignored = 0;
  EXPECT_EQ(DecodeUtf8("\xf4\x90\x80\x80", ignored), 0u);  // above U+10FFFF
}
