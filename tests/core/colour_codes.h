// What the round trips run through: every colour code of both resistors, and
// a resistance written in the resistor code, the reverse of what the
// resistance box reads.
#pragma once

#include "core/markings/palette.h"

#include <string>
#include <vector>

// The palette rows of the digit and multiplier bands of every code, left to
// right: the 810 codes of the 4-band resistor and the 8,100 of the 5-band one.
inline std::vector<std::vector<int>> every_colour_code()
{
    // The nine multiplier colours, silver (0.01) to blue (1000000).
    constexpr int multiplier_rows[] = {row::silver, row::gold,   row::black, row::brown, row::red,
                                       row::orange, row::yellow, row::green, row::blue};
    const auto digit_row = [](int digit) { return row::black + digit; };  // black is 0, white 9
    std::vector<std::vector<int>> codes;
    for (int first = 1; first <= 9; ++first)
        for (int second = 0; second <= 9; ++second)
            for (int multiplier : multiplier_rows) {
                codes.push_back({digit_row(first), digit_row(second), multiplier});
                for (int third = 0; third <= 9; ++third)
                    codes.push_back({digit_row(first), digit_row(second), digit_row(third), multiplier});
            }
    return codes;
}

// A resistance in ohms as number_to_text writes it ("4700", "0.47") in the
// resistor code ("4K7", "R47"): the letter for the largest multiplier that
// leaves a whole part, trailing zeros of the fraction and leading zeros dropped.
inline std::string as_code(const std::string& ohms)
{
    const std::size_t point = ohms.find('.');
    const std::size_t whole_digits = point == std::string::npos ? ohms.size() : point;
    const std::size_t shift = whole_digits > 6 ? 6 : whole_digits > 3 ? 3 : 0;
    std::string digits = ohms;
    if (point != std::string::npos)
        digits.erase(point, 1);
    std::string whole = digits.substr(0, whole_digits - shift);
    std::string fraction = digits.substr(whole_digits - shift);
    whole.erase(0, whole.find_first_not_of('0'));
    fraction.erase(fraction.find_last_not_of('0') + 1);
    return whole + "RKM"[shift / 3] + fraction;
}
