// What the edit boxes take as typed text, and what a text of the resistance
// box 编辑框1 stands for. Besides plain decimals (a number in the unit of
// 组合框2) the resistance box takes the resistor code that schematics and
// parts lists use: a letter R, K or M stands for the decimal point and the
// multiplier 1, 1000 or 1000000 ("4K7" is 4700 Ω, "R47" 0.47 Ω, "470R"
// 470 Ω, "2.2M" 2200000 Ω), read in ohms whatever unit 组合框2 shows.
// Texts are UTF-8. The edit boxes' input filters and Enter both read texts
// through these functions, so what can be typed and what Enter reads agree.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// The text with the forms a Chinese input method types made ASCII: full-width
// digits, letters, point and signs ("４Ｋ７" is "4K7"), and the ideographic
// full stop "。" as the point. The ohm sign U+2126 becomes the letter Ω
// U+03A9. Nothing else changes; blanks are kept.
std::string normalise_typed_text(std::string_view text);

// Whether the text is a plain decimal as the edit boxes take it: an optional
// sign, digits and at most one point ("", "-" and "." too, on the way to a
// number). No blanks, no exponent.
bool is_plain_decimal(std::string_view text);

struct ResistanceText {
    enum Kind {
        Number,      // no letter of the code and no Ω: a number in the unit of 组合框2
        Ohms,        // the code, complete: `ohms` holds its value
        Incomplete,  // the code on its way: "K", ".K", "47Ω" can still become complete
        Refused,     // uses the code's letters or Ω but can never be complete: "4.7K2", "1m5"
    };
    Kind kind;
    double ohms;  // for Ohms: the double nearest the written value, at least 0
};

// Reads a text, normalised first as above. With the code, one letter R, K or
// M (r and k as R and K; m is refused, being milli as well as mega) stands
// either in place of the point ("4K7", "R47", "0R47") or after a decimal
// without sign ("47R", "4.7K", "4K"), optionally followed by one Ω. A value
// too large for a double gives an infinity.
ResistanceText read_resistance_text(std::string_view text);

// What the resistance box does with a text it holds (blanks already dropped):
// takes it as a value (a plain decimal, or the code complete), lets it stand
// on its way to the code ("K", "47Ω"), or refuses it.
enum class BoxVerdict { Value, OnTheWay, Refused };
BoxVerdict resistance_box_verdict(std::string_view text);

// The ohms that Enter reads from a text of the resistance box with the unit
// factor of 组合框2: the code's value; NaN for a text that uses the code but is
// not complete; and for any other text, as before the code was known, its
// text-to-number value times the unit factor.
double typed_ohms(std::string_view text, double unit_factor);

// The value Enter reads from a text of the resistance box, exactly, as plain
// decimal text in ohms: for a plain decimal (normalised already) its point
// moved by the unit's power of ten ("4.7" with KΩ's 3 is "4700"), for the
// code complete its value whatever the unit ("4K7" is "4700", "R47" ".47");
// none for any other text.
std::optional<std::string> typed_ohms_text(std::string_view text, int unit_exponent);
