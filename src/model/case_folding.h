#pragma once

// The letters and blanks of a name as compared (see FoldedName), one code
// point at a time. The same rule as Qt's case folding and white space, so
// that a name compares alike on the command line and in the window.

// The code point's simple case folding: "Ё" is "ё", "Š" is "š", "ß" stays.
char32_t CaseFolded(char32_t c);

// A blank between words: the Unicode white space (tab, line breaks, the
// no-break and the typographic spaces).
bool IsNameBlank(char32_t c);
