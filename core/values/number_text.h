// The conversions between numbers and text that the conversions of the colour
// code rely on. Texts are UTF-8; the number texts themselves are plain ASCII.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// A double as plain decimal text: at most 15 significant digits (which rounds
// the noise of the last places away), '.' as the point, no grouping, no sign
// or blank before a positive value, whole numbers without a point, and never an
// exponent: 1e-7 is "0.0000001", 999000000 is "999000000". A negative value
// starts with '-'; zero is "0"; NaN is "nan" and the infinities "inf" and "-inf".
std::string number_to_text(double value);

// The double rounded to `figures` significant figures (at least 1), as
// the decimal text of that many figures reads back: 3.2971 with 3 is 3.3.
double rounded_to_figures(double value, int figures);

// The value of the decimal number at the start of the text: leading blanks are
// skipped, then an optional sign and digits with an optional point and
// fraction are read, correctly rounded; whatever follows, an exponent
// included, is ignored ("5%" gives 5, "1e3" gives 1). A text that does not start with a number, the empty
// text included, gives 0. A number too large for a double gives an infinity.
double text_to_number(std::string_view text);

// `count` characters from the 1-based position `start`. A start beyond the end
// gives the empty text, as does a start below 1 or a count below 1. Counts bytes,
// which are characters in the ASCII number texts it is used on.
std::string substring(std::string_view text, std::int64_t start, std::int64_t count);

// A real converted to an integer: truncated toward zero (2.7 gives 2, -2.7
// gives -2). NaN gives 0; values beyond the 64-bit range give its ends.
std::int64_t to_integer(double value);
