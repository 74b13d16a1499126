#pragma once

#include <string_view>

// The one reading of a decimal number on the command line (--scale,
// --pixel-ratio, --centre X,Y): the whole text as a finite number, with an
// optional minus sign, a fraction and an exponent ("1.5", "-2", "1e2",
// "1e-2"); no blanks, "+", hexadecimal, "inf" or "nan". False when the text
// is not one.
bool ReadDecimal(std::string_view text, double& value);
