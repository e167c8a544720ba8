// A 128-bit whole number as decimal text, for the messages of the
// combination tests.
#pragma once

#include "core/solvers/exact_arithmetic.h"

#include <string>

inline std::string decimal(UInt128 value)
{
    std::string digits;
    do {
        digits.insert(digits.begin(), char('0' + int(value % 10)));
        value /= 10;
    } while (value != 0);
    return digits;
}
