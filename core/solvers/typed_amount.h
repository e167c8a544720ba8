// A value typed into a box of a tool, read exactly as a whole number of the
// box's smallest unit (µV, nA, centiohms, tenths of a degree): the one
// reader of typed values (core/values/typed_value.h) reads the text whole,
// then its digits are counted in that unit, and a value with more
// decimals, out of range or empty where it may not be is refused with a
// line that names the box.
#pragma once

#include "core/solvers/exact_arithmetic.h"
#include "core/values/typed_value.h"

#include <string>
#include <string_view>

// The digits of a plain decimal (an optional sign, digits, at most one
// point) as a whole number of 10^-decimals; `value` only for Value.
struct ScaledDecimal {
    enum Kind { Value, Unreadable, Negative, TooPrecise, TooLarge } kind;
    UInt128 value;
};
ScaledDecimal scaled_decimal(std::string_view text, int decimals, UInt128 largest);

// How a box is read.
struct AmountBox {
    std::string_view name;  // "电源电压", as its messages name it
    Quantity quantity;
    int exponent;     // a bare number's unit, a power of ten of the quantity's unit (-3 for mA)
    int decimals;     // the value is counted in 10^-decimals of that unit
    UInt128 largest;  // the most, in those counts
    bool may_be_empty = false;
    bool may_be_zero = false;
    bool may_be_negative = false;
    std::string_view range = {};  // the line for a value out of range
};

struct Amount {
    bool given = false;     // false for an empty box that may be empty
    bool negative = false;  // for a box that may be negative
    UInt128 count = 0;      // the magnitude, in 10^-decimals of the box's unit
    std::string refusal;    // why the text was not read; empty when read
};

Amount read_amount(std::string_view typed, const AmountBox& box);
